#pragma once

#include "platform/ui/viewcontroller.h"

// A set of screens of which the selected one fills the view. No bar is drawn: the app's
// shell draws its own. Screens without a QObject parent are adopted.
class TabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit TabBarController(QObject* parent = nullptr);

    void setViewControllers(const QList<ViewController*>& screens);
    [[nodiscard]] QList<ViewController*> viewControllers() const;

    // -1 when nothing is selected.
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    [[nodiscard]] ViewController* selectedViewController() const;

signals:
    void selectionChanged(int index);

protected:
    void layoutSubviews() override;
    QList<ViewController*> childrenForAppearance() const override;

private:
    int m_selected = -1;
};
