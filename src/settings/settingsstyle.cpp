#include "settings/settingsstyle.h"

#include "platform/device.h"
#include "platform/fontregistry.h"
#include "platform/localizer.h"
#include "ui/linebreaks.h"

#include <QPushButton>

QString SettingsStyle::displayText(const QString& text)
{
    return LineBreaks::forLanguage(text, Localizer::shared().currentLanguage());
}

QFont SettingsStyle::avenirMedium(qreal pointSize)
{
    if (std::optional<QFont> avenir =
            FontRegistry::shared().font(QStringLiteral("Avenir-Medium"), pointSize)) {
        avenir->setPixelSize(qRound(pointSize));
        return *avenir;
    }
    return font(pointSize, QFont::Medium);
}

QPushButton* SettingsStyle::primaryButton(const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    const bool pad = Device::isPad();
    button->setFixedHeight(pad ? 64 : 54);
    button->setFont(font(pad ? 20 : 17, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                         "border: none; border-radius: 20px; padding: 0 24px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(accent().name(), accent().darker(115).name()));
    return button;
}
