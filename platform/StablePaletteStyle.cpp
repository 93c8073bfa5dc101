/*
 * Keeps a short list of palettes, the most recently used first, and has the wrapped style draw
 * with the held palette of the same colours. The wrapped style then sees the same palette object
 * paint after paint. All three draw overrides go through drawLasting. It calls lasting() for the
 * option's palette and puts the caller's palette back once the base style has drawn.
 */
#include "platform/StablePaletteStyle.h"

#include <QStyleOption>

namespace orva {

StablePaletteStyle::StablePaletteStyle(QStyle *base)
    : QProxyStyle(base) {}

QPalette StablePaletteStyle::lasting(const QPalette &palette) const {
    QPalette found;
    auto it = m_palettes.begin();
    for (; it != m_palettes.end(); ++it) {
        // isCopyOf finds a shared copy of a held palette; == also finds a freshly made palette of
        // equal colours.
        if (it->isCopyOf(palette) || *it == palette)
            break;
    }
    if (it != m_palettes.end()) {
        found = *it;
        // A palette that is found moves to the front, so the list stays in order of last use. It
        // is copied out first because erase invalidates the iterator.
        if (it != m_palettes.begin()) {
            m_palettes.erase(it);
            m_palettes.push_front(found);
        }
    } else {
        found = palette;
        m_palettes.push_front(found);
        // A new palette goes to the front, and past kHeldPalettes (32) the oldest at the back is
        // dropped. The 33rd different palette pushes out the least recently used one.
        if (m_palettes.size() > kHeldPalettes)
            m_palettes.pop_back();
    }
    // Equal palettes may differ in the group they draw with.
    found.setCurrentColorGroup(palette.currentColorGroup());
    return found;
}

// The option is the caller's own (always a modifiable object in practice):
// its palette is swapped for the lasting one only while the base style draws.
template <class Option, class Draw>
void StablePaletteStyle::drawLasting(const Option *option, Draw draw) const {
    // With no option there is no palette to swap, so the base style gets the null as it came.
    if (!option) {
        draw(option);
        return;
    }
    auto *changeable = const_cast<Option *>(option);
    const QPalette original = changeable->palette;
    changeable->palette = lasting(original);
    draw(changeable);
    // Put back so the caller's option keeps its own palette after drawing.
    changeable->palette = original;
}

void StablePaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const {
    drawLasting(option,
                [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
}

void StablePaletteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const {
    drawLasting(option,
                [&](const QStyleOption *o) { QProxyStyle::drawControl(element, o, painter, widget); });
}

void StablePaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                            QPainter *painter, const QWidget *widget) const {
    drawLasting(option, [&](const QStyleOptionComplex *o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    });
}

} // namespace orva
