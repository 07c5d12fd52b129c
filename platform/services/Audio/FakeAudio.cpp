/*
 * Imitates an audio device in memory so tests can inspect what was asked of it. Load counts users
 * per clip id, and the play calls treat a clip as known only while that count is above zero.
 * Effects are only recorded, without modelling busy channels, while music sources keep a state
 * that the source calls change and tests can end with Finish.
 */
#include "platform/services/Audio/FakeAudio.h"

#include <algorithm>

namespace services {

namespace {
float Clamp01(float v) {
    // The negated test also catches NaN, for which every comparison is false.
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}
}  // namespace

IAudio::ClipId FakeAudio::Load(const std::string& name) {
    // Recorded before the missing check, so failed loads show up in the list too.
    loads_.push_back(name);
    if (missing_.count(name)) return kNoClip;
    auto it = ids_.find(name);
    if (it == ids_.end()) {
        ++fileReads_;
        // The id is the index in names_, which never shrinks, so NameOf still works after an
        // unload. A name loaded again after its last user left gets a new id and counts as another
        // file read.
        const ClipId id = static_cast<ClipId>(names_.size());
        names_.push_back(name);
        it = ids_.emplace(name, id).first;
    }
    ++users_[it->second];
    return it->second;
}

void FakeAudio::Unload(ClipId clip) {
    auto it = users_.find(clip);
    if (it == users_.end() || it->second <= 0) return;
    unloads_.push_back(NameOf(clip));
    // The last user is gone: sources holding this clip fall silent and lose its name, but keep
    // their taken mark, volume and start count.
    if (--it->second == 0) {
        ids_.erase(NameOf(clip));
        for (Source& s : sources_) {
            if (s.clip == NameOf(clip)) s = Source{s.taken, "", s.volume, false, false, false, s.starts};
        }
    }
}

bool FakeAudio::CreatePool(int streams) {
    if (streams <= 0) return false;
    // Replacing a pool counts as a release as well as a creation.
    if (poolStreams_ > 0) ReleasePool();
    poolStreams_ = streams;
    ++poolsCreated_;
    return true;
}

void FakeAudio::ReleasePool() {
    if (poolStreams_ == 0) return;
    poolStreams_ = 0;
    ++poolsReleased_;
}

int FakeAudio::PlayEffect(ClipId clip, float leftVolume, float rightVolume, int priority, int loop, float rate) {
    EffectPlay play{NameOf(clip), leftVolume, rightVolume, priority, loop, rate, -1};
    // count comes first so that operator[] does not add an entry for an unknown clip.
    const bool known = users_.count(clip) && users_[clip] > 0;
    // Stream ids start at 0, so a test must treat only negative results as failure. A refused play
    // is still recorded, with result -1.
    if (poolStreams_ > 0 && known && forcedResult_ >= 0) play.result = nextStream_++;
    effects_.push_back(play);
    return play.result;
}

int FakeAudio::AcquireSource() {
    for (std::size_t s = 0; s < sources_.size(); ++s) {
        if (!sources_[s].taken) {
            sources_[s].taken = true;
            return static_cast<int>(s);
        }
    }
    return -1;
}

FakeAudio::Source* FakeAudio::At(int source) {
    if (source < 0 || static_cast<std::size_t>(source) >= sources_.size()) return nullptr;
    return &sources_[static_cast<std::size_t>(source)];
}

void FakeAudio::ReleaseSource(int source) {
    if (Source* s = At(source)) {
        // Volume, loop and start count survive the release, so the next owner finds them until its
        // own PlaySource.
        s->taken = false;
        s->playing = s->paused = false;
        s->clip.clear();
    }
}

void FakeAudio::PlaySource(int source, ClipId clip, float volume, bool loop) {
    Source* s = At(source);
    if (!s) return;
    s->volume = Clamp01(volume);
    s->paused = false;
    const bool known = users_.count(clip) && users_[clip] > 0;
    // An unknown clip leaves the source silent and nameless, and is not counted as a start.
    s->clip = known ? NameOf(clip) : "";
    s->playing = known;
    s->loop = loop;
    if (known) ++s->starts;
}

void FakeAudio::SetSourceVolume(int source, float volume) {
    if (Source* s = At(source)) s->volume = Clamp01(volume);
}

void FakeAudio::StopSource(int source) {
    if (Source* s = At(source)) s->playing = s->paused = false;
}

void FakeAudio::PauseSource(int source) {
    // Only a playing source can be paused, so a later resume cannot revive a stopped one.
    if (Source* s = At(source); s && s->playing) s->paused = true;
}

void FakeAudio::ResumeSource(int source) {
    if (Source* s = At(source)) s->paused = false;
}

bool FakeAudio::IsSourcePlaying(int source) const {
    if (source < 0 || static_cast<std::size_t>(source) >= sources_.size()) return false;
    const Source& s = sources_[static_cast<std::size_t>(source)];
    return s.playing && !s.paused;
}

void FakeAudio::Finish(int source) {
    if (Source* s = At(source)) s->playing = s->paused = false;
}

std::vector<std::string> FakeAudio::effectNames() const {
    std::vector<std::string> out;
    for (const EffectPlay& e : effects_) out.push_back(e.name);
    return out;
}

std::string FakeAudio::NameOf(ClipId clip) const {
    if (clip < 0 || static_cast<std::size_t>(clip) >= names_.size()) return {};
    return names_[static_cast<std::size_t>(clip)];
}

int FakeAudio::users(const std::string& name) const {
    auto it = ids_.find(name);
    // The name leaves ids_ with its last user, so an unloaded clip reports 0.
    if (it == ids_.end()) return 0;
    auto u = users_.find(it->second);
    return u == users_.end() ? 0 : u->second;
}

}  // namespace services
