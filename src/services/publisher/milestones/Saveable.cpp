/*
 * Reads and writes one named number as a small JSON object, so that int and double share one
 * format in the preferences.
 */
#include "services/publisher/milestones/Saveable.h"

#include <nlohmann/json.hpp>

#include "engine/math/Saturate.h"
#include "engine/platform/Preferences.h"

template <class T>
void Saveable<T>::Create(SaveableItem<T> item) {
    Item = std::move(item);
    // Parsing without exceptions turns bad text into a discarded value, for which contains is
    // false.
    const nlohmann::json stored = nlohmann::json::parse(Preferences::GetString(Item.Name), nullptr, false);
    if (!stored.contains("value") || !stored.at("value").is_number()) return;
    const double value = stored.at("value");
    if constexpr (std::integral<T>) {
        // An out-of-range number is clamped to the limits of the type.
        Item.Value = Saturate<T>(value);
    } else {
        Item.Value = value;
    }
}

template <class T>
void Saveable<T>::Save() const {
    Preferences::SetString(Item.Name, nlohmann::json{{"value", Item.Value}}.dump());
}

// The templates are defined here, so another type needs its own line.
template class Saveable<int>;
template class Saveable<double>;
