#include "platform/device.h"

#include "platform/appsettings.h"
#include "platform/deploymentsettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace {
const QString& kIdiomKey = DeploymentSettings::kDeviceIdiomKey;
const QString kScaleKey = QStringLiteral("screenScale");
} // namespace

std::optional<Idiom> Device::idiomFromName(const QString& name)
{
    if (name == QStringLiteral("phone"))
        return Idiom::Phone;
    if (name == QStringLiteral("pad"))
        return Idiom::Pad;
    return std::nullopt;
}

Idiom Device::idiom()
{
    return idiomFromName(DeploymentSettings::value(kIdiomKey)).value_or(Idiom::Phone);
}

void Device::setIdiom(Idiom idiom)
{
    AppSettings::store().setString(
        kIdiomKey, idiom == Idiom::Pad ? QStringLiteral("pad") : QStringLiteral("phone"));
}

qreal Device::screenScale()
{
    if (AppSettings::store().contains(kScaleKey)) {
        const double scale = AppSettings::store().doubleValue(kScaleKey);
        if (scale >= 1.0 && scale <= 4.0)
            return scale;
    }
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString Device::modelName()
{
    QFile product(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (product.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(product.readAll()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QSysInfo::prettyProductName();
}

QString Device::systemVersion()
{
    return QSysInfo::productVersion();
}
