// The draw tool in the editor: strokes on the surface over the canvas become one selected
// picture element with one undo step; no strokes, or cancel, leave everything as it was.
#include "editor/drawingsession.h"
#include "editor/editorscreenfixture.h"
#include "mousedrag.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/drawingsurface.h"

#include <QPushButton>
#include <QTest>

namespace {
// Index of the draw tool as selectTool takes it. If the list has no draw tool, the result equals
// the tool count.
int drawToolIndex(const EditVC& screen)
{
    const std::vector<EditorTools>& tools = screen.tools();
    return static_cast<int>(
        std::find(tools.begin(), tools.end(), EditorTools::draw) - tools.begin());
}

// Found as a child widget of the canvas host. The tests read nullptr as the draw tool having
// closed.
DrawingSurface* surfaceOf(const EditVC& screen)
{
    return screen.canvasHost()->findChild<DrawingSurface*>();
}

} // namespace

class EditorDrawingTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        // A transparent blank canvas the size of the canvas area, 390 x 600, so it shows at scale
        // 1.
        screen = openEditor({ .templateData = blankTemplate(390, 600),
            .isCustomTemplate = true,
            .isTransparentBG = true });
        ASSERT_NE(screen, nullptr);
        // Recorded after opening and before the undo stack is emptied, so each test compares
        // against the state that opening alone produced.
        layersBefore = screen->editorView()->subviews();
        UndoRedoManager::shared().undoManager().removeAllActions();
    }

    // The draw tool, as its tool bar button runs it.
    DrawingSurface* startDrawing()
    {
        screen->selectTool(drawToolIndex(*screen));
        settle();
        return surfaceOf(*screen);
    }

    EditVC* screen = nullptr;
    // Compared by pointer, so a cancel or an undo must restore the very same views, not copies.
    std::vector<std::shared_ptr<View>> layersBefore;
};

TEST_F(EditorDrawingTest, StrokesThenDoneGiveOneSelectedPictureOnTopWithOneUndoStep)
{
    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    // While drawing, the draw bar replaces the top bar and the tool palette shows.
    EXPECT_TRUE(screen->drawView()->isVisible());
    EXPECT_FALSE(screen->topView()->isVisible());
    EXPECT_TRUE(surface->isToolPaletteVisible());
    // The surface lies exactly over the canvas as it shows on screen.
    EXPECT_EQ(QRectF(surface->geometry()),
        screen->editorView()->convert(screen->editorView()->bounds(), nullptr));

    // Starts 60 left of centre so the stroke, reaching 120 to the right, stays on the surface.
    const QPoint from = surface->rect().center() - QPoint(60, 0);
    mouseDrag(surface, { from, from + QPoint(40, 30), from + QPoint(120, 10) });
    // One drag with three points is one stroke.
    ASSERT_EQ(surface->drawing().strokes().size(), 1);
    // Drawing coordinates are canvas coordinates; this box is compared below with the picture's
    // box on the canvas.
    const QRectF drawn = surface->drawing().bounds();

    QTest::mouseClick(screen->drawDoneBtn(), Qt::LeftButton);
    endEvent();
    settle();

    const auto& layers = screen->editorView()->subviews();
    ASSERT_EQ(layers.size(), layersBefore.size() + 1);
    // The new element is the last subview, so it lies above every other layer.
    auto element = std::dynamic_pointer_cast<StickerView>(layers.back());
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->showEditingHandlers());
    // The picture shows exactly where, and as large as, the strokes were, with 5 around them.
    const QRectF content = element->contentView()->convert(
        element->contentView()->bounds(), screen->editorView().get());
    // For example, strokes bounded by (10, 10, 120, 30) give a picture at (5, 5, 130, 40).
    EXPECT_EQ(content, drawn.adjusted(-5, -5, 5, 5));
    auto picture = std::dynamic_pointer_cast<ImageView>(element->contentView());
    ASSERT_NE(picture, nullptr);
    // The pixel size may be larger by the device pixel ratio; the size in points matches the box.
    EXPECT_EQ(picture->image().deviceIndependentSize(), content.size());
    // Transparent away from the strokes: the corner lies 5 points off the ink.
    EXPECT_EQ(qAlpha(picture->image().pixel(0, 0)), 0);

    // Done removes the surface, hides the draw bar and brings the top bar back.
    EXPECT_EQ(surfaceOf(*screen), nullptr);
    EXPECT_FALSE(screen->drawView()->isVisible());
    EXPECT_TRUE(screen->topView()->isVisible());

    UndoManager& undo = UndoRedoManager::shared().undoManager();
    ASSERT_TRUE(undo.canUndo());
    // Undo restores exactly the recorded subviews and leaves nothing further to undo. Redo puts
    // back the same element object.
    undo.undo();
    EXPECT_EQ(screen->editorView()->subviews(), layersBefore);
    EXPECT_FALSE(undo.canUndo()); // one step
    undo.redo();
    EXPECT_EQ(screen->editorView()->subviews().back(), element);
}

