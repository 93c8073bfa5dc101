#include "platform/Appearance.h"

#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace orva {

namespace {

// Paints a push button as the style does, then its caption word-wrapped
// inside the button's contents area.
class WrappedCaptionPainter : public QObject {
public:
    explicit WrappedCaptionPainter(QPushButton *button)
        : QObject(button)
        , m_button(button) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_button || event->type() != QEvent::Paint)
            return false;
        paint();
        return true;
    }

private:
    void paint() {
        QStylePainter painter(m_button);
        QStyleOptionButton option;
        option.initFrom(m_button);
        option.features = QStyleOptionButton::None;
        if (m_button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (m_button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (m_button->isDown() || (m_button->isCheckable() && m_button->isChecked()))
            option.state |= QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised;
        painter.drawControl(QStyle::CE_PushButton, option);

        QRect area = m_button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_button);
        if (option.state & QStyle::State_Sunken)
            area.translate(
                m_button->style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, m_button),
                m_button->style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, m_button));
        painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                             m_button->isEnabled(), m_button->text(), QPalette::ButtonText);
    }

    QPushButton *m_button;
};

// The layouts name Windows fonts; DejaVu Sans is the metric match Debian ships.
const std::pair<const char *, const char *> kFontSubstitutes[] = {
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
};

// The layout fonts that are not installed, each with its substitute.
const QList<std::pair<QString, QString>> &missingFonts() {
    static const QList<std::pair<QString, QString>> missing = [] {
        // The list of families, not hasFamily(): that first asks the system
        // to resolve the name as an alias, which costs as much again.
        const QStringList installed = QFontDatabase::families();
        QList<std::pair<QString, QString>> notInstalled;
        for (const auto &[family, substitute] : kFontSubstitutes) {
            if (!installed.contains(QLatin1String(family), Qt::CaseInsensitive))
                notInstalled.append({QLatin1String(family), QLatin1String(substitute)});
        }
        return notInstalled;
    }();
    return missing;
}

// A style sheet from the resources, naming the family each layout font is
// drawn with. Asking for a family that isn't installed makes Qt search the
// system's fallbacks for it before it takes the substitute, the same font in
// the end: a large part of the first window's start-up where Verdana is
// missing.
QString styleSheet(const QString &path) {
    // Stored uncompressed (resources.qrc), so this reads it in place.
    const QResource file(path);
    // Family names are the sheets' only quoted words. One split: a search
    // for each family over the whole sheet costs several times as much.
    QStringList pieces = QString::fromUtf8(file.uncompressedData()).split(QLatin1Char('"'));
    for (qsizetype i = 1; i < pieces.size(); i += 2)
        pieces[i] = installedFamily(pieces[i]);
    return pieces.join(QLatin1Char('"'));
}

// Sets the program's icon once its window has painted for the first time.
class IconAfterFirstPaint final : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget *window)
        : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint and its flush to the screen come first.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(programIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void initialiseAppearance() {
    initResources();
    QApplication::setStyle(new ProgramStyle);
    for (const auto &[family, substitute] : kFontSubstitutes)
        QFont::insertSubstitution(QLatin1String(family), QLatin1String(substitute));
    qApp->setStyleSheet(styleSheet(QStringLiteral(":/program.qss")));
}

void setWindowStyleSheet(QWidget *window) {
    window->setStyleSheet(styleSheet(QStringLiteral(":/windows/%1.qss").arg(window->objectName())));
}

void setProgramIconAfterFirstPaint(QWidget *window) {
    new IconAfterFirstPaint(window);
}

const QIcon &programIcon() {
    // The sizes serve a 16-pixel title-bar icon and the 32-pixel icon of the
    // about box and the exit window at device-pixel ratios 1, 1.5 and 2.
    static const QIcon icon = [] {
        QIcon files;
        for (const int size : {16, 24, 32, 48, 64})
            files.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
        return files;
    }();
    return icon;
}

QString installedFamily(const QString &layoutFamily) {
    for (const auto &[family, substitute] : missingFonts()) {
        if (family.compare(layoutFamily, Qt::CaseInsensitive) == 0)
            return substitute;
    }
    return layoutFamily;
}

void wrapCaption(QPushButton *button) {
    button->installEventFilter(new WrappedCaptionPainter(button));
    button->update();
}

} // namespace orva
