/*
 * Tests FirebaseManager's template download against a ScriptedHttpServer. Each test checks the
 * file left at documents/jsons/Thumbnails/<name>/<number>.json, the exact log lines, the requests
 * the server saw, and that no temporary file remains in jsons. The fixture points the storage
 * endpoint at the scripted server, shortens the download idle timeout, stores a bucket and a user
 * id, selects "Travel Vlog" number 3, and builds the manager with a free-space callback that reads
 * freeBytes. Most tests route one GET on kObject and call download(), which waits for exactly one
 * completion. Refusals are expected to complete inside the call; transfers complete only
 * afterwards.
 */
#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/http/httpclient.h"
#include "services/firebasemanager.h"
#include "support/logcapture.h"
#include "support/scriptedhttpserver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Percent-encoded object path for bucket "bucket", the selected category "Travel Vlog" and number
// 3: the space becomes %20 and each slash %2F, so it matches what SetUp selects.
const QByteArray kObject = "/v0/b/bucket/o/v1%2Ftemplates%2FTravel%20Vlog%2Fjsons%2F3.json";
// Marker for a previous copy; every failed download must leave these exact bytes at target.
const QByteArray kOldCopy = R"({"name":"old"})";
const QByteArray kNewDesign = R"({"name":"new","width":1280,"height":720})";

// A cover with a background and one text layer, changed by `change` before it is written.
QByteArray designWith(const std::function<void(QJsonObject& frame, QJsonObject& text)>& change)
{
    // Baseline frame of 1280 by 720 that the accepted-cover test saves unchanged; each refused
    // case edits one value of it.
    QJsonObject frame { { "type", "FRAME" }, { "width", 1280 }, { "height", 720 } };
    QJsonObject text { { "type", "TEXT" },
        { "x", 80 },
        { "y", 120 },
        { "width", 900 },
        { "height", 160 },
        { "characters", "Hello" },
        { "fontSize", 96 },
        { "fontName", QJsonObject { { "family", "Open Sans" }, { "style", "Bold" } } } };
    // change runs before text is put into children, because the array holds its own copy of the
    // QJsonObject and later edits to text would not reach the output.
    change(frame, text);
    frame.insert("children",
        QJsonArray {
            QJsonObject { { "type", "RECTANGLE" }, { "width", 1280 }, { "height", 720 } }, text });
    return QJsonDocument(frame).toJson(QJsonDocument::Compact);
}

class TemplateDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears the shared selection so one test's template name or number cannot reach the next;
        // TearDown clears it again.
        GlobalVariableManager::resetForTests();
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl());
        // A short idle timeout keeps the "no answer" case below from waiting long for the silent
        // server.
        AppSettings::store().setInteger(FirebaseManager::kDownloadIdleTimeoutKey, 200);
        UserDefaultsManager::shared().setString(
            UserDefaultsManager::kBucketIds, QStringLiteral("bucket"));
        // The user id doubles as the token query: the first test expects the request target to end
        // in "?alt=media&token=U".
        UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, QStringLiteral("U"));
        // Category and number decide both the object path (kObject) and target, so the two must
        // stay in step.
        select(QStringLiteral("Travel Vlog"), 3);
        target =
            AppPaths::documentsFolder() + QStringLiteral("/jsons/Thumbnails/Travel Vlog/3.json");
    }
    void TearDown() override { GlobalVariableManager::resetForTests(); }

    static void select(const std::optional<QString>& name, std::optional<int> number)
    {
        GlobalVariableManager::shared().selectedTemplateName = name;
        GlobalVariableManager::shared().selectedTemplateNo = number;
    }

    // Runs one download; `answered` says whether the completion came before the call returned.
    std::optional<bool> download(bool* answeredInside = nullptr)
    {
        // Stays nullopt if the completion never runs, so a missing answer compares unequal to both
        // true and false.
        std::optional<bool> result;
        int calls = 0;
        manager.downloadTemplateJSON([&](bool success) {
            ++calls;
            result = success;
        });
        // Read right after the call returns and before any waiting, so true means the completion
        // ran synchronously (a refusal) and false means it came later through the event loop.
        if (answeredInside)
            *answeredInside = calls > 0;
        // Spins the event loop for up to 30 seconds until the completion has run at least once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 30'000));
        // One more event pass, so a second completion queued right after the first would be
        // counted and fail the check below.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return result;
    }

    void writeOldCopy()
    {
        // Creates Thumbnails/Travel Vlog first, since a fresh documents folder has none of it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOldCopy);
    }

    [[nodiscard]] QByteArray onDisk() const
    {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Whatever is in jsons/ besides the Thumbnails folder: left-over temporary files.
    [[nodiscard]] QStringList leftovers() const
    {
        // Lists only files, hidden ones included, directly inside jsons; Thumbnails is a directory
        // and is left out, so any entry is a temporary file that was not removed.
        return QDir(AppPaths::documentsFolder() + QStringLiteral("/jsons"))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    ScriptedHttpServer server;
    // 2^40 bytes by default, far above the 10 MiB threshold the refusal tests probe; nullopt
    // stands for a volume whose free space cannot be read.
    std::optional<std::int64_t> freeBytes = 1LL << 40;
    // The auth and storage slots are null, so only the HttpClient and the free-space callback are
    // given; when freeBytes is empty the callback sets the error text that the manager logs.
    FirebaseManager manager { { nullptr, nullptr, &http, [this](const QString&, QString* error) {
                                   if (!freeBytes)
                                       *error = QStringLiteral("no volume");
                                   return freeBytes;
                               } } };
    // Collects the manager's log lines so tests can compare the exact list.
    LogCapture log;
    QString target;
};

TEST_F(TemplateDownloadTest, ASuccessfulTransferReplacesTheOldCopy)
{
    // The old copy must be replaced, which the first log line reports.
    writeOldCopy();
    server.route("GET", kObject, ScriptedResponse::json(kNewDesign));
    // Starts true so that false afterwards proves the completion came after the call returned.
    bool inside = true;
    EXPECT_EQ(download(&inside), true);
    EXPECT_FALSE(inside);
    EXPECT_EQ(onDisk(), kNewDesign);
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Existing file removed and will be replaced"),
            QStringLiteral("JSON successfully saved to: ") + target }));
    ASSERT_EQ(server.requests().size(), 1);
    // Exactly one request, whose target is the object path plus alt=media and the stored user id
    // as token.
    EXPECT_EQ(server.requests().first().target, kObject + "?alt=media&token=U");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(TemplateDownloadTest, AFirstDownloadCreatesTheFolders)
{
    // No old copy and no folders: they are created and only the saved line is logged, without the
    // removal line.
    server.route("GET", kObject, ScriptedResponse::json(kNewDesign));
    EXPECT_EQ(download(), true);
    EXPECT_EQ(onDisk(), kNewDesign);
    EXPECT_EQ(log.lines(), QStringList { QStringLiteral("JSON successfully saved to: ") + target });
}

// The cover that the refused designs below spoil, as it is.
TEST_F(TemplateDownloadTest, ACoverWithinTheBoundsIsSaved)
{
    // An identity change, so the cover is the unmodified baseline.
    const QByteArray cover = designWith([](QJsonObject&, QJsonObject&) {});
    server.route("GET", kObject, ScriptedResponse::json(cover));
    EXPECT_EQ(download(), true);
    EXPECT_EQ(onDisk(), cover);
}

