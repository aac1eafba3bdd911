#pragma once

#include "platform/deploymentsettings.h"
#include "platform/imagedecoder.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class HttpClient;
class ImageDiskCache;
class ImageView;
class QObject;

// Downloads, decodes and caches pictures named by URL and hands them to image views and
// widgets. Main thread only; reading files and decoding run on pooled threads.
//
// Which URLs load: https; http only to a loopback host; "qrc:" resources; file URLs only
// inside the app's own folders. Anything else is refused with one log line (without the
// query, which may carry a token). An empty URL, or a file URL without a path, is ignored
// quietly. Decoded pictures stay in a memory cache (hits are delivered before the call
// returns); downloaded bytes also go to a disk cache. One request per URL is in flight however
// many views wait for it. A caller that shows a picture smaller than it is names the size it
// needs (`cover`, in pixels): the picture is decoded down to the smallest size that still
// covers it, and cached as such beside any other size of it; the decoding of every size runs
// within the app's decode budget.
class ImageLoader final
{
public:
    using Completion = std::function<void(const QImage& image, bool ok)>;

    inline static const QString kTotalTimeoutKey =
        DeploymentSettings::kImageDownloadTotalTimeoutKey;

    struct Limits
    {
        ImageDecoder::Limits decode;
        qint64 maxDownloadBytes = 64 * 1024 * 1024;
        int memoryCacheKb = 256 * 1024;
        int idleTimeoutMs = 30'000;
        // None: the deployment setting, read when a download starts.
        std::optional<int> totalTimeoutMs;
    };

    struct Dependencies
    {
        HttpClient* http = nullptr; // not owned
        // The disk cache's folder, asked when a download starts; empty: no disk cache.
        std::function<QString()> diskCacheFolder;
        // The folders whose files may be loaded through file URLs.
        std::function<QStringList()> fileFolders;
        Limits limits;
    };

    explicit ImageLoader(Dependencies dependencies);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // The app's loader: the shared HTTP client, the image cache folder, the data folder.
    [[nodiscard]] static ImageLoader& shared();

    // Shows the picture of `url` in `view`. A memory-cache hit is set (and `done` runs) before
    // this returns. Otherwise the view shows `placeholder` and reports `url` as its imageUrl()
    // at once, and gets the picture later unless it was given another image or URL meanwhile.
    // On failure the placeholder stays. The view is held weakly. `done` does not run for a
    // view that was cancelled, replaced or destroyed. An empty `cover` keeps the full size.
    void setImage(const std::shared_ptr<ImageView>& view,
        const QUrl& url,
        const QImage& placeholder = {},
        Completion done = {},
        QSize cover = {});
    // Delivers the picture of `url` to `done`; nothing runs once `context` is gone. A
    // memory-cache hit, a refused or an ignored URL run `done` before this returns.
    void load(const QUrl& url, QObject* context, Completion done, QSize cover = {});
    // Forgets the view's pending load; its download still fills the caches.
    void cancel(const ImageView& view);

    // The decoded picture of `url` at the size for `cover` in the memory cache, or a null image.
    [[nodiscard]] QImage cachedImage(const QUrl& url, QSize cover = {}) const;
    void clearMemoryCache();
    // Whether any view or caller still waits for `url`, at any size.
    [[nodiscard]] bool isLoading(const QUrl& url) const;

    // Whether `url` may be loaded at all (false also for the quietly ignored empty URLs).
    [[nodiscard]] bool isAllowed(const QUrl& url) const;

private:
    enum class Source { Ignored, Refused, Network, Resource, LocalFile };
    struct Waiter
    {
        std::weak_ptr<ImageView> view;
        const ImageView* viewKey = nullptr;
        quint64 generation = 0;
        bool guarded = false;
        QPointer<QObject> context;
        Completion done;
    };
    struct Pending
    {
        QString urlKey;
        QSize cover;
        QList<Waiter> waiters;
    };
    // One picture at one size: the key of its memory-cache entry and of its pending load.
    struct Wanted
    {
        QString key;
        QString urlKey; // the key of its downloaded bytes
        QUrl url;
        QSize cover;
    };

    [[nodiscard]] Source sourceOf(const QUrl& url) const;
    [[nodiscard]] static Wanted wanted(const QUrl& url, QSize cover);
    void request(const QUrl& url, QSize cover, Waiter waiter);
    void readLocal(const Wanted& wanted, const QString& path, Source source);
    void readDiskCacheOrDownload(const Wanted& wanted);
    void download(const Wanted& wanted, const QString& diskFolder);
    // An empty folder: the bytes are not written to the disk cache (another size writes them).
    void decodeDownloaded(const Wanted& wanted, const QByteArray& body, const QString& diskFolder);
    void finish(const QString& key, const QImage& image, const QString& failure);
    static void deliver(const Waiter& waiter, const QImage& image, bool ok);

    Dependencies m_deps;
    QCache<QString, QImage> m_memory;
    QHash<QString, Pending> m_pending;
    QHash<QString, quint64> m_downloads; // running HTTP requests by the key of their bytes
    QHash<QString, QList<Wanted>> m_awaitingBody; // the sizes each running request is for
    // Work coming back from pooled threads or the HTTP client checks this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
