#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Deletes what the app downloaded and saved: the records of the store first, so that no record
// is left pointing at a file that is gone, then the folders of the documents folder. Every
// step runs even when one before it failed; the answer says whether everything is gone.
class CacheCleaner
{
public:
    // The work and the checks, replaceable in tests.
    struct Steps
    {
        std::function<void()> deleteRecords;
        std::function<void(const QString& folder)> deleteFolder;
        // Whether a record of the three kinds is still in the store.
        std::function<bool()> recordsRemain;
        std::function<bool(const QString& folder)> folderRemains;
    };

    // The store's records and the documents folder.
    [[nodiscard]] static Steps storeSteps();
    // "Data" (saved exports), "Fonts" (downloaded fonts), "jsons" (downloaded design files).
    [[nodiscard]] static QStringList cacheFolders();

    explicit CacheCleaner(Steps steps = storeSteps());

    // True when no record and none of the folders is left.
    [[nodiscard]] bool clearCache() const;

private:
    Steps m_steps;
};
