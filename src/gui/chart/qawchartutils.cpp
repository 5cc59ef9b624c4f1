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

// Whether the axis's values grow against the screen's fractions: a vertical axis grows upwards
// while fractions grow downwards, unless it is reversed.
bool reversedOnScreen(const QAbstractAxis *axis)
{
    return axis->isReverse() != (axis->orientation() == Qt::Vertical);
}

// The visible part of the plot area given as a rectangle of fractions (0..1 from the left and
// from the top) becomes the whole plot area. One QChart::zoomIn changes every axis at once, so
// the series are laid out again once, not once per axis; it also takes care of reversed and
// logarithmic axes. Before the chart has a plot area the value and date-time axes are set
// directly.
void zoomToFractions(QChart *chart, const QRectF &fractions)
{
    const QRectF plot = chart->plotArea();
    if (fractions.width() <= 0 || fractions.height() <= 0)
        return;
    if (plot.width() > 0 && plot.height() > 0) {
        chart->zoomIn(QRectF(plot.left() + fractions.left() * plot.width(),
                             plot.top() + fractions.top() * plot.height(),
                             fractions.width() * plot.width(), fractions.height() * plot.height()));
        return;
    }
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        const std::optional<TRange> range = rangeOf(axis);
        if (!range)
            continue;
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        double from = horizontal ? fractions.left() : 1.0 - fractions.bottom();
        double to = horizontal ? fractions.right() : 1.0 - fractions.top();
        if (axis->isReverse()) {
            from = 1.0 - from;
            to = 1.0 - to;
            std::swap(from, to);
        }
        setRange(axis, TRange{range->Min + from * range->Width(), range->Min + to * range->Width()});
    }
}

// The rectangle of the scene as fractions of the plot area.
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
std::optional<TRange> dataRangeOf(const QChart *chart, QAbstractAxis *axis)
{
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    std::optional<TRange> all;
    std::optional<TRange> visible;
    const QList<QAbstractSeries *> series = chart->series();
    for (QAbstractSeries *s : series) {
        auto *xy = qobject_cast<QXYSeries *>(s);
        if (!xy || !xy->attachedAxes().contains(axis))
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
    const double d = (std::clamp(percent, 1.0, 149.0) - 100.0) / 100.0;
    zoomToFractions(chart, QRectF(d, d, 1.0 - 2.0 * d, 1.0 - 2.0 * d));
}

void ZoomIn(QChart *chart)
{
    Zoom(chart, 125);
}

void ZoomOut(QChart *chart)
{
    Zoom(chart, 75);
}

namespace {
// The range that shows the data with a tenth of it added on each side: fitting, then zooming by
// 90 %.
TRange withMargin(const QAbstractAxis *axis, TRange data)
{
    if (data.Width() <= 0) {
        // One value: a range around it, a minute on a time axis.
        const double half = qobject_cast<const QDateTimeAxis *>(axis)
                                ? 60000.0
                                : std::max(std::abs(data.Min) * 0.1, 1.0);
        data = TRange{data.Min - half, data.Max + half};
    }
    const double margin = data.Width() / 10.0;
    return TRange{data.Min - margin, data.Max + margin};
}

// Sets the axes to their targets; with one horizontal and one vertical axis in one change.
void applyTargets(QChart *chart, const QList<std::pair<QAbstractAxis *, TRange>> &targets)
{
    const QRectF plot = chart->plotArea();
    if (targets.size() == 2 && chart->axes().size() == 2 &&
        targets[0].first->orientation() != targets[1].first->orientation() && plot.width() > 0 &&
        plot.height() > 0 && !chart->series().isEmpty()) {
        QRectF fractions;
        for (const auto &[axis, target] : targets) {
            const TRange now = *rangeOf(axis);
            double from = (target.Min - now.Min) / now.Width();
            double to = (target.Max - now.Min) / now.Width();
            if (reversedOnScreen(axis)) {
                from = 1.0 - from;
                to = 1.0 - to;
                std::swap(from, to);
            }
            if (axis->orientation() == Qt::Horizontal) {
                fractions.setLeft(from);
                fractions.setRight(to);
            } else {
                fractions.setTop(from);
                fractions.setBottom(to);
            }
        }
        if (std::isfinite(fractions.width()) && std::isfinite(fractions.height())) {
            zoomToFractions(chart, fractions);
            return;
        }
    }
    for (const auto &[axis, target] : targets)
        setRange(axis, target);
}
} // namespace

void ShowAll(QChart *chart)
{
    QList<std::pair<QAbstractAxis *, TRange>> targets;
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        const std::optional<TRange> data = dataRangeOf(chart, axis);
        if (data && rangeOf(axis))
            targets.append({axis, withMargin(axis, *data)});
    }
    applyTargets(chart, targets);
}

void ShowData(QChart *chart, QPointF min, QPointF max)
{
    QList<std::pair<QAbstractAxis *, TRange>> targets;
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        if (!rangeOf(axis))
            continue;
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        targets.append({axis, withMargin(axis, horizontal ? TRange{min.x(), max.x()}
                                                          : TRange{min.y(), max.y()})});
    }
    applyTargets(chart, targets);
}

void ZoomAround(QChart *chart, QPointF scenePoint, double factor)
{
    if (factor <= 0)
        return;
    const QRectF at = fractionsOf(chart, QRectF(scenePoint, QSizeF(0, 0)));
    const double width = 1.0 / factor;
    zoomToFractions(chart, QRectF(at.left() - at.left() * width, at.top() - at.top() * width,
                                  width, width));
}

void ZoomToRect(QChart *chart, const QRectF &sceneRect)
{
    const QRectF rect = sceneRect.normalized();
    if (rect.width() > 0 && rect.height() > 0)
        zoomToFractions(chart, fractionsOf(chart, rect));
}

TMouseZoom::TMouseZoom(QChartView *view) : QObject(view), FView(view)
{
    view->setRubberBand(QChartView::NoRubberBand);
    view->viewport()->installEventFilter(this);
}

bool TMouseZoom::eventFilter(QObject *watched, QEvent *event)
{
    // Only the wheel and the mouse are ours. Other events reach the filter while the view is
    // being destroyed, when it is no longer a chart view and must not be asked for its chart.
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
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
