/*
 * Drives the background sheet end to end. VCRoutes opens it for a recording delegate inside a test
 * window, and each test then works the sheet through its public controls. The tests check per-tab
 * item counts taken from stored catalogues, cloud URLs and hand-over of folder items, palette and
 * dialog colours with their tick marks, when the opacity slider applies, photo picking, closing,
 * tab widths and layout. The fixture resets the shared opacity, device idiom and colour-picker
 * presenter around each test. Every test owns a catalogue server that the storage settings point
 * at. A test that needs pictures calls serveFolder before open, and open stores any given
 * catalogue before the route presents the sheet.
 */
#include "../ui/uitest_support.h"
#include "backgroundcatalog.h"
#include "editor/backgrounddelegate.h"
#include "editor/backgroundopacity.h"
#include "editor/backgroundvc.h"
#include "editor/colorcell.h"
#include "editor/editorscreens.h"
#include "mediafakes.h"
#include "model/catalogloader.h"
#include "model/colortext.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/colorpicker.h"
#include "services/toasthook.h"
#include "support/logcapture.h"
#include "support/screengrab.h"
#include "ui/appconstants.h"
#include "ui/uihooks.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
// Keeps every applyBackground argument in order. For applyOpacity it reads the shared
// backgroundOpacity() at the moment of the call, so the opacities list shows the value the editor
// was told to apply, not the slider's later position.
class RecordingBackgroundEditor final : public QObject, public BackgroundDelegate
{
public:
    QList<BackgroundImg> backgrounds;
    QList<float> opacities; // backgroundOpacity() at each applyOpacity
    void applyBackground(const BackgroundImg& background) override { backgrounds << background; }
    void applyOpacity() override { opacities << backgroundOpacity(); }
};

// Each entry exercises one counting rule: a repeated name, a negative total, a total beyond 32
// bits, a name differing only in case, and a zero. totalCatCount does not match the six entries.
const QByteArray kCustomCatalog = R"({
    "totalCatCount": 9,
    "allCategories": [
        { "name": "Texture", "value": "texture", "total_item": 12 },
        { "name": "Texture", "value": "texture_again", "total_item": 3 },
        { "name": "Gradient", "value": "gradient", "total_item": -4 },
        { "name": "Blur Bg", "value": "blur_bg", "total_item": 90000000000 },
        { "name": "water color", "value": "water_color", "total_item": 7 },
        { "name": "Transparent", "value": "transparent", "total_item": 0 }
    ]
})";

class BackgroundVCTest : public ::testing::Test
{
protected:
    // The shared opacity is reset to 1 here and again in TearDown, because some tests change it
    // and it outlives the sheet.
    void SetUp() override
    {
        installUiHooks();
        registerEditorScreens();
        backgroundOpacity() = 1.0f;
        host = std::make_unique<KeyWindowWithScreen>();
    }
    void TearDown() override
    {
        // The host goes first, so the sheet is gone before the idiom and the picker presenter are
        // put back.
        host.reset();
        Device::setIdiom(Idiom::Phone);
        ColorPicker::setPresenterForTests({});
        backgroundOpacity() = 1.0f;
    }

