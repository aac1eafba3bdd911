#pragma once

// A catalogue template opened in the editor the way the app opens one it has stored: its design
// file in the documents folder, its pictures as files in the image cache under the template's
// asset URLs (as a first opening leaves them), the router's open route, the editor's canvas
// build and the pictures decoded from those files, then the window's first paint. The design is
// the realistic canvas's: a 2560 x 1440 photo background and layers of titles, photos (JPEG)
// and transparent stickers (PNG) in turn, each picture a file of its own. The window shows the
// canvas at half its size. Fonts are the installed ones; nothing goes to the network.

#include "editor/editorscreens.h"
#include "editor/editvc.h"
#include "editor/stickerview.h"
#include "model/child.h"
#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/documentpaths.h"
#include "platform/imagediskcache.h"
#include "platform/imageloader.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "platform/view/imageview.h"
#include "platform/widgets/viewhost.h"
#include "services/firebasemanager.h"
#include "store/datamanager.h"
#include "support/measures.h"
#include "support/realisticcanvas.h"
#include "ui/vcroutes.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

namespace bench {

// The editor is widgets: a QApplication for the whole run, made before anything else, with
// its data folder in a temporary folder of its own.
inline void ensureEditorApplication()
{
    if (QCoreApplication::instance())
        return;
    static QTemporaryDir home;
    qputenv("QUILLORY_HOME", home.path().toUtf8());
    ensureApplicationOf<QApplication>();
}

inline const QString kCategory = QStringLiteral("Travel");
constexpr int kTemplateNumber = 1;
// Room for the canvas at half its size (1280 x 720 points) between the editor's bars.
constexpr QSize kEditorWindow(1304, 896);

// One layer of the design by its number, where realisticCanvas puts it: titles, photos and
// stickers in turn.
inline QJsonObject designLayer(int index)
{
    static const char* const families[] = {
        "Bebas Neue", "Lato", "Cabin", "Lobster Two", "League Spartan", "Quicksand"
    };
    QRandomGenerator random(quint32(1000 + index));
    const QPointF centre(200 + random.bounded(2160), 150 + random.bounded(1140));
    QJsonObject layer { { "name", QStringLiteral("Layer %1").arg(index) } };
    const auto place = [&](QSizeF size) {
        layer.insert("x", centre.x() - size.width() / 2);
        layer.insert("y", centre.y() - size.height() / 2);
        layer.insert("width", size.width());
        layer.insert("height", size.height());
    };
    const auto picture = [&](QSizeF size, const QString& source, const char* scaleMode) {
        layer.insert("type", "RECTANGLE");
        place(size);
        layer.insert("fills",
            QJsonArray { QJsonObject {
                { "type", "IMAGE" }, { "src", source }, { "scaleMode", scaleMode } } });
    };
    switch (index % 3) {
    case 0: {
        const double fontSize = 60 + random.bounded(61);
        layer.insert("type", "TEXT");
        place(QSizeF(1100, 220));
        layer.insert("characters", QStringLiteral("Summer Road Trip %1").arg(index + 1));
        layer.insert("fontSize", int(fontSize));
        layer.insert("fontName",
            QJsonObject { { "family", families[(index / 3) % 6] },
                { "style", index % 2 == 0 ? "Bold" : "Regular" } });
        layer.insert("textAlignHorizontal", "CENTER");
        layer.insert("fills",
            QJsonArray { QJsonObject { { "type", "SOLID" },
                { "color",
                    QJsonObject { { "r", 1 }, { "g", 0.85 }, { "b", 0.2 }, { "a", 1 } } } } });
        break;
    }
    case 1:
        picture(QSizeF(520, 520), QStringLiteral("images/photo %1.jpg").arg(index), "FILL");
        break;
    default:
        picture(QSizeF(380, 380), QStringLiteral("images/sticker %1.png").arg(index), "FIT");
        break;
    }
    return layer;
}

// The design file: the background picture first, then the layers.
inline QByteArray designFile(int layers)
{
    QJsonArray children { QJsonObject { { "name", "Background" },
        { "type", "RECTANGLE" },
        { "x", 0 },
        { "y", 0 },
        { "width", kCanvasSize.width() },
        { "height", kCanvasSize.height() },
        { "fills",
            QJsonArray { QJsonObject { { "type", "IMAGE" },
                { "src", "images/background.jpg" },
                { "scaleMode", "FILL" } } } } } };
    for (int i = 0; i < layers; ++i)
        children.append(designLayer(i));
    return QJsonDocument(QJsonObject { { "name", "Bench" },
                             { "type", "FRAME" },
                             { "x", 0 },
                             { "y", 0 },
                             { "width", kCanvasSize.width() },
                             { "height", kCanvasSize.height() },
                             { "children", children } })
        .toJson();
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, qstrcmp(format, "jpg") == 0 ? 90 : -1);
    return bytes;
}

