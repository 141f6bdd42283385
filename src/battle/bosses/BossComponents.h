// Lets templates name the components of the bosses and their followers.
#pragma once

void RegisterBossComponents();
