#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>
#include <unordered_map>

// The room that bodies read into memory hold together, across every client of the process:
// without it, a dozen answers of unknown length each grow to their own limit at once.
//
// A body asks for room before it reads into it: its whole declared length at once, or for a
// length it cannot know a first step and later all it may come to need. Room is given only
// while what the body may come to need still fits beside what the others hold, so a body that
// has room can always grow to its end and give it back: the bodies waiting are never all
// waiting on each other. Bodies that can never need more than kSmallBodyBytes may use the whole
// capacity; larger ones leave a reserve for them, so that small answers never wait behind big
// ones. A body that waits reads nothing meanwhile (the connection holds the rest); new big
// bodies get room in the order they asked, small ones and growing ones passing them. Used on the
// main thread only.
class HttpBodyBudget final
{
public:
    static constexpr qint64 kCapacityBytes = 160 * 1024 * 1024;
    static constexpr qint64 kSmallReserveBytes = 16 * 1024 * 1024;
    static constexpr qint64 kSmallBodyBytes = 1024 * 1024;

    using Holder = const void*;

    explicit HttpBodyBudget(
        qint64 capacityBytes = kCapacityBytes, qint64 smallReserveBytes = kSmallReserveBytes);
    HttpBodyBudget(const HttpBodyBudget&) = delete;
    HttpBodyBudget& operator=(const HttpBodyBudget&) = delete;

    [[nodiscard]] static HttpBodyBudget& shared();

    // The most room one body can be given: a body that may need more is limited to it.
    [[nodiscard]] qint64 largestBody() const { return m_capacity - m_smallReserve; }

    // Asks that `holder` hold `bytes` in place of what it holds, for a body that may come to
    // need up to `mostBytes` (at least `bytes`, at most largestBody()). True when the room is
    // given at once; otherwise `given` runs from the event loop once it is, unless the holder
    // lets go first.
    bool request(Holder holder, qint64 bytes, qint64 mostBytes, std::function<void()> given);
    // Gives back what the holder holds and drops its waiting request.
    void release(Holder holder);

    [[nodiscard]] qint64 heldBytes() const { return m_held; }

private:
    struct Request
    {
        Holder holder;
        qint64 bytes;
        qint64 mostBytes;
        std::function<void()> given;
    };
    // A body asking for its first room with more than a small body needs: such bodies get room
    // in the order they asked. A body that holds room already is never held up by them: it is
    // what frees room for them.
    [[nodiscard]] bool isBigArrival(const Request& request) const;
    [[nodiscard]] bool fits(const Request& request) const;
    void give(const Request& request);
    void serveWaiting();

    qint64 m_capacity;
    qint64 m_smallReserve;
    qint64 m_held = 0;
    std::unordered_map<Holder, qint64> m_holds;
    QList<Request> m_waiting;
};
