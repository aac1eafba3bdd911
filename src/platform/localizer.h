#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The interface language and the text of a key in it. Texts are Qt ID-based translations:
// resources/translations/quillory_<code>.ts, compiled into the resources at build time.
// The choice is kept in the user defaults across launches.
class Localizer
{
public:
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    [[nodiscard]] static Localizer& shared();

    [[nodiscard]] QString currentLanguage() const;
    void setCurrentLanguage(const QString& code);
    // The text of the key in the current language; the key itself when it has none.
    [[nodiscard]] QString string(const QString& key) const;
    // The text of the key in the given language, without switching (tests, previews).
    [[nodiscard]] static QString string(const QString& key, const QString& code);

    // Codes of the languages whose tables ship in the resources.
    [[nodiscard]] static QStringList bundledLanguages();
    [[nodiscard]] static QString defaultLanguage();
    // Tests only: forgets the loaded table and reads the stored choice again.
    void resetForTests();

private:
    Localizer();
    ~Localizer();
    void load(const QString& code);

    QString m_language;
    std::unique_ptr<QTranslator> m_translator;
};

// Shorthand for the screens: the localised text of a key.
[[nodiscard]] inline QString localized(const QString& key)
{
    return Localizer::shared().string(key);
}
