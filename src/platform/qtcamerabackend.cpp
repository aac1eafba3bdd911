#include "platform/qtcamerabackend.h"

#include "platform/log.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

std::unique_ptr<CameraBackend> CameraBackend::makeDefault()
{
    return std::make_unique<QtCameraBackend>();
}

QtCameraBackend::QtCameraBackend() = default;

QtCameraBackend::~QtCameraBackend()
{
    stop();
}

bool QtCameraBackend::isAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void QtCameraBackend::start(FrameHandler onFrame, ErrorHandler onError)
{
    stop();
    m_onFrame = std::move(onFrame);
    m_onError = std::move(onError);
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        if (m_onError)
            m_onError(QStringLiteral("no camera"));
        return;
    }
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    m_imageCapture = std::make_unique<QImageCapture>();
    m_sink = std::make_unique<QVideoSink>();
    m_session->setCamera(m_camera.get());
    m_session->setImageCapture(m_imageCapture.get());
    m_session->setVideoSink(m_sink.get());

    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (m_onFrame)
            m_onFrame(frame.toImage());
    });
    connect(
        m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
            logLine(QStringLiteral("Camera error: ") + text);
            if (m_onError)
                m_onError(text);
        });
    connect(m_imageCapture.get(),
        &QImageCapture::imageCaptured,
        this,
        [this](int, const QImage& photo) { finishCapture(photo); });
    connect(m_imageCapture.get(),
        &QImageCapture::errorOccurred,
        this,
        [this](int, QImageCapture::Error, const QString& text) {
            logLine(QStringLiteral("Camera capture failed: ") + text);
            finishCapture(std::nullopt);
        });
    m_camera->start();
}

void QtCameraBackend::capture(CaptureHandler done)
{
    if (m_pendingCapture) {
        done(std::nullopt); // one picture at a time
        return;
    }
    if (!m_imageCapture || !m_imageCapture->isReadyForCapture()) {
        done(std::nullopt);
        return;
    }
    m_pendingCapture = std::move(done);
    m_imageCapture->capture();
}

void QtCameraBackend::stop()
{
    if (m_camera)
        m_camera->stop();
    m_onFrame = {};
    m_onError = {};
    if (m_pendingCapture)
        finishCapture(std::nullopt);
    m_session.reset();
    m_imageCapture.reset();
    m_camera.reset();
    m_sink.reset();
}

void QtCameraBackend::finishCapture(std::optional<QImage> photo)
{
    CaptureHandler done = std::move(m_pendingCapture);
    m_pendingCapture = {};
    if (!done)
        return;
    if (photo && photo->isNull())
        photo.reset();
    done(std::move(photo));
}
