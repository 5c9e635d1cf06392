// The serializable dictionary's XML over any text: entries or a refusal; what reads writes
// back XML that reads to the same entries.
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "kit/serializable_dictionary.h"

namespace {

// XML keeps text exactly only where it has no blanks or line ends to fold; such texts are
// checked for faults alone.
bool Plain(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}
bool Plain(int) {
    return true;
}

template <class K, class V>
void RoundTrip(const pugi::xml_document& doc) {
    Tavokit::SerializableDictionary<K, V> dict;
    try {
        dict.ReadXml(doc.child(Tavokit::SerializableDictionary<K, V>::DictionaryNodeName));
    } catch (const std::exception&) {
        return;  // refused with a reason: what the game does with a bad dictionary
    }
    pugi::xml_document out;
    dict.WriteXml(out.append_child(Tavokit::SerializableDictionary<K, V>::DictionaryNodeName));
    std::ostringstream text;
    out.save(text);
    pugi::xml_document back;
    FUZZ_CHECK(back.load_string(text.str().c_str()));
    for (const auto& [k, v] : dict)
        if (!Plain(k) || !Plain(v)) return;
    Tavokit::SerializableDictionary<K, V> again;
    again.ReadXml(back.child(Tavokit::SerializableDictionary<K, V>::DictionaryNodeName));
    FUZZ_CHECK(again == dict);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    RoundTrip<std::string, std::string>(doc);
    RoundTrip<int, std::string>(doc);
    RoundTrip<std::string, int>(doc);
    return 0;
}
