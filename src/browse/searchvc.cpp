/*
 * Runs the search panel: loadView builds the field, close button, captions, two collection views
 * and an empty-state label, and viewDidLoad subscribes to keyboard notifications and binds the
 * popular strip to popularData and the suggestion list to filteredSuggestions. Each appearance
 * calls setupSearch, which rebuilds the lists; the edit, Escape and edge-swipe hooks are wired on
 * the first opening only. Typing refilters the suggestions. A pick, the close button, Escape and
 * the edge swipe all end in postSelectedFilters, which posts the chosen names and empties
 * selectedFilters. Keyboard notifications animate m_suggestionBottom, and each frame re-runs
 * layoutSubviews so that the list shrinks above the keyboard.
 */
#include "browse/searchvc.h"

#include "browse/catalogrows.h"
#include "browse/edgeswipe.h"
#include "browse/filterchips.h"
#include "browse/popularcell.h"
#include "browse/suggestioncell.h"
#include "model/globalvariablemanager.h"
#include "platform/keyboard.h"
#include "platform/localizer.h"
#include "platform/notificationcenter.h"
#include "platform/ui/animator.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/appconstants.h"
#include "ui/leftalignedcollectionviewflowlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

namespace {
// Side inset of the field, captions, suggestion list and empty label, and the section inset of the
// popular strip.
constexpr int kMargin = 20;
constexpr int kPopularHeight = 40;
// Fixed row height of each suggestion; the row's width follows the list's viewport.
constexpr int kSuggestionHeight = 30;

// Builds a bold 16-point caption in the ink colour from the localized text of the key.
QLabel* makeCaption(const QString& key, QWidget* parent)
{
    auto* caption = new QLabel(localized(key), parent);
    caption->setFont(WidgetStyle::font(16, QFont::Bold));
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    return caption;
}
} // namespace

// The observers added in viewDidLoad hold lambdas that capture this, so they are removed before
// the panel is destroyed.
SearchVC::~SearchVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

std::unique_ptr<QWidget> SearchVC::loadView()
{
    auto root = std::make_unique<QWidget>();
    // The object-name selector keeps the white background on the root alone, and
    // WA_StyledBackground makes a plain QWidget paint its stylesheet background.
    root->setObjectName(QStringLiteral("SearchVC"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#SearchVC { background: white; }"));

    m_fieldBox = new QWidget(root.get());
    m_fieldBox->setObjectName(QStringLiteral("searchFieldBox"));
    m_fieldBox->setAttribute(Qt::WA_StyledBackground);
    // The 15-pixel corner radius matches the ring radius set on the field below, so the focus ring
    // follows the box's rounded border.
    m_fieldBox->setStyleSheet(
        QStringLiteral("#searchFieldBox { background: white; border: 1px solid %1; "
                       "border-radius: 15px; }")
            .arg(WidgetStyle::accent().name()));
    m_searchTxtField = new QLineEdit(m_fieldBox);
    m_searchTxtField->setObjectName(QStringLiteral("searchTxtField"));
    // Frameless and transparent, the field lets the box's border and rounding show through.
    m_searchTxtField->setFrame(false);
    m_searchTxtField->setFont(WidgetStyle::font(15));
    m_searchTxtField->setClearButtonEnabled(true);
    // The field fills its box, which would cut a ring of its own: the box is ringed instead.
    FocusRing::setRingAround(m_searchTxtField, m_fieldBox);
    FocusRing::setRingRadius(m_searchTxtField, 15);
    // A leading-position action puts the tinted search icon at the start of the field, which flips
    // to the right side in a right-to-left layout.
    m_searchTxtField->addAction(QIcon(QPixmap::fromImage(WidgetStyle::tintedIcon(
                                    QStringLiteral("search"), QSize(20, 20), WidgetStyle::ink()))),
        QLineEdit::LeadingPosition);
    m_searchTxtField->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; }")
            .arg(WidgetStyle::ink().name()));

    // A desktop has no edge to swipe from with a mouse: the close button does the same.
    m_closeBtn =
        WidgetStyle::iconButton(QStringLiteral("closeBtn"), QStringLiteral("close"), root.get());
    // Closing posts whatever selectedFilters holds, which is usually empty because each pick posts
    // and clears it at once.
    connect(m_closeBtn, &QPushButton::clicked, this, &SearchVC::postSelectedFilters);

    m_popularLbl = makeCaption(QStringLiteral("popular"), root.get());
    m_suggestionLbl = makeCaption(QStringLiteral("suggestions"), root.get());

    m_popularCollectionView = new CollectionView(root.get());
    m_popularCollectionView->setObjectName(QStringLiteral("popularCollectionView"));
    m_suggestionCollectionView = new CollectionView(root.get());
    m_suggestionCollectionView->setObjectName(QStringLiteral("suggestionCollectionView"));

    // Shown in place of the suggestion list when filtering leaves nothing.
    m_noSuggestionLbl = new QLabel(localized(QStringLiteral("nosuggestions")), root.get());
    m_noSuggestionLbl->setObjectName(QStringLiteral("noSuggestionLbl"));
    m_noSuggestionLbl->setFont(WidgetStyle::font(15));
    m_noSuggestionLbl->setAlignment(Qt::AlignCenter);
    m_noSuggestionLbl->setWordWrap(true);
    m_noSuggestionLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    return root;
}

void SearchVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(this,
        QString(Keyboard::didShowNotification),
        [this](const QVariantMap& userInfo) { keyboardWillShow(userInfo); });
    center.addObserver(this, QString(Keyboard::didHideNotification), [this](const QVariantMap&) {
        keyboardWillHide();
    });

    // The popular strip scrolls sideways, keeping its pills left-aligned and 10 apart.
    auto popularLayout = std::make_unique<LeftAlignedCollectionViewFlowLayout>();
    popularLayout->scrollDirection = ScrollDirection::Horizontal;
    popularLayout->sectionInset = QMarginsF(kMargin, 0, kMargin, 0);
    popularLayout->minimumInteritemSpacing = 10;
    popularLayout->minimumLineSpacing = 10;
    m_popularCollectionView->setLayout(std::move(popularLayout));
    m_popularCollectionView->setScrollDirection(ScrollDirection::Horizontal);
    // The count, sizes and cells read popularData when the view reloads, so a change to the list
    // shows only after reloadData.
    m_popularCollectionView->setItemCount([this] { return static_cast<int>(popularData.size()); });
    // Each pill's height is the strip's own height, which layoutSubviews sets to kPopularHeight.
    m_popularCollectionView->setItemSize([this](int index) {
        return QSizeF(
            FilterChips::nameWidth(popularData.value(index)), m_popularCollectionView->height());
    });
    m_popularCollectionView->setCellBuilder([this](int index) { return makePopularCell(index); });
    m_popularCollectionView->setOnSelect([this](int index) { pickPopular(index); });

    // The suggestion list keeps its default layout and changes only the row spacing and a 16-pixel
    // bottom inset.
    m_suggestionCollectionView->layout().minimumLineSpacing = 8;
    m_suggestionCollectionView->layout().sectionInset = QMarginsF(0, 0, 0, 16);
    m_suggestionCollectionView->setItemCount(
        [this] { return static_cast<int>(filteredSuggestions.size()); });
    m_suggestionCollectionView->setItemSize([this](int) {
        return QSizeF(m_suggestionCollectionView->viewport()->width(), kSuggestionHeight);
    });
    m_suggestionCollectionView->setCellBuilder(
        [this](int index) { return makeSuggestionCell(index); });
    m_suggestionCollectionView->setOnSelect([this](int index) { pickSuggestion(index); });
}

void SearchVC::viewWillAppear(Animated animated)
{
    ViewController::viewWillAppear(animated);
    // Runs on every appearance, so the lists always start from the current catalogue and the
    // suggestions the home screen has just set.
    setupSearch();
}

void SearchVC::setupSearch()
{
    loadLists();
    // m_edgeSwipe doubles as the flag that the one-time wiring exists; without it, each opening
    // would add another textEdited connection and another Escape shortcut, and a single close
    // would post several times.
    if (!m_edgeSwipe) { // wired once, on the first opening
        // textEdited fires only on user edits, not on setText, so setting the text in code does
        // not refilter.
        connect(m_searchTxtField, &QLineEdit::textEdited, this, [this] {
            filterSuggestions();
            updateSuggestionVisibility();
        });
        m_edgeSwipe = new EdgeSwipe(view(), [this] { postSelectedFilters(); });
        // A desktop stand-in for the swipe: Escape closes the panel the same way.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), view());
        // Escape acts only while focus is inside the panel, such as in the search field.
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this, &SearchVC::postSelectedFilters);
    }
    // Only the popular strip needs reloading here, because updateSuggestionVisibility inside
    // loadLists has already reloaded the suggestion list.
    m_popularCollectionView->reloadData(); // loadLists() has reloaded the suggestions
}

void SearchVC::loadLists()
{
    // Rebuilt from the featured entries of the shared template data each time the panel opens.
    popularData.clear();
    for (const FeaturedCategory& entry :
        CatalogRows::featured(GlobalVariableManager::shared().templateData))
        popularData.append(entry.name);
    // The filter is reset to the full suggestion list, whatever text the field still holds.
    filteredSuggestions = suggestions;
    updateSuggestionVisibility();
    m_searchTxtField->setPlaceholderText(localized(QStringLiteral("searchtemplates")));
    // Only the placeholder colour changes; the rest of the field's palette is kept.
    QPalette palette = m_searchTxtField->palette();
    palette.setColor(QPalette::PlaceholderText, Qt::black);
    m_searchTxtField->setPalette(palette);
}

void SearchVC::filterSuggestions()
{
    // The matching rule is FilterChips'; this passes the current field text against the full
    // suggestion list.
    filteredSuggestions = FilterChips::filterSuggestions(suggestions, m_searchTxtField->text());
}

