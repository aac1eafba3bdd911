#include "services/toasthook.h"

namespace {
ToastHook::Presenter& presenter()
{
    static auto* const installed = new ToastHook::Presenter;
    return *installed;
}
} // namespace

void ToastHook::install(Presenter presenter)
{
    ::presenter() = std::move(presenter);
}

bool ToastHook::isInstalled()
{
    return static_cast<bool>(presenter());
}

void ToastHook::show(const ToastRequest& request)
{
    if (const Presenter& show = presenter())
        show(request);
}
