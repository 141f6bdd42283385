// What the frame being drawn (or the last one) has sent to the GPU, shadows and canvas included.
#pragma once

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;

    static RenderStats& Current();

    void CountDraw(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};