    // A catalogue is written to the user defaults only when one is given. open then waits up to
    // five seconds for the sheet to appear and drains pending UI events, so cells are laid out
    // before the test reads them.
    void open(const QByteArray& catalog = {})
    {
        if (!catalog.isEmpty())
            UserDefaultsManager::shared().setString(
                UserDefaultsManager::kBackgroundJson, QString::fromUtf8(catalog));
        VCRoutes::shared().openBackground(&editor);
        sheet = qobject_cast<BackgroundVC*>(host->screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->hasAppeared(); }, 5000));
        drainUiEvents();
    }
    // selectTab takes a position in the tab strip, so the tab is looked up in backgroundTools
    // rather than its enum value being used as an index.
    void selectTab(BackgroundTools tab)
    {
        sheet->selectTab(static_cast<int>(sheet->backgroundTools.indexOf(tab)));
    }
    // Scrolls the item into view first so a cell is laid out for it. The cast can still yield
    // null, which tickedItems allows for.
    [[nodiscard]] ColorCell* item(int index) const
    {
        sheet->colorCollectionView()->scrollToItem(index, ScrollPosition::Left, Animated::No);
        return qobject_cast<ColorCell*>(sheet->colorCollectionView()->cellForItem(index));
    }
    // The ticked items of the current list.
    [[nodiscard]] QList<int> tickedItems() const
    {
        QList<int> ticked;
        const int count = sheet->colorCollectionView()->numberOfItems();
        for (int i = 0; i < count; ++i) {
            ColorCell* cell = item(i);
            if (cell && cell->isTickShown())
                ticked << i;
        }
        return ticked;
    }
    // The sheet counts as up for as long as the host screen has any presented controller.
    [[nodiscard]] bool sheetIsUp() const
    {
        return host->screen->presentedViewController() != nullptr;
    }

    // Every test's storage points here, so no test reaches out of the machine.
    BackgroundCatalogServer cloud;
    RecordingBackgroundEditor editor;
    std::unique_ptr<KeyWindowWithScreen> host;
    // A QPointer becomes null once the sheet is destroyed after closing.
    QPointer<BackgroundVC> sheet;
};

// --- Counts per tab

struct CountCase
{
    const char* name;
    QByteArray catalog; // empty: none stored, so the built-in catalogue
    QList<int> counts; // per tab, in the strip's order
};

// Runs the count test once for each catalogue row listed below.
class BackgroundCountTest : public BackgroundVCTest, public ::testing::WithParamInterface<CountCase>
{ };

TEST_P(BackgroundCountTest, EachTabListsItsFolderOfTheCatalogue)
{
    // Two checks per tab: the static itemCount over the loaded data, and the list's own count. The
    // list is only checked while the colour view is visible, since the image and opacity tabs show
    // other views.
    const CountCase row = GetParam();
    LogCapture log;
    open(row.catalog);
    for (int tab = 0; tab < sheet->backgroundTools.size(); ++tab) {
        const BackgroundTools which = sheet->backgroundTools.at(tab);
        EXPECT_EQ(BackgroundVC::itemCount(which, sheet->backgroundData), row.counts.at(tab))
            << qPrintable(rawValue(which));
        sheet->selectTab(tab);
        if (sheet->colorView()->isVisible()) {
            EXPECT_EQ(sheet->colorCollectionView()->numberOfItems(), row.counts.at(tab))
                << qPrintable(rawValue(which));
        }
    }
}

// Each row gives eight counts in the strip order noted below. The test name is taken from the
// row's name.
INSTANTIATE_TEST_SUITE_P(Catalogues,
    BackgroundCountTest,
    ::testing::Values(
        // color, gradient, image, texture, blur, watercolor, opacity, transparent
        CountCase { "builtIn", {}, { 40, 10, 0, 10, 10, 10, 0, 2 } },
        // The first "Texture" counts; -4 becomes 0, a huge total the largest list; names are
        // compared exactly ("water color" is not "Water Color").
        CountCase { "custom", kCustomCatalog, { 40, 0, 0, 12, BackgroundVC::kMostItems, 0, 0, 0 } },
        CountCase { "broken", "not json", { 40, 0, 0, 0, 0, 0, 0, 0 } }),
    [](const auto& info) { return std::string(info.param.name); });

