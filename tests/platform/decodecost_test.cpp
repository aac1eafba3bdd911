#include "platform/decodecost.h"
#include "support/craftedpictures.h"
#include "support/imagebytes.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {
qint64 costOf(const QByteArray& bytes, QSize cover)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DecodeCost::of(buffer, {}, cover);
}
} // namespace

// The decoder scales a photo turned on its side by its orientation tag to the room turned the
// same way, and the estimate counts that size.
TEST(DecodeCostTest, APhotoTurnedOnItsSideCostsWhatItsStoredPictureCostsForTheTurnedRoom)
{
    QImage stored(800, 600, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    const qint64 turned = costOf(CraftedPictures::jpegTurnedRight(stored), QSize(200, 150));
    EXPECT_EQ(turned, costOf(imageBytes(stored, "JPG"), QSize(150, 200)));
    EXPECT_NE(turned, costOf(imageBytes(stored, "JPG"), QSize(200, 150)));
}
