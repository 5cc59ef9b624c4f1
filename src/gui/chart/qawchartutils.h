#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

class QAbstractAxis;
class QChart;
class QChartView;
class QGraphicsRectItem;

// Zooming of any chart whose axes are value or date-time axes (other axes follow through
// QChart::zoom). Zooming by p percent turns every axis's visible range [a, b] into
// [a + d, b - d] with d = (b - a) * (p - 100) / 100.
namespace qawChartUtils {

void Zoom(QChart *chart, double percent);
// 125 %: half the range around its middle.
void ZoomIn(QChart *chart);
// 75 %: the range widened by half.
void ZoomOut(QChart *chart);
// Fits both axes to the data of the chart's visible series, then zooms by 90 %: a margin of a
// tenth of the data range on each side.
void ShowAll(QChart *chart);
// The same for data not yet in the chart, from min to max on each axis: a chart can be fitted
// before its series are filled, so that a large series is laid out once.
void ShowData(QChart *chart, QPointF min, QPointF max);

// Zooms the axes around a point of the plot area (scene coordinates): the value under it stays
// where it is. A factor above 1 zooms in.
void ZoomAround(QChart *chart, QPointF scenePoint, double factor);
// Shows the part of the plot area (scene coordinates) given by the rectangle.
void ZoomToRect(QChart *chart, const QRectF &sceneRect);

// Mouse zoom for a chart view: the wheel zooms around the cursor (125 % a notch in, 75 % out), a
// drag with the left button draws a grey dotted rectangle and zooms into it, a right click zooms
// out. The object lives as a child of the view.
class TMouseZoom final : public QObject
{
    Q_OBJECT
public:
    explicit TMouseZoom(QChartView *view);
    Q_DISABLE_COPY_MOVE(TMouseZoom)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QChartView *FView;
    QGraphicsRectItem *FBand = nullptr;
    QPointF FOrigin;
    double FWheelAngle = 0;
};

} // namespace qawChartUtils
