/*
 * Adds two ways of saving and restoring to std::map, each a matching pair: WriteXml with ReadXml,
 * and GetObjectData with the constructor that takes a SerializationInfo. The XML pair passes keys
 * and values through xml_detail, where Write and Read share one tag per type; the archive pair
 * stores whole entries as std::pair values. Both readers insert, so a repeated key keeps its first
 * value.
 */
#pragma once
// A dictionary with two further forms: XML (<Item><Key>..</Key><Value>..</Value></Item>, keys
// and values written the way an XML serialiser writes a lone value: <string>text</string>,
// <int>5</int>) and a name/value archive ("ItemCount", then "Item{0}" per entry).
#include <fmt/format.h>
#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <string>

#include "kit/serialization_info.h"

namespace Tavokit {

// Reports a wrong item structure; a wrong value tag or unparsable value surfaces as std::bad_cast
// instead.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace xml_detail {
// The tag follows the C++ type, so changing a dictionary from int to long makes its earlier XML
// unreadable, while long and long long are interchangeable.
template <class T>
const char* ElementName() {
    if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else static_assert(sizeof(T) == 0, "keys and values are texts, numbers or bools");
}

template <class T>
void Write(pugi::xml_node parent, const T& v) {
    pugi::xml_node n = parent.append_child(ElementName<T>());
    if constexpr (std::is_same_v<T, std::string>) {
        n.text().set(v.c_str());
    } else if constexpr (std::is_same_v<T, bool>) {
        n.text().set(v ? "true" : "false");
    } else {
        n.text().set(v);
    }
}

template <class T>
T Read(pugi::xml_node parent) {
    pugi::xml_node n = parent.child(ElementName<T>());
    // A value of another type is a cast error, as the serialiser reports it.
    if (!n) throw std::bad_cast();
    std::string text = n.text().get();
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text != "true" && text != "false") throw std::bad_cast();
        return text == "true";
    } else {
        T v{};
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be used up: "5" gives 5, but "5x", " 5", an empty text or an
        // out-of-range number is a cast error.
        if (ec != std::errc() || p != text.data() + text.size()) throw std::bad_cast();
        return v;
    }
}
}  // namespace xml_detail

template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    // WriteXml and ReadXml share the item, key and value names, so changing one stops earlier XML
    // from loading.
    static constexpr const char* DictionaryNodeName = "Dictionary";
    static constexpr const char* ItemNodeName = "Item";
    static constexpr const char* KeyNodeName = "Key";
    static constexpr const char* ValueNodeName = "Value";

    using std::map<TKey, TValue>::map;
    SerializableDictionary() = default;
    explicit SerializableDictionary(const std::map<TKey, TValue>& other)
        : std::map<TKey, TValue>(other) {}

    // Writes the entries as children of `writer`.
    void WriteXml(pugi::xml_node writer) const {
        for (const auto& [key, value] : *this) {
            pugi::xml_node item = writer.append_child(ItemNodeName);
            xml_detail::Write(item.append_child(KeyNodeName), key);
            xml_detail::Write(item.append_child(ValueNodeName), value);
        }
    }

    // Reads the entries below `reader`; an empty element gives none.
    void ReadXml(pugi::xml_node reader) {
        if (!reader) throw XmlError("Error in Deserialization of Dictionary");
        // Entries already present are not cleared and win over read ones with the same key. If a
        // later item throws, those before it stay.
        for (pugi::xml_node item = reader.first_child(); item; item = item.next_sibling()) {
            // Text and comments between items are skipped, but an element with another name is an
            // error.
            if (item.type() != pugi::node_element) continue;
            pugi::xml_node key = item.child(KeyNodeName), value = item.child(ValueNodeName);
            if (std::string(item.name()) != ItemNodeName || !key || !value)
                throw XmlError("Error in Deserialization of Dictionary");
            this->emplace(xml_detail::Read<TKey>(key), xml_detail::Read<TValue>(value));
        }
    }

    // The empty schema.
    static const char* GetSchema() { return nullptr; }

    // Numbers follow key order: {a: 1, b: 2} becomes ItemCount 2, Item0 (a, 1), Item1 (b, 2).
    void GetObjectData(SerializationInfo& info) const {
        info.AddValue("ItemCount", static_cast<int>(this->size()));
        int i = 0;
        for (const auto& entry : *this) {
            // The map's own pair has a const key; this copy drops the const so that its type
            // equals the one the archive constructor asks for.
            info.AddValue(fmt::format("Item{}", i++), std::pair<TKey, TValue>(entry.first, entry.second));
        }
    }

    // Rebuilds the dictionary from an archive, in its item order.
    explicit SerializableDictionary(const SerializationInfo& info) {
        // Item names are rebuilt from this count, so it must match the stored entries; zero or
        // less reads none.
        int count = info.GetValue<int>("ItemCount");
        for (int i = 0; i < count; ++i) {
            this->insert(info.GetValue<std::pair<TKey, TValue>>(fmt::format("Item{}", i)));
        }
    }
};

}  // namespace Tavokit
