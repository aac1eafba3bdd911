#pragma once

#include "model/templatedata.h"
#include "model/textdata.h"
#include "model/viewdata.h"
#include "store/objectid.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class BackgroundDelegate;
class DraftDelegate;
class ImageDelegate;
class ResetTemplate;
class StickerDelegate;
class TextDelegates;
class View;

// What the router hands to the screens it creates. A screen that takes inputs derives from
// ScreenInputs<its inputs record> besides ViewController and keeps what it needs in
// setInputs(), which the router calls once, before the screen's view loads:
//
//     class SeeAllVC final : public ViewController, public ScreenInputs<SeeAllInputs>
//     {
//     public:
//         void setInputs(const SeeAllInputs& inputs) override;
//     };
//
// A screen that takes several records derives from one ScreenInputs per record.
template<typename Inputs>
class ScreenInputs
{
public:
    virtual ~ScreenInputs() = default;
    virtual void setInputs(const Inputs& inputs) = 0;
};

// DownloadVC: false downloads the selected template, true generates from the prompt.
struct DownloadInputs
{
    bool isPrompt = false;
};

// EditVC: a template, an AI result or a blank size (templateData), or a draft (draftData
// with the draft row's id). Every member has a default, so callers name only what they set.
struct EditorInputs
{
    std::optional<TemplateData> templateData {};
    bool isDraft = false;
    QList<ViewData> draftData {};
    ObjectID draftObjectID {};
    bool isCustomTemplate = false;
    bool isTransparentBG = false;
};

// SeeAllVC: the category shown first, by its name.
struct SeeAllInputs
{
    bool isFeatured = false;
    QString selected;
};

// SaveImageVC: the rendered canvas.
struct SaveImageInputs
{
    QImage image;
};

// The editor's sheets: the editor on screen, which the sheet must hold weakly (WeakDelegate).
template<typename Protocol>
struct DelegateInputs
{
    Protocol* delegate = nullptr;
};
using BackgroundInputs = DelegateInputs<BackgroundDelegate>; // BackgroundVC
using ResetInputs = DelegateInputs<ResetTemplate>; // ResetVC
using SaveDraftInputs = DelegateInputs<DraftDelegate>; // SaveDraftVC
using ImageSourceInputs = DelegateInputs<ImageDelegate>; // ImageVC
using StickerInputs = DelegateInputs<StickerDelegate>; // StickerVC

// TextVC. When isEdit is false the tool keeps its own defaults and editTextData is empty.
struct TextInputs
{
    TextDelegates* delegate = nullptr;
    bool isEdit = false;
    std::optional<TextData> editTextData;
};

// SelectedStickerVC: the sticker category shown first.
struct SelectedStickerInputs
{
    QString selectedStickerName;
};

// SelectLanguageVC: true for the first launch, where the screen leads on to onboarding
// instead of going back.
struct SelectLanguageInputs
{
    bool startLanguageScreen = false;
};

// LayersVC: the editor's canvas, whose subviews the sheet lists and reorders.
struct LayersInputs
{
    std::shared_ptr<View> layerView;
};
