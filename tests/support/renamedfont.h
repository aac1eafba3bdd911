#pragma once

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

// DejaVu Sans Mono renamed in its name table (both the Mac and the Windows records) to a font
// no machine has installed. The new family must have 16 characters and the new PostScript name
// 14, the lengths of the old ones, so that the table layout stays valid.
inline QByteArray renamedFont(const QByteArray& family, const QByteArray& postScriptName)
{
    const QByteArray oldFamily = "DejaVu Sans Mono";
    const QByteArray oldPostScriptName = "DejaVuSansMono";
    EXPECT_EQ(family.size(), oldFamily.size());
    EXPECT_EQ(postScriptName.size(), oldPostScriptName.size());
    QFile source(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    if (!source.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "DejaVu Sans Mono is not installed";
        return {};
    }
    const auto utf16BigEndian = [](const QByteArray& text) {
        QByteArray bytes;
        for (const char c : text)
            bytes.append('\0').append(c);
        return bytes;
    };
    QByteArray data = source.readAll();
    for (const auto& [from, to] :
        { std::pair { oldFamily, family }, std::pair { oldPostScriptName, postScriptName } }) {
        data.replace(from, to);
        data.replace(utf16BigEndian(from), utf16BigEndian(to));
    }
    return data;
}
