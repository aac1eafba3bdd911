/*
 * Tests VCRoutes, which finds screens by class name among those registered through ScopedScreens
 * and then pushes them on the navigation stack or presents them modally. RoutesTest gives each
 * test a key window whose root is a navigation stack over a plain home screen. Through
 * setDependenciesForTests it fakes font installing and the network check, and it gathers toasts
 * through ToastHook. The template route is checked as a table of prompt, stored record, design
 * file, fonts and network. Other tests check the editor caller paths, plain and sheet routes,
 * missing or mismatched screens, and the root installed after the splash.
 */
#include "app/customtabbarcontroller.h"
#include "app/placeholdertabvc.h"
#include "app/routetestscreens.h"
#include "editor/backgrounddelegate.h"
#include "editor/draftdelegate.h"
#include "editor/imagedelegate.h"
#include "editor/resettemplate.h"
#include "editor/stickerdelegate.h"
#include "editor/textdelegates.h"
#include "model/globalvariablemanager.h"
#include "model/userdefaultsmanager.h"
#include "platform/documentpaths.h"
#include "platform/localizer.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "platform/view/view.h"
#include "services/toasthook.h"
#include "store/datamanager.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "ui/vcroutes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {
using EditorVC = InputsVC<EditorInputs>;
using DownloadVC = InputsVC<DownloadInputs>;

// kCategory and kNumber name the selected template. The design file path and the stored record are
// both derived from them.
const QString kCategory = QStringLiteral("Gaming");
constexpr int kNumber = 3;

// A window whose root is a navigation stack over a home stand-in: the presenter of every
// route, as the tab shell's screens see it.
class RoutesTest : public ::testing::Test
{
protected:
    // The shared routers and managers are reset before anything is registered, so no state from an
    // earlier test reaches this one.
    void SetUp() override
    {
        VCRoutes::resetForTests();
        GlobalVariableManager::resetForTests();
        DataManager::resetForTests();
        // Each toast's message is appended to toasts, so Toast cases can compare the exact list.
        ToastHook::install([this](const ToastRequest& request) { toasts << request.message; });
        screens.add<EditorVC>(QStringLiteral("EditVC"));
        screens.add<DownloadVC>(QStringLiteral("DownloadVC"));
        window = std::make_unique<Window>();
        home = new PlainVC;
        // The navigation stack takes ownership of home through the unique_ptr. The raw pointer is
        // kept only to ask what home presents.
        nav = new NavigationController(std::unique_ptr<ViewController>(home));
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }

    // The window goes first, and pending events run before the hook is emptied. This way no late
    // toast calls back into a fixture that is being torn down.
    void TearDown() override
    {
        window.reset();
        drainEvents();
        ToastHook::install({});
        VCRoutes::resetForTests();
        DataManager::resetForTests();
    }

    // The route's dependencies as fakes: the font installer answers `fontsInstalled` at once
    // (or keeps the completion when `holdFonts`), the network answers `reachable`.
    void fakeServices(bool fontsInstalled, bool reachable)
    {
        // installFonts counts each call. With holdFonts set it keeps the completion in heldFonts,
        // so the test decides when and how the fonts answer. Otherwise it answers at once with
        // fontsInstalled.
        VCRoutes::Dependencies fakes;
        fakes.installFonts = [this, fontsInstalled](
                                 const Frame&, std::function<void(bool)> completion) {
            ++fontInstalls;
            if (holdFonts)
                heldFonts = std::move(completion);
            else
                completion(fontsInstalled);
        };
        // Counts every network check, so cases can assert that a route never consulted the
        // network.
        fakes.isConnectedToNetwork = [this, reachable] {
            ++networkChecks;
            return reachable;
        };
        VCRoutes::shared().setDependenciesForTests(fakes);
    }

    void selectTemplate()
    {
        // These two globals are what openTemplate reads to pick the template: "Gaming", number 3.
        GlobalVariableManager::shared().selectedTemplateName = kCategory;
        GlobalVariableManager::shared().selectedTemplateNo = kNumber;
    }

