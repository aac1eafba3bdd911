#include "settings/ratepopupvc.h"

#include "model/userdefaultsmanager.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/animator.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/window.h"
#include "settings/blurbackdrop.h"
#include "settings/ratecell.h"
#include "settings/reviewprompt.h"
#include "settings/settingsstyle.h"
#include "settings/supportmailhelper.h"
#include "ui/imagewidget.h"
#include "ui/keywindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kListHeight = 124; // room for a rating name on two lines
constexpr int kPanelPadding = 24;
constexpr int kListInset = 4; // the faces reach nearly to the panel's edges
} // namespace

RatePopupVC::RatePopupVC(ReviewPrompt& review, SupportMailHelper& mail)
    : m_review(review)
    , m_mail(mail)
{ }

ReviewPrompt& RatePopupVC::defaultReview()
{
    return ReviewPrompt::shared();
}

SupportMailHelper& RatePopupVC::defaultMail()
{
    return SupportMailHelper::shared();
}

QSizeF RatePopupVC::itemSize(QSizeF listSize, bool selected)
{
    const qreal width = listSize.width() / 5 - 5 + (selected ? 10 : -7);
    return QSizeF(width, listSize.height());
}

std::unique_ptr<QWidget> RatePopupVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("RatePopupVC"));

    m_mainView = new QWidget(view.get());
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_StyledBackground);
    m_mainView->setStyleSheet(
        QStringLiteral("#mainView { background: white; border-top-left-radius: 28px; "
                       "border-top-right-radius: 28px; }"));

    m_closeBtn =
        SettingsStyle::iconButton(QStringLiteral("closeBtn"), QStringLiteral("close"), m_mainView);
    m_titleLbl =
        new QLabel(SettingsStyle::displayText(localized(QStringLiteral("ratetitle"))), m_mainView);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setWordWrap(true);
    m_titleLbl->setFont(SettingsStyle::font(Device::isPad() ? 26 : 22, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));
    m_subtitleLbl = new QLabel(
        SettingsStyle::displayText(localized(QStringLiteral("ratesubtitle"))), m_mainView);
    m_subtitleLbl->setAlignment(Qt::AlignCenter);
    m_subtitleLbl->setWordWrap(true);
    m_subtitleLbl->setFont(SettingsStyle::font(Device::isPad() ? 17 : 15));
    m_subtitleLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(SettingsStyle::secondaryInk().name()));

    m_collectionView = new CollectionView(m_mainView);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_rateUsBtn = SettingsStyle::primaryButton(QStringLiteral("rateUsBtn"), m_mainView);
    m_rateUsBtn->setText(localized(QStringLiteral("ratenow")));
    return view;
}

void RatePopupVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The dark blur goes behind everything, over the whole screen.
    m_backdrop = new BlurBackdrop(view());
    m_backdrop->lower();
    if (Window* window = currentKeyWindow())
        m_backdrop->capture(window);

    m_collectionView->layout().scrollDirection = ScrollDirection::Horizontal;
    m_collectionView->layout().minimumInteritemSpacing = 0;
    m_collectionView->layout().minimumLineSpacing = 0;
    m_collectionView->setItemCount([this] { return static_cast<int>(rates.size()); });
    m_collectionView->setItemSize([this](int index) {
        return itemSize(QSizeF(m_collectionView->size()), rates.at(index) == selectedRate);
    });
    m_collectionView->setCellBuilder([this](int index) { return makeCell(index); });
    m_collectionView->setOnSelect([this](int index) { selectRate(index); });

    connect(m_closeBtn, &QPushButton::clicked, this, &RatePopupVC::closeBtn);
    connect(m_rateUsBtn, &QPushButton::clicked, this, &RatePopupVC::rateUsBtn);
    setReturnKeyButton(m_rateUsBtn);

    // The panel starts below the screen and springs up when the popup appears.
    m_offset = view()->height() > 0 ? view()->height() : Window::kDefaultSize.height();
}

void RatePopupVC::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    const qreal from = m_offset;
    Animator::animateSpring(
        this, 0.4, 0.8, 0.5, [this, from](qreal progress) { setOffset(from * (1 - progress)); });
}

