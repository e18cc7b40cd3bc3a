#pragma once

#include "formats/text.h"
#include "platform/path.h"

#include <set>

namespace korvex::sphere {

/// An item or a submenu below 运行 > 零部件.
struct Drawing {
    enum Kind {
        Submenu,
        Part,      ///< AutoCAD starts whatever the generator has left
        MainPart,  ///< as Part, and its first run counts as progress
        PolePlate, ///< as MainPart, but AutoCAD does not start after an error
        Idle       ///< only tells that the part exists
    };

    std::string name, parent, caption;
    /// The code in "jt.inf" that makes it appear; 0 if it needs none.
    int code = 0;
    Kind kind = Submenu;
    /// The generator's key in Programs.ini.
    std::string generator;
    Texts arguments;
};

/// In menu order, each submenu before its items.
std::vector<Drawing> componentDrawings();

/// The codes of the drawings that the generators say they can make.
std::set<int> readDrawingCodes(const Path& file);

} // namespace korvex::sphere
