#pragma once

#include "platform/camerabackend.h"

#include <QObject>

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QVideoSink;

// The machine's default video input through Qt Multimedia.
class QtCameraBackend final : public QObject, public CameraBackend
{
    Q_OBJECT
public:
    QtCameraBackend();
    ~QtCameraBackend() override;

    [[nodiscard]] bool isAvailable() const override;
    void start(FrameHandler onFrame, ErrorHandler onError) override;
    void capture(CaptureHandler done) override;
    void stop() override;

private:
    void finishCapture(std::optional<QImage> photo);

    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_imageCapture;
    std::unique_ptr<QVideoSink> m_sink;
    FrameHandler m_onFrame;
    ErrorHandler m_onError;
    CaptureHandler m_pendingCapture;
};
