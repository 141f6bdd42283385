// A persistent record that stands for all of them: it takes the whole saved game, and writes it back.
#pragma once

#include "core/save/GameData.h"
#include "core/save/IPersistent.h"

struct WholeSave : IPersistent {
    explicit WholeSave(const std::filesystem::path& path) : file(path, "") { file.RegisterPersistentStructure(*this); }

    void Load(const DataGame& data) override { game = data; }
    void Save(DataGame& data) const override { data = game; }

    GameData file;
    DataGame game;
};
