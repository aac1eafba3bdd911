#include "draftrecords.h"
#include "editor/draftcapture.h"
#include "editor/editorfonts.h"
#include "editor/savedraftvc.h"
#include "editorscreenfixture.h"
#include "model/draftcoding.h"
#include "mousedrag.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/view/button.h"
#include "services/firebasemanager.h"
#include "store/persistentstorage.h"
#include "support/heldworker.h"
#include "support/logcapture.h"
#include "support/scopedscreens.h"
#include "support/workerstore.h"
#include "testpictures.h"
#include "ui/customloader.h"
#include "ui/loader.h"

#include <QBuffer>
#include <QSqlQuery>

#include <atomic>
#include <cmath>

class DraftsTest : public EditorScreenTest
{
protected:
    EditVC* openCover(bool transparent = false)
    {
        EditVC* screen =
            openEditor({ .templateData = coverTemplate(), .isTransparentBG = transparent });
        EXPECT_NE(screen, nullptr);
        const bool loaded =
            screen && QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); });
        EXPECT_TRUE(loaded);
        return screen;
    }

    // Back, then the sheet's save button, as the user does it; true when the editor left.
    bool saveThroughTheSheet(EditVC* screen)
    {
        screen->backBtnTapped();
        settle();
        auto* sheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return false;
        sheet->draftBtn();
        // Either the editor leaves, or it stays and says why.
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr || !toasts.isEmpty(); }));
        settle();
        return editor() == nullptr;
    }

    // A text, a rotated and flipped sticker-like picture, a hidden and a half-clear element.
    void makeChanges(EditVC& screen)
    {
        TextData text;
        text.text = QStringLiteral("Boxed");
        text.fontName = QStringLiteral("Inter");
        text.fontSize = 24;
        text.textColor = QColor(0x12, 0x34, 0x56);
        text.isBackground = true;
        text.backgroundColor = Qt::transparent; // shows light grey
        text.isUnderline = true;
        screen.addTextElement(text, true, QRectF(20, 20, 160, 50));
        screen.addPickedImage(solidPicture(QSize(60, 40), Qt::green));
        const std::shared_ptr<StickerView> photo = elements(screen).back();
        photo->setTransform(QTransform().rotate(33));
        photo->flipSticker();
        const auto items = elements(screen);
        items.at(0)->setHidden(true);
        items.at(1)->setAlpha(0.4);
        endEvent();
    }
};

TEST_F(DraftsTest, CaptureGivesOneRecordPerLayerBackgroundFirst)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    screen->addPickedImage(solidPicture(QSize(40, 40), Qt::red));
    const QList<ViewData> layers = captureCanvasLayers(*screen->editorView());
    ASSERT_EQ(layers.size(), 5);
    const ViewData& background = layers.at(0);
    EXPECT_TRUE(background.isBackgroundImage && background.isImage);
    ASSERT_TRUE(background.imageData && background.imageData->imageData);
    EXPECT_FALSE(background.imageData->imageSrc); // by its picture, never by its URL
    EXPECT_EQ(background.canvasSize, screen->editorView()->bounds().size());
    const ViewData& badge = layers.at(1); // a template picture: by its URL only
    ASSERT_TRUE(badge.isImage && badge.imageData && badge.imageData->imageSrc);
    EXPECT_TRUE(badge.imageData->imageSrc->toLocalFile().endsWith(QStringLiteral("Badge.png")));
    EXPECT_FALSE(badge.imageData->imageData);
    EXPECT_TRUE(layers.at(2).labelData && !layers.at(2).isImage);
    const ViewData& photo = layers.at(4); // a photo: by its picture
    ASSERT_TRUE(photo.imageData && photo.imageData->imageData);
    EXPECT_FALSE(photo.imageData->imageSrc);
    EXPECT_EQ(draftPicture(photo.imageData->imageData).pixelColor(0, 0), QColor(Qt::red));
}

struct LabelCase
{
    const char* name;
    std::function<void(TextData&)> change;
    std::function<void(const LabelData&)> check;
};

