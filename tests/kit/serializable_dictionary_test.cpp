/*
 * Checks the two stored forms of a dictionary: XML elements and the numbered values of a
 * SerializationInfo. In both, a filled dictionary is written, the output is inspected, and a
 * second dictionary read from it must equal the first. Malformed XML must throw instead of giving
 * a partial result unnoticed.
 */
#include "kit/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Dict = Tavokit::SerializableDictionary<std::string, int>;

// Raw format without a declaration gives one unbroken line, so the result can be compared as plain
// text.
std::string ToXml(const Dict& d) {
    pugi::xml_document doc;
    d.WriteXml(doc.append_child(Dict::DictionaryNodeName));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

TEST(SerializableDictionary, XmlFormRoundTrips) {
    Dict d;
    d["hat"] = 3;
    // This key needs escaping in XML, and it sorts before "hat" although it was added later.
    d["a & b"] = -1;
    std::string xml = ToXml(d);
    EXPECT_EQ(xml,
              "<Dictionary><Item><Key><string>a &amp; b</string></Key><Value><int>-1</int></Value>"
              "</Item><Item><Key><string>hat</string></Key><Value><int>3</int></Value></Item>"
              "</Dictionary>");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    Dict back;
    back.ReadXml(doc.child("Dictionary"));
    EXPECT_EQ(back, d);

    Dict empty;
    ASSERT_TRUE(doc.load_string("<Dictionary/>"));
    empty.ReadXml(doc.child("Dictionary"));
    EXPECT_TRUE(empty.empty());
}

TEST(SerializableDictionary, BadXmlIsAnError) {
    pugi::xml_document doc;
    Dict d;
    ASSERT_TRUE(doc.load_string("<Dictionary><Item><Key><string>x</string></Key></Item></Dictionary>"));
    EXPECT_THROW(d.ReadXml(doc.child("Dictionary")), Tavokit::XmlError);
    ASSERT_TRUE(doc.load_string(
        "<Dictionary><Item><Key><string>x</string></Key><Value><string>7</string></Value></Item>"
        "</Dictionary>"));
    EXPECT_THROW(d.ReadXml(doc.child("Dictionary")), std::bad_cast);  // a text where an int goes
    // pugixml returns an empty node for a child that does not exist, so ReadXml itself has to
    // reject it.
    EXPECT_THROW(d.ReadXml(doc.child("Missing")), Tavokit::XmlError);
}

// Items are numbered from zero in key order, so key 2 is Item0 and key 10 is Item1. Sorted as
// text, "10" would have come first.
TEST(SerializableDictionary, ArchiveFormKeepsItemOrder) {
    Tavokit::SerializableDictionary<int, std::string> d;
    d[2] = "two";
    d[10] = "ten";
    Tavokit::SerializationInfo info;
    d.GetObjectData(info);
    EXPECT_EQ(info.GetValue<int>("ItemCount"), 2);
    EXPECT_EQ((info.GetValue<std::pair<int, std::string>>("Item1")), (std::pair<int, std::string>{10, "ten"}));
    Tavokit::SerializableDictionary<int, std::string> back(info);
    EXPECT_EQ(back, d);
}

}  // namespace
