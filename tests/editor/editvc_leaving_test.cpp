/*
 * Tests how the editor screen is left and reset, and how its tool bar and undo keys behave. Back
 * leaves at once when nothing changed and otherwise offers the save-draft sheet; the way out
 * depends on whether the editor was pushed or presented. The reset sheet can discard or cancel,
 * and Escape closes either sheet. Each test opens the editor through the fixture's openEditor and
 * makes a change with addText or a tool. It then drives buttons, waits with settle or qWaitFor,
 * and checks the navigation stack, the presented sheet, the canvas layers and the button states.
 */
#include "editor/backgroundopacity.h"
#include "editor/resetvc.h"
#include "editor/savedraftvc.h"
#include "editorscreenfixture.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "ui/appconstants.h"

using EditorLeavingTest = EditorScreenTest;

namespace {
// Adds a text element through the same delegate call the text tool makes when it finishes.
// processEvents lets the work that call queues run before the caller looks at the canvas.
void addText(EditVC& screen)
{
    TextData settings;
    settings.text = QStringLiteral("New");
    settings.fontName = QStringLiteral("Inter");
    screen.didFinishText(settings, false);
    QCoreApplication::processEvents();
}
} // namespace

TEST_F(EditorLeavingTest, BackWithoutChangesLeavesAtOnce)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // The opacity is dimmed before Back, so the check after leaving shows that leaving puts it
    // back to 1.
    backgroundOpacity() = 0.4f;
    screen->backBtnTapped();
    // qWaitFor keeps processing events until home is on top, since leaving may be animated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nav->topViewController() == home; }));
    EXPECT_FLOAT_EQ(backgroundOpacity(), 1.0f);
}

// The text is added and then undone, so the canvas matches its opening state, yet Back is still
// expected to bring up the save-draft sheet.
TEST_F(EditorLeavingTest, BackAfterUndoingEverythingOffersTheDraft)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    addText(*screen);
    screen->undoBtnTapped();
    screen->backBtnTapped();
    settle();
    auto* sheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The sheet must report to the editor itself; static_cast takes the editor's DraftDelegate
    // base so the two pointers compare alike.
    EXPECT_EQ(sheet->delegate(), static_cast<DraftDelegate*>(screen));
    sheet->closeBtn(); // stay
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    settle();
    // Closing the sheet keeps the editor on top of the navigation stack.
    EXPECT_EQ(nav->topViewController(), screen);
}

// One row of the mode table. name is printed for a failing row and used as the test suffix.
// isDraft opens a stored draft and isCustom a custom template. pushed says whether the editor is
// expected as the navigation top rather than presented.
struct LeaveCase
{
    const char* name;
    bool isDraft;
    bool isCustom;
    bool pushed;
};

// A failing row prints as its name.
void PrintTo(const LeaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeaveByModeTest : public EditorScreenTest, public ::testing::WithParamInterface<LeaveCase>
{ };

TEST_P(LeaveByModeTest, LeavesTheWayItCame)
{
    const LeaveCase& c = GetParam();
    // Draft rows open by object ID; the other rows open the cover template, either as a custom
    // template or not.
    EditVC* screen = c.isDraft
        ? openEditor({ .isDraft = true, .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) })
        : openEditor({ .templateData = coverTemplate(), .isCustomTemplate = c.isCustom });
    ASSERT_NE(screen, nullptr);
    // For example, TemplateIsPopped expects the editor as the navigation top, while the draft and
    // blank-canvas rows expect it elsewhere.
    EXPECT_EQ(nav->topViewController() == screen, c.pushed);
    addText(*screen);
    screen->backBtnTapped();
    settle();
    auto* sheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // exitBtn leaves without saving. The wait asks both for home on top and for nothing presented
    // on it, which covers a pop and a dismiss alike.
    sheet->exitBtn();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return nav->topViewController() == home && home->presentedViewController() == nullptr;
    }));
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty()); // nothing stored
}

