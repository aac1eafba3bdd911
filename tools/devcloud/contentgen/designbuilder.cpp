#include "designbuilder.h"

#include "artwork.h"

#include <QJsonArray>

namespace {
constexpr QSize kCover(1280, 720);

class DesignWriter
{
public:
    DesignWriter(const CategoryRecipe& recipe, int index)
        : m_recipe(recipe)
        , m_index(index)
    { }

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
        QJsonObject fill { { QStringLiteral("type"), QStringLiteral("SOLID") },
            { QStringLiteral("color"),
                QJsonObject { { QStringLiteral("r"), color.redF() },
                    { QStringLiteral("g"), color.greenF() },
                    { QStringLiteral("b"), color.blueF() } } } };
        QJsonObject child = layer(part, QStringLiteral("TEXT"), rect, fill);
        child.insert(QStringLiteral("characters"), characters);
        child.insert(QStringLiteral("fontSize"), size);
        child.insert(QStringLiteral("textAlignHorizontal"), align);
        child.insert(QStringLiteral("textAlignVertical"), QStringLiteral("CENTER"));
        child.insert(QStringLiteral("fontName"),
            QJsonObject { { QStringLiteral("family"),
                              headline ? m_recipe.headlineFamily : m_recipe.bodyFamily },
                { QStringLiteral("style"),
                    headline ? m_recipe.headlineStyle : m_recipe.bodyStyle } });
        append(child);
    }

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
    Design m_design;
    QJsonArray m_children;
};

QColor translucent(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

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

QImage photoOf(const CategoryRecipe& r, int index, QSize size)
{
    return Artwork::photo(r.photoTheme, index + 1, size);
}

void background(DesignWriter& d, const QImage& picture)
{
    d.image(QStringLiteral("background"), QRectF(QPointF(0, 0), QSizeF(kCover)), picture);
}

void kicker(DesignWriter& d,
    const CategoryRecipe& r,
    const QRectF& rect,
    double size,
    const QColor& color,
    const QString& align = QStringLiteral("LEFT"))
{
    d.text(QStringLiteral("kicker"), r.kicker, rect, size, false, color, align);
}

// Where one line of a template's two-line title stands, how large and in which colour.
struct TitleLine
{
    QRectF rect;
    double size;
    QColor color;
};

// The two lines of template `i`'s title in the headline face.
void titleLines(DesignWriter& d,
    const CategoryRecipe& r,
    int i,
    const TitleLine& first,
    const TitleLine& second,
    const QString& align = QStringLiteral("LEFT"))
{
    const TitleLine* lines[] = { &first, &second };
    const QString parts[] = { QStringLiteral("title"), QStringLiteral("title-2") };
    for (int line = 0; line < 2; ++line) {
        d.text(parts[line],
            r.titles[i].value(line),
            lines[line]->rect,
            lines[line]->size,
            true,
            lines[line]->color,
            align);
    }
}

void splitLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    const QColor dark = r.palette[0], accent = r.palette[1], light = r.palette[2],
                 highlight = r.palette[3];
    background(d, Artwork::block(dark, kCover));
    d.image(QStringLiteral("photo"), QRectF(620, 0, 660, 720), photoOf(r, i, QSize(660, 720)));
    d.image(
        QStringLiteral("slash"), QRectF(560, 0, 240, 720), Artwork::slash(dark, QSize(240, 720)));
    badge(d, r, r.badges.value(i), QRectF(70, 560, 210, 80), accent, dark);
    kicker(d, r, QRectF(70, 80, 560, 60), 36, accent);
    titleLines(d,
        r,
        i,
        { QRectF(70, 150, 640, 160), 96, light },
        { QRectF(70, 300, 620, 220), 150, highlight });
}

void fullBleedLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    background(d, photoOf(r, i, kCover));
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

void centredLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    background(d, Artwork::wash(r.palette[0], r.palette[1], i, kCover));
    d.image(QStringLiteral("photo"),
        QRectF(40, 150, 400, 420),
        Artwork::framedPhoto(photoOf(r, i, QSize(340, 360)), 10));
    d.image(QStringLiteral("photo-2"),
        QRectF(840, 150, 400, 420),
        Artwork::framedPhoto(photoOf(r, i + 7, QSize(340, 360)), 10));
    titleLines(d,
        r,
        i,
        { QRectF(400, 170, 480, 150), 96, r.palette[2] },
        { QRectF(380, 310, 520, 190), 130, r.palette[3] },
        QStringLiteral("CENTER"));
    kicker(d, r, QRectF(400, 520, 480, 60), 34, r.palette[2], QStringLiteral("CENTER"));
}

void framedLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    background(d, Artwork::block(r.palette[2], kCover));
    d.image(QStringLiteral("stripe"),
        QRectF(0, 640, 1280, 80),
        Artwork::block(r.palette[1], QSize(1280, 80)));
    d.image(QStringLiteral("photo"),
        QRectF(620, 60, 620, 580),
        Artwork::framedPhoto(photoOf(r, i, QSize(540, 500)), 14));
    badge(d, r, r.badges.value(i), QRectF(60, 520, 220, 84), r.palette[3], r.palette[0]);
    kicker(d, r, QRectF(60, 80, 540, 56), 34, r.palette[1]);
    titleLines(d,
        r,
        i,
        { QRectF(60, 140, 560, 150), 104, r.palette[0] },
        { QRectF(60, 290, 580, 200), 140, r.palette[1] });
}

void stackedLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    background(d, photoOf(r, i + 3, kCover));
    d.image(QStringLiteral("panel"),
        QRectF(0, 0, 720, 720),
        Artwork::block(translucent(r.palette[0], 225), QSize(720, 720)));
    d.image(QStringLiteral("sticker"),
        QRectF(1030, 470, 210, 210),
        Artwork::sticker(QStringLiteral("badge"), i, r.badges.value(i), 420));
    kicker(d, r, QRectF(70, 90, 600, 56), 34, r.palette[3]);
    titleLines(d,
        r,
        i,
        { QRectF(70, 160, 620, 170), 112, r.palette[2] },
        { QRectF(70, 330, 620, 220), 150, r.palette[1] });
}

void reactionLayout(DesignWriter& d, const CategoryRecipe& r, int i)
{
    background(d, Artwork::block(r.palette[1], kCover));
    d.image(QStringLiteral("photo"),
        QRectF(40, 70, 680, 580),
        Artwork::framedPhoto(photoOf(r, i, QSize(600, 500)), 14));
    d.image(QStringLiteral("emoji"),
        QRectF(1060, 40, 180, 180),
        Artwork::sticker(QStringLiteral("emoji"), i, QStringLiteral("😱"), 360));
    titleLines(d,
        r,
        i,
        { QRectF(730, 190, 520, 120), 84, r.palette[0] },
        { QRectF(730, 300, 520, 260), 140, r.palette[2] },
        QStringLiteral("CENTER"));
}
} // namespace

Design buildDesign(const CategoryRecipe& recipe, int index)
{
    DesignWriter design(recipe, index);
    using Layout = void (*)(DesignWriter&, const CategoryRecipe&, int);
    static constexpr Layout layouts[] = {
        splitLayout, fullBleedLayout, centredLayout, framedLayout, stackedLayout, reactionLayout
    };
    layouts[index % kDesignsPerCategory](design, recipe, index);
    return design.finish();
}
