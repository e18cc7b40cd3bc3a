#include "platform/path.h"

#include "platform/letters.h"

namespace korvex {
namespace {

std::size_t nameStart(const std::string& path) {
    return path.find_last_of("\\/:") + 1; // npos + 1 is 0
}

} // namespace

bool Path::hasDrive() const {
    if (text_.size() < 2 || text_[1] != ':') return false;
    const char letter = korvex::upper(text_.substr(0, 1))[0];
    return letter >= 'A' && letter <= 'Z';
}

Path Path::directory() const {
    std::string head = text_.substr(0, nameStart(text_));
    const bool isRoot = head.size() <= (hasDrive() ? 3U : 1U);
    if (!isRoot) head.pop_back();
    return Path{head};
}

std::string Path::name() const {
    return text_.substr(nameStart(text_));
}

std::string Path::stem() const {
    const std::string whole = name();
    return whole.substr(0, whole.rfind('.'));
}

std::string Path::extension() const {
    return name().substr(stem().size());
}

bool Path::hasExtension(std::string_view extension) const {
    return equalIgnoringCase(this->extension(), extension);
}

Path Path::withExtension(std::string_view extension) const {
    return Path{text_.substr(0, text_.size() - this->extension().size())} + extension;
}

Path Path::upper() const {
    return Path{korvex::upper(text_)};
}

Path Path::lower() const {
    return Path{korvex::lower(text_)};
}

Path Path::operator/(std::string_view name) const {
    if (name.starts_with('\\')) name.remove_prefix(1);
    return empty() || text_.ends_with('\\') ? *this + name : *this + "\\" + name;
}

bool Path::operator==(const Path& other) const {
    return equalIgnoringCase(text_, other.text_);
}

std::string nameAsWindowsKeepsIt(std::string_view name) {
    const std::size_t kept = name.find_last_not_of(". ");
    return std::string{kept == std::string_view::npos ? name : name.substr(0, kept + 1)};
}

} // namespace korvex
