#pragma once

#include "platform/expected.h"
#include "platform/pickedimagereader.h"
#include "platform/widgets/imagepickercontroller.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CameraBackend;
class QDialog;

// The desktop picker: a file dialog that opens in the user's Pictures folder with image
// filters, or the camera window when the machine has a camera; then, when editing is
// allowed, the square crop. Pictures are decoded by PickedImageReader (orientation applied, size
// limited) on a pooled thread within the decode budget, and cropped there, the caller told while
// it waits: a file that cannot be read gives a result without a picture.
class DesktopImagePicker final : public QObject, public ImagePickerController
{
    Q_OBJECT
public:
    explicit DesktopImagePicker(std::unique_ptr<CameraBackend> camera);
    ~DesktopImagePicker() override;

    [[nodiscard]] bool isSourceTypeAvailable(ImageSourceType source) const override;
    void present(
        QWidget* parent, ImageSourceType source, bool allowsEditing, Finished finished) override;
    void dismiss() override;

    // The folder the file dialog opens in: Pictures, else the home folder.
    [[nodiscard]] static QString startFolder();
    // "Images (*.png *.jpg ...)" for every format the decoder reads.
    [[nodiscard]] static QString imageFilter();

private:
    void chooseFile(QWidget* parent);
    void readChosenFile(QWidget* parent, const QString& path);
    // Runs `work` on a pooled thread, the caller told meanwhile, then `done` with its picture on
    // the interface thread, unless the picker was dismissed or used again since.
    using Picture = Expected<QImage, PickedImageReader::Refusal>;
    void runBeside(std::function<Picture()> work, std::function<void(const Picture&)> done);
    void pictureRead(QWidget* parent, const Picture& picture);
    // Drops a file still being read: its picture comes to nothing.
    void dropReading();
    void openCamera(QWidget* parent);
    void pictureTaken(QWidget* parent, const QImage& picture);
    void finish(std::optional<PickedMedia> media);
    void show(QDialog* dialog);

    std::unique_ptr<CameraBackend> m_camera;
    QPointer<QDialog> m_dialog;
    Finished m_finished;
    bool m_allowsEditing = true;
    quint64 m_reads = 0; // counts reads, so a dropped one finds out when it comes back
    bool m_reading = false;
};
