/*
 * Shows one value column of a shared, read-only record part as a time chart in its own window. The
 * constructor builds the actions, chart and save dialog, lays out the toolbar, red info strip,
 * chart view and check boxes, then plots the first column; the combo box replots on each change.
 * PlotCondition turns records into points, fits the axes and fills the point series, filling the
 * line series only while it is shown. SavePicture grabs the view with animations and OpenGL off,
 * then writes the image through a save file.
 */
#include "formchart.h"

#include "chart/qawchartutils.h"
#include "projects/itemcondition.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QSaveFile>
#include <QToolBar>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
// Side in pixels of the cross image and the point series' marker size. An odd side puts the centre
// strokes on a pixel: for 7, both run through row and column 3, from 0 to 6.
constexpr int CrossSize = 7;
// From this many points on the line is drawn through OpenGL where a display offers it. The points
// stay with the software painter: OpenGL series draw no marker images and no value labels.
constexpr int OpenGLFromPoints = 10000;

QImage redCross()
{
    QImage image(CrossSize, CrossSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(CrossSize / 2, 0, CrossSize / 2, CrossSize - 1);
    painter.drawLine(0, CrossSize / 2, CrossSize - 1, CrossSize / 2);
    return image;
}

// Only a real display with a working OpenGL context; offscreen and minimal platforms have none.
bool openGLUsable()
{
    // Tested once per process in a static initialiser. Creating a context and making it current on
    // an offscreen surface shows it works; any failed step answers false for the rest of the run.
    static const bool usable = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
            return false;
        context.doneCurrent();
        return true;
    }();
    return usable;
}

// The x value of a record: its time stamp read as local wall-clock time, which is how the date
// axis shows it. Asking the system's time zone for every record of a large part costs more than
// the rest of the plot, so the offset of the last hour asked is kept.
class TLocalTimes final
{
public:
    // Example: a stamp of 10:42 on a day when the zone is UTC+2 uses an offset of 7200000 ms. The
    // result is the stamp's fields read as UTC minus that offset, which is the instant of 08:42
    // UTC. Records in the same date and hour cost only one zone lookup.
    double MSecsOf(const QDateTime &stamp)
    {
        const QDate date = stamp.date();
        const QTime time = stamp.time();
        if (date != FDate || time.hour() != FHour) {
            FDate = date;
            FHour = time.hour();
            // The offset found at the full hour serves every stamp of that hour.
            FOffset = qint64(QDateTime(date, QTime(FHour, 0)).offsetFromUtc()) * 1000;
        }
        return double(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - FOffset);
    }

private:
    QDate FDate;
    // -1 matches no real hour, so the first call always computes the offset.
    int FHour = -1;
    qint64 FOffset = 0;
};
} // namespace