// Texture is served with 12 items so the URLs can point at real pictures. The first cell's URL
// must be the server base, then the object path, then "?alt=media&token=U". The wait confirms that
// the picture actually arrives.
TEST_F(BackgroundVCTest, FolderItemsLoadAndHandOverTheirCloudUrls)
{
    cloud.serveFolder(QStringLiteral("Texture"), 12);
    open(kCustomCatalog);
    selectTab(BackgroundTools::texture);

    ColorCell* first = item(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->imageUrl().toString(QUrl::FullyEncoded),
        cloud.server.baseUrl() + BackgroundCatalogServer::objectPath(QStringLiteral("Texture"), 1)
            + "?alt=media&token=U");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first->image().isNull(); }, 5000));
    // Cell 11 is the twelfth item, so cell i maps to file i+1 and this cell asks for 12.png.
    ColorCell* last = item(11);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->imageUrl()
                    .toString(QUrl::FullyEncoded)
                    .contains("/o/background%2FTexture%2F12.png?"));

    // Choosing item 4 hands over file 5's URL with no image of its own. The tick sits on list item
    // 4.
    sheet->selectItem(4);
    ASSERT_EQ(editor.backgrounds.size(), 1);
    const BackgroundImg& chosen = editor.backgrounds.front();
    EXPECT_EQ(chosen.index, 4);
    EXPECT_EQ(chosen.backgroundTool, BackgroundTools::texture);
    EXPECT_TRUE(chosen.backgroundImg.isNull());
    EXPECT_TRUE(chosen.backgroundImgURL.toString(QUrl::FullyEncoded)
                    .endsWith("/o/background%2FTexture%2F5.png?alt=media&token=U"));
    EXPECT_EQ(tickedItems(), QList<int>({ 4 }));
}

// In the colour list, cell 0 opens the colour dialog, so palette entry k sits at cell k+1.
// Clicking cell 3 therefore hands over palette entry 2 as a 100-point swatch with an empty URL,
// and ticks cell 3. Done stays disabled until this first choice. The sheet stays up.
TEST_F(BackgroundVCTest, APaletteColourIsHandedOverAsA100PointSwatchAndTicked)
{
    open();
    EXPECT_FALSE(sheet->doneButton()->isEnabled());
    ColorCell* third = item(3);
    ASSERT_NE(third, nullptr);
    QTest::mouseClick(third, Qt::LeftButton);

    ASSERT_EQ(editor.backgrounds.size(), 1);
    const BackgroundImg& chosen = editor.backgrounds.front();
    EXPECT_EQ(chosen.index, 2);
    EXPECT_EQ(chosen.backgroundTool, BackgroundTools::color);
    EXPECT_EQ(
        chosen.backgroundImg.size() / chosen.backgroundImg.devicePixelRatio(), QSize(100, 100));
    EXPECT_EQ(chosen.backgroundImg.pixelColor(10, 10), colorFromHex(colorPalette().at(2)));
    EXPECT_TRUE(chosen.backgroundImgURL.path().isEmpty());
    EXPECT_TRUE(chosen.backgroundImgURL.host().isEmpty());
    EXPECT_EQ(tickedItems(), QList<int>({ 3 }));
    EXPECT_TRUE(sheet->doneButton()->isEnabled());
    EXPECT_TRUE(sheetIsUp());
}

