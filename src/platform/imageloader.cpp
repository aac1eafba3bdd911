/*
 * Loads images for views and callers from file URLs inside allowed folders, the app's qrc
 * resources and https or loopback http addresses, decoding off the main thread and caching results
 * in memory by URL plus cover size. setImage and load answer from memory at once when they can;
 * otherwise request joins or opens a Pending entry for that key, and only its first waiter starts
 * a local read, or a disk-cache read that falls back to one download per address. Every path ends
 * on the main thread in finish, which caches and delivers to each waiter, and each queued step
 * first checks that the m_alive token has not expired.
 */
#include "platform/imageloader.h"

#include "platform/apppaths.h"
#include "platform/budgeteddecode.h"
#include "platform/http/httpclient.h"
#include "platform/imagediskcache.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/view/imageview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QImageReader>

#include <algorithm>

namespace {
// The fully encoded form keys the memory cache, the disk cache and the download shared by one
// address.
QString keyOf(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

// The URL as a log line may show it: no query, fragment or user information.
QString shown(const QUrl& url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isUnder(const QString& path, const QString& folder)
{
    // The slash keeps /data2/x from counting as under /data; an empty folder is refused because it
    // would clean to a bare slash, the prefix of every absolute path.
    return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Inside one of the folders both as written and with every link resolved.
bool isInsideFolders(const QString& localPath, const QStringList& folders)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(localPath).absoluteFilePath());
    const QString resolved = QFileInfo(cleaned).canonicalFilePath(); // empty when missing
    for (const QString& folder : folders) {
        const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
        // Both the written path and, when the file exists, its link-resolved path must lie under
        // the folder, so a link inside it pointing out is refused; a folder that does not exist
        // resolves empty and admits no existing file.
        if (isUnder(cleaned, folder) && (resolved.isEmpty() || isUnder(resolved, resolvedFolder)))
            return true;
    }
    return false;
}

bool covers(const QImage& image, QSize cover)
{
    return image.width() >= cover.width() && image.height() >= cover.height();
}

// Whether the image decoded for `cover` is the whole picture: the decoder gives one smaller
// than the room asked for only at its own full size. One that fills the room turned on its
// side is a photo scaled before its orientation tag turned it, whatever size it is.
bool isWholePicture(const QImage& image, QSize cover)
{
    // For cover 120x60, an 80x40 image covers neither way and is whole; a 60x120 one fills the
    // room turned and is not.
    return !covers(image, cover) && !covers(image, cover.transposed());
}

// Kilobytes rounded down plus one, so even a tiny image has a cost: a 100x100 ARGB32 image of
// 40,000 bytes costs 39 + 1 = 40, the unit of memoryCacheKb.
int costKb(const QImage& image)
{
    return int(image.sizeInBytes() / 1024) + 1;
}

// The app's own pictures, our SVG drawings among them, are no outside input: Qt's reader of
// whatever format they are in reads them.
Expected<QImage> readOwnResource(QIODevice& file)
{
    // With no format given the reader picks one itself, and no scan check or cover scaling
    // applies.
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return Expected<QImage>::failure(QStringLiteral("not decodable"));
    return image;
}

QString failureLine(const QUrl& url, const QString& reason)
{
    return QStringLiteral("Image load failed: %1 (%2)").arg(shown(url), reason);
}
} // namespace

ImageLoader::ImageLoader(Dependencies dependencies)
    : m_deps(std::move(dependencies))
{
    m_memory.setMaxCost(m_deps.limits.memoryCacheKb);
}

ImageLoader::~ImageLoader()
{
    // Expiring the token first makes every queued background result and HTTP completion, those
    // these cancels bring about included, return without touching the loader.
    m_alive.reset();
    if (m_deps.http) {
        for (const quint64 id : std::as_const(m_downloads))
            m_deps.http->cancel(id);
    }
}

ImageLoader& ImageLoader::shared()
{
    // Made once and never deleted, so no destructor runs at exit; local files are read only under
    // the data folder.
    static ImageLoader* const instance = new ImageLoader(Dependencies {
        &HttpClient::shared(),
        [] { return AppPaths::imageCacheFolder(); },
        [] { return QStringList { AppPaths::dataFolder() }; },
        {},
    });
    return *instance;
}

// An empty URL, or a file URL with no local path, is Ignored and fails quietly; an invalid one is
// Refused. Other schemes need a host and an HttpClient, and then only https, or http to a loopback
// host, is fetched.
ImageLoader::Source ImageLoader::sourceOf(const QUrl& url) const
{
    if (url.isEmpty())
        return Source::Ignored;
    if (!url.isValid())
        return Source::Refused;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file")) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            return Source::Ignored;
        // Without a fileFolders function the list is empty and every file URL is refused.
        const QStringList folders = m_deps.fileFolders ? m_deps.fileFolders() : QStringList();
        return isInsideFolders(path, folders) ? Source::LocalFile : Source::Refused;
    }
    if (scheme == QLatin1String("qrc"))
        return url.path().isEmpty() ? Source::Refused : Source::Resource;
    if (url.host().isEmpty() || !m_deps.http)
        return Source::Refused;
    if (scheme == QLatin1String("https"))
        return Source::Network;
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return Source::Network;
    return Source::Refused;
}

