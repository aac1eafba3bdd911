/*
 * Drives the progress screen, DownloadVC, through VCRoutes against a scripted local HTTP server
 * that answers for the storage bucket and the image generator. ProgressTest shows a plain root
 * screen, registers an editor screen that keeps its inputs, and points the generator address at
 * the server. openTemplate and generate fill the shared selection and ask the router to open.
 * finished waits until the progress screen and its loader overlay are gone and either the editor
 * or a toast remains. Each test then checks the EditorInputs the editor got, the requests the
 * server saw, and what DataManager and the design file on disk hold.
 */
#include "browse/browsescreens.h"
#include "browse/downloadvc.h"
#include "browsetestsupport.h"
#include "model/frame.h"
#include "platform/apppaths.h"
#include "platform/documentpaths.h"
#include "platform/localizer.h"
#include "services/imagegenerator.h"
#include "support/eventloopgap.h"
#include "support/largebodies.h"
#include "support/logcapture.h"
#include "support/scriptedhttpserverthread.h"
#include "ui/customloader.h"
#include "ui/loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ostream>
#include <string>

namespace {
// The category and number select the template, and kDesignObject is their URL-encoded storage
// path, so all three must change together.
const QString kCategory = QStringLiteral("Travel Vlog");
constexpr int kNumber = 3;
const QByteArray kDesignObject = "/v0/b/bucket/o/v1%2Ftemplates%2FTravel%20Vlog%2Fjsons%2F3.json";

// Pairs each byte with a leading zero byte, so "Ab" becomes 00 41 00 62; this matches names stored
// in UTF-16 big endian inside the font.
QByteArray utf16BigEndian(const QByteArray& text)
{
    QByteArray bytes;
    for (const char c : text)
        bytes.append('\0').append(c);
    return bytes;
}

// DejaVu Sans Mono renamed in its name table to a family no machine has ("Quillory Face nn",
// lengths kept so the table stays valid); each call gives a new name, because registered
// fonts stay for the whole process.
QByteArray renamedFont(QString* family)
{
    // The counter is bumped before use, so the first call gives QuilloryFace11. Up to 99 the
    // number stays two digits, which keeps "Quillory Face nn" exactly as long as the 16-character
    // name it replaces.
    static int counter = 10;
    const QByteArray number = QByteArray::number(++counter);
    QFile source(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    // A missing font records a failure but does not return, so the test goes on and fails later on
    // what it finds.
    if (!source.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "DejaVu Sans Mono is not installed";
    QByteArray data = source.readAll();
    const std::pair<QByteArray, QByteArray> names[] = {
        { "DejaVu Sans Mono", "Quillory Face " + number },
        { "DejaVuSansMono", "QuilloryFace" + number },
    };
    // Both the single-byte and the UTF-16 big endian spellings are replaced, for the spaced family
    // name and the unspaced one alike.
    for (const auto& [from, to] : names) {
        data.replace(from, to);
        data.replace(utf16BigEndian(from), utf16BigEndian(to));
    }
    *family = QString::fromLatin1("QuilloryFace" + number);
    return data;
}

QByteArray fontObject(const QString& family)
{
    // The storage object for a family's Book style, the one style designWithFonts asks for, with
    // URL-encoded slashes in the path.
    return "/v0/b/bucket/o/v1%2Ffonts%2F" + family.toLatin1() + "-Book.ttf";
}

// A 1280 x 720 design with a background picture and one text layer per font family.
QByteArray designWithFonts(const QStringList& families)
{
    // The first child is a full-canvas rectangle filled with images/bg.png. A later test finds
    // that picture as an assets address under the template's folder.
    QJsonArray children { QJsonObject { { "type", "RECTANGLE" },
        { "width", 1280 },
        { "height", 720 },
        { "fills",
            QJsonArray { QJsonObject { { "type", "IMAGE" }, { "src", "images/bg.png" } } } } } };
    // One TEXT layer per family, each in style Book, so each family leads to one font object
    // request.
    for (const QString& family : families) {
        children.append(QJsonObject { { "type", "TEXT" },
            { "characters", "Hello" },
            { "width", 400 },
            { "height", 100 },
            { "fontName", QJsonObject { { "family", family }, { "style", "Book" } } } });
    }
    return QJsonDocument(
        QJsonObject {
            { "type", "FRAME" }, { "width", 1280 }, { "height", 720 }, { "children", children } })
        .toJson();
}

// A design file no template opens from: a billion points wide and of negative height, with a
// 100 KB layer name and a font whose file name would leave the fonts folder.
QByteArray absurdDesign()
{
    // The layer fields and the frame fields are both out of range, so any one of the checks is
    // enough to reject the design.
    const QJsonObject text { { "type", "TEXT" },
        { "name", QString(100'000, QLatin1Char('n')) },
        { "width", 1e9 },
        { "height", -50 },
        { "characters", "Hello" },
        { "fontName", QJsonObject { { "family", "../../x" }, { "style", "../Bold" } } } };
    return QJsonDocument(QJsonObject { { "type", "FRAME" },
                             { "width", 1e9 },
                             { "height", -720 },
                             { "children", QJsonArray { text } } })
        .toJson();
}

class ProgressTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The real DownloadVC comes from registerBrowseScreens. EditVC is registered as
        // EditorStandIn, which keeps the EditorInputs it is given.
        registerBrowseScreens();
        screens.add<EditorStandIn>(QStringLiteral("EditVC"));
        // The generator's address is on the scripted server, so each generation test scripts the
        // POST answer on /api-premium.
        ImageGenerator::shared().apiURL = cloud.url("/api-premium").toString();
        // With a plain root, presented() reports the progress screen and topViewController() later
        // reports the editor.
        home = show(std::make_unique<PlainScreen>());
    }

    void openTemplate()
    {
        GlobalVariableManager::shared().selectedTemplateName = kCategory;
        GlobalVariableManager::shared().selectedTemplateNo = kNumber;
        // isPrompt false sends the router down the download path. The template name and number
        // come from the shared selection set just above.
        VCRoutes::shared().isPrompt = false;
        VCRoutes::shared().openTemplate();
        // A stored design file that does not open is found so off the interface thread.
        ASSERT_TRUE(QTest::qWaitFor([this] { return dynamic_cast<DownloadVC*>(presented()); }));
    }

    void generate(const QString& prompt)
    {
        // The prompt is passed as given, so the generation test can find it, leading spaces
        // included, in the request body.
        GlobalVariableManager::shared().selectedPrompt = prompt;
        VCRoutes::shared().isPrompt = true;
        VCRoutes::shared().openTemplate();
        // Unlike openTemplate, no waiting: the progress screen must be presented as soon as the
        // call returns.
        ASSERT_NE(dynamic_cast<DownloadVC*>(presented()), nullptr);
    }

    // Waits until the progress screen has gone and the overlay with it.
    [[nodiscard]] bool finished() const
    {
        return QTest::qWaitFor(
            [this] {
                // Success leaves the editor on top and failure leaves a toast. Requiring the
                // loader to be gone as well stops the check from passing while the overlay still
                // covers the window. Gives up after ten seconds.
                return presented() == nullptr && Loader::shared().currentLoader() == nullptr
                    && (editor() != nullptr || !toasts.isEmpty());
            },
            10'000);
    }

    [[nodiscard]] EditorStandIn* editor() const
    {
        return dynamic_cast<EditorStandIn*>(nav->topViewController());
    }

    [[nodiscard]] static QString designFilePath()
    {
        // The place DocumentPaths gives for kCategory and kNumber, where a download, or a test
        // before it, keeps the design file.
        return *DocumentPaths::templateJSONPath(kCategory, kNumber);
    }

    PlainScreen* home = nullptr;
    // Captures the log lines, so a timed-out wait can print them with its failure.
    LogCapture log;
};

TEST_F(ProgressTest, AGeneratedPictureOpensAsTheOnlyLayerOfA1280By720Canvas)
{
    // The generator answers with a JSON object whose https url becomes the source of the single
    // image layer.
    cloud.route("POST",
        "/api-premium",
        ScriptedResponse::json(R"({"url":"https://images.example/generated/42.png"})"));
    generate(QStringLiteral("  a neon city at night"));
    ASSERT_TRUE(finished());
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(toasts.isEmpty());

    const std::optional<RecordedRequest> request = cloud.lastRequest("/api-premium");
    ASSERT_TRUE(request.has_value());
    // The prompt's two leading spaces reach the request body unchanged.
    EXPECT_TRUE(request->body.contains("  a neon city at night"));

    const EditorInputs& inputs = *editor()->received;
    // A generated picture is not a draft, not a custom template and not on a transparent
    // background.
    EXPECT_FALSE(inputs.isDraft);
    EXPECT_FALSE(inputs.isCustomTemplate);
    EXPECT_FALSE(inputs.isTransparentBG);
    ASSERT_TRUE(inputs.templateData.has_value());
    const TemplateData& record = *inputs.templateData;
    EXPECT_EQ(record.templateInfo.templateWidth, 1280);
    EXPECT_EQ(record.templateInfo.templateHeight, 720);
    ASSERT_EQ(record.images.size(), 1);
    EXPECT_EQ(record.images.first().type, QStringLiteral("Image"));
    EXPECT_EQ(record.images.first().imageWidth, 1280);
    EXPECT_EQ(record.images.first().imageHeight, 720);
    EXPECT_EQ(record.images.first().imageSrc,
        QUrl(QStringLiteral("https://images.example/generated/42.png")));
    EXPECT_TRUE(record.texts.isEmpty());
}

struct GenerationFailure
{
    const char* name;
    ScriptedResponse response;
};

class GenerationFailureTest : public ProgressTest,
                              public ::testing::WithParamInterface<GenerationFailure>
{ };

TEST_P(GenerationFailureTest, EndsWithTheToastAndNoEditor)
{
    // Each scripted answer must end with the failedtogenerate toast, no editor, and the home
    // screen still on top.
    cloud.route("POST", "/api-premium", GetParam().response);
    generate(QStringLiteral("a cat"));
    ASSERT_TRUE(finished());
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtogenerate")) });
}

INSTANTIATE_TEST_SUITE_P(Progress,
    GenerationFailureTest,
    ::testing::Values(GenerationFailure { "EmptyAnswer", ScriptedResponse::text("") },
        GenerationFailure { "NotJson", ScriptedResponse::text("<html>busy</html>") },
        GenerationFailure { "Http500", ScriptedResponse::json(R"({"error":"x"})", 500) },
        GenerationFailure { "EmptyUrl", ScriptedResponse::json(R"({"url":""})") },
        GenerationFailure { "NoUrl", ScriptedResponse::json(R"({"image":"x"})") },
        GenerationFailure { "PlainHttpElsewhere",
            ScriptedResponse::json(R"({"url":"http://images.example/x.png"})") },
        GenerationFailure { "FileUrl", ScriptedResponse::json(R"({"url":"file:///etc/passwd"})") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, AFullDownloadIsRecordedAndOpened)
{
    QString family;
    const QByteArray font = renamedFont(&family);
    // The design and its one font are both served, so the download completes and records both the
    // template and the font in DataManager.
    cloud.route("GET", kDesignObject, ScriptedResponse::json(designWithFonts({ family })));
    cloud.route("GET", fontObject(family), ScriptedResponse::text(font));
    openTemplate();
    ASSERT_TRUE(finished());
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_TRUE(DataManager::shared().templateExists());
    EXPECT_TRUE(DataManager::shared().fontExists(family, QStringLiteral("Book")));

    const TemplateData& record = *editor()->received->templateData;
    EXPECT_EQ(record.templateInfo.templateWidth, 1280);
    ASSERT_EQ(record.texts.size(), 1);
    ASSERT_FALSE(record.images.isEmpty());
    // The design's images/bg.png is fetched from assets/bg.png under the template's storage
    // folder, as the encoded address shows.
    EXPECT_TRUE(record.images.first()
                    .imageSrc.toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("v1%2Ftemplates%2FTravel%20Vlog%2Fassets%2Fbg.png")));
    EXPECT_FALSE(editor()->received->isCustomTemplate);
}

TEST_F(ProgressTest, RecordedFontsAreNotDownloadedAgain)
{
    QString family;
    const QByteArray font = renamedFont(&family);
    cloud.route("GET", kDesignObject, ScriptedResponse::json(designWithFonts({ family })));
    cloud.route("GET", fontObject(family), ScriptedResponse::text(font));
    openTemplate();
    ASSERT_TRUE(finished());
    (void)nav->popToRootViewController(Animated::No);
    drainEvents();

    // The template is forgotten, its font is not: only the design file comes again.
    DataManager::shared().deleteAllTemplates();
    openTemplate();
    // Counts are read once the editor is on top: the design is requested on both taps but the font
    // only on the first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return presented() == nullptr && editor(); }, 10'000));
    EXPECT_EQ(cloud.requestCount(kDesignObject), 2);
    EXPECT_EQ(cloud.requestCount(fontObject(family)), 1);
    EXPECT_TRUE(DataManager::shared().templateExists());
}

TEST_F(ProgressTest, AMissingFontLeavesTheTemplateUnrecordedAndKeepsTheFontsThatCame)
{
    QString arrived;
    QString missing;
    // The second family is only a name: its font answers 404, so the download fails after the
    // first font has arrived.
    const QByteArray font = renamedFont(&arrived);
    (void)renamedFont(&missing);
    cloud.route(
        "GET", kDesignObject, ScriptedResponse::json(designWithFonts({ arrived, missing })));
    cloud.route("GET", fontObject(arrived), ScriptedResponse::text(font));
    cloud.route("GET", fontObject(missing), ScriptedResponse::text("no such object", 404));
    openTemplate();
    ASSERT_TRUE(finished());
    EXPECT_EQ(editor(), nullptr);
    // The template stays unrecorded, the font that arrived stays recorded, the missing one does
    // not, and the design file remains on disk.
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtodownload")) });
    EXPECT_FALSE(DataManager::shared().templateExists());
    EXPECT_TRUE(DataManager::shared().fontExists(arrived, QStringLiteral("Book")));
    EXPECT_FALSE(DataManager::shared().fontExists(missing, QStringLiteral("Book")));
    EXPECT_TRUE(QFileInfo::exists(designFilePath()));

    // The next tap goes through the progress screen again.
    toasts.clear();
    openTemplate();
    ASSERT_TRUE(finished());
    // Two design requests: the design file left by the failed download did not spare the second
    // tap its fetch.
    EXPECT_EQ(cloud.requestCount(kDesignObject), 2);
}

// A stored design file that opens to no template is not trusted: the template comes again.
TEST_F(ProgressTest, AStoredDesignOfNoTemplateIsFetchedAgain)
{
    GlobalVariableManager::shared().selectedTemplateName = kCategory;
    GlobalVariableManager::shared().selectedTemplateNo = kNumber;
    // The template is recorded and its stored design is an empty object, so only the file's
    // content can send this tap back to the server.
    ASSERT_TRUE(DataManager::shared().saveTemplate());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(designFilePath()).absolutePath()));
    {
        QFile file(designFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    const QByteArray design = designWithFonts({});
    cloud.route("GET", kDesignObject, ScriptedResponse::json(design));
    openTemplate();
    ASSERT_TRUE(finished());
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(editor()->received->templateData->templateInfo.templateWidth, 1280);
    QFile file(designFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The fetched design replaces the empty object on disk byte for byte.
    EXPECT_EQ(file.readAll(), design);
}

// Far more than a turn of the event loop takes on a loaded machine, far less than reading the
// largest design file takes on the interface thread.
constexpr qint64 kLongestGapMs = 500;
// What the interface thread may work between two turns: a few frames, far less than reading
// the largest design file takes.
constexpr qint64 kLongestBusyMs = 100;

struct LargestDesignCase
{
    const char* name;
    bool recorded; // kept by an earlier tap, or downloaded by this one
};

// Prints just the case name in gtest messages instead of the struct's bytes.
void PrintTo(const LargestDesignCase& c, std::ostream* out)
{
    *out << c.name;
}

class LargestDesignTest : public ProgressTest,
                          public ::testing::WithParamInterface<LargestDesignCase>
{
protected:
    // Runs the server on its own thread, so its sockets do not share the window's event loop and
    // the measured gaps belong to the app.
    ScriptedHttpServerThread serving;
};

// Megabytes of design are read and decoded off the interface thread on the way to the editor,
// whether the tap downloads them or finds them kept.
TEST_P(LargestDesignTest, ReachesTheEditorWithoutHoldingTheWindow)
{
    // A design of the largest allowed size, kMaxDesignFileBytes, either written to disk for a
    // recorded template or served for download.
    const QByteArray design = designFileOfSize(kMaxDesignFileBytes);
    GlobalVariableManager::shared().selectedTemplateName = kCategory;
    GlobalVariableManager::shared().selectedTemplateNo = kNumber;
    if (GetParam().recorded) {
        ASSERT_TRUE(DataManager::shared().saveTemplate());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(designFilePath()).absolutePath()));
        QFile file(designFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(design);
    } else {
        // Served from a thread of its own, so that the window's event loop is the app's alone.
        // A recorded template opens without it: the server has nothing to give it.
        serving.server().route("GET", kDesignObject, ScriptedResponse::json(design));
    }
    serving.start();
    // Storage is pointed at the threaded server in both cases, in place of the fixture's server.
    AppSettings::store().setString(FirebaseEndpoints::kStorageKey, serving.server().baseUrl());
    // The fonts are there at once, as the router's are.
    Storyboard::main().registerFactory(QStringLiteral("DownloadVC"), [] {
        DownloadVC::Services services = DownloadVC::sharedServices();
        services.installFonts = [](const Frame&, auto done) {
            done(true);
        };
        return std::unique_ptr<ViewController>(new DownloadVC(services));
    });
    VCRoutes::shared().isPrompt = false;
    // The overlay's first showing builds it and loads its fonts, which is no work on the body.
    Loader::shared().showLoader(
        localized(QStringLiteral("downloading")), IndicatorTypes::ballRotateChase);
    // The overlay is shown and hidden once before measuring, so building it for the first time
    // falls outside the measured span.
    drainEvents();
    Loader::shared().hideLoader();
    drainEvents();

    // Measuring covers the tap up to the editor being on top, for at most a minute.
    const EventLoopGapMeter gaps;
    VCRoutes::shared().openTemplate();
    const bool opened =
        QTest::qWaitFor([this] { return presented() == nullptr && editor() != nullptr; }, 60'000);
    const qint64 longestGap = gaps.longestGapMs();
    const qint64 longestBusy = gaps.longestBusyMs();
    // Both longest values go into the test report whether they pass or not.
    RecordProperty("longestGapMs", std::to_string(longestGap));
    RecordProperty("longestBusyMs", std::to_string(longestBusy));
    EXPECT_LT(longestGap, kLongestGapMs) << "the window was held";
    EXPECT_LT(longestBusy, kLongestBusyMs) << "the interface thread read the design in one go";
    // Checked after the timing checks, so the gaps are reported even when the editor never
    // appears. On a timeout the captured log is printed.
    ASSERT_TRUE(opened) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(editor()->received->templateData->templateInfo.templateWidth, 1280);
    EXPECT_EQ(editor()->received->templateData->texts.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Progress,
    LargestDesignTest,
    ::testing::Values(
        LargestDesignCase { "Downloaded", false }, LargestDesignCase { "Recorded", true }),
    [](const auto& info) { return std::string(info.param.name); });

struct DownloadFailure
{
    const char* name;
    ScriptedResponse design;
};

class DownloadFailureTest : public ProgressTest,
                            public ::testing::WithParamInterface<DownloadFailure>
{ };

// A copy kept from an earlier download stays as it was, whatever arrived instead.
TEST_P(DownloadFailureTest, EndsWithTheToastUnrecordedAndTheKeptCopyUntouched)
{
    // A design from an earlier download sits on disk, but DataManager has no record of the
    // template.
    const QByteArray kept = R"({"name":"kept"})";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(designFilePath()).absolutePath()));
    {
        QFile file(designFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kept);
    }
    cloud.route("GET", kDesignObject, GetParam().design);
    openTemplate();
    ASSERT_TRUE(finished());
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtodownload")) });
    EXPECT_FALSE(DataManager::shared().templateExists());
    QFile file(designFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kept);
}

INSTANTIATE_TEST_SUITE_P(Progress,
    DownloadFailureTest,
    ::testing::Values(DownloadFailure { "NotFound", ScriptedResponse::text("missing", 404) },
        DownloadFailure { "ServerError", ScriptedResponse::json("{}", 500) },
        DownloadFailure { "NotADesign", ScriptedResponse::json("[1, 2]") },
        DownloadFailure { "NoTemplate", ScriptedResponse::json("{}") },
        DownloadFailure { "AbsurdDesign", ScriptedResponse::json(absurdDesign()) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, ARefusedDownloadStillShowsTheOverlayAndThenTheToast)
{
    VCRoutes::shared().isPrompt = false;
    // A category name that climbs out of its folder is refused. The progress screen is still
    // presented and its loader shown before the toast.
    GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("../escape");
    GlobalVariableManager::shared().selectedTemplateNo = 1;
    VCRoutes::shared().openTemplate();
    ASSERT_NE(dynamic_cast<DownloadVC*>(presented()), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return Loader::shared().currentLoader() != nullptr; }));
    ASSERT_TRUE(finished());
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtodownload")) });
    // The refusal comes before any request reaches the server.
    EXPECT_TRUE(cloud.requests().isEmpty());
}
} // namespace

namespace {
// The screen checks the address itself too, whatever generator answers.
struct GeneratedAddress
{
    const char* name;
    const char* url;
};

class GeneratedAddressTest : public ProgressTest,
                             public ::testing::WithParamInterface<GeneratedAddress>
{ };

TEST_P(GeneratedAddressTest, AnAddressThatIsNotAWebAddressNeverReachesTheEditor)
{
    const QString answer = QString::fromUtf8(GetParam().url);
    // generateImage hands back each address directly without any server, so only the screen's own
    // check can stop it.
    Storyboard::main().registerFactory(QStringLiteral("DownloadVC"), [answer] {
        DownloadVC::Services services = DownloadVC::sharedServices();
        services.generateImage = [answer](const QString&, auto done) {
            done(answer);
        };
        return std::unique_ptr<ViewController>(new DownloadVC(services));
    });
    generate(QStringLiteral("a cat"));
    ASSERT_TRUE(finished());
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtogenerate")) });
}

INSTANTIATE_TEST_SUITE_P(Progress,
    GeneratedAddressTest,
    ::testing::Values(GeneratedAddress { "PlainHttpElsewhere", "http://images.example/x.png" },
        GeneratedAddress { "LocalFile", "file:///etc/passwd" },
        GeneratedAddress { "Script", "javascript:alert(1)" },
        GeneratedAddress { "BundledResource", "qrc:/images/appLogo.svg" },
        GeneratedAddress { "NoHost", "https://" }),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
