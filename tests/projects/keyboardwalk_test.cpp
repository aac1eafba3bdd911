// A new project made, exported and found again with the keyboard alone, in the app's shell:
// Tab, the arrows, Return, Space and Escape, never the mouse. With QUILLORY_GRAB_DIR set, each
// step is also saved as a picture.
#include "app/customnavigationcontroller.h"
#include "app/customtabbarview.h"
#include "browse/browsescreens.h"
#include "browse/newprojectvc.h"
#include "editor/editorscreens.h"
#include "editor/editvc.h"
#include "model/draftcoding.h"
#include "model/userdefaultsmanager.h"
#include "platform/localizer.h"
#include "platform/mediaauthorization.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/ui/layoutdirection.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "projects/optionpill.h"
#include "projects/projectsfixture.h"
#include "projects/saveimagevc.h"
#include "projects/segmentbar.h"
#include "settings/ratepopupvc.h"
#include "store/datamanager.h"
#include "support/screengrab.h"

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>

namespace {
class KeyboardWalkTest : public ProjectsScreenTest
{
protected:
    void SetUp() override
    {
        FocusRing::install(); // as the app does at launch, before any window
        ProjectsScreenTest::SetUp();
        registerEditorScreens();
        registerBrowseScreens();
        answerPhotoRequests(AuthorizationStatus::authorized);
    }
    void TearDown() override
    {
        MediaAuthorization::shared().setBackendForTests({});
        DataManager::resetForTests();
        ProjectsScreenTest::TearDown();
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(window->windowHandle(), key);
        drainEvents();
    }

    // Presses Tab until the focus is on a widget that passes the test; false after a round.
    [[nodiscard]] bool tabTo(const std::function<bool(const QWidget*)>& wanted)
    {
        for (int press = 0; press < 60; ++press) {
            const QWidget* focused = QApplication::focusWidget();
            if (focused && focused->isVisible() && wanted(focused))
                return true;
            this->press(Qt::Key_Tab);
        }
        return false;
    }
    [[nodiscard]] bool tabTo(const QWidget* target)
    {
        return tabTo([target](const QWidget* focused) { return focused == target; });
    }

    // Waits until the screen on top of everything is of that class and has appeared.
    template<typename T>
    [[nodiscard]] T* waitForFront()
    {
        T* front = nullptr;
        const bool shown = QTest::qWaitFor([&front] {
            drainEvents();
            front = topScreen<T>();
            return front && front->hasAppeared();
        });
        return shown ? front : nullptr;
    }

    void grab(const QString& name) const { saveGrabIfAsked(window.get(), name); }
};

TEST_F(KeyboardWalkTest, NewProjectEditorExportAndProjectsWithTheKeyboardAlone)
{
    window->resize(390, 844);
    CustomTabBarController* shell = openShell();
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    CollectionView* bar = shell->customTabBarView()->collectionView();

    // The tab bar's middle item opens the new-project sheet.
    ASSERT_TRUE(tabTo(bar));
    press(Qt::Key_Right);
    ASSERT_EQ(bar->currentItem(), 1);
    press(Qt::Key_Return);
    auto* sheet = waitForFront<NewProjectVC>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(tabTo(sheet->collectionView()));
    grab(QStringLiteral("walk-1-new-project"));

    // Its first card opens the editor on a blank thumbnail.
    press(Qt::Key_Return);
    auto* editor = waitForFront<EditVC>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(tabTo(editor->downloadBtn()));
    grab(QStringLiteral("walk-2-editor"));

    // Export as a PNG.
    press(Qt::Key_Return);
    auto* exportSheet = waitForFront<SaveImageVC>();
    ASSERT_NE(exportSheet, nullptr);
    ASSERT_TRUE(tabTo([exportSheet](const QWidget* focused) {
        return focused->objectName() == QLatin1String("option1")
            && focused->parentWidget() == exportSheet->formatStackView();
    }));
    press(Qt::Key_Space);
    EXPECT_EQ(exportSheet->selectedFormat, SaveFormats::png);
    grab(QStringLiteral("walk-3-export-option"));
    ASSERT_TRUE(tabTo(exportSheet->view()->findChild<QPushButton*>(QStringLiteral("downloadBtn"))));
    press(Qt::Key_Return);
    auto* success = waitForFront<AlertController>();
    ASSERT_NE(success, nullptr);
    grab(QStringLiteral("walk-4-saved"));
    press(Qt::Key_Return);
    auto* rating = waitForFront<RatePopupVC>(); // the first download offers the rating once
    ASSERT_NE(rating, nullptr);
    press(Qt::Key_Escape);
    ASSERT_EQ(waitForFront<SaveImageVC>(), exportSheet);
    press(Qt::Key_Escape);
    ASSERT_EQ(waitForFront<EditVC>(), editor);

    // Back out of the untouched canvas, and close the sheet beneath it.
    ASSERT_TRUE(tabTo(editor->backBtn()));
    press(Qt::Key_Return);
    ASSERT_EQ(waitForFront<NewProjectVC>(), sheet);
    press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([shell] {
        drainEvents();
        return shell->presentedViewController() == nullptr;
    }));
    EXPECT_EQ(shell->customTabBarView()->selectedIndex(), 0) << "Templates is marked again";

