#include "platform/appsettings.h"
#include "platform/http/httpclient.h"
#include "platform/imageloader.h"
#include "platform/view/imageview.h"
#include "support/craftedpictures.h"
#include "support/logcapture.h"
#include "support/scriptedhttpserver.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {
QByteArray pngBytes(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ScriptedResponse png(const QColor& color, int delayMs = 0)
{
    ScriptedResponse response;
    response.headers.push_back({ "Content-Type", "image/png" });
    response.body = pngBytes(QSize(8, 6), color);
    response.delayMs = delayMs;
    return response;
}

QColor centreColour(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Counts the completions of one load and keeps the last answer.
struct Completions
{
    int calls = 0;
    bool ok = false;
    QImage image;

    ImageLoader::Completion callback()
    {
        return [this](const QImage& delivered, bool success) {
            ++calls;
            ok = success;
            image = delivered;
        };
    }
};

class ImageLoaderTest : public ::testing::Test
{
protected:
    static ImageLoader::Dependencies dependencies(HttpClient* http)
    {
        ImageLoader::Dependencies deps;
        deps.http = http;
        deps.diskCacheFolder = [] {
            return testDataFolder() + QStringLiteral("/Caches/Images");
        };
        deps.fileFolders = [] {
            return QStringList { testDataFolder() };
        };
        deps.limits.decode.maxSide = 200;
        deps.limits.idleTimeoutMs = 5'000;
        deps.limits.totalTimeoutMs = 10'000;
        return deps;
    }

    // Waits until the picture of `url` has arrived (and went to every view still waiting).
    void waitForArrival(const QUrl& url)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !loader->cachedImage(url).isNull(); }, 10'000));
    }

    ScriptedHttpServer server;
    QNetworkAccessManager network;
    HttpClient http { &network };
    std::unique_ptr<ImageLoader> loader = std::make_unique<ImageLoader>(dependencies(&http));
    LogCapture log;
};

TEST_F(ImageLoaderTest, MemoryCacheHitIsSetBeforeTheCallReturns)
{
    server.route("GET", "/red.png", png(Qt::red));
    const QUrl url = server.url("/red.png?token=T");
    auto first = std::make_shared<ImageView>();
    Completions firstDone;
    loader->setImage(first, url, {}, firstDone.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone.calls == 1; }, 10'000));
    EXPECT_TRUE(firstDone.ok);
    EXPECT_EQ(centreColour(first->image()), QColor(Qt::red));

    auto second = std::make_shared<ImageView>();
    Completions secondDone;
    loader->setImage(second, url, {}, secondDone.callback());
    EXPECT_EQ(secondDone.calls, 1);
    EXPECT_TRUE(secondDone.ok);
    EXPECT_EQ(centreColour(second->image()), QColor(Qt::red));
    EXPECT_EQ(second->imageUrl(), url);
    EXPECT_EQ(server.requestCount("/red.png"), 1);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ImageLoaderTest, TwoViewsWaitingForOneUrlShareOneRequest)
{
    server.route("GET", "/blue.png", png(Qt::blue, 50));
    const QUrl url = server.url("/blue.png");
    QImage placeholder(2, 2, QImage::Format_ARGB32);
    placeholder.fill(Qt::gray);
    auto first = std::make_shared<ImageView>();
    auto second = std::make_shared<ImageView>();
    Completions firstDone;
    Completions secondDone;
    loader->setImage(first, url, placeholder, firstDone.callback());
    loader->setImage(second, url, placeholder, secondDone.callback());

    EXPECT_EQ(first->imageUrl(), url);
    EXPECT_EQ(centreColour(second->image()), QColor(Qt::gray));
    EXPECT_EQ(firstDone.calls + secondDone.calls, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone.calls + secondDone.calls == 2; }, 10'000));
    EXPECT_EQ(centreColour(first->image()), QColor(Qt::blue));
    EXPECT_EQ(centreColour(second->image()), QColor(Qt::blue));
    EXPECT_EQ(server.requestCount("/blue.png"), 1);
}

