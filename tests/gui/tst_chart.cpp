/*
 * Drives the chart window on record parts built in memory and through the data window that opens
 * it. Each test gets a fresh temporary program folder, English as its language and a hook that
 * collects application messages into FMessages; cleanup tears these down again. Ranges on the date
 * axis are compared in epoch milliseconds through ms and COMPARE_RANGE. Data window tests first
 * save a project of named conditions, then import .vkt files written by hand or by the simulator,
 * and find the one chart child of the window. Tests cover value filtering, zooming, line order,
 * picture saving, language changes and when the chart command is offered.
 */
#include "modalanswer.h"

#include "chart/formchart.h"
#include "chart/qawchartutils.h"
#include "data/formdata.h"
#include "helper/programfolder.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QImageReader>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
// Base time for every generated record and hand-written file; minute offsets are counted from
// here.
const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0, 0));

// A part of records a minute apart (or at the given minutes), each with the value texts.
TRecordPart makePart(const QList<QStringList> &values, const QList<int> &minutes = {})
{
    // Record i gets number i + 1 and flag 1, and is time stamped i minutes after kStart, or
    // minutes[i] when minutes are given. A non-empty minutes list must therefore be at least as
    // long as values.
    auto records = std::make_shared<TRecordList>();
    for (qsizetype i = 0; i < values.size(); ++i) {
        TItemVKKT record;
        record.Number = int(i + 1);
        record.RecordFlag = 1;
        record.TimeStamp = kStart.addSecs(60 * (minutes.isEmpty() ? i : minutes.at(i)));
        record.Values = values.at(i);
        records->push_back(record);
    }
    return records;
}

double ms(const QDateTime &t)
{
    // Epoch milliseconds, the unit of both the date axis range and the x values of the series
    // points.
    return double(t.toMSecsSinceEpoch());
}

struct TRange
{
    // The lower and upper ends of one axis range.
    double Min, Max;
};

TRange xRange(const TFormChart &chart)
{
    return {ms(chart.AxisX->min()), ms(chart.AxisX->max())};
}

TRange yRange(const TFormChart &chart)
{
    return {chart.AxisY->min(), chart.AxisY->max()};
}

// The date axis keeps whole milliseconds.
constexpr double kMs = 1.0;
// Tolerance for the value axis, whose ends are compared as exact arithmetic results.
constexpr double kExact = 1e-9;

void appendLittleEndian(QByteArray &bytes, qint64 value, int size)
{
    // Writes the lowest byte first: for example, 0x0102 with size 2 becomes 02 01.
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A data file of frame records written out by hand: 55 AA 00 02, four zero bytes, the number
// (4 bytes), the time stamp (year in 2 bytes, month, day, hour, minute, second), the payload
// length (2 bytes), the payload masked with 0x5A, four trailing bytes.
bool writeFrameFile(const QString &path, const QList<QByteArray> &payloads)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < payloads.size(); ++i) {
        // Record i is numbered i + 1 and stamped i minutes after kStart, matching makePart without
        // minutes.
        const QDateTime t = kStart.addSecs(60 * i);
        bytes.append(QByteArray("\x55\xAA\x00\x02\x00\x00\x00\x00", 8));
        appendLittleEndian(bytes, i + 1, 4);
        appendLittleEndian(bytes, t.date().year(), 2);
        for (int v : {t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                      t.time().second()})
            bytes.append(char(v));
        appendLittleEndian(bytes, payloads.at(i).size(), 2);
        for (char c : payloads.at(i))
            bytes.append(char(quint8(c) ^ 0x5A));
        bytes.append(QByteArray(4, '\xEE'));
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves no partial file at the path.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

struct TConditionSpec
{
    // Settings for one project condition: a name and the first and last byte of the value in the
    // frame.
    const char *Name;
    int Start;
    int Stop;
};

// Evaluates the actual range once and fails with both ranges printed to three decimals when either
// end is off by more than the tolerance.
#define COMPARE_RANGE(actual, lo, hi, tolerance)                                               \
    do {                                                                                       \
        const TRange r_ = (actual);                                                            \
        if (std::abs(r_.Min - (lo)) > (tolerance) || std::abs(r_.Max - (hi)) > (tolerance))    \
            QFAIL(qPrintable(QStringLiteral("range [%1, %2], expected [%3, %4]")               \
                                 .arg(r_.Min, 0, 'f', 3)                                       \
                                 .arg(r_.Max, 0, 'f', 3)                                       \
                                 .arg(double(lo), 0, 'f', 3)                                   \
                                 .arg(double(hi), 0, 'f', 3)));                                \
    } while (false)
} // namespace

class TstChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void valuesThatAreNotNumbersAreLeftOutAndNamed_data();
    void valuesThatAreNotNumbersAreLeftOutAndNamed();
    void zoomInTwiceThenShowAllReturnsToTheDataWithATenthMargin();
    void aSingleValueStillGetsARange();
    void mouseWheelAndDraggedRectangleZoom();
    void lineRunsThroughThePointsInRecordOrder();
    void valuesSwitchShowsLabels();
    void savedPictureLoadsBackAtTheChartSize_data();
    void savedPictureLoadsBackAtTheChartSize();
    void saveCommandWritesTheChosenFileAndAFailedWriteSaysSo();
    void pictureSaveOnAFullDiskFailsAndKeepsTheOldFile();
    void languageSwitchRelabels();

    void chartOfTheDataWindowsPartIsOneWindow();
    void weighingInfoFromTheDataWindowPlotsNothing();
    void chartCommandOffered_data();
    void chartCommandOffered();

private:
    std::unique_ptr<TFormChart> show(TRecordPart part, const QStringList &names);
    // A saved project of the conditions and its data window, not yet holding records.
    TFormData *openDataWindow(const QList<TConditionSpec> &conditions, bool dateColumn = true);
    TFormChart *chartOf(TFormData *window) const;

    // The project and its data window, set only by openDataWindow and cleared in cleanup.
    std::unique_ptr<TItemProject> FProject;
    std::unique_ptr<TFormData> FData;

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormResources> FResources;
    std::unique_ptr<TDataModuleLang> FLang;
    QStringList FMessages;
};

void TstChart::init()
{
    // Each test gets its own empty folder as the program folder, and the settings singleton is
    // released so none of it carries over from the previous test.
    FDir = std::make_unique<QTemporaryDir>();
    TProgramFolder::SetPathForTests(FDir->path());
    TManagerProgSettings::ReleaseInstance();
    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    FLang->SetLanguage(TDataModuleLang::LangEnglish);
    FMessages.clear();
    // Every message text the program raises is collected in FMessages, so tests can count and read
    // them.
    TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind, const QString &text) {
        FMessages << text;
        return true;
    });
}

void TstChart::cleanup()
{
    // The data window is destroyed before the project it was built from, and the message hook is
    // removed before the language and resources go.
    FData.reset();
    FProject.reset();
    TManagerProjects::ReleaseInstance();
    TFormAppMessages::SetTestHook(nullptr);
    FLang.reset();
    FResources.reset();
    TManagerProgSettings::ReleaseInstance();
}

std::unique_ptr<TFormChart> TstChart::show(TRecordPart part, const QStringList &names)
{
    auto chart = std::make_unique<TFormChart>(std::move(part), names);
    // The window must not delete itself on close, because the returned unique_ptr owns it.
    chart->setAttribute(Qt::WA_DeleteOnClose, false);
    chart->show();
    // A window that is never exposed yields null, and the callers' QVERIFY fails on that.
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    return chart;
}

