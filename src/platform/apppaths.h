#pragma once

#include <QString>

// The app's private data folder and the folders inside it. QUILLORY_HOME points it elsewhere
// (tests give every test a folder of its own). Every folder is created on first use, 0700.
class AppPaths
{
public:
    [[nodiscard]] static QString dataFolder();
    // The data folder's path, without creating it.
    [[nodiscard]] static QString rootFolder();
    [[nodiscard]] static QString documentsFolder(); // <data>/Documents
    [[nodiscard]] static QString fontsFolder(); // <documents>/Fonts
    [[nodiscard]] static QString tempFolder(); // <data>/tmp
    [[nodiscard]] static QString cachesFolder(); // <data>/Caches: may be emptied at any time
    [[nodiscard]] static QString imageCacheFolder(); // <caches>/Images
    [[nodiscard]] static QString userDefaultsFile(); // <data>/UserDefaults.ini
    [[nodiscard]] static QString settingsFile(); // <data>/Settings.ini

    // Creates the folder (and its missing parents) with mode 0700; a folder that exists keeps
    // its permissions. False when it is missing and cannot be made.
    static bool ensurePrivateFolder(const QString& path);
    // Restricts a file that holds a secret to its owner (0600).
    static bool makeOwnerOnly(const QString& filePath);
};
