// Offscreen pictures of the export sheet and the projects screen for a look by eye. Runs only
// when QUILLORY_GRAB_DIR names a folder to write them to.
#include "app/customnavigationcontroller.h"
#include "model/draftcoding.h"
#include "platform/localizer.h"
#include "platform/pdfimagewriter.h"
#include "platform/ui/focusring.h"
#include "platform/ui/layoutdirection.h"
#include "platform/widgets/previewdialog.h"
#include "platform/widgets/previewpage.h"
#include "platform/widgets/sharesheet.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "projects/optionpill.h"
#include "projects/projectsfixture.h"
#include "projects/saveimagevc.h"
#include "projects/segmentbar.h"
#include "store/datamanager.h"
#include "support/craftedfiles.h"
#include "support/screengrab.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {
// Adds a grab folder read from the environment to the projects fixture; when it is empty every
// test is skipped and neither base SetUp nor base TearDown runs.
class ScreenGrabs : public ProjectsScreenTest
{
protected:
    void SetUp() override
    {
        m_folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
        // GTEST_SKIP returns from SetUp before the base fixture is set up, which is why TearDown
        // checks the same condition before the base teardown.
        if (m_folder.isEmpty())
            GTEST_SKIP() << "QUILLORY_GRAB_DIR is not set";
        ProjectsScreenTest::SetUp();
    }
    void TearDown() override
    {
        if (m_folder.isEmpty())
            return;
        // DataManager holds the drafts saved by these tests and is reset before the base teardown
        // resets the other singletons.
        DataManager::resetForTests();
        ProjectsScreenTest::TearDown();
    }

    void grab(const QString& name)
    {
        // A short real wait lets timers and animations started by the last step run before the
        // drain and the grab.
        QTest::qWait(50);
        drainEvents();
        saveGrab(window->grab(), name);
    }

    // Until the preview on top shows its file (and a PDF its drawn pages) or its message.
    static void waitForPreview()
    {
        // Allows 30 seconds, six times qWaitFor's default of five, for the preview to settle.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                drainEvents();
                // Checks whatever is on top, so the wait goes on until a PreviewDialog is there
                // and has left Loading.
                auto* preview = dynamic_cast<PreviewDialog*>(currentPresenter());
                if (!preview || preview->state() == PreviewDialog::State::Loading)
                    return false;
                const QList<PreviewPage*> pages = preview->view()->findChildren<PreviewPage*>();
                // Settled once no visible page is still without an image, unless its drawing
                // failed; a failed page counts as settled.
                return std::none_of(pages.cbegin(), pages.cend(), [](const PreviewPage* page) {
                    return page->isVisible() && page->image().isNull() && !page->drawingFailed();
                });
            },
            30'000));
    }

    // The interface in that language, as a pick on the language screen sets it.
    static void useLanguage(const QString& code)
    {
        // Language and layout direction are set together; for example "ar" gives right-to-left
        // text with a mirrored layout.
        Localizer::shared().setCurrentLanguage(code);
        LayoutDirection::shared().applyForLanguage(code);
        drainEvents();
    }

    // A few exports of different shapes and a few drafts, one of them see-through.
    static void makeProjects()
    {
        QDir().mkpath(savedFolder());
        // Landscape, square and wide exports, with index 1, the square one, drawn see-through;
        // then a portrait PDF and three drafts whose last one is see-through.
        const QList<QSize> sizes { QSize(1280, 720), QSize(1080, 1080), QSize(2560, 1440) };
        for (int i = 0; i < sizes.size(); ++i)
            sampleCanvas(sizes.at(i), i == 1)
                .save(savedFolder() + QStringLiteral("/cover%1.png").arg(i));
        ASSERT_TRUE(PdfImageWriter::writeFile(
            sampleCanvas(QSize(720, 1280)), savedFolder() + QStringLiteral("/poster.pdf")));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(DataManager::shared().saveDraft(
                sampleCanvas(QSize(1280, 720), i == 2), encodeDraft({}), i == 2));
    }

    QString m_folder;
};

// Each window width in each reading direction.
struct GrabPlace
{
    const char* language;
    QSize size;
};

