/*
 * Runs the full-screen text sheet: a top bar, a checkerboard stage holding a QTextEdit that is
 * both the input and the preview, and a bottom panel with a horizontal font list, style and
 * alignment buttons, and two colour rows. Every action edits the textData record and calls
 * refresh, which retints the buttons, restyles the field in place and animates the field's frame
 * to fit its text. m_restyling marks the field's own rewrites, so their textChanged signals are
 * not read as typing. setInputs must come before viewDidLoad, which reads isEdit and editTextData.
 * Done hands a copy of the record to the delegate once the sheet has been dismissed.
 */
#include "editor/textvc.h"

#include "editor/editorfonts.h"
#include "editor/textattributes.h"
#include "editor/textcolorcell.h"
#include "editor/textcolorrow.h"
#include "editor/textfieldcontainer.h"
#include "editor/textfontcell.h"
#include "editor/textpreview.h"
#include "editor/toolbutton.h"
#include "editor/toolsheetstyle.h"
#include "model/colortext.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/mainqueue.h"
#include "platform/ui/animator.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/window.h"
#include "platform/widgets/colorwell.h"
#include "services/commonfunctions.h"
#include "ui/appconstants.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {
constexpr int kSideMargin = 16;
constexpr int kTopBarHeight = 44;
constexpr int kPanelTopPadding = 18;
constexpr int kFontListHeight = 40;
constexpr int kFontListGap = 14;
constexpr int kRowHeight = 44;
constexpr int kRowGap = 15; // between the alignment row and the colour row below it
constexpr int kPanelBottomPadding = 20;
// Top to bottom: the font list, the alignment row, the background colour row, the text colour
// row; the background row and its gap are what the panel loses without it.
static_assert(TextVC::kBackgroundRowHeight == TextColorRow::kHeight + kRowGap);
// Layout places every row from these constants, so the total must match their sum. The text colour
// row is placed up from the panel's bottom and the background row down from its top; if the sum
// drifted, the two would overlap or leave a gap.
static_assert(TextVC::kPanelHeight
    == kPanelTopPadding + kFontListHeight + kFontListGap + kRowHeight + kRowGap
        + TextVC::kBackgroundRowHeight + TextColorRow::kHeight + kPanelBottomPadding);
// The margin kept on each side between the stage's edge and the area the field may grow into.
constexpr int kFieldInset = 12;
constexpr int kFontListLabelSize = 16;

// index must lie within colorPalette(); the colour lists only ask for indices below its size.
QColor paletteColor(int index)
{
    return colorFromHex(colorPalette().at(index));
}

// Compares the full RGBA value, alpha included, so an invalid colour never matches anything. A
// transparent background colour ticks only a palette entry that is also fully transparent.
bool sameColor(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && a.rgba() == b.rgba();
}

QColor accentColor()
{
    return Assets::color(QStringLiteral("AccentColor"));
}
} // namespace

// The font names are read once here, and the font list indexes into them, so their order is the
// list's order. A new text starts in Helvetica.
TextVC::TextVC()
    : allFonts(CommonFunctions::shared().allFontNames())
{
    textData.fontName = QStringLiteral("Helvetica");
    setModalPresentationStyle(PresentationStyle::OverFullScreen);
}

TextVC::~TextVC() = default;

// Only stores the inputs; viewDidLoad is what turns isEdit and editTextData into the record.
void TextVC::setInputs(const TextInputs& inputs)
{
    m_delegate.reset(inputs.delegate);
    isEdit = inputs.isEdit;
    editTextData = inputs.editTextData;
}

QSizeF TextVC::fontItemSize(const QString& fontName, qreal listHeight)
{
    // A rough 8 points per character: "Helvetica" gets a chip 72 wide. makeFontCell shrinks the
    // face when the name needs more room than that.
    return QSizeF(fontName.size() * 8.0, listHeight);
}

// --- Building the sheet

