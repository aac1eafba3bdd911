#pragma once

#include "platform/ui/viewcontroller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <ostream>

// A screen that writes each life-cycle call into a shared journal as "<name>.<hook>".
class JournalVC : public ViewController
{
    Q_OBJECT
public:
    JournalVC(QString name, QStringList* journal)
        : m_name(std::move(name))
        , m_journal(journal)
    { }
    [[nodiscard]] QString name() const { return m_name; }

protected:
    void viewDidLoad() override { note(QStringLiteral("load")); }
    void viewWillAppear(Animated) override { note(QStringLiteral("willAppear")); }
    void viewDidAppear(Animated) override { note(QStringLiteral("didAppear")); }
    void viewWillDisappear(Animated) override { note(QStringLiteral("willDisappear")); }
    void viewDidDisappear(Animated) override { note(QStringLiteral("didDisappear")); }

private:
    void note(const QString& hook) { m_journal->append(m_name + QLatin1Char('.') + hook); }

    QString m_name;
    QStringList* m_journal;
};

// Runs queued work and deferred deletions until nothing is left.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
