#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <deque>

namespace orva {

// The application's style, drawing exactly as the style it wraps, with one
// difference: a control is drawn with a lasting palette of the same colours
// as the one it comes with.
//
// Why: style sheets hand the style a freshly made palette for nearly every
// paint, and the Fusion style files each drawn piece in the application-wide
// pixmap cache under a name that includes the palette's identity. Every paint
// then added a piece that was never found again, about 5 KB for each report
// shown, until the cache's 10 MB limit (plus the names, which the cache keeps
// longer). With palettes of the same colours made one, the pieces are found
// again and the cache stops growing.
class StablePaletteStyle final : public QProxyStyle {
public:
    // Wraps `base` (owned), or the application's default style when null.
    explicit StablePaletteStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // The lasting palette with the colours of `palette`, the most recently used
    // kept first; at most kHeldPalettes are kept.
    QPalette lasting(const QPalette &palette) const;
    static constexpr std::size_t kHeldPalettes = 32;
    std::size_t heldPalettes() const { return m_palettes.size(); }

private:
    template <class Option, class Draw> void drawLasting(const Option *option, Draw draw) const;

    mutable std::deque<QPalette> m_palettes;
};

} // namespace orva
