#pragma once

#include "platform/view/textalignment.h"

#include <QColor>
#include <QFont>
#include <QString>

class Label;

// Everything a text element's label shows of its text: what a text edit changes and what
// undoing it puts back. It carries the label's background box as well, since a text edit can
// switch that box on or off.
struct AttributedText
{
    QString text;
    QFont font;
    QColor textColor;
    TextAlignment alignment = TextAlignment::Natural;
    bool isUnderline = false;
    QColor backgroundColor;

    [[nodiscard]] static AttributedText of(const Label& label);
    void applyTo(Label& label) const;
};
