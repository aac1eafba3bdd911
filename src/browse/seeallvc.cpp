/*
 * Runs the see-all screen: setInputs stores the featured flag and the chosen category name, and
 * viewDidLoad reads the shared catalogue into featuredData and categoryData and binds a tab strip
 * to tabs() and a template grid to templateCount(). Picking a tab changes selected, reloads both
 * views and centres the tab. Picking a template writes the category and its 1-based number into
 * GlobalVariableManager and opens it through VCRoutes. Centring the selected tab waits for the
 * next turn of the main queue and, when the strip has no width yet, for the next layout pass.
 */
#include "browse/seeallvc.h"

#include "browse/catalogrows.h"
#include "browse/categorycell.h"
#include "browse/filterchips.h"
#include "browse/templateinnercell.h"
#include "browse/templatethumbnail.h"
#include "model/globalvariablemanager.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/leftalignedcollectionviewflowlayout.h"
#include "ui/vcroutes.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kMargin = 20;
constexpr int kHeaderTop = 12;
constexpr int kTabStripHeight = 44;
} // namespace

// viewDidLoad reads selected for the title and for the grid, so inputs set after the view loads
// only take effect on the next reload.
void SeeAllVC::setInputs(const SeeAllInputs& inputs)
{
    isFeatured = inputs.isFeatured;
    selected = inputs.selected;
}

// Rebuilt on every call from the current lists, so a change to them or to isFeatured shows up
// after the next reload.
QList<SeeAllTab> SeeAllVC::tabs() const
{
    return isFeatured ? SeeAllTabs::fromFeatured(featuredData)
                      : SeeAllTabs::fromCategories(categoryData);
}

// 0 when selected names no tab, which leaves the grid empty.
int SeeAllVC::templateCount() const
{
    return SeeAllTabs::templateCount(tabs(), selected);
}

