#pragma once

// Draft records as the tests compare them: what was on the canvas against what a draft holds.

#include "model/draftcoding.h"
#include "model/viewdata.h"
#include "store/drafts.h"

#include <QImage>
#include <QList>

#include <gtest/gtest.h>

inline QImage draftPicture(const std::optional<QByteArray>& png)
{
    if (!png)
        return QImage();
    return QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Records compared field by field; pictures by their pixels, since a picture that went through
// PNG twice may be encoded differently.
inline void expectSameRecords(QList<ViewData> first, QList<ViewData> second)
{
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        ViewData& a = first[i];
        ViewData& b = second[i];
        if (a.imageData && b.imageData) {
            EXPECT_EQ(draftPicture(a.imageData->imageData), draftPicture(b.imageData->imageData))
                << i;
            a.imageData->imageData.reset();
            b.imageData->imageData.reset();
        }
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.transform, b.transform) << i;
        EXPECT_EQ(a.contentTransform, b.contentTransform) << i;
        EXPECT_EQ(a.labelData, b.labelData) << i;
        EXPECT_TRUE(a == b) << "layer " << i;
    }
}

inline QList<ViewData> storedLayers(const Drafts& row)
{
    const Expected<QList<ViewData>> layers =
        decodeDraft(row.draftData.value_or(QString()).toUtf8());
    EXPECT_TRUE(layers.has_value());
    return layers ? *layers : QList<ViewData>();
}
