#pragma once

#include <QUrl>

// Opens web and mail addresses outside the app: the system browser or mail program on the
// desktop, a recording fake in tests. Only http, https and mailto addresses are opened.
class UrlOpener
{
public:
    UrlOpener() = default;
    virtual ~UrlOpener() = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // The desktop opener of the process.
    [[nodiscard]] static UrlOpener& shared();

    // False, and nothing opened, for an address that is not a valid http, https or mailto one.
    bool open(const QUrl& url);
    [[nodiscard]] static bool isOpenable(const QUrl& url);

protected:
    virtual bool openValidated(const QUrl& url) = 0;
};

// Hands addresses to the desktop (QDesktopServices).
class DesktopUrlOpener final : public UrlOpener
{
protected:
    bool openValidated(const QUrl& url) override;
};
