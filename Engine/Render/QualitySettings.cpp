/*
 * Holds one process-wide set of quality values. The setters and preset switches bring their input
 * into range, write the values and raise the version only when something differs, so a reader can
 * compare versions instead of values. ParticleCap applies the particle budget for the particle
 * systems.
 */
#include "Engine/Render/QualitySettings.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

// The order of this list is the public preset index, and kStartLevel counts on it too. A value not
// set here keeps its struct default, so changing a default also changes the presets that leave it
// alone.
std::vector<QualityPreset> MakePresets() {
    QualityValues low;
    low.pixelLightCount = 2;
    low.masterTextureLimit = 1;
    low.antiAliasing = 0;
    low.softParticles = false;
    low.realtimeReflectionProbes = false;
    low.billboardsFaceCameraPosition = false;
    low.shadows = ShadowQuality::Disable;
    low.vSyncCount = 0;
    low.particleBudget = 0.5f;

    QualityValues mid;  // the struct's defaults are the middle ground
    QualityValues high;
    high.antiAliasing = 8;
    high.softParticles = true;
    high.shadows = ShadowQuality::All;
    return {{"Low", low}, {"Mid", mid}, {"High", high}};
}

constexpr int kStartLevel = 2;

struct State {
    int level = kStartLevel;
    QualityValues values = MakePresets()[kStartLevel].values;
    uint64_t version = 1;
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& S() {
    static State state;
    return state;
}

// Changes one value but not the level, so Level can name a preset whose values have since been
// altered.
template <typename T>
void Set(T QualityValues::*field, T value) {
    State& s = S();
    if (s.values.*field == value) return;
    s.values.*field = value;
    ++s.version;
}

}  // namespace

const std::vector<QualityPreset>& QualitySettings::Presets() {
    static const std::vector<QualityPreset> presets = MakePresets();
    return presets;
}

int QualitySettings::Level() { return S().level; }

bool QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const auto& presets = Presets();
    if (index < 0 || index >= int(presets.size())) {
        Log::Warn("Quality: there is no preset {} (0 to {}); the settings stay", index, int(presets.size()) - 1);
        return false;
    }
    State& s = S();
    s.level = index;
    // Compares values, not indices: choosing the current preset again undoes single changes, and
    // does not raise the version if there were none.
    if (!(s.values == presets[size_t(index)].values)) {
        s.values = presets[size_t(index)].values;
        ++s.version;
    }
    return true;
}

const QualityValues& QualitySettings::Current() { return S().values; }
void QualitySettings::SetPixelLightCount(int count) { Set(&QualityValues::pixelLightCount, std::max(count, 0)); }
void QualitySettings::SetMasterTextureLimit(int limit) { Set(&QualityValues::masterTextureLimit, std::max(limit, 0)); }
void QualitySettings::SetAntiAliasing(int samples) { Set(&QualityValues::antiAliasing, std::max(samples, 0)); }
void QualitySettings::SetSoftParticles(bool on) { Set(&QualityValues::softParticles, on); }
void QualitySettings::SetRealtimeReflectionProbes(bool on) { Set(&QualityValues::realtimeReflectionProbes, on); }
void QualitySettings::SetBillboardsFaceCameraPosition(bool on) {
    Set(&QualityValues::billboardsFaceCameraPosition, on);
}
void QualitySettings::SetShadows(ShadowQuality shadows) { Set(&QualityValues::shadows, shadows); }
void QualitySettings::SetVSyncCount(int count) { Set(&QualityValues::vSyncCount, std::clamp(count, 0, 4)); }
void QualitySettings::SetParticleBudget(float share) {
    // A NaN would pass through the clamp and never equal itself, so each call would count as a
    // change; non-finite shares become the full budget.
    Set(&QualityValues::particleBudget, std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f);
}

uint64_t QualitySettings::Version() { return S().version; }

int QualitySettings::ParticleCap(int maxParticles) {
    if (maxParticles <= 0) return 0;
    const float budget = S().values.particleBudget;
    // Returns the count untouched, with no detour through float, which cannot hold every large
    // int.
    if (budget >= 1.0f) return maxParticles;
    // At least one particle survives any budget above nothing, so an effect still shows.
    const int cap = int(std::ceil(float(maxParticles) * budget));
    // At a budget of 0.5, 500 particles become 250 and 3 become 2, as 1.5 is rounded up. A zero
    // budget gives none.
    return budget > 0.0f ? std::max(cap, 1) : 0;
}

void QualitySettings::ResetForTests() { S() = State{}; }

}  // namespace lg
