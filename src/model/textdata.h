#pragma once

#include "platform/view/textalignment.h"

#include <QColor>
#include <QString>

// One text element's settings, as the editor and its text tool exchange them.
struct TextData
{
    // Empty until the user has typed something.
    QString text;
    QColor textColor = Qt::black;
    // The name a font lookup takes ("Helvetica", "Avenir-Medium"); never with the "-Bold"
    // that bold rendering adds.
    QString fontName;
    qreal fontSize = 30.0;
    // A filled box behind the text; a clear box colour shows as light grey while it is on.
    bool isBackground = false;
    QColor backgroundColor = Qt::transparent;
    // The text tool makes left, centre and right; justified and natural come from templates.
    TextAlignment alignment = TextAlignment::Left;
    bool isUnderline = false;
    bool isBold = false;
    bool isUpperCase = false;
};
