#pragma once

#include <QObject>

#include <functional>

// The photo library's answer to a request for adding pictures, in the platform's order.
enum class PhotoAccessStatus { notDetermined, restricted, denied, authorized, limited };

// Asks for permission to add pictures to the photo library. The answer always comes later, on
// the main thread, and not at all once `context` is gone.
using PhotoAccessRequest =
    std::function<void(QObject* context, std::function<void(PhotoAccessStatus)> done)>;

// The request of the desktop's media authorisation.
[[nodiscard]] PhotoAccessRequest desktopPhotoAccessRequest();
