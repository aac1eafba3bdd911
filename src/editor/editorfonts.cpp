#include "editor/editorfonts.h"

#include "platform/fontregistry.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {
const QString kStandInFamily = QStringLiteral("Inter");

// The phone's own families, which the stand-in family answers for.
constexpr std::array<const char*, 8> kPhoneFamilies { "Avenir",
    "AvenirNext",
    "Helvetica",
    "HelveticaNeue",
    ".SFUI",
    ".SFUIText",
    ".SFUIDisplay",
    "SystemFont" };

// The stand-in's weight for each of the phone's style names ("Avenir-Heavy", "Helvetica-Bold").
struct StyleWeight
{
    const char* style;
    QFont::Weight weight;
};
// Keys are lower case without blanks, as weightOfStyle turns a style into before looking it up.
constexpr std::array<StyleWeight, 12> kStyleWeights { {
    { "thin", QFont::Thin },
    { "ultralight", QFont::ExtraLight },
    { "light", QFont::Light },
    { "book", QFont::Normal },
    { "roman", QFont::Normal },
    { "regular", QFont::Normal },
    { "medium", QFont::Medium },
    { "demibold", QFont::DemiBold },
    { "semibold", QFont::DemiBold },
    { "bold", QFont::Bold },
    { "heavy", QFont::ExtraBold },
    { "black", QFont::Black },
} };

// Only spaces are removed, then the text is lower-cased: "Open Sans" becomes "opensans", so both
// sides of a comparison are squeezed.
QString squeezed(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result.toLower();
}

// "Family-Style" split at its last dash; a name without a dash is a family alone.
std::pair<QString, QString> familyAndStyle(const QString& name)
{
    // The last dash, so "Some-Family-Bold" gives "Some-Family" and "Bold"; a dash at the start or
    // none at all gives the whole name as the family.
    const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
    if (dash <= 0)
        return { name, QString() };
    return { name.left(dash), name.mid(dash + 1) };
}

std::optional<QFont::Weight> weightOfStyle(const QString& style)
{
    QString key = squeezed(style);
    key.remove(QStringLiteral("italic")).remove(QStringLiteral("oblique"));
    if (key.isEmpty())
        return QFont::Normal;
    for (const StyleWeight& entry : kStyleWeights) {
        if (key == QLatin1String(entry.style))
            return entry.weight;
    }
    return std::nullopt;
}

// A face of the registry whose family, without blanks, is `family` and whose style is
// `style` (regular when empty).
std::optional<QString> faceByFamilyAndStyle(const QString& family, const QString& style)
{
    FontRegistry& registry = FontRegistry::shared();
    const QString wantedFamily = squeezed(family);
    const QString wantedStyle = style.isEmpty() ? QStringLiteral("regular") : squeezed(style);
    // Each face is loaded at 12 points only to read its style name; the first one whose squeezed
    // style matches wins, and an empty style asks for the face styled "Regular".
    for (const QString& known : registry.familyNames()) {
        if (squeezed(known) != wantedFamily)
            continue;
        for (const QString& postScript : registry.fontNames(known)) {
            const std::optional<QFont> face = registry.font(postScript, 12);
            if (face && squeezed(face->styleName()) == wantedStyle)
                return postScript;
        }
    }
    return std::nullopt;
}

bool isPhoneFamily(const QString& family)
{
    return std::any_of(kPhoneFamilies.begin(), kPhoneFamilies.end(), [&family](const char* name) {
        // A case-insensitive match of the whole family: "helvetica" matches, "Helvetica Neue" with
        // its blank does not.
        return family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    });
}