    [[nodiscard]] QString designFilePath() const
    {
        // Dereferences the optional path, which assumes templateJSONPath gives a value for this
        // category and number.
        return *DocumentPaths::templateJSONPath(kCategory, kNumber);
    }

    void storeDesignFile(const QByteArray& contents)
    {
        // The parent folders are made first, because QFile does not create missing folders when
        // opening for writing. A failed ASSERT here returns only from this helper.
        const QString path = designFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Waits until the template route has shown what it shows: a stored design file is read
    // off the interface thread first.
    [[nodiscard]] bool routeShown() const
    {
        // Waits up to ten seconds for any of the three outcomes: a presented screen, a pushed
        // editor, or a toast.
        return QTest::qWaitFor(
            [this] { return presented() || pushedEditor() || !toasts.isEmpty(); }, 10'000);
    }

    [[nodiscard]] EditorVC* pushedEditor() const
    {
        return dynamic_cast<EditorVC*>(nav->topViewController());
    }
    [[nodiscard]] ViewController* presented() const { return home->presentedViewController(); }

    ScopedScreens screens;
    std::unique_ptr<Window> window;
    PlainVC* home = nullptr;
    NavigationController* nav = nullptr;
    QStringList toasts;
    // fontInstalls and networkChecks count calls into the fakes, and the cases read them to prove
    // that a step was skipped.
    int fontInstalls = 0;
    int networkChecks = 0;
    bool holdFonts = false;
    // Set only while holdFonts is true. Calling it finishes the font step with the given result.
    std::function<void(bool)> heldFonts;
};

// Corrupt does not decode; Empty (`{}`) decodes to a template of no size at all.
enum class DesignFile { Missing, Readable, Corrupt, Empty };
// Shown is the one outcome each case expects: the editor pushed, the download screen as a download
// or as generation, or a toast.
enum class Shown { Editor, Download, Generation, Toast };

// prompt sets isPrompt, and recorded saves the template record before the route runs. file is what
// lies at the design file path. fontsInstalled and reachable are what the fakes answer.
struct TemplateRouteCase
{
    const char* name;
    bool prompt;
    bool recorded;
    DesignFile file;
    bool fontsInstalled;
    bool reachable;
    Shown shown;
};

void PrintTo(const TemplateRouteCase& c, std::ostream* out)
{
    *out << c.name;
}

class TemplateRouteTest : public RoutesTest, public ::testing::WithParamInterface<TemplateRouteCase>
{ };

// The case builds the record and the file, sets isPrompt last, opens the route, and then checks
// only the outcome its shown value names.
TEST_P(TemplateRouteTest, OpensTheRightScreen)
{
    const TemplateRouteCase& c = GetParam();
    fakeServices(c.fontsInstalled, c.reachable);
    selectTemplate();
    if (c.recorded) {
        ASSERT_TRUE(DataManager::shared().saveTemplate());
    }
    if (c.file == DesignFile::Readable)
        storeDesignFile(readFixture(QStringLiteral("app/template_small.json")));
    if (c.file == DesignFile::Corrupt)
        storeDesignFile("{ not json");
    if (c.file == DesignFile::Empty)
        storeDesignFile("{}");
    VCRoutes::shared().isPrompt = c.prompt;

    VCRoutes::shared().openTemplate();
    ASSERT_TRUE(routeShown());

    // download is null unless the download screen was presented, so only the Download and
    // Generation branches assert on it.
    auto* download = dynamic_cast<DownloadVC*>(presented());
    switch (c.shown) {
    // A prompt route needs neither network nor fonts. PromptAlwaysGenerates has a record, a
    // readable file and no network, yet it still gets generation with zero checks.
    case Shown::Generation:
        ASSERT_NE(download, nullptr);
        EXPECT_TRUE(download->received->isPrompt);
        EXPECT_EQ(networkChecks, 0);
        EXPECT_EQ(fontInstalls, 0);
        break;
    // A non-prompt download must come up over the full screen.
    case Shown::Download:
        ASSERT_NE(download, nullptr);
        EXPECT_FALSE(download->received->isPrompt);
        EXPECT_EQ(download->modalPresentationStyle(), PresentationStyle::OverFullScreen);
        break;
    // Opening a stored template pushes the editor instead of presenting it.
    case Shown::Editor:
        ASSERT_NE(pushedEditor(), nullptr);
        EXPECT_EQ(presented(), nullptr);
        EXPECT_EQ(networkChecks, 0); // a stored template needs no network
        break;
    // Nothing may be shown, and exactly one "failedtodownload" toast is required.
    case Shown::Toast:
        EXPECT_EQ(presented(), nullptr);
        EXPECT_EQ(nav->topViewController(), home);
        EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtodownload")) });
        break;
    }
    if (c.shown != Shown::Toast) {
        EXPECT_TRUE(toasts.isEmpty());
    }
    if (c.shown != Shown::Editor) {
        EXPECT_EQ(pushedEditor(), nullptr);
    }
    // A stored file that does not read is gone, so the record no longer blocks a download.
    if ((c.file == DesignFile::Corrupt || c.file == DesignFile::Empty) && !c.prompt) {
        EXPECT_FALSE(QFileInfo::exists(designFilePath()));
    }
}

// Trace StoredFileCorrupt: no prompt, a record, a file that will not decode, and a network, which
// gives Download. The same case offline gives a Toast. NotStoredOffline has a readable file but no
// record and still gets a Toast, so the file alone never opens the editor. StoredFontsFail is
// online yet ends in a Toast, because the fonts fail.
INSTANTIATE_TEST_SUITE_P(Routes,
    TemplateRouteTest,
    ::testing::Values(TemplateRouteCase { "PromptAlwaysGenerates",
                          true,
                          true,
                          DesignFile::Readable,
                          true,
                          false,
                          Shown::Generation },
        TemplateRouteCase { "PromptWithoutNetwork",
            true,
            false,
            DesignFile::Missing,
            true,
            false,
            Shown::Generation },
        TemplateRouteCase {
            "StoredOpensOffline", false, true, DesignFile::Readable, true, false, Shown::Editor },
        TemplateRouteCase {
            "StoredFontsFail", false, true, DesignFile::Readable, false, true, Shown::Toast },
        TemplateRouteCase {
            "StoredFileCorrupt", false, true, DesignFile::Corrupt, true, true, Shown::Download },
        TemplateRouteCase { "StoredFileCorruptOffline",
            false,
            true,
            DesignFile::Corrupt,
            true,
            false,
            Shown::Toast },
        TemplateRouteCase {
            "StoredFileEmpty", false, true, DesignFile::Empty, true, true, Shown::Download },
        TemplateRouteCase {
            "StoredFileEmptyOffline", false, true, DesignFile::Empty, true, false, Shown::Toast },
        TemplateRouteCase {
            "StoredFileMissing", false, true, DesignFile::Missing, true, true, Shown::Download },
        TemplateRouteCase {
            "NotStoredOffline", false, false, DesignFile::Readable, true, false, Shown::Toast },
        TemplateRouteCase {
            "NotStoredOnline", false, false, DesignFile::Missing, true, true, Shown::Download }),
    [](const ::testing::TestParamInfo<TemplateRouteCase>& info) { return info.param.name; });

// Three taps land while the first open is still running. The second lands during the design file
// read and the third during the held font install. After the pool and events drain, fontInstalls
// must still be 1, so both extra taps were dropped.
TEST_F(RoutesTest, SecondTapWhileFontsInstallOpensOneEditor)
{
    holdFonts = true;
    fakeServices(true, true);
    selectTemplate();
    ASSERT_TRUE(DataManager::shared().saveTemplate());
    storeDesignFile(readFixture(QStringLiteral("app/template_small.json")));

    VCRoutes::shared().openTemplate();
    VCRoutes::shared().openTemplate(); // while the design file is read
    // Waiting for the first font request puts the third tap inside the font step, not the file
    // read.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fontInstalls > 0; }));
    VCRoutes::shared().openTemplate(); // while its fonts install
    QThreadPool::globalInstance()->waitForDone();
    drainEvents();
    ASSERT_EQ(fontInstalls, 1);
    // Answers the held request with success, which lets the one open finish.
    heldFonts(true);

    EXPECT_NE(pushedEditor(), nullptr);
    // The stack holds home plus a single editor, so only one editor was pushed.
    EXPECT_EQ(nav->viewControllers().size(), 2);
    // Once the first answer is in, the next tap opens again.
    VCRoutes::shared().openTemplate();
    EXPECT_TRUE(QTest::qWaitFor([this] { return fontInstalls == 2; }));
}

// Offline, a stored template must still reach the editor. The decoded fixture must give width 1280
// and one text, and every draft or custom input must stay at its default.
TEST_F(RoutesTest, StoredTemplateReachesTheEditorAsItsRecord)
{
    fakeServices(true, false);
    selectTemplate();
    ASSERT_TRUE(DataManager::shared().saveTemplate());
    storeDesignFile(readFixture(QStringLiteral("app/template_small.json")));

    VCRoutes::shared().openTemplate();
    ASSERT_TRUE(routeShown());

    EditorVC* editor = pushedEditor();
    ASSERT_NE(editor, nullptr);
    const EditorInputs& inputs = *editor->received;
    ASSERT_TRUE(inputs.templateData.has_value());
    EXPECT_DOUBLE_EQ(inputs.templateData->templateInfo.templateWidth, 1280);
    EXPECT_EQ(inputs.templateData->texts.size(), 1);
    EXPECT_FALSE(inputs.isDraft);
    EXPECT_TRUE(inputs.draftData.isEmpty());
    EXPECT_TRUE(inputs.draftObjectID.isNull());
    EXPECT_FALSE(inputs.isCustomTemplate);
    EXPECT_FALSE(inputs.isTransparentBG);
    EXPECT_EQ(editor->modalPresentationStyle(), PresentationStyle::FullScreen);
}

// transparentPassed is the value handed to openEditor, and transparentGiven is what the editor
// must receive. presented picks a modal editor over a pushed one.
struct EditorCallerCase
{
    const char* name;
    bool withTemplate;
    bool isDraft;
    bool isCustomTemplate;
    bool transparentPassed;
    bool presented;
    bool transparentGiven;
    // Opened with the inputs record instead of one by one.
    bool asRecord = false;
};

void PrintTo(const EditorCallerCase& c, std::ostream* out)
{
    *out << c.name;
}

class OpenEditorTest : public RoutesTest, public ::testing::WithParamInterface<EditorCallerCase>
{ };

TEST_P(OpenEditorTest, PushesOrPresentsPerCaller)
{
    const EditorCallerCase& c = GetParam();
    std::optional<TemplateData> templateData;
    if (c.withTemplate)
        templateData = TemplateData();
    // Draft cases pass the ID ("Drafts", 7) and one layer. The other cases pass a default ID and
    // no layers.
    const ObjectID id = c.isDraft ? ObjectID(QStringLiteral("Drafts"), 7) : ObjectID();
    const QList<ViewData> layers = c.isDraft ? QList<ViewData> { ViewData() } : QList<ViewData>();

    // Both openEditor forms are covered: the designated-initializer record and the positional
    // overload.
    if (c.asRecord)
        VCRoutes::shared().openEditor(EditorInputs { .templateData = templateData,
            .isDraft = c.isDraft,
            .draftData = layers,
            .draftObjectID = id,
            .isCustomTemplate = c.isCustomTemplate,
            .isTransparentBG = c.transparentPassed });
    else
        VCRoutes::shared().openEditor(
            templateData, c.isDraft, layers, id, c.isCustomTemplate, c.transparentPassed);

    // The editor is looked for where the case expects it, and the other place must then be empty.
    EditorVC* editor = c.presented ? dynamic_cast<EditorVC*>(presented()) : pushedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(c.presented ? pushedEditor() : presented(), nullptr);
    const EditorInputs& inputs = *editor->received;
    EXPECT_EQ(inputs.isTransparentBG, c.transparentGiven);
    EXPECT_EQ(inputs.isDraft, c.isDraft);
    EXPECT_EQ(inputs.draftObjectID, id);
    EXPECT_EQ(inputs.draftData.size(), layers.size());
    EXPECT_EQ(inputs.templateData.has_value(), c.withTemplate);
    EXPECT_EQ(editor->modalPresentationStyle(), PresentationStyle::FullScreen);
}

// Only Template pushes. BlankCanvas passes transparent false yet must receive true, DraftOpaque
// passes false and receives false, and DraftTransparent passes true and receives true. Every
// editor must use FullScreen.
INSTANTIATE_TEST_SUITE_P(Callers,
    OpenEditorTest,
    ::testing::Values(EditorCallerCase { "Template", true, false, false, false, false, false },
        EditorCallerCase { "BlankCanvas", true, false, true, false, true, true },
        EditorCallerCase { "DraftTransparent", false, true, false, true, true, true },
        EditorCallerCase { "DraftOpaque", false, true, false, false, true, false },
        EditorCallerCase { "BlankCanvasRecord", true, false, true, false, true, true, true },
        EditorCallerCase { "DraftRecord", false, true, false, true, true, true, true }),
    [](const ::testing::TestParamInfo<EditorCallerCase>& info) { return info.param.name; });

// Each case registers a PlainVC under its class name and runs its route. It then pops or dismisses
// and drains events, so the next case starts from home alone. Registrations pile up across the
// loop.
TEST_F(RoutesTest, PlainRoutesPushOrPresentTheirScreen)
{
    struct Case
    {
        QString className;
        std::function<void()> route;
        bool pushed;
    };
    // Only RatePopupVC is presented, over the full screen. The three other screens are pushed.
    const QList<Case> cases {
        { QStringLiteral("OnboardVC"), [] { VCRoutes::shared().openOnboarding(); }, true },
        { QStringLiteral("SelectLanguageVC"),
            [] { VCRoutes::shared().openSelectLanguage(); },
            true },
        { QStringLiteral("SideBarVC"), [] { VCRoutes::shared().openSideBar(); }, true },
        { QStringLiteral("RatePopupVC"), [] { VCRoutes::shared().openRatePopup(); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className.toStdString());
        screens.add<PlainVC>(c.className);
        c.route();
        if (c.pushed) {
            EXPECT_NE(dynamic_cast<PlainVC*>(nav->topViewController()), nullptr);
            nav->popToRootViewController(Animated::No);
        } else {
            ASSERT_NE(dynamic_cast<PlainVC*>(presented()), nullptr);
            EXPECT_EQ(presented()->modalPresentationStyle(), PresentationStyle::OverFullScreen);
            home->dismiss(Animated::No);
        }
        drainEvents();
    }
}

// Neither class name is registered in this fixture. Each route therefore logs "<name> is not
// available." in call order and leaves home untouched.
TEST_F(RoutesTest, UnregisteredScreenIsReportedAndNothingShows)
{
    LogCapture log;
    VCRoutes::shared().openSideBar();
    VCRoutes::shared().openSaveImage(QImage());
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("SideBarVC is not available."),
            QStringLiteral("SaveImageVC is not available.") }));
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_EQ(presented(), nullptr);
}

