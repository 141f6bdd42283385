// Makes the components of battle/ known to templates.
#pragma once

void RegisterBattleComponents();
