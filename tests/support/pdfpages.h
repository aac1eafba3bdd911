#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>

#include <utility>

// A PDF of one page of each size in points, each page filled with its colour.
inline QByteArray pdfOfPages(const QList<std::pair<QSizeF, QColor>>& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit a point
        QPainter painter;
        for (const auto& [size, colour] : pages) {
            writer.setPageSize(QPageSize(size, QPageSize::Point, {}, QPageSize::ExactMatch));
            writer.setPageMargins(QMarginsF());
            if (!painter.isActive())
                painter.begin(&writer);
            else
                writer.newPage();
            painter.fillRect(QRectF(QPointF(), size), colour);
        }
    }
    return bytes;
}
