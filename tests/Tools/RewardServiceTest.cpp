// The local reward service on its own, spoken to by hand: accounts, the
// invitation rules, what it refuses, its database file, and the program.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "MMO/Core/MMOConstConfig.h"
#include "support/RewardServiceKit.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using Json = nlohmann::json;
using reward::RewardService;

// Drives the reward service through raw requests, first inside the test process and at the end as
// a program of its own. Fixture tests name an API by its role: Name turns that into the configured
// name, and Call sends the request, expects HTTP 200 and hands back the envelope, whose status
// says whether the service agreed. Refusals made in HTTP itself go through RawCall instead. A user
// id needs a Login before its other calls can succeed, so most tests begin with one.
Json User(const std::string& uid) { return Json{{"uid", uid}, {"gameID", "com.lineguard.game"}}; }
// Takes the request by value and returns the changed copy, so calls can be nested to add several
// fields and the caller's own request stays as it was.
Json With(Json request, const std::string& key, Json value) {
    request[key] = std::move(value);
    return request;
}

class RewardServiceTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test talks to a service that
    // did not start.
    void SetUp() override { ASSERT_GT(mService.Start(), 0); }

    // A refused request still counts as HTTP 200 here; only the status inside the envelope tells
    // it from an accepted one.
    Json Call(const std::string& role, const Json& request) {
        RawAnswer a = RawCall(mService, Name(role), request);
        EXPECT_EQ(a.status, 200) << role;
        return a.envelope;
    }
    std::string Name(const std::string& role) {
        for (const auto& [api, name] : mService.Settings().APINames)
            if (role == reward::RewardApiRole(api)) return name;
        // A role without a configured name is passed on unchanged.
        return role;
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own service and the
    // account counts below begin at zero.
    RewardService mService{TestServiceSettings()};
};

TEST_F(RewardServiceTest, LoginMakesOneAccountPerUserId) {
    Json a = Call("Login", User("device-a"));
    ASSERT_EQ(a["status"], 1);
    for (const char* key : {"index_id", "user_id", "invite_code", "who_invite", "data", "roblox_id", "orvane_id"})
        EXPECT_TRUE(a["data"][key].is_string()) << key;
    EXPECT_TRUE(a["data"]["level"].is_number_integer());
    EXPECT_TRUE(a["data"]["version"].is_number_integer());
    // A repeated login must return the very same data, ids and invite code included, rather than
    // make a second account.
    EXPECT_EQ(Call("Login", User("device-a"))["data"], a["data"]);
    // A user id with quotes is only text to the store.
    Json b = Call("Login", User("x' OR '1'='1"));
    EXPECT_NE(b["data"]["orvane_id"], a["data"]["orvane_id"]);
    EXPECT_NE(b["data"]["invite_code"], a["data"]["invite_code"]);
    // Three logins with two different user ids leave two accounts.
    EXPECT_EQ(mService.Store().AccountCount(), 2u);
}

