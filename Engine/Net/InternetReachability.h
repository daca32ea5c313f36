#pragma once
// Whether the device can reach the internet, asked by screens that wait for
// the network before they go on.
//
// By default the answer is "reachable": a desktop or a test machine is
// online as far as the game can tell. Two things can change that:
//
//   - a source set in code answers instead (tests, tools: offline, then online);
//   - ProbeHost checks one host in the background, every few seconds, and
//     the answer is its latest finding. The host counts as reached when a
//     connection opens or is refused: a refusal comes from the host, so the
//     network is there even when the service behind it is down. Only a name
//     that does not resolve, a route that fails or a connection that times
//     out make the answer "not reachable". Until the first finding the answer
//     stays "reachable".
//
// Asked on the main thread; the probe's thread never calls into the game.

#include <functional>
#include <string>
#include <string_view>

namespace lg {

class InternetReachability {
public:
    static bool IsReachable();

    /// `source` answers every IsReachable until replaced; an empty one
    /// restores the probe's finding or the default.
    static void SetSource(std::function<bool()> source);

    /// Probes the host (and port) of an http or https address every
    /// `intervalSeconds`, each attempt given `timeoutSeconds`. A second call
    /// replaces the first. False (one warning) for an address without a host.
    static bool ProbeHost(std::string_view url, float intervalSeconds = 5.0f, float timeoutSeconds = 3.0f);
    /// Stops the probe and forgets its finding.
    static void StopProbe();
    /// Whether the probe has a finding yet (tests).
    static bool ProbeHasFinding();

    /// The host and port an address names ("https://a.example:8443/x" gives
    /// "a.example" and 8443; http is port 80, https 443). False without a host.
    static bool SplitHostPort(std::string_view url, std::string& host, int& port);
};

}  // namespace lg
