// The export drawn while the user leaves the editor, through the buttons at the animation speed
// users see, with the worker held so that the drawing is still under way: no export sheet of a
// closed editor is ever shown.
#include "editor/savedraftvc.h"
#include "editorexportfixture.h"
#include "model/textdata.h"
#include "platform/ui/animationspeed.h"
#include "projects/saveimagevc.h"
#include "support/heldworker.h"
#include "ui/keywindow.h"

namespace {
class ExportLeavingTest : public EditorExportScreenTest
{
protected:
    void SetUp() override
    {
        EditorExportScreenTest::SetUp();
        AnimationSpeed::setInstant(false);
    }
    void TearDown() override
    {
        AnimationSpeed::setInstant(true);
        EditorExportScreenTest::TearDown();
    }

    // Long enough for the canvas's drawing and a draft save on a loaded two-core machine.
    static constexpr int kDrawingWait = 30'000;

    // The editor of the cover template, pushed, with a text added: Back offers the draft.
    EditVC* openChangedEditor()
    {
        EditVC* screen = openEditor(coverTemplate());
        if (!screen)
            return nullptr;
        TextData text;
        text.text = QStringLiteral("New");
        text.fontName = QStringLiteral("Inter");
        screen->didFinishText(text, false);
        endEvent();
        return screen;
    }

    // Waits until the top-most screen is of that class and has appeared.
    template<typename Screen>
    static Screen* waitForTop()
    {
        Screen* screen = nullptr;
        const bool shown = QTest::qWaitFor(
            [&screen] {
                screen = dynamic_cast<Screen*>(currentPresenter());
                return screen && screen->hasAppeared();
            },
            kDrawingWait);
        return shown ? screen : nullptr;
    }

    // Taps Save on the save-draft sheet on screen and waits until the editor has left.
    void saveAndLeave(SaveDraftVC& sheet)
    {
        auto* save = sheet.view()->findChild<QPushButton*>(QStringLiteral("draftBtn"));
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return currentPresenter() == home; }, kDrawingWait));
        ASSERT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }, kDrawingWait));
        settle();
    }
};

TEST_F(ExportLeavingTest, BackWaitsForTheExportAndTheSheetOpensOnTheEditor)
{
    EditVC* screen = openChangedEditor();
    ASSERT_NE(screen, nullptr);
    {
        HeldWorker worker;
        QTest::mouseClick(screen->downloadBtn(), Qt::LeftButton);
        QTest::mouseClick(screen->backBtn(), Qt::LeftButton);
        settle();
        auto* offered = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
        EXPECT_EQ(offered, nullptr) << "Back waits while the export is drawn";
        if (offered && waitForTop<SaveDraftVC>()) // as the user goes on: Save
            QTest::mouseClick(offered->view()->findChild<QPushButton*>(QStringLiteral("draftBtn")),
                Qt::LeftButton);
    }
    SaveImageVC* exportSheet = waitForTop<SaveImageVC>();
    ASSERT_NE(exportSheet, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }, kDrawingWait));
    settle();
    EXPECT_EQ(currentPresenter(), exportSheet);
    EXPECT_EQ(nav->topViewController(), screen) << "the editor is still there under its sheet";

    // Once the sheet is closed, Back offers the draft, and Save leaves nothing behind.
    exportSheet->escapeKeyPressed();
    ASSERT_TRUE(QTest::qWaitFor([screen] { return currentPresenter() == screen; }));
    QTest::mouseClick(screen->backBtn(), Qt::LeftButton);
    SaveDraftVC* sheet = waitForTop<SaveDraftVC>();
    ASSERT_NE(sheet, nullptr);
    saveAndLeave(*sheet);
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);
}

// The save-draft sheet may come up while the export is drawn without Back (when the app is
// closed with changes): the export's answer is dropped instead of stacking on it.
TEST_F(ExportLeavingTest, AnExportThatEndsUnderTheSaveDraftSheetOpensNothing)
{
    EditVC* screen = openChangedEditor();
    ASSERT_NE(screen, nullptr);
    {
        HeldWorker worker;
        QTest::mouseClick(screen->downloadBtn(), Qt::LeftButton);
        VCRoutes::shared().openSaveDraft(screen);
        ASSERT_NE(waitForTop<SaveDraftVC>(), nullptr);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }, kDrawingWait));
    settle();
    SaveDraftVC* sheet = dynamic_cast<SaveDraftVC*>(currentPresenter());
    ASSERT_NE(sheet, nullptr) << "nothing stacked on the save-draft sheet";
    saveAndLeave(*sheet);
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_EQ(currentPresenter(), home);
}
} // namespace
