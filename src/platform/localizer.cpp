#include "platform/localizer.h"

#include "platform/userdefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kLanguageKey = QStringLiteral("interfaceLanguage");
const QString kFallbackLanguage = QStringLiteral("en");

QString tablePath(const QString& code)
{
    return QStringLiteral(":/i18n/quillory_%1.qm").arg(code);
}
} // namespace

Localizer::Localizer()
{
    resetForTests();
}

Localizer::~Localizer() = default;

Localizer& Localizer::shared()
{
    static Localizer* const instance = new Localizer;
    return *instance;
}

void Localizer::resetForTests()
{
    const std::optional<QString> stored = UserDefaults::standard().string(kLanguageKey);
    load(stored && !stored->isEmpty() ? *stored : defaultLanguage());
}

QString Localizer::currentLanguage() const
{
    return m_language;
}

void Localizer::setCurrentLanguage(const QString& code)
{
    UserDefaults::standard().setString(kLanguageKey, code);
    load(code);
}

void Localizer::load(const QString& code)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_language = code;

    auto translator = std::make_unique<QTranslator>();
    if (translator->load(tablePath(code)) && QCoreApplication::instance()) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
}

QString Localizer::string(const QString& key) const
{
    const QByteArray id = key.toUtf8();
    return qtTrId(id.constData());
}

QString Localizer::string(const QString& key, const QString& code)
{
    QTranslator translator;
    if (!translator.load(tablePath(code)))
        return key;
    const QString text = translator.translate(nullptr, key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

QStringList Localizer::bundledLanguages()
{
    QStringList codes;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("*.qm") });
    for (const QString& file : files)
        codes << file.mid(9, file.size() - 9 - 3); // quillory_<code>.qm
    return codes;
}

QString Localizer::defaultLanguage()
{
    const QStringList bundled = bundledLanguages();
    const QLocale system = QLocale::system();
    const QString name = system.name().replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const QString& candidate : { name, QLocale::languageToCode(system.language()) }) {
        if (bundled.contains(candidate))
            return candidate;
    }
    return kFallbackLanguage;
}