TEST_F(TemplateDownloadTest, EveryFailedTransferKeepsTheOldCopyAndPrintsItsLine)
{
    // A server that never answers runs into the idle timeout and reports "Download timeout".
    ScriptedResponse silent;
    silent.neverAnswer = true;
    // 5000 spaces then "{}", with the connection dropped after 100 bytes, so the transfer breaks
    // mid-body.
    ScriptedResponse cut = ScriptedResponse::json(QByteArray(5000, ' ') + "{}");
    cut.cutAfterBytes = 100;
    // A 302 is not followed; it is reported like any unexpected status.
    ScriptedResponse redirect = ScriptedResponse::text("moved", 302);
    const struct
    {
        const char* name;
        ScriptedResponse response;
        // Prefix comparison for lines whose detail after " - " varies with the parser's message.
        const char* line; // exact, or a prefix when it ends in " - "
    } cases[] = {
        { "empty body", ScriptedResponse::json(""), "Error: Downloaded file is empty" },
        { "not JSON",
            ScriptedResponse::text("<html>oops</html>"),
            "Error: Invalid JSON content - " },
        { "bare string", ScriptedResponse::json(R"("text")"), "Error: Invalid JSON content - " },
        // JSON, but no design file opens from it.
        { "array",
            ScriptedResponse::json(R"([{"name":"new"}])"),
            "Error: Invalid JSON content - " },
        { "not UTF-8",
            ScriptedResponse::json("{\"name\":\"\xff\xfe\"}"),
            "Error: Invalid JSON content - " },
        // A design, but none the editor could open.
        { "no template", ScriptedResponse::json("{}"), "Error: Invalid JSON content - " },
        { "a billion points wide",
            ScriptedResponse::json(
                designWith([](QJsonObject&, QJsonObject& text) { text.insert("width", 1e9); })),
            "Error: Invalid JSON content - " },
        { "negative size",
            ScriptedResponse::json(
                designWith([](QJsonObject& frame, QJsonObject&) { frame.insert("height", -720); })),
            "Error: Invalid JSON content - " },
        { "100 KB name",
            ScriptedResponse::json(designWith([](QJsonObject&, QJsonObject& text) {
                // A name of 100,000 characters in the text layer.
                text.insert("name", QString(100'000, 'n'));
            })),
            "Error: Invalid JSON content - " },
        { "font leaving its folder",
            ScriptedResponse::json(designWith([](QJsonObject&, QJsonObject& text) {
                // A font family made of parent-folder steps must not be accepted in a design.
                text.insert(
                    "fontName", QJsonObject { { "family", "../../../x" }, { "style", "Bold" } });
            })),
            "Error: Invalid JSON content - " },
        { "404",
            ScriptedResponse::json("{}", 404),
            "Error: Template not found (404) - File does not exist" },
        { "403",
            ScriptedResponse::json("{}", 403),
            "Error: Access forbidden (403) - Permission denied" },
        { "401",
            ScriptedResponse::json("{}", 401),
            "Error: Authentication failed (401) - Invalid token" },
        { "503",
            ScriptedResponse::json("{}", 503),
            "Error: Server error (503) - Firebase storage issue" },
        { "302", redirect, "Error: HTTP error (302) - Unexpected server response" },
        { "418",
            ScriptedResponse::json("{}", 418),
            "Error: HTTP error (418) - Unexpected server response" },
        { "no answer", silent, "Error: Download timeout" },
        { "cut", cut, "Error: Network connection lost - The network connection was lost." },
        // Refused from its head, without waiting for the body.
        { "declared over the limit",
            ScriptedResponse::headOnly(kMaxDesignFileBytes + 1),
            "Error: Download failed - The answer is larger than allowed." },
    };
    // Written once; every case must leave it untouched, so failures from earlier cases would show
    // up too.
    writeOldCopy();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so the size check below counts only this case's line.
        log.clear();
        // Each case replaces the route for the same object path.
        server.route("GET", kObject, c.response);
        EXPECT_EQ(download(), false);
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
        const QString line = QString::fromUtf8(c.line);
        if (line.endsWith(QLatin1String(" - ")))
            EXPECT_TRUE(log.lines().first().startsWith(line)) << log.lines().first().toStdString();
        else
            EXPECT_EQ(log.lines().first(), line);
        EXPECT_EQ(onDisk(), kOldCopy);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    }
}

TEST_F(TemplateDownloadTest, ALinkedCategoryFolderCannotLeadTheFileOutOfTheDocuments)
{
    const QString outside = AppPaths::dataFolder() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    // Creates Thumbnails but not "Travel Vlog", so the link can take the category folder's place.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QFileInfo(target).absolutePath()).absolutePath()));
    // The category folder becomes a link to a folder outside the documents folder; saving must
    // fail and leave that folder empty.
    ASSERT_TRUE(QFile::link(outside, QFileInfo(target).absolutePath()));
    server.route("GET", kObject, ScriptedResponse::json(kNewDesign));

    EXPECT_EQ(download(), false);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Error saving JSON file: ")));
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

// A link where the design file goes, to a file outside or to nothing, is replaced by the new
// file; nothing outside the documents folder changes.
TEST_F(TemplateDownloadTest, ALinkAtTheDesignFilesPlaceIsReplacedNotWrittenThrough)
{
    const QString outside = AppPaths::dataFolder() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    // An existing file outside that the first link points at; its content must survive.
    const QString victim = outside + QStringLiteral("/victim.json");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOldCopy);
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    server.route("GET", kObject, ScriptedResponse::json(kNewDesign));
    // First a link to an existing file, then a dangling link to a file that does not exist yet.
    for (const QString& linkTarget : { victim, outside + QStringLiteral("/new.json") }) {
        SCOPED_TRACE(linkTarget.toStdString());
        // Clears whatever the previous iteration left at target before the link is laid.
        QFile::remove(target);
        ASSERT_TRUE(QFile::link(linkTarget, target));
        EXPECT_EQ(download(), true);
        // The link itself is replaced by a regular file rather than written through.
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(onDisk(), kNewDesign);
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), kOldCopy);
    // Only victim.json is outside, so the dangling link's target was never created.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList { QStringLiteral("victim.json") });
    EXPECT_TRUE(leftovers().isEmpty());
}

