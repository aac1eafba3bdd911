/*
 * Checks the layers sheet against a small canvas built as the editor does: a red background, a
 * green picture element and a text element. The sheet lists the canvas subviews as rows, bottom
 * layer first. moveLayer, dragging and the eye button change the canvas itself, which the tests
 * read back through Canvas::order and by rendering it with ViewPainter. Other tests exercise
 * LayersCell alone: plain-text names, reuse for a second layer, and the name of an empty text
 * element. SetUp clears the shared undo manager so undo counts start at zero.
 */
#include "editor/configuration.h"
#include "editor/editmenu.h"
#include "editor/layerscell.h"
#include "editor/layerstable.h"
#include "editor/layersvc.h"
#include "editor/stickerview.h"
#include "editor/undoredomanager.h"
#include "editorsheettest.h"
#include "platform/localizer.h"
#include "platform/undomanager.h"
#include "platform/view/button.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/viewpainter.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// A 20 by 20 square of one colour, used as the content of the background and of the picture.
QImage filled(const QColor& color)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A 400 x 300 canvas as the editor builds it: the red background at the back, then a green
// picture and a text element.
struct Canvas
{
    // Subviews are added back to front, so order() starts with the background: index 0 is the
    // background, 1 the picture and 2 the text.
    Canvas()
    {
        background = std::make_shared<ImageView>(QRectF(0, 0, 400, 300));
        background->setTag(111);
        background->setImage(filled(Qt::red));
        canvas->addSubview(background);

        picture = StickerView::create(
            std::make_shared<ImageView>(filled(Qt::green)), std::make_shared<Configuration>());
        // The picture covers 20,20 to 120,120, so pixel 70,70 lies inside it and 10,10 does not.
        picture->setFrame(QRectF(20, 20, 100, 100));
        picture->setShowEditingHandlers(false);
        canvas->addSubview(picture);

        auto label = std::make_shared<Label>();
        label->setText(QStringLiteral("Summer sale"));
        text = StickerView::create(label, std::make_shared<Configuration>());
        text->setFrame(QRectF(200, 150, 150, 60));
        text->setShowEditingHandlers(false);
        canvas->addSubview(text);
    }

    // The canvas subviews back to front, as raw pointers that can be compared.
    [[nodiscard]] std::vector<View*> order() const
    {
        std::vector<View*> views;
        for (const auto& view : canvas->subviews())
            views.push_back(view.get());
        return views;
    }

    std::shared_ptr<View> canvas = std::make_shared<View>(QRectF(0, 0, 400, 300));
    std::shared_ptr<ImageView> background;
    std::shared_ptr<StickerView> picture;
    std::shared_ptr<StickerView> text;
};

class LayersVCTest : public EditorSheetTest
{
protected:
    void SetUp() override
    {
        EditorSheetTest::SetUp();
        UndoRedoManager::shared().undoManager().removeAllActions();
    }

    // Opens the sheet for this canvas through the route, lets events settle, and returns the
    // presented LayersVC or null.
    LayersVC* open()
    {
        VCRoutes::shared().openLayers(canvas.canvas);
        drainEditorEvents();
        return presented<LayersVC>();
    }
    // The name label text of each row, top row first.
    QStringList rowNames(LayersVC* sheet) const
    {
        QStringList names;
        for (int row = 0; row < sheet->tableView()->numberOfRows(); ++row)
            names << sheet->tableView()->cellForRow(row)->name()->text();
        return names;
    }

    Canvas canvas;
};

TEST_F(LayersVCTest, ListsTheBackgroundFirstThenTheElementsWithTheirPicturesAndNames)
{
    LayersVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->tableView()->numberOfRows(), 3);
    // The background and picture get localized names; the text element is named by its own text.
    EXPECT_EQ(rowNames(sheet),
        (QStringList { localized(QStringLiteral("background")),
            localized(QStringLiteral("image")),
            QStringLiteral("Summer sale") }));
    for (int row = 0; row < 3; ++row) {
        LayersCell* cell = sheet->tableView()->cellForRow(row);
        EXPECT_TRUE(cell->hasPicture()) << row;
        EXPECT_FALSE(cell->showsHiddenEye()) << row;
        EXPECT_EQ(cell->height(), 50);
    }
}

// One move: the from and to rows, and the expected canvas as indexes into the order before the
// move.
struct MoveCase
{
    const char* name;
    int from;
    int to;
    std::vector<int> order; // the canvas afterwards: 0 background, 1 picture, 2 text
};

// A failing row prints as its name.
void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.name;
}

