#include "editor/editmenu.h"

#include "platform/view/button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr double kItemPadding = 14.0;
constexpr double kCornerRadius = 9.0;
constexpr double kEdgeInset = 4.0; // kept between the menu and its container's edges
const QColor kBubbleColor(31, 31, 41, 242);

QFont itemFont()
{
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    return font;
}
} // namespace

EditMenu::EditMenu()
{
    setTransient(true);
    setHidden(true);
    setName(QStringLiteral("editMenu"));
}

EditMenu::~EditMenu() = default;

const std::shared_ptr<EditMenu>& EditMenu::shared()
{
    static const auto* const instance = new std::shared_ptr<EditMenu>(std::make_shared<EditMenu>());
    return *instance;
}

void EditMenu::setMenuItems(std::vector<Item> items)
{
    m_items = std::move(items);
    rebuildButtons();
}

void EditMenu::rebuildButtons()
{
    for (const auto& button : m_buttons)
        button->removeFromSuperview();
    m_buttons.clear();
    std::weak_ptr<EditMenu> weakMenu = std::static_pointer_cast<EditMenu>(shared_from_this());
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        auto button = std::make_shared<Button>();
        button->setTitle(m_items[i].title);
        button->setTitleColor(Qt::white);
        button->setFont(itemFont());
        button->setName(QStringLiteral("editMenuItem%1").arg(i));
        button->setTapAction([weakMenu, action = m_items[i].action] {
            if (auto menu = weakMenu.lock())
                menu->hideMenu();
            if (action)
                action();
        });
        addSubview(button);
        m_buttons.push_back(button);
    }
}

QSizeF EditMenu::bubbleSize() const
{
    const QFontMetricsF metrics(itemFont());
    double width = 0.0;
    for (const Item& item : m_items)
        width += std::ceil(metrics.horizontalAdvance(item.title)) + 2 * kItemPadding;
    return { std::max(width, 2 * kCornerRadius + kArrowWidth), kBubbleHeight };
}

QRectF EditMenu::bubbleRect() const
{
    const QSizeF size = bubbleSize();
    return { QPointF(0, m_pointsDown ? 0.0 : kArrowHeight), size };
}

void EditMenu::showMenu(View& container, QPointF target, const std::shared_ptr<const View>& owner)
{
    m_owner = owner;
    const QSizeF bubble = bubbleSize();
    const QSizeF size(bubble.width(), bubble.height() + kArrowHeight);
    const QRectF area = container.bounds();
    // From above when the menu fits there, else from below.
    m_pointsDown = target.y() - size.height() >= area.top();
    const double top = m_pointsDown ? target.y() - size.height() : target.y();
    double left = target.x() - size.width() / 2;
    left = std::min(left, area.right() - kEdgeInset - size.width());
    left = std::max(left, area.left() + kEdgeInset);
    setTransform(QTransform());
    setFrame(QRectF(QPointF(left, top), size));
    // The arrow keeps pointing at the target when the menu had to move along the edge.
    m_arrowX = std::clamp(target.x() - left,
        kCornerRadius + kArrowWidth / 2,
        size.width() - kCornerRadius - kArrowWidth / 2);
    const QRectF bubbleArea = bubbleRect();
    double x = bubbleArea.left();
    const QFontMetricsF metrics(itemFont());
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const double width =
            std::ceil(metrics.horizontalAdvance(m_items[i].title)) + 2 * kItemPadding;
        m_buttons[i]->setFrame(QRectF(x, bubbleArea.top(), width, bubbleArea.height()));
        x += width;
    }
    container.addSubview(shared_from_this());
    setHidden(false);
}

void EditMenu::hideMenu()
{
    setHidden(true);
    removeFromSuperview();
    m_owner.reset();
}

bool EditMenu::isMenuVisible() const
{
    return superview() != nullptr && !isHidden();
}

bool EditMenu::isShownFor(const View* owner) const
{
    const auto current = m_owner.lock();
    return isMenuVisible() && current && current.get() == owner;
}

void EditMenu::paint(QPainter& painter) const
{
    const QRectF bubble = bubbleRect();
    QPainterPath path;
    path.addRoundedRect(bubble, kCornerRadius, kCornerRadius);
    QPolygonF arrow;
    if (m_pointsDown) {
        arrow << QPointF(m_arrowX - kArrowWidth / 2, bubble.bottom() - 0.5)
              << QPointF(m_arrowX, bubble.bottom() + kArrowHeight)
              << QPointF(m_arrowX + kArrowWidth / 2, bubble.bottom() - 0.5);
    } else {
        arrow << QPointF(m_arrowX - kArrowWidth / 2, bubble.top() + 0.5)
              << QPointF(m_arrowX, bubble.top() - kArrowHeight)
              << QPointF(m_arrowX + kArrowWidth / 2, bubble.top() + 0.5);
    }
    QPainterPath arrowPath;
    arrowPath.addPolygon(arrow);
    path = path.united(arrowPath);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawPath(path.translated(0, 1.5)); // a soft drop shadow under the bubble
    painter.setBrush(kBubbleColor);
    painter.drawPath(path);

    painter.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
    for (std::size_t i = 1; i < m_buttons.size(); ++i) {
        const double x = m_buttons[i]->frame().left();
        painter.drawLine(QPointF(x, bubble.top() + 9), QPointF(x, bubble.bottom() - 9));
    }
}
