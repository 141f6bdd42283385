// Tells whoever was built early in start-up about the objects that come later.
#pragma once

#include <vector>

class INotifyCreation {
public:
    virtual ~INotifyCreation() = default;
    // For the object's factory to call.
    void OnCreated();
};

class INotifyCreationListener {
public:
    virtual ~INotifyCreationListener() = default;
    virtual void OnObjectCreated(INotifyCreation* object) = 0;
};

class CreatedObjectNotifier {
public:
    static CreatedObjectNotifier& Instance();

    void AddListener(INotifyCreationListener* listener);
    void RemoveListener(INotifyCreationListener* listener);
    // A listener may remove itself meanwhile.
    void NotifyListeners(INotifyCreation* object);

private:
    std::vector<INotifyCreationListener*> _listeners;
};
