#include "platform/mediaauthorization.h"

#include "platform/appsettings.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

namespace {
const QString kGranted = QStringLiteral("granted");
const QString kRefused = QStringLiteral("refused");
const QString kRestricted = QStringLiteral("restricted");
} // namespace

MediaAuthorization& MediaAuthorization::shared()
{
    static MediaAuthorization* const instance = new MediaAuthorization;
    return *instance;
}

bool MediaAuthorization::allowsAccess(AuthorizationStatus status)
{
    return status == AuthorizationStatus::authorized || status == AuthorizationStatus::limited;
}

QString MediaAuthorization::settingsKey(MediaKind kind)
{
    switch (kind) {
    case MediaKind::photoLibraryRead:
        return QStringLiteral("mediaAccess/photoLibrary");
    case MediaKind::photoLibraryAddOnly:
        return QStringLiteral("mediaAccess/photoLibraryAddOnly");
    case MediaKind::camera:
        return QStringLiteral("mediaAccess/camera");
    }
    return QStringLiteral("mediaAccess/unknown");
}

AuthorizationStatus MediaAuthorization::status(MediaKind kind) const
{
    return backend().status(kind);
}

MediaAuthorization::Answer MediaAuthorization::deliveredLater(QObject* context, Answer done)
{
    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    // The backend may answer on any thread and, if it is faulty, more than once: only the
    // first answer counts, and it always reaches the caller later, on the main thread.
    auto answered = std::make_shared<std::atomic_bool>(false);
    return [guarded, guard, answered, done = std::move(done)](AuthorizationStatus status) {
        if (answered->exchange(true))
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guarded, guard, done, status] {
                if (guarded && guard.isNull())
                    return;
                if (done)
                    done(status);
            },
            Qt::QueuedConnection);
    };
}

void MediaAuthorization::requestAccess(MediaKind kind, QObject* context, Answer done)
{
    backend().request(kind, deliveredLater(context, std::move(done)));
}

void MediaAuthorization::setConsentPrompt(ConsentPrompt prompt)
{
    m_consentPrompt = std::move(prompt);
}

void MediaAuthorization::openSettings(MediaKind kind, QObject* context, Answer done)
{
    Answer answer = done ? deliveredLater(context, std::move(done)) : Answer {};
    if (m_testOpenSettings) {
        m_testOpenSettings(kind);
        if (answer)
            answer(status(kind));
        return;
    }
    if (desktopStatus(kind) == AuthorizationStatus::restricted) {
        // The deployment decides, not the user.
        if (answer)
            answer(AuthorizationStatus::restricted);
        return;
    }
    askConsent(kind, std::move(answer));
}

void MediaAuthorization::setBackendForTests(Backend backend)
{
    m_testBackend = std::move(backend);
}

void MediaAuthorization::setOpenSettingsForTests(std::function<void(MediaKind kind)> openSettings)
{
    m_testOpenSettings = std::move(openSettings);
}

MediaAuthorization::Backend MediaAuthorization::backend() const
{
    if (m_testBackend.status && m_testBackend.request)
        return m_testBackend;
    auto* self = const_cast<MediaAuthorization*>(this);
    return Backend {
        &MediaAuthorization::desktopStatus,
        [self](MediaKind kind, Answer answer) { self->desktopRequest(kind, std::move(answer)); },
    };
}

AuthorizationStatus MediaAuthorization::desktopStatus(MediaKind kind)
{
    const QString kept = AppSettings::string(settingsKey(kind), QString());
    if (kept == kGranted)
        return AuthorizationStatus::authorized;
    if (kept == kRefused)
        return AuthorizationStatus::denied;
    if (kept == kRestricted)
        return AuthorizationStatus::restricted;
    return AuthorizationStatus::notDetermined;
}

void MediaAuthorization::desktopRequest(MediaKind kind, Answer answer)
{
    const AuthorizationStatus current = desktopStatus(kind);
    if (current != AuthorizationStatus::notDetermined) {
        answer(current);
        return;
    }
    askConsent(kind, std::move(answer));
}

void MediaAuthorization::askConsent(MediaKind kind, Answer answer)
{
    if (!m_consentPrompt) {
        logLine(QStringLiteral("Media access refused: no consent dialog for ") + settingsKey(kind));
        if (answer)
            answer(AuthorizationStatus::denied);
        return;
    }
    m_consentPrompt(kind, [kind, answer = std::move(answer)](std::optional<bool> granted) {
        // Closed without a choice: whatever was kept stays, and an open question is asked
        // again next time.
        if (granted) {
            AppSettings::store().setString(settingsKey(kind), *granted ? kGranted : kRefused);
            AppSettings::store().synchronize();
        }
        if (answer)
            answer(desktopStatus(kind));
    });
}
