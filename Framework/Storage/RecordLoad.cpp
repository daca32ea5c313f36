/*
 * Logs what was wrong with a stored record and keeps a copy of the save file. Neither function
 * touches the record itself. Both must run before the caller saves, or the copy would already hold
 * the new data.
 */
#include "Framework/Storage/RecordLoad.h"

#include "Engine/Core/Log.h"

namespace lg {

void ReportDamagedRecord(SavePackage& store, std::string_view recordName, const std::string& error) {
    std::string copyError;
    // A failed copy changes only the message; loading goes on either way.
    if (std::optional<std::filesystem::path> copy = store.KeepCopy(copyError))
        Log::Error("Saved {} could not be read ({}); kept a copy of the save file as {} and started it afresh",
                   recordName, error, copy->filename().string());
    else
        Log::Error("Saved {} could not be read ({}) and no copy could be kept ({}); started it afresh", recordName,
                   error, copyError);
}

void ReportRepairedRecord(SavePackage& store, std::string_view recordName, const std::vector<std::string>& problems) {
    // Two problems give two warnings and one summary line. The summary is an error only when no
    // copy could be kept.
    for (const std::string& problem : problems) Log::Warn("Saved {}: {}", recordName, problem);
    std::string copyError;
    if (std::optional<std::filesystem::path> copy = store.KeepCopy(copyError))
        Log::Warn("Saved {} had {} damaged field(s); kept a copy of the save file as {}, the rest of the record is kept",
                  recordName, problems.size(), copy->filename().string());
    else
        Log::Error("Saved {} had {} damaged field(s) and no copy could be kept ({}); the rest of the record is kept",
                   recordName, problems.size(), copyError);
}

}  // namespace lg
