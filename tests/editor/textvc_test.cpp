#include "app/appdelegate.h"
#include "app/keyboardmanager.h"
#include "editor/editorfonts.h"
#include "editor/textcolorcell.h"
#include "editor/textfontcell.h"
#include "editor/textpreview.h"
#include "editor/textvc.h"
#include "editor/toolbutton.h"
#include "editorsheettest.h"
#include "model/colortext.h"
#include "platform/assets.h"
#include "platform/fontregistry.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/colorpicker.h"
#include "platform/widgets/colorwell.h"
#include "ui/appconstants.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>
#include <limits>

namespace {

// The editor's side of the hand-over: records each result and whether the sheet had already
// gone when it came.
class RecordingTextEditor final : public QObject, public TextDelegates
{
public:
    void didFinishText(const TextData& textData, bool isEdit) override
    {
        results.append({ textData, isEdit });
        sheetGoneAtHandOver = presenter && presenter->presentedViewController() == nullptr;
    }
    QPointer<ViewController> presenter;
    QList<std::pair<TextData, bool>> results;
    bool sheetGoneAtHandOver = false;
};

// The app's keyboard manager for one test, as the app configures it: a click outside the field
// being edited ends the editing. Off again afterwards, for the tests that follow.
class AppKeyboardManager
{
public:
    AppKeyboardManager() { AppDelegate::configureKeyboardManager(); }
    ~AppKeyboardManager() { KeyboardManager::shared().enable = false; }
    AppKeyboardManager(const AppKeyboardManager&) = delete;
    AppKeyboardManager& operator=(const AppKeyboardManager&) = delete;
};

class TextVCTest : public EditorSheetTest
{
protected:
    void SetUp() override
    {
        EditorSheetTest::SetUp();
        recorder.presenter = editor;
    }
    void TearDown() override
    {
        ColorPicker::setPresenterForTests({});
        EditorSheetTest::TearDown();
    }

    TextVC* open(bool isEdit = false, const std::optional<TextData>& settings = std::nullopt)
    {
        VCRoutes::shared().openText(&recorder, isEdit, settings);
        drainEditorEvents();
        return presented<TextVC>();
    }
    template<typename T = QWidget>
    T* find(TextVC* sheet, const char* name) const
    {
        return sheet->view()->findChild<T*>(QString::fromLatin1(name));
    }
    QTextEdit* field(TextVC* sheet) const { return find<QTextEdit>(sheet, "textField"); }
    // Every letter of the field, and what is typed next, is drawn in capitals.
    static bool shownInCapitals(QTextEdit* text)
    {
        const auto capitals = [](const QTextCharFormat& format) {
            return format.fontCapitalization() == QFont::AllUppercase;
        };
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!capitals(it.fragment().charFormat()))
                    return false;
            }
        }
        return capitals(text->currentCharFormat());
    }
    QColor tint(TextVC* sheet, const char* button) const
    {
        return find<ToolButton>(sheet, button)->tintColor();
    }
    // Puts the keyboard focus in the field, as a click into it does.
    void beginEditing(TextVC* sheet)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field(sheet)->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field(sheet)->hasFocus(); }));
    }
    void endEditing(TextVC* sheet)
    {
        field(sheet)->clearFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !field(sheet)->hasFocus(); }));
    }

    static QColor accent() { return Assets::color(QStringLiteral("AccentColor")); }
    static TextData backgroundSettings()
    {
        TextData settings;
        settings.text = QStringLiteral("Sale");
        settings.fontName = QStringLiteral("DejaVuSans");
        settings.fontSize = 44;
        settings.isBackground = true;
        settings.backgroundColor = QColor(0xFF, 0xD7, 0x00);
        settings.alignment = TextAlignment::Center;
        return settings;
    }

    RecordingTextEditor recorder;
};

// --- Opening

