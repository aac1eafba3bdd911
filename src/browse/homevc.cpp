/*
 * Builds the home screen: a header, a search bar, a prompt box for image generation, scrolling
 * catalogue rows and an embedded search panel that slides over them. viewDidLoad loads the
 * catalogue into the shared GlobalVariableManager, wires the gestures and the notification that
 * hides the search, and fills the prompt box. The rows read that shared data through
 * visibleCategories on each reload. Picking a template or generating writes the choice into the
 * shared selection and VCRoutes::isPrompt before openTemplate, for the next screen to read.
 * layoutSubviews stacks the blocks top to bottom, each below the previous one's bottom edge.
 */
#include "browse/homevc.h"

#include "browse/catalogrows.h"
#include "browse/searchvc.h"
#include "browse/templatemaincell.h"
#include "model/catalogloader.h"
#include "model/globalvariablemanager.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/ui/storyboard.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/appconstants.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

namespace {
// Side margin, header top and the prompt box's fixed height, in points.
constexpr int kMargin = 20;
constexpr int kHeaderTop = 12;
constexpr int kPromptBoxHeight = 176;

// Buttons start out of the focus chain; makeKeyboardReachable later gives the ones it lists tab
// focus.
QPushButton* makeTextButton(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

// The index picker is used only by changePrompt, through PromptRules::pickPrompt.
HomeVC::HomeVC(PromptRules::IndexPicker pickPrompt)
    : m_pickPrompt(std::move(pickPrompt))
{
    setTitle(localized(QStringLiteral("templates")));
}

HomeVC::~HomeVC()
{
    // Unregisters the hideSearchTemplate observer, so the notification never reaches a deleted
    // screen.
    NotificationCenter::defaultCenter().removeObserver(this);
}

std::unique_ptr<QWidget> HomeVC::loadView()
{
    auto root = std::make_unique<QWidget>();
    root->setObjectName(QStringLiteral("HomeVC"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#HomeVC { background: white; }"));
    // Siblings stack in creation order, so the search container, made last, draws above the
    // header, the prompt box and the rows.
    buildHeader(root.get());
    buildSearchBar(root.get());
    buildPromptBox(root.get());
    m_templateCollectionView = new CollectionView(root.get());
    m_templateCollectionView->setObjectName(QStringLiteral("templateCollectionView"));
    embedSearchPanel(root.get());
    return root;
}

void HomeVC::buildHeader(QWidget* root)
{
    m_sideBarBtn =
        WidgetStyle::iconButton(QStringLiteral("sideBarBtn"), QStringLiteral("menu"), root);
    connect(m_sideBarBtn, &QPushButton::clicked, this, [] { VCRoutes::shared().openSideBar(); });
    m_titleLbl = new QLabel(title(), root);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    // The title is 32 points on a pad and 26 elsewhere.
    m_titleLbl->setFont(WidgetStyle::font(Device::isPad() ? 32 : 26, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
}

void HomeVC::buildPromptBox(QWidget* root)
{
    m_promptBox = new QWidget(root);
    m_promptBox->setObjectName(QStringLiteral("promptBox"));
    m_promptBox->setAttribute(Qt::WA_StyledBackground);
    m_promptBox->setStyleSheet(QStringLiteral("#promptBox { background: %1; border-radius: 20px; }")
                                   .arg(WidgetStyle::surface().name()));

    m_promptCaption = new QLabel(localized(QStringLiteral("aiprompttitle")), m_promptBox);
    m_promptCaption->setObjectName(QStringLiteral("promptCaption"));
    m_promptCaption->setFont(WidgetStyle::font(14, QFont::DemiBold));
    m_promptCaption->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::accent().name()));

    m_promptTextView = new QPlainTextEdit(m_promptBox);
    m_promptTextView->setObjectName(QStringLiteral("promptTextView"));
    m_promptTextView->setFont(WidgetStyle::font(15));
    m_promptTextView->setFrameShape(QFrame::NoFrame);
    m_promptTextView->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: transparent; color: %1; }")
            .arg(WidgetStyle::ink().name()));
    // No document margin, so the text starts exactly at the geometry that layoutPromptBox gives
    // it.
    m_promptTextView->document()->setDocumentMargin(0);
    m_promptTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_promptTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_promptTextView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_promptTextView->setTabChangesFocus(true); // a prompt has no use for tab characters
    keepPromptAtItsInsets();

    m_promptPlaceholder = new QLabel(localized(QStringLiteral("promptplaceholder")), m_promptBox);
    m_promptPlaceholder->setObjectName(QStringLiteral("promptTextViewPlaceholder"));
    m_promptPlaceholder->setFont(WidgetStyle::font(15));
    m_promptPlaceholder->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    // Clicks pass through the placeholder to the text view beneath it.
    m_promptPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_clearBtn = WidgetStyle::iconButton(
        QStringLiteral("clearBtn"), QStringLiteral("close"), m_promptBox, Qt::white);
    m_clearBtn->setFixedSize(32, 32);
    m_clearBtn->setIconSize(QSize(16, 16));
    m_clearBtn->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; "
                                             "border-radius: 16px; }"));
    // The clear button works through its click signal; the shuffle and generate buttons are also
    // tied to tap gestures in viewDidLoad.
    connect(m_clearBtn, &QPushButton::clicked, this, &HomeVC::clearPrompt);

