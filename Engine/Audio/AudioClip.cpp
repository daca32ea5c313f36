#include "Engine/Audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <thread>

#include <pthread.h>
#include <sched.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"

namespace lg {

/// The one background thread that decodes loaded clips in turn. It holds
/// them weakly: a clip dropped before its turn is not decoded.
class ClipDecoder {
public:
    static ClipDecoder& Get() {
        static ClipDecoder decoder;
        return decoder;
    }

    void Queue(const std::shared_ptr<const AudioClip>& clip) {
        std::lock_guard lock(mMutex);
        mQueue.push_back(clip);
        if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
        mWake.notify_one();
    }

    void Stop() {
        {
            std::lock_guard lock(mMutex);
            mQueue.clear();
            mStopping = true;
            mWake.notify_one();
        }
        if (mThread.joinable()) mThread.join();
        std::lock_guard lock(mMutex);
        mStopping = false;
    }

    ~ClipDecoder() { Stop(); }

    bool Idle() {
        std::lock_guard lock(mMutex);
        return mQueue.empty() && !mBusy;
    }

private:
    void Run() {
        // Only the core's idle time: start-up and frames come first.
        sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
        for (;;) {
            std::shared_ptr<const AudioClip> clip;
            {
                std::unique_lock lock(mMutex);
                mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
                if (mStopping) return;
                clip = mQueue.front().lock();
                mQueue.pop_front();
                mBusy = true;
            }
            if (clip) clip->Decode();
            std::lock_guard lock(mMutex);
            mBusy = false;
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::weak_ptr<const AudioClip>> mQueue;
    std::thread mThread;
    bool mStopping = false;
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
    std::error_code ec;
    if (!AudioDevice::Open())
        clip->mDecoded = clip->mOpened = true;  // silent: nothing to decode
    else if (std::filesystem::file_size(file, ec) < kDecodeAheadBelow && !ec)
        ClipDecoder::Get().Queue(clip);
    return clip;
}

void AudioClip::Decode() const {
    std::lock_guard lock(mMutex);
    if (mDecoded) return;
    mDecoded = true;
    mChunk = Mix_LoadWAV(mFile.string().c_str());
    if (!mChunk) Log::Error("{}: not a playable sound ({}); it stays silent", mPath, Mix_GetError());
}

Mix_Chunk* AudioClip::Chunk() const {
    Decode();
    return mChunk;
}

Mix_Music* AudioClip::Music() const {
    std::lock_guard lock(mMutex);
    if (!mOpened) {
        mOpened = true;
        mMusic = Mix_LoadMUS(mFile.string().c_str());
        if (!mMusic) Log::Error("{}: not a playable sound ({}); it stays silent", mPath, Mix_GetError());
    }
    return mMusic;
}

bool AudioClip::DecodedAhead() {
    return ClipDecoder::Get().Idle();
}

void AudioClip::StopDecoding() {
    ClipDecoder::Get().Stop();
}

AudioClip::~AudioClip() {
    // Safe after the device closed: the mixer then has no channel to halt.
    if (mChunk) Mix_FreeChunk(mChunk);
    if (mMusic) Mix_FreeMusic(mMusic);
}

}  // namespace lg
