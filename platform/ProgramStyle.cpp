/*
 * Implements the program's proxy style. Each drawPrimitive, drawControl and drawComplexControl
 * call copies the option into its exact option type and swaps its palette for the one lasting()
 * returns. The copy then goes to the base style, and an option of an unlisted type goes through
 * unchanged. lasting() keeps a small most-recently-used deque of palettes inside the style; it is
 * mutable so that the const draw calls can update it. Focus rectangles outside item views are
 * replaced by drawFocusMark's solid ring, and focused push buttons get that ring on top of their
 * normal drawing. Only the two tool bar extension icons are wrapped in a DeferredStandardIcon,
 * which asks the base style for the icon when it is first used.
 */
#include "platform/ProgramStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace orva {

namespace {

// A standard icon of the wrapped style, asked for only when the icon is first
// wanted. It answers exactly as that icon does.
class DeferredStandardIcon final : public QIconEngine {
public:
    // Only stores what to ask for later; the style is not asked anything until icon() first runs.
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style)
        , m_which(which)
        , m_direction(direction) {}

    // The sizes asked for are in device pixels already; QIcon's own
    // actualSize() would scale them again, its pixmap() at ratio 1 does not.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // Scales the rect to device pixels: a 16x16 rect at ratio 2 asks for a 32x32 pixmap, which
    // drawPixmap then fits back into the rect. Without a paint device it falls back to the
    // application's ratio.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // Even isNull() reads the icon, so this is the first call that makes the style produce it.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("orva-deferred-standard"); }
    // The copy carries m_asked and any icon already read, so a clone made after first use never
    // asks the style again.
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    // m_asked is set before asking, so the style is asked at most once. If the style is already
    // gone, m_icon stays null for good.
    const QIcon &icon() {
        if (!m_asked) {
            m_asked = true;
            QStyleOption option;
            option.direction = m_direction;
            if (m_style)
                m_icon = m_style->standardIcon(m_which, &option);
        }
        return m_icon;
    }

    // QPointer turns null if the wrapped style is destroyed, which icon() checks before use.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    bool m_asked = false;
    QIcon m_icon;
};

// Called only after drawCopy has matched the option's exact type and version, so the cast cannot
// fail. The copy keeps the caller's option untouched.
template <class Option, class Change, class Draw>
void drawCopyAs(const QStyleOption *option, Change change, Draw draw) {
    Option copy(*qstyleoption_cast<const Option *>(option));
    copy.palette = change(copy.palette);
    draw(&copy);
}

// Draws a copy of `option` of its own type, with the palette `change` makes
// of its own. False for a type not listed, which is not drawn.
template <class... Options, class Change, class Draw>
bool drawCopy(const QStyleOption *option, Change change, Draw draw) {
    // A fold over ||, which stops at the first listed type whose type and version both match.
    // Matching the version exactly means a QStyleOptionHeaderV2, which has the same type as
    // QStyleOptionHeader, is copied whole rather than cut down to the older struct.
    return ((option->type == Options::Type && option->version == Options::Version &&
             (drawCopyAs<Options>(option, change, draw), true)) ||
            ...);
}

template <class Change, class Draw>
bool drawComplexCopy(const QStyleOption *option, Change change, Draw draw) {
    // The complex option types; drawComplexControl uses this list alone, since it only receives
    // complex options.
    return drawCopy<QStyleOptionComplex, QStyleOptionSlider, QStyleOptionSpinBox, QStyleOptionToolButton,
                    QStyleOptionComboBox, QStyleOptionTitleBar, QStyleOptionGroupBox, QStyleOptionSizeGrip>(
        option, change, draw);
}

