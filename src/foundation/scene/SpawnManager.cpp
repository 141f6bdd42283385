/*
 * On start, fills a grid on the x and z axes with copies of the template, made under this object.
 */
#include "foundation/scene/SpawnManager.h"

#include "foundation/pool/Assets.h"

void SpawnManager::Describe(Fields& fields) {
    fields("template", _template)("gridWidth", _gridWidth)("gridHeight", _gridHeight);
}

void SpawnManager::Start() {
    for (int i = 0; i < _gridWidth; ++i)
        for (int j = 0; j < _gridHeight; ++j) {
            SceneObject* copy = Assets::Create(_template, Object());
            // A grid of 3 by 2 gives six copies, with x from 0 to 2 and z from 0 to 1; the default
            // size of 0 gives none.
            copy->SetPosition({static_cast<float>(i), 0, static_cast<float>(j)});
            copy->SetRotation(NO_ROTATION);
        }
}
