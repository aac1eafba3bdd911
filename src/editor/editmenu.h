#pragma once

#include "platform/view/view.h"

#include <functional>
#include <memory>
#include <vector>

class Button;

// The small dark menu that an element shows over itself ("flip", "delete", "edit"): one shared
// menu for the whole app, like the platform's menu controller. It sits in the view it is shown
// in as that view's top-most subview, points at a spot with its arrow (from above when there is
// room, else from below) and hides itself when an item is chosen. It never shows in an image.
class EditMenu final : public View
{
public:
    struct Item
    {
        QString title;
        std::function<void()> action;
    };

    static constexpr double kBubbleHeight = 36.0;
    static constexpr double kArrowHeight = 7.0;
    static constexpr double kArrowWidth = 16.0;

    EditMenu();
    ~EditMenu() override;

    [[nodiscard]] static const std::shared_ptr<EditMenu>& shared();

    void setMenuItems(std::vector<Item> items);
    [[nodiscard]] const std::vector<Item>& menuItems() const { return m_items; }
    // Shows the menu in `container` pointing at `target` (container coordinates); `owner` is the
    // view the menu speaks for, told apart by isShownFor().
    void showMenu(View& container, QPointF target, const std::shared_ptr<const View>& owner = {});
    void hideMenu();
    [[nodiscard]] bool isMenuVisible() const;
    [[nodiscard]] bool isShownFor(const View* owner) const;
    // The menu's frame in the view it is shown in.
    [[nodiscard]] QRectF menuFrame() const { return frame(); }
    // The item buttons, in order (tests tap them).
    [[nodiscard]] const std::vector<std::shared_ptr<Button>>& itemButtons() const
    {
        return m_buttons;
    }

    void paint(QPainter& painter) const override;

private:
    void rebuildButtons();
    [[nodiscard]] QSizeF bubbleSize() const;
    [[nodiscard]] QRectF bubbleRect() const;

    std::vector<Item> m_items;
    std::vector<std::shared_ptr<Button>> m_buttons;
    std::weak_ptr<const View> m_owner;
    double m_arrowX = 0.0; // in bounds coordinates
    bool m_pointsDown = true;
};
