#include "vessels/horizontal/sketches.h"

#include "vessels/editing/sketching.h"

namespace korvex::dovi {
namespace {

using vessels::axisPen;
using vessels::drawDimension;
using vessels::wallPen;

} // namespace

void drawInlet(PictureBox& picture) {
    picture.lines({{20, 210}, {20, 140}, {110, 140}, {110, 84}}, wallPen);
    picture.lines({{270, 140}, {160, 140}, {160, 84}}, wallPen);
    picture.box({95, 76}, {175, 84});
    picture.box({95, 68}, {175, 76});
    picture.box({125, 28}, {145, 195});
    picture.box({112, 20}, {158, 28});
    picture.line({135, 8}, {135, 212}, axisPen);
    drawDimension(picture, {20, 172}, {135, 172}, "C");
    drawDimension(picture, {195, 20}, {195, 76}, "H");
    drawDimension(picture, {195, 76}, {195, 140}, "T");
    drawDimension(picture, {240, 20}, {240, 195}, "L");
}

void drawCoil(PictureBox& picture) {
    picture.arc({140, 120}, 45, 90, 270, wallPen, 2);
    picture.line({140, 30}, {270, 30}, wallPen);
    picture.line({140, 210}, {270, 210}, wallPen);
    picture.line({10, 120}, {275, 120}, axisPen);
    picture.lines({{50, 75}, {240, 75}, {240, 105}, {150, 105}, {150, 135}, {240, 135}, {240, 165}, {50, 165}});
    picture.box({44, 63}, {50, 87});
    picture.box({44, 153}, {50, 177});
    picture.text({60, 78}, "1");
    picture.text({60, 168}, "2");
    drawDimension(picture, {44, 52}, {101, 52}, "H");
    drawDimension(picture, {20, 75}, {20, 120}, "L");
}

void drawPaddedPipe(PictureBox& picture) {
    picture.lines({{20, 170}, {115, 170}, {115, 55}}, wallPen);
    picture.lines({{260, 170}, {165, 170}, {165, 55}}, wallPen);
    picture.box({90, 40}, {190, 55});
    picture.box({60, 158}, {115, 170});
    picture.box({165, 158}, {220, 170});
    picture.line({140, 22}, {140, 200}, axisPen);
    picture.text({198, 38}, "法兰");
    picture.text({190, 136}, "补强圈");
}

} // namespace korvex::dovi
