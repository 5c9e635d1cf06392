#pragma once
// The simple class name that names a table: "SaveUserData"; for a list or a map of records,
// the record's name.
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tavokit {

// Readable name of a type without namespaces or template arguments.
std::string SimpleTypeName(const std::type_info& type);
// The full name, namespaces included (for error texts).
std::string FullTypeName(const std::type_info& type);
void ReportUnsupportedGenericTable();

template <class T>
struct TableElement {
    static std::string Name() {
        std::string full = FullTypeName(typeid(T));
        // Other generic types are not tables; they are named after themselves.
        if (full.find('<') != std::string::npos) ReportUnsupportedGenericTable();
        return SimpleTypeName(typeid(T));
    }
};
template <class V, class A>
struct TableElement<std::vector<V, A>> {
    static std::string Name() { return SimpleTypeName(typeid(V)); }
};
template <class K, class V, class C, class A>
struct TableElement<std::map<K, V, C, A>> {
    static std::string Name() { return SimpleTypeName(typeid(V)); }
};

}  // namespace Tavokit