class LayersMoveTest : public LayersVCTest, public ::testing::WithParamInterface<MoveCase>
{ };

// moveLayer must reorder the canvas and the sheet's layers the same way. For example,
// backgroundToTheFront moves row 0 to row 2, turning background, picture, text into picture, text,
// background, written as 1, 2, 0.
TEST_P(LayersMoveTest, CanvasTakesTheListsOrder)
{
    const MoveCase& c = GetParam();
    LayersVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    const std::vector<View*> original = canvas.order();
    sheet->moveLayer(c.from, c.to);
    std::vector<View*> expected;
    for (int index : c.order)
        expected.push_back(original.at(index));
    EXPECT_EQ(canvas.order(), expected);
    std::vector<View*> listed;
    for (const auto& layer : sheet->layers)
        listed.push_back(layer.get());
    EXPECT_EQ(listed, expected);
}

// outOfRange starts from row 3, past rows 0 to 2, and must leave the order as it was, as inPlace
// must.
INSTANTIATE_TEST_SUITE_P(Moves,
    LayersMoveTest,
    ::testing::Values(MoveCase { "backgroundToTheFront", 0, 2, { 1, 2, 0 } },
        MoveCase { "textToTheBack", 2, 0, { 2, 0, 1 } },
        MoveCase { "pictureUpOne", 1, 2, { 0, 2, 1 } },
        MoveCase { "pictureDownOne", 1, 0, { 1, 0, 2 } },
        MoveCase { "inPlace", 1, 1, { 0, 1, 2 } },
        MoveCase { "outOfRange", 3, 0, { 0, 1, 2 } }),
    [](const auto& info) { return std::string(info.param.name); });

// Presses on the centre of the first row and drags 150 pixels down in six 25-pixel steps; with
// rows 50 high, that is three rows' worth, past the last row.
TEST_F(LayersVCTest, DraggingTheBackgroundRowBelowTheLastPutsItInFront)
{
    LayersVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    LayersTable* table = sheet->tableView();
    QWidget* rows = table->widget();
    const QPoint start = table->cellForRow(0)->geometry().center();
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(rows, start + QPoint(0, step * 25));
    QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 150));

    EXPECT_EQ(canvas.order(),
        (std::vector<View*> { canvas.picture.get(), canvas.text.get(), canvas.background.get() }));
    EXPECT_EQ(rowNames(sheet).last(), localized(QStringLiteral("background")));
    // The background now covers the elements in what the canvas draws.
    const QImage drawn = ViewPainter(ViewPainter::Transient::Exclude).render(*canvas.canvas);
    EXPECT_EQ(drawn.pixelColor(70, 70), QColor(Qt::red));
}

TEST_F(LayersVCTest, TheEyeHidesTheLayerOnTheCanvasAndInTheExportWithoutAnUndoStep)
{
    UndoManager& undo = UndoRedoManager::shared().undoManager();
    // One earlier undo step, so the count of 1 checked below shows that hiding and moving added
    // none.
    undo.registerUndo([] {}); // an earlier edit of the user's
    undo.closeGroup();
    LayersVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    LayersCell* backgroundRow = sheet->tableView()->cellForRow(0);
    // The eye hides the view on the canvas itself, and the row switches to the hidden icon.
    QTest::mouseClick(backgroundRow->hideShowBtn(), Qt::LeftButton);
    EXPECT_TRUE(canvas.background->isHidden());
    EXPECT_TRUE(sheet->tableView()->cellForRow(0)->showsHiddenEye());
    const QImage exported = ViewPainter(ViewPainter::Transient::Exclude).render(*canvas.canvas);
    EXPECT_EQ(exported.pixelColor(10, 10).alpha(), 0); // no background where it was
    EXPECT_EQ(exported.pixelColor(70, 70), QColor(Qt::green)); // the picture still drawn

    // Row 0 moves to row 2, so the background's eye is clicked at row 2 below.
    sheet->moveLayer(0, 2);
    QCoreApplication::processEvents(); // would close an undo step, if one had been opened
    EXPECT_EQ(undo.undoCount(), 1);

    QTest::mouseClick(sheet->tableView()->cellForRow(2)->hideShowBtn(), Qt::LeftButton);
    EXPECT_FALSE(canvas.background->isHidden());
    EXPECT_FALSE(sheet->tableView()->cellForRow(2)->showsHiddenEye());
    QCoreApplication::processEvents();
    EXPECT_EQ(undo.undoCount(), 1);
    // Nothing was undone, so no redo may be offered either.
    EXPECT_FALSE(undo.canRedo());
}

