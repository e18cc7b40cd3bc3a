#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::towers {

/// A course of the shell, as stored.
struct Course {
    std::string length, thickness, material;

    bool operator==(const Course&) const = default;
};

/// Takes at least one course, and hands back 1 to 15 with their numbers in plain form.
std::optional<std::vector<Course>> editCourses(const Installation& installation,
                                               const std::vector<Course>& courses);

} // namespace korvex::towers
