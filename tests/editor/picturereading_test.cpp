// Large photos, picked or kept in a draft, are decoded beside the window while the loader shows.
#include "editor/imagevc.h"
#include "editorscreenfixture.h"
#include "mediafakes.h"
#include "platform/view/imageview.h"
#include "platform/widgets/squarecropdialog.h"
#include "support/craftedfiles.h"
#include "support/eventloopgap.h"
#include "support/imagebytes.h"
#include "support/logcapture.h"
#include "support/paramname.h"
#include "support/testenvironment.h"
#include "ui/customloader.h"
#include "ui/loader.h"
#include "ui/viewextensions.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageWriter>
#include <QPushButton>
#include <QTimer>

namespace {
// What the interface thread may work between two turns.
constexpr qint64 kLongestBusyMs = 100;
constexpr int kReadingMs = 120'000; // a loaded machine decodes 24 megapixels slowly

enum class Photo { Baseline, Progressive, ManyScans };

struct PhotoCase
{
    const char* title;
    Photo photo;
};

void PrintTo(const PhotoCase& c, std::ostream* out)
{
    *out << c.title;
}

// A 24-megapixel camera photo, or a kilobyte that declares 6900 x 6900 pixels in 99 scans.
QByteArray photoBytes(Photo photo)
{
    if (photo == Photo::ManyScans)
        return CraftedFiles::progressiveJpegOfScans(QSize(6900, 6900), 98);
    QImage picture(6000, 4000, QImage::Format_RGB32);
    picture.fill(QColor(0x3A, 0x6E, 0xA5));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(photo == Photo::Progressive);
    EXPECT_TRUE(writer.write(picture));
    return bytes;
}

bool isLoaderShown()
{
    const CustomLoader* loader = Loader::shared().currentLoader();
    return loader && loader->isVisible();
}

class PictureReadingTest : public EditorScreenTest
{
protected:
    // Notes the loader from the first turn of the event loop on, so that one shown and gone
    // while the editor was still opening counts too.
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        loaderWatch.setInterval(1);
        QObject::connect(&loaderWatch, &QTimer::timeout, [this] {
            loaderShown = loaderShown || isLoaderShown();
        });
        loaderWatch.start();
    }

    // Waits for `done`, noting whether the loader showed on the way.
    bool waitNotingTheLoader(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(
            [&] {
                loaderShown = loaderShown || isLoaderShown();
                return done();
            },
            kReadingMs);
    }

    void expectTheWindowAnswered(const EventLoopGapMeter& gaps)
    {
        const qint64 busy = gaps.longestBusyMs();
        RecordProperty("longestBusyMs", std::to_string(busy));
        EXPECT_LT(busy, kLongestBusyMs) << "the interface thread decoded the photo";
        EXPECT_TRUE(loaderShown);
        EXPECT_TRUE(QTest::qWaitFor([] { return !isLoaderShown(); }));
    }

    bool loaderShown = false;
    QTimer loaderWatch;
};

class PickedPhotoTest : public PictureReadingTest, public ::testing::WithParamInterface<PhotoCase>
{
protected:
    ScriptedAuthorization authorization;
};

// Through the image tool, the file dialog and the square crop, as the user picks a photo.
TEST_P(PickedPhotoTest, IsDecodedBesideTheWindowAndReachesTheCanvas)
{
    const QString path = QDir(testDataFolder()).filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(photoBytes(GetParam().photo));
    file.close();
    authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
    EditVC* screen = openEditor(EditorInputs { .templateData = blankTemplate(390, 600),
        .isCustomTemplate = true,
        .isTransparentBG = true });
    ASSERT_NE(screen, nullptr);
    screen->selectTool(static_cast<int>(EditorTools::image));
    ImageVC* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sheet = qobject_cast<ImageVC*>(screen->presentedViewController());
        return sheet && sheet->hasAppeared();
    }));
    settle();
    handleTapGesture(sheet->view()->findChild<QWidget*>(QStringLiteral("photosView")));
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = window->findChild<QFileDialog*>();
        return dialog && dialog->isVisible();
    }));

    const EventLoopGapMeter gaps;
    emit dialog->fileSelected(path); // what the dialog reports when the user opens the file
    dialog->close();
    SquareCropDialog* crop = nullptr;
    ASSERT_TRUE(waitNotingTheLoader([&] {
        crop = window->findChild<SquareCropDialog*>();
        return crop && crop->isVisible();
    }));
    crop->findChild<QPushButton*>(QStringLiteral("usePhotoBtn"))->click();
    ASSERT_TRUE(waitNotingTheLoader([&] {
        const auto added = elements(*screen);
        if (added.isEmpty())
            return false;
        auto picture = std::dynamic_pointer_cast<ImageView>(added.last()->contentView());
        return picture && !picture->image().isNull();
    }));
    settle();
    expectTheWindowAnswered(gaps);
}

INSTANTIATE_TEST_SUITE_P(Photos,
    PickedPhotoTest,
    ::testing::Values(PhotoCase { "baseline 24 Mpx", Photo::Baseline },
        PhotoCase { "progressive 24 Mpx", Photo::Progressive },
        PhotoCase { "crafted of 99 scans", Photo::ManyScans }),
    TitleName());

class DraftPicturesTest : public PictureReadingTest
{
protected:
    static ViewData imageRecord(const QRectF& frame, const QByteArray& bytes)
    {
        ViewData record;
        record.frame = frame;
        record.isImage = true;
        record.imageData = ImageViewData { bytes, std::nullopt, 1 };
        return record;
    }
};

// A draft keeps its photos as PNG: a 24-megapixel one is read beside the window, and one that
// no longer decodes is left empty with its line, as before, while the others still show.
TEST_F(DraftPicturesTest, StoredPhotosAreDecodedBesideTheWindowAndABrokenOneStaysEmpty)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ViewData background = imageRecord(QRectF(0, 0, 390, 600), imageBytes(photo));
    background.isBackgroundImage = true;
    background.templateSize = QSizeF(1280, 720);
    const QList<ViewData> layers { background,
        imageRecord(QRectF(40, 40, 120, 80), imageBytes(photo.scaled(300, 200))),
        imageRecord(QRectF(60, 200, 120, 80), QByteArrayLiteral("no picture here")) };
    LogCapture log;

    const EventLoopGapMeter gaps;
    EditVC* screen = openEditor(EditorInputs { .isDraft = true, .draftData = layers });
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitNotingTheLoader(
        [&] { return !screen->backgroundView()->image().isNull() && !isLoaderShown(); }));
    settle();
    expectTheWindowAnswered(gaps);

    EXPECT_EQ(screen->backgroundView()->image().size(), QSize(6000, 4000));
    const auto added = elements(*screen);
    ASSERT_EQ(added.size(), 2);
    const auto picture = [&](int index) {
        return std::dynamic_pointer_cast<ImageView>(added.at(index)->contentView())->image();
    };
    EXPECT_EQ(picture(0).size(), QSize(300, 200));
    EXPECT_TRUE(picture(1).isNull());
    EXPECT_TRUE(
        log.contains(QStringLiteral("A picture of the draft could not be read: not an image")))
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(screen->canvasHost()->isEnabled()) << "the editor takes input again";
}
} // namespace
