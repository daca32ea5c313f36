#pragma once
// Rates the device into a performance tier from what it tells about itself,
// and applies the rendering quality that suits a tier. Statics only.

#include "Engine/Platform/DeviceInfo.h"

namespace lg {

enum class DevicePerformanceLevel { Low = 0, Mid = 1, High = 2 };
enum class QualityLevel { Low = 0, Mid = 1, High = 2 };

class DevicePerformanceUtil {
public:
    /// The tier of this device.
    static DevicePerformanceLevel GetDevicePerformanceLevel();
    /// The tier of a device with these values: an Intel graphics device or
    /// 4 processors or fewer is Low; with 6000 MB of graphics memory or
    /// more, system memory decides (8000: High, 4000: Mid, less: Low); below
    /// that, under 2000 MB of graphics or 4000 MB of system memory is Low,
    /// the rest Mid.
    static DevicePerformanceLevel GetDevicePerformanceLevel(const DeviceInfo& device);

    /// Sets the quality switches of a tier, one by one (any other value changes nothing).
    static void SetQualitySettings(QualityLevel level);
    /// Rates the device and switches to the quality preset given for its tier.
    static void ModifySettingsBasedOnPerformance(int lowQuality, int midQuality, int highQuality);
    /// Rates the device and sets the switches of the tier of the same number.
    static void ModifySettingsBasedOnPerformance();

    static constexpr int kIntelVendorId = 0x8086;
};

}  // namespace lg