// Item 5 of the colour list is palette entry 4. After a gradient is chosen, going back to colours
// shows no tick, because the last choice is not a palette colour.
TEST_F(BackgroundVCTest, AGradientOrNoneLeavesNoPaletteTick)
{
    open();
    sheet->selectItem(5);
    selectTab(BackgroundTools::gradient);
    sheet->selectItem(4);
    EXPECT_EQ(tickedItems(), QList<int>({ 4 }));
    selectTab(BackgroundTools::color);
    EXPECT_TRUE(tickedItems().isEmpty());

    // None is the third hand-over. It has no index, uses the colour tool and has a transparent
    // swatch, and it clears the ticks in both tabs.
    auto* none = sheet->view()->findChild<QPushButton*>(QStringLiteral("noneBtn"));
    ASSERT_NE(none, nullptr);
    none->click();
    ASSERT_EQ(editor.backgrounds.size(), 3);
    const BackgroundImg& cleared = editor.backgrounds.last();
    EXPECT_FALSE(cleared.index.has_value());
    EXPECT_EQ(cleared.backgroundTool, BackgroundTools::color);
    EXPECT_EQ(cleared.backgroundImg.pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(tickedItems().isEmpty());
    selectTab(BackgroundTools::gradient);
    EXPECT_TRUE(tickedItems().isEmpty());
}

TEST_F(BackgroundVCTest, ADialogColourTicksNoPaletteEntry)
{
    QColor offered;
    // The presenter answers at once with a fixed colour, so choosing item 0 runs the dialog
    // without showing one and records the colour it was offered.
    ColorPicker::setPresenterForTests([&](const QColor& initial, ColorPicker::Chosen chosen) {
        offered = initial;
        chosen(QColor(12, 200, 90));
    });
    open();
    sheet->selectItem(1); // palette entry 0 first, so a stale tick would show
    sheet->selectItem(0);
    EXPECT_TRUE(offered.isValid());
    ASSERT_EQ(editor.backgrounds.size(), 2);
    const BackgroundImg& chosen = editor.backgrounds.last();
    EXPECT_FALSE(chosen.index.has_value());
    EXPECT_EQ(chosen.backgroundTool, BackgroundTools::color);
    EXPECT_EQ(chosen.backgroundImg.pixelColor(5, 5), QColor(12, 200, 90));
    EXPECT_TRUE(tickedItems().isEmpty());
}

// --- Opacity

TEST_F(BackgroundVCTest, TheSliderOpensAtTheSharedOpacity)
{
    // A shared opacity of 0.3 puts the slider at 30, which suggests a 0 to 100 scale. Opening
    // applies nothing.
    backgroundOpacity() = 0.3f;
    open();
    EXPECT_EQ(sheet->slider()->value(), 30);
    EXPECT_TRUE(editor.opacities.isEmpty());
}

// While the slider is held down, each value is written to the shared opacity but not applied.
// Releasing it applies once with the last value, so the passing 70 never reaches the editor.
TEST_F(BackgroundVCTest, ADragAppliesOnceWhenLetGo)
{
    open();
    selectTab(BackgroundTools::opacity);
    EXPECT_TRUE(sheet->sliderView()->isVisible());
    QSlider* slider = sheet->slider();
    slider->setSliderDown(true);
    slider->setValue(70);
    slider->setValue(45);
    EXPECT_FLOAT_EQ(backgroundOpacity(), 0.45f); // written while moving
    EXPECT_TRUE(editor.opacities.isEmpty()); // not applied while the finger is down
    slider->setSliderDown(false);
    EXPECT_EQ(editor.opacities, QList<float>({ 0.45f }));
}

// Each key press applies once. Left moves 100 to 99, giving 0.99; PageDown moves 99 to 89, giving
// 0.89.
TEST_F(BackgroundVCTest, KeysAndTheWheelApplyOncePerChange)
{
    open();
    selectTab(BackgroundTools::opacity);
    QSlider* slider = sheet->slider();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    ASSERT_EQ(editor.opacities.size(), 1);
    EXPECT_FLOAT_EQ(editor.opacities.last(), 0.99f);
    QTest::keyClick(slider, Qt::Key_PageDown);
    ASSERT_EQ(editor.opacities.size(), 2);
    EXPECT_FLOAT_EQ(editor.opacities.last(), 0.89f);

    const QPointF inside(slider->width() / 2.0, slider->height() / 2.0);
    // A single notch of the wheel downwards. How far a notch moves the slider depends on the
    // platform's wheel settings, so only the direction of the change is checked.
    QWheelEvent wheel(inside,
        slider->mapToGlobal(inside),
        QPoint(),
        QPoint(0, -120),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QCoreApplication::sendEvent(slider, &wheel);
    ASSERT_EQ(editor.opacities.size(), 3);
    EXPECT_LT(editor.opacities.last(), 0.89f);
}

// --- Photo, closing, sizes

TEST_F(BackgroundVCTest, APhotoBecomesTheBackgroundAndACancelOnlyLogs)
{
    // Photo-library read is scripted as authorised, and the fake picker lets the test finish each
    // pick by hand.
    ScriptedAuthorization authorization;
    authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
    InstalledFakePicker fake;
    open();
    selectTab(BackgroundTools::image);
    EXPECT_TRUE(sheet->addImageView()->isVisible());
    EXPECT_FALSE(sheet->colorView()->isVisible());
    auto* photos = sheet->view()->findChild<QWidget*>(QStringLiteral("photosView"));
    ASSERT_NE(photos, nullptr);

    LogCapture log;
    handleTapGesture(photos);
    // Finishing with no media counts as cancelled: it only logs, and nothing is handed to the
    // editor.
    fake.picker.finish(std::nullopt);
    EXPECT_TRUE(log.contains(QStringLiteral("Image selection cancelled or failed.")));
    EXPECT_TRUE(editor.backgrounds.isEmpty());

    handleTapGesture(photos);
    // A 40 by 30 picture is handed over at its own size, with index 0 and the image tool, and the
    // sheet stays up.
    fake.picker.finish(PickedMedia { solidPicture(QSize(40, 30), Qt::cyan), QImage() });
    ASSERT_EQ(editor.backgrounds.size(), 1);
    EXPECT_EQ(editor.backgrounds.front().index, 0);
    EXPECT_EQ(editor.backgrounds.front().backgroundTool, BackgroundTools::image);
    EXPECT_EQ(editor.backgrounds.front().backgroundImg.size(), QSize(40, 30));
    EXPECT_TRUE(sheetIsUp());
}

// A cancel says nothing; a picked file that is no picture the app reads says so.
TEST_F(BackgroundVCTest, APickedFileOfAFormatNotReadSaysSo)
{
    // Toasts are collected by a hook. The scope guard removes the hook even if an assertion ends
    // the test early.
    ScriptedAuthorization authorization;
    authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
    InstalledFakePicker fake;
    QStringList toasts;
    ToastHook::install([&toasts](const ToastRequest& request) { toasts << request.message; });
    const auto uninstall = qScopeGuard([] { ToastHook::install({}); });
    open();
    selectTab(BackgroundTools::image);
    auto* photos = sheet->view()->findChild<QWidget*>(QStringLiteral("photosView"));
    ASSERT_NE(photos, nullptr);

    handleTapGesture(photos);
    fake.picker.finish(std::nullopt);
    handleTapGesture(photos);
    // A result carrying no image but an error key is shown as a toast of that localised key, and
    // nothing is applied.
    fake.picker.finish(
        PickedMedia { QImage(), QImage(), QStringLiteral("imageformatnotsupported") });
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("imageformatnotsupported")) });
    EXPECT_TRUE(editor.backgrounds.isEmpty());
    EXPECT_TRUE(sheetIsUp());
}

