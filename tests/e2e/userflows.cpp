/*
 * Shared user steps for the end-to-end tests, each driving the app by taps and typing and then
 * waiting on the screens or canvas state that should follow. SampleCloudTest points each test's
 * session at the sample cloud, launches it and passes the language and onboarding screens in
 * SetUp, and clears the accounts in TearDown. Steps that return nothing fail through gtest
 * ASSERTs, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop at the first failure, while
 * most steps that return a screen use EXPECT and hand back null instead. The steps assume an
 * order: passFirstScreens before waitForHome, the shell visible before tapTab, and an open editor
 * before addText, addSticker or leaveWithDraft.
 */
#include "e2e/userflows.h"

#include "app/customtabbarcontroller.h"
#include "browse/homevc.h"
#include "browse/newprojectvc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "editor/editvc.h"
#include "editor/savedraftvc.h"
#include "editor/selectedstickervc.h"
#include "editor/stickervc.h"
#include "editor/stickerview.h"
#include "editor/textvc.h"
#include "model/userdefaultsmanager.h"
#include "platform/ui/collectionview.h"
#include "platform/view/imageview.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "settings/onboardvc.h"
#include "settings/selectlanguagevc.h"
#include "ui/imagewidget.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextEdit>

void SampleCloudTest::SetUp()
{
    // useSampleCloud must run before launch; it returns an empty string when the sample content is
    // complete, and otherwise text that is printed with the failure.
    const QString missing = session.useSampleCloud();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    ASSERT_TRUE(session.launch());
    // true holds onboarding until the index files arrive, so home is built from the cloud's
    // catalogue.
    ASSERT_NO_FATAL_FAILURE(UserFlows::passFirstScreens(true));
}

void SampleCloudTest::TearDown()
{
    session.cleanUpAccounts();
}

// Reads the category names, in order, from allCategories in the sample content's templates.json;
// an unreadable file or malformed JSON gives an empty list.
QStringList sampleCategoryNames()
{
    QFile index(QStringLiteral(QUILLORY_CLOUD_CONTENT "/templates.json"));
    if (!index.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    const QJsonArray categories = QJsonDocument::fromJson(index.readAll())
                                      .object()
                                      .value(QLatin1String("allCategories"))
                                      .toArray();
    for (const QJsonValue& category : categories)
        names << category.toObject().value(QLatin1String("name")).toString();
    return names;
}

namespace UserFlows {
void passFirstScreens(bool waitForCloud)
{
    auto* language = waitForScreen<SelectLanguageVC>();
    ASSERT_NE(language, nullptr) << "a new user starts with the language list";
    ASSERT_NO_FATAL_FAILURE(tap(language->nextBtn()));
    auto* onboarding = waitForScreen<OnboardVC>();
    ASSERT_NE(onboarding, nullptr);
    // Callers that expect no cloud pass false, since the index files would never arrive.
    if (waitForCloud) {
        ASSERT_NO_FATAL_FAILURE(waitForIndexFiles());
    }
    // Skip leaves onboarding in one tap rather than paging through it.
    ASSERT_NO_FATAL_FAILURE(tap(onboarding->skip()));
    ASSERT_TRUE(waitUntilGone<OnboardVC>());
}

HomeVC* waitForHome()
{
    HomeVC* home = waitForScreen<HomeVC>();
    EXPECT_NE(home, nullptr) << "the home screen did not come";
    return home;
}

// The sign-in is done once all three index keys are in user defaults; the wait allows the network
// timeout.
void waitForIndexFiles()
{
    UserDefaults& defaults = UserDefaultsManager::shared();
    ASSERT_TRUE(QTest::qWaitFor(
        [&defaults] {
            return defaults.contains(UserDefaultsManager::kTemplateJson)
                && defaults.contains(UserDefaultsManager::kBackgroundJson)
                && defaults.contains(UserDefaultsManager::kStickerJson);
        },
        AppSession::kNetworkTimeoutMs))
        << "the sign-in did not bring the index files";
}

// Null for a null home or a category not among the visible rows; otherwise the row is scrolled to
// the centre and looked up by the object name row_ plus the category.
TemplateMainCell* homeRow(HomeVC* home, const QString& category)
{
    if (!home)
        return nullptr;
    const QList<Category> rows = home->visibleCategories();
    for (int index = 0; index < rows.size(); ++index) {
        if (rows.at(index).name != category)
            continue;
        // The user scrolls the list until the row is on screen.
        home->templateCollectionView()->scrollToItem(
            index, ScrollPosition::CenteredVertically, Animated::No);
        TemplateMainCell* row = nullptr;
        (void)QTest::qWaitFor([&] {
            row = home->view()->findChild<TemplateMainCell*>(QStringLiteral("row_") + category);
            return row && row->isVisible();
        });
        return row;
    }
    return nullptr;
}

void waitForThumbnails(TemplateMainCell* row, int count)
{
    ASSERT_NE(row, nullptr);
    // Items 0 to count minus 1 must already exist as cells, and each one is waited on until its
    // picture loads.
    for (int item = 0; item < count; ++item) {
        auto* cell = qobject_cast<TemplateInnerCell*>(row->collectionView()->cellForItem(item));
        ASSERT_NE(cell, nullptr) << "no thumbnail " << item;
        ASSERT_TRUE(QTest::qWaitFor(
            [cell] { return !cell->img()->image().isNull(); }, AppSession::kNetworkTimeoutMs))
            << "thumbnail " << item << " of " << row->objectName().toStdString()
            << " never showed its picture";
    }
}

// Tab 1 leads to the new-project sheet and tab 2 to the projects tab, as openBlankCover and
// openDrafts use them.
void tapTab(int index)
{
    auto* shell = visibleScreen<CustomTabBarController>();
    ASSERT_NE(shell, nullptr);
    auto* tabs =
        visibleChild<CollectionView>(shell->view(), QStringLiteral("tabBarCollectionView"));
    ASSERT_NE(tabs, nullptr);
    tap(tabs->cellForItem(index));
}

// Tool 0 opens the text tool and tool 1 the stickers, as addText and addSticker use them.
void tapTool(EditVC* editor, int index)
{
    ASSERT_NE(editor, nullptr);
    tap(editor->editorCollectionView()->cellForItem(index));
}

EditVC* waitForEditor(int timeoutMs)
{
    EditVC* editor = nullptr;
    (void)QTest::qWaitFor(
        [&editor] {
            editor = visibleScreen<EditVC>();
            return editor && editor->editorView() && editor->canvasHost()
                && editor->canvasHost()->isVisible();
        },
        timeoutMs);
    EXPECT_NE(editor, nullptr) << "the editor did not open";
    return editor;
}

EditVC* openBlankCover()
{
    tapTab(1);
    auto* sheet = waitForScreen<NewProjectVC>();
    EXPECT_NE(sheet, nullptr);
    if (!sheet)
        return nullptr;
    // The first cell of the new-project sheet opens the blank cover.
    QWidget* thumbnailKind = sheet->collectionView()->cellForItem(0);
    EXPECT_NE(thumbnailKind, nullptr);
    if (!thumbnailKind)
        return nullptr;
    tap(thumbnailKind);
    return waitForEditor(AppSession::kScreenTimeoutMs);
}

void addText(EditVC* editor, const QString& text)
{
    // Counting first lets the wait below expect exactly one new element, even on a canvas that
    // already holds some.
    const qsizetype before = canvasElements(*editor->editorView()).size();
    ASSERT_NO_FATAL_FAILURE(tapTool(editor, 0));
    auto* tool = waitForScreen<TextVC>();
    ASSERT_NE(tool, nullptr);
    auto* field = visibleChild<QTextEdit>(tool->view(), QStringLiteral("textField"));
    ASSERT_NE(field, nullptr);
    // The tap on the viewport focuses the field so the key clicks reach it.
    ASSERT_NO_FATAL_FAILURE(tap(field->viewport()));
    QTest::keyClicks(field, text);
    ASSERT_NO_FATAL_FAILURE(tapNamed(tool, QStringLiteral("doneBtn")));
    ASSERT_TRUE(waitUntilGone<TextVC>());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return canvasElements(*editor->editorView()).size() == before + 1;
    })) << "the text did not reach the canvas";
}

