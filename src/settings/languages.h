#pragma once

#include "model/rawenum.h"

#include <QString>

// The interface languages, in the order the language screen lists them. The raw value is the
// code handed to the localisation layer; two languages are equal when their codes are.
enum class Languages {
    arabic,
    chineseSimplified,
    chineseTraditional,
    english,
    french,
    german,
    italian,
    japanese,
    korean,
    malay,
    portuguese,
    portugueseBrazil,
    russian,
    spanish,
    thai,
    turkish,
    vietnamese
};

template<>
struct RawValues<Languages>
{
    static constexpr RawValueTable<Languages, 17> table { {
        { Languages::arabic, "ar" },
        { Languages::chineseSimplified, "zh-Hans" },
        { Languages::chineseTraditional, "zh-Hant" },
        { Languages::english, "en" },
        { Languages::french, "fr" },
        { Languages::german, "de" },
        { Languages::italian, "it" },
        { Languages::japanese, "ja" },
        { Languages::korean, "ko" },
        { Languages::malay, "ms" },
        { Languages::portuguese, "pt-PT" },
        { Languages::portugueseBrazil, "pt-BR" },
        { Languages::russian, "ru" },
        { Languages::spanish, "es" },
        { Languages::thai, "th" },
        { Languages::turkish, "tr" },
        { Languages::vietnamese, "vi" },
    } };
};

// The English name of the language, as the list shows it.
[[nodiscard]] QString displayName(Languages language);
// The two-letter country whose flag stands for the language ("SA" for Arabic).
[[nodiscard]] QString flagCountry(Languages language);
// The country's emoji flag: its two regional-indicator symbols.
[[nodiscard]] QString flag(Languages language);
