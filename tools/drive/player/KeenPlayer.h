// Plays as a keen player would. It may read the game to decide, but it acts by pointer alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/Look.h"

class Driver;

// The second of play at which something first happened.
struct Milestone {
    std::string name;
    double second;
};

class KeenPlayer {
public:
    explicit KeenPlayer(Driver& driver) : Game(driver) {}

    // A later call goes on from this one.
    void Play(double seconds);
    const std::vector<Milestone>& Milestones() const { return _milestones; }
    std::optional<double> SecondOf(std::string_view milestone) const;

    // For the habits.
    Driver& Game;
    const Look& Sees() const { return _look; }
    // Each presses the first enabled thing in reach that fits, and answers whether there was one.
    bool Press(std::string_view path);
    bool PressAny(std::string_view startsWith, std::string_view endsWith = "");
    // True at most once in so many seconds, for chores that a player does now and then.
    bool TimeFor(const std::string& chore, double everySeconds);
    void Note(std::string milestone);

private:
    bool Press(const Look::Target* target);
    void NoteProgress();

    Look _look;
    double _played = 0;
    std::vector<Milestone> _milestones;
    std::map<std::string, double> _choresDue;
};

// Seconds of random taps, holds, drags and spells away. The same seed does the same things.
void PlayLikeAMonkey(Driver& driver, double seconds, uint64_t seed);