// The name generator turns each row's name into the test's suffix, for example
// Modes/LeaveByModeTest.LeavesTheWayItCame/DraftIsDismissed.
INSTANTIATE_TEST_SUITE_P(Modes,
    LeaveByModeTest,
    ::testing::Values(LeaveCase { "TemplateIsPopped", false, false, true },
        LeaveCase { "DraftIsDismissed", true, false, false },
        LeaveCase { "BlankCanvasIsDismissed", false, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorLeavingTest, ResetGivesTheFirstBuildWithNothingToUndo)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // Collects the frame of every layer in subview order. The comparison after reset then checks
    // both the layer count and each position.
    const auto firstFrames = [&] {
        QList<QRectF> frames;
        for (const auto& layer : screen->editorView()->subviews())
            frames << layer->frame();
        return frames;
    };
    const QList<QRectF> before = firstFrames();
    addText(*screen);
    // The first element is moved by 30,30 and reported with its old frame, so the move becomes a
    // second change on top of the text.
    const auto badge = elements(*screen).at(0);
    const QRectF oldFrame = badge->frame();
    badge->setCenter(badge->center() + QPointF(30, 30));
    screen->stickerViewDidEndMoving(*badge, oldFrame);
    endEvent();
    ASSERT_TRUE(screen->resetBtn()->isEnabled());

    screen->resetBtnTapped();
    settle();
    auto* sheet = dynamic_cast<ResetVC*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // discardBtn confirms the reset.
    sheet->discardBtn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    settle();
    // After the reset, the layers equal the first build, and with undo, redo and reset all
    // disabled there is nothing to step back to.
    EXPECT_EQ(firstFrames(), before);
    EXPECT_FALSE(screen->undoBtn()->isEnabled());
    EXPECT_FALSE(screen->redoBtn()->isEnabled());
    EXPECT_FALSE(screen->resetBtn()->isEnabled());
    EXPECT_EQ(nav->topViewController(), screen);
}

TEST_F(EditorLeavingTest, ResetSheetCancelKeepsTheChanges)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    addText(*screen);
    const std::size_t layers = screen->editorView()->subviews().size();
    screen->resetBtnTapped();
    settle();
    auto* sheet = dynamic_cast<ResetVC*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    sheet->cancelBtn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    // Cancel leaves the layer count as it was and keeps the text's undo step.
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    EXPECT_TRUE(screen->undoBtn()->isEnabled());
}

// open is a member-function pointer called on the editor to bring up a sheet: resetBtnTapped for
// the reset sheet, and backBtnTapped for the save-draft sheet, which appears because a text was
// added.
struct EscapeSheetCase
{
    const char* name;
    void (EditVC::*open)();
};

void PrintTo(const EscapeSheetCase& c, std::ostream* out)
{
    *out << c.name;
}

class EscapeSheetTest : public EditorScreenTest,
                        public ::testing::WithParamInterface<EscapeSheetCase>
{ };

// Escape is the sheet's cancel (reset) or close (save-draft) button: the editor stays with
// its changes, nothing reset and nothing saved.
TEST_P(EscapeSheetTest, EscapeClosesTheSheetAndKeepsTheChanges)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // The window is activated first because QTest's key click only reaches an active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    addText(*screen);
    // The subview list is copied here and compared whole afterwards, so the same layers must
    // remain.
    const auto layers = screen->editorView()->subviews();
    (screen->*GetParam().open)();
    settle();
    ASSERT_NE(screen->presentedViewController(), nullptr);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    settle();
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(screen->editorView()->subviews(), layers);
    EXPECT_TRUE(screen->undoBtn()->isEnabled());
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sheets,
    EscapeSheetTest,
    ::testing::Values(EscapeSheetCase { "reset", &EditVC::resetBtnTapped },
        EscapeSheetCase { "saveDraft", &EditVC::backBtnTapped }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorLeavingTest, ToolBarShowsFiveToolsSharingItsWidth)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    CollectionView* toolBar = screen->editorCollectionView();
    ASSERT_EQ(toolBar->numberOfItems(), 5);
    // Each of the five cells is a fifth of the bar less 8; for example, a 400-wide bar gives 400/5
    // - 8 = 72.
    const qreal share = toolBar->width() / 5.0 - 8;
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(toolBar->frameForItem(i).width(), share) << i;
}

