#include "model/frame.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/fontregistry.h"
#include "platform/http/httpclient.h"
#include "platform/mainqueue.h"
#include "services/fontmanager.h"
#include "store/datamanager.h"
#include "store/persistentstorage.h"
#include "support/logcapture.h"
#include "support/renamedfont.h"
#include "support/scriptedhttpserver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A font no machine has installed: family "Quillory Font <nn>", PostScript name
// "QuilloryFont<nn>". Each call gives a new name, because registrations last for the whole
// process.
QByteArray uninstalledFont(QString* postScriptName = nullptr)
{
    // Static, so numbering continues across tests. It is raised before use, so the first font made
    // is "Quillory Font 11".
    static int counter = 10;
    const QByteArray number = QByteArray::number(++counter);
    if (postScriptName)
        *postScriptName = QString::fromLatin1("QuilloryFont" + number);
    return renamedFont("Quillory Font " + number, "QuilloryFont" + number);
}

// A TEXT layer in the JSON shape Frame::decode reads, with the font given as fontName.family and
// fontName.style.
QJsonObject textLayer(const QString& family, const QString& style)
{
    return { { "type", "TEXT" },
        { "characters", "Hello" },
        { "fontName", QJsonObject { { "family", family }, { "style", style } } } };
}

Frame frameOf(const QJsonArray& children)
{
    // Calls value() directly, so each test's layers are expected to decode.
    return Frame::decode(QJsonObject { { "type", "FRAME" }, { "children", children } }).value();
}

// The request path the server sees for a font under bucket "bucket" set in SetUp. The file name is
// passed already escaped, e.g. "OpenSans-Bold%20Italic.ttf", and a "/" in the object path arrives
// as %2F.
QByteArray fontObject(const QByteArray& fileName)
{
    return "/v0/b/bucket/o/v1%2Ffonts%2F" + fileName;
}

class FontManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DataManager::resetForTests();
        // Storage requests go to the local scripted server. SetUp runs after the members are
        // built, so server.baseUrl() is already available.
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl());
        UserDefaultsManager::shared().setString(
            UserDefaultsManager::kBucketIds, QStringLiteral("bucket"));
        UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, QStringLiteral("U"));
    }
    void TearDown() override { DataManager::resetForTests(); }

    // What the install helper saw of the single completion call.
    struct Answer
    {
        int calls = 0;
        bool value = false;
        // Set when the completion ran synchronously, which the tests expect only when nothing has
        // to be downloaded or everything is already on disk.
        bool inside = false; // answered before installTemplateFonts returned
        // Whether the completion ran on the main thread, which is expected even for downloads.
        bool onMain = false;
    };

    // With wait false, the answer must already have come inside installTemplateFonts. With wait
    // true, the event loop runs for up to 30 seconds until the completion fires.
    Answer install(const Frame& frame, bool wait = true)
    {
        Answer answer;
        manager.installTemplateFonts(frame, [&answer](bool ok) {
            ++answer.calls;
            answer.value = ok;
            answer.onMain = MainQueue::isMainThread();
        });
        // Read right after the call returns and before any event processing, so a queued answer
        // shows as not inside.
        answer.inside = answer.calls > 0;
        if (wait) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return answer.calls > 0; }, 30'000));
            // Runs events queued after the completion, so work finishing just after the answer
            // lands before the test checks files, records and logs.
            QCoreApplication::processEvents();
        }
        return answer;
    }

    // The fixed place FontManager saves and looks up font files, under the documents folder.
    static QString fontPath(const QString& fileName)
    {
        return AppPaths::documentsFolder() + QStringLiteral("/Fonts/") + fileName;
    }

    static void writeFont(const QString& fileName, const QByteArray& data)
    {
        // Makes the Fonts folder first, because a fresh documents folder has none.
        QDir().mkpath(AppPaths::documentsFolder() + QStringLiteral("/Fonts"));
        QFile file(fontPath(fileName));
        // ASSERT in a void helper only returns from the helper; the calling test keeps running
        // with no file written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Counts Fonts table rows for one family and style. It returns -1 when the query cannot run,
    // so a failure is never mistaken for a count of 0.
    static int records(const QString& family, const QString& style)
    {
        QSqlQuery query(PersistentStorage::shared().context());
        query.prepare(
            QStringLiteral("SELECT COUNT(*) FROM Fonts WHERE familyName = ? AND style = ?"));
        query.addBindValue(family);
        query.addBindValue(style);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

    // Declaration order matters: http needs network, and manager needs both http and registry, so
    // they must be built in this order.
    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    FontRegistry registry;
    FontManager manager { http, registry };
    // Built with the fixture, so it captures lines from every step of a test until cleared.
    LogCapture log;
};

TEST_F(FontManagerTest, NothingToDownloadAnswersTrueAtOnce)
{
    // A frame without TEXT layers gives nothing to fetch, so the answer is true and synchronous.
    const Answer noText = install(frameOf({ QJsonObject { { "type", "RECTANGLE" } } }), false);
    EXPECT_EQ(noText.calls, 1);
    EXPECT_TRUE(noText.inside && noText.value);

    QString name;
    writeFont(QStringLiteral("QuilloryKept-Regular.ttf"), uninstalledFont(&name));
    ASSERT_TRUE(
        DataManager::shared().saveFont(QStringLiteral("QuilloryKept"), QStringLiteral("Regular")));
    // Drops lines from the earlier install so only the lines of this install are compared.
    log.clear();
    const Answer kept = install(
        frameOf({ textLayer(QStringLiteral("Quillory Kept"), QStringLiteral("Regular")) }), false);
    EXPECT_TRUE(kept.inside && kept.value);
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Font QuilloryKept already downloaded. Trying to install."),
            QStringLiteral("✅ Font '") + name + QStringLiteral("' successfully registered!") }));
    EXPECT_TRUE(registry.isAvailable(name));
    // A font found on disk and in the table sends no request.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(FontManagerTest, ABlankInTheStyleStaysInTheFileAndRecordAndIsEscapedInTheURL)
{
    QString name;
    // The style's blank is escaped only in the URL: the request asks for "Bold%20Italic", the file
    // on disk keeps the blank, and the record keeps "Bold Italic" with family "OpenSans".
    server.route("GET",
        fontObject("OpenSans-Bold%20Italic.ttf"),
        ScriptedResponse::text(uninstalledFont(&name)));
    const Answer answer =
        install(frameOf({ textLayer(QStringLiteral("Open Sans"), QStringLiteral("Bold Italic")) }));

    EXPECT_EQ(answer.calls, 1);
    // A download is needed, so the answer comes later, on the main thread.
    EXPECT_FALSE(answer.inside);
    EXPECT_TRUE(answer.value && answer.onMain);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().target,
        fontObject("OpenSans-Bold%20Italic.ttf") + "?alt=media&token=U");
    EXPECT_TRUE(QFile::exists(fontPath(QStringLiteral("OpenSans-Bold Italic.ttf"))));
    EXPECT_EQ(records(QStringLiteral("OpenSans"), QStringLiteral("Bold Italic")), 1);
    // The "saved at" line prints the path in its escaped form (%20), although the file on disk has
    // a blank.
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Font saved at: file://")
                + fontPath(QStringLiteral("OpenSans-Bold%20Italic.ttf")),
            QStringLiteral("✅ Font '") + name + QStringLiteral("' successfully registered!") }));
}

