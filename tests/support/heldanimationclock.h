#pragma once

#include <QAnimationDriver>

// The clock of Qt's animations while it lives: time stands still until the test moves it on,
// so a transition can be held half-way for as long as the test needs, on any machine.
class HeldAnimationClock final : public QAnimationDriver
{
public:
    HeldAnimationClock();
    ~HeldAnimationClock() override;
    HeldAnimationClock(const HeldAnimationClock&) = delete;
    HeldAnimationClock& operator=(const HeldAnimationClock&) = delete;

    // Moves time on and gives every running animation the step it takes there.
    void moveOn(int milliseconds);
    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};
