#include "platform/squarecrop.h"

#include <gtest/gtest.h>

namespace {
TEST(SquareCropTest, StartsWithTheLargestCentredSquare)
{
    EXPECT_EQ(SquareCrop::initialSquare(QSize(300, 200)), QRectF(50, 0, 200, 200));
    EXPECT_EQ(SquareCrop::initialSquare(QSize(100, 400)), QRectF(0, 150, 100, 100));
}

struct ClampCase
{
    const char* name;
    QRectF square;
    QRectF expected;
};

class SquareCropClampTest : public ::testing::TestWithParam<ClampCase>
{ };

TEST_P(SquareCropClampTest, KeepsTheSquareInsideThePicture)
{
    EXPECT_EQ(SquareCrop::clampSquare(GetParam().square, QSize(300, 200)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Picture300x200,
    SquareCropClampTest,
    ::testing::Values(ClampCase { "inside", QRectF(10, 10, 100, 100), QRectF(10, 10, 100, 100) },
        ClampCase { "pastTheLeftTop", QRectF(-30, -20, 100, 100), QRectF(0, 0, 100, 100) },
        ClampCase { "pastTheRightBottom", QRectF(250, 150, 100, 100), QRectF(200, 100, 100, 100) },
        ClampCase { "largerThanThePicture", QRectF(0, 0, 500, 500), QRectF(100, 0, 200, 200) },
        ClampCase { "smallerThanAFifth", QRectF(100, 100, 10, 10), QRectF(85, 85, 40, 40) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SquareCropTest, ScalesAboutTheCentreAndCopiesWholePixels)
{
    const QRectF square(50, 0, 200, 200);
    EXPECT_EQ(SquareCrop::scaledSquare(square, 0.5, QSize(300, 200)), QRectF(100, 50, 100, 100));
    EXPECT_EQ(SquareCrop::pixelRect(QRectF(10.4, 20.6, 99.6, 99.6), QSize(300, 200)),
        QRect(10, 21, 100, 100));
    EXPECT_EQ(SquareCrop::clampSquare(QRectF(0, 0, 10, 10), QSize(0, 50)), QRectF());
}
} // namespace
