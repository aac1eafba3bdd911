#include "platform/animation/layer.h"
#include "ui/indicators/indicatorview.h"

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The share of the image's pixels painted at least half opaque.
double coverage(const QImage& image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    }
    return double(painted) / (image.width() * image.height());
}

// The bounding box of the painted pixels, in device pixels.
QRect paintedBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class IndicatorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.setClock([this] { return now; });
        view.resize(40, 40);
    }

    double now = 500.0;
    IndicatorView view;
};

} // namespace

TEST_F(IndicatorViewTest, StartsStoppedWithTheOverlaysDefaults)
{
    IndicatorView fresh;
    EXPECT_FALSE(fresh.isAnimating());
    EXPECT_EQ(fresh.type(), IndicatorTypes::ballRotateChase);
    EXPECT_EQ(fresh.color(), QColor(Qt::white));
    EXPECT_EQ(fresh.size(), QSize(40, 40));
    EXPECT_TRUE(fresh.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(IndicatorViewTest, StartAndStopDriveTheFrameTimer)
{
    auto* timer = view.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    view.startAnimating();
    EXPECT_TRUE(view.isAnimating());
    EXPECT_TRUE(timer->isActive());
    view.startAnimating(); // a second start changes nothing
    EXPECT_TRUE(view.isAnimating());
    view.stopAnimating();
    EXPECT_FALSE(view.isAnimating());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(IndicatorViewTest, PaintsOnlyWhileAnimating)
{
    view.setAttribute(Qt::WA_TranslucentBackground);
    const auto grabbed = [this] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    EXPECT_EQ(coverage(grabbed()), 0.0);
    view.startAnimating();
    EXPECT_GT(coverage(grabbed()), 0.0);
    view.stopAnimating();
    EXPECT_EQ(coverage(grabbed()), 0.0);
}

TEST_F(IndicatorViewTest, FramesCountFromTheStartOfTheAnimation)
{
    view.setType(IndicatorTypes::circleStrokeSpin);
    now = 1000;
    view.startAnimating();
    // The arc has not grown yet at the start, and is well under way 0.4 s later.
    EXPECT_EQ(coverage(view.renderFrame(0)), 0.0);
    EXPECT_GT(coverage(view.renderFrame(0.4)), 0.02);
    EXPECT_NEAR(
        view.hostLayer().sublayers().front()->animation(QStringLiteral("animation"))->beginTime,
        1000,
        1e-9);
}

TEST_F(IndicatorViewTest, SettingsRebuildTheLayers)
{
    view.setType(IndicatorTypes::ballSpinFadeLoader);
    EXPECT_EQ(view.hostLayer().sublayers().size(), 8U);
    view.setType(IndicatorTypes::ballPulse);
    EXPECT_EQ(view.hostLayer().sublayers().size(), 3U);

    view.setColor(QColor(255, 0, 0));
    const QImage red = view.renderFrame(0);
    const QRect box = paintedBox(red);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(red.pixelColor(box.center()).red(), 255);
    EXPECT_EQ(red.pixelColor(box.center()).green(), 0);
}

TEST_F(IndicatorViewTest, IndicatorSizeIsCentredInTheWidget)
{
    view.resize(100, 60);
    view.setType(IndicatorTypes::ballClipRotate);
    view.setIndicatorSize(QSizeF(40, 40));
    EXPECT_EQ(view.hostLayer().frame(), QRectF(0, 0, 100, 60));
    EXPECT_EQ(view.hostLayer().sublayers().front()->frame(), QRectF(30, 10, 40, 40));

    // Without a size of its own the indicator fills the widget.
    view.setIndicatorSize(QSizeF());
    EXPECT_EQ(view.hostLayer().sublayers().front()->frame(), QRectF(0, 0, 100, 60));
    const QRect box = paintedBox(view.renderFrame(0));
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), 100 * view.devicePixelRatio());
}

TEST_F(IndicatorViewTest, EveryTypeDrawsInsideTheWidget)
{
    view.resize(60, 60);
    view.setIndicatorSize(QSizeF(40, 40));
    for (IndicatorTypes type : allIndicatorTypes()) {
        view.setType(type);
        bool drew = false;
        for (double t : { 0.0, 0.3, 0.6, 0.9 }) {
            const QImage frame = view.renderFrame(t);
            const QRect box = paintedBox(frame);
            if (box.isEmpty())
                continue;
            drew = true;
            // Scaled rings may reach a little past the indicator, never past the widget.
            const double scale = view.devicePixelRatio();
            EXPECT_TRUE(QRect(QPoint(0, 0), frame.size()).contains(box));
            EXPECT_TRUE(QRectF(8 * scale, 8 * scale, 44 * scale, 44 * scale).contains(box))
                << indicatorTypeName(type).toStdString() << " at " << t;
        }
        EXPECT_TRUE(drew) << indicatorTypeName(type).toStdString();
    }
}