// A failing row prints as its name.
void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << c.name;
}

class LabelCaptureTest : public DraftsTest, public ::testing::WithParamInterface<LabelCase>
{ };

TEST_P(LabelCaptureTest, RecordsWhatTheLabelShows)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(400, 200), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    TextData settings;
    settings.text = QStringLiteral("Hello there");
    settings.fontName = QStringLiteral("OpenSans");
    settings.fontSize = 20;
    GetParam().change(settings);
    screen->addTextElement(settings, false, QRectF(10, 10, 200, 60));
    const QList<ViewData> layers = captureCanvasLayers(*screen->editorView());
    ASSERT_EQ(layers.size(), 1);
    ASSERT_TRUE(layers.at(0).labelData);
    GetParam().check(*layers.at(0).labelData);
}

INSTANTIATE_TEST_SUITE_P(Labels,
    LabelCaptureTest,
    ::testing::Values(LabelCase { "UpperCase",
                          [](TextData& t) { t.isUpperCase = true; },
                          [](const LabelData& l) {
                              EXPECT_TRUE(l.isUpperCase);
                              EXPECT_EQ(l.text, QStringLiteral("HELLO THERE"));
                          } },
        LabelCase { "ClearTextColourIsEmpty",
            [](TextData& t) { t.textColor = Qt::transparent; },
            [](const LabelData& l) {
                EXPECT_EQ(l.textColor, QString());
            } },
        LabelCase { "Justified",
            [](TextData& t) { t.alignment = TextAlignment::Justified; },
            [](const LabelData& l) {
                EXPECT_EQ(l.alignment, QStringLiteral("JUSTIFIED"));
            } },
        LabelCase { "LightGreyBoxKeepsItsColour",
            [](TextData& t) {
                t.isBackground = true;
                t.backgroundColor = Qt::transparent;
            },
            [](const LabelData& l) {
                EXPECT_TRUE(l.isBackground);
                EXPECT_EQ(l.backgroundColor, QStringLiteral("#AAAAAA"));
            } },
        LabelCase { "NoBox",
            [](TextData&) {},
            [](const LabelData& l) {
                EXPECT_FALSE(l.isBackground);
                EXPECT_EQ(l.backgroundColor, QString());
                EXPECT_FALSE(l.isBold || l.isUnderline || l.isUpperCase);
                const std::optional<QFont> font = EditorFonts::font(l.fontName, 20);
                ASSERT_TRUE(font.has_value());
                EXPECT_EQ(font->family(), QStringLiteral("Open Sans"));
                EXPECT_EQ(font->weight(), QFont::Normal);
            } },
        LabelCase { "BoldAndUnderlined",
            [](TextData& t) {
                t.isBold = true;
                t.isUnderline = true;
            },
            [](const LabelData& l) {
                EXPECT_TRUE(l.isBold && l.isUnderline);
                EXPECT_EQ(l.fontName, QStringLiteral("OpenSans-Bold"));
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraftsTest, SavedDraftReopensAsTheSameCanvas)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    screen->deselectAll();
    QList<ViewData> captured = captureCanvasLayers(*screen->editorView());
    captured.front().templateSize = QSizeF(1280, 720); // the save adds the design's size
    ASSERT_TRUE(saveThroughTheSheet(screen));

    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    const QList<ViewData> stored = storedLayers(drafts.at(0).first);
    expectSameRecords(captured, stored);
    EXPECT_TRUE(drafts.at(0).first.image.has_value());

    EditVC* reopened =
        openEditor({ .isDraft = true, .draftData = stored, .draftObjectID = drafts.at(0).second });
    ASSERT_NE(reopened, nullptr);
    // Its stored pictures are read beside the window; it takes input once they are in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->canvasHost()->isEnabled(); }));
    EXPECT_EQ(reopened->editorView()->bounds().size(), captured.at(0).frame.size());
    QList<ViewData> again = captureCanvasLayers(*reopened->editorView());
    again.front().templateSize = reopened->templateSize();
    expectSameRecords(captured, again);
    const auto items = elements(*reopened);
    EXPECT_TRUE(items.at(0)->isHidden());
    EXPECT_DOUBLE_EQ(items.at(1)->alpha(), 0.4);
    const std::shared_ptr<StickerView> photo = items.back();
    EXPECT_EQ(photo->contentView()->transform(), QTransform().scale(-1, 1));
    const auto* boxed = dynamic_cast<Label*>(items.at(3)->contentView().get());
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->textColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(boxed->backgroundColor(), QColor(0xAA, 0xAA, 0xAA));
    EXPECT_TRUE(boxed->isUnderline());
}

// Every reopening shows the pictures of the addresses saved before, and the next save writes
// those same addresses again.
TEST_F(DraftsTest, StickerAddressesStayAsTheyWereOverEverySaveAndReopen)
{
    QUrl marked = pictureFile(QStringLiteral("Badge.png"), false);
    marked.setFragment(QStringLiteral("####"));
    QUrl awkward = pictureFile(QStringLiteral("Badge #2 (100%) \u00fc.png"), false);
    awkward.setQuery(QStringLiteral("alt=media&token=a b%2Fc"));
    awkward.setFragment(QStringLiteral("part #2"));
    const QList<QUrl> addresses { marked, awkward };

    EditVC* screen =
        openEditor({ .templateData = blankTemplate(400, 200), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    for (const QUrl& address : addresses)
        screen->addSticker(address);
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        const auto items = elements(*screen);
        ASSERT_EQ(items.size(), addresses.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto* picture = dynamic_cast<const ImageView*>(items.at(i)->contentView().get());
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !picture->image().isNull(); })) << i;
            EXPECT_TRUE(picture->imageUrl() == addresses.at(i))
                << i << ": " << picture->imageUrl().toString().toStdString();
        }
        const Expected<QByteArray> json = encodeDraft(captureCanvasLayers(*screen->editorView()));
        ASSERT_TRUE(json);
        const Expected<QList<ViewData>> layers = decodeDraft(*json);
        ASSERT_TRUE(layers) << layers.error().toStdString();
        screen->dismiss(Animated::No);
        settle();
        screen = openEditor({ .isDraft = true,
            .draftData = *layers,
            .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
        ASSERT_NE(screen, nullptr);
    }
}

TEST_F(DraftsTest, OlderDraftWithoutOwnSizesStillRestoresARotatedElement)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(400, 200), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    screen->addPickedImage(solidPicture(QSize(60, 40), Qt::green));
    const std::shared_ptr<StickerView> photo = elements(*screen).back();
    photo->setTransform(QTransform().rotate(33));
    const QRectF bounds = photo->bounds();
    const QRectF frame = photo->frame();
    QList<ViewData> layers = captureCanvasLayers(*screen->editorView());
    for (ViewData& layer : layers) {
        layer.center.reset();
        layer.boundsSize.reset();
    }
    screen->dismiss(Animated::No);
    settle();
    EditVC* reopened = openEditor({ .isDraft = true,
        .draftData = layers,
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(reopened, nullptr);
    const std::shared_ptr<StickerView> again = elements(*reopened).back();
    EXPECT_NEAR(again->bounds().width(), bounds.width(), 1e-6);
    EXPECT_NEAR(again->bounds().height(), bounds.height(), 1e-6);
    EXPECT_NEAR(again->frame().x(), frame.x(), 1e-6);
    EXPECT_NEAR(again->frame().width(), frame.width(), 1e-6);
}

TEST_F(DraftsTest, DraftFromATemplateIsNewEachTimeAndAReopenedOneIsUpdated)
{
    for (int i = 0; i < 2; ++i) {
        EditVC* screen = openCover();
        ASSERT_NE(screen, nullptr);
        makeChanges(*screen);
        ASSERT_TRUE(saveThroughTheSheet(screen));
    }
    auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 2);
    const ObjectID id = drafts.at(0).second;
    EditVC* reopened = openEditor(
        { .isDraft = true, .draftData = storedLayers(drafts.at(0).first), .draftObjectID = id });
    ASSERT_NE(reopened, nullptr);
    // Its stored pictures are read beside the window; it takes input once they are in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->canvasHost()->isEnabled(); }));
    elements(*reopened).at(0)->removeSticker();
    endEvent();
    ASSERT_TRUE(saveThroughTheSheet(reopened));
    drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 2);
    EXPECT_EQ(drafts.at(0).second, id);
    EXPECT_EQ(storedLayers(drafts.at(0).first).size(), storedLayers(drafts.at(1).first).size() - 1);
}

// The sheet leaves by the first of its buttons: a Save tapped once the close button has sent
// it out is no save, not even for a quit that hands the chosen save on at once.
TEST_F(DraftsTest, ASaveTappedAfterTheCloseButtonIsNoSave)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    screen->backBtnTapped();
    settle();
    auto* sheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    sheet->closeBtn();
    sheet->draftBtn();
    EXPECT_FALSE(sheet->handOverChosenSave());
    settle();
    EXPECT_EQ(editor(), screen) << "the editor stays";
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());
}