std::unique_ptr<QWidget> TextVC::loadView()
{
    auto root = std::make_unique<QWidget>();
    root->setObjectName(QStringLiteral("TextVC"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#TextVC { background: %1; }")
                            .arg(ToolSheetStyle::screenBackground().name()));
    buildTopBar(root.get());

    m_textFieldMainView = new TextFieldContainer(root.get());
    m_textField = new QTextEdit(m_textFieldMainView);
    m_textField->setObjectName(QStringLiteral("textField"));
    m_textField->setFrameShape(QFrame::NoFrame);
    // Pasted text arrives plain, so its look comes only from the record's style.
    m_textField->setAcceptRichText(false);
    // Each restyle edits the document as well; with undo off, those edits leave no undo steps
    // behind.
    m_textField->setUndoRedoEnabled(false);
    // With no scrolling and wrapping at the widget's width, the size fittingSize computes is the
    // size the field needs to show all of its text.
    m_textField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textField->setLineWrapMode(QTextEdit::WidgetWidth);
    // The viewport paints no fill of its own, so the field's style-sheet background shows through:
    // the box colour, or the stage's checkerboard when the box is transparent.
    m_textField->viewport()->setAutoFillBackground(false);
    m_textFieldMainView->setField(m_textField);

    buildPanel(root.get());
    return root;
}

void TextVC::buildTopBar(QWidget* root)
{
    m_downBtn =
        ToolSheetStyle::roundIconButton(QStringLiteral("downBtn"), QStringLiteral("down"), root);
    m_doneBtn = ToolSheetStyle::primaryButton(
        QStringLiteral("doneBtn"), localized(QStringLiteral("done")), root);
    m_titleLbl = new QLabel(localized(QStringLiteral("text")), root);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setFont(ToolSheetStyle::font(18, QFont::DemiBold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(ToolSheetStyle::ink().name()));
}

void TextVC::buildPanel(QWidget* root)
{
    m_bottomView = new QWidget(root);
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    m_bottomView->setAttribute(Qt::WA_StyledBackground);
    m_bottomView->setStyleSheet(
        QStringLiteral("#bottomView { background: white; border-top-left-radius: 26px; "
                       "border-top-right-radius: 26px; border-top: 1px solid %1; }")
            .arg(ToolSheetStyle::separator().name()));

    m_fontCollectionView = new CollectionView(m_bottomView);
    m_fontCollectionView->setObjectName(QStringLiteral("fontCollectionView"));

    m_alignmentView = new QWidget(m_bottomView);
    m_alignmentView->setObjectName(QStringLiteral("alignmentView"));
    m_leftAlignBtn = new ToolButton(
        QStringLiteral("leftAlignBtn"), QStringLiteral("alignleft"), m_alignmentView);
    m_centerAlignBtn = new ToolButton(
        QStringLiteral("centerAlignBtn"), QStringLiteral("aligncenter"), m_alignmentView);
    m_rightAlignBtn = new ToolButton(
        QStringLiteral("rightAlignBtn"), QStringLiteral("alignright"), m_alignmentView);
    m_boldBtn = new ToolButton(QStringLiteral("boldBtn"), QStringLiteral("bold"), m_alignmentView);
    m_underlineBtn = new ToolButton(
        QStringLiteral("underlineBtn"), QStringLiteral("underline"), m_alignmentView);
    m_upperCaseBtn = new ToolButton(
        QStringLiteral("upperCaseBtn"), QStringLiteral("uppercase"), m_alignmentView);
    m_backgroundBtn = new ToolButton(
        QStringLiteral("backgroundBtn"), QStringLiteral("textbackground"), m_alignmentView);

    // Each TextColorRow owns its list and its colour well; the sheet keeps pointers to both so it
    // can wire and reload them.
    auto* backgroundRow = new TextColorRow(QStringLiteral("backgroundColorView"),
        localized(QStringLiteral("background")),
        m_bottomView);
    m_backgroundColorView = backgroundRow;
    m_backgroundColorCollectionView = backgroundRow->list();
    m_backgroundColorCollectionView->setObjectName(QStringLiteral("backgroundColorCollectionView"));
    m_backgroundColorPicker = backgroundRow->well();
    m_backgroundColorPicker->setObjectName(QStringLiteral("backgroundColorPicker"));
    auto* textColorRow = new TextColorRow(
        QStringLiteral("textColorView"), localized(QStringLiteral("textcolor")), m_bottomView);
    m_textColorView = textColorRow;
    m_textColorCollectionView = textColorRow->list();
    m_textColorCollectionView->setObjectName(QStringLiteral("textColorCollectionView"));
    m_textColorPicker = textColorRow->well();
    m_textColorPicker->setObjectName(QStringLiteral("textColorPicker"));
}

void TextVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    connect(m_textColorPicker, &ColorWell::valueChanged, this, &TextVC::textColorChanged);
    connect(
        m_backgroundColorPicker, &ColorWell::valueChanged, this, &TextVC::backgroundColorChanged);
    // restyle and replaceText rewrite the document and so emit textChanged. Only changes made
    // while m_restyling is false count as the user typing.
    connect(m_textField, &QTextEdit::textChanged, this, [this] {
        if (!m_restyling)
            textViewDidChange();
    });
    // The field's filter watches focus coming and going; the root's filter catches the keys that
    // the field lets through.
    m_textField->installEventFilter(this);
    view()->installEventFilter(this);

    connect(m_underlineBtn, &QPushButton::clicked, this, &TextVC::underlineBtn);
    connect(m_upperCaseBtn, &QPushButton::clicked, this, &TextVC::upperCaseBtn);
    connect(m_backgroundBtn, &QPushButton::clicked, this, &TextVC::backgroundBtn);
    connect(m_boldBtn, &QPushButton::clicked, this, &TextVC::boldBtn);
    connect(m_leftAlignBtn, &QPushButton::clicked, this, &TextVC::leftAlignBtn);
    connect(m_centerAlignBtn, &QPushButton::clicked, this, &TextVC::centerAlignBtn);
    connect(m_rightAlignBtn, &QPushButton::clicked, this, &TextVC::rightAlignBtn);
    connect(m_doneBtn, &QPushButton::clicked, this, &TextVC::doneBtn);
    connect(m_downBtn, &QPushButton::clicked, this, &TextVC::downBtn);
    // These filters let a press on a style button hand focus back to the field.
    for (ToolButton* button : styleButtons())
        button->installEventFilter(this);
    setUpLists();

    if (isEdit) {
        // An edit without the element's settings starts from these.
        TextData fallback;
        fallback.fontName = QStringLiteral("Avenir-Medium");
        // The element's own settings win when they are given; otherwise the edit starts from an
        // Avenir-Medium default.
        textData = editTextData.value_or(fallback);
    }
    // The record is settled before the panel height is set. The height is set directly, without
    // animation, and layoutBackgroundRow then hides or shows the row to match.
    refresh();
    m_panelHeight = settledPanelHeight();
    layoutBackgroundRow();
    // Reloaded after the record is final, so the chosen font and the ticked colours show from the
    // start.
    for (CollectionView* list :
        { m_fontCollectionView, m_backgroundColorCollectionView, m_textColorCollectionView })
        list->reloadData();
    // The list opens at the text's own font.
    const qsizetype chosen = allFonts.indexOf(textData.fontName);
    // indexOf gives -1 for a font name that is not in the list; the list then stays where it is.
    if (chosen >= 0)
        m_fontCollectionView->scrollToItem(
            static_cast<int>(chosen), ScrollPosition::CenteredHorizontally, Animated::No);
}

// What the user types first goes into the field: editing begins as the sheet opens.
void TextVC::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    // Taking focus sends FocusIn through the event filter, which clears the placeholder before the
    // first key arrives.
    m_textField->setFocus(Qt::OtherFocusReason);
}

