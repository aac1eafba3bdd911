// The app on a machine whose cloud does not answer: the home screen falls back to the built-in
// catalogue, a template tap ends in the failure toast, and a draft made meanwhile survives.
#include "browse/homevc.h"
#include "browse/templatemaincell.h"
#include "e2e/userflows.h"
#include "editor/editvc.h"
#include "model/catalogloader.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "store/datamanager.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
TEST(OfflineTest, TheBuiltInCatalogueShowsATapFailsAndTheDraftStaysIntact)
{
    AppSession session;
    session.useUnreachableCloud();
    ASSERT_TRUE(session.launch());
    ASSERT_NO_FATAL_FAILURE(UserFlows::passFirstScreens(false));
    HomeVC* home = UserFlows::waitForHome();
    ASSERT_NE(home, nullptr);

    // Nothing came from the cloud: the rows are the built-in catalogue's.
    const std::optional<ThumbnailData> builtIn = loadHomeCatalog();
    ASSERT_TRUE(builtIn);
    ASSERT_FALSE(builtIn->allCategories.isEmpty());
    QStringList expected;
    for (const Category& category : builtIn->allCategories)
        expected << category.name;
    QStringList shown;
    for (const Category& category : home->visibleCategories())
        shown << category.name;
    EXPECT_EQ(shown, expected);

    // A draft made without the cloud.
    EditVC* editor = UserFlows::openBlankCover();
    ASSERT_NE(editor, nullptr);
    ASSERT_NO_FATAL_FAILURE(UserFlows::addText(editor, QStringLiteral("Offline Notes")));
    const QStringList layers = describeLayers(*editor->editorView());
    ASSERT_NO_FATAL_FAILURE(UserFlows::leaveWithDraft(editor));
    ASSERT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);

    // A template tap cannot download: the failure toast, and the user stays at home.
    TemplateMainCell* row = UserFlows::homeRow(home, expected.first());
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(row->collectionView()->cellForItem(0)));
    const QString failure = localized(QStringLiteral("failedtodownload"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session.toasts().contains(failure); }, AppSession::kNetworkTimeoutMs))
        << "toasts: " << session.toasts().join(u'|').toStdString();
    EXPECT_TRUE(waitUntilGone<EditVC>(0));
    EXPECT_EQ(UserFlows::waitForHome(), home);

    // The draft is as it was saved.
    MyProjectVC* projects = UserFlows::openDrafts(1);
    ASSERT_NE(projects, nullptr);
    MyProjectCell* cell = projects->cellForItem(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(visibleChild<QPushButton>(cell, QStringLiteral("editBtn"))));
    EditVC* reopened = UserFlows::waitForEditor(AppSession::kScreenTimeoutMs);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return describeLayers(*reopened->editorView()) == layers; }))
        << "saved:\n"
        << layers.join(u'\n').toStdString() << "\nreopened:\n"
        << describeLayers(*reopened->editorView()).join(u'\n').toStdString();
}
} // namespace