TEST_F(FontManagerTest, OneFailingDownloadOfThreeAnswersFalseAfterAllFinished)
{
    server.route("GET", fontObject("Alpha-Regular.ttf"), ScriptedResponse::text(uninstalledFont()));
    server.route(
        "GET", fontObject("Beta-Bold.ttf"), ScriptedResponse::text("<html>Not Found</html>", 404));
    ScriptedResponse slow = ScriptedResponse::text(uninstalledFont());
    // Gamma finishes after the failing Beta. A false answer must therefore come from Beta's
    // failure carried to the end, not from whichever download ends last.
    slow.delayMs = 150; // the last to finish is a good one
    server.route("GET", fontObject("Gamma-Light.ttf"), slow);
    const Answer answer =
        install(frameOf({ textLayer(QStringLiteral("Alpha"), QStringLiteral("Regular")),
            textLayer(QStringLiteral("Beta"), QStringLiteral("Bold")),
            textLayer(QStringLiteral("Gamma"), QStringLiteral("Light")) }));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(records(QStringLiteral("Alpha"), QStringLiteral("Regular")), 1);
    EXPECT_EQ(records(QStringLiteral("Gamma"), QStringLiteral("Light")), 1);
    // Alpha and Gamma are still saved and recorded although Beta failed.
    EXPECT_EQ(records(QStringLiteral("Beta"), QStringLiteral("Bold")), 0);
    EXPECT_FALSE(QFile::exists(fontPath(QStringLiteral("Beta-Bold.ttf")))); // no error page saved
    EXPECT_TRUE(log.contains(
        QStringLiteral("Error downloading font: The server answered with HTTP status 404.")));
}

// Layers that share a font share its download, its registration and its record; another style
// of the same family is a font of its own.
TEST_F(FontManagerTest, EachFontOfATemplateIsDownloadedAndRecordedOnce)
{
    server.route("GET", fontObject("Twice-Regular.ttf"), ScriptedResponse::text(uninstalledFont()));
    server.route("GET", fontObject("Twice-Bold.ttf"), ScriptedResponse::text(uninstalledFont()));
    const Frame frame = frameOf({ textLayer(QStringLiteral("Twice"), QStringLiteral("Regular")),
        textLayer(QStringLiteral("Twice"), QStringLiteral("Bold")),
        textLayer(QStringLiteral("Twice"), QStringLiteral("Regular")) });
    const Answer downloaded = install(frame);
    EXPECT_TRUE(downloaded.value);
    EXPECT_EQ(server.requestCount(fontObject("Twice-Regular.ttf")), 1);
    EXPECT_EQ(server.requestCount(fontObject("Twice-Bold.ttf")), 1);
    EXPECT_EQ(records(QStringLiteral("Twice"), QStringLiteral("Regular")), 1);
    EXPECT_EQ(records(QStringLiteral("Twice"), QStringLiteral("Bold")), 1);

    // Opened again, both are recorded and on disk: each is looked up once, nothing downloads.
    server.clearRequests();
    log.clear();
    const Answer kept = install(frame, false);
    EXPECT_TRUE(kept.inside && kept.value);
    // One "already downloaded" line per distinct font, not one per layer.
    EXPECT_EQ(log.lines().filter(QStringLiteral("already downloaded")).size(), 2);
    EXPECT_TRUE(server.requests().isEmpty());
}

// A recorded file on disk that will not register leads to a fresh download. Here that download is
// no font either, so two register attempts fail.
TEST_F(FontManagerTest, BrokenFilesAndBodiesFailWithTheirLines)
{
    writeFont(QStringLiteral("Broken-Regular.ttf"), "not a font at all");
    ASSERT_TRUE(
        DataManager::shared().saveFont(QStringLiteral("Broken"), QStringLiteral("Regular")));
    server.route(
        "GET", fontObject("Broken-Regular.ttf"), ScriptedResponse::text("<html>still not</html>"));
    const Answer answer =
        install(frameOf({ textLayer(QStringLiteral("Broken"), QStringLiteral("Regular")) }));
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Font Broken already downloaded. Trying to install."),
            QStringLiteral("❌ Failed to create CGFont from data."),
            QStringLiteral("Font installation failed. Proceeding to download again."),
            QStringLiteral("❌ Failed to create CGFont from data.") }));
    // The existing record is neither removed nor duplicated by the failed retry.
    EXPECT_EQ(records(QStringLiteral("Broken"), QStringLiteral("Regular")), 1);
}

