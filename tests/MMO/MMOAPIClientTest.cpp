// The module's web client against the local reward service: every API as
// the service decoded it, the replies, the time-out on fake frames, each
// kind of error, replies out of order, and one callback per request.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Net/DeviceIdentity.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/Preferences.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Net/UUIDTool.h"
#include "RewardClientFixture.h"

namespace lg::test {
namespace {

using Json = nlohmann::json;
using Unit = MMOAPIRequestUnit;

/// Everything a request's callbacks did.
struct Outcome {
    int replies = 0;
    int errors = 0;
    // Starts at a value that differs from 0, because 0 is a real code in several tests and an
    // untouched field must not pass for it.
    int lastError = 1000;
    int Calls() const { return replies + errors; }
    // The handler keeps a pointer to this Outcome, so the object has to stay alive and in place
    // until its request has ended.
    std::function<void(int)> OnError() {
        return [this](int code) { ++errors, lastError = code; };
    }
};

// Both helpers step the frames until either callback has run, so a failed request ends the wait as
// well as a good one.
class MMOAPIClientTest : public RewardClientTest {
protected:
    // Logs in and returns the decoded reply. The checks are EXPECTs, since an ASSERT cannot return
    // from a function with a result; after a failed login the caller gets a default record.
    MMORespondLogin Login() {
        MMORespondLogin got;
        Outcome o;
        Client().SendRequest<MMORequestLogin, MMORespondLogin>(
            MMORequestLogin(), [&](const MMORespondLogin& r) { got = r, ++o.replies; }, o.OnError());
        EXPECT_TRUE(StepUntil([&] { return o.Calls() > 0; }));
        EXPECT_EQ(o.replies, 1);
        return got;
    }
    /// Sends a request whose data is read as text and waits for its end.
    template <typename TRequest>
    Outcome SendText(const TRequest& request, std::string* data = nullptr) {
        // With a single type argument SendRequest hands the reply's data over as plain text.
        // Success is not checked here, so callers can send requests meant to fail and read
        // lastError; on an error the caller's data string keeps its old value.
        Outcome o;
        Client().SendRequest<TRequest>(
            request,
            [&](const std::string& d) {
                ++o.replies;
                if (data) *data = d;
            },
            o.OnError());
        EXPECT_TRUE(StepUntil([&] { return o.Calls() > 0; }));
        return o;
    }
    // A null value gives an empty set, because its begin equals its end.
    static std::set<std::string> Keys(const Json& j) {
        std::set<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it) keys.insert(it.key());
        return keys;
    }
};

TEST_F(MMOAPIClientTest, EveryApiGoesOutInItsWireShape) {
    const std::string uid = UUIDTool::DeviceID() + "_" + BuildInfo::PackageIdentifier();
    MMORespondLogin me = Login();
    EXPECT_FALSE(me.PlayerID().empty());
    EXPECT_EQ(me.MyInviteCode().size(), 6u);
    EXPECT_EQ(me.DataVersion(), 0);
    Json login = LastRequest("Login");
    // The whole object is compared, so an extra key fails as surely as a missing one.
    EXPECT_EQ(login, (Json{{"uid", uid}, {"gameID", BuildInfo::PackageIdentifier()}}));

    // A second account, to be invited by the first.
    std::string host = me.MyInviteCode();
    {
        // This account is made directly in the service's store, as the client sends only its own
        // device's uid. From here on host is this account's code, and SetInvite below enters it
        // for the device's account.
        reward::RewardAccount other = mService->Store().LoginOrCreate("other_device", "com.lineguard.game");
        host = other.inviteCode;
    }

    struct Case {
        const char* role;
        std::function<Outcome()> send;
        Json own;  // the record's own keys and values, as the service read them
    };
    // The senders run later, in the loop, and in this order. The level set first is read back in
    // the rank and invite checks, and the DeleteUser entry names a foreign id, so the device's
    // account survives it.
    std::vector<Case> cases = {
        {"SetLevel", [&] { return SendText(MMORequestSetLevel(7)); }, {{"level", "7"}}},
        {"SetUserData", [&] { return SendText(MMORequestSetUserData("0A-FF", 42)); }, {{"data", "0A-FF"}, {"version", 42}}},
        {"SetInvite", [&] { return SendText(MMORequestSetInvite(host)); }, {{"code", host}}},
        {"DeleteUser", [&] { return SendText(MMORequestDeleteUser("not-mine")); }, {{"orvane_id", "not-mine"}}},
        {"SetRobloxID", [&] { return SendText(MMORequestSetRobloxID("builder_kid")); }, {{"robloxId", "builder_kid"}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.role);
        Outcome o = c.send();
        // Counts either callback, not replies alone, because the DeleteUser case is refused and
        // ends in an error.
        EXPECT_EQ(o.Calls(), 1);
        Json sent = LastRequest(c.role);
        Json expected = c.own;
        expected["uid"] = uid;
        expected["gameID"] = BuildInfo::PackageIdentifier();
        EXPECT_EQ(sent, expected);
        // Numbers sent as text stay text; the version is a number.
        if (sent.contains("level")) {
            EXPECT_TRUE(sent["level"].is_string());
        }
        if (sent.contains("version")) {
            // The comparison above takes numbers by value, so 42.0 would equal 42 there; this
            // check pins the integer form.
            EXPECT_TRUE(sent["version"].is_number_integer());
        }
    }
    EXPECT_EQ(mService->Store().Find(uid)->level, 7);
    EXPECT_EQ(mService->Store().Find(uid)->robloxId, "builder_kid");
    EXPECT_EQ(mService->Store().Find(uid)->whoInvite, host);

    // The records whose data is a reply record.
    MMORespondQueryRank rank;
    // One Outcome serves the next two requests, which is why the waits look for a total of 1 and
    // then 2.
    Outcome o;
    Client().SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
        MMORequestQueryRank(), [&](const MMORespondQueryRank& r) { rank = r, ++o.replies; }, o.OnError());
    ASSERT_TRUE(StepUntil([&] { return o.Calls() == 1; }));
    EXPECT_EQ(rank.MyRank(), 1);
    EXPECT_EQ(Keys(LastRequest("QueryRank")), (std::set<std::string>{"uid", "gameID"}));

    MMORespondInviteProgress progress;
    Client().SendRequest<MMORequestInviteProgress, MMORespondInviteProgress>(
        MMORequestInviteProgress(host), [&](const MMORespondInviteProgress& r) { progress = r, ++o.replies; },
        o.OnError());
    ASSERT_TRUE(StepUntil([&] { return o.Calls() == 2; }));
    EXPECT_EQ(LastRequest("InviteProgress")["code"], host);
    // The single entry is the device's own account, which entered this code through SetInvite and
    // had been raised to level 7.
    ASSERT_EQ(progress.UserList().size(), 1u);
    EXPECT_EQ(progress.UserList()[0].PlayerID(), me.PlayerID());
    EXPECT_EQ(progress.UserList()[0].Level(), 7);

    // Deleting takes the player's own id; a refusal was an error.
    EXPECT_EQ(SendText(MMORequestDeleteUser("not-mine")).lastError, 0);
    EXPECT_EQ(SendText(MMORequestDeleteUser(me.PlayerID())).replies, 1);
    EXPECT_FALSE(mService->Store().Find(uid));
    // Covers the rank and invite requests only; each SendText call counts in an Outcome of its
    // own.
    EXPECT_EQ(o.errors, 0);
    EXPECT_EQ(Client().RunningCount(), 0u);
}

// One reply is held per type: a second login record replaces the first (version 9 is read back),
// the rank record beside it stays, and a type that was not stored reads as nothing.
TEST_F(MMOAPIClientTest, StoredRepliesAreKeptByType) {
    EXPECT_FALSE(Client().GetData<MMORespondLogin>());
    MMORespondLogin first = Login();
    Client().SetData(first);
    MMORespondQueryRank rank;
    rank.rank = 3;
    Client().SetData(rank);
    MMORespondLogin second = first;
    second.version = 9;
    Client().SetData(second);
    EXPECT_EQ(Client().GetData<MMORespondLogin>()->DataVersion(), 9);
    EXPECT_EQ(Client().GetData<MMORespondQueryRank>()->MyRank(), 3);
    EXPECT_FALSE(Client().GetData<MMORespondInviteProgress>());
}

TEST_F(MMOAPIClientTest, TheTimeOutRunsOnUnscaledFramesAndALateReplyChangesNothing) {
    reward::RewardFaults slow;
    // The service holds its answer for 1.5 s, long enough for the test to run through the
    // time-out's frames first.
    slow.delayMs = 1500;
    mService->SetFaults(slow);
    // At scale 0 scaled time stands still, so a countdown based on it would never finish.
    mWorld->SetTimeScale(0);  // a paused game does not stop it
    Outcome o;
    Client().SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(), [&](const MMORespondLogin&) { ++o.replies; }, o.OnError());
    Step(890);  // 14.8 s of frames, a moment of real time
    EXPECT_EQ(o.Calls(), 0);
    // Brings the total to 905 frames, just past the time-out's 900.
    Step(15);
    EXPECT_EQ(o.errors, 1);
    EXPECT_EQ(o.lastError, Unit::kErrorTimeout);
    EXPECT_EQ(Client().RunningCount(), 0u);
    // The service answers later; nothing more happens.
    ASSERT_TRUE(StepUntil([&] { return mService->Answered() == 1; }));
    // The service has answered by now; these extra frames give a late reply the chance to reach a
    // callback before the count is checked again.
    StepFor(0.2);
    EXPECT_EQ(o.Calls(), 1);
}

