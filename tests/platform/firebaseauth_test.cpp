#include "platform/apppaths.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseauth.h"
#include "platform/http/httpclient.h"
#include "support/authemulatortest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {
class FirebaseAuthSignInTest : public AuthEmulatorTest
{
protected:
    void SetUp() override
    {
        AuthEmulatorTest::SetUp();
        if (HasFatalFailure())
            return;
        userFile = AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json");
    }

    std::unique_ptr<FirebaseAuth> makeAuth(const QString& apiKey = QStringLiteral("fake-api-key"))
    {
        return std::make_unique<FirebaseAuth>(
            http, [apiKey] { return apiKey; }, userFile, [this] { return now; });
    }

    Expected<FirebaseUser> signIn(FirebaseAuth& auth)
    {
        std::optional<Expected<FirebaseUser>> result;
        auth.signInAnonymously([&](const std::optional<FirebaseUser>& user, const QString& error) {
            result = user ? Expected<FirebaseUser>(*user) : Expected<FirebaseUser>::failure(error);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kAnswerTimeoutMs));
        return result.value_or(Expected<FirebaseUser>::failure(QStringLiteral("no answer")));
    }

    Expected<QString> token(FirebaseAuth& auth, bool force = false)
    {
        std::optional<Expected<QString>> result;
        auth.fetchIdToken([&](const Expected<QString>& answer) { result = answer; }, force);
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kAnswerTimeoutMs));
        return result.value_or(Expected<QString>::failure(QStringLiteral("no answer")));
    }

    void writeUserFile(const QString& uid, const QString& refreshToken)
    {
        QFile file(userFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject { { "uid", uid }, { "refreshToken", refreshToken } })
                       .toJson());
    }

    QNetworkAccessManager network;
    HttpClient http { &network };
    QString userFile;
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(FirebaseAuthSignInTest, AnonymousSignInCreatesAUserKeptOwnerOnlyAcrossInstances)
{
    auto auth = makeAuth();
    EXPECT_FALSE(auth->currentUser());
    const Expected<FirebaseUser> user = signIn(*auth);
    ASSERT_TRUE(user) << user.error().toStdString();
    EXPECT_FALSE(user->uid.isEmpty());
    EXPECT_EQ(emulator->accountCount(), 1);

    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(userFile).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    auto relaunched = makeAuth();
    ASSERT_TRUE(relaunched->currentUser());
    EXPECT_EQ(relaunched->currentUser()->uid, user->uid);
}

TEST_F(FirebaseAuthSignInTest, AKeptUserGetsAFreshTokenWithoutANewAccount)
{
    ASSERT_TRUE(signIn(*makeAuth()));
    auto relaunched = makeAuth();
    const Expected<QString> first = token(*relaunched);
    ASSERT_TRUE(first) << first.error().toStdString();
    EXPECT_FALSE(first->isEmpty());
    EXPECT_EQ(emulator->accountCount(), 1);

    // Close to its end the token is refreshed again; until then the same token serves.
    EXPECT_EQ(*token(*relaunched), *first);
    now += 3'600'000;
    const Expected<QString> later = token(*relaunched);
    ASSERT_TRUE(later);
    EXPECT_EQ(relaunched->currentUser()->uid, makeAuth()->currentUser()->uid);
}

TEST_F(FirebaseAuthSignInTest, ARevokedKeptUserIsSignedOut)
{
    writeUserFile(QStringLiteral("gone-user"), QStringLiteral("not-a-token"));
    auto auth = makeAuth();
    ASSERT_TRUE(auth->currentUser());
    const Expected<QString> result = token(*auth);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(),
        QStringLiteral("The user's credential is no longer valid. The user must sign in "
                       "again."));
    EXPECT_FALSE(auth->currentUser());
    EXPECT_FALSE(QFile::exists(userFile));
}

TEST_F(FirebaseAuthSignInTest, ServerRefusalsAndBadSettingsAreErrorsWithoutAUser)
{
    auto noKey = makeAuth(QString());
    const Expected<FirebaseUser> refused = signIn(*noKey);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), QStringLiteral("The API key of the cloud options is not valid."));
    EXPECT_FALSE(noKey->currentUser());

    AppSettings::store().setString(
        FirebaseEndpoints::kAuthKey, QStringLiteral("http://example.com/identitytoolkit"));
    const Expected<FirebaseUser> insecure = signIn(*makeAuth());
    ASSERT_FALSE(insecure);
    EXPECT_TRUE(insecure.error().contains(FirebaseEndpoints::kAuthKey));
    EXPECT_EQ(emulator->accountCount(), 0);
}
} // namespace
