#include "platform/widgets/desktopimagepicker.h"

#include "platform/camerabackend.h"
#include "platform/imagedecoder.h"
#include "platform/localizer.h"
#include "platform/pickedimagereader.h"
#include "platform/widgets/cameracapturedialog.h"
#include "platform/widgets/squarecropdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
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
    m_finished = {};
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
    if (m_dialog) {
        QDialog* dialog = m_dialog.data();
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
            if (m_dialog != dialog)
                return;
            m_dialog.clear();
            const Expected<QImage, PickedImageReader::Refusal> picture =
                PickedImageReader::readPicture(path);
            if (!picture) {
                finish(failedPick(picture.error())); // picked, but nothing to show
                return;
            }
            pictureTaken(guardParent, *picture);
        });
    connect(dialog, &QDialog::rejected, this, [this, dialog] {
        if (m_dialog != dialog)
            return;
        m_dialog.clear();
        finish(std::nullopt);
    });
    show(dialog);
}

void DesktopImagePicker::openCamera(QWidget* parent)
{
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
        finish(PickedMedia { dialog->cropped(), picture });
    });
    show(dialog);
}

void DesktopImagePicker::finish(std::optional<PickedMedia> media)
{
    Finished finished = std::move(m_finished);
    m_finished = {};
    if (finished)
        finished(std::move(media));
}