void TextVC::setUpLists()
{
    m_fontCollectionView->setScrollDirection(ScrollDirection::Horizontal);
    m_fontCollectionView->layout().minimumInteritemSpacing = 8;
    m_fontCollectionView->layout().minimumLineSpacing = 8;
    // These callbacks read allFonts and the list's height when the list calls them, not when they
    // are set.
    m_fontCollectionView->setItemCount([this] { return static_cast<int>(allFonts.size()); });
    m_fontCollectionView->setItemSize([this](int index) {
        return fontItemSize(allFonts.at(index), m_fontCollectionView->height());
    });
    m_fontCollectionView->setCellBuilder([this](int index) { return makeFontCell(index); });
    m_fontCollectionView->setOnSelect([this](int index) { selectFont(index); });

    const auto setUpColorList = [this](CollectionView* list,
                                    std::function<QColor()> current,
                                    std::function<void(int)> select) {
        list->setScrollDirection(ScrollDirection::Horizontal);
        list->layout().minimumInteritemSpacing = 6;
        list->layout().minimumLineSpacing = 6;
        list->setItemCount([] { return static_cast<int>(colorPalette().size()); });
        // Colour items are square, with sides as long as the list is high.
        list->setItemSize([list](int) { return QSizeF(list->height(), list->height()); });
        // current() is read each time a cell is built, so reloading after a colour change moves
        // the tick to the new colour.
        list->setCellBuilder(
            [this, current](int index) { return makeColorCell(index, current()); });
        list->setOnSelect(std::move(select));
    };
    setUpColorList(
        m_backgroundColorCollectionView,
        [this] { return textData.backgroundColor; },
        [this](int index) { selectBackgroundColor(index); });
    setUpColorList(
        m_textColorCollectionView,
        [this] { return textData.textColor; },
        [this](int index) { selectTextColor(index); });
}

