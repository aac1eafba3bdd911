/*
 * Builds and runs the search bar of the templates tab: a tap area that opens the search panel, a
 * filter button, a count badge, and a chip bar that grows out of the bar to list the chosen names.
 * The chosen names live in `mainData` and its copy `filter`; the chip list, the badge count and
 * the template rows are all rebuilt from `filter` by `updateFilterBar`. `showSearch` fills and
 * slides up the embedded search panel, and `hideSearchTemplate` merges the names picked there
 * before sliding it away. `updateFilterBar` stores the bar heights that `layoutSearchBar` reads,
 * so every change to `filter` or `showFilters` must go through it.
 */
#include "browse/catalogrows.h"
#include "browse/filtercell.h"
#include "browse/filterchips.h"
#include "browse/homevc.h"
#include "browse/opacity.h"
#include "browse/searchvc.h"
#include "model/globalvariablemanager.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/animator.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/appconstants.h"
#include "ui/leftalignedcollectionviewflowlayout.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kMargin = 20;
constexpr int kSearchTop = 68;
constexpr int kFieldHeight = 50;
constexpr int kBadgeSide = 20;
} // namespace

void HomeVC::buildSearchBar(QWidget* root)
{
    m_searchView = new QWidget(root);
    m_searchView->setObjectName(QStringLiteral("searchView"));
    m_searchView->setAttribute(Qt::WA_StyledBackground);
    m_searchView->setStyleSheet(
        QStringLiteral("#searchView { background: white; border: 1px solid %1; "
                       "border-radius: 15px; }")
            .arg(Assets::color(QStringLiteral("searchBorder")).name()));

    m_searchTxtFieldView = new QWidget(m_searchView);
    m_searchTxtFieldView->setObjectName(QStringLiteral("searchTxtFieldView"));
    m_searchTxtFieldView->setCursor(Qt::IBeamCursor);
    m_searchIcon = new QLabel(m_searchTxtFieldView);
    m_searchIcon->setObjectName(QStringLiteral("searchIcon"));
    m_searchIcon->setPixmap(QPixmap::fromImage(WidgetStyle::tintedIcon(
        QStringLiteral("search"), QSize(20, 20), WidgetStyle::secondaryInk())));
    // The icon and placeholder let clicks through so they land on the field view beneath, which
    // carries the text cursor.
    m_searchIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_searchPlaceholder =
        new QLabel(localized(QStringLiteral("searchtemplates")), m_searchTxtFieldView);
    m_searchPlaceholder->setObjectName(QStringLiteral("searchPlaceholder"));
    m_searchPlaceholder->setFont(WidgetStyle::font(15));
    m_searchPlaceholder->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    m_searchPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_filterBtn = WidgetStyle::iconButton(
        QStringLiteral("filterBtn"), QStringLiteral("filter"), m_searchView);
    m_filterBtn->setFixedSize(36, 36);
    m_filterBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; "
                                              "border-radius: 18px; }")
                                   .arg(WidgetStyle::surface().name()));
    connect(m_filterBtn, &QPushButton::clicked, this, &HomeVC::filterBtnTapped);

    m_filterNoView = new QWidget(m_searchView);
    m_filterNoView->setObjectName(QStringLiteral("filterNoView"));
    m_filterNoView->setAttribute(Qt::WA_StyledBackground);
    m_filterNoView->setStyleSheet(
        QStringLiteral("#filterNoView { background: %1; }").arg(WidgetStyle::accent().name()));
    m_filterNoView->setCursor(Qt::PointingHandCursor);
    m_filterNoView->resize(kBadgeSide, kBadgeSide);
    m_filterNoLbl = new QLabel(m_filterNoView);
    m_filterNoLbl->setObjectName(QStringLiteral("filterNoLbl"));
    m_filterNoLbl->setFont(WidgetStyle::font(11, QFont::Bold));
    m_filterNoLbl->setStyleSheet(QStringLiteral("color: white;"));
    m_filterNoLbl->setAlignment(Qt::AlignCenter);
    m_filterNoLbl->setGeometry(0, 0, kBadgeSide, kBadgeSide);
    // The badge label fills the badge and lets clicks through, so the badge view itself receives
    // them.
    m_filterNoLbl->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_filterAboveLineView = new QWidget(m_searchView);
    m_filterAboveLineView->setObjectName(QStringLiteral("filterAboveLineView"));
    m_filterAboveLineView->setAttribute(Qt::WA_StyledBackground);
    m_filterAboveLineView->setStyleSheet(
        QStringLiteral("background: %1;").arg(WidgetStyle::separator().name()));

    m_filterCollectionView = new CollectionView(m_searchView);
    m_filterCollectionView->setObjectName(QStringLiteral("filterCollectionView"));
    m_filterCollectionView->setStyleSheet(
        QStringLiteral("#filterCollectionView { background: transparent; }"));
}

