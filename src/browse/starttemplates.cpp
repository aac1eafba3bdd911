#include "browse/starttemplates.h"

#include "platform/appsettings.h"

namespace {
TemplateData singleImageTemplate(const QString& type, QSize size, const QUrl& source)
{
    TemplateData record;
    record.templateInfo.templateWidth = static_cast<float>(size.width());
    record.templateInfo.templateHeight = static_cast<float>(size.height());
    ImageInfo image;
    image.type = type;
    image.imageWidth = static_cast<float>(size.width());
    image.imageHeight = static_cast<float>(size.height());
    image.imageSrc = source;
    record.images = { image };
    return record;
}
} // namespace

QUrl StartTemplates::transparentBackgroundUrl()
{
    return QUrl(AppSettings::string(kTransparentBackgroundKey, kBundledTransparentBackground),
        QUrl::StrictMode);
}

TemplateData StartTemplates::blankTemplate(CustomTemplates kind)
{
    return singleImageTemplate(
        QStringLiteral("image"), canvasSize(kind), transparentBackgroundUrl());
}

TemplateData StartTemplates::generatedTemplate(const QUrl& imageUrl)
{
    return singleImageTemplate(QStringLiteral("Image"), QSize(1280, 720), imageUrl);
}
