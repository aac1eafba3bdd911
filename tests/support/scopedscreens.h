#pragma once

#include "platform/ui/storyboard.h"
#include "platform/ui/viewcontroller.h"
#include "ui/screeninputs.h"

#include <QString>
#include <QStringList>

#include <optional>

// Stand-ins for screens a test does not build (a later screen, a tool, a sheet), registered
// under the real screens' class names: each keeps what the router hands it.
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