// A PlainVC registered as SeeAllVC cannot take SeeAllInputs, so the route logs the mismatch and
// pushes nothing.
TEST_F(RoutesTest, ScreenWithoutItsInputsIsNotShown)
{
    screens.add<PlainVC>(QStringLiteral("SeeAllVC"));
    LogCapture log;
    VCRoutes::shared().openSeeAll(true, QStringLiteral("Gaming"));
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("SeeAllVC does not take the inputs of its route.") });
    EXPECT_EQ(nav->topViewController(), home);
}

// See-all is pushed with its flag and category. Save-image is then presented by the pushed see-all
// screen, not by home, which shows that the presenter is the top of the stack.
TEST_F(RoutesTest, SeeAllAndSaveImageGetTheirInputs)
{
    screens.add<InputsVC<SeeAllInputs>>(QStringLiteral("SeeAllVC"));
    screens.add<InputsVC<SaveImageInputs>>(QStringLiteral("SaveImageVC"));
    VCRoutes::shared().openSeeAll(true, QStringLiteral("Gaming"));
    auto* seeAll = dynamic_cast<InputsVC<SeeAllInputs>*>(nav->topViewController());
    ASSERT_NE(seeAll, nullptr);
    EXPECT_TRUE(seeAll->received->isFeatured);
    EXPECT_EQ(seeAll->received->selected, QStringLiteral("Gaming"));

    // An 8 by 4 red image, which the sheet must receive unchanged.
    QImage canvas(8, 4, QImage::Format_ARGB32);
    canvas.fill(Qt::red);
    VCRoutes::shared().openSaveImage(canvas);
    auto* save = dynamic_cast<InputsVC<SaveImageInputs>*>(seeAll->presentedViewController());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->received->image, canvas);
    EXPECT_EQ(save->modalPresentationStyle(), PresentationStyle::OverFullScreen);
}

