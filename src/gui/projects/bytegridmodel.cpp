/*
 * Shows the frame held by TFrameGrids as a read-only table for one of the editor's byte grids, in
 * hex or as characters. The row and column counts, the cell-to-byte mapping, the selection and the
 * paint style are all read from the shared TFrameGrids on each call; the model keeps only its kind
 * and that reference. After the frame or layout changes, the owner calls Reset so views fetch
 * everything again. After only the selection or style changes, Restyle repaints the colours alone.
 */
#include "bytegridmodel.h"

#include "framegrids.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

TByteGridModel::TByteGridModel(TKind kind, TFrameGrids &grids) : FKind(kind), FGrids(grids) {}

int TByteGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FGrids.Rows();
}

int TByteGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FGrids.Columns();
}

QVariant TByteGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // IndexOf maps a cell to its byte position; cells after the frame's end in the last row show
    // blank.
    const int i = FGrids.IndexOf(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (i >= FGrids.Frame().size())
            return QString();
        if (FKind == TKind::Hex)
            return QStringLiteral("%1").arg(quint8(FGrids.Frame().at(i)), 2, 16, QLatin1Char('0')).toUpper();
        return FGrids.CharText(i);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    case Qt::BackgroundRole:
        // Selection takes precedence over the paint style, for both background and text.
        if (FGrids.IsSelected(i))
            return QBrush(QApplication::palette().color(QPalette::Active, QPalette::Highlight));
        if (FGrids.Paint() == TFrameGrids::TPaint::Window)
            return QBrush(QApplication::palette().color(QPalette::Base));
        return QBrush(Qt::white);
    case Qt::ForegroundRole:
        if (FGrids.IsSelected(i))
            return QBrush(Qt::white);
        if (FGrids.Paint() == TFrameGrids::TPaint::Window)
            return QBrush(QApplication::palette().color(QPalette::Text));
        return QBrush(Qt::black);
    default:
        return QVariant();
    }
}

QVariant TByteGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only display text is given; other roles keep the view's defaults. For example, with 16
    // columns, row 2 is labelled 32.
    if (role != Qt::DisplayRole)
        return QVariant();
    // Columns are numbered; each row is labelled with the index of its first byte.
    return orientation == Qt::Horizontal ? section : section * FGrids.Columns();
}

Qt::ItemFlags TByteGridModel::flags(const QModelIndex &index) const
{
    // Cells are enabled but neither selectable nor editable; the selection is drawn through
    // BackgroundRole instead.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TByteGridModel::Reset()
{
    // An empty reset is enough, since the data lives in TFrameGrids; it makes views ask again for
    // counts and cells.
    beginResetModel();
    endResetModel();
}

void TByteGridModel::Restyle()
{
    // Skipped on an empty grid, where index(rowCount() - 1, ...) would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}
