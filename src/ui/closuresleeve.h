#pragma once

#include <QObject>

#include <functional>

// Holds an action closure for a control's signals; made only with its closure.
class ClosureSleeve final : public QObject
{
    Q_OBJECT
public:
    ClosureSleeve(std::function<void()> closure, QObject* parent);
    ClosureSleeve() = delete;

    void invoke() const;

private:
    std::function<void()> m_closure;
};