// A picture file of the design's layer `child`, as the cloud serves it.
inline QByteArray pictureFile(const Child& child, int seed)
{
    const QString src = child.fills.first().src;
    if (src.endsWith(QLatin1String("background.jpg")))
        return encoded(photoLike(kCanvasSize.toSize(), 7), "jpg");
    if (src.endsWith(QLatin1String(".jpg")))
        return encoded(photoLike(QSize(512, 512), quint32(100 + seed)), "jpg");
    const QColor colours[] = { Qt::yellow, Qt::magenta, Qt::cyan, QColor(255, 120, 0) };
    return encoded(sticker(QSize(512, 512), colours[seed % 4]), "png");
}

// Stores a template of `layers` layers as a finished download leaves it: the design file in
// the documents folder, the template's record, and each picture in the image cache under the
// URL the editor asks for.
inline void storeTemplate(int layers)
{
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kUserUID, QStringLiteral("bench-user"));
    GlobalVariableManager::shared().selectedTemplateName = kCategory;
    GlobalVariableManager::shared().selectedTemplateNo = kTemplateNumber;
    const QByteArray design = designFile(layers);
    const QString path = *DocumentPaths::templateJSONPath(kCategory, kTemplateNumber);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(design);
    file.close();
    DataManager::shared().saveTemplate();
    const std::optional<TemplateSelection> selected =
        GlobalVariableManager::shared().validSelection();
    const ImageDiskCache disk(AppPaths::imageCacheFolder());
    const std::optional<Frame> frame = parseTemplateFrame(design);
    for (qsizetype i = 0; i < frame->children.size(); ++i) {
        const Child& child = frame->children.at(i);
        if (child.isText())
            continue;
        const QUrl url = FirebaseManager::shared().templateAssetURL(child, selected);
        disk.write(url.toString(QUrl::FullyEncoded), pictureFile(child, int(i)));
    }
}

// Every picture of the canvas decoded and shown.
inline bool picturesShown(const EditVC& editor)
{
    for (const auto& layer : editor.editorView()->subviews()) {
        const auto* element = dynamic_cast<const StickerView*>(layer.get());
        const View* content = element ? element->contentView().get() : layer.get();
        const auto* picture = dynamic_cast<const ImageView*>(content);
        if (picture && picture->image().isNull())
            return false;
    }
    return true;
}

// Tells when the canvas was painted with every picture in place.
class CompletePaintWatcher final : public QObject
{
public:
    explicit CompletePaintWatcher(NavigationController* nav)
        : m_nav(nav)
    { }

    // The editor on top, once the router has pushed it.
    [[nodiscard]] EditVC* editor() const
    {
        return dynamic_cast<EditVC*>(m_nav->topViewController());
    }

    bool painted = false;
    int paints = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const EditVC* shown = event->type() == QEvent::Paint ? editor() : nullptr;
        if (shown && target == shown->canvasHost()) {
            ++paints;
            painted = painted || picturesShown(*shown);
        }
        return false;
    }

private:
    NavigationController* m_nav;
};

// A window as the app's, with a navigation stack over a stand-in for the home screen, from
// which the router opens the stored template.
class EditorWindow
{
public:
    explicit EditorWindow(int layers)
    {
        ensureEditorApplication();
        AnimationSpeed::setInstant(true); // transitions end at once; their completions still run
        registerEditorScreens();
        storeTemplate(layers);
        VCRoutes::Dependencies services;
        // The installed fonts serve the design; nothing is downloaded.
        services.installFonts = [](const Frame&, std::function<void(bool)> completion) {
            completion(true);
        };
        services.isConnectedToNetwork = [] {
            return false;
        };
        VCRoutes::shared().setDependenciesForTests(services);
        m_home = new ViewController;
        m_nav = new NavigationController(std::unique_ptr<ViewController>(m_home));
        m_window = std::make_unique<Window>();
        m_window->setRootViewController(m_nav);
        m_window->resize(kEditorWindow);
        m_window->makeKeyAndVisible();
        settle();
    }

    // Opens the template through the router and returns once the editor has painted its
    // canvas with every picture decoded.
    EditVC* openTemplate()
    {
        // The design file is read off the interface thread before the editor is pushed, so
        // the canvas's paints are watched from before the tap.
        CompletePaintWatcher watcher(m_nav);
        QCoreApplication::instance()->installEventFilter(&watcher);
        VCRoutes::shared().openTemplate();
        QElapsedTimer waited;
        waited.start();
        while (!watcher.painted && waited.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::instance()->removeEventFilter(&watcher);
        EditVC* editor = watcher.editor();
        if (!watcher.painted || !editor)
            return nullptr;
        lastOpenPaints = watcher.paints;
        return editor;
    }

    // Back to the home stand-in, with the pictures out of the memory cache, so that the next
    // opening decodes them again.
    void closeEditor()
    {
        m_nav->popViewController(Animated::No);
        settle();
        ImageLoader::shared().clearMemoryCache();
    }

    // The canvas host's paints until the last opening showed every picture.
    int lastOpenPaints = 0;

    static void settle()
    {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    std::unique_ptr<Window> m_window;
    ViewController* m_home = nullptr;
    NavigationController* m_nav = nullptr;
};

} // namespace bench
