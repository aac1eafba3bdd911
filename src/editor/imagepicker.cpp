#include "editor/imagepicker.h"

#include "platform/camerabackend.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/viewcontroller.h"
#include "platform/widgets/desktopimagepicker.h"
#include "ui/loader.h"

#include <memory>

ImagePicker& ImagePicker::shared()
{
    static ImagePicker* const instance = new ImagePicker;
    return *instance;
}

ImagePicker::ImagePicker() = default;

ImagePicker::~ImagePicker() = default;

void ImagePicker::setPickerControllerForTests(ImagePickerController* picker)
{
    m_testPicker = picker;
}

ImagePickerController& ImagePicker::pickerController()
{
    if (m_testPicker)
        return *m_testPicker;
    if (!m_desktopPicker)
        m_desktopPicker = std::make_unique<DesktopImagePicker>(CameraBackend::makeDefault());
    return *m_desktopPicker;
}

void ImagePicker::pickImage(
    ViewController* screen, ImageSourceType sourceType, Completion completion)
{
    ++m_request;
    m_failureMessageKey = QStringLiteral("failedtogetimage");
    m_viewController = screen;
    m_completion = std::move(completion);

    switch (sourceType) {
    case ImageSourceType::photoLibrary:
    case ImageSourceType::savedPhotosAlbum:
        requestAndPresent(MediaKind::photoLibraryRead, ImageSourceType::photoLibrary);
        return;
    case ImageSourceType::camera:
        requestAndPresent(MediaKind::camera, ImageSourceType::camera);
        return;
    }
    logLine(QStringLiteral("Unknown source type"));
    complete(std::nullopt);
}

void ImagePicker::requestAndPresent(MediaKind kind, ImageSourceType sourceType)
{
    MediaAuthorization& authorization = MediaAuthorization::shared();
    const AuthorizationStatus status = authorization.status(kind);
    if (MediaAuthorization::allowsAccess(status)) {
        presentPicker(sourceType);
        return;
    }
    if (status != AuthorizationStatus::notDetermined) {
        showAccessAlert(kind, sourceType);
        return;
    }
    const int request = m_request;
    authorization.requestAccess(
        kind, this, [this, request, kind, sourceType](AuthorizationStatus answer) {
            if (request != m_request)
                return; // a newer request took over
            if (MediaAuthorization::allowsAccess(answer))
                presentPicker(sourceType);
            else if (answer != AuthorizationStatus::notDetermined)
                showAccessAlert(kind, sourceType);
            // Still undecided: the question was closed unanswered, and nothing happens.
        });
}

void ImagePicker::presentPicker(ImageSourceType sourceType)
{
    if (!m_viewController)
        return;
    ImagePickerController& picker = pickerController();
    if (!picker.isSourceTypeAvailable(sourceType)) {
        logLine(QStringLiteral("Source type not available"));
        complete(std::nullopt);
        return;
    }
    // A large photo is read for a while after its file is chosen: the loader shows meanwhile.
    picker.setReadingChanged([](bool reading) {
        if (reading)
            Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
        else
            Loader::shared().hideLoader();
    });
    const int request = m_request;
    picker.present(m_viewController->view(),
        sourceType,
        allowsEditing,
        [this, request](std::optional<PickedMedia> media) {
            if (request == m_request)
                finishPicking(std::move(media));
        });
}

void ImagePicker::finishPicking(std::optional<PickedMedia> media)
{
    std::optional<QImage> image;
    if (media && !media->failureMessageKey.isEmpty())
        m_failureMessageKey = media->failureMessageKey;
    if (media) {
        if (!media->editedImage.isNull())
            image = media->editedImage;
        else if (!media->originalImage.isNull())
            image = media->originalImage;
    }
    complete(std::move(image));
    pickerController().dismiss();
}

void ImagePicker::showAccessAlert(MediaKind kind, ImageSourceType sourceType)
{
    ViewController* screen = m_viewController.data();
    if (!screen) {
        complete(std::nullopt);
        return;
    }
    // The caller hears "nothing" once the alert is gone, however it goes.
    const int request = m_request;
    auto closed = std::make_shared<bool>(false);
    auto alertClosed = [this, request, closed] {
        if (*closed)
            return;
        *closed = true;
        if (request == m_request)
            complete(std::nullopt);
    };
    auto alert = std::make_unique<AlertController>(
        localized(QStringLiteral("accessneeded")), localized(QStringLiteral("accessmsg")));
    alert->setObjectName(QStringLiteral("accessAlert"));
    alert->addAction(
        { localized(QStringLiteral("cancel")), AlertController::ActionStyle::Cancel, alertClosed });
    // Settings asks again: no failure yet; the picker opens once access is given.
    alert->addAction({ localized(QStringLiteral("settings")),
        AlertController::ActionStyle::Default,
        [this, closed, request, kind, sourceType] {
            *closed = true;
            MediaAuthorization::shared().openSettings(
                kind, this, [this, request, sourceType](AuthorizationStatus answer) {
                    if (request != m_request)
                        return;
                    if (MediaAuthorization::allowsAccess(answer))
                        presentPicker(sourceType);
                    else
                        complete(std::nullopt);
                });
        } });
    connect(alert.get(), &QObject::destroyed, this, alertClosed);
    screen->present(std::move(alert), Animated::Yes);
}

void ImagePicker::complete(std::optional<QImage> image)
{
    // The completion stays stored after use, like the platform picker's.
    if (m_completion) {
        const Completion completion = m_completion;
        completion(std::move(image));
    }
}
