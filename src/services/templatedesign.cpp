#include "services/templatedesign.h"

#include "model/child.h"
#include "model/globalvariablemanager.h"
#include "platform/documentpaths.h"
#include "platform/mainqueue.h"
#include "services/commonfunctions.h"
#include "services/firebasemanager.h"

#include <QUrl>

#include <memory>

namespace TemplateDesign {
namespace {
    // The editor's record of a catalogue template, whose pictures are the cloud's template assets.
    TemplateData catalogueRecord(
        const Frame& frame, const std::optional<TemplateSelection>& selected)
    {
        const auto assetURL = [&selected](const Child& child) {
            return FirebaseManager::shared().templateAssetURL(child, selected);
        };
        return TemplateData(frame, assetURL);
    }
} // namespace

Expected<Frame> read(const std::optional<TemplateSelection>& selected)
{
    const std::optional<QString> text = CommonFunctions::shared().readLocalTemplateJSON(selected);
    if (!text)
        return Expected<Frame>::failure(QStringLiteral("The design file cannot be read."));
    // Held to the bounds of a download: a stored file that does not decode to a usable
    // template (`{}` among them) is not trusted, and the caller fetches it again.
    std::optional<Frame> frame = parseUsableTemplateFrame(*text);
    if (!frame)
        return Expected<Frame>::failure(QStringLiteral("The design file is not a design."));
    return std::move(*frame);
}

void readInBackground(const std::optional<TemplateSelection>& selected,
    std::function<void(Expected<Frame> frame)> completion)
{
    MainQueue::background([selected, completion = std::move(completion)] {
        MainQueue::async(
            [frame = read(selected), completion]() mutable { completion(std::move(frame)); });
    });
}

void prepare(Frame frame,
    const std::optional<TemplateSelection>& selected,
    const FontInstaller& installFonts,
    const Completion& completion)
{
    auto installed = std::make_shared<Frame>(std::move(frame));
    installFonts(*installed, [installed, selected, completion](bool success) {
        if (!success) {
            completion(Expected<TemplateData>::failure(
                QStringLiteral("The design's fonts cannot be made available.")));
            return;
        }
        completion(catalogueRecord(*installed, selected));
    });
}

void discard(const std::optional<TemplateSelection>& selected)
{
    const std::optional<QString> path =
        selected ? DocumentPaths::templateJSONPath(selected->name, selected->number) : std::nullopt;
    if (path)
        CommonFunctions::shared().deleteFile(QUrl::fromLocalFile(*path));
}

} // namespace TemplateDesign
