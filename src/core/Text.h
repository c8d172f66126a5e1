#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8. Malformed bytes read as U+FFFD, and nothing here depends on the C locale.
namespace lumora {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// For limits and hashes that are shared with the game service.
std::u16string ToUtf16(std::string_view text);

std::size_t CharacterCount(std::string_view text);
/// The first `count` characters, or all when there are fewer.
std::string FirstCharacters(std::string_view text, std::size_t count);

bool IsWhitespace(char32_t character);
bool IsControl(char32_t character);
std::string Trim(std::string_view text);
/// Empty or only white space.
bool IsBlank(std::string_view text);

/// Only the letters A to Z change.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Standard base64, padded. Nothing for any other character or a length that is not a multiple of four.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace lumora
