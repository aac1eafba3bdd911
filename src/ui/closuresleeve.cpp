#include "ui/closuresleeve.h"

ClosureSleeve::ClosureSleeve(std::function<void()> closure, QObject* parent)
    : QObject(parent)
    , m_closure(std::move(closure))
{ }

void ClosureSleeve::invoke() const
{
    if (m_closure)
        m_closure();
}
