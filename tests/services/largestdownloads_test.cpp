#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/firebasestorage.h"
#include "platform/firebase/remoteconfig.h"
#include "platform/fontregistry.h"
#include "platform/http/httpclient.h"
#include "platform/imagedecoder.h"
#include "platform/imageloader.h"
#include "services/firebasemanager.h"
#include "services/fontmanager.h"
#include "services/imagegenerator.h"
#include "store/datamanager.h"
#include "support/eventloopgap.h"
#include "support/largebodies.h"
#include "support/logcapture.h"
#include "support/paramname.h"
#include "support/renamedfont.h"
#include "support/scriptedhttpserverthread.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {
// Far more than a turn of the event loop takes on a loaded machine, far less than the work on
// a largest body takes when it is done in one go on the interface thread.
constexpr qint64 kLongestGapMs = 500;
// What the interface thread may work between two turns: a few frames, far more than a slice
// of a body takes, far less than the work on a largest body in one go.
constexpr qint64 kLongestBusyMs = 100;

const QByteArray kTemplatesObject = "/v0/b/bucket/o/templates.json";
const QByteArray kBackgroundObject = "/v0/b/bucket/o/background.json";
const QByteArray kStickerObject = "/v0/b/bucket/o/sticker.json";
const QByteArray kDesignObject = "/v0/b/bucket/o/v1%2Ftemplates%2FTravel%2Fjsons%2F1.json";
const QByteArray kFontObject = "/v0/b/bucket/o/v1%2Ffonts%2FQuilloryLarge1-Regular.ttf";
const QByteArray kGeneratorPath = "/api-premium";
const QByteArray kStickerPictureObject = "/v0/b/bucket/o/stickers%2FCategories%2FFun%2F1.png";
// The most pixels a picture may have.
const QSize kLargestPictureSize(8000, ImageDecoder::kMaxPixels / 8000);
const QString kImageURL = QStringLiteral("https://cdn.example/fox.png");

QByteArray category(int index, int total)
{
    return QStringLiteral(R"({"name":"Category %1","value":"category_%1","total_item":%2})")
        .arg(index)
        .arg(total)
        .toUtf8();
}

// The largest root index file, whole and within bounds: as many categories as fit.
QByteArray largestCatalogue(const QByteArray& head, int total)
{
    return jsonOfSize(
        FirebaseManager::kMaxIndexFileBytes,
        head,
        [total](int index) { return category(index, total); },
        "]}");
}

// A font no machine has, grown to the largest size a font may have. The family has 16
// characters, the PostScript name 14.
QByteArray largestFont(const QByteArray& family, const QByteArray& postScriptName)
{
    QByteArray font = renamedFont(family, postScriptName);
    font.append(QByteArray(FontManager::kMaxFontBytes - font.size(), '\0'));
    return font;
}

// A text-to-image answer of `bytes` with its image address first.
QByteArray generatorAnswer(qint64 bytes)
{
    return jsonOfSize(
        bytes,
        R"({"url":")" + kImageURL.toUtf8() + R"(","seeds":[)",
        [](int index) { return QByteArray::number(index); },
        "]}");
}

// A picture of the most pixels the decoder reads, in a body as large as a picture may be.
QByteArray largestPicture()
{
    QImage image(kLargestPictureSize, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 60));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Whatever follows the end of a PNG is never read as a picture.
    png.append(QByteArray(ImageLoader::Limits {}.maxDownloadBytes - png.size(), '\0'));
    return png;
}

// Every consumer of a download, wired to one HTTP client and the scripted server.
struct Consumers
{
    explicit Consumers(HttpClient& http)
        : storage(http, nullptr, [] { return QStringLiteral("bucket"); })
        , manager({ nullptr, &storage, &http, {} })
        , fonts(http, registry)
        , remoteConfig(
              http,
              [] { return FirebaseOptions {}; },
              AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"),
              [] { return std::int64_t(0); })
        , generator(http, remoteConfig, [] { return QStringLiteral("Boundary-B"); })
        , images({ &http,
              [] { return AppPaths::imageCacheFolder(); },
              [] { return QStringList { AppPaths::dataFolder() }; },
              {} })
    { }

    FirebaseStorage storage;
    FirebaseManager manager;
    FontRegistry registry;
    FontManager fonts;
    RemoteConfig remoteConfig;
    ImageGenerator generator;
    ImageLoader images;
};

// Nothing while the consumer works; then whether it gave the right result.
using Outcome = std::function<std::optional<bool>()>;

struct LargestDownloadCase
{
    const char* title;
    // The answers of the server, by path.
    std::function<QList<QPair<QByteArray, QByteArray>>()> bodies;
    // Starts the consumer.
    std::function<Outcome(Consumers& consumers)> start;
    // What an earlier launch kept, written before the clock starts.
    std::function<void()> kept = nullptr;
};

