#include "platform/ui/mirroredplacement.h"

#include <QWidget>

void placeMirrored(QWidget* child, const QRect& leftToRightFrame)
{
    QWidget* parent = child ? child->parentWidget() : nullptr;
    if (!parent)
        return;
    QRect frame = leftToRightFrame;
    if (parent->layoutDirection() == Qt::RightToLeft)
        frame.moveLeft(parent->width() - leftToRightFrame.right() - 1);
    child->setGeometry(frame);
}
