#pragma once

#include "ui/indicators/indicatortypes.h"

#include <QPointer>
#include <QString>

#include <optional>

class CustomLoader;

// The one progress overlay of the app. Both operations may be called from any thread: each
// enqueues its work on the main queue (also when called there), so a show followed by a hide
// from one thread take effect in that order.
class Loader
{
public:
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    [[nodiscard]] static Loader& shared();

    // A nil message shows the indicator alone; an empty one keeps a blank message line.
    void showLoader(const std::optional<QString>& message, IndicatorTypes type);
    void hideLoader();

    // The overlay on screen (or created but not shown); main thread only.
    [[nodiscard]] CustomLoader* currentLoader() const;

private:
    Loader() = default;

    QPointer<CustomLoader> m_currentLoader;
};
