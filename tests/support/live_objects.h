#pragma once

#include "formats/text.h"

#include <compare>
#include <iosfwd>

namespace korvex {

/// What the windows' thread holds at one moment.
struct Holdings {
    /// Its live objects of the toolkit, widgets or not, but for the gestures and threads that the toolkit
    /// pools.
    long objects = 0;
    long widgets = 0;
    /// The pictures that the toolkit keeps for reuse, in kB, each at least 1.
    long keptPictures = 0;

    auto operator<=>(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held);

/// Counts every object of the toolkit from the moment it is made until it is deleted. One at a time.
class LiveObjects {
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    Holdings now() const;

    /// Names the moment, for `madeSince`.
    long mark() const;
    /// The objects of the windows' thread made since `mark` that still live: one line for each kind and parent.
    Texts madeSince(long mark) const;

private:
    int pictureLimit_ = 0;
};

} // namespace korvex
