#pragma once

#include "platform/imagesourcetype.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What a picker hands back: the picture as the user edited it (cropped) and as it was taken.
// Either may be null; both null is a result without a picture.
struct PickedMedia
{
    QImage editedImage;
    QImage originalImage;
    // For a result without a picture, the key of the message that says why, when it is more
    // than that the picture could not be loaded.
    QString failureMessageKey = QString();
};

// The platform's picture picker: the picture folder or the camera, with an optional editing
// step. One picker is shown at a time.
class ImagePickerController
{
public:
    // Called once: with the result, or with nothing when the user cancelled.
    using Finished = std::function<void(std::optional<PickedMedia> media)>;

    ImagePickerController() = default;
    virtual ~ImagePickerController() = default;
    ImagePickerController(const ImagePickerController&) = delete;
    ImagePickerController& operator=(const ImagePickerController&) = delete;

    [[nodiscard]] virtual bool isSourceTypeAvailable(ImageSourceType source) const = 0;
    // Shows the picker over `parent`.
    virtual void present(
        QWidget* parent, ImageSourceType source, bool allowsEditing, Finished finished) = 0;
    // Closes whatever the picker still shows; the pending result is dropped.
    virtual void dismiss() = 0;

    // Told when the picker starts reading a chosen file, off the interface thread, and when it
    // is done with it or has dropped it, so that the caller can show that work is under way.
    using ReadingChanged = std::function<void(bool reading)>;
    void setReadingChanged(ReadingChanged handler) { m_readingChanged = std::move(handler); }

protected:
    void readingChanged(bool reading) const
    {
        if (m_readingChanged)
            m_readingChanged(reading);
    }

private:
    ReadingChanged m_readingChanged;
};