TFormChart::TFormChart(TRecordPart part, const QStringList &names, QWidget *parent)
    : QWidget(parent, Qt::Window), FPart(std::move(part)), FNames(names)
{
    // A null part becomes an empty list, so every later loop over FPart is valid.
    if (!FPart)
        FPart = std::make_shared<const TRecordList>();
    setObjectName(QStringLiteral("FormChart"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 560);
    setMinimumSize(480, 320);
    // Read once here; UpdateAcceleration consults it after every plot.
    FOpenGLAvailable = openGLUsable();

    CreateActions();
    CreateChart();
    CreateSaveDialog();

    MainChart = new QToolBar(this);
    MainChart->setObjectName(QStringLiteral("MainChart"));
    MainChart->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MainChart->addAction(AkcClose);
    MainChart->addSeparator();
    MainChart->addActions({AkcZoomIn, AkcZoomOut, AkcShowAll});
    MainChart->addSeparator();
    MainChart->addAction(AkcSave);
    MainChart->addSeparator();
    LblCondition = new QLabel(MainChart);
    LblCondition->setObjectName(QStringLiteral("LblCondition"));
    LblCondition->setContentsMargins(6, 0, 6, 0);
    CmbCondition = new QComboBox(MainChart);
    CmbCondition->setObjectName(QStringLiteral("CmbCondition"));
    CmbCondition->setMinimumContentsLength(16);
    CmbCondition->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LblCondition->setBuddy(CmbCondition);
    MainChart->addWidget(LblCondition);
    MainChart->addWidget(CmbCondition);

    PaInfo = new QWidget(this);
    PaInfo->setObjectName(QStringLiteral("PaInfo"));
    PaInfo->setAutoFillBackground(true);
    QPalette strip = PaInfo->palette();
    strip.setColor(QPalette::Window, Qt::red);
    strip.setColor(QPalette::WindowText, Qt::yellow);
    PaInfo->setPalette(strip);
    lblInfo = new QLabel(PaInfo);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    QFont bold = lblInfo->font();
    bold.setBold(true);
    lblInfo->setFont(bold);
    auto *stripLayout = new QHBoxLayout(PaInfo);
    stripLayout->setContentsMargins(8, 4, 8, 4);
    stripLayout->addWidget(lblInfo);
    PaInfo->hide();

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("PaBottom"));
    ChbPoints = new QCheckBox(bottom);
    ChbPoints->setObjectName(QStringLiteral("ChbPoints"));
    ChbLine = new QCheckBox(bottom);
    ChbLine->setObjectName(QStringLiteral("ChbLine"));
    ChbValues = new QCheckBox(bottom);
    ChbValues->setObjectName(QStringLiteral("ChbValues"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 2, 8, 2);
    bottomLayout->addWidget(ChbPoints);
    bottomLayout->addWidget(ChbLine);
    bottomLayout->addWidget(ChbValues);
    bottomLayout->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MainChart);
    layout->addWidget(PaInfo);
    layout->addWidget(ChartView, 1);
    layout->addWidget(bottom);

    // Adding the names moves the current index to 0 before the combo box's connection exists, so
    // the first column is plotted explicitly here.
    CmbCondition->addItems(FNames);
    PlotCondition(0);
    ChbPoints->setChecked(true);
    ChbLine->setChecked(false);
    ChbValues->setChecked(false);
    // PlotCondition filled the still-visible line series; ShowLine(false) empties and hides it to
    // match the unchecked box.
    ShowLine(false);

    connect(CmbCondition, &QComboBox::currentIndexChanged, this, &TFormChart::CmbConditionChange);
    // The points and values boxes act directly on the point series. The line box goes through
    // ShowLine, so the line series is filled or emptied as well.
    connect(ChbPoints, &QCheckBox::toggled, PointSeries, &QXYSeries::setVisible);
    connect(ChbLine, &QCheckBox::toggled, this, &TFormChart::ShowLine);
    connect(ChbValues, &QCheckBox::toggled, PointSeries, &QXYSeries::setPointLabelsVisible);
    RetranslateUi();
}

TFormChart::~TFormChart() = default;

void TFormChart::CreateActions()
{
    // Each action is also added to the window, so its shortcut is active anywhere in this window.
    const auto make = [this](const char *name, void (TFormChart::*slot)()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    AkcClose = make("AkcClose", &TFormChart::AkcCloseExecute);
    AkcZoomIn = make("AkcZoomIn", &TFormChart::AkcZoomInExecute);
    AkcZoomOut = make("AkcZoomOut", &TFormChart::AkcZoomOutExecute);
    AkcShowAll = make("AkcShowAll", &TFormChart::AkcShowAllExecute);
    AkcSave = make("AkcSave", &TFormChart::AkcSaveExecute);
    AkcClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    AkcZoomIn->setShortcut(QKeySequence::ZoomIn);
    AkcZoomOut->setShortcut(QKeySequence::ZoomOut);
    AkcShowAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    AkcSave->setShortcut(QKeySequence::Save);
}

void TFormChart::CreateChart()
{
    Chart = new QChart;
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->legend()->hide();
    Chart->setAnimationOptions(QChart::GridAxisAnimations);
    Chart->setAnimationDuration(250);

    AxisX = new QDateTimeAxis(Chart);
    AxisX->setObjectName(QStringLiteral("AxisX"));
    AxisX->setFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
    AxisX->setTickCount(6);
    AxisY = new QValueAxis(Chart);
    AxisY->setObjectName(QStringLiteral("AxisY"));
    AxisY->setLabelFormat(QStringLiteral("%g"));
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(AxisX),
                                static_cast<QAbstractAxis *>(AxisY)}) {
        axis->setLineVisible(false);
        axis->setGridLineVisible(false);
    }
    Chart->addAxis(AxisX, Qt::AlignBottom);
    Chart->addAxis(AxisY, Qt::AlignLeft);

    LineSeries = new QLineSeries(Chart);
    LineSeries->setObjectName(QStringLiteral("LineSeries"));
    LineSeries->setPen(QPen(Qt::red, 1));
    PointSeries = new QLineSeries(Chart);
    PointSeries->setObjectName(QStringLiteral("PointSeries"));
    // The light marker is drawn at every point by itself; switching the points on as well would
    // make the series lay out a circle for every point in addition.
    PointSeries->setPen(Qt::NoPen);
    // The marker size equals the cross image's size, so the image is not scaled.
    PointSeries->setMarkerSize(CrossSize);
    PointSeries->setLightMarker(redCross());
    PointSeries->setPointLabelsFormat(QStringLiteral("@yPoint"));
    PointSeries->setPointLabelsColor(Qt::darkRed);
    for (QXYSeries *series : {static_cast<QXYSeries *>(LineSeries),
                              static_cast<QXYSeries *>(PointSeries)}) {
        Chart->addSeries(series);
        series->attachAxis(AxisX);
        series->attachAxis(AxisY);
    }

    ChartView = new QChartView(Chart, this);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setRenderHint(QPainter::Antialiasing, false);
    new qawChartUtils::TMouseZoom(ChartView);
}

