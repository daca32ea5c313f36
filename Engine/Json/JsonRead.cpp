#include "Engine/Json/JsonRead.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace lg {
namespace {
using Json = nlohmann::json;

// Whether containers in `text` nest deeper than `limit`, counted as the
// parser will nest them: outside strings and, where allowed, comments. It
// runs before the parse, in one pass with no recursion; the library's own
// callback could stop a parse as deep, but it costs time quadratic in a
// long list.
bool DeeperThan(std::string_view text, size_t limit, bool comments) {
    size_t depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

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
    if (DeeperThan(text, limits.maxDepth, limits.comments)) {
        error = fmt::format("nested deeper than {} levels", limits.maxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, limits.comments);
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
