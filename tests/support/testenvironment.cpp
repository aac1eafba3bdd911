#include "support/testenvironment.h"

#include "platform/appsettings.h"
#include "platform/localizer.h"
#include "platform/userdefaults.h"

#include <QFile>

void PerTestDataFolder::OnTestStart(const ::testing::TestInfo&)
{
    m_folder = std::make_unique<QTemporaryDir>();
    qputenv("QUILLORY_HOME", m_folder->path().toUtf8());
    UserDefaults::resetStandardForTests();
    AppSettings::resetForTests();
    Localizer::shared().resetForTests();
}

void PerTestDataFolder::OnTestEnd(const ::testing::TestInfo&)
{
    m_folder.reset();
}

QString testDataFolder()
{
    return qEnvironmentVariable("QUILLORY_HOME");
}

QString fixturePath(const QString& name)
{
    return QStringLiteral(QUILLORY_TEST_DATA "/") + name;
}

QByteArray readFixture(const QString& name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

QString writeTestFile(const QString& name, const QByteArray& bytes)
{
    const QString path = testDataFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}
