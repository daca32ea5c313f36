/*
 * Answers whether the network is reachable from a source set in code, else from a background
 * probe, else with yes. ProbeHost splits the address and starts a Probe, whose thread repeats
 * TryHost and stores the outcome in an atomic that IsReachable reads without waiting. The source
 * and the probe sit in one static State that has no lock, so they are set and asked on one thread.
 */
#include "Engine/Net/InternetReachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

enum Finding : int { kNone = 0, kReached = 1, kUnreached = 2 };

/// One connection attempt: reached when it opens or the host refuses it.
bool TryHost(const std::string& host, int port, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    bool reached = false;
    // Addresses are tried in order until one is reached. The time-out applies to each, so two
    // silent addresses at 3000 ms take about 6 seconds; the name lookup above is not bounded by
    // it.
    for (addrinfo* a = found; a && !reached; a = a->ai_next) {
        // Non-blocking, so that connect returns at once with EINPROGRESS and poll can limit the
        // wait.
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int rc = connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc == 0) reached = true;
        else if (errno == ECONNREFUSED) reached = true;
        else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, timeoutMs) == 1) {
                int error = 0;
                socklen_t len = sizeof error;
                // The socket also turns writable when the connection fails, so only SO_ERROR tells
                // an open or refused connection from a failed route.
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
                reached = error == 0 || error == ECONNREFUSED;
            }
        }
        close(fd);
    }
    freeaddrinfo(found);
    return reached;
}

// Owns the thread that checks one host. mMutex guards mStop, while the finding is atomic so that
// readers never wait for an attempt.
class Probe {
public:
    Probe(std::string host, int port, float interval, float timeout)
        : mHost(std::move(host)), mPort(port), mInterval(interval), mTimeoutMs(int(timeout * 1000)) {
        mThread = std::thread([this] { Run(); });
    }
    ~Probe() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        // Waits for a running attempt to end, so stopping or replacing a probe can block the
        // caller for that long.
        mThread.join();
    }
    int Finding() const { return mFinding.load(); }

private:
    void Run() {
        std::unique_lock lock(mMutex);
        while (!mStop) {
            // Unlocked during the attempt, so the destructor can set mStop meanwhile. The
            // predicate below then sees it at once, even though the notification came before the
            // wait.
            lock.unlock();
            mFinding = TryHost(mHost, mPort, mTimeoutMs) ? kReached : kUnreached;
            lock.lock();
            mWake.wait_for(lock, std::chrono::duration<float>(mInterval), [this] { return mStop; });
        }
    }

    const std::string mHost;
    const int mPort;
    const float mInterval;
    const int mTimeoutMs;
    std::atomic<int> mFinding{kNone};
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
    std::thread mThread;
};

struct State {
    std::function<bool()> source;
    std::unique_ptr<Probe> probe;
};

State& Get() {
    static State state;
    return state;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool InternetReachability::IsReachable() {
    State& s = Get();
    if (s.source) return s.source();
    return !s.probe || s.probe->Finding() != kUnreached;
}

void InternetReachability::SetSource(std::function<bool()> source) { Get().source = std::move(source); }

// Writes host only on success, but port may already hold the scheme's default when this returns
// false.
bool InternetReachability::SplitHostPort(std::string_view url, std::string& host, int& port) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
        port = 443;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
        port = 80;
    } else {
        return false;
    }
    // The path is cut off before the search for '@', so an '@' in a path or query is not taken for
    // the end of user information. For example, "user@host:8443/x" becomes "user@host:8443", then
    // "host:8443".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    std::string_view name = rest;
    // Handled before the plain colon search because a v6 address contains colons itself.
    if (!rest.empty() && rest.front() == '[') {  // [v6 address]:port
        size_t close = rest.find(']');
        if (close == std::string_view::npos) return false;
        name = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
    } else if (size_t colon = rest.find(':'); colon != std::string_view::npos) {
        name = rest.substr(0, colon);
        // The colon stays in front, so both forms share the port check below.
        rest = rest.substr(colon);
    } else {
        rest = {};
    }
    if (!rest.empty()) {  // ":port"
        std::string digits(rest.substr(1));
        // Five digits at most keep stoi from overflowing; "99999" gets through here and fails the
        // range check.
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        port = std::stoi(digits);
        if (port < 1 || port > 65535) return false;
    }
    if (name.empty()) return false;
    host = std::string(name);
    return true;
}

bool InternetReachability::ProbeHost(std::string_view url, float intervalSeconds, float timeoutSeconds) {
    std::string host;
    int port = 0;
    // Comes before the parsing, so an address without a host still ends the earlier probe.
    StopProbe();
    if (!SplitHostPort(url, host, port)) {
        Log::Warn("Internet reachability: no host to probe in the address; the device counts as online");
        return false;
    }
    // The lower bounds keep a zero interval from probing without pause and a negative time-out
    // from making poll wait without end.
    Get().probe = std::make_unique<Probe>(host, port, std::max(intervalSeconds, 0.1f), std::max(timeoutSeconds, 0.1f));
    return true;
}

void InternetReachability::StopProbe() { Get().probe.reset(); }

bool InternetReachability::ProbeHasFinding() {
    const State& s = Get();
    return s.probe && s.probe->Finding() != kNone;
}

}  // namespace lg
