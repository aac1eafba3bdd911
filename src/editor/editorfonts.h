#pragma once

#include <QFont>
#include <QString>

#include <optional>

// Fonts of the canvas by the names that design files and drafts give them: a PostScript name
// ("OpenSans-Bold"), a family without blanks and a style, or a family alone ("Inter"). Fonts
// that only the phone has ("Avenir-Heavy", "Helvetica", its system font) map to one bundled
// stand-in family, by weight.
namespace EditorFonts {
// The font of that name at `pointSize`, or nothing when no installed or registered font and
// no stand-in answers to it.
[[nodiscard]] std::optional<QFont> font(const QString& name, qreal pointSize);
// The stand-in for the phone's system font, regular or bold.
[[nodiscard]] QFont systemFont(qreal pointSize, bool bold = false);
// The same family given the bold trait: its bold face when it has one, else made bold.
[[nodiscard]] QFont boldened(const QFont& font);
[[nodiscard]] bool isBold(const QFont& font);
// The name that font() takes back for this font: the PostScript name of its face when the
// registry knows it, else the family without blanks with the style.
[[nodiscard]] QString nameOf(const QFont& font);
// Forgets what earlier look-ups found (after fonts were registered).
void clearCache();
} // namespace EditorFonts
