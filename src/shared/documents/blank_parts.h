#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <memory>
#include <optional>

// Blank part numbers: parts that the designer adds by hand to the assembly drawing and its parts list.
// The editors hand back the texts as typed. Those of the towers and vessels hand back only what has a
// name, in its order and without gaps; the exchangers' hand back every place where it lies.

namespace korvex {
class Window;
}

namespace korvex::documents {

struct BlankPart {
    std::string name, drawingNumber, material, remark;
    /// kg
    float unitWeight = 0;
    std::int16_t quantity = 0;

    bool isNamed() const { return !isBlank(name); }
    bool isEmpty() const {
        return !isNamed() && isBlank(drawingNumber) && isBlank(material) && isBlank(remark) &&
               unitWeight == 0 && quantity == 0;
    }
    bool operator==(const BlankPart&) const = default;
};

enum class VesselKind { Vertical = 1, Horizontal, Tower };

/// A half of the shell or of a head.
struct DrawingRegion {
    std::string name, picture;
};

/// A region's code is its place here, from 1.
std::vector<DrawingRegion> drawingRegions(VesselKind kind);

// Towers: one part for each number, in a region of the drawing.

struct RegionPart {
    BlankPart part;
    /// 0 for none.
    int region = 0;
    /// The locating dimension c and the notch width d.
    float distance = 0, notchWidth = 0;

    bool operator==(const RegionPart&) const = default;
};

struct RegionPartOptions {
    VesselKind kind = VesselKind::Tower;
    int limit = 9;
};

std::optional<std::vector<RegionPart>> editRegionParts(const Installation& installation,
                                                       const std::vector<RegionPart>& parts,
                                                       const RegionPartOptions& options = {});

// Vertical and agitated vessels: several parts for each number.

struct BlankNumber {
    static constexpr int partRoom = 5;

    /// 1 and 2 lie on the shell, 3 and 4 on the upper head, 5 and 6 on the lower head; 0 is none.
    int region = 0;
    /// The locating dimension c and the notch width d.
    float distance = 0, notchWidth = 0;
    std::vector<BlankPart> parts;
    /// A stored side code that is neither half. It stays, and `region` names only the zone by its first half,
    /// until the designer chooses another region than the one that the code names.
    std::optional<int> keptSide;

    bool operator==(const BlankNumber&) const = default;
};

struct BlankNumberOptions {
    /// How many numbers the project has room for.
    int shellLimit = 3, upperHeadLimit = 2, lowerHeadLimit = 2;
    std::string distanceLabel = "定位尺寸c(mm):", notchLabel = "缺口宽度d(mm):";
    std::string helpFile;
};

BlankNumberOptions agitatedVesselBlankNumbers();
BlankNumberOptions verticalVesselBlankNumbers();

/// The message for the numbers that have a named part but no region or no dimension c.
std::optional<std::string> checkBlankNumbers(const std::vector<BlankNumber>& numbers);

std::optional<std::vector<BlankNumber>> editBlankNumbers(const Installation& installation,
                                                         const std::vector<BlankNumber>& numbers,
                                                         const BlankNumberOptions& options);

// Exchangers: one part for each number, at a point of the drawing.

struct PlacedPart {
    BlankPart part;
    float x = 0, y = 0, notchWidth = 0;

    bool isEmpty() const { return part.isEmpty() && x == 0 && y == 0 && notchWidth == 0; }
    bool operator==(const PlacedPart&) const = default;
};

using PlacedParts = std::vector<PlacedPart>;

/// How many places there are up to the last that holds anything.
int placesInUse(const PlacedParts& parts);
/// Equal but for empty places at the end.
bool samePlaces(const PlacedParts& one, const PlacedParts& other);

struct PlacedPartOptions {
    /// Chooses the picture.
    VesselKind kind = VesselKind::Horizontal;
    int limit = 10;
    std::string caption = "空 件 号 数 据 输 入", add = "增  加", remove = "删  除";
    /// Without one the button does nothing.
    std::string helpFile;
    bool showsHelp = true, showsNotchWidth = true, hintsAxes = false;
    /// Otherwise the list of names grows as the designer steps on.
    bool listsEveryPlace = true;
    /// In characters: of the name, and of the drawing number and the remark.
    int nameWidth = 30, textWidth = 20;
    /// Gets every place of the dialog, the unnamed ones too. With a message from it, OK is refused.
    std::function<std::optional<std::string>(const PlacedParts&)> check;
    /// What the texts may not hold, because the generators' file takes it as a separator or end mark.
    std::string refusedMarks;
};

/// Five parts, each of which needs x and y.
PlacedPartOptions floatingHeadPlacedParts();

/// The message for the named parts that lack x or y.
std::optional<std::string> checkPositions(const PlacedParts& parts);
/// The message for the first text of a place that holds one of `marks`.
std::optional<std::string> checkMarks(const PlacedParts& parts, std::string_view marks);

/// The entries whose part has a name.
template <class Entry>
std::vector<Entry> namedOnly(std::vector<Entry> entries) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.part.isNamed(); });
    return entries;
}

/// Hands back every place, at least `limit` of them, each where it lies.
std::optional<PlacedParts> editPlacedParts(const Installation& installation, const PlacedParts& parts,
                                           const PlacedPartOptions& options);

/// The same as a modeless window. OK calls `store` and then closes it, unless `store` has failed: a
/// Failure from `store` refuses parts that the project cannot hold.
std::unique_ptr<Window> makePlacedPartsWindow(const Installation& installation, const PlacedParts& parts,
                                              const PlacedPartOptions& options,
                                              std::function<void(const PlacedParts&)> store);

} // namespace korvex::documents
