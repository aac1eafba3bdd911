#include "editor/textattributes.h"

#include "editor/editorfonts.h"
#include "platform/view/label.h"

namespace TextAttributes {
namespace {
    const QString kBoldSuffix = QStringLiteral("-Bold");

    bool isClear(const QColor& color)
    {
        return !color.isValid() || color.alpha() == 0;
    }

    // The name without the "-Bold" that bold rendering adds, when a font answers to it.
    QString plainName(const QString& name)
    {
        if (!name.endsWith(kBoldSuffix))
            return name;
        const QString plain = name.chopped(kBoldSuffix.size());
        return EditorFonts::font(plain, 12) ? plain : name;
    }
} // namespace

QFont fontFor(const TextData& settings, FontRule rule)
{
    const qreal size = settings.fontSize;
    if (!settings.isBold)
        return EditorFonts::font(settings.fontName, size).value_or(EditorFonts::systemFont(size));
    if (std::optional<QFont> bold = EditorFonts::font(settings.fontName + kBoldSuffix, size))
        return *bold;
    if (rule == FontRule::NewText)
        return EditorFonts::systemFont(size, true);
    const QFont plain =
        EditorFonts::font(settings.fontName, size).value_or(EditorFonts::systemFont(size));
    return EditorFonts::boldened(plain);
}

QColor boxColor(const TextData& settings)
{
    if (!settings.isBackground)
        return Qt::transparent;
    if (isClear(settings.backgroundColor))
        return QColor::fromRgbF(2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0); // the platform's light grey
    return settings.backgroundColor;
}

QString shownText(const TextData& settings)
{
    return settings.isUpperCase ? settings.text.toUpper() : settings.text;
}

void apply(Label& label, const TextData& settings, FontRule rule)
{
    label.setBackgroundColor(boxColor(settings));
    label.setAlignment(settings.alignment);
    label.setNumberOfLines(0);
    label.setFont(fontFor(settings, rule));
    label.setTextColor(settings.textColor);
    label.setUnderline(settings.isUnderline);
    label.setText(shownText(settings));
}

TextData settingsOf(const Label& label)
{
    TextData settings;
    settings.text = label.text();
    settings.textColor = label.textColor();
    const QFont font = label.font();
    settings.fontName = EditorFonts::nameOf(font);
    settings.fontSize = font.pointSizeF();
    const QColor box = label.backgroundColor();
    settings.backgroundColor = box.isValid() ? box : QColor(Qt::transparent);
    settings.isBackground = !isClear(box);
    settings.alignment = label.alignment();
    settings.isUnderline = label.isUnderline();
    settings.isBold = EditorFonts::isBold(font);
    settings.isUpperCase = settings.text == settings.text.toUpper();
    return settings;
}

TextData editSettingsOf(const Label& label)
{
    TextData settings = settingsOf(label);
    if (settings.isBold)
        settings.fontName = plainName(settings.fontName);
    return settings;
}
} // namespace TextAttributes
