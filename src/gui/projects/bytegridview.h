#pragma once

#include <QTableView>

class TFrameGrids;

// A byte grid of the project editor. Dragging with the left button selects bytes in reading
// order, across rows and in either direction; Shift with a click or an arrow key extends the
// selection from its anchor, as in a hex editor. Leaving the grid for another field of the
// window clears the selection.
class TByteGridView final : public QTableView
{
    Q_OBJECT
public:
    TByteGridView(TFrameGrids &grids, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TByteGridView)

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Select(const QModelIndex &cell, bool extend);
    QModelIndex CellUnder(const QPoint &pos) const;

    TFrameGrids &FGrids;
    bool FDragging = false;
    QModelIndex FLastCell;
};
