#pragma once

#include "editor/backgroundimg.h"

// The background tool reports every choice and the end of an opacity change through this.
class BackgroundDelegate
{
public:
    virtual ~BackgroundDelegate() = default;
    virtual void applyBackground(const BackgroundImg& background) = 0;
    // The opacity slider was let go; the value to apply is backgroundOpacity().
    virtual void applyOpacity() = 0;
};
