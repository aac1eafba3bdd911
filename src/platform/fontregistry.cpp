#include "platform/fontregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMutexLocker>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <memory>

namespace {
// FreeType libraries are not thread-safe, so every read gets one of its own; they are cheap.
struct FreeTypeFace
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The data must outlive the face.
    FreeTypeFace(const QByteArray& data, FT_Long index)
    {
        if (!initLibrary())
            return;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(data.constData());
        if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(data.size()), index, &face)
            != 0)
            face = nullptr;
    }
    // From a file, of which FreeType reads only the tables it is asked for: a font of tens of
    // megabytes opens as quickly as a small one.
    FreeTypeFace(const QString& path, FT_Long index)
    {
        if (!initLibrary())
            return;
        if (FT_New_Face(library, QFile::encodeName(path).constData(), index, &face) != 0)
            face = nullptr;
    }
    ~FreeTypeFace()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

private:
    bool initLibrary()
    {
        if (FT_Init_FreeType(&library) == 0)
            return true;
        library = nullptr;
        return false;
    }
};

struct FaceNames
{
    QString postScriptName;
    QString family;
    QString style;
    int weight = 400;
    bool italic = false;
};

int weightOf(FT_Face face)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWeightClass >= 1 && os2->usWeightClass <= 1000)
        return os2->usWeightClass;
    return (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
}

// Every face of the font file (a collection holds several) that has a PostScript name.
QList<FaceNames> facesOf(const QString& path)
{
    QList<FaceNames> faces;
    FT_Long count = 1;
    for (FT_Long index = 0; index < count; ++index) {
        FreeTypeFace reader(path, index);
        if (!reader.face)
            break;
        count = reader.face->num_faces;
        const char* name = FT_Get_Postscript_Name(reader.face);
        if (!name || !*name)
            continue;
        faces.append({ QString::fromUtf8(name),
            QString::fromUtf8(reader.face->family_name),
            QString::fromUtf8(reader.face->style_name),
            weightOf(reader.face),
            (reader.face->style_flags & FT_STYLE_FLAG_ITALIC) != 0 });
    }
    return faces;
}

QString patternString(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

struct FcDeleter
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The scalable installed faces whose `object` is `value`; every one when `object` is null.
QList<FontRegistry::Face> installedFaces(const char* object, const QString& value)
{
    std::unique_ptr<FcPattern, FcDeleter> pattern(FcPatternCreate());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    const QByteArray valueBytes = value.toUtf8();
    if (object)
        FcPatternAddString(
            pattern.get(), object, reinterpret_cast<const FcChar8*>(valueBytes.constData()));
    std::unique_ptr<FcObjectSet, FcDeleter> objects(FcObjectSetBuild(
        FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, FC_FILE, FC_WEIGHT, FC_SLANT, nullptr));
    std::unique_ptr<FcFontSet, FcDeleter> set(FcFontList(nullptr, pattern.get(), objects.get()));
    QList<FontRegistry::Face> faces;
    if (!set)
        return faces;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        FontRegistry::Face face { patternString(font, FC_POSTSCRIPT_NAME),
            patternString(font, FC_FAMILY),
            patternString(font, FC_STYLE),
            patternString(font, FC_FILE) };
        int weight = 0;
        if (FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch)
            face.weight = std::clamp(FcWeightToOpenType(weight), 1, 1000);
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetInteger(font, FC_SLANT, 0, &slant) == FcResultMatch)
            face.italic = slant != FC_SLANT_ROMAN;
        if (face.postScriptName.isEmpty() || face.family.isEmpty())
            continue;
        faces.append(face);
    }
    return faces;
}

bool sameFace(const FontRegistry::Face& a, const FontRegistry::Face& b)
{
    return a.postScriptName == b.postScriptName && a.filePath == b.filePath;
}
} // namespace

FontRegistry& FontRegistry::shared()
{
    static FontRegistry* const instance = new FontRegistry; // lives as long as the process
    return *instance;
}

