/*
 * Keeps one total of held bytes, a map from each holder to what it holds, and a queue of requests
 * not yet served. request either gives room at once or adds the request to the queue. release
 * drops a holder's room and any waiting request, then serveWaiting walks the queue in order. It
 * gives room to each request that fits and posts that request's callback to the main queue. A new
 * big request is held back while an earlier big one waits, so big newcomers are served in the
 * order they asked.
 */
#include "platform/http/httpbodybudget.h"

#include "platform/mainqueue.h"

#include <algorithm>

HttpBodyBudget::HttpBodyBudget(qint64 capacityBytes, qint64 smallReserveBytes)
    : m_capacity(capacityBytes)
    , m_smallReserve(smallReserveBytes)
{ }

HttpBodyBudget& HttpBodyBudget::shared()
{
    static HttpBodyBudget* const instance = new HttpBodyBudget; // intentionally leaked
    return *instance;
}

bool HttpBodyBudget::request(
    Holder holder, qint64 bytes, qint64 mostBytes, std::function<void()> given)
{
    // mostBytes is raised to at least bytes, so fits never checks less than what give will record.
    const Request request { holder, bytes, std::max(bytes, mostBytes), std::move(given) };
    const bool bigArrivalWaits = std::any_of(m_waiting.cbegin(),
        m_waiting.cend(),
        [this](const Request& waiting) { return isBigArrival(waiting); });
    // A big newcomer that fits still queues behind a big one already waiting, so it cannot pass
    // it.
    if (fits(request) && !(isBigArrival(request) && bigArrivalWaits)) {
        give(request);
        return true;
    }
    m_waiting.append(request);
    return false;
}

void HttpBodyBudget::release(Holder holder)
{
    // A waiter that leaves may have been all that held back those that asked after it.
    const bool wasWaiting = m_waiting.removeIf([holder](const Request& request) {
        return request.holder == holder;
    }) > 0;
    const auto held = m_holds.find(holder);
    const bool heldRoom = held != m_holds.end();
    if (heldRoom) {
        m_held -= held->second;
        m_holds.erase(held);
    }
    if (wasWaiting || heldRoom)
        serveWaiting();
}

bool HttpBodyBudget::isBigArrival(const Request& request) const
{
    return request.mostBytes > kSmallBodyBytes && !m_holds.contains(request.holder);
}

bool HttpBodyBudget::fits(const Request& request) const
{
    const auto held = m_holds.find(request.holder);
    const qint64 own = held == m_holds.end() ? 0 : held->second;
    // With the defaults, a body that may need 2 MiB fits only while the others hold at most 142
    // MiB. A body of at most 1 MiB, such as 512 KiB, fits while the others hold at most 159.5 MiB.
    const qint64 room = request.mostBytes <= kSmallBodyBytes ? m_capacity : largestBody();
    return m_held - own + request.mostBytes <= room;
}

void HttpBodyBudget::give(const Request& request)
{
    qint64& own = m_holds[request.holder];
    // The new amount replaces the holder's previous hold, so a growing body is counted once, at
    // its new size.
    m_held += request.bytes - own;
    own = request.bytes;
}

void HttpBodyBudget::serveWaiting()
{
    bool bigArrivalWaits = false;
    for (qsizetype i = 0; i < m_waiting.size();) {
        const Request& request = m_waiting.at(i);
        const bool bigArrival = isBigArrival(request);
        // Once one big arrival is skipped, every later big arrival is skipped too, which keeps
        // their order; small and growing requests can still be served.
        if ((bigArrival && bigArrivalWaits) || !fits(request)) {
            bigArrivalWaits = bigArrivalWaits || bigArrival;
            ++i;
            continue;
        }
        give(request);
        MainQueue::async(request.given);
        // i is not advanced, because removing this request moves the next one into index i.
        m_waiting.removeAt(i);
    }
}
