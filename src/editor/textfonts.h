#pragma once

#include <QFont>
#include <QString>

#include <optional>

// Fonts of text elements by the names that templates, drafts and the text tool use.
namespace TextFonts {
// The font of that PostScript name among the installed and registered fonts; else the bundled
// face that stands in for one of the phone's own fonts ("Helvetica", "Avenir-Medium", ...);
// nothing when the name is neither.
[[nodiscard]] std::optional<QFont> named(const QString& name, qreal pointSize);
// The interface face, which stands in for the phone's system font.
[[nodiscard]] QFont systemFont(qreal pointSize);
// The same family made bold, the way a font descriptor gets the bold trait.
[[nodiscard]] QFont withBoldTrait(QFont font);
} // namespace TextFonts
