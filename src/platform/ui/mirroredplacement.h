#pragma once

#include <QRect>

class QWidget;

// Places a child by its left-to-right frame, mirrored inside its parent when the parent lays
// out right to left.
void placeMirrored(QWidget* child, const QRect& leftToRightFrame);
