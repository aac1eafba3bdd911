/*
 * Gets a Firebase user, reusing the signed-in one or else signing in anonymously, records its uid,
 * and then downloads three catalogue index files and keeps each one in the user defaults. signIn
 * leads to storeUserID, which leads to fetchIndexFiles. After that, each index file goes on alone
 * through storeIndexFile's download callback and keepIndexFile on a background thread. The
 * services come from m_dependencies when they are set there, otherwise from the shared instances.
 */
#include "model/catalogbounds.h"
#include "model/jsonfields.h"
#include "model/userdefaultsmanager.h"
#include "platform/firebase/firebaseauth.h"
#include "platform/firebase/firebasestorage.h"
#include "platform/http/httpclient.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/utf8.h"
#include "services/firebasemanager.h"

namespace {
// Keeps a root index file that is UTF-8 and passes its check; safe on any thread.
void keepIndexFile(const QString& fileName,
    const QString& key,
    Status (*check)(const QJsonObject& catalogue),
    const QByteArray& data)
{
    // Both results are needed: the object is what gets checked, but the text as downloaded is what
    // gets stored. A file that fails either step is only logged, and the value stored before stays
    // as it was.
    const std::optional<QString> text = Utf8::decodeStrict(data);
    const Expected<QJsonObject> object = JsonFields::parseObject(data);
    if (!text || !object) {
        logLine(QStringLiteral("Failed to process ") + fileName);
        return;
    }
    if (const Status checked = check(*object); !checked) {
        logLine(QStringLiteral("Failed to process ") + fileName + QStringLiteral(": ")
            + checked.error());
        return;
    }
    UserDefaultsManager::shared().setString(key, *text);
}
} // namespace

FirebaseAuth& FirebaseManager::auth() const
{
    return m_dependencies.auth ? *m_dependencies.auth : FirebaseAuth::shared();
}

FirebaseStorage& FirebaseManager::storage() const
{
    return m_dependencies.storage ? *m_dependencies.storage : FirebaseStorage::shared();
}

HttpClient& FirebaseManager::http() const
{
    return m_dependencies.http ? *m_dependencies.http : HttpClient::shared();
}

void FirebaseManager::signIn()
{
    // An existing session skips the network round trip and goes straight on to storing the uid.
    if (const std::optional<FirebaseUser> user = auth().currentUser()) {
        userUID = user->uid;
        storeUserID();
        return;
    }
    const std::weak_ptr<int> alive = m_lifetime;
    auth().signInAnonymously(
        [this, alive](const std::optional<FirebaseUser>& user, const QString& error) {
            if (!error.isEmpty()) {
                logLine(QStringLiteral("Error during anonymous login: ") + error);
                return;
            }
            if (!user) {
                logLine(QStringLiteral("Anonymous login failed: No user returned."));
                return;
            }
            // This is checked after the two failure logs, so those are still reported. Once
            // m_lifetime has been released, the callback returns without touching this.
            if (alive.expired())
                return;
            userUID = user->uid;
            storeUserID();
        });
}

void FirebaseManager::storeUserID()
{
    // Reads the current user again rather than using userUID, so it logs and stops if the session
    // is gone by now.
    const std::optional<FirebaseUser> user = auth().currentUser();
    if (!user) {
        logLine(QStringLiteral("No user available to fetch token."));
        return;
    }
    UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, user->uid);
    fetchIndexFiles();
}

void FirebaseManager::fetchIndexFiles()
{
    // The three downloads start together and may finish in any order. The background and sticker
    // indexes share the tools catalogue check.
    storeIndexFile(QStringLiteral("templates.json"),
        UserDefaultsManager::kTemplateJson,
        &CatalogBounds::checkHomeCatalog);
    storeIndexFile(QStringLiteral("background.json"),
        UserDefaultsManager::kBackgroundJson,
        &CatalogBounds::checkToolsCatalog);
    storeIndexFile(QStringLiteral("sticker.json"),
        UserDefaultsManager::kStickerJson,
        &CatalogBounds::checkToolsCatalog);
}

void FirebaseManager::storeIndexFile(
    const QString& fileName, const QString& key, IndexFileCheck check)
{
    // The callback captures the names by value because this function returns before the download
    // ends.
    storage().getData(
        fileName, kMaxIndexFileBytes, [fileName, key, check](const Expected<QByteArray>& data) {
            if (!data) {
                logLine(QStringLiteral("Error downloading ") + fileName + QStringLiteral(": ")
                    + data.error());
                return;
            }
            // Checking a catalogue and rewriting the settings file with it (which waits for the
            // disk) take longer than a frame; the user defaults may be written from any thread.
            MainQueue::background([fileName, key, check, data = *data] {
                keepIndexFile(fileName, key, check, data);
            });
        });
}
