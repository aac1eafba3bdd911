#pragma once

#include <memory>
#include <optional>

// What a network probe reports.
struct ReachabilityFlags
{
    bool reachable = false;
    // A connection must be set up first (an on-demand connection, for example).
    bool connectionRequired = false;
};

// Reads the state of the network; nothing when it cannot be read.
class ReachabilityProbe
{
public:
    virtual ~ReachabilityProbe() = default;
    [[nodiscard]] virtual std::optional<ReachabilityFlags> flags() = 0;
};

// Asks the system (QNetworkInformation). Without a backend that knows, the network counts as
// reachable, so the download itself reports a real failure.
class NetworkInformationProbe final : public ReachabilityProbe
{
public:
    [[nodiscard]] std::optional<ReachabilityFlags> flags() override;
};

// The synchronous network test before a template download.
class Reachability
{
public:
    explicit Reachability(std::unique_ptr<ReachabilityProbe> probe);
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    // Wired to NetworkInformationProbe.
    [[nodiscard]] static Reachability& shared();
    [[nodiscard]] static bool isConnectedToNetwork() { return shared().isConnected(); }

    [[nodiscard]] bool isConnected() const;
    // Connected exactly when reachable and no connection has to be set up first.
    [[nodiscard]] static bool isConnected(const std::optional<ReachabilityFlags>& flags);

    // Tests only: a probe of their own for the shared instance.
    void setProbe(std::unique_ptr<ReachabilityProbe> probe);

private:
    std::unique_ptr<ReachabilityProbe> m_probe;
};
