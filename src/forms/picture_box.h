#pragma once

#include "forms/control.h"
#include "platform/path.h"

namespace korvex {

struct Point {
    double x = 0, y = 0;
};

enum class LineStyle { Solid, Dash, Dot, DashDot };

struct Pen {
    Colour colour = colours::black;
    LineStyle style = LineStyle::Solid;
    int width = 1;
};

/// Shows a picture file, printed lines, a line drawing, or all of these.
class PictureBox : public Control {
public:
    /// The size is the least, in pixels. A picture that is larger is scaled down.
    PictureBox(Window* window, std::string_view name, int width = 220, int height = 180);

    /// If the file is missing, its name shows in grey. An empty path shows no picture.
    void load(const Path& file);
    /// Removes the picture, the printed lines and the drawing.
    void clear();

    /// Adds a line below those already printed.
    void print(std::string_view line);

    /// What the top left and the bottom right corner are called from now on. At first they are (0, 0) and
    /// the least size. The drawing keeps its proportions when the box has more room.
    void setScale(Point topLeft, Point bottomRight);
    void line(Point from, Point to, Pen pen = {});
    void lines(const std::vector<Point>& points, Pen pen = {});
    void box(Point corner, Point opposite, Pen pen = {});
    /// Radii count in the units of x.
    void circle(Point centre, double radius, Pen pen = {});
    /// Counter-clockwise as seen, in degrees from three o'clock. `aspect` is the height over the width.
    void arc(Point centre, double radius, double from, double to, Pen pen = {}, double aspect = 1);
    void text(Point topLeft, std::string_view text, Colour colour = colours::black);
};

} // namespace korvex
