/*
 * Implements ImagePickerController on the desktop with one dialog at a time, tracked in m_dialog:
 * a file dialog or a camera window, then, when editing is allowed, a square crop dialog. Each
 * dialog's handlers first check that m_dialog still points to their dialog, so late signals from a
 * dismissed dialog are ignored. Decoding and cropping run on a background thread through
 * runBeside(), and a result is dropped if m_reads has moved on in the meantime. Every path ends in
 * finish(), which calls the caller's callback at most once per present().
 */
#include "platform/widgets/desktopimagepicker.h"

#include "platform/budgeteddecode.h"
#include "platform/camerabackend.h"
#include "platform/imagedecoder.h"
#include "platform/localizer.h"
#include "platform/mainqueue.h"
#include "platform/squarecrop.h"
#include "platform/widgets/cameracapturedialog.h"
#include "platform/widgets/squarecropdialog.h"
#include "platform/widgets/squarecropview.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
// Only an unsupported format gets a message key; any other refusal gives a result with neither a
// picture nor a message.
PickedMedia failedPick(PickedImageReader::Refusal refusal)
{
    PickedMedia media;
    if (refusal == PickedImageReader::Refusal::FormatNotSupported)
        media.failureMessageKey = QStringLiteral("imageformatnotsupported");
    return media;
}
} // namespace

DesktopImagePicker::DesktopImagePicker(std::unique_ptr<CameraBackend> camera)
    : m_camera(std::move(camera))
{ }

DesktopImagePicker::~DesktopImagePicker()
{
    // The callback is cleared first, so tearing down reports nothing to the caller.
    m_finished = {};
    dropReading();
    // The dialog is deleted at once rather than later, since the picker it reports to is going
    // away.
    if (m_dialog)
        delete m_dialog.data();
}

bool DesktopImagePicker::isSourceTypeAvailable(ImageSourceType source) const
{
    switch (source) {
    case ImageSourceType::photoLibrary:
    case ImageSourceType::savedPhotosAlbum:
        return true;
    case ImageSourceType::camera:
        return m_camera && m_camera->isAvailable();
    }
    return false;
}

void DesktopImagePicker::present(
    QWidget* parent, ImageSourceType source, bool allowsEditing, Finished finished)
{
    // Presenting again drops the earlier request without calling its callback.
    dismiss();
    m_finished = std::move(finished);
    m_allowsEditing = allowsEditing;
    if (source == ImageSourceType::camera)
        openCamera(parent);
    else
        chooseFile(parent);
}

void DesktopImagePicker::dismiss()
{
    m_finished = {};
    dropReading();
    if (m_dialog) {
        QDialog* dialog = m_dialog.data();
        // m_dialog is cleared before the deferred delete, so the dialog's rejected or finished
        // signals no longer match it and report nothing.
        m_dialog.clear();
        dialog->deleteLater();
    }
}

QString DesktopImagePicker::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}