// A phone-sized width of 390 and a desktop-sized width of 1400, each in a left-to-right and a
// right-to-left language.
const GrabPlace kGrabPlaces[] { { "en", QSize(390, 844) },
    { "en", QSize(1400, 900) },
    { "ar", QSize(390, 844) },
    { "ar", QSize(1400, 900) } };

QString suffixOf(const GrabPlace& place)
{
    // For example {"ar", 390x844} gives "-ar-390"; the height is left out because each width comes
    // with one height, so the names stay distinct.
    return QStringLiteral("-%1-%2").arg(QLatin1String(place.language)).arg(place.size.width());
}

TEST_F(ScreenGrabs, ExportSheet)
{
    FocusRing::install(); // before the sheet is built: it sets the application's style
    auto sheet = std::make_unique<SaveImageVC>();
    sheet->setInputs(SaveImageInputs { sampleCanvas(QSize(1280, 720)) });
    sheet->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    QPointer<SaveImageVC> shown = sheet.get();
    home->present(std::move(sheet), Animated::No);
    grab(QStringLiteral("export-sheet"));
    // Option 1 of the format row and option 2 of the quality row are clicked; the grab name calls
    // this PNG at maximum quality.
    QTest::mouseClick(shown->options(shown->formatStackView()).at(1), Qt::LeftButton);
    QTest::mouseClick(shown->options(shown->qualityStackView()).at(2), Qt::LeftButton);
    grab(QStringLiteral("export-sheet-png-max"));
    // Focused as if reached by Tab, so keyboard focus styling appears in the grab.
    shown->options(shown->qualityStackView()).at(1)->setFocus(Qt::TabFocusReason);
    grab(QStringLiteral("export-sheet-focus-option"));
    shown->view()
        ->findChild<QPushButton*>(QStringLiteral("shareBtn"))
        ->setFocus(Qt::TabFocusReason);
    grab(QStringLiteral("export-sheet-focus-share"));
    // The last grab shows what share() puts on screen over the export sheet.
    shown->share();
    grab(QStringLiteral("share-sheet"));
}