TEST_F(MMOAPIClientTest, EveryErrorKindEndsAtOnceInOneErrorCallback) {
    struct Case {
        const char* what;
        reward::RewardFaults faults;
        int code;
    };
    // Builds a fault record with one field changed, so that each row of the table can state its
    // fault inline.
    auto fault = [](auto set) {
        reward::RewardFaults f;
        set(f);
        return f;
    };
    // An HTTP status or a service status arrives as the error code itself, while a body that
    // cannot be used gives kErrorBadReply. Code 0 is shared: a refusal by the service and a
    // dropped connection both report it.
    const Case cases[] = {
        {"HTTP error status", fault([](auto& f) { f.httpStatus = 503; }), 503},
        {"refused by the service", fault([](auto& f) { f.serviceStatus = 0; }), 0},
        {"another service status", fault([](auto& f) { f.serviceStatus = 7; }), 7},
        {"not a cipher text", fault([](auto& f) { f.garbageBody = true; }), Unit::kErrorBadReply},
        {"success without data", fault([](auto& f) { f.missingData = true; }), Unit::kErrorBadReply},
        {"connection dropped", fault([](auto& f) { f.dropConnection = true; }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mService->SetFaults(c.faults);
        Outcome o;
        Client().SendRequest<MMORequestLogin, MMORespondLogin>(
            MMORequestLogin(), [&](const MMORespondLogin&) { ++o.replies; }, o.OnError());
        uint64_t sent = mWorld->GetTime().frame;
        ASSERT_TRUE(StepUntil([&] { return o.Calls() > 0; }));
        // At once: far from the 900 frames of the time-out.
        EXPECT_LT(mWorld->GetTime().frame - sent, 300u);
        // A few more frames, so that a second callback for the same request would show up in the
        // counts.
        StepFor(0.05);
        EXPECT_EQ(o.replies, 0);
        EXPECT_EQ(o.errors, 1);
        EXPECT_EQ(o.lastError, c.code);
    }
    // Text data: success without data is an empty text.
    reward::RewardFaults noData;
    noData.missingData = true;
    mService->SetFaults(noData);
    // The initial text tells an empty reply from a callback that never wrote anything. The same
    // fault made the typed login above end in kErrorBadReply.
    std::string data = "unset";
    EXPECT_EQ(SendText(MMORequestSetRobloxID("x"), &data).replies, 1);
    EXPECT_EQ(data, "");

    // A service under other keys cannot read the request, and no service at all.
    mService->ClearFaults();
    // The change is made in the process-wide settings, so it is undone right after this one
    // request; the next check needs the usual keys again.
    MMOConstConfig::Instance().AesIV = "0000000000000000";
    EXPECT_EQ(SendText(MMORequestQueryRank()).lastError, 400);
    MMOConstConfig::Instance().AesIV = kTestWebKeys.AesIV;
    // With nobody listening the request ends in code 0, like the dropped connection above.
    mService->Stop();
    EXPECT_EQ(SendText(MMORequestQueryRank()).lastError, 0);
    EXPECT_EQ(Client().RunningCount(), 0u);
}

TEST_F(MMOAPIClientTest, RepliesOutOfOrderReachTheirOwnCallbacks) {
    // Creates the account first, because the rank request below overtakes the second login.
    Login();
    reward::RewardFaults slowLogin;
    // The delay is tied to the login API alone, so the rank request is answered at once while the
    // login waits 300 ms.
    slowLogin.api = MMOConstConfig::Instance().APILogin;
    slowLogin.delayMs = 300;
    mService->SetFaults(slowLogin);
    std::vector<std::string> order;
    Client().SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(), [&](const MMORespondLogin&) { order.push_back("login"); },
        [&](int) { order.push_back("login error"); });
    Client().SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
        MMORequestQueryRank(), [&](const MMORespondQueryRank& r) { order.push_back("rank " + std::to_string(r.rank)); },
        [&](int) { order.push_back("rank error"); });
    // Both requests must be under way together, or the order of the replies would prove nothing.
    EXPECT_EQ(Client().RunningCount(), 2u);
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    StepFor(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"rank 1", "login"}));
}

