/*
 * Finds a layer's number by name in the layers data.
 */
#include "engine/scene/Layers.h"

#include "engine/resources/Resources.h"

int Layers::ByName(std::string_view name) {
    return Resources::LoadData("layers")[name].As<int>();
}
