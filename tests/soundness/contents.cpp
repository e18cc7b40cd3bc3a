#include "soundness/contents.h"

#include "formats/records.h"

#include <fmt/core.h>

#include <random>

namespace korvex::soundness {

std::string filledWith(Format format, std::size_t size, const std::function<int()>& next) {
    std::string bytes;
    while (bytes.size() < size) {
        if (format == Format::Binary) {
            const int number = next();
            bytes += {static_cast<char>(number), static_cast<char>(number >> 8)};
            continue;
        }
        ProjRec record;
        for (int field = 1; field <= ProjRec::fieldCount; ++field) record.set(field, next());
        bytes += record.bytes();
    }
    return bytes.substr(0, size);
}

std::vector<Damage> garbled(Format format, const std::string& sound) {
    std::minstd_rand random{1};
    const auto anyNumber = [&] { return static_cast<int>(random() >> 4); };
    const auto nearTheLimits = [&] { return anyNumber() % 16 - 2; };
    constexpr int tooMany = 0x7F7F; // the same at any offset of a binary file

    return {{"random bytes", filledWith(Format::Binary, sound.size(), anyNumber)},
            {"random codes", filledWith(format, sound.size(), nearTheLimits)},
            {"over-counted", filledWith(format, sound.size(), [] { return tooMany; })},
            {"negative", filledWith(format, sound.size(), [] { return -1; })}};
}

Texts changedValues(Format format, std::string_view before, std::string_view after) {
    if (before.size() != after.size()) return {"length"};
    Texts changed;
    if (format == Format::Binary) {
        for (std::size_t at = 0; at < before.size(); ++at)
            if (before[at] != after[at]) changed.push_back(fmt::format("{}", at));
        return changed;
    }
    for (std::size_t at = 0; at < before.size(); at += ProjRec::size) {
        const ProjRec old{before.substr(at)}, now{after.substr(at)};
        for (int field = 1; old != now && field <= ProjRec::fieldCount; ++field)
            if (old.text(field) != now.text(field))
                changed.push_back(fmt::format("{}.{}", at / ProjRec::size + 1, field));
    }
    return changed;
}

} // namespace korvex::soundness
