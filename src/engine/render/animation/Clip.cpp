/*
 * Reads clips from data and works out a channel's value at a moment. ClipSet::FromData goes
 * through ReadClip to the tracks and their channels, and what does not fit is reported on the
 * entry concerned. Reading sorts keys and cues by time, and finding the last moment or the keys
 * around a time relies on that order. Sampling changes nothing in a channel, so copies of a
 * ClipSet can share their clips.
 */
#include "engine/render/animation/Clip.h"

#include <algorithm>
#include <charconv>

#include "engine/render/Gradient.h"
#include "engine/resources/Data.h"

namespace {

struct Approach {
    std::string_view name;
    float (*curve)(float);
};

// Each curve turns the share of time between two keys into the share of the way to the later one.
// \"back\" overshoots: at 0.5 it gives 1 + 0.25 * 0.6 = 1.15. \"step\" stays at 0, so the earlier
// value holds until the later key's own time.
constexpr Approach APPROACHES[] = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (3.2f * (t - 1) + 2.2f); }},
    {"step", [](float) { return 0.0f; }},
};

// A key such as "0.6 out": the time, and the word after it.
std::pair<float, std::string_view> SplitTime(const Data& entry) {
    const std::string_view key = entry.Key();
    float time = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), time);
    if (error != std::errc()) entry.Fail("\"" + entry.Key() + "\" is not a time");
    const std::string_view word(end, key.end());
    return {time, word.substr(word.starts_with(' ') ? 1 : 0)};
}

// Only the two words count; a 1 or 0 is read as a number, which also decides the default approach
// of a key.
bool IsSwitch(const Data& value) {
    return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

Vec3 ReadValue(const Data& value) {
    return IsSwitch(value) ? Vec3(value.As<bool>() ? 1 : 0) : value.As<Vec3>();
}

Track ReadTrack(const Data& data) {
    data.AllowOnly({"position", "rotation", "scale", "active", "stagger", "alternate"});
    const auto channel = [&](std::string_view key, float rest) {
        const Data* value = data.Find(key);
        // A channel that is not written stays empty rather than at rest, which tells the rig to
        // leave that property alone.
        return value ? std::optional(Channel::Read(*value, Vec3(rest))) : std::nullopt;
    };
    return {.target = data.Key(),
            .writtenAt = data.Where(),
            .position = channel("position", 0),
            .rotation = channel("rotation", 0),
            .scale = channel("scale", 1),
            .active = channel("active", 1),
            .delayPerNumber = data.Get("stagger", 0.0f),
            .delayOnLeft = data.Get("alternate", false) ? 0.5f : 0};
}

// For a clip that does not state its length.
float LastMoment(const Clip& clip) {
    // Needs the cues sorted already. A clip made only of waves, spins or fixed values has its keys
    // at 0 and so gets a length of 1.
    float last = clip.cues.empty() ? 0 : clip.cues.back().time;
    for (const Track& track : clip.tracks) {
        for (const auto* channel : {&track.position, &track.rotation, &track.scale, &track.active}) {
            if (*channel) last = std::max(last, (*channel)->LastKeyTime());
        }
    }
    return last > 0 ? last : 1;
}

Clip ReadClip(const Data& data) {
    data.AllowOnly({"length", "loop", "tracks", "events", "fade", "next", "trigger", "while", "if", "after", "state",
                    "speed", "offset"});
    const auto text = [&](std::string_view key) { return data.Get<std::string>(key, ""); };
    const auto entries = [&](std::string_view key) {
        return data.Find(key) ? std::span(data[key].Entries()) : std::span<const Data>();
    };
    Clip clip{.name = data.Key(),
              .state = data.Get("state", data.Key()),
              .loops = data.Get("loop", false),
              .next = text("next"),
              .trigger = text("trigger"),
              .whileFlag = text("while"),
              .speedParameter = text("speed"),
              .offsetParameter = text("offset")};
    clip.fade = data.Get("fade", clip.fade);
    if (const Data* after = data.Find("after")) clip.after = ReadOneOrMore<std::string>(*after);
    // A condition is one number, with true as 1, the same value that SetBool stores.
    for (const Data& condition : entries("if")) clip.conditions.emplace_back(condition.Key(), ReadValue(condition).x);
    for (const Data& track : entries("tracks")) clip.tracks.push_back(ReadTrack(track));
    for (const Data& event : entries("events")) {
        for (std::string& message : ReadOneOrMore<std::string>(event)) {
            // An event with several messages becomes several cues at one time, which the stable
            // sort below keeps in the written order.
            clip.cues.push_back({SplitTime(event).first, std::move(message)});
        }
    }
    std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
    clip.length = data.Get("length", LastMoment(clip));
    // Sampling divides by the length.
    if (clip.length <= 0) data.Fail("a clip's length must be above 0");
    // Cues are sent in list order, round by round, so one past the end would hold up the first
    // cues of the next round.
    if (!clip.cues.empty() && clip.cues.back().time > clip.length)
        data["events"].Fail("an event is after the clip's end");
    return clip;
}

}  // namespace

