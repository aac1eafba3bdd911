/*
 * Runs the whole app inside the test process for end-to-end tests. Building an AppSession installs
 * an application-wide watcher and points HOME and XDG_CONFIG_HOME into the test's data folder.
 * useSampleCloud or useUnreachableCloud then writes endpoint addresses into the settings, and
 * launch() starts the scene. While the app runs, the watcher records each toast text and each
 * screen name as it shows. Free helpers find visible screens by walking presented and child
 * controllers, send synthetic taps, keys and drags, and read the canvas's layers.
 */
#include "e2e/appsession.h"

#include "app/applaunch.h"
#include "app/scenedelegate.h"
#include "editor/stickerview.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "services/imagegenerator.h"
#include "support/scriptedhttpserver.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

namespace {
// The settings keys that all take the same cloud base. The Auth and secure-token keys are set on
// their own because they get different addresses.
const QString kCloudKeys[] = {
    FirebaseEndpoints::kStorageKey,
    FirebaseEndpoints::kInstallationsKey,
    FirebaseEndpoints::kRemoteConfigKey,
    ImageGenerator::kEndpointKey,
};

// Reads the port from the JSON state file whose path is compiled in. A file that won't open, or a
// missing port key, gives 0, which the caller treats as no sample cloud.
int sampleCloudPort()
{
    QFile state(QStringLiteral(QUILLORY_SAMPLE_CLOUD_STATE));
    if (!state.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(state.readAll()).object().value(QLatin1String("port")).toInt();
}

// Depth first: presented screens first, then children, then the screen itself, so the deepest
// match wins. A presented controller is followed only from the screen that presented it. A screen
// matches only when the test passes and its view is loaded and visible.
ViewController* findIn(ViewController* screen, const std::function<bool(ViewController*)>& test)
{
    if (!screen)
        return nullptr;
    if (ViewController* presented = screen->presentedViewController();
        presented && presented->presentingViewController() == screen) {
        if (ViewController* found = findIn(presented, test))
            return found;
    }
    for (ViewController* child : screen->childViewControllers()) {
        if (ViewController* found = findIn(child, test))
            return found;
    }
    if (test(screen) && screen->isViewLoaded() && screen->view()->isVisible())
        return screen;
    return nullptr;
}

} // namespace

// Notes every toast banner that comes on screen, with the text it shows, and every screen
// whose view comes on screen (screens name their views after their class), however briefly.
class AppSession::ShowWatcher final : public QObject
{
public:
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    QStringList messages;
    QStringList screens;

protected:
    // Sees the Show event of every object in the app. An object already noted is skipped, and the
    // event is always passed on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || m_seen.contains(watched))
            return QObject::eventFilter(watched, event);
        const QString name = watched->objectName();
        if (name == QLatin1String("toastView")) {
            remember(watched);
            const auto* label = watched->findChild<QLabel*>(QStringLiteral("toastMessage"));
            // A toast without its label still adds an empty entry, so the list keeps one entry per
            // toast shown.
            messages << (label ? label->text() : QString());
        } else if (name.endsWith(QLatin1String("VC"))) {
            remember(watched);
            screens << name;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The address is dropped when the object is destroyed, so a later object at the same address
    // is noted afresh.
    void remember(QObject* watched)
    {
        m_seen.insert(watched);
        connect(watched, &QObject::destroyed, this, [this, watched] { m_seen.remove(watched); });
    }

    QSet<QObject*> m_seen;
};

// The watcher is built before anything shows, so the first screen is recorded too.
AppSession::AppSession()
    : m_shown(std::make_unique<ShowWatcher>())
{
    // The pictures folder and the export picker's start follow HOME: keep them in the test's
    // own folder.
    qputenv("HOME", testDataFolder().toUtf8());
    // Settings written under the config home then also land inside the test's folder.
    qputenv("XDG_CONFIG_HOME", (testDataFolder() + QStringLiteral("/config")).toUtf8());
}

// The scene goes first, while the watcher still exists. The zero wait then runs one event-loop
// pass, so deletions deferred during teardown happen here.
AppSession::~AppSession()
{
    m_scene.reset();
    QTest::qWait(0);
}

// Returns an error text when either part is missing, and an empty text otherwise. The Auth keys
// get the emulator's bases, and every key in kCloudKeys gets the sample cloud's address.
QString AppSession::useSampleCloud()
{
    const int port = sampleCloudPort();
    if (port <= 0)
        return QStringLiteral("no sample cloud: run the suite through ctest (ctest -L e2e)");
    const QString stateFile = qEnvironmentVariable("QUILLORY_AUTH_EMULATOR_STATE");
    if (const QString error = m_emulator.attach(stateFile); !error.isEmpty())
        return QStringLiteral("no Auth emulator: ") + error;
    // Only an attached emulator lets cleanUpAccounts delete accounts.
    m_emulatorAttached = true;
    m_cloudBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
    UserDefaults& settings = AppSettings::store();
    settings.setString(FirebaseEndpoints::kAuthKey, m_emulator.identityToolkitBase());
    settings.setString(FirebaseEndpoints::kSecureTokenKey, m_emulator.secureTokenBase());
    for (const QString& key : kCloudKeys)
        settings.setString(key, m_cloudBase);
    return {};
}

// The Auth and secure-token keys get a path after the closed address, while the others get the
// bare address. The emulator stays unattached, so cleanUpAccounts does nothing.
void AppSession::useUnreachableCloud()
{
    const QString nowhere =
        QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort());
    UserDefaults& settings = AppSettings::store();
    settings.setString(
        FirebaseEndpoints::kAuthKey, nowhere + QStringLiteral("/identitytoolkit.googleapis.com"));
    settings.setString(FirebaseEndpoints::kSecureTokenKey,
        nowhere + QStringLiteral("/securetoken.googleapis.com"));
    for (const QString& key : kCloudKeys)
        settings.setString(key, nowhere);
    m_cloudBase = nowhere;
}

// False when launchApp gives no scene or the scene has no window.
bool AppSession::launch()
{
    m_scene = launchApp();
    if (!m_scene)
        return false;
    Window* window = m_scene->window();
    if (!window)
        return false;
    // The first window fits the screen, and the offscreen screen is small: the user makes it
    // the phone's size, so every run sees the same screens.
    window->resize(Window::kDefaultSize);
    return true;
}

const QStringList& AppSession::toasts() const
{
    return m_shown->messages;
}

const QStringList& AppSession::shownScreens() const
{
    return m_shown->screens;
}

void AppSession::cleanUpAccounts()
{
    if (m_emulatorAttached)
        m_emulator.deleteAllAccounts();
}

// With no key window there is nothing to search, and the result is null.
ViewController* findVisibleScreen(const std::function<bool(ViewController*)>& test)
{
    Window* window = Window::keyWindow();
    return window ? findIn(window->rootViewController(), test) : nullptr;
}

// QPoint(-1, -1) is the marker for the centre, so that exact point can't be asked for. A failed
// assertion returns from this helper only.
void tap(QWidget* widget, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not on screen";
    const QPoint point = at == QPoint(-1, -1) ? widget->rect().center() : at;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

void tapNamed(ViewController* screen, const QString& objectName)
{
    ASSERT_NE(screen, nullptr);
    // The first visible match of that name, whatever its class.
    QWidget* target = visibleChild(screen->view(), objectName);
    ASSERT_NE(target, nullptr) << "no visible " << objectName.toStdString();
    tap(target);
}

// Each character goes as a press and a release with Key_unknown and the character as text.
// sendEvent delivers them synchronously to the given widget, whatever has focus.
void typeText(QWidget* widget, const QString& text)
{
    ASSERT_NE(widget, nullptr);
    for (const QChar character : text) {
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(widget, &event);
        }
    }
}

// A single point gives a press and a release with no move. Points are rounded to whole pixels.
void drag(QWidget* widget, const QList<QPointF>& points)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_FALSE(points.isEmpty());
    // QTest's events carry rising timestamps, as the gesture recognisers expect.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, points.first().toPoint());
    for (qsizetype i = 1; i < points.size(); ++i)
        QTest::mouseMove(widget, points.at(i).toPoint());
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, points.last().toPoint());
}

