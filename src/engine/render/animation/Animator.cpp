/*
 * Runs a state machine over clips and hands the resulting moments to a Rig, which poses the
 * objects. A late update first picks the next clip by the rules, then moves the times on, shows
 * the pose and sends the cues that are due. Triggers, flags and numbers share one list of named
 * floats, which the rules, speeds and offsets read. ShowBlend steps out of this cycle until
 * another clip begins or the animator is switched off.
 */
#include "engine/render/animation/Animator.h"

#include <algorithm>

#include "engine/platform/EngineLog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"

void Animator::CrossFade(std::string_view state, float seconds) {
    const auto clip = RequireClip(state);
    if (!clip) return;
    Begin(*clip, seconds);
    if (IsActiveAndEnabled()) ShowPose();
}

void Animator::ShowBlend(std::string_view from, float fromProgress, std::string_view to, float toProgress,
                         float weight) {
    const auto first = RequireClip(from), second = RequireClip(to);
    if (!first || !second) return;
    _isHeld = true;
    _fading.reset();
    // The second state counts as the current one, so CurrentState names it and a later CrossFade
    // can fade away from it.
    _current = {*second, toProgress * _rig->GetClip(*second).length};
    _rig->Show({*first, fromProgress * _rig->GetClip(*first).length}, MomentOf(*_current), weight);
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& parameter : _parameters) {
        if (parameter.first != name) continue;
        parameter.second = value;
        return;
    }
    _parameters.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name, float unset) const {
    for (const auto& [known, value] : _parameters) {
        if (known == name) return value;
    }
    return unset;
}

std::string_view Animator::CurrentState() const {
    return _current ? ClipOf(*_current).state : std::string_view();
}

bool Animator::IsInState(std::string_view state) const {
    return CurrentState() == state || (_fading && ClipOf(*_fading).state == state);
}

void Animator::Describe(Fields& fields) {
    fields("clips", _ownClips)("speed", _speed)("unscaledTime", _unscaledTime);
}

