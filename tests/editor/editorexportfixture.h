#pragma once

#include "editorscreenfixture.h"
#include "projects/presentationqueue.h"
#include "projects/projectsscreens.h"
#include "ui/uihooks.h"

// The editor with the export sheet and its alerts registered, as the app has them, and an
// empty alert queue before and after each test.
class EditorExportScreenTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        installUiHooks();
        registerProjectsScreens();
        PresentationQueue::shared().resetForTests();
    }
    void TearDown() override
    {
        PresentationQueue::shared().resetForTests();
        EditorScreenTest::TearDown();
    }
};
