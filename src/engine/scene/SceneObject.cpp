/*
 * Keeps parent links, activity flags and world matrices in step while objects are made, moved,
 * switched and destroyed. Attach and Detach change the links but not the activity, so
 * RefreshActivity has to follow once the tree is in place. Matrices are worked out on demand:
 * Moved marks an object and its descendants stale, and LocalToWorld recomputes them when read.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace {
// A squashed-flat axis has no inverse; 0 keeps NaN out of the tree.
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] == 0 ? 0 : value[i] / by[i];
    return value;
}
}  // namespace

SceneObject::SceneObject(std::string name) : _id(World::Get().NextObjectId()), _name(std::move(name)) {}

// Each child's destructor detaches it from _children, which is what ends the first loop.
SceneObject::~SceneObject() {
    while (!_children.empty()) delete _children.back();
    // Taken off the list before it is deleted, so a search made meanwhile cannot find it.
    while (!_components.empty()) {
        const std::unique_ptr<Component> last(_components.back());
        _components.pop_back();
    }
    Detach();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->Attach(parent);
    object->RefreshActivity();
    return object;
}

SceneObject* SceneObject::Clone(SceneObject* parent) const {
    return Cloner().Clone(*this, parent);
}

void SceneObject::Destroy() {
    // Only the first call reaches the World.
    if (!std::exchange(_doomed, true)) World::Get().Doom(this);
}

bool SceneObject::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(World::Get().LastingRoot());
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags first, so that every callback sees the whole tree in its new state.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    // Without a parent only a scene root can be active, so a tree that is not attached sleeps
    // whatever its own flags say.
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _isSceneRoot);
    // If this flag stays the same, those below it still hold and the walk can stop.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children) child->UpdateActiveFlags(affected);
}

void SceneObject::Attach(SceneObject* parent) {
    // Null stands for the root of the active scene.
    _parent = parent ? parent : World::Get().ActiveRoot();
    _parent->_children.push_back(this);
    Moved();
}

void SceneObject::Detach() {
    if (!_parent) return;
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    // Searching from the back finds the last child at once, the one a parent's destructor deletes.
    // A reverse iterator's base is one place further on: for B in A, B, C it points at C, and one
    // less is B.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) return;
    // Checked before anything changes, so a refused move leaves the tree as it was.
    if (parent && parent->IsInside(this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // World placement depends on the old parent, so it is read before Detach.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject* former = _parent;
    Detach();
    Attach(parent);
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(DivideOrZero(scale, _parent->WorldScale()));
    }
    TellReparented(keep);
    former->TellChildrenChanged();
    _parent->TellChildrenChanged();
    // Comes last, so components hear of the move before any OnEnable or OnDisable that it causes.
    RefreshActivity();
}

void SceneObject::TellReparented(Keep keep) {
    for (Component* component : _components) component->Invoke(&Component::OnReparented, keep);
    for (SceneObject* child : _children) child->TellReparented(keep);
}

void SceneObject::TellChildrenChanged() {
    for (Component* component : _components) component->Invoke(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The size no longer counts this object. Moving A in A, B, C to index 9 clamps to 2 and gives
    // B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->TellChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (name == ".") {
        next = const_cast<SceneObject*>(this);
    } else if (name == "..") {
        next = Parent();
    } else if (const auto child = std::ranges::find(_children, name, &SceneObject::_name); child != _children.end()) {
        next = *child;
    }
    // For "A/B" the child A goes on to look for "B". Only the first child of a given name is
    // followed, even if a later namesake has the rest of the path.
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsInside(ancestor));
}

void SceneObject::Moved() {
    // A stale object has only stale descendants.
    if (std::exchange(_matrixIsStale, true)) return;
    for (SceneObject* child : _children) child->Moved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    Moved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    Moved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Moved();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 SceneObject::WorldScale() const {
    // Multiplied axis by axis, ignoring rotations between the levels, so it can differ from the
    // matrix under a rotated child of an unevenly scaled parent.
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length, hence the normalizing.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Mat4 SceneObject::LocalToParent() const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    return {Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0), Vec4(_position, 1)};
}

const Mat4& SceneObject::LocalToWorld() const {
    // Reading refreshes the ancestors too. A fresh object thus never has a stale ancestor, which
    // is what lets Moved stop early.
    if (std::exchange(_matrixIsStale, false)) {
        _localToWorld = _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
    }
    return _localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes LocalToParent in reverse: position, rotation, then scale. With no rotation, position
    // 10 and scale 2, a parent-space 14 becomes 2.
    return DivideOrZero(glm::conjugate(_rotation) * (inParent - _position), _scale);
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    Component* component = _components.emplace_back(type.create());
    component->_object = this;
    component->_type = &type;
    // May run Awake and OnEnable before returning, so the object and type must be set first.
    component->Refresh();
    return component;
}

void SceneObject::SendMessage(std::string_view message) {
    // Goes by index with the count fixed beforehand: a handler may add components, which can move
    // the list's storage, and the new ones miss this message.
    for (size_t i = 0, count = _components.size(); i < count; ++i)
        _components[i]->Invoke(&Component::OnMessage, message);
}
