#include "app/customtabbarcontroller.h"

#include "app/customnavigationcontroller.h"
#include "app/customtabbarview.h"
#include "app/placeholdertabvc.h"
#include "app/shellshadow.h"
#include "app/tabbarshadow.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/ui/presentationevents.h"
#include "ui/keywindow.h"

#include <QWidget>

namespace {
QPointer<CustomTabBarController>& currentShell()
{
    static auto* const shell = new QPointer<CustomTabBarController>;
    return *shell;
}

constexpr qreal kBarCornerRadius = 20;
} // namespace

CustomTabBarController::CustomTabBarController(
    std::vector<std::unique_ptr<ViewController>> viewControllers,
    int selectedIndex,
    QObject* parent)
    : ViewController(parent)
{
    if (m_tabbarItems.size() != static_cast<qsizetype>(viewControllers.size()))
        qFatal("The number of tab bar items must match the number of view controllers.");
    for (std::unique_ptr<ViewController>& screen : viewControllers) {
        ViewController* raw = screen.release();
        if (raw && !raw->parent())
            raw->setParent(this); // the shell keeps its tabs; containers only borrow them
        m_viewControllers.append(raw);
    }
    m_selectedIndex = selectedIndex;
    connect(&PresentationEvents::shared(),
        &PresentationEvents::transitionEnded,
        this,
        &CustomTabBarController::markTabOnScreenAfterSheet);
}

CustomTabBarController::~CustomTabBarController() = default;

CustomTabBarController* CustomTabBarController::current()
{
    return currentShell().data();
}

QList<ViewController*> CustomTabBarController::viewControllers() const
{
    QList<ViewController*> screens;
    for (const QPointer<ViewController>& screen : m_viewControllers)
        screens.append(screen.data());
    return screens;
}

CustomNavigationController* CustomTabBarController::navController() const
{
    return m_navController.data();
}

int CustomTabBarController::tabBarHeight()
{
    return Device::isPad() ? 100 : 80;
}

void CustomTabBarController::viewDidLoad()
{
    ViewController::viewDidLoad();
    currentShell() = this;
    setupAppearance();
    setupNavigationController();
    setupTabBarView();
}

void CustomTabBarController::viewWillAppear(Animated animated)
{
    ViewController::viewWillAppear(animated);
    setNeedsLayout();
}

void CustomTabBarController::hideTabBar()
{
    if (!m_customTabBarView)
        return;
    m_customTabBarView->setGeometry(0, 0, 0, 0);
    m_customTabBarView->hide();
    m_barShadow->follow(*m_customTabBarView);
}

void CustomTabBarController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    layoutTabBar();
}

void CustomTabBarController::setupAppearance()
{
    QWidget* root = view();
    root->setObjectName(QStringLiteral("tabShellView"));
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, Qt::white);
    root->setPalette(palette);
    new ShellShadow(root); // goes with the view
}

void CustomTabBarController::setupNavigationController()
{
    ViewController* root = m_viewControllers.value(m_selectedIndex).data();
    auto* nav = new CustomNavigationController(root, this);
    nav->setObjectName(QStringLiteral("tabNavigationController"));
    nav->setNavigationBarHidden(true, Animated::No);
    m_navController = nav;
    nav->view()->setParent(view());
    addChildViewController(nav);
    nav->didMoveToParentViewController(this);
}

void CustomTabBarController::setupTabBarView()
{
    m_customTabBarView = new CustomTabBarView(m_tabbarItems, view());
    m_customTabBarView->setDelegate(this);
    m_customTabBarView->setTopCornerRadius(kBarCornerRadius);
    m_barShadow = new TabBarShadow(view());
    m_customTabBarView->setSelectedIndex(m_selectedIndex);
    m_customTabBarView->reloadData();
    m_customTabBarView->raise();
}

void CustomTabBarController::layoutTabBar()
{
    const QSize size = view()->size();
    const int height = tabBarHeight();
    m_customTabBarView->setGeometry(0, size.height() - height, size.width(), height);
    m_customTabBarView->show();
    if (m_navController)
        m_navController->view()->setGeometry(0, 0, size.width(), size.height() - height);
    m_barShadow->follow(*m_customTabBarView);
    m_barShadow->raise();
    m_customTabBarView->raise();
}

void CustomTabBarController::selectTab(int index)
{
    if (index < 0 || index >= m_viewControllers.size())
        return;
    ViewController* screen = m_viewControllers.at(index).data();
    if (!screen)
        return;
    if (index == 1) {
        if (auto* placeholder = qobject_cast<PlaceholderTabVC*>(screen)) {
            // No sheet to show: the bar keeps marking the tab on screen.
            logLine(placeholder->screenName() + QStringLiteral(" is not available."));
        } else {
            m_selectedIndex = index;
            presentNewProject(screen);
        }
    } else {
        m_selectedIndex = index;
        if (m_navController && m_navController->topViewController() != screen)
            m_navController->setViewControllers({ screen }, Animated::No);
    }
    m_customTabBarView->setSelectedIndex(m_selectedIndex);
    m_customTabBarView->reloadData();
}

void CustomTabBarController::markTabOnScreenAfterSheet()
{
    // The new-project sheet marks no tab while it shows; once it has gone, the bar marks the
    // tab whose screen is there.
    const ViewController* sheet = m_viewControllers.value(1).data();
    if (m_selectedIndex != 1 || !m_customTabBarView || (sheet && sheet->presentingViewController()))
        return;
    const int shown = m_navController
        ? static_cast<int>(m_viewControllers.indexOf(m_navController->topViewController()))
        : -1;
    if (shown < 0 || shown == 1)
        return;
    m_selectedIndex = shown;
    m_customTabBarView->setSelectedIndex(m_selectedIndex);
    m_customTabBarView->reloadData();
}

void CustomTabBarController::presentNewProject(ViewController* screen)
{
    ViewController* presenter = currentPresenter();
    if (!presenter)
        return;
    screen->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    presenter->present(screen, Animated::No);
}
