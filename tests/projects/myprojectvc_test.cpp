/*
 * Exercises the projects screen that lists saved exports and drafts in two segments, using a
 * fixture that supplies a navigation stack, a window and event draining. Each test first writes
 * files or drafts, then pushes a MyProjectVC with showScreen and acts on it through its cells, its
 * delete popup and the preview dialog. Several tests keep the thumbnail pool, the app's job worker
 * or the preview loaders busy. They check what shows while reads wait, and that late results land
 * only on rows that still ask for them. Parameter tables cover damaged drafts, thumbnail kinds,
 * costly files, tapped items and grid widths.
 */
#include "editor/editorscreens.h"
#include "editor/editvc.h"
#include "model/draftcoding.h"
#include "model/templatedata.h"
#include "platform/appsettings.h"
#include "platform/assets.h"
#include "platform/imagedecoder.h"
#include "platform/jobqueue.h"
#include "platform/localizer.h"
#include "platform/pdfimagewriter.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/storyboard.h"
#include "platform/widgets/previewdialog.h"
#include "platform/widgets/previewpage.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "projects/projectsfixture.h"
#include "services/toasthook.h"
#include "store/datamanager.h"
#include "support/craftedfiles.h"
#include "support/eventloopgap.h"
#include "support/heldworker.h"
#include "support/logcapture.h"
#include "ui/screeninputs.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Keeps what the router hands the editor.
class EditorStandIn final : public ViewController, public ScreenInputs<EditorInputs>
{
public:
    // Stores the inputs the router passes, so a test can inspect what the editor would have
    // received; a later call replaces an earlier one.
    void setInputs(const EditorInputs& inputs) override { received = inputs; }
    // Empty until the router calls setInputs; tests assert it is set before reading its fields.
    std::optional<EditorInputs> received;
};

// Adds helpers shared by the tests here: pushing the screen, writing exports and drafts, clicking
// segments, and waiting for background reads.
class MyProjectTest : public ProjectsScreenTest
{
protected:
    void TearDown() override
    {
        // Tests may register EditorStandIn or the real editor under EditVC. Removing it here keeps
        // the next test from inheriting that registration, and the store is reset before the base
        // fixture tears down its own state.
        Storyboard::main().unregister(QStringLiteral("EditVC"));
        DataManager::resetForTests();
        ProjectsScreenTest::TearDown();
    }

    QPointer<MyProjectVC> showScreen()
    {
        // The navigation stack takes ownership; the QPointer turns null if the screen is
        // destroyed, which tests check before use.
        auto screen = std::make_unique<MyProjectVC>();
        QPointer<MyProjectVC> shown = screen.get();
        nav->push(std::move(screen), Animated::No);
        // Draining lets the push finish and the screen read its lists before the caller looks at
        // item counts.
        drainEvents();
        return shown;
    }

