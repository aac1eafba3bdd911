/*
 * Tests the preview dialog with files that are slow, oversized or plain: the window must keep
 * answering while a file is read on loading threads, the dialog must end either shown or
 * unavailable, PDF pages must be drawn by an external helper at their on-screen size, and a closed
 * preview or its window must end and reap that helper. Each test presents a PreviewDialog from a
 * host screen under a navigation stack in a shown window, and writes its files into the test data
 * folder. The helper can be swapped for a shell script through the QUILLORY_PDF_THUMBNAILER
 * variable, which TearDown restores from the value captured when the fixture was built.
 */
#include "platform/localizer.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "platform/widgets/previewdialog.h"
#include "platform/widgets/previewpage.h"
#include "support/craftedfiles.h"
#include "support/craftedpictures.h"
#include "support/eventloopgap.h"
#include "support/paramname.h"
#include "support/pdfpages.h"
#include "support/testenvironment.h"
#include "uikit_test_screens.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QThreadPool>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
using State = PreviewDialog::State;

class HostScreen final : public ViewController
{ };

class PreviewDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // host is kept through a QPointer; the stack, owned by the window, owns it.
        host = new HostScreen;
        window = std::make_unique<Window>();
        window->setRootViewController(
            new NavigationController(std::unique_ptr<ViewController>(host)));
        window->makeKeyAndVisible();
        drainEvents();
    }

    void TearDown() override
    {
        // The window goes first, so the previews it holds end before the threads are checked for
        // idleness.
        window.reset();
        // Whatever a preview still read has ended before the next test.
        EXPECT_TRUE(loadingThreadsIdle());
        // Restores the helper a test may have replaced with useHelperScript.
        qputenv("QUILLORY_PDF_THUMBNAILER", m_helper);
    }

    QPointer<PreviewDialog> present(const QString& path)
    {
        // The host takes ownership of the dialog; the QPointer lets tests see when it is deleted.
        auto dialog = std::make_unique<PreviewDialog>(path);
        QPointer<PreviewDialog> shown = dialog.get();
        host->present(std::move(dialog), Animated::No);
        return shown;
    }

    static QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = testDataFolder() + QLatin1Char('/') + name;
        QFile file(path);
        // A failed open is reported as a test failure, but the path is still returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Runs `script` as the PDF helper in place of the real one.
    static void useHelperScript(const QByteArray& script)
    {
        // The shebang is prepended, and only the owner may read and run the script.
        const QString path = writeFile(QStringLiteral("helper.sh"), "#!/bin/sh\n" + script);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("QUILLORY_PDF_THUMBNAILER", path.toLocal8Bit());
    }

    // Long enough for a busy machine, far shorter than a file that holds the window takes.
    static bool waitUntilRead(const PreviewDialog* preview)
    {
        // Returns false if the state is still Loading after 30 s.
        return QTest::qWaitFor([preview] { return preview->state() != State::Loading; }, 30'000);
    }

    // Until the page of a PDF shows its drawing at the size it has on the screen, or cannot be
    // drawn.
    static bool waitUntilDrawn(const PreviewPage* page)
    {
        return QTest::qWaitFor(
            [page] {
                // deviceIndependentSize divides by the device pixel ratio: on a 2x screen a
                // 1200-pixel-wide image counts as 600, so it matches a 600-wide page rect within
                // the 1-unit tolerance.
                const QSizeF drawn = page->image().deviceIndependentSize();
                const QSizeF shown = page->pageRect().size();
                // A page that cannot be drawn also ends the wait, so callers check drawingFailed
                // themselves.
                return page->drawingFailed()
                    || (!page->isDrawing() && !page->image().isNull()
                        && std::abs(drawn.width() - shown.width()) <= 1
                        && std::abs(drawn.height() - shown.height()) <= 1);
            },
            30'000);
    }

    static bool loadingThreadsIdle()
    {
        return QTest::qWaitFor(
            [] {
                // Each poll delivers queued results first, so threads waiting to hand back work
                // can finish.
                drainEvents();
                return PreviewDialog::loadingThreads().activeThreadCount() == 0;
            },
            30'000);
    }

    static PreviewPage* page(PreviewDialog* preview, int index)
    {
        // Pages are found by object name: page0, page1 and so on.
        return preview->view()->findChild<PreviewPage*>(QStringLiteral("page%1").arg(index));
    }

    QPointer<HostScreen> host;
    std::unique_ptr<Window> window;

private:
    // Captured when the fixture is built, before any test replaces the helper.
    QByteArray m_helper = qgetenv("QUILLORY_PDF_THUMBNAILER");
};

struct PreviewedFile
{
    std::string title;
    QString name;
    enum Content { SlowPdf, PngWithHugeTextChunk, LargeJpeg, Pdf } content;
    State shown;
    QColor colour = {}; // of the page shown
    // For a 600 by 800 page this is 800 / 600 ≈ 1.333, so heightForWidth(1000) is expected near
    // 1333.
    qreal shape = 0; // height over width of the page shown

    friend void PrintTo(const PreviewedFile& file, std::ostream* out) { *out << file.title; }
};

class PreviewedFileTest : public PreviewDialogTest,
                          public ::testing::WithParamInterface<PreviewedFile>
{
protected:
    static QByteArray bytes(PreviewedFile::Content content)
    {
        switch (content) {
        case PreviewedFile::SlowPdf:
            // A PDF that declares thirty million objects, expected to end as unavailable.
            return CraftedFiles::pdfDeclaringObjects(30'000'000);
        case PreviewedFile::PngWithHugeTextChunk:
            return CraftedFiles::pngWithHugeTextChunk();
        case PreviewedFile::LargeJpeg:
            // As large as a picture may be, in the usual ten scans of a progressive JPEG.
            return CraftedPictures::progressiveJpeg(QSize(8000, 6000), 10);
        case PreviewedFile::Pdf:
            return pdfOfPages({ { QSizeF(600, 800), Qt::darkCyan } });
        }
        return {};
    }
};

// Whatever the file holds, the preview comes up at once showing that it loads, the window keeps
// answering while the file is read, and then the file's page or the message shows.
TEST_P(PreviewedFileTest, TheWindowKeepsAnsweringUntilThePageOrTheMessageShows)
{
    const QString path = writeFile(GetParam().name, bytes(GetParam().content));
    // Started before the dialog is presented, so the dialog's own construction counts toward the
    // longest gap.
    const EventLoopGapMeter gaps;
    QPointer<PreviewDialog> preview = present(path);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->state(), State::Loading);
    auto* indicator = preview->view()->findChild<QWidget*>(QStringLiteral("loadingIndicator"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisibleTo(preview->view()));
    // No page exists while the file is still read.
    EXPECT_EQ(page(preview, 0), nullptr);

    ASSERT_TRUE(waitUntilRead(preview));
    EXPECT_EQ(preview->state(), GetParam().shown);
    EXPECT_EQ(preview->view()->findChild<QWidget*>(QStringLiteral("loadingIndicator")), nullptr);
    auto* message = preview->view()->findChild<QLabel*>(QStringLiteral("unavailableLbl"));
    if (GetParam().shown == State::Unavailable) {
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisibleTo(preview->view()));
        EXPECT_EQ(message->text(), localized(QStringLiteral("previewunavailable")));
        EXPECT_EQ(preview->pageCount(), 0);
        EXPECT_EQ(page(preview, 0), nullptr);
    } else {
        EXPECT_EQ(message, nullptr);
        EXPECT_EQ(preview->pageCount(), 1);
        PreviewPage* shown = page(preview, 0);
        ASSERT_NE(shown, nullptr);
        if (GetParam().content == PreviewedFile::Pdf) {
            ASSERT_TRUE(waitUntilDrawn(shown));
        }
        ASSERT_FALSE(shown->image().isNull());
        const QImage& image = shown->image();
        // The centre pixel may differ by up to 8 per channel from the expected colour, which
        // leaves room for JPEG loss.
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_NEAR(centre.red(), GetParam().colour.red(), 8);
        EXPECT_NEAR(centre.green(), GetParam().colour.green(), 8);
        EXPECT_NEAR(centre.blue(), GetParam().colour.blue(), 8);
        // Checks the page's shape, not its size: the height for a width of 1000 must be 1000 times
        // the expected ratio, within 2.
        EXPECT_NEAR(shown->heightForWidth(1000), 1000 * GetParam().shape, 2);
    }
    // Any pause of a second or more in the event loop fails the test.
    EXPECT_LT(gaps.longestGapMs(), 1000) << "the window stopped answering";
}

INSTANTIATE_TEST_SUITE_P(Files,
    PreviewedFileTest,
    ::testing::Values(
        PreviewedFile {
            "slow pdf", QStringLiteral("slow.pdf"), PreviewedFile::SlowPdf, State::Unavailable },
        PreviewedFile { "png with huge text chunk",
            QStringLiteral("chunk.png"),
            PreviewedFile::PngWithHugeTextChunk,
            State::Unavailable },
        PreviewedFile { "large jpeg",
            QStringLiteral("large.jpg"),
            PreviewedFile::LargeJpeg,
            State::Shown,
            Qt::green,
            0.75 },
        PreviewedFile { "pdf",
            QStringLiteral("page.pdf"),
            PreviewedFile::Pdf,
            State::Shown,
            Qt::darkCyan,
            800.0 / 600 }),
    TitleName());

// Each page is drawn by the helper at the size it takes on the screen, and again when the
// screen's width changes.
TEST_F(PreviewDialogTest, APdfShowsEveryPageDrawnAtTheWidthItIsShown)
{
    // Three pages with distinct shapes and colours, so a mix-up between pages shows in the colour.
    const QString path = writeFile(QStringLiteral("pages.pdf"),
        pdfOfPages({ { QSizeF(600, 800), Qt::darkCyan },
            { QSizeF(800, 600), Qt::darkMagenta },
            { QSizeF(300, 300), Qt::darkYellow } }));
    QPointer<PreviewDialog> preview = present(path);
    ASSERT_TRUE(waitUntilRead(preview));
    ASSERT_EQ(preview->state(), State::Shown);
    ASSERT_EQ(preview->pageCount(), 3);
    auto* pages = preview->view()->findChild<QScrollArea*>(QStringLiteral("pages"));
    ASSERT_NE(pages, nullptr);
    const QList<QColor> colours { Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow };
    for (int index = 0; index < 3; ++index) {
        PreviewPage* shown = page(preview, index);
        ASSERT_NE(shown, nullptr);
        // Scrolls the page into view before waiting for it to be drawn.
        pages->ensureWidgetVisible(shown);
        ASSERT_TRUE(waitUntilDrawn(shown)) << "page " << index;
        ASSERT_FALSE(shown->drawingFailed()) << "page " << index;
        const QImage& image = shown->image();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), colours.at(index))
            << "page " << index;
    }

    PreviewPage* first = page(preview, 0);
    pages->ensureWidgetVisible(first);
    const int drawnWidth = first->width();
    // Narrowing the window by 100 changes the page's width, so the first page must be drawn again
    // at its new size.
    window->resize(window->width() - 100, window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->width() != drawnWidth; }));
    ASSERT_TRUE(waitUntilDrawn(first)) << "the page was not drawn again at its new width";
    EXPECT_FALSE(first->drawingFailed());
}

