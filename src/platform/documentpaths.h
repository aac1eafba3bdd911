#pragma once

#include <QString>

#include <optional>

// Paths inside the documents folder. Category, family and style names come from the cloud
// catalogue and from design files, so before one becomes part of a path it must be a single
// plain name, and a path that is used must not lead out of the documents folder.
class DocumentPaths
{
public:
    DocumentPaths() = delete;

    // The longest name, in UTF-8 bytes, that Linux file systems take for one folder or file.
    static constexpr qsizetype kMaxNameBytes = 255;

    // The documents folder, or nothing when it does not exist and cannot be made.
    [[nodiscard]] static std::optional<QString> documentsFolder();

    // One path component: not empty, not "." or "..", without "/", "\", NUL or any control
    // character.
    [[nodiscard]] static bool isSafeName(const QString& name);

    // Whether a template of `category` can be kept: a plain name short enough for one folder
    // name of the file system, whose folder documents/jsons/Thumbnails/<category> is not
    // there yet or is a real folder (not a link) inside the documents folder.
    [[nodiscard]] static bool canStoreCategory(const QString& category);

    // documents/jsons/Thumbnails/<category>/<number>.json; nothing for an unsafe category or
    // without a documents folder.
    [[nodiscard]] static std::optional<QString> templateJSONPath(
        const QString& category, int number);
    // "<family>-<style>.ttf", the family already without blanks.
    [[nodiscard]] static QString fontFileName(const QString& familyName, const QString& style);
    // Whether a font's family (already without blanks) and style can name a file of its own in
    // Fonts/: neither holds "..", and their file name is a safe name of at most kMaxNameBytes.
    [[nodiscard]] static bool isPlainFontName(const QString& familyName, const QString& style);
    // documents/Fonts/<file name>; nothing for an unsafe file name.
    [[nodiscard]] static std::optional<QString> fontFilePath(const QString& fileName);

    // Whether the existing entry at `path` really lives inside `folder` once every symbolic
    // link of its parents is resolved (the entry itself may be a link).
    [[nodiscard]] static bool isWithin(const QString& folder, const QString& path);
    // A regular file inside the documents folder that can be opened for reading.
    [[nodiscard]] static bool isReadableDocument(const QString& path);
};
