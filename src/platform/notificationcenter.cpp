#include "platform/notificationcenter.h"

#include <algorithm>

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter* const instance = new NotificationCenter;
    return *instance;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler)
{
    if (!observer || !handler)
        return;
    dropDeadObservers();
    m_observers.push_back({ observer, name, std::move(handler) });
}

void NotificationCenter::removeObserver(QObject* observer)
{
    std::erase_if(m_observers, [observer](const Observer& entry) {
        return entry.owner.isNull() || entry.owner == observer;
    });
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name)
{
    std::erase_if(m_observers, [observer, &name](const Observer& entry) {
        return entry.owner.isNull() || (entry.owner == observer && entry.name == name);
    });
}

void NotificationCenter::post(const QString& name, const UserInfo& userInfo)
{
    // A copy, so that handlers may add or remove observers while the post runs.
    const std::vector<Observer> observers = m_observers;
    for (const Observer& entry : observers) {
        if (entry.name == name && !entry.owner.isNull())
            entry.handler(userInfo);
    }
    dropDeadObservers();
}

int NotificationCenter::observerCount(const QString& name) const
{
    return static_cast<int>(std::count_if(m_observers.begin(),
        m_observers.end(),
        [&name](const Observer& entry) { return !entry.owner.isNull() && entry.name == name; }));
}

void NotificationCenter::dropDeadObservers()
{
    std::erase_if(m_observers, [](const Observer& entry) { return entry.owner.isNull(); });
}
