#pragma once

#include "platform/imagesourcetype.h"
#include "platform/mediaauthorization.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ImagePickerController;
class ViewController;
struct PickedMedia;

// The one way photos enter the editor: checks the picture-folder or camera permission, asks
// for it when it is undecided, shows the picker (with the square crop) from the asking
// screen, and hands the chosen picture, or nothing, to the caller's completion.
//
// One request is served at a time: a new request replaces the screen and the completion of
// the previous one, and a permission answer that belongs to a replaced request is dropped.
// A refused permission shows the access alert and, when the alert closes, calls the
// completion once with nothing; its Settings asks again and opens the picker once access is
// given. A permission question closed unanswered (Escape) ends the request quietly. While the
// picker reads the chosen file the loader shows. Main thread.
class ImagePicker final : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<QImage> image)>;

    [[nodiscard]] static ImagePicker& shared();

    void pickImage(ViewController* screen, ImageSourceType sourceType, Completion completion);

    // The picker's editing step (the square crop); on unless a caller turns it off.
    bool allowsEditing = true;

    // The key of the message for the last completion that gave nothing: "failedtogetimage",
    // or what the picker said more precisely, such as a format that is not read.
    [[nodiscard]] const QString& failureMessageKey() const { return m_failureMessageKey; }

    // Tests only: a picker of their own (not owned); nullptr puts the desktop picker back.
    void setPickerControllerForTests(ImagePickerController* picker);

private:
    ImagePicker();
    ~ImagePicker() override;

    [[nodiscard]] ImagePickerController& pickerController();
    void requestAndPresent(MediaKind kind, ImageSourceType sourceType);
    void presentPicker(ImageSourceType sourceType);
    void finishPicking(std::optional<PickedMedia> media);
    void showAccessAlert(MediaKind kind, ImageSourceType sourceType);
    void complete(std::optional<QImage> image);

    std::unique_ptr<ImagePickerController> m_desktopPicker;
    ImagePickerController* m_testPicker = nullptr;
    QPointer<ViewController> m_viewController;
    Completion m_completion;
    int m_request = 0; // counts requests, so a late permission answer finds out it is stale
    QString m_failureMessageKey = QStringLiteral("failedtogetimage");
};