void TstChart::valuesThatAreNotNumbersAreLeftOutAndNamed_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("values");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<QPointF>>("points"); // minute, value
    QTest::addColumn<bool>("strip");

    // Both "12,5" and "13.0" are read as numbers, while "abc" is dropped and named in the info
    // strip.
    QTest::newRow("both separators, and text")
        << QStringList{"Mass"} << QList<QStringList>{{"12,5"}, {"13.0"}, {"abc"}} << 0
        << QList<QPointF>{{0, 12.5}, {1, 13.0}} << true;
    // Every Info value is text, so nothing is plotted and only the time axis range remains.
    QTest::newRow("weighing Info column")
        << QStringList{"Mass", "Info"}
        << QList<QStringList>{{"1", "Normal"}, {"2", "Stab"}, {"3", "Max"}} << 1
        << QList<QPointF>{} << true;
    // All values in the chosen column are numbers, so no strip is shown, even though the other
    // column holds text.
    QTest::newRow("all numbers, chosen in the list")
        << QStringList{"Tare", "Gross"} << QList<QStringList>{{"x", "-1.5"}, {"x", "7"}} << 1
        << QList<QPointF>{{0, -1.5}, {1, 7}} << false;
    // The second record lacks column 1: it is skipped and counts as a value that is not a number.
    QTest::newRow("a record without the column")
        << QStringList{"A", "B"} << QList<QStringList>{{"1", "2"}, {"3"}} << 1
        << QList<QPointF>{{0, 2}} << true;
    QTest::newRow("empty value") << QStringList{"A"} << QList<QStringList>{{"4"}, {""}} << 0
                                 << QList<QPointF>{{0, 4}} << true;
}

void TstChart::valuesThatAreNotNumbersAreLeftOutAndNamed()
{
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, values);
    QFETCH(int, column);
    QFETCH(QList<QPointF>, points);
    QFETCH(bool, strip);

    const auto chart = show(makePart(values), names);
    QVERIFY(chart);
    QCOMPARE(chart->CmbCondition->count(), names.size());
    chart->CmbCondition->setCurrentIndex(column);

    QList<QPointF> expected;
    for (const QPointF &p : points)
        expected << QPointF(ms(kStart.addSecs(qint64(p.x()) * 60)), p.y());
    QCOMPARE(chart->PointSeries->points(), expected);
    QCOMPARE(chart->AxisY->titleText(), names.at(column));
    QCOMPARE(chart->PaInfo->isVisible(), strip);
    if (points.isEmpty()) {
        // Nothing to plot: the time axis still shows the part's span.
        const double first = ms(kStart), last = ms(kStart.addSecs(60 * (values.size() - 1)));
        COMPARE_RANGE(xRange(*chart), first - (last - first) / 10, last + (last - first) / 10, kMs);
    }
    if (strip) {
        QCOMPARE(chart->lblInfo->text(),
                 QStringLiteral("\"%1\" parameter contains non numeric data values  - they were "
                                "ommitted in chart. ")
                     .arg(names.at(column)));
    }
}

void TstChart::zoomInTwiceThenShowAllReturnsToTheDataWithATenthMargin()
{
    // 08:00..08:10, values 10..30: a tenth of the data range is one minute and 2 units.
    const auto chart = show(makePart({{"10"}, {"30"}, {"20"}}, {0, 10, 4}), {"Mass"});
    QVERIFY(chart);
    // Data from 08:00 to 08:10 plus one minute on each side gives 07:59 to 08:11. The values 10 to
    // 30, with 2 on each side, give 8 to 32.
    const double x0 = ms(kStart.addSecs(-60)), x1 = ms(kStart.addSecs(11 * 60));
    COMPARE_RANGE(xRange(*chart), x0, x1, kMs);
    COMPARE_RANGE(yRange(*chart), 8.0, 32.0, kExact);

    chart->AkcZoomIn->trigger();
    chart->AkcZoomIn->trigger();
    // Each zoom in halves both spans about their centres. Two of them leave a quarter: 12 minutes
    // become 3, a half-width of an eighth of the full width, and 24 units become 6 around 20, that
    // is 17 to 23.
    const double xMid = (x0 + x1) / 2, xQuarter = (x1 - x0) / 8;
    COMPARE_RANGE(xRange(*chart), xMid - xQuarter, xMid + xQuarter, kMs);
    COMPARE_RANGE(yRange(*chart), 17.0, 23.0, kExact);

    chart->AkcZoomOut->trigger();
    // Zoom out widens the span 1.5 times about the centre: 6 units become 9, that is 15.5 to 24.5.
    COMPARE_RANGE(yRange(*chart), 15.5, 24.5, kExact);

    chart->AkcShowAll->trigger();
    COMPARE_RANGE(xRange(*chart), x0, x1, kMs);
    COMPARE_RANGE(yRange(*chart), 8.0, 32.0, kExact);
}

