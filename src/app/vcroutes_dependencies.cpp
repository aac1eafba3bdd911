#include "services/fontmanager.h"
#include "ui/reachability.h"
#include "ui/vcroutes.h"

VCRoutes::Dependencies VCRoutes::dependencies() const
{
    Dependencies wired = m_dependencies;
    if (!wired.installFonts) {
        wired.installFonts = [](const Frame& frame, std::function<void(bool)> completion) {
            FontManager::shared().installTemplateFonts(frame, std::move(completion));
        };
    }
    if (!wired.isConnectedToNetwork)
        wired.isConnectedToNetwork = [] {
            return Reachability::isConnectedToNetwork();
        };
    return wired;
}
