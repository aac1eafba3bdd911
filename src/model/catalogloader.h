#pragma once

#include "model/thumbnaildata.h"
#include "model/toolsdata.h"

#include <optional>

// The three catalogues, read afresh from the user defaults at every call. A key that has never
// been stored gives the built-in catalogue; a stored text is always used as it is, even when
// it is empty or broken. A text that is not JSON, or whose top level is not an object, gives
// nothing and the line "Decoding failed: " with the reason.
[[nodiscard]] std::optional<ThumbnailData> loadHomeCatalog(); // "templateJson"
[[nodiscard]] std::optional<ToolsData> loadBackgroundCatalog(); // "backgroundJson"
[[nodiscard]] std::optional<ToolsData> loadStickerCatalog(); // "stickerJson"
