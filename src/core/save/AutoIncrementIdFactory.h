// Hands out ids that are above every one it has given or been told of.
#pragma once

#include <algorithm>
#include <cstdint>

class AutoIncrementIdFactory {
public:
    uint32_t NextId() { return ++_currentID; }
    uint32_t PeekId() const { return _currentID; }
    void Recognize(uint32_t existingId) { _currentID = std::max(_currentID, existingId); }
    void Reset() { _currentID = 0; }

private:
    uint32_t _currentID = 0;
};
