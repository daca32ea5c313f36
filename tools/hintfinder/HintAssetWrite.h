#pragma once
// Stores one hint record in a hint asset file: in place of the record of the
// same level, or added; the records sorted by LvName; the file replaced
// whole (never half-written). A file with a record it cannot read is left
// alone, so writing never drops a designer's hint.

#include <filesystem>
#include <string>

#include "Game/Hint/LvTipCfg.h"

namespace lg::hintfinder {

/// False with `error` when the file is missing, damaged or cannot be written.
bool StoreHint(const std::filesystem::path& file, const LvTipCfg& record, std::string& error);

}  // namespace lg::hintfinder
