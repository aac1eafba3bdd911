#pragma once

#include <QPushButton>

// A button that counts the clicks, keys and wheel turns that reach it, for tests that check
// whether a screen takes input.
class TapTarget final : public QPushButton
{
public:
    TapTarget(QWidget* parent, QPoint topLeft);

    int landed = 0;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// Sends a click, a space key and a wheel turn; gives how many of the three reached the target.
[[nodiscard]] int inputsLanded(TapTarget* target);