    // A saved export, made older than the ones saved after it.
    static QString saveFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(savedFolder());
        const QString path = savedFolder() + QLatin1Char('/') + name;
        QFile file(path);
        // EXPECT rather than ASSERT because a fatal gtest assertion needs a void function; a
        // failed open is still recorded as a failure.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile closes when this scope ends, so the bytes are on disk before the caller lists
        // them.
        return path;
    }

    static QByteArray pngBytes(QColor colour)
    {
        // 64 by 36 keeps a 16:9 shape; the thumbnail table expects exactly this size back for its
        // PNG row.
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static void saveDraft(bool transparent, QColor colour = Qt::red)
    {
        // 80 by 45 is again 16:9, and pixel (10, 10) of the stored preview is what tests later
        // compare by colour.
        QImage preview(80, 45, QImage::Format_ARGB32_Premultiplied);
        preview.fill(colour);
        // A fatal failure here returns only from this helper, so the calling test goes on and also
        // reports its own later failures.
        ASSERT_TRUE(DataManager::shared().saveDraft(preview, encodeDraft({}), transparent));
    }

    static void clickSegment(MyProjectVC* screen, int index)
    {
        // Segments are found by object name inside the stack view. Index 0 is the saved segment
        // and 1 the drafts, as the selectedSegment checks show.
        auto* segment =
            screen->stackView()->findChild<QWidget*>(QStringLiteral("segment%1").arg(index));
        ASSERT_NE(segment, nullptr);
        QTest::mouseClick(segment, Qt::LeftButton);
        // Switching segments reloads the list, so events are drained before counts are read.
        drainEvents();
    }

    // Until the preview shows the file's page or its message.
    [[nodiscard]] static bool waitUntilRead(const PreviewDialog* preview)
    {
        // qWaitFor processes events while it polls for up to 30 seconds; false means the preview
        // was still loading when time ran out.
        return QTest::qWaitFor(
            [preview] { return preview->state() != PreviewDialog::State::Loading; }, 30'000);
    }

    // Until the work of the previews, and what it posted, is done.
    [[nodiscard]] static bool waitForPreviewWork()
    {
        // Both conditions matter: a loader thread can finish but leave a queued result behind, so
        // events are drained on each poll before the thread count is checked.
        return QTest::qWaitFor(
            [] {
                drainEvents();
                return PreviewDialog::loadingThreads().activeThreadCount() == 0;
            },
            30'000);
    }

    static bool emptyTextShown(MyProjectVC* screen, const QString& key)
    {
        // isVisibleTo measures visibility relative to the screen's view, so the check does not
        // depend on the outer window. The text must also equal the key's localized string.
        return screen->noDataLbl()->isVisibleTo(screen->view())
            && screen->noDataLbl()->text() == localized(key);
    }
};

// The empty saved segment shows its own text. A draft saved after the screen appears is listed
// once the drafts segment is chosen, and the delete popup then uses draft wording.
TEST_F(MyProjectTest, EmptySegmentsShowTheirTexts)
{
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->selectedSegment, MyProjectSegment::saved);
    EXPECT_TRUE(emptyTextShown(screen, QStringLiteral("nosavedfound")));
    saveDraft(false);
    clickSegment(screen, 1);
    EXPECT_EQ(screen->selectedSegment, MyProjectSegment::draft);
    EXPECT_EQ(screen->itemCount(), 1);
    EXPECT_FALSE(screen->noDataLbl()->isVisibleTo(screen->view()));
    EXPECT_EQ(screen->popupTitle()->text(), localized(QStringLiteral("deletedraftfile")));
    EXPECT_EQ(screen->popupMsg()->text(), localized(QStringLiteral("deletedraftfilemsg")));

    // Deleting the last draft brings the text back at once.
    QTest::mouseClick(screen->cellForItem(0)->deleteBtn(), Qt::LeftButton);
    // The confirm button lives inside the delete view and is found by object name; it acts on the
    // draft chosen through the cell's delete button.
    QTest::mouseClick(
        screen->deleteView()->findChild<QPushButton*>(QStringLiteral("deleteBtn")), Qt::LeftButton);
    drainEvents();
    // No drafts are left, so the draft segment's own empty text replaces the list and the popup is
    // closed.
    EXPECT_TRUE(emptyTextShown(screen, QStringLiteral("nodraftfound")));
    EXPECT_FALSE(screen->deleteView()->isVisibleTo(screen->view()));
}

TEST_F(MyProjectTest, EverySegmentsUnderlineIsOnePointHigh)
{
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_TRUE(screen);
    // Each pass selects a segment, including going back to 0, and checks both underlines whichever
    // segment is selected.
    for (int selected : { 0, 1, 0 }) {
        clickSegment(screen, selected);
        const QList<QWidget*> underlines =
            screen->stackView()->findChildren<QWidget*>(QStringLiteral("underline"));
        // Exactly two underlines, one per segment, each one pixel high and as wide as its parent.
        ASSERT_EQ(underlines.size(), 2);
        for (QWidget* underline : underlines) {
            EXPECT_EQ(underline->height(), 1) << "segment " << selected;
            EXPECT_EQ(underline->width(), underline->parentWidget()->width());
        }
    }
}

TEST_F(MyProjectTest, DeleteThenCancelKeepsAndConfirmDeletesTheTappedItem)
{
    saveFile(QStringLiteral("A.png"), pngBytes(Qt::red));
    saveFile(QStringLiteral("B.png"), pngBytes(Qt::green));
    saveFile(QStringLiteral("C.png"), pngBytes(Qt::blue));
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_EQ(screen->itemCount(), 3);
    // Records the listed URLs so the tapped file can be checked by path after the rows shift.
    const QList<QUrl> before = screen->savedData;

    QTest::mouseClick(screen->cellForItem(1)->deleteBtn(), Qt::LeftButton);
    EXPECT_TRUE(screen->deleteView()->isVisibleTo(screen->view()));
    // The cell's delete button records its row before the popup asks for confirmation.
    EXPECT_EQ(screen->selectedIndex, 1);
    QTest::mouseClick(
        screen->deleteView()->findChild<QPushButton*>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(screen->deleteView()->isVisibleTo(screen->view()));
    // Cancel hides the popup and leaves all three files on disk.
    EXPECT_EQ(savedFiles().size(), 3);

    QTest::mouseClick(screen->cellForItem(1)->deleteBtn(), Qt::LeftButton);
    // A new export arrives before the confirmation: the tapped file still goes, not the one
    // that now stands at its place.
    saveFile(QStringLiteral("D.png"), pngBytes(Qt::black));
    // Reloading with D.png present shifts rows, so index 1 may now hold a different file than the
    // one tapped.
    screen->reloadProjects();
    QTest::mouseClick(
        screen->deleteView()->findChild<QPushButton*>(QStringLiteral("deleteBtn")), Qt::LeftButton);
    drainEvents();
    // Only the tapped file is gone, its neighbours remain, and three of the four files are listed.
    EXPECT_FALSE(QFile::exists(before.at(1).toLocalFile()));
    EXPECT_TRUE(QFile::exists(before.at(0).toLocalFile()));
    EXPECT_TRUE(QFile::exists(before.at(2).toLocalFile()));
    EXPECT_EQ(screen->itemCount(), 3);
}

TEST_F(MyProjectTest, EscapeCancelsTheDeleteConfirmation)
{
    const QString path = saveFile(QStringLiteral("A.png"), pngBytes(Qt::red));
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_EQ(screen->itemCount(), 1);
    QTest::mouseClick(screen->cellForItem(0)->deleteBtn(), Qt::LeftButton);
    ASSERT_TRUE(screen->deleteView()->isVisibleTo(screen->view()));
    // Escape is sent to the window's handle, the way a real key press arrives, rather than to the
    // popup widget.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    drainEvents();
    EXPECT_FALSE(screen->deleteView()->isVisibleTo(screen->view()));
    EXPECT_TRUE(QFile::exists(path));
    // With the popup gone, confirming later deletes nothing either.
    QTest::mouseClick(
        screen->deleteView()->findChild<QPushButton*>(QStringLiteral("deleteBtn")), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(MyProjectTest, ATransparentDraftReopensWithItsFlag)
{
    Storyboard::main().registerClass<EditorStandIn>(QStringLiteral("EditVC"));
    saveDraft(false);
    // The second draft is transparent and blue; the test expects it at row 1, after the first one
    // saved.
    saveDraft(true, Qt::blue);
    QPointer<MyProjectVC> screen = showScreen();
    clickSegment(screen, 1);
    ASSERT_EQ(screen->itemCount(), 2);
    MyProjectCell* cell = screen->cellForItem(1);
    ASSERT_NE(cell, nullptr);
    // Draft cells show an edit button and not the PDF badge.
    EXPECT_TRUE(cell->editBtn()->isVisibleTo(cell));
    EXPECT_FALSE(cell->pdfView()->isVisibleTo(cell));
    ASSERT_TRUE(waitForCellPictures());
    // Blue at (10, 10) proves the cell shows this draft's own preview, not the first draft's red.
    EXPECT_EQ(cell->image().pixelColor(10, 10), QColor(Qt::blue));
    QTest::mouseClick(cell->editBtn(), Qt::LeftButton);
    auto* editor = waitForTop<EditorStandIn>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->received);
    // The editor receives the stored transparency flag and this row's draft ID, with no template
    // attached.
    EXPECT_TRUE(editor->received->isDraft);
    EXPECT_TRUE(editor->received->isTransparentBG);
    EXPECT_FALSE(editor->received->isCustomTemplate);
    EXPECT_FALSE(editor->received->templateData);
    EXPECT_EQ(editor->received->draftObjectID, screen->draftData.at(1).second);
}

// The editor leaves only once its draft is stored: the projects screen it goes back to reads
// its lists as it appears, and already lists the new draft then.
TEST_F(MyProjectTest, ADraftSavedInTheEditorIsListedAsTheProjectsComeBack)
{
    registerEditorScreens();
    QPointer<MyProjectVC> screen = showScreen();
    clickSegment(screen, 1);
    ASSERT_EQ(screen->itemCount(), 0);
    TemplateData blank;
    // A blank 1280 by 720 template opens an empty canvas to save from.
    blank.templateInfo = { 0, 0, 1280, 720 };
    VCRoutes::shared().openEditor(EditorInputs { .templateData = blank });
    auto* editor = waitForTop<EditVC>();
    ASSERT_NE(editor, nullptr);
    editor->saveDraft();
    ASSERT_TRUE(waitUntilOnTop(screen));
    EXPECT_EQ(screen->itemCount(), 1);
}

// The list comes back while the app's worker is still writing a draft (here held behind other
// work): the drafts already stored show at once and the one being written as soon as it is.
TEST_F(MyProjectTest, ADraftStillBeingWrittenIsListedOnceItIs)
{
    saveDraft(false);
    QPointer<MyProjectVC> screen = showScreen();
    clickSegment(screen, 1);
    ASSERT_EQ(screen->itemCount(), 1);
    // A write prepared outside the store; queueing it on the job worker models a save that is
    // still under way.
    auto write = std::make_shared<DataManager::DraftWrite>(std::nullopt, false);
    const std::optional<QByteArray> preview =
        DataManager::draftPreviewData(QImage(QSize(80, 45), QImage::Format_RGB32));
    {
        // While the worker is held the queued write cannot run, so the reload sees only the first
        // draft.
        HeldWorker worker;
        JobQueue::shared().run([write, preview] { write->write(preview, encodeDraft({})); });
        screen->reloadProjects();
        EXPECT_EQ(screen->itemCount(), 1);
    }
    // Leaving the scope releases the worker, and the screen must list the second draft without
    // another reload call from the test.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return screen->itemCount() == 2;
    }));
}

