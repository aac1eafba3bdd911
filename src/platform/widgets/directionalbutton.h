#pragma once

#include <QIcon>
#include <QPushButton>

#include <functional>

// A push button whose icon is made for the button's layout direction (an arrow that points
// along the reading direction), and made again whenever that direction changes.
class DirectionalButton final : public QPushButton
{
public:
    using IconMaker = std::function<QIcon(Qt::LayoutDirection direction)>;

    DirectionalButton(IconMaker makeIcon, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateIcon();

    IconMaker m_makeIcon;
};
