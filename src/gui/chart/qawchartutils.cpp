#include "qawchartutils.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QPen>
#include <QValueAxis>
#include <QWheelEvent>
#include <QXYSeries>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace qawChartUtils {
namespace {

struct TRange
{
    double Min = 0;
    double Max = 0;
    double Width() const { return Max - Min; }
};

std::optional<TRange> rangeOf(const QAbstractAxis *axis)
{
    if (const auto *values = qobject_cast<const QValueAxis *>(axis))
        return TRange{values->min(), values->max()};
    if (const auto *dates = qobject_cast<const QDateTimeAxis *>(axis))
        return TRange{double(dates->min().toMSecsSinceEpoch()),
                      double(dates->max().toMSecsSinceEpoch())};
    return std::nullopt;
}

void setRange(QAbstractAxis *axis, TRange range)
{
    if (auto *values = qobject_cast<QValueAxis *>(axis)) {
        values->setRange(range.Min, range.Max);
    } else if (auto *dates = qobject_cast<QDateTimeAxis *>(axis)) {
        dates->setRange(QDateTime::fromMSecsSinceEpoch(qint64(std::llround(range.Min))),
                        QDateTime::fromMSecsSinceEpoch(qint64(std::llround(range.Max))));
    }
}

// Where a value axis grows from: the plot area's left for horizontal axes, its bottom for
// vertical ones, unless the axis is reversed.
bool reversed(const QAbstractAxis *axis)
{
    return axis->isReverse() != (axis->orientation() == Qt::Vertical);
}

// Calls change for every axis with its range and the fractions of the plot area that
// correspond to the axis's direction. Returns false, touching nothing, when an axis is neither a
// value nor a date-time axis.
using TChange = std::function<TRange(const TRange &range, double from, double to)>;
bool changeAxes(QChart *chart, const QRectF &fractions, const TChange &change)
{
    const QList<QAbstractAxis *> axes = chart->axes();
    for (const QAbstractAxis *axis : axes)
        if (!rangeOf(axis))
            return false;
    for (QAbstractAxis *axis : axes) {
        const TRange range = *rangeOf(axis);
        double from = axis->orientation() == Qt::Horizontal ? fractions.left() : fractions.top();
        double to = axis->orientation() == Qt::Horizontal ? fractions.right() : fractions.bottom();
        if (reversed(axis)) {
            from = 1.0 - from;
            to = 1.0 - to;
            std::swap(from, to);
        }
        const TRange changed = change(range, from, to);
        if (changed.Width() > 0 && std::isfinite(changed.Min) && std::isfinite(changed.Max))
            setRange(axis, changed);
    }
    return true;
}

// The rectangle as fractions of the plot area (0..1 from left and from top).
QRectF fractionsOf(const QChart *chart, const QRectF &sceneRect)
{
    const QRectF plot = chart->plotArea();
    const QRectF rect = chart->mapFromScene(sceneRect).boundingRect();
    if (plot.width() <= 0 || plot.height() <= 0)
        return QRectF(0, 0, 1, 1);
    return QRectF((rect.left() - plot.left()) / plot.width(),
                  (rect.top() - plot.top()) / plot.height(), rect.width() / plot.width(),
                  rect.height() / plot.height());
}

// Data bounds of the series attached to the axis, on the axis's coordinate. Hidden series count
// only when no attached series is visible.
std::optional<TRange> dataRangeOf(const QChart *chart, const QAbstractAxis *axis)
{
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    std::optional<TRange> all;
    std::optional<TRange> visible;
    const QList<QAbstractSeries *> series = chart->series();
    for (QAbstractSeries *s : series) {
        auto *xy = qobject_cast<QXYSeries *>(s);
        if (!xy || !xy->attachedAxes().contains(const_cast<QAbstractAxis *>(axis)))
            continue;
        const QList<QPointF> points = xy->points();
        for (const QPointF &point : points) {
            const double v = horizontal ? point.x() : point.y();
            for (std::optional<TRange> *bounds : {&all, &visible}) {
                if (bounds == &visible && !xy->isVisible())
                    continue;
                if (!*bounds)
                    *bounds = TRange{v, v};
                (*bounds)->Min = std::min((*bounds)->Min, v);
                (*bounds)->Max = std::max((*bounds)->Max, v);
            }
        }
    }
    return visible ? visible : all;
}
} // namespace

