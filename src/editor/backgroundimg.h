#pragma once

#include "model/appenums.h"
#include "platform/fileurl.h"

#include <QImage>
#include <QUrl>

#include <optional>

// The background tool's choice, handed to the editor. The editor shows `backgroundImg` for a
// colour or a photo and loads `backgroundImgURL` for every cloud item.
struct BackgroundImg
{
    // Palette position, 0-based catalogue item, 0 for a photo or a picked colour; none for "none".
    std::optional<int> index;
    BackgroundTools backgroundTool = BackgroundTools::color;
    QImage backgroundImg;
    // A cloud item's download URL; an empty file URL for every other choice.
    QUrl backgroundImgURL = FileURL::empty();
};
