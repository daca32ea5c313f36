/*
 * Parses an XML property list into a PropertyValue by recursive descent over a view of the text.
 * Parse strips a byte order mark and runs one Reader, whose Document reads the outer tag and hands
 * it to Value; Value turns simple elements into values and goes through Array and Dict for nested
 * ones. The methods share one position, which moves only forward, and one error text. A method
 * that cannot go on records its reason through Fail and returns nullopt or false, which its
 * callers pass up.
 */
#include "Engine/Storage/PropertyList.h"

#include <fmt/format.h>

#include <charconv>

#include "Engine/Core/DateText.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/CipherError.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Text/Utf8.h"

namespace lg {
namespace {

// The UTF-8 byte order mark. Left in place, its first byte would stand where OpenTag needs a '<'.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns a view into the same characters, so it must not outlive the string it was cut from. Text
// of blanks alone comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Good for one document, since position, depth and error are never reset. It copies no input: the
// text given to the constructor must outlive the reader and the tag names, which are views into
// it.
class Reader {
public:
    explicit Reader(std::string_view text) : mText(text) {}

    std::optional<PropertyValue> Document() {
        SkipMisc();
        Tag tag;
        if (!OpenTag(tag)) return std::nullopt;
        std::optional<PropertyValue> value;
        // The plist wrapper is optional: <plist><true/></plist> and a bare <true/> give the same
        // value. Inside the wrapper exactly one value is read before the closing tag is demanded.
        if (tag.name == "plist") {
            if (tag.empty) return Fail("the plist holds no value");
            SkipMisc();
            Tag inner;
            if (!OpenTag(inner)) return std::nullopt;
            value = Value(inner);
            if (!value) return std::nullopt;
            SkipMisc();
            if (!CloseTag("plist")) return std::nullopt;
        } else {
            value = Value(tag);
            if (!value) return std::nullopt;
        }
        SkipMisc();
        // Catches a second value after the first, as in <true/><true/>.
        if (mPos != mText.size()) return Fail("text after the end of the document");
        return value;
    }

    const std::string& Error() const { return mError; }

private:
    struct Tag {
        std::string_view name;
        bool empty = false;  // <name/>
    };

    std::nullopt_t Fail(std::string_view why) {
        // The first reason wins, so a later and vaguer one from a caller cannot replace it.
        if (mError.empty()) {
            int line = 1;
            for (size_t i = 0; i < mPos && i < mText.size(); ++i) line += mText[i] == '\n';
            mError = fmt::format("line {}: {}", line, why);
        }
        return std::nullopt;
    }
    // The same as Fail for the methods that answer with a bool.
    bool Failed(std::string_view why) {
        Fail(why);
        return false;
    }

    // substr throws when its start lies beyond the end, so this relies on mPos never passing
    // mText.size(); at the end itself it compares an empty view.
    bool StartsWith(std::string_view s) const { return mText.substr(mPos, s.size()) == s; }
    void SkipBlanks() {
        while (mPos < mText.size() && IsBlank(mText[mPos])) ++mPos;
    }
    /// Moves past `end`; false when the text ends first.
    bool SkipPast(std::string_view end) {
        // Leaves mPos alone when nothing is found, so the caller decides where reading goes on.
        const size_t at = mText.find(end, mPos);
        if (at == std::string_view::npos) return false;
        mPos = at + end.size();
        return true;
    }

    /// Blanks, comments, processing instructions and a doctype between elements.
    void SkipMisc() {
        for (;;) {
            SkipBlanks();
            if (StartsWith("<!--")) {
                // Moving to the end is what stops this loop: left at the opener, the next round
                // would meet the same unfinished comment again. The recorded error then makes the
                // next OpenTag or CloseTag refuse.
                if (!SkipPast("-->")) mPos = mText.size(), Fail("a comment does not end");
            } else if (StartsWith("<?")) {
                if (!SkipPast("?>")) mPos = mText.size(), Fail("a declaration does not end");
            } else if (StartsWith("<!DOCTYPE")) {
                // A doctype may carry declarations in brackets, each with its own '>'. In
                // <!DOCTYPE plist [<!ENTITY a "b">]> the first '>' is met at depth 1 and passed
                // over, the last one at depth 0 ends it. The declarations are skipped unread, so
                // an entity named there stays unknown to Reference.
                int brackets = 0;
                while (mPos < mText.size() && !(mText[mPos] == '>' && brackets == 0)) {
                    brackets += mText[mPos] == '[' ? 1 : mText[mPos] == ']' ? -1 : 0;
                    ++mPos;
                }
                if (mPos == mText.size()) return void(Fail("the doctype does not end"));
                ++mPos;
            } else {
                return;
            }
        }
    }

