#pragma once

#include "platform/deploymentsettings.h"
#include "platform/expected.h"
#include "platform/fileurl.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct Child;
struct TemplateSelection;
class QJsonObject;
class FirebaseAuth;
class FirebaseStorage;
class HttpClient;
class HttpResult;

// The app's one gateway to the cloud project: download URLs of the catalogue's objects, and
// (in source files of their own) sign-in, the root index refresh and the design-file download.
// One process-wide instance; every operation is called on the main thread.
class FirebaseManager
{
public:
    FirebaseManager(const FirebaseManager&) = delete;
    FirebaseManager& operator=(const FirebaseManager&) = delete;

    [[nodiscard]] static FirebaseManager& shared();

    // --- Download URLs (firebasemanager_urls.cpp) ---
    //
    // Every object of the catalogue except the three root index files is fetched by its REST
    // download URL: <storage endpoint>/v0/b/<bucket>/o/<escaped object path>?alt=media&token=
    // <user id>. The bucket ("bucketids", else the default-bucket setting) and the user id
    // ("userUID", else empty) are read from the user defaults at every call. The builders that
    // take a completion call it exactly once, before they return, with the URL or with nothing
    // when no URL can be built. URLs carry the user id: never print them.

    using URLCompletion = std::function<void(const std::optional<QUrl>& url)>;

    // The setting that names the bucket used while "bucketids" has never been stored.
    static inline const QString kDefaultBucketKey = DeploymentSettings::kDefaultStorageBucketKey;

    // The escaped prefixes of the object paths.
    static inline const QString kTemplatesPrefix = QStringLiteral("v1%2Ftemplates%2F");
    static inline const QString kBackgroundPrefix = QStringLiteral("background%2F");
    static inline const QString kStickerThumbnailPrefix = QStringLiteral("stickers%2Fthumbnail%2F");
    static inline const QString kCategoryStickerPrefix = QStringLiteral("stickers%2FCategories%2F");

    // Percent-encodes " " and "/" (which make the object path one segment of the URL) and also
    // "%", "?", "#" and control characters, which would otherwise change or break the URL.
    // Every other character is kept as it is.
    [[nodiscard]] static QString escapeObjectPath(const QString& path);
    // The download URL of `objectPath` (escaped here) behind the already escaped prefix, or
    // nothing when the text does not parse as a URL, the endpoint setting is not allowed, or the
    // stored bucket or user id holds a character that would move the URL's path, query or
    // fragment (a blank, a control character, "/", "?", "#" or "&").
    [[nodiscard]] static std::optional<QUrl> downloadURL(
        const QString& escapedPrefix, const QString& objectPath);
    // The bucket the URLs name.
    [[nodiscard]] static QString bucketName();
    // A file URL of the empty path: the "no picture" source.
    [[nodiscard]] static QUrl emptyFileURL() { return FileURL::empty(); }

    // v1/templates/<selected template>/assets/<file of the first fill>, with every "images/"
    // taken out of the fill's src; the empty file URL for a text layer, a layer without fills,
    // no selected template (after "Error: Missing template information") or no URL.
    [[nodiscard]] QUrl templateAssetURL(const Child& child) const;
    // The same for a selection the caller has already read.
    [[nodiscard]] QUrl templateAssetURL(
        const Child& child, const std::optional<TemplateSelection>& selected) const;
    // <escaped prefix><category>/thumbnails/<index + 1>.png
    void thumbnailURL(const QString& escapedPrefix,
        const QString& category,
        qsizetype index,
        const URLCompletion& completion) const;
    // background/<category>/<index + 1>.png
    void backgroundURL(
        const QString& category, qsizetype index, const URLCompletion& completion) const;
    // stickers/thumbnail/<name>.png
    void stickerThumbnailURL(const QString& name, const URLCompletion& completion) const;
    // stickers/Categories/<category>/<index + 1>.png
    void categoryStickerURL(
        const QString& category, qsizetype index, const URLCompletion& completion) const;

