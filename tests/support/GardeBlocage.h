#pragma once

// An open that waits on a pipe, or a read of a device that never ends, cannot
// be interrupted from the test: while an object of this class lives, a
// watchdog thread ends the whole program with a failure once the delay is
// over, so that such a fault fails instead of hanging the run for ever.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace orvane::test {

class TGardeBlocage
{
public:
    explicit TGardeBlocage(std::string quoi, std::chrono::seconds delai = std::chrono::seconds(60))
        : FQuoi(std::move(quoi))
    {
        FFil = std::thread([this, delai] {
            std::unique_lock<std::mutex> verrou(FMutex);
            if (!FFin.wait_for(verrou, delai, [this] { return FTermine; })) {
                std::fprintf(stderr, "FAILED: still blocked after %lld s: %s\n",
                             static_cast<long long>(delai.count()), FQuoi.c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        });
    }

    ~TGardeBlocage()
    {
        {
            std::lock_guard<std::mutex> verrou(FMutex);
            FTermine = true;
        }
        FFin.notify_one();
        FFil.join();
    }

    TGardeBlocage(const TGardeBlocage &) = delete;
    TGardeBlocage &operator=(const TGardeBlocage &) = delete;

private:
    std::string FQuoi;
    std::mutex FMutex;
    std::condition_variable FFin;
    bool FTermine = false;
    std::thread FFil;
};

} // namespace orvane::test
