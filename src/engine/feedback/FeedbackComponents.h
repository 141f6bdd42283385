// Makes the feedback player and the engine's kinds of step known to templates.
#pragma once

void RegisterFeedbackComponents();