void PrintTo(const LargestDownloadCase& c, std::ostream* out)
{
    *out << c.title;
}

// The three root index files at their limit, each category of `total` templates, with the keys
// they are kept under.
struct IndexFile
{
    QByteArray path;
    QString key;
    QByteArray body;
};
QList<IndexFile> largestIndexFiles(int total)
{
    return {
        { kTemplatesObject,
            UserDefaultsManager::kTemplateJson,
            largestCatalogue(R"({"featuredCategory":[],"allCategories":[)", total) },
        { kBackgroundObject,
            UserDefaultsManager::kBackgroundJson,
            largestCatalogue(R"({"totalCatCount":5,"allCategories":[)", total) },
        { kStickerObject,
            UserDefaultsManager::kStickerJson,
            largestCatalogue(R"({"totalCatCount":9,"allCategories":[)", total) },
    };
}

QList<QPair<QByteArray, QByteArray>> servedIndexFiles(int total)
{
    QList<QPair<QByteArray, QByteArray>> bodies;
    for (const IndexFile& file : largestIndexFiles(total))
        bodies.append({ file.path, file.body });
    return bodies;
}

// What a launch kept of the three: the settings file every store rewrites is at its largest.
void keepIndexFiles(int total)
{
    for (const IndexFile& file : largestIndexFiles(total))
        UserDefaultsManager::shared().setString(file.key, QString::fromUtf8(file.body));
}

// Right once all three are kept as served.
Outcome refreshIndexFiles(Consumers& consumers, int total)
{
    consumers.manager.fetchIndexFiles();
    return [files = largestIndexFiles(total)]() -> std::optional<bool> {
        for (const IndexFile& file : files) {
            const std::optional<QString> stored = UserDefaultsManager::shared().string(file.key);
            if (!stored || stored->toUtf8() != file.body)
                return std::nullopt;
        }
        return true;
    };
}

Outcome downloadDesign(Consumers& consumers)
{
    auto answer = std::make_shared<std::optional<bool>>();
    consumers.manager.downloadTemplateJSON(
        TemplateSelection { QStringLiteral("Travel"), 1 }, [answer](bool ok) { *answer = ok; });
    return [answer]() -> std::optional<bool> {
        if (!answer->has_value())
            return std::nullopt;
        QFile saved(
            AppPaths::documentsFolder() + QStringLiteral("/jsons/Thumbnails/Travel/1.json"));
        return **answer && saved.size() == kMaxDesignFileBytes;
    };
}

// Installs the font of a design whose one text layer is set in `family` Regular; right when
// the font is available, recorded and answered true.
Outcome installFont(Consumers& consumers, const QString& family, const QString& postScriptName)
{
    const QJsonObject fontName { { "family", family }, { "style", "Regular" } };
    const Frame frame = Frame::decode(
        QJsonObject { { "type", "FRAME" },
            { "children",
                QJsonArray { QJsonObject { { "type", "TEXT" }, { "fontName", fontName } } } } })
                            .value();
    auto answer = std::make_shared<std::optional<bool>>();
    consumers.fonts.installTemplateFonts(frame, [answer](bool ok) { *answer = ok; });
    FontRegistry* registry = &consumers.registry;
    const QString recorded = QString(family).remove(QLatin1Char(' '));
    return [answer, registry, postScriptName, recorded]() -> std::optional<bool> {
        if (!answer->has_value())
            return std::nullopt;
        return **answer && registry->isAvailable(postScriptName)
            && DataManager::shared().fontExists(recorded, QStringLiteral("Regular"));
    };
}

