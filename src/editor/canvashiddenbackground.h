#pragma once

#include <memory>
#include <utility>
#include <vector>

class View;

// Hides the canvas's background pictures (the views tagged `tag`) while alive when `hide` is
// true, then gives each its own earlier hidden state back: a see-through canvas is captured,
// saved and exported without them.
class CanvasHiddenBackground
{
public:
    CanvasHiddenBackground(const View& canvas, int tag, bool hide);
    ~CanvasHiddenBackground();
    CanvasHiddenBackground(const CanvasHiddenBackground&) = delete;
    CanvasHiddenBackground& operator=(const CanvasHiddenBackground&) = delete;

private:
    std::vector<std::pair<std::shared_ptr<View>, bool>> m_views;
};
