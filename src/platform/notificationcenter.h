#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

// Named notifications with a userInfo map. Posting calls the observers synchronously, in the
// order they were added; an observer is dropped once its QObject is destroyed.
class NotificationCenter
{
public:
    using UserInfo = QVariantMap;
    using Handler = std::function<void(const UserInfo& userInfo)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    [[nodiscard]] static NotificationCenter& defaultCenter();

    void addObserver(QObject* observer, const QString& name, Handler handler);
    void removeObserver(QObject* observer);
    void removeObserver(QObject* observer, const QString& name);
    void post(const QString& name, const UserInfo& userInfo = {});

    [[nodiscard]] int observerCount(const QString& name) const;

private:
    struct Observer
    {
        QPointer<QObject> owner;
        QString name;
        Handler handler;
    };
    void dropDeadObservers();

    std::vector<Observer> m_observers;
};
