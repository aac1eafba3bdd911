#pragma once

#include "platform/ui/viewcontroller.h"
#include "support/scopedscreens.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <ostream>

// A screen with nothing of its own, for the places a test only needs some screen.
class PlainVC final : public ViewController
{ };

// Runs queued work and deferred deletions until nothing is left.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
