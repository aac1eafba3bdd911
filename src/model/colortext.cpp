#include "model/colortext.h"

#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int truncatedChannel(float component)
{
    if (!std::isfinite(component))
        return 0;
    return std::clamp(static_cast<int>(std::trunc(double(component) * 255.0)), 0, 255);
}

// Exact for the 16-bit channels QColor keeps: 0.5 is 32768, which gives 127.
int truncatedChannel(quint16 component)
{
    return static_cast<int>(quint32(component) * 255u / 65535u);
}

bool isClear(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return rgb.alpha() == 0 && rgb.red() == 0 && rgb.green() == 0 && rgb.blue() == 0;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads the leading hexadecimal digits (after an optional "0x"), as a scanner would: a number
// too large for 64 bits gives all ones, no digits give 0.
std::uint64_t scanHex(QStringView text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.mid(1);
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')
        && hexDigit(text[2]) >= 0)
        text = text.mid(2);
    std::uint64_t value = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4))
            value = std::numeric_limits<std::uint64_t>::max();
        else
            value = (value << 4) | std::uint64_t(digit);
    }
    return value;
}

} // namespace

std::optional<QString> hexString(const QColor& color)
{
    if (!color.isValid() || isClear(color))
        return std::nullopt;
    int red = 0;
    int green = 0;
    int blue = 0;
    if (color.spec() == QColor::ExtendedRgb) {
        red = truncatedChannel(color.redF());
        green = truncatedChannel(color.greenF());
        blue = truncatedChannel(color.blueF());
    } else {
        const QRgba64 rgb = color.toRgb().rgba64();
        red = truncatedChannel(rgb.red());
        green = truncatedChannel(rgb.green());
        blue = truncatedChannel(rgb.blue());
    }
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor colorFromHex(const QString& text)
{
    const QString digits = text.trimmed().remove(QLatin1Char('#'));
    const std::uint64_t value = scanHex(digits);
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}
