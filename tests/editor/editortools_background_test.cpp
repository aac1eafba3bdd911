/*
 * Tests of the background and image tools, driven through a real editor that the shared fixture
 * opens, with a fake background catalogue server, scripted photo-library permission and an
 * installed fake picker. openTool selects a tool, waits up to five seconds for its sheet to
 * appear, and returns the sheet typed, or null. The background test walks a colour, a gradient and
 * the opacity slider onto the canvas. The image tests check that a picked photo becomes one new
 * element with the expected frame. A parameterised suite sends real files through the desktop file
 * dialog and the square crop, expecting either a square element or an unsupported-format toast.
 */
#include "backgroundcatalog.h"
#include "editor/backgroundopacity.h"
#include "editor/backgroundvc.h"
#include "editor/imagevc.h"
#include "editorscreenfixture.h"
#include "mediafakes.h"
#include "model/colortext.h"
#include "platform/localizer.h"
#include "platform/widgets/squarecropdialog.h"
#include "platform/widgets/squarecropview.h"
#include "support/imagebytes.h"
#include "support/screengrab.h"
#include "ui/appconstants.h"
#include "ui/viewextensions.h"

#include <QFileDialog>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <string>

namespace {
// The background and image tools opened from the real editor.
class EditorToolsTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        // Photo-library read access is marked authorised before the editor opens.
        authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
        screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        EditorScreenTest::TearDown();
        // The opacity is set back to 1 after the base teardown, since the background test changes
        // it through the slider and that test expects an alpha of 1.0 at its start.
        backgroundOpacity() = 1.0f;
    }

    template<typename Sheet>
    Sheet* openTool(EditorTools tool)
    {
        screen->selectTool(static_cast<int>(tool));
        Sheet* sheet = nullptr;
        // The result is null when no sheet of this class has appeared within 5000 ms; the EXPECT
        // records that failure, and callers ASSERT on the result.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                sheet = qobject_cast<Sheet*>(screen->presentedViewController());
                return sheet && sheet->hasAppeared();
            },
            5000));
        settle();
        return sheet;
    }

    // These members are built with the fixture, before SetUp, so the catalogue server, the
    // authorisation and the fake picker are in place when the editor opens.
    BackgroundCatalogServer cloud;
    ScriptedAuthorization authorization;
    InstalledFakePicker fake;
    EditVC* screen = nullptr;
};

TEST_F(EditorToolsTest, BackgroundChoicesReachTheCanvasAndDownBringsTheTopBarBack)
{
    cloud.serveFolder(QStringLiteral("Gradient"), 10);
    auto* sheet = openTool<BackgroundVC>(EditorTools::bg);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->delegate(), screen);
    EXPECT_FALSE(screen->topView()->isVisible());
    const std::shared_ptr<ImageView> background = screen->backgroundView();
    ASSERT_NE(background, nullptr);

    sheet->selectItem(4); // palette entry 3: red
    EXPECT_EQ(background->image().pixelColor(5, 5), colorFromHex(colorPalette().at(3)));

    sheet->selectTab(static_cast<int>(sheet->backgroundTools.indexOf(BackgroundTools::gradient)));
    sheet->selectItem(1);
    // The gradient reaches the background as a URL; the test requires that item 1 gives file 2.png
    // of the Gradient folder, with its slash percent-encoded as %2F. On failure the URL is
    // printed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return background->imageUrl().isValid()
                && background->imageUrl().toString().contains(QStringLiteral("Gradient%2F2.png"));
        },
        5000))
        << background->imageUrl().toString().toStdString();

    sheet->selectTab(static_cast<int>(sheet->backgroundTools.indexOf(BackgroundTools::opacity)));
    // While the slider is held down the alpha stays at 1.0; only the release applies the value,
    // with 40 giving 0.4.
    sheet->slider()->setSliderDown(true);
    sheet->slider()->setValue(40);
    EXPECT_DOUBLE_EQ(background->alpha(), 1.0); // nothing until the slider is let go
    sheet->slider()->setSliderDown(false);
    EXPECT_NEAR(background->alpha(), 0.4, 1e-6);
    // The canvas host is repainted and events are drained, so the grab shows the new alpha.
    screen->canvasHost()->update();
    settle();
    saveGrabIfAsked(window.get(), QStringLiteral("editor-background-opacity"));

    sheet->view()->findChild<QPushButton*>(QStringLiteral("downBtn"))->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }, 5000));
    EXPECT_TRUE(screen->topView()->isVisible());
}

