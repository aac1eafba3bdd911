// The design files of the sample catalogue, as the app holds every design file it keeps.
#include "model/catalogbounds.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(SampleContentTest, EveryDesignFileKeepsWithinTheBoundsOfADesign)
{
    // Walks every JSON file below the sample content's templates folder, subfolders included; the
    // folder path comes from a build-time macro.
    QDirIterator designs(QStringLiteral(QUILLORY_CLOUD_CONTENT "/v1/templates"),
        { QStringLiteral("*.json") },
        QDir::Files,
        QDirIterator::Subdirectories);
    int checked = 0;
    while (designs.hasNext()) {
        const QString path = designs.next();
        // Only files inside a jsons folder are design files; any other JSON under templates is
        // skipped.
        if (!path.contains(QLatin1String("/jsons/")))
            continue;
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonDocument design = QJsonDocument::fromJson(file.readAll());
        ASSERT_TRUE(design.isObject());
        const Status bounded = CatalogBounds::checkDesignFile(design.object());
        EXPECT_TRUE(bounded) << bounded.error().toStdString();
        ++checked;
    }
    // Fails a run that found no design file at all, such as one with a wrong content path.
    EXPECT_GT(checked, 0);
}