TEST_F(TextVCTest, AddModeShowsTheGreyPlaceholderInHelveticaWithoutTheBackgroundRow)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    // Editing begins as the sheet opens; the placeholder shows whenever the field is left empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field(sheet)->hasFocus(); }));
    EXPECT_TRUE(field(sheet)->toPlainText().isEmpty());
    endEditing(sheet);
    EXPECT_EQ(field(sheet)->toPlainText(), QStringLiteral("Add Text..."));
    const QTextCharFormat shown = field(sheet)->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(shown.foreground().color(), TextVC::placeholderColor());
    EXPECT_EQ(sheet->textData.fontName, QStringLiteral("Helvetica"));
    EXPECT_EQ(sheet->textData.fontSize, 30.0);
    EXPECT_TRUE(sheet->textData.text.isEmpty());
    // Helvetica is drawn in the bundled face that stands in for it.
    EXPECT_EQ(shown.font().family(), QStringLiteral("Inter"));
    EXPECT_EQ(shown.font().pixelSize(), 30);
    EXPECT_FALSE(sheet->isBackgroundRowShown());
    EXPECT_EQ(sheet->panelHeight(), TextVC::kPanelHeight - TextVC::kBackgroundRowHeight);
    EXPECT_EQ(tint(sheet, "leftAlignBtn"), accent());
    EXPECT_EQ(tint(sheet, "boldBtn"), QColor(Qt::black));
}

TEST_F(TextVCTest, EditModeShowsTheElementsSettingsAndTheBackgroundRowTogglesByItsHeight)
{
    TextVC* sheet = open(true, backgroundSettings());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(field(sheet)->toPlainText(), QStringLiteral("Sale"));
    EXPECT_EQ(sheet->textData.fontName, QStringLiteral("DejaVuSans"));
    EXPECT_EQ(sheet->textData.fontSize, 44.0);
    EXPECT_TRUE(sheet->isBackgroundRowShown());
    EXPECT_EQ(sheet->panelHeight(), TextVC::kPanelHeight);
    EXPECT_EQ(tint(sheet, "backgroundBtn"), accent());
    EXPECT_EQ(tint(sheet, "centerAlignBtn"), accent());

    for (int round = 0; round < 3; ++round) {
        sheet->backgroundBtn();
        drainEditorEvents();
        EXPECT_FALSE(sheet->isBackgroundRowShown());
        EXPECT_EQ(sheet->panelHeight(), TextVC::kPanelHeight - TextVC::kBackgroundRowHeight);
        sheet->backgroundBtn();
        drainEditorEvents();
        EXPECT_TRUE(sheet->isBackgroundRowShown());
        EXPECT_EQ(sheet->panelHeight(), TextVC::kPanelHeight);
    }
}

TEST_F(TextVCTest, TheAlignmentRowSitsFifteenPointsAboveTheRowBelowIt)
{
    TextVC* sheet = open(true, backgroundSettings());
    ASSERT_NE(sheet, nullptr);
    const auto gapBelowAlignment = [&](const char* rowBelow) {
        const QRect alignment = find(sheet, "alignmentView")->geometry();
        return find(sheet, rowBelow)->geometry().top() - (alignment.bottom() + 1);
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(gapBelowAlignment("backgroundColorView"), 15) << round;
        sheet->backgroundBtn();
        drainEditorEvents();
        ASSERT_FALSE(sheet->isBackgroundRowShown());
        EXPECT_EQ(gapBelowAlignment("textColorView"), 15) << round;
        sheet->backgroundBtn();
        drainEditorEvents();
    }
}

TEST_F(TextVCTest, EditModeWithoutSettingsStartsFromAvenirMedium)
{
    TextVC* sheet = open(true, std::nullopt);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->textData.fontName, QStringLiteral("Avenir-Medium"));
    EXPECT_EQ(sheet->textData.fontSize, 30.0);
    EXPECT_TRUE(sheet->isEdit);
    EXPECT_EQ(TextPreview::previewFont(sheet->textData).family(), QStringLiteral("Inter"));
}

// --- Style buttons

