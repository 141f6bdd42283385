// Makes the engine's components and template keys known to templates. The Engine does this when it starts.
#pragma once

void RegisterEngineComponents();