// --- Layout

void TextVC::layoutSubviews()
{
    QWidget* root = view();
    const Window* window = Window::of(root);
    // Before the view sits in a window there are no safe-area insets, and zero margins are used.
    const QMargins safe = window ? window->safeAreaInsets() : QMargins();
    const int width = root->width();

    const int barTop = safe.top() + 10;
    m_downBtn->move(kSideMargin, barTop + (kTopBarHeight - m_downBtn->height()) / 2);
    // The done button is at least 84 wide, and wider when its localized title needs more room.
    const int doneWidth = qMax(84, m_doneBtn->sizeHint().width());
    m_doneBtn->setGeometry(width - kSideMargin - doneWidth, barTop + 2, doneWidth, 40);
    // The title leaves 100 beyond the side margin at each end, which keeps it clear of both
    // buttons.
    m_titleLbl->setGeometry(kSideMargin + 100, barTop, width - 2 * (kSideMargin + 100), 44);

    // The panel reaches down through the bottom safe inset, and its rows are placed from its top.
    const int panelHeight = qRound(m_panelHeight) + safe.bottom();
    const int panelTop = root->height() - panelHeight;
    m_bottomView->setGeometry(0, panelTop, width, panelHeight);
    const int inner = width - 2 * kSideMargin;
    m_fontCollectionView->setGeometry(kSideMargin, kPanelTopPadding, inner, kFontListHeight);
    const int alignTop = kPanelTopPadding + kFontListHeight + kFontListGap;
    m_alignmentView->setGeometry(kSideMargin, alignTop, inner, kRowHeight);
    // Every button steps by the bold button's width plus 8, which assumes all the buttons are that
    // wide.
    const int step = m_boldBtn->width() + 8;
    const int buttonTop = (kRowHeight - m_boldBtn->height()) / 2;
    int x = 0;
    for (ToolButton* button : { m_leftAlignBtn, m_centerAlignBtn, m_rightAlignBtn }) {
        button->move(x, buttonTop);
        x += step;
    }
    x = inner - m_boldBtn->width();
    // These are placed from the right edge leftwards: background is rightmost, then upper case,
    // then underline, then bold.
    for (ToolButton* button : { m_backgroundBtn, m_upperCaseBtn, m_underlineBtn, m_boldBtn }) {
        button->move(x, buttonTop);
        x -= step;
    }
    const int backgroundTop = alignTop + kRowHeight + kRowGap;
    m_backgroundColorView->setGeometry(kSideMargin, backgroundTop, inner, TextColorRow::kHeight);
    // Anchored to the panel's current bottom, so this row moves while the height animates. At the
    // settled height without a background, kPanelHeight - kBackgroundRowHeight - bottom padding -
    // row height works out to backgroundTop, which puts it exactly where the background row would
    // sit.
    const int textColorTop = qRound(m_panelHeight) - kPanelBottomPadding - TextColorRow::kHeight;
    m_textColorView->setGeometry(kSideMargin, textColorTop, inner, TextColorRow::kHeight);
    const int stageTop = barTop + kTopBarHeight + 14;
    // The stage fills the space from below the bar to 16 above the panel; qMax keeps its height
    // from going negative on a short window.
    m_textFieldMainView->setGeometry(
        kSideMargin, stageTop, inner, qMax(0, panelTop - 16 - stageTop));
    // The stage may have changed size, so the field is fitted again.
    fitTextView();
}

