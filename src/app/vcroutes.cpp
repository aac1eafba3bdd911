#include "ui/vcroutes.h"

#include "app/customtabbarcontroller.h"
#include "app/placeholdertabvc.h"
#include "app/startupchecks.h"
#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/templatedata.h"
#include "model/userdefaultsmanager.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/window.h"
#include "services/commonfunctions.h"
#include "services/templatedesign.h"
#include "store/datamanager.h"
#include "ui/keywindow.h"
#include "ui/screeninputs.h"

#include <utility>
#include <vector>

namespace {
const QString kDownloadVC = QStringLiteral("DownloadVC");
const QString kEditVC = QStringLiteral("EditVC");

// The screen of that class from the "Main" storyboard, or nothing (and a line) while the
// class is not part of the app.
std::unique_ptr<ViewController> makeScreen(const QString& className)
{
    if (!Storyboard::main().contains(className)) {
        logLine(className + QStringLiteral(" is not available."));
        return nullptr;
    }
    return Storyboard::main().instantiate(className);
}

template<typename Inputs>
bool giveInputs(ViewController& screen, const QString& className, const Inputs& inputs)
{
    auto* target = dynamic_cast<ScreenInputs<Inputs>*>(&screen);
    if (!target) {
        logLine(className + QStringLiteral(" does not take the inputs of its route."));
        return false;
    }
    target->setInputs(inputs);
    return true;
}

void push(std::unique_ptr<ViewController> screen)
{
    ViewController* presenter = currentPresenter();
    NavigationController* nav = presenter ? presenter->navigationController() : nullptr;
    if (!nav)
        return; // nothing to push onto: the screen is dropped
    nav->push(std::move(screen), Animated::Yes);
}

void present(std::unique_ptr<ViewController> screen, Animated animated)
{
    ViewController* presenter = currentPresenter();
    if (!presenter)
        return;
    presenter->present(std::move(screen), animated);
}

// A made screen with its style and inputs set, or nothing.
template<typename Inputs>
std::unique_ptr<ViewController> makeScreen(
    const QString& className, PresentationStyle style, const Inputs& inputs)
{
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (!screen)
        return nullptr;
    screen->setModalPresentationStyle(style);
    if (!giveInputs(*screen, className, inputs))
        return nullptr;
    return screen;
}

void showFailureToast()
{
    CommonFunctions::shared().showToast(
        Assets::image(QStringLiteral("failed")), QStringLiteral("failedtodownload"));
}

// A tab's screen, or a placeholder with the tab's title and icon while its class is missing.
std::unique_ptr<ViewController> makeTabScreen(const QString& className, Tabbar item)
{
    if (std::unique_ptr<ViewController> screen = makeScreen(className))
        return screen;
    return std::make_unique<PlaceholderTabVC>(item, className);
}
} // namespace

VCRoutes& VCRoutes::shared()
{
    static auto* const instance = new VCRoutes; // never destroyed
    return *instance;
}

void VCRoutes::resetForTests()
{
    VCRoutes& routes = shared();
    routes.isPrompt = false;
    routes.m_openingTemplate = false;
    routes.m_dependencies = {};
}

void VCRoutes::setDependenciesForTests(Dependencies dependencies)
{
    m_dependencies = std::move(dependencies);
}

void VCRoutes::openTemplate()
{
    if (isPrompt) {
        openDownload(true);
        return;
    }
    if (m_openingTemplate)
        return; // a second tap while the first one opens: one editor only
    // One reading of the selection for the whole opening.
    const std::optional<TemplateSelection> selected =
        GlobalVariableManager::shared().validSelection();
    if (DataManager::shared().templateExists(selected) && openLocalTemplate(selected))
        return;
    if (!dependencies().isConnectedToNetwork()) {
        showFailureToast();
        return;
    }
    openDownload(false);
}

bool VCRoutes::openLocalTemplate(const std::optional<TemplateSelection>& selected)
{
    Expected<Frame> frame = TemplateDesign::read(selected);
    if (!frame) {
        // A stored file that no longer reads would block the template for good: remove it, so
        // that the record no longer counts, and download the template again.
        TemplateDesign::discard(selected);
        return false;
    }
    m_openingTemplate = true;
    TemplateDesign::prepare(std::move(frame).value(),
        selected,
        dependencies().installFonts,
        [this](const Expected<TemplateData>& record) {
            m_openingTemplate = false;
            if (record)
                localTemplateFontsInstalled(*record);
            else
                showFailureToast();
        });
    return true;
}

void VCRoutes::localTemplateFontsInstalled(const TemplateData& record)
{
    openEditor(record, false, {}, ObjectID(), false, false);
}

void VCRoutes::openDownload(bool generation)
{
    DownloadInputs inputs;
    inputs.isPrompt = generation;
    if (auto screen = makeScreen(kDownloadVC, PresentationStyle::OverFullScreen, inputs))
        present(std::move(screen), Animated::No);
}

void VCRoutes::openEditor(const std::optional<TemplateData>& templateData,
    bool isDraft,
    const QList<ViewData>& draftData,
    const ObjectID& draftObjectID,
    bool isCustomTemplate,
    bool isTransparentBG)
{
    openEditor(EditorInputs { .templateData = templateData,
        .isDraft = isDraft,
        .draftData = draftData,
        .draftObjectID = draftObjectID,
        .isCustomTemplate = isCustomTemplate,
        .isTransparentBG = isTransparentBG });
}