bool ImageLoader::isAllowed(const QUrl& url) const
{
    const Source source = sourceOf(url);
    return source != Source::Ignored && source != Source::Refused;
}

ImageLoader::Wanted ImageLoader::wanted(const QUrl& url, QSize cover)
{
    Wanted result { keyOf(url), keyOf(url), url, cover.isEmpty() ? QSize() : cover };
    // A space never stands in an encoded URL, so no other URL's key looks like this.
    if (!result.cover.isEmpty())
        result.key += QStringLiteral(" %1x%2").arg(cover.width()).arg(cover.height());
    return result;
}

QImage ImageLoader::cachedImage(const QUrl& url, QSize cover) const
{
    const Wanted target = wanted(url, cover);
    if (const QImage* hit = m_memory.object(target.key))
        return *hit;
    // The whole picture is what a smaller one is decoded to for any larger room.
    const QImage* whole = target.cover.isEmpty() ? nullptr : m_memory.object(target.urlKey);
    // With cover 100x100 a cached whole 80x60 is returned, as a decode for that room would give
    // the same 80x60; a whole 400x300 is not, since a smaller decode is wanted.
    return whole && !covers(*whole, target.cover) ? *whole : QImage();
}

void ImageLoader::clearMemoryCache()
{
    m_memory.clear();
}

bool ImageLoader::isLoading(const QUrl& url) const
{
    const QString urlKey = keyOf(url);
    // An entry whose waiters were all cancelled keeps running but no longer counts as loading.
    return std::any_of(m_pending.cbegin(), m_pending.cend(), [&urlKey](const Pending& pending) {
        return pending.urlKey == urlKey && !pending.waiters.isEmpty();
    });
}

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view,
    const QUrl& url,
    const QImage& placeholder,
    Completion done,
    QSize cover)
{
    if (!view)
        return;
    // Drops this view's earlier waiter, so a result still on its way for an older URL never lands
    // here.
    cancel(*view);
    const QImage hit = cachedImage(url, cover);
    // A hit is shown and reported inside this call, with ok true.
    if (!hit.isNull()) {
        view->setImage(hit);
        view->setImageUrl(url);
        if (done)
            done(hit, true);
        return;
    }
    view->setImage(placeholder);
    view->setImageUrl(url);
    Waiter waiter;
    waiter.view = view;
    waiter.viewKey = view.get();
    // A later change of the view's generation makes deliver skip this waiter.
    waiter.generation = view->contentGeneration();
    waiter.done = std::move(done);
    request(url, cover, std::move(waiter));
}

void ImageLoader::load(const QUrl& url, QObject* context, Completion done, QSize cover)
{
    const QImage hit = cachedImage(url, cover);
    if (!hit.isNull()) {
        if (done)
            done(hit, true);
        return;
    }
    Waiter waiter;
    // Records that a context was given, so deliver can tell a context that now reads null from
    // none at all.
    waiter.guarded = context != nullptr;
    waiter.context = context;
    waiter.done = std::move(done);
    request(url, cover, std::move(waiter));
}