TEST_F(EditorLeavingTest, BackgroundToolHidesTheTopBarUntilItCloses)
{
    // Registers InputsVC<BackgroundInputs> as BackgroundVC for this test's scope, so the tool
    // presents it and records what it received.
    ScopedScreens tools;
    tools.add<InputsVC<BackgroundInputs>>(QStringLiteral("BackgroundVC"));
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // Tool index 2 is expected to open the background screen and hide the top bar.
    screen->selectTool(2);
    settle();
    EXPECT_TRUE(screen->topView()->isHidden());
    auto* tool = dynamic_cast<InputsVC<BackgroundInputs>*>(screen->presentedViewController());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->received->delegate, static_cast<BackgroundDelegate*>(screen));
    // The editor answers the hideTopView notification by showing its top bar again, as the next
    // check expects.
    NotificationCenter::defaultCenter().post(QString(NotificationName::hideTopView));
    EXPECT_FALSE(screen->topView()->isHidden());
}

TEST_F(EditorLeavingTest, DrawToolShowsTheDrawingBarAndItsButtonsPutTheEditorBack)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // Tool index 4 opens the drawing bar in place of the top bar.
    screen->selectTool(4);
    EXPECT_TRUE(screen->drawView()->isVisible());
    EXPECT_TRUE(screen->topView()->isHidden());
    // Done without strokes keeps drawing; the down button puts the editor back.
    QTest::mouseClick(screen->drawDoneBtn(), Qt::LeftButton);
    EXPECT_TRUE(screen->drawView()->isVisible());
    QTest::mouseClick(screen->drawDownButton(), Qt::LeftButton);
    EXPECT_FALSE(screen->drawView()->isVisible());
    EXPECT_TRUE(screen->topView()->isVisible());
}

TEST_F(EditorLeavingTest, ClickingAToolOpensItForANewElement)
{
    ScopedScreens tools;
    tools.add<InputsVC<TextInputs>>(QStringLiteral("TextVC"));
    tools.add<InputsVC<StickerInputs>>(QStringLiteral("StickerVC"));
    tools.add<InputsVC<ImageSourceInputs>>(QStringLiteral("ImageVC"));
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // Element 1 is selected first, so the test can see that opening a tool clears the selection.
    const auto title = elements(*screen).at(1);
    screen->stickerViewSelect(*title);
    CollectionView* toolBar = screen->editorCollectionView();
    // Clicks the centre of the tool cell at that index, settles, and returns whatever the editor
    // now presents; the caller's dynamic_cast yields null if it is not the expected screen.
    const auto click = [&](int index) {
        QWidget* cell = toolBar->cellForItem(index);
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
        settle();
        return screen->presentedViewController();
    };
    auto* text = dynamic_cast<InputsVC<TextInputs>*>(click(0));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(title->showEditingHandlers()); // every tool starts from nothing selected
    EXPECT_FALSE(text->received->isEdit);
    EXPECT_FALSE(text->received->editTextData);
    text->dismiss(Animated::No);
    settle();
    auto* sticker = dynamic_cast<InputsVC<StickerInputs>*>(click(1));
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->received->delegate, static_cast<StickerDelegate*>(screen));
    sticker->dismiss(Animated::No);
    settle();
    // Index 3 is the image tool; indexes 2 and 4 are covered by the background and drawing tests.
    auto* image = dynamic_cast<InputsVC<ImageSourceInputs>*>(click(3));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->received->delegate, static_cast<ImageDelegate*>(screen));
}

TEST_F(EditorLeavingTest, UndoAndRedoKeysWorkLikeTheButtonsWhereTheButtonsCanBeReached)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Baseline layer count; addText adds one, so layers + 1 means the text is still there.
    const std::size_t layers = screen->editorView()->subviews().size();
    addText(*screen);

    // The layers sheet lists the new text: undo keys must not take it off behind the sheet.
    screen->layerBtnTapped();
    // Waits until the layers sheet has fully appeared, so the Undo key is sent while it covers the
    // canvas.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        ViewController* sheet = screen->presentedViewController();
        return sheet && sheet->hasAppeared();
    }));
    QTest::keySequence(window.get(), QKeySequence::Undo);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers + 1);
    ASSERT_TRUE(dismissPresented(*screen));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    settle();

    // Nor the canvas under a drawing.
    screen->selectTool(4);
    ASSERT_TRUE(screen->drawView()->isVisible());
    QTest::keySequence(window.get(), QKeySequence::Undo);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers + 1);
    QTest::mouseClick(screen->drawDownButton(), Qt::LeftButton);

    // Once the drawing bar is closed, Undo removes the text and Redo brings it back, just as the
    // buttons would.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    QTest::keySequence(window.get(), QKeySequence::Redo);
    EXPECT_EQ(screen->editorView()->subviews().size(), layers + 1);
}
