#pragma once
// The sender of the school's queries to the department's pupil register:
// it takes the queued calls of the queries (WEBSERVICECALL rows a
// DISCIMUSJOB carries, status "X" to send or "R" to retry), sends each
// through the server's link to the register (Discimuslink.h) and records
// the attempt as a details row of the call (WEBSERVICECALLDETAIL):
//   answered:        status "V", code "O", the answer as the details;
//   refused:         status "V", code "F", the register's reason (its HTTP
//                    status as the error code);
//   link not set:    status "V", code "C", the link's message naming the
//                    setting that is missing;
//   not reachable:   status "R", code "C", tried again on a later round,
//                    at most MaxPogingen times in all, then status "V".
// The first and the last attempt are kept on the call (WC_EERSTECALL,
// WC_LAATSTECALL).

#include "serverjobs_export.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Discimusverzender {

inline constexpr int MaxPogingen = 5;

// One round: sends every queued query call once, oldest first; returns
// how many calls were tried.
SERVERJOBS_EXPORT int VerstuurWachtrij(TEmbeddedSession& session);

} // namespace Discimusverzender

// Runs a round on a thread of its own, at the start and then every
// interval, until it is stopped (or destroyed).
class SERVERJOBS_EXPORT TDiscimusVerzender
{
public:
    explicit TDiscimusVerzender(TEmbeddedServer& server,
                                std::chrono::milliseconds interval = std::chrono::seconds(60));
    // Owns: the sending thread (stopped and joined here).
    ~TDiscimusVerzender();
    TDiscimusVerzender(const TDiscimusVerzender&) = delete;
    TDiscimusVerzender& operator=(const TDiscimusVerzender&) = delete;

    void Start();
    void Stop();
    // Asks for a round now instead of at the end of the interval.
    void Wakker();
    // Rounds finished since the start.
    int Rondes() const;

private:
    void Run();

    TEmbeddedServer& FServer;
    std::chrono::milliseconds FInterval;
    mutable std::mutex FMutex;
    std::condition_variable FWake;
    bool FStop = false;
    bool FNu = false;
    int FRondes = 0;
    std::thread FThread;
};
