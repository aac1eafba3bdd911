#pragma once

#include <QString>
#include <Qt>

#include <array>

class QWidget;

// The kinds of view whose default direction the interface sets, like the platform's
// appearance proxies: a direction set here applies to the views of that kind created later.
enum class AppearanceProxy {
    View,
    Button,
    TextView,
    TextField,
    NavigationBar,
    SearchBar,
    TabBar,
    Label,
    CollectionView,
    TableView
};
inline constexpr int kAppearanceProxyCount = 10;

enum class SemanticContentAttribute { Unspecified, ForceLeftToRight, ForceRightToLeft };

// The interface's layout direction, switched by the language. Right-to-left languages lay the
// interface out mirrored; of those, "ur" keeps the pictures of BaseVC screens unflipped.
class LayoutDirection
{
public:
    LayoutDirection(const LayoutDirection&) = delete;
    LayoutDirection& operator=(const LayoutDirection&) = delete;

    [[nodiscard]] static LayoutDirection& shared();

    // "ar", "fa", "he" and "ur", compared exactly.
    [[nodiscard]] static bool isRightToLeftLanguage(const QString& code);
    // "ar", "fa" and "he": the languages for which BaseVC screens flip their pictures.
    [[nodiscard]] static bool mirrorsImages(const QString& code);

    // After a pick on the language screen: every kind of view follows the language.
    void applyForLanguage(const QString& code);
    // At launch: the same, except that tab bars stay left-to-right and table views keep
    // their default until a language is picked.
    void applyAtLaunch(const QString& code);

    [[nodiscard]] SemanticContentAttribute attribute(AppearanceProxy proxy) const;
    // Gives a new widget of that kind the forced direction; an unspecified one follows the
    // application's direction.
    void applyTo(QWidget* widget, AppearanceProxy proxy) const;

    // Tests only: every kind unspecified and the application left-to-right again.
    void resetForTests();

private:
    LayoutDirection() = default;
    void set(AppearanceProxy proxy, SemanticContentAttribute attribute);

    std::array<SemanticContentAttribute, kAppearanceProxyCount> m_attributes {};
};
