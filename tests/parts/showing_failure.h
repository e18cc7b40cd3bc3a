#pragma once

#include "forms/messages.h"
#include "platform/failure.h"

namespace korvex::parts {

/// A program whose Failure is shown, as its main() would have it.
inline auto showingFailure(void (*program)()) {
    return [program] {
        try {
            program();
        } catch (const Failure& failure) {
            warn(failure.what());
        }
    };
}

} // namespace korvex::parts
