#pragma once

#include "data/itemvkkt.h"
#include "helper/result.h"

#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeAxis;
class QFileDialog;
class QLabel;
class QLineSeries;
class QToolBar;
class QValueAxis;
class QChart;
class QChartView;

// Plots one value column of a part of records over the records' time stamps: a point per record
// whose value is a number, and a line through the points in record order. The window keeps its
// part alive, so it goes on showing it while the data window shows another part.
class TFormChart final : public QWidget
{
    Q_OBJECT
public:
    // names: the value columns of the part's records (the conditions, then "Info"), in the order
    // of each record's Values.
    TFormChart(TRecordPart part, const QStringList &names, QWidget *parent = nullptr);
    ~TFormChart() override;
    Q_DISABLE_COPY_MOVE(TFormChart)

    // Plots the value column at the position with the axes fitted to its values, titles the
    // vertical axis with its name and shows the red strip when some values are not numbers.
    void PlotCondition(int position);
    // Writes the chart as a picture: PNG when the name ends in ".png", a bitmap otherwise.
    TResult SavePicture(const QString &fileName) const;

    const TRecordPart &Part() const { return FPart; }

    QToolBar *MainChart = nullptr;
    QChartView *ChartView = nullptr;
    QChart *Chart = nullptr;
    // The points: a series drawn without a line, a red cross at each point. (Qt's scatter series
    // makes a graphics item of every point, which takes seconds for a large part.)
    QLineSeries *PointSeries = nullptr;
    // The line through the points in record order; filled while it is shown.
    QLineSeries *LineSeries = nullptr;
    QDateTimeAxis *AxisX = nullptr;
    QValueAxis *AxisY = nullptr;
    QComboBox *CmbCondition = nullptr;
    QLabel *LblCondition = nullptr;
    QWidget *PaInfo = nullptr;
    QLabel *lblInfo = nullptr;
    QCheckBox *ChbPoints = nullptr;
    QCheckBox *ChbLine = nullptr;
    QCheckBox *ChbValues = nullptr;
    QFileDialog *SavePictureDialog = nullptr;
    QAction *AkcClose = nullptr;
    QAction *AkcZoomIn = nullptr;
    QAction *AkcZoomOut = nullptr;
    QAction *AkcShowAll = nullptr;
    QAction *AkcSave = nullptr;

public slots:
    void AkcCloseExecute();
    void AkcZoomInExecute();
    void AkcZoomOutExecute();
    void AkcShowAllExecute();
    void AkcSaveExecute();

protected:
    void changeEvent(QEvent *event) override;

private:
    void CreateActions();
    void CreateChart();
    void CreateSaveDialog();
    void CmbConditionChange(int position);
    void ShowLine(bool on);
    void UpdateAcceleration();
    void RetranslateUi();

    TRecordPart FPart;
    QStringList FNames;
    QList<QPointF> FPoints;
    int FPlotted = -1;
    bool FNonNumeric = false;
    bool FOpenGLAvailable = false;
};