TEST_F(DraftsTest, FailedSaveKeepsTheEditorOpenWithTheWork)
{
    // A draft whose row was deleted while it was open.
    const ObjectID gone(QStringLiteral("Drafts"), 42);
    ViewData text;
    text.frame = QRectF(10, 10, 100, 40);
    text.canvasSize = QSizeF(300, 200);
    EditVC* screen = openEditor({ .isDraft = true, .draftData = { text }, .draftObjectID = gone });
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    const std::size_t layers = screen->editorView()->subviews().size();
    EXPECT_FALSE(saveThroughTheSheet(screen));
    EXPECT_EQ(editor(), screen);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    EXPECT_EQ(toasts.size(), 1);
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());
}

// The store cannot grow after the editor handed the draft over, as on a full disk: the editor
// says the disk is full, keeps the work, and a later save goes through.
TEST_F(DraftsTest, ADraftOnAFullDiskSaysSoAndKeepsTheEditorOpenUntilASaveGoesThrough)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    const std::size_t layers = screen->editorView()->subviews().size();
    limitWorkerStorePages(1);
    LogCapture log;
    EXPECT_FALSE(saveThroughTheSheet(screen));
    EXPECT_EQ(editor(), screen);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtosavedraftdiskfull")) });
    EXPECT_NE(toasts.first(), localized(QStringLiteral("failedtosavedraft")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(
        QStringLiteral("Unresolved error database or disk is full, ")));
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());

    limitWorkerStorePages(1'073'741'823); // SQLite's default
    toasts.clear();
    ASSERT_TRUE(saveThroughTheSheet(screen));
    EXPECT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);
}

