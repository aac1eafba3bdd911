/*
 * Drives the editor's text tool and layers sheet from an open EditVC and checks what they leave on
 * the canvas and in the shared undo manager. Each test opens the editor and opens a sheet through
 * a tool, an element or the layers button. It waits in sheetOver until that sheet has appeared,
 * acts on it, then waits for the editor to present nothing and calls endEvent before reading the
 * canvas. Bold editing runs once per font case: one font whose bold face is a sibling of the same
 * name, and one whose plain name reads back as another family (Helvetica as Inter). Animations are
 * made instant before the base fixture sets up.
 */
#include "editor/editorfonts.h"
#include "editor/layerscell.h"
#include "editor/layerstable.h"
#include "editor/layersvc.h"
#include "editor/textfontcell.h"
#include "editor/textvc.h"
#include "editorscreenfixture.h"
#include "platform/localizer.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/collectionview.h"

#include <QLabel>
#include <QTextEdit>

#include <algorithm>

// The text tool and the layers sheet opened from the editor itself, their results applied to
// its canvas.
class EditorTextAndLayersTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so the editor that the fixture opens already runs with
        // instant animations.
        AnimationSpeed::setInstant(true);
        EditorScreenTest::SetUp();
    }

    // Polls until the editor presents a T that has appeared, then lets pending events settle. A
    // failed wait is recorded with EXPECT because gtest's ASSERT cannot return from a function
    // that returns a value. The last pointer seen is returned anyway and may be nullptr, so
    // callers check it with ASSERT_NE.
    template<typename T>
    T* sheetOver(EditVC* screen)
    {
        T* sheet = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            sheet = dynamic_cast<T*>(screen->presentedViewController());
            return sheet && sheet->hasAppeared();
        }));
        settle();
        return sheet;
    }
    // Position of the text tool in the editor's tool list, as selectTool takes it. If the list has
    // no text tool, the result equals the list's size.
    static int textToolIndex(const EditVC& screen)
    {
        const auto& tools = screen.tools();
        return static_cast<int>(
            std::find(tools.begin(), tools.end(), EditorTools::text) - tools.begin());
    }
    // Activates the window and focuses the field before typing, so the keystrokes arrive at a
    // focused text edit in an active window. An ASSERT failure here returns only from this helper,
    // and the calling test carries on.
    void type(TextVC* sheet, const QString& text)
    {
        auto* field = sheet->view()->findChild<QTextEdit*>(QStringLiteral("textField"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, text);
    }
};

TEST_F(EditorTextAndLayersTest, TheTextToolAddsOneSelectedTextElementAsOneUndoStep)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(1080, 1920), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    const qsizetype before = elements(*screen).size();
    screen->selectTool(textToolIndex(*screen));
    TextVC* sheet = sheetOver<TextVC>(screen);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->isEdit);
    type(sheet, QStringLiteral("Weekend trip"));
    sheet->centerAlignBtn();
    sheet->doneBtn();
    // The canvas is read only after the sheet has left and endEvent has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    endEvent();

    const auto added = elements(*screen);
    ASSERT_EQ(added.size(), before + 1);
    auto label = std::dynamic_pointer_cast<Label>(added.last()->contentView());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Weekend trip"));
    EXPECT_EQ(label->alignment(), TextAlignment::Center);
    // canUndo alone would also pass with several steps, so the count pins adding the text to
    // exactly one step.
    EXPECT_TRUE(UndoRedoManager::shared().undoManager().canUndo());
    EXPECT_EQ(UndoRedoManager::shared().undoManager().undoCount(), 1);
}

TEST_F(EditorTextAndLayersTest, EditingATextElementOpensTheToolWithItsTextAndAppliesTheChange)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(1080, 1920), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    TextData settings;
    settings.text = QStringLiteral("Old title");
    settings.fontName = QStringLiteral("DejaVuSans");
    // The element is made through didFinishText without the sheet, so the test starts from one
    // existing text element. Selecting it and then asking to edit it is what opens the sheet in
    // edit mode.
    screen->didFinishText(settings, false);
    endEvent();
    const auto element = elements(*screen).last();
    screen->stickerViewSelect(*element);
    screen->stickerEdit(*element);
    TextVC* sheet = sheetOver<TextVC>(screen);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isEdit);
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Old title"));
    EXPECT_EQ(sheet->view()->findChild<QTextEdit*>(QStringLiteral("textField"))->toPlainText(),
        QStringLiteral("Old title"));
    sheet->underlineBtn();
    sheet->doneBtn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    endEvent();
    auto label = std::dynamic_pointer_cast<Label>(element->contentView());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isUnderline());
    // Editing changes the element in place: the same element's label carries the underline and the
    // canvas still holds a single element.
    EXPECT_EQ(elements(*screen).size(), 1);
}

// A bold text is handed to the text tool by its plain font and the bold flag, and comes back
// the same way: the font list marks the plain face and bold off shows it.
struct BoldEditCase
{
    // Suffix of the generated test name, and all that PrintTo shows.
    const char* name;
    // Font the element is created with, with the bold flag set.
    const char* fontName;
    const char* plainName; // as the label's face reads back
    const char* boldFace; // the face bold shows
};