// --- Refresh

void TextVC::refresh()
{
    // The order matters: fitTextView measures the document that renderPreview has just styled.
    updateStyleButtons();
    renderPreview();
    fitTextView();
}

void TextVC::updateStyleButtons()
{
    const auto tint = [](bool on) {
        return on ? accentColor() : QColor(Qt::black);
    };
    m_backgroundBtn->setTintColor(tint(textData.isBackground));
    m_boldBtn->setTintColor(tint(textData.isBold));
    m_upperCaseBtn->setTintColor(tint(textData.isUpperCase));
    m_underlineBtn->setTintColor(tint(textData.isUnderline));
    m_leftAlignBtn->setTintColor(tint(textData.alignment == TextAlignment::Left));
    m_centerAlignBtn->setTintColor(tint(textData.alignment == TextAlignment::Center));
    m_rightAlignBtn->setTintColor(tint(textData.alignment == TextAlignment::Right));
}

void TextVC::renderPreview()
{
    // The rollback restores m_restyling's earlier value on every exit, so a nested guard does not
    // switch it off too early.
    QScopedValueRollback<bool> guard(m_restyling, true);
    TextPreviewStyle style { TextPreview::previewFont(textData),
        textData.textColor,
        textData.isUnderline,
        textData.alignment,
        textData.isUpperCase };
    if (!textData.text.isEmpty()) {
        // While the user types, the field already holds the text and only its style changes;
        // upper case shows capitals and leaves the letters as typed.
        TextPreview::restyle(*m_textField, textData.text, style);
    } else if (isEditingText()) {
        // An empty field the user is typing in stays empty; the placeholder would only be
        // cleared again at once.
        TextPreview::restyle(*m_textField, QString(), style);
    } else {
        // The placeholder takes its own colour and is never shown in capitals.
        style.color = placeholderColor();
        style.isUpperCase = false;
        TextPreview::restyle(*m_textField, placeholderText(), style);
    }

    // With the box on and a fully transparent colour, a grey box is shown anyway so that the box
    // stays visible.
    QColor box = Qt::transparent;
    if (textData.isBackground)
        box = textData.backgroundColor.alpha() == 0 ? QColor(170, 170, 170)
                                                    : textData.backgroundColor;
    // Each well holds the record's colour: it opens at it, and cancelling puts it back.
    m_textColorPicker->setSelectedColor(textData.textColor);
    m_backgroundColorPicker->setSelectedColor(textData.backgroundColor);

    // Light text without a box of its own goes on the dark board.
    m_textFieldMainView->setDark(
        !textData.isBackground && !textData.text.isEmpty() && textData.textColor.lightness() > 200);
    const QString fieldStyle =
        QStringLiteral("QTextEdit#textField { background: %1; border: none; }")
            .arg(box.name(QColor::HexArgb));
    // Setting a style sheet repolishes the widget, so it is only done when the box colour has
    // actually changed, not on every keystroke.
    if (fieldStyle != m_fieldStyle) {
        m_fieldStyle = fieldStyle;
        m_textField->setStyleSheet(fieldStyle);
    }
}

QSize TextVC::fittingSize(QSize within) const
{
    // The measuring is done on a clone, so the field's own document keeps its layout. A text width
    // of -1 turns wrapping off, which makes idealWidth the width of the widest line.
    std::unique_ptr<QTextDocument> probe(m_textField->document()->clone());
    probe->setTextWidth(-1);
    // One more point for the cursor at the end of the longest line.
    const qreal ideal = probe->idealWidth() + 2;
    // The width is capped at the room available, and the height is measured wrapped at that width.
    // With 300 of room and a 120-wide line, the result is 122 wide.
    const qreal width = qMin<qreal>(within.width(), ideal);
    probe->setTextWidth(width);
    return QSize(qCeil(width), qCeil(probe->size().height()));
}

