#pragma once

#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/firebaseoptions.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HttpClient;
class HttpResult;

enum class RemoteConfigFetchAndActivateStatus {
    successFetchedFromRemote = 0,
    successUsingPreFetchedData = 1,
    error = 2,
};

// The remote-configuration client over its REST shape: an installation (id and auth token) of
// the installations service first, then the fetch of the project's entries, which become the
// active values at once. The installation, the active values and the last fetch time are kept
// in a 0600 file of the private data folder, so a launch within the minimum fetch interval
// uses them without a request. That file is read on a pooled thread as the client is made: a
// fetch asked for meanwhile starts once it is read, and a value asked for meanwhile waits for
// it. Completions run later, on the main thread.
class RemoteConfig : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(
        RemoteConfigFetchAndActivateStatus status, const QString& errorDescription)>;

    // A project's configuration has at most 3,000 parameters. Every value is kept, written to
    // the state file and read back at each launch, where hundreds of thousands of tiny ones
    // would take seconds: a fetch of more fails.
    static constexpr qsizetype kMaxValues = 10'000;

    RemoteConfig(HttpClient& http,
        std::function<FirebaseOptions()> options,
        QString stateFile,
        CloudClock clock);

    // Waits for the state file's last write.
    ~RemoteConfig() override;

    [[nodiscard]] static RemoteConfig& shared();

    void setMinimumFetchInterval(int seconds) { m_minimumFetchIntervalSeconds = seconds; }
    [[nodiscard]] int minimumFetchInterval() const { return m_minimumFetchIntervalSeconds; }

    void fetchAndActivate(Completion completion);
    // The active value of a key; the empty text when there is none. Not const: the first
    // question takes over the kept state.
    [[nodiscard]] QString stringValue(const QString& key);
    [[nodiscard]] std::optional<std::int64_t> lastFetchTime();

private:
    void withInstallation(std::function<void(const QString& error)> next);
    void createInstallation(std::function<void(const QString& error)> next);
    void refreshInstallationToken(std::function<void(const QString& error)> next);
    // What a fetch brought: new entries, or word that the active ones stay.
    struct FetchedConfiguration
    {
        bool unchanged = false;
        QHash<QString, QString> entries;
    };
    void fetch(Completion completion);
    // Reads the answer of a fetch; safe on any thread.
    [[nodiscard]] static Expected<FetchedConfiguration> readFetch(const HttpResult& result);
    // Activates the fetched entries; the status that fetch-and-activate reports for them.
    RemoteConfigFetchAndActivateStatus applyFetch(const FetchedConfiguration& fetched);
    // What the state file keeps.
    struct State
    {
        QString fid;
        QString installationRefreshToken;
        QString authToken;
        std::int64_t authTokenExpiresAt = 0;
        QHash<QString, QString> active;
        std::optional<std::int64_t> lastFetchTime;
    };
    // Reads the state file; safe on any thread.
    [[nodiscard]] static State readStateFile(const QString& path);
    // Takes over the state once the pooled thread has read it, waiting for it if need be.
    void takeKeptState();
    // Once the state is read: takes it over and starts the fetches that waited for it.
    void keptStateRead();
    // Keeps the state in the file, written on a pooled thread; `saved` runs on the main thread
    // once it is written.
    void save(std::function<void()> saved = {}) const;

    HttpClient& m_http;
    std::function<FirebaseOptions()> m_options;
    QString m_stateFile;
    CloudClock m_clock;
    int m_minimumFetchIntervalSeconds = 43'200;
    State m_state;
    struct StateWriter;
    std::shared_ptr<StateWriter> m_writer;
    struct KeptState;
    std::shared_ptr<KeptState> m_kept; // until it is taken over
    QList<Completion> m_fetchesWaitingForState;
};
