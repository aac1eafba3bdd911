#pragma once

#include "platform/expected.h"
#include "platform/log.h"
#include "store/drafts.h"
#include "store/objectid.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

struct TemplateSelection;

// The only code that creates, looks up, changes and deletes the records of the store: drafts,
// downloaded fonts and downloaded templates. Every operation is called on the main thread and
// reports its failures as console lines; none throws. All but the draft writes of the worker
// (DraftWrite) are synchronous.
class DataManager
{
public:
    // A draft row with the raw JSON of its layer list, before the layers are read.
    struct DraftFetch
    {
        std::optional<Drafts> row;
        std::optional<QByteArray> draftData;
    };

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    [[nodiscard]] static DataManager& shared();
    // Tests only: closes the store, so the next operation opens the one of the current data
    // folder (a fresh one, or the same file again to see what was kept).
    static void resetForTests();

    // Templates: the selection of GlobalVariableManager names the template. A record whose
    // design file is missing or unreadable counts as no record, so it is downloaded again.
    [[nodiscard]] bool templateExists() const;
    bool saveTemplate();
    // The same for a selection the caller has already read.
    [[nodiscard]] bool templateExists(const std::optional<TemplateSelection>& selected) const;
    bool saveTemplate(const std::optional<TemplateSelection>& selected);

    // Fonts, by the family without blanks and the style. A record whose font file is missing
    // or unreadable counts as no record.
    [[nodiscard]] bool fontExists(const QString& familyName, const QString& style) const;
    bool saveFont(const QString& familyName, const QString& style);

    // `draftData` is the JSON of the layer list, or why it could not be written. Both answer
    // whether the draft was saved; on false the store is as it was.
    [[nodiscard]] bool saveDraft(
        const QImage& image, const Expected<QByteArray>& draftData, bool isBGTransparent);
    [[nodiscard]] bool updateDraft(const ObjectID& objectID,
        const QImage& image,
        const Expected<QByteArray>& draftData,
        bool isBGTransparent);
    // The same with the preview already encoded by draftPreviewData (nothing when it could not
    // be), so that the encoding can run off the interface thread.
    [[nodiscard]] bool saveDraft(const std::optional<QByteArray>& previewData,
        const Expected<QByteArray>& draftData,
        bool isBGTransparent);
    [[nodiscard]] bool updateDraft(const ObjectID& objectID,
        const std::optional<QByteArray>& previewData,
        const Expected<QByteArray>& draftData,
        bool isBGTransparent);

    // How a draft save ended, as the user is told.
    enum class DraftSaveResult { Saved, Failed, DiskFull };

    // A draft written by the app's worker (JobQueue), so that a large draft never holds up the
    // interface: made on the main thread, which opens the store and brings it up to date;
    // written once on the worker over the worker's own connection; then reported on the main
    // thread, which prints what failed. The write checks and refuses as saveDraft and
    // updateDraft do.
    class DraftWrite
    {
    public:
        // Over the draft `updating` names, or a new draft without one. Main thread.
        DraftWrite(std::optional<ObjectID> updating, bool isBGTransparent);
        // On the worker: the preview encoded by draftPreviewData (nothing when it could not
        // be) and the JSON of the layer list, or why it could not be written.
        void write(
            const std::optional<QByteArray>& previewData, const Expected<QByteArray>& draftData);
        // Main thread, after the write: prints its failure lines and answers how it ended.
        [[nodiscard]] DraftSaveResult report() const;

    private:
        std::optional<ObjectID> m_updating;
        bool m_isBGTransparent = false;
        QString m_storePath;
        int m_storeOpening = 0;
        DraftSaveResult m_result = DraftSaveResult::Failed;
        QStringList m_lines;
    };
    // A draft's preview as stored: the app's fast PNG (fastPng). Safe on any thread.
    [[nodiscard]] static std::optional<QByteArray> draftPreviewData(const QImage& image);

    // Every draft with its id, oldest first.
    [[nodiscard]] QList<std::pair<Drafts, ObjectID>> fetchAllDrafts() const;
    [[nodiscard]] DraftFetch fetchDraft(const ObjectID& objectID) const;
    // The draft and its layers read by `decode`; a layer list that does not read gives
    // (nothing, nothing).
    template<typename Layers>
    [[nodiscard]] std::pair<std::optional<Drafts>, std::optional<Layers>> fetchDraft(
        const ObjectID& objectID,
        const std::function<Expected<Layers>(const QByteArray&)>& decode) const;

    // Answers whether a draft was deleted.
    bool deleteDraft(const ObjectID& objectID);

    // Each empties its table in one statement; ids are still never handed out again.
    void deleteAllTemplates();
    void deleteAllFonts();
    void deleteAllDrafts();

private:
    DataManager() = default;
};

template<typename Layers>
std::pair<std::optional<Drafts>, std::optional<Layers>> DataManager::fetchDraft(
    const ObjectID& objectID,
    const std::function<Expected<Layers>(const QByteArray&)>& decode) const
{
    DraftFetch fetched = fetchDraft(objectID);
    if (!fetched.draftData)
        return { std::move(fetched.row), std::nullopt };
    Expected<Layers> layers = decode(*fetched.draftData);
    if (!layers) {
        logLine(QStringLiteral("Error fetching draft by ID: ") + layers.error());
        return { std::nullopt, std::nullopt };
    }
    return { std::move(fetched.row), std::move(layers).value() };
}