void VCRoutes::openEditor(const EditorInputs& requested)
{
    EditorInputs inputs = requested;
    // A blank canvas starts see-through, whatever the caller passed.
    inputs.isTransparentBG = inputs.isCustomTemplate || inputs.isTransparentBG;
    auto screen = makeScreen(kEditVC, PresentationStyle::FullScreen, inputs);
    if (!screen)
        return;
    if (inputs.isCustomTemplate || inputs.isDraft)
        present(std::move(screen), Animated::Yes);
    else
        push(std::move(screen));
}

void VCRoutes::pushScreen(const QString& className)
{
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (!screen)
        return;
    screen->setModalPresentationStyle(PresentationStyle::FullScreen);
    push(std::move(screen));
}

void VCRoutes::presentScreen(const QString& className, PresentationStyle style, Animated animated)
{
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (!screen)
        return;
    screen->setModalPresentationStyle(style);
    present(std::move(screen), animated);
}

void VCRoutes::openOnboarding()
{
    pushScreen(QStringLiteral("OnboardVC"));
}

void VCRoutes::openSelectLanguage()
{
    pushScreen(QStringLiteral("SelectLanguageVC"));
}

void VCRoutes::openSideBar()
{
    pushScreen(QStringLiteral("SideBarVC"));
}

void VCRoutes::openSeeAll(bool isFeatured, const QString& selected)
{
    const QString className = QStringLiteral("SeeAllVC");
    if (auto screen = makeScreen(
            className, PresentationStyle::FullScreen, SeeAllInputs { isFeatured, selected }))
        push(std::move(screen));
}

void VCRoutes::openRatePopup()
{
    presentScreen(QStringLiteral("RatePopupVC"), PresentationStyle::OverFullScreen, Animated::No);
}

void VCRoutes::openSaveImage(const QImage& image)
{
    const QString className = QStringLiteral("SaveImageVC");
    if (auto screen =
            makeScreen(className, PresentationStyle::OverFullScreen, SaveImageInputs { image }))
        present(std::move(screen), Animated::No);
}

template<typename Protocol>
void VCRoutes::presentEditorSheet(const QString& className, Protocol* editor)
{
    const DelegateInputs<Protocol> inputs { editor };
    if (auto screen = makeScreen(className, PresentationStyle::OverFullScreen, inputs))
        present(std::move(screen), Animated::No);
}

void VCRoutes::openBackground(BackgroundDelegate* editor)
{
    presentEditorSheet(QStringLiteral("BackgroundVC"), editor);
}

void VCRoutes::openReset(ResetTemplate* editor)
{
    presentEditorSheet(QStringLiteral("ResetVC"), editor);
}

void VCRoutes::openSaveDraft(DraftDelegate* editor)
{
    presentEditorSheet(QStringLiteral("SaveDraftVC"), editor);
}

void VCRoutes::openImageSource(ImageDelegate* editor)
{
    presentEditorSheet(QStringLiteral("ImageVC"), editor);
}

void VCRoutes::openText(TextDelegates* editor, bool isEdit, const std::optional<TextData>& textData)
{
    const QString className = QStringLiteral("TextVC");
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (!screen)
        return;
    TextInputs inputs;
    inputs.delegate = editor;
    if (isEdit) {
        inputs.isEdit = true;
        inputs.editTextData = textData;
    }
    if (giveInputs(*screen, className, inputs))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::openSticker(StickerDelegate* editor)
{
    const QString className = QStringLiteral("StickerVC");
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (screen && giveInputs(*screen, className, StickerInputs { editor }))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::openSelectedSticker(const QString& categoryName)
{
    const QString className = QStringLiteral("SelectedStickerVC");
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (screen && giveInputs(*screen, className, SelectedStickerInputs { categoryName }))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::openLayers(const std::shared_ptr<View>& canvas)
{
    const QString className = QStringLiteral("LayersVC");
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (screen && giveInputs(*screen, className, LayersInputs { canvas }))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::setRootTabBar()
{
    std::vector<std::unique_ptr<ViewController>> tabs;
    tabs.push_back(makeTabScreen(QStringLiteral("HomeVC"), Tabbar::templates));
    tabs.push_back(makeTabScreen(QStringLiteral("NewProjectVC"), Tabbar::newproject));
    tabs.push_back(makeTabScreen(QStringLiteral("MyProjectVC"), Tabbar::myproject));
    auto shell = std::make_unique<CustomTabBarController>(std::move(tabs), 0);
    shell->setObjectName(QStringLiteral("customTabBarController"));
    installRoot(std::move(shell));
    // Start-up news that needs a screen to stand on waits for the shell.
    MainQueue::async([] { StartupChecks::presentDamagedStoreNotice(); });
}

void VCRoutes::setRootLanguageScreen()
{
    SelectLanguageInputs inputs;
    inputs.startLanguageScreen = true;
    auto screen =
        makeScreen(QStringLiteral("SelectLanguageVC"), PresentationStyle::FullScreen, inputs);
    if (!screen) {
        // A launch must not stay on the splash screen: the shell still comes.
        setRootTabBar();
        return;
    }
    installRoot(std::move(screen));
}

void VCRoutes::setRootAfterSplash()
{
    if (UserDefaultsManager::shared().boolValue(UserDefaultsManager::kOnBoard))
        setRootTabBar();
    else
        setRootLanguageScreen();
}

void VCRoutes::installRoot(std::unique_ptr<ViewController> root)
{
    auto nav = std::make_unique<NavigationController>(std::move(root));
    nav->setObjectName(QStringLiteral("rootNavigationController"));
    nav->setNavigationBarHidden(true, Animated::No);
    const QList<Window*> windows = Window::windows();
    if (windows.isEmpty()) {
        logLine(QStringLiteral("No available window."));
        return;
    }
    // The first window, key or not: the app has one window, and it is the first.
    Window* window = windows.first();
    window->setRootViewController(std::move(nav));
    window->makeKeyAndVisible();
}
