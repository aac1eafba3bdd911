#include "settings/sidebarvc.h"

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/navigationcontroller.h"
#include "settings/settingsstyle.h"
#include "settings/sidebarcell.h"
#include "settings/supportmailhelper.h"
#include "ui/appurls.h"
#include "ui/imagewidget.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kMargin = 20;
constexpr int kHeaderTop = 12;
} // namespace

SideBarVC::SideBarVC(AppUrls& urls, SupportMailHelper& mail, CacheCleaner cleaner)
    : m_urls(urls)
    , m_mail(mail)
    , m_cleaner(std::move(cleaner))
{ }

AppUrls& SideBarVC::defaultUrls()
{
    return AppUrls::shared();
}

SupportMailHelper& SideBarVC::defaultMail()
{
    return SupportMailHelper::shared();
}

int SideBarVC::rowHeight()
{
    return Device::isPad() ? 80 : 50;
}

std::unique_ptr<QWidget> SideBarVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("SideBarVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#SideBarVC { background: white; }"));

    m_backBtn = SettingsStyle::backButton(QStringLiteral("backBtn"), view.get());
    m_titleLbl = new QLabel(localized(QStringLiteral("settings")), view.get());
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(SettingsStyle::font(Device::isPad() ? 24 : 18, QFont::DemiBold));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));

    m_appLogo = new ImageWidget(view.get());
    m_appLogo->setObjectName(QStringLiteral("appLogo"));
    m_appLogo->setImage(Assets::image(QStringLiteral("appLogo"), QSize(96, 96)));

    m_nameLbl = new QLabel(QStringLiteral("Quillory"), view.get());
    m_nameLbl->setFont(SettingsStyle::font(Device::isPad() ? 28 : 24, QFont::Bold));
    m_nameLbl->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));
    const QString version = QCoreApplication::applicationVersion();
    m_versionLbl =
        new QLabel(version.isEmpty() ? QString() : QStringLiteral("v") + version, view.get());
    m_versionLbl->setFont(SettingsStyle::font(Device::isPad() ? 16 : 14));
    m_versionLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(SettingsStyle::secondaryInk().name()));

    m_collectionView = new CollectionView(view.get());
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    return view;
}

void SideBarVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    addTapGesture(m_backBtn, [screen = QPointer<SideBarVC>(this)] {
        if (!screen)
            return;
        if (NavigationController* nav = screen->navigationController())
            nav->popViewController(Animated::Yes);
    });

    m_collectionView->layout().minimumLineSpacing = Device::isPad() ? 14 : 10;
    m_collectionView->layout().sectionInset = QMarginsF(0, 4, 0, 24);
    m_collectionView->setItemCount([this] { return static_cast<int>(data.size()); });
    m_collectionView->setItemSize(
        [this](int) { return QSizeF(m_collectionView->width(), rowHeight()); });
    m_collectionView->setCellBuilder([this](int index) { return makeCell(index); });
    m_collectionView->setOnSelect([this](int index) { didSelectSetting(index); });
    m_collectionView->reloadData();
}

QWidget* SideBarVC::makeCell(int index) const
{
    auto* cell = new SideBarCell;
    const SettingsData row = data.at(index);
    cell->setObjectName(rawValue(row) + QStringLiteral("Row"));
    cell->lbl()->setText(localized(rawValue(row)));
    cell->img()->setImage(icon(row));
    return cell;
}

void SideBarVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const bool pad = Device::isPad();
    const int top = kHeaderTop;
    const int side = SettingsStyle::headerButtonSide();
    SettingsStyle::place(m_backBtn, QRect(16, top, side, side));
    m_titleLbl->setGeometry(16 + side + 16, top, width - 2 * (16 + side + 16), side);

    const int logo = pad ? 96 : 72;
    const int logoTop = top + side + (pad ? 32 : 24);
    SettingsStyle::place(m_appLogo, QRect(kMargin, logoTop, logo, logo));
    const int textX = kMargin + logo + 16;
    const int nameHeight = pad ? 36 : 30;
    const int block = nameHeight + 22;
    const int textTop = logoTop + (logo - block) / 2;
    SettingsStyle::place(m_nameLbl, QRect(textX, textTop, width - textX - kMargin, nameHeight));
    SettingsStyle::place(
        m_versionLbl, QRect(textX, textTop + nameHeight, width - textX - kMargin, 22));
    m_nameLbl->setAlignment(SettingsStyle::leading(m_nameLbl) | Qt::AlignVCenter);
    m_versionLbl->setAlignment(SettingsStyle::leading(m_versionLbl) | Qt::AlignVCenter);

    // The list hangs from the logo rather than from the top of the screen.
    const int listTop = m_appLogo->geometry().bottom() + 1 + m_collectionViewTopMargin;
    m_collectionView->setGeometry(0, listTop, width, qMax(0, root->height() - listTop));
    m_collectionView->reloadData();
}

void SideBarVC::didSelectSetting(int index)
{
    if (index < 0 || index >= data.size())
        return;
    switch (data.at(index)) {
    case SettingsData::language:
        VCRoutes::shared().openSelectLanguage();
        break;
    case SettingsData::moreapps:
        m_urls.openMoreApps();
        break;
    case SettingsData::privacypolicy:
        openPrivacyPolicy();
        break;
    case SettingsData::rateus:
        VCRoutes::shared().openRatePopup();
        break;
    case SettingsData::support:
        m_mail.openSupportMail();
        break;
    case SettingsData::clearcache:
        clearCache();
        break;
    }
}

void SideBarVC::openPrivacyPolicy() const
{
    const QUrl url = AppUrls::privacyPolicyUrl();
    const bool web =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    if (!url.isValid() || !web || url.host().isEmpty())
        return; // an address that does not form a web URL does nothing
    m_urls.openInSafari(url);
}

void SideBarVC::clearCache()
{
    // Saved covers and drafts are the user's own work: ask before they go.
    auto question = std::make_unique<AlertController>(
        localized(QStringLiteral("clearcache")), localized(QStringLiteral("clearcacheconfirmmsg")));
    question->addAction(
        { localized(QStringLiteral("cancel")), AlertController::ActionStyle::Cancel, {} });
    QPointer<SideBarVC> self(this);
    question->addAction(
        { localized(QStringLiteral("clear")), AlertController::ActionStyle::Destructive, [self] {
             if (self)
                 self->clearCacheConfirmed();
         } });
    present(std::move(question), Animated::Yes);
}

void SideBarVC::clearCacheConfirmed() const
{
    const bool cleared = m_cleaner.clearCache();
    m_urls.showSimpleAlert(localized(QStringLiteral("clearcache")),
        localized(
            cleared ? QStringLiteral("clearcachemsg") : QStringLiteral("clearcachefailedmsg")));
}
