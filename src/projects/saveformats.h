#pragma once

#include "model/rawenum.h"

#include <QString>

// The export sheet's options. Each raw value is also the localisation key of its pill.
enum class SaveFormats { jpeg, png, pdf };
enum class SaveQualities { regular, medium, max };

template<>
struct RawValues<SaveFormats>
{
    static constexpr RawValueTable<SaveFormats, 3> table { {
        { SaveFormats::jpeg, "JPEG" },
        { SaveFormats::png, "PNG" },
        { SaveFormats::pdf, "PDF" },
    } };
};

template<>
struct RawValues<SaveQualities>
{
    static constexpr RawValueTable<SaveQualities, 3> table { {
        { SaveQualities::regular, "regular" },
        { SaveQualities::medium, "medium" },
        { SaveQualities::max, "max" },
    } };
};

// The JPEG compression quality of a choice: 0.5, 0.7 and 1.0.
[[nodiscard]] double compressionQuality(SaveQualities quality);
// The extension of the written files, without the dot: "jpg", "png", "pdf".
[[nodiscard]] QString fileExtension(SaveFormats format);
