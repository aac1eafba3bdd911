#include "ui/reachability.h"

#include <QNetworkInformation>

std::optional<ReachabilityFlags> NetworkInformationProbe::flags()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::load(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = QNetworkInformation::instance();
    if (!information)
        return ReachabilityFlags { true, false };
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return ReachabilityFlags { false, false };
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        break;
    }
    return ReachabilityFlags { true, false };
}

Reachability::Reachability(std::unique_ptr<ReachabilityProbe> probe)
    : m_probe(std::move(probe))
{ }

Reachability& Reachability::shared()
{
    static Reachability* const instance =
        new Reachability(std::make_unique<NetworkInformationProbe>());
    return *instance;
}

bool Reachability::isConnected() const
{
    return isConnected(m_probe ? m_probe->flags() : std::nullopt);
}

bool Reachability::isConnected(const std::optional<ReachabilityFlags>& flags)
{
    return flags && flags->reachable && !flags->connectionRequired;
}

void Reachability::setProbe(std::unique_ptr<ReachabilityProbe> probe)
{
    m_probe = std::move(probe);
}
