#include "platform/appsettings.h"
#include "platform/mainqueue.h"
#include "platform/mediaauthorization.h"
#include "support/logcapture.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

namespace {
class MediaAuthorizationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        auth().setBackendForTests({});
        auth().setConsentPrompt({});
        auth().setOpenSettingsForTests({});
    }
    static MediaAuthorization& auth() { return MediaAuthorization::shared(); }

    // The answer of one request, waited for on the main thread.
    static std::optional<AuthorizationStatus> request(MediaKind kind)
    {
        std::optional<AuthorizationStatus> answer;
        QObject context;
        bool onMainThread = false;
        auth().requestAccess(kind, &context, [&](AuthorizationStatus status) {
            answer = status;
            onMainThread = MainQueue::isMainThread();
        });
        EXPECT_FALSE(answer.has_value()); // never before the call returns
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, 5000))
            return std::nullopt;
        EXPECT_TRUE(onMainThread);
        return answer;
    }
};

struct KeptCase
{
    const char* name;
    const char* kept; // nullptr: nothing kept
    AuthorizationStatus status;
};

// A failing row prints as its name.
void PrintTo(const KeptCase& c, std::ostream* out)
{
    *out << c.name;
}

class DesktopStatusTest : public MediaAuthorizationTest,
                          public ::testing::WithParamInterface<KeptCase>
{ };

TEST_P(DesktopStatusTest, ReadsTheKeptConsent)
{
    const KeptCase row = GetParam();
    for (MediaKind kind :
        { MediaKind::photoLibraryRead, MediaKind::photoLibraryAddOnly, MediaKind::camera }) {
        if (row.kept)
            AppSettings::store().setString(
                MediaAuthorization::settingsKey(kind), QString::fromLatin1(row.kept));
        EXPECT_EQ(auth().status(kind), row.status)
            << qPrintable(MediaAuthorization::settingsKey(kind));
    }
}

INSTANTIATE_TEST_SUITE_P(Kept,
    DesktopStatusTest,
    ::testing::Values(KeptCase { "nothing", nullptr, AuthorizationStatus::notDetermined },
        KeptCase { "granted", "granted", AuthorizationStatus::authorized },
        KeptCase { "refused", "refused", AuthorizationStatus::denied },
        KeptCase { "restricted", "restricted", AuthorizationStatus::restricted },
        KeptCase { "garbage", "yes please", AuthorizationStatus::notDetermined }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaAuthorizationTest, AsksOnceAndKeepsTheAnswerPerKind)
{
    int asked = 0;
    auth().setConsentPrompt([&](MediaKind kind, std::function<void(bool)> answer) {
        ++asked;
        answer(kind == MediaKind::camera);
    });
    EXPECT_EQ(request(MediaKind::camera), AuthorizationStatus::authorized);
    EXPECT_EQ(request(MediaKind::photoLibraryRead), AuthorizationStatus::denied);
    EXPECT_EQ(asked, 2);

    // Decided kinds answer from the settings without asking again.
    EXPECT_EQ(request(MediaKind::camera), AuthorizationStatus::authorized);
    EXPECT_EQ(request(MediaKind::photoLibraryRead), AuthorizationStatus::denied);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(AppSettings::string(MediaAuthorization::settingsKey(MediaKind::camera), {}),
        QStringLiteral("granted"));
    EXPECT_EQ(auth().status(MediaKind::photoLibraryAddOnly), AuthorizationStatus::notDetermined);
}

TEST_F(MediaAuthorizationTest, WithoutAConsentDialogRefusesAndKeepsNothing)
{
    LogCapture log;
    EXPECT_EQ(request(MediaKind::photoLibraryRead), AuthorizationStatus::denied);
    EXPECT_TRUE(log.contains(
        QStringLiteral("Media access refused: no consent dialog for mediaAccess/photoLibrary")));
    EXPECT_EQ(auth().status(MediaKind::photoLibraryRead), AuthorizationStatus::notDetermined);
}

TEST_F(MediaAuthorizationTest, OpenSettingsAsksAgainAndReplacesTheKeptAnswer)
{
    AppSettings::store().setString(
        MediaAuthorization::settingsKey(MediaKind::camera), QStringLiteral("refused"));
    auth().setConsentPrompt([](MediaKind, std::function<void(bool)> answer) { answer(true); });
    auth().openSettings(MediaKind::camera);
    EXPECT_EQ(auth().status(MediaKind::camera), AuthorizationStatus::authorized);

    // A restriction of the deployment is not the user's to change.
    AppSettings::store().setString(
        MediaAuthorization::settingsKey(MediaKind::camera), QStringLiteral("restricted"));
    auth().openSettings(MediaKind::camera);
    EXPECT_EQ(auth().status(MediaKind::camera), AuthorizationStatus::restricted);
}

TEST_F(MediaAuthorizationTest, AnAnswerFromAnotherThreadArrivesOnceOnTheMainThread)
{
    std::thread worker;
    auth().setBackendForTests({
        [](MediaKind) { return AuthorizationStatus::notDetermined; },
        [&worker](MediaKind, MediaAuthorization::Answer answer) {
            worker = std::thread([answer] {
                answer(AuthorizationStatus::limited);
                answer(AuthorizationStatus::denied); // a faulty second answer is dropped
            });
        },
    });
    int answers = 0;
    std::optional<AuthorizationStatus> last;
    QObject context;
    auth().requestAccess(MediaKind::photoLibraryRead, &context, [&](AuthorizationStatus status) {
        ++answers;
        last = status;
        EXPECT_TRUE(MainQueue::isMainThread());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 5000));
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(last, AuthorizationStatus::limited);
    EXPECT_TRUE(MediaAuthorization::allowsAccess(AuthorizationStatus::limited));
}

TEST_F(MediaAuthorizationTest, NoAnswerReachesADestroyedContext)
{
    MediaAuthorization::Answer pending;
    auth().setBackendForTests({
        [](MediaKind) { return AuthorizationStatus::notDetermined; },
        [&pending](MediaKind, MediaAuthorization::Answer answer) { pending = std::move(answer); },
    });
    int answers = 0;
    auto context = std::make_unique<QObject>();
    auth().requestAccess(MediaKind::camera, context.get(), [&](AuthorizationStatus) { ++answers; });
    context.reset();
    pending(AuthorizationStatus::authorized);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}
} // namespace
