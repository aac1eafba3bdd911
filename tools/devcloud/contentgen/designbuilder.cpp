/*
 * Builds the design file of one 1280 x 720 cover, together with the pictures it names, for one
 * template of a category. buildDesign picks one of six layout functions by the template index.
 * Each layout calls DesignWriter's image and text methods in back-to-front order, and finish wraps
 * the collected layers in a FRAME. image stores a PNG asset and adds a RECTANGLE layer filled with
 * it. text adds a TEXT layer whose size comes from the caller's fit function when one is given.
 */
#include "designbuilder.h"

#include "artwork.h"

#include <QJsonArray>

namespace {
// The frame size that every layout's boxes are measured in.
constexpr QSize kCover(1280, 720);

// Layers are kept in call order, which is the drawing order: the first one appended lies at the
// back. The writer holds references to the recipe and the fit function, so it must not outlive the
// arguments it was built from.
class DesignWriter
{
public:
    DesignWriter(const CategoryRecipe& recipe, int index, const TextFit& fit)
        : m_recipe(recipe)
        , m_index(index)
        , m_fit(fit)
    { }

    // The file name comes from the index and the part, so within one design each part name must
    // differ to keep assets apart. For example, index 0 with part "photo" gives
    // "cover1-photo.png", and the layer points at "images/cover1-photo.png".
    void image(const QString& part, const QRectF& rect, const QImage& picture)
    {
        const QString file = QStringLiteral("cover%1-%2.png").arg(m_index + 1).arg(part);
        m_design.assets.append({ file, picture });
        QJsonObject fill { { QStringLiteral("type"), QStringLiteral("IMAGE") },
            { QStringLiteral("src"), QStringLiteral("images/") + file },
            { QStringLiteral("scaleMode"), QStringLiteral("FILL") } };
        append(layer(part, QStringLiteral("RECTANGLE"), rect, fill));
    }

    void text(const QString& part,
        const QString& characters,
        const QRectF& rect,
        double size,
        bool headline,
        const QColor& color,
        const QString& align = QStringLiteral("LEFT"))
    {
        // Colour channels are written as fractions from 0 to 1 (e.g. 255 becomes 1.0), and the
        // alpha is not written.
        QJsonObject fill { { QStringLiteral("type"), QStringLiteral("SOLID") },
            { QStringLiteral("color"),
                QJsonObject { { QStringLiteral("r"), color.redF() },
                    { QStringLiteral("g"), color.greenF() },
                    { QStringLiteral("b"), color.blueF() } } } };
        const QString family = headline ? m_recipe.headlineFamily : m_recipe.bodyFamily;
        const QString style = headline ? m_recipe.headlineStyle : m_recipe.bodyStyle;
        QJsonObject child = layer(part, QStringLiteral("TEXT"), rect, fill);
        child.insert(QStringLiteral("characters"), characters);
        // With an empty fit, `size` is used unchanged. Otherwise the fit may return something
        // smaller, for example a 150-point second title line that is too wide for its 620-wide
        // box.
        child.insert(QStringLiteral("fontSize"),
            m_fit ? m_fit(family, style, characters, rect.size(), size) : size);
        child.insert(QStringLiteral("textAlignHorizontal"), align);
        child.insert(QStringLiteral("textAlignVertical"), QStringLiteral("CENTER"));
        child.insert(QStringLiteral("fontName"),
            QJsonObject {
                { QStringLiteral("family"), family }, { QStringLiteral("style"), style } });
        append(child);
    }

    // The frame's name joins the category value and the 1-based number, e.g. value "Sale" with
    // index 2 gives "Sale 3". The frame's children are every layer appended so far.
    Design finish()
    {
        m_design.json =
            QJsonObject { { QStringLiteral("name"),
                              QStringLiteral("%1 %2").arg(m_recipe.value).arg(m_index + 1) },
                { QStringLiteral("type"), QStringLiteral("FRAME") },
                { QStringLiteral("x"), 0 },
                { QStringLiteral("y"), 0 },
                { QStringLiteral("width"), kCover.width() },
                { QStringLiteral("height"), kCover.height() },
                { QStringLiteral("children"), m_children } };
        return m_design;
    }

private:
    // The fields every layer shares: it is visible, has opacity 1, and has exactly one fill.
    static QJsonObject layer(
        const QString& name, const QString& type, const QRectF& rect, const QJsonObject& fill)
    {
        return QJsonObject { { QStringLiteral("name"), name },
            { QStringLiteral("type"), type },
            { QStringLiteral("visible"), true },
            { QStringLiteral("x"), rect.x() },
            { QStringLiteral("y"), rect.y() },
            { QStringLiteral("width"), rect.width() },
            { QStringLiteral("height"), rect.height() },
            { QStringLiteral("opacity"), 1 },
            { QStringLiteral("fills"), QJsonArray { fill } } };
    }

