#include "forms/picture_box.h"

#include "forms/pictures.h"
#include "forms/qt_support.h"
#include "platform/drives.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>

namespace korvex {
namespace {

QPen penOf(const Pen& pen) {
    constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    QPen result{toQt(pen.colour), static_cast<qreal>(pen.width), styles[static_cast<int>(pen.style)]};
    result.setCosmetic(true);
    return result;
}

/// The drawing is kept in pixels of the least size. The file's name is its accessible name, the printed
/// and drawn texts its accessible description.
class Canvas : public QFrame {
public:
    QPixmap picture;
    QStringList printed;
    std::vector<std::function<void(QPainter&)>> strokes;
    QTransform scale;

    Canvas(int width, int height) {
        setFrameStyle(static_cast<int>(StyledPanel) | Sunken);
        setMinimumSize(width, height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return minimumSize(); }
    QPointF map(Point point) const { return scale.map(QPointF{point.x, point.y}); }

    void draw(std::function<void(QPainter&)> stroke) {
        strokes.push_back(std::move(stroke));
        update();
    }

    void draw(const QPainterPath& path, const Pen& pen) {
        draw([path, pen](QPainter& painter) { painter.strokePath(path, penOf(pen)); });
    }

    void describe(const QString& text) { setAccessibleDescription(accessibleDescription() + text + '\n'); }

private:
    /// The middle of the box, in the proportions of `content`.
    QRectF fitted(QSizeF content) const {
        QRectF room{{}, content.scaled(contentsRect().size(), Qt::KeepAspectRatio)};
        room.moveCenter(QRectF{contentsRect()}.center());
        return room;
    }

    void paintPicture(QPainter& painter) const {
        if (picture.isNull()) {
            painter.setPen(Qt::gray);
            painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWrapAnywhere, accessibleName());
            return;
        }
        QRectF room = fitted(picture.size());
        if (room.width() > picture.width()) room.setSize(picture.size());
        room.moveCenter(QRectF{contentsRect()}.center());
        painter.drawPixmap(room, picture, picture.rect());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        painter.fillRect(contentsRect(), palette().base());
        drawFrame(&painter);
        painter.setClipRect(contentsRect());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintPicture(painter);

        painter.setPen(palette().text().color());
        painter.drawText(contentsRect().adjusted(4, 4, -4, -4), Qt::TextWordWrap, printed.join('\n'));

        const QRectF room = fitted(minimumSize());
        painter.translate(room.topLeft());
        painter.scale(room.width() / minimumWidth(), room.width() / minimumWidth());
        for (const auto& stroke : strokes) stroke(painter);
    }
};

} // namespace

PictureBox::PictureBox(Window* window, std::string_view name, int width, int height)
    : Control(window, name, new Canvas{width, height}) {
    clickByMouse();
}

void PictureBox::load(const Path& file) {
    auto* canvas = as<Canvas>();
    canvas->picture = QPixmap::fromImage(pictureFile(file));
    canvas->setAccessibleName(toQt(file.name()));
    canvas->update();
}

void PictureBox::clear() {
    as<Canvas>()->printed.clear();
    as<Canvas>()->strokes.clear();
    as<Canvas>()->setAccessibleDescription({});
    load({});
}

void PictureBox::print(std::string_view line) {
    as<Canvas>()->printed << toQt(line);
    as<Canvas>()->describe(toQt(line));
    as<Canvas>()->update();
}

void PictureBox::setScale(Point topLeft, Point bottomRight) {
    auto* canvas = as<Canvas>();
    if (topLeft.x == bottomRight.x || topLeft.y == bottomRight.y) return;
    canvas->scale = QTransform::fromScale(canvas->minimumWidth() / (bottomRight.x - topLeft.x),
                                          canvas->minimumHeight() / (bottomRight.y - topLeft.y))
                        .translate(-topLeft.x, -topLeft.y);
}

void PictureBox::line(Point from, Point to, Pen pen) {
    lines({from, to}, pen);
}

void PictureBox::lines(const std::vector<Point>& points, Pen pen) {
    QPolygonF polygon;
    for (const Point point : points) polygon << as<Canvas>()->map(point);
    QPainterPath path;
    path.addPolygon(polygon);
    as<Canvas>()->draw(path, pen);
}

void PictureBox::box(Point corner, Point opposite, Pen pen) {
    lines({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}, corner}, pen);
}

void PictureBox::circle(Point centre, double radius, Pen pen) {
    arc(centre, radius, 0, 360, pen);
}

void PictureBox::arc(Point centre, double radius, double from, double to, Pen pen, double aspect) {
    auto* canvas = as<Canvas>();
    const double width = 2 * std::abs(radius * canvas->scale.m11());
    QRectF bounds{0, 0, width, width * aspect};
    bounds.moveCenter(canvas->map(centre));

    QPainterPath path;
    path.arcMoveTo(bounds, from);
    path.arcTo(bounds, from, to > from ? to - from : to - from + 360);
    canvas->draw(path, pen);
}

void PictureBox::text(Point topLeft, std::string_view text, Colour colour) {
    auto* canvas = as<Canvas>();
    canvas->describe(toQt(text));
    canvas->draw([at = canvas->map(topLeft), text = toQt(text), colour](QPainter& painter) {
        painter.setPen(toQt(colour));
        painter.drawText(QRectF{at, QSizeF{}}, Qt::TextDontClip, text);
    });
}

} // namespace korvex
