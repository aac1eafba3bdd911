#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "settings/onboardcell.h"
#include "settings/onboardvc.h"
#include "settings/pagecontrol.h"
#include "settings/ratecell.h"
#include "settings/ratepopupvc.h"
#include "settings/selectlanguagevc.h"
#include "settings/settingsfixture.h"
#include "settings/settingsstyle.h"
#include "settings/sidebarvc.h"
#include "settings/supportmailhelper.h"
#include "ui/imagewidget.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>

#include <gtest/gtest.h>

// The rating popup and the onboarding pages at the smallest phone, a common phone and the pad,
// in a Latin, a long-worded, a right-to-left and a Japanese interface: nothing overlaps, runs
// off the screen or is cut. With QUILLORY_GRAB_DIR set, every case is also saved as a PNG.
namespace {
struct LayoutCase
{
    const char* name;
    Idiom idiom;
    QSize size;
    const char* language;
};

void PrintTo(const LayoutCase& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;
    const struct
    {
        const char* name;
        Idiom idiom;
        QSize size;
    } screens[] = { { "Phone320", Idiom::Phone, { 320, 568 } },
        { "Phone390", Idiom::Phone, { 390, 844 } },
        { "Pad", Idiom::Pad, { 768, 1024 } } };
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (const auto& screen : screens) {
            for (const char* language : { "en", "de", "ar", "ja" })
                all.push_back(std::string(screen.name) + "_" + language);
        }
        return all;
    }();
    std::size_t i = 0;
    for (const auto& screen : screens) {
        for (const char* language : { "en", "de", "ar", "ja" })
            cases.push_back({ names.at(i++).c_str(), screen.idiom, screen.size, language });
    }
    return cases;
}

QRect inside(const QWidget* widget, const QWidget* root)
{
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

// The width a label's text needs on its widest line at the label's width.
int widestLine(const QLabel* label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(
        label->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return qCeil(widest);
}

class SettingsLayoutTest : public SettingsScreenTest,
                           public ::testing::WithParamInterface<LayoutCase>
{
protected:
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        const LayoutCase& row = GetParam();
        Localizer::shared().setCurrentLanguage(QString::fromLatin1(row.language));
        LayoutDirection::shared().applyForLanguage(QString::fromLatin1(row.language));
        Device::setIdiom(row.idiom);
        window->resize(row.size);
        drainEvents();
    }

    void TearDown() override
    {
        Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
        SettingsScreenTest::TearDown();
    }

    void grab(const QString& screen) const
    {
        const QString folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        window->grab().save(
            QDir(folder).filePath(screen + QLatin1Char('_') + GetParam().name + ".png"));
    }

    // Every label's text fits its label's width (nothing is cut at the sides).
    static void expectTextsFit(const QList<QLabel*>& labels)
    {
        for (const QLabel* label : labels) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            EXPECT_LE(widestLine(label), label->width() + 1) << label->text().toStdString();
            EXPECT_GE(label->height(), label->heightForWidth(label->width()) - 1)
                << label->text().toStdString();
        }
    }

    CountingReviewPrompt review;
    RecordingUrlOpener opener;
    SupportMailHelper mail { MailComposer::shared(), opener, SupportReport::current };
};

