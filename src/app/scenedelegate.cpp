#include "app/scenedelegate.h"

#include "app/appdelegate.h"
#include "app/firstwindowgeometry.h"
#include "app/splashvc.h"
#include "platform/device.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr QSize kPadWindowSize { 768, 1024 };
} // namespace

SceneDelegate::SceneDelegate(QObject* parent)
    : QObject(parent)
{
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
                sceneDidEnterBackground();
        });
}

SceneDelegate::~SceneDelegate()
{
    delete m_window.data();
}

void SceneDelegate::sceneWillConnect()
{
    if (m_window)
        return;
    m_window = new Window;
    m_window->setWindowTitle(QStringLiteral("Quillory"));
    // A phone, or a pad held upright, as far as the screen has room for it.
    const QSize preferred = Device::isPad() ? kPadWindowSize : Window::kDefaultSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    m_window->setGeometry(FirstWindowGeometry::geometry(preferred, area));
    m_window->setRootViewController(Storyboard::main().make<SplashVC>());
    m_window->makeKeyAndVisible();
}

void SceneDelegate::sceneDidEnterBackground()
{
    AppDelegate::shared().saveContext();
}
