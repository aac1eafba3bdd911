#include "editor/draftsave.h"

#include "model/draftcoding.h"
#include "platform/view/viewpainter.h"

#include <QPointer>

#include <memory>

namespace {
// The layer list's JSON once its pictures are encoded, or why it cannot be written.
Expected<QByteArray> encodedLayers(CapturedCanvas& records)
{
    if (const Status pictures = encodePictures(records); !pictures)
        return Expected<QByteArray>::failure(pictures.error());
    return encodeDraft(records.layers);
}
} // namespace

bool saveDraftOnWorker(const View& canvas,
    QSize previewPixels,
    CapturedCanvas captured,
    const DraftDestination& destination,
    QObject* context,
    std::function<void(DataManager::DraftSaveResult result)> saved)
{
    auto records = std::make_shared<CapturedCanvas>(std::move(captured));
    auto write = std::make_shared<DataManager::DraftWrite>(
        destination.updating, destination.isBGTransparent);
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    return ViewPainter(ViewPainter::Transient::Exclude)
        .renderAsync(
            canvas,
            previewPixels,
            nullptr, // the store's lines are printed also when the editor has gone
            [write, guard, guarded, saved = std::move(saved)](const QImage&) {
                const DataManager::DraftSaveResult result = write->report();
                if (saved && (!guarded || guard))
                    saved(result);
            },
            [records, write](const QImage& preview) {
                const Expected<QByteArray> layers = encodedLayers(*records);
                write->write(DataManager::draftPreviewData(preview), layers);
            },
            QStringLiteral("the save of a draft"));
}
