// Makes the components of sdk/ known to templates.
#pragma once

void RegisterSdkComponents();
