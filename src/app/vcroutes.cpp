#include "ui/vcroutes.h"

#include "app/customtabbarcontroller.h"
#include "app/placeholdertabvc.h"
#include "app/startupchecks.h"
#include "browse/downloadvc.h"
#include "browse/homevc.h"
#include "browse/newprojectvc.h"
#include "browse/seeallvc.h"
#include "editor/backgroundvc.h"
#include "editor/editvc.h"
#include "editor/imagevc.h"
#include "editor/layersvc.h"
#include "editor/resetvc.h"
#include "editor/savedraftvc.h"
#include "editor/selectedstickervc.h"
#include "editor/stickervc.h"
#include "editor/textvc.h"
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
#include "projects/myprojectvc.h"
#include "projects/saveimagevc.h"
#include "services/commonfunctions.h"
#include "services/templatedesign.h"
#include "settings/onboardvc.h"
#include "settings/ratepopupvc.h"
#include "settings/selectlanguagevc.h"
#include "settings/sidebarvc.h"
#include "store/datamanager.h"
#include "ui/keywindow.h"
#include "ui/screeninputs.h"

#include <utility>
#include <vector>

namespace {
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

// The screen registered under that class's name. It is taken as a plain screen, so that a
// stand-in registered under the name (as tests do) is shown the same way.
template<typename Screen>
std::unique_ptr<ViewController> makeScreen()
{
    return makeScreen(Storyboard::classIdentifier<Screen>());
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

// The made screen with its inputs set, or nothing.
template<typename Screen, typename Inputs>
std::unique_ptr<ViewController> withInputs(
    std::unique_ptr<ViewController> screen, const Inputs& inputs)
{
    if (!screen || !giveInputs(*screen, Storyboard::classIdentifier<Screen>(), inputs))
        return nullptr;
    return screen;
}

// A made screen with its style and inputs set, or nothing.
template<typename Screen, typename Inputs>
std::unique_ptr<ViewController> makeScreen(PresentationStyle style, const Inputs& inputs)
{
    std::unique_ptr<ViewController> screen = makeScreen<Screen>();
    if (screen)
        screen->setModalPresentationStyle(style);
    return withInputs<Screen>(std::move(screen), inputs);
}

// A made screen with its inputs set and the style the screen starts with, or nothing.
template<typename Screen, typename Inputs>
std::unique_ptr<ViewController> makeSheet(const Inputs& inputs)
{
    return withInputs<Screen>(makeScreen<Screen>(), inputs);
}

void showFailureToast()
{
    CommonFunctions::shared().showToast(
        Assets::image(QStringLiteral("failed")), QStringLiteral("failedtodownload"));
}

// A tab's screen, or a placeholder with the tab's title and icon while its class is missing.
template<typename Screen>
std::unique_ptr<ViewController> makeTabScreen(Tabbar item)
{
    if (std::unique_ptr<ViewController> screen = makeScreen<Screen>())
        return screen;
    return std::make_unique<PlaceholderTabVC>(item, Storyboard::classIdentifier<Screen>());
}

// The home screen of the shell on screen, when its prompt box has been built.
HomeVC* currentHome()
{
    const CustomTabBarController* shell = CustomTabBarController::current();
    auto* home = shell ? qobject_cast<HomeVC*>(shell->viewControllers().value(0)) : nullptr;
    return home && home->isViewLoaded() ? home : nullptr;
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
    if (DataManager::shared().templateExists(selected)) {
        openLocalTemplate(selected);
        return;
    }
    downloadTemplate();
}

void VCRoutes::downloadTemplate()
{
    if (!dependencies().isConnectedToNetwork()) {
        showFailureToast();
        return;
    }
    openDownload(false);
}

void VCRoutes::openLocalTemplate(const std::optional<TemplateSelection>& selected)
{
    m_openingTemplate = true;
    TemplateDesign::readInBackground(selected, [this, selected](Expected<Frame> frame) {
        if (!m_openingTemplate)
            return; // the router was reset meanwhile
        if (!frame) {
            m_openingTemplate = false;
            // A stored file that no longer reads would block the template for good: remove
            // it, so that the record no longer counts, and download the template again.
            TemplateDesign::discard(selected);
            downloadTemplate();
            return;
        }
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
    });
}

void VCRoutes::localTemplateFontsInstalled(const TemplateData& record)
{
    openEditor(EditorInputs { .templateData = record });
}

void VCRoutes::openDownload(bool generation)
{
    DownloadInputs inputs;
    inputs.isPrompt = generation;
    if (auto screen = makeScreen<DownloadVC>(PresentationStyle::OverFullScreen, inputs))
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
    auto screen = makeScreen<EditVC>(PresentationStyle::FullScreen, inputs);
    if (!screen)
        return;
    if (inputs.isCustomTemplate || inputs.isDraft)
        present(std::move(screen), Animated::Yes);
    else
        push(std::move(screen));
}

void VCRoutes::pushScreenNamed(const QString& className)
{
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (!screen)
        return;
    screen->setModalPresentationStyle(PresentationStyle::FullScreen);
    push(std::move(screen));
}

void VCRoutes::presentScreenNamed(
    const QString& className, PresentationStyle style, Animated animated)
{
    std::unique_ptr<ViewController> screen = makeScreen(className);
    if (!screen)
        return;
    screen->setModalPresentationStyle(style);
    present(std::move(screen), animated);
}

void VCRoutes::openOnboarding()
{
    pushScreen<OnboardVC>();
}

void VCRoutes::openSelectLanguage()
{
    pushScreen<SelectLanguageVC>();
}

void VCRoutes::openSideBar()
{
    pushScreen<SideBarVC>();
}

void VCRoutes::openSeeAll(bool isFeatured, const QString& selected)
{
    if (auto screen = makeScreen<SeeAllVC>(
            PresentationStyle::FullScreen, SeeAllInputs { isFeatured, selected }))
        push(std::move(screen));
}

void VCRoutes::openRatePopup()
{
    presentScreen<RatePopupVC>(PresentationStyle::OverFullScreen, Animated::No);
}

void VCRoutes::openSaveImage(const QImage& image)
{
    if (auto screen =
            makeScreen<SaveImageVC>(PresentationStyle::OverFullScreen, SaveImageInputs { image }))
        present(std::move(screen), Animated::No);
}

template<typename Screen, typename Protocol>
void VCRoutes::presentEditorSheet(Protocol* editor)
{
    const DelegateInputs<Protocol> inputs { editor };
    if (auto screen = makeScreen<Screen>(PresentationStyle::OverFullScreen, inputs))
        present(std::move(screen), Animated::No);
}

void VCRoutes::openBackground(BackgroundDelegate* editor)
{
    presentEditorSheet<BackgroundVC>(editor);
}

void VCRoutes::openReset(ResetTemplate* editor)
{
    presentEditorSheet<ResetVC>(editor);
}

void VCRoutes::openSaveDraft(DraftDelegate* editor)
{
    presentEditorSheet<SaveDraftVC>(editor);
}

void VCRoutes::openImageSource(ImageDelegate* editor)
{
    presentEditorSheet<ImageVC>(editor);
}

void VCRoutes::openText(TextDelegates* editor, bool isEdit, const std::optional<TextData>& textData)
{
    TextInputs inputs;
    inputs.delegate = editor;
    if (isEdit) {
        inputs.isEdit = true;
        inputs.editTextData = textData;
    }
    if (auto screen = makeSheet<TextVC>(inputs))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::openSticker(StickerDelegate* editor)
{
    if (auto screen = makeSheet<StickerVC>(StickerInputs { editor }))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::openSelectedSticker(const QString& categoryName)
{
    if (auto screen = makeSheet<SelectedStickerVC>(SelectedStickerInputs { categoryName }))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::openLayers(const std::shared_ptr<View>& canvas)
{
    if (auto screen = makeSheet<LayersVC>(LayersInputs { canvas }))
        present(std::move(screen), Animated::Yes);
}

void VCRoutes::setRootTabBar()
{
    std::vector<std::unique_ptr<ViewController>> tabs;
    tabs.push_back(makeTabScreen<HomeVC>(Tabbar::templates));
    // A shell built again (in a new language) keeps what the user wrote in the prompt box.
    if (const HomeVC* before = currentHome()) {
        if (auto* home = qobject_cast<HomeVC*>(tabs.back().get()))
            home->handOverPrompt(before->promptText());
    }
    tabs.push_back(makeTabScreen<NewProjectVC>(Tabbar::newproject));
    tabs.push_back(makeTabScreen<MyProjectVC>(Tabbar::myproject));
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
    auto screen = makeScreen<SelectLanguageVC>(PresentationStyle::FullScreen, inputs);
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
