#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The one camera of the machine, as the capture dialog needs it: whether there is one, a live
// picture while it runs, and one still picture on request. The Qt Multimedia implementation
// is made by makeDefault(); tests and machines without a camera use others.
class CameraBackend
{
public:
    using FrameHandler = std::function<void(const QImage& frame)>;
    using CaptureHandler = std::function<void(std::optional<QImage> photo)>;
    using ErrorHandler = std::function<void(const QString& error)>;

    CameraBackend() = default;
    virtual ~CameraBackend() = default;
    CameraBackend(const CameraBackend&) = delete;
    CameraBackend& operator=(const CameraBackend&) = delete;

    // The camera of the machine (nothing when it has none).
    [[nodiscard]] static std::unique_ptr<CameraBackend> makeDefault();

    [[nodiscard]] virtual bool isAvailable() const = 0;
    // Starts the live picture; frames and errors arrive on the main thread until stop().
    virtual void start(FrameHandler onFrame, ErrorHandler onError) = 0;
    // One still picture, on the main thread; nothing when it fails.
    virtual void capture(CaptureHandler done) = 0;
    virtual void stop() = 0;
};
