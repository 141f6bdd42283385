// Ways to fill a config store, for the game's start-up and for tools and tests that have no game root.
#pragma once

#include "foundation/config/Configs.h"

class ConfigsExtensions {
public:
    // Replaces whatever the store held.
    static void Load(Configs& configs, ByteView bundle);
};

// A store of its own over the game's bundle, loaded on first use.
class ConfigsHelper {
public:
    static constexpr std::string_view BUNDLE_PATH = "ext_config/configs/packed_bundle";

    static void LoadConfigs();
    static Configs& GetConfigs();
    static const Configs::List& GetConfigsList();
};

// Marks a field as a reference to a config record, of the given type if there is one.
struct RecordConfigAttribute {
    const RecordType* Filter = nullptr;
};