// A linked jsons folder would take even the transfer out of the documents folder.
TEST_F(TemplateDownloadTest, ALinkedJsonsFolderIsRefusedBeforeTheTransfer)
{
    const QString outside = AppPaths::dataFolder() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(AppPaths::documentsFolder()));
    // The whole jsons folder is a link to an outside folder; the refusal must come inside the
    // call, before any request.
    ASSERT_TRUE(QFile::link(outside, AppPaths::documentsFolder() + QStringLiteral("/jsons")));
    server.route("GET", kObject, ScriptedResponse::json("{}"));
    bool inside = false;
    EXPECT_EQ(download(&inside), false);
    EXPECT_TRUE(inside);
    EXPECT_EQ(log.lines(),
        QStringList {
            QStringLiteral("Error: Download failed - The documents folder cannot be written.") });
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TemplateDownloadTest, AnUnsafeCategorySaysWhatWasRefused)
{
    // A finished transfer file in the data folder, outside documents, handed straight to the
    // handler.
    const QString part = AppPaths::dataFolder() + QStringLiteral("/t.part");
    {
        QFile file(part);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNewDesign);
    }
    HttpResponse ok;
    ok.status = 200;
    ok.filePath = part;
    std::optional<bool> answer;
    manager.handleTemplateDownload(
        part, ok, QStringLiteral("../escape"), 3, [&](bool success) { answer = success; });
    EXPECT_FALSE(answer.has_value()); // the file is read and checked first, on a pooled thread
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30'000));
    EXPECT_EQ(answer, false);
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral(
            "Error saving JSON file: The category name is not a plain folder name.") });
    // The transfer file is removed even when saving is refused.
    EXPECT_FALSE(QFile::exists(part));
}

