#pragma once

// Small value types shared by the screen machinery.

// Whether a transition animates. A named type keeps call sites readable:
// nav->push(std::move(screen), Animated::Yes).
enum class Animated { No, Yes };

[[nodiscard]] constexpr bool isAnimated(Animated animated)
{
    return animated == Animated::Yes;
}

// How a presented screen covers its presenter.
// FullScreen: covers everything; the presenter disappears (and appears again on dismissal).
// OverFullScreen: covers everything, but the presenter stays on screen behind it, so a screen
//   with a transparent background shows it through; the presenter gets no appearance calls.
// PageSheet: a card over a dimmed backdrop that the user can drag down or close with Escape;
//   the presenter stays on screen behind it and gets no appearance calls.
enum class PresentationStyle { FullScreen, OverFullScreen, PageSheet };

// How a presented screen comes in: sliding up from the bottom edge, or fading in.
enum class TransitionStyle { CoverVertical, CrossDissolve };

// The timing curves of the ui kit's animations.
enum class AnimationCurve { Linear, EaseIn, EaseOut, EaseInOut };
