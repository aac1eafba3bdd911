// A reopened draft's stored pictures: decoded on pooled threads while the loader shows.
#include "editor/editvc.h"
#include "platform/budgeteddecode.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/view/imageview.h"

#include <utility>

// The view is held weakly, so a view removed before its picture arrives is not kept alive. Only
// non-empty bytes are queued.
void EditVC::queueDraftPicture(
    const std::shared_ptr<ImageView>& view, const std::optional<ImageViewData>& data)
{
    // Without bytes the view stays empty, as it would when they do not decode.
    if (view && data && data->imageData && !data->imageData->isEmpty())
        m_draftPictures.push_back({ view, *data->imageData });
}

void EditVC::readDraftPictures()
{
    // std::exchange empties the queue, so a later build starts with no leftover entries.
    const std::vector<DraftPicture> pictures = std::exchange(m_draftPictures, {});
    const int generation = ++m_draftReadGeneration; // a canvas built anew drops the earlier reads
    m_draftPicturesLeft = static_cast<int>(pictures.size());
    // With nothing to read, the loader is cleared only when it is showing.
    if (pictures.empty()) {
        if (m_draftReading)
            setDraftReading(false);
        return;
    }
    setDraftReading(true);
    // The QPointer lets a reply that arrives after the editor is destroyed be dropped.
    const QPointer<EditVC> editor(this);
    for (const DraftPicture& picture : pictures) {
        // Each picture is decoded on a pooled thread with default decoder limits, and the result
        // is handed back on the main queue.
        MainQueue::background([editor, generation, picture] {
            const Expected<QImage> decoded =
                BudgetedDecode::decode(picture.bytes, ImageDecoder::Limits());
            MainQueue::async([editor, generation, view = picture.view, decoded] {
                if (editor)
                    editor->draftPictureRead(generation, view, decoded);
            });
        });
    }
}

void EditVC::draftPictureRead(
    int generation, const std::weak_ptr<ImageView>& view, const Expected<QImage>& picture)
{
    // A reply from an earlier build returns here without touching m_draftPicturesLeft, which now
    // counts the newer build's pictures.
    if (generation != m_draftReadGeneration)
        return;
    // A failed decode is logged and leaves the view empty. It still counts, so the loader ends
    // after the last reply; for example, three pictures with one failure still end at zero.
    if (!picture)
        logLine(QStringLiteral("A picture of the draft could not be read: ") + picture.error());
    else if (const std::shared_ptr<ImageView> shown = view.lock())
        shown->setImage(picture.value());
    if (--m_draftPicturesLeft == 0)
        setDraftReading(false);
}