    // The projects tab lists the PNG.
    ASSERT_TRUE(tabTo(bar));
    while (bar->currentItem() < 2)
        press(Qt::Key_Right);
    press(Qt::Key_Return);
    auto* projects = qobject_cast<MyProjectVC*>(shell->navController()->topViewController());
    ASSERT_NE(projects, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([projects] { return projects->itemCount() == 1; }));
    EXPECT_TRUE(savedFiles().first().endsWith(QStringLiteral(".png")));
    EXPECT_EQ(shell->customTabBarView()->selectedIndex(), 2);
    grab(QStringLiteral("walk-5-projects"));
}

// The arrow key that moves to the next segment as the bar shows, in each reading direction.
struct SwitchDirection
{
    const char* language;
    Qt::Key next;
};

class ProjectsKeyboardTest : public KeyboardWalkTest,
                             public ::testing::WithParamInterface<SwitchDirection>
{
protected:
    void SetUp() override
    {
        KeyboardWalkTest::SetUp();
        const QString language = QString::fromLatin1(GetParam().language);
        Localizer::shared().setCurrentLanguage(language);
        LayoutDirection::shared().applyForLanguage(language);
    }
    void TearDown() override
    {
        Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
        LayoutDirection::shared().resetForTests();
        KeyboardWalkTest::TearDown();
    }

    // The ring shows round that widget, in the widget's parent.
    static void expectRingAround(const QWidget* target, int gap)
    {
        const QWidget* ring = FocusRing::visibleRing();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->parentWidget(), target->parentWidget());
        EXPECT_EQ(ring->geometry(), target->geometry().adjusted(-gap, -gap, gap, gap));
    }
};

TEST_P(ProjectsKeyboardTest, TheSwitchAndADraftsButtonsAreReachedAndPressedFromTheKeyboard)
{
    QImage preview(160, 90, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::darkCyan);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(DataManager::shared().saveDraft(preview, encodeDraft({}), false));
    QDir().mkpath(savedFolder());
    preview.save(savedFolder() + QStringLiteral("/cover.png"));
    window->resize(390, 844);
    CustomTabBarController* shell = openShell();
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    shell->selectTab(2);
    drainEvents();
    auto* projects = qobject_cast<MyProjectVC*>(shell->navController()->topViewController());
    ASSERT_NE(projects, nullptr);
    SegmentBar* bar = projects->stackView();

    // The switch is a stop, ringed round the segment that shows; the arrow moves the ring to
    // the drafts, and Space shows them.
    ASSERT_TRUE(tabTo(bar));
    expectRingAround(bar->segment(0), -1);
    press(GetParam().next);
    expectRingAround(bar->segment(1), -1);
    EXPECT_EQ(projects->selectedSegment, MyProjectSegment::saved) << "only moved, not picked";
    press(Qt::Key_Space);
    ASSERT_EQ(projects->selectedSegment, MyProjectSegment::draft);
    ASSERT_EQ(projects->itemCount(), 2);
    grab(QStringLiteral("projects-keys-switch-") + QString::fromLatin1(GetParam().language));

    // Tab goes from the grid to the first draft's buttons, before it leaves the screen.
    ASSERT_TRUE(tabTo(projects->collectionView()));
    MyProjectCell* first = projects->cellForItem(0);
    ASSERT_NE(first, nullptr);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first->editBtn());
    expectRingAround(first->editBtn(), 3);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first->deleteBtn());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), projects->cellForItem(1)->editBtn());

    // Return on the delete button asks first; Escape keeps the draft.
    first->deleteBtn()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(projects->deleteView()->isVisible());
    press(Qt::Key_Escape);
    ASSERT_FALSE(projects->deleteView()->isVisible());
    ASSERT_EQ(projects->itemCount(), 2);

    // Return on the edit button opens the draft in the editor.
    ASSERT_TRUE(tabTo(projects->cellForItem(0)->editBtn()));
    press(Qt::Key_Return);
    auto* editor = waitForFront<EditVC>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isDraft());
}

INSTANTIATE_TEST_SUITE_P(Directions,
    ProjectsKeyboardTest,
    ::testing::Values(
        SwitchDirection { "en", Qt::Key_Right }, SwitchDirection { "ar", Qt::Key_Left }),
    [](const auto& info) { return std::string(info.param.language); });
} // namespace
