#pragma once

#include <QUrl>

class UrlOpener;

// The app store's review request. The store decides whether its prompt appears at all, so a
// request has no answer. On the desktop it opens the app's review page in the browser.
class ReviewPrompt
{
public:
    ReviewPrompt() = default;
    virtual ~ReviewPrompt() = default;
    ReviewPrompt(const ReviewPrompt&) = delete;
    ReviewPrompt& operator=(const ReviewPrompt&) = delete;

    // The desktop prompt of the process.
    [[nodiscard]] static ReviewPrompt& shared();

    virtual void requestReview() = 0;
};

class DesktopReviewPrompt final : public ReviewPrompt
{
public:
    explicit DesktopReviewPrompt(UrlOpener& opener);

    // The review page of the build (setting "appStoreReviewUrl"); only https is opened.
    [[nodiscard]] static QUrl reviewUrl();

    void requestReview() override;

private:
    UrlOpener& m_opener;
};