struct FlagCase
{
    const char* name;
    std::function<void(TextVC&)> action;
    std::function<bool(const TextData&)> flag;
    const char* button;
};

// A failing row prints as its name.
void PrintTo(const FlagCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextVCFlagTest : public TextVCTest, public ::testing::WithParamInterface<FlagCase>
{ };

TEST_P(TextVCFlagTest, ActionTogglesItsFlagAndTintsItsButton)
{
    const FlagCase& c = GetParam();
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    ASSERT_FALSE(c.flag(sheet->textData));
    ASSERT_EQ(tint(sheet, c.button), QColor(Qt::black));
    c.action(*sheet);
    EXPECT_TRUE(c.flag(sheet->textData));
    EXPECT_EQ(tint(sheet, c.button), accent());
    c.action(*sheet);
    EXPECT_FALSE(c.flag(sheet->textData));
    EXPECT_EQ(tint(sheet, c.button), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Flags,
    TextVCFlagTest,
    ::testing::Values(FlagCase { "underline",
                          &TextVC::underlineBtn,
                          [](const TextData& d) { return d.isUnderline; },
                          "underlineBtn" },
        FlagCase { "upperCase",
            &TextVC::upperCaseBtn,
            [](const TextData& d) { return d.isUpperCase; },
            "upperCaseBtn" },
        FlagCase {
            "bold", &TextVC::boldBtn, [](const TextData& d) { return d.isBold; }, "boldBtn" },
        FlagCase { "background",
            &TextVC::backgroundBtn,
            [](const TextData& d) { return d.isBackground; },
            "backgroundBtn" }),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignmentCase
{
    const char* name;
    void (TextVC::*action)();
    TextAlignment alignment;
    const char* tinted;
};

// A failing row prints as its name.
void PrintTo(const AlignmentCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextVCAlignmentTest : public TextVCTest, public ::testing::WithParamInterface<AlignmentCase>
{ };

TEST_P(TextVCAlignmentTest, AlignmentButtonTintsOnlyItselfAndAlignsTheField)
{
    const AlignmentCase& c = GetParam();
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    sheet->rightAlignBtn(); // start from another alignment than any of the cases'
    sheet->leftAlignBtn();
    sheet->centerAlignBtn();
    (sheet->*c.action)();
    EXPECT_EQ(sheet->textData.alignment, c.alignment);
    for (const char* button : { "leftAlignBtn", "centerAlignBtn", "rightAlignBtn" }) {
        const bool mine = qstrcmp(button, c.tinted) == 0;
        EXPECT_EQ(tint(sheet, button), mine ? accent() : QColor(Qt::black)) << button;
    }
    const Qt::Alignment shown = field(sheet)->document()->begin().blockFormat().alignment();
    const Qt::Alignment expected = c.alignment == TextAlignment::Center ? Qt::AlignHCenter
        : c.alignment == TextAlignment::Right                           ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
    EXPECT_TRUE(shown & expected);
}

INSTANTIATE_TEST_SUITE_P(Alignments,
    TextVCAlignmentTest,
    ::testing::Values(
        AlignmentCase { "left", &TextVC::leftAlignBtn, TextAlignment::Left, "leftAlignBtn" },
        AlignmentCase {
            "center", &TextVC::centerAlignBtn, TextAlignment::Center, "centerAlignBtn" },
        AlignmentCase { "right", &TextVC::rightAlignBtn, TextAlignment::Right, "rightAlignBtn" }),
    [](const auto& info) { return std::string(info.param.name); });

// --- The bold rule

struct BoldCase
{
    const char* name;
    QString fontName;
    QString expectedFamily; // empty: the stand-in for the system font
    QString expectedStyle; // empty: any
};

// A failing row prints as its name.
void PrintTo(const BoldCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextBoldRuleTest : public TextVCTest, public ::testing::WithParamInterface<BoldCase>
{ };

TEST_P(TextBoldRuleTest, BoldTakesTheBoldSiblingElseTheTraitAndKeepsTheName)
{
    const BoldCase& c = GetParam();
    TextData settings;
    settings.text = QStringLiteral("Bold");
    settings.fontName = c.fontName;
    TextVC* sheet = open(true, settings);
    ASSERT_NE(sheet, nullptr);
    sheet->boldBtn();
    EXPECT_EQ(sheet->textData.fontName, c.fontName); // never with "-Bold"

    const QFont font = TextPreview::previewFont(sheet->textData);
    const QString family =
        c.expectedFamily.isEmpty() ? EditorFonts::systemFont(30).family() : c.expectedFamily;
    EXPECT_EQ(font.family(), family);
    EXPECT_GE(font.weight(), QFont::Bold);
    if (!c.expectedStyle.isEmpty()) {
        EXPECT_EQ(font.styleName(), c.expectedStyle);
    }
    const QFont shown = field(sheet)->document()->begin().begin().fragment().charFormat().font();
    EXPECT_EQ(shown.family(), family);
    EXPECT_GE(shown.weight(), QFont::Bold);
    EXPECT_EQ(shown.pixelSize(), 30);
}

INSTANTIATE_TEST_SUITE_P(Fonts,
    TextBoldRuleTest,
    ::testing::Values(BoldCase { "boldSibling",
                          QStringLiteral("DejaVuSans"),
                          QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Bold") },
        BoldCase { "boldTrait", QStringLiteral("Inter-Medium"), QStringLiteral("Inter"), {} },
        BoldCase { "noSuchFont", QStringLiteral("NoSuchFont-Regular"), {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextVCTest, WithoutBoldAnUnknownFontIsTheSystemFont)
{
    TextData settings;
    settings.fontName = QStringLiteral("NoSuchFont-Regular");
    settings.fontSize = 21;
    const QFont font = TextPreview::previewFont(settings);
    EXPECT_EQ(font.family(), EditorFonts::systemFont(21).family());
    EXPECT_LT(font.weight(), QFont::Bold);
    EXPECT_EQ(font.pointSizeF(), 21.0);
}

TEST_F(TextVCTest, ADamagedFontSizeOpensAtASensibleSizeAndIsHandedBackUnchanged)
{
    for (const qreal damaged : { 1e12,
             -4.0,
             std::numeric_limits<qreal>::quiet_NaN(),
             std::numeric_limits<qreal>::infinity() }) {
        TextData settings = backgroundSettings();
        settings.fontSize = damaged;
        TextVC* sheet = open(true, settings);
        ASSERT_NE(sheet, nullptr) << damaged;
        const int shown =
            field(sheet)->document()->begin().begin().fragment().charFormat().font().pixelSize();
        EXPECT_GE(shown, 1) << damaged;
        EXPECT_LE(shown, 500) << damaged;
        sheet->doneBtn();
        drainEditorEvents();
        ASSERT_FALSE(recorder.results.isEmpty());
        const qreal handed = recorder.results.takeLast().first.fontSize;
        EXPECT_TRUE(handed == damaged || (qIsNaN(handed) && qIsNaN(damaged))) << damaged;
    }
}

// --- Done and down

TEST_F(TextVCTest, DoneWithAnEmptyTextKeepsTheSheet)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    sheet->doneBtn();
    drainEditorEvents();
    EXPECT_EQ(presented<TextVC>(), sheet);
    EXPECT_TRUE(recorder.results.isEmpty());
}

TEST_F(TextVCTest, DoneHandsOverOneCopyAfterTheSheetHasGone)
{
    TextVC* sheet = open(true, backgroundSettings());
    ASSERT_NE(sheet, nullptr);
    sheet->underlineBtn();
    sheet->doneBtn();
    sheet->doneBtn(); // a second tap while it closes changes nothing
    EXPECT_TRUE(recorder.results.isEmpty()); // not before the dismissal has finished
    drainEditorEvents();
    ASSERT_EQ(recorder.results.size(), 1);
    EXPECT_TRUE(recorder.sheetGoneAtHandOver);
    EXPECT_TRUE(recorder.results.first().second);
    const TextData& handed = recorder.results.first().first;
    EXPECT_EQ(handed.text, QStringLiteral("Sale"));
    EXPECT_TRUE(handed.isUnderline);
    EXPECT_TRUE(handed.isBackground);
    EXPECT_EQ(handed.fontSize, 44.0);
}

TEST_F(TextVCTest, DownClosesWithoutHandingOver)
{
    TextVC* sheet = open(true, backgroundSettings());
    ASSERT_NE(sheet, nullptr);
    sheet->downBtn();
    drainEditorEvents();
    EXPECT_EQ(presented<TextVC>(), nullptr);
    EXPECT_TRUE(recorder.results.isEmpty());
}

TEST_F(TextVCTest, KeysFromTheFieldConfirmAndClose)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    QTest::keyClicks(field(sheet), QStringLiteral("Hi"));
    QTest::keyClick(field(sheet), Qt::Key_Return, Qt::ControlModifier);
    drainEditorEvents();
    ASSERT_EQ(recorder.results.size(), 1);
    EXPECT_EQ(recorder.results.first().first.text, QStringLiteral("Hi"));

    sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    QTest::keyClicks(field(sheet), QStringLiteral("Bye"));
    QTest::keyClick(field(sheet), Qt::Key_Escape);
    drainEditorEvents();
    EXPECT_EQ(presented<TextVC>(), nullptr);
    EXPECT_EQ(recorder.results.size(), 1);
}

TEST_F(TextVCTest, AnEditorGoneBeforeTheHandOverGetsNothing)
{
    auto gone = std::make_unique<RecordingTextEditor>();
    VCRoutes::shared().openText(gone.get(), true, backgroundSettings());
    drainEditorEvents();
    TextVC* sheet = presented<TextVC>();
    ASSERT_NE(sheet, nullptr);
    sheet->doneBtn();
    gone.reset();
    drainEditorEvents(); // the hand-over finds no editor and drops the settings
    EXPECT_EQ(presented<TextVC>(), nullptr);
}

// --- Typing

TEST_F(TextVCTest, WhatTheUserTypesFirstGoesIntoTheField)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const bool isEdit : { false, true }) {
        TextVC* sheet =
            open(isEdit, isEdit ? std::optional<TextData>(backgroundSettings()) : std::nullopt);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field(sheet)->hasFocus(); })) << isEdit;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hi"));
        EXPECT_TRUE(sheet->textData.text.contains(QStringLiteral("Hi"))) << isEdit;
        EXPECT_EQ(field(sheet)->toPlainText(), sheet->textData.text) << isEdit;
        sheet->downBtn();
        drainEditorEvents();
    }
}

TEST_F(TextVCTest, TypingInTheMiddleKeepsTheCursorWhereTheUserTypes)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    QTextEdit* text = field(sheet);
    QTest::keyClicks(text, QStringLiteral("Helo word"));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(text, Qt::Key_Left);
    QTest::keyClicks(text, QStringLiteral("l"));
    EXPECT_EQ(text->textCursor().position(), 4);
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Left);
    QTest::keyClicks(text, QStringLiteral("l"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Hello world"));
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Hello world"));
    EXPECT_EQ(text->textCursor().position(), 10);
}

TEST_F(TextVCTest, UpperCaseShowsCapitalsAndKeepsTheLettersAsTypedAndTheCursor)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    sheet->upperCaseBtn();
    QTextEdit* text = field(sheet);
    QTest::keyClicks(text, QStringLiteral("abcd"));
    QTest::keyClick(text, Qt::Key_Left);
    QTest::keyClick(text, Qt::Key_Left);
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("abxcd"));
    EXPECT_TRUE(shownInCapitals(text));
    EXPECT_EQ(sheet->textData.text, QStringLiteral("abxcd"));
    EXPECT_EQ(text->textCursor().position(), 3);
}