    void append(const QJsonObject& child) { m_children.append(child); }

    const CategoryRecipe& m_recipe;
    int m_index;
    const TextFit& m_fit;
    Design m_design;
    QJsonArray m_children;
};

// Takes its argument by value and returns that copy with its alpha (0 to 255) replaced, so the
// caller's colour is not changed.
QColor translucent(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// A picture and a centred text share the same box, and the text starts at half the box height (an
// 80-high box gives 40) before fitting. The picture is added first so that the text lies above it.
void badge(DesignWriter& design,
    const CategoryRecipe& r,
    const QString& word,
    const QRectF& at,
    const QColor& fill,
    const QColor& ink)
{
    design.image(QStringLiteral("badge"), at, Artwork::block(fill, at.size().toSize(), 0.5));
    design.text(QStringLiteral("badge-text"),
        word,
        at,
        at.height() * 0.5,
        false,
        ink,
        QStringLiteral("CENTER"));
    Q_UNUSED(r);
}

// Photos are numbered from 1, so index 0 asks for photo 1. Layouts add an offset to the index (i +
// 3, i + 7) to get a different numbered photo.
QImage photoOf(const CategoryRecipe& r, int index, QSize size)
{
    return Artwork::photo(r.photoTheme, index + 1, size);
}

// The cover's full-size background picture.
void backgroundLayer(DesignWriter& d, const QImage& picture)
{
    d.image(QStringLiteral("background"), QRectF(0, 0, 1280, 720), picture);
}

// One line of a two-line title: its box, its size and its colour.
struct TitleLine
{
    QRectF box;
    double size;
    QColor color;
};

// The template's two-line title in the headline face.
void titleLines(DesignWriter& d,
    const CategoryRecipe& r,
    int i,
    const TitleLine& first,
    const TitleLine& second,
    const QString& align = QStringLiteral("LEFT"))
{
    // value() returns an empty string when a title has fewer than two lines. titles[i] itself
    // needs i to be below titles.size(), and recipeOf checks that there are exactly six titles.
    d.text(QStringLiteral("title"),
        r.titles[i].value(0),
        first.box,
        first.size,
        true,
        first.color,
        align);
    d.text(QStringLiteral("title-2"),
        r.titles[i].value(1),
        second.box,
        second.size,
        true,
        second.color,
        align);
}

// The photo covers x 620 to 1280. The slash spans x 560 to 800 and is added after the photo, so it
// is drawn over the photo's left edge. badges.value(i) is empty when the category has fewer badges
// than templates.
void splitLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    // All four palette entries are read, which needs a palette of exactly four colours; recipeOf
    // enforces that.
    const QColor dark = r.palette[0], accent = r.palette[1], light = r.palette[2],
                 highlight = r.palette[3];
    backgroundLayer(d, Artwork::block(dark, kCover));
    d.image(QStringLiteral("photo"), QRectF(620, 0, 660, 720), photoOf(r, i, QSize(660, 720)));
    d.image(
        QStringLiteral("slash"), QRectF(560, 0, 240, 720), Artwork::slash(dark, QSize(240, 720)));
    badge(d, r, r.badges.value(i), QRectF(70, 560, 210, 80), accent, dark);
    d.text(QStringLiteral("kicker"), r.kicker, QRectF(70, 80, 560, 60), 36, false, accent);
    titleLines(d,
        r,
        i,
        { QRectF(70, 150, 640, 160), 96, light },
        { QRectF(70, 300, 620, 220), 150, highlight });
}

// The photo fills the whole cover. The shade darkens the bottom 390 pixels (y 330 to 720) behind
// the two title lines at y 400 to 690.
void fullBleedLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    backgroundLayer(d, photoOf(r, i, kCover));
    d.image(QStringLiteral("shade"),
        QRectF(0, 330, 1280, 390),
        Artwork::shade(QColor(0, 0, 0), QSize(1280, 390)));
    badge(d, r, r.badges.value(i), QRectF(1010, 50, 210, 80), r.palette[1], r.palette[2]);
    titleLines(d,
        r,
        i,
        { QRectF(60, 400, 1160, 130), 110, r.palette[2] },
        { QRectF(60, 520, 1160, 170), 150, r.palette[3] });
}

