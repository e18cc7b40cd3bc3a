#include "formats/binary.h"

#include <bit>
#include <cstring>

namespace korvex {

static_assert(std::endian::native == std::endian::little);

BinaryFields& BinaryFields::text(std::string& value, std::size_t width) {
    const bool isNew = bytes_.size() < at_ + width;
    const std::size_t start = at_;
    skip(width);

    std::string stored = trim(decodeField(std::string_view{bytes_}.substr(start, width)));
    if (!writing_)
        value = std::move(stored);
    else if (isNew || value != stored)
        bytes_.replace(start, width, encodeField(value, width));
    return *this;
}

BinaryFields& BinaryFields::seek(std::size_t offset) {
    at_ = offset;
    if (bytes_.size() < at_) bytes_.resize(at_);
    return *this;
}

void BinaryFields::transfer(void* field, std::size_t size) {
    skip(size);
    char* place = bytes_.data() + at_ - size;
    if (writing_)
        std::memcpy(place, field, size);
    else
        std::memcpy(field, place, size);
}

} // namespace korvex