struct WorkUnderWay
{
    std::string title;
    enum Work { ListingPages, DrawingAPage, DecodingAPicture } work;
    // When true, the whole window is destroyed instead of the preview being closed.
    bool windowGone; // the window goes with the preview instead of the preview closing

    friend void PrintTo(const WorkUnderWay& work, std::ostream* out) { *out << work.title; }
};

class PreviewClosedTest : public PreviewDialogTest,
                          public ::testing::WithParamInterface<WorkUnderWay>
{ };

// A preview that goes while its file is read or drawn ends its helper at once, reaps it, and
// takes nothing that comes late.
TEST_P(PreviewClosedTest, EndsWhatIsUnderWay)
{
    const QString pidFile = testDataFolder() + QStringLiteral("/helper.pid");
    // The script writes its shell's pid and prints R, then exec makes sleep take over that pid for
    // 60 s, so the recorded process never ends by itself within the test.
    const QByteArray holdHelper =
        "echo $$ > '" + pidFile.toLocal8Bit() + "'\nprintf R\nexec sleep 60\n";
    QString path;
    switch (GetParam().work) {
    case WorkUnderWay::ListingPages:
        useHelperScript(holdHelper);
        path = writeFile(QStringLiteral("page.pdf"), pdfOfPages({ { QSizeF(600, 800), Qt::red } }));
        break;
    case WorkUnderWay::DrawingAPage:
        // The pages are listed at once; the drawing of the one page does not end.
        useHelperScript(
            "if [ \"$1\" = pages ]; then printf 'R0 600 800\\n'; exit 0; fi\n" + holdHelper);
        path = writeFile(QStringLiteral("page.pdf"), pdfOfPages({ { QSizeF(600, 800), Qt::red } }));
        break;
    // No helper runs here; only a loading thread decodes the picture.
    case WorkUnderWay::DecodingAPicture:
        path = writeFile(
            QStringLiteral("large.jpg"), CraftedPictures::progressiveJpeg(QSize(8000, 6000), 10));
        break;
    }
    QPointer<PreviewDialog> preview = present(path);
    ASSERT_TRUE(preview);
    pid_t helper = 0;
    // Waits until the helper has written its pid, so the test knows which process must go.
    if (GetParam().work != WorkUnderWay::DecodingAPicture) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QFile written(pidFile);
                helper =
                    written.open(QIODevice::ReadOnly) ? written.readAll().trimmed().toInt() : 0;
                return helper > 0;
            },
            30'000))
            << "no helper ran";
    }

    if (GetParam().windowGone)
        window.reset();
    else
        preview->close();
    // Deletion may be deferred, so each poll drains events first.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return preview.isNull();
    }));
    if (helper > 0) {
        EXPECT_TRUE(QTest::qWaitFor(
            [helper] {
                errno = 0;
                // Signal 0 only checks that the process exists; ESRCH is also what a reaped
                // process gives, while one still running or not yet reaped still exists and keeps
                // the wait going.
                return ::kill(helper, 0) == -1 && errno == ESRCH;
            },
            5'000))
            << "the helper still runs, or was never reaped";
    }
    // The loading threads must end too, the decoding case included.
    EXPECT_TRUE(loadingThreadsIdle());
}

INSTANTIATE_TEST_SUITE_P(Work,
    PreviewClosedTest,
    ::testing::Values(WorkUnderWay { "listing pages", WorkUnderWay::ListingPages, false },
        WorkUnderWay { "drawing a page", WorkUnderWay::DrawingAPage, false },
        WorkUnderWay { "drawing a page as the window goes", WorkUnderWay::DrawingAPage, true },
        WorkUnderWay { "decoding a picture", WorkUnderWay::DecodingAPicture, false }),
    TitleName());
} // namespace
