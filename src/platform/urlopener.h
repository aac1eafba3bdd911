#pragma once

#include <QUrl>

#include <functional>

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
    // A valid address that the desktop has no program for (no browser, no mail program) goes
    // to the fallback, so that the user still gets it; the answer is false then too.
    bool open(const QUrl& url);
    [[nodiscard]] static bool isOpenable(const QUrl& url);

    using Fallback = std::function<void(const QUrl& url)>;
    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }

protected:
    virtual bool openValidated(const QUrl& url) = 0;

private:
    Fallback m_fallback;
};

// Hands addresses to the desktop (QDesktopServices).
class DesktopUrlOpener final : public UrlOpener
{
protected:
    bool openValidated(const QUrl& url) override;
};
