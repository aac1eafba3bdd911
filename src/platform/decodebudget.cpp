#include "platform/decodebudget.h"

#include <QMutexLocker>

#include <algorithm>

DecodeBudget::Reservation::Reservation(DecodeBudget* budget, qint64 bytes)
    : m_budget(budget)
    , m_bytes(bytes)
{ }

DecodeBudget::Reservation::Reservation(Reservation&& other) noexcept
    : m_budget(other.m_budget)
    , m_bytes(other.m_bytes)
{
    other.m_budget = nullptr;
}

DecodeBudget::Reservation::~Reservation()
{
    if (m_budget)
        m_budget->release(m_bytes);
}

DecodeBudget::DecodeBudget(qint64 totalBytes)
    : m_total(std::max<qint64>(totalBytes, 1))
{ }

DecodeBudget& DecodeBudget::shared()
{
    static DecodeBudget* const instance = new DecodeBudget; // intentionally leaked
    return *instance;
}

DecodeBudget::Reservation DecodeBudget::reserve(qint64 bytes)
{
    const qint64 share = std::clamp<qint64>(bytes, 0, m_total);
    QMutexLocker lock(&m_mutex);
    // First come, first served: a large decode is not passed over for ever by small ones.
    const quint64 ticket = m_nextTicket++;
    while (ticket != m_serving || m_reserved + share > m_total)
        m_changed.wait(&m_mutex);
    ++m_serving;
    m_reserved += share;
    m_changed.wakeAll(); // the next in line may fit beside this one
    return Reservation(this, share);
}

qint64 DecodeBudget::reservedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_reserved;
}

void DecodeBudget::release(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_reserved -= bytes;
    m_changed.wakeAll();
}
