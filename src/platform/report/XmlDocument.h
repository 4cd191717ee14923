#pragma once
// A small XML document for the files the program hands to other systems (the insurer's eClaims file): an
// element tree with attributes, written as ISO-8859-1 text with its declaration, one element per line,
// lines ending in CR LF, values between apostrophes. The file is written beside its final name and renamed
// into place once complete, so that a failure never leaves a partial file under that name.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace report {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XmlElement {
public:
    // A new last child element.
    XmlElement Child(std::string_view name);
    // Sets an attribute (a new one after the others). Control characters that XML 1.0 cannot carry are left
    // out; a character the file's encoding cannot carry throws XmlError naming the attribute.
    XmlElement& Attribute(std::string_view name, std::string_view value);
    std::string AttributeValue(std::string_view name) const;
    std::string Name() const;
    // The first child element of that name (an element that is no element when there is none).
    XmlElement FirstChild(std::string_view name) const;
    explicit operator bool() const { return node_ != nullptr; }

private:
    friend class XmlDocument;
    explicit XmlElement(void* node) : node_(node) {}
    void* node_;
};

class XmlDocument {
public:
    explicit XmlDocument(std::string_view rootName);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlElement Root();
    // The file's bytes.
    std::string Text() const;
    // Writes the file through a temporary file in the same folder, renamed into place; on failure the
    // temporary file is removed, an earlier file of that name is kept, and XmlError says why.
    void Save(const std::filesystem::path& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace report
