#pragma once

#include <QAbstractTableModel>

class TFrameGrids;

// One of the editor's byte grids as a table: each cell one byte of the frame, as two hexadecimal
// digits or as its character, painted by the cell's style (window colours, white, or selected).
class TByteGridModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class TKind { Hex, Chars };

    TByteGridModel(TKind kind, TFrameGrids &grids);
    Q_DISABLE_COPY_MOVE(TByteGridModel)

    TKind Kind() const { return FKind; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The frame or its layout changed.
    void Reset();
    // Only the cells' colours changed.
    void Restyle();

private:
    TKind FKind;
    TFrameGrids &FGrids;
};