TEST_F(ImageLoaderTest, DiskCacheServesANewLoaderWithoutARequest)
{
    server.route("GET", "/green.png", png(Qt::green));
    const QUrl url = server.url("/green.png");
    Completions first;
    QObject context;
    loader->load(url, &context, first.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.calls == 1; }, 10'000));

    loader = std::make_unique<ImageLoader>(dependencies(&http));
    Completions second;
    loader->load(url, &context, second.callback());
    EXPECT_EQ(second.calls, 0); // not in the new loader's memory
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.calls == 1; }, 10'000));
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(centreColour(second.image), QColor(Qt::green));
    EXPECT_EQ(server.requestCount("/green.png"), 1);
}

// A picture shown smaller than it is comes decoded to the smallest size that covers the room
// it is shown in, and is kept as such beside its full size: the canvas asking for the full
// picture after a thumbnail got the small one gets all its pixels, from the one download.
TEST_F(ImageLoaderTest, APictureAskedForAtASizeIsDecodedToCoverItAndKeptBesideItsFullSize)
{
    ScriptedResponse response = png(Qt::magenta);
    response.body = pngBytes(QSize(200, 120), Qt::magenta);
    server.route("GET", "/wide.png", response);
    const QUrl url = server.url("/wide.png");
    QObject context;
    struct Ask
    {
        QSize cover;
        QSize delivered;
    };
    for (const Ask& ask : { Ask { QSize(50, 20), QSize(50, 30) },
             Ask { QSize(), QSize(200, 120) },
             Ask { QSize(20, 60), QSize(100, 60) },
             Ask { QSize(400, 400), QSize(200, 120) } }) {
        SCOPED_TRACE(testing::Message() << ask.cover.width() << "x" << ask.cover.height());
        Completions done;
        loader->load(url, &context, done.callback(), ask.cover);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.calls == 1; }, 10'000));
        ASSERT_TRUE(done.ok);
        EXPECT_EQ(done.image.size(), ask.delivered);
        EXPECT_EQ(centreColour(done.image), QColor(Qt::magenta));
        EXPECT_EQ(loader->cachedImage(url, ask.cover).size(), ask.delivered);
    }
    EXPECT_EQ(loader->cachedImage(url, QSize(50, 20)).size(), QSize(50, 30));
    EXPECT_EQ(server.requestCount("/wide.png"), 1);
}

