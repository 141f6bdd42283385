#pragma once

// Lets templates use the 3D components and the `model` key.
void RegisterRenderComponents();