    m_promptChangeBtn = WidgetStyle::readingIconButton(
        QStringLiteral("promptChangeBtn"), QStringLiteral("shuffle"), m_promptBox, Qt::white);

    m_generateBtn = makeTextButton(
        QStringLiteral("generateBtn"), localized(QStringLiteral("generate")), m_promptBox);
    m_generateBtn->setIcon(QIcon(QPixmap::fromImage(
        WidgetStyle::tintedIcon(QStringLiteral("generate"), QSize(20, 20), Qt::white))));
    m_generateBtn->setIconSize(QSize(20, 20));
    m_generateBtn->setFont(WidgetStyle::font(16, QFont::DemiBold));
    m_generateBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; "
                       "border: none; border-radius: 22px; "
                       "padding: 0 20px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(WidgetStyle::accent().name(), WidgetStyle::accent().darker(115).name()));
}

void HomeVC::embedSearchPanel(QWidget* root)
{
    m_searchContainerView = new QWidget(root);
    m_searchContainerView->setObjectName(QStringLiteral("searchContainerView"));
    m_searchContainerView->setAttribute(Qt::WA_StyledBackground);
    m_searchContainerView->setStyleSheet(
        QStringLiteral("#searchContainerView { background: white; }"));
    // If the storyboard makes no panel, the container stays empty, and searchPanel returns null,
    // so layout skips it.
    std::unique_ptr<SearchVC> panel = Storyboard::main().make<SearchVC>();
    if (!panel)
        return;
    SearchVC* child = panel.get();
    // Ownership moves to the child list; the raw pointer, taken before release, is still valid
    // because the parent now holds the panel.
    addChildViewController(std::unique_ptr<ViewController>(panel.release()));
    child->view()->setParent(m_searchContainerView);
    child->didMoveToParentViewController(this);
}

// Finds the panel among the children instead of keeping a pointer to it; null when none was
// embedded.
SearchVC* HomeVC::searchPanel() const
{
    for (ViewController* child : childViewControllers()) {
        if (auto* panel = qobject_cast<SearchVC*>(child))
            return panel;
    }
    return nullptr;
}

void HomeVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_filterCollectionView->hide();
    m_filterAboveLineView->hide();
    m_filterNoView->hide();
    m_filterBtn->hide();
    // Collapsed bar heights, the same 50 and 0 that FilterChips::barHeights gives when collapsed.
    m_searchViewHeight = 50;
    m_filterCollectionViewHeight = 0;
    setCornerRadius(m_searchView, 15);
    setCornerRadius(m_filterNoView, m_filterNoView->height() / 2.0);
    m_searchContainerView->hide();
    // Shifted down by the view's full height, the search panel starts out of sight below the
    // screen.
    setSearchTranslation(view()->height());

    // The catalogue must be in the shared state before setupRows, whose first reload reads it.
    GlobalVariableManager::shared().templateData = loadHomeCatalog();

    addTapGesture(m_filterNoView, [this] { filterBadgeTapped(); });
    addTapGesture(m_searchTxtFieldView, [this] { showSearch(); });
    addTapGesture(m_generateBtn, [this] { generate(); });
    addTapGesture(m_promptChangeBtn, [this] { changePrompt(); });
    NotificationCenter::defaultCenter().addObserver(this,
        QString(NotificationName::hideSearchTemplate),
        [this](const QVariantMap& userInfo) { hideSearchTemplate(userInfo); });
    // Connected before the text is set below, so the placeholder follows that first text too.
    connect(m_promptTextView, &QPlainTextEdit::textChanged, this, &HomeVC::updatePlaceholder);
    // The first sample prompt shows at start, unless a home screen this one replaces handed
    // over what its user left in the box; the placeholder follows the text.
    const QStringList& prompts = samplePrompts();
    m_promptTextView->setPlainText(
        m_handedPrompt.value_or(prompts.isEmpty() ? QString() : prompts.first()));
    setupRows();
    setupChips();
    makeKeyboardReachable();
}

void HomeVC::keepPromptAtItsInsets()
{
    // The prompt runs in its own script's direction and starts on that side, whatever the
    // interface's direction: an English prompt at the left, an Arabic one at the right. The
    // plain text layout aligns every paragraph as the document's option says, without
    // mirroring it for the paragraph's direction, so the option follows the text.
    const auto alignToText = [text = m_promptTextView] {
        QTextDocument* document = text->document();
        QTextOption option = document->defaultTextOption();
        const Qt::Alignment side =
            text->toPlainText().isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
        // An option that already fits is left alone, so a keystroke that keeps the direction does
        // not set it again.
        if (option.textDirection() == Qt::LayoutDirectionAuto
            && option.alignment() == (side | Qt::AlignAbsolute))
            return;
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setAlignment(side | Qt::AlignAbsolute);
        document->setDefaultTextOption(option);
    };
    alignToText();
    connect(m_promptTextView, &QPlainTextEdit::textChanged, this, alignToText);
    // The lines wrap at the box's width, so the text never scrolls sideways. Qt's plain text
    // layout still counts the longest line a few points wider than it is drawn, which gives
    // the box a small sideways range; right to left the start of that range is its far end,
    // which moved every line past the box's left inset. The box stays at its reading start.
    QScrollBar* sideways = m_promptTextView->horizontalScrollBar();
    // setValue emits valueChanged only when the value changes, so holding it from the valueChanged
    // signal does not loop.
    const auto holdAtStart = [text = m_promptTextView, sideways] {
        sideways->setValue(text->isRightToLeft() ? sideways->maximum() : sideways->minimum());
    };
    connect(sideways, &QScrollBar::rangeChanged, this, holdAtStart);
    connect(sideways, &QScrollBar::valueChanged, this, holdAtStart);
}

// Must run after the header, search bar and prompt box exist: it reads each button's height for
// its ring radius.
void HomeVC::makeKeyboardReachable()
{
    // Tab reaches every button (a click still leaves the focus where it was); Return or Space
    // presses the focused one, also those whose clicks go through a tap gesture.
    for (QPushButton* button : { m_sideBarBtn, m_filterBtn, m_clearBtn, m_promptChangeBtn }) {
        button->setFocusPolicy(Qt::TabFocus);
        // A round ring: half the button's height.
        FocusRing::setRingRadius(button, button->height() / 2.0);
    }
    m_searchTxtFieldView->setFocusPolicy(Qt::TabFocus); // Return opens the panel
    // The field's ring is drawn around the whole search bar.
    FocusRing::setRingAround(m_searchTxtFieldView, m_searchView);
    FocusRing::setRingRadius(m_searchTxtFieldView, 15);
    m_generateBtn->setFocusPolicy(Qt::TabFocus);
    FocusRing::setRingRadius(m_generateBtn, 22);
    connect(m_generateBtn, &QPushButton::clicked, this, &HomeVC::generate);
    connect(m_promptChangeBtn, &QPushButton::clicked, this, &HomeVC::changePrompt);
    // Tab order follows the screen from top to bottom: menu, search, filter, clear, prompt,
    // shuffle, generate.
    QWidget::setTabOrder(m_sideBarBtn, m_searchTxtFieldView);
    QWidget::setTabOrder(m_searchTxtFieldView, m_filterBtn);
    QWidget::setTabOrder(m_filterBtn, m_clearBtn);
    QWidget::setTabOrder(m_clearBtn, m_promptTextView);
    QWidget::setTabOrder(m_promptTextView, m_promptChangeBtn);
    QWidget::setTabOrder(m_promptChangeBtn, m_generateBtn);
}

