#include "Engine/Audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <thread>

#include <pthread.h>
#include <sched.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Audio/MusicPlayer.h"
#include "Engine/Core/Log.h"

namespace lg {

/// The one background thread that decodes loaded clips in turn, once the
/// device is open (samples are decoded in its format): effects ahead of
/// their first play, and the music tracks asked for whole, to loop from
/// memory. It holds clips weakly: a clip dropped before its turn is not
/// decoded.
class ClipDecoder {
public:
    static ClipDecoder& Get() {
        static ClipDecoder decoder;
        return decoder;
    }

    void Queue(const std::shared_ptr<const AudioClip>& clip, bool loop) {
        std::lock_guard lock(mMutex);
        mQueue.push_back({clip, loop});
        if (mDeviceOpen && !mThread.joinable()) mThread = std::thread([this] { Run(); });
        mWake.notify_one();
    }

    void DeviceOpened() {
        std::lock_guard lock(mMutex);
        mDeviceOpen = true;
        if (!mQueue.empty() && !mThread.joinable()) mThread = std::thread([this] { Run(); });
    }

    void Stop() {
        {
            std::lock_guard lock(mMutex);
            mQueue.clear();
            mStopping = true;
            mDeviceOpen = false;
            mWake.notify_one();
        }
        if (mThread.joinable()) mThread.join();
        std::lock_guard lock(mMutex);
        mStopping = false;
    }

    ~ClipDecoder() {
        // The device's background opening queues music here: it ends first
        // (at the process's exit this goes before the opener's own static).
        AudioDevice::FinishOpening();
        Stop();
    }

    bool Idle() {
        std::lock_guard lock(mMutex);
        return !mDeviceOpen || (mQueue.empty() && !mBusy);
    }

private:
    void Run() {
        // Only the core's idle time: start-up and frames come first.
        sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
        for (;;) {
            std::shared_ptr<const AudioClip> clip;
            bool loop = false;
            {
                std::unique_lock lock(mMutex);
                mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
                if (mStopping) break;
                clip = mQueue.front().clip.lock();
                loop = mQueue.front().loop;
                mQueue.pop_front();
                mBusy = true;
            }
            if (clip && loop)
                MusicPlayer::DecodeLoop(clip);
            else if (clip)
                clip->Decode();
            std::lock_guard lock(mMutex);
            mBusy = false;
        }
        SDL_TLSCleanup();  // SDL's error text of this thread, which SDL did not start
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    struct Job {
        std::weak_ptr<const AudioClip> clip;
        bool loop;  // the whole track for MusicPlayer, not the clip's own samples
    };
    std::deque<Job> mQueue;
    std::thread mThread;
    bool mStopping = false;
    bool mDeviceOpen = false;
    bool mBusy = false;  // a clip is being decoded
};

namespace {

/// Whether the file starts as an OGG or a WAV file does.
bool LooksPlayable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    const std::string h(head, size_t(in.gcount()));
    return h.rfind("OggS", 0) == 0 || (h.size() == 12 && h.rfind("RIFF", 0) == 0 && h.substr(8, 4) == "WAVE");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file,
                                               const std::string& resourcePath, std::string& error) {
    if (!LooksPlayable(file)) {
        error = resourcePath + ": not a playable sound (neither an OGG nor a WAV file)";
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->mPath = resourcePath;
    clip->mName = file.stem().string();
    clip->mFile = file;
    // Loading opens no device: the decoder waits for it.
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) < kDecodeAheadBelow && !ec) ClipDecoder::Get().Queue(clip, false);
    return clip;
}

void AudioClip::Decode() const {
    // Before the device is open there is no format to decode to.
    if (!AudioDevice::IsOpen()) return;
    std::lock_guard lock(mMutex);
    if (mDecoded) return;
    mDecoded = true;
    mChunk = Mixer()->LoadChunk(mFile.string().c_str());
    if (!mChunk) Log::Error("{}: not a playable sound ({}); it stays silent", mPath, SDL_GetError());
}

Mix_Chunk* AudioClip::Chunk() const {
    Decode();
    return mChunk;
}

Mix_Music* AudioClip::Music() const {
    if (!AudioDevice::IsOpen()) return nullptr;
    std::lock_guard lock(mStreamMutex);
    if (!mOpened) {
        mOpened = true;
        mMusic = Mixer()->loadMus(mFile.string().c_str());
        if (!mMusic) Log::Error("{}: not a playable sound ({}); it stays silent", mPath, SDL_GetError());
    }
    return mMusic;
}

void AudioClip::QueueLoopDecoding(const std::shared_ptr<const AudioClip>& clip) {
    ClipDecoder::Get().Queue(clip, true);
}

void AudioClip::DeviceOpened() { ClipDecoder::Get().DeviceOpened(); }

bool AudioClip::DecodedAhead() {
    // A device being opened will decode what is queued.
    return !AudioDevice::IsOpening() && ClipDecoder::Get().Idle();
}

void AudioClip::StopDecoding() {
    ClipDecoder::Get().Stop();
}

AudioClip::~AudioClip() {
    // Safe after the device closed: the mixer then has no channel to halt.
    if (mChunk) Mixer()->freeChunk(mChunk);
    if (mMusic) Mixer()->freeMusic(mMusic);
}

}  // namespace lg
