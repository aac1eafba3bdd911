#pragma once

class RemoteConfig;

// Holds the remote-configuration client that the launch fetches and activates and from which
// the text-to-image request reads its access header.
class RemoteConfigManager
{
public:
    static constexpr int kMinimumFetchInterval = 900; // seconds

    // Gives the client its minimum fetch interval; nothing else is set.
    explicit RemoteConfigManager(RemoteConfig& remoteConfig);
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    [[nodiscard]] static RemoteConfigManager& shared();

    // Fetches and activates once; the completion only prints.
    void fetchRemoteConfig();

    RemoteConfig& remoteConfig;
};
