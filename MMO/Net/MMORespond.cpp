/*
 * Fills typed reply records from JSON by key. FieldReader carries the work: its readers share one
 * error string, which is both the message and the failure flag, so after the first fault the
 * remaining reads do nothing. The record overloads clear that string first and return whether it
 * stayed empty.
 */
#include "MMO/Net/MMORespond.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "Engine/Storage/JsonStoreFile.h"

namespace lg {
namespace {

using Json = nlohmann::json;

// Reads fields of one JSON object by key; the first fault is kept.
class FieldReader {
public:
    // Keeps references only, so the object and the error string must outlive the reader. The label
    // is used just for the message, as in "the rank is not an object".
    FieldReader(const Json& object, std::string& error, const char* what) : mObject(object), mError(error) {
        if (!object.is_object()) Fail(std::string(what) + " is not an object");
    }
    bool Ok() const { return mError.empty(); }

    void Text(const char* key, std::string& out) {
        if (const Json* v = Find(key)) {
            if (v->is_string()) out = v->get<std::string>();
            else Fail(std::string("'") + key + "' is not a text");
        }
    }
    void Int(const char* key, int& out) {
        if (const Json* v = Find(key)) {
            if (std::optional<int> n = JsonInt(*v)) out = *n;
            else Fail(std::string("'") + key + "' is not a whole number in range");
        }
    }
    void Int64(const char* key, int64_t& out) {
        if (const Json* v = Find(key)) {
            // Unsigned values are compared with the int64 maximum first: 9223372036854775808 is
            // one too large and would turn negative if converted.
            if (v->is_number_integer() &&
                (!v->is_number_unsigned() || v->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())))
                out = v->get<int64_t>();
            else Fail(std::string("'") + key + "' is not a whole number in range");
        }
    }
    // Gives null for a missing key, a null value or an earlier fault, and callers then leave their
    // field alone. The pointer refers into the object being read.
    const Json* Find(const char* key) {
        if (!Ok()) return nullptr;
        auto it = mObject.find(key);
        return it == mObject.end() || it->is_null() ? nullptr : &*it;
    }
    void Fail(std::string why) {
        // Later faults are dropped, so the message names the first cause.
        if (mError.empty()) mError = std::move(why);
    }

private:
    const Json& mObject;
    std::string& mError;
};

}  // namespace

bool ReadRespond(const Json& pData, MMORespondLogin& out, std::string& error) {
    // Text left over from an earlier call would count as a fault and stop every read.
    error.clear();
    FieldReader r(pData, error, "the login data");
    r.Text("index_id", out.index_id);
    r.Text("user_id", out.user_id);
    r.Text("invite_code", out.invite_code);
    r.Text("who_invite", out.who_invite);
    r.Text("data", out.data);
    r.Int("level", out.level);
    r.Text("roblox_id", out.roblox_id);
    r.Text("orvane_id", out.orvane_id);
    r.Int64("version", out.version);
    return r.Ok();
}

bool ReadRespond(const Json& pData, MMORespondInviteProgress& out, std::string& error) {
    error.clear();
    FieldReader r(pData, error, "the invite progress");
    if (const Json* users = r.Find("allUser")) {
        if (!users->is_array()) {
            r.Fail("'allUser' is not a list");
        } else {
            for (const Json& u : *users) {
                MMORespondInvitedUser user;
                // The inner reader writes to the same error string, so one bad user also makes the
                // outer reader fail.
                FieldReader ur(u, error, "an invited user");
                ur.Text("orvaneID", user.orvaneID);
                ur.Int("level", user.level);
                // Stops before the faulty user is added, but those before it stay in out; use the
                // list only when the result is true.
                if (!ur.Ok()) break;
                out.allUser.push_back(std::move(user));
            }
        }
    }
    return r.Ok();
}

bool ReadRespond(const Json& pData, MMORespondQueryRank& out, std::string& error) {
    error.clear();
    FieldReader r(pData, error, "the rank");
    r.Int("rank", out.rank);
    return r.Ok();
}

// Cannot report a fault: it returns true for every value and leaves the error string untouched.
bool ReadRespond(const Json& pData, std::string& out, std::string&) {
    out = pData.is_string() ? pData.get<std::string>() : pData.is_null() ? std::string() : DumpJson(pData);
    return true;
}

}  // namespace lg
