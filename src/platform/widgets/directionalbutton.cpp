/*
 * Builds the button's icon once at construction and again on each layout-direction change; with an
 * empty icon maker, no icon is ever set.
 */
#include "platform/widgets/directionalbutton.h"

#include <QEvent>

DirectionalButton::DirectionalButton(IconMaker makeIcon, QWidget* parent)
    : QPushButton(parent)
    , m_makeIcon(std::move(makeIcon))
{
    updateIcon();
}

void DirectionalButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        updateIcon();
}

void DirectionalButton::updateIcon()
{
    if (m_makeIcon)
        setIcon(m_makeIcon(layoutDirection()));
}
