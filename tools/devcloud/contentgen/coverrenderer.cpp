/*
 * Renders a cover design given as JSON into an image by turning its layers into views. Picture
 * layers become ImageViews filled from the assets map, and text layers become Labels; all go on a
 * canvas view sized to the design rectangle, which clips them, and ViewPainter draws the canvas at
 * the given scale. Fonts come from the file map keyed "family/style". Each is loaded into the
 * application font database once and remembered in m_registered, so fontOf and fittingSize can be
 * called repeatedly.
 */
#include "coverrenderer.h"

#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/viewpainter.h"

#include <QFontDatabase>
#include <QJsonArray>

namespace {
QRectF rectOf(const QJsonObject& layer)
{
    return QRectF(layer.value(QLatin1String("x")).toDouble(),
        layer.value(QLatin1String("y")).toDouble(),
        layer.value(QLatin1String("width")).toDouble(),
        layer.value(QLatin1String("height")).toDouble());
}

QJsonObject firstFill(const QJsonObject& layer)
{
    return layer.value(QLatin1String("fills")).toArray().first().toObject();
}

TextAlignment alignmentOf(const QString& name)
{
    if (name == QLatin1String("CENTER"))
        return TextAlignment::Center;
    if (name == QLatin1String("RIGHT"))
        return TextAlignment::Right;
    return TextAlignment::Left;
}

bool isText(const QJsonObject& layer)
{
    return layer.value(QLatin1String("type")).toString() == QLatin1String("TEXT");
}
} // namespace

CoverRenderer::CoverRenderer(QHash<QString, QString> fontFiles)
    : m_fontFiles(std::move(fontFiles))
{ }

QString CoverRenderer::familyOf(const QString& family, const QString& style) const
{
    const QString key = family + QLatin1Char('/') + style;
    if (!m_registered.contains(key)) {
        // A key missing from m_fontFiles, or a file that fails to load, yields no families, and
        // the plain family name is used instead; either result is cached, so each file is tried
        // only once.
        const int id = QFontDatabase::addApplicationFont(m_fontFiles.value(key));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        m_registered.insert(key, families.isEmpty() ? family : families.first());
    }
    return m_registered.value(key);
}

QFont CoverRenderer::fontOf(const QString& family, const QString& style, double size) const
{
    // QFontDatabase::font picks the face for the style at a fixed size of 12; the requested point
    // size is set afterwards so fractional sizes are kept.
    QFont font = QFontDatabase::font(familyOf(family, style), style, 12);
    font.setPointSizeF(size);
    return font;
}

double CoverRenderer::fittingSize(
    const QString& family, const QString& style, const QString& text, QSizeF box, double size) const
{
    constexpr double kStep = 2.0;
    constexpr double kSmallest = 12.0;
    // Tries size, size − 2, and so on while above 12, returning the first whose measured text fits
    // the box in both width and height: from 40, if 34 is the first to fit, 34 is returned. 12
    // itself is never measured; it is returned when nothing larger fits.
    for (double candidate = size; candidate > kSmallest; candidate -= kStep) {
        const QSizeF needed = Label::measureText(text, fontOf(family, style, candidate), 100000.0);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return candidate;
    }
    return kSmallest;
}

QImage CoverRenderer::render(
    const QJsonObject& design, const QHash<QString, QImage>& assets, double scale) const
{
    const auto canvas = std::make_shared<View>(rectOf(design));
    canvas->setClipsToBounds(true);
    const QJsonArray children = design.value(QLatin1String("children")).toArray();
    // Pictures first, then texts, as the canvas adds them.
    for (const bool texts : { false, true }) {
        for (const QJsonValue& value : children) {
            const QJsonObject layer = value.toObject();
            if (isText(layer) != texts)
                continue;
            const QJsonObject fill = firstFill(layer);
            if (!texts) {
                // Stripping "images/" makes "images/bg.png" look up "bg.png" in assets; an unknown
                // name gives a null image.
                QString file = fill.value(QLatin1String("src")).toString();
                file.remove(QStringLiteral("images/"));
                const auto image = std::make_shared<ImageView>(rectOf(layer));
                image->setImage(assets.value(file));
                canvas->addSubview(image);
                continue;
            }
            const QJsonObject fontName = layer.value(QLatin1String("fontName")).toObject();
            const QFont font = fontOf(fontName.value(QLatin1String("family")).toString(),
                fontName.value(QLatin1String("style")).toString(),
                layer.value(QLatin1String("fontSize")).toDouble());
            const QJsonObject color = fill.value(QLatin1String("color")).toObject();
            const auto label = std::make_shared<Label>(rectOf(layer));
            label->setFont(font);
            label->setNumberOfLines(0);
            label->setText(layer.value(QLatin1String("characters")).toString());
            // Colour components are read as fractions from 0 to 1; a missing one counts as 0.
            label->setTextColor(QColor::fromRgbF(color.value(QLatin1String("r")).toDouble(),
                color.value(QLatin1String("g")).toDouble(),
                color.value(QLatin1String("b")).toDouble()));
            label->setAlignment(
                alignmentOf(layer.value(QLatin1String("textAlignHorizontal")).toString()));
            canvas->addSubview(label);
        }
    }
    return ViewPainter(ViewPainter::Transient::Exclude).render(*canvas, scale);
}
