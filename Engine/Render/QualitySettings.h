#pragma once
// The rendering quality switches and the named presets they come in. Code
// sets single switches or switches to a preset by index; the renderer
// applies what it has a meaning for (vertical sync in the window, the
// particle budget in every particle system) and the rest is kept as set, so
// a renderer that gains lights, shadows or multisampling finds them here.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace lg {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

/// The defaults are the middle preset.
struct QualityValues {
    int pixelLightCount = 4;
    int masterTextureLimit = 0;         // mip levels dropped from every texture
    int antiAliasing = 2;               // multisampling samples; 0 is off
    bool softParticles = false;
    bool realtimeReflectionProbes = true;
    bool billboardsFaceCameraPosition = true;
    ShadowQuality shadows = ShadowQuality::HardOnly;
    int vSyncCount = 2;                 // display refreshes a frame waits for; 0: none
    float particleBudget = 1.0f;        // share of each particle system's maxParticles

    bool operator==(const QualityValues&) const = default;
};

struct QualityPreset {
    std::string name;
    QualityValues values;
};

class QualitySettings {
public:
    /// The presets, by index: 0 "Low", 1 "Mid", 2 "High".
    static const std::vector<QualityPreset>& Presets();
    /// The index of the last preset switched to (the start is "High").
    static int Level();
    /// Switches every value to the preset's. `applyExpensiveChanges` is
    /// accepted for callers that pass it; nothing here is costly to apply.
    /// An index outside the presets is one warning and changes nothing.
    static bool SetQualityLevel(int index, bool applyExpensiveChanges = false);

    static const QualityValues& Current();
    static void SetPixelLightCount(int count);
    static void SetMasterTextureLimit(int limit);
    static void SetAntiAliasing(int samples);
    static void SetSoftParticles(bool on);
    static void SetRealtimeReflectionProbes(bool on);
    static void SetBillboardsFaceCameraPosition(bool on);
    static void SetShadows(ShadowQuality shadows);
    static void SetVSyncCount(int count);
    static void SetParticleBudget(float share);

    /// Rises with every change, so a renderer re-applies only after one.
    static uint64_t Version();
    /// The particles a system with `maxParticles` may keep alive under the budget.
    static int ParticleCap(int maxParticles);

    /// Back to the start values.
    static void ResetForTests();
};

}  // namespace lg
