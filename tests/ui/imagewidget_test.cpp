#include "platform/http/httpclient.h"
#include "platform/imageloader.h"
#include "support/scriptedhttpserver.h"
#include "ui/imagewidget.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

namespace {
ScriptedResponse png(const QColor& color, int delayMs)
{
    QImage image(6, 6, QImage::Format_ARGB32);
    image.fill(color);
    ScriptedResponse response;
    QBuffer buffer(&response.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    response.delayMs = delayMs;
    return response;
}

class ImageWidgetTest : public ::testing::Test
{
protected:
    ImageWidgetTest() { widget.setImageLoader(&loader); }

    ScriptedHttpServer server;
    QNetworkAccessManager network;
    HttpClient http { &network };
    ImageLoader loader { ImageLoader::Dependencies { &http, {}, {}, {} } };
    ImageWidget widget;
};

// A reused cell asks for its new item's picture while the old one is still on its way.
TEST_F(ImageWidgetTest, AReusedCellShowsOnlyItsLatestItem)
{
    server.route("GET", "/old.png", png(Qt::red, 150));
    server.route("GET", "/new.png", png(Qt::blue, 0));
    QImage placeholder(2, 2, QImage::Format_ARGB32);
    placeholder.fill(Qt::gray);

    widget.setImageUrl(server.url("/old.png"), placeholder);
    widget.setImageUrl(server.url("/new.png"), placeholder);
    EXPECT_EQ(widget.image().pixelColor(0, 0), QColor(Qt::gray));
    EXPECT_EQ(widget.imageUrl(), server.url("/new.png"));

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !loader.cachedImage(server.url("/old.png")).isNull(); }, 10'000));
    EXPECT_EQ(widget.image().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(ImageWidgetTest, ADirectImageWinsOverAPendingUrl)
{
    server.route("GET", "/late.png", png(Qt::red, 80));
    QImage direct(2, 2, QImage::Format_ARGB32);
    direct.fill(Qt::green);

    widget.setImageUrl(server.url("/late.png"));
    widget.setImage(direct);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !loader.cachedImage(server.url("/late.png")).isNull(); }, 10'000));
    EXPECT_EQ(widget.image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(widget.imageUrl().isEmpty());
}

TEST_F(ImageWidgetTest, ACachedPictureShowsAtOnce)
{
    server.route("GET", "/pic.png", png(Qt::blue, 0));
    widget.setImageUrl(server.url("/pic.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.image().isNull(); }, 10'000));

    ImageWidget second;
    second.setImageLoader(&loader);
    second.setImageUrl(server.url("/pic.png"));
    EXPECT_EQ(second.image().pixelColor(0, 0), QColor(Qt::blue));
}
} // namespace