struct DamagedDraft
{
    const char* name;
    const char* draftData;
};

// gtest calls this to print a parameter in failure messages; printing only the name keeps the raw
// JSON out of the output.
void PrintTo(const DamagedDraft& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedDraftTable : public MyProjectTest, public ::testing::WithParamInterface<DamagedDraft>
{
protected:
    void TearDown() override
    {
        // The toast hook's lambda captures a local list, so resetting the hook before the fixture
        // tears down keeps it from outliving that list.
        ToastHook::install({});
        MyProjectTest::TearDown();
    }
};

// Opening such a draft as an empty canvas would let its first save overwrite it for good.
TEST_P(DamagedDraftTable, SaysItCannotBeReadAndOpensNothing)
{
    Storyboard::main().registerClass<EditorStandIn>(QStringLiteral("EditVC"));
    QStringList toasts;
    ToastHook::install([&toasts](const ToastRequest& request) { toasts << request.message; });
    QImage preview(80, 45, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::darkGreen);
    const QByteArray damaged(GetParam().draftData);
    ASSERT_TRUE(DataManager::shared().saveDraft(preview, damaged, false));
    // Keeps the stored draft as it was before the tap, to prove afterwards that the failed open
    // left it untouched.
    const Drafts before = DataManager::shared().fetchAllDrafts().at(0).first;
    QPointer<MyProjectVC> screen = showScreen();
    clickSegment(screen, 1);
    ASSERT_EQ(screen->itemCount(), 1);

    QTest::mouseClick(screen->cellForItem(0)->editBtn(), Qt::LeftButton);
    drainEvents();
    // Exactly one toast, carrying the localized cannot-open message, while the projects screen
    // stays on top.
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtoopendraft")) });
    EXPECT_EQ(topScreen<EditorStandIn>(), nullptr);
    EXPECT_EQ(topScreen<MyProjectVC>(), screen);
    const QList<std::pair<Drafts, ObjectID>> after = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(after.size(), 1);
    // Both the draft body and its preview image are unchanged.
    EXPECT_EQ(after.at(0).first.draftData, before.draftData);
    EXPECT_EQ(after.at(0).first.image, before.image);
}

// The three bodies are JSON cut off mid-array, an object where a list is expected, and a single
// picture element whose imageData is an empty object. The last argument names each instance after
// its row.
INSTANTIATE_TEST_SUITE_P(Drafts,
    DamagedDraftTable,
    ::testing::Values(DamagedDraft { "notJson", "[{\"frame\": [[0, 0], [10" },
        DamagedDraft { "notAList", "{\"frame\": [[0, 0], [10, 10]]}" },
        DamagedDraft { "pictureWithoutAlpha",
            "[{\"frame\":[[0,0],[10,10]],\"backgroundColor\":\"\",\"alpha\":1,"
            "\"isHidden\":false,\"cornerRadius\":0,\"borderWidth\":0,\"shadowOpacity\":0,"
            "\"shadowRadius\":0,\"shadowOffset\":[0,0],\"rotationAngle\":0,"
            "\"transform\":[1,0,0,1,0,0],\"isBackgroundImage\":false,\"isImage\":true,"
            "\"imageData\":{}}]" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MyProjectTest, PreviewOfAMissingFilePrintsItsPath)
{
    const QString path = saveFile(QStringLiteral("gone.png"), pngBytes(Qt::red));
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_EQ(screen->itemCount(), 1);
    // The file is removed after the list is read, so the row still exists but its file does not.
    QFile::remove(path);
    LogCapture log;
    screen->openPreview(0);
    drainEvents();
    EXPECT_TRUE(log.contains(QStringLiteral("File not found at ") + path));
    EXPECT_EQ(topScreen<PreviewDialog>(), nullptr);
    // No dialog appears and no preview URL is kept for the missing file.
    EXPECT_FALSE(screen->previewItemURL);
}

TEST_F(MyProjectTest, PreviewShowsSavedFilesAndDraftsFromPrivateCopies)
{
    const QString path = saveFile(QStringLiteral("cover.png"), pngBytes(Qt::red));
    saveDraft(false);
    QPointer<MyProjectVC> screen = showScreen();
    screen->openPreview(0);
    auto* preview = waitForTop<PreviewDialog>();
    ASSERT_NE(preview, nullptr);
    // A saved export is previewed straight from its own path.
    EXPECT_EQ(preview->filePath(), path);
    ASSERT_TRUE(waitUntilRead(preview));
    EXPECT_EQ(preview->pageCount(), 1);
    preview->close();
    // Closing completes later, so the test waits until no preview dialog is on top before
    // switching segments.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return topScreen<PreviewDialog>() == nullptr;
    }));

    clickSegment(screen, 1);
    screen->openPreview(0);
    preview = waitForTop<PreviewDialog>();
    ASSERT_NE(preview, nullptr);
    const QFileInfo copy(preview->filePath());
    // A draft is previewed from a copy written under the test data folder's tmp directory.
    EXPECT_TRUE(copy.absoluteFilePath().startsWith(testDataFolder() + QStringLiteral("/tmp/")));
    // The 0x0FFF mask keeps the user, group and other permission bits and drops the owner bits;
    // the copy must be readable and writable by the user alone.
    EXPECT_EQ(copy.permissions() & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
    ASSERT_TRUE(waitUntilRead(preview));
    EXPECT_EQ(preview->pageCount(), 1);
}

TEST_F(MyProjectTest, ThePreviewShowsALongNameWholeAtBothEndsAndCentresThePicture)
{
    const QString name =
        QStringLiteral("6F1C2B7A-93D4-4E0B-A1F2-8C5D7E9B0A31-cover-for-the-summer-video.png");
    saveFile(name, pngBytes(Qt::red));
    QPointer<MyProjectVC> screen = showScreen();
    screen->openPreview(0);
    auto* preview = waitForTop<PreviewDialog>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(waitUntilRead(preview));
    // One more drain lets the dialog lay out after the page arrives, so the geometries read below
    // are final.
    drainEvents();
    auto* title = preview->view()->findChild<QLabel*>(QStringLiteral("titleLbl"));
    auto* close = preview->view()->findChild<QWidget*>(QStringLiteral("closeBtn"));
    auto* pages = preview->view()->findChild<QScrollArea*>(QStringLiteral("pages"));
    auto* page = preview->view()->findChild<QWidget*>(QStringLiteral("page0"));
    ASSERT_TRUE(title && close && pages && page);

    const QString shown = title->text();
    EXPECT_NE(shown, name) << "the name does not fit the bar";
    // The title keeps the first eight characters and the end of the name, with an ellipsis
    // (U+2026) between them, so both ends stay readable.
    EXPECT_TRUE(shown.startsWith(name.left(8))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("video.png"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // The shortened text fits the label's content width, and the label must not overlap the close
    // button; the tooltip carries the full name.
    EXPECT_LE(title->fontMetrics().horizontalAdvance(shown), title->contentsRect().width());
    EXPECT_FALSE(title->geometry().intersects(close->geometry()));
    EXPECT_EQ(title->toolTip(), name);

    // A picture shorter than the screen sits in its middle.
    const QPoint pageCentre = page->mapTo(pages->viewport(), page->rect().center());
    // Within 2 pixels of the viewport centre on both axes, which allows for rounding on odd sizes.
    EXPECT_NEAR(pageCentre.y(), pages->viewport()->rect().center().y(), 2);
    EXPECT_NEAR(pageCentre.x(), pages->viewport()->rect().center().x(), 2);
}

// One thumbnail case: the file written, whether the PDF badge should show, and the picture size
// expected.
struct ThumbnailRow
{
    const char* name;
    const char* fileName;
    // TooWidePng: a real picture wider than any picture the app decodes.
    enum Content { PortraitPdf, Garbage, Png, TooWidePng } content;
    bool badge;
    QSizeF pictureSize; // empty: the PDF icon; invalid: no picture
};

class ThumbnailTable : public MyProjectTest, public ::testing::WithParamInterface<ThumbnailRow>
{ };

TEST_P(ThumbnailTable, CellPicture)
{
    const ThumbnailRow& row = GetParam();
    QByteArray bytes;
    // Builds the bytes for the row's content kind; the PDF is one 600 by 800 page rendered from a
    // plain image.
    if (row.content == ThumbnailRow::PortraitPdf) {
        QImage page(600, 800, QImage::Format_RGB32);
        page.fill(Qt::darkCyan);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(PdfImageWriter::write(page, buffer));
    } else if (row.content == ThumbnailRow::Garbage) {
        // A 32-byte PDF header line followed by 200 filler bytes, so the file starts like a PDF
        // but holds no document.
        bytes = QByteArray("%PDF-1.4 this is not a document\n", 32) + QByteArray(200, '\x7f');
    } else if (row.content == ThumbnailRow::TooWidePng) {
        // One pixel wider than the decoder's default limit and only 8 pixels high, so the file
        // stays small while exceeding the bound.
        QImage wide(ImageDecoder::Limits {}.maxSide + 1, 8, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(wide.save(&buffer, "PNG"));
    } else {
        bytes = pngBytes(Qt::red);
    }
    const QString path = saveFile(QString::fromUtf8(row.fileName), bytes);
    // pdfThumbnail is called directly only for PDF-content rows, with a 200 by 200 box at scale 2.
    // A 600 by 800 page fits as 150 by 200, since 0.75 times 200 is 150. The garbage row's default
    // QSizeF counts as empty, so that row expects the icon.
    if (row.content == ThumbnailRow::PortraitPdf || row.content == ThumbnailRow::Garbage) {
        const QImage thumbnail =
            MyProjectVC::pdfThumbnail(QUrl::fromLocalFile(path), QSizeF(200, 200), 2);
        if (row.pictureSize.isEmpty())
            EXPECT_EQ(thumbnail, Assets::image(QStringLiteral("pdfIcon")));
        else
            EXPECT_EQ(thumbnail.deviceIndependentSize(), row.pictureSize);
    }

    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_EQ(screen->itemCount(), 1);
    MyProjectCell* cell = screen->cellForItem(0);
    ASSERT_NE(cell, nullptr);
    // The badge follows the row: PAGE.PDF, though a real PDF, is expected without it, as are both
    // PNG rows.
    EXPECT_EQ(cell->pdfView()->isVisibleTo(cell), row.badge);
    EXPECT_FALSE(cell->editBtn()->isVisibleTo(cell));
    if (!row.badge) {
        // Without a badge, only the ordinary PNG ends with a picture; the upper-case PDF and the
        // too-wide PNG end with none.
        ASSERT_TRUE(waitForCellPictures());
        EXPECT_EQ(cell->image().isNull(), row.content != ThumbnailRow::Png);
        return;
    }
    // Badge rows wait for a picture, which is either the rendered page or the 48 by 48 icon.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return !cell->image().isNull();
    }));
    if (row.pictureSize.isEmpty())
        EXPECT_EQ(
            cell->image().size(), Assets::image(QStringLiteral("pdfIcon"), QSize(48, 48)).size());
    else
        EXPECT_EQ(cell->image().deviceIndependentSize(), row.pictureSize);
}

INSTANTIATE_TEST_SUITE_P(Files,
    ThumbnailTable,
    ::testing::Values(
        ThumbnailRow {
            "portraitPdf", "page.pdf", ThumbnailRow::PortraitPdf, true, QSizeF(150, 200) },
        ThumbnailRow { "garbagePdf", "broken.pdf", ThumbnailRow::Garbage, true, QSizeF() },
        ThumbnailRow {
            "upperCasePdf", "PAGE.PDF", ThumbnailRow::PortraitPdf, false, QSizeF(150, 200) },
        ThumbnailRow { "png", "cover.png", ThumbnailRow::Png, false, QSizeF(64, 36) },
        ThumbnailRow { "tooWidePng", "wide.png", ThumbnailRow::TooWidePng, false, QSizeF() }),
    [](const auto& info) { return std::string(info.param.name); });

// The same one-page 600 by 800 PDF the thumbnail table builds; EXPECT is used because this
// function returns a value.
QByteArray portraitPdf()
{
    QImage page(600, 800, QImage::Format_RGB32);
    page.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(PdfImageWriter::write(page, buffer));
    return bytes;
}

// Keeps every thread of a pool busy until released, so work queued there waits.
class HeldThreadPool
{
public:
    // Queues one blocking task per allowed thread. Each task signals m_started and then waits on
    // m_hold, and the constructor returns only after every task has started, so work queued
    // afterwards has to wait.
    explicit HeldThreadPool(QThreadPool& pool)
        : m_threads(pool.maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            pool.start([this] {
                m_started.release();
                m_hold.acquire();
            });
        m_started.acquire(m_threads);
    }
    // Releasing m_hold once per thread lets every blocking task end, which frees the pool for the
    // queued work.
    ~HeldThreadPool() { m_hold.release(m_threads); }
    HeldThreadPool(const HeldThreadPool&) = delete;
    HeldThreadPool& operator=(const HeldThreadPool&) = delete;

private:
    // Read from the pool at construction; a later change to its maxThreadCount is not seen.
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_hold;
};

TEST_F(MyProjectTest, APdfThumbnailTakesTheScaleOfTheInterfaceWhenItsCellIsMade)
{
    saveFile(QStringLiteral("page.pdf"), portraitPdf());
    // Scale 2 is set before the screen exists, so the cell is made at that scale.
    AppSettings::store().setString(QStringLiteral("screenScale"), QStringLiteral("2"));
    QPointer<MyProjectVC> screen;
    QPointer<MyProjectCell> cell;
    {
        // With the pool held, the thumbnail request is queued but not yet drawn.
        HeldThreadPool pool(MyProjectVC::thumbnailPool());
        screen = showScreen();
        ASSERT_EQ(screen->itemCount(), 1);
        cell = screen->cellForItem(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->image().isNull()) << "the thumbnail waits for the pool";
        // The scale changes while the drawing waits: the thumbnail keeps the one it was
        // asked for.
        AppSettings::store().setString(QStringLiteral("screenScale"), QStringLiteral("3"));
    }
    // Leaving the scope releases the pool. cell is a QPointer, so a destroyed cell makes the wait
    // fail instead of being dereferenced.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return cell && !cell->image().isNull();
    }));
    // Removed before the checks, so later tests start without the setting.
    AppSettings::store().remove(QStringLiteral("screenScale"));
    EXPECT_EQ(cell->image().devicePixelRatio(), 2);
    // 150 by 200 at ratio 2 gives 300 by 400 pixels; had the later scale 3 been used, it would be
    // 450 by 600.
    EXPECT_EQ(cell->image().size(), QSize(300, 400));
}

