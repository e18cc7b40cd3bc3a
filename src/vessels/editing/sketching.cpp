#include "vessels/editing/sketching.h"

namespace korvex::vessels {

void drawDimension(PictureBox& picture, Point from, Point to, std::string_view name) {
    const bool horizontal = from.y == to.y;
    const double across = horizontal ? 0 : 3, down = horizontal ? 3 : 0;
    picture.line(from, to, measurePen);
    picture.line({from.x - across, from.y - down}, {from.x + across, from.y + down}, measurePen);
    picture.line({to.x - across, to.y - down}, {to.x + across, to.y + down}, measurePen);

    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const double halfName = 3.5 * static_cast<double>(name.size());
    picture.text(horizontal ? Point{middle.x - halfName, middle.y - 19} : Point{middle.x + 4, middle.y - 10},
                 name, colours::blue);
}

void drawAzimuthPlan(PictureBox& picture) {
    const Point centre{95, 95};
    picture.circle(centre, 58, wallPen);
    picture.circle(centre, 40, axisPen);
    picture.line({30, 95}, {160, 95}, axisPen);
    picture.line({95, 28}, {95, 162}, axisPen);
    picture.text({91, 8}, "0");
    picture.text({164, 85}, "90");
    picture.text({84, 164}, "180");
    picture.text({4, 85}, "270");

    picture.line(centre, {148, 51}, axisPen);
    picture.circle({126, 69}, 7, wallPen);
    picture.arc(centre, 20, 40, 90, measurePen);
    picture.text({101, 56}, "β", colours::blue);
}

} // namespace korvex::vessels