// Stands in for the editor on screen, which the sheets talk back to.
class EditorStandIn final : public BackgroundDelegate,
                            public ResetTemplate,
                            public DraftDelegate,
                            public ImageDelegate,
                            public TextDelegates,
                            public StickerDelegate
{
public:
    void applyBackground(const BackgroundImg&) override { }
    void applyOpacity() override { }
    void resetTemplate() override { }
    void saveDraft() override { }
    void exitEditor() override { }
    void addPickedImage(const QImage&) override { }
    void didFinishText(const TextData&, bool) override { }
    void addSticker(const QUrl&) override { }
};

// The registration lives only for this call, because screens is local. The sheet must be presented
// by home with calls equal to 1 and the given style, and its inputs are passed to check. It is
// then dismissed and events drained, so home is free for the next sheet. A failed ASSERT returns
// only from this helper.
template<typename Inputs>
void expectSheet(ViewController* home,
    const QString& className,
    const std::function<void()>& route,
    const std::function<void(const Inputs&)>& check,
    PresentationStyle style)
{
    SCOPED_TRACE(className.toStdString());
    ScopedScreens screens;
    screens.add<InputsVC<Inputs>>(className);
    route();
    auto* sheet = dynamic_cast<InputsVC<Inputs>*>(home->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->calls, 1);
    EXPECT_EQ(sheet->modalPresentationStyle(), style);
    check(*sheet->received);
    home->dismiss(Animated::No);
    drainEvents();
}

