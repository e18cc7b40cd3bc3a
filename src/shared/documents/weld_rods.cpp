#include "shared/documents/weld_rods.h"

#include "formats/text.h"

#include <algorithm>

namespace korvex::documents {

int WeldRods::count() const {
    return static_cast<int>(std::find_if(materials.begin(), materials.end(), isBlank) - materials.begin());
}

WeldRods loadedWeldRods(WeldRods stored) {
    for (int row = 0; row < WeldRods::room; ++row) {
        stored.materials[row] = trim(stored.materials[row]);
        for (std::string& rod : stored.rods[row]) rod = trim(rod);
    }
    return stored;
}

} // namespace korvex::documents
