/*
 * Paints one of four simple scenes and returns it as the bytes of an encoded image. Draw creates
 * the image, hands a painter to the scene's function and encodes the result in memory, without a
 * file. The scene functions share nothing but the painter and the size, and take most positions
 * from width and height, so that a scene fits different sizes. Later shapes cover earlier ones, so
 * the order of the drawing calls is part of the picture.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Vontarel::DevServer::Pictures {

namespace {

// Shapes only: text would need a font database, and so a GUI application object.
void PlantRoom(QPainter& painter, int w, int h)
{
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(92, 98, 104));
    wall.setColorAt(1, QColor(54, 58, 62));
    painter.fillRect(0, 0, w, h, wall);
    painter.fillRect(0, h * 3 / 4, w, h / 4, QColor(70, 84, 66)); // painted floor
    for (int i = 0; i < 3; ++i) {                                 // three pumps on plinths
        // At a width of 800 the pumps start at 100, 300 and 500. At a height of 600 the body spans
        // 300 to 420, the plinth 420 to 450, and the floor begins at 450.
        const int x = w / 8 + i * w / 4;
        painter.fillRect(x, h * 3 / 4 - h / 20, w / 6, h / 20, QColor(150, 150, 150));
        painter.setBrush(QColor(28, 92, 160));
        painter.drawRoundedRect(x + w / 48, h / 2, w / 8, h / 5, 12, 12);
    }
    // Set only after the pumps are drawn, so that their outlines keep the painter's thin default
    // pen.
    painter.setPen(QPen(QColor(200, 60, 40), h / 30.0)); // heating flow and return
    painter.drawLine(0, h / 6, w, h / 6);
    painter.setPen(QPen(QColor(40, 120, 200), h / 30.0)); // chilled water
    painter.drawLine(0, h / 4, w, h / 4);
    painter.setPen(QPen(QColor(220, 220, 220), h / 60.0));
    // Joins the chilled water pipe to the top of each pump at its middle: with a width of 800 the
    // first pump's body runs from 116 to 216 and its pipe stands at 166.
    for (int i = 0; i < 3; ++i)
        painter.drawLine(w / 8 + i * w / 4 + w / 12, h / 4, w / 8 + i * w / 4 + w / 12, h / 2);
}

void Nameplate(QPainter& painter, int w, int h)
{
    painter.fillRect(0, 0, w, h, QColor(120, 124, 118)); // the chiller's casing
    painter.setBrush(QColor(200, 198, 186));
    painter.setPen(QPen(QColor(60, 60, 60), 4));
    const QRect plate(w / 6, h / 6, w * 2 / 3, h * 2 / 3);
    painter.drawRoundedRect(plate, 16, 16);
    painter.setPen(QPen(QColor(40, 40, 40), h / 40.0));
    for (int line = 1; line < 8; ++line) { // engraved lines where the ratings stand
        const int y = plate.top() + line * plate.height() / 8;
        painter.drawLine(plate.left() + w / 20, y, plate.left() + w / 20 + (line % 3 + 2) * plate.width() / 6, y);
    }
    painter.setBrush(QColor(90, 90, 90));
    // Moves each screw 20 pixels inwards from its corner; the half of the picture a corner lies in
    // decides the sign.
    for (const QPoint corner : {plate.topLeft(), plate.topRight(), plate.bottomLeft(), plate.bottomRight()})
        painter.drawEllipse(corner + QPoint(corner.x() < w / 2 ? 20 : -20, corner.y() < h / 2 ? 20 : -20), 8, 8);
}

void Filter(QPainter& painter, int w, int h)
{
    painter.fillRect(0, 0, w, h, QColor(170, 174, 178)); // the unit's open door
    const QRect frame(w / 8, h / 8, w * 3 / 4, h * 3 / 4);
    painter.fillRect(frame, QColor(214, 206, 170));
    painter.setPen(QPen(QColor(120, 112, 80), 3));
    // The step is a whole number, so the width must be at least 24 for the loop to move on. At 800
    // the pleats are 33 pixels apart and each leans 16 to the right.
    for (int x = frame.left(); x < frame.right(); x += w / 24) // pleats
        painter.drawLine(x, frame.top(), x + w / 48, frame.bottom());
    painter.setPen(Qt::NoPen);
    // Partly transparent and painted after the pleats, which therefore show through the dirt.
    painter.setBrush(QColor(70, 62, 48, 170)); // the clogged patch the issue is about
    QPainterPath dirt;
    dirt.addEllipse(QPointF(frame.center().x() + w / 10.0, frame.center().y()), w / 5.0, h / 6.0);
    painter.drawPath(dirt);
}

void Ceiling(QPainter& painter, int w, int h)
{
    painter.fillRect(0, 0, w, h, QColor(236, 236, 232));
    painter.setPen(QPen(QColor(180, 180, 176), 6));
    for (int x = 0; x < w; x += w / 6)
        painter.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += h / 4)
        painter.drawLine(0, y, w, y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 220)); // light fittings
    // Fills one ceiling tile but for a margin of 10 pixels: at 600 by 400 the tile starts at 100,
    // 100 and the fitting at 110, 110, 80 pixels wide and high.
    painter.drawRect(w / 6 + 10, h / 4 + 10, w / 6 - 20, h / 4 - 20);
    painter.drawRect(w * 4 / 6 + 10, h / 2 + 10, w / 6 - 20, h / 4 - 20);
    painter.setBrush(QColor(210, 40, 40)); // a smoke detector
    painter.drawEllipse(QPoint(w / 2, h / 4 * 3 - h / 8), w / 40, w / 40);
}

} // namespace

QByteArray Draw(Scene scene, int width, int height)
{
    // The new image holds undefined pixels, so each scene has to begin by filling the whole area.
    QImage image(width, height, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (scene) {
        case Scene::PlantRoom:
            PlantRoom(painter, width, height);
            break;
        case Scene::Nameplate:
            Nameplate(painter, width, height);
            break;
        case Scene::Filter:
            Filter(painter, width, height);
            break;
        case Scene::Ceiling:
            Ceiling(painter, width, height);
            break;
        }
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // JPEG support comes from a Qt plugin that may not be installed; the bytes are then PNG,
    // whatever name the picture is given.
    const bool jpeg = QImageWriter::supportedImageFormats().contains("jpeg");
    image.save(&buffer, jpeg ? "JPEG" : "PNG", 85);
    return data;
}

} // namespace Vontarel::DevServer::Pictures