// gtest calls this to print a case in failure messages; printing only the name keeps them short.
void PrintTo(const BoldEditCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorBoldEditTest : public EditorTextAndLayersTest,
                           public ::testing::WithParamInterface<BoldEditCase>
{ };

TEST_P(EditorBoldEditTest, TheToolGetsThePlainFontWithTheBoldFlagBothWays)
{
    const BoldEditCase& c = GetParam();
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(1080, 1920), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    TextData settings;
    settings.text = QStringLiteral("Sale");
    settings.fontName = QString::fromLatin1(c.fontName);
    settings.isBold = true;
    screen->didFinishText(settings, false);
    endEvent();
    const auto element = elements(*screen).last();
    auto label = std::dynamic_pointer_cast<Label>(element->contentView());
    ASSERT_NE(label, nullptr);
    const auto edit = [&] {
        screen->stickerViewSelect(*element);
        screen->stickerEdit(*element);
        return sheetOver<TextVC>(screen);
    };
    const auto done = [&](TextVC* sheet) {
        sheet->doneBtn();
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
        endEvent();
    };

    for (int round = 0; round < 2; ++round) { // edit, done, edit again
        TextVC* sheet = edit();
        ASSERT_NE(sheet, nullptr);
        // The sheet gets the plain face name and carries boldness in isBold. For the second case
        // the element is created as Helvetica but the sheet reads Inter.
        EXPECT_EQ(sheet->textData.fontName, QString::fromLatin1(c.plainName)) << round;
        EXPECT_TRUE(sheet->textData.isBold) << round;
        auto* fonts =
            sheet->view()->findChild<CollectionView*>(QStringLiteral("fontCollectionView"));
        const int boldChip =
            static_cast<int>(sheet->allFonts.indexOf(QString::fromLatin1(c.boldFace)));
        ASSERT_GE(boldChip, 0);
        // The chip is scrolled into view and the layout settled before its cell is looked up with
        // cellForItem.
        fonts->scrollToItem(boldChip, ScrollPosition::CenteredHorizontally, Animated::No);
        settle();
        auto* chip = qobject_cast<TextFontCell*>(fonts->cellForItem(boldChip));
        ASSERT_NE(chip, nullptr);
        EXPECT_FALSE(chip->isShownSelected()) << round;
        // The plain face's chip is checked only when that name is in the font list; otherwise this
        // check is skipped.
        if (const qsizetype plainChip = sheet->allFonts.indexOf(sheet->textData.fontName);
            plainChip >= 0) {
            fonts->scrollToItem(
                static_cast<int>(plainChip), ScrollPosition::CenteredHorizontally, Animated::No);
            settle();
            auto* plain =
                qobject_cast<TextFontCell*>(fonts->cellForItem(static_cast<int>(plainChip)));
            ASSERT_NE(plain, nullptr);
            EXPECT_TRUE(plain->isShownSelected()) << round;
        }
        done(sheet);
        // Checked on both rounds, so a second edit and done does not lose the bold face either.
        EXPECT_TRUE(EditorFonts::isBold(label->font())) << round;
    }

    TextVC* sheet = edit();
    ASSERT_NE(sheet, nullptr);
    // Toggles bold off. The label's weight must drop below DemiBold, and the next edit must open
    // with isBold false.
    sheet->boldBtn();
    done(sheet);
    EXPECT_LT(label->font().weight(), QFont::DemiBold);
    sheet = edit();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->textData.isBold);
}

// The lambda turns each case's name into the suffix, e.g.
// Fonts/EditorBoldEditTest.TheToolGetsThePlainFontWithTheBoldFlagBothWays/standIn.
INSTANTIATE_TEST_SUITE_P(Fonts,
    EditorBoldEditTest,
    ::testing::Values(BoldEditCase { "boldSibling", "DejaVuSans", "DejaVuSans", "DejaVuSans-Bold" },
        BoldEditCase { "standIn", "Helvetica", "Inter", "Inter-Bold" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTextAndLayersTest, TheLayersButtonListsTheCanvasAndRestacksItWithoutAnUndoStep)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // Emptied after opening, so canUndo at the end reflects only the restack and the hide.
    UndoRedoManager::shared().undoManager().removeAllActions();
    const auto canvasOrder = [&] {
        std::vector<View*> order;
        for (const auto& view : screen->editorView()->subviews())
            order.push_back(view.get());
        return order;
    };
    const std::vector<View*> before = canvasOrder();
    ASSERT_GE(before.size(), 2u);
    screen->layerBtnTapped();
    auto* sheet = sheetOver<LayersVC>(screen);
    ASSERT_NE(sheet, nullptr);
    // One table row per canvas subview, in canvas order: row 0 is the background, which is also
    // canvas subview 0.
    EXPECT_EQ(sheet->tableView()->numberOfRows(), static_cast<int>(before.size()));
    EXPECT_EQ(
        sheet->tableView()->cellForRow(0)->name()->text(), localized(QStringLiteral("background")));

    const int last = static_cast<int>(before.size()) - 1;
    // Moves the background row to the end. With canvas [A, B, C, D] the canvas becomes [B, C, D,
    // A], which is what expected builds.
    sheet->moveLayer(0, last);
    // After the move, row 0 holds the former second layer, so its hide button hides before.at(1).
    QTest::mouseClick(sheet->tableView()->cellForRow(0)->hideShowBtn(), Qt::LeftButton);
    endEvent();
    std::vector<View*> expected(before.begin() + 1, before.end());
    expected.push_back(before.front());
    EXPECT_EQ(canvasOrder(), expected);
    EXPECT_TRUE(before.at(1)->isHidden());
    EXPECT_FALSE(UndoRedoManager::shared().undoManager().canUndo());
}
