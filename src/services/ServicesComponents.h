// Makes the components of services/ known to templates.
#pragma once

void RegisterServicesComponents();
