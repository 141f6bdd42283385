// Makes the canvas's components, and the short keys that stand for them, known to templates.
#pragma once

void RegisterCanvasComponents();
