#include "Framework/Config/TestExcel.h"

#include <string>

#include "Engine/Template/Register.h"
#include "Framework/Config/ConfigManager.h"

namespace lg {

void TestExcel::OnCreate() {
    // A failure is logged by the loader; a try-out scene goes on without tables.
    (void)ConfigManager::LoadConfig(std::string(ConfigSettings::kRawFilesFolder) + kFileName);
}

void TestExcel::DefineType(TypeBuilder<TestExcel>&) {}

LG_REGISTER_COMPONENT(TestExcel) { TestExcel::DefineType(t); }

}  // namespace lg
