#include "platform/ui/presentationevents.h"

PresentationEvents& PresentationEvents::shared()
{
    static auto* const instance = new PresentationEvents; // lives as long as the process
    return *instance;
}
