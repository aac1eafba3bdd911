/*
 * Checks the right-to-left flip that BaseVC applies to a widget tree for a language code. Image
 * widgets, label pixmaps and button icons are mirrored horizontally for "ar", "fa" and "he", and
 * left alone for the other codes tried. Widgets tagged kKeepOrientationTag keep their picture, and
 * such a button is set to left-to-right layout. A screen flips the pictures its view holds when
 * BaseVC::viewDidLoad runs, but not widgets added after that call.
 */
#include "platform/localizer.h"
#include "settings/basevc.h"
#include "settings/settingsfixture.h"
#include "ui/imagewidget.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
// Red on the left half, blue on the right: a flip swaps them.
QImage halves()
{
    // 8×4 pixels: columns 0–3 are red and columns 4–7 stay blue.
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

bool leftIsRed(const QImage& image)
{
    // Each half is one solid colour, so the corner pixel is enough to tell a mirrored picture from
    // the original.
    return image.pixelColor(0, 0) == QColor(Qt::red);
}

// Every kind of widget that the flip looks at, each once tagged -1.
struct MirrorTree
{
    // Every widget is parented to `root`, so the tree is freed in one go when the struct goes out
    // of scope.
    QWidget root;
    ImageWidget* image = new ImageWidget(&root);
    ImageWidget* keptImage = new ImageWidget(&root);
    ImageWidget* emptyImage = new ImageWidget(&root);
    QWidget* nested = new QWidget(&root);
    QLabel* picture = new QLabel(nested);
    QLabel* text = new QLabel(QStringLiteral("Text"), nested);
    QPushButton* button = new QPushButton(nested);
    QPushButton* keptButton = new QPushButton(&root);
    QPushButton* plainButton = new QPushButton(QStringLiteral("No icon"), &root);

    MirrorTree()
    {
        image->setImage(halves());
        keptImage->setImage(halves());
        BaseVC::setTag(keptImage, BaseVC::kKeepOrientationTag);
        picture->setPixmap(QPixmap::fromImage(halves()));
        button->setIcon(QIcon(QPixmap::fromImage(halves())));
        button->setIconSize(QSize(8, 4));
        keptButton->setIcon(QIcon(QPixmap::fromImage(halves())));
        keptButton->setIconSize(QSize(8, 4));
        BaseVC::setTag(keptButton, BaseVC::kKeepOrientationTag);
        // Kept buttons inherit RightToLeft from the root, so the test can tell when the flip
        // forces them to LeftToRight.
        root.setLayoutDirection(Qt::RightToLeft);
    }
};

TEST(BaseVCTest, MirroringByLanguageAndTag)
{
    struct Row
    {
        const char* code;
        bool flips;
    };
    // Only lowercase "ar", "fa" and "he" flip. "ur" and uppercase "AR" are left alone, the same as
    // "en".
    for (const Row row : { Row { "ar", true },
             Row { "fa", true },
             Row { "he", true },
             Row { "ur", false },
             Row { "en", false },
             Row { "AR", false } }) {
        SCOPED_TRACE(row.code);
        // A fresh tree for each row, because the flip changes pictures in place and a reused tree
        // would be mirrored twice.
        MirrorTree tree;
        BaseVC::mirrorForRightToLeft(&tree.root, QString::fromLatin1(row.code));
        EXPECT_EQ(leftIsRed(tree.image->image()), !row.flips);
        EXPECT_EQ(leftIsRed(tree.picture->pixmap().toImage()), !row.flips);
        EXPECT_EQ(leftIsRed(tree.button->icon().pixmap(QSize(8, 4)).toImage()), !row.flips);
        // Tagged -1: the picture keeps its orientation, the button its left-to-right layout.
        EXPECT_TRUE(leftIsRed(tree.keptImage->image()));
        EXPECT_TRUE(leftIsRed(tree.keptButton->icon().pixmap(QSize(8, 4)).toImage()));
        EXPECT_EQ(
            tree.keptButton->layoutDirection(), row.flips ? Qt::LeftToRight : Qt::RightToLeft);
        // No picture stays no picture.
        EXPECT_TRUE(tree.emptyImage->image().isNull());
        EXPECT_TRUE(tree.plainButton->icon().isNull());
        EXPECT_EQ(tree.text->text(), QStringLiteral("Text"));
    }
}

// A screen whose view holds one picture, built where the storyboard would have built it.
class PictureScreen final : public BaseVC
{
public:
    ImageWidget* picture = nullptr;
    ImageWidget* later = nullptr;

protected:
    std::unique_ptr<QWidget> loadView() override
    {
        auto view = std::make_unique<QWidget>();
        picture = new ImageWidget(view.get());
        picture->setImage(halves());
        return view;
    }
    void viewDidLoad() override
    {
        BaseVC::viewDidLoad();
        // Added after the base viewDidLoad has run, so the flip never sees it.
        later = new ImageWidget(view());
        later->setImage(halves());
    }
};

TEST(BaseVCTest, ScreenFlipsWhatItsViewHeldWhenItLoaded)
{
    // The language is set before the screen loads, because the flip reads the current language at
    // load time.
    Localizer::shared().setCurrentLanguage(QStringLiteral("ar"));
    PictureScreen screen;
    screen.loadViewIfNeeded();
    EXPECT_FALSE(leftIsRed(screen.picture->image()));
    EXPECT_TRUE(leftIsRed(screen.later->image())) << "added after the load: not flipped";

    // "ur" does not flip, so the picture loaded under it keeps red on the left.
    Localizer::shared().setCurrentLanguage(QStringLiteral("ur"));
    PictureScreen urdu;
    urdu.loadViewIfNeeded();
    EXPECT_TRUE(leftIsRed(urdu.picture->image()));
}
} // namespace
