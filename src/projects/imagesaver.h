#pragma once

#include "platform/mediaauthorization.h"
#include "projects/saveformats.h"

#include <QImage>
#include <QString>

#include <functional>

class FileOpener;
class PhotoLibrary;
class SaveImageVC;

// Writes what the export sheet asks for: the saved file in documents/Data, the copy in the
// photo library, a PDF with its export picker, and the shared copy with the share sheet; and
// shows the alerts that follow. Every encode and write runs on the app's worker (JobQueue), in
// the order asked, and is finished before the app quits; what follows it comes back on the main
// thread. Alerts, pickers and sheets are queued on the presentation queue, so they come one
// after another. One process-wide instance; called on the main thread.
class ImageSaver
{
public:
    // Where the saver writes and what it hands its files to; the shared saver uses the
    // documents folder, the private temp folder, the user's Pictures and the desktop.
    struct Dependencies
    {
        std::function<QString()> savedFolder; // documents/Data
        std::function<QString(const QString& extension)> sharePath; // a new private temp path
        PhotoLibrary* photoLibrary = nullptr;
        FileOpener* fileOpener = nullptr; // for the share sheet
        std::function<void()> openAppSettings;
        QString pickerDirectory; // where the export picker starts
    };

    // How the file work of an export ended; a full disk is told apart, for the alert to name.
    enum class WriteResult { Written, Failed, DiskFull };

    ImageSaver(const ImageSaver&) = delete;
    ImageSaver& operator=(const ImageSaver&) = delete;

    [[nodiscard]] static ImageSaver& shared();
    // Tests only: empty members take the shared defaults.
    void setDependenciesForTests(Dependencies dependencies);
    static void resetForTests();

    // Whether the file's own job also keeps the copy in the photo library.
    enum class PhotosCopy { Apart, WithTheFile };

    // Writes documents/Data/<UUID>.<ext>; then the success alert (whose "ok" offers the
    // rating popup through the sheet) when the file was written, the failure alert otherwise.
    // A PDF's alert follows its export picker, and a copy that failed there brings the
    // failure alert instead. `savedAlertShown` runs once the success alert is on screen, never
    // after a failure. With PhotosCopy::WithTheFile (JPEG and PNG, access granted) the same
    // job adds the picture to the photo library once the file is written, so that quitting
    // right after the tap keeps both.
    void saveImageFile(const QImage& image,
        SaveFormats format,
        SaveQualities quality,
        SaveImageVC* sheet,
        std::function<void()> savedAlertShown = {},
        PhotosCopy photosCopy = PhotosCopy::Apart);
    // The photo-library copy: JPEG at the quality or PNG, for authorised and limited access;
    // restricted and denied bring the permission alert; PDF is never kept there. `completion`
    // runs on the main thread: at once when nothing is to be written, after the write otherwise.
    void saveToPhotos(AuthorizationStatus status,
        SaveFormats format,
        const QImage& image,
        SaveQualities quality,
        const std::function<void(bool saved)>& completion);
    // Writes a one-page PDF of the image's size to the path, then queues the export picker;
    // `written` learns how the write ended. When the picker has closed, `closed` learns
    // whether the copy the user asked for failed; without `closed` such a failure brings the
    // failure alert.
    void exportPDF(const QImage& image,
        const QString& path,
        std::function<void(WriteResult written)> written = {},
        std::function<void(bool copyFailed)> closed = {});
    // Writes a private temporary copy and queues the share sheet (a PDF also gets the export
    // picker first); a copy that cannot be written brings the failure alert instead, which
    // names a full disk.
    void shareImage(const QImage& image, SaveFormats format, SaveQualities quality);

    // Writes the picture encoding, or the PDF, of the image to the path atomically, with no
    // alert and no picker: the file work of every export, on the thread that calls it.
    [[nodiscard]] static WriteResult writeExport(
        const QImage& image, SaveFormats format, SaveQualities quality, const QString& path);

    // `shown` runs once the alert is on screen.
    void showSuccessAlert(
        SaveFormats format, std::function<void()> handler, std::function<void()> shown = {});
    // The failure alert, which names a full disk when that is why nothing was written.
    void showFailureAlert(
        WriteResult result = WriteResult::Failed, std::function<void()> shown = {});
    void showPermissionAlert();
    void openAppSettings();

private:
    ImageSaver() = default;
    [[nodiscard]] Dependencies dependencies() const;
    void presentPdfPicker(const QString& path, std::function<void(bool copyFailed)> closed);

    Dependencies m_dependencies;
};
