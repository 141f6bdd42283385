/*
 * Poses scene objects from moments of clips. Building a rig resolves the tracks' names to targets,
 * and clips that move the same object share its target. Showing samples one or two moments into
 * poses, which hold changes relative to rest, blends them where there are two, and applies the
 * result. A target remembers the resting values of the properties it has taken over, so they can
 * be handed back once no change is left or the rig is released.
 */
#include "engine/render/animation/Rig.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/EngineLog.h"

namespace {

// One of the objects that a track's name stands for: for "Leg", that may be "Leg2L".
struct Match {
    SceneObject* object;
    int number = 1;
    bool onLeft = false;
    bool exact = true;
};

// For \"Leg\", the object \"Leg2L\" leaves \"2L\": the number 2 is taken off and the remaining
// \"L\" is allowed, so it matches as number 2 on the left. \"LegFL\" keeps number 1, and \"Legs\"
// is refused for its \"s\".
std::optional<Match> MatchName(SceneObject& object, std::string_view name) {
    if (name.empty() || !object.Name().starts_with(name)) return {};
    std::string_view ending = std::string_view(object.Name()).substr(name.size());
    Match match{&object, 1, ending.ends_with('L'), ending.empty()};
    // After a name that ends in a digit no number is read, so \"Leg1\" does not take in \"Leg12\".
    if (!std::isdigit(static_cast<unsigned char>(name.back()))) {
        ending = {std::from_chars(ending.begin(), ending.end(), match.number).ptr, ending.end()};
    }
    return ending.find_first_not_of("FBRL") == ending.npos ? std::optional(match) : std::nullopt;
}

void CollectMatches(const SceneObject& parent, std::string_view name, std::vector<Match>& matches) {
    for (SceneObject* child : parent.Children()) {
        if (const auto match = MatchName(*child, name)) matches.push_back(*match);
        CollectMatches(*child, name, matches);
    }
}

std::vector<Match> FindMatches(SceneObject& root, std::string_view name) {
    // An object found directly is taken as number 1 and not on the left, so it gets neither delay
    // nor mirroring.
    if (SceneObject* object = root.Find(name)) return {{object}};
    std::vector<Match> matches;
    CollectMatches(root, name, matches);
    // One exact name in the tree shuts out the looser matches.
    const auto exact = std::ranges::find(matches, true, &Match::exact);
    return exact == matches.end() ? matches : std::vector{*exact};
}

template <class T, class Mix>
void Blend(const std::optional<T>& from, std::optional<T>& to, T rest, Mix mix) {
    // A side without a change counts as rest. Fading from a position change of 4 to a clip without
    // one gives 3 at a weight of 0.25.
    if (from || to) to = mix(from.value_or(rest), to.value_or(rest));
}

// Takes a property over while there is a `change` to it, and hands it back when there is none any more.
template <class T, class Set, class Combine>
void Drive(const std::optional<T>& change, std::optional<T>& rest, T current, Set set, Combine combine) {
    if (change) {
        // Saved only on taking over, as `current` is the animated value from then on. At rest 5, a
        // change of 2 shows 7 and a following change of 3 shows 8, not 10.
        if (!rest) rest = current;
        set(combine(*rest, *change));
    } else if (rest) {
        set(*std::exchange(rest, std::nullopt));
    }
}

}  // namespace

Rig::Rig(SceneObject& root, ClipSet clips) : _clips(std::move(clips)) {
    for (const auto& clip : _clips.All()) {
        // There is one list per clip, even for a clip without tracks, so a clip's index also finds
        // its bindings.
        std::vector<Binding>& bindings = _bindings.emplace_back();
        for (const Track& track : clip->tracks) Bind(track, root, bindings);
    }
}

void Rig::Bind(const Track& track, SceneObject& root, std::vector<Binding>& bindings) {
    const std::vector<Match> matches = FindMatches(root, track.target);
    if (matches.empty()) {
        EngineLog::Error(fmt::format("{}: there is no \"{}\" under {}", track.writtenAt, track.target, root.Path()));
    }
    for (const Match& match : matches) {
        // With a stagger of 0.1 and alternate on, \"Leg3L\" runs 0.2 + 0.5 = 0.7 of the clip's
        // length late.
        const float delay = track.delayPerNumber * static_cast<float>(match.number - 1);
        bindings.push_back(
            {&track, TargetOf(*match.object), delay + (match.onLeft ? track.delayOnLeft : 0), match.onLeft});
    }
}

