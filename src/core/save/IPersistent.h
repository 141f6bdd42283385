// A part of the game's state that survives a restart. It reads and writes its own member of the save and no other.
// A damaged value must not stop the game from starting: Load logs it and falls back to a sound one.
#pragma once

struct DataGame;

class IPersistent {
public:
    virtual ~IPersistent() = default;

    virtual void Load(const DataGame& data) = 0;
    virtual void Save(DataGame& data) const = 0;
};