// Keeps only the StickerView layers, in the order subviews() gives.
QList<std::shared_ptr<StickerView>> canvasElements(const View& canvas)
{
    QList<std::shared_ptr<StickerView>> elements;
    for (const std::shared_ptr<View>& layer : canvas.subviews()) {
        if (auto element = std::dynamic_pointer_cast<StickerView>(layer))
            elements << element;
    }
    return elements;
}

// For a sticker, its content view is checked; other layers are checked as they are. Layers that
// aren't pictures are ignored, and an empty canvas gives true.
bool everyPictureShown(const View& canvas)
{
    for (const std::shared_ptr<View>& layer : canvas.subviews()) {
        const View* picture = layer.get();
        if (auto element = std::dynamic_pointer_cast<StickerView>(layer))
            picture = element->contentView().get();
        if (const auto* image = dynamic_cast<const ImageView*>(picture);
            image && image->image().isNull())
            return false;
    }
    return true;
}

// A label sticker reading Hi with frame (10, 20, 100, 40) gives the line: text "Hi" at 10,20
// 100x40.
QStringList describeLayers(const View& canvas)
{
    QStringList lines;
    for (const std::shared_ptr<View>& layer : canvas.subviews()) {
        const QRect box = layer->frame().toRect();
        const QString where = QStringLiteral(" at %1,%2 %3x%4")
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height());
        if (auto element = std::dynamic_pointer_cast<StickerView>(layer)) {
            const View* content = element->contentView().get();
            if (const auto* label = dynamic_cast<const Label*>(content))
                lines << QStringLiteral("text \"") + label->text() + QLatin1Char('"') + where;
            else if (const auto* image = dynamic_cast<const ImageView*>(content))
                lines << QStringLiteral("picture ")
                        + (image->image().isNull() ? QStringLiteral("(empty)")
                                                   : QStringLiteral("(shown)"))
                        + where;
            else
                lines << QStringLiteral("element") + where;
        } else if (const auto* image = dynamic_cast<const ImageView*>(layer.get())) {
            // An ImageView that is a layer of its own, not inside a sticker, is reported as the
            // background by its tag.
            lines << QStringLiteral("background tag %1").arg(image->tag()) + where;
        }
        // Transient views (guides, action buttons) are no layers.
    }
    return lines;
}