TEST_F(MyProjectTest, APdfPastTheThumbnailBoundsShowsTheIcon)
{
    const QUrl small = QUrl::fromLocalFile(saveFile(QStringLiteral("small.pdf"), portraitPdf()));
    const QImage icon = Assets::image(QStringLiteral("pdfIcon"));
    // Within the bounds, the 600 by 800 page fits 200 by 200 as 150 by 200 at scale 1.
    EXPECT_EQ(MyProjectVC::pdfThumbnail(small, QSizeF(200, 200), 1).size(), QSize(150, 200));
    // Out of time: nothing is drawn.
    EXPECT_EQ(
        MyProjectVC::pdfThumbnail(small, QSizeF(200, 200), 1, std::chrono::milliseconds(0)), icon);

    // The same document made larger than the bound (a sparse tail): never opened.
    const QString large = saveFile(QStringLiteral("large.pdf"), portraitPdf());
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // One byte past kMaxThumbnailFileBytes is enough to get the icon back from the same
        // document.
        ASSERT_TRUE(file.resize(MyProjectVC::kMaxThumbnailFileBytes + 1));
    }
    EXPECT_EQ(MyProjectVC::pdfThumbnail(QUrl::fromLocalFile(large), QSizeF(200, 200), 1), icon);
    // Removing the small file leaves only the large one listed, so row 0 is that PDF.
    QFile::remove(small.toLocalFile());
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_EQ(screen->itemCount(), 1);
    MyProjectCell* cell = screen->cellForItem(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->pdfView()->isVisibleTo(cell));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return !cell->image().isNull();
    }));
    // The cell shows the badge and the icon at its 48 by 48 size.
    EXPECT_EQ(cell->image().size(), Assets::image(QStringLiteral("pdfIcon"), QSize(48, 48)).size());
}

