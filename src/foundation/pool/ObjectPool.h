// The pool of one template: instances are switched off and kept, in place of being destroyed.
#pragma once

#include "engine/scene/Component.h"

// Ties a pooled instance back to its template.
class TemplateReference : public Component {
public:
    Ref<SceneObject> Template;
};

class ObjectPool : public Component {
public:
    // The messages that an instance's components receive.
    static constexpr std::string_view REUSED = "OnReused";
    static constexpr std::string_view RELEASED = "OnReleased";

    ObjectPool* Init(SceneObject* tpl);
    SceneObject* Template() const { return _template; }

    // An active instance: the one released last, or a new one.
    SceneObject* Reuse();
    void Release(SceneObject* instance);
    void ReleaseAll();
    // The instances go with the pool, wherever they are in the tree.
    void Destroy() { Object()->Destroy(); }

private:
    void OnDestroy() override;
    SceneObject* CreateInstance();
    bool IsFree(const SceneObject* instance) const;

    Ref<SceneObject> _template;
    // An instance leaves both lists when it is destroyed.
    std::vector<SceneObject*> _buffer;
    std::vector<SceneObject*> _inactive;
};
