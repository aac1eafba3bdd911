#include "editor/draftsave.h"

#include "model/draftcoding.h"
#include "platform/mainqueue.h"
#include "platform/view/viewpainter.h"
#include "store/datamanager.h"

#include <QPointer>

#include <memory>

void encodeDraftOffThread(const View& canvas,
    QSize previewPixels,
    CapturedCanvas captured,
    QObject* context,
    std::function<void(const EncodedDraft& draft)> done)
{
    auto records = std::make_shared<CapturedCanvas>(std::move(captured));
    const QPointer<QObject> guard(context);
    ViewPainter(ViewPainter::Transient::Exclude)
        .renderAsync(canvas,
            previewPixels,
            context,
            [records, guard, done = std::move(done)](const QImage& preview) {
                MainQueue::background([records, preview, guard, done] {
                    encodePictures(*records);
                    auto draft = std::make_shared<EncodedDraft>(EncodedDraft {
                        DataManager::draftPreviewData(preview), encodeDraft(records->layers) });
                    MainQueue::async([draft, guard, done] {
                        if (guard && done)
                            done(*draft);
                    });
                });
            });
}

void saveDraftOffThread(const View& canvas,
    QSize previewPixels,
    CapturedCanvas captured,
    const DraftDestination& destination,
    QObject* context,
    std::function<void(bool saved)> saved)
{
    encodeDraftOffThread(canvas,
        previewPixels,
        std::move(captured),
        context,
        [destination, context, saved = std::move(saved)](const EncodedDraft& draft) {
            DataManager& store = DataManager::shared();
            if (destination.updating) {
                store.updateDraftInBackground(*destination.updating,
                    draft.preview,
                    draft.layers,
                    destination.isBGTransparent,
                    context,
                    saved);
            } else {
                store.saveDraftInBackground(
                    draft.preview, draft.layers, destination.isBGTransparent, context, saved);
            }
        });
}