// Once on the canvas and visible, the action button becomes a fourth row with its own name and
// picture, and its eye hides it.
TEST_F(LayersVCTest, TheSelectedElementsActionButtonIsARowOfItsOwn)
{
    // What selecting the text element leaves on the canvas.
    canvas.canvas->addSubview(canvas.text->actionButton());
    canvas.text->actionButton()->setHidden(false);
    LayersVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->tableView()->numberOfRows(), 4);
    LayersCell* row = sheet->tableView()->cellForRow(3);
    EXPECT_EQ(row->name()->text(), localized(QStringLiteral("actionbutton")));
    EXPECT_TRUE(row->hasPicture());
    QTest::mouseClick(row->hideShowBtn(), Qt::LeftButton);
    EXPECT_TRUE(canvas.text->actionButton()->isHidden());
}

TEST_F(LayersVCTest, TheEditMenuOfASelectedElementIsNoRowAndStaysOnTop)
{
    // The shared edit menu is shown on the canvas for the text element, with one item whose action
    // does nothing.
    EditMenu& menu = *EditMenu::shared();
    menu.setMenuItems({ { QStringLiteral("edit"), [] {
                         } } });
    menu.showMenu(*canvas.canvas, QPointF(200, 150), canvas.text);
    canvas.canvas->addSubview(canvas.text->actionButton());
    canvas.text->actionButton()->setHidden(false);
    LayersVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(rowNames(sheet),
        (QStringList { localized(QStringLiteral("background")),
            localized(QStringLiteral("image")),
            QStringLiteral("Summer sale"),
            localized(QStringLiteral("actionbutton")) }));
    // The menu is on the canvas but is never one of the listed layers.
    for (const auto& layer : sheet->layers)
        EXPECT_NE(layer.get(), &menu);

    // Even with the background moved to the top row, the menu must stay the last subview and
    // remain visible.
    sheet->moveLayer(0, 3);
    EXPECT_EQ(canvas.canvas->subviews().back().get(), &menu);
    EXPECT_TRUE(menu.isMenuVisible());
    // Hidden again, since the menu is shared beyond this test.
    menu.hideMenu();
}

TEST_F(LayersVCTest, ATextsNameIsShownAsPlainText)
{
    auto label = std::make_shared<Label>();
    // The text carries markup, so the row matches it word for word only when the label shows plain
    // text.
    label->setText(QStringLiteral("<b>Sale</b> <img src=\"/etc/hostname\">"));
    auto element = StickerView::create(label, std::make_shared<Configuration>());
    LayersCell cell;
    cell.configure(*element);
    EXPECT_EQ(cell.name()->textFormat(), Qt::PlainText);
    EXPECT_EQ(cell.name()->text(), label->text());
}

// A cell used for one layer and then another shows only the second one.
TEST_F(LayersVCTest, AReusedCellShowsNothingOfItsPreviousLayer)
{
    LayersCell cell;
    int presses = 0;
    cell.configure(*canvas.picture);
    // The callback is set after the picture's configuration, and reconfiguring must drop it.
    cell.showHideBtnPressed = [&presses] {
        ++presses;
    };
    // Kept to show that the picture is replaced, not left over, when the cell is reused.
    const QImage pictureShown = cell.img()->pixmap().toImage();

    cell.configure(*canvas.text->actionButton());
    EXPECT_EQ(cell.name()->text(), localized(QStringLiteral("actionbutton")));
    EXPECT_NE(cell.img()->pixmap().toImage(), pictureShown);
    QTest::mouseClick(cell.hideShowBtn(), Qt::LeftButton);
    EXPECT_EQ(presses, 0); // the previous row's action went with it

    // A plain hidden view must leave no picture, an empty pixmap, no name and the hidden eye.
    View plain(QRectF(0, 0, 10, 10));
    plain.setHidden(true);
    cell.configure(plain);
    EXPECT_FALSE(cell.hasPicture());
    EXPECT_TRUE(cell.img()->pixmap().isNull());
    EXPECT_TRUE(cell.name()->text().isEmpty());
    EXPECT_TRUE(cell.showsHiddenEye());
}

TEST_F(LayersVCTest, ATextElementWithoutTextIsNamedText)
{
    auto label = std::make_shared<Label>();
    auto empty = StickerView::create(label, std::make_shared<Configuration>());
    // A text element whose label has no text is named by the localized text name and still has a
    // picture.
    const LayersCell::Content content = LayersCell::contentOf(*empty);
    EXPECT_EQ(content.name, localized(QStringLiteral("text")));
    EXPECT_TRUE(content.picture.has_value());
}

} // namespace
