#include "app/splashvc.h"

#include "app/splashlogoview.h"
#include "platform/assets.h"
#include "platform/mainqueue.h"
#include "platform/ui/animator.h"
#include "services/firebasemanager.h"
#include "ui/vcroutes.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

namespace {
// A white page that turns a faint lavender towards the bottom.
class SplashBackground final : public QWidget
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        Q_UNUSED(event);
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        QColor tint = Assets::color(QStringLiteral("AccentColor"));
        tint.setAlphaF(0.09);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(0.55, Qt::white);
        gradient.setColorAt(1, tint);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect(), gradient);
    }
};
} // namespace

SplashVC::SplashVC(SignIn signIn, QObject* parent)
    : ViewController(parent)
    , m_signIn(std::move(signIn))
{
    if (!m_signIn)
        m_signIn = [] {
            FirebaseManager::shared().signIn();
        };
}

SplashVC::~SplashVC() = default;

std::unique_ptr<QWidget> SplashVC::loadView()
{
    auto view = std::make_unique<SplashBackground>();
    view->setObjectName(QStringLiteral("splashView"));
    m_appLogo = new SplashLogoView(view.get());
    return view;
}

void SplashVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_signIn(); // not awaited: sign-in and the index refresh go on in the background
    m_appLogo->setScale(0);
    viewDidLayoutSubviews();
    Animator::Options options;
    options.duration = kLogoAnimationSeconds;
    options.curve = AnimationCurve::EaseInOut;
    QPointer<SplashLogoView> logo = m_appLogo;
    Animator::animate(
        m_appLogo,
        options,
        [logo](qreal progress) {
            if (logo)
                logo->setScale(progress);
        },
        [this](bool) { animationDidComplete(); });
}

void SplashVC::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    if (!m_appLogo || !isViewLoaded())
        return;
    // The logo itself sits on the centre of the screen; the name hangs below it.
    const QSize size = m_appLogo->sizeHint();
    const QPoint centre = view()->rect().center();
    const int side = SplashLogoView::logoSide();
    m_appLogo->setGeometry(
        centre.x() - size.width() / 2, centre.y() - side / 2, size.width(), size.height());
}

void SplashVC::animationDidComplete()
{
    if (m_appLogo)
        m_appLogo->setScale(1);
    // A splash screen that has gone by then (its window closed) installs nothing.
    MainQueue::after(kPauseMilliseconds, [self = QPointer<SplashVC>(this)] {
        if (self)
            VCRoutes::shared().setRootAfterSplash();
    });
}
