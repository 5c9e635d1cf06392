#pragma once
// One table of (value, name) pairs per enumeration whose names are also texts, read both ways.
#include <optional>
#include <span>
#include <string_view>

namespace defines_detail {

template <class E>
struct NamedValue {
    E value;
    std::string_view name;
};

template <class E>
std::string_view NameOf(std::span<const NamedValue<E>> table, E value) {
    for (const auto& row : table) {
        if (row.value == value) return row.name;
    }
    return {};
}

template <class E>
std::optional<E> ValueOf(std::span<const NamedValue<E>> table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) return row.value;
    }
    return std::nullopt;
}

}  // namespace defines_detail