TEST_F(MMOAPIClientTest, CallbacksThatThrowOrSendEndTheirRequestOnce) {
    LogCapture log;
    // All three live outside the callbacks: the chained request outlasts the callback that sends
    // it and still needs its counter.
    Outcome thrower, chained, errorThrower;
    Client().SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(),
        [&](const MMORespondLogin&) {
            // Counted before the throw, otherwise the run would leave no trace.
            ++thrower.replies;
            // A request sent from a callback goes out and ends too.
            Client().SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
                MMORequestQueryRank(), [&](const MMORespondQueryRank&) { ++chained.replies; }, chained.OnError());
            throw std::runtime_error("handler broke");
        },
        thrower.OnError());
    // Waiting for the chained request is enough, since it can only have been sent from inside the
    // throwing callback.
    ASSERT_TRUE(StepUntil([&] { return chained.Calls() > 0; }));
    // The exception does not escape into the frame loop; its text is logged as an error.
    EXPECT_TRUE(log.Contains("handler broke", LogLevel::Error));

    reward::RewardFaults refuse;
    refuse.serviceStatus = 0;
    mService->SetFaults(refuse);
    Client().SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
        MMORequestQueryRank(), [&](const MMORespondQueryRank&) { ++errorThrower.replies; },
        [&](int) {
            ++errorThrower.errors;
            throw std::runtime_error("error handler broke");
        });
    ASSERT_TRUE(StepUntil([&] { return errorThrower.Calls() > 0; }));
    // Past the time-out: nothing more from any of them.
    Step(1000);
    EXPECT_EQ(thrower.replies, 1);
    // A throwing reply handler is not followed by the error handler: the request had already
    // succeeded.
    EXPECT_EQ(thrower.errors, 0);
    EXPECT_EQ(chained.replies, 1);
    EXPECT_EQ(errorThrower.errors, 1);
    EXPECT_EQ(errorThrower.replies, 0);
    EXPECT_EQ(Client().RunningCount(), 0u);
    // Every unit is gone from the manager's object.
    std::vector<Unit*> units;
    // Checks the components themselves besides the running count, so a finished unit left on the
    // object would be noticed.
    Client().Owner().GetComponents<Unit>(units);
    EXPECT_TRUE(units.empty());
}

