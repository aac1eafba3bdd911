#pragma once

#include <QImage>
#include <QLatin1StringView>
#include <QList>
#include <QStringList>

// The app-wide constants that several screens share. Lists are built on first use and never
// change.

// The onboarding pages; index i is page i + 1.
[[nodiscard]] const QStringList& onboardingTitleKeys();
[[nodiscard]] const QStringList& onboardingDetailKeys();
[[nodiscard]] const QList<QImage>& onboardingImages();
// The asset names of those images, so that a page can draw them as vectors at any size.
[[nodiscard]] const QStringList& onboardingImageNames();
// Whether a page's picture is fitted into its frame (otherwise it fills it).
[[nodiscard]] const QList<bool>& onboardingImageFits();

// The 39 colours of the background and text tools, in their order, as "#RRGGBB".
[[nodiscard]] const QStringList& colorPalette();
// Example prompts of the text-to-image box; the first is shown at start.
[[nodiscard]] const QStringList& samplePrompts();

// Notifications that cross screens, posted on the default notification centre.
namespace NotificationName {
// Posted by the search panel when it closes; userInfo "selectedFilters": list of String.
inline constexpr QLatin1StringView hideSearchTemplate("hideSearchTemplate");
// Posted by the background tool; no userInfo.
inline constexpr QLatin1StringView hideTopView("hideTopView");
// Posted by a sticker category's list; userInfo "url": the chosen sticker image's URL.
inline constexpr QLatin1StringView stickerSelected("stickerSelected");
} // namespace NotificationName

namespace NotificationKey {
inline constexpr QLatin1StringView selectedFilters("selectedFilters");
inline constexpr QLatin1StringView url("url");
} // namespace NotificationKey
