#pragma once

#include <QtGlobal>

#include <functional>

class ViewController;

// The slide of an editor sheet's panel: the panel waits below the screen until the sheet has
// appeared, comes up from there and goes down again before the sheet leaves. Every step
// changes the offset and lays the sheet out again, so the sheet places its panel (and what
// rides with it) by offset().
class SheetSlide
{
public:
    static constexpr double kSeconds = 0.3;
    // Before the sheet's view has a size, how far below its place the panel waits.
    static constexpr int kUnsizedOffset = 10000;

    SheetSlide(ViewController* sheet, std::function<void()> relayout);

    // How far the panel is moved down from its place (the view's height while hidden).
    [[nodiscard]] qreal offset() const { return m_offset; }
    // Sets the panel out of sight: the view's height down, or `unsized` points before the
    // view has a height. The sheet's next layout puts it there.
    void hide(int unsized = kUnsizedOffset);
    // Slides the panel from where it is up into its place.
    void slideIn();
    // Slides the panel from where it is down out of sight, then runs `then` (if the sheet is
    // still there).
    void slideOut(std::function<void()> then);

private:
    void setOffset(qreal offset);

    ViewController* m_sheet;
    std::function<void()> m_relayout;
    qreal m_offset = 0;
};
