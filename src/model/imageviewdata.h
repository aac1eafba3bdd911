#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

// The picture of an image layer in a draft: its PNG bytes, where it was loaded from, or both.
struct ImageViewData
{
    std::optional<QByteArray> imageData; // PNG bytes, written as Base64
    std::optional<QUrl> imageSrc; // written as its full text; an empty URL is left out
    double alpha = 1; // required when a draft is read

    friend bool operator==(const ImageViewData&, const ImageViewData&) = default;
};
