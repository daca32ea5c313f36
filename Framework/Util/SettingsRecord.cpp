/*
 * Fills a registered record from a JSON asset and turns each failure it detects into a log line
 * and a false result.
 */
#include "Framework/Util/SettingsRecord.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Template/FieldCodec.h"
#include "Engine/Template/LoadContext.h"

namespace lg {

bool ReadSettingsRecord(std::string_view path, void* record, std::type_index type) {
    // Checked apart from loading, so that an absent file is only a warning while an unreadable one
    // is an error.
    if (!Resources::Exists<JsonAsset>(path)) {
        Log::Warn("Settings '{}' not found; its defaults are used", path);
        return false;
    }
    std::string error;
    auto asset = Resources::Load<JsonAsset>(path, &error);
    if (!asset) {
        Log::Error("{}; its defaults are used", error);
        return false;
    }
    // A copy, because erasing the comment key would otherwise change the loaded asset itself.
    Json values = asset->json;
    if (values.is_object()) values.erase("comment");
    LoadContext ctx;
    ctx.source = asset->path;
    try {
        ReadRecord(values, record, type, ctx);
    } catch (const TemplateError& e) {
        Log::Error("{}; its defaults are used", e.what());
        return false;
    }
    return true;
}

}  // namespace lg
