// Whether the internet can be reached: online by default, a source set in
// code answers instead, and the probe of a host counts a host that answers,
// even with a refusal, as reached, and a name that does not resolve as not.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Engine/Net/InternetReachability.h"

namespace lg::test {
namespace {

// The source and the probe are static and outlive a test, so TearDown resets both. Otherwise the
// next test would not start from the default, and a source that captured a local variable would be
// called after that variable is gone.
class InternetReachabilityTest : public ::testing::Test {
protected:
    void TearDown() override {
        InternetReachability::StopProbe();
        InternetReachability::SetSource({});
        if (listener >= 0) close(listener);
    }
    /// A loopback port that listens (or, closed again at once, refuses).
    int LoopbackPort(bool keepListening) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // No one calls accept. The system completes connections for a listening socket by itself,
        // which is enough for a probe that only wants to connect.
        listen(fd, 4);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        // The open socket is handed to TearDown to close. The field holds one descriptor, so a
        // test can keep one listening port at a time.
        if (keepListening) listener = fd;
        else close(fd);
        return ntohs(a.sin_port);
    }
    static void AwaitFinding() {
        // Waits up to 300 * 10 ms = 3 s. A failed ASSERT leaves only this helper, and the calling
        // test goes on to its next check.
        for (int i = 0; i < 300 && !InternetReachability::ProbeHasFinding(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(InternetReachability::ProbeHasFinding());
    }
    int listener = -1;
};

TEST_F(InternetReachabilityTest, OnlineByDefaultAndASourceAnswersInstead) {
    EXPECT_TRUE(InternetReachability::IsReachable());
    bool online = false;
    // The source is asked on each call and its answer isn't kept: changing the captured variable
    // changes the result without setting the source again.
    InternetReachability::SetSource([&] { return online; });
    EXPECT_FALSE(InternetReachability::IsReachable());
    online = true;
    EXPECT_TRUE(InternetReachability::IsReachable());
    // An empty function removes the source and brings back the default.
    InternetReachability::SetSource({});
    EXPECT_TRUE(InternetReachability::IsReachable());
}

TEST_F(InternetReachabilityTest, AHostThatAnswersIsReachedEvenWhenItRefuses) {
    for (bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "listening" : "refusing");
        // A refusal also has to come from the host, so it proves the way there works. Both kinds
        // of port must therefore count as reached.
        const int port = LoopbackPort(listening);
        ASSERT_TRUE(InternetReachability::ProbeHost("http://127.0.0.1:" + std::to_string(port) + "/api/", 60, 1));
        AwaitFinding();
        EXPECT_TRUE(InternetReachability::IsReachable());
    }
}

TEST_F(InternetReachabilityTest, ANameThatDoesNotResolveIsNotReachedAndStoppingForgetsIt) {
    EXPECT_TRUE(InternetReachability::IsReachable()) << "no finding yet: online";
    // The .invalid ending is reserved and will not resolve on the public internet, so the outcome
    // doesn't depend on a real host.
    ASSERT_TRUE(InternetReachability::ProbeHost("https://rewards.invalid/api/", 60, 0.5f));
    AwaitFinding();
    EXPECT_FALSE(InternetReachability::IsReachable());
    InternetReachability::SetSource([] { return true; });
    EXPECT_TRUE(InternetReachability::IsReachable()) << "a source answers over the probe";
    // The source goes before the probe is stopped. If it stayed, its own true would hide whether
    // StopProbe really forgot the finding.
    InternetReachability::SetSource({});
    InternetReachability::StopProbe();
    EXPECT_TRUE(InternetReachability::IsReachable());
    EXPECT_FALSE(InternetReachability::ProbeHost("mailto:a@b", 1, 1)) << "nothing to probe";
}

TEST(InternetReachabilitySplitTest, HostAndPortOfAnAddress) {
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        int port;
    };
    // Without a port the scheme decides: 443 for https, 80 for http. The scheme may be in
    // capitals, while the host keeps its case. User names and the brackets of an IPv6 address are
    // dropped, and colons inside the brackets don't start a port. A port that is empty, not a
    // number or above 65535 makes the whole address fail, as do a missing host and another scheme.
    const Case cases[] = {
        {"https://rewards.example/api/", true, "rewards.example", 443},
        {"http://127.0.0.1:8090/", true, "127.0.0.1", 8090},
        {"HTTP://Host.Example?x=1", true, "Host.Example", 80},
        {"https://user@host.example:8443#top", true, "host.example", 8443},
        {"http://[::1]:9000/api", true, "::1", 9000},
        {"http://[::1]/", true, "::1", 80},
        {"http://host:99999/", false, "", 0},
        {"http://host:/", false, "", 0},
        {"http://host:8a/", false, "", 0},
        {"http:///path", false, "", 0},
        {"ftp://host/", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string host;
        int port = 0;
        ASSERT_EQ(InternetReachability::SplitHostPort(c.url, host, port), c.ok);
        // For a rejected address only the return value counts; what host and port hold then is
        // left open.
        if (!c.ok) continue;
        EXPECT_EQ(host, c.host);
        EXPECT_EQ(port, c.port);
    }
}

}  // namespace
}  // namespace lg::test
