#include "app/firstwindowgeometry.h"
#include "app/scenedelegate.h"
#include "platform/device.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {
struct FitCase
{
    const char* name;
    QSize preferred;
    QSize available;
    QSize expected;
};

class FirstWindowFitTest : public ::testing::TestWithParam<FitCase>
{ };

TEST_P(FirstWindowFitTest, KeepsTheLayoutsProportionsWithinTheScreen)
{
    const FitCase& row = GetParam();
    const QSize size = FirstWindowGeometry::fittedSize(row.preferred, row.available);
    EXPECT_EQ(size, row.expected);
    if (size != row.preferred) {
        EXPECT_NEAR(double(size.width()) / size.height(),
            double(row.preferred.width()) / row.preferred.height(),
            0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens,
    FirstWindowFitTest,
    ::testing::Values(FitCase { "PadOnALargeScreen", { 768, 1024 }, { 2560, 1400 }, { 768, 1024 } },
        // 1366 x 768 less a 32-point panel: 736 high, 688 of them for the client area.
        FitCase { "PadOnALaptop", { 768, 1024 }, { 1366, 736 }, { 516, 688 } },
        FitCase { "PhoneOnALaptop", { 430, 932 }, { 1366, 736 }, { 317, 688 } },
        FitCase { "PhoneFits", { 430, 932 }, { 1920, 1050 }, { 430, 932 } },
        FitCase { "NarrowPortraitScreen", { 768, 1024 }, { 600, 1900 }, { 584, 778 } },
        FitCase { "NoScreenSize", { 768, 1024 }, { 0, 0 }, { 768, 1024 } }),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(FirstWindowGeometryTest, CentresTheWindowBelowTheTopOfTheFreeArea)
{
    const QRect area(0, 32, 1366, 736);
    const QRect frame = FirstWindowGeometry::geometry({ 768, 1024 }, area);
    EXPECT_EQ(frame.size(), QSize(516, 688));
    EXPECT_NEAR(frame.center().x(), area.center().x(), 1);
    EXPECT_GE(frame.top(), area.top() + FirstWindowGeometry::kFrameAllowance.height() / 2);
    EXPECT_LE(frame.bottom(), area.bottom());
}

TEST(FirstWindowGeometryTest, ThePadWindowOpensWithinTheScreen)
{
    Device::setIdiom(Idiom::Pad);
    SceneDelegate scene;
    scene.sceneWillConnect();
    Device::setIdiom(Idiom::Phone);
    ASSERT_NE(scene.window(), nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = scene.window()->geometry();
    EXPECT_TRUE(area.contains(frame)) << "the offscreen screen is smaller than a pad";
    EXPECT_NEAR(double(frame.width()) / frame.height(), 768.0 / 1024.0, 0.01);
}
} // namespace
