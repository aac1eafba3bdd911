// The element's arithmetic, case by case, without any view.
#include "editor/stickergeometry.h"
#include "support/paramname.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {
using namespace StickerGeometry;

// Every case below measures against this 400 x 300 canvas.
const QSizeF kCanvas(400, 300);
// Derived from 12 x 12 content; a later case pins the result to 25 x 25.
const QSizeF kMinimum = minimumContentSize(QSizeF(12, 12));

struct ButtonCase
{
    const char* title;
    QRectF elementFrame;
    QRectF expected;
};

// A failing row prints as its title.
void PrintTo(const ButtonCase& c, std::ostream* out)
{
    *out << c.title;
}

class ActionButtonPlacement : public testing::TestWithParam<ButtonCase>
{ };

TEST_P(ActionButtonPlacement, SitsBesideTheElement)
{
    EXPECT_EQ(actionButtonFrame(GetParam().elementFrame, kCanvas), GetParam().expected);
}

// With a 15-point button: "left of it" puts x at 100 - 25 = 75 and centres y at 100 + 25 - 7.5 =
// 117.5. "Right of it" puts x at 52 + 25 = 77. "Below" uses y = bottom + 25, as in 53 + 25 = 78.
// "Above" uses 250 - 40 = 210. The last two rows show that a top of exactly 5 and a bottom of
// exactly 295 still count as room beside.
INSTANTIATE_TEST_SUITE_P(Cases,
    ActionButtonPlacement,
    testing::Values(ButtonCase { "left of it", { 100, 100, 50, 50 }, { 75, 117.5, 15, 15 } },
        ButtonCase { "right of it", { 2, 100, 50, 50 }, { 77, 117.5, 15, 15 } },
        ButtonCase { "no room beside: below", { 2, 100, 396, 50 }, { 192.5, 175, 15, 15 } },
        ButtonCase { "at the top: below", { 100, 3, 50, 50 }, { 117.5, 78, 15, 15 } },
        ButtonCase { "at the bottom: above", { 100, 250, 50, 50 }, { 117.5, 210, 15, 15 } },
        ButtonCase { "exactly 5 from the top: beside", { 100, 5, 50, 50 }, { 75, 22.5, 15, 15 } },
        ButtonCase { "bottom exactly 295: beside", { 100, 245, 50, 50 }, { 75, 262.5, 15, 15 } }),
    TitleName());

// The expected values show x is the element's middle clamped to 60 to 340. y is top - 5 while that
// stays at least 10, and otherwise top + 100. So y = 15 gives 10 and stays above, while 14.9 gives
// 114.9.
TEST(EditMenuPoint, StaysInsideTheCanvasAndDropsBelowAtTheTop)
{
    const struct
    {
        QRectF element;
        QPointF expected;
    } cases[] = {
        { { 0, 8, 40, 40 }, { 60, 108 } }, // too far left and too near the top
        { { 100, 100, 40, 40 }, { 120, 95 } }, // room everywhere: over the top edge's middle
        { { 370, 100, 40, 40 }, { 340, 95 } }, // too far right
        { { 100, 15, 40, 40 }, { 120, 10 } }, // y exactly 10 stays above
        { { 100, 14.9, 40, 40 }, { 120, 114.9 } }, // just below 10 moves below
    };
    for (const auto& c : cases) {
        const QPointF point = editMenuPoint(c.element, 100, 400);
        EXPECT_DOUBLE_EQ(point.x(), c.expected.x()) << c.element.x() << "," << c.element.y();
        EXPECT_DOUBLE_EQ(point.y(), c.expected.y()) << c.element.x() << "," << c.element.y();
    }
}

