#pragma once
// The JSON text of a record: compact, members in declaration order, floats in their shortest
// round-trip form (1.0, 0.5, 0.1), enumerations as integers, maps as objects (integer keys as
// decimal text), texts that may be missing as null. A record declares its members once:
//
//   struct Foo {
//       int a = 0;
//       std::map<std::string, Bar> bars;
//       TAVO_JSON_RECORD(Foo, a, bars)
//   };
//
// Reading is lenient in the way stored tables need: a member missing from the text keeps its
// default; a member of the wrong kind fails the whole read (the caller treats it as missing).
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Tavokit {

using Json = nlohmann::ordered_json;

namespace json_detail {

template <class T>
concept Record = requires(Json& j, const T& v, T& m) {
    TavoJsonWrite(j, v);
    TavoJsonRead(std::as_const(j), m);
};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

// Single precision written as the shortest text that reads back as the same float.
inline Json FloatToJson(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    *r.ptr = '\0';
    return Json(std::strtod(buf, nullptr));
}

template <class K>
std::string KeyToText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
        return k;
    } else {
        static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "map keys are texts or integers");
        return std::to_string(static_cast<long long>(k));
    }
}

template <class K>
K TextToKey(const std::string& s) {
    if constexpr (std::is_same_v<K, std::string>) {
        return s;
    } else {
        long long v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size())
            throw std::invalid_argument("map key is not a number: " + s);
        return static_cast<K>(v);
    }
}

// A stored number that does not fit its member is unreadable text, not a silently wrapped or
// truncated value (2^32 would read as 0, 1e30 has no int at all).
template <class T>
T CheckedInteger(const Json& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_boolean()) return static_cast<T>(j.get<bool>() ? 1 : 0);
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max()))
            throw std::out_of_range("number out of range: " + j.dump());
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())))
            throw std::out_of_range("number out of range: " + j.dump());
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        // Bounds as doubles: max() + 1 is a power of two and exact, min() is exact.
        double d = j.get<double>();
        const double upper = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
        if (!(d >= static_cast<double>(Limits::min()) && d < upper))
            throw std::out_of_range("number out of range: " + j.dump());
        return static_cast<T>(d);
    }
    throw std::invalid_argument("expected a number: " + j.dump());
}

template <class T>
T CheckedFloat(const Json& j) {
    if (j.is_boolean()) return static_cast<T>(j.get<bool>() ? 1 : 0);
    if (!j.is_number()) throw std::invalid_argument("expected a number: " + j.dump());
    double d = j.get<double>();
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        throw std::out_of_range("number out of range: " + j.dump());
    return static_cast<T>(d);
}

template <class T>
Json ToJson(const T& v) {
    if constexpr (Record<T>) {
        Json j = Json::object();
        TavoJsonWrite(j, v);
        return j;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (IsOptional<T>::value) {
        return v ? ToJson(*v) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(ToJson(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[KeyToText(k)] = ToJson(e);
        return o;
    } else {
        return Json(v);
    }
}

template <class T>
void FromJson(const Json& j, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            FromJson(j, v);
            out = std::move(v);
        }
    } else if (j.is_null()) {
        out = T{};  // a null member reads as the type's empty value
    } else if constexpr (Record<T>) {
        if (!j.is_object()) throw std::invalid_argument("expected an object");
        TavoJsonRead(j, out);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(CheckedInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        out = CheckedInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = CheckedFloat<T>(j);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw std::invalid_argument("expected an array");
        out.clear();
        for (const auto& e : j) {
            typename T::value_type v{};
            FromJson(e, v);
            out.push_back(std::move(v));
        }
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) throw std::invalid_argument("expected an object");
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type v{};
            FromJson(it.value(), v);
            out[TextToKey<typename T::key_type>(it.key())] = std::move(v);
        }
    } else {
        out = j.get<T>();
    }
}

template <class T>
void WriteMember(Json& j, const char* name, const T& v) {
    j[name] = ToJson(v);
}

template <class T>
void ReadMember(const Json& j, const char* name, T& v) {
    auto it = j.find(name);
    if (it != j.end()) FromJson(*it, v);
}

}  // namespace json_detail

// Compact text of a value (a record, a map of records...).
template <class T>
std::string ToJsonText(const T& value) {
    return json_detail::ToJson(value).dump();
}

// Parses a text into a value; empty on a parse failure or the text "null". `error` receives the
// parser's message.
template <class T>
std::optional<T> FromJsonText(const std::string& text, std::string* error = nullptr) {
    try {
        Json j = Json::parse(text);
        if (j.is_null()) return std::nullopt;
        T value{};
        json_detail::FromJson(j, value);
        return value;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Tavokit

#define TAVO_JSON_WRITE_ONE(m) ::Tavokit::json_detail::WriteMember(j, #m, v.m);
#define TAVO_JSON_READ_ONE(m) ::Tavokit::json_detail::ReadMember(j, #m, v.m);
// Declares the record's members, in order, once.
#define TAVO_JSON_RECORD(Type, ...)                                                 \
    friend void TavoJsonWrite(::Tavokit::Json& j, const Type& v) {                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TAVO_JSON_WRITE_ONE, __VA_ARGS__)) \
    }                                                                               \
    friend void TavoJsonRead(const ::Tavokit::Json& j, Type& v) {                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TAVO_JSON_READ_ONE, __VA_ARGS__))  \
    }
