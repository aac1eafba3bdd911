#pragma once

// The reset sheet asks the editor to discard every change and build the canvas again.
class ResetTemplate
{
public:
    virtual ~ResetTemplate() = default;
    virtual void resetTemplate() = 0;
};
