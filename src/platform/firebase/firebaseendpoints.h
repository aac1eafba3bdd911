#pragma once

#include "platform/deploymentsettings.h"
#include "platform/expected.h"
#include "platform/http/httpclient.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

// Where the cloud services live. Each base URL is a setting (scheme, host, optional port and
// path prefix, so an emulator can stand in); it must be https, or http on a loopback host.
namespace FirebaseEndpoints {
inline const QString kAuthKey = QStringLiteral("authEndpoint");
inline const QString kSecureTokenKey = QStringLiteral("secureTokenEndpoint");
inline const QString kStorageKey = QStringLiteral("storageEndpoint");
inline const QString kInstallationsKey = QStringLiteral("installationsEndpoint");
inline const QString kRemoteConfigKey = QStringLiteral("remoteConfigEndpoint");
inline const QString kIdleTimeoutKey = DeploymentSettings::kCloudIdleTimeoutKey;
inline const QString kTotalTimeoutKey = DeploymentSettings::kCloudTotalTimeoutKey;

[[nodiscard]] Expected<QUrl> auth();
[[nodiscard]] Expected<QUrl> secureToken();
[[nodiscard]] Expected<QUrl> storage();
[[nodiscard]] Expected<QUrl> installations();
[[nodiscard]] Expected<QUrl> remoteConfig();
// The base URL of a setting, checked as above.
[[nodiscard]] Expected<QUrl> fromSetting(const QString& key, const QString& fallback);

// https anywhere, http only towards this machine.
[[nodiscard]] bool isAllowedUrl(const QUrl& url);
[[nodiscard]] bool isLoopbackHost(const QString& host);
// Base URL + path (already escaped) + query (already escaped), parsed strictly.
[[nodiscard]] QUrl join(
    const QUrl& base, const QByteArray& escapedPath, const QByteArray& escapedQuery = {});

// The largest answer of the sign-in, token and installation services: small JSON objects of a
// user id and a few tokens (an ID token with all its claims is a few kilobytes). They are read
// in one go, so anything larger is refused from its head.
inline constexpr qint64 kMaxAnswerBytes = 64 * 1024;
// The largest answer of the remote-configuration service: its values hold at most a million
// characters, which JSON escapes can make six times as long. It is read on a pooled thread.
inline constexpr qint64 kMaxConfigurationBytes = 8 * 1024 * 1024;

[[nodiscard]] int idleTimeoutMs();
[[nodiscard]] int totalTimeoutMs();
// A GET of `url` with the two time-outs and kMaxAnswerBytes: every cloud request starts from
// this.
[[nodiscard]] HttpRequest request(const QUrl& url);
} // namespace FirebaseEndpoints

// Milliseconds since the epoch; injected so tests control time.
using CloudClock = std::function<std::int64_t()>;
[[nodiscard]] CloudClock systemCloudClock();