TEST(MovedCenter, FollowsTheFingerAndLeavesTheCanvasByAQuarterAtMost)
{
    const QSizeF element(100, 60);
    const QPointF start(200, 150);
    // The centre moves by current minus begin: (40, 30) - (10, 10) = (30, 20), from (200, 150) to
    // (230, 170).
    EXPECT_EQ(movedCenter(start, { 10, 10 }, { 40, 30 }, element, kCanvas), QPointF(230, 170));
    // Clamped to the canvas plus a quarter of the element: 400 + 25 and 300 + 15.
    EXPECT_EQ(movedCenter(start, { 10, 10 }, { 900, 900 }, element, kCanvas), QPointF(425, 315));
    EXPECT_EQ(movedCenter(start, { 10, 10 }, { -900, -900 }, element, kCanvas), QPointF(-25, -15));
}

TEST(ScaledSize, GrowsInProportionUntilTheCanvasRefusesIt)
{
    const QSizeF initial(100, 50);
    EXPECT_EQ(scaledSize(initial, 2.0, kCanvas, kMinimum), QSizeF(200, 100));
    // 400 x 200 is accepted because its width equals the canvas width; 10x (1000 x 500) is
    // refused. Infinite and NaN factors are refused too.
    EXPECT_EQ(scaledSize(initial, 4.0, kCanvas, kMinimum), QSizeF(400, 200)); // exactly 400 fits
    EXPECT_FALSE(scaledSize(initial, 10.0, kCanvas, kMinimum));
    EXPECT_FALSE(scaledSize(initial, std::numeric_limits<qreal>::infinity(), kCanvas, kMinimum));
    EXPECT_FALSE(scaledSize(initial, std::nan(""), kCanvas, kMinimum));
}

TEST(ScaledSize, StopsAtTheSmallestGrabbableSize)
{
    EXPECT_EQ(kMinimum, QSizeF(25, 25));
    // The shorter side reaches the minimum first; proportions are kept.
    EXPECT_EQ(scaledSize(QSizeF(100, 50), 0.01, kCanvas, kMinimum), QSizeF(50, 25));
    EXPECT_EQ(scaledSize(QSizeF(100, 50), 0.0, kCanvas, kMinimum), QSizeF(50, 25));
    // An element already below the minimum does not shrink further, but may grow.
    EXPECT_EQ(scaledSize(QSizeF(20, 20), 0.5, kCanvas, kMinimum), QSizeF(20, 20));
    EXPECT_EQ(scaledSize(QSizeF(20, 20), 2.0, kCanvas, kMinimum), QSizeF(40, 40));
}

TEST(StretchedSize, ChangesOneAxisOnly)
{
    const QSizeF initial(100, 50);
    EXPECT_EQ(stretchedSize(initial, 2.0, Qt::Horizontal, kCanvas, kMinimum), QSizeF(200, 50));
    // 4.5 x 100 = 450 exceeds the 400 width and is refused. A factor of 0 stops at 25. Vertically,
    // 7 x 50 = 350 exceeds 300 and is refused.
    EXPECT_FALSE(stretchedSize(initial, 4.5, Qt::Horizontal, kCanvas, kMinimum));
    EXPECT_EQ(stretchedSize(initial, 0.0, Qt::Horizontal, kCanvas, kMinimum), QSizeF(25, 50));
    EXPECT_EQ(stretchedSize(initial, 3.0, Qt::Vertical, kCanvas, kMinimum), QSizeF(100, 150));
    EXPECT_FALSE(stretchedSize(initial, 7.0, Qt::Vertical, kCanvas, kMinimum));
    EXPECT_EQ(stretchedSize(initial, 0.1, Qt::Vertical, kCanvas, kMinimum), QSizeF(100, 25));
}

TEST(PinchedSize, ClampsEachAxisOnItsOwn)
{
    const QSizeF initial(100, 50);
    // Unlike scaledSize, each axis is clamped alone. 10x gives 1000 x 500, cut to 400 x 300; 0.1x
    // gives 10 x 5, raised to 25 x 25. Proportions are not kept in either case.
    EXPECT_EQ(pinchedSize(initial, 10.0, kCanvas, kMinimum), QSizeF(400, 300));
    EXPECT_EQ(pinchedSize(initial, 1.5, kCanvas, kMinimum), QSizeF(150, 75));
    EXPECT_EQ(pinchedSize(initial, 0.1, kCanvas, kMinimum), QSizeF(25, 25));
}

} // namespace
