// Reading the reply envelope and the reply records, without a network.

#include <gtest/gtest.h>

#include "MMO/Net/MMOAPIRequestUnit.h"
#include "MMO/Net/MMORespond.h"

namespace lg {
namespace {

using Json = nlohmann::json;

// Each row is read on its own, and a failed check prints the row's text, so one bad row does not
// hide the others.
TEST(MMOReplyTest, TheEnvelopeReadsStatusAndDataOrSaysWhyNot) {
    // The status counts only for readable rows; in the others the 0 is a filler.
    struct Case {
        std::string text;
        bool readable;
        int status;
    };
    // One hundred balanced brackets are valid JSON, so only the nesting depth can be the reason to
    // refuse them. The table's last row is the counterpart: brackets inside a string do not count
    // as depth.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const Case cases[] = {
        {R"({"status":1,"error_msg":"","data":{"rank":4}})", true, 1},
        {R"({"status":0,"error_msg":"no"})", true, 0},
        {R"({"error_msg":"no status"})", true, 0},  // a missing status is a refusal
        {R"({"status":"1"})", false, 0},
        {R"({"status":1.5})", false, 0},
        {R"({"status":99999999999})", false, 0},
        {R"([1,2])", false, 0},
        {"{\"status\":1", false, 0},
        {"{\"status\":1,\"data\":" + deep + "}", false, 0},
        {R"({"status":1,"data":"[[[[ in a string ]]]]"})", true, 1},
    };
    for (const Case& c : cases) {
        std::string why;
        auto e = MMOAPIRequestUnit::ReadEnvelope(c.text, why);
        EXPECT_EQ(e.has_value(), c.readable) << c.text;
        // The status is read only when there is an envelope. Otherwise the reason must not contain
        // the status key as the reply wrote it.
        if (e) EXPECT_EQ(e->status, c.status) << c.text;
        else EXPECT_EQ(why.find("status\":"), std::string::npos) << "never quotes the text: " << why;
    }
}

TEST(MMOReplyTest, RecordsTakeKnownKeysAndRefuseWrongTypes) {
    std::string error;
    MMORespondLogin login;
    // 1 << 40 does not fit in 32 bits, so this also shows that the version keeps its full width. A
    // null is accepted, and the unknown key is passed over.
    ASSERT_TRUE(ReadRespond(Json{{"orvane_id", "LG1"}, {"version", int64_t(1) << 40}, {"who_invite", nullptr},
                                 {"level", 3}, {"extra", true}},
                            login, error))
        << error;
    EXPECT_EQ(login.PlayerID(), "LG1");
    EXPECT_EQ(login.DataVersion(), int64_t(1) << 40);
    EXPECT_EQ(login.level, 3);
    EXPECT_EQ(login.MyInviteCode(), "");  // missing: the default

    // Text for a number, a number for text, a fraction for a whole number, and two values that are
    // not objects. Every round starts with a new record and an empty error, so no reason is left
    // over from the round before.
    const Json bad[] = {Json{{"level", "3"}}, Json{{"orvane_id", 5}}, Json{{"version", 1.5}}, Json("text"), Json()};
    for (const Json& j : bad) {
        MMORespondLogin l;
        error.clear();
        EXPECT_FALSE(ReadRespond(j, l, error)) << j.dump();
        EXPECT_FALSE(error.empty());
    }
    MMORespondInviteProgress progress;
    // The second user has no level and must read as 0.
    EXPECT_TRUE(ReadRespond(Json{{"allUser", {{{"orvaneID", "a"}, {"level", 2}}, {{"orvaneID", "b"}}}}}, progress, error));
    ASSERT_EQ(progress.UserList().size(), 2u);
    EXPECT_EQ(progress.UserList()[1].Level(), 0);
    MMORespondInviteProgress broken;
    // A wrong type inside one user, or text in place of the list, refuses the whole record.
    EXPECT_FALSE(ReadRespond(Json{{"allUser", {{{"orvaneID", 1}}}}}, broken, error));
    EXPECT_FALSE(ReadRespond(Json{{"allUser", "none"}}, broken, error));

    std::string text;
    // A plain text target takes a JSON string without its quotes and anything else as its JSON
    // text.
    EXPECT_TRUE(ReadRespond(Json("ok"), text, error));
    EXPECT_EQ(text, "ok");
    EXPECT_TRUE(ReadRespond(Json{{"a", 1}}, text, error));
    EXPECT_EQ(text, R"({"a":1})");
}

}  // namespace
}  // namespace lg
