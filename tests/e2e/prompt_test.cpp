// A cover generated from a prompt: the home screen's prompt box sends the prompt to the sample
// cloud's text-to-image stand-in and the editor opens with the picture it made as background.
#include "browse/homevc.h"
#include "e2e/userflows.h"
#include "editor/canvasimages.h"
#include "editor/editvc.h"
#include "generatedpicture.h"
#include "platform/view/imageview.h"

#include <QCryptographicHash>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {
class PromptTest : public SampleCloudTest
{ };

TEST_F(PromptTest, AGeneratedPictureOpensAsTheEditorsBackground)
{
    HomeVC* home = UserFlows::waitForHome();
    ASSERT_NE(home, nullptr);
    const QString prompt = QStringLiteral("A red fox in a neon city, «cinematic», 日没");
    ASSERT_NO_FATAL_FAILURE(tapNamed(home, QStringLiteral("clearBtn")));
    ASSERT_TRUE(home->promptTextView()->toPlainText().isEmpty());
    ASSERT_NO_FATAL_FAILURE(tap(home->promptTextView()->viewport()));
    typeText(home->promptTextView(), prompt);
    ASSERT_EQ(home->promptTextView()->toPlainText(), prompt);
    ASSERT_NO_FATAL_FAILURE(tapNamed(home, QStringLiteral("generateBtn")));

    EditVC* editor = UserFlows::waitForEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(session.shownScreens().contains(QStringLiteral("DownloadVC")));
    EXPECT_TRUE(session.toasts().isEmpty()) << session.toasts().join(u'|').toStdString();
    std::shared_ptr<ImageView> background;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            background = editor->backgroundView();
            return background && !background->image().isNull();
        },
        AppSession::kNetworkTimeoutMs))
        << "the generated picture never showed";

    // The stand-in names its pictures by the prompt it received, so the address tells that the
    // prompt went out unchanged; the picture is the one made from it.
    const QByteArray id =
        QCryptographicHash::hash(prompt.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    EXPECT_EQ(CanvasImages::shownUrl(*background).toString(),
        session.cloudBase() + QStringLiteral("/generated/") + QString::fromLatin1(id) + ".png");
    EXPECT_EQ(background->image().convertToFormat(QImage::Format_ARGB32),
        generatedPicture(prompt).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(background->tag(), EditVC::kBackgroundTag);
    EXPECT_TRUE(canvasElements(*editor->editorView()).isEmpty());
}
} // namespace
