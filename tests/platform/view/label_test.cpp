#include "platform/view/label.h"

#include <QFont>
#include <QFontMetricsF>
#include <QProcess>

#include <cmath>
#include <gtest/gtest.h>

// Qt draws fonts at whole pixel sizes; a label's text keeps its proportions anyway, so a text
// measured to its box at one size fits the box scaled with it at any other.
TEST(LabelSizes, TextMeasuredToItsBoxAtOneSizeFitsItAtEverySize)
{
    const QString words = QStringLiteral("New account");
    QFont design(QStringLiteral("Inter"));
    design.setPixelSize(48);
    const QFontMetricsF metrics(design);
    const double boxWidth = metrics.horizontalAdvance(words);
    for (const double scale : { 0.2310, 0.3046875, 0.5, 0.77, 1.0, 2.5 }) {
        SCOPED_TRACE(scale);
        QFont font(QStringLiteral("Inter"));
        font.setPointSizeF(48 * scale); // on the canvas a point is a pixel
        Label label(QRectF(0, 0, boxWidth * scale, metrics.height() * scale));
        label.setFont(font);
        label.setNumberOfLines(0);
        label.setText(words);
        const QSizeF whole = Label::measureText(words, font, 0);
        EXPECT_NEAR(whole.width(), boxWidth * scale, boxWidth * scale * 0.002);
        // One line: as high as the text unwrapped.
        EXPECT_EQ(
            label.sizeThatFits(QSizeF(boxWidth * scale, 0)).height(), std::ceil(whole.height()));
    }
}

// The screen belongs to the interface thread: text laid out on the worker, for an export or a
// draft preview, is sized without asking for it (a small program watches who asks).
TEST(LabelRenderThread, TextDrawnOnTheWorkerNeverAsksForTheScreen)
{
    QProcess drawing;
    drawing.start(QStringLiteral(QUILLORY_RENDER_SCREEN_FIXTURE), {});
    ASSERT_TRUE(drawing.waitForFinished(120'000)) << drawing.errorString().toStdString();
    EXPECT_EQ(drawing.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(drawing.exitCode(), 0) << drawing.readAllStandardError().toStdString();
}