// A photo turned on its side by its orientation tag covers the room as it is shown, and the
// canvas asking for it whole afterwards gets all its pixels, not the thumbnail.
TEST_F(ImageLoaderTest, AThumbnailOfAPhotoTurnedOnItsSideIsNotTakenForTheWholePicture)
{
    QImage stored(160, 120, QImage::Format_RGB32);
    stored.fill(Qt::magenta);
    ScriptedResponse response = png(Qt::magenta);
    response.headers = { { "Content-Type", "image/jpeg" } };
    response.body = CraftedPictures::jpegTurnedRight(stored);
    server.route("GET", "/upright.jpg", response);
    const QUrl url = server.url("/upright.jpg");
    QObject context;
    Completions thumbnail;
    loader->load(url, &context, thumbnail.callback(), QSize(40, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnail.calls == 1; }, 10'000));
    EXPECT_EQ(thumbnail.image.size(), QSize(40, 53));
    Completions whole;
    loader->load(url, &context, whole.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return whole.calls == 1; }, 10'000));
    ASSERT_TRUE(whole.ok);
    EXPECT_EQ(whole.image.size(), QSize(120, 160));
}

// A cell and the canvas asking for one address at once, each at its size, share its download.
TEST_F(ImageLoaderTest, TwoSizesAskedForAtOnceShareOneDownload)
{
    ScriptedResponse response = png(Qt::cyan, 50);
    response.body = pngBytes(QSize(200, 120), Qt::cyan);
    server.route("GET", "/both.png", response);
    const QUrl url = server.url("/both.png");
    QObject context;
    Completions small;
    Completions whole;
    loader->load(url, &context, small.callback(), QSize(50, 20));
    loader->load(url, &context, whole.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return small.calls == 1 && whole.calls == 1; }, 10'000));
    EXPECT_EQ(small.image.size(), QSize(50, 30));
    EXPECT_EQ(whole.image.size(), QSize(200, 120));
    EXPECT_EQ(server.requestCount("/both.png"), 1);
}

TEST_F(ImageLoaderTest, LocalFilesInsideTheDataFolderAndResourcesLoad)
{
    const QString path = testDataFolder() + QStringLiteral("/Documents/pic.png");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(QSize(4, 4), Qt::yellow));
    file.close();

    for (const QUrl& url :
        { QUrl::fromLocalFile(path), QUrl(QStringLiteral("qrc:/images/appLogo.svg")) }) {
        SCOPED_TRACE(url.toString().toStdString());
        auto view = std::make_shared<ImageView>();
        Completions done;
        loader->setImage(view, url, {}, done.callback());
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.calls == 1; }, 10'000));
        EXPECT_TRUE(done.ok);
        EXPECT_FALSE(view->image().isNull());
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(ImageLoaderTest, ALinkFromTheDataFolderToOutsideIsRefused)
{
    const QString outside = testDataFolder() + QStringLiteral("-outside.png");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(QSize(4, 4), Qt::yellow));
    file.close();
    const QString link = testDataFolder() + QStringLiteral("/link.png");
    ASSERT_TRUE(QFile::link(outside, link));

    auto view = std::make_shared<ImageView>();
    Completions done;
    loader->setImage(view, QUrl::fromLocalFile(link), {}, done.callback());
    QFile::remove(outside);

    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(view->image().isNull());
    EXPECT_EQ(log.lines(), QStringList { QStringLiteral("Image refused: file://") + link });
}

struct RefusedUrl
{
    const char* name;
    QString url; // "{port}" is the server's port, "{data}" the data folder
    QString line;
};

// A failing row prints as its name.
void PrintTo(const RefusedUrl& c, std::ostream* out)
{
    *out << c.name;
}

class ImageLoaderRefusalTest : public ImageLoaderTest,
                               public ::testing::WithParamInterface<RefusedUrl>
{ };

