#pragma once
// A sound loaded by resource path (WAV or OGG). Its name is the file name
// without folder and extension; sounds are played by that name.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace lg {

class AudioClip {
public:
    static constexpr const char* kKind = "a sound";
    static std::vector<std::string> Extensions() { return {".ogg", ".wav"}; }
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file,
                                               const std::string& resourcePath, std::string& error);
    ~AudioClip();

    const std::string& Name() const { return mName; }
    const std::string& Path() const { return mPath; }
    /// Decoded samples; null while the game runs silent.
    Mix_Chunk* Chunk() const { return mChunk; }

private:
    AudioClip() = default;
    std::string mName;
    std::string mPath;
    Mix_Chunk* mChunk = nullptr;
};

}  // namespace lg