// Only a body that reads as a font reaches the Fonts folder: an error page or an empty answer
// is never saved, so the next install does not find it there.
TEST_F(FontManagerTest, ABodyThatIsNoFontIsNotSaved)
{
    const struct
    {
        const char* name;
        QByteArray body;
        const char* line;
    } cases[] = {
        { "page", "<html>Service unavailable</html>", "❌ Failed to create CGFont from data." },
        { "empty", "", "❌ Failed to create CGFont from data." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Replaces the route for each case so the same object answers with that case's body.
        server.route("GET", fontObject("Garbage-Regular.ttf"), ScriptedResponse::text(c.body));
        const Answer answer =
            install(frameOf({ textLayer(QStringLiteral("Garbage"), QStringLiteral("Regular")) }));
        EXPECT_FALSE(answer.value);
        EXPECT_EQ(log.lines(), QStringList { QString::fromUtf8(c.line) });
        // The failed body must not be left in the Fonts folder, or a later install would find it
        // and try to register it.
        EXPECT_FALSE(QFile::exists(fontPath(QStringLiteral("Garbage-Regular.ttf"))));
        EXPECT_EQ(records(QStringLiteral("Garbage"), QStringLiteral("Regular")), 0);
    }
}

// A font file that declares more than a font may be is refused from its head, without waiting
// for a body that may never end.
TEST_F(FontManagerTest, AFontDeclaredOverTheLimitFailsWithoutBeingRead)
{
    // A long timeout, so a failure here can only come from the declared size, not from waiting.
    AppSettings::store().setInteger(FontManager::kTimeoutKey, 600'000);
    server.route("GET",
        fontObject("Huge-Regular.ttf"),
        ScriptedResponse::headOnly(FontManager::kMaxFontBytes + 1));
    const Answer answer =
        install(frameOf({ textLayer(QStringLiteral("Huge"), QStringLiteral("Regular")) }));
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(log.lines(),
        QStringList {
            QStringLiteral("Error downloading font: The answer is larger than allowed.") });
    EXPECT_FALSE(QFile::exists(fontPath(QStringLiteral("Huge-Regular.ttf"))));
    EXPECT_EQ(records(QStringLiteral("Huge"), QStringLiteral("Regular")), 0);
}

TEST_F(FontManagerTest, NamesThatWouldLeaveTheFontsFolderSendNoRequest)
{
    // Path parts, both separators, a newline and an embedded NUL. The NUL survives because
    // fromLatin1 is given a length of 5.
    const std::pair<QString, QString> fonts[] = {
        { QStringLiteral("../../Evil"), QStringLiteral("Regular") },
        { QStringLiteral("Evil"), QStringLiteral("../../../x") },
        { QStringLiteral("Evil"), QStringLiteral("a/b") },
        { QStringLiteral("Evil"), QStringLiteral("a\\b") },
        { QStringLiteral("Evil\n"), QStringLiteral("Regular") },
        { QString::fromLatin1("Ev\0il", 5), QStringLiteral("Regular") },
    };
    for (const auto& [family, style] : fonts) {
        SCOPED_TRACE(family.toStdString() + " / " + style.toStdString());
        log.clear();
        const Answer answer = install(frameOf({ textLayer(family, style) }));
        EXPECT_EQ(answer.calls, 1);
        // Even a name refused before any request is answered asynchronously, never inside the
        // call.
        EXPECT_FALSE(answer.inside);
        EXPECT_FALSE(answer.value);
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Invalid URL: ")));
        // The logged URL leaves out the token, so the user id is not printed.
        EXPECT_FALSE(log.lines().first().contains(QLatin1String("token=")));
    }
    EXPECT_TRUE(server.requests().isEmpty());
    // Nothing named after the bad fonts may appear in the data folder.
    EXPECT_EQ(
        QDir(AppPaths::dataFolder()).entryList(QDir::Files).filter(QStringLiteral("Evil")).size(),
        0);
}

TEST_F(FontManagerTest, ALinkedFontsFolderIsNotWrittenThrough)
{
    const QString outside = AppPaths::dataFolder() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(AppPaths::documentsFolder()));
    // Removes an existing empty Fonts folder so a link can take its place. It does nothing if the
    // folder is absent.
    QDir(AppPaths::documentsFolder()).rmdir(QStringLiteral("Fonts"));
    // Fonts becomes a symbolic link to a folder outside the documents folder.
    ASSERT_TRUE(QFile::link(outside, AppPaths::documentsFolder() + QStringLiteral("/Fonts")));

    EXPECT_FALSE(manager.saveFontFile("font bytes", QStringLiteral("Linked-Regular.ttf")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Error saving font: ")));
    // The refused save wrote nothing into the linked folder.
    EXPECT_TRUE(QDir(outside).isEmpty());
}

// A link at the font's own place, to a file outside or to nothing: the link is replaced by the
// font and nothing outside the documents folder is written or made.
TEST_F(FontManagerTest, ALinkAtTheFontsPlaceIsReplacedNotWrittenThrough)
{
    const QString outside = AppPaths::dataFolder() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(AppPaths::documentsFolder() + QStringLiteral("/Fonts")));
    const QString victim = outside + QStringLiteral("/victim.ttf");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const struct
    {
        const char* title;
        QString linkTarget;
    } cases[] = {
        { "a link to an existing file", victim },
        { "a dangling link", outside + QStringLiteral("/new.ttf") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString path = fontPath(QStringLiteral("Linked-Regular.ttf"));
        // Clears the file or link left by the previous case, so that QFile::link can create the
        // new link.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(c.linkTarget, path));

        // The save succeeds by putting a regular file where the link was.
        ASSERT_TRUE(manager.saveFontFile("font bytes", QStringLiteral("Linked-Regular.ttf")));
        const QFileInfo saved(path);
        EXPECT_FALSE(saved.isSymLink());
        EXPECT_TRUE(saved.isFile());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "font bytes");
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
    // The dangling link's target "new.ttf" must not be created, and the victim file keeps its
    // contents.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList { QStringLiteral("victim.ttf") });
    // Only the font itself: no temporary file is left beside it.
    EXPECT_EQ(QDir(AppPaths::documentsFolder() + QStringLiteral("/Fonts"))
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("Linked-Regular.ttf") });
}

// A TEXT layer without fontName gives empty family and style, so the file asked for is "-.ttf".
TEST_F(FontManagerTest, ALayerWithoutAFontAsksForTheDashFile)
{
    server.route("GET", fontObject("-.ttf"), ScriptedResponse::text("", 404));
    const Answer answer =
        install(frameOf({ QJsonObject { { "type", "TEXT" }, { "characters", "x" } } }));
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(server.requestCount(fontObject("-.ttf")), 1);
}

TEST_F(FontManagerTest, ALocalLookupOfAMissingFileSaysWhere)
{
    // A missing file gives no URL and logs its full path.
    EXPECT_FALSE(manager.localFontURL(QStringLiteral("Nope-Regular.ttf")));
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Font file not found at: ")
            + fontPath(QStringLiteral("Nope-Regular.ttf")) });
    log.clear();
    // Registering from a path that does not exist fails at reading the data and logs the same
    // path.
    EXPECT_FALSE(
        manager.registerFont(QUrl::fromLocalFile(fontPath(QStringLiteral("Nope-Regular.ttf")))));
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("❌ Failed to load font data from file at ")
            + fontPath(QStringLiteral("Nope-Regular.ttf")) });
}
} // namespace
