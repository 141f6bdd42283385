/*
 * Keeps a component in the live list only while it is enabled.
 */
#include "engine/render/Visual.h"

#include "engine/render/Live.h"

void Visual::OnEnable() {
    Live<Visual>::Add(this);
}

void Visual::OnDisable() {
    Live<Visual>::Remove(this);
}
