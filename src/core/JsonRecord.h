#pragma once

#include <optional>
#include <type_traits>

#include "core/Json.h"
#include "core/Math.h"

/// Lists a record's fields once, for reading and for writing. Each field's name is its key.
///
///     struct StockLot {
///         Ingredient ingredient;
///         int quantity;
///         LUMORA_JSON_FIELDS(ingredient, quantity)
///     };
#define LUMORA_JSON_FIELDS(...)                       \
    using IsJsonRecord = void;                        \
    void VisitJsonFields(auto&& fieldVisitor) {       \
        fieldVisitor(#__VA_ARGS__, __VA_ARGS__);      \
    }                                                 \
    void VisitJsonFields(auto&& fieldVisitor) const { \
        fieldVisitor(#__VA_ARGS__, __VA_ARGS__);      \
    }

namespace lumora {

template <class T>
concept JsonRecord = requires {
    typename T::IsJsonRecord;
};

/// A list that remembers that its key was absent or null, for records whose check tells that from an empty list.
template <class T>
struct JsonList : std::vector<T> {
    using std::vector<T>::vector;

    bool missing = false;
};

namespace detail {

/// Takes the first name off "a, b, c".
std::string_view NextJsonKey(std::string_view& keys);

template <class T>
concept OptionalField = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept ListField = std::is_base_of_v<std::vector<typename T::value_type>, T>;
template <class T>
concept TrackedListField = std::is_same_v<T, JsonList<typename T::value_type>>;

}  // namespace detail

/// Records become objects, lists arrays, enumerations integers, a `Vec3` {x, y, z} and an empty optional null.
template <class T>
Json ToJson(const T& value) {
    if constexpr (JsonRecord<T>) {
        Json::Object members;
        value.VisitJsonFields([&](std::string_view keys, const auto&... fields) {
            members.reserve(sizeof...(fields));
            (members.emplace_back(detail::NextJsonKey(keys), ToJson(fields)), ...);
        });
        return members;
    } else if constexpr (detail::ListField<T>) {
        if constexpr (detail::TrackedListField<T>) {
            if (value.missing && value.empty()) return {};
        }
        Json::Array items;
        items.reserve(value.size());
        for (const typename T::value_type& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (detail::OptionalField<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        return static_cast<std::int64_t>(value);
    } else {
        return value;
    }
}

template <class T>
void FromJson(const Json& json, T& value);

/// Reads one member of an object. An absent key leaves the field as it is, but marks a `JsonList` as missing.
template <class T>
void FromJsonMember(const Json& object, std::string_view key, T& field) {
    const Json* member = object.Find(key);
    try {
        if (member) {
            FromJson(*member, field);
        } else if constexpr (detail::TrackedListField<T>) {
            FromJson(Json(), field);
        }
    } catch (const JsonError& error) {
        throw JsonError(std::string(key) + ": " + error.what());
    }
}

/// Reads over `value`, ignoring unknown keys. Null reads as an empty text, list or optional; any other mismatch, and an
/// integer beyond the field's type, throws `JsonError`. Enumerations are not checked against their members.
template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (JsonRecord<T>) {
        value.VisitJsonFields([&](std::string_view keys, auto&... fields) {
            (FromJsonMember(json, detail::NextJsonKey(keys), fields), ...);
        });
    } else if constexpr (detail::ListField<T>) {
        value.clear();
        if constexpr (detail::TrackedListField<T>) value.missing = json.IsNull();
        if (json.IsNull()) return;
        for (const Json& entry : json.AsArray()) {
            typename T::value_type item{};
            FromJson(entry, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (detail::OptionalField<T>) {
        value.reset();
        if (!json.IsNull()) FromJson(json, value.emplace(typename T::value_type{}));
    } else if constexpr (std::is_same_v<T, Vec3>) {
        FromJsonMember(json, "x", value.x);
        FromJsonMember(json, "y", value.y);
        FromJsonMember(json, "z", value.z);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number;
        FromJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInteger())) throw JsonError("number out of range");
        value = static_cast<T>(json.AsInteger());
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else {
        value = json.IsNull() ? std::string() : json.AsString();
    }
}

template <JsonRecord T>
std::string WriteJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    return ToJson(record).ToString(style);
}

/// Reads a text over `record`, whose fields stand in for absent keys. Throws `JsonError`.
template <JsonRecord T>
T ReadJson(std::string_view text, T record = {}) {
    FromJson(Json::Parse(text), record);
    return record;
}

}  // namespace lumora