std::unique_ptr<QWidget> SeeAllVC::loadView()
{
    auto root = std::make_unique<QWidget>();
    root->setObjectName(QStringLiteral("SeeAllVC"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#SeeAllVC { background: white; }"));
    m_backBtn =
        WidgetStyle::iconButton(QStringLiteral("backBtn"), QStringLiteral("back"), root.get());
    m_categoryNameLbl = new QLabel(root.get());
    m_categoryNameLbl->setObjectName(QStringLiteral("categoryNameLbl"));
    m_categoryNameLbl->setFont(WidgetStyle::font(18, QFont::DemiBold));
    m_categoryNameLbl->setAlignment(Qt::AlignCenter);
    m_categoryNameLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    m_categories = new CollectionView(root.get());
    m_categories->setObjectName(QStringLiteral("categoryCollectionView"));
    m_templates = new CollectionView(root.get());
    m_templates->setObjectName(QStringLiteral("templateCollectionView"));
    return root;
}

void SeeAllVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    const std::optional<ThumbnailData>& catalog = GlobalVariableManager::shared().templateData;
    featuredData = CatalogRows::featured(catalog);
    categoryData = CatalogRows::categories(catalog);
    m_categoryNameLbl->setText(localized(selected));
    connect(m_backBtn, &QPushButton::clicked, this, [this] {
        // Back pops only when the screen sits in a navigation controller; otherwise the tap does
        // nothing.
        if (NavigationController* nav = navigationController())
            nav->popViewController(Animated::Yes);
    });

    // The tab strip scrolls sideways, keeping its tabs left-aligned and 8 apart.
    auto strip = std::make_unique<LeftAlignedCollectionViewFlowLayout>();
    strip->scrollDirection = ScrollDirection::Horizontal;
    strip->sectionInset = QMarginsF(kMargin, 0, kMargin, 0);
    strip->minimumInteritemSpacing = 8;
    strip->minimumLineSpacing = 8;
    m_categories->setLayout(std::move(strip));
    m_categories->setScrollDirection(ScrollDirection::Horizontal);
    m_categories->setItemCount([this] { return static_cast<int>(tabs().size()); });
    m_categories->setItemSize([this](int index) {
        return QSizeF(FilterChips::nameWidth(tabs().value(index).name), m_categories->height());
    });
    m_categories->setCellBuilder([this](int index) { return makeTab(index); });
    m_categories->setOnSelect([this](int index) { selectCategory(index); });

    m_templates->layout().minimumLineSpacing = 10;
    m_templates->layout().sectionInset = QMarginsF(0, 4, 0, 24);
    // The count follows selected, so reloading after a tab change resizes the grid.
    m_templates->setItemCount([this] { return templateCount(); });
    m_templates->setItemSize(
        [this](int) { return gridCellSize(m_templates->viewport()->width()); });
    m_templates->setCellBuilder([this](int item) { return makeTemplate(item); });
    m_templates->setOnSelect([this](int item) { templateSelected(item); });
    m_categories->reloadData();
    m_templates->reloadData();

    // QPointer drops the call if the screen is destroyed before the queued block runs.
    MainQueue::async([screen = QPointer<SeeAllVC>(this)] {
        if (screen)
            screen->scrollToSelectedCategory();
    });
}

QSizeF SeeAllVC::gridCellSize(qreal gridWidth)
{
    // A column's share of the grid, at the grid's row height, is the most room a cover gets;
    // on a wide grid more covers share a line.
    const bool pad = Device::isPad();
    // A phone grid 350 wide offers a cover up to 350/2 − 10 = 165 by 100, a pad grid 700 wide
    // 223.3 by 180; qMax keeps the width from going negative on a very narrow grid.
    return TemplateThumbnail::fitted(
        { qMax(0.0, gridWidth / (pad ? 3 : 2) - 10), pad ? 180.0 : 100.0 });
}

QWidget* SeeAllVC::makeTab(int index) const
{
    auto* cell = new CategoryCell;
    // QList::value gives an empty tab for an out-of-range index instead of failing.
    const SeeAllTab tab = tabs().value(index);
    cell->name()->setText(localized(tab.name));
    cell->setToolTip(cell->name()->text());
    // Any tab whose name equals selected is drawn as selected.
    cell->applySelection(tab.name == selected);
    return cell;
}

QWidget* SeeAllVC::makeTemplate(int item) const
{
    auto* cell = new TemplateInnerCell;
    // The cell takes the category name and the 0-based item; the number stored on selection is
    // item + 1.
    cell->showThumbnail(selected, item);
    return cell;
}

void SeeAllVC::scrollToSelectedCategory()
{
    const int index = SeeAllTabs::indexOf(tabs(), selected);
    if (index < 0)
        return;
    // A zero width means the strip is not laid out yet; clearing the flag on success stops later
    // layout passes from scrolling again.
    if (m_categories->width() <= 0) {
        m_scrollPending = true; // not laid out yet: the first layout pass scrolls
        return;
    }
    m_scrollPending = false;
    m_categories->scrollToItem(index, ScrollPosition::CenteredHorizontally, Animated::Yes);
}

void SeeAllVC::selectCategory(int index)
{
    const QList<SeeAllTab> entries = tabs();
    if (index < 0 || index >= entries.size())
        return;
    // selected changes before the reloads because the tab cells and the grid count both read it.
    selected = entries.at(index).name;
    m_categoryNameLbl->setText(localized(selected));
    m_categories->reloadData();
    m_templates->reloadData();
    scrollToSelectedCategory();
}

void SeeAllVC::templateSelected(int item)
{
    // Guards against an index from before a reload that shrank the grid.
    if (item < 0 || item >= templateCount())
        return;
    logLine(selected);
    logLine(QString::number(item + 1));
    GlobalVariableManager& selection = GlobalVariableManager::shared();
    selection.selectedTemplateName = selected;
    // Numbering is 1-based, so the first cell, item 0, is template 1.
    selection.selectedTemplateNo = item + 1;
    VCRoutes::shared().isPrompt = false;
    VCRoutes::shared().openTemplate();
}

void SeeAllVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    WidgetStyle::place(m_backBtn, QRect(16, kHeaderTop, 44, 44));
    // The title leaves 76 pixels on each side, matching the back button's side, so centred text
    // stays centred on screen; at a width of 390 it spans 76 to 314.
    m_categoryNameLbl->setGeometry(76, kHeaderTop, width - 152, 44);
    const int stripTop = kHeaderTop + 44 + 16;
    m_categories->setGeometry(0, stripTop, width, kTabStripHeight);
    // The strip's top is 12 + 44 + 16 = 72 and the grid's top 72 + 44 + 16 = 132; the grid is
    // inset 10 on each side.
    const int gridTop = stripTop + kTabStripHeight + 16;
    m_templates->setGeometry(
        kMargin / 2, gridTop, width - kMargin, qMax(0, root->height() - gridTop));
    // Retries a scroll that was deferred because the strip had no width yet.
    if (m_scrollPending)
        scrollToSelectedCategory();
}