// The pictures are read off the interface thread; a row that shows another item by the time
// its picture is read does not take it.
TEST_F(MyProjectTest, APictureReadForARowThatChangedMeanwhileIsNotShown)
{
    saveDraft(false, Qt::red);
    saveDraft(false, Qt::blue);
    QPointer<MyProjectVC> screen = showScreen();
    clickSegment(screen, 1);
    // Both drafts' first previews are drawn before the pool is held, so row 1's blue is already in
    // place.
    ASSERT_TRUE(waitForCellPictures());
    const ObjectID first = screen->draftData.at(0).second;
    {
        HeldThreadPool pool(MyProjectVC::thumbnailPool());
        // The first draft changes: its new preview waits for a thumbnail thread.
        QImage changed(80, 45, QImage::Format_ARGB32_Premultiplied);
        changed.fill(Qt::darkRed);
        ASSERT_TRUE(DataManager::shared().updateDraft(first, changed, encodeDraft({}), false));
        screen->reloadProjects();
        // Row 0 shows no picture while its new preview waits in the pool, and row 1 keeps the
        // picture it already had.
        EXPECT_TRUE(screen->cellForItem(0)->image().isNull()) << "the placeholder shows meanwhile";
        EXPECT_EQ(screen->cellForItem(1)->image().pixelColor(10, 10), QColor(Qt::blue));
        // Before the new preview is read, the draft goes: its row shows the other one.
        DataManager::shared().deleteDraft(first);
        screen->reloadProjects();
        ASSERT_EQ(screen->itemCount(), 1);
        // After the delete and reload, row 0 shows the blue draft using the picture already read.
        EXPECT_EQ(screen->cellForItem(0)->image().pixelColor(10, 10), QColor(Qt::blue));
    }
    // Once the pool is free the queued dark red read completes, yet row 0 stays blue because it
    // now shows another draft.
    ASSERT_TRUE(waitForCellPictures());
    EXPECT_EQ(screen->cellForItem(0)->image().pixelColor(10, 10), QColor(Qt::blue));
}

