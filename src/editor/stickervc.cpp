#include "editor/stickervc.h"

#include "editor/mainstickercell.h"
#include "editor/stickercatalog.h"
#include "editor/stickercell.h"
#include "model/catalogloader.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/widgetstyle.h"
#include "services/firebasemanager.h"
#include "ui/appconstants.h"
#include "ui/imagewidget.h"
#include "ui/vcroutes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kSideMargin = 12;
constexpr int kHeaderTop = 16;
constexpr int kSearchHeight = 46;
} // namespace

StickerVC::StickerVC(QObject* parent)
    : ViewController(parent)
{ }

void StickerVC::setInputs(const StickerInputs& inputs)
{
    m_delegate.reset(inputs.delegate);
}

std::unique_ptr<QWidget> StickerVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("StickerVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#StickerVC { background: white; }"));

    m_titleLbl = new QLabel(view.get());
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(WidgetStyle::font(Device::isPad() ? 26 : 22, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    m_downBtn =
        WidgetStyle::iconButton(QStringLiteral("downBtn"), QStringLiteral("down"), view.get());

    m_searchTxtField = new QLineEdit(view.get());
    m_searchTxtField->setObjectName(QStringLiteral("searchTxtField"));
    m_searchTxtField->setFont(WidgetStyle::font(15));
    m_searchTxtField->setClearButtonEnabled(true);
    m_searchTxtField->addAction(
        QIcon(QPixmap::fromImage(WidgetStyle::tintedIcon(
            QStringLiteral("search"), QSize(20, 20), WidgetStyle::secondaryInk()))),
        QLineEdit::LeadingPosition);
    m_searchTxtField->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 14px; "
                       "padding: 0 10px; color: %3; }"
                       "QLineEdit:focus { border-color: %4; }")
            .arg(WidgetStyle::surface().name(),
                Assets::color(QStringLiteral("searchBorder")).name(),
                WidgetStyle::ink().name(),
                WidgetStyle::accent().name()));

    m_stickerCollectionView = new CollectionView(view.get());
    m_stickerCollectionView->setObjectName(QStringLiteral("stickerCollectionView"));

    m_stickernotfound = new QLabel(view.get());
    m_stickernotfound->setObjectName(QStringLiteral("stickernotfound"));
    m_stickernotfound->setAlignment(Qt::AlignCenter);
    m_stickernotfound->setWordWrap(true);
    m_stickernotfound->setFont(WidgetStyle::font(16, QFont::Medium));
    m_stickernotfound->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    m_notFoundImg = new ImageWidget(view.get());
    m_notFoundImg->setObjectName(QStringLiteral("notFoundImg"));
    m_notFoundImg->setImage(WidgetStyle::tintedIcon(
        QStringLiteral("sticker"), QSize(56, 56), WidgetStyle::separator().darker(115)));
    return view;
}

void StickerVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_titleLbl->setText(localized(QStringLiteral("stickers")));
    m_searchTxtField->setPlaceholderText(localized(QStringLiteral("searchstickers")));
    m_stickernotfound->setText(localized(QStringLiteral("nostickersfound")));

    stickerData = loadStickerCatalog();
    filteredStickers = StickerCatalog::filterCategories(stickerData, QString());
    showNotFound(filteredStickers.isEmpty());

    connect(m_searchTxtField, &QLineEdit::textChanged, this, &StickerVC::filterCategories);
    connect(m_searchTxtField, &QLineEdit::returnPressed, m_searchTxtField, &QWidget::clearFocus);
    connect(m_downBtn, &QPushButton::clicked, this, [this] { dismiss(Animated::Yes); });
    NotificationCenter::defaultCenter().addObserver(this,
        NotificationName::stickerSelected,
        [this](const NotificationCenter::UserInfo& userInfo) { stickerSelected(userInfo); });

    CollectionView* grid = m_stickerCollectionView;
    StickerCell::arrangeInGrid(*grid);
    grid->setItemCount([this] { return numberOfItems(); });
    grid->setCellBuilder([this](int index) { return makeCell(index); });
    grid->setOnSelect([this](int index) { openCategory(index); });
    grid->reloadData();
}

int StickerVC::numberOfItems() const
{
    if (isSearching)
        return static_cast<int>(filteredStickers.size());
    return StickerCatalog::categoryCount(stickerData);
}

std::optional<Category> StickerVC::categoryAt(int index) const
{
    const QList<Category>& source = isSearching
        ? filteredStickers
        : (stickerData ? stickerData->allCategory : filteredStickers);
    if (index < 0 || index >= source.size())
        return std::nullopt;
    return source.at(index);
}

QWidget* StickerVC::makeCell(int index) const
{
    auto* cell = new MainStickerCell;
    const std::optional<Category> category = categoryAt(index);
    if (!category)
        return cell;
    cell->setTitle(localized(category->name));
    FirebaseManager::shared().stickerThumbnailURL(
        category->name, [cell](const std::optional<QUrl>& url) { cell->showImage(url); });
    return cell;
}

void StickerVC::openCategory(int index)
{
    const std::optional<Category> category = categoryAt(index);
    VCRoutes::shared().openSelectedSticker(category ? category->name : QString());
}

void StickerVC::filterCategories()
{
    const QString text = m_searchTxtField->text();
    isSearching = !text.isEmpty();
    filteredStickers = StickerCatalog::filterCategories(stickerData, text);
    showNotFound(filteredStickers.isEmpty());
    m_stickerCollectionView->reloadData();
}

void StickerVC::showNotFound(bool shown)
{
    m_stickernotfound->setVisible(shown);
    m_notFoundImg->setVisible(shown);
}

void StickerVC::stickerSelected(const NotificationCenter::UserInfo& userInfo)
{
    const QVariant value = userInfo.value(NotificationKey::url);
    if (value.metaType() != QMetaType::fromType<QUrl>() || m_handingOver)
        return;
    m_handingOver = true;
    const QUrl url = value.toUrl();
    const WeakDelegate<StickerDelegate> target = m_delegate;
    dismiss(Animated::Yes, [target, url] {
        if (StickerDelegate* editor = target.get())
            editor->addSticker(url);
    });
}

void StickerVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const int height = root->height();
    const int inset = Device::isPad() ? 24 : 16;
    WidgetStyle::place(m_downBtn, QRect(width - inset - 44, kHeaderTop, 44, 44));
    WidgetStyle::place(m_titleLbl, QRect(inset, kHeaderTop, width - 2 * inset - 52, 44));
    m_titleLbl->setAlignment(WidgetStyle::leading(m_titleLbl) | Qt::AlignVCenter);
    const int searchTop = kHeaderTop + 44 + 14;
    m_searchTxtField->setGeometry(inset, searchTop, width - 2 * inset, kSearchHeight);
    const int gridTop = searchTop + kSearchHeight + 12;
    m_stickerCollectionView->setGeometry(
        kSideMargin, gridTop, width - 2 * kSideMargin, qMax(0, height - gridTop));
    m_notFoundImg->setGeometry((width - 56) / 2, gridTop + 48, 56, 56);
    m_stickernotfound->setGeometry(inset, gridTop + 48 + 56 + 8, width - 2 * inset, 60);
}
