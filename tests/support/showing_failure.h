#pragma once

#include "forms/messages.h"
#include "platform/failure.h"

namespace korvex {

/// A program whose Failure is shown, as its main() would have it.
template <class Program>
auto showingFailure(Program program) {
    return [program] {
        try {
            program();
        } catch (const Failure& failure) {
            warn(failure.what());
        }
    };
}

} // namespace korvex