void addSticker(EditVC* editor)
{
    const qsizetype before = canvasElements(*editor->editorView()).size();
    ASSERT_NO_FATAL_FAILURE(tapTool(editor, 1));
    auto* categories = waitForScreen<StickerVC>();
    ASSERT_NE(categories, nullptr);
    // The category cells fill in asynchronously, so the first one is awaited before the tap.
    ASSERT_TRUE(QTest::qWaitFor(
        [categories] { return categories->stickerCollectionView()->cellForItem(0) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(tap(categories->stickerCollectionView()->cellForItem(0)));
    auto* stickers = waitForScreen<SelectedStickerVC>();
    ASSERT_NE(stickers, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [stickers] { return stickers->stickerCollectionView()->cellForItem(0) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(tap(stickers->stickerCollectionView()->cellForItem(0)));
    // Picking a sticker must close both sheets, the selected-sticker one first.
    ASSERT_TRUE(waitUntilGone<SelectedStickerVC>());
    ASSERT_TRUE(waitUntilGone<StickerVC>());
    std::shared_ptr<StickerView> sticker;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto elements = canvasElements(*editor->editorView());
            if (elements.size() != before + 1)
                return false;
            // The new sticker is the last element, and it counts as placed only once its ImageView
            // holds a loaded picture.
            sticker = elements.last();
            const auto* picture = dynamic_cast<const ImageView*>(sticker->contentView().get());
            return picture && !picture->image().isNull();
        },
        AppSession::kNetworkTimeoutMs))
        << "the sticker did not come on the canvas with its picture";
}

void leaveWithDraft(EditVC* editor)
{
    // Back opens the save-draft sheet; draftBtn saves the draft, and both the sheet and the editor
    // must then close.
    ASSERT_NO_FATAL_FAILURE(tap(editor->backBtn()));
    auto* sheet = waitForScreen<SaveDraftVC>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapNamed(sheet, QStringLiteral("draftBtn")));
    ASSERT_TRUE(waitUntilGone<SaveDraftVC>());
    ASSERT_TRUE(waitUntilGone<EditVC>());
}

MyProjectVC* openDrafts(int count)
{
    tapTab(2);
    auto* projects = waitForScreen<MyProjectVC>();
    EXPECT_NE(projects, nullptr);
    if (!projects)
        return nullptr;
    // segment1 selects the drafts segment; the wait needs both that segment and exactly count
    // items, and the failure message reports the count read after the wait.
    tapNamed(projects, QStringLiteral("segment1"));
    EXPECT_TRUE(QTest::qWaitFor([projects, count] {
        return projects->selectedSegment == MyProjectSegment::draft
            && projects->itemCount() == count;
    })) << "the projects tab lists "
        << projects->itemCount() << " drafts";
    return projects;
}
} // namespace UserFlows
