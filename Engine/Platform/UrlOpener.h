#pragma once
// Opens a web page in the user's browser, or a mail link in the mail
// program. Only http and https addresses open as pages and only mailto
// links as mail; anything else (a file, a script scheme, an option-like
// text) is refused with one warning. The browser is started through `xdg-open` with
// the address as its one argument, never through a shell, so no character
// of the address can become a command. Headless (no window) nothing is
// started: one line is logged and the answer is true. A test opener, when
// set, takes every accepted address and link instead.

#include <functional>
#include <string>
#include <string_view>

namespace lg {

/// True when the address is accepted and the browser (or the test opener) took it.
bool OpenUrl(std::string_view url);
/// Takes the accepted addresses instead of the browser; an empty function restores it.
void SetUrlOpenerForTests(std::function<bool(std::string_view)> opener);
/// Whether `url` is an http or https address with a host and no blanks or control characters.
bool IsWebUrl(std::string_view url);

/// Opens a mailto link the way OpenUrl opens a page; true when it was accepted and taken.
bool OpenMailLink(std::string_view link);
/// Whether `link` is "mailto:" with an address (something@something before
/// any '?') and no blanks or control characters: its parts must come percent-encoded.
bool IsMailLink(std::string_view link);
/// Every byte but the unreserved characters (letters, digits, - . _ ~) and
/// those in `keep` as %XX, so a text can stand inside an address or a link.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace lg
