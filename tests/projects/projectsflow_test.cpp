/*
 * Drives the projects flows end to end through the shared fixture: the shell's projects tab, the
 * delete confirmation that covers and blocks the tab bar, alerts passed one at a time through the
 * presentation queue, and the document picker's replace prompt, starting folder and save key. Each
 * test writes its files into the test data folder and presents screens through the real router or
 * queue. It then waits with drainEvents and qWaitFor until the expected screen is on top before
 * acting, because presentation, cell loading and dismissal finish on later event-loop turns.
 */
#include "app/customnavigationcontroller.h"
#include "app/customtabbarview.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/documentpicker.h"
#include "projects/myprojectcell.h"
#include "projects/myprojectvc.h"
#include "projects/projectsfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {
// The router's shell has exactly three tabs and the third, index 2, is the projects screen; the
// delete test below selects that same index.
TEST_F(ProjectsScreenTest, TheShellsProjectsTabIsTheProjectsScreen)
{
    CustomTabBarController* shell = openShell();
    ASSERT_NE(shell, nullptr);
    const QList<ViewController*> tabs = shell->viewControllers();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_NE(dynamic_cast<MyProjectVC*>(tabs.at(2)), nullptr);
}

TEST_F(ProjectsScreenTest, TheDeleteConfirmationDimsAndHoldsTheTabBarToo)
{
    // One saved export is written before the shell opens, so the projects screen has a cell, and
    // with it a delete button, at index 0.
    QDir().mkpath(savedFolder());
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(savedFolder() + QStringLiteral("/A.png")));
    CustomTabBarController* shell = openShell();
    ASSERT_NE(shell, nullptr);
    shell->selectTab(2);
    drainEvents();
    auto* projects = qobject_cast<MyProjectVC*>(shell->navController()->topViewController());
    ASSERT_NE(projects, nullptr);
    // Cells appear only after the screen has read the folder on a later turn, so the test waits
    // for cell 0 instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([projects] { return projects->cellForItem(0) != nullptr; }));
    // The key clicks below go to the focused widget, which needs the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QWidget* bar = shell->customTabBarView();
    // Centre of the first tab item in window coordinates, taken before the popup opens; clicking
    // it would select tab 0 if the bar still took input.
    const QPoint templatesItem = shell->customTabBarView()->collectionView()->cellForItem(0)->mapTo(
        window.get(), shell->customTabBarView()->collectionView()->cellForItem(0)->rect().center());
    // A point six pixels in from the bar's left edge at mid-height, sampled before and after the
    // popup opens to measure the dimming.
    const QPoint barBackground = bar->mapTo(window.get(), QPoint(6, bar->height() / 2));
    const QColor barBefore = window->grab().toImage().pixelColor(barBackground);
    QTest::mouseClick(projects->cellForItem(0)->deleteBtn(), Qt::LeftButton);
    drainEvents();
    ASSERT_TRUE(projects->deleteView()->isVisible());

    // Both boxes are in window coordinates, so the containment check compares like with like.
    const QRect barBox(bar->mapTo(window.get(), QPoint()), bar->size());
    const QRect popupBox(
        projects->deleteView()->mapTo(window.get(), QPoint()), projects->deleteView()->size());
    EXPECT_TRUE(popupBox.contains(barBox)) << "the popup covers the tab bar";
    const QColor barDimmed = window->grab().toImage().pixelColor(barBackground);
    // Dimmed means a lightness drop of more than 20; for example a background read at 240 must now
    // read below 220.
    EXPECT_LT(barDimmed.lightness(), barBefore.lightness() - 20) << "the tab bar is dimmed";

    // Clicking through the window handle sends a real press at that point, so whichever widget
    // lies on top there gets it; the popup must swallow it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, templatesItem);
    drainEvents();
    EXPECT_EQ(shell->selectedIndex(), 2);
    EXPECT_EQ(shell->navController()->topViewController(), projects);
    EXPECT_TRUE(projects->deleteView()->isVisible()) << "the click went nowhere";

    // The keyboard stays on the popup's two buttons.
    for (int press = 0; press < 4; ++press) {
        // Four presses go past the popup's two buttons twice, so focus leaving after a wrap-around
        // would be caught.
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(projects->deleteView()->isAncestorOf(focused))
            << focused->objectName().toStdString();
    }
    // Escape closes the popup, after which the same click on the first tab must select it.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    drainEvents();
    EXPECT_FALSE(projects->deleteView()->isVisible());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, templatesItem);
    drainEvents();
    EXPECT_EQ(shell->selectedIndex(), 0) << "the bar works again once the popup is gone";
}

// A one-button alert whose OK action has an empty handler, so tapping it does nothing beyond what
// the alert itself does.
std::unique_ptr<AlertController> alertTitled(const QString& title)
{
    auto alert = std::make_unique<AlertController>(title, QString());
    alert->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    alert->addAction({ QStringLiteral("OK"), AlertController::ActionStyle::Default, {} });
    return alert;
}

