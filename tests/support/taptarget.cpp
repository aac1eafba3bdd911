#include "support/taptarget.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

TapTarget::TapTarget(QWidget* parent, QPoint topLeft)
    : QPushButton(QStringLiteral("Open"), parent)
{
    setGeometry(QRect(topLeft, QSize(200, 60)));
    show();
    connect(this, &QPushButton::clicked, this, [this] { ++landed; });
}

void TapTarget::wheelEvent(QWheelEvent* event)
{
    ++landed;
    event->accept();
}

int inputsLanded(TapTarget* target)
{
    const int before = target->landed;
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_Space);
    const QPointF at = target->rect().center();
    QWheelEvent wheel(at,
        target->mapToGlobal(at),
        QPoint(),
        QPoint(0, 120),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QApplication::sendEvent(target, &wheel);
    return target->landed - before;
}
