#include "vessels/pipework/pipe_sketches.h"

#include "vessels/editing/sketching.h"

namespace korvex::vessels {
namespace {

constexpr Pen pipePen{.width = 3};
constexpr double formWidth = 180;

void drawFlangeAcross(PictureBox& picture, Point centre, double radius = 11) {
    picture.line({centre.x - radius, centre.y}, {centre.x + radius, centre.y}, pipePen);
}

void drawFlangeUpright(PictureBox& picture, Point centre) {
    picture.line({centre.x, centre.y - 13}, {centre.x, centre.y + 13}, pipePen);
}

/// The right half of a vessel in the place of a structure form, counted from 1. Returns the x of its axis.
double drawHalfVessel(PictureBox& picture, int form) {
    const double left = (form - 1) * formWidth, axis = left + 20;
    if (form > 1) picture.line({left, 0}, {left, 230}, {colours::grey});
    picture.line({axis, 10}, {axis, 225}, axisPen);
    picture.arc({axis, 105}, 105, 0, 90, {}, 0.35);
    picture.line({axis + 105, 105}, {axis + 105, 185});
    picture.arc({axis, 185}, 105, 270, 360, {}, 0.35);
    return axis;
}

/// A pipe through the top head down to `end`. Returns its x.
double drawTopEntry(PictureBox& picture, double axis, double end, bool sleeved) {
    const double x = axis + 55;
    picture.line({x, 35}, {x, end}, pipePen);
    drawFlangeAcross(picture, {x, 35});
    drawDimension(picture, {axis, 24}, {x, 24}, "c");
    drawDimension(picture, {x + 26, 35}, {x + 26, 74}, "a");
    if (sleeved) {
        picture.box({x - 8, 52}, {x + 8, 80});
        drawFlangeAcross(picture, {x, 52}, 17);
    }
    return x;
}

/// Bends a falling pipe to the right.
void drawBend(PictureBox& picture, Point start) {
    picture.arc({start.x + 22, start.y}, 22, 180, 270, pipePen);
    picture.text({start.x + 11, start.y - 4}, "R", colours::blue);
}

/// The rest of a press-discharge pipe, down along the wall and to the middle of the bottom.
void drawDipLeg(PictureBox& picture, double axis, double top) {
    picture.line({axis + 92, top}, {axis + 92, 183}, pipePen);
    picture.arc({axis, 183}, 92, 278, 360, pipePen, 0.3);
}

} // namespace

void drawFeedPipes(PictureBox& picture) {
    for (int form = 1; form <= 3; ++form) {
        const double end = form == 2 ? 88 : 160;
        const double x = drawTopEntry(picture, drawHalfVessel(picture, form), end, form == 3);
        if (form != 3) drawBend(picture, {x, end});
        if (form != 2) drawDimension(picture, {x - 28, 74}, {x - 28, form == 1 ? end + 22 : end}, "b");
    }
}

void drawDischargePipes(PictureBox& picture) {
    const double first = drawHalfVessel(picture, 1);
    picture.line({first + 145, 125}, {first + 108, 125}, pipePen);
    drawFlangeUpright(picture, {first + 145, 125});
    picture.arc({first + 108, 141}, 16, 90, 180, pipePen);
    picture.text({first + 78, 116}, "R", colours::blue);
    drawDipLeg(picture, first, 141);
    drawDimension(picture, {first + 105, 165}, {first + 145, 165}, "a");
    drawDimension(picture, {first + 120, 105}, {first + 120, 125}, "c");

    for (int form = 2; form <= 3; ++form) {
        const double axis = drawHalfVessel(picture, form);
        drawBend(picture, {drawTopEntry(picture, axis, 95, form == 3), 95});
        picture.arc({axis + 77, 132}, 15, 0, 90, pipePen);
        drawDipLeg(picture, axis, 132);
    }
}

void drawOutletPipe(PictureBox& picture) {
    picture.lines({{15, 12}, {15, 35}, {185, 35}, {185, 12}});
    picture.arc({100, 35}, 85, 180, 360, wallPen, 0.5);
    picture.line({100, 8}, {100, 150}, axisPen);
    picture.line({130, 75}, {130, 115}, pipePen);
    picture.arc({150, 115}, 20, 180, 270, pipePen);
    picture.line({150, 135}, {205, 135}, pipePen);
    drawFlangeUpright(picture, {205, 135});
    drawDimension(picture, {100, 108}, {130, 108}, "c");
    drawDimension(picture, {225, 35}, {225, 135}, "b");
    drawDimension(picture, {130, 175}, {205, 175}, "a");
}

void drawSteamInlets(PictureBox& picture) {
    int figure = 0;
    for (const char* name : {"图a", "图b", "图c", "图d"}) {
        const double x = figure % 2 == 0 ? 12 : 137, y = figure < 2 ? 70 : 235;
        const double jacket = x + 34, inner = figure % 2 == 0 ? jacket : x + 16;
        picture.line({x, y - 55}, {x, y + 55}, wallPen);
        picture.line({jacket, y - 55}, {jacket, y + 55}, wallPen);
        picture.box({inner, y - 8}, {x + 95, y + 8});
        drawFlangeUpright(picture, {x + 95, y});
        if (figure >= 2) picture.line({x + 9, y - 24}, {x + 9, y + 24}, wallPen);
        picture.text({x + 48, y - 30}, "dXs", colours::blue);
        drawDimension(picture, {jacket, y + 40}, {x + 95, y + 40}, "L1");
        picture.text({x + 35, y + 62}, name);
        ++figure;
    }
}

void drawGasOutlets(PictureBox& picture) {
    const auto draw = [&](double x, double radius, std::string_view thread, std::string_view name) {
        picture.line({x, 10}, {x, 125}, wallPen);
        picture.lines({{x, 20}, {x + 35, 42}, {x + 35, 125}}, wallPen);
        picture.box({x + 35, 75 - radius}, {x + 75, 75 + radius});
        picture.line({x + 22, 75}, {x + 88, 75}, axisPen);
        picture.text({x + 62, 40}, thread, colours::blue);
        picture.text({x + 25, 132}, name);
    };
    draw(20, 13, "G1", "图 a");
    draw(160, 8, "G1/2", "图 b");
}

void drawCoil(PictureBox& picture) {
    picture.arc({125, 125}, 100, 0, 180, {}, 0.4);
    picture.box({25, 125}, {225, 345});
    picture.arc({125, 345}, 100, 180, 360, {}, 0.4);
    picture.line({125, 20}, {125, 395}, axisPen);

    std::vector<Point> tube{{70, 55}, {70, 190}};
    for (const double y : {190, 220, 250, 280}) tube.insert(tube.end(), {{168, y + 15}, {70, y + 30}});
    tube.insert(tube.end(), {{180, 322}, {180, 55}});
    picture.lines(tube, wallPen);
    drawFlangeAcross(picture, {70, 55});
    drawFlangeAcross(picture, {180, 55});
    picture.text({38, 44}, "a1");
    picture.text({194, 34}, "a2");
    picture.text({78, 140}, "d×s", colours::blue);
    drawDimension(picture, {125, 38}, {180, 38}, "R");
    drawDimension(picture, {240, 55}, {240, 92}, "L1");
    drawDimension(picture, {240, 125}, {240, 322}, "H");
    drawDimension(picture, {48, 220}, {48, 250}, "t");
    drawDimension(picture, {70, 366}, {168, 366}, "D");
}

} // namespace korvex::vessels
