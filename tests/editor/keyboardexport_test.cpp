/*
 * Walks from the editor to a saved export using the keyboard alone. Tab reaches the editor's
 * download button, Return opens the save sheet, Space picks a format, and Return on the sheet's
 * own button writes the file. The editor and window come from EditorExportScreenTest. tabTo looks
 * for a control by name inside one screen, so a same-named control elsewhere is not taken for it.
 */
#include "editorexportfixture.h"
#include "platform/apppaths.h"
#include "platform/ui/focusring.h"
#include "projects/optionpill.h"
#include "projects/saveimagevc.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSet>

namespace {
// The editor and its export sheet used with the keyboard alone.
class KeyboardExportTest : public EditorExportScreenTest
{
protected:
    // Presses Tab until the named control inside `screen` has the focus; false when the round
    // ends first.
    [[nodiscard]] bool tabTo(ViewController* screen, const QString& name) const
    {
        // Forty presses bound the search. The focus is checked before each press, so a control
        // that already has it needs no press.
        for (int press = 0; press < 40; ++press) {
            const QWidget* focused = QApplication::focusWidget();
            // Both the editor and the sheet have a downloadBtn, so a match must also be visible
            // and inside the given screen.
            if (focused && focused->objectName() == name && focused->isVisible()
                && screen->view()->isAncestorOf(focused))
                return true;
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        }
        return false;
    }
    void press(Qt::Key key) const { QTest::keyClick(window->windowHandle(), key); }
};

TEST_F(KeyboardExportTest, TabAndReturnLeadFromTheEditorToASavedFile)
{
    EditVC* edit = openEditor(coverTemplate());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(tabTo(edit, QStringLiteral("downloadBtn"))) << "the download button takes no focus";
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dynamic_cast<SaveImageVC*>(edit->presentedViewController()) != nullptr; }));
    // The wait above has shown that the presented controller is a SaveImageVC.
    auto* sheet = static_cast<SaveImageVC*>(edit->presentedViewController());
    settle();

    // PNG chosen with Space on its option, then saved with Return on the sheet's button.
    ASSERT_TRUE(tabTo(sheet, QStringLiteral("option1")));
    // The first option reached must sit in the format stack; Space on it must then select PNG.
    ASSERT_TRUE(sheet->options(sheet->formatStackView())
                    .contains(static_cast<OptionPill*>(QApplication::focusWidget())))
        << "the first option reached is a format";
    press(Qt::Key_Space);
    EXPECT_EQ(sheet->selectedFormat, SaveFormats::png);
    ASSERT_TRUE(tabTo(sheet, QStringLiteral("downloadBtn")));
    press(Qt::Key_Return);
    // Saved files are looked for in the Data folder under the documents folder.
    const QDir saved(AppPaths::documentsFolder() + QStringLiteral("/Data"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !saved.entryList({ QStringLiteral("*.png") }, QDir::Files).isEmpty(); }));
}

TEST_F(KeyboardExportTest, TheSheetKeepsTheKeyboardAndRingsEachOptionItReaches)
{
    FocusRing::install();
    QPointer<EditVC> edit = openEditor(coverTemplate());
    ASSERT_TRUE(edit);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(tabTo(edit, QStringLiteral("downloadBtn")));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dynamic_cast<SaveImageVC*>(edit->presentedViewController()) != nullptr; }));
    QPointer<SaveImageVC> sheet = static_cast<SaveImageVC*>(edit->presentedViewController());
    settle();

    QSet<QString> ringed;
    // Ten Tab presses forward, then ten back; at every stop the focus must stay inside the sheet.
    for (int i = 0; i < 20; ++i) {
        press(i < 10 ? Qt::Key_Tab : Qt::Key_Backtab);
        settle();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_TRUE(sheet->view()->isAncestorOf(focused))
            << "the focus left the sheet for " << focused->objectName().toStdString();
        if (auto* option = qobject_cast<OptionPill*>(focused)) {
            QWidget* ring = FocusRing::visibleRing();
            ASSERT_NE(ring, nullptr) << "no ring on " << option->objectName().toStdString();
            EXPECT_EQ(ring->parentWidget(), option);
            // The ring is a child of the option, inset 7 pixels on each side.
            EXPECT_EQ(ring->geometry(), option->rect().adjusted(7, 7, -7, -7))
                << "round the option's pill";
            // Each key is prefixed with the parent's name, so equal option names in different
            // stacks count separately; six keys cover every format and quality option.
            ringed.insert(option->parentWidget()->objectName() + option->objectName());
        }
    }
    EXPECT_EQ(ringed.size(), 6) << "every format and quality option";

    // Return on the sheet's own button saves and leaves the editor where it is.
    ASSERT_TRUE(tabTo(sheet, QStringLiteral("downloadBtn")));
    press(Qt::Key_Return);
    const QDir saved(AppPaths::documentsFolder() + QStringLiteral("/Data"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !saved.entryList(QDir::Files).isEmpty(); }));
    settle();
    // The editor must survive the save and still be the current editor.
    EXPECT_TRUE(edit);
    EXPECT_EQ(editor(), edit.data());
}
} // namespace
