/*
 * Checks DesktopImagePicker against a FakeCamera handed over through its constructor, with the
 * fixture keeping a raw pointer to steer the camera. pick() installs a reading-changed callback
 * that appends to reading and a result callback that counts answers and keeps the last result,
 * then calls present. Tests use waitForDialog to find the QFileDialog, CameraCaptureDialog or
 * SquareCropDialog shown under the parent and drive it. They check that reading is reported true
 * then false around work done on the thread pool, that a cancel or camera error answers once with
 * nullopt, and that dismiss gives no answer.
 */
#include "platform/camerabackend.h"
#include "platform/widgets/cameracapturedialog.h"
#include "platform/widgets/desktopimagepicker.h"
#include "platform/widgets/squarecropdialog.h"
#include "platform/widgets/squarecropview.h"
#include "support/logcapture.h"
#include "support/screengrab.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <memory>

namespace {
// A camera that shows one frame and takes the picture it is given.
class FakeCamera final : public CameraBackend
{
public:
    // Read by isSourceTypeAvailable(camera) through the picker.
    bool available = true;
    // Set by start and cleared by stop, so tests can see the capture dialog stop the camera.
    bool running = false;
    // Handed to capture as it is; if left unset, capture passes nullopt.
    std::optional<QImage> nextPhoto;
    FrameHandler onFrame;
    // Kept so a test can raise a camera error on demand through onError.
    ErrorHandler onError;

    [[nodiscard]] bool isAvailable() const override { return available; }
    // Delivers one 320x240 preview frame before returning, so the capture dialog has a frame
    // without a device.
    void start(FrameHandler frame, ErrorHandler error) override
    {
        running = true;
        onFrame = std::move(frame);
        onError = std::move(error);
        QImage preview(320, 240, QImage::Format_RGB32);
        preview.fill(QColor(0x3A, 0x6E, 0xA5));
        onFrame(preview);
    }
    // Answers at once, inside the call.
    void capture(CaptureHandler done) override { done(nextPhoto); }
    void stop() override { running = false; }
};

// Makes a solid image of the given size, used both as a camera photo and as a file to save.
QImage picture(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class DesktopImagePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The picker takes ownership; the raw pointer stays valid only while the picker lives.
        auto owned = std::make_unique<FakeCamera>();
        camera = owned.get();
        picker = std::make_unique<DesktopImagePicker>(std::move(owned));
        parent.resize(430, 932);
        parent.show();
    }

    // Polls for up to 5 s for a child of the given type that is also visible. It gives nullptr on
    // timeout, so the callers' ASSERT_NE stops the test instead of using a missing dialog.
    template<typename Dialog>
    Dialog* waitForDialog()
    {
        Dialog* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                found = parent.findChild<Dialog*>();
                return found && found->isVisible();
            },
            5000);
        return shown ? found : nullptr;
    }
    void pick(ImageSourceType source, bool allowsEditing)
    {
        // Set again on every pick, and reading keeps growing across picks within a test.
        picker->setReadingChanged([this](bool isReading) { reading << isReading; });
        picker->present(&parent, source, allowsEditing, [this](std::optional<PickedMedia> media) {
            ++answers;
            result = std::move(media);
        });
    }

    QWidget parent;
    FakeCamera* camera = nullptr;
    std::unique_ptr<DesktopImagePicker> picker;
    int answers = 0;
    std::optional<PickedMedia> result;
    QList<bool> reading;
};

TEST_F(DesktopImagePickerTest, OffersTheCameraOnlyWhenTheMachineHasOne)
{
    EXPECT_TRUE(picker->isSourceTypeAvailable(ImageSourceType::photoLibrary));
    EXPECT_TRUE(picker->isSourceTypeAvailable(ImageSourceType::savedPhotosAlbum));
    EXPECT_TRUE(picker->isSourceTypeAvailable(ImageSourceType::camera));
    camera->available = false;
    EXPECT_FALSE(picker->isSourceTypeAvailable(ImageSourceType::camera));
    // A picker built without any camera backend never offers the camera.
    EXPECT_FALSE(DesktopImagePicker(nullptr).isSourceTypeAvailable(ImageSourceType::camera));
}

TEST_F(DesktopImagePickerTest, TheFileDialogOffersOnlyWhatTheDecoderReads)
{
    const QString filter = DesktopImagePicker::imageFilter();
    EXPECT_TRUE(filter.endsWith(QStringLiteral(" (*.bmp *.gif *.jpeg *.jpg *.png *.webp)")))
        << filter.toStdString();
    for (const char* refused : { "*.svg", "*.svgz", "*.ico", "*.cur", "*.tiff" })
        EXPECT_FALSE(filter.contains(QString::fromLatin1(refused))) << refused;
}