TEST_F(ScreenGrabs, ProjectsScreen)
{
    auto screen = std::make_unique<MyProjectVC>();
    QPointer<MyProjectVC> shown = screen.get();
    nav->push(std::move(screen), Animated::No);
    // Grabbed before any file exists, for the empty saved and empty drafts states.
    grab(QStringLiteral("projects-empty-saved"));
    shown->selectSegment(1);
    grab(QStringLiteral("projects-empty-drafts"));

    // The files are made only after the empty grabs; the test expects them to show once segment 0
    // is selected again.
    QDir().mkpath(savedFolder());
    const QList<QSize> sizes { QSize(1280, 720), QSize(1080, 1080), QSize(1280, 720) };
    for (int i = 0; i < 3; ++i) {
        QImage canvas = sampleCanvas(sizes.at(i), i == 1);
        canvas.save(savedFolder() + QStringLiteral("/cover%1.png").arg(i));
    }
    ASSERT_TRUE(PdfImageWriter::writeFile(
        sampleCanvas(QSize(720, 1280)), savedFolder() + QStringLiteral("/poster.pdf")));
    // A see-through canvas saved as JPEG, which shows it on white.
    ASSERT_EQ(ImageSaver::writeExport(sampleCanvas(QSize(1280, 720), true),
                  SaveFormats::jpeg,
                  SaveQualities::medium,
                  savedFolder() + QStringLiteral("/see-through.jpg")),
        ImageSaver::WriteResult::Written);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(DataManager::shared().saveDraft(
            sampleCanvas(QSize(640, 360), i == 2), encodeDraft({}), i == 2));
    shown->selectSegment(0);
    // True once some cell's PDF view is visible with an image, that is, once the PDF's thumbnail
    // has arrived.
    const auto pdfShown = [&] {
        drainEvents();
        for (int i = 0; i < shown->itemCount(); ++i) {
            MyProjectCell* cell = shown->cellForItem(i);
            if (cell && cell->pdfView()->isVisibleTo(cell) && !cell->image().isNull())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(pdfShown));
    // The other thumbnail reads must also be finished and have reached their cells before the
    // grab.
    EXPECT_TRUE(waitForCellPictures());
    grab(QStringLiteral("projects-saved"));
    shown->selectSegment(1);
    EXPECT_TRUE(waitForCellPictures());
    grab(QStringLiteral("projects-drafts"));
    // askToDelete opens the delete popup for item 0 without a click; cancelBtn closes it again
    // before the preview.
    shown->askToDelete(0);
    grab(QStringLiteral("projects-delete-popup"));
    shown->cancelBtn();
    shown->selectSegment(0);
    shown->openPreview(0);
    waitForPreview();
    grab(QStringLiteral("preview"));
}

TEST_F(ScreenGrabs, ProjectsAtWindowWidthsInBothDirections)
{
    FocusRing::install();
    makeProjects();
    // Each place gets a fresh projects screen on the stack, popped again at the end so the next
    // place starts from the plain home screen.
    for (const GrabPlace& place : kGrabPlaces) {
        useLanguage(QString::fromLatin1(place.language));
        window->resize(place.size);
        auto screen = std::make_unique<MyProjectVC>();
        QPointer<MyProjectVC> shown = screen.get();
        nav->push(std::move(screen), Animated::No);
        drainEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            drainEvents();
            // Waits for the last item, which the test treats as the PDF, to have its picture.
            MyProjectCell* pdf = shown->cellForItem(shown->itemCount() - 1);
            return pdf && !pdf->image().isNull();
        }));
        EXPECT_TRUE(waitForCellPictures());
        const QString suffix = suffixOf(place);
        grab(QStringLiteral("projects-saved") + suffix);
        // Focusing the segment switch with the Tab reason makes its focus ring show in the grab.
        shown->stackView()->setFocus(Qt::TabFocusReason);
        grab(QStringLiteral("projects-focus-switch") + suffix);
        shown->selectSegment(1);
        EXPECT_TRUE(waitForCellPictures());
        grab(QStringLiteral("projects-drafts") + suffix);
        ASSERT_NE(shown->cellForItem(0), nullptr);
        shown->cellForItem(0)->editBtn()->setFocus(Qt::TabFocusReason);
        grab(QStringLiteral("projects-focus-edit") + suffix);
        nav->popToRootViewController(Animated::No);
        drainEvents();
    }
    // Back to English and the default direction, so later tests do not inherit a right-to-left
    // layout.
    useLanguage(QStringLiteral("en"));
    LayoutDirection::shared().resetForTests();
}

TEST_F(ScreenGrabs, ExportSheetAtWindowWidthsInBothDirections)
{
    FocusRing::install();
    for (const GrabPlace& place : kGrabPlaces) {
        useLanguage(QString::fromLatin1(place.language));
        window->resize(place.size);
        auto sheet = std::make_unique<SaveImageVC>();
        sheet->setInputs(SaveImageInputs { sampleCanvas(QSize(1280, 720)) });
        sheet->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        QPointer<SaveImageVC> shown = sheet.get();
        home->present(std::move(sheet), Animated::No);
        const QString suffix = suffixOf(place);
        grab(QStringLiteral("export-sheet") + suffix);
        shown->view()
            ->findChild<QPushButton*>(QStringLiteral("shareBtn"))
            ->setFocus(Qt::TabFocusReason);
        grab(QStringLiteral("export-sheet-focus-share") + suffix);
        // Dismissed and waited on until home presents nothing, so the next place presents onto a
        // free home screen.
        shown->dismiss(Animated::No);
        EXPECT_TRUE(QTest::qWaitFor([this] {
            drainEvents();
            return home->presentedViewController() == nullptr;
        }));
    }
    useLanguage(QStringLiteral("en"));
    LayoutDirection::shared().resetForTests();
}

