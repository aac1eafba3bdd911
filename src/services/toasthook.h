#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

// What the toast function asks the screen layer to show.
struct ToastRequest
{
    QImage icon; // null: no icon
    QString message;
    QFont font;
    bool atBottom = false;
    QColor background;
    QColor textColor;
    double delay = 0.0; // seconds between sliding in and sliding out
    qreal borderWidth = 0.0;
    QColor borderColor;
};

// The core layer cannot show widgets: the interface layer installs the presenter of toasts
// at start-up. Without one, a toast is not seen.
namespace ToastHook {
using Presenter = std::function<void(const ToastRequest& request)>;
void install(Presenter presenter);
[[nodiscard]] bool isInstalled();
void show(const ToastRequest& request);
} // namespace ToastHook