Channel Channel::Read(const Data& data, Vec3 rest) {
    Channel channel;
    if (!data.IsMap()) {
        // A lone key needs no approach, since that is called only between two keys.
        channel._keys = {{0, ReadValue(data)}};
    } else if (data.Find("wave") || data.Find("spin")) {
        data.AllowOnly({"wave", "cycles", "phase", "offset", "spin"});
        // The wave and spin swing around this one key, which without an offset is the value that
        // changes nothing.
        channel._keys = {{0, data.Get("offset", rest)}};
        channel._wave = data.Get("wave", Vec3(0));
        channel._cycles = data.Get("cycles", 1.0f);
        channel._phase = data.Get("phase", 0.0f);
        channel._spin = data.Get("spin", Vec3(0));
    } else {
        for (const Data& entry : data.Entries()) channel._keys.push_back(ReadKey(entry));
        if (channel._keys.empty()) data.Fail("expected a key");
        std::ranges::stable_sort(channel._keys, {}, &Key::time);
    }
    return channel;
}

Channel::Key Channel::ReadKey(const Data& entry) {
    auto [time, word] = SplitTime(entry);
    // A switch jumps at its key's time, while other values ease in.
    if (word.empty()) word = IsSwitch(entry) ? "step" : "smooth";
    const auto approach = std::ranges::find(APPROACHES, word, &Approach::name);
    if (approach == std::end(APPROACHES)) entry.Fail(fmt::format("\"{}\" is no way to reach a key", word));
    return {time, ReadValue(entry), approach->curve};
}

Vec3 Channel::At(float time, float clipLength) const {
    const float progress = time / clipLength;
    // The spin is what a whole clip adds: 360 gives 180 at half the length. Cycles are also
    // counted per clip and the phase in cycles, so a wave of 2 with one cycle and no phase adds 2
    // at a quarter of the length.
    const Vec3 value = KeyedAt(time) + _spin * progress;
    return _wave == Vec3(0) ? value : value + _wave * std::sin(2 * PI * (progress * _cycles + _phase));
}

Vec3 Channel::KeyedAt(float time) const {
    // Finds the first key strictly after `time`, so at a key's own time that key's value already
    // shows. Before the first key and after the last, the nearest value holds. With 0 at 0 s and
    // 10 at \"1 in\", 0.5 s gives 0.25 of the way, 2.5.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.value;
    return glm::mix(last.value, next->value, next->approach(InverseLerp(last.time, next->time, time)));
}

ClipSet ClipSet::FromData(const Data& data) {
    ClipSet set;
    for (const Data& entry : data.Entries()) set._clips.push_back(std::make_shared<Clip>(ReadClip(entry)));
    return set;
}

void ClipSet::Merge(const ClipSet& other) {
    for (const auto& clip : other._clips) {
        // A replacement takes the old clip's place in the order, which matters because the first
        // clip is the one an Animator starts with and falls back to.
        const auto same = std::ranges::find(_clips, clip->name, &Clip::name);
        if (same == _clips.end()) {
            _clips.push_back(clip);
        } else {
            *same = clip;
        }
    }
}
