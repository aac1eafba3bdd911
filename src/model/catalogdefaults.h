#pragma once

#include <QByteArray>
#include <QString>

// The built-in catalogue texts that stand in while a root index file has never been stored.
// Each is a pretty-printed JSON object, exactly what the cloud would send.
namespace CatalogDefaults {
// The setting that holds the image address of the built-in featured entry. The address
// carries a download token of its own, so it is a setting rather than a constant in the code,
// and it is never printed.
inline const QString kFeaturedURLKey = QStringLiteral("defaultFeaturedImageURL");

// The featured image address: the setting when it is an https address (http only towards
// this machine), else the built-in one.
[[nodiscard]] QString featuredURL();

[[nodiscard]] QByteArray homeJson();
[[nodiscard]] QByteArray backgroundJson();
[[nodiscard]] QByteArray stickerJson();
} // namespace CatalogDefaults