void Animator::LateUpdate() {
    if (_isHeld || GetRig().ClipCount() == 0) return;
    if (!_current) Begin(0, 0);
    FollowRules();

    const float seconds = (_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    Advance(*_current, seconds);
    if (_fading) Advance(*_fading, seconds);
    _fadeTime += seconds;
    // A fade of 0 ends here at once; without a fade running the reset does nothing.
    if (_fadeTime >= _fadeLength) _fading.reset();
    ShowPose();
    SendCues();
}

void Animator::OnDisable() {
    _current.reset();
    _fading.reset();
    _isHeld = false;
    if (_rig && !Object()->IsDoomed()) _rig->Release();
}

// The clips are gathered on first use and kept, so the model has to be set before that. Own clips
// are merged last and win over the model's clips of the same name.
Rig& Animator::GetRig() {
    if (_rig) return *_rig;
    const MeshRenderer* renderer = GetComponent<MeshRenderer>();
    ClipSet clips = renderer && renderer->GetModel() ? renderer->GetModel()->clips : ClipSet();
    clips.Merge(_ownClips);
    return _rig.emplace(*Object(), std::move(clips));
}

std::optional<std::size_t> Animator::FindClip(std::string_view name) {
    const Rig& rig = GetRig();
    for (std::size_t i = 0; i < rig.ClipCount(); ++i) {
        const Clip& clip = rig.GetClip(i);
        // A clip's own name matches whatever its conditions say, but a state's name needs them to
        // hold. Several clips can thus share one state, and the first fitting one is played.
        if (clip.name == name || (clip.state == name && ConditionsHold(clip))) return i;
    }
    return {};
}

std::optional<std::size_t> Animator::RequireClip(std::string_view name) {
    const auto clip = FindClip(name);
    if (!clip) EngineLog::Error(fmt::format("{} has no animation state \"{}\"", Object()->Path(), name));
    return clip;
}

bool Animator::ConditionsHold(const Clip& clip) const {
    // An unset parameter reads as 0, so a condition of false holds before anything has set it.
    return std::ranges::all_of(clip.conditions, [&](const auto& it) { return GetFloat(it.first) == it.second; });
}

// A fade that is still running is cut short: its older clip is dropped and the current one becomes
// the clip to fade from.
void Animator::Begin(std::size_t clip, float fade) {
    // There is nothing to fade from when the last clip was never seen to move.
    _fading = fade > 0 && _current && _current->time > 0 ? _current : std::nullopt;
    _fadeLength = fade;
    _fadeTime = 0;
    _current = {clip};
    _isHeld = false;
}

void Animator::FollowRules() {
    const Clip& current = ClipOf(*_current);
    const bool followsFlag = !current.whileFlag.empty();
    // A clip kept up by a flag does not count as resting, so its own raised flag does not start it
    // afresh each frame.
    const bool isResting = !followsFlag && (current.loops || _current->clip == 0);
    std::optional<std::size_t> next;
    // A clip with a flag ends when the flag drops, any other when its length is over and it names
    // a next one. Clip 0 stands in for a missing or unknown next.
    if (followsFlag ? !GetBool(current.whileFlag) : !current.next.empty() && _current->time >= current.length) {
        next = current.next.empty() ? 0 : RequireClip(current.next).value_or(0);
    }
    for (std::size_t i = 0; i < _rig->ClipCount(); ++i) {
        const Clip& clip = _rig->GetClip(i);
        const bool triggered = !clip.trigger.empty() && GetBool(clip.trigger);
        const bool flagged = !clip.whileFlag.empty() && GetBool(clip.whileFlag) && (isResting || !clip.after.empty());
        if (!(triggered || flagged) || !ConditionsHold(clip)) continue;
        if (!clip.after.empty() && !std::ranges::count(clip.after, current.state)) continue;
        // A later flagged clip replaces an earlier one, but the first fitting trigger ends the
        // search and beats them all. With clips 1 and 2 flagged, 2 plays; if 1 was triggered, 1
        // plays.
        next = i;
        if (!triggered) continue;
        ResetTrigger(clip.trigger);
        break;
    }
    if (next) Begin(*next, _rig->GetClip(*next).fade);
}

void Animator::Advance(Playback& playback, float seconds) const {
    const Clip& clip = ClipOf(playback);
    playback.time += seconds * (clip.speedParameter.empty() ? 1 : GetFloat(clip.speedParameter, 1));
}

Rig::Moment Animator::MomentOf(const Playback& playback) const {
    const Clip& clip = ClipOf(playback);
    // The offset shifts only the pose; cues and the clip's end go by the unshifted time. A loop is
    // wrapped while still a double, so long play loses no precision: 5 s into a 2 s loop shows
    // second 1.
    const double time = playback.time + (clip.offsetParameter.empty() ? 0 : GetFloat(clip.offsetParameter));
    return {playback.clip, static_cast<float>(clip.loops ? std::fmod(time, clip.length) : time)};
}

void Animator::ShowPose() {
    if (_fading) {
        // A fade is kept only if its length is above 0, so the division holds.
        _rig->Show(MomentOf(*_fading), MomentOf(*_current), _fadeTime / _fadeLength);
    } else {
        _rig->Show(MomentOf(*_current));
    }
}

// Any receiver may start another clip or switch the animator off, so each cue looks at the playback afresh.
void Animator::SendCues() {
    while (_current && !_isHeld && _current->time > 0) {
        const Clip& clip = ClipOf(*_current);
        if (clip.cues.empty()) return;
        const std::size_t round = _current->cuesSent / clip.cues.size();
        const Clip::Cue& cue = clip.cues[_current->cuesSent % clip.cues.size()];
        // With 2 cues in a loop of 1 s and 3 already sent, round is 1 and the second cue is next,
        // due at 1 s plus its own time.
        if ((round > 0 && !clip.loops) || static_cast<double>(round) * clip.length + cue.time > _current->time) return;
        // Counted before sending, because a receiver may put a new playback in place, whose count
        // must start at 0.
        ++_current->cuesSent;
        for (SceneObject* receiver = Object(); receiver; receiver = receiver->Parent())
            receiver->SendMessage(cue.message);
    }
}
