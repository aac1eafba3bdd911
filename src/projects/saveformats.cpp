/*
 * Maps the export sheet's quality and format choices to the JPEG compression factor and the file
 * extension they produce.
 */
#include "projects/saveformats.h"

double compressionQuality(SaveQualities quality)
{
    switch (quality) {
    case SaveQualities::regular:
        return 0.5;
    case SaveQualities::medium:
        return 0.7;
    case SaveQualities::max:
        return 1.0;
    }
    // Reached only with a value outside the listed cases.
    return 0.5;
}

QString fileExtension(SaveFormats format)
{
    switch (format) {
    case SaveFormats::jpeg:
        return QStringLiteral("jpg");
    case SaveFormats::png:
        return QStringLiteral("png");
    case SaveFormats::pdf:
        return QStringLiteral("pdf");
    }
    return QStringLiteral("jpg");
}
