#pragma once

#include <QDialog>
#include <QImage>

#include <optional>

class CameraBackend;
class QLabel;
class QPushButton;

// A small camera window: the live picture and "Take Photo". Accepted once a photo has been
// taken (photo()); rejected by "Cancel", by closing, or when the camera fails.
class CameraCaptureDialog final : public QDialog
{
    Q_OBJECT
public:
    // The camera must outlive the dialog; the dialog starts and stops it.
    explicit CameraCaptureDialog(CameraBackend& camera, QWidget* parent = nullptr);
    ~CameraCaptureDialog() override;

    [[nodiscard]] std::optional<QImage> photo() const { return m_photo; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void showFrame(const QImage& frame);
    void takePhoto();

    CameraBackend& m_camera;
    QLabel* m_viewfinder = nullptr;
    QPushButton* m_takeBtn = nullptr;
    std::optional<QImage> m_photo;
    bool m_started = false;
};
