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

// A GIF that leaves out a side of its screen is read as far as its first frame reaches on that
// side, and costs what a GIF whose screen says so does.
TEST(DecodeCostTest, AGifScreenSideLeftOutCostsAsFarAsItsFirstFrameReaches)
{
    EXPECT_EQ(costOf(CraftedPictures::gif(QSize(0, 3'000), QSize(16, 16), QPoint(10, 0)), {}),
        costOf(CraftedPictures::gif(QSize(26, 3'000), QSize(16, 16), QPoint(10, 0)), {}));
    EXPECT_EQ(
        costOf(CraftedPictures::gif(QSize(3'000, 0), QSize(16, 16), QPoint(0, 4)), QSize(300, 2)),
        costOf(CraftedPictures::gif(QSize(3'000, 20), QSize(16, 16), QPoint(0, 4)), QSize(300, 2)));
}
