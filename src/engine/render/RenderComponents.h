// Lets templates use the 3D components and the `model` key.
#pragma once

void RegisterRenderComponents();
