#include "editor/textfonts.h"

#include "platform/fontregistry.h"

#include <QGuiApplication>
#include <QHash>

namespace {
// The phone's own faces, which are not free to ship, and the bundled faces that replace them.
const QHash<QString, QString>& standIns()
{
    static const QHash<QString, QString>* const table = new QHash<QString, QString> {
        { QStringLiteral("Helvetica"), QStringLiteral("Inter-Regular") },
        { QStringLiteral("Helvetica-Bold"), QStringLiteral("Inter-Bold") },
        { QStringLiteral("Avenir-Book"), QStringLiteral("Inter-Regular") },
        { QStringLiteral("Avenir-Roman"), QStringLiteral("Inter-Regular") },
        { QStringLiteral("Avenir-Medium"), QStringLiteral("Inter-Medium") },
        { QStringLiteral("Avenir-Heavy"), QStringLiteral("Inter-ExtraBold") },
        { QStringLiteral("Avenir-Black"), QStringLiteral("Inter-Black") },
    };
    return *table;
}
} // namespace

std::optional<QFont> TextFonts::named(const QString& name, qreal pointSize)
{
    const FontRegistry& registry = FontRegistry::shared();
    if (std::optional<QFont> font = registry.font(name, pointSize))
        return font;
    const auto standIn = standIns().constFind(name);
    if (standIn == standIns().constEnd())
        return std::nullopt;
    return registry.font(*standIn, pointSize);
}

QFont TextFonts::systemFont(qreal pointSize)
{
    QFont font = QGuiApplication::font();
    if (pointSize > 0 && qIsFinite(pointSize))
        font.setPointSizeF(pointSize);
    return font;
}

QFont TextFonts::withBoldTrait(QFont font)
{
    // The style name would pin the face it names; without it the family's bold face is chosen.
    font.setStyleName(QString());
    font.setWeight(qMax(font.weight(), QFont::Bold));
    return font;
}