TEST_F(EditorToolsTest, APickedPhotoBecomesOneFittedCentredElement)
{
    auto* sheet = openTool<ImageVC>(EditorTools::image);
    ASSERT_NE(sheet, nullptr);
    saveGrabIfAsked(window.get(), QStringLiteral("editor-image-source"));
    // The element count is taken before picking, so the test can check that exactly one element is
    // added.
    const int before = static_cast<int>(elements(*screen).size());

    handleTapGesture(sheet->view()->findChild<QWidget*>(QStringLiteral("photosView")));
    // The fake picker finishes with an 800 x 200 picture, four times as wide as it is tall.
    fake.picker.finish(PickedMedia { solidPicture(QSize(800, 200), Qt::darkCyan), QImage() });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }, 5000));
    settle();

    const auto added = elements(*screen);
    ASSERT_EQ(static_cast<int>(added.size()), before + 1);
    const QSizeF canvas = screen->editorView()->frame().size();
    const QRectF frame = added.last()->frame();
    // Wider than the canvas in proportion: it fills the width and is centred vertically.
    EXPECT_NEAR(frame.width(), canvas.width(), 0.5);
    // With a 390-point-wide canvas, the height must be 390 / 4 = 97.5, and the centre must sit at
    // the middle of both axes.
    EXPECT_NEAR(frame.height(), canvas.width() / 4, 0.5);
    EXPECT_NEAR(frame.center().x(), canvas.width() / 2, 0.5);
    EXPECT_NEAR(frame.center().y(), canvas.height() / 2, 0.5);
    saveGrabIfAsked(window.get(), QStringLiteral("editor-picked-photo"));
}

struct PickedFileCase
{
    std::string title;
    QString fileName;
    std::function<QByteArray()> bytes; // made when the case runs: some are large
    QSize picked; // as the photo is read; nothing when it is refused

    // gtest prints only the title when it reports a case.
    friend void PrintTo(const PickedFileCase& row, std::ostream* out) { *out << row.title; }
};

class EditorPickedFileTest : public EditorToolsTest,
                             public ::testing::WithParamInterface<PickedFileCase>
{ };

// The dialog the picker shows over the sheet, once it is on screen.
template<typename Dialog>
Dialog* shownDialog(ViewController& sheet)
{
    Dialog* found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            found = sheet.view()->findChild<Dialog*>();
            return found && found->isVisible();
        },
        5000);
    return shown ? found : nullptr;
}

// The whole way of a photo file: the image tool, the desktop picker's file dialog, the decoder,
// the square crop and the canvas.
TEST_P(EditorPickedFileTest, APickedFileReachesTheCanvasOrSaysWhyNot)
{
    ImagePicker::shared().setPickerControllerForTests(nullptr); // the picker the app has
    const QString path = writeTestFile(GetParam().fileName, GetParam().bytes());
    auto* sheet = openTool<ImageVC>(EditorTools::image);
    ASSERT_NE(sheet, nullptr);
    const qsizetype before = elements(*screen).size();

    handleTapGesture(sheet->view()->findChild<QWidget*>(QStringLiteral("photosView")));
    auto* dialog = shownDialog<QFileDialog>(*sheet);
    ASSERT_NE(dialog, nullptr);
    emit dialog->fileSelected(path); // what the dialog reports when the user opens the file
    dialog->close();

    const QSize picked = GetParam().picked;
    // An empty expected size means the file is refused. After settling, the fixture's hook must
    // hold exactly the unsupported-format toast, and no element may be added.
    if (picked.isEmpty()) {
        settle();
        EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("imageformatnotsupported")) });
        EXPECT_EQ(elements(*screen).size(), before);
        return;
    }
    auto* crop = shownDialog<SquareCropDialog>(*sheet);
    ASSERT_NE(crop, nullptr);
    // The crop square takes the shorter side: the 16000 x 3000 panorama is read as 12000 x 2250,
    // so its square is 2250 x 2250.
    const int side = std::min(picked.width(), picked.height());
    EXPECT_EQ(crop->cropView()->square().size(), QSizeF(side, side));
    crop->findChild<QPushButton*>(QStringLiteral("usePhotoBtn"))->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }, 5000));
    settle();
    const auto added = elements(*screen);
    ASSERT_EQ(added.size(), before + 1);
    const QRectF frame = added.last()->frame();
    EXPECT_NEAR(frame.width(), frame.height(), 0.5); // the square the crop gave
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join('|').toStdString();
}

// Each photo is a single-colour image, encoded by solidImageBytes in the given format.
QByteArray pickedPhoto(QSize size, const char* format)
{
    return solidImageBytes(size, QColor(30, 160, 120), format);
}

// The last lambda names each instance after its title. The SVG case expects no size, so it takes
// the refusal path.
INSTANTIATE_TEST_SUITE_P(Files,
    EditorPickedFileTest,
    ::testing::Values(PickedFileCase { "panorama",
                          QStringLiteral("panorama.jpg"),
                          [] { return pickedPhoto(QSize(16'000, 3'000), "JPEG"); },
                          QSize(12'000, 2'250) },
        PickedFileCase { "bmp",
            QStringLiteral("paint.bmp"),
            [] { return pickedPhoto(QSize(320, 240), "BMP"); },
            QSize(320, 240) },
        PickedFileCase { "webp",
            QStringLiteral("saved.webp"),
            [] { return pickedPhoto(QSize(320, 240), "WEBP"); },
            QSize(320, 240) },
        PickedFileCase { "drawing",
            QStringLiteral("drawing.svg"),
            [] { return QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"); },
            QSize() }),
    [](const auto& info) { return info.param.title; });
} // namespace
