#pragma once
// The envelope of every reply: {"status": int, "error_msg": text, "data": ...}.
// A missing status reads as 0 (a refusal); error_msg is not read.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lg {

struct MMOReplyEnvelope {
    int status = 0;
    nlohmann::json data;  // null when missing

    /// The envelope of a deciphered reply; nothing, with `why`, when the
    /// text is not a JSON object (or nests too deep) or its status is not a
    /// whole number. `why` never quotes the text.
    static std::optional<MMOReplyEnvelope> Read(std::string_view pText, std::string& why);

    /// The deepest nesting a reply may have.
    static constexpr int kMaxDepth = 64;
};

}  // namespace lg