// Background, reset, save-draft and image-source sheets must come up over the full screen.
// Sticker, selected-sticker and layers keep the style they start with.
TEST_F(RoutesTest, EditorSheetsGetTheEditor)
{
    EditorStandIn editor;
    VCRoutes& routes = VCRoutes::shared();
    const auto over = PresentationStyle::OverFullScreen;
    const auto scene = PresentationStyle::PageSheet; // the style a screen starts with
    expectSheet<BackgroundInputs>(
        home,
        QStringLiteral("BackgroundVC"),
        [&] { routes.openBackground(&editor); },
        [&](const BackgroundInputs& in) { EXPECT_EQ(in.delegate, &editor); },
        over);
    expectSheet<ResetInputs>(
        home,
        QStringLiteral("ResetVC"),
        [&] { routes.openReset(&editor); },
        [&](const ResetInputs& in) { EXPECT_EQ(in.delegate, &editor); },
        over);
    expectSheet<SaveDraftInputs>(
        home,
        QStringLiteral("SaveDraftVC"),
        [&] { routes.openSaveDraft(&editor); },
        [&](const SaveDraftInputs& in) { EXPECT_EQ(in.delegate, &editor); },
        over);
    expectSheet<ImageSourceInputs>(
        home,
        QStringLiteral("ImageVC"),
        [&] { routes.openImageSource(&editor); },
        [&](const ImageSourceInputs& in) { EXPECT_EQ(in.delegate, &editor); },
        over);
    expectSheet<StickerInputs>(
        home,
        QStringLiteral("StickerVC"),
        [&] { routes.openSticker(&editor); },
        [&](const StickerInputs& in) { EXPECT_EQ(in.delegate, &editor); },
        scene);
    expectSheet<SelectedStickerInputs>(
        home,
        QStringLiteral("SelectedStickerVC"),
        [&] { routes.openSelectedSticker(QStringLiteral("Love")); },
        [](const SelectedStickerInputs& in) {
            EXPECT_EQ(in.selectedStickerName, QStringLiteral("Love"));
        },
        scene);
    // The layers sheet must receive the same shared canvas, which is compared by pointer.
    auto canvas = std::make_shared<View>();
    expectSheet<LayersInputs>(
        home,
        QStringLiteral("LayersVC"),
        [&] { routes.openLayers(canvas); },
        [&](const LayersInputs& in) { EXPECT_EQ(in.layerView, canvas); },
        scene);
}