// Any other refusal of the store keeps the editor open with the plain failure toast.
TEST_F(DraftsTest, ADraftTheStoreRefusesKeepsTheEditorOpen)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    QSqlQuery refuse(PersistentStorage::shared().context());
    ASSERT_TRUE(refuse.exec(QStringLiteral("CREATE TRIGGER refuseInsert BEFORE INSERT ON Drafts "
                                           "BEGIN SELECT RAISE(ABORT, 'no drafts today'); END")));
    EXPECT_FALSE(saveThroughTheSheet(screen));
    EXPECT_EQ(editor(), screen);
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtosavedraft")) });
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());
}

// The preview and the pictures are encoded by the app's worker: the save returns at once. Until
// the store answers, the editor takes no input, under the loader: a drag on the canvas, a tool,
// the undo key and Back all do nothing, so nothing the user does then is left out of the draft.
// The editor leaves once the draft is stored, and the draft holds the canvas as it was.
TEST_F(DraftsTest, WhileTheDraftIsSavedTheEditorTakesNoInputAndShowsTheLoader)
{
    ScopedScreens tools;
    tools.add<InputsVC<TextInputs>>(QStringLiteral("TextVC"));
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    screen->deselectAll();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QList<ViewData> captured = captureCanvasLayers(*screen->editorView());
    captured.front().templateSize = QSizeF(1280, 720);
    const QSizeF canvas = screen->editorView()->bounds().size() * Device::screenScale();
    const std::size_t layers = screen->editorView()->subviews().size();

    HeldWorker worker; // the save waits behind it for as long as the test needs
    screen->saveDraft();
    screen->saveDraft(); // a second tap meanwhile stores nothing more
    ASSERT_TRUE(QTest::qWaitFor([] {
        const CustomLoader* loader = Loader::shared().currentLoader();
        return loader && loader->isVisible();
    }));
    EXPECT_TRUE(screen->view()->isAncestorOf(Loader::shared().currentLoader()));

    const std::shared_ptr<StickerView> photo = elements(*screen).back();
    const QPointF before = photo->center();
    const QPoint middle = photo->convert(photo->bounds().center(), nullptr).toPoint();
    mouseDrag(screen->canvasHost(), { middle, middle + QPoint(30, 20), middle + QPoint(60, 40) });
    QWidget* textTool = screen->editorCollectionView()->cellForItem(0);
    QTest::mouseClick(textTool, Qt::LeftButton, Qt::NoModifier, textTool->rect().center());
    QTest::keySequence(window.get(), QKeySequence::Undo);
    QTest::mouseClick(screen->backBtn(), Qt::LeftButton);
    settle();
    EXPECT_EQ(photo->center(), before);
    EXPECT_FALSE(photo->showEditingHandlers());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    EXPECT_EQ(editor(), screen);
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());

    worker.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }));
    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    expectSameRecords(captured, storedLayers(drafts.at(0).first));
    const QImage preview = draftPicture(drafts.at(0).first.image);
    EXPECT_EQ(
        preview.size(), QSize(int(std::ceil(canvas.width())), int(std::ceil(canvas.height()))));
    EXPECT_EQ(preview.pixelColor(2, 2).alpha(), 255);
}

