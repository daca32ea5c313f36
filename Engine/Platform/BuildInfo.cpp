/*
 * Serves the build's identity strings from compile-time macros, with defaults where the build
 * defines none; only the id can be replaced at run time.
 */
#include "Engine/Platform/BuildInfo.h"

#ifndef LG_BUILD_ID
#define LG_BUILD_ID "dev"
#endif
#ifndef LG_PACKAGE_ID
#define LG_PACKAGE_ID "com.lineguard.game"
#endif
#ifndef LG_PRODUCT_NAME
#define LG_PRODUCT_NAME "Line Guard"
#endif

namespace lg {
namespace {
std::string& Override() {
    static std::string id;
    return id;
}
}  // namespace

const std::string& BuildInfo::Id() {
    static const std::string builtIn = LG_BUILD_ID;
    // While an override is set this refers to the stored string itself, so a later OverrideId
    // changes the text behind the reference.
    return Override().empty() ? builtIn : Override();
}

void BuildInfo::OverrideId(std::string id) { Override() = std::move(id); }

const std::string& BuildInfo::PackageIdentifier() {
    static const std::string id = LG_PACKAGE_ID;
    return id;
}

const std::string& BuildInfo::ProductName() {
    static const std::string name = LG_PRODUCT_NAME;
    return name;
}

}  // namespace lg
