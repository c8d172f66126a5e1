/*
 * Reworks UTF-8 text, mostly by turning it into one char32_t per code point and back. Whatever
 * counts, cuts or classifies characters goes through DecodeUtf8, which replaces malformed bytes,
 * so the unchecked converters that follow it meet only valid input. Case folding, searching and
 * replacing work straight on the bytes, and DecodeBase64 turns ASCII text into raw bytes.
 */
#include "core/Text.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace lumora {
namespace {

// Every byte of a multi-byte character is 0x80 or above, outside the ASCII letters, so such
// characters pass through whole.
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    // Each pass copies the valid run, writes one U+FFFD for the bad byte after it and resumes at
    // the next byte: "a", 0xFF, "b" gives three characters.
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        at = invalid + 1;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    // The round trip replaces malformed bytes first, since the unchecked conversion below does not
    // look for them.
    const std::string valid = EncodeUtf8(DecodeUtf8(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::size_t CharacterCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

bool IsWhitespace(char32_t c) {
    // The view leaves out the literal's closing null, so U+0000 is not white space.
    constexpr std::u32string_view others = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200A) || others.find(c) != others.npos;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsWhitespace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsWhitespace(kept.back())) kept.remove_suffix(1);
    return EncodeUtf8(kept);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), IsWhitespace);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // An empty part would match at 0 forever without the first test. Replacements are not searched
    // again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at; !part.empty() && (at = text.find(part)) != text.npos; text.remove_prefix(at + part.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    return result.append(text);
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    const auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && text.size() > padding && text[text.size() - 1 - padding] == '=') ++padding;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text.substr(0, text.size() - padding)) {
        const int sextet = value(c);
        if (sextet < 0) return std::nullopt;
        // Bits already written move up and are cut off by the cast. "TWE=" brings 19, 22 and 4,
        // which is 18 bits: two bytes, "Ma", and two bits left over that are dropped.
        bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    return bytes;
}

}  // namespace lumora