void TstChart::aSingleValueStillGetsARange()
{
    // Min and max are equal here, so the range must still open around the one value instead of
    // collapsing to zero width.
    const auto chart = show(makePart({{"5"}}), {"Mass"});
    QVERIFY(chart);
    const TRange x = xRange(*chart), y = yRange(*chart);
    QVERIFY(x.Min < ms(kStart) && ms(kStart) < x.Max);
    QVERIFY(y.Min < 5 && 5 < y.Max);
}

void TstChart::mouseWheelAndDraggedRectangleZoom()
{
    const auto chart = show(makePart({{"0"}, {"100"}}, {0, 100}), {"Mass"});
    QVERIFY(chart);
    QWidget *viewport = chart->ChartView->viewport();
    const QRectF plot = chart->Chart->mapRectToScene(chart->Chart->plotArea());
    const auto toView = [&](QPointF scene) { return chart->ChartView->mapFromScene(scene); };

    // A notch up zooms in by a fifth around the cursor, which keeps its value.
    const TRange before = yRange(*chart);
    // A point a quarter down from the top of the plot area lies about three quarters of the way up
    // the value range.
    const QPoint at = toView(QPointF(plot.center().x(), plot.top() + plot.height() / 4));
    const double fraction = (plot.bottom() - chart->ChartView->mapToScene(at).y()) / plot.height();
    // For example, the data 0 to 100 gives a range of -10 to 110. Three quarters up is about 80.
    // After the wheel notch the span is 96, so the range becomes about 8 to 104.
    const double valueAt = before.Min + fraction * (before.Max - before.Min);
    // One notch is an angle delta of 120 upwards.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const TRange after = yRange(*chart);
    QVERIFY(std::abs((after.Max - after.Min) * 1.25 - (before.Max - before.Min)) < 1e-6);
    QVERIFY(std::abs(after.Min + fraction * (after.Max - after.Min) - valueAt) < 1e-6);

    // A drag over the middle half of the plot area shows that half.
    chart->AkcShowAll->trigger();
    const TRange x = xRange(*chart), y = yRange(*chart);
    const QPoint from = toView(plot.topLeft() + QPointF(plot.width() / 4, plot.height() / 4));
    const QPoint to = toView(plot.topLeft() + QPointF(plot.width() * 3 / 4, plot.height() * 3 / 4));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The move is sent as an event with the left button held, so the chart sees a drag rather than
    // a plain hover.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // Pixels round the corners: a pixel's share of the range is the tolerance.
    const double dx = (x.Max - x.Min) / plot.width() * 2, dy = (y.Max - y.Min) / plot.height() * 2;
    const TRange zx = xRange(*chart), zy = yRange(*chart);
    QVERIFY(std::abs(zx.Min - (x.Min + (x.Max - x.Min) / 4)) < dx);
    QVERIFY(std::abs(zx.Max - (x.Min + (x.Max - x.Min) * 3 / 4)) < dx);
    QVERIFY(std::abs(zy.Min - (y.Min + (y.Max - y.Min) / 4)) < dy);
    QVERIFY(std::abs(zy.Max - (y.Min + (y.Max - y.Min) * 3 / 4)) < dy);
    // The band is gone from the scene.
    for (QGraphicsItem *item : chart->ChartView->scene()->items())
        QVERIFY(item->type() != QGraphicsRectItem::Type || !item->isVisible() ||
                static_cast<QGraphicsRectItem *>(item)->pen().style() != Qt::DotLine);

    // A right click zooms out.
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, toView(plot.center()));
    // The span after the right click is 1.5 times the zoomed span.
    QVERIFY(std::abs((yRange(*chart).Max - yRange(*chart).Min) - 1.5 * (zy.Max - zy.Min)) < 1e-6);
}