struct CraftedFile
{
    const char* name;
    enum Kind { DraftPreviewWithHugeChunk, JpegOfManyScans, PdfsDeclaringMillionsOfObjects } kind;
};

void PrintTo(const CraftedFile& c, std::ostream* out)
{
    *out << c.name;
}

class CraftedFileTable : public MyProjectTest, public ::testing::WithParamInterface<CraftedFile>
{
protected:
    // Long enough for the ordinary items on a busy machine, far shorter than the crafted files
    // take to read where nothing bounds them.
    static constexpr int kOrdinaryItemsMs = 10'000;

    // Backdates a file's modification time; the backdated ordinary item is then listed after the
    // newer ones, as the row numbers below expect.
    static void setModified(const QString& path, int secondsAgo)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(
            QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
    }
};

// A preview, a saved picture or a PDF that costs its reader seconds and gigabytes leaves the
// window answering at once, and the tab shows every other project as usual.
TEST_P(CraftedFileTable, TheWindowKeepsAnsweringAndTheOtherProjectsShow)
{
    const CraftedFile::Kind kind = GetParam().kind;
    int ordinary = 0; // the row of the ordinary item
    int items = 2;
    if (kind == CraftedFile::DraftPreviewWithHugeChunk) {
        // Drafts case: the blue draft is stored first and the crafted preview second, so the
        // ordinary draft is row 0.
        saveDraft(false, Qt::blue);
        ASSERT_TRUE(DataManager::shared().saveDraft(
            std::optional<QByteArray>(CraftedFiles::pngWithHugeTextChunk()),
            encodeDraft({}),
            false));
    } else if (kind == CraftedFile::JpegOfManyScans) {
        // Saved case: the PNG is backdated by 60 seconds, so the newer JPEG takes row 0 and the
        // PNG takes row 1.
        setModified(saveFile(QStringLiteral("cover.png"), pngBytes(Qt::blue)), 60);
        saveFile(QStringLiteral("crafted.jpg"),
            CraftedFiles::progressiveJpegOfScans(QSize(4000, 4000), 3000));
        ordinary = 1;
    } else {
        // More of them than there are thumbnail threads, all listed before the ordinary one.
        setModified(saveFile(QStringLiteral("page.pdf"), portraitPdf()), 60);
        // If kThumbnailThreads were 4, twelve PDFs would be written, the ordinary one would sit at
        // row 12, and 13 items would be listed.
        for (int i = 0; i < 3 * MyProjectVC::kThumbnailThreads; ++i)
            saveFile(QStringLiteral("crafted%1.pdf").arg(i),
                CraftedFiles::pdfDeclaringObjects(30'000'000));
        ordinary = 3 * MyProjectVC::kThumbnailThreads;
        items = ordinary + 1;
    }

    // The meter records the longest stretch the event loop went without running, starting before
    // the screen is pushed.
    EventLoopGapMeter gaps;
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_TRUE(screen);
    if (kind == CraftedFile::DraftPreviewWithHugeChunk)
        clickSegment(screen, 1);
    ASSERT_EQ(screen->itemCount(), items);
    const bool shown = QTest::qWaitFor(
        [&] {
            // The screen pointer is checked first, because a destroyed screen would otherwise be
            // dereferenced.
            MyProjectCell* cell = screen ? screen->cellForItem(ordinary) : nullptr;
            return cell && !cell->image().isNull();
        },
        kOrdinaryItemsMs);
    // Responsiveness is checked before the picture assertion, so both failures are reported when
    // both occur.
    EXPECT_LT(gaps.longestGapMs(), 1000) << "the window stopped answering";
    ASSERT_TRUE(shown) << "the ordinary item has no picture";

    MyProjectCell* cell = screen->cellForItem(ordinary);
    if (kind == CraftedFile::PdfsDeclaringMillionsOfObjects) {
        // The ordinary PDF renders at 150 by 200, and every crafted row must end with the icon.
        EXPECT_EQ(cell->image().deviceIndependentSize(), QSizeF(150, 200));
        // Their helpers are refused what the files ask for: they show the PDF icon.
        ASSERT_TRUE(waitForCellPictures(kOrdinaryItemsMs));
        const QImage icon = Assets::image(QStringLiteral("pdfIcon"), QSize(48, 48));
        for (int i = 0; i < ordinary; ++i)
            EXPECT_EQ(screen->cellForItem(i)->image(), icon) << "row " << i;
    } else {
        EXPECT_EQ(cell->image().pixelColor(5, 5), QColor(Qt::blue));
    }
    if (kind == CraftedFile::DraftPreviewWithHugeChunk) {
        ASSERT_TRUE(waitForCellPictures());
        // The crafted draft's preview yields no picture at all.
        EXPECT_TRUE(screen->cellForItem(1)->image().isNull()) << "no picture for the crafted one";
    }
    // Checked again at the end, covering the wait for the remaining rows.
    EXPECT_LT(gaps.longestGapMs(), 1000) << "the window stopped answering";
}

