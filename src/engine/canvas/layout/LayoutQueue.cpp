/*
 * Gathers the rectangles whose layout is out of date and settles them together. Add climbs from
 * the changed object to the outermost layout that places it, since a new size inside can move
 * everything around it, and queues that root. Flush settles the roots, whose Measure and Arrange
 * reach the layouts within.
 */
#include "engine/canvas/layout/LayoutQueue.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/RunScoped.h"

namespace {

// Rectangles that are sized by each other in a circle never settle; what is left then waits for the next flush.
constexpr int MOST_ROUNDS = 8;

struct Waiting {
    std::vector<Ref<RectTransform>> roots;
    bool isFlushing = false;
};

bool IsLaidOut(SceneObject& object) {
    if (!object.Parent() || !object.Parent()->GetComponent<Layout>()) return false;
    const auto* rect = object.GetComponent<RectTransform>();
    return rect && !rect->IgnoresLayout();
}

void Settle(RectTransform& rect) {
    auto* content = rect.Object()->GetComponent<ContentSize>();
    // The width is set and arranged before the height is measured, as the height may depend on it.
    for (const int axis : {0, 1}) {
        if (content->Fits(axis)) rect.SetExtent(axis, content->Measure(axis));
        content->Arrange(axis);
    }
}

}  // namespace

void LayoutQueue::Add(SceneObject& changed) {
    SceneObject* root = &changed;
    while (IsLaidOut(*root)) root = root->Parent();
    const auto* content = root->GetComponent<ContentSize>();
    if (!content || !(content->Fits(0) || content->Fits(1) || root->GetComponent<Layout>())) return;
    auto* rect = root->GetComponent<RectTransform>();
    // The flag keeps a rectangle from being queued twice, however many of its children change.
    if (rect && !std::exchange(rect->_isQueued, true)) RunScoped<Waiting>().roots.emplace_back(rect);
}

void LayoutQueue::Flush() {
    Waiting& waiting = RunScoped<Waiting>();
    // A flush that is asked for while one is running returns at once instead of settling
    // recursively.
    if (waiting.roots.empty() || std::exchange(waiting.isFlushing, true)) return;
    for (int round = 0; round < MOST_ROUNDS && !waiting.roots.empty(); ++round) {
        // The list is swapped out first, so whatever is queued during settling goes to a new list
        // for the next round and does not disturb this loop.
        for (const Ref<RectTransform>& root : std::exchange(waiting.roots, {})) {
            if (!root) continue;
            // Cleared before settling, or a change made meanwhile could not queue the rectangle
            // again.
            root->_isQueued = false;
            // One that is inactive is queued again when it is enabled.
            if (root->Object()->IsActiveInHierarchy() && !IsLaidOut(*root->Object()))
                Guarded("layout", [&] { Settle(*root); });
        }
    }
    waiting.isFlushing = false;
}
