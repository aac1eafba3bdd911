#pragma once

#include "model/imageinfo.h"
#include "model/templateinfo.h"
#include "model/textinfo.h"

#include <QList>
#include <QUrl>

#include <functional>

struct Child;
struct Frame;

// What the editor opens when it does not open a draft: the template's rectangle, its image
// layers (the first is the canvas background) and its text layers, in design order.
struct TemplateData
{
    // Gives the download URL of an image layer's asset (the cloud layer knows where assets
    // live; the model does not).
    using AssetURLBuilder = std::function<QUrl(const Child&)>;

    TemplateData() = default;
    // From a design file, each image layer's source given by `assetURL`.
    TemplateData(const Frame& frame, const AssetURLBuilder& assetURL);

    TemplateInfo templateInfo; // "template" is a keyword in C++
    QList<ImageInfo> images;
    QList<TextInfo> texts;

    friend bool operator==(const TemplateData&, const TemplateData&) = default;
};