    // ASCII only: a byte of a multi-byte character ends a name.
    static bool IsNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == ':' || c == '.';
    }

    /// "<name attr='v'>" or "<name/>".
    bool OpenTag(Tag& tag) {
        // SkipMisc returns nothing, so an error it met is noticed here before another tag is read.
        if (!mError.empty()) return false;
        // A closing tag is refused as well; that is how a <key> directly followed by </dict> is
        // reported as a missing value.
        if (mPos >= mText.size() || mText[mPos] != '<' || StartsWith("</"))
            return Failed(mPos >= mText.size() ? "the document ends where a value was due" : "a value was due here");
        const size_t start = ++mPos;
        while (mPos < mText.size() && IsNameChar(mText[mPos])) ++mPos;
        tag.name = mText.substr(start, mPos - start);
        if (tag.name.empty()) return Failed("an element without a name");
        for (;;) {
            SkipBlanks();
            if (mPos >= mText.size()) return Failed("a tag does not end");
            if (mText[mPos] == '>') {
                ++mPos;
                return true;
            }
            if (StartsWith("/>")) {
                mPos += 2;
                // Only ever set to true, never cleared, so each call needs a fresh Tag.
                tag.empty = true;
                return true;
            }
            // An attribute: name="value" or name='value'.
            const size_t nameStart = mPos;
            while (mPos < mText.size() && IsNameChar(mText[mPos])) ++mPos;
            if (mPos == nameStart) return Failed("a tag holds something that is not an attribute");
            SkipBlanks();
            if (mPos >= mText.size() || mText[mPos] != '=') return Failed("an attribute without a value");
            ++mPos;
            SkipBlanks();
            if (mPos >= mText.size() || (mText[mPos] != '"' && mText[mPos] != '\''))
                return Failed("an attribute value without quotes");
            const char quote = mText[mPos++];
            // Attributes are checked for form and then thrown away. Searching for the matching
            // quote lets a value contain '>' or the other kind of quote without ending the tag.
            const size_t end = mText.find(quote, mPos);
            if (end == std::string_view::npos) return Failed("an attribute value does not end");
            mPos = end + 1;
        }
    }

    bool CloseTag(std::string_view name) {
        if (!mError.empty()) return false;
        const std::string close = fmt::format("</{}", name);
        // Compares only the beginning, so </dictx> gets past this test for dict and is refused
        // below, where 'x' stands in place of '>'. Blanks may come before the '>', not before the
        // name.
        if (!StartsWith(close)) return Failed(fmt::format("</{}> was due here", name));
        mPos += close.size();
        SkipBlanks();
        if (mPos >= mText.size() || mText[mPos] != '>') return Failed(fmt::format("</{}> does not end", name));
        ++mPos;
        return true;
    }

