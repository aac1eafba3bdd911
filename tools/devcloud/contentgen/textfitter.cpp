#include "textfitter.h"

#include "platform/view/label.h"
#include "platform/view/viewpainter.h"

#include <QFontDatabase>

TextFitter::TextFitter(QHash<QString, QString> fontFiles)
    : m_fontFiles(std::move(fontFiles))
{ }

QString TextFitter::familyOf(const QString& family, const QString& style) const
{
    const QString key = family + QLatin1Char('/') + style;
    if (!m_registered.contains(key)) {
        const int id = QFontDatabase::addApplicationFont(m_fontFiles.value(key));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        m_registered.insert(key, families.isEmpty() ? family : families.first());
    }
    return m_registered.value(key);
}

QFont TextFitter::fontOf(const QString& family, const QString& style, double size) const
{
    QFont font = QFontDatabase::font(familyOf(family, style), style, 12);
    font.setPointSizeF(size);
    return font;
}

double TextFitter::fittingSize(
    const QString& family, const QString& style, const QString& text, QSizeF box, double size) const
{
    constexpr double kStep = 2.0;
    constexpr double kSmallest = 12.0;
    // The editor gives a text its whole box (and 5 points more height); a little less keeps
    // the glyphs that reach beyond their advance, as a script face's do, clear of the edge.
    constexpr double kGlyphOverhang = 6.0;
    const QSizeF room(box.width() - kGlyphOverhang, box.height() - kGlyphOverhang);
    for (double candidate = size; candidate > kSmallest; candidate -= kStep) {
        const QSizeF needed = Label::measureText(text, fontOf(family, style, candidate), 100000.0);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return candidate;
    }
    return kSmallest;
}
