// Makes the components of foundation/ known to templates.
#pragma once

void RegisterFoundationComponents();
