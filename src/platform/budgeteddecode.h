#pragma once

#include "platform/decodebudget.h"
#include "platform/expected.h"
#include "platform/imagedecoder.h"
#include "platform/pickedimagereader.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

// The decoder's and the picked-file reader's work, each within the decode budget: it first
// waits, on the calling pooled thread, until the memory the picture will take is free. So the
// pictures decoded at once are bounded together, not only each alone. Never call these on the
// interface thread.
namespace BudgetedDecode {
[[nodiscard]] Expected<QImage> decode(const QByteArray& bytes,
    const ImageDecoder::Limits& limits,
    QSize cover = {},
    DecodeBudget& budget = DecodeBudget::shared());
[[nodiscard]] Expected<QImage> decode(QIODevice& device,
    const ImageDecoder::Limits& limits,
    QSize cover = {},
    DecodeBudget& budget = DecodeBudget::shared());
// PickedImageReader::readPicture, with the file's bytes, which it holds while it decodes, counted.
[[nodiscard]] Expected<QImage, PickedImageReader::Refusal> readPicked(
    const QString& path, DecodeBudget& budget = DecodeBudget::shared());
} // namespace BudgetedDecode