void TstChart::lineRunsThroughThePointsInRecordOrder()
{
    // Records as downloaded: not in time order.
    const auto chart = show(makePart({{"1"}, {"2"}, {"3"}}, {5, 0, 9}), {"Mass"});
    QVERIFY(chart);
    // Initially only the points are shown; the line and the value labels are off.
    QVERIFY(!chart->ChbLine->isChecked());
    QVERIFY(!chart->LineSeries->isVisible());
    QVERIFY(chart->ChbPoints->isChecked());

    chart->ChbLine->click();
    QVERIFY(chart->LineSeries->isVisible());
    const QList<QPointF> line = chart->LineSeries->points();
    QCOMPARE(line.size(), 3);
    QCOMPARE(line.at(0).x(), ms(kStart.addSecs(5 * 60)));
    QCOMPARE(line.at(1).x(), ms(kStart));
    QCOMPARE(line.at(2).x(), ms(kStart.addSecs(9 * 60)));

    chart->ChbPoints->click();
    QVERIFY(!chart->PointSeries->isVisible());
    // Show all still fits the data of the line that remains.
    chart->AkcShowAll->trigger();
    // With the points hidden, show all still fits the values 1 to 3 of the line, with 0.2 on each
    // side: 0.8 to 3.2.
    COMPARE_RANGE(yRange(*chart), 0.8, 3.2, kExact);
}

void TstChart::valuesSwitchShowsLabels()
{
    const auto chart = show(makePart({{"1"}, {"2"}}), {"Mass"});
    QVERIFY(chart);
    QVERIFY(!chart->PointSeries->pointLabelsVisible());
    chart->ChbValues->click();
    QVERIFY(chart->PointSeries->pointLabelsVisible());
    chart->ChbValues->click();
    QVERIFY(!chart->PointSeries->pointLabelsVisible());
}

void TstChart::savedPictureLoadsBackAtTheChartSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // The format follows the extension regardless of case; any name that is not PNG is written as
    // a bitmap.
    QTest::newRow("png") << "chart.png" << QByteArray("png");
    QTest::newRow("PNG in capitals") << "chart.PNG" << QByteArray("png");
    QTest::newRow("bmp") << "chart.bmp" << QByteArray("bmp");
    QTest::newRow("any other name is a bitmap") << "chart.pic" << QByteArray("bmp");
}

void TstChart::savedPictureLoadsBackAtTheChartSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const auto chart = show(makePart({{"1"}, {"2"}, {"4"}}), {"Mass"});
    QVERIFY(chart);
    const QString path = FDir->filePath(name);
    const TResult result = chart->SavePicture(path);
    QVERIFY2(result.Ok(), qPrintable(result.Message()));
    QImageReader reader(path);
    // The reader judges the format from the file content, so a bitmap named chart.pic is still
    // reported as bmp.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // The saved image matches the size of the chart view.
    QCOMPARE(image.size(), chart->ChartView->size());
    // Not a blank picture: the red crosses are in it.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red);
}