TEST_F(ProjectsScreenTest, QueuedAlertsComeOneAfterAnother)
{
    PresentationQueue& queue = PresentationQueue::shared();
    queue.enqueue(alertTitled(QStringLiteral("first")));
    queue.enqueue(alertTitled(QStringLiteral("second")));
    // The queue shows the first alert and holds the second; waitForTop returns as soon as any
    // alert is on top.
    AlertController* first = waitForTop<AlertController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->alertTitle(), QStringLiteral("first"));
    // An extra drain gives the queue a turn in which it could show the second alert too early.
    drainEvents();
    EXPECT_EQ(topScreen<AlertController>(), first) << "the second waits for the first";
    EXPECT_EQ(queue.pendingCount(), 1);
    // Tapping the only action dismisses the first alert; only then may the queue show the second,
    // leaving nothing pending.
    tapAlertAction(first, 0);
    ASSERT_TRUE(QTest::qWaitFor([] {
        drainEvents();
        auto* top = topScreen<AlertController>();
        return top && top->alertTitle() == QStringLiteral("second");
    }));
    EXPECT_EQ(queue.pendingCount(), 0);
}

TEST_F(ProjectsScreenTest, ThePickerAsksBeforeReplacingAFile)
{
    const QString source = testDataFolder() + QStringLiteral("/source.pdf");
    const QString target = testDataFolder() + QStringLiteral("/target.pdf");
    // The source holds "new" and the target "old", so each later read of the target tells whether
    // a copy took place.
    for (const auto& [path, bytes] :
        { std::pair { source, QByteArray("new") }, std::pair { target, QByteArray("old") } }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The outer optional records whether the completion ran at all; the inner one holds the copied
    // path only for Outcome::Copied and is empty for any other outcome.
    std::optional<std::optional<QString>> result;
    auto picker = std::make_unique<DocumentPicker>(source);
    picker->setCompletion([&result](DocumentPicker::Outcome outcome, const QString& copied) {
        result = outcome == DocumentPicker::Outcome::Copied ? std::optional(copied) : std::nullopt;
    });
    // The queue owns the picker from the next line on; a QPointer turns null instead of dangling
    // if it is deleted.
    QPointer<DocumentPicker> shown = picker.get();
    PresentationQueue::shared().enqueue(std::move(picker));
    ASSERT_EQ(waitForTop<DocumentPicker>(), shown);

    // Exporting onto an existing file does not copy at once; it raises a replace alert over the
    // picker.
    shown->exportTo(target);
    AlertController* ask = waitForTop<AlertController>();
    ASSERT_NE(ask, nullptr);
    // The title comes from the localizer, so the check follows the current language rather than
    // fixed text.
    EXPECT_EQ(ask->alertTitle(), localized(QStringLiteral("replacefiletitle")));
    tapAlertAction(ask, 0); // cancel: the picker stays and nothing is copied
    ASSERT_EQ(waitForTop<DocumentPicker>(), shown);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    kept.close();
    // After the cancel the completion never ran, so the outer optional is still empty.
    EXPECT_FALSE(result);

    shown->exportTo(target);
    ask = waitForTop<AlertController>();
    ASSERT_NE(ask, nullptr);
    tapAlertAction(ask, 1); // replace
    // The copy reports through the completion on a later turn, so the wait drains events until it
    // has run.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return result.has_value();
    }));
    EXPECT_EQ(*result, target);
    // kept was closed after the first read; reopening reads the file's current bytes.
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("new"));
    // Called directly, without any dialog, so this checks the static copy helper on its own.
    EXPECT_FALSE(DocumentPicker::copyFile(target, target)) << "a file is never copied onto itself";
}
TEST_F(ProjectsScreenTest, ThePickerOpensInItsFolderWithTheNameFilledInAndReturnSaves)
{
    const QString source = testDataFolder() + QStringLiteral("/ABC.pdf");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Any bytes would do; the file only has to exist for the picker to copy it.
    file.write("%PDF-1.4\n");
    file.close();
    const QString folder = testDataFolder() + QStringLiteral("/Exports");
    ASSERT_TRUE(QDir().mkpath(folder));

    std::optional<DocumentPicker::Outcome> outcome;
    QString copiedTo;
    auto picker = std::make_unique<DocumentPicker>(source);
    // The picker should open in this folder with the source's file name offered.
    picker->setDirectory(folder);
    picker->setCompletion([&](DocumentPicker::Outcome result, const QString& copied) {
        outcome = result;
        copiedTo = copied;
    });
    QPointer<DocumentPicker> shown = picker.get();
    PresentationQueue::shared().enqueue(std::move(picker));
    ASSERT_EQ(waitForTop<DocumentPicker>(), shown);

    QFileDialog* dialog = shown->fileDialog();
    // Looked up by the object names of QFileDialog's own widgets; if either is not found the test
    // stops here.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("ABC.pdf"));
    EXPECT_EQ(dialog->directory().absolutePath(), folder);
    EXPECT_EQ(lookIn->currentText(), folder);

    // Return on the window, wherever the focus was left, saves.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return outcome.has_value();
    }));
    EXPECT_EQ(*outcome, DocumentPicker::Outcome::Copied);
    // The copy keeps the source's name inside the chosen folder, giving folder/ABC.pdf.
    EXPECT_EQ(copiedTo, folder + QStringLiteral("/ABC.pdf"));
    EXPECT_TRUE(QFile::exists(copiedTo));
}

TEST_F(ProjectsScreenTest, APickerForAMissingFolderOpensAtHome)
{
    // Never presented: loadViewIfNeeded builds the dialog, so its starting folder can be read.
    DocumentPicker picker(testDataFolder() + QStringLiteral("/ABC.pdf"));
    picker.setDirectory(testDataFolder() + QStringLiteral("/no such folder"));
    picker.loadViewIfNeeded();
    // A folder that does not exist falls back to the user's home folder.
    EXPECT_EQ(picker.fileDialog()->directory().absolutePath(), QDir::homePath());
}
} // namespace