// Upper case on: type "hello", switch upper case on, type "cd", switch it off; the field and
// the text hold "hellocd" throughout, shown in capitals only while upper case is on. Done hands
// the text over as the field shows it.
TEST_F(TextVCTest, TypingWhileUpperCaseIsOnKeepsTheLettersAsTyped)
{
    for (const bool doneWhileOn : { false, true }) {
        SCOPED_TRACE(doneWhileOn ? "done while upper case is on" : "done after it is off");
        TextVC* sheet = open();
        ASSERT_NE(sheet, nullptr);
        beginEditing(sheet);
        QTextEdit* text = field(sheet);
        QTest::keyClicks(text, QStringLiteral("hello"));
        sheet->upperCaseBtn();
        EXPECT_TRUE(shownInCapitals(text));
        QTest::keyClicks(text, QStringLiteral("cd"));
        EXPECT_EQ(text->toPlainText(), QStringLiteral("hellocd"));
        EXPECT_TRUE(shownInCapitals(text));
        if (!doneWhileOn) {
            sheet->upperCaseBtn();
            EXPECT_EQ(text->toPlainText(), QStringLiteral("hellocd"));
            EXPECT_FALSE(shownInCapitals(text));
        }
        EXPECT_EQ(sheet->textData.text, QStringLiteral("hellocd"));
        sheet->doneBtn();
        drainEditorEvents();
        ASSERT_EQ(recorder.results.size(), 1);
        const TextData handed = recorder.results.takeFirst().first;
        EXPECT_EQ(handed.isUpperCase, doneWhileOn);
        EXPECT_EQ(handed.text, doneWhileOn ? QStringLiteral("HELLOCD") : QStringLiteral("hellocd"));
    }
}

