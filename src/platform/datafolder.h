#pragma once

#include <QString>

#include <optional>

// Why the data folder cannot hold the app's files.
enum class DataFolderProblem {
    NotAFolder, // something else (a file) has its name
    CannotCreate, // it is missing and cannot be made
    NotWritable, // it exists but nothing can be written into it
};

// A problem with the system's own words for its cause ("No space left on device"), where the
// system gave some.
struct DataFolderFault
{
    DataFolderProblem problem;
    QString reason;
};

// The checks made before anything is written to the data folder.
namespace DataFolder {
// Nothing when the folder is usable (it is created, 0700, when missing).
[[nodiscard]] std::optional<DataFolderFault> fault(const QString& path);
[[nodiscard]] std::optional<DataFolderProblem> problem(const QString& path);
// Logs once when an existing folder can be read by other users; the app leaves the
// permissions of folders it did not create as they are.
void warnIfShared(const QString& path);
// The console text of a problem, in English.
[[nodiscard]] QString describe(DataFolderProblem problem);
} // namespace DataFolder
