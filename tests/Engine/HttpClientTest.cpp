// The HTTP client against a small server on loopback.

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpSystem.h"

namespace lg {
namespace {

// A loopback port that was free a moment ago: nothing listens there.
int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one.
    // getsockname then reads back which one it was, and closing the socket gives it up again.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Runs a real server on its own thread while the test thread drives the client. The handlers note
// what they saw in mSeenHeader and mSeenMethod, so a test reads these only after the matching
// reply has come.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        mServer.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            mSeenHeader = req.get_header_value("X-Test");
            mSeenMethod = req.method;
            res.set_content("echo:" + req.body, "text/plain");
        });
        mServer.Put("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            mSeenMethod = req.method;
            res.set_content(req.body, "text/plain");
        });
        // The request body names the status to answer with. A 302 also points to /echo, so a
        // client that followed redirects would end there instead of reporting the 302.
        mServer.Post("/status", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.body);
            if (res.status == 302) res.set_header("Location", "/echo");
            res.set_content("status body", "text/plain");
        });
        mServer.Post("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'b'), "text/plain");
        });
        // The body is the delay in milliseconds. The server handles connections on a pool of
        // threads, so one sleeping handler doesn't hold up the other replies.
        mServer.Post("/slow", [](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.body)));
            res.set_content("slow:" + req.body, "text/plain");
        });
        // Binding happens before the thread starts, so the port is known by the time Request
        // builds a URL from it.
        mPort = mServer.bind_to_any_port("127.0.0.1");
        ASSERT_GT(mPort, 0);
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // A stop before the listening loop has begun would be lost.
        while (!mServer.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    void TearDown() override {
        // Stopping comes first because it makes the listening loop return. A join before it would
        // wait forever.
        mServer.stop();
        mThread.join();
    }

    // Leaves the method at its default, which the first test shows to be POST.
    HttpRequest Request(const std::string& path, std::string body = {}) {
        HttpRequest r;
        r.url = "http://127.0.0.1:" + std::to_string(mPort) + path;
        r.body = std::move(body);
        return r;
    }

    /// Polls until `count` callbacks have come (or five seconds pass).
    void Drive(HttpClient& client, const size_t& seen, size_t count) {
        // The deadline turns a lost reply into a failed check instead of a hang. The count is
        // taken by reference because the callbacks raise it while Wait runs.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (seen < count && std::chrono::steady_clock::now() < end) client.Wait(10);
    }

    httplib::Server mServer;
    std::thread mThread;
    int mPort = 0;
    std::string mSeenHeader, mSeenMethod;
};

TEST_F(HttpClientTest, PostsTheBodyWithItsHeaderAndReadsTheReply) {
    HttpClient client;
    std::vector<HttpResponse> got;
    size_t seen = 0;
    HttpRequest r = Request("/echo", "ping");
    r.headers.push_back({"X-Test", "yes"});
    client.Send(r, [&](HttpResponse& res) { got.push_back(res), ++seen; });
    Drive(client, seen, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].outcome, HttpOutcome::Success);
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].body, "echo:ping");
    EXPECT_EQ(mSeenHeader, "yes");
    EXPECT_EQ(mSeenMethod, "POST");

    HttpRequest put = Request("/echo", "up");
    put.method = "PUT";
    client.Send(put, [&](HttpResponse& res) { got.push_back(res), ++seen; });
    // The count goes on from the first request, so the target is 2. Waiting for 1 would return at
    // once, before the PUT has been answered.
    Drive(client, seen, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].body, "up");
    EXPECT_EQ(mSeenMethod, "PUT");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, EveryFailureEndsInOneCallbackOfItsKind) {
    struct Case {
        const char* what;
        HttpRequest request;
        HttpOutcome outcome;
        long status;
    };
    HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/echo";
    HttpRequest capped = Request("/big");
    // The server sends 65536 bytes against this cap of 1000. The status has arrived by the time
    // the body grows too long, so the case expects a DataError together with status 200.
    capped.maxResponseBytes = 1000;
    HttpRequest badMethod = Request("/echo");
    // A line break in the method or in a header value would put extra lines into the request. Both
    // cases expect a ConnectionError with status 0.
    badMethod.method = "post\r\nX: y";
    HttpRequest badHeader = Request("/echo");
    badHeader.headers.push_back({"X-Test", "a\r\nInjected: 1"});
    HttpRequest fileUrl;
    fileUrl.url = "file:///etc/hostname";
    HttpRequest tooSlow = Request("/slow", "300");
    tooSlow.timeoutMs = 50;
    // A reply with an error status counts as a ProtocolError and keeps its status. Where no reply
    // was received the status is 0. Even a request that can't be sent at all reports through the
    // callback, so callers have one place to handle failure.
    Case cases[] = {
        {"server error", Request("/status", "500"), HttpOutcome::ProtocolError, 500},
        {"not found", Request("/nothing"), HttpOutcome::ProtocolError, 404},
        {"redirect, not followed", Request("/status", "302"), HttpOutcome::ProtocolError, 302},
        {"refused", refused, HttpOutcome::ConnectionError, 0},
        {"over the cap", capped, HttpOutcome::DataError, 200},
        {"bad method", badMethod, HttpOutcome::ConnectionError, 0},
        {"header injection", badHeader, HttpOutcome::ConnectionError, 0},
        {"not http", fileUrl, HttpOutcome::ConnectionError, 0},
        {"own time-out", tooSlow, HttpOutcome::ConnectionError, 0},
    };
    for (Case& c : cases) {
        HttpClient client;
        std::vector<HttpResponse> got;
        size_t seen = 0;
        client.Send(c.request, [&](HttpResponse& res) { got.push_back(res), ++seen; });
        Drive(client, seen, 1);
        // Nothing more comes later.
        for (int i = 0; i < 5; ++i) client.Wait(5);
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].outcome, c.outcome) << c.what << ": " << got[0].error;
        EXPECT_EQ(got[0].status, c.status) << c.what;
        // The server does send "status body" with its 500 and 302, but a failed request hands over
        // an empty body and puts the reason in the error text.
        EXPECT_TRUE(got[0].body.empty()) << c.what;
        EXPECT_FALSE(got[0].error.empty()) << c.what;
    }
}

