#pragma once

#include "app/screeninputs.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/viewcontroller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <optional>
#include <ostream>

// Small stand-ins for the screens of later parts of the app, registered under their class
// names, that keep what the router hands them.
template<typename Inputs>
class InputsVC final : public ViewController, public ScreenInputs<Inputs>
{
public:
    void setInputs(const Inputs& inputs) override
    {
        received = inputs;
        ++calls;
    }
    std::optional<Inputs> received;
    int calls = 0;
};

class PlainVC final : public ViewController
{ };

// Registers screens for one test and takes them out again afterwards.
class ScopedScreens
{
public:
    ScopedScreens() = default;
    ScopedScreens(const ScopedScreens&) = delete;
    ScopedScreens& operator=(const ScopedScreens&) = delete;
    ~ScopedScreens()
    {
        for (const QString& name : std::as_const(m_names))
            Storyboard::main().unregister(name);
    }
    template<typename T>
    void add(const QString& className)
    {
        Storyboard::main().registerClass<T>(className);
        m_names << className;
    }

private:
    QStringList m_names;
};

// Runs queued work and deferred deletions until nothing is left.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
