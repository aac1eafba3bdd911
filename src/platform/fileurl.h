#pragma once

#include <QUrl>

// The empty file URL: a file URL with an empty path ("file:"), the value of a URL field that
// must always hold a URL but names no file. Nothing loads it; the image loader ignores it
// quietly, as it does an empty URL.
namespace FileURL {
[[nodiscard]] QUrl empty();
// The empty file URL or an empty URL: no picture to load, nothing to keep.
[[nodiscard]] bool namesNothing(const QUrl& url);
} // namespace FileURL
