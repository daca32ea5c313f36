#include "Engine/Audio/MusicPlayer.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Core/Log.h"

namespace lg {
namespace {

/// What the game asks for (any thread, under S().mutex).
struct Wish {
    const void* owner = nullptr;
    std::shared_ptr<const AudioClip> clip;  // none: silence
    uint64_t generation = 0;                // one more at each Play and Stop
    bool prepared = false;                  // its stream opened (or found not needed)
    Mix_Music* stream = nullptr;
};

/// What the audio thread plays (its own; no lock).
struct Playback {
    enum class Mode { Off, Stream, Memory };
    Mode mode = Mode::Off;
    uint64_t generation = 0;
    std::shared_ptr<const AudioClip> clip;       // kept alive while its stream plays
    std::shared_ptr<const LoopSamples> samples;  // Memory
    size_t frame = 0;                            // into the track, of the next frame to give
};

/// The player's state. Never destroyed: the audio thread may still call
/// in while the process's statics go (the game leaves the device open).
struct Shared {
    std::mutex mutex;
    Wish wish;  // under mutex
    bool attached = false;
    int frameBytes = 4;
    /// Decoded tracks, the latest last (under mutex).
    std::deque<std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const LoopSamples>>> decoded;
    std::atomic<int> volume{MIX_MAX_VOLUME};
    std::atomic<bool> fromMemory{false};
    Playback now;  // the audio thread's
};
Shared& S() {
    static Shared* shared = new Shared;
    return *shared;
}

std::shared_ptr<const LoopSamples> FindDecoded(const std::shared_ptr<const AudioClip>& clip) {
    for (const auto& [decodedClip, samples] : S().decoded)
        if (decodedClip.lock() == clip) return samples;
    return nullptr;
}

/// The music hook: the track from memory, at the music volume, into the
/// buffer the mixer has just set to silence (its channels are added after).
void SDLCALL FromMemory(void*, Uint8* stream, int len) {
    const LoopSamples* loop = S().now.samples.get();
    if (!loop || loop->frames == 0) return;
    const int volume = S().volume.load(std::memory_order_relaxed);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const size_t frames = size_t(len) / size_t(S().frameBytes);
    const int channels = loop->channels;
    const int16_t* in = loop->samples.data();
    size_t at = S().now.frame;
    // As the mixer scales its own music: (sample * volume) / 128, truncated.
    auto Scaled = [volume](int16_t s) {
        return volume == MIX_MAX_VOLUME ? s : int16_t(int(s) * volume / MIX_MAX_VOLUME);
    };
    for (size_t f = 0; f < frames; ++f) {
        if (loop->dualMono) {
            const int16_t s = Scaled(in[at]);
            for (int c = 0; c < channels; ++c) *out++ = s;
        } else {
            for (int c = 0; c < channels; ++c) *out++ = Scaled(in[at * size_t(channels) + size_t(c)]);
        }
        if (++at == loop->frames) at = 0;
    }
    S().now.frame = at;
}

void StopNow(const MixerLibrary& mix) {
    if (S().now.mode == Playback::Mode::Stream) mix.haltMusic();
    if (S().now.mode == Playback::Mode::Memory) mix.hookMusic(nullptr, nullptr);
    S().now = Playback{};
    S().fromMemory = false;
}

void PlayFromMemory(const MixerLibrary& mix, std::shared_ptr<const LoopSamples> samples, size_t frame) {
    S().now.samples = std::move(samples);
    S().now.frame = frame % S().now.samples->frames;
    S().now.mode = Playback::Mode::Memory;
    mix.hookMusic(&FromMemory, nullptr);
    S().fromMemory = true;
}

/// After each mixed buffer, on the audio thread: counts the stream's
/// frames, then starts, stops or hands over what the game asked for; the
/// next buffer plays it.
void SDLCALL AfterBuffer(void*, Uint8*, int len) {
    const MixerLibrary& mix = *Mixer();
    if (S().now.mode == Playback::Mode::Stream) S().now.frame += size_t(len) / size_t(S().frameBytes);
    std::lock_guard lock(S().mutex);
    if (S().wish.generation != S().now.generation && S().wish.prepared) {
        StopNow(mix);
        S().now.generation = S().wish.generation;
        S().now.clip = S().wish.clip;
        if (!S().now.clip) return;
        if (auto samples = FindDecoded(S().now.clip); samples && samples->frames) {
            PlayFromMemory(mix, std::move(samples), 0);
        } else if (S().wish.stream) {
            mix.volumeMusic(S().volume);
            mix.playMusic(S().wish.stream, -1);
            S().now.mode = Playback::Mode::Stream;
            S().now.frame = 0;
        }
    } else if (S().now.mode == Playback::Mode::Stream) {
        if (auto samples = FindDecoded(S().now.clip); samples && samples->frames) {
            // The stream looped seamlessly every `frames` frames: memory
            // goes on exactly where it is.
            mix.haltMusic();
            PlayFromMemory(mix, std::move(samples), S().now.frame);
        }
    }
}

/// Opens the stream the wish of `generation` needs and queues its decoding
/// (main or loader thread; never under S().mutex, as it calls the mixer).
void Prepare(uint64_t generation) {
    std::shared_ptr<const AudioClip> clip;
    {
        std::lock_guard lock(S().mutex);
        if (S().wish.generation != generation || S().wish.prepared) return;
        clip = S().wish.clip;
        if (!clip || FindDecoded(clip)) {
            S().wish.prepared = true;
            return;
        }
    }
    Mix_Music* stream = clip->Music();
    // A track that does not open says so once; it is not decoded either.
    if (stream) AudioClip::QueueLoopDecoding(clip);
    std::lock_guard lock(S().mutex);
    if (S().wish.generation != generation) return;
    S().wish.stream = stream;
    S().wish.prepared = true;
}

}  // namespace

void MusicPlayer::Play(const void* owner, std::shared_ptr<const AudioClip> clip, float volume) {
    uint64_t generation;
    {
        std::lock_guard lock(S().mutex);
        S().wish = Wish{owner, std::move(clip), S().wish.generation + 1};
        generation = S().wish.generation;
        S().volume = MixVolume(volume);
    }
    if (AudioDevice::IsOpen())
        Prepare(generation);
    else
        AudioDevice::OpenInBackground();  // sound is wanted; it starts once open
}

void MusicPlayer::Stop(const void* owner) {
    std::lock_guard lock(S().mutex);
    if (S().wish.owner != owner || !S().wish.clip) return;
    S().wish = Wish{nullptr, nullptr, S().wish.generation + 1, true};
}

void MusicPlayer::SetVolume(const void* owner, float volume) {
    {
        std::lock_guard lock(S().mutex);
        if (S().wish.owner != owner) return;
    }
    S().volume = MixVolume(volume);
    // The stream's volume is the mixer's; memory reads S().volume.
    if (AudioDevice::IsOpen()) Mixer()->volumeMusic(S().volume);
}

bool MusicPlayer::IsPlaying() {
    if (!AudioDevice::IsOpen()) return false;
    std::lock_guard lock(S().mutex);
    return S().wish.clip && S().wish.prepared && (S().wish.stream || FindDecoded(S().wish.clip));
}

bool MusicPlayer::PlaysFromMemory() { return S().fromMemory; }

void MusicPlayer::Attach() {
    const MixerLibrary& mix = *Mixer();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mix.querySpec(&rate, &format, &channels);
    uint64_t generation;
    {
        std::lock_guard lock(S().mutex);
        S().frameBytes = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
        S().attached = true;
        generation = S().wish.generation;
    }
    mix.setPostMix(&AfterBuffer, nullptr);
    Prepare(generation);
}

void MusicPlayer::Detach() {
    const MixerLibrary& mix = *Mixer();
    // Once these return, the audio thread no longer calls in.
    mix.setPostMix(nullptr, nullptr);
    mix.hookMusic(nullptr, nullptr);
    mix.haltMusic();
    std::lock_guard lock(S().mutex);
    S().now = Playback{};
    S().fromMemory = false;
    S().wish = Wish{nullptr, nullptr, S().wish.generation + 1, true};
    S().decoded.clear();
    S().attached = false;
}

void MusicPlayer::DecodeLoop(const std::shared_ptr<const AudioClip>& clip) {
    int channels = 0;
    {
        std::lock_guard lock(S().mutex);
        // Not wanted any more, or decoded already: nothing to do.
        if (!S().attached || S().wish.clip != clip || FindDecoded(clip)) return;
    }
    const MixerLibrary& mix = *Mixer();
    int rate = 0;
    Uint16 format = 0;
    if (!mix.querySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1) return;
    Mix_Chunk* chunk = mix.LoadChunk(clip->File().string().c_str());
    if (!chunk) {
        Log::Error("{}: not a playable sound ({}); it plays as a stream", clip->Path(), SDL_GetError());
        return;
    }
    auto loop = std::make_shared<LoopSamples>();
    loop->channels = channels;
    loop->frames = chunk->alen / (sizeof(int16_t) * size_t(channels));
    const auto* in = reinterpret_cast<const int16_t*>(chunk->abuf);
    loop->dualMono = channels > 1;
    for (size_t f = 0; f < loop->frames && loop->dualMono; ++f)
        for (int c = 1; c < channels; ++c)
            if (in[f * size_t(channels) + size_t(c)] != in[f * size_t(channels)]) loop->dualMono = false;
    if (loop->dualMono) {
        loop->samples.resize(loop->frames);
        for (size_t f = 0; f < loop->frames; ++f) loop->samples[f] = in[f * size_t(channels)];
    } else {
        loop->samples.assign(in, in + loop->frames * size_t(channels));
    }
    mix.freeChunk(chunk);
    std::lock_guard lock(S().mutex);
    if (!S().attached) return;
    S().decoded.emplace_back(clip, std::move(loop));
    while (S().decoded.size() > kTracksKept) S().decoded.pop_front();
}

}  // namespace lg
