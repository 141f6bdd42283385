// Calls back when the player owns an item: at once, or at the moment that it is added.
#pragma once

#include <functional>

#include "core/state/Inventory.h"

class WaiterItemInInventory : public Tracked {
public:
    WaiterItemInInventory(Inventory& inventory, uint32_t itemId) : _inventory(inventory), _itemId(itemId) {
        inventory.OnAddedItem.Connect(this, [this](uint32_t id) {
            if (id == _itemId) SendCallback();
        });
    }

    // The callback may destroy the waiter.
    void SetCallback(std::function<void()> callback) {
        _callback = std::move(callback);
        if (_inventory.IsPurchased(_itemId)) SendCallback();
    }

private:
    void SendCallback() const {
        if (const auto callback = _callback) callback();
    }

    Inventory& _inventory;
    uint32_t _itemId;
    std::function<void()> _callback;
};
