/*
 * Damages valid input in random ways so that tests can feed it to readers, and records in words
 * what was done. Json swaps whole values found by Values and ValueEnd, or falls back on byte
 * damage; Bytes mixes byte damage with extreme 32-bit integers. Both work on a copy and apply one
 * to three changes in turn, each on the result of the one before, so offsets in the description
 * refer to the text at that step.
 */
#include "support/Mutator.h"

#include <fmt/format.h>

#include <vector>

namespace lg::test {
namespace {

constexpr const char* kAlphabet = "{}[]\":,0123456789-.eE +truefalsnul\\/\xC3\xA9\xFF\x01";
constexpr size_t kDeep = 100000;

// Where each value of a JSON text starts (outside strings: after ':' in an
// object, after '[' or ',' in a list; the top level too).

size_t SkipSpace(const std::string& t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\t' || t[i] == '\r')) ++i;
    return i;
}

// The end of the value starting at `i` (one past its last byte).
size_t ValueEnd(const std::string& t, size_t i) {
    if (i >= t.size()) return i;
    if (t[i] == '"') {
        for (size_t j = i + 1; j < t.size(); ++j) {
            // Skips the escaped character, so the quote in "a\"b" does not end the string. A
            // string that is never closed runs to the end of the text.
            if (t[j] == '\\') ++j;
            else if (t[j] == '"') return j + 1;
        }
        return t.size();
    }
    if (t[i] == '[' || t[i] == '{') {
        int depth = 0;
        bool inString = false;
        for (size_t j = i; j < t.size(); ++j) {
            char c = t[j];
            if (inString) {
                if (c == '\\') ++j;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                // Both bracket kinds share one depth, and brackets inside strings are ignored. For
                // [1,[2]] the depth goes 1, 2, 1, 0 and the end is one past the last bracket;
                // mismatched kinds, which earlier damage can leave, are accepted.
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return j + 1;
            }
        }
        return t.size();
    }
    // A number or a bare word ends at a comma, a closing bracket, a space or a newline.
    size_t j = i;
    while (j < t.size() && t[j] != ',' && t[j] != '}' && t[j] != ']' && t[j] != ' ' && t[j] != '\n') ++j;
    return j;
}

// Collects the start of each value, nested ones included, in one pass that tolerates broken text.
// For {"a":[1,2]} it gives 0, 5, 6 and 8; object keys are left out because a comma counts only
// directly inside a list.
std::vector<size_t> Values(const std::string& t) {
    std::vector<size_t> values;
    std::vector<char> open;  // '{' or '['
    bool inString = false;
    auto add = [&](size_t at) {
        size_t b = SkipSpace(t, at);
        // Nothing is added for an empty list or past the end of the text, so every start returned
        // points at a real byte.
        if (b < t.size() && t[b] != ']' && t[b] != '}') values.push_back(b);
    };
    add(0);
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            open.push_back(c);
            if (c == '[') add(i + 1);
        } else if (c == '}' || c == ']') {
            // A stray closing bracket, possible after an earlier mutation, must not pop an empty
            // stack.
            if (!open.empty()) open.pop_back();
        } else if (c == ':' || (c == ',' && !open.empty() && open.back() == '[')) {
            add(i + 1);
        }
    }
    return values;
}

}  // namespace

void Mutator::ByteMutation(std::string& bytes, std::string& what) {
    const std::string alphabet = kAlphabet;
    // Empty input uses offset 0 without a draw, as there is no position to pick; the insertion
    // below still works on it.
    const size_t at = bytes.empty() ? 0 : Pick(bytes.size());
    switch (Pick(4)) {
    case 0:
        bytes.resize(at);
        what += fmt::format("truncated at {}; ", at);
        break;
    case 1:
        if (!bytes.empty()) bytes[at] = char(bytes[at] ^ (1 << Pick(8)));
        what += fmt::format("bit flipped at {}; ", at);
        break;
    case 2: {
        size_t n = 1 + Pick(16);
        // May reach past the end: erase then cuts only what is left, while the description still
        // names the full n.
        if (!bytes.empty()) bytes.erase(at, n);
        what += fmt::format("{} bytes cut at {}; ", n, at);
        break;
    }
    default:
        bytes.insert(at, 1, alphabet[Pick(alphabet.size())]);
        what += fmt::format("a byte inserted at {}; ", at);
    }
}

