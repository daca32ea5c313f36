#pragma once
// Vibration through the SDK front, and share and vibration through the
// native tool object (opened on first use). A failing native call is one
// error line: a missing tool never stops the caller.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lg {

class NativeObject;

class NativeTool {
public:
    /// Vibrates through the SDK front; the bridge turns type and intensity into a length.
    static void Shake(int pType, float pIntensity);
    /// Keeps `pResultDel` as the share-result callback, then shares.
    static void Share(const std::string& pTitle, const std::string& pUrl, std::function<void(bool)> pResultDel);
    /// Sends the address (not the title) to the tool's share method, then tells the
    /// kept callback true; false when the tool could not be had or failed.
    static void mShare(const std::string& pTitle, const std::string& pUrl);
    /// Vibrates for a number of milliseconds through the tool.
    static void mShake(int64_t mMilliSeconds);

    /// Forgets the tool object and the callback (tests).
    static void ResetForTests();

private:
    static std::shared_ptr<NativeObject> Tool();
    static inline std::function<void(bool)> sShareResult;
    static inline std::shared_ptr<NativeObject> sTool;
};

}  // namespace lg
