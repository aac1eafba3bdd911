#pragma once

#include "app/customtabbarviewdelegate.h"
#include "model/appenums.h"
#include "platform/ui/viewcontroller.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class CustomNavigationController;
class CustomTabBarView;
class TabBarShadow;

// The app's root screen: the current tab's screen inside an embedded navigation stack, and
// the custom bottom bar. The middle item does not switch tabs: it presents the new-project
// sheet over everything. The shell owns its three tab screens, so switching tabs or
// presenting the sheet never frees them.
class CustomTabBarController final : public ViewController, public CustomTabBarViewDelegate
{
    Q_OBJECT
public:
    // The number of screens must match the three tab bar items; anything else stops the app.
    CustomTabBarController(std::vector<std::unique_ptr<ViewController>> viewControllers,
        int selectedIndex,
        QObject* parent = nullptr);
    ~CustomTabBarController() override;

    // The shell whose view loaded last (nothing once it is gone).
    [[nodiscard]] static CustomTabBarController* current();

    [[nodiscard]] CustomTabBarView* customTabBarView() const { return m_customTabBarView; }
    [[nodiscard]] const QList<Tabbar>& tabbarItems() const { return m_tabbarItems; }
    [[nodiscard]] QList<ViewController*> viewControllers() const;
    [[nodiscard]] CustomNavigationController* navController() const;
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }

    // An index outside the tabs is ignored.
    void selectTab(int index) override;

    // Takes the bar out of the way (zero size) until the shell's next layout pass, which comes
    // at the latest when the shell appears again.
    void hideTabBar();

    // The bar's height: 100 points on a pad, 80 on a phone.
    [[nodiscard]] static int tabBarHeight();

protected:
    void viewDidLoad() override;
    void viewWillAppear(Animated animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupAppearance();
    void setupNavigationController();
    void setupTabBarView();
    void layoutTabBar();
    void presentNewProject(ViewController* screen);
    void markTabOnScreenAfterSheet();

    CustomTabBarView* m_customTabBarView = nullptr;
    TabBarShadow* m_barShadow = nullptr;
    QList<Tabbar> m_tabbarItems { Tabbar::templates, Tabbar::newproject, Tabbar::myproject };
    QList<QPointer<ViewController>> m_viewControllers;
    QPointer<CustomNavigationController> m_navController;
    int m_selectedIndex = 0;
};