TEST_P(SettingsLayoutTest, RatingFacesAreCentredApartAndTheirNamesDoNotTouch)
{
    auto screen = std::make_unique<RatePopupVC>(review, mail);
    screen->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    QPointer<RatePopupVC> popup = screen.get();
    home->present(std::move(screen), Animated::No);
    drainEvents();
    ASSERT_TRUE(popup);
    QWidget* panel = popup->mainView();
    EXPECT_TRUE(popup->view()->rect().contains(inside(panel, popup->view())));

    for (const int selected : { 4, 0, 2 }) {
        popup->selectRate(selected);
        drainEvents();
        QList<QRect> discs;
        QList<QRect> names;
        for (int i = 0; i < 5; ++i) {
            auto* cell = qobject_cast<RateCell*>(popup->collectionView()->cellForItem(i));
            ASSERT_NE(cell, nullptr);
            discs << inside(cell->emojiView(), panel);
            names << inside(cell->lblView(), panel);
            EXPECT_EQ(widestLine(cell->lbl()) <= cell->lbl()->width() + 1, true)
                << cell->lbl()->text().toStdString();
        }
        const int left = std::min_element(discs.begin(), discs.end(), [](QRect a, QRect b) {
            return a.left() < b.left();
        })->left();
        const int right = std::max_element(discs.begin(), discs.end(), [](QRect a, QRect b) {
            return a.right() < b.right();
        })->right();
        EXPECT_NEAR(left, panel->width() - 1 - right, 3) << "the row of faces is centred";
        std::sort(discs.begin(), discs.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
        std::sort(names.begin(), names.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
        for (int i = 0; i + 1 < 5; ++i) {
            EXPECT_GE(discs.at(i + 1).left() - discs.at(i).right(), 6) << "faces " << i;
            EXPECT_GE(names.at(i + 1).left() - names.at(i).right(), 4) << "names " << i;
        }
    }
    expectTextsFit(panel->findChildren<QLabel*>());
    grab(QStringLiteral("rate"));
}

TEST_P(SettingsLayoutTest, OnboardingPagesKeepTheirTextClearOfTheControls)
{
    VCRoutes::shared().openOnboarding();
    drainEvents();
    OnboardVC* screen = top<OnboardVC>();
    ASSERT_NE(screen, nullptr);
    QWidget* root = screen->view();
    for (int page = 0; page < OnboardVC::numberOfPages(); ++page) {
        if (page > 0)
            screen->nextBtn();
        drainEvents();
        screen->onboardCollectionView()->setContentOffset(
            screen->onboardCollectionView()->contentOffset(), Animated::No);
        auto* cell = qobject_cast<OnBoardCell*>(screen->onboardCollectionView()->cellForItem(page));
        ASSERT_NE(cell, nullptr);
        const QRect dots = inside(screen->pageControl(), root);
        const QRect detail = inside(cell->detail(), root);
        const QRect title = inside(cell->title(), root);
        EXPECT_LE(detail.bottom(), dots.top() - 8) << "page " << page << ": text above the dots";
        EXPECT_LE(title.bottom(), detail.top()) << "page " << page;
        EXPECT_GE(title.top(), inside(cell->img(), root).bottom() - 1) << "page " << page;
        const QRect skip = inside(screen->skip(), root);
        if (screen->skip()->isVisible()) {
            EXPECT_TRUE(root->rect().contains(skip)) << "page " << page;
        }
        expectTextsFit({ cell->title(), cell->detail() });
        // Every page, the fitted last one too, is lavender behind its picture.
        const QColor corner = root->grab(QRect(2, 2, 1, 1)).toImage().pixelColor(0, 0);
        EXPECT_NE(corner, QColor(Qt::white)) << "page " << page;
        EXPECT_GT(corner.blue(), corner.green()) << "page " << page;
        grab(QStringLiteral("onboard%1").arg(page + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens,
    SettingsLayoutTest,
    ::testing::ValuesIn(layoutCases()),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });
} // namespace

namespace {
// The header of the settings and language screens: a back chevron that points to the reading
// start, and sizes that grow with the rows on a pad.
struct HeaderCase
{
    const char* name;
    const char* language;
    Idiom idiom;
    bool sideBar;
};

void PrintTo(const HeaderCase& row, std::ostream* out)
{
    *out << row.name;
}

class SettingsHeaderTest : public SettingsScreenTest,
                           public ::testing::WithParamInterface<HeaderCase>
{
protected:
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        const HeaderCase& row = GetParam();
        Localizer::shared().setCurrentLanguage(QString::fromLatin1(row.language));
        LayoutDirection::shared().applyForLanguage(QString::fromLatin1(row.language));
        Device::setIdiom(row.idiom);
        window->resize(row.idiom == Idiom::Pad ? QSize(768, 1024) : QSize(390, 844));
        drainEvents();
    }

    void TearDown() override
    {
        Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
        SettingsScreenTest::TearDown();
    }
};

TEST_P(SettingsHeaderTest, BackChevronFollowsTheDirectionAndSizesFollowTheDevice)
{
    const HeaderCase& row = GetParam();
    if (row.sideBar) {
        nav->push(std::make_unique<SideBarVC>(), Animated::No);
    } else {
        auto languages = std::make_unique<SelectLanguageVC>();
        languages->startLanguageScreen = row.idiom == Idiom::Pad; // shows the next button
        nav->push(std::move(languages), Animated::No);
    }
    drainEvents();
    QWidget* root = nav->topViewController()->view();
    auto* back = root->findChild<QPushButton*>(QStringLiteral("backBtn"));
    ASSERT_NE(back, nullptr);

    const bool pad = row.idiom == Idiom::Pad;
    const int side = pad ? 56 : 44;
    EXPECT_EQ(back->size(), QSize(side, side));
    const QSize iconSize = back->iconSize();
    EXPECT_EQ(iconSize, QSize(side / 2, side / 2));
    QImage expected =
        SettingsStyle::tintedIcon(QStringLiteral("back"), iconSize, SettingsStyle::ink());
    const bool rightToLeft = QString::fromLatin1(row.language) == QLatin1String("ar");
    if (rightToLeft)
        expected = expected.mirrored(true, false);
    const QImage shown = back->icon().pixmap(iconSize, expected.devicePixelRatio()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << "the chevron points to the reading start";
    if (rightToLeft) {
        EXPECT_GT(back->geometry().left(), root->width() / 2) << "and sits at the right";
    }

    auto* title = root->findChild<QLabel*>(QStringLiteral("titleLbl"));
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->font().pixelSize(), pad ? 24 : 18);
    if (row.sideBar) {
        auto* list = root->findChild<CollectionView*>(QStringLiteral("collectionView"));
        ASSERT_NE(list, nullptr);
        const QWidget* cell = list->cellForItem(0);
        ASSERT_NE(cell, nullptr);
        QList<ImageWidget*> images = cell->findChildren<ImageWidget*>();
        const auto chevron = std::find_if(images.begin(), images.end(), [](ImageWidget* image) {
            return image->objectName() != QLatin1String("img");
        });
        ASSERT_NE(chevron, images.end());
        EXPECT_EQ((*chevron)->width(), pad ? 24 : 18);
    } else if (pad) {
        auto* next = root->findChild<QPushButton*>(QStringLiteral("nextBtn"));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->width(), root->width() - 40) << "as wide as the rows' cards";
        EXPECT_EQ(next->height(), 64);
    }
    const QString folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(QStringLiteral("header_%1.png").arg(row.name)));
}

INSTANTIATE_TEST_SUITE_P(Screens,
    SettingsHeaderTest,
    ::testing::Values(HeaderCase { "SideBarPhoneEnglish", "en", Idiom::Phone, true },
        HeaderCase { "SideBarPhoneArabic", "ar", Idiom::Phone, true },
        HeaderCase { "SideBarPadArabic", "ar", Idiom::Pad, true },
        HeaderCase { "LanguagesPhoneArabic", "ar", Idiom::Phone, false },
        HeaderCase { "LanguagesPadEnglish", "en", Idiom::Pad, false },
        HeaderCase { "LanguagesPadArabic", "ar", Idiom::Pad, false }),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });
} // namespace
