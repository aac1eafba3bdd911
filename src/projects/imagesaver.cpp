/*
 * Turns an edited image into files and photo-library entries, and reports each outcome with an
 * alert. Each public entry point captures what it needs, runs the encode and write as a JobQueue
 * job, and handles the WriteResult in that job's completion, where alerts, the PDF export picker
 * and the share sheet are queued on PresentationQueue. Where files go and what receives them come
 * from dependencies(), which fills any member a test left empty with the shared default. A PDF
 * save takes two steps: the file is written first, and its success or failure alert waits until
 * the export picker has closed.
 */
#include "projects/imagesaver.h"

#include "platform/atomicfile.h"
#include "platform/documentpaths.h"
#include "platform/fileopener.h"
#include "platform/jobqueue.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/pdfimagewriter.h"
#include "platform/photolibrary.h"
#include "platform/privatetempfiles.h"
#include "platform/ui/alertcontroller.h"
#include "platform/widgets/documentpicker.h"
#include "platform/widgets/sharesheet.h"
#include "projects/imageencoder.h"
#include "projects/presentationqueue.h"
#include "projects/saveimagevc.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QUuid>

#include <memory>
#include <utility>

namespace {
QString defaultSavedFolder()
{
    // Without a documents folder the result is an empty path, which saveImageFile reports as a
    // folder it could not create.
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    return documents ? *documents + QStringLiteral("/Data") : QString();
}

QString newFileName(SaveFormats format)
{
    // A fresh UUID for each save, upper-cased and without braces, so two saves get different names
    // in the same folder.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('.')
        + fileExtension(format);
}

using WriteResult = ImageSaver::WriteResult;

WriteResult failedWrite(const QString& error)
{
    // Only the error text decides between the two failures, so that the alert can name a full
    // disk.
    return AtomicFile::isDiskFull(error) ? WriteResult::DiskFull : WriteResult::Failed;
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes)
{
    // A failed write is logged with its path and then classified; the caller sees only the
    // WriteResult.
    if (Status written = AtomicFile::write(path, bytes); !written) {
        logLine(QStringLiteral("Failed to write ") + path + QStringLiteral(": ") + written.error());
        return failedWrite(written.error());
    }
    return WriteResult::Written;
}

// The shared copy; a shared PDF carries the picture as the chosen JPEG quality makes it.
WriteResult writeShared(
    const QImage& image, SaveFormats format, SaveQualities quality, const QString& path)
{
    if (format != SaveFormats::pdf)
        return ImageSaver::writeExport(image, format, quality, path);
    // The source image stays as the fallback when encoding or decoding fails, so the PDF is still
    // written, just without the quality's compression.
    QImage picture = image;
    if (const std::optional<QByteArray> jpeg =
            ImageEncoder::jpeg(image, compressionQuality(quality))) {
        const QImage decoded = QImage::fromData(*jpeg, "JPEG");
        if (!decoded.isNull()) {
            picture = decoded;
            // Decoded pixels come back at ratio 1; restoring the source's ratio keeps the
            // picture's device-independent size equal to the source's.
            picture.setDevicePixelRatio(image.devicePixelRatio());
        }
    }
    // Quality max is passed here because the chosen quality is already baked into the decoded
    // pixels.
    return ImageSaver::writeExport(picture, SaveFormats::pdf, SaveQualities::max, path);
}

// Adds the encoded picture to the photo library; a failure is only logged.
bool addToPhotos(PhotoLibrary& library, const QByteArray& bytes, SaveFormats format)
{
    // Bytes that QImage cannot read back are never offered to the library.
    if (QImage::fromData(bytes).isNull())
        return false;
    const Expected<QString> added = library.addPhoto(bytes, fileExtension(format));
    if (!added) {
        logLine(QStringLiteral("Failed to save to Photos: ") + added.error());
        return false;
    }
    return true;
}

std::optional<QByteArray> encodedForExport(
    const QImage& image, SaveFormats format, SaveQualities quality)
{
    std::optional<QByteArray> bytes = ImageEncoder::encode(image, format, quality);
    if (!bytes)
        logLine(QStringLiteral("Failed to encode the image as ") + rawValue(format));
    return bytes;
}

// The saved file and its copy in the photo library, from one encoding.
WriteResult writeWithPhotosCopy(const QImage& image,
    SaveFormats format,
    SaveQualities quality,
    const QString& path,
    PhotoLibrary& library)
{
    const std::optional<QByteArray> bytes = encodedForExport(image, format, quality);
    if (!bytes)
        return WriteResult::Failed;
    // The photo copy is tried only once the file is on disk, and a failed copy does not change the
    // result that the alert reports.
    const WriteResult written = writeBytes(path, *bytes);
    if (written == WriteResult::Written)
        addToPhotos(library, *bytes, format);
    return written;
}

std::unique_ptr<AlertController> makeAlert(const QString& titleKey, const QString& messageKey)
{
    // Both arguments are localization keys that pass through localized, not display text.
    auto alert = std::make_unique<AlertController>(localized(titleKey), localized(messageKey));
    alert->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    alert->setModalTransitionStyle(TransitionStyle::CrossDissolve);
    return alert;
}
} // namespace

