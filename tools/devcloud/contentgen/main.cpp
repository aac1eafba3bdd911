// quillory-cloud-content: makes the sample cloud's storage objects from catalogue.json.
//
//     quillory-cloud-content <catalogue.json> <output folder>
//
// The output folder is replaced as a whole; it must be new or a folder this program made.
#include "artwork.h"
#include "designbuilder.h"
#include "editorcover.h"
#include "textfitter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Marker file that replaceFolder requires before it deletes an existing output folder.
const QString kMarker = QStringLiteral(".quillory-cloud-content");
// Bucket name placed in each featured entry's URL.
const QString kBucket = QStringLiteral("demo-quillory.appspot.com");
constexpr QSize kBackgroundSize(1280, 720);
constexpr int kStickerSide = 512;
constexpr int kStickerThumbnailSide = 256;
// Thumbnails are half the 1280 x 720 cover in each direction.
constexpr QSize kThumbnailSize(640, 360);

// Exit code 1 for every failure; a usage error returns 2 from main instead.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "quillory-cloud-content: %s\n", qPrintable(message));
    std::exit(1);
}

// QSaveFile writes to a temporary file and renames it only on commit, so a failed write leaves no
// partial file. The mkpath result is not checked; a missing folder shows up as an open failure.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void writeImage(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