TEST_F(MMOAPIClientTest, NoBodyKeyOrUserIdReachesTheLog) {
    LogCapture log;
    LogLevel before = Log::MinLevel();
    // Debug lets the most detailed lines into the capture. No ASSERT stands between here and the
    // restore, since its early return would leave this level set for later tests.
    Log::SetMinLevel(LogLevel::Debug);
    MMORespondLogin me = Login();
    SendText(MMORequestSetUserData("AB-CD-EF", 3));
    reward::RewardFaults garbage;
    // An unreadable reply takes the client through its failure path, whose log lines must keep the
    // same rule.
    garbage.garbageBody = true;
    mService->SetFaults(garbage);
    SendText(MMORequestSetRobloxID("secret_name"));
    Log::SetMinLevel(before);
    // The device id alone is searched for; it is the first part of the uid sent on the wire, so a
    // logged uid is found too.
    const std::string uid = UUIDTool::DeviceID();
    // Without any captured line the loop below would pass without checking anything.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) {
        // An empty entry would be found at position 0 of every line, so a failed login makes this
        // test fail instead of weakening it.
        for (const std::string& secret : {uid, me.PlayerID(), me.MyInviteCode(), kTestWebKeys.AesKey,
                                          kTestWebKeys.AesIV, std::string("gameID"), std::string("AB-CD-EF"),
                                          std::string("secret_name"), std::string("not a cipher")})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST(DeviceIdentityTest, AnAppSpecificHashOfTheMachineIdKeptInPreferences) {
    FreshDataDir data;
    data.Open("lg_device_id_");
    std::filesystem::path machine = data.Dir() / "machine-id";
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read.
        std::ofstream(machine) << "0123456789abcdef0123456789abcdef\n";
    }
    std::string id = DeviceIdentity::FromMachineId(machine, "com.lineguard.game");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id, DeviceIdentity::FromMachineId(machine, "com.lineguard.game"));
    EXPECT_NE(id, DeviceIdentity::FromMachineId(machine, "com.other.game"));
    // The machine id is this 16-character run written twice, so finding the run would mean that
    // raw id text came through.
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
    {
        // Opening the file again truncates it, so only the invalid text remains.
        std::ofstream(machine) << "not an id\n";
    }
    EXPECT_EQ(DeviceIdentity::FromMachineId(machine, "com.lineguard.game"), "");

    // Kept in the preferences, and the same again after a reinstall (a new
    // data folder) on the same machine.
    std::string kept = DeviceIdentity::UniqueIdentifier();
    EXPECT_EQ(kept.size(), 32u);
    EXPECT_EQ(Preferences::Default().GetText(DeviceIdentity::kPreferenceKey), kept);
    data.Close();
    // The new folder holds no stored id, so an equal result has to be derived afresh.
    data.Open("lg_device_id_");
    EXPECT_EQ(DeviceIdentity::UniqueIdentifier(), kept);
    // A stored value wins over the derived one, whatever its form.
    Preferences::Default().SetText(DeviceIdentity::kPreferenceKey, "another-device");
    EXPECT_EQ(DeviceIdentity::UniqueIdentifier(), "another-device");
    data.Close();
}

}  // namespace
}  // namespace lg::test