template <class Change, class Draw> bool drawAnyCopy(const QStyleOption *option, Change change, Draw draw) {
    // The plain QStyleOption is listed too, so options that are only the base struct also get the
    // lasting palette.
    return drawCopy<QStyleOption, QStyleOptionFocusRect, QStyleOptionFrame, QStyleOptionTabWidgetFrame,
                    QStyleOptionTabBarBase, QStyleOptionHeader, QStyleOptionHeaderV2, QStyleOptionButton,
                    QStyleOptionTab, QStyleOptionToolBar, QStyleOptionProgressBar, QStyleOptionMenuItem,
                    QStyleOptionDockWidget, QStyleOptionViewItem, QStyleOptionToolBox, QStyleOptionRubberBand,
                    QStyleOptionGraphicsItem>(option, change, draw) ||
           drawComplexCopy(option, change, draw);
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *base)
    : QProxyStyle(base) {}

// Looks first for the same shared palette data through isCopyOf, then for equal colours. A hit
// moves to the front; a miss is added at the front, and past kHeldPalettes (32) the least recently
// used one is dropped. Handing back the stored copy keeps the palette identity the same across
// paints.
QPalette ProgramStyle::lasting(const QPalette &palette) const {
    QPalette found;
    auto it = m_palettes.begin();
    for (; it != m_palettes.end(); ++it) {
        if (it->isCopyOf(palette) || *it == palette)
            break;
    }
    if (it != m_palettes.end()) {
        found = *it;
        if (it != m_palettes.begin()) {
            m_palettes.erase(it);
            m_palettes.push_front(found);
        }
    } else {
        found = palette;
        m_palettes.push_front(found);
        if (m_palettes.size() > kHeldPalettes)
            m_palettes.pop_back();
    }
    // Equal palettes may differ in the group they draw with.
    found.setCurrentColorGroup(palette.currentColorGroup());
    return found;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const {
    // An option is needed for the rect and the palette; item views keep the base style's own mark.
    if (element == PE_FrameFocusRect && option && !qobject_cast<const QAbstractItemView *>(widget)) {
        drawFocusMark(option, painter);
        return;
    }
    const auto draw = [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); };
    // A null option, or one of a type not listed, is drawn exactly as given.
    if (!option || !drawAnyCopy(
                       option, [this](const QPalette &p) { return lasting(p); }, draw))
        draw(option);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const {
    const auto draw = [&](const QStyleOption *o) { QProxyStyle::drawControl(element, o, painter, widget); };
    if (!option || !drawAnyCopy(
                       option, [this](const QPalette &p) { return lasting(p); }, draw))
        draw(option);
    // The base style marks a focused button with its own outline only.
    if (element == CE_PushButton && option && (option->state & State_HasFocus)) {
        // A plain QStyleOption copy carries the state and palette; only its rect changes, to the
        // button's focus area.
        QStyleOption ring(*option);
        ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawFocusMark(&ring, painter);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const {
    const auto draw = [&](const QStyleOptionComplex *o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    };
    if (!option || !drawComplexCopy(
                       option, [this](const QPalette &p) { return lasting(p); }, draw))
        draw(option);
}

// Draws four filled bars around the rect grown by one pixel on each side. For rect (10,10) 20x10
// the ring is (9,9) 22x12: the top bar covers rows 9–10, the bottom bar 19–20, the left bar
// columns 9–10 and the right bar 29–30.
void ProgramStyle::drawFocusMark(const QStyleOption *option, QPainter *painter) {
    // Black on the light faces, white on the dark ones: at least 3:1 either way.
    const QColor face = option->palette.color(QPalette::Button);
    const QColor mark = face.lightnessF() >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    const QRect ring = option->rect.adjusted(-1, -1, 1, 1);
    // Saving and restoring keeps the caller's pen and brush.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(mark);
    painter->drawRect(ring.left(), ring.top(), ring.width(), kFocusMarkWidth);
    painter->drawRect(ring.left(), ring.bottom() - kFocusMarkWidth + 1, ring.width(), kFocusMarkWidth);
    painter->drawRect(ring.left(), ring.top(), kFocusMarkWidth, ring.height());
    painter->drawRect(ring.right() - kFocusMarkWidth + 1, ring.top(), kFocusMarkWidth, ring.height());
    painter->restore();
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Without an option the style goes by the application's direction.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    // The icon is asked of the base style, not of this proxy; the QIcon owns the engine.
    return QIcon(new DeferredStandardIcon(baseStyle(), icon, direction));
}

} // namespace orva
