#pragma once

#include "model/textdata.h"

// The text tool hands its result back through this; the editor screen is the only
// implementation, and the tool holds it weakly.
class TextDelegates
{
public:
    virtual ~TextDelegates() = default;
    // The tool closed with a non-empty text; isEdit says it changes the selected text element.
    virtual void didFinishText(const TextData& textData, bool isEdit) = 0;
};
