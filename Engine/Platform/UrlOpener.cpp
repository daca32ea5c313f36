/*
 * Checks web addresses and mail links and passes on the accepted ones. OpenUrl and OpenMailLink
 * each apply their own check and then share Open, which picks the test opener, the headless log
 * line or the browser, in that order. PercentEncode serves callers that build such addresses: its
 * output passes the blank check as long as keep holds no blanks or control characters.
 */
#include "Engine/Platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"

extern char** environ;

namespace lg {
namespace {

// A static inside the function is constructed on first use, so it does not depend on the start
// order of other globals.
std::function<bool(std::string_view)>& TestOpener() {
    static std::function<bool(std::string_view)> opener;
    return opener;
}

// Only text is lowered, so prefix must be given in lower case. The cast matters because tolower is
// undefined for negative values other than EOF.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool StartBrowser(const std::string& url) {
    // An argument list, not a command line: the address is one argument.
    char program[] = "xdg-open";
    // argv needs writable characters, so the address is copied.
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so rc is reported and not errno.
    if (rc != 0) {
        Log::Error("Opening a web page: cannot start xdg-open ({})", std::strerror(rc));
        return false;
    }
    // Reaped off the main thread: xdg-open may wait for the browser.
    std::thread([pid] {
        // An ended child stays a zombie until it is waited for; a wait cut short by a signal is
        // retried.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool HasNoBlanks(std::string_view text) {
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is not refused here.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

/// Hands an accepted address or link to the test opener, or to xdg-open.
bool Open(std::string_view target, const char* what) {
    if (const auto& opener = TestOpener()) return opener(target);
    if (Application::IsHeadless()) {
        Log::Info("Opening {}: headless, nothing is started", what);
        return true;
    }
    return StartBrowser(std::string(target));
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return HasNoBlanks(url);
}

bool IsMailLink(std::string_view link) {
    if (!StartsWithNoCase(link, "mailto:")) return false;
    std::string_view address = link.substr(7);
    // Without a '?' find gives npos and substr keeps everything. "mailto:a@b?subject=x" leaves
    // "a@b", while "@b" and "a@" fail below.
    address = address.substr(0, address.find('?'));
    const size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    return HasNoBlanks(link);
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) out += c;
        else if (c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != std::string_view::npos) out += c;
        else {
            out += '%';
            // High four bits first, then the low four: a space, 0x20, becomes %20.
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

bool OpenUrl(std::string_view url) {
    // The address itself is not logged: it may carry the player's ids.
    if (!IsWebUrl(url)) {
        Log::Warn("Opening a web page: refused an address that is not http or https");
        return false;
    }
    return Open(url, "a web page");
}

bool OpenMailLink(std::string_view link) {
    // Not logged either: it carries addresses.
    if (!IsMailLink(link)) {
        Log::Warn("Opening a mail link: refused a link that is not a mailto link with an address");
        return false;
    }
    return Open(link, "a mail link");
}

void SetUrlOpenerForTests(std::function<bool(std::string_view)> opener) { TestOpener() = std::move(opener); }

}  // namespace lg
