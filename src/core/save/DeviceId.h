#pragma once

#include <filesystem>
#include <string>

// What the save's password is made from. It lies beside the save, so a copied directory still opens.
namespace DeviceId {

// 32 hex digits, drawn at the first start. Empty when the id can be neither read nor kept.
std::string LoadOrCreate(const std::filesystem::path& directory);

}  // namespace DeviceId
