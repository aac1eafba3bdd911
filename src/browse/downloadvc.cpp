/*
 * Runs one task per screen, either generating a picture from the stored prompt or downloading the
 * stored template selection, then closes itself and opens the editor or shows a failure toast.
 * Download is a chain of callbacks, each passing the same selection on to the next step: design
 * file downloaded, design read into a Frame, fonts installed and record built, then the selection
 * is saved. Each callback holds a QPointer, so a step whose screen is gone does nothing. Both
 * endings pass through one guard, so the loader hides and the screen dismisses once at most.
 */
#include "browse/downloadvc.h"

#include "browse/starttemplates.h"
#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/templatedata.h"
#include "platform/assets.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "services/commonfunctions.h"
#include "services/firebasemanager.h"
#include "services/fontmanager.h"
#include "services/imagegenerator.h"
#include "services/templatedesign.h"
#include "store/datamanager.h"
#include "ui/loader.h"
#include "ui/vcroutes.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace {
// Localisation keys of the toast messages, passed to showToast.
const QString kFailedToGenerate = QStringLiteral("failedtogenerate");
const QString kFailedToDownload = QStringLiteral("failedtodownload");

// Runs the work on the main queue while the screen lives.
void onMain(const QPointer<DownloadVC>& screen, std::function<void()> work)
{
    MainQueue::async([screen, work = std::move(work)] {
        if (screen)
            work();
    });
}
} // namespace

// Each service forwards to its shared singleton; the constructor takes any Services, so other
// providers can replace these.
DownloadVC::Services DownloadVC::sharedServices()
{
    Services services;
    services.generateImage = [](const QString& prompt, auto done) {
        ImageGenerator::shared().generateImage(prompt, std::move(done));
    };
    services.downloadTemplateJSON = [](const auto& selected, auto done) {
        FirebaseManager::shared().downloadTemplateJSON(selected, std::move(done));
    };
    services.installFonts = [](const Frame& frame, auto done) {
        FontManager::shared().installTemplateFonts(frame, std::move(done));
    };
    return services;
}

DownloadVC::DownloadVC(Services services)
    : m_services(std::move(services))
{ }

void DownloadVC::setInputs(const DownloadInputs& inputs)
{
    // Only the mode is read from the inputs; it must be set before viewDidAppear, which picks the
    // branch from it.
    isPrompt = inputs.isPrompt;
}

std::unique_ptr<QWidget> DownloadVC::loadView()
{
    // Nothing of its own: the overlay covers whatever lies below.
    auto root = std::make_unique<QWidget>();
    root->setObjectName(QStringLiteral("DownloadVC"));
    return root;
}

void DownloadVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The overlay's text follows the mode: the "generating" key for a prompt, "downloading"
    // otherwise.
    Loader::shared().showLoader(
        localized(isPrompt ? QStringLiteral("generating") : QStringLiteral("downloading")),
        IndicatorTypes::ballRotateChase);
}

void DownloadVC::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    if (m_started)
        return; // one task per screen
    m_started = true;
    if (isPrompt)
        generate();
    else
        download();
}

// The prompt is read from the shared state at start, so later edits on the home screen do not
// change this task.
void DownloadVC::generate()
{
    const QString prompt = GlobalVariableManager::shared().selectedPrompt;
    m_services.generateImage(prompt, [screen = QPointer<DownloadVC>(this)](const auto& text) {
        onMain(screen, [screen, text] { screen->generated(text); });
    });
}

void DownloadVC::generated(const std::optional<QString>& text)
{
    // A missing result becomes an empty string and so an empty URL; StrictMode makes a malformed
    // address invalid instead of being repaired.
    const QUrl url(text.value_or(QString()), QUrl::StrictMode);
    // Only a web address may reach the image loader: https, or http towards this machine.
    if (url.isEmpty() || !url.isValid() || !FirebaseEndpoints::isAllowedUrl(url)) {
        // Only an address that is present but refused is logged; an empty result shows the toast
        // silently.
        if (!url.isEmpty())
            logLine(QStringLiteral("Error: The generated image address is not an https URL"));
        finishWithToast(kFailedToGenerate);
        return;
    }
    finishWithEditor(StartTemplates::generatedTemplate(url));
}

// The selection may be absent; it is passed as is to the download service and to every later step.
void DownloadVC::download()
{
    // One reading of the selection for the whole download and opening.
    const std::optional<TemplateSelection> selected =
        GlobalVariableManager::shared().validSelection();
    m_services.downloadTemplateJSON(
        selected, [screen = QPointer<DownloadVC>(this), selected](bool success) {
            onMain(screen,
                [screen, selected, success] { screen->designFileDownloaded(selected, success); });
        });
}

// Runs on the main queue by way of onMain; reading the design file is handed off to
// TemplateDesign, with a guarded callback.
void DownloadVC::designFileDownloaded(
    const std::optional<TemplateSelection>& selected, bool success)
{
    if (!success) {
        finishWithToast(kFailedToDownload);
        return;
    }
    TemplateDesign::readInBackground(
        selected, [screen = QPointer<DownloadVC>(this), selected](Expected<Frame> frame) {
            if (screen)
                screen->designFileRead(selected, std::move(frame));
        });
}

// A Frame that failed to read ends with the same download toast as a failed transfer.
void DownloadVC::designFileRead(
    const std::optional<TemplateSelection>& selected, Expected<Frame> frame)
{
    if (!frame) {
        finishWithToast(kFailedToDownload);
        return;
    }
    // prepare is given the font service, so font installation goes through the same provider as
    // the rest of this screen.
    TemplateDesign::prepare(std::move(frame).value(),
        selected,
        m_services.installFonts,
        [screen = QPointer<DownloadVC>(this), selected](const Expected<TemplateData>& record) {
            if (screen)
                screen->fontsInstalled(selected, record);
        });
}

// Only a record that was built reaches the store and the editor; any error ends with the download
// toast.
void DownloadVC::fontsInstalled(
    const std::optional<TemplateSelection>& selected, const Expected<TemplateData>& record)
{
    if (!record) {
        finishWithToast(kFailedToDownload);
        return;
    }
    // The store reports its own failure; the template still opens, and the next tap on it
    // downloads it again.
    DataManager::shared().saveTemplate(selected);
    finishWithEditor(*record);
}

// The record is captured by value, since the editor opens only after the dismissal, when this
// screen may already be gone.
void DownloadVC::finishWithEditor(const TemplateData& record)
{
    if (m_finished)
        return;
    m_finished = true;
    Loader::shared().hideLoader();
    dismiss(Animated::No,
        [record] { VCRoutes::shared().openEditor(EditorInputs { .templateData = record }); });
}

// The second of two finishes, in either order, is ignored through m_finished; the toast shows from
// the dismissal's completion.
void DownloadVC::finishWithToast(const QString& messageKey)
{
    if (m_finished)
        return;
    m_finished = true;
    Loader::shared().hideLoader();
    dismiss(Animated::No, [messageKey] {
        CommonFunctions::shared().showToast(Assets::image(QStringLiteral("failed")), messageKey);
    });
}