void HomeVC::setupChips()
{
    auto layout = std::make_unique<LeftAlignedCollectionViewFlowLayout>();
    layout->sectionInset = QMarginsF(10, 6, 10, 6);
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 0;
    m_filterCollectionView->setLayout(std::move(layout));
    // Item 0 is always the caption, and each name in `filter` follows it: two names give three
    // items, and item 2 shows `filter[1]`.
    m_filterCollectionView->setItemCount([this] { return static_cast<int>(filter.size()) + 1; });
    m_filterCollectionView->setItemSize([this](int item) {
        // The caption has a fixed width; a chip is as wide as `FilterChips::nameWidth` measures
        // its name.
        if (item == 0)
            return QSizeF(FilterChips::kCaptionWidth, FilterChips::kChipHeight);
        return QSizeF(FilterChips::nameWidth(filter.value(item - 1)), FilterChips::kChipHeight);
    });
    m_filterCollectionView->setCellBuilder([this](int item) { return makeChip(item); });
}

QWidget* HomeVC::makeChip(int item)
{
    auto* cell = new FilterCell;
    if (item == 0) {
        cell->showCaption(localized(QStringLiteral("filters")));
        return cell;
    }
    cell->setObjectName(QStringLiteral("chip_") + filter.value(item - 1));
    cell->showChip(localized(filter.value(item - 1)));
    // The chip's item number is captured when the cell is built, and `removeFilter` checks it
    // again against `filter`. The guarded pointer makes a press that arrives after the screen is
    // gone do nothing.
    cell->deleteBtnPressed = [screen = QPointer<HomeVC>(this), item] {
        if (screen)
            screen->removeFilter(item);
    };
    return cell;
}

void HomeVC::showSearch()
{
    // The suggestions are the catalogue names not yet chosen. Without a panel, only the slide
    // runs.
    if (SearchVC* panel = searchPanel()) {
        panel->suggestions =
            CatalogRows::remainingNames(GlobalVariableManager::shared().templateData, mainData);
        panel->searchTxtField()->setFocus();
        panel->setupSearch();
    }
    slideSearchPanel(true);
}

void HomeVC::hideSearchTemplate(const QVariantMap& userInfo)
{
    const QVariant value = userInfo.value(QString(NotificationKey::selectedFilters));
    // Only a string list under the selected-filters key is applied; any other value returns here
    // at once.
    if (value.typeId() != QMetaType::QStringList)
        return;
    QStringList added;
    // A name already in `filter`, or repeated in the list, is added once at most: with `filter`
    // {a} and a pick of {a, b, b}, only b is added.
    for (const QString& name : value.toStringList()) {
        if (!filter.contains(name) && !added.contains(name))
            added.append(name);
    }
    if (!added.isEmpty()) {
        mainData.append(added);
        filter = mainData;
        // `deleteFilter` is reset to false by every `updateFilterBar`, so after names are added
        // the bar shows the collapsed badge.
        showFilters = deleteFilter;
        updateFilterBar();
    }
    slideSearchPanel(false);
}

void HomeVC::slideSearchPanel(bool in)
{
    // The view's height is the distance that places the panel's top edge at the bottom of the
    // view, fully hidden.
    const qreal distance = view()->height();
    Animator::Options options;
    options.duration = 0.3;
    options.curve = in ? AnimationCurve::EaseOut : AnimationCurve::EaseIn;
    // A new slide takes over from one still running: the old one's steps and completion stop,
    // so a slide-out that ends late cannot hide a panel that has been opened again.
    delete m_searchSlide.data();
    // Parented to the screen, so a running slide also ends when the screen is destroyed.
    m_searchSlide = new QObject(this);
    if (in) {
        setSearchTranslation(distance);
        m_searchContainerView->show();
        m_searchContainerView->raise();
        Animator::animate(m_searchSlide, options, [this, distance](qreal progress) {
            setSearchTranslation(distance * (1 - progress));
        });
        return;
    }
    // A slide-out starts from wherever the panel is: if a slide-in stopped at 300 of 800, the
    // panel moves from 300 to 800 and is then hidden and put back at 0.
    const qreal from = m_searchTranslation;
    Animator::animate(
        m_searchSlide,
        options,
        [this, from, distance](
            qreal progress) { setSearchTranslation(from + (distance - from) * progress); },
        [this](bool) {
            m_searchContainerView->hide();
            setSearchTranslation(0);
        });
}

void HomeVC::setSearchTranslation(qreal dy)
{
    m_searchTranslation = dy;
    // The shift is kept unrounded so a later slide-out starts from the exact value.
    m_searchContainerView->move(0, qRound(dy));
}

void HomeVC::filterBtnTapped()
{
    showFilters = !showFilters;
    updateFilterBar();
}

void HomeVC::filterBadgeTapped()
{
    // The badge opens the panel only: the bar keeps its state until the filter button.
    showSearch();
}

int HomeVC::filterRowCount() const
{
    const CollectionViewFlowLayout& layout = m_filterCollectionView->layout();
    // The rows the chips need at the chip bar's current width, after the side insets and the gaps
    // between chips.
    return FilterChips::rowCount(filter,
        m_filterCollectionView->width(),
        layout.sectionInset.left(),
        layout.sectionInset.right(),
        layout.minimumInteritemSpacing);
}

