/*
 * Keeps named values as text in one sorted map and converts them back to the type the reader asks
 * for. AddValue and GetValue pick the conversion at compile time: a pair is split into two
 * entries, recursively, and other types go through ToText and FromText, which have to stay
 * inverses of each other. No type is stored beside the text, so a reader must ask for the type
 * that was written.
 */
#pragma once
// A flat name/value archive for object serialisation: values are kept as text, written and
// read back by type.
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Tavokit {

class SerializationInfo {
public:
    template <class T>
    void AddValue(const std::string& name, const T& value) {
        // A pair named "item" is stored as "item.Key" and "item.Value"; a pair nested in its value
        // gives names such as "item.Value.Key".
        if constexpr (IsPair<T>::value) {
            AddValue(name + ".Key", value.first);
            AddValue(name + ".Value", value.second);
        } else {
            // Adding a name again replaces its earlier text.
            values_[name] = ToText(value);
        }
    }

    template <class T>
    T GetValue(const std::string& name) const {
        if constexpr (IsPair<T>::value) {
            return {GetValue<typename T::first_type>(name + ".Key"),
                    GetValue<typename T::second_type>(name + ".Value")};
        } else {
            auto it = values_.find(name);
            if (it == values_.end()) throw std::out_of_range("no value named " + name);
            return FromText<T>(it->second);
        }
    }

    const std::map<std::string, std::string>& values() const { return values_; }

private:
    template <class T>
    struct IsPair : std::false_type {};
    template <class A, class B>
    struct IsPair<std::pair<A, B>> : std::true_type {};

    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) {
            return v;
        } else if constexpr (std::is_same_v<T, bool>) {
            // std::to_chars does not accept bool, hence the words; FromText matches them
            // case-sensitively.
            return v ? "True" : "False";
        } else {
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            return std::string(buf, r.ptr);
        }
    }

    template <class T>
    static T FromText(const std::string& s) {
        if constexpr (std::is_same_v<T, std::string>) {
            return s;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (s == "True") return true;
            if (s == "False") return false;
            throw std::invalid_argument("not a bool: " + s);
        } else {
            T v{};
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            // The whole text must be used up: "12x" stops at the x and throws, as do empty text
            // and a number too large for T.
            if (ec != std::errc() || p != s.data() + s.size())
                throw std::invalid_argument("not a number: " + s);
            return v;
        }
    }

    std::map<std::string, std::string> values_;
};

}  // namespace Tavokit