void ImageLoader::cancel(const ImageView& view)
{
    for (Pending& pending : m_pending) {
        // Only the waiters go; the read, download or decode goes on and finish still caches its
        // image.
        pending.waiters.removeIf([&view](const Waiter& waiter) { return waiter.viewKey == &view; });
    }
}

void ImageLoader::request(const QUrl& url, QSize cover, Waiter waiter)
{
    const Source source = sourceOf(url);
    // Ignored and Refused answer before this returns, with a null image; only Refused is logged.
    if (source == Source::Ignored || source == Source::Refused) {
        if (source == Source::Refused)
            logLine(QStringLiteral("Image refused: ") + shown(url));
        deliver(waiter, QImage(), false);
        return;
    }
    const Wanted target = wanted(url, cover);
    // Checked before operator[], which inserts the entry; a second request for the same key only
    // adds its waiter.
    const bool started = m_pending.contains(target.key);
    Pending& pending = m_pending[target.key];
    pending.urlKey = target.urlKey;
    pending.cover = target.cover;
    pending.waiters.append(std::move(waiter));
    if (started)
        return;
    switch (source) {
    case Source::Resource:
        readLocal(target, QLatin1Char(':') + url.path(), source);
        break;
    case Source::LocalFile:
        readLocal(target, url.toLocalFile(), source);
        break;
    default:
        readDiskCacheOrDownload(target);
        break;
    }
}

void ImageLoader::readLocal(const Wanted& target, const QString& path, Source source)
{
    const std::weak_ptr<int> alive = m_alive;
    const Limits limits = m_deps.limits;
    const bool ownResource = source == Source::Resource;
    const QString key = target.key;
    const QUrl url = target.url;
    const QSize cover = target.cover;
    // The lambda gets copies of all it needs; this is used only back on the main thread, once
    // alive shows the loader still exists.
    MainQueue::background([this, alive, limits, key, path, url, cover, ownResource] {
        QFile file(path);
        QString failure;
        QImage image;
        if (!file.open(QIODevice::ReadOnly)) {
            failure = failureLine(url, QStringLiteral("not readable"));
        } else if (file.size() > limits.maxDownloadBytes) {
            failure = failureLine(url, QStringLiteral("file too large"));
        } else {
            // The app's own resources skip BudgetedDecode and the cover, so they are read at full
            // size.
            const Expected<QImage> decoded = ownResource
                ? readOwnResource(file)
                : BudgetedDecode::decode(file, limits.decode, cover);
            if (decoded)
                image = decoded.value();
            else
                failure = failureLine(url, decoded.error());
        }
        MainQueue::async([this, alive, key, image, failure] {
            if (!alive.expired())
                finish(key, image, failure);
        });
    });
}

void ImageLoader::readDiskCacheOrDownload(const Wanted& target)
{
    const std::weak_ptr<int> alive = m_alive;
    const ImageDecoder::Limits limits = m_deps.limits.decode;
    // Asked for on the main thread; an empty folder disables the disk cache, so nothing is found
    // and a download follows.
    const QString folder = m_deps.diskCacheFolder ? m_deps.diskCacheFolder() : QString();
    MainQueue::background([this, alive, limits, target, folder] {
        const ImageDiskCache disk(folder);
        const QByteArray stored = disk.read(target.urlKey);
        QImage image;
        if (!stored.isEmpty()) {
            const Expected<QImage> decoded = BudgetedDecode::decode(stored, limits, target.cover);
            if (decoded)
                image = decoded.value();
            else
                disk.remove(target.urlKey); // a damaged copy: fetch it again
        }
        MainQueue::async([this, alive, target, folder, image] {
            if (alive.expired())
                return;
            if (!image.isNull())
                finish(target.key, image, {});
            else
                download(target, folder);
        });
    });
}