TEST_F(TemplateDownloadTest, AClosedPortIsADownloadFailure)
{
    // Storage endpoint at a port with no listener, so the connection itself fails.
    AppSettings::store().setString(FirebaseEndpoints::kStorageKey,
        QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    EXPECT_EQ(download(), false);
    EXPECT_EQ(log.lines(),
        QStringList {
            QStringLiteral("Error: Download failed - Could not connect to the server.") });
}

TEST_F(TemplateDownloadTest, RefusalsAnswerAtOnceWithoutARequest)
{
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        const char* line;
    } cases[] = {
        { "no selection",
            [] { select(std::nullopt, std::nullopt); },
            "Error: Missing or invalid template information" },
        { "empty name",
            [] { select(QString(), 3); },
            "Error: Missing or invalid template information" },
        { "no number",
            [] { select(QStringLiteral("Travel Vlog"), std::nullopt); },
            "Error: Missing or invalid template information" },
        { "parent folder",
            [] { select(QStringLiteral(".."), 3); },
            "Error: Missing or invalid template information" },
        { "slash",
            [] { select(QStringLiteral("a/../../b"), 3); },
            "Error: Missing or invalid template information" },
        { "backslash",
            [] { select(QStringLiteral("a\\b"), 3); },
            "Error: Missing or invalid template information" },
        { "control character",
            [] { select(QStringLiteral("a\nb"), 3); },
            "Error: Missing or invalid template information" },
        { "empty bucket",
            [] {
                UserDefaultsManager::shared().setString(UserDefaultsManager::kBucketIds, QString());
            },
            "Error: Missing user credentials" },
        { "just below 10 MiB",
            [this] { freeBytes = 10'485'759; },
            "Error: Insufficient storage space" },
    };
    // Each case must be refused synchronously with its own single line and no request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is rerun by hand because all cases share one test; freeBytes is reset too, since
        // SetUp does not touch it.
        SetUp();
        freeBytes = 1LL << 40;
        log.clear();
        c.arrange();
        bool inside = false;
        EXPECT_EQ(download(&inside), false);
        EXPECT_TRUE(inside);
        EXPECT_EQ(log.lines(), QStringList { QString::fromUtf8(c.line) });
    }
    // Checked after the loop: none of the refusals reached the server.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TemplateDownloadTest, ExactlyTenMiBOrUnknownFreeSpaceStillDownloads)
{
    server.route("GET", kObject, ScriptedResponse::json(kNewDesign));
    // Exactly 10,485,760 bytes still downloads, so only free space strictly below 10 MiB is
    // refused.
    freeBytes = 10'485'760;
    EXPECT_EQ(download(), true);
    // Unknown free space logs the callback's error first and then downloads anyway.
    freeBytes = std::nullopt;
    log.clear();
    EXPECT_EQ(download(), true);
    EXPECT_EQ(log.lines().first(), QStringLiteral("Error checking storage space: no volume"));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(TemplateDownloadTest, WithoutAStoredBucketTheDefaultBucketIsUsed)
{
    // With no stored bucket, the bucket from kDefaultBucketKey appears in the object path.
    UserDefaultsManager::shared().remove(UserDefaultsManager::kBucketIds);
    AppSettings::store().setString(FirebaseManager::kDefaultBucketKey, QStringLiteral("fallback"));
    server.route("GET",
        "/v0/b/fallback/o/v1%2Ftemplates%2FTravel%20Vlog%2Fjsons%2F3.json",
        ScriptedResponse::json(kNewDesign));
    EXPECT_EQ(download(), true);
}

TEST_F(TemplateDownloadTest, OutcomesWithoutAFileAreRefusedInOrder)
{
    // Calls the handler directly and reads answer right after the call, so each of these outcomes
    // must be answered synchronously.
    const auto handle = [this](const std::optional<QString>& location,
                            const std::optional<HttpResult>& result) {
        std::optional<bool> answer;
        manager.handleTemplateDownload(
            location, result, QStringLiteral("Travel Vlog"), 3, [&](bool success) {
                answer = success;
            });
        return answer;
    };
    HttpResponse ok;
    ok.status = 200;
    // Checks run in order: a transport error first, then a missing result, then a missing
    // location, then a location whose file does not exist; each call shows that the earlier check
    // passed.
    EXPECT_EQ(
        handle(std::nullopt, HttpError { HttpTransportError::Cancelled, QStringLiteral("x") }),
        false);
    EXPECT_EQ(handle(std::nullopt, std::nullopt), false);
    EXPECT_EQ(handle(std::nullopt, ok), false);
    EXPECT_EQ(handle(AppPaths::dataFolder() + QStringLiteral("/missing.part"), ok), false);
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Error: Download cancelled"),
            QStringLiteral("Error: Invalid response type"),
            QStringLiteral("Error: Download location is nil"),
            QStringLiteral("Error: Downloaded file does not exist at location") }));
}
} // namespace

namespace {
TEST_F(TemplateDownloadTest, AnUnbuildableURLIsPrintedWithoutItsToken)
{
    // A user id containing a slash makes the download URL unbuildable.
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kUserUID, QStringLiteral("secret/uid"));
    bool inside = false;
    EXPECT_EQ(download(&inside), false);
    EXPECT_TRUE(inside);
    // The logged URL is the base URL plus object path without the query, so the token does not
    // appear in the line.
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Error: Invalid URL - ") + server.baseUrl()
            + QStringLiteral("/v0/b/bucket/o/v1%2Ftemplates%2FTravel%20Vlog%2Fjsons%2F3.json") });
    EXPECT_TRUE(server.requests().isEmpty());
}
} // namespace
