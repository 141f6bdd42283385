// Makes the shared widgets known to templates.
#pragma once

void RegisterWidgetComponents();