void HomeVC::updateFilterBar()
{
    const bool hasNames = !filter.isEmpty();
    // The chip bar opens only when it is expanded and has names; the badge fades out whenever the
    // bar is expanded, even without names.
    const bool show = showFilters && hasNames;
    const FilterChips::BarHeights target =
        FilterChips::barHeights(filterRowCount(), hasNames, show);
    const FilterChips::BarHeights from { m_searchViewHeight, m_filterCollectionViewHeight };
    const qreal chipsFrom = widgetOpacity(m_filterCollectionView);
    const qreal badgeFrom = widgetOpacity(m_filterNoView);
    const qreal chipsTo = show ? 1 : 0;
    const qreal badgeTo = showFilters ? 0 : 1;
    if (show) {
        // Shown before the fade so that a fade-in is visible from its first step.
        m_filterCollectionView->show();
        m_filterAboveLineView->show();
    }
    Animator::Options options;
    options.duration = 0.2;
    // Each step blends both heights and both opacities from where they are now, so an interrupted
    // change continues smoothly: a bar height going from 50 to 120 is 85 at half-way. The step
    // then lays the screen out again from those heights.
    Animator::animate(this, options, [=, this](qreal progress) {
        m_searchViewHeight =
            qRound(from.searchBar + (target.searchBar - from.searchBar) * progress);
        m_filterCollectionViewHeight =
            qRound(from.chipBar + (target.chipBar - from.chipBar) * progress);
        const qreal chips = chipsFrom + (chipsTo - chipsFrom) * progress;
        setWidgetOpacity(m_filterCollectionView, chips);
        setWidgetOpacity(m_filterAboveLineView, chips);
        setWidgetOpacity(m_filterNoView, badgeFrom + (badgeTo - badgeFrom) * progress);
        layoutSubviews();
    });
    // The final values hold at once, so that what follows reads the bar as it will be.
    m_searchViewHeight = target.searchBar;
    m_filterCollectionViewHeight = target.chipBar;
    m_filterCollectionView->setHidden(!show);
    m_filterAboveLineView->setHidden(!show);
    // With no names, the filter button and the badge are both hidden.
    m_filterBtn->setHidden(!hasNames);
    m_filterNoView->setHidden(!hasNames);
    m_filterNoLbl->setText(QString::number(filter.size()));
    // Any deletion is over once the bar has been updated.
    deleteFilter = false;
    m_filterCollectionView->reloadData();
    // The template rows are also derived from `filter`, so they reload with the chips.
    m_templateCollectionView->reloadData();
}

void HomeVC::removeFilter(int item)
{
    // Chip items are one ahead of their names because item 0 is the caption.
    const int position = item - 1;
    if (position < 0 || position >= filter.size())
        return;
    deleteFilter = true;
    filter.removeAt(position);
    // `deleteFilter` is true here, so the bar stays expanded after a chip is deleted.
    showFilters = deleteFilter;
    updateFilterBar();
    // `filter` mirrors `mainData`, so the same position is removed from both.
    if (position < mainData.size())
        mainData.removeAt(position);
}

void HomeVC::layoutSearchBar(int width)
{
    const int barWidth = width - 2 * kMargin;
    WidgetStyle::place(m_searchView, QRect(kMargin, kSearchTop, barWidth, m_searchViewHeight));
    setCornerRadius(m_searchView, 15);
    // With a visible filter button, 46 is taken for the 36-wide button and its gap. Example: a
    // width of 390 gives a 350 bar and a 296 field.
    const int buttonsWidth = m_filterBtn->isHidden() ? 0 : 36 + 10;
    // Laid out left to right, and mirrored in a right-to-left interface.
    WidgetStyle::place(
        m_searchTxtFieldView, QRect(0, 0, barWidth - buttonsWidth - 8, kFieldHeight));
    WidgetStyle::place(m_searchIcon, QRect(16, (kFieldHeight - 20) / 2, 20, 20));
    WidgetStyle::place(
        m_searchPlaceholder, QRect(46, 0, m_searchTxtFieldView->width() - 46, kFieldHeight));
    m_searchPlaceholder->setAlignment(WidgetStyle::leading(m_searchPlaceholder) | Qt::AlignVCenter);
    WidgetStyle::place(m_filterBtn, QRect(barWidth - 8 - 36, (kFieldHeight - 36) / 2, 36, 36));
    // The badge sits over the filter button's upper corner and is raised above it.
    WidgetStyle::place(
        m_filterNoView, QRect(barWidth - 8 - kBadgeSide + 4, 3, kBadgeSide, kBadgeSide));
    m_filterNoView->raise();
    // The separator is inset 14 on both sides, so it needs no mirroring.
    m_filterAboveLineView->setGeometry(14, kFieldHeight, barWidth - 28, 1);
    // The chip bar hangs below the field, inside the search bar's growing box.
    const int chipsTop = kFieldHeight + 4;
    // The chip bar never overflows the bar's current height: while the bar is 80 high, it is at
    // most 22, and never below 0.
    m_filterCollectionView->setGeometry(0,
        chipsTop,
        barWidth,
        qMax(0, qMin(m_filterCollectionViewHeight, m_searchViewHeight - chipsTop - 4)));
}
