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

std::function<bool(std::string_view)>& TestOpener() {
    static std::function<bool(std::string_view)> opener;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool StartBrowser(const std::string& url) {
    // An argument list, not a command line: the address is one argument.
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Opening a web page: cannot start xdg-open ({})", std::strerror(rc));
        return false;
    }
    // Reaped off the main thread: xdg-open may wait for the browser.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool OpenUrl(std::string_view url) {
    // The address itself is not logged: it may carry the player's ids.
    if (!IsWebUrl(url)) {
        Log::Warn("Opening a web page: refused an address that is not http or https");
        return false;
    }
    if (const auto& opener = TestOpener()) return opener(url);
    if (Application::IsHeadless()) {
        Log::Info("Opening a web page: headless, no browser is started");
        return true;
    }
    return StartBrowser(std::string(url));
}

void SetUrlOpenerForTests(std::function<bool(std::string_view)> opener) { TestOpener() = std::move(opener); }

}  // namespace lg