TEST_F(EditorDrawingTest, DoneWithoutStrokesChangesNothingAndKeepsDrawing)
{
    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    // Finishing with no strokes adds no element and no step, and the same surface stays up with
    // the draw bar.
    screen->finishDrawing();
    endEvent();
    settle();
    EXPECT_EQ(screen->editorView()->subviews(), layersBefore);
    EXPECT_FALSE(UndoRedoManager::shared().undoManager().canUndo());
    EXPECT_EQ(surfaceOf(*screen), surface);
    EXPECT_TRUE(screen->drawView()->isVisible());
    EXPECT_FALSE(screen->topView()->isVisible());
}

TEST_F(EditorDrawingTest, CancelThrowsTheStrokesAwayAndLeavesCanvasAndUndoAsTheyWere)
{
    // A sticker first, so the undo stack holds one step that cancelling must leave as it is.
    screen->addSticker(pictureFile(QStringLiteral("badge.png"), false));
    endEvent();
    layersBefore = screen->editorView()->subviews();
    UndoManager& undo = UndoRedoManager::shared().undoManager();
    ASSERT_TRUE(undo.canUndo());

    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    mouseDrag(surface, { QPoint(40, 40), QPoint(140, 90) });
    // The down button cancels: the strokes are discarded and the drawing closes.
    QTest::mouseClick(screen->drawDownButton(), Qt::LeftButton);
    endEvent();
    settle();

    EXPECT_EQ(screen->editorView()->subviews(), layersBefore);
    EXPECT_EQ(surfaceOf(*screen), nullptr);
    EXPECT_TRUE(screen->topView()->isVisible());
    EXPECT_FALSE(screen->drawView()->isVisible());
    // After cancel, the undo button's enabled state must still follow the manager.
    EXPECT_TRUE(screen->undoBtn()->isEnabled() == undo.canUndo());
    undo.undo(); // still the sticker's step
    EXPECT_EQ(screen->editorView()->subviews().size(), layersBefore.size() - 1);
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(EditorDrawingTest, SecondSetupWhileDrawingKeepsTheSurfaceAndItsStrokes)
{
    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    mouseDrag(surface, { QPoint(40, 40), QPoint(140, 90) });
    // A second setup while a surface exists must add no second surface and must keep the strokes.
    screen->setupDrawing();
    settle();
    EXPECT_EQ(screen->canvasHost()->findChildren<DrawingSurface*>().size(), 1);
    EXPECT_EQ(surfaceOf(*screen), surface);
    EXPECT_EQ(surface->drawing().strokes().size(), 1);
}

TEST_F(EditorDrawingTest, LayersUnderThePictureShowThroughIt)
{
    // A red photo that fills the canvas, under the drawing.
    QImage red(39, 60, QImage::Format_ARGB32);
    red.fill(Qt::red);
    screen->addPickedImage(red);
    screen->deselectAll();
    endEvent();
    layersBefore = screen->editorView()->subviews();

    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    mouseDrag(surface, { QPoint(50, 50), QPoint(150, 50) });
    mouseDrag(surface, { QPoint(50, 150), QPoint(150, 150) });
    // Between the two lines, inside the picture's rectangle.
    const QPointF between = surface->viewToDrawingTransform().map(QPointF(100, 100));
    screen->finishDrawing();
    settle();
    ASSERT_EQ(screen->editorView()->subviews().size(), layersBefore.size() + 1);

    const QImage shot = screen->canvasHost()->grab().toImage();
    // The point is moved from canvas to host coordinates, then scaled by the grab's device pixel
    // ratio to a pixel.
    const QPointF onHost = screen->editorView()->convert(between, nullptr);
    const QPoint pixel = (onHost * shot.devicePixelRatio()).toPoint();
    // Red there means the picture is transparent between its strokes and the photo below shows
    // through.
    EXPECT_EQ(QColor(shot.pixel(pixel)), QColor(Qt::red));
}

TEST_F(EditorDrawingTest, SurfaceFollowsTheCanvasWhenTheWindowChangesSize)
{
    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    mouseDrag(surface, { QPoint(40, 40), QPoint(140, 90) });
    const QPointF strokeStart = surface->drawing().strokes().first().points().first().location;
    const QRectF shownBefore =
        screen->editorView()->convert(screen->editorView()->bounds(), nullptr);
    // Width and height change in opposite directions, so the canvas is shown at another scale.
    window->resize(kWindowSize.width() + 200, kWindowSize.height() - 150);
    settle();
    // The canvas shows at another scale now; the surface lies over it, on whole pixels.
    const QRectF shown = screen->editorView()->convert(screen->editorView()->bounds(), nullptr);
    EXPECT_NE(shown.size(), shownBefore.size());
    // The surface is the shown canvas rounded out to whole pixels.
    EXPECT_EQ(surface->geometry(), shown.toAlignedRect());
    // The strokes stay where they were on the canvas.
    EXPECT_EQ(surface->drawing().strokes().first().points().first().location, strokeStart);
    // The shown canvas corners, mapped through the surface's transform, must land on 0, 0 and on
    // the canvas's own width and height. The transform therefore accounts for the fraction of a
    // pixel the aligned surface sticks out.
    const QPointF canvasOrigin = surface->viewToDrawingTransform().map(
        shown.topLeft() - QPointF(surface->geometry().topLeft()));
    EXPECT_NEAR(canvasOrigin.x(), 0, 1e-6);
    EXPECT_NEAR(canvasOrigin.y(), 0, 1e-6);
    const QPointF canvasEnd = surface->viewToDrawingTransform().map(
        shown.bottomRight() - QPointF(surface->geometry().topLeft()));
    EXPECT_NEAR(canvasEnd.x(), screen->editorView()->bounds().width(), 1e-6);
    EXPECT_NEAR(canvasEnd.y(), screen->editorView()->bounds().height(), 1e-6);
}

// On the keyboard Return is the done button, but only while drawing.
TEST_F(EditorDrawingTest, ReturnFinishesTheDrawingLikeDone)
{
    // Keys go to the window handle, as the platform delivers them.
    QWindow* handle = screen->view()->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::keyClick(handle, Qt::Key_Return);
    settle();
    EXPECT_EQ(screen->editorView()->subviews(), layersBefore) << "not drawing: nothing happens";

    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    const QPoint from = surface->rect().center();
    mouseDrag(surface, { from, from + QPoint(40, 30) });
    QTest::keyClick(handle, Qt::Key_Return);
    endEvent();
    settle();
    EXPECT_EQ(surfaceOf(*screen), nullptr);
    EXPECT_EQ(screen->editorView()->subviews().size(), layersBefore.size() + 1);
}

TEST_F(EditorDrawingTest, TheDrawingBarButtonsTakeTheirClicks)
{
    DrawingSurface* surface = startDrawing();
    ASSERT_NE(surface, nullptr);
    for (QPushButton* button : { screen->drawDoneBtn(), screen->drawDownButton() }) {
        // childAt at each button's centre must return the button itself; anything lying over a
        // button would take its clicks.
        const QPoint centre = button->mapTo(window.get(), button->rect().center());
        QWidget* hit = window->childAt(centre);
        EXPECT_EQ(hit, button) << button->objectName().toStdString() << " is under "
                               << (hit ? hit->metaObject()->className() : "nothing") << " "
                               << (hit ? hit->objectName().toStdString() : "");
    }
}

using EditorDrawingScaleTest = EditorScreenTest;

// A template five times the canvas's size exports at five pixels a point: a drawing keeps that
// many, so it is as sharp in the export as the rest of the design.
TEST_F(EditorDrawingScaleTest, DrawingIsKeptAtTheResolutionTheExportNeeds)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(1950, 3000), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    // 1950 / 390 = 5 and 3000 / 600 = 5, so the export scale is 5.
    ASSERT_DOUBLE_EQ(screen->exportScale(), 5.0);
    screen->selectTool(drawToolIndex(*screen));
    settle();
    DrawingSurface* surface = surfaceOf(*screen);
    ASSERT_NE(surface, nullptr);
    const QPoint from = surface->rect().center();
    mouseDrag(surface, { from, from + QPoint(40, 30), from + QPoint(120, 10) });
    QTest::mouseClick(screen->drawDoneBtn(), Qt::LeftButton);
    settle();
    auto element = std::dynamic_pointer_cast<StickerView>(screen->editorView()->subviews().back());
    ASSERT_NE(element, nullptr);
    auto picture = std::dynamic_pointer_cast<ImageView>(element->contentView());
    ASSERT_NE(picture, nullptr);
    const QSizeF content = element->contentView()->bounds().size();
    // At least five pixels per point, less one for rounding: a 100.3-point wide box needs at least
    // 500.5 pixels.
    EXPECT_GE(picture->image().width(), content.width() * 5 - 1);
    EXPECT_GE(picture->image().height(), content.height() * 5 - 1);
    EXPECT_EQ(picture->image().deviceIndependentSize(), content);
}
