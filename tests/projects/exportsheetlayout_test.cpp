/*
 * Checks the export sheet's share and download buttons in four setups: two window sizes, each in
 * English and in Arabic. SetUp switches the language and layout direction for the parameter after
 * the base fixture has started, and TearDown puts English back before the base fixture ends. The
 * test swaps each button's icon for a plain red square. inkColumns then finds the columns where
 * red and where the title colour show, so the spacing and the order of icon and title can be
 * measured.
 */
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/layoutdirection.h"
#include "projects/projectsfixture.h"
#include "projects/saveimagevc.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
// A window of each width in each reading direction.
struct SheetPlace
{
    // Used only as the test-name suffix by the instantiation's name generator.
    const char* name;
    const char* language;
    QSize window;
};

class ExportButtonsTable : public ProjectsScreenTest,
                           public ::testing::WithParamInterface<SheetPlace>
{
protected:
    void SetUp() override
    {
        ProjectsScreenTest::SetUp();
        // Set before the test body builds the sheet, so its texts and its layout direction follow
        // this parameter.
        useLanguage(QString::fromLatin1(GetParam().language));
    }
    void TearDown() override
    {
        // Restored before the base teardown so that any later test starts in left-to-right
        // English.
        useLanguage(QStringLiteral("en"));
        LayoutDirection::shared().resetForTests();
        ProjectsScreenTest::TearDown();
    }

    static void useLanguage(const QString& code)
    {
        Localizer::shared().setCurrentLanguage(code);
        LayoutDirection::shared().applyForLanguage(code);
    }

    // The columns of a button's middle band where its icon and where its title show.
    struct Columns
    {
        // Sentinels: a side that never matched keeps INT_MAX and -1, which is why the test asserts
        // that each right edge is at least 0.
        int iconLeft = INT_MAX;
        int iconRight = -1;
        int titleLeft = INT_MAX;
        int titleRight = -1;
    };
    static Columns inkColumns(QPushButton* button, const QColor& titleInk)
    {
        const QImage shown = button->grab().toImage();
        // The grab is in device pixels while x and y are logical, so each point is scaled; with a
        // ratio of 2, point (10,20) reads pixel (20,40).
        const qreal ratio = shown.devicePixelRatio();
        // The match sums the channel differences and ignores alpha; (240,10,10) against red gives
        // 15+10+10=35, under 90, so it counts as red.
        const auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                + std::abs(a.blue() - b.blue())
                < 90;
        };
        Columns found;
        const int middle = button->height() / 2;
        // Clear of the capsule's border at either end.
        for (int x = 3; x < button->width() - 3; ++x) {
            // A band of 17 rows centred on the button's middle.
            for (int y = middle - 8; y <= middle + 8; ++y) {
                const QColor pixel = shown.pixelColor(QPoint(x, y) * ratio);
                // Red is tested first, so a pixel close to both colours counts as icon.
                if (near(pixel, Qt::red)) {
                    found.iconLeft = std::min(found.iconLeft, x);
                    found.iconRight = std::max(found.iconRight, x);
                } else if (near(pixel, titleInk)) {
                    found.titleLeft = std::min(found.titleLeft, x);
                    found.titleRight = std::max(found.titleRight, x);
                }
            }
        }
        return found;
    }
};

TEST_P(ExportButtonsTable, IconAndTitleSitTogetherInTheMiddleIconFirstInTheReadingDirection)
{
    // The window is sized before the sheet is presented, so the first layout already uses this
    // width.
    window->resize(GetParam().window);
    auto sheet = std::make_unique<SaveImageVC>();
    sheet->setInputs(SaveImageInputs { sampleCanvas(QSize(1280, 720)) });
    sheet->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    QPointer<SaveImageVC> shown = sheet.get();
    home->present(std::move(sheet), Animated::No);
    drainEvents();
    ASSERT_TRUE(shown);
    // Of the four parameters, only Arabic lays out right to left.
    const bool rightToLeft = QString::fromLatin1(GetParam().language) == QLatin1String("ar");

    const auto* share = shown->view()->findChild<QPushButton*>(QStringLiteral("shareBtn"));
    const auto* download = shown->view()->findChild<QPushButton*>(QStringLiteral("downloadBtn"));
    ASSERT_TRUE(share && download);
    EXPECT_EQ(share->x() > download->x(), rightToLeft) << "Share first in the reading direction";

    const QColor accent = Assets::color(QStringLiteral("AccentColor"));
    QPixmap marker(20, 20);
    marker.fill(Qt::red); // an icon told apart from the title
    // Each title colour is paired with its button: the accent colour for share, white for
    // download.
    for (const auto& [name, titleInk] :
        { std::pair { "shareBtn", accent }, std::pair { "downloadBtn", QColor(Qt::white) } }) {
        SCOPED_TRACE(name);
        auto* button = shown->view()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->setIcon(QIcon(marker));
        const Columns ink = inkColumns(button, titleInk);
        ASSERT_GE(ink.iconRight, 0);
        ASSERT_GE(ink.titleRight, 0);
        const int left = std::min(ink.iconLeft, ink.titleLeft);
        // Spare columns after the pair; with a width of 200 and ink up to column 170 that is
        // 199-170=29.
        const int right = button->width() - 1 - std::max(ink.iconRight, ink.titleRight);
        EXPECT_GE(left, 12) << "room before the pair";
        EXPECT_GE(right, 12) << "room after the pair";
        // Margins of 30 and 29 pass, so the pair sits centred within 3 pixels.
        EXPECT_NEAR(left, right, 3) << "the pair in the middle";
        if (rightToLeft)
            EXPECT_GT(ink.iconLeft, ink.titleRight) << "the icon at the right";
        else
            EXPECT_LT(ink.iconRight, ink.titleLeft) << "the icon at the left";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows,
    ExportButtonsTable,
    ::testing::Values(SheetPlace { "english390", "en", QSize(390, 844) },
        SheetPlace { "english1400", "en", QSize(1400, 900) },
        SheetPlace { "arabic390", "ar", QSize(390, 844) },
        SheetPlace { "arabic1400", "ar", QSize(1400, 900) }),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