// A click on a style button styles the text and leaves the keyboard in the field: the next
// keys typed go on into it, also where a click outside a field ends its editing, as in the app.
TEST_F(TextVCTest, StyleButtonsLeaveTheKeyboardInTheField)
{
    const AppKeyboardManager keyboard;
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    QTextEdit* text = field(sheet);
    QString typed;
    for (const char* name : { "upperCaseBtn",
             "boldBtn",
             "underlineBtn",
             "leftAlignBtn",
             "centerAlignBtn",
             "rightAlignBtn",
             "backgroundBtn" }) {
        SCOPED_TRACE(name);
        auto* button = find<ToolButton>(sheet, name);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        drainEditorEvents();
        EXPECT_EQ(QApplication::focusWidget(), text);
        // Keys as the window receives them, wherever the focus is.
        QTest::keyClick(window->windowHandle(), Qt::Key_Z);
        typed += QLatin1Char('z');
        EXPECT_EQ(sheet->textData.text, typed);
    }
}

TEST_F(TextVCTest, TurningUpperCaseOffShowsTheTypedLettersAgainAndTypingGoesOnFromThem)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    QTextEdit* text = field(sheet);
    QTest::keyClicks(text, QStringLiteral("Hello World"));
    sheet->upperCaseBtn();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Hello World"));
    EXPECT_TRUE(shownInCapitals(text));
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Hello World"));
    sheet->upperCaseBtn();
    EXPECT_FALSE(shownInCapitals(text));
    EXPECT_EQ(text->textCursor().position(), 11);
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Hello Worldx"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Hello Worldx"));
    EXPECT_FALSE(sheet->textData.isUpperCase);
    sheet->downBtn();
    drainEditorEvents();

    // An element's text shown in capitals comes back as it was stored.
    TextData settings = backgroundSettings();
    settings.isUpperCase = true;
    sheet = open(true, settings);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(field(sheet)->toPlainText(), QStringLiteral("Sale"));
    EXPECT_TRUE(shownInCapitals(field(sheet)));
    sheet->upperCaseBtn();
    EXPECT_EQ(field(sheet)->toPlainText(), QStringLiteral("Sale"));
    EXPECT_FALSE(shownInCapitals(field(sheet)));
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Sale"));
}