TEST_F(ScreenGrabs, PreviewLoadingShownAndRefused)
{
    QDir().mkpath(savedFolder());
    const QString poster = savedFolder() + QStringLiteral("/poster.pdf");
    ASSERT_TRUE(PdfImageWriter::writeFile(sampleCanvas(QSize(720, 1280)), poster));
    const QString crafted = savedFolder() + QStringLiteral("/crafted.pdf");
    QFile file(crafted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A PDF that declares 30,000,000 objects; its preview is grabbed under the name
    // preview-refused.
    file.write(CraftedFiles::pdfDeclaringObjects(30'000'000));
    file.close();

    // A helper that does not answer holds the preview in its loading state.
    const QByteArray helper = qgetenv("QUILLORY_PDF_THUMBNAILER");
    const QString script = testDataFolder() + QStringLiteral("/helper.sh");
    QFile held(script);
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    // The script writes one character and then sleeps for 60 seconds, which keeps the preview in
    // Loading during the grab.
    held.write("#!/bin/sh\nprintf R\nexec sleep 60\n");
    held.close();
    // Owner read and execute are enough for the shell to run the script.
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("QUILLORY_PDF_THUMBNAILER", script.toLocal8Bit());
    auto* preview = new PreviewDialog(poster);
    home->present(preview, Animated::No);
    grab(QStringLiteral("preview-loading"));
    // Closed and drained before the helper setting is restored, so the later previews start with
    // the kept helper.
    preview->close();
    drainEvents();
    qputenv("QUILLORY_PDF_THUMBNAILER", helper);

    // Each preview must be gone from home before the next one is presented.
    const auto waitUntilClosed = [this] {
        return QTest::qWaitFor([this] {
            drainEvents();
            return home->presentedViewController() == nullptr;
        });
    };
    // The ordinary PDF and the one with the huge object count are each previewed, settled and
    // grabbed in turn.
    for (const auto& [path, name] : { std::pair { poster, QStringLiteral("preview-pdf") },
             std::pair { crafted, QStringLiteral("preview-refused") } }) {
        ASSERT_TRUE(waitUntilClosed());
        preview = new PreviewDialog(path);
        home->present(preview, Animated::No);
        waitForPreview();
        grab(name);
        preview->close();
    }
    EXPECT_TRUE(waitUntilClosed());
}

TEST_F(ScreenGrabs, PreviewOfALongName)
{
    QDir().mkpath(savedFolder());
    // A file name long enough to show how the preview lays out a long title.
    sampleCanvas(QSize(1280, 720))
        .save(savedFolder()
            + QStringLiteral("/6F1C2B7A-93D4-4E0B-A1F2-8C5D7E9B0A31-cover-for-the-summer.jpg"));
    auto screen = std::make_unique<MyProjectVC>();
    QPointer<MyProjectVC> shown = screen.get();
    nav->push(std::move(screen), Animated::No);
    drainEvents();
    // The only saved file is item 0.
    shown->openPreview(0);
    waitForPreview();
    grab(QStringLiteral("preview-long-name"));
}

TEST_F(ScreenGrabs, PdfExportPicker)
{
    auto sheet = std::make_unique<SaveImageVC>();
    sheet->setInputs(SaveImageInputs { sampleCanvas(QSize(1280, 720), true) });
    sheet->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    QPointer<SaveImageVC> presented = sheet.get();
    home->present(std::move(sheet), Animated::No);
    drainEvents();
    // The PDF format is set on the field directly, skipping the option buttons, before download()
    // runs for the picker grab.
    presented->selectedFormat = SaveFormats::pdf;
    presented->download();
    grab(QStringLiteral("pdf-export-picker"));
}
TEST_F(ScreenGrabs, ProjectsTabInTheShell)
{
    QDir().mkpath(savedFolder());
    // Five saved exports give the shell's projects tab several cells to show.
    for (int i = 0; i < 5; ++i)
        sampleCanvas(QSize(1280, 720), false)
            .save(savedFolder() + QStringLiteral("/c%1.jpg").arg(i));
    CustomTabBarController* shell = openShell();
    ASSERT_NE(shell, nullptr);
    shell->selectTab(2);
    EXPECT_TRUE(waitForCellPictures());
    grab(QStringLiteral("shell-projects"));
    auto* projects = qobject_cast<MyProjectVC*>(shell->navController()->topViewController());
    ASSERT_NE(projects, nullptr);
    // The delete popup needs a cell at index 0, which exists only once the screen has listed the
    // folder.
    ASSERT_TRUE(QTest::qWaitFor([projects] { return projects->cellForItem(0) != nullptr; }));
    projects->askToDelete(0);
    grab(QStringLiteral("shell-projects-delete-popup"));
}
} // namespace
