#pragma once

#include <QString>
#include <QUrl>

class UrlOpener;

// Three presentation jobs the screens share: the publisher's page in the app store, the web
// browser for a page of ours, and a one-button alert.
class AppUrls
{
public:
    explicit AppUrls(UrlOpener& opener);
    AppUrls(const AppUrls&) = delete;
    AppUrls& operator=(const AppUrls&) = delete;

    // Wired to the desktop's browser.
    [[nodiscard]] static AppUrls& shared();

    // The publisher's developer page (setting "moreAppsUrl"); an address that is not a valid
    // web address opens nothing.
    void openMoreApps() const;
    // Opens a web page in the browser; without a screen to present from nothing happens.
    void openInSafari(const QUrl& url) const;
    // An alert with the (already localised) title and message and one "OK" button that only
    // closes it, presented from the top-most screen; without one nothing is shown.
    void showSimpleAlert(const QString& title, const QString& message) const;

    // The addresses of the build, kept in the settings.
    [[nodiscard]] static QUrl moreAppsUrl();
    [[nodiscard]] static QUrl privacyPolicyUrl();

private:
    UrlOpener& m_opener;
};
