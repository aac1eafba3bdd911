#pragma once

#include "app/splashlogoview.h"
#include "platform/ui/viewcontroller.h"

#include <QPointer>

#include <functional>

// The first screen of every launch: it starts the cloud sign-in without waiting for it, grows
// the logo from nothing to full size in half a second, and a second later has the router put
// the next screen in its place: the language screen on the first launch, the tab shell after.
class SplashVC final : public ViewController
{
    Q_OBJECT
public:
    using SignIn = std::function<void()>;

    static constexpr double kLogoAnimationSeconds = 0.5;
    static constexpr int kPauseMilliseconds = 1000;

    // An empty sign-in takes the cloud's (FirebaseManager).
    explicit SplashVC(SignIn signIn = {}, QObject* parent = nullptr);
    ~SplashVC() override;

    // The logo in the middle of the screen.
    [[nodiscard]] SplashLogoView* appLogo() const { return m_appLogo.data(); }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void animationDidComplete();

    SignIn m_signIn;
    QPointer<SplashLogoView> m_appLogo;
};
