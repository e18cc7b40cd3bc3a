#include "shared/suite/stored_text.h"

#include "formats/text.h"

namespace korvex {

bool leftAsShown(std::string_view stored, std::string_view shown) {
    return trim(stored) == trim(shown);
}

} // namespace korvex
