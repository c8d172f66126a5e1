#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumora {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

/// A JSON value whose objects keep their key order. Reading it as the wrong type throws `JsonError`.
/// Plain records are better read and written through core/JsonRecord.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(std::int64_t{value}) {}
    Json(std::int64_t value) : value_(value) {}
    Json(float value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array items) : value_(std::move(items)) {}
    Json(Object members) : value_(std::move(members)) {}

    /// Throws `JsonError` for anything but one whole value nested at most `MaxDepth` deep.
    static Json Parse(std::string_view text);
    /// Numbers read back exactly; one that is not finite is written as null.
    std::string ToString(JsonStyle style = JsonStyle::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    bool AsBool() const;
    /// Takes 3.0, but neither 3.5 nor what lies beyond 64 bits.
    std::int64_t AsInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of an object, or null when it has none of that key.
    const Json* Find(std::string_view key) const;
    /// Replaces or appends a member of an object.
    Json& Set(std::string_view key, Json value);

private:
    class Writer;

    template <class T>
    const T& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Object> value_;
};

}  // namespace lumora
