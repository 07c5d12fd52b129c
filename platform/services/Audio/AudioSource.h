#pragma once
// A scene component that plays one clip on one music source of the installed audio device, so
// that a few of them (a music manager's) can sound at once with volumes of their own:
//   source.clip = AudioClip::LoadResource("sounds/MusicCalm");  source.loop = true;
//   source.Play();  ...  source.SetVolume(0.5f);  source.Stop();
// The component claims a device source at its first Play and keeps it until it is destroyed;
// the clip is decoded (IAudio::Load) when it is first played and let go when it is replaced or
// the component destroyed. Without an installed device nothing sounds and isPlaying() is false.
// The device must outlive the components that used it (tear the scene down before removing
// the device); a component whose device was replaced drops what it held without calling it.
#include "platform/engine/Scene/Component.h"
#include "platform/services/Audio/AudioClip.h"
#include "platform/services/Audio/IAudio.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace services {

class AudioSource : public engine::Component {
public:
    // Values of the template.
    std::shared_ptr<AudioClip> clip;  // what Play plays; null: Play only stops
    float volume = 1.0f;              // 0..1; change it through SetVolume while playing
    bool loop = false;

    // Starts `clip` from its beginning (stops what played before).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const;
    void SetVolume(float value);

    // The device source held, -1 before the first Play.
    int deviceSource() const { return source_; }

protected:
    void OnDestroy() override;

private:
    // The device, when it is still the one this component used (or none was used yet).
    IAudio* Device();
    void LetGo();

    IAudio* device_ = nullptr;  // the device the source and clip below belong to
    int source_ = -1;
    IAudio::ClipId loaded_ = IAudio::kNoClip;
    std::string loadedName_;

    BOOST_DESCRIBE_CLASS(AudioSource, (engine::Component), (clip, volume, loop), (), ())
};

}  // namespace services
