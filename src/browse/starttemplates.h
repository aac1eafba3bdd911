#pragma once

#include "browse/customtemplates.h"
#include "model/templatedata.h"

#include <QUrl>

// The template records that do not come from a design file: a blank canvas and a generated
// picture. Their one image is the canvas background.
namespace StartTemplates {
// The setting that names the transparent picture of a blank canvas. Its default is a picture
// bundled with the app, so a blank project needs no network and no sign-in; a deployment may
// name a cloud object of its own instead.
inline const QString kTransparentBackgroundKey = QStringLiteral("transparentBackgroundUrl");
inline const QString kBundledTransparentBackground =
    QStringLiteral("qrc:/images/transparent-background.png");
[[nodiscard]] QUrl transparentBackgroundUrl();

// The kind's size, one "image" layer of that size showing the transparent picture, no texts.
[[nodiscard]] TemplateData blankTemplate(CustomTemplates kind);
// 1280 x 720 with one "Image" layer showing the generated picture, no texts.
[[nodiscard]] TemplateData generatedTemplate(const QUrl& imageUrl);
} // namespace StartTemplates
