#include "platform/appsettings.h"
#include "platform/device.h"
#include "platform/view/view.h"
#include "services/commonfunctions.h"
#include "services/toasthook.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class RenderingTest : public ::testing::Test
{
protected:
    void setScale(qreal scale)
    {
        AppSettings::store().setString(QStringLiteral("screenScale"), QString::number(scale));
    }
};

TEST_F(RenderingTest, SolidColourImageFollowsTheScreenScale)
{
    for (qreal scale : { 1.0, 2.0, 3.0 }) {
        setScale(scale);
        ASSERT_DOUBLE_EQ(Device::screenScale(), scale);
        const QImage image =
            CommonFunctions::shared().solidColorImage(QColor(255, 0, 0), QSizeF(100, 100));
        EXPECT_EQ(image.size(), QSize(100, 100) * scale);
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), scale);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(255, 0, 0));
    }
}

TEST_F(RenderingTest, SnapshotDrawsTheTreeOnTransparencyAndLeavesTransientViewsOut)
{
    setScale(2.0);
    auto canvas = std::make_shared<View>(QRectF(0, 0, 40, 20));
    auto red = std::make_shared<View>(QRectF(0, 0, 20, 20));
    red->setBackgroundColor(Qt::red);
    canvas->addSubview(red);
    auto handle = std::make_shared<View>(QRectF(20, 0, 20, 20));
    handle->setBackgroundColor(Qt::blue);
    handle->setTransient(true);
    canvas->addSubview(handle);

    for (bool clearFirst : { false, true }) {
        const QImage image = clearFirst ? CommonFunctions::shared().renderImage(*canvas, true)
                                        : CommonFunctions::shared().snapshotImage(*canvas);
        EXPECT_EQ(image.size(), QSize(80, 40));
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);
        EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(60, 20).alpha(), 0); // the transient view is not captured
    }
}

TEST_F(RenderingTest, ToastWithoutAnInterfaceIsNotSeenAndDoesNotFail)
{
    ToastHook::install({});
    CommonFunctions::shared().showToast(QImage(), QStringLiteral("failedtodownload"));
    ToastRequest seen;
    int calls = 0;
    ToastHook::install([&](const ToastRequest& request) {
        seen = request;
        ++calls;
    });
    CommonFunctions::shared().showToast(QImage(), QStringLiteral("failedtogetimage"));
    ToastHook::install({});
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(seen.atBottom);
    EXPECT_EQ(seen.font.pixelSize(), 12);
    EXPECT_EQ(seen.textColor, QColor(Qt::white));
    EXPECT_EQ(seen.borderColor, QColor(Qt::white));
    EXPECT_DOUBLE_EQ(seen.delay, 1.0);
    EXPECT_DOUBLE_EQ(seen.borderWidth, 2.0);
    EXPECT_EQ(seen.background, QColor(QStringLiteral("#6C4CF5")));
}

} // namespace
