#include "platform/budgeteddecode.h"

#include "platform/decodecost.h"
#include "platform/pickedimagereader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace BudgetedDecode {
Expected<QImage> decode(
    const QByteArray& bytes, const ImageDecoder::Limits& limits, QSize cover, DecodeBudget& budget)
{
    if (bytes.isEmpty())
        return ImageDecoder::decode(bytes, limits); // refused as it is, without waiting
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, limits, cover, budget);
}

Expected<QImage> decode(
    QIODevice& device, const ImageDecoder::Limits& limits, QSize cover, DecodeBudget& budget)
{
    const DecodeBudget::Reservation reserved =
        budget.reserve(device.isSequential() ? 0 : DecodeCost::of(device, limits, cover));
    return ImageDecoder::decode(device, limits, cover);
}

Expected<QImage, PickedImageReader::Refusal> readPicked(const QString& path, DecodeBudget& budget)
{
    qint64 cost = 0;
    // Anything but a plain file is refused by the reader at once; opening a pipe would block.
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        cost = DecodeCost::of(file, ImageDecoder::Limits {})
            + std::min(file.size(), PickedImageReader::kLargestFileBytes);
        file.close();
    }
    const DecodeBudget::Reservation reserved = budget.reserve(cost);
    return PickedImageReader::readPicture(path);
}
} // namespace BudgetedDecode
