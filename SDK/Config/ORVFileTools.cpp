#include "SDK/Config/ORVFileTools.h"

#include <fmt/format.h>

#include "Engine/Net/BlockingGet.h"
#include "Engine/Core/Resources.h"
#include "Framework/Config/BlankText.h"
#include "SDK/ORVDebugger.h"

namespace lg {
namespace {

bool KeepsInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

std::string PercentEncode(std::string_view path) {
    std::string out;
    for (unsigned char c : path) out += KeepsInUrl(c) ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    return out;
}

}  // namespace

std::string ORVFileTools::DataPath() {
    const auto& roots = Resources::Roots();
    return roots.empty() ? std::string(kBlankText) : roots.front().generic_string();
}

std::string ORVFileTools::GetFileURL(const std::string& fileName) {
    return std::string(kScheme) + PercentEncode(DataPath() + std::string(kSeparator) + fileName);
}

std::string ORVFileTools::WebRequestFile(const std::string& fileName) {
    const std::string url = GetFileURL(fileName);
    ORVDebugger::LogError("reading a file through its URL: {}", url);
    BlockingGetLimits limits;
    limits.timeout = kTimeout;
    limits.maxBytes = kMaxBytes;
    limits.schemes = "file";
    BlockingGetResult result = BlockingGet(url, limits);
    if (!result.ok) {
        ORVDebugger::LogError("cannot read {}: {}", url, result.error);
        return std::string(kBlankText);
    }
    return std::move(result.body);
}

}  // namespace lg