// The two framed photos use photo numbers i + 1 and i + 8, so they show different pictures.
void centredLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    backgroundLayer(d, Artwork::wash(r.palette[0], r.palette[1], i, kCover));
    // The texts stay in the column between the two photos.
    d.image(QStringLiteral("photo"),
        QRectF(40, 170, 330, 380),
        Artwork::framedPhoto(photoOf(r, i, QSize(280, 320)), 10));
    d.image(QStringLiteral("photo-2"),
        QRectF(910, 170, 330, 380),
        Artwork::framedPhoto(photoOf(r, i + 7, QSize(280, 320)), 10));
    // The text column from x 390 to 890 lies between the first photo, which ends at 370, and the
    // second, which starts at 910.
    titleLines(d,
        r,
        i,
        { QRectF(390, 170, 500, 150), 96, r.palette[2] },
        { QRectF(390, 310, 500, 190), 130, r.palette[3] },
        QStringLiteral("CENTER"));
    d.text(QStringLiteral("kicker"),
        r.kicker,
        QRectF(390, 520, 500, 60),
        34,
        false,
        r.palette[2],
        QStringLiteral("CENTER"));
}

// The stripe along the bottom (y 640 to 720) is added before the photo, so the framed photo
// overlaps nothing on it: the photo ends at y 640.
void framedLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    backgroundLayer(d, Artwork::block(r.palette[2], kCover));
    d.image(QStringLiteral("stripe"),
        QRectF(0, 640, 1280, 80),
        Artwork::block(r.palette[1], QSize(1280, 80)));
    d.image(QStringLiteral("photo"),
        QRectF(620, 60, 620, 580),
        Artwork::framedPhoto(photoOf(r, i, QSize(540, 500)), 14));
    badge(d, r, r.badges.value(i), QRectF(60, 520, 220, 84), r.palette[3], r.palette[0]);
    d.text(QStringLiteral("kicker"), r.kicker, QRectF(60, 80, 540, 56), 34, false, r.palette[1]);
    titleLines(d,
        r,
        i,
        { QRectF(60, 140, 560, 150), 104, r.palette[0] },
        { QRectF(60, 290, 540, 200), 140, r.palette[1] });
}

// The panel over the left 720 pixels uses alpha 225 of 255, so the photo (number i + 4) still
// shows faintly through it. The sticker is drawn at 420 pixels for a 210-pixel box.
void stackedLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    backgroundLayer(d, photoOf(r, i + 3, kCover));
    d.image(QStringLiteral("panel"),
        QRectF(0, 0, 720, 720),
        Artwork::block(translucent(r.palette[0], 225), QSize(720, 720)));
    d.image(QStringLiteral("sticker"),
        QRectF(1030, 470, 210, 210),
        Artwork::sticker(QStringLiteral("badge"), i, r.badges.value(i), 420));
    d.text(QStringLiteral("kicker"), r.kicker, QRectF(70, 90, 600, 56), 34, false, r.palette[3]);
    titleLines(d,
        r,
        i,
        { QRectF(70, 160, 620, 170), 112, r.palette[2] },
        { QRectF(70, 330, 620, 220), 150, r.palette[1] });
}

// The reaction sticker sits in the top-right corner, and the centred titles fill the column to the
// right of the framed photo (x 730 to 1250).
void reactionLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    backgroundLayer(d, Artwork::block(r.palette[1], kCover));
    d.image(QStringLiteral("photo"),
        QRectF(40, 70, 680, 580),
        Artwork::framedPhoto(photoOf(r, i, QSize(600, 500)), 14));
    d.image(QStringLiteral("emoji"),
        QRectF(1080, 30, 150, 150),
        Artwork::sticker(QStringLiteral("emoji"), i, QStringLiteral("😱"), 300));
    titleLines(d,
        r,
        i,
        { QRectF(730, 190, 520, 120), 84, r.palette[0] },
        { QRectF(730, 300, 520, 260), 140, r.palette[2] },
        QStringLiteral("CENTER"));
}
} // namespace

// The layout is chosen by index modulo six, but the index itself is passed on unchanged. So
// titles[index] must still exist; for example, index 4 gives stackedLayout with titles[4].
Design buildDesign(const CategoryRecipe& recipe, int index, const TextFit& fit)
{
    DesignWriter design(recipe, index, fit);
    using Layout = void (*)(DesignWriter&, const CategoryRecipe&, int);
    // The array has six entries, matching kDesignsPerCategory. Adding a layout means changing
    // both, or the modulo will never reach the new entry.
    static constexpr Layout layouts[] = {
        splitLayout, fullBleedLayout, centredLayout, framedLayout, stackedLayout, reactionLayout
    };
    layouts[index % kDesignsPerCategory](design, recipe, index);
    return design.finish();
}
