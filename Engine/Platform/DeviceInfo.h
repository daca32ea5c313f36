#pragma once
// What the machine tells about itself: the model text, processor count,
// system and graphics memory, the graphics vendor and renderer, and the
// screen size. On a phone these come from the system; on the desktop from
// SDL and the machine's own files (Linux sysfs), each read once. A value the
// machine does not tell is 0 or empty, never a guess.

#include <optional>
#include <string>

namespace lg {

struct DeviceInfo {
    std::string model;              // e.g. "LENOVO 20XW", or a phone's model text
    int processorCount = 0;         // logical processors
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;       // 0: the machine does not tell
    int graphicsVendorId = 0;       // PCI vendor id (0x8086 is Intel); 0: unknown
    std::string graphicsDeviceName; // the renderer that draws the frames
    int screenWidth = 0;            // pixels of the game's screen (the window on the desktop)
    int screenHeight = 0;
};

class Device {
public:
    /// This machine's values, the screen size as of now.
    static DeviceInfo Current();
    /// The platform names the renderer it draws with ("opengl", "software").
    static void SetRendererName(std::string name);
    /// Tests and tools pretend to be another device; none restores the machine.
    static void SetOverrideForTests(std::optional<DeviceInfo> info);
};

}  // namespace lg
