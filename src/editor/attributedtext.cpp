#include "editor/attributedtext.h"

#include "platform/view/label.h"

AttributedText AttributedText::of(const Label& label)
{
    return { label.text(),
        label.font(),
        label.textColor(),
        label.alignment(),
        label.isUnderline(),
        label.backgroundColor() };
}

void AttributedText::applyTo(Label& label) const
{
    label.setText(text);
    label.setFont(font);
    label.setTextColor(textColor);
    label.setAlignment(alignment);
    label.setUnderline(isUnderline);
    label.setBackgroundColor(backgroundColor);
}