QFont standIn(QFont::Weight weight, bool italic, qreal pointSize)
{
    QFont font(kStandInFamily);
    font.setWeight(weight);
    font.setItalic(italic);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

// What a name resolved to: a face of the registry by its PostScript name, or a stand-in.
struct Resolved
{
    // Empty whenever standIn is set; standIn is empty whenever this is set.
    QString postScriptName;
    std::optional<QFont> standIn;
};

std::optional<Resolved> resolve(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    if (FontRegistry::shared().isAvailable(name))
        return Resolved { name, std::nullopt };
    const auto [family, style] = familyAndStyle(name);
    if (std::optional<QString> face = faceByFamilyAndStyle(family, style))
        return Resolved { *face, std::nullopt };
    if (!style.isEmpty()) {
        // A family whose name has a dash of its own ("Some-Family").
        if (std::optional<QString> face = faceByFamilyAndStyle(name, QString()))
            return Resolved { *face, std::nullopt };
    }
    if (isPhoneFamily(family)) {
        const std::optional<QFont::Weight> weight = weightOfStyle(style);
        if (weight) {
            const bool italic = style.contains(QLatin1String("Italic"), Qt::CaseInsensitive)
                || style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
            return Resolved { QString(), standIn(*weight, italic, 0) };
        }
    }
    return std::nullopt;
}

class Cache
{
public:
    static Cache& shared()
    {
        static Cache* const instance = new Cache; // intentionally leaked
        return *instance;
    }

    std::optional<Resolved> lookUp(const QString& name)
    {
        // A font registered since (one downloaded for a template) may answer a name that
        // found nothing before.
        const qsizetype registered = FontRegistry::shared().registeredFaceCount();
        {
            QMutexLocker lock(&m_mutex);
            if (registered != m_registeredFaces) {
                m_entries.clear();
                m_registeredFaces = registered;
            }
            const auto found = m_entries.constFind(name);
            if (found != m_entries.constEnd())
                return *found;
        }
        // Resolved outside the lock, so two threads may resolve the same name at once; the later
        // insert replaces the earlier.
        std::optional<Resolved> resolved = resolve(name);
        QMutexLocker lock(&m_mutex);
        m_entries.insert(name, resolved);
        return resolved;
    }

    void clear()
    {
        // m_registeredFaces is kept; the entries are filled again by later lookUp calls.
        QMutexLocker lock(&m_mutex);
        m_entries.clear();
    }

private:
    QMutex m_mutex;
    QHash<QString, std::optional<Resolved>> m_entries;
    qsizetype m_registeredFaces = 0;
};
} // namespace

namespace EditorFonts {
std::optional<QFont> font(const QString& name, qreal pointSize)
{
    const std::optional<Resolved> resolved = Cache::shared().lookUp(name);
    if (!resolved)
        return std::nullopt;
    if (resolved->standIn) {
        QFont font = *resolved->standIn;
        if (pointSize > 0)
            font.setPointSizeF(pointSize);
        return font;
    }
    return FontRegistry::shared().font(resolved->postScriptName, pointSize);
}

QFont systemFont(qreal pointSize, bool bold)
{
    return standIn(bold ? QFont::Bold : QFont::Normal, false, pointSize);
}

bool isBold(const QFont& font)
{
    // DemiBold and above count as bold, so a semibold font is returned unchanged by boldened().
    return font.weight() >= QFont::DemiBold;
}

QFont boldened(const QFont& font)
{
    if (isBold(font))
        return font;
    FontRegistry& registry = FontRegistry::shared();
    // Only a face at exactly Bold with the same italic setting is taken.
    for (const QString& postScript : registry.fontNames(font.family())) {
        std::optional<QFont> face = registry.font(postScript, font.pointSizeF());
        if (face && face->weight() == QFont::Bold && face->italic() == font.italic())
            return *face;
    }
    QFont bold = font;
    // A style name set on the font would decide the face in Qt's matching in place of the weight,
    // so it is cleared.
    bold.setStyleName(QString());
    bold.setWeight(QFont::Bold);
    return bold;
}

QString nameOf(const QFont& font)
{
    FontRegistry& registry = FontRegistry::shared();
    for (const QString& postScript : registry.fontNames(font.family())) {
        const std::optional<QFont> face = registry.font(postScript, 12);
        if (!face)
            continue;
        // With no style name the face must match weight and italic; otherwise the style names must
        // be equal, with case and blanks counting.
        const bool sameStyle = font.styleName().isEmpty()
            ? face->weight() == font.weight() && face->italic() == font.italic()
            : face->styleName() == font.styleName();
        if (sameStyle)
            return postScript;
    }
    // "Open Sans" styled "Semi Bold" becomes "OpenSans-Semi Bold", which font() splits at the dash
    // and squeezes to "opensans" and "semibold" to find that face again.
    QString name = font.family();
    name.remove(QLatin1Char(' '));
    if (!font.styleName().isEmpty())
        name += QLatin1Char('-') + font.styleName();
    return name;
}

void clearCache()
{
    Cache::shared().clear();
}
} // namespace EditorFonts
