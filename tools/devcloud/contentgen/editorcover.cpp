/*
 * Renders a design through the app's real editor screen shown in an offscreen window. render
 * writes the assets to a new folder and parses the design into a Frame. It then builds
 * TemplateData that maps each picture layer to its file and shows an EditVC. Next it pumps the
 * event loop until canvasComplete sees every layer, asks for the export image, and pumps again
 * until the callback has delivered it. Both waits share one 30-second deadline. The window is
 * dropped after each render and in the destructor, each time followed by settle so that deferred
 * deletions run.
 */
#include "editorcover.h"

#include "editor/editorfonts.h"
#include "editor/editvc.h"
#include "editor/stickerview.h"
#include "model/child.h"
#include "model/frame.h"
#include "model/templatedata.h"
#include "platform/apppaths.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/window.h"
#include "platform/view/imageview.h"
#include "services/fontmanager.h"
#include "ui/screeninputs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>

#include <functional>
#include <optional>

namespace {
constexpr int kBuildTimeoutMs = 30'000;

// A sticker is judged by its content view. A layer that is not an image view counts as shown; an
// image view counts only once its image is non-null.
bool pictureShown(const View& layer)
{
    const View* picture = &layer;
    if (const auto* element = dynamic_cast<const StickerView*>(&layer))
        picture = element->contentView().get();
    const auto* image = dynamic_cast<const ImageView*>(picture);
    return !image || !image->image().isNull();
}

// The canvas holds every layer of the design and shows every picture.
bool canvasComplete(const EditVC& editor, const TemplateData& data)
{
    // The canvas is null until the editor has made its view, so the wait continues.
    const std::shared_ptr<View>& canvas = editor.editorView();
    if (!canvas)
        return false;
    qsizetype layers = 0;
    for (const std::shared_ptr<View>& layer : canvas->subviews()) {
        // Transient subviews are not design layers and are left out of the count.
        if (layer->isTransient())
            continue;
        if (!pictureShown(*layer))
            return false;
        ++layers;
    }
    // Every non-transient layer was shown, and their count must equal the design's pictures plus
    // texts; a canvas still being built has fewer.
    return layers == data.images.size() + data.texts.size();
}

void settle()
{
    // processEvents does not run deleteLater deletions, so they are sent explicitly afterwards.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until `done` holds; false when the deadline passed first.
bool settleUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline)
{
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        settle();
        // Polling every 2 ms keeps the loop from spinning while waiting.
        QThread::msleep(2);
    }
    return true;
}
} // namespace

EditorCover::EditorCover(const QStringList& fontFiles)
{
    AnimationSpeed::setInstant(true);
    for (const QString& file : fontFiles)
        (void)FontManager::shared().registerFont(QUrl::fromLocalFile(file));
    EditorFonts::clearCache();
}

EditorCover::~EditorCover()
{
    // The window goes first, and settle then runs the deletions it deferred while the application
    // still exists.
    m_window.reset();
    settle();
}

QImage EditorCover::render(
    const QJsonObject& design, const QHash<QString, QImage>& assets, QSize size, QString* error)
{
    // The editor loads pictures from files only inside the app's data folder; each cover gets
    // a folder of its own there, so no picture of an earlier cover comes from the cache.
    const QString assetFolder =
        AppPaths::dataFolder() + QStringLiteral("/cover-assets/%1").arg(++m_covers);
    if (!QDir().mkpath(assetFolder)) {
        *error = QStringLiteral("cannot make ") + assetFolder;
        return {};
    }
    for (auto it = assets.constBegin(); it != assets.constEnd(); ++it) {
        // Each key is a bare file name such as "cover1-photo.png".
        if (!it.value().save(assetFolder + QLatin1Char('/') + it.key(), "PNG")) {
            *error = QStringLiteral("cannot write ") + it.key();
            return {};
        }
    }
    // The parser takes JSON bytes, so the object is serialised compactly and read back.
    const std::optional<Frame> frame =
        parseTemplateFrame(QJsonDocument(design).toJson(QJsonDocument::Compact));
    if (!frame) {
        *error = QStringLiteral("the design does not read as a design file");
        return {};
    }
    // Text layers and layers without fills get an empty URL. A picture whose src is
    // "images/cover1-photo.png" maps to <assetFolder>/cover1-photo.png.
    const TemplateData data(*frame, [&assetFolder](const Child& child) {
        if (child.isText() || child.fills.isEmpty())
            return QUrl();
        QString file = child.fills.first().src;
        file.remove(QStringLiteral("images/"));
        return QUrl::fromLocalFile(assetFolder + QLatin1Char('/') + file);
    });

    auto* editor = new EditVC;
    EditorInputs inputs;
    inputs.templateData = data;
    editor->setInputs(inputs);
    m_window = std::make_unique<Window>(); // the phone's size, as the app opens
    m_window->setRootViewController(editor);
    m_window->makeKeyAndVisible();

    const QDeadlineTimer deadline(kBuildTimeoutMs);
    // The deadline starts here and covers both waits, so a slow canvas leaves less time for the
    // export.
    if (!settleUntil([&] { return canvasComplete(*editor, data); }, deadline)) {
        *error = QStringLiteral("the editor did not build the canvas in time");
        m_window.reset();
        settle();
        return {};
    }
    // The export render draws on a pooled thread and hands the picture back on this one.
    std::optional<QImage> cover;
    editor->renderExportImage([&cover](const QImage& image) { cover = image; });
    (void)settleUntil([&cover] { return cover.has_value(); }, deadline);
    m_window.reset();
    settle();
    if (!cover || cover->isNull()) {
        *error = QStringLiteral("the editor rendered nothing");
        return {};
    }
    // Scaling ignores the aspect ratio, so the phone-sized export is stretched to exactly `size`,
    // e.g. 640 x 360.
    return cover->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
