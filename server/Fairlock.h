#pragma once
// A recursive lock that serves waiting threads in the order they came.
//
// Every session call of a server takes the server's lock; with a plain
// mutex a thread that calls in a loop (logins, short reads) can take it
// again and again while another waits. Here each waiter draws a ticket and
// the lock passes to the lowest ticket, so nobody waits behind more than the
// calls that were already queued. The thread holding the lock may take it
// again (a job handler calling back into its session).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class TFairLock
{
public:
    // Off: lock and unlock do nothing (a database that keeps concurrent
    // calls apart itself). Only switched while nobody holds the lock.
    void SetEnabled(bool on) { FOff = !on; }

    void lock()
    {
        if (FOff)
            return;
        const std::thread::id self = std::this_thread::get_id();
        std::unique_lock<std::mutex> guard(FMutex);
        if (FOwner == self) {
            ++FDepth;
            return;
        }
        const std::uint64_t ticket = FNextTicket++;
        FTurn.wait(guard, [&] { return FServing == ticket; });
        FOwner = self;
        FDepth = 1;
    }

    void unlock()
    {
        if (FOff)
            return;
        std::lock_guard<std::mutex> guard(FMutex);
        if (--FDepth > 0)
            return;
        FOwner = std::thread::id();
        ++FServing;
        FTurn.notify_all();
    }

    // True when the calling thread holds the lock more than once (a call
    // made from inside another call).
    bool Nested() const
    {
        if (FOff)
            return false;
        std::lock_guard<std::mutex> guard(FMutex);
        return FOwner == std::this_thread::get_id() && FDepth > 1;
    }

private:
    std::atomic<bool> FOff{false};
    mutable std::mutex FMutex;
    std::condition_variable FTurn;
    std::thread::id FOwner;
    int FDepth = 0;
    std::uint64_t FNextTicket = 0;
    std::uint64_t FServing = 0;
};