TEST_F(DesktopImagePickerTest, AFileFromTheDialogIsDecodedOrGivesAResultWithoutPicture)
{
    const QString good = QDir(testDataFolder()).filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(picture(QSize(30, 20), Qt::red).save(good));
    const QString bad = QDir(testDataFolder()).filePath(QStringLiteral("bad.png"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file with a .png name whose bytes are not an image.
    file.write("no picture here");
    file.close();

    pick(ImageSourceType::photoLibrary, false);
    auto* dialog = waitForDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->setDirectory(testDataFolder());
    dialog->selectFile(QStringLiteral("photo.png"));
    static_cast<QDialog*>(dialog)->accept(); // the dialog's own Open button
    // The file is read on a pooled thread, the caller told while it is.
    EXPECT_EQ(reading, (QList<bool> { true }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 10'000));
    EXPECT_EQ(reading, (QList<bool> { true, false }));
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(result.has_value());
    // No editing was asked for, so only the original image is filled.
    EXPECT_TRUE(result->editedImage.isNull());
    EXPECT_EQ(result->originalImage.size(), QSize(30, 20));
    EXPECT_TRUE(result->failureMessageKey.isEmpty());

    LogCapture log;
    pick(ImageSourceType::photoLibrary, false);
    dialog = waitForDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    // Sends the signal directly instead of going through the dialog's buttons, then closes the
    // dialog.
    emit dialog->fileSelected(bad); // what the dialog reports when the user opens a file
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 10'000));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->originalImage.isNull());
    // Content that no decoder recognises gives a result without a picture but with this message
    // key, and a log line naming the file.
    EXPECT_EQ(result->failureMessageKey, QStringLiteral("imageformatnotsupported"));
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to read image: bad.png: not an image")))
        << log.lines().join('\n').toStdString();

    // A file of a format that is read, but damaged, just could not be loaded.
    const QString cut = QDir(testDataFolder()).filePath(QStringLiteral("cut.png"));
    QFile cutFile(cut);
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture(QSize(64, 64), Qt::red).save(&buffer, "PNG");
    // Only the first 60 bytes of a valid PNG are kept, so the file still looks like a PNG but its
    // data is cut. The test expects no picture and an empty message key, which keeps this case
    // apart from an unsupported format.
    cutFile.write(png.left(60));
    cutFile.close();
    pick(ImageSourceType::photoLibrary, false);
    dialog = waitForDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    emit dialog->fileSelected(cut);
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 3; }, 10'000));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->originalImage.isNull());
    EXPECT_TRUE(result->failureMessageKey.isEmpty());
}

TEST_F(DesktopImagePickerTest, CancellingTheFileDialogGivesNothing)
{
    pick(ImageSourceType::savedPhotosAlbum, true);
    auto* dialog = waitForDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    // Rejecting answers straight away, exactly once, with no result.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result.has_value());
}

TEST_F(DesktopImagePickerTest, ACameraPhotoGoesThroughTheSquareCrop)
{
    camera->nextPhoto = picture(QSize(400, 300), Qt::green);
    pick(ImageSourceType::camera, true);
    auto* capture = waitForDialog<CameraCaptureDialog>();
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(camera->running);
    saveGrabIfAsked(capture, QStringLiteral("camera-dialog"));
    capture->findChild<QPushButton*>(QStringLiteral("takePhotoBtn"))->click();
    EXPECT_FALSE(camera->running);

    auto* crop = waitForDialog<SquareCropDialog>();
    ASSERT_NE(crop, nullptr);
    // The 400x300 photo gets the largest centred square: its side is min(400, 300) = 300 and its
    // left edge is (400 − 300) / 2 = 50.
    EXPECT_EQ(crop->cropView()->square(), QRectF(50, 0, 300, 300));
    saveGrabIfAsked(crop, QStringLiteral("crop-dialog"));
    crop->findChild<QPushButton*>(QStringLiteral("usePhotoBtn"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 10'000)); // cropped on a pool
    EXPECT_EQ(reading, (QList<bool> { true, false }));
    ASSERT_TRUE(result.has_value());
    // The edited image is the 300x300 square, and the original keeps its full 400x300.
    EXPECT_EQ(result->editedImage.size(), QSize(300, 300));
    EXPECT_EQ(result->originalImage.size(), QSize(400, 300));
}

TEST_F(DesktopImagePickerTest, ACameraErrorOrCancelGivesNothing)
{
    pick(ImageSourceType::camera, true);
    auto* capture = waitForDialog<CameraCaptureDialog>();
    ASSERT_NE(capture, nullptr);
    // An error from the camera ends the pick with no result and stops the camera.
    camera->onError(QStringLiteral("unplugged"));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(camera->running);

    camera->nextPhoto = picture(QSize(40, 40), Qt::blue);
    pick(ImageSourceType::camera, true);
    capture = waitForDialog<CameraCaptureDialog>();
    ASSERT_NE(capture, nullptr);
    capture->findChild<QPushButton*>(QStringLiteral("takePhotoBtn"))->click();
    auto* crop = waitForDialog<SquareCropDialog>();
    ASSERT_NE(crop, nullptr);
    // Cancelling the crop drops the photo that was taken, and the pick answers with no result.
    crop->findChild<QPushButton*>(QStringLiteral("cancelBtn"))->click();
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(result.has_value());
}

// The picker is closed while the chosen file is still being read: nothing comes of the file,
// and the caller hears that the reading is over.
TEST_F(DesktopImagePickerTest, DismissWhileAFileIsReadDropsItsPicture)
{
    const QString path = QDir(testDataFolder()).filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(picture(QSize(30, 20), Qt::red).save(path));
    pick(ImageSourceType::photoLibrary, false);
    auto* dialog = waitForDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    emit dialog->fileSelected(path);
    dialog->close();
    // Dismissing at once reports that reading is over, while the read may still be running on the
    // pool.
    picker->dismiss();
    EXPECT_EQ(reading, (QList<bool> { true, false }));
    // Waits for the pooled read and delivers its queued events, to show that the late read gives
    // no answer and no second false.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(reading, (QList<bool> { true, false }));
}

TEST_F(DesktopImagePickerTest, DismissDropsThePendingResult)
{
    pick(ImageSourceType::photoLibrary, true);
    ASSERT_NE(waitForDialog<QFileDialog>(), nullptr);
    picker->dismiss();
    // Dismiss closes the file dialog without giving any answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return parent.findChild<QFileDialog*>() == nullptr; }, 5000));
    EXPECT_EQ(answers, 0);
}
} // namespace