void Mutator::JsonMutation(std::string& text, std::string& what) {
    static const char* const kNumbers[] = {"1e999",      "-1e999",     "18446744073709551616", "9223372036854775808",
                                           "2147483648", "-2147483649", "2147483647",           "-2147483648",
                                           "1e300",      "-5",          "0",                    "99999"};
    static const char* const kOtherTypes[] = {"\"ten\"", "null", "true", "[]", "{}", "\"\"", "[1, \"x\", null]", "1.5"};
    std::vector<size_t> values = Values(text);
    const size_t kind = Pick(8);
    // Kinds 0 to 3 of the 8 damage single bytes. Text without any value goes the same way, since
    // the pick from values below needs at least one.
    if (kind < 4 || values.empty()) {
        ByteMutation(text, what);
        return;
    }
    const size_t begin = values[Pick(values.size())];
    const size_t length = ValueEnd(text, begin) - begin;
    std::string replacement;
    switch (kind) {
    case 4: replacement = kNumbers[Pick(std::size(kNumbers))]; break;
    case 5: replacement = kOtherTypes[Pick(std::size(kOtherTypes))]; break;
    case 6:
        // Nests 100000 levels deep, either properly closed or left open around a 1, to reach a
        // reader's depth handling.
        replacement = Pick(2) ? std::string(kDeep, '[') + std::string(kDeep, ']')
                              : std::string(kDeep, '[') + "1";  // unclosed, too
        break;
    default: {
        // A list far longer than any reader expects, of the value it replaces.
        const std::string item = text.substr(begin, std::min<size_t>(length, 64));
        replacement = "[";
        for (int i = 0; i < 30000; ++i) replacement += (i ? "," : "") + (item.empty() ? std::string("0") : item);
        replacement += "]";
    }
    }
    // Written before the replace, because it quotes the old value, which is gone afterwards.
    what += fmt::format("value at {} ({}) replaced by {}; ", begin, text.substr(begin, std::min<size_t>(length, 20)),
                        replacement.substr(0, 24));
    text.replace(begin, length, replacement);
}

Mutation Mutator::Json(const std::string& text) {
    Mutation m{text, {}};
    for (size_t n = 1 + Pick(3); n > 0; --n) JsonMutation(m.bytes, m.what);
    return m;
}

Mutation Mutator::Bytes(const std::string& bytes) {
    Mutation m{bytes, {}};
    static const uint32_t kExtremes[] = {0x80000000u, 0xFFFFFFFFu, 0u, 0x7FFFFFFFu, 0xFFFFFFFBu, 0x00100000u};
    for (size_t n = 1 + Pick(3); n > 0; --n) {
        if (Pick(2) == 0 && m.bytes.size() >= 4) {
            // Leaves room for four bytes: with 10 bytes, at is 0 to 6 and the last write covers 6
            // to 9. The size check before it keeps the subtraction from wrapping.
            const size_t at = Pick(m.bytes.size() - 3);
            const uint32_t v = kExtremes[Pick(std::size(kExtremes))];
            // Stores the low byte first, whatever the machine's own order: 0x7FFFFFFF becomes FF
            // FF FF 7F.
            for (int b = 0; b < 4; ++b) m.bytes[at + size_t(b)] = char((v >> (8 * b)) & 0xFF);
            m.what += fmt::format("Int32 at {} set to {}; ", at, int32_t(v));
        } else {
            ByteMutation(m.bytes, m.what);
        }
    }
    return m;
}

}  // namespace lg::test