// Gives an index, since the list may still grow and move its elements.
std::size_t Rig::TargetOf(SceneObject& object) {
    const auto found = std::ranges::find_if(_targets, [&](const Target& target) { return target.object == &object; });
    if (found != _targets.end()) return static_cast<std::size_t>(found - _targets.begin());
    _targets.push_back({&object});
    return _targets.size() - 1;
}

void Rig::Show(Moment moment) {
    Sample(moment, _poses);
    // Targets that this clip does not touch get an empty pose, which puts them back to rest.
    for (std::size_t i = 0; i < _targets.size(); ++i) Apply(_poses[i], _targets[i]);
}

void Rig::Show(Moment from, Moment to, float weight) {
    if (weight >= 1) return Show(to);
    Sample(from, _fadingPoses);
    Sample(to, _poses);
    const auto mix = [weight](Vec3 a, Vec3 b) { return glm::mix(a, b, weight); };
    const auto turn = [weight](Quat a, Quat b) { return glm::normalize(glm::slerp(a, b, weight)); };
    // Whether an object is active is not mixed: the clip being faded to decides from the start of
    // the fade.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Blend(_fadingPoses[i].position, _poses[i].position, Vec3(0), mix);
        Blend(_fadingPoses[i].rotation, _poses[i].rotation, NO_ROTATION, turn);
        Blend(_fadingPoses[i].scale, _poses[i].scale, Vec3(1), mix);
        Apply(_poses[i], _targets[i]);
    }
}

void Rig::Release() {
    for (Target& target : _targets) Apply({}, target);
}

void Rig::Sample(Moment moment, std::vector<Pose>& poses) const {
    // Poses start empty, and tracks that meet on one target add their positions and multiply
    // rotations and scales, while the last one decides on active.
    poses.assign(_targets.size(), {});
    const Clip& clip = GetClip(moment.clip);
    for (const auto& [track, target, delay, mirrored] : _bindings[moment.clip]) {
        const float progress = moment.time / clip.length - delay;
        // In a loop a late part wraps round: 0.2 less a delay of 0.5 is -0.3, which becomes 0.7.
        // In a clip that plays once, it waits at the start and ends later than the others.
        const float time = (clip.loops ? glm::fract(progress) : Clamp01(progress)) * clip.length;
        // Mirroring across the x axis flips movement along x, but turns about y and z.
        const float side = mirrored ? -1 : 1;
        Pose& pose = poses[target];
        if (track->position) {
            pose.position = pose.position.value_or(Vec3(0)) + track->position->At(time, clip.length) * Vec3(side, 1, 1);
        }
        if (track->rotation) {
            const Quat turn = Euler(track->rotation->At(time, clip.length) * Vec3(1, side, side));
            pose.rotation = pose.rotation ? *pose.rotation * turn : turn;
        }
        if (track->scale) pose.scale = pose.scale.value_or(Vec3(1)) * track->scale->At(time, clip.length);
        if (track->active) pose.active = track->active->At(time, clip.length).x > 0.5f;
    }
}

void Rig::Apply(const Pose& pose, Target& target) {
    SceneObject* object = target.object;
    if (!object) return;
    Pose& rest = target.rest;
    // A layout that moves an animated object gives it a new place to rest.
    if (object->LocalPosition() != target.shownPosition) rest.position.reset();
    Drive(
        pose.position, rest.position, object->LocalPosition(), [&](Vec3 v) { object->SetLocalPosition(v); },
        std::plus());
    // Read back after the position is set, so that a difference at the next call means something
    // else has moved the object.
    target.shownPosition = object->LocalPosition();
    Drive(
        pose.rotation, rest.rotation, object->LocalRotation(), [&](Quat q) { object->SetLocalRotation(q); },
        std::multiplies());
    Drive(
        pose.scale, rest.scale, object->LocalScale(), [&](Vec3 v) { object->SetLocalScale(v); }, std::multiplies());
    // The change replaces the resting state here instead of combining with it.
    Drive(
        pose.active, rest.active, object->IsActiveSelf(), [&](bool on) { object->SetActive(on); },
        [](bool, bool on) { return on; });
}