void TFormChart::CreateSaveDialog()
{
    SavePictureDialog = new QFileDialog(this);
    SavePictureDialog->setObjectName(QStringLiteral("SavePictureDialog"));
    SavePictureDialog->setOption(QFileDialog::DontUseNativeDialog);
    SavePictureDialog->setAcceptMode(QFileDialog::AcceptSave);
    SavePictureDialog->setFileMode(QFileDialog::AnyFile);
    SavePictureDialog->setDefaultSuffix(QStringLiteral("bmp"));
    SavePictureDialog->setDirectory(QDir::homePath());
    // Choosing the PNG filter sets the suffix appended to a name typed without one, so "chart"
    // becomes "chart.png". Any other filter goes back to bmp. SavePicture then picks the format
    // from that final name.
    connect(SavePictureDialog, &QFileDialog::filterSelected, this, [this](const QString &filter) {
        SavePictureDialog->setDefaultSuffix(filter.contains(QLatin1String("*.png"))
                                                ? QStringLiteral("png")
                                                : QStringLiteral("bmp"));
    });
}

void TFormChart::PlotCondition(int position)
{
    // Every plot starts with the strip hidden and the flag clear. Both are set again only if this
    // column holds a non-number.
    PaInfo->hide();
    FNonNumeric = false;
    QList<QPointF> points;
    points.reserve(qsizetype(FPart->size()));
    TLocalTimes times;
    // Without a single number the axes still show the part's time span.
    std::optional<std::pair<double, double>> span;
    for (const TItemVKKT &record : *FPart) {
        // A position outside a record's Values, including -1, counts as a non-number, just like a
        // value NumericOf rejects.
        const std::optional<double> value =
            position >= 0 && position < record.Values.size()
                ? TItemCondition::NumericOf(record.Values.at(position))
                : std::nullopt;
        // A record without a time has no place on the axis.
        const double x = record.TimeStamp.isValid() ? times.MSecsOf(record.TimeStamp) : qQNaN();
        if (!qIsNaN(x))
            span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)}
                        : std::pair{x, x};
        // A non-number sets the flag whether or not its record has a time. A number without a time
        // is dropped silently.
        if (!value)
            FNonNumeric = true;
        else if (!qIsNaN(x))
            points.append(QPointF(x, *value));
    }
    // Each change of a filled series lays out all its points again: the series are emptied, the
    // axes fitted, and then the series filled once.
    PointSeries->clear();
    LineSeries->clear();
    if (!points.isEmpty()) {
        // Min and max are taken per coordinate, so they need not be points of the series. For t1 <
        // t2 < t3, the points (t1,5), (t2,-3) and (t3,8) give min (t1,-3) and max (t3,8).
        QPointF min = points.constFirst(), max = min;
        for (const QPointF &p : std::as_const(points)) {
            min = QPointF(std::min(min.x(), p.x()), std::min(min.y(), p.y()));
            max = QPointF(std::max(max.x(), p.x()), std::max(max.y(), p.y()));
        }
        qawChartUtils::ShowData(Chart, min, max);
    } else if (span) {
        // With no numbers the vertical range passed is 0 to 1. With no timed record at all,
        // ShowData is not called.
        qawChartUtils::ShowData(Chart, QPointF(span->first, 0), QPointF(span->second, 1));
    }
    // Kept so ShowLine can fill the line later without replotting.
    FPoints = points;
    PointSeries->replace(FPoints);
    if (LineSeries->isVisible())
        LineSeries->replace(FPoints);
    // Remembered so RetranslateUi can rebuild the strip text for this column.
    FPlotted = position;
    // value() gives an empty string for a position outside the names, such as -1.
    AxisY->setTitleText(FNames.value(position));
    if (FNonNumeric) {
        lblInfo->setText(TFormResources::Text("strtxtFormChart_001").arg(FNames.value(position)));
        PaInfo->show();
    }
    UpdateAcceleration();
}

void TFormChart::CmbConditionChange(int position)
{
    // -1 arrives when the combo box is emptied; the plot is then left as it was.
    if (position < 0)
        return;
    PlotCondition(position);
}

