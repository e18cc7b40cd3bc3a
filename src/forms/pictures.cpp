#include "forms/pictures.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <functional>

namespace korvex {
namespace {

const QColor ink{64, 64, 64};

void shape(QPainter& painter, const QList<QPointF>& corners, const QColor& fill, const QColor& edge) {
    painter.setPen(QPen{edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF{corners});
}

void box(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& edge) {
    painter.setPen(QPen{edge, 1});
    painter.setBrush(fill);
    painter.drawRect(area);
}

void stroke(QPainter& painter, const QColor& colour, double width = 2) {
    painter.setPen(QPen{colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.setBrush(Qt::NoBrush);
}

/// The arrows of a record bar point left; `mirror` turns them to the right.
void recordArrow(QPainter& painter, bool toEnd, bool mirror) {
    if (mirror) painter.setTransform(QTransform{-1, 0, 0, 1, 16, 0}, true);
    const QColor fill{60, 110, 180}, edge{30, 65, 120};
    const double tip = toEnd ? 5.5 : 4.5;
    shape(painter, {{tip, 8}, {tip + 7, 2.5}, {tip + 7, 13.5}}, fill, edge);
    if (toEnd) box(painter, {2.5, 2.5, 2, 11}, fill, edge);
}

/// In a square of 16 units, with the lines on the half units so that they stay sharp at 16 pixels.
void draw(QPainter& painter, StandardIcon icon) {
    switch (icon) {
    case StandardIcon::New: // a sheet with a folded corner
        shape(painter, {{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}, Qt::white, ink);
        shape(painter, {{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}, {220, 220, 220}, ink);
        painter.setPen(QPen{QColor{170, 170, 170}, 1});
        for (const double y : {7.5, 9.5, 11.5}) painter.drawLine(QPointF{5.5, y}, QPointF{10.5, y});
        return;
    case StandardIcon::Open: { // an open folder
        const QColor edge{140, 100, 20};
        shape(painter, {{1.5, 2.5}, {6, 2.5}, {7.5, 4}, {13.5, 4}, {13.5, 13.5}, {1.5, 13.5}}, {225, 175, 55},
              edge);
        shape(painter, {{4, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}, {250, 215, 110}, edge);
        return;
    }
    case StandardIcon::Save: { // a diskette
        const QColor edge{30, 60, 110};
        box(painter, {1.5, 1.5, 13, 13}, {52, 101, 164}, edge);
        box(painter, {4.5, 1.5, 7, 4}, {215, 215, 220}, edge);
        box(painter, {8.5, 2.5, 1, 2}, edge, edge);
        box(painter, {3.5, 8.5, 9, 6}, Qt::white, edge);
        return;
    }
    case StandardIcon::Exit: // a door, and the way out of it
        box(painter, {2.5, 1.5, 7, 13}, {235, 222, 195}, ink);
        stroke(painter, {40, 130, 40});
        painter.drawLine(QPointF{6.5, 8}, QPointF{12, 8});
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor{40, 130, 40});
        painter.drawPolygon(QPolygonF{{{15.5, 8}, {11.5, 4}, {11.5, 12}}});
        return;
    case StandardIcon::Run:
        shape(painter, {{4.5, 2.5}, {13.5, 8}, {4.5, 13.5}}, {70, 160, 50}, {35, 100, 25});
        return;
    case StandardIcon::First: return recordArrow(painter, true, false);
    case StandardIcon::Previous: return recordArrow(painter, false, false);
    case StandardIcon::Next: return recordArrow(painter, false, true);
    case StandardIcon::Last: return recordArrow(painter, true, true);
    case StandardIcon::Cancel: { // an arrow that turns back
        const QColor colour{190, 80, 30};
        QPainterPath back;
        back.moveTo(5, 5.5);
        back.lineTo(10, 5.5);
        back.arcTo(QRectF{6.5, 5.5, 7, 8}, 90, -180);
        back.lineTo(5.5, 13.5);
        stroke(painter, colour);
        painter.drawPath(back);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{{{1, 5.5}, {5.5, 1.5}, {5.5, 9.5}}});
        return;
    }
    case StandardIcon::Delete: // a cross
        stroke(painter, {200, 40, 40}, 2.5);
        painter.drawLine(QPointF{4, 4}, QPointF{12, 12});
        painter.drawLine(QPointF{12, 4}, QPointF{4, 12});
        return;
    }
}

// The toolkit keeps what it derives from an icon's picture (its size on screen, its disabled look) under
// that picture's identity, so a window that drew a copy of its own would leave another set behind.
QPixmap keptPicture(const QString& key, int size, const std::function<void(QPainter&)>& paint) {
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;

    picture = QPixmap{size, size};
    picture.fill(Qt::transparent);
    {
        QPainter painter{&picture};
        paint(painter);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap drawn(StandardIcon icon, int size) {
    return keptPicture(QStringLiteral("korvex-drawn-%1-%2").arg(static_cast<int>(icon)).arg(size), size,
                       [&](QPainter& painter) {
                           painter.setRenderHint(QPainter::Antialiasing);
                           painter.scale(size / 16.0, size / 16.0);
                           draw(painter, icon);
                       });
}

} // namespace

QIcon drawnIcon(StandardIcon icon) {
    QIcon drawing;
    for (const int size : {16, 32}) drawing.addPixmap(drawn(icon, size));
    return drawing;
}

QIcon blankIcon() {
    return keptPicture(QStringLiteral("korvex-blank"), 1, [](QPainter&) {});
}

QImage pictureFile(const Path& file) {
    if (file.empty() || !fileExists(file)) return {};
    try {
        // Through our own reading, which refuses a name that holds no file's bytes rather than wait on it.
        const std::string bytes = readBytes(file);
        return QImage::fromData(QByteArrayView{bytes.data(), static_cast<qsizetype>(bytes.size())});
    } catch (const Failure&) {
        return {}; // shown as missing
    }
}

} // namespace korvex
