/*
 * Hands out the names of a comma-separated list, one per call.
 */
#include "core/JsonRecord.h"

namespace lumora::detail {

std::string_view NextJsonKey(std::string_view& keys) {
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    // After the last name, the clamp to the size leaves `keys` empty.
    keys.remove_prefix(std::min(keys.find_first_not_of(", ", key.size()), keys.size()));
    return key;
}

}  // namespace lumora::detail