void SearchVC::updateSuggestionVisibility()
{
    // Exactly one of the empty label and the list is visible, and the list is reloaded either way.
    m_noSuggestionLbl->setHidden(!filteredSuggestions.isEmpty());
    m_suggestionCollectionView->setHidden(filteredSuggestions.isEmpty());
    m_suggestionCollectionView->reloadData();
}

// An index outside the list is ignored, so a stale selection after a reload picks nothing.
void SearchVC::pickPopular(int index)
{
    if (index >= 0 && index < popularData.size())
        pick(popularData.at(index));
}

void SearchVC::pickSuggestion(int index)
{
    if (index >= 0 && index < filteredSuggestions.size())
        pick(filteredSuggestions.at(index));
}

void SearchVC::pick(const QString& name)
{
    // removeOne drops only the first match; a popular name that is not among the suggestions
    // leaves both lists unchanged, and the list is refreshed only when something was removed.
    selectedFilters.append(name);
    if (filteredSuggestions.removeOne(name))
        updateSuggestionVisibility();
    // The picked name leaves suggestions too, so refiltering cannot offer it again while this list
    // is kept.
    suggestions.removeOne(name);
    // Posting right away means each pick sends a list of exactly one name.
    postSelectedFilters();
}

void SearchVC::postSelectedFilters()
{
    // The names travel as a QStringList under the selectedFilters key, and the list is cleared
    // afterwards so that a later close does not send them again.
    NotificationCenter::defaultCenter().post(QString(NotificationName::hideSearchTemplate),
        { { QString(NotificationKey::selectedFilters), selectedFilters } });
    selectedFilters.clear();
}

void SearchVC::keyboardWillShow(const QVariantMap& userInfo)
{
    const QVariant frame = userInfo.value(QString(Keyboard::frameEndKey));
    // A frame of any other type is ignored and the list keeps its current bottom.
    if (frame.typeId() != QMetaType::QRectF)
        return;
    // A keyboard 336 tall lifts the list's bottom by 256; one shorter than 80 gives a negative
    // value, which layoutSubviews treats as 0.
    animateSuggestionBottom(frame.toRectF().height() - 80);
}

void SearchVC::keyboardWillHide()
{
    animateSuggestionBottom(0);
}

void SearchVC::animateSuggestionBottom(qreal to)
{
    // Starting from the current value lets a new animation begin where a running one stands.
    const qreal from = m_suggestionBottom;
    // The target is stored at once, so the getter reports it before the first frame; each frame
    // then overwrites it, e.g. from 0 toward 256 at progress 0.5 the value is 128.
    m_suggestionBottom = to;
    Animator::Options options;
    options.duration = 0.3;
    Animator::animate(this, options, [this, from, to](qreal progress) {
        m_suggestionBottom = from + (to - from) * progress;
        layoutSubviews();
    });
}

QWidget* SearchVC::makePopularCell(int index) const
{
    auto* cell = new PopularCell;
    // The cell shows the localized name while popularData keeps the name itself, which pick passes
    // on as it is.
    cell->name()->setText(localized(popularData.value(index)));
    cell->name()->setToolTip(cell->name()->text());
    return cell;
}

QWidget* SearchVC::makeSuggestionCell(int index) const
{
    auto* cell = new SuggestionCell;
    cell->name()->setText(localized(filteredSuggestions.value(index)));
    return cell;
}

void SearchVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    // Laid out left to right, and mirrored in a right-to-left interface.
    WidgetStyle::place(m_fieldBox, QRect(kMargin, 16, width - 2 * kMargin - 54, 50));
    WidgetStyle::place(m_closeBtn, QRect(width - kMargin - 44, 19, 44, 44));
    // The field sits 10 pixels inside each side of its box and takes the box's full height.
    m_searchTxtField->setGeometry(10, 0, m_fieldBox->width() - 20, 50);
    // Captions sit at fixed tops, and their alignment is reset on every pass so that it follows
    // the current layout direction.
    for (const auto& [caption, top] :
        { std::pair { m_popularLbl, 86 }, { m_suggestionLbl, 180 } }) {
        caption->setGeometry(kMargin, top, width - 2 * kMargin, 24);
        caption->setAlignment(WidgetStyle::leading(caption) | Qt::AlignVCenter);
    }
    // The popular strip spans the full width; its section inset supplies the side margins.
    m_popularCollectionView->setGeometry(0, 118, width, kPopularHeight);
    const int listTop = 214;
    // With a view height of 800 and a bottom of 256 the list is 800 − 214 − 256 = 330 tall; a
    // negative bottom counts as 0, and the height never drops below 0.
    const int listHeight =
        qMax(0, root->height() - listTop - qRound(qMax(0.0, m_suggestionBottom)));
    m_suggestionCollectionView->setGeometry(kMargin, listTop, width - 2 * kMargin, listHeight);
    // The empty label is placed 20 below the list's top whether or not it is shown.
    m_noSuggestionLbl->setGeometry(kMargin, listTop + 20, width - 2 * kMargin, 60);
}