// A font recorded by an earlier download, whose file is in the Fonts folder.
void keepFont(const QByteArray& family, const QByteArray& postScriptName)
{
    const QString recorded = QString::fromLatin1(family).remove(QLatin1Char(' '));
    QDir().mkpath(AppPaths::documentsFolder() + QStringLiteral("/Fonts"));
    QFile file(AppPaths::documentsFolder() + QStringLiteral("/Fonts/") + recorded
        + QStringLiteral("-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(largestFont(family, postScriptName));
    ASSERT_TRUE(DataManager::shared().saveFont(recorded, QStringLiteral("Regular")));
}

Outcome generateImage(Consumers& consumers, std::optional<QString> expected)
{
    auto answer = std::make_shared<std::optional<std::optional<QString>>>();
    consumers.generator.generateImage(QStringLiteral("a red fox"),
        [answer](const std::optional<QString>& url) { *answer = url; });
    return [answer, expected]() -> std::optional<bool> {
        if (!answer->has_value())
            return std::nullopt;
        return **answer == expected;
    };
}

// Loads a sticker of the catalogue; right when it arrives whole.
Outcome loadPicture(Consumers& consumers)
{
    auto answer = std::make_shared<std::optional<QImage>>();
    ImageLoader* images = &consumers.images;
    consumers.manager.categoryStickerURL(
        QStringLiteral("Fun"), 0, [answer, images](const std::optional<QUrl>& url) {
            ASSERT_TRUE(url.has_value());
            images->load(*url, nullptr, [answer](const QImage& image, bool) { *answer = image; });
        });
    return [answer]() -> std::optional<bool> {
        if (!answer->has_value())
            return std::nullopt;
        return (*answer)->size() == kLargestPictureSize
            && (*answer)->pixelColor(10, 10) == QColor(200, 40, 60);
    };
}

class LargestDownloadTest : public ::testing::TestWithParam<LargestDownloadCase>
{
protected:
    void SetUp() override
    {
        DataManager::resetForTests();
        GlobalVariableManager::resetForTests();
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, serving.server().baseUrl());
        AppSettings::store().setString(ImageGenerator::kEndpointKey, serving.server().baseUrl());
        AppSettings::store().setInteger(ImageGenerator::kTimeoutKey, 60'000);
        UserDefaultsManager::shared().setString(
            UserDefaultsManager::kBucketIds, QStringLiteral("bucket"));
        UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, QStringLiteral("U"));
    }
    void TearDown() override
    {
        DataManager::resetForTests();
        GlobalVariableManager::resetForTests();
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServerThread serving;
    LogCapture log;
};

// The largest body each consumer accepts is read, parsed, checked and written without holding
// the event loop, and the consumer still comes to the right result.
TEST_P(LargestDownloadTest, KeepsTheEventLoopTurningAndGivesTheRightResult)
{
    const LargestDownloadCase& c = GetParam();
    for (const auto& [path, body] : c.bodies()) {
        const QByteArray method = path == kGeneratorPath ? "POST" : "GET";
        serving.server().route(method, path, ScriptedResponse::json(body));
    }
    serving.start();
    if (c.kept)
        c.kept();
    Consumers consumers(http);

    const EventLoopGapMeter gaps;
    const Outcome outcome = c.start(consumers);
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome().has_value(); }, 120'000));
    const qint64 longestGap = gaps.longestGapMs();
    const qint64 longestBusy = gaps.longestBusyMs();
    RecordProperty("longestGapMs", std::to_string(longestGap));
    RecordProperty("longestBusyMs", std::to_string(longestBusy));
    EXPECT_LT(longestGap, kLongestGapMs) << "the event loop was held";
    EXPECT_LT(longestBusy, kLongestBusyMs) << "the interface thread did the work in one go";
    EXPECT_EQ(outcome(), true) << log.lines().join('\n').left(2000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Consumers,
    LargestDownloadTest,
    ::testing::Values(LargestDownloadCase { "three root index files at their limit",
                          [] { return servedIndexFiles(15); },
                          [](Consumers& consumers) {
                              return refreshIndexFiles(consumers, 15);
                          } },
        LargestDownloadCase { "three root index files at their limit over the last launch's",
            [] { return servedIndexFiles(15); },
            [](Consumers& consumers) { return refreshIndexFiles(consumers, 15); },
            [] {
                keepIndexFiles(7);
            } },
        LargestDownloadCase { "design file at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kDesignObject,
                    designFileOfSize(kMaxDesignFileBytes) } };
            },
            &downloadDesign },
        LargestDownloadCase { "font at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kFontObject,
                    largestFont("Quillory Large 1", "QuilloryLarge1") } };
            },
            [](Consumers& consumers) {
                return installFont(consumers,
                    QStringLiteral("Quillory Large 1"),
                    QStringLiteral("QuilloryLarge1"));
            } },
        // Registered from its file before the install answers, with no download.
        LargestDownloadCase { "kept font at its limit",
            [] { return QList<QPair<QByteArray, QByteArray>> {}; },
            [](Consumers& consumers) {
                return installFont(consumers,
                    QStringLiteral("Quillory Large 2"),
                    QStringLiteral("QuilloryLarge2"));
            },
            [] {
                keepFont("Quillory Large 2", "QuilloryLarge2");
            } },
        // Stickers, backgrounds, thumbnails and the generated picture all come this way.
        LargestDownloadCase { "picture at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kStickerPictureObject,
                    largestPicture() } };
            },
            &loadPicture },
        // The answer is a small JSON object: one as large as a picture is refused.
        LargestDownloadCase { "text-to-image answer as large as a picture",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kGeneratorPath,
                    generatorAnswer(ImageLoader::Limits {}.maxDownloadBytes) } };
            },
            [](Consumers& consumers) {
                return generateImage(consumers, std::nullopt);
            } },
        LargestDownloadCase { "text-to-image answer at its limit",
            [] {
                return QList<QPair<QByteArray, QByteArray>> { { kGeneratorPath,
                    generatorAnswer(ImageGenerator::kMaxAnswerBytes) } };
            },
            [](Consumers& consumers) {
                return generateImage(consumers, kImageURL);
            } }),
    TitleName {});
} // namespace