TEST_F(RewardServiceTest, InvitationsFollowTheirRules) {
    std::string hostCode = Call("Login", User("host"))["data"]["invite_code"];
    std::string guestCode = Call("Login", User("guest"))["data"]["invite_code"];
    Call("Login", User("late"));
    struct Case {
        const char* uid;
        std::string code;
        int status;
    };
    // The order matters. The guest's two refused tries come first and must not use up the one code
    // a guest may enter; only after the third is accepted does the same code fail.
    const Case cases[] = {
        {"guest", "NOSUCH", 0},     // nobody has this code
        {"guest", guestCode, 0},    // one's own
        {"guest", hostCode, 1},     // accepted
        {"guest", hostCode, 0},     // a second code is refused
        {"stranger", hostCode, 0},  // no account
        {"late", hostCode, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call("SetInvite", With(User(c.uid), "code", c.code))["status"], c.status) << c.uid << " " << c.code;
    // The level travels as text and is read back below as the number 7.
    Call("SetLevel", With(User("guest"), "level", "7"));
    Json progress = Call("InviteProgress", With(User("host"), "code", hostCode));
    // Guest and late only: the stranger's refused request adds nobody to the host's list.
    ASSERT_EQ(progress["data"]["allUser"].size(), 2u);
    EXPECT_EQ(progress["data"]["allUser"][0]["level"], 7);
    // Late never sent a level, which reads as 0.
    EXPECT_EQ(progress["data"]["allUser"][1]["level"], 0);
    EXPECT_EQ(Call("QueryRank", User("guest"))["data"]["rank"], 1);
    // Neither host nor late has set a level, so this also pins that late is not ranked above the
    // host.
    EXPECT_EQ(Call("QueryRank", User("host"))["data"]["rank"], 2);
}

TEST_F(RewardServiceTest, RefusesWhatItCannotReadOrMayNotDo) {
    std::string other = Call("Login", User("other"))["data"]["orvane_id"];
    std::string mine = Call("Login", User("me"))["data"]["orvane_id"];
    // Refusals in the envelope.
    EXPECT_EQ(Call("SetLevel", With(User("me"), "level", 7))["status"], 0);  // a number, not text
    // The opposite case to the level: here the version must be a number, and the text "3" is
    // refused.
    EXPECT_EQ(Call("SetUserData", With(With(User("me"), "data", "x"), "version", "3"))["status"], 0);
    // The game id is missing.
    EXPECT_EQ(Call("Login", Json{{"uid", "me"}})["status"], 0);
    EXPECT_EQ(Call("SetLevel", With(User("nobody"), "level", "1"))["status"], 0);
    EXPECT_EQ(Call("DeleteUser", With(User("me"), "orvane_id", other))["status"], 0);  // not one's own
    // The refused deletion has removed neither account, and none of the refused calls has created
    // one.
    EXPECT_EQ(mService.Store().AccountCount(), 2u);
    EXPECT_EQ(Call("DeleteUser", With(User("me"), "orvane_id", mine))["status"], 1);
    EXPECT_EQ(mService.Store().AccountCount(), 1u);
    // Refusals in HTTP.
    EXPECT_EQ(RawCall(mService, Name("Login"), User("me"), /*header=*/false).status, 400);
    // Sent by RawCall because Call would already fail on a status other than 200.
    EXPECT_EQ(RawCall(mService, "no_such_api", User("me")).status, 404);
    // The journal holds what was read, never what was not.
    for (const reward::RewardJournalEntry& e : mService.Journal()) EXPECT_TRUE(e.request.is_object());
}

TEST(RewardServiceSettingsTest, TheServiceAndTheModuleShareTheProtocol) {
    UseTestResources();
    // The settings are held in one shared instance; unloading first makes the module read them
    // again instead of reusing what an earlier test loaded.
    MMOConstConfig::Unload();
    const MMOConstConfig& module = MMOConstConfig::Instance();
    std::string error;
    std::optional<reward::RewardServiceSettings> service =
        reward::RewardServiceSettings::Read(reward::RewardServiceSettings::DefaultFile(), error);
    ASSERT_TRUE(service) << error;
    // Both sides have to hold the same key, IV, method and header, or neither could read what the
    // other sends.
    EXPECT_EQ(service->AesKey, module.AesKey);
    EXPECT_EQ(service->AesIV, module.AesIV);
    EXPECT_EQ(service->RequestMethod, module.RequestMethod);
    EXPECT_EQ(service->RequestHeaderName, module.RequestHeaderName);
    EXPECT_EQ(service->RequestHeaderValue, module.RequestHeaderValue);
    using reward::RewardApi;
    const std::pair<RewardApi, std::string> names[] = {
        {RewardApi::Login, module.APILogin},           {RewardApi::SetLevel, module.APISetLevel},
        {RewardApi::SetUserData, module.APISetUserData}, {RewardApi::SetInvite, module.APISetInvite},
        {RewardApi::InviteProgress, module.APIInviteProgress}, {RewardApi::QueryRank, module.APIQueryRank},
        {RewardApi::DeleteUser, module.APIDeleteUser}, {RewardApi::SetRobloxID, module.APISetRobloxID}};
    // Compared role by role, so two names swapped in one of the settings fail as surely as a
    // missing one.
    for (const auto& [api, name] : names) EXPECT_EQ(service->APINames.at(api), name) << reward::RewardApiRole(api);
    // Its foreign key is not the module's.
    EXPECT_NE(service->ForeignDesKey, module.DesKey);
    MMOConstConfig::Unload();
}

TEST(RewardServiceStopTest, AStopRightAfterTheStartEndsTheService) {
    // The stop must reach a listening loop that has not begun yet.
    for (int i = 0; i < 100; ++i) {
        RewardService service(TestServiceSettings());
        ASSERT_GT(service.Start(), 0);
        service.Stop();
    }
}

TEST(RewardServiceStoreTest, AccountsLastInTheDatabaseFile) {
    // The process id keeps test processes that run at the same time from sharing a file.
    std::filesystem::path db = std::filesystem::temp_directory_path() / ("lg-reward-" + std::to_string(getpid()) + ".sqlite");
    // An earlier run that broke off may have left a file of this name, and its accounts would
    // spoil the comparison.
    std::filesystem::remove(db);
    std::string id;
    {
        // The inner scope destroys the first service before the second opens the file, so what is
        // read later comes from the database and not from memory.
        RewardService service(TestServiceSettings(), db.string());
        ASSERT_GT(service.Start(), 0);
        id = RawCall(service, "login", User("keeper")).envelope["data"]["orvane_id"];
        RawCall(service, "set_user_data", With(With(User("keeper"), "data", "AB-CD"), "version", 12));
    }
    RewardService again(TestServiceSettings(), db.string());
    ASSERT_GT(again.Start(), 0);
    Json back = RawCall(again, "login", User("keeper")).envelope["data"];
    // The same id shows that the login found the stored account; a new one would have been given
    // another.
    EXPECT_EQ(back["orvane_id"], id);
    EXPECT_EQ(back["data"], "AB-CD");
    EXPECT_EQ(back["version"], 12);
    again.Stop();
    std::filesystem::remove(db);
}

TEST(RewardServiceProgramTest, PrintsItsLoopbackAddressAndStopsOnTerm) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // The child becomes the service program, with its standard output going into the pipe; the
    // parent reads that output and steers the child by signal.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Once standard output points at the pipe, the child needs neither of the original
        // descriptors.
        close(out[0]);
        close(out[1]);
        // Port 0 lets the system choose a free one, which is why the parent has to read the real
        // number from the first line.
        execl(LG_REWARDSERVICE_BINARY, LG_REWARDSERVICE_BINARY, "--port", "0", nullptr);
        // Reached only if execl fails. _exit leaves at once, without running the exit handlers the
        // child inherited from the test process, and 127 fails the exit check below.
        _exit(127);
    }
    // While the parent kept a write end open, fgets would never see the end of the output and
    // would wait forever if the child died early.
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, lines), nullptr);
    std::string first = line;
    // rfind from position 0 can only match at the very start, so this tests for a prefix.
    ASSERT_EQ(first.rfind("listening on http://127.0.0.1:", 0), 0u) << first;
    // stoi stops at the first character that is not a digit, so the line break after the port does
    // no harm.
    int port = std::stoi(first.substr(std::string("listening on http://127.0.0.1:").size()));
    EXPECT_GT(port, 0);

    // It speaks the shipped settings' protocol (its own keys).
    HttpClient client;
    HttpRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(port) + "/login";
    r.body = "not a cipher text";
    r.headers.push_back({"Content-Type", "application/json"});
    // -1 stands for no answer yet. The loop below gives up after 500 waits, and the check then
    // fails on -1 instead of hanging.
    long status = -1;
    client.Send(r, [&](HttpResponse& res) { status = res.status; });
    for (int i = 0; i < 500 && status < 0; ++i) client.Wait(10);
    EXPECT_EQ(status, 400);

    kill(child, SIGTERM);
    int wstatus = 0;
    ASSERT_EQ(waitpid(child, &wstatus, 0), child);
    // WIFEXITED holds only if the program ended by itself, so it must handle SIGTERM and return 0,
    // not be killed by it.
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
    // What the child wrote stays in the pipe after it has exited, so the closing line can still be
    // read after waitpid.
    ASSERT_NE(fgets(line, sizeof line, lines), nullptr);
    // The request answered with 400 is counted too.
    EXPECT_NE(std::string(line).find("stopped after 1 request(s)"), std::string::npos) << line;
    fclose(lines);
}

}  // namespace
}  // namespace lg::test
