#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// Whether the user lets the app use the picture folder or the camera.
enum class AuthorizationStatus { notDetermined, restricted, denied, authorized, limited };

// What access is asked for: reading the picture folder, only adding pictures to it, the camera.
enum class MediaKind { photoLibraryRead, photoLibraryAddOnly, camera };

// The permission of each kind of media, asked once and remembered.
//
// On the desktop the user gives a one-time consent per kind through a dialog of the app; the
// answer is kept in the settings ("mediaAccess/<kind>": "granted" or "refused"; a deployment
// may write "restricted" there to forbid a kind). The dialog is installed by the interface
// layer (setConsentPrompt); without one, an undecided request is refused and nothing is kept.
// Tests install answers of their own with setBackendForTests.
class MediaAuthorization
{
public:
    using Answer = std::function<void(AuthorizationStatus status)>;
    // Asks the user for one kind; the answer is true when the user allows it, false when they
    // refuse, nothing when they close the question without choosing (it is asked again next
    // time). Main thread.
    using ConsentAnswer = std::function<void(std::optional<bool> granted)>;
    using ConsentPrompt = std::function<void(MediaKind kind, ConsentAnswer)>;

    // Where the statuses come from. `request` must call its answer exactly once, on any
    // thread, at once or later.
    struct Backend
    {
        std::function<AuthorizationStatus(MediaKind kind)> status;
        std::function<void(MediaKind kind, Answer answer)> request;
    };

    MediaAuthorization(const MediaAuthorization&) = delete;
    MediaAuthorization& operator=(const MediaAuthorization&) = delete;

    [[nodiscard]] static MediaAuthorization& shared();

    [[nodiscard]] AuthorizationStatus status(MediaKind kind) const;
    // Asks for access when it has not been decided, else answers with the current status.
    // `done` runs once, later than the call, on the main thread; not at all when `context`
    // (if given) is destroyed before the answer arrives.
    void requestAccess(MediaKind kind, QObject* context, Answer done);

    // The interface layer's consent dialog for the desktop backend.
    void setConsentPrompt(ConsentPrompt prompt);
    // The app's settings page of one kind: on the desktop, the consent dialog again, whose
    // answer replaces the one kept. `done` (optional) hears the status once the page is
    // left, later than the call, on the main thread, unless `context` has gone by then.
    // Tests see the call through setOpenSettingsForTests.
    void openSettings(MediaKind kind, QObject* context = nullptr, Answer done = {});

    // Tests only: answers of their own; an empty backend puts the desktop one back.
    void setBackendForTests(Backend backend);
    void setOpenSettingsForTests(std::function<void(MediaKind kind)> openSettings);

    // Authorised or limited: the picker may be shown.
    [[nodiscard]] static bool allowsAccess(AuthorizationStatus status);
    // The settings key of a kind ("mediaAccess/camera").
    [[nodiscard]] static QString settingsKey(MediaKind kind);

private:
    MediaAuthorization() = default;

    [[nodiscard]] Backend backend() const;
    [[nodiscard]] static AuthorizationStatus desktopStatus(MediaKind kind);
    void desktopRequest(MediaKind kind, Answer answer);
    void askConsent(MediaKind kind, Answer answer);
    // `done` made to answer once, later, on the main thread, while `context` lives.
    [[nodiscard]] static Answer deliveredLater(QObject* context, Answer done);

    Backend m_testBackend;
    std::function<void(MediaKind kind)> m_testOpenSettings;
    ConsentPrompt m_consentPrompt;
};
