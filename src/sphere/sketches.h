#pragma once

#include "forms/picture_box.h"

namespace korvex::sphere {

/// A line drawing of a part, with y downwards.
struct Sketch {
    static constexpr int width = 260, height = 220;

    struct Box {
        Point corner, opposite;
    };
    struct Arc {
        Point centre;
        double radius, from = 0, to = 360, aspect = 1;
    };
    /// Level or upright. Its letter stands above it or at its right.
    struct Dimension {
        const char* letter;
        Point from, to;
    };
    struct Note {
        const char* text;
        Point topLeft;
    };

    std::vector<Box> boxes;
    std::vector<std::vector<Point>> lines;
    std::vector<Arc> arcs;
    std::vector<Dimension> dimensions;
    std::vector<Note> notes;

    void drawIn(PictureBox& picture) const;
};

namespace sketches {

Sketch wholeColumn();
Sketch segmentedColumn();
Sketch ribPlate();
Sketch basePlate();
Sketch roundCover();
Sketch ellipticCover();
Sketch upperLug();
Sketch lowerLug();
Sketch supportPlate();
Sketch tieRods();
Sketch pin();
Sketch wingPlate();
Sketch forgedTurnbuckle();
Sketch weldedTurnbuckle();

/// A sphere cut into zones and petals, 110 by 110.
Sketch petals();
/// A V groove in a plate whose lower side is the inner one, 180 by 110.
Sketch groove(bool opensUpward);
/// A nozzle with its pad, and a plan that shows how the azimuth counts.
Sketch paddedNozzle();
/// The weld between a nozzle and the plate, for the groove buttons 0 to 4; 110 by 110.
Sketch nozzleGroove(int button);

} // namespace sketches
} // namespace korvex::sphere