QString DesktopImagePicker::imageFilter()
{
    // What the decoder reads, not every format Qt's plugins know: a drawing or an icon file
    // would only be refused after it was chosen.
    QStringList patterns;
    for (const QString& suffix : ImageDecoder::fileSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    return localized(QStringLiteral("imagefiles")) + QStringLiteral(" (")
        + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

void DesktopImagePicker::show(QDialog* dialog)
{
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

void DesktopImagePicker::chooseFile(QWidget* parent)
{
    auto* dialog = new QFileDialog(
        parent, localized(QStringLiteral("choosephoto")), startFolder(), imageFilter());
    dialog->setObjectName(QStringLiteral("imageFileDialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    QPointer<QWidget> guardParent(parent);
    connect(
        dialog, &QFileDialog::fileSelected, this, [this, dialog, guardParent](const QString& path) {
            // A file chosen in a dialog that has since been dismissed or replaced is ignored.
            if (m_dialog != dialog)
                return;
            m_dialog.clear();
            // `guardParent` is null here if the parent widget was destroyed before the file was
            // chosen.
            readChosenFile(guardParent, path);
        });
    connect(dialog, &QDialog::rejected, this, [this, dialog] {
        if (m_dialog != dialog)
            return;
        m_dialog.clear();
        finish(std::nullopt);
    });
    show(dialog);
}

// A large photo takes far longer to decode than the window may go without turning.
void DesktopImagePicker::readChosenFile(QWidget* parent, const QString& path)
{
    QPointer<QWidget> guardParent(parent);
    runBeside([path] { return BudgetedDecode::readPicked(path); },
        [this, guardParent](const Picture& picture) { pictureRead(guardParent, picture); });
}

void DesktopImagePicker::runBeside(
    std::function<Picture()> work, std::function<void(const Picture&)> done)
{
    // Each run takes a fresh number, and both dropReading() and any later run raise m_reads, so a
    // result that comes back with an older number is thrown away. For example, run 3 starts,
    // dismiss() raises the count to 4, and run 3's picture is discarded when it arrives.
    const quint64 read = ++m_reads;
    m_reading = true;
    readingChanged(true);
    QPointer<DesktopImagePicker> self(this);
    // `work` runs off the interface thread; only its picture crosses back, and `done` is called
    // through the main queue.
    MainQueue::background([self, read, work = std::move(work), done = std::move(done)] {
        const Picture picture = work();
        MainQueue::async([self, read, picture, done] {
            // The result is discarded if the picker was destroyed, a newer run started, or the
            // reading was dropped.
            if (!self || read != self->m_reads || !self->m_reading)
                return;
            self->m_reading = false;
            self->readingChanged(false);
            done(picture);
        });
    });
}

void DesktopImagePicker::pictureRead(QWidget* parent, const Picture& picture)
{
    if (!picture) {
        finish(failedPick(picture.error())); // picked, but nothing to show
        return;
    }
    pictureTaken(parent, *picture);
}

void DesktopImagePicker::dropReading()
{
    ++m_reads;
    // readingChanged(false) is sent only while a read is in progress, so an idle picker sends
    // nothing.
    if (!m_reading)
        return;
    m_reading = false;
    readingChanged(false);
}

void DesktopImagePicker::openCamera(QWidget* parent)
{
    // Without a camera backend, the request ends as if it had been cancelled.
    if (!m_camera) {
        finish(std::nullopt);
        return;
    }
    auto* dialog = new CameraCaptureDialog(*m_camera, parent);
    QPointer<QWidget> guardParent(parent);
    connect(dialog, &QDialog::finished, this, [this, dialog, guardParent](int result) {
        if (m_dialog != dialog)
            return;
        m_dialog.clear();
        const std::optional<QImage> photo = dialog->photo();
        // A cancel, a closed window, or an accepted dialog with no photo all finish with no
        // result.
        if (result != QDialog::Accepted || !photo) {
            finish(std::nullopt);
            return;
        }
        pictureTaken(guardParent, *photo);
    });
    show(dialog);
}

void DesktopImagePicker::pictureTaken(QWidget* parent, const QImage& picture)
{
    // Without editing, the first image stays empty and the whole picture goes in as the second.
    if (!m_allowsEditing) {
        finish(PickedMedia { QImage(), picture });
        return;
    }
    auto* dialog = new SquareCropDialog(picture, parent);
    connect(dialog, &QDialog::finished, this, [this, dialog, picture](int result) {
        if (m_dialog != dialog)
            return;
        m_dialog.clear();
        if (result != QDialog::Accepted) {
            finish(std::nullopt);
            return;
        }
        // Copying the square out of a large photo takes a while too.
        const QRect square = SquareCrop::pixelRect(dialog->cropView()->square(), picture.size());
        // The square's pixel rectangle is worked out here on the interface thread; the picture and
        // rectangle are captured by value, and only the copy runs in the background.
        runBeside(
            [picture, square] {
                QImage cropped = picture.copy(square);
                if (cropped.isNull()) // no memory for the copy: the picture is not the square
                    return Picture::failure(PickedImageReader::Refusal::Unreadable);
                return Picture(std::move(cropped));
            },
            [this, picture](const Picture& cropped) {
                if (!cropped) {
                    finish(failedPick(cropped.error()));
                    return;
                }
                // The result carries the square crop first and the whole picture second.
                finish(PickedMedia { *cropped, picture });
            });
    });
    show(dialog);
}

void DesktopImagePicker::finish(std::optional<PickedMedia> media)
{
    // The callback is moved out and cleared before it is called, so it runs only once, and a
    // present() made from inside it installs a new callback that is kept.
    Finished finished = std::move(m_finished);
    m_finished = {};
    if (finished)
        finished(std::move(media));
}