ImageSaver& ImageSaver::shared()
{
    // Leaked, so the `this` captured by job completions and alert actions stays valid until the
    // process exits.
    static auto* const instance = new ImageSaver; // never destroyed
    return *instance;
}

void ImageSaver::setDependenciesForTests(Dependencies dependencies)
{
    m_dependencies = std::move(dependencies);
}

void ImageSaver::resetForTests()
{
    // Clears the shared instance's overrides, so every later lookup falls back to the defaults.
    shared().m_dependencies = {};
}

ImageSaver::Dependencies ImageSaver::dependencies() const
{
    // Works on a copy on each call: the stored overrides stay as the test set them, and the
    // defaults are looked up afresh each time.
    Dependencies result = m_dependencies;
    if (!result.savedFolder)
        result.savedFolder = defaultSavedFolder;
    if (!result.sharePath)
        result.sharePath = [](const QString& extension) {
            return PrivateTempFiles::newPath(extension);
        };
    if (!result.photoLibrary)
        result.photoLibrary = &PhotoLibrary::shared();
    if (!result.fileOpener)
        result.fileOpener = &FileOpener::shared();
    if (!result.openAppSettings)
        result.openAppSettings = [] {
            MediaAuthorization::shared().openSettings(MediaKind::photoLibraryAddOnly);
        };
    if (result.pickerDirectory.isEmpty()) {
        // The user's documents folder, made as the desktop makes it when an account has none.
        result.pickerDirectory =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The folder is created whenever the default is chosen, so the picker starts in an
        // existing folder as long as mkpath succeeds.
        QDir().mkpath(result.pickerDirectory);
    }
    return result;
}

ImageSaver::WriteResult ImageSaver::writeExport(
    const QImage& image, SaveFormats format, SaveQualities quality, const QString& path)
{
    if (format == SaveFormats::pdf) {
        if (Status written = PdfImageWriter::writeFile(image, path); !written) {
            logLine(QStringLiteral("Failed to create PDF: ") + written.error());
            return failedWrite(written.error());
        }
        return WriteResult::Written;
    }
    const std::optional<QByteArray> bytes = encodedForExport(image, format, quality);
    return bytes ? writeBytes(path, *bytes) : WriteResult::Failed;
}

void ImageSaver::saveImageFile(const QImage& image,
    SaveFormats format,
    SaveQualities quality,
    SaveImageVC* sheet,
    std::function<void()> savedAlertShown,
    PhotosCopy photosCopy)
{
    // The sheet may close before the job ends; the QPointer is null by then, and the rating popup
    // is skipped.
    const QPointer<SaveImageVC> weakSheet(sheet);
    const auto confirm = [this, format, weakSheet, savedAlertShown](WriteResult result) {
        if (result != WriteResult::Written) {
            showFailureAlert(result); // nothing follows a failure
            return;
        }
        showSuccessAlert(
            format,
            [weakSheet] {
                if (weakSheet)
                    weakSheet->showRatePopupOnce();
            },
            savedAlertShown);
    };
    const QString folder = dependencies().savedFolder();
    // On an empty folder or a failed mkpath, the failure goes through MainQueue::async, so confirm
    // runs after this call returns, just as it does on the job path.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        logLine(QStringLiteral("Failed to create the folder ") + folder);
        MainQueue::async([confirm] { confirm(WriteResult::Failed); });
        return;
    }
    const QString path = folder + QLatin1Char('/') + newFileName(format);
    if (format == SaveFormats::pdf) {
        // A PDF's write callback passes on failures only; on success confirm waits for the
        // picker's closed callback. Example: the write succeeds and the user cancels the picker,
        // so copyFailed is false and the success alert shows after the picker.
        exportPDF(
            image,
            path,
            [confirm](WriteResult written) {
                if (written != WriteResult::Written)
                    confirm(written);
            },
            [confirm](bool copyFailed) {
                confirm(copyFailed ? WriteResult::Failed : WriteResult::Written);
            });
        return;
    }
    const QString jobName = QStringLiteral("the export of ") + path;
    if (photosCopy == PhotosCopy::WithTheFile) {
        // The library is looked up here, before the job starts, and handed to the job as a
        // pointer.
        PhotoLibrary* library = dependencies().photoLibrary;
        JobQueue::shared().run<WriteResult>(
            [image, format, quality, path, library] {
                return writeWithPhotosCopy(image, format, quality, path, *library);
            },
            nullptr,
            confirm,
            jobName);
        return;
    }
    JobQueue::shared().run<WriteResult>(
        [image, format, quality, path] { return writeExport(image, format, quality, path); },
        nullptr,
        confirm,
        jobName);
}

