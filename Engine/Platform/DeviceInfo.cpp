/*
 * Describes the machine from sysfs, uname and SDL. The model text and adapter values are read
 * once, at the first Current call without an override, and kept; the rest is filled in at each
 * call. One mutex guards the override and the renderer name, and Current holds it throughout, so
 * the setters wait until it is done.
 */
#include "Engine/Platform/DeviceInfo.h"

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_platform.h>
#include <sys/utsname.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "Engine/Render/Viewport.h"

namespace lg {
namespace {

std::mutex gMutex;
std::optional<DeviceInfo> gOverride;
std::string gRendererName = "software";  // headless draws on a software surface

std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // A file that is missing or cannot be opened leaves the line empty, which ParseNumber in turn
    // reads as 0.
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

/// "0x8086" or "4096"; 0 when it does not parse.
long long ParseNumber(const std::string& text) {
    std::string_view s = text;
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // from_chars does not accept a "0x" prefix, so it is cut off and only selects the base.
        s.remove_prefix(2);
        base = 16;
    }
    long long value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // The whole text must be used up: "0x8086" gives 32902, while "12ab" and an empty text give 0.
    return ec == std::errc() && p == s.data() + s.size() ? value : 0;
}

struct MachineValues {
    std::string model;
    int graphicsMemoryMB = 0;
    int graphicsVendorId = 0;
};

/// The first display adapter the kernel lists: its vendor id, and its video
/// memory where the driver tells it (amdgpu does; most others do not).
void ReadGraphicsAdapter(MachineValues& out) {
    std::error_code ec;
    for (int card = 0; card < 8; ++card) {
        const std::filesystem::path device = "/sys/class/drm/card" + std::to_string(card) + "/device";
        // Card numbers may have gaps, so a missing one is passed over rather than ending the
        // search.
        if (!std::filesystem::exists(device / "vendor", ec)) continue;
        out.graphicsVendorId = int(ParseNumber(ReadLine(device / "vendor")));
        const long long vram = ParseNumber(ReadLine(device / "mem_info_vram_total"));
        // The file counts bytes: 8589934592 becomes 8192 MB. Less than one whole MB becomes 0.
        out.graphicsMemoryMB = int(vram / (1024 * 1024));
        return;
    }
}

MachineValues ReadMachine() {
    MachineValues m;
    const std::string vendor = ReadLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = ReadLine("/sys/devices/virtual/dmi/id/product_name");
    // The space is added only when both parts exist, so a lone vendor or product stands without a
    // stray blank.
    m.model = vendor.empty() ? product : (product.empty() ? vendor : vendor + " " + product);
    // With neither text readable, the system and hardware names from uname stand in, such as
    // "Linux x86_64".
    if (m.model.empty()) {
        utsname u{};
        m.model = uname(&u) == 0 ? std::string(u.sysname) + " " + u.machine : SDL_GetPlatform();
    }
    ReadGraphicsAdapter(m);
    return m;
}

}  // namespace

DeviceInfo Device::Current() {
    std::lock_guard lock(gMutex);
    // The override replaces the whole record, the screen size included, and the machine is not
    // read for it.
    if (gOverride) return *gOverride;
    static const MachineValues machine = ReadMachine();
    DeviceInfo info;
    info.model = machine.model;
    info.processorCount = SDL_GetCPUCount();
    info.systemMemoryMB = SDL_GetSystemRAM();
    info.graphicsMemoryMB = machine.graphicsMemoryMB;
    info.graphicsVendorId = machine.graphicsVendorId;
    info.graphicsDeviceName = gRendererName;
    const WindowSize window = Screen::Current().window;
    info.screenWidth = window.width;
    info.screenHeight = window.height;
    return info;
}

void Device::SetRendererName(std::string name) {
    std::lock_guard lock(gMutex);
    gRendererName = std::move(name);
}

void Device::SetOverrideForTests(std::optional<DeviceInfo> info) {
    std::lock_guard lock(gMutex);
    gOverride = std::move(info);
}

}  // namespace lg
