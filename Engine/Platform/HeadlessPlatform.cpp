/*
 * Runs without a display: pumping events and presenting do nothing, and one ScriptedInput, shared
 * with whoever asks for the input source, feeds the world. A software render device comes into
 * being on the first Device() call.
 */
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/Platform.h"
#include "Engine/RenderBackend/RenderDevice.h"

namespace lg {
namespace {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(WindowSize size) : mSize(size), mInput(std::make_shared<ScriptedInput>()) {}
    bool IsHeadless() const override { return true; }
    bool PumpEvents() override { return true; }
    void Present() override {}
    WindowSize Size() const override { return mSize; }
    std::shared_ptr<InputSource> MakeInputSource() override { return mInput; }
    RenderDevice* Device() override {
        // Made only when a frame is drawn (screenshots), so runs that never look pay nothing.
        if (!mDevice && !mDeviceFailed) {
            mDevice = CreateSoftwareRenderDevice(mSize);
            // Remembers the failure, so later calls return null at once instead of trying to
            // create the device again each time.
            mDeviceFailed = !mDevice;
        }
        return mDevice.get();
    }

private:
    WindowSize mSize;
    std::unique_ptr<RenderDevice> mDevice;
    bool mDeviceFailed = false;
    std::shared_ptr<ScriptedInput> mInput;
};

}  // namespace

std::unique_ptr<Platform> CreateHeadlessPlatform(WindowSize size) {
    return std::make_unique<HeadlessPlatform>(size);
}

}  // namespace lg
