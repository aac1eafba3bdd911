#pragma once

#include "platform/expected.h"
#include "platform/ui/viewcontroller.h"
#include "ui/screeninputs.h"

#include <QString>

#include <functional>
#include <optional>

struct Frame;
struct TemplateData;
struct TemplateSelection;

// The screen between a choice and the editor: it shows only the progress overlay while it
// generates a picture from the prompt or downloads the picked template's design file and
// fonts, then dismisses itself and opens the editor, or shows a failure toast. A template is
// recorded in the store only once its design file and every font are in place.
class DownloadVC final : public ViewController, public ScreenInputs<DownloadInputs>
{
    Q_OBJECT
public:
    // What the screen asks of the services; the default uses the shared ones.
    struct Services
    {
        std::function<void(
            const QString& prompt, std::function<void(const std::optional<QString>& url)> done)>
            generateImage;
        std::function<void(const std::optional<TemplateSelection>& selected,
            std::function<void(bool success)> done)>
            downloadTemplateJSON;
        std::function<void(const Frame& frame, std::function<void(bool success)> done)>
            installFonts;
    };
    [[nodiscard]] static Services sharedServices();

    explicit DownloadVC(Services services = sharedServices());

    void setInputs(const DownloadInputs& inputs) override;

    bool isPrompt = false; // true: generation; false: download

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;

private:
    void generate();
    void generated(const std::optional<QString>& text);
    void download();
    void designFileDownloaded(const std::optional<TemplateSelection>& selected, bool success);
    void designFileRead(const std::optional<TemplateSelection>& selected, Expected<Frame> frame);
    void fontsInstalled(
        const std::optional<TemplateSelection>& selected, const Expected<TemplateData>& record);
    void finishWithEditor(const TemplateData& record);
    void finishWithToast(const QString& messageKey);

    Services m_services;
    bool m_started = false;
    bool m_finished = false;
};
