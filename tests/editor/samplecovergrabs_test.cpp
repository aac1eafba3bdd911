// Offscreen pictures of the editor with covers of the sample cloud, for a look by eye. Runs only
// when asked:
//
//     QUILLORY_GRAB_DIR=/tmp/grabs QUILLORY_CLOUD_CONTENT=build/cloud-content
//         build/tests/editor_tests --gtest_filter='ScreenGrabs*'
#include "editor/editorfonts.h"
#include "editorscreenfixture.h"
#include "services/fontmanager.h"
#include "support/screengrab.h"

#include <QDirIterator>
#include <QFile>

namespace {
class ScreenGrabs : public EditorScreenTest
{
protected:
    // Skips before the base SetUp runs when either variable is empty, so no editor window is built
    // in that case.
    void SetUp() override
    {
        m_content = qEnvironmentVariable("QUILLORY_CLOUD_CONTENT");
        if (qEnvironmentVariableIsEmpty("QUILLORY_GRAB_DIR") || m_content.isEmpty())
            GTEST_SKIP() << "QUILLORY_GRAB_DIR and QUILLORY_CLOUD_CONTENT name where to work";
        EditorScreenTest::SetUp();
        // The fonts the covers name, as their download installs them.
        QDirIterator fonts(m_content + QStringLiteral("/v1/fonts"), QDir::Files);
        while (fonts.hasNext())
            (void)FontManager::shared().registerFont(QUrl::fromLocalFile(fonts.next()));
        // Cleared after the fonts are registered, so lookups cached earlier by EditorFonts are
        // dropped.
        EditorFonts::clearCache();
    }
    // Repeats SetUp's check so the base teardown only runs when the base setup did.
    void TearDown() override
    {
        if (!m_content.isEmpty() && !qEnvironmentVariableIsEmpty("QUILLORY_GRAB_DIR"))
            EditorScreenTest::TearDown();
    }

    // Cover `number` of a category, its pictures copied into a folder of its own in the data
    // folder the editor reads (the covers of two categories name their pictures alike).
    std::optional<TemplateData> cover(const QString& category, int number) const
    {
        const QString folder = m_content + QStringLiteral("/v1/templates/") + category;
        const QString copies = QDir(testDataFolder()).filePath(category);
        QDir().mkpath(copies);
        QFile design(folder + QStringLiteral("/jsons/%1.json").arg(number));
        // A missing or unparsable design gives nullopt, which the test turns into a failed
        // assertion.
        if (!design.open(QIODevice::ReadOnly))
            return std::nullopt;
        const std::optional<Frame> frame = parseTemplateFrame(design.readAll());
        if (!frame)
            return std::nullopt;
        // Text layers and layers without fills get an empty URL. Others take the last path segment
        // of their first fill, for example "x/y/pic.png" gives "pic.png", copied from the
        // category's assets. QFile::copy leaves an existing copy in place.
        return TemplateData(*frame, [&folder, &copies](const Child& layer) {
            if (layer.isText() || layer.fills.isEmpty())
                return QUrl();
            const QString file = layer.fills.first().src.section(QLatin1Char('/'), -1);
            const QString copy = QDir(copies).filePath(file);
            QFile::copy(folder + QStringLiteral("/assets/") + file, copy);
            return QUrl::fromLocalFile(copy);
        });
    }

    // True when every image view among the editor's subviews, inside a StickerView or standing
    // alone, holds a picture. Layers that are neither do not count against it.
    static bool picturesShown(const EditVC& screen)
    {
        for (const auto& layer : screen.editorView()->subviews()) {
            const auto element = std::dynamic_pointer_cast<StickerView>(layer);
            const auto* picture = dynamic_cast<const ImageView*>(
                element ? element->contentView().get() : layer.get());
            if (picture && picture->image().isNull())
                return false;
        }
        return true;
    }

    QString m_content;
};
} // namespace

TEST_F(ScreenGrabs, EditorWithSampleCovers)
{
    struct Cover
    {
        const char* category;
        const char* name;
    };
    // Two window sizes by two covers open four editors and save eight grabs.
    for (const QSize size : { QSize(1400, 900), QSize(390, 844) }) {
        for (const Cover c : { Cover { "Travel Thumbnail Cards", "travel-1" },
                 Cover { "Food Thumbnail Cards", "food-1" } }) {
            // For example "editor-travel-1-1400".
            const QString name =
                QStringLiteral("editor-%1-%2").arg(QLatin1String(c.name)).arg(size.width());
            SCOPED_TRACE(qPrintable(name));
            window->resize(size);
            settle();
            const std::optional<TemplateData> data = cover(QString::fromLatin1(c.category), 1);
            ASSERT_TRUE(data.has_value());
            EditVC* screen = openEditor(*data);
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return picturesShown(*screen); }, 10'000));
            settle();
            grabScreen(window.get(), name);
            // With the pill selected: its handles lie around the picture.
            const QList<std::shared_ptr<StickerView>> items = elements(*screen);
            // Needs at least three elements because the one at index 2 is selected.
            ASSERT_GE(items.size(), 3);
            screen->stickerViewSelect(*items.at(2));
            settle();
            grabScreen(window.get(), name + QStringLiteral("-selected"));
            screen->deselectAll();
            // Deselecting and popping leave the window empty, so the next pass opens a fresh
            // editor at the new size.
            nav->popViewController(Animated::No);
            settle();
        }
    }
}
