/*
 * Lets drawing code reach the shared counters that RunScoped holds.
 */
#include "engine/render/gl/RenderStats.h"

#include "engine/platform/RunScoped.h"

RenderStats& RenderStats::Current() {
    return RunScoped<RenderStats>();
}