void writeJson(const QString& path, const QJsonObject& object)
{
    writeFile(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        fail(QStringLiteral("%1: %2").arg(path, error.errorString()));
    return document.object();
}

// Splits at the first slash, e.g. "Family Name/Bold" gives ("Family Name", "Bold").
QPair<QString, QString> familyAndStyle(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return { key.left(slash), key.mid(slash + 1) };
}

// Missing keys give empty strings or lists, and a colour name Qt cannot read gives an invalid
// QColor. Only the palette count and the title count are checked.
CategoryRecipe recipeOf(const QJsonObject& source)
{
    CategoryRecipe recipe;
    recipe.name = source.value(QLatin1String("name")).toString();
    recipe.value = source.value(QLatin1String("value")).toString();
    recipe.photoTheme = source.value(QLatin1String("photo")).toString();
    for (const QJsonValue& color : source.value(QLatin1String("palette")).toArray())
        recipe.palette.append(QColor(color.toString()));
    std::tie(recipe.headlineFamily, recipe.headlineStyle) =
        familyAndStyle(source.value(QLatin1String("headlineFont")).toString());
    std::tie(recipe.bodyFamily, recipe.bodyStyle) =
        familyAndStyle(source.value(QLatin1String("bodyFont")).toString());
    recipe.kicker = source.value(QLatin1String("kicker")).toString();
    for (const QJsonValue& lines : source.value(QLatin1String("titles")).toArray())
        recipe.titles.append(lines.toVariant().toStringList());
    recipe.badges = source.value(QLatin1String("badges")).toVariant().toStringList();
    // Exactly six titles keeps titles[i] in range for every index buildDesign is given (0 to 5).
    if (recipe.palette.size() != 4 || recipe.titles.size() != kDesignsPerCategory)
        fail(QStringLiteral("category %1 needs four colours and six titles").arg(recipe.name));
    return recipe;
}

QJsonObject categoryEntry(const QString& name, const QString& value, int total)
{
    return { { QStringLiteral("name"), name },
        { QStringLiteral("value"), value },
        { QStringLiteral("total_item"), total } };
}

// Members are built in declaration order. m_fontFiles must stay declared before m_fitter and
// m_editor, which are built from it, and m_catalogue before m_fontFiles, since readFontFiles reads
// it.
class ContentWriter
{
public:
    ContentWriter(const QJsonObject& catalogue, QString out)
        : m_catalogue(catalogue)
        , m_out(std::move(out))
        , m_fontFiles(readFontFiles())
        , m_fitter(m_fontFiles)
        , m_editor(m_fontFiles.values())
    { }

    // writeTemplates fills m_featuredImages before its own featured loop uses them.
    void writeAll()
    {
        writeFonts();
        writeTemplates();
        writeBackgrounds();
        writeStickers();
    }

private:
    // Stops the run at the first missing font file.
    QHash<QString, QString> readFontFiles() const
    {
        QHash<QString, QString> files;
        const QJsonObject fonts = m_catalogue.value(QLatin1String("fonts")).toObject();
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            if (!QFileInfo::exists(it.value().toString()))
                fail(QStringLiteral("font file %1 is missing (scripts/setup installs it)")
                         .arg(it.value().toString()));
            files.insert(it.key(), it.value().toString());
        }
        return files;
    }

    QString path(const QString& objectPath) const { return m_out + QLatin1Char('/') + objectPath; }

    void writeFonts() const
    {
        // The object name is the family without blanks, "-", the style: what the app asks for.
        for (const auto& [key, file] : m_fontFiles.asKeyValueRange()) {
            auto [family, style] = familyAndStyle(key);
            QFile source(file);
            if (!source.open(QIODevice::ReadOnly))
                fail(QStringLiteral("cannot read %1").arg(file));
            // "Family Name/Bold" is written as v1/fonts/FamilyName-Bold.ttf. family is a local
            // copy, so removing blanks does not touch the key.
            writeFile(path(QStringLiteral("v1/fonts/%1-%2.ttf")
                               .arg(family.remove(QLatin1Char(' ')), style)),
                source.readAll());
        }
    }

    void writeTemplates()
    {
        QJsonArray categories;
        QJsonArray featured;
        for (const QJsonValue& value :
            m_catalogue.value(QLatin1String("templateCategories")).toArray()) {
            const CategoryRecipe recipe = recipeOf(value.toObject());
            const QString folder = QStringLiteral("v1/templates/") + recipe.name;
            for (int i = 0; i < kDesignsPerCategory; ++i) {
                // The fit lambda captures this and is only called while buildDesign runs.
                const Design design = buildDesign(recipe,
                    i,
                    [this](const QString& family,
                        const QString& style,
                        const QString& text,
                        QSizeF box,
                        double size) {
                        return m_fitter.fittingSize(family, style, text, box, size);
                    });
                // Assets go both to the output folder and, by file name, to the editor in memory.
                QHash<QString, QImage> assets;
                for (const DesignAsset& asset : design.assets) {
                    writeImage(path(folder + QStringLiteral("/assets/") + asset.file), asset.image);
                    assets.insert(asset.file, asset.image);
                }
                writeJson(path(folder + QStringLiteral("/jsons/%1.json").arg(i + 1)), design.json);
                QString error;
                const QImage thumbnail =
                    m_editor.render(design.json, assets, kThumbnailSize, &error);
                if (thumbnail.isNull())
                    fail(QStringLiteral("%1 %2: %3").arg(recipe.name).arg(i + 1).arg(error));
                writeImage(
                    path(folder + QStringLiteral("/thumbnails/%1.png").arg(i + 1)), thumbnail);
                // The second template's thumbnail becomes the featured picture for the category's
                // value.
                if (i == 1)
                    m_featuredImages.insert(recipe.value, thumbnail);
            }
            categories.append(categoryEntry(recipe.name, recipe.value, kDesignsPerCategory));
        }
        for (const QJsonValue& value : m_catalogue.value(QLatin1String("featured")).toArray()) {
            const QJsonObject source = value.toObject();
            const QString id = source.value(QLatin1String("value")).toString();
            // If no template category has this value, value() returns a null image, which cannot
            // be saved, so the run fails.
            writeImage(path(QStringLiteral("featured/%1.png").arg(id)), m_featuredImages.value(id));
            QJsonObject entry = categoryEntry(
                source.value(QLatin1String("name")).toString(), id, kDesignsPerCategory);
            entry.insert(QStringLiteral("text_color"), source.value(QLatin1String("text_color")));
            // The server puts its own address in place of ${cloudBase} when it serves the index.
            entry.insert(QStringLiteral("featuredURL"),
                QStringLiteral("${cloudBase}/v0/b/") + kBucket + QStringLiteral("/o/featured%2F")
                    + id + QStringLiteral(".png?alt=media"));
            featured.append(entry);
        }
        writeJson(path(QStringLiteral("templates.json")),
            { { QStringLiteral("featuredCategory"), featured },
                { QStringLiteral("allCategories"), categories } });
    }

    void writeBackgrounds() const
    {
        QJsonArray categories;
        for (const QJsonValue& value :
            m_catalogue.value(QLatin1String("backgroundCategories")).toArray()) {
            const QJsonObject source = value.toObject();
            const QString name = source.value(QLatin1String("name")).toString();
            // A missing total reads as 0: no pictures are written, but the category is still
            // listed.
            const int total = source.value(QLatin1String("total")).toInt();
            for (int n = 1; n <= total; ++n) {
                writeImage(path(QStringLiteral("background/%1/%2.png").arg(name).arg(n)),
                    Artwork::background(
                        source.value(QLatin1String("kind")).toString(), n, kBackgroundSize));
            }
            categories.append(
                categoryEntry(name, source.value(QLatin1String("value")).toString(), total));
        }
        // totalCatCount is the number of categories, not of pictures.
        writeJson(path(QStringLiteral("background.json")),
            { { QStringLiteral("totalCatCount"), categories.size() },
                { QStringLiteral("allCategories"), categories } });
    }

    void writeStickers() const
    {
        QJsonArray categories;
        for (const QJsonValue& value :
            m_catalogue.value(QLatin1String("stickerCategories")).toArray()) {
            const QJsonObject source = value.toObject();
            const QString name = source.value(QLatin1String("name")).toString();
            const QString kind = source.value(QLatin1String("kind")).toString();
            // Emoji categories read "glyphs" and the others read "words". words.value(n - 1) is
            // empty when there are fewer words than the total.
            const QStringList words =
                source.value(QLatin1String(kind == QLatin1String("emoji") ? "glyphs" : "words"))
                    .toVariant()
                    .toStringList();
            const int total = source.value(QLatin1String("total")).toInt();
            for (int n = 1; n <= total; ++n) {
                writeImage(path(QStringLiteral("stickers/Categories/%1/%2.png").arg(name).arg(n)),
                    Artwork::sticker(kind, n, words.value(n - 1), kStickerSide));
            }
            // The category thumbnail is sticker 1 drawn again at 256 pixels.
            writeImage(path(QStringLiteral("stickers/thumbnail/%1.png").arg(name)),
                Artwork::sticker(kind, 1, words.value(0), kStickerThumbnailSide));
            categories.append(
                categoryEntry(name, source.value(QLatin1String("value")).toString(), total));
        }
        writeJson(path(QStringLiteral("sticker.json")),
            { { QStringLiteral("totalCatCount"), categories.size() },
                { QStringLiteral("allCategories"), categories } });
    }

    QJsonObject m_catalogue;
    QString m_out;
    QHash<QString, QString> m_fontFiles; // "Family/Style" -> font file
    TextFitter m_fitter;
    EditorCover m_editor;
    QHash<QString, QImage> m_featuredImages;
};