// Back while the draft is saved opens no sheet again, where leaving without saving would go
// ahead of the draft still being written: the editor waits for the save and then leaves with it
// stored.
TEST_F(DraftsTest, BackDuringASaveWaitsForIt)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    HeldWorker worker;
    screen->saveDraft();
    screen->backBtnTapped();
    settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(editor(), screen);
    worker.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }));
    EXPECT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);
}

namespace {
// The drafts in the store as the app's worker sees them, asked on the worker itself; -1 when
// the store cannot say.
int draftsSeenByTheWorker()
{
    int count = -1;
    (void)PersistentStorage::shared().transactionOnThisThread(
        PersistentStorage::shared().location(),
        [&count](QSqlDatabase& database) -> PersistentStorage::Result {
            QSqlQuery query(database);
            if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM Drafts")) || !query.next())
                return PersistentStorage::failure(query.lastError());
            count = query.value(0).toInt();
            return Done {};
        });
    return count;
}
} // namespace

// Opening the editor readies the worker for the export in jobs that give way to the user's: a
// save asked at once is written before them, whole.
TEST_F(DraftsTest, ASaveRightAfterOpeningGoesBeforeTheReadyingAndIsStoredWhole)
{
    HeldWorker worker; // the readying waits behind it
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    QList<ViewData> captured = captureCanvasLayers(*screen->editorView());
    captured.front().templateSize = QSizeF(1280, 720);
    std::atomic<int> draftsAfterTheReadying = -2;
    // Taken after the readying, of its kind: it runs once the readying has run.
    ASSERT_TRUE(JobQueue::shared().runWhenIdle(
        [&draftsAfterTheReadying] { draftsAfterTheReadying = draftsSeenByTheWorker(); }));
    screen->saveDraft();
    worker.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return draftsAfterTheReadying > -2; }));
    EXPECT_EQ(draftsAfterTheReadying, 1) << "the save was written before the readying";
    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    expectSameRecords(captured, storedLayers(drafts.at(0).first));
    EXPECT_FALSE(draftPicture(drafts.at(0).first.image).isNull());
}

