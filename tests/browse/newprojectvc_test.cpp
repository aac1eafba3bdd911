/*
 * Tests the new-project sheet. Each test starts from a plain home screen that presents
 * NewProjectVC over the full screen, with an EditorStandIn registered under "EditVC", so that
 * opening a card gives a screen whose received inputs can be read. The tests cover the two size
 * cards and which one starts selected. They check that the cover card hands over a blank 2560 x
 * 1440 canvas whose only layer is a bundled fully transparent picture, and that a stored setting
 * can name another picture. They also check how the close button, Tab, the arrow keys, Return and
 * Escape drive the sheet. The sheet is held through a QPointer, so a test can see it being
 * destroyed after dismissal.
 */
#include "browse/customprojectcell.h"
#include "browse/newprojectvc.h"
#include "browse/starttemplates.h"
#include "browsetestsupport.h"
#include "platform/appsettings.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {
class NewProjectTest : public ScreenTest
{
protected:
    // EditVC is registered before the sheet is presented, so any editor a card opens is an
    // EditorStandIn. SetUp then waits for hasAppeared and drains events, so every test starts with
    // the cards laid out and the panel at rest.
    void SetUp() override
    {
        ScreenTest::SetUp();
        screens.add<EditorStandIn>(QStringLiteral("EditVC"));
        home = show(std::make_unique<PlainScreen>());
        auto screen = std::make_unique<NewProjectVC>();
        sheet = screen.get();
        screen->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        home->present(std::move(screen), Animated::No);
        EXPECT_TRUE(QTest::qWaitFor([this] { return sheet->hasAppeared(); }));
        drainEvents();
    }

    // qobject_cast yields null when the widget at that index is not a CustomProjectCell. This is
    // why the first test asserts both cells before it reads their labels.
    [[nodiscard]] CustomProjectCell* cell(int index) const
    {
        return qobject_cast<CustomProjectCell*>(sheet->collectionView()->cellForItem(index));
    }

    // The key goes to the window handle rather than to a widget, so it reaches whichever widget
    // has focus, as a real key press would.
    void press(Qt::Key key) const { QTest::keyClick(window->windowHandle(), key); }

    // This guards on the QPointer because the sheet may already be gone. dynamic_cast returns null
    // until an EditorStandIn is the presented controller, which lets tests poll on it.
    [[nodiscard]] EditorStandIn* editor() const
    {
        return sheet ? dynamic_cast<EditorStandIn*>(sheet->presentedViewController()) : nullptr;
    }

    PlainScreen* home = nullptr;
    QPointer<NewProjectVC> sheet; // released once dismissed
};

TEST_F(NewProjectTest, ListsBothKindsWithTheFirstSelectedAndThePanelUp)
{
    ASSERT_EQ(sheet->collectionView()->numberOfItems(), 2);
    ASSERT_NE(cell(0), nullptr);
    ASSERT_NE(cell(1), nullptr);
    EXPECT_EQ(cell(0)->sizeLbl()->text(), QStringLiteral("1280 x 720"));
    EXPECT_EQ(cell(1)->sizeLbl()->text(), QStringLiteral("2560 x 1440"));
    EXPECT_EQ(cell(0)->templateLbl()->text(), localized(QStringLiteral("thumbnail")));
    EXPECT_EQ(cell(1)->templateLbl()->text(), localized(QStringLiteral("cover")));
    // Selection shows in two ways, the isSelectedKind flag and the text colour: the accent colour
    // for the selected card and filterText for the other.
    EXPECT_TRUE(cell(0)->isSelectedKind());
    EXPECT_FALSE(cell(1)->isSelectedKind());
    EXPECT_EQ(cell(0)->textColor(), Assets::color(QStringLiteral("AccentColor")));
    EXPECT_EQ(cell(1)->textColor(), Assets::color(QStringLiteral("filterText")));
    // A translation of 0 means the panel sits at its resting, fully raised position once the sheet
    // has appeared.
    EXPECT_EQ(sheet->panelTranslation(), 0);
}

