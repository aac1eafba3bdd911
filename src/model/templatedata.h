#pragma once

#include "model/imageinfo.h"
#include "model/templateinfo.h"
#include "model/textinfo.h"

#include <QList>

struct Frame;

// What the editor opens when it does not open a draft: the template's rectangle, its image
// layers (the first is the canvas background) and its text layers, in design order.
struct TemplateData
{
    TemplateData() = default;
    // From a design file. The asset URLs name the category held by GlobalVariableManager, so
    // the caller stores the selection first.
    explicit TemplateData(const Frame& frame);

    TemplateInfo templateInfo; // "template" is a keyword in C++
    QList<ImageInfo> images;
    QList<TextInfo> texts;

    friend bool operator==(const TemplateData&, const TemplateData&) = default;
};
