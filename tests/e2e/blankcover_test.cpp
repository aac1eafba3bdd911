// A blank cover made from nothing: a text and a sticker from the sample cloud, kept as a draft
// when the user leaves, listed with its preview on the projects tab, and reopened as it was.
#include "e2e/userflows.h"
#include "editor/editvc.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "store/datamanager.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
// The fixture adds nothing of its own: SampleCloudTest::SetUp has already launched against the
// sample cloud and passed the first screens.
class BlankCoverTest : public SampleCloudTest
{ };

TEST_F(BlankCoverTest, ATextAndAStickerComeBackFromTheDraft)
{
    ASSERT_NE(UserFlows::waitForHome(), nullptr);
    EditVC* editor = UserFlows::openBlankCover();
    ASSERT_NE(editor, nullptr);
    // openBlankCover goes through the new-project sheet, so the editor must report a custom
    // template rather than a catalogue one.
    EXPECT_TRUE(editor->isCustomTemplate());
    ASSERT_NO_FATAL_FAILURE(UserFlows::addText(editor, QStringLiteral("Weekend Vlog")));
    ASSERT_NO_FATAL_FAILURE(UserFlows::addSticker(editor));
    // This description is the reference that the reopened editor must later match line for line.
    const QStringList layers = describeLayers(*editor->editorView());
    // Exactly two elements, the text and the sticker; on failure every layer is printed.
    ASSERT_EQ(canvasElements(*editor->editorView()).size(), 2) << layers.join(u'\n').toStdString();
    EXPECT_TRUE(layers.join(u'\n').contains(QStringLiteral("text \"Weekend Vlog\"")));

    ASSERT_NO_FATAL_FAILURE(UserFlows::leaveWithDraft(editor));
    // One draft, so the projects tab below must list exactly one item, found at index 0.
    EXPECT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);

    MyProjectVC* projects = UserFlows::openDrafts(1);
    ASSERT_NE(projects, nullptr);
    MyProjectCell* cell = nullptr;
    // The cell can exist before its preview image has loaded, so the wait holds until both are
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        cell = projects->cellForItem(0);
        return cell && !cell->image().isNull();
    })) << "the draft is listed without its preview";
    const QImage preview = cell->image();
    EXPECT_GT(preview.width(), preview.height()) << "the preview has the cover's shape";

    auto* edit = visibleChild<QPushButton>(cell, QStringLiteral("editBtn"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(edit));
    EditVC* reopened = UserFlows::waitForEditor(AppSession::kScreenTimeoutMs);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isDraft());
    // The reopened canvas fills in asynchronously, so the layers and every picture must settle
    // before the comparison counts.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return describeLayers(*reopened->editorView()) == layers
            && everyPictureShown(*reopened->editorView());
    })) << "saved:\n"
        << layers.join(u'\n').toStdString() << "\nreopened:\n"
        << describeLayers(*reopened->editorView()).join(u'\n').toStdString();
}
} // namespace