TEST_F(BackgroundVCTest, DownPostsHideTopViewAfterTheSlide)
{
    open();
    QObject observer;
    int posts = 0;
    qreal offsetAtPost = -1;
    bool upAtPost = false;
    // The observer records the sheet's offset and presence at the moment the notification is
    // posted.
    NotificationCenter::defaultCenter().addObserver(
        &observer, QString(NotificationName::hideTopView), [&](const auto&) {
            ++posts;
            offsetAtPost = sheet->mainViewOffset();
            upAtPost = sheetIsUp();
        });
    auto* down = sheet->view()->findChild<QPushButton*>(QStringLiteral("downBtn"));
    ASSERT_NE(down, nullptr);
    const qreal height = sheet->view()->height();
    down->click();
    down->click(); // a second tap while sliding does nothing more
    EXPECT_EQ(posts, 0);
    // The post comes only once the slide has ended. At that point the offset equals the full view
    // height and the sheet is still presented.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetIsUp(); }, 5000));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(offsetAtPost, height);
    EXPECT_TRUE(upAtPost);
}

TEST_F(BackgroundVCTest, DoneClosesTheSheetAndKeepsTheChoice)
{
    open();
    QObject observer;
    int posts = 0;
    NotificationCenter::defaultCenter().addObserver(
        &observer, QString(NotificationName::hideTopView), [&](const auto&) { ++posts; });
    // Clicking cell 3 applies palette entry 2 at once. Done then closes the sheet with one post
    // and hands nothing more to the editor.
    QTest::mouseClick(item(3), Qt::LeftButton);
    ASSERT_TRUE(sheet->doneButton()->isEnabled());
    sheet->doneButton()->click();
    sheet->doneButton()->click(); // a second tap while sliding does nothing more
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetIsUp(); }, 5000));
    EXPECT_EQ(posts, 1);
    ASSERT_EQ(editor.backgrounds.size(), 1); // already applied: closing hands nothing more
    EXPECT_EQ(editor.backgrounds.front().index, 2);
}

