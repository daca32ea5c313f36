#pragma once
// Reads the screen-name map: a JSON text asset of the shape
//   { "ConfigInfo": [ { "Key": "UIMain", "Value": "UIForms/UIMain" }, ... ] }
// into one map from screen name to template path.

#include <map>
#include <stdexcept>
#include <string>

namespace lg {

/// The map could not be read, or names a screen twice.
class JsonAnlysisException : public std::runtime_error {
public:
    explicit JsonAnlysisException(const std::string& message) : std::runtime_error(message) {}
};

class ConfigManagerByJson {
public:
    /// Replaces AppString with the pairs of the asset at jsonPath, in document
    /// order. Throws JsonAnlysisException when the asset cannot be loaded or
    /// parsed, or at a name given twice (the pairs before it stay).
    explicit ConfigManagerByJson(const std::string& jsonPath);

    static std::map<std::string, std::string>& AppString();
    int GetAppSettingMaxNumber() const { return int(AppString().size()); }
};

}  // namespace lg