// An existing folder without the marker is refused. The marker is written again after the folder
// is made, so the next run may replace it.
void replaceFolder(const QString& out)
{
    QDir folder(out);
    if (folder.exists()) {
        if (!QFileInfo::exists(folder.filePath(kMarker)))
            fail(QStringLiteral("%1 exists and was not made by this program").arg(out));
        if (!folder.removeRecursively())
            fail(QStringLiteral("cannot clear %1").arg(out));
    }
    if (!QDir().mkpath(out))
        fail(QStringLiteral("cannot create %1").arg(out));
    writeFile(folder.filePath(kMarker), "sample cloud content\n");
}
} // namespace

int main(int argc, char* argv[])
{
    // The platform must be chosen before QApplication exists; a value already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor that draws the thumbnails keeps its settings and store in a data folder of
    // its own, gone when the program ends.
    const QTemporaryDir home;
    if (!home.isValid())
        fail(QStringLiteral("cannot make a temporary data folder"));
    qputenv("QUILLORY_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: quillory-cloud-content <catalogue.json> <output folder>\n");
        return 2;
    }
    const QJsonObject catalogue = readCatalogue(arguments.at(1));
    // Relative paths are resolved against the working directory and normalised.
    const QString out = QDir::cleanPath(QDir::current().absoluteFilePath(arguments.at(2)));
    replaceFolder(out);
    // The temporary writer, with its EditorCover, is destroyed at the end of this statement while
    // the application still exists.
    ContentWriter(catalogue, out).writeAll();
    return 0;
}
