// What the save's password is made from. It lies beside the save, so a copied directory still opens.
#pragma once

#include <filesystem>
#include <string>

namespace DeviceId {

// 32 hex digits, drawn at the first start. Empty when the id can be neither read nor kept.
std::string LoadOrCreate(const std::filesystem::path& directory);

}  // namespace DeviceId
