#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <initializer_list>

// Drags the mouse's left button over a widget: pressed at the first point, moved through the
// others, released at the last.
inline void mouseDrag(QWidget* widget, std::initializer_list<QPoint> points)
{
    const QPoint* last = nullptr;
    for (const QPoint& point : points) {
        if (!last)
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
        else
            QTest::mouseMove(widget, point);
        last = &point;
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, *last);
}