TEST_P(ImageLoaderRefusalTest, LeavesTheViewEmptyWithOneLineAndNoRequest)
{
    const RefusedUrl& row = GetParam();
    const auto filled = [this](QString text) {
        return text.replace(QLatin1String("{port}"), QString::number(server.port()))
            .replace(QLatin1String("{data}"), testDataFolder());
    };
    const QUrl url(filled(row.url));
    auto view = std::make_shared<ImageView>();
    Completions done;
    loader->setImage(view, url, {}, done.callback());

    EXPECT_EQ(done.calls, 1); // refused at once
    EXPECT_FALSE(done.ok);
    EXPECT_TRUE(view->image().isNull());
    EXPECT_EQ(log.lines(), QStringList { filled(row.line) });
    EXPECT_TRUE(server.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Schemes,
    ImageLoaderRefusalTest,
    ::testing::Values(RefusedUrl { "PlainHttpToAnotherHost",
                          QStringLiteral("http://example.com/a.png?token=SECRET"),
                          QStringLiteral("Image refused: http://example.com/a.png") },
        RefusedUrl { "Ftp",
            QStringLiteral("ftp://127.0.0.1:{port}/a.png"),
            QStringLiteral("Image refused: ftp://127.0.0.1:{port}/a.png") },
        RefusedUrl { "Data",
            QStringLiteral("data:image/png;base64,iVBORw0KGgo="),
            QStringLiteral("Image refused: data:image/png;base64,iVBORw0KGgo=") },
        RefusedUrl { "UserInfoHidden",
            QStringLiteral("gopher://user:pw@127.0.0.1:{port}/x?k=v"),
            QStringLiteral("Image refused: gopher://127.0.0.1:{port}/x") },
        RefusedUrl { "FileOutsideTheAppFolders",
            QStringLiteral("file:///etc/passwd"),
            QStringLiteral("Image refused: file:///etc/passwd") },
        RefusedUrl { "FileClimbingOutOfTheDataFolder",
            QStringLiteral("file://{data}/../../etc/hosts"),
            QStringLiteral("Image refused: file://{data}/../../etc/hosts") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageLoaderTest, EmptyUrlsAreIgnoredQuietly)
{
    for (const QUrl& url : { QUrl(), QUrl(QStringLiteral("file:")), QUrl::fromLocalFile({}) }) {
        auto view = std::make_shared<ImageView>();
        Completions done;
        loader->setImage(view, url, {}, done.callback());
        EXPECT_EQ(done.calls, 1);
        EXPECT_FALSE(done.ok);
        EXPECT_TRUE(view->image().isNull());
    }
    EXPECT_TRUE(log.lines().isEmpty());
}

struct BadAnswer
{
    const char* name;
    ScriptedResponse response;
    QString reason;
};

// A failing row prints as its name.
void PrintTo(const BadAnswer& c, std::ostream* out)
{
    *out << c.name;
}

class ImageLoaderBadAnswerTest : public ImageLoaderTest,
                                 public ::testing::WithParamInterface<BadAnswer>
{ };

TEST_P(ImageLoaderBadAnswerTest, LeavesTheViewEmptyAndCachesNothing)
{
    server.route("GET", "/bad.png", GetParam().response);
    const QUrl url = server.url("/bad.png?sig=XYZ");
    auto view = std::make_shared<ImageView>();
    Completions done;
    loader->setImage(view, url, {}, done.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.calls == 1; }, 10'000));

    EXPECT_FALSE(done.ok);
    EXPECT_TRUE(view->image().isNull());
    EXPECT_EQ(view->imageUrl(), url);
    EXPECT_TRUE(loader->cachedImage(url).isNull());
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Image load failed: http://127.0.0.1:%1/bad.png (%2)")
                          .arg(server.port())
                          .arg(GetParam().reason) });
}

ScriptedResponse withBody(const QByteArray& body, int status = 200)
{
    ScriptedResponse response;
    response.status = status;
    response.body = body;
    return response;
}

INSTANTIATE_TEST_SUITE_P(Answers,
    ImageLoaderBadAnswerTest,
    ::testing::Values(BadAnswer { "Oversize",
                          withBody(pngBytes(QSize(300, 10), Qt::red)),
                          QStringLiteral("too large (300x10)") },
        BadAnswer { "Corrupt",
            withBody(QByteArray("\x89PNG\r\n\x1a\n-garbage-", 18)),
            QStringLiteral("not an image") },
        // 90 bytes that Qt's icon reader would pass on to its PNG reader, which would set
        // aside the two gigabytes the chunk declares.
        BadAnswer { "IconHoldingAHugeChunk",
            withBody(
                CraftedPictures::iconHolding(CraftedPictures::pngWithOverlongChunk(0x7FFF'FFF0u))),
            QStringLiteral("not an image") },
        BadAnswer { "NotFound", withBody("missing", 404), QStringLiteral("HTTP 404") },
        // Refused from its head, without waiting for a body that never comes.
        BadAnswer { "DeclaredOverTheDownloadLimit",
            ScriptedResponse::headOnly(ImageLoader::Limits {}.maxDownloadBytes + 1),
            QStringLiteral("The answer is larger than allowed.") }),
    [](const auto& info) { return std::string(info.param.name); });

// A picture that trickles in ends at the deployment's total time-out, and the view shows its
// placeholder from then on instead of waiting for the built-in two minutes.
TEST_F(ImageLoaderTest, ATrickledPictureEndsAtTheTotalTimeOutOfTheSettings)
{
    AppSettings::store().setInteger(ImageLoader::kTotalTimeoutKey, 300);
    ImageLoader::Dependencies deps = dependencies(&http);
    deps.limits = ImageLoader::Limits {};
    ImageLoader trickled(deps);
    ScriptedResponse trickle;
    trickle.streamed = StreamedBody { 1024 * 1024, 1024 * 1024, 1024, 50 };
    server.route("GET", "/sticker.png", trickle);
    const QUrl url = server.url("/sticker.png");
    auto view = std::make_shared<ImageView>();
    Completions done;
    trickled.setImage(view, url, {}, done.callback());

    ASSERT_TRUE(QTest::qWaitFor([&] { return done.calls == 1; }, 10'000));
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(log.lines(),
        QStringList {
            QStringLiteral("Image load failed: %1 (The request timed out.)").arg(url.toString()) });
}

TEST_F(ImageLoaderTest, AViewGivenSomethingElseMeanwhileKeepsIt)
{
    server.route("GET", "/slow.png", png(Qt::red, 150));
    server.route("GET", "/fast.png", png(Qt::blue));
    const QUrl slow = server.url("/slow.png");
    QImage direct(2, 2, QImage::Format_ARGB32);
    direct.fill(Qt::white);

    auto setDirectly = std::make_shared<ImageView>();
    Completions directDone;
    loader->setImage(setDirectly, slow, {}, directDone.callback());
    setDirectly->setImage(direct);

    auto otherUrl = std::make_shared<ImageView>();
    Completions slowDone;
    Completions fastDone;
    loader->setImage(otherUrl, slow, {}, slowDone.callback());
    loader->setImage(otherUrl, server.url("/fast.png"), {}, fastDone.callback());

    auto cancelled = std::make_shared<ImageView>();
    Completions cancelledDone;
    loader->setImage(cancelled, slow, {}, cancelledDone.callback());
    loader->cancel(*cancelled);

    waitForArrival(slow); // the download itself went on
    EXPECT_EQ(centreColour(setDirectly->image()), QColor(Qt::white));
    EXPECT_EQ(centreColour(otherUrl->image()), QColor(Qt::blue));
    EXPECT_EQ(otherUrl->imageUrl(), server.url("/fast.png"));
    EXPECT_TRUE(cancelled->image().isNull());
    EXPECT_EQ(directDone.calls + slowDone.calls + cancelledDone.calls, 0);
    EXPECT_EQ(fastDone.calls, 1);
}

TEST_F(ImageLoaderTest, NothingRunsForAGoneContextOrView)
{
    server.route("GET", "/late.png", png(Qt::red, 80));
    const QUrl url = server.url("/late.png");
    Completions contextDone;
    auto context = std::make_unique<QObject>();
    loader->load(url, context.get(), contextDone.callback());
    context.reset();
    Completions viewDone;
    auto view = std::make_shared<ImageView>();
    loader->setImage(view, url, {}, viewDone.callback());
    view.reset();

    waitForArrival(url);
    EXPECT_EQ(contextDone.calls + viewDone.calls, 0);
}

TEST_F(ImageLoaderTest, ALoaderDestroyedMidLoadRunsNothing)
{
    server.route("GET", "/late.png", png(Qt::red, 50));
    Completions done;
    QObject context;
    loader->load(server.url("/late.png"), &context, done.callback());
    loader.reset();
    // A second loader's load of the same URL ends after anything the first one left behind.
    ImageLoader other(dependencies(&http));
    Completions otherDone;
    other.load(server.url("/late.png"), &context, otherDone.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return otherDone.calls == 1; }, 10'000));
    EXPECT_EQ(done.calls, 0);
}
} // namespace