TEST_F(TextVCTest, RestylingKeepsTheSelectionAndAComposition)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    beginEditing(sheet);
    QTextEdit* text = field(sheet);
    QTest::keyClicks(text, QStringLiteral("Hello world"));
    QTextCursor selection = text->textCursor();
    selection.setPosition(2);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    text->setTextCursor(selection);
    sheet->boldBtn();
    sheet->underlineBtn();
    EXPECT_EQ(text->textCursor().anchor(), 2);
    EXPECT_EQ(text->textCursor().position(), 7);
    EXPECT_TRUE(text->document()->begin().begin().fragment().charFormat().fontUnderline());

    QTest::keyClick(text, Qt::Key_End);
    QInputMethodEvent compose(QStringLiteral("ka"), {});
    QCoreApplication::sendEvent(text, &compose);
    sheet->boldBtn();
    sheet->centerAlignBtn();
    EXPECT_EQ(text->textCursor().block().layout()->preeditAreaText(), QStringLiteral("ka"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("か"));
    QCoreApplication::sendEvent(text, &commit);
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Hello worldか"));
    EXPECT_EQ(text->textCursor().position(), 12);
}

TEST_F(TextVCTest, PlaceholderLeavesWhileEditingAndComesBackWhenEditingEnds)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    QTextEdit* text = field(sheet);
    beginEditing(sheet);
    EXPECT_TRUE(text->toPlainText().isEmpty());

    QTest::keyClicks(text, QStringLiteral("ab"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_TRUE(text->toPlainText().isEmpty()); // empty while editing, no placeholder
    EXPECT_TRUE(sheet->textData.text.isEmpty());
    EXPECT_EQ(text->currentCharFormat().foreground().color(), QColor(Qt::black));

    endEditing(sheet);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Add Text..."));
    sheet->doneBtn();
    drainEditorEvents();
    EXPECT_EQ(presented<TextVC>(), sheet);
    EXPECT_TRUE(recorder.results.isEmpty());
}

TEST_F(TextVCTest, ATypedPlaceholderIsTakenForThePlaceholder)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    QTextEdit* text = field(sheet);
    beginEditing(sheet);
    QTest::keyClicks(text, QStringLiteral("Add Text.."));
    EXPECT_EQ(sheet->textData.text, QStringLiteral("Add Text.."));
    QTest::keyClicks(text, QStringLiteral("."));
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_TRUE(sheet->textData.text.isEmpty());
}

