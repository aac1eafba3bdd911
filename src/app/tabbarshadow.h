#pragma once

#include "app/softshadow.h"

#include <QWidget>

class CustomTabBarView;

// The tab bar's shadow (black, opacity 0.3, radius 10, no offset), drawn over the tab's screen
// just under the bar. It lets every click through.
class TabBarShadow final : public QWidget
{
    Q_OBJECT
public:
    explicit TabBarShadow(QWidget* parent);

    // Covers the bar and the shadow's spread around it; hidden while the bar is.
    void follow(const CustomTabBarView& bar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SoftShadow m_shadow;
    QSize m_shadowSize;
};
