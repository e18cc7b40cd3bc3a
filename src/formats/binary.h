#pragma once

#include "formats/text.h"

#include <array>
#include <cstdint>

namespace korvex {

/// A text of `Width` bytes in a binary file. It keeps the bytes it read; one that was never assigned is
/// all zero bytes, and an assigned one is filled with blanks.
template <std::size_t Width>
struct FixedText {
    std::array<char, Width> bytes{};

    FixedText() = default;
    FixedText(std::string_view text) { encodeField(text, Width).copy(bytes.data(), Width); }
    FixedText(const std::string& text) : FixedText(std::string_view{text}) {}
    FixedText(const char* text) : FixedText(std::string_view{text}) {}

    std::string text() const { return trim(padded()); }
    std::string padded() const { return decodeField({bytes.data(), Width}); }
    bool operator==(const FixedText&) const = default;
};

/// Walks the packed, little-endian fields of a binary block, reading or writing. A layout is a function
/// `walk`, found beside its type, and so is declared once for both:
///
///     void walk(BinaryFields& io, Shell& shell) {
///         io(shell.dn, shell.thickness, shell.material).skip(4);
///     }
///
/// Bytes that a layout skips keep their content. Fields past the end read as zero.
class BinaryFields {
public:
    static BinaryFields reading(std::string bytes) { return {std::move(bytes), false}; }
    /// `bytes` is what the block held before; it grows as needed.
    static BinaryFields writing(std::string bytes = {}) { return {std::move(bytes), true}; }

    /// Fields are fixed-width numbers, enums of these, FixedTexts, arrays, and types that have a `walk`.
    template <class... Fields>
    BinaryFields& operator()(Fields&... fields) {
        (one(fields), ...);
        return *this;
    }

    /// A plain string as a field of `width` bytes, read trimmed. Its bytes stay while it is unchanged.
    BinaryFields& text(std::string& value, std::size_t width);
    BinaryFields& skip(std::size_t count) { return seek(at_ + count); }
    BinaryFields& seek(std::size_t offset);

    bool isWriting() const { return writing_; }
    std::size_t offset() const { return at_; }
    const std::string& bytes() const { return bytes_; }

private:
    BinaryFields(std::string bytes, bool writing) : bytes_(std::move(bytes)), writing_(writing) {}
    void transfer(void* field, std::size_t size);

    template <std::size_t Width>
    void one(FixedText<Width>& field) {
        transfer(field.bytes.data(), Width);
    }
    template <class Element, std::size_t Count>
    void one(std::array<Element, Count>& fields) {
        for (Element& field : fields) one(field);
    }
    template <class Field>
    void one(Field& field) {
        static_assert(!std::is_same_v<Field, bool>, "a flag on disk is an int16");
        if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>)
            transfer(&field, sizeof field);
        else
            walk(*this, field);
    }

    std::string bytes_;
    bool writing_;
    std::size_t at_ = 0;
};

template <class Block>
Block decodeBlock(std::string bytes) {
    Block block{};
    BinaryFields::reading(std::move(bytes))(block);
    return block;
}

/// `before` is what the block held when it was read.
template <class Block>
std::string encodeBlock(Block block, std::string before = {}) {
    return BinaryFields::writing(std::move(before))(block).bytes();
}

} // namespace korvex
