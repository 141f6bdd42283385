#pragma once

enum class GameGenre { Hypercasual, Idle };

// The publisher layer's settings.
struct PelmoraSettings {
    GameGenre gameGenre = GameGenre::Hypercasual;
};