void TstChart::saveCommandWritesTheChosenFileAndAFailedWriteSaysSo()
{
    const auto chart = show(makePart({{"1"}, {"2"}}), {"Mass"});
    QVERIFY(chart);
    // The file dialog is modal and blocks inside trigger. The answer is therefore queued before
    // trigger: it types the path into the dialog's file name field and accepts.
    const auto answerWith = [](const QString &path) {
        answerModal<QFileDialog>([path](QFileDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };

    // Typed without an extension: the bitmap's own.
    answerWith(FDir->filePath(QStringLiteral("picture")));
    chart->AkcSave->trigger();
    QVERIFY(FMessages.isEmpty());
    // A name typed without an extension gets .bmp appended.
    QCOMPARE(QImageReader(FDir->filePath(QStringLiteral("picture.bmp"))).format(), "bmp");

    const QString missing = FDir->filePath(QStringLiteral("no such folder/picture.png"));
    answerWith(missing);
    chart->AkcSave->trigger();
    // Saving into a folder that does not exist raises exactly one message; it names the path with
    // native separators, and no file is created.
    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages.constFirst().contains(QDir::toNativeSeparators(missing)),
             qPrintable(FMessages.constFirst()));
    QVERIFY(!QFileInfo::exists(missing));
}

void TstChart::pictureSaveOnAFullDiskFailsAndKeepsTheOldFile()
{
    const auto chart = show(makePart({{"1"}, {"2"}, {"4"}}), {"Mass"});
    QVERIFY(chart);
    const QString path = FDir->filePath(QStringLiteral("chart.png"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content must survive the failed save below.
        old.write("the old picture");
    }
    // A file-size limit far below any picture; going past it gives EFBIG instead of the signal
    // that would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The previous limits are kept so they can be restored right after the save, before any check
    // that could return from the test early and leave the limit in force.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // A limit of 64 bytes is far below the size of any picture, so writing the picture must fail.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TResult result = chart->SavePicture(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    QVERIFY(!result.Ok());
    QVERIFY(result.Message().contains(QDir::toNativeSeparators(path)));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old picture"));
    // No temporary or hidden file beginning with chart.png is left beside the original.
    QCOMPARE(QDir(FDir->path()).entryList({QStringLiteral("chart.png*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("chart.png")});
}

void TstChart::languageSwitchRelabels()
{
    const auto chart = show(makePart({{"1"}, {"abc"}}), {"Mass"});
    QVERIFY(chart);
    // The Polish axis title includes a trailing space, and titles are compared exactly.
    const struct
    {
        int Language;
        const char *AxisTitle;
        const char *StripStart;
    } languages[] = {
        {TDataModuleLang::LangGerman, "Registrierungsdatum", "Der Parameter \"Mass\""},
        {TDataModuleLang::LangPolish, "Data rejestracji ", "Parametr \"Mass\""},
        {TDataModuleLang::LangEnglish, "Registration date", "\"Mass\" parameter"},
    };
    // English comes last, so the checks after the loop see English texts.
    for (const auto &language : languages) {
        FLang->SetLanguage(language.Language);
        QCOMPARE(chart->AxisX->titleText(), QString::fromUtf8(language.AxisTitle));
        QVERIFY2(chart->lblInfo->text().startsWith(QString::fromUtf8(language.StripStart)),
                 qPrintable(chart->lblInfo->text()));
    }
    QCOMPARE(chart->AkcShowAll->text(), QStringLiteral("Show all"));
    QCOMPARE(chart->ChbLine->text(), QStringLiteral("Line"));
}

TFormData *TstChart::openDataWindow(const QList<TConditionSpec> &conditions, bool dateColumn)
{
    FProject = std::make_unique<TItemProject>();
    FProject->Name = QStringLiteral("Line.pvkt");
    FProject->Caption = QStringLiteral("Weighbridge line");
    // The project is filed under a category folder created in the test's program folder.
    FProject->CategoryPath = TManagerProjects::Instance().CreateCategoryFolder(QStringLiteral("Scales"));
    // Whether records carry the date column from the .vkt file; the chart command depends on it.
    FProject->DateFromVkt = dateColumn;
    for (const TConditionSpec &spec : conditions) {
        auto condition = std::make_unique<TItemCondition>();
        condition->Name = QString::fromLatin1(spec.Name);
        condition->StartByte = spec.Start;
        condition->StopByte = spec.Stop;
        FProject->Conditions.push_back(std::move(condition));
    }
    // A project that fails to save yields null, and the caller's QVERIFY fails on that.
    if (!TManagerProjects::Instance().SaveProject(*FProject))
        return nullptr;
    FData = std::make_unique<TFormData>(*FProject);
    FData->show();
    return FData.get();
}

TFormChart *TstChart::chartOf(TFormData *window) const
{
    const QList<TFormChart *> charts = window->findChildren<TFormChart *>();
    // Exactly one chart child is required; none or several yield null, so a duplicate chart fails
    // the test.
    return charts.size() == 1 ? charts.constFirst() : nullptr;
}

void TstChart::chartOfTheDataWindowsPartIsOneWindow()
{
    TFormData *data = openDataWindow({{"Mass", 0, 0}});
    QVERIFY(data);
    const QString folder = FDir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    // The first file holds three records, one of them not a number; the second holds four numeric
    // records. Importing the folder gives two parts.
    QVERIFY(writeFrameFile(folder + QStringLiteral("/00000001.vkt"), {"12,5", "13.0", "abc"}));
    QVERIFY(writeFrameFile(folder + QStringLiteral("/00000002.vkt"), {"1", "2", "3", "4"}));
    data->ImportFolder(folder);
    QCOMPARE(data->Parts().size(), size_t(2));
    // The first file's part.
    data->VSTreeData->setCurrentItem(data->VSTreeData->topLevelItem(0));
    // Double-clicking the first part makes it the current part.
    emit data->VSTreeData->itemDoubleClicked(data->VSTreeData->topLevelItem(0), 0);
    QCOMPARE(data->CurrentPart()->size(), size_t(3));
    QVERIFY(data->AkcChart->isEnabled());

    data->AkcChart->trigger();
    // QPointer turns null once the chart is deleted, which the later check after closing relies
    // on.
    QPointer<TFormChart> chart = chartOf(data);
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QCOMPARE(chart->PointSeries->points(),
             (QList<QPointF>{{ms(kStart), 12.5}, {ms(kStart.addSecs(60)), 13.0}}));
    QVERIFY(chart->PaInfo->isVisible());
    QVERIFY2(chart->lblInfo->text().startsWith(QStringLiteral("\"Mass\" parameter")),
             qPrintable(chart->lblInfo->text()));

    // The data window moves on to the other part; the chart keeps its own and comes back as it
    // was on a second "Chart".
    emit data->VSTreeData->itemDoubleClicked(data->VSTreeData->topLevelItem(1), 0);
    QCOMPARE(data->CurrentPart()->size(), size_t(4));
    chart->hide();
    data->AkcChart->trigger();
    // The hidden chart is reused and shown again, still with its own two points, although the data
    // window now shows the four-record part.
    QCOMPARE(chartOf(data), chart.data());
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->PointSeries->count(), 2);

    // Closed, it is gone; the next "Chart" makes a new one on the part shown now.
    chart->AkcClose->trigger();
    // Closing deletes the chart later, so the check is retried until the pointer clears.
    QTRY_VERIFY(!chart);
    data->AkcChart->trigger();
    TFormChart *again = chartOf(data);
    QVERIFY(again);
    QCOMPARE(again->PointSeries->count(), 4);
    // The new chart is built on the current four-record part; all its values are numbers, so no
    // strip is shown.
    QVERIFY(!again->PaInfo->isVisible());
}

void TstChart::weighingInfoFromTheDataWindowPlotsNothing()
{
    // State takes bytes 0 to 1 and Mass bytes 6 to 13 of each frame.
    TFormData *data = openDataWindow({{"State", 0, 1}, {"Mass", 6, 13}});
    QVERIFY(data);
    // vkt-sim's weighing file: each frame with its mass record ("Normal", "Stab", "Max").
    const QString folder = FDir->filePath(QStringLiteral("sim"));
    QProcess sim;
    sim.start(QStringLiteral(VKT_SIM_PATH),
              {QStringLiteral("--write-files"), folder, QStringLiteral("--file-records"),
               QStringLiteral("6")});
    QVERIFY(sim.waitForFinished(10000) && sim.exitCode() == 0);
    const QString weighing = FDir->filePath(QStringLiteral("weighing"));
    QVERIFY(QDir().mkpath(weighing));
    // Only the weighing file is imported; its six frames come each with a mass record.
    QVERIFY(QFile::copy(folder + QStringLiteral("/00000002.vkt"),
                        weighing + QStringLiteral("/00000002.vkt")));
    data->ImportFolder(weighing);
    QCOMPARE(data->CurrentPart()->size(), size_t(6));
    data->AkcChart->trigger();
    TFormChart *chart = chartOf(data);
    QVERIFY(chart);
    // The two conditions come first and Info is appended as the third choice.
    QCOMPARE(chart->CmbCondition->count(), 3);
    QCOMPARE(chart->CmbCondition->itemText(2), QStringLiteral("Info"));
    QCOMPARE(chart->PointSeries->count(), 0); // "ST" is no number
    chart->ChbLine->click();
    chart->CmbCondition->setCurrentIndex(1);
    QCOMPARE(chart->PointSeries->count(), 6);
    // With the line switched on, its points equal the plotted points.
    QCOMPARE(chart->LineSeries->points(), chart->PointSeries->points());
    QVERIFY(!chart->PaInfo->isVisible());
    chart->CmbCondition->setCurrentIndex(2);
    QCOMPARE(chart->PointSeries->count(), 0);
    QVERIFY(chart->PaInfo->isVisible());
    QVERIFY(chart->lblInfo->text().startsWith(QStringLiteral("\"Info\" parameter")));
    QCOMPARE(chart->AxisY->titleText(), QStringLiteral("Info"));
}

void TstChart::chartCommandOffered_data()
{
    QTest::addColumn<bool>("withConditions");
    QTest::addColumn<bool>("dateColumn");
    QTest::addColumn<bool>("withRecords");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // Columns: conditions, date column, records, then whether the command is expected visible and
    // enabled. The command is enabled only when all three inputs are present, and hidden without
    // the date column.
    QTest::newRow("records to plot") << true << true << true << true << true;
    QTest::newRow("no records yet") << true << true << false << true << false;
    QTest::newRow("project without conditions") << false << true << true << true << false;
    QTest::newRow("project without the date column") << true << false << true << false << false;
}

void TstChart::chartCommandOffered()
{
    QFETCH(bool, withConditions);
    QFETCH(bool, dateColumn);
    QFETCH(bool, withRecords);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    TFormData *data = openDataWindow(withConditions ? QList<TConditionSpec>{{"Mass", 0, 0}}
                                                    : QList<TConditionSpec>{},
                                     dateColumn);
    QVERIFY(data);
    if (withRecords) {
        const QString folder = FDir->filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFrameFile(folder + QStringLiteral("/00000001.vkt"), {"1", "2"}));
        data->ImportFolder(folder);
        QCOMPARE(data->CurrentPart()->size(), size_t(2));
    }
    QCOMPARE(data->AkcChart->isVisible(), visible);
    QCOMPARE(data->AkcChart->isEnabled(), enabled);
    data->AkcChart->trigger();
    // A chart window opens only when the command is enabled; triggering a disabled action does
    // nothing.
    QCOMPARE(chartOf(data) != nullptr, enabled);
}

QTEST_MAIN(TstChart)
#include "tst_chart.moc"
