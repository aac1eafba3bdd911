#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// zlib level of the PNG files the app writes. On a photo-like 2560 x 1440 canvas level 1 takes
// about a quarter of the time of zlib's default level 6 for a file about a tenth larger, and
// level 3 already half again as long for 6% less (bench/projects/export_bench).
inline constexpr int kPngCompressionLevel = 1;

// PNG at that level: an image without a single see-through pixel is written as RGB without an
// alpha channel (a third smaller, and the same picture), any other one with its alpha. Nothing
// for a null image or one that cannot be written. Safe on any thread.
[[nodiscard]] std::optional<QByteArray> fastPng(const QImage& image);
