#pragma once

#include "e2e/appsession.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class EditVC;
class HomeVC;
class MyProjectVC;
class TemplateMainCell;

// The app against the sample cloud of the run, launched for a new user who goes through the
// first screens (the language, then skipping onboarding) once the index files have come.
class SampleCloudTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    AppSession session;
};

// The catalogue as the sample cloud serves it: the names of its template categories.
[[nodiscard]] QStringList sampleCategoryNames();

// The steps a user takes, each checked as it goes; a failed step fails the test (use them
// with ASSERT_NO_FATAL_FAILURE).
namespace UserFlows {
// The language screen's next button, then onboarding's skip; with `waitForCloud`, only once
// the sign-in has stored the index files, so the shell shows the cloud's catalogue.
void passFirstScreens(bool waitForCloud);
// Waits for the home screen of the shell.
[[nodiscard]] HomeVC* waitForHome();
// Waits until the sign-in has stored the sample cloud's index files.
void waitForIndexFiles();
// The home row of a category.
[[nodiscard]] TemplateMainCell* homeRow(HomeVC* home, const QString& category);
// Waits until the first thumbnails of the row show their pictures.
void waitForThumbnails(TemplateMainCell* row, int count);
// Taps a tab of the shell: 0 templates, 1 new project, 2 my projects.
void tapTab(int index);
// Taps the tool of the editor's tool bar (0 text, 1 sticker, 2 background, 3 image, 4 draw).
void tapTool(EditVC* editor, int index);
// The editor on screen once it shows a canvas.
[[nodiscard]] EditVC* waitForEditor(int timeoutMs = AppSession::kNetworkTimeoutMs);
// A blank cover from the new-project sheet.
[[nodiscard]] EditVC* openBlankCover();
// Types a new text in the text tool and hands it to the editor.
void addText(EditVC* editor, const QString& text);
// Picks the first sticker of the first category in the sticker tool.
void addSticker(EditVC* editor);
// Leaves the editor through the save-draft sheet, saving a draft.
void leaveWithDraft(EditVC* editor);
// Opens the projects tab on its drafts and waits until it lists `count` of them.
[[nodiscard]] MyProjectVC* openDrafts(int count);
} // namespace UserFlows
