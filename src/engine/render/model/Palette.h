// The named colours of a model, and the reader of colour texts such as "hull-20 glow 50%".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/model/Mesh.h"

class Data;

class Palette {
public:
    // Its entries hide those of earlier layers, also from the entries that build on them.
    void AddLayer(const Data& entries) { _layers.push_back(&entries); }
    // Replaces entries with colours that are read in another palette.
    void Override(const Data& entries, const Palette& source);
    // A part that is recoloured hands that on to the models that it uses.
    void InheritOverrides(const Palette& user) { _overrides = user._overrides; }

    Paint Read(const Data& text) const { return Read(text, {}, 0, 0); }
    // One colour or a list of them.
    std::vector<Paint> ReadAll(const Data& texts) const;

private:
    // `text` is the entry `ownName` of layer `ownLayer`, where that name means the entry of an earlier layer.
    Paint Read(const Data& text, std::string_view ownName, std::size_t ownLayer, int depth) const;
    Paint Find(const std::string& name, const Data& blamed, std::size_t layerCount, int depth) const;

    std::vector<const Data*> _layers;
    std::map<std::string, Paint> _overrides;
};