// --- Lists and colour wells

TEST_F(TextVCTest, FontChipIsEightPointsPerCharacterAndAsHighAsTheList)
{
    EXPECT_EQ(TextVC::fontItemSize(QStringLiteral("Inter-Medium"), 40), QSizeF(96, 40));
}

TEST_F(TextVCTest, PickingAFontSelectsItsChipAndRestylesTheField)
{
    TextVC* sheet = open(true, backgroundSettings());
    ASSERT_NE(sheet, nullptr);
    auto* fonts = find<CollectionView>(sheet, "fontCollectionView");
    const int index = static_cast<int>(sheet->allFonts.indexOf(QStringLiteral("DejaVuSerif")));
    ASSERT_GE(index, 0);
    ASSERT_EQ(fonts->numberOfItems(), sheet->allFonts.size());
    fonts->scrollToItem(index, ScrollPosition::CenteredHorizontally, Animated::No);
    drainEditorEvents();
    QWidget* chip = fonts->cellForItem(index);
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_EQ(sheet->textData.fontName, QStringLiteral("DejaVuSerif"));
    EXPECT_EQ(field(sheet)->document()->begin().begin().fragment().charFormat().font().family(),
        QStringLiteral("DejaVu Serif"));
    auto* picked = qobject_cast<TextFontCell*>(fonts->cellForItem(index));
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(picked->isShownSelected());
    EXPECT_EQ(picked->lbl()->font().family(), QStringLiteral("DejaVu Serif"));
}

