// Makes the components of progression/ known to templates.
#pragma once

void RegisterProgressionComponents();
