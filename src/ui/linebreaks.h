#pragma once

#include <QString>

// Where a text may wrap, by the rules of its language. Qt's text layout breaks Japanese
// between any two kana or kanji, also inside a word ("フォン|ト", "デザイ|ン"); Japanese
// interfaces instead wrap between phrases. The texts keep their characters: only invisible
// word joiners (U+2060) go between the characters that must stay on one line.
namespace LineBreaks {
inline constexpr QChar kWordJoiner { 0x2060 };

// The text as it should be laid out in the interface language `languageCode`; unchanged for
// languages whose breaks Qt already gets right.
[[nodiscard]] QString forLanguage(const QString& text, const QString& languageCode);
// Japanese wrapped between phrases: a line may break after punctuation and at the start of a
// word that follows kana particles and endings, never inside a run of katakana, a word or a
// name. Very long phrases may still break, so that nothing runs past its line.
[[nodiscard]] QString japanesePhrases(const QString& text);
// The text without the joiners (what the user reads, for comparisons).
[[nodiscard]] QString plain(QString text);
} // namespace LineBreaks