void Zoom(QChart *chart, double percent)
{
    // Beyond 150 % the range would vanish or turn over.
    percent = std::clamp(percent, 1.0, 149.0);
    const double share = (percent - 100.0) / 100.0;
    const bool done = changeAxes(chart, QRectF(0, 0, 1, 1), [share](const TRange &r, double, double) {
        const double d = r.Width() * share;
        return TRange{r.Min + d, r.Max - d};
    });
    if (!done)
        chart->zoom(1.0 / (1.0 - 2.0 * share));
}

void ZoomIn(QChart *chart)
{
    Zoom(chart, 125);
}

void ZoomOut(QChart *chart)
{
    Zoom(chart, 75);
}

void ShowAll(QChart *chart)
{
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        std::optional<TRange> data = dataRangeOf(chart, axis);
        if (!data || !rangeOf(axis))
            continue;
        if (data->Width() <= 0) {
            // One value: a range around it, a minute on a time axis.
            const double half = qobject_cast<QDateTimeAxis *>(axis)
                                    ? 60000.0
                                    : std::max(std::abs(data->Min) * 0.1, 1.0);
            data = TRange{data->Min - half, data->Max + half};
        }
        setRange(axis, *data);
    }
    chart->update();
    Zoom(chart, 90);
}

void ZoomAround(QChart *chart, QPointF scenePoint, double factor)
{
    if (factor <= 0)
        return;
    const QRectF point = fractionsOf(chart, QRectF(scenePoint, QSizeF(0, 0)));
    const bool done =
        changeAxes(chart, point, [factor](const TRange &r, double at, double) {
            const double pivot = r.Min + at * r.Width();
            const double width = r.Width() / factor;
            return TRange{pivot - at * width, pivot - at * width + width};
        });
    if (!done) {
        QRectF plot = chart->plotArea();
        const QPointF centre = chart->mapFromScene(scenePoint);
        plot.setSize(plot.size() / factor);
        plot.moveCenter(centre);
        chart->zoomIn(plot);
    }
}

void ZoomToRect(QChart *chart, const QRectF &sceneRect)
{
    const QRectF rect = sceneRect.normalized();
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const bool done = changeAxes(chart, fractionsOf(chart, rect),
                                 [](const TRange &r, double from, double to) {
                                     return TRange{r.Min + from * r.Width(), r.Min + to * r.Width()};
                                 });
    if (!done)
        chart->zoomIn(chart->mapFromScene(rect).boundingRect());
}

TMouseZoom::TMouseZoom(QChartView *view) : QObject(view), FView(view)
{
    view->setRubberBand(QChartView::NoRubberBand);
    view->viewport()->installEventFilter(this);
}

bool TMouseZoom::eventFilter(QObject *watched, QEvent *event)
{
    QChart *chart = FView->chart();
    if (watched != FView->viewport() || !chart)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Touch pads send small steps: they add up to a notch of 120.
        FWheelAngle += wheel->angleDelta().y();
        const double notches = FWheelAngle / 120.0;
        if (std::abs(notches) >= 1.0 / 8) {
            FWheelAngle = 0;
            ZoomAround(chart, FView->mapToScene(wheel->position().toPoint()),
                       std::pow(1.25, notches));
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF scene = FView->mapToScene(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton ||
            !chart->plotArea().contains(chart->mapFromScene(scene)))
            return false;
        FOrigin = scene;
        delete FBand;
        FBand = new QGraphicsRectItem;
        FBand->setPen(QPen(Qt::gray, 1, Qt::DotLine));
        FBand->setZValue(1000);
        FView->scene()->addItem(FBand);
        FBand->setRect(QRectF(FOrigin, QSizeF(0, 0)));
        return true;
    }
    case QEvent::MouseMove: {
        if (!FBand)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QRectF plot = chart->mapRectToScene(chart->plotArea());
        const QRectF rect =
            QRectF(FOrigin, FView->mapToScene(mouse->position().toPoint())).normalized();
        FBand->setRect(rect.intersected(plot));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            ZoomOut(chart);
            return true;
        }
        if (mouse->button() != Qt::LeftButton || !FBand)
            return false;
        const QRectF rect = FBand->rect();
        delete FBand;
        FBand = nullptr;
        // A click or a tiny drag is not a zoom.
        if (rect.width() >= 4 && rect.height() >= 4)
            ZoomToRect(chart, rect);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace qawChartUtils