// With isEdit false the text sheet gets no settings. With isEdit true it gets them, including the
// text "Hello".
TEST_F(RoutesTest, TextToolGetsTheSettingsOnlyWhenEditing)
{
    EditorStandIn editor;
    TextData settings;
    settings.text = QStringLiteral("Hello");
    for (bool isEdit : { false, true }) {
        expectSheet<TextInputs>(
            home,
            QStringLiteral("TextVC"),
            [&] { VCRoutes::shared().openText(&editor, isEdit, settings); },
            [&](const TextInputs& in) {
                EXPECT_EQ(in.delegate, &editor);
                EXPECT_EQ(in.isEdit, isEdit);
                EXPECT_EQ(in.editTextData.has_value(), isEdit);
                if (isEdit) {
                    EXPECT_EQ(in.editTextData->text, QStringLiteral("Hello"));
                }
            },
            PresentationStyle::PageSheet);
    }
}

// With the window gone there is no key window, so both routes show nothing. They log nothing
// either, not even for SideBarVC, which is registered.
TEST_F(RoutesTest, NoPresenterShowsNothing)
{
    screens.add<PlainVC>(QStringLiteral("SideBarVC"));
    window.reset(); // no key window any more
    LogCapture log;
    VCRoutes::shared().openSideBar();
    VCRoutes::shared().openEditor(EditorInputs { .templateData = TemplateData() });
    EXPECT_TRUE(log.lines().isEmpty());
}

