/*
 * Turns hardware values into a tier and the tier into rendering settings. The rating is a chain of
 * early returns over a DeviceInfo, so it can be tried with made-up values. One way of applying it
 * hands a caller's preset number to the engine, the other sets the switches itself.
 */
#include "SDK/Device/DevicePerformanceUtil.h"

#include "Engine/Render/QualitySettings.h"

namespace lg {

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    return GetDevicePerformanceLevel(Device::Current());
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel(const DeviceInfo& device) {
    using L = DevicePerformanceLevel;
    // This and the processor test come first and overrule memory: 4 processors with 8000 MB of
    // both kinds still rate Low.
    if (device.graphicsVendorId == kIntelVendorId) return L::Low;
    if (device.processorCount <= 4) return L::Low;
    const int graphics = device.graphicsMemoryMB;
    const int system = device.systemMemoryMB;
    // The one branch that can give High: 6000 MB of graphics with 8000 MB of system memory is
    // High, while 5999 with 8000 falls through to the last line and is Mid.
    if (graphics >= 6000) {
        if (system >= 8000) return L::High;
        if (system >= 4000) return L::Mid;
        return L::Low;
    }
    // Either shortage is enough for Low: 1999 with 8000 is Low, as is 4000 with 3999, while 2000
    // with 4000 is Mid.
    return (graphics < 2000 || system < 4000) ? L::Low : L::Mid;
}

void DevicePerformanceUtil::SetQualitySettings(QualityLevel level) {
    using Q = QualitySettings;
    switch (level) {
        case QualityLevel::High:
            Q::SetPixelLightCount(4);
            Q::SetAntiAliasing(8);
            Q::SetSoftParticles(true);
            Q::SetRealtimeReflectionProbes(true);
            Q::SetBillboardsFaceCameraPosition(true);
            Q::SetShadows(ShadowQuality::All);
            Q::SetVSyncCount(2);
            break;
        case QualityLevel::Mid:
            Q::SetPixelLightCount(4);
            Q::SetAntiAliasing(2);
            Q::SetSoftParticles(false);
            Q::SetRealtimeReflectionProbes(true);
            Q::SetBillboardsFaceCameraPosition(true);
            Q::SetShadows(ShadowQuality::HardOnly);
            Q::SetVSyncCount(2);
            break;
        case QualityLevel::Low:
            Q::SetPixelLightCount(2);
            Q::SetMasterTextureLimit(1);
            Q::SetAntiAliasing(0);
            Q::SetSoftParticles(false);
            Q::SetRealtimeReflectionProbes(false);
            Q::SetBillboardsFaceCameraPosition(false);
            Q::SetShadows(ShadowQuality::Disable);
            Q::SetVSyncCount(0);
            break;
    }
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int lowQuality, int midQuality, int highQuality) {
    // Starting from the low preset keeps the value defined even if no case matches.
    int preset = lowQuality;
    switch (GetDevicePerformanceLevel()) {
        case DevicePerformanceLevel::Low: preset = lowQuality; break;
        case DevicePerformanceLevel::Mid: preset = midQuality; break;
        case DevicePerformanceLevel::High: preset = highQuality; break;
    }
    QualitySettings::SetQualityLevel(preset, true);
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
    // The cast goes by number, so both enums must keep the same values for their tiers.
    SetQualitySettings(QualityLevel(int(GetDevicePerformanceLevel())));
}

}  // namespace lg
