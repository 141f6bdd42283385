// Makes the components of the window system known to templates.
#pragma once

void RegisterWindowFrameworkComponents();
