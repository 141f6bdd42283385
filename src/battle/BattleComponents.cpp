#include "battle/BattleComponents.h"

#include "engine/resources/Templates.h"

void RegisterBattleComponents() {}
