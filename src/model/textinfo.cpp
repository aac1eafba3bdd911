#include "model/textinfo.h"

TextAlignment textAlignmentFromName(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("LEFT"))
        return TextAlignment::Left;
    if (upper == QLatin1String("CENTER"))
        return TextAlignment::Center;
    if (upper == QLatin1String("RIGHT"))
        return TextAlignment::Right;
    if (upper == QLatin1String("JUSTIFIED"))
        return TextAlignment::Justified;
    return TextAlignment::Natural;
}

QString textAlignmentName(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left:
        return QStringLiteral("LEFT");
    case TextAlignment::Center:
        return QStringLiteral("CENTER");
    case TextAlignment::Right:
        return QStringLiteral("RIGHT");
    case TextAlignment::Justified:
        return QStringLiteral("JUSTIFIED");
    case TextAlignment::Natural:
        return QStringLiteral("NATURAL");
    }
    return QStringLiteral("unknown");
}
