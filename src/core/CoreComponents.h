// Makes the components of core/ known to templates.
#pragma once

void RegisterCoreComponents();