TEST_F(TextVCTest, PaletteTicksFollowTheColoursAndAWellColourOffThePaletteTicksNone)
{
    QList<QColor> initials;
    QList<ColorPicker::Chosen> answers;
    ColorPicker::setPresenterForTests([&](const QColor& initial, ColorPicker::Chosen chosen) {
        initials << initial;
        answers << std::move(chosen);
    });
    TextVC* sheet = open(true, backgroundSettings());
    ASSERT_NE(sheet, nullptr);
    auto* textColors = find<CollectionView>(sheet, "textColorCollectionView");
    const auto ticked = [&](CollectionView* list) {
        QList<int> rows;
        for (int i = 0; i < list->numberOfItems(); ++i) {
            if (auto* cell = qobject_cast<TextColorCell*>(list->cellForItem(i));
                cell && cell->isTicked())
                rows << i;
        }
        return rows;
    };
    EXPECT_EQ(ticked(textColors), QList<int> { 2 }); // black, the third palette colour

    QTest::mouseClick(textColors->cellForItem(3), Qt::LeftButton);
    EXPECT_EQ(sheet->textData.textColor, colorFromHex(colorPalette().at(3)));
    EXPECT_EQ(ticked(textColors), QList<int> { 3 });

    auto* backgrounds = find<CollectionView>(sheet, "backgroundColorCollectionView");
    sheet->backgroundBtn(); // off: choosing a box colour does not switch the box on
    drainEditorEvents();
    QTest::mouseClick(backgrounds->cellForItem(0), Qt::LeftButton);
    EXPECT_EQ(sheet->textData.backgroundColor, colorFromHex(colorPalette().at(0)));
    EXPECT_FALSE(sheet->textData.isBackground);

    QTest::mouseClick(find<ColorWell>(sheet, "textColorPicker"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(initials.first(), colorFromHex(colorPalette().at(3))); // the text's colour
    answers.first()(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(sheet->textData.textColor, QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(ticked(textColors).isEmpty());
}

TEST_F(TextVCTest, CancellingAColourWellLeavesTheRecordAsItWasAndAWellOpensAtTheRecordsColour)
{
    TextVC* sheet = open();
    ASSERT_NE(sheet, nullptr);
    const auto openWell = [&](const char* name) {
        QTest::mouseClick(find<ColorWell>(sheet, name), Qt::LeftButton);
        return window->findChild<QColorDialog*>(QStringLiteral("colorPickerDialog"));
    };
    const auto close = [](QColorDialog* dialog, bool confirm) {
        if (confirm)
            dialog->accept();
        else
            dialog->reject();
        drainEditorEvents();
    };

    // A clear box colour stays clear: the picker starts from white, and cancel takes it back.
    const QRgb clear = sheet->textData.backgroundColor.rgba();
    ASSERT_EQ(qAlpha(clear), 0);
    QColorDialog* dialog = openWell("backgroundColorPicker");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentColor(), QColor(Qt::white));
    dialog->setCurrentColor(Qt::red);
    EXPECT_EQ(sheet->textData.backgroundColor, QColor(Qt::red)); // the preview
    close(dialog, false);
    EXPECT_EQ(sheet->textData.backgroundColor.rgba(), clear);

    dialog = openWell("textColorPicker");
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(Qt::blue);
    close(dialog, true);
    EXPECT_EQ(sheet->textData.textColor, QColor(Qt::blue));

    // A palette colour picked after the well's own: the well opens at it and cancel keeps it.
    auto* textColors = find<CollectionView>(sheet, "textColorCollectionView");
    QTest::mouseClick(textColors->cellForItem(3), Qt::LeftButton);
    const QColor palette = colorFromHex(colorPalette().at(3));
    ASSERT_EQ(sheet->textData.textColor, palette);
    dialog = openWell("textColorPicker");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentColor().rgba(), palette.rgba());
    dialog->setCurrentColor(Qt::green);
    close(dialog, false);
    EXPECT_EQ(sheet->textData.textColor.rgba(), palette.rgba());
}

} // namespace
