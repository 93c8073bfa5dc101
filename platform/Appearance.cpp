#include "platform/Appearance.h"

#include "platform/StablePaletteStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLayout>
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

} // namespace

void initialiseAppearance() {
    initResources();
    // The style of the desktop (or of -style), drawing with lasting palettes so
    // that its pixmap cache stops growing in long use.
    QApplication::setStyle(new StablePaletteStyle);
    // The layouts name Windows fonts; DejaVu Sans is the metric match Debian ships.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));

    // With their sizes given, the pictures are decoded only when a title bar
    // asks for them, not while the program starts. The sizes serve a 16-pixel
    // title-bar icon and the 32-pixel icon of the about box and the exit window
    // at device-pixel ratios 1, 1.5 and 2.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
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
