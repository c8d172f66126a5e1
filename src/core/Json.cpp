/*
 * Turns text into a `Json` tree and back, and reads typed values out of the tree. For parsing,
 * nlohmann's event parser drives `TreeBuilder`, which keeps a stack of unfinished containers and
 * attaches each finished value to the innermost one. For writing, `Json::Writer` walks the tree
 * recursively and appends to a single string. The typed readers end in `As`, which throws
 * `JsonError` when the variant holds another type.
 */
#include "core/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lumora {
namespace {

/// Builds the tree from the parser's events. Errors never quote the text, which may hold a secret.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Values above the signed 64-bit range become doubles and may lose their low digits;
        // `AsInteger` then refuses them.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& key) override {
        // The null holds the place until the next event's value overwrites it in `Add`. A repeated
        // key is appended again, not merged.
        open_.back().members.emplace_back(std::move(key), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Object members;
    };

    bool Add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // The stack grows by one at a time, so equality is enough: with 64 containers open, the
        // next one throws.
        if (open_.size() == Json::MaxDepth) throw JsonError("JSON is nested too deeply");
        open_.push_back({isObject});
        return true;
    }

    bool Close() {
        // The container must leave the stack before `Add` runs, so that `Add` sees its parent, or
        // an empty stack for the root.
        Container done = std::move(open_.back());
        open_.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    std::vector<Container> open_;
};

}  // namespace

class Json::Writer {
public:
    explicit Writer(JsonStyle style) : indented_(style == JsonStyle::Indented) {}

    std::string text;

    void Write(const Json& json) {
        std::visit([this](const auto& value) { Write(value); }, json.value_);
    }

private:
    void Write(std::monostate) { text += "null"; }
    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(std::int64_t value) { text += fmt::to_string(value); }
    void Write(double value) { std::isfinite(value) ? WriteFraction(fmt::to_string(value)) : Write(std::monostate()); }

    void Write(float value) {
        // Readers go through a double, which rounds the shortest digits of a very few floats to their neighbour.
        const std::string digits = fmt::to_string(value);
        double read = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), read);
        const bool exact = std::isfinite(value) && static_cast<float>(read) == value;
        // Writes 0.1f as 0.1 when that reads back to the same float, else with the digits of the
        // wider double. Non-finite values also go to the double overload, which writes null.
        exact ? WriteFraction(digits) : Write(double{value});
    }

    // Keeps a whole-valued fraction from being read back as an integer: "3" becomes "3.0", while
    // "1e+20" stays as it is.
    void WriteFraction(const std::string& digits) {
        text += digits;
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void Write(const std::string& value) {
        // The library adds the quotes and escapes. Its `replace` handler puts U+FFFD in place of
        // invalid UTF-8, where the default would throw.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void Write(const Object::value_type& member) {
        Write(member.first);
        text += indented_ ? ": " : ":";
        Write(member.second);
    }

    void Write(const Array& items) { WriteAll('[', items, ']'); }
    void Write(const Object& members) { WriteAll('{', members, '}'); }

    void WriteAll(char open, const auto& entries, char close) {
        text += open;
        ++depth_;
        for (const auto& entry : entries) {
            // Comparing addresses finds the first entry without a counter, which works only
            // because `entry` is a reference.
            if (&entry != &entries.front()) text += ',';
            NewLine();
            Write(entry);
        }
        --depth_;
        // The depth is already lowered, so the closing bracket lines up with the line that opened
        // it. Empty containers stay on one line as [] or {}.
        if (!entries.empty()) NewLine();
        text += close;
    }

    void NewLine() {
        if (indented_) text.append("\n").append(4 * depth_, ' ');
    }

    bool indented_;
    std::size_t depth_ = 0;
};

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The returned flag is not needed, since malformed text, including anything after the first
    // value, ends in `parse_error`, which throws.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.root);
}

std::string Json::ToString(JsonStyle style) const {
    Writer writer(style);
    writer.Write(*this);
    return std::move(writer.text);
}

template <class T>
const T& Json::As(const char* expected) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw JsonError(fmt::format("expected {}", expected));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}
const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}
const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

std::int64_t Json::AsInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    const double value = AsDouble();
    // NaN fails the first test because it equals nothing, and infinity fails the second. The bound
    // also keeps the cast below within range.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63) throw JsonError("expected a whole number");
    return static_cast<std::int64_t>(value);
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) throw JsonError("number out of range");
    return value;
}

double Json::AsDouble() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&value_)) return *single;
    return As<double>("a number");
}

const Json* Json::Find(std::string_view key) const {
    const Object& members = AsObject();
    // Searching from the back lets the last of several equal keys win: {"a":1,"a":2} gives 2 for
    // "a".
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->first == key) return &member->second;
    }
    return nullptr;
}

Json& Json::Set(std::string_view key, Json value) {
    // `Find` throws unless this is an object, so `std::get` below cannot fail. Among equal keys,
    // the replaced one is the one `Find` returns.
    if (const Json* existing = Find(key)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        std::get<Object>(value_).emplace_back(key, std::move(value));
    }
    return *this;
}

}  // namespace lumora
