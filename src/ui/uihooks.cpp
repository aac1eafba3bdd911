#include "ui/uihooks.h"

#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"
#include "platform/urlopener.h"
#include "platform/widgets/mediaconsentprompt.h"
#include "services/toasthook.h"
#include "ui/keywindow.h"
#include "ui/toastview.h"
#include "ui/unopenedaddressalert.h"

#include <QWidget>

namespace {
void presentToast(const ToastRequest& request)
{
    ViewController* presenter = currentPresenter();
    QWidget* host = presenter ? presenter->view() : nullptr;
    if (!host) {
        // No screen: the banner runs in a view that is in no window, so nothing is seen.
        host = new QWidget;
        host->resize(Window::kDefaultSize);
    }
    const bool ownsHost = !presenter;
    ToastView::showToast(host, request);
    if (ownsHost) {
        // The detached host goes when its banner has removed itself.
        if (auto* toast = host->findChild<ToastView*>())
            QObject::connect(toast, &QObject::destroyed, host, &QObject::deleteLater);
    }
}
} // namespace

void installUiHooks()
{
    ToastHook::install(presentToast);
    installMediaConsentPrompt(currentPresenter);
    UrlOpener::shared().setFallback(UnopenedAddressAlert::show);
}
