/*
 * Installs the question that MediaAuthorization asks when media access is needed: each request
 * picks the title and message keys for its kind, builds an alert with a refusing and an allowing
 * action, and presents it on the screen the presenter returns. The answer callback gets false,
 * true or nothing (question left open) just once, guarded by a shared flag, because several paths
 * can close the alert. With no presenter or no screen, access is refused at once.
 */
#include "platform/widgets/mediaconsentprompt.h"

#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/mediaauthorization.h"
#include "platform/ui/alertcontroller.h"

#include <memory>
#include <optional>

namespace {
struct ConsentTexts
{
    QString titleKey;
    QString messageKey;
};

ConsentTexts textsOf(MediaKind kind)
{
    switch (kind) {
    case MediaKind::photoLibraryRead:
        return { QStringLiteral("consentphotostitle"), QStringLiteral("consentphotosmsg") };
    case MediaKind::photoLibraryAddOnly:
        return { QStringLiteral("consentsavetitle"), QStringLiteral("consentsavemsg") };
    case MediaKind::camera:
        return { QStringLiteral("consentcameratitle"), QStringLiteral("consentcameramsg") };
    }
    // A value outside the listed kinds gets empty keys.
    return {};
}
} // namespace

void installMediaConsentPrompt(std::function<ViewController*()> presenter)
{
    MediaAuthorization::shared().setConsentPrompt([presenter = std::move(presenter)](MediaKind kind,
                                                      MediaAuthorization::ConsentAnswer answer) {
        ViewController* screen = presenter ? presenter() : nullptr;
        if (!screen) {
            logLine(QStringLiteral("Media access refused: no screen to ask on"));
            answer(false);
            return;
        }
        // One answer, whatever happens to the alert: closed by a button, or refused by the
        // presenter or torn down with its screen, which leaves the question open for next time.
        auto answered = std::make_shared<bool>(false);
        auto answerOnce = [answered, answer = std::move(answer)](std::optional<bool> granted) {
            if (*answered)
                return;
            *answered = true;
            answer(granted);
        };
        const ConsentTexts texts = textsOf(kind);
        auto alert = std::make_unique<AlertController>(
            localized(texts.titleKey), localized(texts.messageKey));
        alert->setObjectName(QStringLiteral("mediaConsentAlert"));
        alert->addAction({ localized(QStringLiteral("dontallow")),
            AlertController::ActionStyle::Cancel,
            [answerOnce] {
                answerOnce(false);
            } });
        alert->addAction({ localized(QStringLiteral("allow")),
            AlertController::ActionStyle::Default,
            [answerOnce] {
                answerOnce(true);
            } });
        // Escape closes the question without answering it.
        alert->setEscapeHandler([answerOnce] { answerOnce(std::nullopt); });
        // Destruction answers with nothing if no button or Escape did, so the callback is never
        // left waiting.
        QObject::connect(
            alert.get(), &QObject::destroyed, [answerOnce] { answerOnce(std::nullopt); });
        // The screen takes ownership of the alert; its deletion fires the destroyed connection
        // above.
        screen->present(std::move(alert), Animated::Yes);
    });
}
