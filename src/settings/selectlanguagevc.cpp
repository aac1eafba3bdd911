#include "settings/selectlanguagevc.h"

#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/layoutdirection.h"
#include "platform/ui/navigationcontroller.h"
#include "settings/languagecell.h"
#include "settings/settingsstyle.h"
#include "ui/vcroutes.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kHeaderTop = 12;
constexpr int kBottomMargin = 24;
} // namespace

SelectLanguageVC::SelectLanguageVC(QObject* parent)
    : ViewController(parent)
{ }

void SelectLanguageVC::setInputs(const SelectLanguageInputs& inputs)
{
    startLanguageScreen = inputs.startLanguageScreen;
}

std::unique_ptr<QWidget> SelectLanguageVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("SelectLanguageVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#SelectLanguageVC { background: white; }"));

    m_backBtn = SettingsStyle::backButton(QStringLiteral("backBtn"), view.get());
    m_titleLbl = new QLabel(view.get());
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(SettingsStyle::font(Device::isPad() ? 30 : 24, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));
    m_languageCollectionView = new CollectionView(view.get());
    m_languageCollectionView->setObjectName(QStringLiteral("languageCollectionView"));
    m_nextBtn = SettingsStyle::primaryButton(QStringLiteral("nextBtn"), view.get());
    m_nextBtn->hide();
    return view;
}

void SelectLanguageVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupView();
}

void SelectLanguageVC::setupView()
{
    // The next button's corner radius (20) is part of its style.
    if (startLanguageScreen) {
        m_nextBtn->show();
        m_backBtn->hide();
        m_titleFromViewLeading = true;
    } else {
        m_nextBtn->hide();
        m_listPastBottom = true;
    }
    connect(m_nextBtn, &QPushButton::clicked, this, [] { VCRoutes::shared().openOnboarding(); });
    setReturnKeyButton(m_nextBtn); // pressed only in the first-launch mode, where it shows
    connect(m_backBtn, &QPushButton::clicked, this, [this] {
        if (NavigationController* nav = navigationController())
            nav->popViewController(Animated::Yes);
    });

    CollectionView* list = m_languageCollectionView;
    list->layout().minimumLineSpacing = 0;
    list->layout().sectionInset = QMarginsF(0, 8, 0, 20);
    list->setItemCount([] { return static_cast<int>(allCases<Languages>().size()); });
    list->setItemSize([list](int) { return QSizeF(list->width(), kRowHeight); });
    list->setCellBuilder([this](int row) { return makeCell(row); });
    list->setOnSelect([this](int row) { selectLanguage(row); });
    updateTexts();
    list->reloadData();
}

void SelectLanguageVC::updateTexts()
{
    m_titleLbl->setText(localized(QStringLiteral("selectlanguage")));
    m_nextBtn->setText(localized(QStringLiteral("next")));
}

QWidget* SelectLanguageVC::makeCell(int row) const
{
    auto* cell = new LanguageCell;
    const Languages language = allCases<Languages>().at(row);
    cell->lbl()->setText(QStringLiteral(" ") + flag(language) + displayName(language));
    cell->setCurrent(Localizer::shared().currentLanguage() == rawValue(language));
    return cell;
}

void SelectLanguageVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const int height = root->height();
    const int side = SettingsStyle::headerButtonSide();
    SettingsStyle::place(m_backBtn, QRect(16, kHeaderTop, side, side));
    const int titleX = m_titleFromViewLeading ? 20 : 16 + side + 12;
    const int titleTop = m_titleFromViewLeading ? kHeaderTop + 16 : kHeaderTop;
    SettingsStyle::place(m_titleLbl, QRect(titleX, titleTop, width - titleX - 20, side));
    m_titleLbl->setAlignment(SettingsStyle::leading(m_titleLbl) | Qt::AlignVCenter);

    const int buttonWidth = width - 40; // as wide as the rows' cards above it
    const int buttonTop = height - kBottomMargin - m_nextBtn->height();
    m_nextBtn->setGeometry((width - buttonWidth) / 2, buttonTop, buttonWidth, m_nextBtn->height());

    const int listTop = titleTop + side + 12;
    const int listBottom = m_listPastBottom ? height + 10 : buttonTop - 12;
    m_languageCollectionView->setGeometry(0, listTop, width, qMax(0, listBottom - listTop));
    m_languageCollectionView->reloadData();
}

void SelectLanguageVC::selectLanguage(int row)
{
    const QList<Languages> languages = allCases<Languages>();
    if (row < 0 || row >= languages.size())
        return;
    const QString code = rawValue(languages.at(row));
    Localizer::shared().setCurrentLanguage(code);
    applyLayoutDirection(code);
    m_languageCollectionView->reloadData();
    if (!startLanguageScreen) {
        // The whole interface is built again in the new language; this screen goes with it.
        VCRoutes::shared().setRootTabBar();
        return;
    }
    updateTexts();
    setNeedsLayout();
}

void SelectLanguageVC::applyLayoutDirection(const QString& code)
{
    LayoutDirection::shared().applyForLanguage(code);
}
