#include "ui/appconstants.h"

#include "platform/assets.h"

const QStringList& onboardingTitleKeys()
{
    static const auto* const keys = new QStringList {
        QStringLiteral("title1"), QStringLiteral("title2"), QStringLiteral("title3")
    };
    return *keys;
}

const QStringList& onboardingDetailKeys()
{
    static const auto* const keys = new QStringList {
        QStringLiteral("detail1"), QStringLiteral("detail2"), QStringLiteral("detail3")
    };
    return *keys;
}

const QStringList& onboardingImageNames()
{
    static const auto* const names = new QStringList {
        QStringLiteral("onboard1"), QStringLiteral("onboard2"), QStringLiteral("onboard3")
    };
    return *names;
}

const QList<QImage>& onboardingImages()
{
    static const auto* const images = [] {
        auto* list = new QList<QImage>;
        for (const QString& name : onboardingImageNames())
            list->append(Assets::image(name));
        return list;
    }();
    return *images;
}

const QList<bool>& onboardingImageFits()
{
    static const auto* const fits = new QList<bool> { false, false, true };
    return *fits;
}

const QStringList& colorPalette()
{
    static const auto* const palette = new QStringList {
        // 1-8
        QStringLiteral("#C0C0C0"),
        QStringLiteral("#808080"),
        QStringLiteral("#000000"),
        QStringLiteral("#FF0000"),
        QStringLiteral("#800000"),
        QStringLiteral("#FFFF00"),
        QStringLiteral("#808000"),
        QStringLiteral("#00FF00"),
        // 9-16
        QStringLiteral("#008000"),
        QStringLiteral("#00FFFF"),
        QStringLiteral("#008080"),
        QStringLiteral("#0000FF"),
        QStringLiteral("#000080"),
        QStringLiteral("#FF00FF"),
        QStringLiteral("#800080"),
        QStringLiteral("#FFA500"),
        // 17-24
        QStringLiteral("#FF4500"),
        QStringLiteral("#2E8B57"),
        QStringLiteral("#9ACD32"),
        QStringLiteral("#6B8E23"),
        QStringLiteral("#228B22"),
        QStringLiteral("#00FA9A"),
        QStringLiteral("#48D1CC"),
        QStringLiteral("#4682B4"),
        // 25-32
        QStringLiteral("#4169E1"),
        QStringLiteral("#8A2BE2"),
        QStringLiteral("#9932CC"),
        QStringLiteral("#DDA0DD"),
        QStringLiteral("#DA70D6"),
        QStringLiteral("#FF1493"),
        QStringLiteral("#DB7093"),
        QStringLiteral("#FF69B4"),
        // 33-39
        QStringLiteral("#FFB6C1"),
        QStringLiteral("#FFE4E1"),
        QStringLiteral("#F08080"),
        QStringLiteral("#CD5C5C"),
        QStringLiteral("#FA8072"),
        QStringLiteral("#E9967A"),
        QStringLiteral("#FFD700"),
    };
    return *palette;
}

const QStringList& samplePrompts()
{
    static const auto* const prompts = new QStringList {
        QStringLiteral(
            "A high-contrast tech thumbnail with glowing blue accents and futuristic icons. The "
            "background is dark with deep blues and blacks, with bold text placed prominently in "
            "the foreground for a futuristic feel."),
        QStringLiteral(
            "A clean and minimalist thumbnail featuring a smartphone mockup with a simple app "
            "interface. The white and light gray color scheme forms a sleek background, with a "
            "small, crisp title overlay in a modern font."),
        QStringLiteral(
            "A dramatic cinematic-style thumbnail with deep shadows and vibrant highlights, "
            "showing a person typing on a laptop. The lighting is cinematic, with the text placed "
            "in a way that complements the dramatic contrasts."),
        QStringLiteral(
            "An illustrated cartoon-style thumbnail with playful fonts and bright colors. A rocket "
            "is launching from the center, surrounded by bold, fun text that highlights the "
            "excitement of the image."),
        QStringLiteral(
            "A business-themed thumbnail with a handshake in the foreground and a city skyline in "
            "the background. The text appears clean and professional, laid out to match the "
            "modern, corporate theme."),
        QStringLiteral(
            "A vibrant nature-themed thumbnail featuring mountains, trees, and a beautiful "
            "sunrise. The soft watercolor background has space for bold text, evoking a peaceful "
            "and awe-inspiring message."),
        QStringLiteral(
            "A dynamic fitness thumbnail showing a person running with motion blur, surrounded by "
            "bright energy colors like orange and red. The text is sharp and energetic, placed to "
            "stand out against the motion-focused background."),
        QStringLiteral(
            "A creative AI/robotic concept thumbnail with a futuristic robot in focus, surrounded "
            "by holographic elements. The text is modern and sleek, fitting seamlessly into the "
            "futuristic theme of the image."),
        QStringLiteral(
            "A dark mode gaming thumbnail with neon lights and a game controller in focus. The "
            "background is dark, with neon colors creating contrast, and the text is bold and "
            "clear, placed where it enhances the gaming vibe."),
        QStringLiteral(
            "A tutorial-style thumbnail with a split-screen showing 'before and after' effects. "
            "The text is clean and bold, placed between the two halves of the image to show the "
            "transformation clearly."),
    };
    return *prompts;
}
