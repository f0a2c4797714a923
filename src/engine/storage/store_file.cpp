/*
 * Converts between a store's members and the text of its file. Both directions pass through
 * `ParseObject`, which checks size, then depth, then syntax, so text that is written meets the
 * same limits as text that is read.
 */
#include "engine/storage/store_file.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t MaxBytes = 8 << 20;
constexpr int MaxDepth = 64;

void CheckSize(std::uintmax_t bytes) {
    if (bytes > MaxBytes) throw std::runtime_error("it is too large");
}

/// The JSON library copies, compares and prints by recursion.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Steps over the escaped character. In "a\"[" the inner quote does not end the string,
            // so the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // The outermost object counts as one level: the 64th is accepted and the 65th throws.
            if (++depth > MaxDepth) throw std::runtime_error("it is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

nlohmann::json ParseObject(std::string_view text) {
    CheckSize(text.size());
    CheckDepth(text);
    // With exceptions off, a syntax error gives a discarded value, which becomes the short reason
    // below.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error("it is not valid JSON");
    if (!parsed.is_object()) throw std::runtime_error("it is not a JSON object");
    return parsed;
}

std::string ReadText(const std::filesystem::path& path) {
    if (!is_regular_file(path)) throw std::runtime_error("it is not a file");
    const std::uintmax_t size = file_size(path);
    // Comes before the allocation, so a huge file costs no memory.
    CheckSize(size);
    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error("the system refuses to read it");
    }
    return text;
}

}  // namespace

StoreMembers ReadStoreFile(const std::filesystem::path& path) {
    StoreMembers members;
    // A dangling link counts as existing here and then fails in `ReadText`, instead of passing for
    // an empty store.
    if (!exists(symlink_status(path))) return members;
    const nlohmann::json object = ParseObject(ReadText(path));
    for (const auto& [key, value] : object.items()) members.emplace(key, value.dump());
    return members;
}

std::string FormatStoreFile(const StoreMembers& members) {
    std::string text = "{";
    const char* separator = "";
    for (const auto& [key, value] : members) {
        text += fmt::format("{}\n  {}: {}", separator, QuoteJson(key), value);
        separator = ",";
    }
    text += "\n}\n";
    // Parsed only for its exceptions: the values were pasted in unchecked, and together they may
    // exceed the size limit.
    ParseObject(text);
    return text;
}

std::string QuoteJson(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
