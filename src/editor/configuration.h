#pragma once

#include "editor/buttonposition.h"
#include "editor/buttontype.h"

#include <QColor>
#include <QMarginsF>
#include <QSizeF>

#include <memory>
#include <optional>
#include <vector>

class Button;

// How an element looks and which handles it gets. Each element gets its own instance: the
// handle buttons in it become that element's subviews.
class Configuration
{
public:
    // One handle: where it sits, what it does, and the button itself (image and size set).
    struct Button
    {
        std::optional<ButtonPosition> buttonPosition;
        std::optional<ButtonType> buttonType;
        std::shared_ptr<::Button> button;
        // Kept with the record; nothing reads it.
        std::optional<bool> isOverrideSize;
    };

    static constexpr QSizeF kDefaultButtonSize { 12, 12 };

    // The defaults: eight handles, a dark grey border of 2 points, 12 x 12 handle insets.
    Configuration();

    std::vector<Button> activeButtons;
    // Follows buttonSize (four times its width); kept for callers, no layout reads it.
    std::optional<qreal> minimumSize = 64.0;
    // Must be present when the configuration is applied; no layout reads its value.
    std::optional<qreal> insetMarging = 16.0;
    std::optional<QColor> boarderColor;
    std::optional<qreal> borderWidth = 2.0;
    // The pause after which a shown edit menu is placed again over its element, once the
    // element's layout has settled.
    int menuSettleMs = 100;

    // How much larger than its content the element is.
    [[nodiscard]] std::optional<QSizeF> buttonSize() const { return m_buttonSize; }
    // How far the content sits inside the element on each side: half the button size.
    [[nodiscard]] QMarginsF contentInset() const;
    // Also sets minimumSize to four times the width; no value leaves minimumSize as it is.
    void setButtonSize(std::optional<QSizeF> size);

    // The eight default handles, in the order they are added.
    [[nodiscard]] static std::vector<Button> defaultButtons();

private:
    std::optional<QSizeF> m_buttonSize = kDefaultButtonSize;
};