void ImageLoader::download(const Wanted& target, const QString& diskFolder)
{
    // One download an address, whatever sizes of it are waiting.
    QList<Wanted>& waiting = m_awaitingBody[target.urlKey];
    waiting.append(target);
    // A later size of the same URL only waits for the body the first one's download brings.
    if (waiting.size() > 1)
        return;
    const QString urlKey = target.urlKey;
    const QUrl url = target.url;
    HttpRequest request;
    request.url = url;
    request.maxBodyBytes = m_deps.limits.maxDownloadBytes;
    request.idleTimeoutMs = m_deps.limits.idleTimeoutMs;
    request.totalTimeoutMs = m_deps.limits.totalTimeoutMs
        ? *m_deps.limits.totalTimeoutMs
        : DeploymentSettings::integer(kTotalTimeoutKey);
    const std::weak_ptr<int> alive = m_alive;
    const quint64 id = m_deps.http->send(
        request, [this, alive, urlKey, url, diskFolder](const HttpResult& result) {
            if (alive.expired())
                return;
            m_downloads.remove(urlKey);
            // Every size waiting on this address is taken at once; on failure each gets the same
            // line, on success each decodes the body for its own cover.
            const QList<Wanted> targets = m_awaitingBody.take(urlKey);
            QString failure;
            if (result.isError())
                failure = failureLine(url, result.error().text);
            else if (!result.response().isSuccess())
                failure = failureLine(url, QStringLiteral("HTTP %1").arg(result.response().status));
            // Only the first target passes the disk folder, so the body is written to disk once.
            for (qsizetype i = 0; i < targets.size(); ++i) {
                if (failure.isEmpty())
                    decodeDownloaded(
                        targets.at(i), result.response().body, i == 0 ? diskFolder : QString());
                else
                    finish(targets.at(i).key, {}, failure);
            }
        });
    // A completion never runs inside send, so this insert comes before the completion's remove.
    m_downloads.insert(urlKey, id);
}

void ImageLoader::decodeDownloaded(
    const Wanted& target, const QByteArray& body, const QString& diskFolder)
{
    const std::weak_ptr<int> alive = m_alive;
    const ImageDecoder::Limits limits = m_deps.limits.decode;
    MainQueue::background([this, alive, limits, target, body, diskFolder] {
        const Expected<QImage> decoded = BudgetedDecode::decode(body, limits, target.cover);
        // Bytes reach the disk cache only once they decoded, so a body that cannot be decoded is
        // never stored.
        if (decoded)
            ImageDiskCache(diskFolder).write(target.urlKey, body);
        const QImage image = decoded ? decoded.value() : QImage();
        const QString failure = decoded ? QString() : failureLine(target.url, decoded.error());
        MainQueue::async([this, alive, key = target.key, image, failure] {
            if (!alive.expired())
                finish(key, image, failure);
        });
    });
}

void ImageLoader::finish(const QString& key, const QImage& image, const QString& failure)
{
    const auto it = m_pending.find(key);
    if (it == m_pending.end())
        return;
    // Moved out and erased before delivery, so a completion asking for the same key again opens a
    // new entry rather than joining this finished one.
    const QList<Waiter> waiters = std::move(it->waiters);
    const QString urlKey = it->urlKey;
    const QSize cover = it->cover;
    m_pending.erase(it);
    const bool ok = !image.isNull() && failure.isEmpty();
    if (ok) {
        // An image decoded for a cover but smaller than it both ways is the whole picture, also
        // kept under the bare URL key so other rooms reuse it through cachedImage.
        m_memory.insert(key, new QImage(image), costKb(image));
        if (!cover.isEmpty() && isWholePicture(image, cover) && !m_memory.contains(urlKey))
            m_memory.insert(urlKey, new QImage(image), costKb(image)); // it is the whole picture
    } else {
        // Logged once per key, however many waiters share the failure.
        logLine(failure);
    }
    for (const Waiter& waiter : waiters)
        deliver(waiter, image, ok);
}

void ImageLoader::deliver(const Waiter& waiter, const QImage& image, bool ok)
{
    if (waiter.viewKey) {
        // A view that is gone or shows other content since the request gets nothing, not even its
        // completion.
        const std::shared_ptr<ImageView> view = waiter.view.lock();
        if (!view || view->contentGeneration() != waiter.generation)
            return;
        // On failure the view keeps its placeholder while the completion still runs with a null
        // image and ok false.
        if (ok)
            view->setImage(image);
    } else if (waiter.guarded && !waiter.context) {
        return;
    }
    if (waiter.done)
        waiter.done(ok ? image : QImage(), ok);
}