void TextVC::fitTextView()
{
    const QRect stage =
        m_textFieldMainView->rect().adjusted(kFieldInset, kFieldInset, -kFieldInset, -kFieldInset);
    // Before the first layout the stage has no size, and there is nothing to fit.
    if (stage.isEmpty())
        return;
    const QSize fitting = fittingSize(stage.size());
    const QSize size(qMin(stage.width(), fitting.width()), qMin(stage.height(), fitting.height()));
    const QRect target(stage.center() - QPoint(size.width() / 2, size.height() / 2), size);
    // An unchanged target starts no new animation, so one already running carries on undisturbed.
    if (target == m_fieldFrame)
        return;
    const QRect from = m_textField->geometry();
    // Recording the target before animating makes any older animation's steps see a different
    // target and stop.
    m_fieldFrame = target;
    Animator::Options options;
    options.duration = 0.2;
    QPointer<QTextEdit> field = m_textField;
    Animator::animate(this, options, [this, field, from, target](qreal progress) {
        // A later fit takes over from this one.
        if (!field || m_fieldFrame != target)
            return;
        const auto mix = [progress](int a, int b) {
            // From x 10 to x 30, progress 0.5 gives 20.
            return qRound(a + (b - a) * progress);
        };
        field->setGeometry(mix(from.x(), target.x()),
            mix(from.y(), target.y()),
            mix(from.width(), target.width()),
            mix(from.height(), target.height()));
    });
}

// --- Actions

void TextVC::underlineBtn()
{
    textData.isUnderline = !textData.isUnderline;
    refresh();
}

void TextVC::upperCaseBtn()
{
    textData.isUpperCase = !textData.isUpperCase;
    refresh();
}

void TextVC::backgroundBtn()
{
    textData.isBackground = !textData.isBackground;
    refresh();
    // Runs after refresh, so the row's visibility and the panel's target height follow the toggled
    // flag.
    animateBackgroundRow();
}

void TextVC::boldBtn()
{
    textData.isBold = !textData.isBold;
    refresh();
    m_fontCollectionView->reloadData();
}

void TextVC::leftAlignBtn()
{
    setAlignment(TextAlignment::Left);
}

void TextVC::centerAlignBtn()
{
    setAlignment(TextAlignment::Center);
}

void TextVC::rightAlignBtn()
{
    setAlignment(TextAlignment::Right);
}

void TextVC::setAlignment(TextAlignment alignment)
{
    textData.alignment = alignment;
    refresh();
}

void TextVC::textColorChanged()
{
    // Nothing changes when the well holds no selected colour.
    if (const std::optional<QColor> color = m_textColorPicker->selectedColor()) {
        textData.textColor = *color;
        refresh();
        // Reloading moves the tick to the matching palette colour, or removes it when none
        // matches.
        m_textColorCollectionView->reloadData();
    }
}

void TextVC::backgroundColorChanged()
{
    if (const std::optional<QColor> color = m_backgroundColorPicker->selectedColor()) {
        textData.backgroundColor = *color;
        refresh();
        m_backgroundColorCollectionView->reloadData();
    }
}

void TextVC::doneBtn()
{
    // Done does nothing for an empty text, and m_leaving stops a second dismissal while the first
    // one is running.
    if (textData.text.isEmpty() || m_leaving)
        return;
    m_leaving = true;
    // The editor gets its own copy once the sheet is gone, and only if it is still there: the
    // text as the field shows it, in capitals while upper case is on.
    TextData settings = textData;
    // shownText turns the typed letters into capitals when upper case is on.
    settings.text = TextAttributes::shownText(textData);
    // The lambda captures its own copies; the delegate is only looked up once the dismissal is
    // complete.
    dismiss(Animated::Yes, [delegate = m_delegate, settings, edit = isEdit] {
        if (TextDelegates* editor = delegate.get())
            editor->didFinishText(settings, edit);
    });
}

