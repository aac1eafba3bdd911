// The canvas follows the window: shown larger or smaller as the window changes size, while the
// design on it keeps its canvas coordinates.
#include "editor/editorcell.h"
#include "editorscreenfixture.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/layoutdirection.h"
#include "support/screengrab.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
// Where the canvas shows, in the canvas host's coordinates.
QRectF shownCanvas(const EditVC& screen)
{
    return screen.editorView()->convert(screen.editorView()->bounds(), nullptr);
}

// Records the frames of the canvas's direct subviews in their order. Comparing two such lists
// shows that no element moved in canvas coordinates.
std::vector<QRectF> elementFrames(const EditVC& screen)
{
    std::vector<QRectF> frames;
    for (const auto& view : screen.editorView()->subviews())
        frames.push_back(view->frame());
    return frames;
}
} // namespace

class CanvasFollowsWindowTest : public EditorScreenTest
{
protected:
    void resizeWindow(QSize size)
    {
        // settle lets the layout finish after the resize, before anything is measured.
        window->resize(size);
        settle();
    }

    // The canvas as shown fills the canvas area in one direction and fits it in the other.
    void expectFitsTheCanvasArea() const
    {
        // Allows half a point for rounding. For example, a 390 by 219.375 canvas in a 300 by 400
        // area shows at 300 by 168.75: the width matches, and the height fits. The shown canvas
        // must also be centred in the canvas host.
        const QSizeF area = screen->canvasArea();
        const QRectF shown = shownCanvas(*screen);
        EXPECT_LE(shown.width(), area.width() + 0.5);
        EXPECT_LE(shown.height(), area.height() + 0.5);
        EXPECT_TRUE(std::abs(shown.width() - area.width()) < 0.5
            || std::abs(shown.height() - area.height()) < 0.5)
            << shown.width() << " x " << shown.height();
        EXPECT_NEAR(shown.center().x(), screen->canvasHost()->width() / 2.0, 0.5);
        EXPECT_NEAR(shown.center().y(), screen->canvasHost()->height() / 2.0, 0.5);
    }

    // Every tool's name fits its place in the tool bar.
    void expectToolNamesFit() const
    {
        // The editor must have exactly one cell per tool. Each label must fit its text at a font
        // of at least 9 pixels, with no ellipsis character, so the name is not elided.
        const auto cells = screen->editorCollectionView()->findChildren<EditorCell*>();
        ASSERT_EQ(cells.size(), qsizetype(screen->tools().size()));
        for (const EditorCell* cell : cells) {
            const QLabel* name = cell->lbl();
            EXPECT_LE(QFontMetricsF(name->font()).horizontalAdvance(name->text()),
                name->contentsRect().width())
                << name->text().toStdString();
            EXPECT_GE(name->font().pixelSize(), 9) << name->text().toStdString();
            EXPECT_FALSE(name->text().contains(QChar(0x2026))) << name->text().toStdString();
        }
    }

    EditVC* screen = nullptr;
};

TEST_F(CanvasFollowsWindowTest, CanvasIsShownToFitTheWindowAndKeepsItsCoordinates)
{
    // The canvas size and the element frames are taken once, before any resize. Each window size
    // must then leave both unchanged and keep the export scale at 1280 over the canvas width; a
    // 640-wide canvas, for example, exports at 2.
    screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    const QSizeF canvas = screen->editorView()->bounds().size();
    const std::vector<QRectF> frames = elementFrames(*screen);
    expectFitsTheCanvasArea();
    for (const QSize size : { QSize(320, 568), QSize(1400, 900), QSize(1100, 1200) }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resizeWindow(size);
        expectFitsTheCanvasArea();
        EXPECT_EQ(screen->editorView()->bounds().size(), canvas);
        EXPECT_EQ(elementFrames(*screen), frames);
        EXPECT_DOUBLE_EQ(screen->exportScale(), 1280 / canvas.width());
    }
}

TEST_F(CanvasFollowsWindowTest, ADraftIsShownToFitTheWindowToo)
{
    // A draft whose only element is a background image of 390 by 219.375. The checks below expect
    // the canvas to take that size at every window size.
    ViewData background;
    background.isBackgroundImage = true;
    background.isImage = true;
    background.frame = QRectF(0, 0, 390, 219.375);
    screen = openEditor({ .isDraft = true, .draftData = { background } });
    ASSERT_NE(screen, nullptr);
    for (const QSize size : { QSize(320, 568), QSize(1400, 900) }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resizeWindow(size);
        expectFitsTheCanvasArea();
        EXPECT_EQ(screen->editorView()->bounds().size(), QSizeF(390, 219.375));
    }
}

TEST_F(CanvasFollowsWindowTest, ToolNamesFitTheNarrowestWindow)
{
    // Each language opens a fresh editor at the narrowest window and pops it afterwards, so the
    // next language's tool names are laid out anew. English is restored at the end for the tests
    // that follow.
    for (const char* language : { "en", "ar", "de" }) {
        SCOPED_TRACE(language);
        Localizer::shared().setCurrentLanguage(QString::fromLatin1(language));
        window->resize(320, 568);
        settle();
        screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
        expectToolNamesFit();
        nav->popViewController(Animated::No);
        settle();
    }
    Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
}

// Grabs of the editor with a template at the smallest and a large window, in English and
// Arabic, for looking at.
TEST_F(CanvasFollowsWindowTest, EditorLooksFinishedSmallAndLarge)
{
    // Arabic also switches the layout direction, which is restored to English with the language.
    // Each grab waits until the background picture has loaded, so it does not show an empty
    // canvas.
    for (const char* language : { "en", "ar" }) {
        const QString code = QString::fromLatin1(language);
        Localizer::shared().setCurrentLanguage(code);
        LayoutDirection::shared().applyForLanguage(code);
        window->resize(320, 568);
        settle();
        screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
        settle();
        grabScreen(window.get(), QStringLiteral("editor-320x568-") + code);
        resizeWindow(QSize(1400, 900));
        expectFitsTheCanvasArea();
        grabScreen(window.get(), QStringLiteral("editor-1400x900-") + code);
        nav->popViewController(Animated::No);
        settle();
    }
    Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
    LayoutDirection::shared().applyForLanguage(QStringLiteral("en"));
}
