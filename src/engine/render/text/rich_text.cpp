/*
 * Walks through the text once, offering each bracketed piece to Reader as a tag and adding as
 * plain letters whatever it refuses. Reader keeps stacks of open colours and sizes and depth
 * counts for bold and underline. A letter copies the state of the moment it is added, so later
 * tags do not touch earlier letters. PlainText runs the same parse and so drops just what would be
 * taken as a tag.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/render/text/unicode.h"

namespace engine {
namespace {

/// Shows as nothing, and spoils any tag that it stands in.
constexpr std::string_view WordJoiner = "\u2060";
constexpr float LargestScale = 10;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"green", Color::Hex(0x9BEA4A)},  {"red", Color::Hex(0xFF5247)},
    {"blue", Color::Hex(0x62C6FF)},   {"yellow", Color::Hex(0xFFE66B)},
    {"orange", Color::Hex(0xFFAE22)}, {"purple", Color::Hex(0xC08CFF)},
    {"grey", Color::Hex(0x8C93AD)},   {"gray", Color::Hex(0x8C93AD)},
    {"white", colors::White},         {"black", colors::Black},
};

bool IsInvisible(char32_t code) {
    // U+2060 is the joiner that Literal puts in, so it is dropped again here.
    const bool zeroWidth = (code >= 0x200B && code <= 0x200F) || code == 0x2060 || code == 0xFEFF;
    const bool variationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return zeroWidth || variationSelector || (IsControl(code) && code != '\n');
}

/// What follows `key` in the tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
    if (!EqualsIgnoreCase(tag.substr(0, key.size()), key)) return {};
    const std::string_view value = tag.substr(key.size());
    // Both ends must carry the same quote mark, and a lone one is not stripped, so a half-quoted
    // value is looked up with its quote.
    const bool quoted =
        value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ColorFrom(std::string_view value) {
    for (const auto& [name, color] : NamedColors) {
        if (EqualsIgnoreCase(name, value)) return color;
    }
    return Color::Parse(value);
}

std::optional<float> ScaleFrom(std::string_view value) {
    if (!value.ends_with('%')) return {};
    const auto percent = ParseFloat(value.substr(0, value.size() - 1));
    // A size of zero or less is refused, which leaves the tag to be shown as text.
    if (!percent || *percent <= 0) return {};
    // Limits the scale, so 5000% gives 10 and not 50.
    return std::min(*percent / 100, LargestScale);
}

const Sprite* SpriteFrom(std::string_view name) {
    // The order decides when several exist: "text_GO" wins over "GO".
    for (std::string prefix : {"text_", "icon_reward_", ""}) {
        if (const Sprite* sprite = FindSprite(prefix.append(name))) return sprite;
    }
    return nullptr;
}

/// Gathers letters under the tags that are open.
class Reader {
public:
    std::vector<RichLetter> letters;

    void AddText(std::string_view text) {
        for (char32_t code : DecodeUtf8(text)) {
            // Done before the filter, so a tab shows as a space whether or not it counts as a
            // control character.
            if (code == '\t') code = ' ';
            if (!IsInvisible(code)) Add(code, nullptr);
        }
    }

    /// `tag` is without its brackets. False when it is not one of ours.
    bool Apply(std::string_view tag) {
        // A known key with a bad value returns false at once, and the whole tag is then shown as
        // written.
        if (const auto value = ValueOf(tag, "color=")) return Open(colors, ColorFrom(*value));
        if (const auto value = ValueOf(tag, "size=")) return Open(scales, ScaleFrom(*value));
        if (const auto name = ValueOf(tag, "sprite name=")) return AddSprite(SpriteFrom(*name));
        if (EqualsIgnoreCase(tag, "/color")) return Close(colors);
        if (EqualsIgnoreCase(tag, "/size")) return Close(scales);
        return Nest(tag, "b", bold) || Nest(tag, "u", underlined);
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closer with nothing open is still taken as a tag and vanishes.
        if (!open.empty()) open.pop_back();
        return true;
    }

    static bool Nest(std::string_view tag, std::string_view name, int& depth) {
        const bool closes = tag.starts_with('/');
        if (!EqualsIgnoreCase(tag.substr(closes ? 1 : 0), name)) return false;
        // Counting lets tags nest: in "<b><b>x</b>y</b>" the y is still bold. Stopping at zero
        // keeps a stray closer from cancelling a later opener.
        depth = std::max(0, depth + (closes ? -1 : 1));
        return true;
    }

    bool AddSprite(const Sprite* sprite) {
        // Goes past the filter in AddText with code 0; the pointer, not the code, tells a sprite
        // from a letter.
        if (sprite) Add(0, sprite);
        return sprite != nullptr;
    }

    void Add(char32_t code, const Sprite* sprite) {
        RichLetter letter{
            .code = code, .sprite = sprite, .bold = bold > 0, .underlined = underlined > 0};
        if (!colors.empty()) letter.color = colors.back();
        // The innermost size replaces the outer ones and is not multiplied with them: 50% inside
        // 200% gives 0.5.
        if (!scales.empty()) letter.scale = scales.back();
        letters.push_back(letter);
    }

    std::vector<Color> colors;
    std::vector<float> scales;
    int bold = 0;
    int underlined = 0;
};

}  // namespace

std::string Literal(std::string_view text) {
    std::string literal;
    for (const char byte : text) {
        literal += byte;
        // With the joiner behind it, "<b>" no longer matches a tag name. This also covers a text
        // that ends in "<" and is put in front of "b>".
        if (byte == '<') literal += WordJoiner;
    }
    return literal;
}

std::vector<RichLetter> ParseRichText(std::string_view text) {
    Reader reader;
    while (!text.empty()) {
        // Looks for either bracket, so a "<" that meets another "<" before any ">" is text: in "a
        // < b <b>" only the last piece is a tag.
        const size_t end = text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
        if (end != text.npos && text[end] == '>' && reader.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            // Searching from the second byte takes a refused "<" along with the text after it, so
            // each round consumes at least one byte and the loop ends.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            reader.AddText(plain);
            text.remove_prefix(plain.size());
        }
    }
    // A member is not moved out by a plain return, so without the move the vector would be copied.
    return std::move(reader.letters);
}

std::string PlainText(std::string_view text) {
    std::u32string codes;
    for (const RichLetter& letter : ParseRichText(text)) {
        if (!letter.sprite) codes += letter.code;
    }
    return EncodeUtf8(codes);
}

}  // namespace engine
