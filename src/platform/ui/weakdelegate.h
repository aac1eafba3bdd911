#pragma once

#include <QObject>
#include <QPointer>

// A delegate held weakly. When the object behind it is a QObject (a screen), the pointer goes
// null as soon as that object is destroyed; any other delegate must outlive its holder.
template<typename Protocol>
class WeakDelegate
{
public:
    void reset(Protocol* delegate)
    {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_guarded = !m_guard.isNull();
    }
    [[nodiscard]] Protocol* get() const
    {
        if (m_guarded && m_guard.isNull())
            return nullptr;
        return m_delegate;
    }

private:
    Protocol* m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};
