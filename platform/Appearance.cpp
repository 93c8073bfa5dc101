#include "platform/Appearance.h"

#include "platform/StablePaletteStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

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

// An icon of square PNG files, one per size, that reads a file only when a
// pixmap of it is wanted. It gives the same pixmaps and sizes as Qt's own
// engine does for QIcon::addFile with the sizes given, but that engine
// decodes every file as it is added, and the first read loads all image
// format plugins: work the first paint does not need.
class LazyPngIconEngine : public QIconEngine {
public:
    explicit LazyPngIconEngine(QList<QPair<QString, int>> files)
        : m_files(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const auto &file : std::as_const(m_files))
                sizes << QSize(file.second, file.second);
        }
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        // Qt's engine picks the file whose area covers the size's, else the
        // largest; either way the answer is the largest file fitted into size.
        int largest = 0;
        for (const auto &file : std::as_const(m_files))
            largest = qMax(largest, file.second);
        QSize actual(largest, largest);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QIconEngine *clone() const override { return new LazyPngIconEngine(*this); }

private:
    // The icon as QIcon::addFile builds it, on first use.
    const QIcon &loaded() {
        if (m_loaded.isNull()) {
            for (const auto &file : std::as_const(m_files))
                m_loaded.addFile(file.first, QSize(file.second, file.second));
        }
        return m_loaded;
    }

    QList<QPair<QString, int>> m_files;
    QIcon m_loaded;
};

// The layouts name Windows fonts; DejaVu Sans is the metric match Debian ships.
const std::pair<const char *, const char *> kFontSubstitutes[] = {
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
};

} // namespace

void initialiseAppearance() {
    initResources();
    // The style of the desktop (or of -style), drawing with lasting palettes so
    // that its pixmap cache stops growing in long use.
    QApplication::setStyle(new StablePaletteStyle);
    for (const auto &[family, substitute] : kFontSubstitutes)
        QFont::insertSubstitution(QLatin1String(family), QLatin1String(substitute));

    // The pictures are decoded only when a title bar or a window asks for
    // them, not while the program starts. The sizes serve a 16-pixel title-bar
    // icon and the 32-pixel icon of the about box and the exit window at
    // device-pixel ratios 1, 1.5 and 2.
    QList<QPair<QString, int>> files;
    for (const int size : {16, 24, 32, 48, 64})
        files.append({QStringLiteral(":/icons/app-%1.png").arg(size), size});
    QApplication::setWindowIcon(QIcon(new LazyPngIconEngine(std::move(files))));
}

namespace {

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

} // namespace

QString installedFamily(const QString &layoutFamily) {
    for (const auto &[family, substitute] : missingFonts()) {
        if (family.compare(layoutFamily, Qt::CaseInsensitive) == 0)
            return substitute;
    }
    return layoutFamily;
}

void useInstalledFonts(QWidget *window) {
    // Asking for a family that isn't installed makes Qt search the system's
    // fallbacks for it before it takes the substitute, the same font in the
    // end: a large part of the first window's start-up where Verdana is missing.
    QList<std::pair<QString, QString>> quotedMissing;
    for (const auto &[family, substitute] : missingFonts())
        quotedMissing.append(
            {QLatin1Char('"') + family + QLatin1Char('"'), QLatin1Char('"') + substitute + QLatin1Char('"')});
    if (quotedMissing.isEmpty())
        return;
    QList<QWidget *> styled = window->findChildren<QWidget *>();
    styled.prepend(window);
    for (QWidget *widget : std::as_const(styled)) {
        QString sheet = widget->styleSheet();
        bool named = false;
        for (const auto &[family, substitute] : quotedMissing) {
            if (sheet.contains(family)) {
                sheet.replace(family, substitute);
                named = true;
            }
        }
        if (!named)
            continue;
        widget->setStyleSheet(sheet);
        // The controls read the old sheet while they were made, and the style
        // keeps it parsed until its owner is unpolished, which it skips for a
        // widget it has not polished yet.
        widget->setAttribute(Qt::WA_StyleSheet);
        widget->style()->unpolish(widget);
    }
}

void setFixedBorder(QWidget *window, Border border) {
    // Qt offers a close box only together with the system menu.
    window->setWindowFlags((border == Border::FixedDialog ? Qt::Dialog : Qt::Window) |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A window with a layout (menu bar) follows its content's fixed size.
    if (QLayout *layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void centreOnScreen(QWidget *window) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->ensurePolished();
    window->adjustSize();
    // move() places the frame, whose margins are known only once it is shown.
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QSize outer =
        window->size().grownBy(QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                        frame.right() - client.right(), frame.bottom() - client.bottom()));
    window->move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->availableGeometry()).topLeft());
}

void wrapCaption(QPushButton *button) {
    button->installEventFilter(new WrappedCaptionPainter(button));
    button->update();
}

} // namespace orva