void TextVC::downBtn()
{
    if (m_leaving)
        return;
    m_leaving = true;
    dismiss(Animated::Yes);
}

// --- Typing and the placeholder

bool TextVC::eventFilter(QObject* watched, QEvent* event)
{
    // Keys the field leaves alone reach the sheet: Escape closes it, Ctrl+Return confirms.
    if (watched == viewIfLoaded() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            downBtn();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers().testFlag(Qt::ControlModifier)) {
            doneBtn();
            return true;
        }
    }
    if (watched == m_textField) {
        if (event->type() == QEvent::FocusIn) {
            textViewDidBeginEditing();
        } else if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            // The flag is set before the placeholder can come back, so a press arriving in the
            // same event cycle still sees it.
            noteEditingEnded();
            textViewDidEndEditing();
        }
    }
    // The user styles what they type: a press on a style button that ended the editing (a
    // click outside the field ends it, app-wide) gives it back, so the next keys go on into
    // the field.
    if (event->type() == QEvent::MouseButtonPress && m_editingEndedThisEvent
        && isStyleButton(watched))
        m_textField->setFocus(Qt::MouseFocusReason);
    // Every event is passed on; this filter never swallows a focus or mouse event itself.
    return ViewController::eventFilter(watched, event);
}

void TextVC::noteEditingEnded()
{
    // The flag stays set until the queued task runs, which is after the events now being
    // delivered. Only the press that caused the focus loss therefore sees it.
    m_editingEndedThisEvent = true;
    // The QPointer makes the task do nothing if the sheet has already been destroyed.
    MainQueue::async([sheet = QPointer<TextVC>(this)] {
        if (sheet)
            sheet->m_editingEndedThisEvent = false;
    });
}

QList<ToolButton*> TextVC::styleButtons() const
{
    return { m_leftAlignBtn,
        m_centerAlignBtn,
        m_rightAlignBtn,
        m_boldBtn,
        m_underlineBtn,
        m_upperCaseBtn,
        m_backgroundBtn };
}

bool TextVC::isStyleButton(const QObject* object) const
{
    const QList<ToolButton*> buttons = styleButtons();
    // Compares pointers only; any other object is not a style button.
    return std::find(buttons.cbegin(), buttons.cend(), object) != buttons.cend();
}

bool TextVC::isEditingText() const
{
    // Editing means the field has keyboard focus.
    return m_textField->hasFocus();
}

void TextVC::textViewDidChange()
{
    // The record follows the field, letters as typed; refresh then restyles the field without
    // changing them.
    textData.text = m_textField->toPlainText();
    refresh();
    clearPlaceholder();
}

void TextVC::textViewDidBeginEditing()
{
    clearPlaceholder();
}

void TextVC::textViewDidEndEditing()
{
    // Focus is checked again, so the placeholder only comes back when the field really no longer
    // has it.
    if (!isEditingText())
        restorePlaceholder();
}

void TextVC::clearPlaceholder()
{
    // Acts only when the field holds exactly the placeholder's text.
    if (m_textField->toPlainText() != placeholderText())
        return;
    // A typed "Add Text..." counts as the placeholder: the field and the text are both empty.
    textData.text.clear();
    // The guard stops the replacement's textChanged from being read as typing.
    QScopedValueRollback<bool> guard(m_restyling, true);
    TextPreviewStyle style { TextPreview::previewFont(textData),
        Qt::black,
        textData.isUnderline,
        textData.alignment,
        textData.isUpperCase };
    TextPreview::replaceText(*m_textField, QString(), style);
    fitTextView();
}

void TextVC::restorePlaceholder()
{
    // The placeholder comes back only to an empty field. Since the field is no longer focused,
    // renderPreview takes its placeholder branch.
    if (!m_textField->toPlainText().isEmpty())
        return;
    renderPreview();
    fitTextView();
}

// --- Background row

void TextVC::layoutBackgroundRow()
{
    // The row's visibility is set before layout, which uses the m_panelHeight already set for the
    // settled state.
    m_backgroundColorView->setVisible(textData.isBackground);
    layoutSubviews();
}