// This fixture makes no window, so each test builds the windows it needs.
class RootTabBarTest : public ::testing::Test
{
protected:
    void TearDown() override { drainEvents(); }
};

// With no window at all, installing the shell only logs "No available window.".
TEST_F(RootTabBarTest, WithoutWindowNothingIsInstalled)
{
    LogCapture log;
    VCRoutes::shared().setRootTabBar();
    EXPECT_TRUE(log.contains(QStringLiteral("No available window.")));
}

// The second window is key, yet the shell is installed on the first, which becomes key, and the
// second stays empty. The shell must show three tabs, each the registered PlainVC, with tab 0
// selected.
TEST_F(RootTabBarTest, InstallsTheShellOnTheFirstWindow)
{
    ScopedScreens screens;
    screens.add<PlainVC>(QStringLiteral("HomeVC"));
    screens.add<PlainVC>(QStringLiteral("NewProjectVC"));
    screens.add<PlainVC>(QStringLiteral("MyProjectVC"));
    Window first;
    Window second;
    second.makeKeyAndVisible();

    VCRoutes::shared().setRootTabBar();

    EXPECT_EQ(second.rootViewController(), nullptr);
    EXPECT_TRUE(first.isKeyWindow());
    auto* nav = qobject_cast<NavigationController*>(first.rootViewController());
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    auto* shell = qobject_cast<CustomTabBarController*>(nav->topViewController());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->selectedIndex(), 0);
    ASSERT_EQ(shell->viewControllers().size(), 3);
    for (ViewController* tab : shell->viewControllers())
        EXPECT_NE(dynamic_cast<PlainVC*>(tab), nullptr);
}