struct WidthCase
{
    const char* name;
    Idiom idiom;
};

class BackgroundTabWidthTest : public BackgroundVCTest,
                               public ::testing::WithParamInterface<WidthCase>
{ };

TEST_P(BackgroundTabWidthTest, TabsAreSizedByLabelOnAPhoneAndByStripOnAPad)
{
    // On a phone, "Gradient" has 8 letters, so its tab is 8*13+10 = 114 wide. On a pad, an
    // 800-wide strip is split into eight tabs, each 800/8-10 = 90 wide.
    EXPECT_EQ(BackgroundVC::tabWidth(QStringLiteral("Gradient"), 400, false), 114);
    EXPECT_EQ(BackgroundVC::tabWidth(QStringLiteral("Gradient"), 800, true), 90);
    Device::setIdiom(GetParam().idiom);
    if (GetParam().idiom == Idiom::Pad)
        host->window->resize(820, 1180);
    open();
    CollectionView* strip = sheet->toolsCollectionView();
    for (int i = 0; i < sheet->backgroundTools.size(); ++i) {
        const QString label = localized(rawValue(sheet->backgroundTools.at(i)));
        const qreal expected =
            GetParam().idiom == Idiom::Pad ? strip->width() / 8.0 - 10 : label.size() * 13 + 10;
        EXPECT_DOUBLE_EQ(strip->frameForItem(i).width(), expected) << qPrintable(label);
        EXPECT_DOUBLE_EQ(strip->frameForItem(i).height(), strip->height());
    }
    saveGrabIfAsked(host->window.get(), QStringLiteral("backgroundvc-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Idioms,
    BackgroundTabWidthTest,
    ::testing::Values(WidthCase { "phone", Idiom::Phone }, WidthCase { "pad", Idiom::Pad }),
    [](const auto& info) { return std::string(info.param.name); });

// --- Looks: QUILLORY_GRAB_DIR=<folder> saves each tab as a picture to look at.

TEST_F(BackgroundVCTest, EveryTabFitsThePanel)
{
    // Every picture folder serves 10 items, so each list can show pictures.
    for (const char* folder : { "Gradient", "Texture", "Blur Bg", "Water Color", "Transparent" })
        cloud.serveFolder(QString::fromLatin1(folder), 10);
    open();
    // Item 6 chooses palette entry 5 before the tabs are walked.
    sheet->selectItem(6);
    // Whichever of the three views a tab shows must lie inside the panel. A tab that has a folder
    // also waits for its first picture, and a failed wait is reported without stopping the loop.
    const QRect panel(QPoint(), sheet->mainView()->size());
    for (BackgroundTools tab : sheet->backgroundTools) {
        selectTab(tab);
        for (QWidget* shown : { sheet->colorView(), sheet->addImageView(), sheet->sliderView() }) {
            if (shown->isVisible()) {
                EXPECT_TRUE(panel.contains(shown->geometry())) << qPrintable(rawValue(tab));
            }
        }
        if (!BackgroundVC::folder(tab).isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    ColorCell* cell = item(0);
                    return cell && !cell->image().isNull();
                },
                5000));
            // On the gradient tab, item 2 is chosen so the grab shows a ticked cell.
            if (tab == BackgroundTools::gradient)
                sheet->selectItem(2);
        }
        drainUiEvents();
        saveGrabIfAsked(host->window.get(), QStringLiteral("backgroundvc-") + rawValue(tab));
    }
}
} // namespace
