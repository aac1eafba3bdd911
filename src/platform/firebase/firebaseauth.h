#pragma once

#include "platform/expected.h"
#include "platform/firebase/firebaseendpoints.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class HttpClient;
class HttpResult;

struct FirebaseUser
{
    QString uid;
    QString refreshToken;
};

// Anonymous sign-in over the Identity Toolkit REST API and the secure-token endpoint. The
// current user (its id and refresh token) is kept in a 0600 file of the private data folder
// and survives launches; the short-lived ID token stays in memory. Completions run later, on
// the main thread.
class FirebaseAuth : public QObject
{
    Q_OBJECT
public:
    // The new user; or no user with the error's description; or neither, when the server
    // answered without a user.
    using UserCompletion =
        std::function<void(const std::optional<FirebaseUser>& user, const QString& error)>;
    using TokenCompletion = std::function<void(const Expected<QString>& idToken)>;

    // The API key is read when a request is made, so the options may be configured later.
    FirebaseAuth(
        HttpClient& http, std::function<QString()> apiKey, QString userFile, CloudClock clock);

    // Wired to the shared HTTP client, the configured options and <data>/FirebaseUser.json.
    [[nodiscard]] static FirebaseAuth& shared();

    [[nodiscard]] std::optional<FirebaseUser> currentUser() const;
    // Creates a new anonymous user and makes it the current one.
    void signInAnonymously(UserCompletion completion);
    // A valid ID token of the current user, refreshed when it is missing or about to expire.
    // A refresh that the server refuses for good (deleted or disabled user, revoked token)
    // signs the user out, so the next launch creates a new one.
    void fetchIdToken(TokenCompletion completion, bool forceRefresh = false);
    void signOut();

private:
    void refresh();
    void finishRefresh(const Expected<QString>& token);
    void adoptTokens(const QString& uid,
        const QString& idToken,
        const QString& refreshToken,
        const QString& expiresIn);
    [[nodiscard]] std::optional<FirebaseUser> readUserFile() const;
    void writeUserFile(const FirebaseUser& user) const;

    HttpClient& m_http;
    std::function<QString()> m_apiKey;
    QString m_userFile;
    CloudClock m_clock;
    std::optional<FirebaseUser> m_user;
    QString m_idToken;
    std::int64_t m_idTokenExpiresAt = 0;
    bool m_refreshing = false;
    QList<TokenCompletion> m_waitingForToken;
};

// Readable descriptions of cloud failures, free of tokens and keys.
namespace FirebaseErrors {
[[nodiscard]] QString networkDescription();
// The REST error of an answer ({"error": {"message": ..., "status": ...}}) as a description.
[[nodiscard]] QString authDescription(const QByteArray& body, int status);
// The code of a REST error answer ("INVALID_REFRESH_TOKEN"), empty when there is none.
[[nodiscard]] QString errorCode(const QByteArray& body);
} // namespace FirebaseErrors