void TextVC::setPanelHeight(qreal height)
{
    m_panelHeight = height;
    layoutSubviews();
}

int TextVC::settledPanelHeight() const
{
    // Without a background, the panel loses the background row and the gap above the row that
    // follows it.
    return textData.isBackground ? kPanelHeight : kPanelHeight - kBackgroundRowHeight;
}

int TextVC::panelHeight() const
{
    return qRound(m_panelHeight);
}

bool TextVC::isBackgroundRowShown() const
{
    return !m_backgroundColorView->isHidden();
}

void TextVC::animateBackgroundRow()
{
    // Turning the row on shows it at once, so it comes into view as the panel grows; turning it
    // off hides it at once.
    m_backgroundColorView->setVisible(textData.isBackground);
    const qreal from = m_panelHeight;
    const qreal to = settledPanelHeight();
    Animator::Options options;
    options.duration = 0.3;
    // If the flag is toggled again mid-animation, this run's steps and its completion are skipped.
    // The newer run starts from whatever height the panel has reached.
    const bool showing = textData.isBackground;
    Animator::animate(
        this,
        options,
        [this, from, to, showing](qreal progress) {
            // A newer toggle owns the panel from its first step on.
            if (showing != textData.isBackground)
                return;
            setPanelHeight(from + (to - from) * progress);
        },
        [this, showing](bool) {
            if (showing == textData.isBackground)
                finishBackgroundRow();
        });
}

void TextVC::finishBackgroundRow()
{
    // The exact settled height is set, whatever progress the last step reached.
    m_panelHeight = settledPanelHeight();
    if (!textData.isBackground)
        m_backgroundColorView->hide();
    layoutSubviews();
}

// --- Lists

QFont TextVC::listFont(const QString& name) const
{
    // Each name's face is resolved only once, and later cells reuse it.
    const auto cached = m_listFonts.constFind(name);
    if (cached != m_listFonts.constEnd())
        return *cached;
    QFont font = EditorFonts::font(name, kFontListLabelSize)
                     .value_or(EditorFonts::systemFont(kFontListLabelSize));
    // The list always draws at 16 pixels, whatever size the lookup returned.
    font.setPixelSize(kFontListLabelSize);
    m_listFonts.insert(name, font);
    return font;
}

QWidget* TextVC::makeFontCell(int index) const
{
    auto* cell = new TextFontCell;
    const QString& name = allFonts.at(index);
    QFont font = listFont(name);
    // Chips are as wide as the name has characters; a wide face is drawn smaller to fit.
    const qreal room = fontItemSize(name, kFontListHeight).width() - 10;
    const qreal needed = QFontMetricsF(font).horizontalAdvance(name);
    // For a 9-character name, room is 72 - 10 = 62. If it needs 80, the face becomes floor(16 × 62
    // / 80) = 12 pixels, and it never goes below 9.
    if (needed > room && needed > 0)
        font.setPixelSize(qMax(9, qFloor(kFontListLabelSize * room / needed)));
    cell->lbl()->setFont(font);
    cell->lbl()->setText(name);
    cell->setToolTip(name);
    // Only the record's own font shows as chosen.
    cell->showSelected(name == textData.fontName);
    return cell;
}

QWidget* TextVC::makeColorCell(int index, const QColor& current) const
{
    auto* cell = new TextColorCell;
    const QColor color = paletteColor(index);
    cell->setColor(color);
    cell->setTicked(sameColor(color, current));
    return cell;
}

void TextVC::selectFont(int index)
{
    // An index outside the list leaves the record unchanged.
    if (index < 0 || index >= allFonts.size())
        return;
    textData.fontName = allFonts.at(index);
    refresh();
    // Reloading moves the filled chip to the newly chosen font.
    m_fontCollectionView->reloadData();
}

void TextVC::selectBackgroundColor(int index)
{
    textData.backgroundColor = paletteColor(index);
    refresh();
    m_backgroundColorCollectionView->reloadData();
}

void TextVC::selectTextColor(int index)
{
    textData.textColor = paletteColor(index);
    refresh();
    m_textColorCollectionView->reloadData();
}