TEST_F(HttpClientTest, RepliesArriveInAnyOrderAndCallbacksMaySendAndCancel) {
    HttpClient client;
    std::vector<std::string> order;
    size_t seen = 0;
    client.Send(Request("/slow", "300"), [&](HttpResponse& r) { order.push_back(r.body), ++seen; });
    // The id is set before the third request is sent, because that one's callback captures it by
    // reference and cancels with it.
    HttpClient::RequestId doomed = client.Send(Request("/slow", "400"), [&](HttpResponse&) {
        order.push_back("cancelled one answered"), ++seen;
    });
    client.Send(Request("/slow", "0"), [&](HttpResponse& r) {
        order.push_back(r.body), ++seen;
        client.Cancel(doomed);
        // A request sent from a callback goes out and answers too.
        client.Send(Request("/echo", "again"), [&](HttpResponse& r2) { order.push_back(r2.body), ++seen; });
    });
    Drive(client, seen, 3);
    for (int i = 0; i < 60; ++i) client.Wait(10);  // past the cancelled one's answer
    // The request without delay answers first, cancels the 400 ms one and sends the echo, which
    // returns well before the 300 ms one. That makes three callbacks, the number Drive waits for.
    EXPECT_EQ(order, (std::vector<std::string>{"slow:0", "echo:again", "slow:300"}));
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsLoggedAndOthersStillRun) {
    HttpClient client;
    LogCapture log;
    size_t seen = 0;
    client.Send(Request("/echo", "a"), [&](HttpResponse&) {
        // Counts before throwing. The other way round the count would stop at 1 and Drive would
        // run to its deadline.
        ++seen;
        throw std::runtime_error("boom");
    });
    client.Send(Request("/echo", "b"), [&](HttpResponse&) { ++seen; });
    Drive(client, seen, 2);
    EXPECT_EQ(seen, 2u);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(HttpClientTest, TheWorldPollsAtTheStartOfEachFrameAndDropsWhatIsLeft) {
    size_t seen = 0;
    {
        World world;
        // The client is fetched once the world exists and is used only inside this block, which
        // ends with the world's destruction.
        HttpClient* client = HttpSystem::Current();
        ASSERT_NE(client, nullptr);
        client->Send(Request("/echo", "frame"), [&](HttpResponse& r) {
            EXPECT_EQ(r.body, "echo:frame");
            ++seen;
        });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Nothing here calls Wait: the reply can only come through world.Frame, which is what the
        // test is about.
        while (seen == 0 && std::chrono::steady_clock::now() < end) {
            world.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(seen, 1u);
        // The counter lives outside the block, so a late callback would still be counted. The
        // sleep of 300 ms that follows outlasts the 200 ms this reply takes.
        client->Send(Request("/slow", "200"), [&](HttpResponse&) { ++seen; });
    }
    // The world ended with the request in flight: no callback, ever.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(seen, 1u);
}

}  // namespace
}  // namespace lg
