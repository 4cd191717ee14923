#include "platform/report/XmlDocument.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/runtime/Utf8.h"

namespace report {

namespace {

pugi::xml_node PugiNode(void* p) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p));
}

// The value as the file can carry it: characters below blank other than tab, CR and LF are not allowed in
// XML 1.0 (not even as references) and are left out; a character beyond ISO-8859-1 cannot be written.
std::string Carried(std::string_view name, std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t pos = 0; pos < value.size();) {
        const std::size_t start = pos;
        const char32_t c = rt::utf8::Decode(value, pos);
        if (c == rt::utf8::kInvalid || c > 0xFF)
            throw XmlError("the value of " + std::string(name) + " (\"" + std::string(value) +
                           "\") holds a character that ISO-8859-1 cannot carry");
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') continue;
        out.append(value.substr(start, pos - start));
    }
    return out;
}

} // namespace

XmlElement XmlElement::Child(std::string_view name) {
    return XmlElement(PugiNode(node_).append_child(std::string(name).c_str()).internal_object());
}

XmlElement& XmlElement::Attribute(std::string_view name, std::string_view value) {
    const std::string n(name);
    pugi::xml_node node = PugiNode(node_);
    pugi::xml_attribute a = node.attribute(n.c_str());
    if (!a) a = node.append_attribute(n.c_str());
    a.set_value(Carried(name, value).c_str());
    return *this;
}

std::string XmlElement::AttributeValue(std::string_view name) const {
    return PugiNode(node_).attribute(std::string(name).c_str()).value();
}

std::string XmlElement::Name() const {
    return PugiNode(node_).name();
}

XmlElement XmlElement::FirstChild(std::string_view name) const {
    return XmlElement(PugiNode(node_).child(std::string(name).c_str()).internal_object());
}

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

XmlDocument::XmlDocument(std::string_view rootName) : impl_(std::make_unique<Impl>()) {
    pugi::xml_node decl = impl_->doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "ISO-8859-1";
    impl_->doc.append_child(std::string(rootName).c_str());
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::Root() {
    return XmlElement(impl_->doc.document_element().internal_object());
}

std::string XmlDocument::Text() const {
    std::ostringstream s;
    // The declaration first, then no indentation, one element per line; values that hold line breaks are
    // written as references, so every line break of the output ends a line of the file.
    impl_->doc.save(s, "", pugi::format_indent | pugi::format_attribute_single_quote, pugi::encoding_latin1);
    const std::string body = s.str();
    std::string out;
    out.reserve(body.size() + body.size() / 16);
    for (char c : body) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void XmlDocument::Save(const std::filesystem::path& path) const {
    namespace fs = std::filesystem;
    const std::string text = Text();
    fs::path temp = path;
    temp += ".part";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw XmlError("cannot create " + temp.string());
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            throw XmlError("cannot write " + temp.string());
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw XmlError("cannot put " + path.string() + " in place: " + ec.message());
    }
}

} // namespace report