    // --- Dependencies ---
    //
    // The shared instance uses the shared clients; tests give their own. Empty members take
    // the shared ones.
    struct Dependencies
    {
        FirebaseAuth* auth = nullptr;
        FirebaseStorage* storage = nullptr;
        HttpClient* http = nullptr;
        // Free bytes of the volume holding a folder, or why they cannot be read.
        std::function<std::optional<std::int64_t>(const QString& folder, QString* error)>
            volumeFreeBytes;
    };
    explicit FirebaseManager(Dependencies dependencies)
        : m_dependencies(std::move(dependencies))
    { }

    // --- Sign-in and root index refresh (firebasemanager_signin.cpp) ---

    // The user id of the last sign-in, kept in memory; the URL builders read "userUID".
    std::optional<QString> userUID;

    // Reuses the kept user or signs in anonymously, then stores the id and refreshes the
    // three root index files. Returns at once; failures only print.
    void signIn();
    void storeUserID();
    // "templates.json", "background.json" and "sticker.json" into "templateJson",
    // "backgroundJson" and "stickerJson". A text is stored only when it is UTF-8 and a JSON
    // object that decodes as its catalogue within the catalogue's bounds, so a broken or
    // absurd file never replaces the last good catalogue. Each text is checked and stored on a
    // pooled thread.
    void fetchIndexFiles();
    // Root index files larger than this are refused. A catalogue lists categories of some 80
    // bytes each, a few kilobytes in all; this holds more than a thousand. Each text is kept in
    // the user defaults (whose file every later setting rewrites whole) and decoded again
    // whenever its screen is built: megabytes would hold the window each time.
    static constexpr std::int64_t kMaxIndexFileBytes = 128 * 1024;

    // --- Design-file download (firebasemanager_download.cpp) ---

    using DownloadCompletion = std::function<void(bool success)>;

    static inline const QString kDownloadIdleTimeoutKey =
        DeploymentSettings::kTemplateDownloadIdleTimeoutKey;
    static inline const QString kDownloadTotalTimeoutKey =
        DeploymentSettings::kTemplateDownloadTotalTimeoutKey;
    static constexpr std::int64_t kMinimumFreeSpace = 10'485'760;

    // Downloads v1/templates/<selected name>/jsons/<selected number>.json into
    // jsons/Thumbnails/<name>/<number>.json of the documents folder. The completion runs once:
    // before the call returns when the download is refused, otherwise later on the main
    // thread. The body streams into a temporary file beside the destination, which replaces
    // an older copy in one rename only after it parsed as JSON.
    void downloadTemplateJSON(const DownloadCompletion& completion);
    // The same for a selection the caller has already read.
    void downloadTemplateJSON(
        const std::optional<TemplateSelection>& selected, const DownloadCompletion& completion);
    // Free bytes of the documents volume, or nothing (after a line) when they cannot be read.
    [[nodiscard]] std::optional<std::int64_t> freeDiskSpace() const;
    // Checks the outcome of a transfer in order and moves the file; `result` is nothing when
    // the transfer ended with neither a transport error nor an HTTP answer. The completion runs
    // before the call returns when the transfer failed, otherwise later, once the file has been
    // read and checked on a pooled thread.
    void handleTemplateDownload(const std::optional<QString>& location,
        const std::optional<HttpResult>& result,
        const QString& category,
        int number,
        const DownloadCompletion& completion);

    // The download URL text up to its query, for lines that name a URL without its token.
    [[nodiscard]] static QString displayURL(
        const QString& escapedPrefix, const QString& objectPath);

private:
    FirebaseManager() = default;
    [[nodiscard]] FirebaseAuth& auth() const;
    [[nodiscard]] FirebaseStorage& storage() const;
    [[nodiscard]] HttpClient& http() const;
    // <base>/v0/b/<bucket>/o/<prefix><escaped object path>: a download URL up to its query.
    [[nodiscard]] static QString objectText(QString base,
        const QString& bucket,
        const QString& escapedPrefix,
        const QString& objectPath);
    // The last step of a download: a checked file replaces the design file of the template.
    void saveTemplateDownload(const QString& location,
        const QString& category,
        int number,
        const DownloadCompletion& completion);
    using IndexFileCheck = Status (*)(const QJsonObject& catalogue);
    void storeIndexFile(const QString& fileName, const QString& key, IndexFileCheck check);

    Dependencies m_dependencies;
    // Completions hold this weakly, so an answer that arrives after the manager is gone
    // stores nothing.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
