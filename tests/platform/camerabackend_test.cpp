#include "platform/camerabackend.h"

#include <gtest/gtest.h>

namespace {
// The machine's camera through Qt Multimedia: asking for it must work on a machine without
// one (what CI runs on), and a start there reports an error instead of hanging.
TEST(CameraBackendTest, TheDefaultCameraAnswersAndFailsCleanlyWithoutADevice)
{
    std::unique_ptr<CameraBackend> camera = CameraBackend::makeDefault();
    ASSERT_NE(camera, nullptr);
    if (camera->isAvailable())
        GTEST_SKIP() << "this machine has a camera";
    QString error;
    camera->start([](const QImage&) {}, [&](const QString& text) { error = text; });
    EXPECT_FALSE(error.isEmpty());
    int answers = 0;
    camera->capture([&](std::optional<QImage> photo) {
        ++answers;
        EXPECT_FALSE(photo.has_value());
    });
    EXPECT_EQ(answers, 1);
    camera->stop();
}
} // namespace
