#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

// The memory that the pictures decoded at once may take together. A decode reserves what it
// will take before it starts, waiting on its own pooled thread until that much is free, in the
// order the reservations were asked for; one that needs more than the whole budget waits until
// no other decode is under way and then runs alone. Never reserve on the interface thread.
class DecodeBudget final
{
public:
    // Beside the decoder's own bound on one picture: a screen full of large thumbnails still
    // decodes them a few at a time.
    static constexpr qint64 kTotalBytes = 128LL * 1024 * 1024;

    // Held for as long as the decode runs; gives its share back when it goes.
    class Reservation
    {
    public:
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&&) = delete;
        Reservation(const Reservation&) = delete;
        ~Reservation();

    private:
        friend class DecodeBudget;
        Reservation(DecodeBudget* budget, qint64 bytes);
        DecodeBudget* m_budget;
        qint64 m_bytes;
    };

    explicit DecodeBudget(qint64 totalBytes = kTotalBytes);
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // The budget of every decode of the app's pictures from outside.
    [[nodiscard]] static DecodeBudget& shared();

    // Waits until `bytes` (at most the whole budget) are free, and takes them.
    [[nodiscard]] Reservation reserve(qint64 bytes);
    [[nodiscard]] qint64 reservedBytes() const;

private:
    void release(qint64 bytes);

    const qint64 m_total;
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    qint64 m_reserved = 0;
    quint64 m_nextTicket = 0;
    quint64 m_serving = 0;
};
