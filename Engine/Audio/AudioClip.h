#pragma once
// A sound loaded by resource path (WAV or OGG). Its name is the file name
// without folder and extension; sounds are played by that name.
//
// Loading only checks the file's header, so start-up never waits for the
// samples. Short clips (effects) are decoded ahead on a background thread
// that runs only while the core is otherwise idle, in the order they were
// loaded; the first play of one not decoded yet decodes it (or waits for
// the decoding under way). Long clips are decoded only when asked for
// (Chunk): a looping source plays its clip through MusicPlayer, which
// streams it (Music) until the decoder has decoded it whole. Nothing is
// decoded before the audio device is open (the samples take its format).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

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
    /// Decoded samples (decoded now, or waited for, on first need); null
    /// while the device is not open or when the file does not decode.
    Mix_Chunk* Chunk() const;
    /// The clip as a stream the mixer decodes while it plays; null while
    /// the device is not open or when the file does not open.
    Mix_Music* Music() const;
    const std::filesystem::path& File() const { return mFile; }
    /// Clips from this many bytes up are not decoded ahead.
    static constexpr uintmax_t kDecodeAheadBelow = 32 * 1024;

    /// Waits for the background decoding to stop (before the device closes).
    static void StopDecoding();
    /// Whether every clip queued for decoding ahead has been decoded. A
    /// program that runs frames back to back (a benchmark) leaves the
    /// decoder no idle time: it may wait for this, as a paced game does
    /// (false while the device is being opened).
    static bool DecodedAhead();
    /// Decodes `clip` whole in the decoder's turn, for MusicPlayer.
    static void QueueLoopDecoding(const std::shared_ptr<const AudioClip>& clip);
    /// The device opened: the decoder may start (AudioDevice).
    static void DeviceOpened();

private:
    friend class ClipDecoder;
    AudioClip() = default;
    void Decode() const;

    std::string mName;
    std::string mPath;
    std::filesystem::path mFile;
    mutable std::mutex mMutex;
    mutable Mix_Chunk* mChunk = nullptr;
    mutable bool mDecoded = false;
    // Apart from mMutex, so that opening the stream never waits for a decoding.
    mutable std::mutex mStreamMutex;
    mutable Mix_Music* mMusic = nullptr;
    mutable bool mOpened = false;  // Music was tried
};

}  // namespace lg