namespace {
Expected<QString, FontRegistry::NameError> postScriptNameOf(const FreeTypeFace& reader)
{
    using NameError = FontRegistry::NameError;
    if (!reader.face)
        return Expected<QString, NameError>::failure(NameError::NotAFont);
    const char* name = FT_Get_Postscript_Name(reader.face);
    if (!name || !*name)
        return Expected<QString, NameError>::failure(NameError::NoPostScriptName);
    return QString::fromUtf8(name);
}
} // namespace

Expected<QString, FontRegistry::NameError> FontRegistry::postScriptName(const QByteArray& fontData)
{
    return postScriptNameOf(FreeTypeFace(fontData, 0));
}

Expected<QString, FontRegistry::NameError> FontRegistry::postScriptNameOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Expected<QString, NameError>::failure(NameError::Unreadable);
    return postScriptNameOf(FreeTypeFace(path, 0));
}

Status FontRegistry::registerFontFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(
            QStringLiteral("The font file could not be read: ") + file.errorString());
    const QList<FaceNames> names = facesOf(path);
    if (names.isEmpty())
        return Status::failure(QStringLiteral("The file is not a font with a PostScript name."));

    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&m_mutex);
    for (const Face& known : std::as_const(m_registered)) {
        if (known.filePath == absolutePath)
            return Done {}; // registering the same file twice would list its faces twice
    }
    const int id = QFontDatabase::addApplicationFont(absolutePath);
    if (id < 0)
        return Status::failure(QStringLiteral("The font could not be registered."));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    for (const FaceNames& face : names) {
        // Qt names the family as fontconfig does, and that is the name a QFont needs.
        const QString family =
            families.contains(face.family) ? face.family : families.value(0, face.family);
        m_registered.append(
            { face.postScriptName, family, face.style, absolutePath, face.weight, face.italic });
    }
    return Done {};
}

qsizetype FontRegistry::registeredFaceCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_registered.size();
}

std::optional<FontRegistry::Face> FontRegistry::face(const QString& postScriptName) const
{
    if (postScriptName.isEmpty())
        return std::nullopt;
    {
        QMutexLocker lock(&m_mutex);
        for (const Face& known : std::as_const(m_registered)) {
            if (known.postScriptName == postScriptName)
                return known;
        }
    }
    // fontconfig compares names without regard to case; PostScript names are exact.
    for (const Face& installed : installedFaces(FC_POSTSCRIPT_NAME, postScriptName)) {
        if (installed.postScriptName == postScriptName)
            return installed;
    }
    return std::nullopt;
}

std::optional<QFont> FontRegistry::font(const QString& postScriptName, qreal pointSize) const
{
    const std::optional<Face> found = face(postScriptName);
    if (!found)
        return std::nullopt;
    QFont font(found->family);
    // The style name picks the face; weight and slant make the font describe it truthfully
    // (and keep Qt from faking a bold or an italic on top of it).
    font.setWeight(static_cast<QFont::Weight>(found->weight));
    font.setItalic(found->italic);
    font.setStyleName(found->style);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

bool FontRegistry::isAvailable(const QString& postScriptName) const
{
    return face(postScriptName).has_value();
}

QList<FontRegistry::Face> FontRegistry::allFaces() const
{
    QList<Face> faces = installedFaces(nullptr, {});
    QMutexLocker lock(&m_mutex);
    for (const Face& registered : std::as_const(m_registered)) {
        const bool listed = std::any_of(faces.cbegin(), faces.cend(), [&](const Face& face) {
            return sameFace(face, registered);
        });
        if (!listed)
            faces.append(registered);
    }
    return faces;
}

QStringList FontRegistry::familyNames() const
{
    QStringList families;
    for (const Face& face : allFaces()) {
        if (!families.contains(face.family))
            families.append(face.family);
    }
    return families;
}

QStringList FontRegistry::fontNames(const QString& family) const
{
    QList<Face> faces = installedFaces(FC_FAMILY, family);
    {
        QMutexLocker lock(&m_mutex);
        faces.append(m_registered);
    }
    QStringList names;
    for (const Face& face : std::as_const(faces)) {
        if (face.family == family && !names.contains(face.postScriptName))
            names.append(face.postScriptName);
    }
    return names;
}
