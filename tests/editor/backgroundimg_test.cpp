/*
 * Checks that a default background choice holds FileURL::empty(), which isEmpty() does not count
 * as empty.
 */
#include "editor/backgroundimg.h"
#include "platform/fileurl.h"

#include <gtest/gtest.h>

TEST(BackgroundImgTest, AChoiceWithoutACloudItemHoldsTheEmptyFileURL)
{
    const BackgroundImg choice;
    EXPECT_EQ(choice.backgroundImgURL, FileURL::empty());
    EXPECT_FALSE(choice.backgroundImgURL.isEmpty());
}
