#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <deque>

namespace orva {

// The application's style: the desktop's own style (or the one given with
// -style), with two differences that change no pixel and a plainer focus mark.
//
// 1. A control is drawn with a lasting palette of the same colours as the one
//    it comes with. Style sheets hand the style a freshly made palette for
//    nearly every paint, and the Fusion style files each drawn piece in the
//    application-wide pixmap cache under a name that includes the palette's
//    identity. Every paint then added a piece that was never found again,
//    about 5 KB for each report shown, until the cache's 10 MB limit (plus the
//    names, which the cache keeps longer). With palettes of the same colours
//    made one, the pieces are found again and the cache stops growing
//    (soak_memory, bench/soak.cpp). The base style draws a copy of the option
//    with that palette; an option type Qt adds later is drawn as it comes.
// 2. The arrow of a menu bar's or tool bar's overflow button is read when it
//    is first drawn. Every menu bar asks for it as it is made, and reading it
//    loads all image format plugins, although our windows are wide enough
//    never to show the button.
// 3. The focus mark is a solid ring, kFocusMarkWidth pixels wide, just around
//    where the base style would draw its dotted one: the faint native mark was
//    hard to find on the program's colours. Item views keep theirs.
class ProgramStyle final : public QProxyStyle {
public:
    // Wraps `base` (owned), or the application's default style when null.
    explicit ProgramStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The lasting palette with the colours of `palette`, the most recently used
    // kept first; at most kHeldPalettes are kept.
    QPalette lasting(const QPalette &palette) const;
    static constexpr std::size_t kHeldPalettes = 32;
    std::size_t heldPalettes() const { return m_palettes.size(); }

    static constexpr int kFocusMarkWidth = 2;

private:
    static void drawFocusMark(const QStyleOption *option, QPainter *painter);

    mutable std::deque<QPalette> m_palettes;
};

} // namespace orva
