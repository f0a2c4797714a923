#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// The file behind a store: one JSON object, bounded in size and depth so that no file can exhaust
/// the memory or the stack of whoever reads its values.
namespace engine {

/// Key to JSON text.
using StoreMembers = std::map<std::string, std::string>;

/// A missing file has no members. Throws a `std::exception` that says why a file is unreadable.
StoreMembers ReadStoreFile(const std::filesystem::path& path);

/// The text of the file. Throws a `std::exception` when it could not be read back.
std::string FormatStoreFile(const StoreMembers& members);

/// The text as a JSON string. Bytes that are not UTF-8 become replacement characters.
std::string QuoteJson(std::string_view text);

}  // namespace engine
