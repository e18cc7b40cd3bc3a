#include "towers/tower.h"

namespace korvex::towers {

float Tower::ShellHeight() const {
    float height = 0;
    for (int course = 0; course < at::courses.count(records); ++course)
        height += records.single({at::courses.recordOf(course), 1});
    return hasSkirt() ? height + records.single(at::skirtHeight) : height;
}

} // namespace korvex::towers
