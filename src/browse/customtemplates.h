#pragma once

#include "model/rawenum.h"

#include <QSize>
#include <QString>

// The blank canvases of the new-project sheet. The raw value is the title's localisation key.
enum class CustomTemplates { thumbnail, cover };

template<>
struct RawValues<CustomTemplates>
{
    static constexpr RawValueTable<CustomTemplates, 2> table { {
        { CustomTemplates::thumbnail, "thumbnail" },
        { CustomTemplates::cover, "cover" },
    } };
};

// The canvas size in template points: 1280 x 720 and 2560 x 1440.
[[nodiscard]] QSize canvasSize(CustomTemplates kind);
// "1280 x 720" and "2560 x 1440".
[[nodiscard]] QString sizeLabel(CustomTemplates kind);
