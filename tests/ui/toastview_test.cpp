#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/animationspeed.h"
#include "services/commonfunctions.h"
#include "support/paramname.h"
#include "ui/toastview.h"
#include "ui/uihooks.h"
#include "uitest_support.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct GeometryCase
{
    const char* title;
    Idiom idiom;
    bool atBottom;
    bool resting;
    QRect expected; // for a 200-point banner in a 430 x 932 host with a 47/34 safe area
};

void PrintTo(const GeometryCase& c, std::ostream* out)
{
    *out << c.title;
}

class ToastGeometryTest : public ::testing::TestWithParam<GeometryCase>
{ };

TEST_P(ToastGeometryTest, StartsOutsideTheSafeAreaAndRestsSixteenInside)
{
    const GeometryCase& c = GetParam();
    const int height = ToastView::bannerHeight(c.idiom == Idiom::Pad);
    const QRect frame = ToastView::frame(
        QSize(430, 932), QMargins(0, 47, 0, 34), QSize(200, height), c.atBottom, c.resting);
    EXPECT_EQ(frame, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Positions,
    ToastGeometryTest,
    ::testing::Values(
        GeometryCase {
            "phone top coming in", Idiom::Phone, false, false, QRect(115, 47 - 60, 200, 60) },
        GeometryCase {
            "phone top resting", Idiom::Phone, false, true, QRect(115, 47 + 16, 200, 60) },
        GeometryCase {
            "phone bottom coming in", Idiom::Phone, true, false, QRect(115, 932 - 34, 200, 60) },
        GeometryCase { "phone bottom resting",
            Idiom::Phone,
            true,
            true,
            QRect(115, 932 - 34 - 16 - 60, 200, 60) },
        GeometryCase {
            "pad top coming in", Idiom::Pad, false, false, QRect(115, 47 - 80, 200, 80) },
        GeometryCase { "pad bottom resting",
            Idiom::Pad,
            true,
            true,
            QRect(115, 932 - 34 - 16 - 80, 200, 80) }),
    TitleName());

class ToastViewTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Device::setIdiom(Idiom::Phone);
        AnimationSpeed::setInstant(true);
        drainUiEvents();
    }
};

TEST_F(ToastViewTest, SizesFollowTheIdiomAndTheText)
{
    QFont font;
    font.setPixelSize(12);
    const QString text = QStringLiteral("Failed to download");
    const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    for (Idiom idiom : { Idiom::Phone, Idiom::Pad }) {
        Device::setIdiom(idiom);
        const bool pad = idiom == Idiom::Pad;
        ToastView toast(Assets::image(QStringLiteral("failed")), text, font);
        EXPECT_EQ(toast.sizeHint(), QSize((pad ? 70 : 50) + textWidth + 10, pad ? 80 : 60));
        toast.resize(toast.sizeHint());
        const int icon = pad ? 50 : 30;
        EXPECT_EQ(
            toast.imageView()->geometry(), QRect(10, (toast.height() - icon) / 2, icon, icon));
        EXPECT_EQ(toast.label()->x(), 10 + icon + 10);
        EXPECT_EQ(toast.label()->geometry().right() + 1, toast.width() - 10);
    }
}

TEST_F(ToastViewTest, WithoutAnIconTheTextKeepsItsPlace)
{
    QFont font;
    font.setPixelSize(12);
    ToastView toast(QImage(), QStringLiteral("Hi"), font);
    toast.resize(toast.sizeHint());
    EXPECT_EQ(toast.label()->x(), 50);
    EXPECT_TRUE(toast.imageView()->pixmap().isNull());
}

TEST_F(ToastViewTest, SlidesInRestsAndRemovesItself)
{
    AnimationSpeed::setInstant(false);
    QWidget host;
    host.resize(430, 932);
    host.show();
    QFont font;
    font.setPixelSize(12);
    ToastRequest request;
    request.message = QStringLiteral("Saved");
    request.font = font;
    request.background = Qt::darkBlue;
    request.textColor = Qt::white;
    request.borderWidth = 2;
    request.borderColor = Qt::white;
    ToastView::showToast(&host, request);
    auto* toast = host.findChild<ToastView*>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->y(), -60); // starts just above the safe area
    QPointer<ToastView> guard(toast);
    // A delay of 0 still runs both slides; the banner then removes itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard && guard->y() == 16; }, 30'000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return guard.isNull();
        },
        5000));
}

TEST_F(ToastViewTest, TheToastFunctionShowsTheLocalisedKeyOnTheTopScreen)
{
    installUiHooks();
    KeyWindowWithScreen app;
    CommonFunctions::shared().showToast(
        Assets::image(QStringLiteral("failed")), QStringLiteral("failedtodownload"));
    auto* toast = app.screen->view()->findChild<ToastView*>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->label()->text(), localized(QStringLiteral("failedtodownload")));
    EXPECT_EQ(toast->label()->font().pixelSize(), 12);
    EXPECT_EQ(toast->label()->palette().color(QPalette::WindowText), QColor(Qt::white));
    drainUiEvents();
    EXPECT_EQ(app.screen->view()->findChild<ToastView*>(), nullptr); // gone after its run
}

TEST_F(ToastViewTest, TheToastFunctionWithoutAScreenShowsNothing)
{
    installUiHooks();
    CommonFunctions::shared().showToast(QImage(), QStringLiteral("failedtogenerate"));
    drainUiEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->findChild<ToastView*>());
}

} // namespace