void ImageSaver::saveToPhotos(AuthorizationStatus status,
    SaveFormats format,
    const QImage& image,
    SaveQualities quality,
    const std::function<void(bool saved)>& completion)
{
    // Completion is optional; every branch below ends in exactly one finish call, directly or as
    // the job's completion.
    const auto finish = [completion](bool saved) {
        if (completion)
            completion(saved);
    };
    switch (status) {
    case AuthorizationStatus::restricted:
    case AuthorizationStatus::denied:
        showPermissionAlert();
        return finish(false);
    // Not asked yet: nothing is written and no alert shows.
    case AuthorizationStatus::notDetermined:
        return finish(false);
    case AuthorizationStatus::authorized:
    case AuthorizationStatus::limited: // adding a picture needs no more than limited access
        break;
    }
    // PDFs are refused before any encoding is done.
    if (format == SaveFormats::pdf) {
        logLine(QStringLiteral("Saving PDF to Photos is not supported."));
        return finish(false);
    }
    PhotoLibrary* library = dependencies().photoLibrary;
    JobQueue::shared().run<bool>(
        [image, format, quality, library] {
            // An encoding failure yields false with no log line, unlike the file path, which logs
            // through encodedForExport.
            const std::optional<QByteArray> bytes = ImageEncoder::encode(image, format, quality);
            return bytes && addToPhotos(*library, *bytes, format);
        },
        nullptr,
        finish,
        QStringLiteral("the copy into the photo library"));
}

void ImageSaver::exportPDF(const QImage& image,
    const QString& path,
    std::function<void(WriteResult written)> written,
    std::function<void(bool copyFailed)> closed)
{
    JobQueue::shared().run<WriteResult>(
        [image, path] { return writeExport(image, SaveFormats::pdf, SaveQualities::max, path); },
        nullptr,
        [this, path, written = std::move(written), closed = std::move(closed)](WriteResult done) {
            // The picker is queued before `written` runs, so any alert the caller queues from
            // `written` comes after the picker.
            if (done == WriteResult::Written)
                presentPdfPicker(path, closed);
            if (written)
                written(done);
        },
        QStringLiteral("the export of ") + path);
}

void ImageSaver::presentPdfPicker(const QString& path, std::function<void(bool copyFailed)> closed)
{
    auto picker = std::make_unique<DocumentPicker>(path);
    picker->setDirectory(dependencies().pickerDirectory);
    picker->setCompletion(
        [this, closed = std::move(closed)](DocumentPicker::Outcome outcome, const QString&) {
            // Any outcome other than Failed reports false to `closed`.
            const bool failed = outcome == DocumentPicker::Outcome::Failed;
            if (closed)
                closed(failed);
            else if (failed)
                showFailureAlert();
        });
    PresentationQueue::shared().enqueue(std::move(picker));
}

void ImageSaver::shareImage(const QImage& image, SaveFormats format, SaveQualities quality)
{
    const Dependencies deps = dependencies();
    // A new private temporary path for each share, with the format's extension.
    const QString path = deps.sharePath(fileExtension(format));
    FileOpener* opener = deps.fileOpener;
    JobQueue::shared().run<WriteResult>(
        [image, format, quality, path] {
            const WriteResult written = writeShared(image, format, quality, path);
            if (written == WriteResult::Written)
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return written;
        },
        nullptr,
        [this, format, path, opener](WriteResult written) {
            if (written != WriteResult::Written) {
                showFailureAlert(written);
                return;
            }
            if (format == SaveFormats::pdf)
                presentPdfPicker(path, {});
            PresentationQueue::shared().enqueue(std::make_unique<ShareSheet>(path, *opener));
        },
        QStringLiteral("the shared copy ") + path);
}

void ImageSaver::showSuccessAlert(
    SaveFormats format, std::function<void()> handler, std::function<void()> shown)
{
    // PDF saves use their own success message key.
    const QString message =
        format == SaveFormats::pdf ? QStringLiteral("pdfsavemsg") : QStringLiteral("successmsg");
    auto alert = makeAlert(QStringLiteral("success"), message);
    alert->addAction({ localized(QStringLiteral("ok")),
        AlertController::ActionStyle::Default,
        std::move(handler) });
    PresentationQueue::shared().enqueue(std::move(alert), std::move(shown));
}

void ImageSaver::showFailureAlert(WriteResult result, std::function<void()> shown)
{
    // Every result other than DiskFull gets the generic failure message.
    const QString message = result == WriteResult::DiskFull
        ? QStringLiteral("savefaileddiskfullmsg")
        : QStringLiteral("savefailedmsg");
    auto alert = makeAlert(QStringLiteral("savefailed"), message);
    alert->addAction(
        { localized(QStringLiteral("ok")), AlertController::ActionStyle::Default, {} });
    PresentationQueue::shared().enqueue(std::move(alert), std::move(shown));
}

void ImageSaver::showPermissionAlert()
{
    auto alert = makeAlert(QStringLiteral("permissionrequired"), QStringLiteral("permissionmsg"));
    alert->addAction(
        { localized(QStringLiteral("cancel")), AlertController::ActionStyle::Cancel, {} });
    alert->addAction(
        { localized(QStringLiteral("setting")), AlertController::ActionStyle::Default, [this] {
             openAppSettings();
         } });
    PresentationQueue::shared().enqueue(std::move(alert));
}

void ImageSaver::openAppSettings()
{
    // By default this opens the system settings for add-only photo-library access.
    dependencies().openAppSettings();
}
