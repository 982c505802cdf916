#pragma once
// A recursive lock that serves waiting threads in the order they came.
//
// Every session call of a server takes the server's lock; with a plain
// mutex a thread that calls in a loop (logins, short reads) can take it
// again and again while another waits. Here each waiter draws a ticket and
// the lock passes to the lowest ticket, so nobody waits behind more than the
// calls that were already queued. The thread holding the lock may take it
// again (a job handler calling back into its session).

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class TFairLock
{
public:
    void lock()
    {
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
        std::lock_guard<std::mutex> guard(FMutex);
        return FOwner == std::this_thread::get_id() && FDepth > 1;
    }

private:
    mutable std::mutex FMutex;
    std::condition_variable FTurn;
    std::thread::id FOwner;
    int FDepth = 0;
    std::uint64_t FNextTicket = 0;
    std::uint64_t FServing = 0;
};