    /// An entity or character reference after '&'.
    bool Reference(std::string& out) {
        const size_t end = mText.find(';', mPos);
        // mPos is still on the '&'. The limit keeps a stray '&' from pairing with a semicolon far
        // off in the text; the longest plain character reference, &#x10FFFF;, has its semicolon at
        // distance 9.
        if (end == std::string_view::npos || end - mPos > 12) return Failed("an '&' that starts no reference");
        const std::string_view name = mText.substr(mPos + 1, end - mPos - 1);
        mPos = end + 1;
        if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "amp") out += '&';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            // &#x41; gives the digits 41 in base 16 and &#65; gives 65 in base 10; both append
            // 'A'.
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t cp = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // Every digit has to be used up, so &#12a; fails. Zero, the surrogate range D800 to
            // DFFF and anything above 10FFFF are refused before Append sees them.
            if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || cp == 0 ||
                cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                return Failed(fmt::format("'&{};' is no character", name));
            utf8::Append(out, char32_t(cp));
        } else {
            return Failed(fmt::format("'&{};' is no entity of a property list", name));
        }
        return true;
    }

    /// The character data of an element up to its closing tag.
    std::optional<std::string> Content(const Tag& tag) {
        // Gathers text, references and CDATA into one string and leaves comments out: a<!-- x -->b
        // gives ab. The closing tag is consumed too, so callers must not ask for it again. <name/>
        // gives an empty string.
        std::string out;
        if (tag.empty) return out;
        for (;;) {
            if (mPos >= mText.size()) return Fail(fmt::format("<{}> does not end", tag.name));
            const char c = mText[mPos];
            if (c == '&') {
                if (!Reference(out)) return std::nullopt;
            } else if (StartsWith("<![CDATA[")) {
                const size_t end = mText.find("]]>", mPos);
                if (end == std::string_view::npos) return Fail("a CDATA section does not end");
                // 9 is the length of the opener <![CDATA[. What follows is taken as it stands, so
                // an &amp; in it remains five characters.
                out.append(mText.substr(mPos + 9, end - mPos - 9));
                mPos = end + 3;
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return Fail("a comment does not end");
            } else if (c == '<') {
                // Any other '<' must begin this element's own closing tag, so a child element
                // inside a <string> is an error. The CDATA and comment tests have to come before
                // this one, as they start with '<' too.
                if (!CloseTag(tag.name)) return std::nullopt;
                return out;
            } else {
                out += c;
                ++mPos;
            }
        }
    }

    std::optional<PropertyValue> Value(const Tag& tag) {
        const std::string_view n = tag.name;
        if (n == "dict") return Dict(tag);
        if (n == "array") return Array(tag);
        // <true/>, <true></true> and a pair with only blanks between all count; the value comes
        // from the name alone.
        if (n == "true" || n == "false") {
            std::optional<std::string> text = Content(tag);
            if (!text) return std::nullopt;
            if (!Trim(*text).empty()) return Fail(fmt::format("<{}> holds text", n));
            return PropertyValue(n == "true");
        }
        std::optional<std::string> text = Content(tag);
        if (!text) return std::nullopt;
        // The only kind whose blanks are kept, since they belong to the text; numbers and dates
        // are trimmed first.
        if (n == "string") return PropertyValue(utf8::Sanitize(*text));
        if (n == "integer") return Integer(Trim(*text));
        if (n == "real") return Real(Trim(*text));
        if (n == "date") {
            const std::string_view t = Trim(*text);
            // The final Z is demanded before parsing: a time without it does not say which zone it
            // is in.
            std::optional<std::chrono::local_seconds> time = t.ends_with('Z') ? ParseIsoDateTime(t) : std::nullopt;
            if (!time) return Fail(fmt::format("'{}' is no date (YYYY-MM-DDTHH:MM:SSZ)", t));
            // The parsed time has a type without a zone. As the Z marks it as UTC, its count of
            // seconds is carried over unchanged, with no conversion.
            return PropertyValue(std::chrono::sys_seconds(time->time_since_epoch()));
        }
        if (n == "data") {
            try {
                // The decoder reports bad input by throwing; it is turned into an ordinary failure
                // here so that it gets a line number like the others.
                return PropertyValue(PropertyBytes{Base64Decode(*text)});
            } catch (const CipherError&) {
                return Fail("<data> holds text that is not Base64");
            }
        }
        return Fail(fmt::format("<{}> is no element of a property list", n));
    }

    std::optional<PropertyValue> Integer(std::string_view t) {
        // from_chars takes a leading '-' but no '+', so a plus is removed first: +5 gives 5.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        int64_t v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // All of the text must be used. 12a stops at the 'a', 9223372036854775808 is out of range
        // for int64_t, and an empty element has no digits at all.
        if (t.empty() || ec != std::errc() || p != t.data() + t.size())
            return Fail(fmt::format("'{}' is no whole number in range", t));
        return PropertyValue(v);
    }

    std::optional<PropertyValue> Real(std::string_view t) {
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        double v = 0;
        // Reads with a '.' whatever the locale, and takes exponents such as 1e3. It also accepts
        // inf and nan, so the result need not be finite.
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || ec != std::errc() || p != t.data() + t.size())
            return Fail(fmt::format("'{}' is no real number", t));
        return PropertyValue(v);
    }

    std::optional<PropertyValue> Array(const Tag& tag) {
        PropertyArray array;
        // Leaves before the depth is counted, as there is nothing to descend into and no closing
        // tag to read.
        if (tag.empty) return PropertyValue(std::move(array));
        // Value and Array or Dict call each other, so nesting in the text is nesting on the call
        // stack; this bound stops a deep document from exhausting it. Failure paths do not count
        // back down, since the reader is finished by then.
        if (++mDepth > PropertyList::kMaxDepth) return Fail("arrays and dictionaries nest too deep");
        for (;;) {
            SkipMisc();
            if (mPos >= mText.size()) return Fail("<array> does not end");
            // Any closing tag ends the items; CloseTag below then checks that it is the one for
            // this array.
            if (StartsWith("</")) break;
            Tag item;
            if (!OpenTag(item)) return std::nullopt;
            std::optional<PropertyValue> v = Value(item);
            if (!v) return std::nullopt;
            array.items.push_back(std::move(*v));
        }
        --mDepth;
        if (!CloseTag("array")) return std::nullopt;
        return PropertyValue(std::move(array));
    }

    std::optional<PropertyValue> Dict(const Tag& tag) {
        PropertyDict dict;
        if (tag.empty) return PropertyValue(std::move(dict));
        if (++mDepth > PropertyList::kMaxDepth) return Fail("arrays and dictionaries nest too deep");
        for (;;) {
            SkipMisc();
            if (mPos >= mText.size()) return Fail("<dict> does not end");
            if (StartsWith("</")) break;
            Tag key;
            if (!OpenTag(key)) return std::nullopt;
            // Entries come in strict pairs. For <key>a</key><integer>1</integer> one round reads
            // the name a and then the value 1; two values in a row fail here at the second.
            if (key.name != "key") return Fail(fmt::format("<{}> where a <key> was due", key.name));
            std::optional<std::string> name = Content(key);
            if (!name) return std::nullopt;
            SkipMisc();
            Tag item;
            // A tag of its own for the value, since the empty flag of the key's tag would
            // otherwise carry over after <key/>.
            if (!OpenTag(item)) return std::nullopt;
            std::optional<PropertyValue> v = Value(item);
            if (!v) return std::nullopt;
            dict.Put(utf8::Sanitize(*name), std::move(*v));
        }
        --mDepth;
        if (!CloseTag("dict")) return std::nullopt;
        return PropertyValue(std::move(dict));
    }

    std::string_view mText;
    // The next character to read, at most mText.size().
    size_t mPos = 0;
    // How many non-empty arrays and dictionaries are open, counted together.
    int mDepth = 0;
    std::string mError;
};

}  // namespace

std::optional<PropertyValue> PropertyList::Parse(std::string_view xml, std::string& error) {
    if (xml.starts_with(kBom)) xml.remove_prefix(kBom.size());
    Reader reader(xml);
    std::optional<PropertyValue> value = reader.Document();
    // Sets `error` only on failure, with a general text in case the reader gave no reason; on
    // success it keeps whatever the caller had in it.
    if (!value) error = reader.Error().empty() ? "not a property list" : reader.Error();
    return value;
}

std::optional<PropertyValue> PropertyList::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::string readError;
    std::optional<std::string> bytes = AtomicFile::Read(file, readError);
    if (!bytes) {
        // An empty text from Read stands for a missing file, which is an error here, while
        // JsonStoreFile takes the same answer as a first run.
        error = readError.empty() ? "there is no such file" : readError;
        return std::nullopt;
    }
    return Parse(*bytes, error);
}

}  // namespace lg
