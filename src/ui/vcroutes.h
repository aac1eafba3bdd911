#pragma once

#include "platform/ui/storyboard.h"
#include "platform/ui/uikittypes.h"
#include "ui/screeninputs.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BackgroundDelegate;
class DraftDelegate;
class ImageDelegate;
class ObjectID;
class ResetTemplate;
class StickerDelegate;
class TextDelegates;
class View;
class ViewController;
struct Frame;
struct TemplateData;
struct TemplateSelection;
struct TextData;
struct ViewData;

// The one place that creates the app's screens and shows them. Every screen comes from the
// "Main" storyboard by its class name, gets its inputs (see ui/screeninputs.h) and is pushed
// on, or presented from, the top-most screen of the key window. Screens never create one
// another: they call a route here and pass what the next screen needs.
//
// A screen class that is not registered yet, or that does not take the inputs its route sets,
// is reported on the console and nothing is shown. Without a presenter, or when a push finds no
// navigation controller, a route shows nothing and reports nothing. Main thread only.
//
// Screens see only this face; the routes are implemented by the app (app/vcroutes.cpp), which
// knows every screen.
class VCRoutes
{
public:
    VCRoutes(const VCRoutes&) = delete;
    VCRoutes& operator=(const VCRoutes&) = delete;

    [[nodiscard]] static VCRoutes& shared();
    // Tests only: puts isPrompt, the in-flight guard and the dependencies back.
    static void resetForTests();

    // True when the next openTemplate is a text-to-image generation. Callers set it right
    // before each openTemplate; the router never resets it.
    bool isPrompt = false;

    // The picked template (GlobalVariableManager's selection) or, with isPrompt, the prompt:
    // a stored design file opens the editor once it has been read; otherwise the progress
    // screen.
    void openTemplate();
    // The editor: pushed for a template or an AI result, presented for a draft or a blank
    // canvas. A blank canvas always opens with a transparent background.
    void openEditor(const EditorInputs& inputs);
    // The same, its inputs one by one.
    void openEditor(const std::optional<TemplateData>& templateData,
        bool isDraft,
        const QList<ViewData>& draftData,
        const ObjectID& draftObjectID,
        bool isCustomTemplate,
        bool isTransparentBG);
    void openOnboarding();
    void openSelectLanguage();
    void openSideBar();
    void openSeeAll(bool isFeatured, const QString& selected);
    void openRatePopup();
    void openSaveImage(const QImage& image);
    // The editor's sheets; `editor` is the editor on screen, held weakly by the sheet.
    void openBackground(BackgroundDelegate* editor);
    void openReset(ResetTemplate* editor);
    void openSaveDraft(DraftDelegate* editor);
    void openImageSource(ImageDelegate* editor);
    // The edit flag and settings reach the text tool only when the flag is true.
    void openText(TextDelegates* editor, bool isEdit, const std::optional<TextData>& textData);
    void openSticker(StickerDelegate* editor);
    void openSelectedSticker(const QString& categoryName);
    void openLayers(const std::shared_ptr<View>& canvas);
    // Installs the tab shell (templates, new project, my projects) inside a navigation
    // controller without a bar as the root of the first window.
    void setRootTabBar();
    // The first launch: the language screen in its first-launch mode, inside a navigation
    // controller without a bar, as the root of the first window; its next button leads to
    // onboarding, which installs the shell. Without that screen, the shell at once.
    void setRootLanguageScreen();
    // What follows the splash screen: the first-launch language screen until onboarding has
    // been left once ("onBoard" in the user defaults), the tab shell from then on.
    void setRootAfterSplash();

    // The shared bodies of the plain routes, open to screens that a later route needs: the
    // screen of that class, registered under its class name, pushed full screen or presented.
    template<typename Screen>
    void pushScreen()
    {
        pushScreenNamed(Storyboard::classIdentifier<Screen>());
    }
    template<typename Screen>
    void presentScreen(PresentationStyle style, Animated animated)
    {
        presentScreenNamed(Storyboard::classIdentifier<Screen>(), style, animated);
    }

    // What the template route asks of the rest of the app; the shared router uses the font
    // manager and the reachability test, tests give their own.
    struct Dependencies
    {
        // Makes the design file's fonts available; the completion runs once, on the main
        // thread (at once when nothing has to be downloaded).
        std::function<void(const Frame& frame, std::function<void(bool success)> completion)>
            installFonts;
        std::function<bool()> isConnectedToNetwork;
    };
    // Tests only: empty members take the shared services.
    void setDependenciesForTests(Dependencies dependencies);

private:
    VCRoutes() = default;
    [[nodiscard]] Dependencies dependencies() const;

    template<typename Screen, typename Protocol>
    void presentEditorSheet(Protocol* editor);
    void pushScreenNamed(const QString& className);
    void presentScreenNamed(const QString& className, PresentationStyle style, Animated animated);
    void localTemplateFontsInstalled(const TemplateData& record);
    void openDownload(bool generation);
    // Puts the screen inside a navigation controller without a bar and makes that the root of
    // the first window, key or not.
    static void installRoot(std::unique_ptr<ViewController> root);
    // Reads the stored design file off the interface thread and opens the editor; a file that
    // cannot be used is removed and the template downloaded again.
    void openLocalTemplate(const std::optional<TemplateSelection>& selected);
    // The progress screen, or the failure toast when there is no network.
    void downloadTemplate();

    Dependencies m_dependencies;
    bool m_openingTemplate = false; // a stored template is on its way to the editor
};