// Return in the search field opens the panel instead of reaching the base handler.
bool HomeVC::returnKeyPressed()
{
    if (m_searchTxtFieldView->hasFocus()) {
        showSearch();
        return true;
    }
    return ViewController::returnKeyPressed();
}

void HomeVC::viewWillAppear(Animated animated)
{
    ViewController::viewWillAppear(animated);
    // Reloads each time the screen shows, so the rows follow catalogue or filter changes made
    // while it was hidden.
    m_templateCollectionView->reloadData();
}

void HomeVC::setupRows()
{
    // Row spacing is 18 points on a pad and 12 elsewhere.
    m_templateCollectionView->layout().minimumLineSpacing = Device::isPad() ? 18 : 12;
    m_templateCollectionView->layout().sectionInset = QMarginsF(0, 4, 0, 24);
    // Asked once per reload: the rows are worked out there, not again for each cell.
    m_templateCollectionView->setItemCount([this] {
        m_rows = visibleCategories();
        return static_cast<int>(m_rows.size());
    });
    m_templateCollectionView->setItemSize([this](int) {
        // Each row spans the viewport's width; 220 points tall on a pad, 150 elsewhere.
        return QSizeF(m_templateCollectionView->viewport()->width(), Device::isPad() ? 220 : 150);
    });
    m_templateCollectionView->setCellBuilder([this](int row) { return makeRow(row); });
    m_templateCollectionView->reloadData();
}

QList<Category> HomeVC::visibleCategories() const
{
    return CatalogRows::visibleCategories(GlobalVariableManager::shared().templateData, filter);
}

QWidget* HomeVC::makeRow(int row)
{
    auto* cell = new TemplateMainCell;
    // An index outside the cached rows gives an empty cell, not a crash.
    if (row < 0 || row >= m_rows.size())
        return cell;
    const Category category = m_rows.at(row);
    cell->setObjectName(QStringLiteral("row_") + category.name);
    cell->configure(category.name, category);
    const QPointer<HomeVC> screen(this);
    // The QPointer keeps a row that outlives the screen from routing on its behalf.
    cell->seeAllPressed = [screen, name = category.name] {
        if (screen)
            VCRoutes::shared().openSeeAll(false, name);
    };
    // Only indices are captured; templateSelected reads the categories again when the tap comes.
    cell->selectedTemplate = [screen, row](int item) {
        if (screen)
            screen->templateSelected(row, item);
    };
    return cell;
}

// Uses a fresh list, not m_rows, so the row index is checked against the data as it is now.
void HomeVC::templateSelected(int row, int item)
{
    const QList<Category> rows = visibleCategories();
    if (row < 0 || row >= rows.size() || item < 0)
        return;
    GlobalVariableManager& selection = GlobalVariableManager::shared();
    selection.selectedTemplateName = rows.at(row).name;
    // The stored number is 1-based: the first item is 1.
    selection.selectedTemplateNo = item + 1;
    VCRoutes::shared().isPrompt = false;
    VCRoutes::shared().openTemplate();
}

void HomeVC::generate()
{
    const QString text = m_promptTextView->toPlainText();
    // Text that PromptRules rejects does nothing; the screen stays as it is.
    if (!PromptRules::isAccepted(text))
        return;
    GlobalVariableManager::shared().selectedPrompt = text;
    VCRoutes::shared().isPrompt = true;
    VCRoutes::shared().openTemplate();
}

