#pragma once

#include <QObject>

// Tells whoever waits for the screens to come to rest (to present the next alert) that a
// presentation or a dismissal has just ended, so that nobody needs to look again and again.
class PresentationEvents final : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static PresentationEvents& shared();

signals:
    // A screen finished appearing over another, or finished going away.
    void transitionEnded();

private:
    PresentationEvents() = default;
};
