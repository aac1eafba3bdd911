/*
 * Builds download URLs for storage objects in the form <endpoint>/v0/b/<bucket>/o/<prefix><escaped
 * object path>?alt=media&token=<user id>. downloadURL is where the endpoint setting, the bucket
 * and the stored user id meet, and every URL helper here goes through it. Numbered items are named
 * from a zero-based index as 1.png, 2.png and so on. The completion-style helpers call their
 * completion before returning, with nothing when no URL can be built.
 */
#include "model/child.h"
#include "model/globalvariablemanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/appsettings.h"
#include "platform/deploymentsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/log.h"
#include "services/firebasemanager.h"

namespace {

bool isControl(char32_t c)
{
    // Covers the C0 controls below 0x20, plus DEL and the C1 range up to 0x9F.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The bucket and the user id go into the URL as they are stored. They come from the options
// file and the sign-in server; one that could move the URL's path, query or fragment is
// refused rather than sent somewhere else.
bool isPlainURLPart(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        if (isControl(c) || QChar::isSpace(c) || c == U'/' || c == U'?' || c == U'#' || c == U'&')
            return false;
    }
    return true;
}

QString itemFile(qsizetype index)
{
    return QString::number(index + 1) + QStringLiteral(".png");
}

std::optional<QUrl> numberedURL(
    const QString& prefix, const QString& category, const QString& folder, qsizetype index)
{
    // A negative index gives no URL. Category "Nature", folder "/thumbnails/" and index 2 give the
    // object path Nature/thumbnails/3.png.
    if (index < 0)
        return std::nullopt;
    return FirebaseManager::downloadURL(prefix, category + folder + itemFile(index));
}

} // namespace

QString FirebaseManager::escapeObjectPath(const QString& path)
{
    QString escaped;
    escaped.reserve(path.size() + path.size() / 4);
    for (const char32_t c : path.toUcs4()) {
        // '/' is escaped too, so the whole object path forms one segment after /o/; "a b/c"
        // becomes a%20b%2Fc.
        const bool escape =
            c == U' ' || c == U'/' || c == U'%' || c == U'?' || c == U'#' || isControl(c);
        const QString character = QString::fromUcs4(&c, 1);
        if (!escape) {
            escaped += character;
            continue;
        }
        // Each UTF-8 byte of the character becomes an upper-case %XX, so U+0085 becomes %C2%85.
        for (const char byte : character.toUtf8())
            escaped += QStringLiteral("%%1")
                           .arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'))
                           .toUpper();
    }
    return escaped;
}

QString FirebaseManager::bucketName()
{
    const std::optional<QString> stored =
        UserDefaultsManager::shared().string(UserDefaultsManager::kBucketIds);
    if (stored)
        return *stored;
    return DeploymentSettings::value(kDefaultBucketKey);
}

QString FirebaseManager::objectText(
    QString base, const QString& bucket, const QString& escapedPrefix, const QString& objectPath)
{
    // Trailing slashes are dropped so that a base ending in '/' does not give a doubled slash
    // before v0.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/v0/b/") + bucket + QStringLiteral("/o/") + escapedPrefix
        + escapeObjectPath(objectPath);
}

std::optional<QUrl> FirebaseManager::downloadURL(
    const QString& escapedPrefix, const QString& objectPath)
{
    const Expected<QUrl> endpoint = FirebaseEndpoints::storage();
    const QString bucket = bucketName();
    const QString userID =
        UserDefaultsManager::shared().string(UserDefaultsManager::kUserUID).value_or(QString());
    // The prefix is inserted as given and only the object path is escaped. A missing endpoint, or
    // a refused bucket or user id, gives no URL.
    if (!endpoint || !isPlainURLPart(bucket) || !isPlainURLPart(userID))
        return std::nullopt;
    const QString text =
        objectText(endpoint->toString(QUrl::FullyEncoded), bucket, escapedPrefix, objectPath)
        + QStringLiteral("?alt=media&token=") + userID;
    // Strict parsing turns any text that is still not a valid URL into no URL, instead of a
    // corrected one.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QUrl FirebaseManager::templateAssetURL(const Child& child) const
{
    return templateAssetURL(child, GlobalVariableManager::shared().validSelection());
}

QUrl FirebaseManager::templateAssetURL(
    const Child& child, const std::optional<TemplateSelection>& selected) const
{
    if (!selected) {
        logLine(QStringLiteral("Error: Missing template information"));
        return emptyFileURL();
    }
    if (child.isText() || child.fills.isEmpty())
        return emptyFileURL();
    // Every "images/" in the first fill's source is removed, so images/photo.png under template
    // Spring is fetched as Spring/assets/photo.png.
    const QString file = QString(child.fills.first().src).remove(QStringLiteral("images/"));
    // A fill without a picture (a plain rectangle) has no asset to fetch.
    if (file.isEmpty())
        return emptyFileURL();
    return downloadURL(kTemplatesPrefix, selected->name + QStringLiteral("/assets/") + file)
        .value_or(emptyFileURL());
}

void FirebaseManager::thumbnailURL(const QString& escapedPrefix,
    const QString& category,
    qsizetype index,
    const URLCompletion& completion) const
{
    // Thumbnails sit under <category>/thumbnails/, while backgrounds and category stickers sit
    // directly under <category>/.
    completion(numberedURL(escapedPrefix, category, QStringLiteral("/thumbnails/"), index));
}

void FirebaseManager::backgroundURL(
    const QString& category, qsizetype index, const URLCompletion& completion) const
{
    completion(numberedURL(kBackgroundPrefix, category, QStringLiteral("/"), index));
}

void FirebaseManager::stickerThumbnailURL(
    const QString& name, const URLCompletion& completion) const
{
    completion(downloadURL(kStickerThumbnailPrefix, name + QStringLiteral(".png")));
}

void FirebaseManager::categoryStickerURL(
    const QString& category, qsizetype index, const URLCompletion& completion) const
{
    completion(numberedURL(kCategoryStickerPrefix, category, QStringLiteral("/"), index));
}
