/*
 * Checks that ColorPicker::present returns while a non-blocking QColorDialog named
 * "colorPickerDialog" is open under the parent, and how the callback is told: in the default mode
 * only the accepted colour is reported, while in WhileChanging mode every change is reported and a
 * reject reports the initial colour. The dialog closes once the context object dies.
 * setPresenterForTests swaps the dialog for a hook that receives the initial colour and a Chosen
 * callback, and the ColorWell tests drive the well through that hook. TearDown clears the hook,
 * which is shared across tests, and then drains events so dialogs queued for deletion are freed.
 */
#include "platform/widgets/colorpicker.h"
#include "platform/widgets/colorwell.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Each pass handles pending events and then forces the DeferredDelete events, which plain
// processEvents leaves alone. Repeating the pair also carries through a deletion that posts
// further events or deletions.
void drainUiEvents()
{
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class ColorPickerTest : public ::testing::Test
{
protected:
    void SetUp() override { parent.show(); }
    void TearDown() override
    {
        // The presenter hook is shared state, so a hook left by a test that failed midway would
        // hide the real dialog from every later test.
        ColorPicker::setPresenterForTests({});
        drainUiEvents();
    }

    QColorDialog* openDialog() const
    {
        // Searches every descendant of the parent by object name, and gives nullptr once the
        // dialog has been deleted, which tests use to see it freed.
        return parent.findChild<QColorDialog*>(QStringLiteral("colorPickerDialog"));
    }

    QWidget parent;
    // Outlives every test, so in the tests that pass it, present's answer is never dropped for a
    // dead context.
    QObject context;
    // Each colour passed to a callback, in the order it arrived.
    QList<QColor> reported;
};

TEST_F(ColorPickerTest, DialogOpensWithoutBlockingAndReportsOnlyTheConfirmedColour)
{
    ColorPicker::present(&parent, Qt::red, &context, [this](const QColor& c) { reported << c; });

    QColorDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr); // present() came back while the dialog is open
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->currentColor(), QColor(Qt::red));

    // Stands for the user moving the selection; in the default mode this reports nothing until
    // accept.
    dialog->setCurrentColor(Qt::green);
    EXPECT_TRUE(reported.isEmpty());
    dialog->accept();
    EXPECT_EQ(reported, QList<QColor> { QColor(Qt::green) });
    // The dialog is deleted later, so the lookup below only returns nullptr after the deferred
    // delete has run.
    drainUiEvents();
    EXPECT_EQ(openDialog(), nullptr); // closed and freed
}

TEST_F(ColorPickerTest, CancellingReportsNothing)
{
    ColorPicker::present(&parent, Qt::red, &context, [this](const QColor& c) { reported << c; });
    QColorDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(Qt::green);
    dialog->reject();
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(ColorPickerTest, WhileChangingPreviewsEveryColourAndCancelRestoresTheInitialOne)
{
    ColorPicker::present(
        &parent,
        Qt::red,
        &context,
        [this](const QColor& c) { reported << c; },
        ColorPicker::Reporting::WhileChanging);
    QColorDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(Qt::green);
    dialog->setCurrentColor(Qt::blue);
    dialog->reject();
    // Each preview is reported (green, then blue), and the reject restores the initial red, giving
    // three reports in all.
    EXPECT_EQ(reported, (QList<QColor> { Qt::green, Qt::blue, Qt::red }));
}

TEST_F(ColorPickerTest, ContextGoneClosesTheDialogAndDropsTheAnswer)
{
    auto shortLived = std::make_unique<QObject>();
    ColorPicker::present(
        &parent, Qt::red, shortLived.get(), [this](const QColor& c) { reported << c; });
    QPointer<QColorDialog> dialog = openDialog();
    ASSERT_FALSE(dialog.isNull());
    // Destroying the context closes the dialog; the QPointer turns null once the deletion has been
    // drained.
    shortLived.reset();
    drainUiEvents();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(ColorPickerTest, TestPresenterReplacesTheDialogAndItsAnswerDiesWithTheContext)
{
    QColor initialSeen;
    ColorPicker::Chosen answer;
    // The hook keeps the Chosen callback so the test can answer later, just as a dialog would.
    ColorPicker::setPresenterForTests([&](const QColor& initial, ColorPicker::Chosen chosen) {
        initialSeen = initial;
        answer = std::move(chosen);
    });
    auto shortLived = std::make_unique<QObject>();
    ColorPicker::present(
        &parent, Qt::yellow, shortLived.get(), [this](const QColor& c) { reported << c; });

    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(initialSeen, QColor(Qt::yellow));
    ASSERT_TRUE(answer);
    answer(Qt::cyan);
    EXPECT_EQ(reported, QList<QColor> { QColor(Qt::cyan) });
    // With the context gone the kept callback is a no-op, so magenta never reaches reported and
    // the size stays 1.
    shortLived.reset();
    answer(Qt::magenta);
    EXPECT_EQ(reported.size(), 1);

    ColorPicker::setPresenterForTests({});
    ColorPicker::present(&parent, Qt::yellow, &context, [](const QColor&) {});
    EXPECT_NE(openDialog(), nullptr); // the real dialog is back
}

TEST_F(ColorPickerTest, WellStartsFromItsColourAndAnnouncesEachPickedOne)
{
    QList<QColor> initials;
    QList<ColorPicker::Chosen> answers;
    ColorPicker::setPresenterForTests([&](const QColor& initial, ColorPicker::Chosen chosen) {
        initials << initial;
        answers << std::move(chosen);
    });
    ColorWell well(&parent);
    well.setFallbackColor(Qt::black);
    QSignalSpy changes(&well, &ColorWell::valueChanged);
    EXPECT_FALSE(well.selectedColor().has_value());

    QTest::mouseClick(&well, Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(initials.last(), QColor(Qt::black)); // nothing picked yet: the fallback
    // Each answer to a single open is announced, so two answers make two valueChanged signals.
    answers.last()(Qt::red);
    answers.last()(Qt::blue); // the picker previews as the user moves on
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(well.selectedColor(), QColor(Qt::blue));
    answers.last()(QColor()); // no colour: nothing changes
    EXPECT_EQ(changes.count(), 2);

    QTest::mouseClick(&well, Qt::LeftButton);
    // The second open starts from the last picked colour, blue, rather than from the fallback.
    EXPECT_EQ(initials.last(), QColor(Qt::blue));
    well.setSelectedColor(Qt::green); // set by its owner: not announced
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
