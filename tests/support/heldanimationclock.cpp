#include "support/heldanimationclock.h"

#include <QCoreApplication>

HeldAnimationClock::HeldAnimationClock()
{
    install();
}

HeldAnimationClock::~HeldAnimationClock()
{
    uninstall();
}

void HeldAnimationClock::moveOn(int milliseconds)
{
    // Animations started since the last turn register with the clock on the event loop.
    QCoreApplication::processEvents();
    m_elapsed += milliseconds;
    advance();
}
