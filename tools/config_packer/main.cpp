// config_packer: builds the binary config table file from its sheet sources.
//
//   config_packer --sheets Resources/Config --out build/Generated/Resources/Config/ConfigData.bytes
//
// Every problem is printed as "file:line: what"; the exit code is 1 when
// there was any, and the old output stays as it was.

#include <CLI/CLI.hpp>

#include <cstdio>

#include "Engine/Storage/AtomicFile.h"
#include "tools/config_packer/ConfigSheets.h"

int main(int argc, char** argv) {
    CLI::App app{"Packs the config sheets (TSV) into the game's binary table file."};
    std::string sheets, out;
    app.add_option("--sheets", sheets, "Folder of the sheet sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The table file to write")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    std::vector<std::string> errors;
    std::optional<std::vector<uint8_t>> bytes = lg::tools::PackConfigFolder(sheets, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "config_packer: %s\n", e.c_str());
    if (!bytes) return 1;

    std::filesystem::path target(out);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string error;
    if (!lg::AtomicFile::Write(target, std::string(bytes->begin(), bytes->end()), error)) {
        std::fprintf(stderr, "config_packer: cannot write %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