// A picture the PNG writer refuses (wider than PNG allows) is not stored as an empty layer: the
// save fails, says so, and the editor stays with the work, which a later save can still store.
TEST_F(DraftsTest, APictureThatCannotBeEncodedFailsTheSaveAndKeepsTheWork)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    QImage tooWide(1'000'001, 1, QImage::Format_ARGB32);
    tooWide.fill(Qt::red);
    const std::shared_ptr<StickerView> strip = screen->addImageElement(
        FirebaseManager::emptyFileURL(), false, false, tooWide, QRectF(10, 10, 200, 4));
    endEvent();
    const std::size_t layers = screen->editorView()->subviews().size();
    LogCapture log;
    EXPECT_FALSE(saveThroughTheSheet(screen));
    EXPECT_EQ(editor(), screen);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtosavedraft")) });
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Error encoding draftData: The picture of layer %1 could not "
                                     "be written as PNG.")
                          .arg(layers) });
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());

    strip->removeSticker();
    endEvent();
    toasts.clear();
    ASSERT_TRUE(saveThroughTheSheet(screen));
    EXPECT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);
}

TEST_F(DraftsTest, TransparentDraftHasNoBackgroundInItsPreview)
{
    EditVC* screen = openCover(true);
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    const std::shared_ptr<ImageView> background = screen->backgroundView();
    ASSERT_TRUE(saveThroughTheSheet(screen));
    EXPECT_FALSE(background->isHidden()); // shown again after the capture
    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_TRUE(drafts.at(0).first.isBGTransparent);
    const QImage preview = draftPicture(drafts.at(0).first.image);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.pixelColor(preview.width() - 2, preview.height() - 2).alpha(), 0);
    const ViewData record = storedLayers(drafts.at(0).first).at(0);
    EXPECT_TRUE(record.isBackgroundImage && record.isHidden);
    EXPECT_FALSE(draftPicture(record.imageData->imageData).isNull());
}

TEST_F(DraftsTest, SelectionNeverReachesTheDraft)
{
    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    makeChanges(*screen);
    const auto title = elements(*screen).at(1);
    screen->stickerViewSelect(*title);
    screen->editorView()->addSubview(title->actionButton());
    const int layers = static_cast<int>(elements(*screen).size()) + 1;
    ASSERT_TRUE(saveThroughTheSheet(screen));
    const QList<ViewData> stored = storedLayers(DataManager::shared().fetchAllDrafts().at(0).first);
    EXPECT_EQ(stored.size(), layers);
    EXPECT_FALSE(title->showEditingHandlers());
}

// Every setting the text tool edits survives the draft's notation, both ways.
TEST(DraftLabelTest, TextSettingsComeBackFromTheirDraftRecord)
{
    TextData settings;
    settings.text = QStringLiteral("Road trip");
    settings.textColor = QColor(QStringLiteral("#FF7F00"));
    settings.fontName = QStringLiteral("DejaVuSans");
    settings.fontSize = 42.5;
    settings.isBackground = true;
    settings.backgroundColor = QColor(QStringLiteral("#102030"));
    settings.alignment = TextAlignment::Right;
    settings.isUnderline = true;
    settings.isBold = true;
    settings.isUpperCase = true;
    const TextData back = draftTextSettings(draftLabelData(settings));
    EXPECT_EQ(back.text, settings.text);
    EXPECT_EQ(back.textColor, settings.textColor);
    EXPECT_EQ(back.fontName, settings.fontName);
    EXPECT_EQ(back.fontSize, settings.fontSize);
    EXPECT_EQ(back.isBackground, settings.isBackground);
    EXPECT_EQ(back.backgroundColor, settings.backgroundColor);
    EXPECT_EQ(back.alignment, settings.alignment);
    EXPECT_EQ(back.isUnderline, settings.isUnderline);
    EXPECT_EQ(back.isBold, settings.isBold);
    EXPECT_EQ(back.isUpperCase, settings.isUpperCase);
}
