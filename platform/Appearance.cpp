#include "platform/Appearance.h"

#include "platform/StablePaletteStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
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

} // namespace

void initialiseAppearance() {
    initResources();
    // The style of the desktop (or of -style), drawing with lasting palettes so
    // that its pixmap cache stops growing in long use.
    QApplication::setStyle(new StablePaletteStyle);
    // The layouts name Windows fonts; DejaVu Sans is the metric match Debian ships.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));

    // The pictures are decoded only when a title bar or a window asks for
    // them, not while the program starts. The sizes serve a 16-pixel title-bar
    // icon and the 32-pixel icon of the about box and the exit window at
    // device-pixel ratios 1, 1.5 and 2.
    QList<QPair<QString, int>> files;
    for (const int size : {16, 24, 32, 48, 64})
        files.append({QStringLiteral(":/icons/app-%1.png").arg(size), size});
    QApplication::setWindowIcon(QIcon(new LazyPngIconEngine(std::move(files))));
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
