#include "settings/onboardvc.h"

#include "model/userdefaultsmanager.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "settings/onboardcell.h"
#include "settings/pagecontrol.h"
#include "settings/settingsstyle.h"
#include "ui/appconstants.h"
#include "ui/imagewidget.h"
#include "ui/vcroutes.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <limits>

OnboardVC::OnboardVC(QObject* parent)
    : BaseVC(parent)
{ }

int OnboardVC::numberOfPages()
{
    return static_cast<int>(onboardingTitleKeys().size());
}

std::unique_ptr<QWidget> OnboardVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("OnboardVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#OnboardVC { background: white; }"));

    m_onboardCollectionView = new CollectionView(view.get());
    m_onboardCollectionView->setObjectName(QStringLiteral("onboardCollectionView"));

    m_skip = new QPushButton(localized(QStringLiteral("skip")), view.get());
    m_skip->setObjectName(QStringLiteral("skip"));
    m_skip->setFont(SettingsStyle::font(Device::isPad() ? 18 : 15, QFont::DemiBold));
    m_skip->setCursor(Qt::PointingHandCursor);
    m_skip->setFocusPolicy(Qt::NoFocus);
    m_skip->setStyleSheet(
        QStringLiteral("QPushButton { background: rgba(255,255,255,215); color: %1; border: none; "
                       "border-radius: %2px; padding: 0 16px; }"
                       "QPushButton:pressed { background: rgba(255,255,255,160); }")
            .arg(SettingsStyle::ink().name())
            .arg(Device::isPad() ? 22 : 17));

    m_pageControl = new PageControl(view.get());
    m_pageControl->setObjectName(QStringLiteral("pageControl"));
    m_pageControl->setNumberOfPages(numberOfPages());

    m_nextBtn = SettingsStyle::primaryButton(QStringLiteral("nextBtn"), view.get());
    m_nextBtn->setText(localized(QStringLiteral("next")));
    return view;
}

void OnboardVC::viewDidLoad()
{
    BaseVC::viewDidLoad(); // flips the pictures for right-to-left languages first

    // The next button's corner radius (20) is part of its style.
    CollectionView* list = m_onboardCollectionView;
    CollectionViewFlowLayout& layout = list->layout();
    layout.scrollDirection = ScrollDirection::Horizontal;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    layout.itemSize = list->size();
    list->setPagingEnabled(true);
    list->setItemCount([] { return numberOfPages(); });
    list->setItemSize([list](int) { return QSizeF(list->size()); });
    list->setCellBuilder([this](int index) { return makeCell(index); });
    connect(list, &CollectionView::didScroll, this, &OnboardVC::updatePageState);

    connect(m_nextBtn, &QPushButton::clicked, this, &OnboardVC::nextBtn);
    setReturnKeyButton(m_nextBtn);
    connect(m_skip, &QPushButton::clicked, this, &OnboardVC::skipBtn);
    // Tapping the dots does not turn the page.
    connect(m_pageControl, &PageControl::clicked, this, [] {});
    list->reloadData();
}

QWidget* OnboardVC::makeCell(int index) const
{
    auto* cell = new OnBoardCell;
    cell->resize(m_onboardCollectionView->size()); // configure() measures at the page's width
    cell->title()->setText(SettingsStyle::displayText(localized(onboardingTitleKeys().at(index))));
    cell->detail()->setText(
        SettingsStyle::displayText(localized(onboardingDetailKeys().at(index))));
    cell->img()->setImage(onboardingImages().at(index));
    cell->img()->setVectorSource(onboardingImageNames().at(index)); // sharp at any size
    cell->configure(onboardingImageFits().at(index));
    cell->setControlsTop(m_pageControl->geometry().top());
    return cell;
}

void OnboardVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const int height = root->height();
    const bool pad = Device::isPad();
    // The controls first: the pages keep their texts above the dots.
    const int skipWidth = m_skip->sizeHint().width() + 8;
    const int skipHeight = pad ? 44 : 34;
    SettingsStyle::place(m_skip, QRect(width - 20 - skipWidth, 16, skipWidth, skipHeight));
    const bool shortWindow = height < 640;
    // On a pad the button is as wide as the page's text column.
    const int buttonWidth = pad ? qMin(560, width - 80) : width - 40;
    const int buttonTop = height - (shortWindow ? 20 : 32) - m_nextBtn->height();
    m_nextBtn->setGeometry((width - buttonWidth) / 2, buttonTop, buttonWidth, m_nextBtn->height());
    const QSize dots = m_pageControl->sizeHint();
    m_pageControl->setGeometry((width - dots.width()) / 2,
        buttonTop - (shortWindow ? 12 : 20) - dots.height(),
        dots.width(),
        dots.height());

    m_onboardCollectionView->setGeometry(root->rect());
    m_onboardCollectionView->layout().itemSize = m_onboardCollectionView->size();
    const int page = m_pageControl->currentPage();
    m_onboardCollectionView->reloadData();
    showPage(page);
}

void OnboardVC::showPage(int page)
{
    m_onboardCollectionView->setContentOffset(QPointF(pageOffset(page), 0), Animated::No);
}

qreal OnboardVC::pageOffset(int page) const
{
    const CollectionView* list = m_onboardCollectionView;
    const qreal offset = page * list->width();
    // A mirrored list starts at its right end.
    return isMirrored() ? list->contentSize().width() - list->width() - offset : offset;
}

bool OnboardVC::isMirrored() const
{
    const QWidget* parent = m_onboardCollectionView->parentWidget();
    return parent && parent->layoutDirection() == Qt::RightToLeft;
}

void OnboardVC::nextBtn()
{
    const int page = m_pageControl->currentPage();
    if (page + 1 >= numberOfPages()) {
        finish();
        return;
    }
    m_onboardCollectionView->scrollToItem(
        page + 1, ScrollPosition::CenteredHorizontally, Animated::Yes);
    m_pageControl->setCurrentPage(page + 1);
    m_skip->setHidden(numberOfPages() == page + 2);
}

void OnboardVC::skipBtn()
{
    finish();
}

void OnboardVC::finish()
{
    UserDefaultsManager::shared().setBool(UserDefaultsManager::kOnBoard, true);
    VCRoutes::shared().setRootTabBar();
}

void OnboardVC::updatePageState()
{
    const CollectionView* list = m_onboardCollectionView;
    qreal offset = list->contentOffset().x();
    if (isMirrored())
        offset = pageOffset(0) - offset; // count the pages from the right end
    const double page = std::round(offset / list->width());
    if (!std::isfinite(page) || page < std::numeric_limits<int>::min()
        || page > std::numeric_limits<int>::max())
        return;
    const int current = static_cast<int>(page);
    m_pageControl->setCurrentPage(current);
    const bool last = numberOfPages() == current + 1;
    m_skip->setHidden(last);
    m_nextBtn->setText(
        localized(last ? QStringLiteral("createthumbnail") : QStringLiteral("next")));
}