void TFormChart::ShowLine(bool on)
{
    // A hidden line costs as much to lay out as a shown one: it holds no points while hidden.
    LineSeries->replace(on ? FPoints : QList<QPointF>());
    LineSeries->setVisible(on);
}

void TFormChart::UpdateAcceleration()
{
    // Re-evaluated after every plot, so switching to a column with fewer points turns OpenGL off
    // again; 9999 points stay with the software painter.
    LineSeries->setUseOpenGL(FOpenGLAvailable && FPoints.size() >= OpenGLFromPoints);
}

void TFormChart::AkcCloseExecute()
{
    close();
}

void TFormChart::AkcZoomInExecute()
{
    qawChartUtils::ZoomIn(Chart);
}

void TFormChart::AkcZoomOutExecute()
{
    qawChartUtils::ZoomOut(Chart);
}

void TFormChart::AkcShowAllExecute()
{
    qawChartUtils::ShowAll(Chart);
}

void TFormChart::AkcSaveExecute()
{
    // Nothing happens on cancel or when no file was chosen; only the first selected file is used.
    if (SavePictureDialog->exec() != QDialog::Accepted ||
        SavePictureDialog->selectedFiles().isEmpty())
        return;
    // Errors come back as a result and are shown here, so SavePicture itself shows no message.
    const TResult result = SavePicture(SavePictureDialog->selectedFiles().constFirst());
    if (!result.Ok())
        ShowError(result.Message());
}

TResult TFormChart::SavePicture(const QString &fileName) const
{
    // The picture shows the chart as it is after the last command: an axis still moving to its
    // new range and a layout not yet made would show old labels beside the new points. OpenGL
    // series are drawn outside the scene: the picture is painted by software.
    const QChart::AnimationOptions animations = Chart->animationOptions();
    Chart->setAnimationOptions(QChart::NoAnimation);
    const bool openGL = LineSeries->useOpenGL();
    if (openGL)
        LineSeries->setUseOpenGL(false);
    // Only layout requests are flushed, not other queued events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The animation and OpenGL settings are restored right after the grab, before any encoding or
    // writing can fail.
    const QPixmap picture = ChartView->grab();
    if (openGL)
        LineSeries->setUseOpenGL(true);
    Chart->setAnimationOptions(animations);

    // The extension test ignores case, so "A.PNG" is written as PNG. Any other name, even one
    // ending in ".jpg", gets BMP data under that name.
    const bool png = fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    const auto failure = [&fileName](const QString &reason) {
        return TResult::Failure(
            tr("The picture could not be saved to %1: %2").arg(QDir::toNativeSeparators(fileName),
                                                                 reason));
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded into memory first and converted to RGB32, which has no alpha, so an encoding failure
    // leaves the target file untouched.
    if (!picture.toImage().convertToFormat(QImage::Format_RGB32).save(&buffer, png ? "PNG" : "BMP"))
        return failure(tr("the picture was not written"));
    // Unbuffered: commit() does not report a buffered write that ran out of room.
    QSaveFile file(fileName);
    // QSaveFile writes a temporary file and replaces the target only on commit. A short write or a
    // failed commit therefore leaves any existing file as it was, and its error string fills the
    // message.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.commit())
        return failure(file.errorString());
    return TResult::Success();
}

void TFormChart::RetranslateUi()
{
    setWindowTitle(tr("Chart"));
    AkcClose->setText(tr("Close"));
    AkcZoomIn->setText(tr("Zoom in"));
    AkcZoomIn->setToolTip(tr("Zoom in a chart"));
    AkcZoomOut->setText(tr("Zoom out"));
    AkcZoomOut->setToolTip(tr("Zoom out a chart"));
    AkcShowAll->setText(tr("Show all"));
    AkcShowAll->setToolTip(tr("Show all "));
    AkcSave->setText(tr("Save"));
    AkcSave->setToolTip(tr("Save the chart as a picture"));
    LblCondition->setText(tr("Parameter"));
    CmbCondition->setToolTip(tr("Parameter"));
    ChbPoints->setText(tr("Points"));
    ChbLine->setText(tr("Line"));
    ChbValues->setText(tr("Values"));
    AxisX->setTitleText(tr("Data rejestracji "));
    SavePictureDialog->setWindowTitle(tr("Save the chart"));
    SavePictureDialog->setNameFilters({tr("Bitmap files (*.bmp)"), tr("PNG pictures (*.png)")});
    // The strip text is the only text built from data, so it is rebuilt only when the strip is in
    // use.
    if (FNonNumeric)
        lblInfo->setText(TFormResources::Text("strtxtFormChart_001").arg(FNames.value(FPlotted)));
}

void TFormChart::changeEvent(QEvent *event)
{
    // A language change retranslates every text before the base handler runs.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
