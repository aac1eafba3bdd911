#include "settings/languages.h"

#include <QStringList>

namespace {
struct LanguageInfo
{
    const char* displayName;
    const char* country;
};

LanguageInfo info(Languages language)
{
    switch (language) {
    case Languages::arabic:
        return { "Arabic", "SA" };
    case Languages::chineseSimplified:
        return { "Chinese (Simplified)", "CN" };
    case Languages::chineseTraditional:
        return { "Chinese (Traditional)", "TW" };
    case Languages::english:
        return { "English", "US" };
    case Languages::french:
        return { "French", "FR" };
    case Languages::german:
        return { "German", "DE" };
    case Languages::italian:
        return { "Italian", "IT" };
    case Languages::japanese:
        return { "Japanese", "JP" };
    case Languages::korean:
        return { "Korean", "KR" };
    case Languages::malay:
        return { "Malay", "MY" };
    case Languages::portuguese:
        return { "Portuguese", "PT" };
    case Languages::portugueseBrazil:
        return { "Portuguese (Brazil)", "BR" };
    case Languages::russian:
        return { "Russian", "RU" };
    case Languages::spanish:
        return { "Spanish", "ES" };
    case Languages::thai:
        return { "Thai", "TH" };
    case Languages::turkish:
        return { "Turkish", "TR" };
    case Languages::vietnamese:
        return { "Vietnamese", "VN" };
    }
    return { "", "" };
}
} // namespace

QString displayName(Languages language)
{
    return QString::fromUtf8(info(language).displayName);
}

QString flagCountry(Languages language)
{
    return QString::fromUtf8(info(language).country);
}

QString flag(Languages language)
{
    // Regional indicator symbol letter A is U+1F1E6; a flag is the pair for its country code.
    constexpr char32_t kRegionalIndicatorA = 0x1F1E6;
    QString text;
    for (const QChar letter : flagCountry(language)) {
        const char32_t symbol = kRegionalIndicatorA + (letter.unicode() - u'A');
        text += QString::fromUcs4(&symbol, 1);
    }
    return text;
}
