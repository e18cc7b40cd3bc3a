#include "shared/openings/entry_checks.h"

#include "forms/messages.h"

namespace korvex::openings {

void refuse(std::string_view message) {
    tell(message, {"警告信息", Icon::Critical});
}

bool allPass(const std::vector<Check>& checks) {
    for (const Check& check : checks) {
        if (!check.failed) continue;
        refuse(check.message);
        return false;
    }
    return true;
}

} // namespace korvex::openings
