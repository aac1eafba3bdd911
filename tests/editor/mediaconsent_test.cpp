#include "../ui/uitest_support.h"
#include "editor/imagepicker.h"
#include "mediafakes.h"
#include "platform/appsettings.h"
#include "platform/ui/alertcontroller.h"
#include "support/screengrab.h"
#include "ui/uihooks.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The desktop's own consent, asked through the app's alert the first time a kind is used.
class MediaConsentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installUiHooks();
        host = std::make_unique<KeyWindowWithScreen>();
    }
    void TearDown() override { host.reset(); }

    [[nodiscard]] AlertController* alert(const char* name) const
    {
        auto* shown = qobject_cast<AlertController*>(host->screen->presentedViewController());
        return shown && shown->objectName() == QLatin1String(name) ? shown : nullptr;
    }
    void pickFromCamera()
    {
        ImagePicker::shared().pickImage(host->screen,
            ImageSourceType::camera,
            [this](std::optional<QImage> image) { results.push_back(std::move(image)); });
    }
    static void tap(AlertController* shown, int index)
    {
        shown->view()->findChild<QPushButton*>(QStringLiteral("alertAction%1").arg(index))->click();
    }

    InstalledFakePicker fake;
    std::unique_ptr<KeyWindowWithScreen> host;
    std::vector<std::optional<QImage>> results;
};

TEST_F(MediaConsentTest, AllowingOpensThePickerAndIsNotAskedAgain)
{
    pickFromCamera();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("mediaConsentAlert") != nullptr; }, 5000));
    drainUiEvents();
    saveGrabIfAsked(host->window.get(), QStringLiteral("consent-alert"));
    EXPECT_EQ(fake.picker.presented, 0);
    tap(alert("mediaConsentAlert"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.picker.presented == 1; }, 5000));
    EXPECT_EQ(fake.picker.lastSource, ImageSourceType::camera);
    EXPECT_EQ(AppSettings::string(MediaAuthorization::settingsKey(MediaKind::camera), {}),
        QStringLiteral("granted"));
    fake.picker.finish(std::nullopt);

    pickFromCamera();
    EXPECT_EQ(fake.picker.presented, 2); // decided: straight to the picker
}

TEST_F(MediaConsentTest, RefusingShowsTheAccessAlertAndHandsBackNothing)
{
    pickFromCamera();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("mediaConsentAlert") != nullptr; }, 5000));
    tap(alert("mediaConsentAlert"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("accessAlert") != nullptr; }, 5000));
    EXPECT_EQ(AppSettings::string(MediaAuthorization::settingsKey(MediaKind::camera), {}),
        QStringLiteral("refused"));
    tap(alert("accessAlert"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    drainUiEvents();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results.front().has_value());
    EXPECT_EQ(fake.picker.presented, 0);
}
} // namespace