// No tab screens are registered. Each tab gets a placeholder for its item in the order templates,
// newproject, myproject, and one log line names each missing screen in that order.
TEST_F(RootTabBarTest, MissingTabScreensGetPlaceholders)
{
    Window window;
    window.makeKeyAndVisible();
    LogCapture log;
    VCRoutes::shared().setRootTabBar();

    auto* nav = qobject_cast<NavigationController*>(window.rootViewController());
    ASSERT_NE(nav, nullptr);
    auto* shell = qobject_cast<CustomTabBarController*>(nav->topViewController());
    ASSERT_NE(shell, nullptr);
    const QList<ViewController*> tabs = shell->viewControllers();
    ASSERT_EQ(tabs.size(), 3);
    const QList<Tabbar> items { Tabbar::templates, Tabbar::newproject, Tabbar::myproject };
    for (int i = 0; i < 3; ++i) {
        auto* placeholder = qobject_cast<PlaceholderTabVC*>(tabs.at(i));
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->item(), items.at(i));
    }
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("HomeVC is not available."),
            QStringLiteral("NewProjectVC is not available."),
            QStringLiteral("MyProjectVC is not available.") }));
}
// What follows the splash screen, by whether onboarding has been left once.
TEST_F(RootTabBarTest, AfterTheSplashTheFirstLaunchGetsTheLanguageScreen)
{
    using LanguageVC = InputsVC<SelectLanguageInputs>;
    // One window serves both passes. The flag is set only on the second pass, so the first pass
    // must get the language screen in first-launch mode as the only entry on the stack, and the
    // second pass must get the shell.
    ScopedScreens screens;
    screens.add<LanguageVC>(QStringLiteral("SelectLanguageVC"));
    Window window;
    for (const bool onBoard : { false, true }) {
        SCOPED_TRACE(onBoard ? "onboarded" : "first launch");
        if (onBoard)
            UserDefaultsManager::shared().setBool(UserDefaultsManager::kOnBoard, true);
        VCRoutes::shared().setRootAfterSplash();
        auto* nav = qobject_cast<NavigationController*>(window.rootViewController());
        ASSERT_NE(nav, nullptr);
        EXPECT_TRUE(window.isKeyWindow());
        EXPECT_TRUE(nav->isNavigationBarHidden());
        auto* languages = dynamic_cast<LanguageVC*>(nav->topViewController());
        EXPECT_EQ(languages != nullptr, !onBoard);
        EXPECT_EQ(
            qobject_cast<CustomTabBarController*>(nav->topViewController()) != nullptr, onBoard);
        if (languages) {
            ASSERT_TRUE(languages->received.has_value());
            EXPECT_TRUE(languages->received->startLanguageScreen);
            EXPECT_EQ(nav->viewControllers().size(), 1);
        }
    }
}

// Without a registered language screen, the test expects the shell as the root. The first log line
// must name the missing screen.
TEST_F(RootTabBarTest, WithoutTheLanguageScreenTheFirstLaunchStillGetsTheShell)
{
    Window window;
    LogCapture log;
    VCRoutes::shared().setRootAfterSplash();
    auto* nav = qobject_cast<NavigationController*>(window.rootViewController());
    ASSERT_NE(nav, nullptr);
    EXPECT_NE(qobject_cast<CustomTabBarController*>(nav->topViewController()), nullptr);
    EXPECT_EQ(log.lines().value(0), QStringLiteral("SelectLanguageVC is not available."));
}
} // namespace