void HomeVC::changePrompt()
{
    // The placeholder is updated here as well, even though textChanged already does so.
    m_promptTextView->setPlainText(PromptRules::pickPrompt(samplePrompts(), m_pickPrompt));
    updatePlaceholder();
}

void HomeVC::clearPrompt()
{
    m_promptTextView->setPlainText(QString());
    updatePlaceholder();
}

// Before the view loads, the handed-over text stands in for the box; the live text is read after.
QString HomeVC::promptText() const
{
    if (m_promptTextView && isViewLoaded())
        return m_promptTextView->toPlainText();
    return m_handedPrompt.value_or(QString());
}

// Kept for viewDidLoad if the view is not loaded yet, and shown at once if it is.
void HomeVC::handOverPrompt(const QString& text)
{
    m_handedPrompt = text;
    if (isViewLoaded())
        m_promptTextView->setPlainText(text);
}

void HomeVC::updatePlaceholder()
{
    m_promptPlaceholder->setVisible(m_promptTextView->toPlainText().isEmpty());
}

void HomeVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const bool pad = Device::isPad();
    WidgetStyle::place(m_sideBarBtn, QRect(16, kHeaderTop, 44, 44));
    WidgetStyle::place(m_titleLbl, QRect(72, kHeaderTop, width - 72 - kMargin, 44));
    // Leading alignment puts the title at the start side in either interface direction.
    m_titleLbl->setAlignment(WidgetStyle::leading(m_titleLbl) | Qt::AlignVCenter);

    layoutSearchBar(width);
    // bottom() + 1 is the bar's lower edge: a bar at y 70, 50 high, puts the prompt box at 136.
    const int promptTop = m_searchView->geometry().bottom() + 1 + 16;
    layoutPromptBox(QRect(kMargin, promptTop, width - 2 * kMargin, kPromptBoxHeight));

    // The rows start below the prompt box: 24 points on a pad, 18 elsewhere.
    const int rowsTop = m_promptBox->geometry().bottom() + 1 + (pad ? 24 : 18);
    // A size change lays the rows out again by itself; only new data rebuilds them.
    m_templateCollectionView->setGeometry(0, rowsTop, width, qMax(0, root->height() - rowsTop));

    // The panel's y is its current translation, so moving the translation slides the panel over
    // the screen.
    m_searchContainerView->setGeometry(0, qRound(m_searchTranslation), width, root->height());
    if (SearchVC* panel = searchPanel())
        panel->view()->setGeometry(m_searchContainerView->rect());
}

void HomeVC::layoutPromptBox(QRect frame)
{
    WidgetStyle::place(m_promptBox, frame);
    const int inner = frame.width();
    // Laid out left to right, and mirrored in a right-to-left interface.
    WidgetStyle::place(m_promptCaption, QRect(18, 14, inner - 36 - 40, 20));
    m_promptCaption->setAlignment(WidgetStyle::leading(m_promptCaption) | Qt::AlignVCenter);
    WidgetStyle::place(m_clearBtn, QRect(inner - 12 - 32, 10, 32, 32));
    // Whole lines only, so that no line shows cut in half.
    const int lines = 3 * m_promptTextView->fontMetrics().lineSpacing() + 2;
    // With a line spacing of 18 the text view is 56 points high.
    m_promptTextView->setGeometry(18, 42, inner - 36, lines);
    // The placeholder keeps a fixed 44 points, whatever the text view's height.
    m_promptPlaceholder->setGeometry(18, 42, inner - 36, 44);
    m_promptPlaceholder->setAlignment(WidgetStyle::leading(m_promptPlaceholder) | Qt::AlignTop);
    // The buttons sit 14 points above the box's bottom edge.
    const int buttonsTop = frame.height() - 14 - 44;
    WidgetStyle::place(m_promptChangeBtn, QRect(14, buttonsTop, 44, 44));
    // The generate button is at least 150 points wide and otherwise 8 wider than its content.
    const int generateWidth = qMax(150, m_generateBtn->sizeHint().width() + 8);
    WidgetStyle::place(
        m_generateBtn, QRect(inner - 14 - generateWidth, buttonsTop, generateWidth, 44));
}
