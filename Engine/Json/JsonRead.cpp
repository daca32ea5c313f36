#include "Engine/Json/JsonRead.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace lg {
namespace {
using Json = nlohmann::json;

// Thrown from the parser's callback to stop at the first container too deep;
// the parser holds its partial tree in owning values, so unwinding frees it.
struct TooDeep {};

constexpr size_t kMaxErrorChars = 200;

// The library's message without its "[json.exception.kind.nnn] " tag, in
// printable ASCII (it quotes the offending bytes) and of bounded length.
std::string Plain(std::string_view what) {
    if (what.size() > 1 && what.front() == '[')
        if (size_t close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
    std::string out;
    for (char c : what.substr(0, kMaxErrorChars)) {
        unsigned char u = static_cast<unsigned char>(c);
        out.push_back(u >= 0x20 && u < 0x7F ? c : '?');
    }
    if (what.size() > kMaxErrorChars) out += "...";
    return out;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = fmt::format("too large: {} bytes, at most {}", text.size(), limits.maxBytes);
        return std::nullopt;
    }
    const size_t maxDepth = limits.maxDepth;
    // The callback sees each container as it opens, with the number of
    // containers around it.
    Json::parser_callback_t guard = [maxDepth](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            size_t(depth) >= maxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/true, limits.comments);
    } catch (const TooDeep&) {
        error = fmt::format("nested deeper than {} levels", maxDepth);
    } catch (const Json::exception& e) {
        error = "not valid JSON: " + Plain(e.what());
    } catch (const std::exception& e) {  // out of memory on a huge document
        error = "cannot be read: " + Plain(e.what());
    }
    return std::nullopt;
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string JsonPreview(const Json& value, size_t maxChars) {
    // Containers can be large: their first items tell enough.
    std::string text = DumpJson(value);
    if (text.size() <= maxChars) return text;
    return text.substr(0, maxChars) + "...";
}

std::optional<int> JsonInt(const Json& value) {
    std::optional<int64_t> whole = JsonWhole(value);
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}

std::optional<int64_t> JsonWhole(const Json& value) {
    if (value.is_number_unsigned()) {
        uint64_t v = value.get<uint64_t>();
        return v > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : int64_t(v);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    return std::nullopt;
}

std::optional<float> JsonFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(v);
}

}  // namespace lg