QWidget* RatePopupVC::makeCell(int index) const
{
    auto* cell = new RateCell;
    const RatePopup rate = rates.at(index);
    cell->lbl()->setText(localized(rawValue(rate)));
    cell->emoji()->setImage(icon(rate));
    cell->configure(rate == selectedRate);
    return cell;
}

void RatePopupVC::setOffset(qreal offset)
{
    m_offset = offset;
    layoutSubviews();
}

void RatePopupVC::layoutSubviews()
{
    QWidget* root = view();
    m_backdrop->setGeometry(root->rect());
    const bool pad = Device::isPad();
    const int width = pad ? qMin(560, root->width()) : root->width();
    const int inner = width - 2 * kPanelPadding;

    const int side = SettingsStyle::headerButtonSide();
    SettingsStyle::place(m_closeBtn, QRect(width - 16 - side, 16, side, side));
    int y = 16 + side + 4;
    const int titleHeight = m_titleLbl->heightForWidth(inner);
    m_titleLbl->setGeometry(kPanelPadding, y, inner, titleHeight);
    y += titleHeight + 8;
    const int subtitleHeight = m_subtitleLbl->heightForWidth(inner);
    m_subtitleLbl->setGeometry(kPanelPadding, y, inner, subtitleHeight);
    y += subtitleHeight + 20;
    m_collectionView->setGeometry(kListInset, y, width - 2 * kListInset, kListHeight);
    centreItems();
    y += kListHeight + 20;
    m_rateUsBtn->setGeometry(kPanelPadding, y, inner, m_rateUsBtn->height());
    y += m_rateUsBtn->height() + 32;

    const int restingTop = root->height() - y;
    m_mainView->setGeometry((root->width() - width) / 2, restingTop + qRound(m_offset), width, y);
    m_collectionView->reloadData();
}

qreal RatePopupVC::itemsWidth(QSizeF listSize)
{
    return 4 * itemSize(listSize, false).width() + itemSize(listSize, true).width();
}

void RatePopupVC::centreItems()
{
    // The items take less than the list's width (the selected one gains 10, the others lose
    // 7 each): the rest is shared by both ends, so the row of faces sits in the middle.
    const QSizeF list(m_collectionView->size());
    const qreal side = std::max<qreal>(0, (list.width() - itemsWidth(list)) / 2);
    m_collectionView->layout().sectionInset = QMarginsF(side, 0, side, 0);
}

void RatePopupVC::selectRate(int index)
{
    if (index < 0 || index >= rates.size())
        return;
    const RatePopup previous = selectedRate;
    selectedRate = rates.at(index);
    const int previousIndex = static_cast<int>(rates.indexOf(previous));
    if (previousIndex == index)
        m_collectionView->reloadItems({ index });
    else
        m_collectionView->reloadItems({ previousIndex, index });
}

void RatePopupVC::slideOut(std::function<void()> then)
{
    Animator::Options options;
    options.duration = 0.3;
    const qreal from = m_offset;
    const qreal to = view()->height();
    Animator::animate(
        this,
        options,
        [this, from, to](qreal progress) { setOffset(from + (to - from) * progress); },
        [then = std::move(then)](bool) {
            if (then)
                then();
        });
}

void RatePopupVC::leave(std::function<void()> afterDismissal)
{
    m_leaving = true;
    slideOut([screen = QPointer<RatePopupVC>(this), afterDismissal = std::move(afterDismissal)] {
        if (screen)
            screen->dismiss(Animated::No, afterDismissal);
    });
}

void RatePopupVC::closeBtn()
{
    if (m_leaving)
        return;
    leave({});
}

bool RatePopupVC::escapeKeyPressed()
{
    closeBtn();
    return true;
}

void RatePopupVC::rateUsBtn()
{
    if (m_leaving)
        return;
    const QString rate = rawValue(selectedRate);
    if (rate == QLatin1String("super") || rate == QLatin1String("good")) {
        // The desktop's review prompt is the browser, or an alert with the address when there
        // is none: it comes once the popup has gone, so that nothing is left over the popup.
        ReviewPrompt* review = &m_review; // outlives the popup
        leave([review] { review->requestReview(); });
    } else {
        SupportMailHelper* mail = &m_mail; // outlives the popup
        leave([mail] { mail->openSupportMail(); });
    }
    UserDefaultsManager::shared().setBool(UserDefaultsManager::kIsRated, true);
}