INSTANTIATE_TEST_SUITE_P(Files,
    CraftedFileTable,
    ::testing::Values(
        CraftedFile { "draftPreviewWithHugeChunk", CraftedFile::DraftPreviewWithHugeChunk },
        CraftedFile { "jpegOfManyScans", CraftedFile::JpegOfManyScans },
        CraftedFile {
            "pdfsDeclaringMillionsOfObjects", CraftedFile::PdfsDeclaringMillionsOfObjects }),
    [](const auto& info) { return std::string(info.param.name); });

struct TappedItem
{
    const char* name;
    enum Kind { SlowSavedPdf, LargeDraftPreview, DraftPreviewWithHugeChunk } kind;
};

void PrintTo(const TappedItem& c, std::ostream* out)
{
    *out << c.name;
}

class TappedItemTable : public MyProjectTest, public ::testing::WithParamInterface<TappedItem>
{ };

// Tapping an item whose file or preview costs its reader seconds leaves the window answering:
// the preview comes up and shows the picture or its message, or, for a draft without a
// readable preview, nothing comes up.
TEST_P(TappedItemTable, TheWindowKeepsAnsweringWhileThePreviewIsRead)
{
    const TappedItem::Kind kind = GetParam().kind;
    if (kind == TappedItem::SlowSavedPdf) {
        saveFile(QStringLiteral("slow.pdf"), CraftedFiles::pdfDeclaringObjects(30'000'000));
    } else if (kind == TappedItem::LargeDraftPreview) {
        // As large as a picture may be.
        QImage preview(8000, 6000, QImage::Format_ARGB32_Premultiplied);
        preview.fill(Qt::darkGreen);
        ASSERT_TRUE(DataManager::shared().saveDraft(preview, encodeDraft({}), false));
    } else {
        ASSERT_TRUE(DataManager::shared().saveDraft(
            std::optional<QByteArray>(CraftedFiles::pngWithHugeTextChunk()),
            encodeDraft({}),
            false));
    }
    QPointer<MyProjectVC> screen = showScreen();
    // Both draft cases live in the drafts segment.
    if (kind != TappedItem::SlowSavedPdf)
        clickSegment(screen, 1);
    ASSERT_EQ(screen->itemCount(), 1);
    // Thumbnails are settled first, so the meter started next measures only the tap and its
    // preview.
    ASSERT_TRUE(waitForCellPictures(30'000));

    EventLoopGapMeter gaps;
    QTest::mouseClick(screen->cellForItem(0), Qt::LeftButton);
    // A draft whose preview cannot be read opens no dialog; waiting until the preview threads are
    // idle shows the work ended without one.
    if (kind == TappedItem::DraftPreviewWithHugeChunk) {
        ASSERT_TRUE(waitForPreviewWork());
        EXPECT_EQ(topScreen<PreviewDialog>(), nullptr);
        EXPECT_LT(gaps.longestGapMs(), 1000) << "the window stopped answering";
        return;
    }
    // A draft's preview comes up once its copy is written.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            drainEvents();
            return topScreen<PreviewDialog>() != nullptr;
        },
        30'000));
    // The dialog can appear before its file is read, so the test waits again until it leaves the
    // loading state.
    auto* preview = topScreen<PreviewDialog>();
    ASSERT_TRUE(waitUntilRead(preview));
    EXPECT_LT(gaps.longestGapMs(), 1000) << "the window stopped answering";
    if (kind == TappedItem::SlowSavedPdf) {
        // The slow PDF ends as unavailable instead of shown.
        EXPECT_EQ(preview->state(), PreviewDialog::State::Unavailable);
        return;
    }
    EXPECT_EQ(preview->state(), PreviewDialog::State::Shown);
    auto* page = preview->view()->findChild<PreviewPage*>(QStringLiteral("page0"));
    ASSERT_NE(page, nullptr);
    // The large draft's page shows its dark green preview.
    EXPECT_EQ(page->image().pixelColor(10, 10), QColor(Qt::darkGreen));
}

INSTANTIATE_TEST_SUITE_P(Items,
    TappedItemTable,
    ::testing::Values(TappedItem { "slowSavedPdf", TappedItem::SlowSavedPdf },
        TappedItem { "largeDraftPreview", TappedItem::LargeDraftPreview },
        TappedItem { "draftPreviewWithHugeChunk", TappedItem::DraftPreviewWithHugeChunk }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MyProjectQuitTest, QuittingWaitsForTheThumbnailsUnderWayAndDropsTheQueuedOnes)
{
    QProcess quitter;
    // Quitting is checked by a separate helper program whose path comes from a build macro. Here
    // it must finish within 30 seconds, exit normally and return 0, and its stderr is printed
    // otherwise.
    quitter.start(QStringLiteral(QUILLORY_THUMBNAIL_QUIT_FIXTURE), {});
    ASSERT_TRUE(quitter.waitForFinished(30'000)) << quitter.errorString().toStdString();
    EXPECT_EQ(quitter.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quitter.exitCode(), 0) << quitter.readAllStandardError().toStdString();
}

TEST(MyProjectCellTest, ALateThumbnailOfAnotherItemIsRefused)
{
    MyProjectCell cell;
    QImage first(10, 10, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(10, 10, QImage::Format_RGB32);
    second.fill(Qt::green);
    // A second configure makes the cell expect b.pdf, so a late result for a.pdf is refused and
    // the picture stays empty.
    cell.configure(QStringLiteral("a.pdf"));
    cell.configure(QStringLiteral("b.pdf"));
    EXPECT_FALSE(cell.setThumbnail(QStringLiteral("a.pdf"), first));
    EXPECT_TRUE(cell.image().isNull());
    // A result for the current key is accepted and shown as given.
    EXPECT_TRUE(cell.setThumbnail(QStringLiteral("b.pdf"), second));
    EXPECT_EQ(cell.image(), second);
    cell.configure(QStringLiteral("c.png"));
    EXPECT_TRUE(cell.image().isNull()) << "configuring clears the picture";
}

// A window width of each idiom, with the room a column's share of the grid gives a cell there.
struct GridWidth
{
    const char* name;
    Idiom idiom;
    QSize window;
};

// Checks cell sizes and cover placement for phone and pad idioms at several window sizes.
class CoverGridTable : public MyProjectTest, public ::testing::WithParamInterface<GridWidth>
{
protected:
    // A cover of that size framed in red around white, saved as an export.
    static void saveFramedCover(const QString& name, QSize size)
    {
        QImage cover(size, QImage::Format_RGB32);
        cover.fill(Qt::red);
        QPainter(&cover).fillRect(QRect(QPoint(12, 12), size - QSize(24, 24)), Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(cover.save(&buffer, "PNG"));
        saveFile(name, bytes);
    }

    static bool isRed(const QImage& shown, QPointF point)
    {
        // grab returns device pixels, so the logical point is scaled by the image's pixel ratio
        // before sampling.
        const QColor pixel = shown.pixelColor((point * shown.devicePixelRatio()).toPoint());
        // The thresholds tolerate smoothing from scaling while still telling the red frame apart
        // from the white centre.
        return pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
    }

    // The red frame shows at the middle of all four edges of the picture inside the cell: the
    // cover is whole, and drawn in the box of its own shape centred in the cell.
    static void expectWholeCover(MyProjectCell* cell, qreal coverShape)
    {
        const QImage shown = cell->grab().toImage();
        // Worked example: a square cover in a 187 by 105 cell gives a 105 by 105 box starting 41
        // pixels from the left. The probes sit 2 pixels inside each edge, still within the frame
        // after scaling shrinks its 12 pixels to about 7.
        const QSizeF box = QSizeF(coverShape, 1).scaled(QSizeF(cell->size()), Qt::KeepAspectRatio);
        const QRectF picture(
            QPointF((cell->width() - box.width()) / 2, (cell->height() - box.height()) / 2), box);
        const QPointF centre = picture.center();
        EXPECT_TRUE(isRed(shown, QPointF(centre.x(), picture.top() + 2))) << "top";
        EXPECT_TRUE(isRed(shown, QPointF(centre.x(), picture.bottom() - 2))) << "bottom";
        EXPECT_TRUE(isRed(shown, QPointF(picture.left() + 2, centre.y()))) << "left";
        EXPECT_TRUE(isRed(shown, QPointF(picture.right() - 2, centre.y()))) << "right";
    }
};

TEST_P(CoverGridTable, EveryCoverShowsWholeInItsOwnShapeWithinTheCellsRoom)
{
    const GridWidth& width = GetParam();
    // The idiom is set before the window is resized and the screen made, so the grid lays out for
    // it.
    Device::setIdiom(width.idiom);
    window->resize(width.window);
    saveFramedCover(QStringLiteral("square.png"), QSize(180, 180));
    saveFramedCover(QStringLiteral("wide.png"), QSize(320, 180));
    QPointer<MyProjectVC> screen = showScreen();
    ASSERT_EQ(screen->itemCount(), 2);
    ASSERT_TRUE(waitForCellPictures());

    const bool pad = width.idiom == Idiom::Pad;
    const int gridWidth = screen->collectionView()->viewport()->width();
    // Pads use three columns and 200 pixels of height, phones two columns and 110, with 8 taken
    // from each column's share. With a 390-pixel viewport a phone cell has 187 by 110 of room, and
    // a 16:9 cell there fills the width at about 187 by 105.
    const QSizeF room(gridWidth / (pad ? 3.0 : 2.0) - 8, pad ? 200 : 110);
    for (int item = 0; item < 2; ++item) {
        SCOPED_TRACE(item);
        MyProjectCell* cell = screen->cellForItem(item);
        ASSERT_NE(cell, nullptr);
        const QSize size = cell->size();
        // Every cell is 16:9 within 0.03, whatever the shape of its cover.
        EXPECT_NEAR(qreal(size.width()) / size.height(), 16.0 / 9.0, 0.03)
            << size.width() << "x" << size.height();
        // A cell covers every pixel its frame touches.
        EXPECT_LE(size.width(), room.width() + 2);
        EXPECT_LE(size.height(), room.height() + 2);
        // At least one side must reach the room's limit within 2 pixels.
        EXPECT_TRUE(size.width() >= room.width() - 2 || size.height() >= room.height() - 2)
            << "as large as the room allows";
    }
    for (int item = 0; item < 2; ++item) {
        MyProjectCell* cell = screen->cellForItem(item);
        // Each cell is matched to its cover by item key rather than by row, so the checks do not
        // rely on the listed order of the two files.
        const bool square = cell->itemKey().endsWith(QStringLiteral("square.png"));
        SCOPED_TRACE(square ? "square" : "wide");
        expectWholeCover(cell, square ? 1.0 : 16.0 / 9.0);
    }
}

// Windows from a narrow phone to wide pad sizes, so both column counts are exercised.
INSTANTIATE_TEST_SUITE_P(Windows,
    CoverGridTable,
    ::testing::Values(GridWidth { "phone390", Idiom::Phone, QSize(390, 844) },
        GridWidth { "phone1000", Idiom::Phone, QSize(1000, 800) },
        GridWidth { "phone1400", Idiom::Phone, QSize(1400, 900) },
        GridWidth { "pad834", Idiom::Pad, QSize(834, 1194) },
        GridWidth { "pad1400", Idiom::Pad, QSize(1400, 900) }),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
