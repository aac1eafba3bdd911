#include "ui/linebreaks.h"

namespace {
constexpr int kLongestPhrase = 12; // characters kept together at most

enum class Kind { Hiragana, Katakana, Kanji, Opening, Closing, Space, Other };

Kind kindOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x3041 && u <= 0x309F)
        return Kind::Hiragana;
    if ((u >= 0x30A0 && u <= 0x30FA) || u == 0x30FC || (u >= 0x31F0 && u <= 0x31FF)
        || (u >= 0xFF66 && u <= 0xFF9F))
        return Kind::Katakana;
    if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || u == 0x3005 || u == 0x3006)
        return Kind::Kanji;
    switch (u) {
    case 0x300C: // 「
    case 0x300E: // 『
    case 0xFF08: // （
    case 0x3010: // 【
    case 0x3014: // 〔
    case u'(':
        return Kind::Opening;
    case 0x3001: // 、
    case 0x3002: // 。
    case 0xFF0C: // ，
    case 0xFF0E: // ．
    case 0xFF01: // ！
    case 0xFF1F: // ？
    case 0x300D: // 」
    case 0x300F: // 』
    case 0xFF09: // ）
    case 0x3011: // 】
    case 0x3015: // 〕
    case 0x30FB: // ・
    case 0xFF1A: // ：
    case u'!':
    case u'?':
    case u')':
    case u',':
    case u'.':
    case u':':
        return Kind::Closing;
    default:
        break;
    }
    if (c.isSpace())
        return Kind::Space;
    return Kind::Other;
}

bool isJapanese(Kind kind)
{
    return kind == Kind::Hiragana || kind == Kind::Katakana || kind == Kind::Kanji;
}

// Whether a Japanese line may break between `before` and `after`, `phrase` being what the
// current phrase already holds.
bool mayBreak(Kind before, Kind after, const QString& phrase)
{
    if (before == Kind::Space || after == Kind::Space)
        return true; // Qt's own rules at blanks
    if (after == Kind::Closing)
        return false;
    if (before == Kind::Closing || after == Kind::Opening)
        return true;
    if (before == Kind::Opening)
        return false;
    if (isJapanese(before) != isJapanese(after))
        return true; // a Latin word or a number next to Japanese
    // A new phrase starts with a content word after the kana of the previous one; a single
    // honorific kana ("お", "ご") stays with the word it belongs to.
    const bool phraseHasContent =
        phrase.size() > 1 || (!phrase.isEmpty() && kindOf(phrase.front()) != Kind::Hiragana);
    return before == Kind::Hiragana && after != Kind::Hiragana && phraseHasContent;
}
} // namespace

QString LineBreaks::forLanguage(const QString& text, const QString& languageCode)
{
    if (languageCode == QLatin1String("ja"))
        return japanesePhrases(text);
    return text;
}

QString LineBreaks::japanesePhrases(const QString& text)
{
    const QString source = plain(text);
    QString result;
    result.reserve(source.size() * 2);
    QString phrase;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (i > 0) {
            const Kind before = kindOf(source.at(i - 1));
            const Kind after = kindOf(c);
            const bool japanese = isJapanese(before) || isJapanese(after) || before == Kind::Closing
                || after == Kind::Closing;
            if (mayBreak(before, after, phrase) || phrase.size() >= kLongestPhrase) {
                phrase.clear();
            } else if (japanese) {
                result.append(kWordJoiner);
            }
        }
        phrase.append(c);
        result.append(c);
    }
    return result;
}

QString LineBreaks::plain(QString text)
{
    return text.remove(kWordJoiner);
}
