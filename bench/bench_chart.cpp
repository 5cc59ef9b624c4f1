// The chart of a 100,000-record part: the time to plot it and to "Show all", as a ratio to reading
// and decoding the same records from a data file in the same run. The first paint is reported
// too. Usage: bench_chart [records]
#include "chart/formchart.h"
#include "data/managerdatavkt.h"
#include "projects/itemproject.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {
// Opening the chart of a part and fitting it again may take up to three times as long as reading
// and decoding the part.
constexpr double TargetRatio = 3.0;
constexpr int Runs = 3;

void appendLittleEndian(QByteArray &bytes, qint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A frame record as the recorder writes it: 55 AA 00 02, four zero bytes, the number, the time
// stamp (year, month, day, hour, minute, second), the payload length, the payload masked with
// 0x5A, and four trailing bytes.
QByteArray frameRecord(qint32 number, const QDateTime &t, const QByteArray &payload)
{
    QByteArray b("\x55\xAA\x00\x02\x00\x00\x00\x00", 8);
    appendLittleEndian(b, number, 4);
    appendLittleEndian(b, t.date().year(), 2);
    for (int v : {t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                  t.time().second()})
        b.append(char(v));
    appendLittleEndian(b, payload.size(), 2);
    for (char c : payload)
        b.append(char(quint8(c) ^ 0x5A));
    b.append(QByteArray(4, '\xEE'));
    return b;
}

bool writeDataFile(const QString &path, int records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * 40);
    const QDateTime start(QDate(2026, 1, 5), QTime(6, 0, 0));
    for (int i = 0; i < records; ++i) {
        // "ST,GS,+01234.5kg": a scale's print-out, weights in a slow wave with a little noise.
        const double kg = 1000 + 800 * std::sin(i / 700.0) + (i * 37 % 50) / 10.0;
        const QByteArray payload =
            QByteArrayLiteral("ST,GS,") + QByteArray::number(kg, 'f', 1).rightJustified(8, '0') +
            QByteArrayLiteral("kg\r\n");
        bytes.append(frameRecord(i + 1, start.addSecs(qint64(i) * 7), payload));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double bestOf(const std::function<void()> &work)
{
    double best = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("00000001.vkt"));
    if (!dir.isValid() || !writeDataFile(path, count)) {
        std::fprintf(stderr, "cannot write the data file %s\n", qPrintable(path));
        return 1;
    }
    TItemProject project;
    auto mass = std::make_unique<TItemCondition>();
    mass->Name = QStringLiteral("Mass");
    mass->StartByte = 6;
    mass->StopByte = 13;
    project.Conditions.push_back(std::move(mass));

    TRecordPart part;
    const double read = bestOf([&] {
        auto records = std::make_shared<TRecordList>();
        const TResult result = TManagerDataVKT::Instance().ReadFile(path, *records);
        if (!result.Ok())
            std::fprintf(stderr, "%s\n", qPrintable(result.Message()));
        TManagerDataVKT::DecodePart(project, *records);
        part = records;
    });
    if (!part || int(part->size()) != count) {
        std::fprintf(stderr, "read %zu records of %d\n", part ? part->size() : 0, count);
        return 1;
    }

    // The share of the plot spent reading the value texts as numbers.
    const double numbers = bestOf([&] {
        double sum = 0;
        for (const TItemVKKT &record : *part)
            sum += TItemCondition::NumericOf(record.Values.value(0)).value_or(0);
        if (sum == 0)
            std::printf("no numbers\n");
    });

    std::unique_ptr<TFormChart> chart;
    double created = 0;
    const double plot = bestOf([&] {
        chart.reset();
        QElapsedTimer timer;
        timer.start();
        chart = std::make_unique<TFormChart>(part, QStringList{QStringLiteral("Mass")});
        created = timer.nsecsElapsed() / 1e6;
        chart->show();
        QApplication::processEvents();
    });
    if (chart->PointSeries->count() != count) {
        std::fprintf(stderr, "plotted %d points of %d\n", int(chart->PointSeries->count()), count);
        return 1;
    }
    // The chart lays its series out again when the event loop runs: that is part of the work.
    double zoomIn = 0;
    const double showAll = bestOf([&] {
        QElapsedTimer timer;
        timer.start();
        chart->AkcZoomIn->trigger();
        QApplication::processEvents();
        zoomIn = timer.nsecsElapsed() / 1e6;
        chart->AkcShowAll->trigger();
        QApplication::processEvents();
    });
    const double paint = bestOf([&] { chart->ChartView->grab(); });

    const double ratio = (plot + showAll) / read;
    std::printf("records:                       %d\n", count);
    std::printf("read and decode:               %9.1f ms\n", read);
    std::printf("plot (window shown, fitted):   %9.1f ms (made in %.1f ms, then shown)\n", plot,
                created);
    std::printf("  of which the values read as numbers: %.1f ms\n", numbers);
    std::printf("zoom in, then show all:        %9.1f ms (zoom in %.1f ms)\n", showAll, zoomIn);
    std::printf("paint (one picture):           %9.1f ms (%.2fx reading and decoding)\n", paint,
                paint / read);
    std::printf("plot + show all / read and decode: %.2fx (target at most %.1fx) %s\n", ratio,
                TargetRatio, ratio <= TargetRatio ? "ok" : "over");
    return 0;
}
