#pragma once

#include "platform/imagedecoder.h"

#include <QSize>
#include <QtGlobal>

class QIODevice;

// What decoding a picture will take in memory at its peak, told from the few header bytes that
// declare its size and kind (peeked, the device stays where it was), for the decode budget.
// A progressive or multi-scan JPEG holds every coefficient of the whole picture however small
// it is decoded; a PNG or GIF is read whole before it is scaled. What cannot be told is
// counted as the largest picture the limits allow.
namespace DecodeCost {
[[nodiscard]] qint64 of(QIODevice& device, const ImageDecoder::Limits& limits, QSize cover = {});
} // namespace DecodeCost