TEST_F(NewProjectTest, TheCoverOpensABlankSeeThroughCanvasOfItsSize)
{
    // Clicking the cover card (index 1) presents the editor. It receives one image layer at (0, 0)
    // covering the whole 2560 x 1440 canvas, no texts, and flags for custom and transparent but
    // not draft.
    QTest::mouseClick(cell(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }));
    const EditorInputs& inputs = *editor()->received;
    ASSERT_TRUE(inputs.templateData.has_value());
    const TemplateData& record = *inputs.templateData;
    EXPECT_EQ(record.templateInfo.templateWidth, 2560);
    EXPECT_EQ(record.templateInfo.templateHeight, 1440);
    ASSERT_EQ(record.images.size(), 1);
    EXPECT_EQ(record.images.first().type, QStringLiteral("image"));
    EXPECT_EQ(record.images.first().imageWidth, 2560);
    EXPECT_EQ(record.images.first().imageHeight, 1440);
    EXPECT_EQ(record.images.first().imageX, 0);
    EXPECT_EQ(record.images.first().imageY, 0);
    EXPECT_TRUE(record.texts.isEmpty());
    EXPECT_TRUE(inputs.isCustomTemplate);
    EXPECT_TRUE(inputs.isTransparentBG);
    EXPECT_FALSE(inputs.isDraft);
    EXPECT_EQ(sheet->selectedTemplate, CustomTemplates::cover);
    EXPECT_FALSE(cell(1)->isSelectedKind()); // the list is not filled again

    // The background is the app's own transparent picture: no network, no token.
    const QUrl source = record.images.first().imageSrc;
    // A qrc URL maps to a resource path, so ":" plus the URL's path loads the same file that
    // QImage would read from the bundle.
    EXPECT_EQ(source.scheme(), QStringLiteral("qrc"));
    const QImage picture(QStringLiteral(":") + source.path());
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.hasAlphaChannel());
    // Every pixel must have alpha 0. ASSERT inside the loop stops at the first opaque pixel
    // instead of reporting one failure per pixel.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0);
}

TEST_F(NewProjectTest, ACatalogueMayNameItsOwnTransparentPicture)
{
    // A URL stored under kTransparentBackgroundKey is used as the blank template's image source
    // exactly as given, percent-escapes included. The thumbnail kind reads it too, not only the
    // cover.
    AppSettings::store().setString(StartTemplates::kTransparentBackgroundKey,
        QStringLiteral("https://cloud.example/o/background%2FTransparent%2F1.png?token=t"));
    EXPECT_EQ(StartTemplates::blankTemplate(CustomTemplates::thumbnail).images.first().imageSrc,
        QUrl(QStringLiteral("https://cloud.example/o/background%2FTransparent%2F1.png?token=t")));
}

TEST_F(NewProjectTest, TheCloseButtonSlidesThePanelDownAndDismisses)
{
    // The test waits until home presents nothing, then drains events so the sheet's deferred
    // deletion runs and the QPointer becomes null.
    QTest::mouseClick(sheet->closeBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return home->presentedViewController() == nullptr; }));
    drainEvents();
    EXPECT_TRUE(sheet.isNull());
}

TEST_F(NewProjectTest, TabGoesRoundTheCloseButtonAndTheCardsAndReturnOpensOne)
{
    // Key events only reach the focus widget once the window is active. Four Tab presses show that
    // the cycle has exactly two stops, the close button and the card list, and then wraps.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QList<QWidget*> stops;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The object name is printed so a failure shows which widget outside the sheet took focus.
        EXPECT_TRUE(sheet->view()->isAncestorOf(focused)) << focused->objectName().toStdString();
        stops << focused;
    }
    EXPECT_EQ(stops,
        (QList<QWidget*> { sheet->closeBtn(),
            sheet->collectionView(),
            sheet->closeBtn(),
            sheet->collectionView() }));

    // On the cards, the arrows move along them and Return opens the one the keyboard is on.
    press(Qt::Key_Right);
    // Focus starts on the first card, so Right moves the current item from 0 to 1, the cover.
    // Return then opens it and the editor receives a width of 2560.
    ASSERT_EQ(sheet->collectionView()->currentItem(), 1);
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }));
    EXPECT_EQ(editor()->received->templateData->templateInfo.templateWidth, 2560);
}

TEST_F(NewProjectTest, EscapeClosesTheSheetAsItsCloseButtonDoes)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The spy on clicked shows that Escape goes through the close button itself, exactly once, and
    // not through a separate close path.
    QSignalSpy closed(sheet->closeBtn(), &QPushButton::clicked);
    press(Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return home->presentedViewController() == nullptr; }));
}
} // namespace
