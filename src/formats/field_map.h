#pragma once

#include "formats/records.h"
#include "formats/text.h"

namespace korvex {

// Which member of a value lies in which field of a record, declared once for reading and writing:
//
//     constexpr auto ringFields = fields(field<&Ring::height>(1), field<&Ring::material>(2),
//                                        field<&Ring::count>(3, Rounded{}), field<&Ring::pad, &Pad::od>(4),
//                                        constant(5, "450"));
//
// A std::array member takes consecutive fields. The second argument of `field` is a conversion: any type
// with the two static functions of Plain.

/// Texts trimmed, whole numbers and enums by their integer part, flags as "0" and "1".
struct Plain {
    template <class Value>
    static void read(const std::string& text, Value& value) {
        if constexpr (std::is_same_v<Value, std::string>)
            value = trim(text);
        else if constexpr (std::is_same_v<Value, float>)
            value = singleValue(text);
        else if constexpr (std::is_same_v<Value, double>)
            value = numberValue(text);
        else
            value = static_cast<Value>(integerPart(text));
    }
    template <class Value>
    static std::string write(const Value& value) {
        if constexpr (std::is_same_v<Value, std::string>)
            return trim(value);
        else if constexpr (std::is_floating_point_v<Value>)
            return numberText(value);
        else
            return numberText(static_cast<int>(value));
    }
};

/// A whole number that is read to the nearest.
struct Rounded : Plain {
    template <class Value>
    static void read(const std::string& text, Value& value) {
        value = static_cast<Value>(roundedValue(text));
    }
};

/// A number that is written with the blank of its sign position.
struct Signed : Plain {
    template <class Value>
    static std::string write(const Value& value) {
        return BasicNumberText(value);
    }
};

/// A text that keeps its leading blanks.
struct Untrimmed {
    static void read(const std::string& text, std::string& value) { value = trimRight(text); }
    static std::string write(const std::string& value) { return value; }
};

template <class Value>
struct FieldRule {
    int field = 0;
    void (*read)(const ProjRec&, int field, Value&) = nullptr;
    void (*write)(ProjRec&, int field, const Value&) = nullptr;
    const char* constant = nullptr;
};

template <class Value>
struct FieldMap {
    std::array<FieldRule<Value>, 32> rules{};

    /// Members that the map does not name come from `value`.
    Value read(const ProjRec& record, Value value = {}) const {
        for (const auto& rule : rules)
            if (rule.read) rule.read(record, rule.field, value);
        return value;
    }

    /// Fields that the map does not name come from `record`.
    ProjRec write(const Value& value, ProjRec record = {}) const {
        for (const auto& rule : rules) {
            if (rule.write) rule.write(record, rule.field, value);
            if (rule.constant) record.set(rule.field, rule.constant);
        }
        return record;
    }

    Value load(const RecordFile& file, int number, Value value = {}) const {
        return read(file.read(number), std::move(value));
    }
    void store(RecordFile& file, int number, const Value& value) const {
        file.write(number, write(value, file.read(number)));
    }

    /// This map and further fields.
    template <class... Fields>
    constexpr FieldMap with(Fields... more) const {
        FieldMap longer = *this;
        std::size_t next = 0;
        while (rules.at(next).field != 0) ++next;
        ((longer.rules.at(next++) = more.template rule<Value>()), ...);
        return longer;
    }
};

namespace detail {

template <class Member, class Owner>
Owner ownerOf(Member Owner::*);

template <class Conversion, auto First, auto... Rest>
struct MemberField {
    using Owner = decltype(ownerOf(First));
    int number;

    template <class Value>
    constexpr FieldRule<Value> rule() const {
        return {
            number,
            [](const ProjRec& record, int at, Value& value) { read(record, at, ((value.*First).*....*Rest)); },
            [](ProjRec& record, int at, const Value& value) {
                write(record, at, ((value.*First).*....*Rest));
            }};
    }

    template <class Member>
    static void read(const ProjRec& record, int at, Member& member) {
        Conversion::read(record.padded(at), member);
    }
    template <class Element, std::size_t Count>
    static void read(const ProjRec& record, int at, std::array<Element, Count>& members) {
        for (Element& member : members) read(record, at++, member);
    }
    template <class Member>
    static void write(ProjRec& record, int at, const Member& member) {
        record.set(at, Conversion::write(member));
    }
    template <class Element, std::size_t Count>
    static void write(ProjRec& record, int at, const std::array<Element, Count>& members) {
        for (const Element& member : members) write(record, at++, member);
    }
};

struct ConstantField {
    int number;
    const char* text;

    template <class Value>
    constexpr FieldRule<Value> rule() const {
        return {.field = number, .constant = text};
    }
};

} // namespace detail

/// A member, or with several pointers a member of a member.
template <auto... Members, class Conversion = Plain>
constexpr auto field(int number, Conversion = {}) {
    return detail::MemberField<Conversion, Members...>{number};
}

/// A field that is always written as this text and never read.
constexpr auto constant(int number, const char* text) {
    return detail::ConstantField{number, text};
}

/// The map of the type that owns the first field. For another type: `FieldMap<Derived>{}.with(...)`.
template <class First, class... Rest>
constexpr auto fields(First first, Rest... rest) {
    return FieldMap<typename First::Owner>{}.with(first, rest...);
}

} // namespace korvex
