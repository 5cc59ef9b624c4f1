/*
 * Paints the ribbon's missing command icons at run time onto a transparent, antialiased 32 by 32
 * pixmap. The icons are built from a few shared shapes: a small window with frame and title bar, a
 * gear and a device. Each kind picks its drawing in the switch, and all share the frame and title
 * colours.
 */
#include "ribbonicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {
const QColor kFrame(40, 70, 120);
const QColor kTitle(70, 130, 200);
const QColor kBody(245, 248, 252);

// A small window: body, title bar, frame.
void window(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(kBody);
    p.drawRect(r);
    // The title bar is inset by half the 1.5 pen width so it stays inside the frame. Its height is
    // 5 or a third of the window, whichever is smaller: a 16-high window gets 5, a 12-high one
    // gets 4.
    p.fillRect(QRectF(r.left() + 0.75, r.top() + 0.75, r.width() - 1.5, qMin(5.0, r.height() / 3)),
               kTitle);
}

void gear(QPainter &p)
{
    QPainterPath path;
    const QPointF c(16, 16);
    // Sixteen vertices a sixteenth of a turn apart alternate between radius 14 on even steps and
    // 11 on odd steps, giving eight teeth. The added circle of radius 5 becomes a hole because the
    // path's default odd-even fill leaves the overlap empty.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = (i % 2) ? 11 : 14;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(c, 5, 5);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(QColor(150, 170, 200));
    p.drawPath(path);
}

void device(QPainter &p)
{
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(QColor(225, 230, 238));
    p.drawRoundedRect(QRectF(3, 7, 26, 18), 3, 3);
    p.setBrush(QColor(40, 60, 50));
    p.drawRect(QRectF(7, 11, 14, 7));
    p.setBrush(QColor(60, 190, 80));
    p.drawEllipse(QPointF(25, 14.5), 2, 2);
    p.setPen(QPen(kFrame, 2));
    p.drawLine(QPointF(8, 25), QPointF(8, 29));
    p.drawLine(QPointF(24, 25), QPointF(24, 29));
}
} // namespace

QIcon RibbonIcons::Icon(TKind kind)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case TKind::CloseAll:
        window(p, QRectF(8, 3, 20, 16));
        // The second window is drawn after the first so it overlaps it, and the red cross is drawn
        // last so it lies on top of both.
        window(p, QRectF(3, 9, 20, 16));
        p.setPen(QPen(QColor(200, 40, 40), 3));
        p.drawLine(QPointF(16, 18), QPointF(29, 30));
        p.drawLine(QPointF(29, 18), QPointF(16, 30));
        break;
    case TKind::Horizontal:
        window(p, QRectF(3, 3, 26, 12));
        window(p, QRectF(3, 17, 26, 12));
        break;
    case TKind::Vertical:
        window(p, QRectF(3, 3, 12, 26));
        window(p, QRectF(17, 3, 12, 26));
        break;
    case TKind::Cascade:
        window(p, QRectF(3, 3, 18, 14));
        window(p, QRectF(8, 9, 18, 14));
        window(p, QRectF(13, 15, 16, 14));
        break;
    case TKind::Maximize:
        window(p, QRectF(3, 3, 26, 26));
        break;
    case TKind::Minimize:
        p.setPen(QPen(kFrame, 1.5));
        p.setBrush(kTitle);
        p.drawRect(QRectF(3, 22, 12, 7));
        p.drawRect(QRectF(17, 22, 12, 7));
        break;
    case TKind::Device:
        device(p);
        break;
    case TKind::Software:
        gear(p);
        break;
    case TKind::Rename:
        // A text field with "ab" and the cursor.
        p.setPen(QPen(kFrame, 1.5));
        p.setBrush(kBody);
        p.drawRect(QRectF(2, 9, 28, 14));
        p.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
        p.drawText(QRectF(4, 9, 18, 14), Qt::AlignCenter, QStringLiteral("ab"));
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(QPointF(24, 6), QPointF(24, 26));
        break;
    }
    return QIcon(pm);
}
