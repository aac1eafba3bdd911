#pragma once

#include <QString>

// The text part of a text layer in a draft. Every field is required when a draft is read.
struct LabelData
{
    QString text;
    QString textColor; // colour text (hexString); empty for none
    QString fontName; // a name the font lookup takes, such as a PostScript name
    double fontSize = 0;
    bool isBackground = false;
    QString backgroundColor; // colour text; empty for none
    QString alignment; // "LEFT", "CENTER", "RIGHT", "JUSTIFIED", "NATURAL" or "unknown"
    bool isUnderline = false;
    bool isBold = false;
    bool isUpperCase = false;

    friend bool operator==(const LabelData&, const LabelData&) = default;
};
