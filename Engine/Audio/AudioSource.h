#pragma once
// Plays sounds from a scene object. Play starts the source's clip from the
// beginning on the source's own channel (stopping what it played before);
// PlayOneShot overlays a sound on any free channel, so quick effects do not
// cut each other off. A looping source plays its clip as the music
// (MusicPlayer).

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

namespace lg {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> Clip() const { return mClip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { mClip = std::move(clip); }
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    void Play();
    void Stop();
    /// Whether Play was called and the sound has neither been stopped nor
    /// (without loop) come to its end.
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
    /// Sounds started by PlayOneShot so far (a count for tests and the HUD).
    int OneShotsPlayed() const { return mOneShots; }
    /// Times Play started the source's clip so far.
    int PlaysStarted() const { return mPlays; }

    // Template fields.
    bool loop = false;
    float volume = 1.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The clip's samples to play now; null while the device is not open.
    static Mix_Chunk* Chunk(const AudioClip& clip);

    std::shared_ptr<const AudioClip> mClip;
    float mVolume = 1.0f;
    int mChannel = -1;
    bool mPlaying = false;
    int mOneShots = 0;
    int mPlays = 0;
};

}  // namespace lg
