#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/Platform.h"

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

private:
    WindowSize mSize;
    std::shared_ptr<ScriptedInput> mInput;
};

}  // namespace

std::unique_ptr<Platform> CreateHeadlessPlatform(WindowSize size) {
    return std::make_unique<HeadlessPlatform>(size);
}

}  // namespace lg
