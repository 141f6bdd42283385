/*
 * Keeps the instances of one template in two lists: `_buffer` for those it made, `_inactive` for
 * those free to hand out. Reuse takes from the back of the free list or clones the template, and
 * Release switches an instance off and puts it back there. Init has to come before the first
 * Reuse, since new instances are cloned from `_template`.
 */
#include "foundation/pool/ObjectPool.h"

#include "foundation/log/Error.h"
#include "foundation/log/Log.h"

ObjectPool* ObjectPool::Init(SceneObject* tpl) {
    _template = tpl;
    return this;
}

SceneObject* ObjectPool::Reuse() {
    // One that was parented to something now dying would vanish in its new user's hands.
    while (!_inactive.empty() && _inactive.back()->IsDoomed()) _inactive.pop_back();

    SceneObject* instance = nullptr;
    if (_inactive.empty()) {
        instance = CreateInstance();
    } else {
        instance = _inactive.back();
        _inactive.pop_back();
        // Likewise one left under something that has since been switched off.
        if (instance->Parent() && !instance->Parent()->IsActiveInHierarchy())
            instance->SetParent(Object(), Keep::LocalPlacement);
    }
    instance->SetActive(true);
    instance->SendMessage(REUSED);
    return instance;
}

SceneObject* ObjectPool::CreateInstance() {
    SceneObject* instance = _template->Clone(Object());
    instance->GetOrAddComponent<TemplateReference>()->Template = _template;
    // Both lists hold raw pointers, so an instance destroyed from outside must be removed from
    // them here.
    instance->OnDestroyed.Connect(this, [this, instance] {
        std::erase(_buffer, instance);
        std::erase(_inactive, instance);
    });
    return _buffer.emplace_back(instance);
}

bool ObjectPool::IsFree(const SceneObject* instance) const {
    return std::ranges::find(_inactive, instance) != _inactive.end();
}

void ObjectPool::Release(SceneObject* instance) {
    if (!instance) return;
    Error::Verify(std::ranges::find(_buffer, instance) != _buffer.end(), "{0} doesn't belong to this pool",
                  instance->Name());
    // Listing an instance twice would let Reuse hand it to two users at once.
    if (IsFree(instance)) return Log::Error(instance->Name() + " already released");
    instance->SetActive(false);
    instance->SendMessage(RELEASED);
    _inactive.push_back(instance);
}

void ObjectPool::ReleaseAll() {
    // Walks a copy, because a component that calls Reuse on being released could grow `_buffer`
    // and invalidate the loop's iterators.
    for (SceneObject* instance : std::vector(_buffer))
        if (!IsFree(instance)) Release(instance);
}

void ObjectPool::OnDestroy() {
    // The exchange empties `_buffer` first, so the OnDestroyed handlers do not erase from the list
    // being walked.
    for (SceneObject* instance : std::exchange(_buffer, {})) instance->Destroy();
    _inactive.clear();
}
