// Makes the components of ui/ known to templates.
#pragma once

void RegisterUiComponents();
