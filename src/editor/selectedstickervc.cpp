#include "editor/selectedstickervc.h"

#include "editor/innerstickercell.h"
#include "editor/stickercatalog.h"
#include "editor/stickercell.h"
#include "editor/stickertypecell.h"
#include "model/catalogloader.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/widgetstyle.h"
#include "services/firebasemanager.h"
#include "ui/appconstants.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kHeaderTop = 16;
constexpr int kTabHeight = 36;
constexpr int kSideMargin = 12;
} // namespace

SelectedStickerVC::SelectedStickerVC(QObject* parent)
    : ViewController(parent)
{ }

void SelectedStickerVC::setInputs(const SelectedStickerInputs& inputs)
{
    selectedStickerName = inputs.selectedStickerName;
}

std::unique_ptr<QWidget> SelectedStickerVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("SelectedStickerVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#SelectedStickerVC { background: white; }"));

    m_backBtn =
        WidgetStyle::iconButton(QStringLiteral("backBtn"), QStringLiteral("back"), view.get());
    m_stickerName = new QLabel(view.get());
    m_stickerName->setObjectName(QStringLiteral("stickerName"));
    m_stickerName->setFont(WidgetStyle::font(Device::isPad() ? 26 : 22, QFont::Bold));
    m_stickerName->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));

    m_typeCollectionView = new CollectionView(view.get());
    m_typeCollectionView->setObjectName(QStringLiteral("typeCollectionView"));
    m_typeCollectionView->setScrollDirection(ScrollDirection::Horizontal);
    m_stickerCollectionView = new CollectionView(view.get());
    m_stickerCollectionView->setObjectName(QStringLiteral("stickerCollectionView"));
    return view;
}

void SelectedStickerVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    connect(m_backBtn, &QPushButton::clicked, this, [this] { dismiss(Animated::Yes); });
    if (view()->layoutDirection() == Qt::RightToLeft) {
        // Back points against the reading direction.
        const QImage back =
            WidgetStyle::tintedIcon(QStringLiteral("back"), QSize(22, 22), WidgetStyle::ink());
        m_backBtn->setIcon(QIcon(QPixmap::fromImage(back.mirrored(true, false))));
    }

    stickerData = loadStickerCatalog();
    if (const std::optional<int> index =
            StickerCatalog::indexOfCategory(stickerData, selectedStickerName))
        selectedStickerData = stickerData->allCategory.at(*index);

    CollectionView* tabs = m_typeCollectionView;
    tabs->layout().minimumInteritemSpacing = 8;
    tabs->layout().minimumLineSpacing = 8;
    tabs->layout().sectionInset = QMarginsF(16, 0, 16, 0);
    tabs->setItemCount([this] { return StickerCatalog::categoryCount(stickerData); });
    tabs->setItemSize([this](int index) { return tabSize(index); });
    tabs->setCellBuilder([this](int index) { return makeTab(index); });
    tabs->setOnSelect([this](int index) { selectTab(index); });

    CollectionView* grid = m_stickerCollectionView;
    StickerCell::arrangeInGrid(*grid);
    grid->setItemCount([this] { return StickerCatalog::stickerCount(selectedStickerData); });
    grid->setCellBuilder([this](int index) { return makeSticker(index); });
    grid->setOnSelect([this](int index) { selectSticker(index); });

    showCategory();
}

void SelectedStickerVC::showCategory()
{
    m_stickerName->setText(selectedStickerName);
    m_typeCollectionView->reloadData();
    m_stickerCollectionView->reloadData();
    scrollToCurrentTab(Animated::Yes);
}

void SelectedStickerVC::scrollToCurrentTab(Animated animated)
{
    const std::optional<int> index =
        StickerCatalog::indexOfCategory(stickerData, selectedStickerName);
    // The strip may hold fewer tabs than the catalogue has categories.
    if (index && *index < m_typeCollectionView->numberOfItems())
        m_typeCollectionView->scrollToItem(*index, ScrollPosition::CenteredHorizontally, animated);
}

QSizeF SelectedStickerVC::tabSize(int index) const
{
    const QString name = stickerData && index < stickerData->allCategory.size()
        ? stickerData->allCategory.at(index).name
        : QString();
    return QSizeF(StickerCatalog::tabWidth(name), m_typeCollectionView->viewport()->height());
}

QWidget* SelectedStickerVC::makeTab(int index) const
{
    auto* cell = new StickerTypeCell;
    if (!stickerData || index >= stickerData->allCategory.size())
        return cell;
    const QString& name = stickerData->allCategory.at(index).name;
    cell->setTitle(localized(name));
    cell->setCurrent(name == selectedStickerName);
    return cell;
}

QWidget* SelectedStickerVC::makeSticker(int index) const
{
    auto* cell = new InnerStickerCell;
    FirebaseManager::shared().categoryStickerURL(selectedStickerName,
        index,
        [cell](const std::optional<QUrl>& url) { cell->showImage(url); });
    return cell;
}

void SelectedStickerVC::selectTab(int index)
{
    if (stickerData && index >= 0 && index < stickerData->allCategory.size()) {
        selectedStickerData = stickerData->allCategory.at(index);
        selectedStickerName = selectedStickerData->name;
    } else {
        selectedStickerData.reset();
        selectedStickerName.clear();
    }
    showCategory();
}

void SelectedStickerVC::selectSticker(int index)
{
    std::optional<QUrl> url;
    FirebaseManager::shared().categoryStickerURL(
        selectedStickerName, index, [&url](const std::optional<QUrl>& built) { url = built; });
    dismiss(Animated::Yes, [url] { postStickerSelected(url); });
}

void SelectedStickerVC::postStickerSelected(const std::optional<QUrl>& url)
{
    NotificationCenter::defaultCenter().post(NotificationName::stickerSelected,
        { { NotificationKey::url,
            QVariant::fromValue(url.value_or(FirebaseManager::emptyFileURL())) } });
}

void SelectedStickerVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const int height = root->height();
    const int inset = Device::isPad() ? 24 : 16;
    WidgetStyle::place(m_backBtn, QRect(inset, kHeaderTop, 44, 44));
    const int titleX = inset + 44 + 12;
    WidgetStyle::place(m_stickerName, QRect(titleX, kHeaderTop, width - titleX - inset, 44));
    m_stickerName->setAlignment(WidgetStyle::leading(m_stickerName) | Qt::AlignVCenter);
    const int tabsTop = kHeaderTop + 44 + 14;
    m_typeCollectionView->setGeometry(0, tabsTop, width, kTabHeight);
    const int gridTop = tabsTop + kTabHeight + 12;
    m_stickerCollectionView->setGeometry(
        kSideMargin, gridTop, width - 2 * kSideMargin, qMax(0, height - gridTop));
    // The lists lay themselves out again when they are resized; their data has not changed.
    if (root->size() != m_laidOutSize) {
        m_laidOutSize = root->size();
        scrollToCurrentTab(Animated::No);
    }
}
