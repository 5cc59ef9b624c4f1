/*
 * A table view over a byte grid that keeps no selection of its own: mouse drags, Shift-clicks and
 * arrow keys become calls on the shared TFrameGrids, which holds the selection and the active
 * index. Select is the shared path for marking. It chooses between extending and starting afresh,
 * marks the cell, and then moves the view's current index to the active index FGrids reports. A
 * press starts a drag, each move into a new cell extends it, and release ends it. Losing focus,
 * except to a popup or to another window, clears the selection.
 */
#include "bytegridview.h"

#include "framegrids.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

TByteGridView::TByteGridView(TFrameGrids &grids, QWidget *parent)
    : QTableView(parent), FGrids(grids)
{
    // Qt's own selection and editing are switched off, so marking happens only through FGrids.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With per-item scrolling, one scroll bar step is one row or column, and mouseMoveEvent relies
    // on this when it scrolls by 1.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Strong focus lets both Tab and a click give the grid focus, which the arrow keys and
    // focusOutEvent need.
    setFocusPolicy(Qt::StrongFocus);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int row = fontMetrics().height() + 6;
    verticalHeader()->setDefaultSectionSize(row);
    horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
    horizontalHeader()->setMinimumSectionSize(10);
}

QModelIndex TByteGridView::CellUnder(const QPoint &pos) const
{
    // While dragging past an edge the nearest cell inside counts.
    const QRect area = viewport()->rect();
    // The upper bound is kept at 0 or more so that std::clamp never gets a bound below its lower
    // one on an empty viewport. Example: y = -20 becomes 0, the top visible row.
    const QPoint inside(std::clamp(pos.x(), 0, std::max(0, area.width() - 1)),
                        std::clamp(pos.y(), 0, std::max(0, area.height() - 1)));
    if (!model() || model()->rowCount() == 0)
        return QModelIndex();
    // Inside the viewport, a row or column of -1 lies past the last one.
    int row = rowAt(inside.y());
    int column = columnAt(inside.x());
    // With three rows, a pointer in the blank area under the third row gives row 2.
    if (row < 0)
        row = model()->rowCount() - 1;
    if (column < 0)
        column = model()->columnCount() - 1;
    return model()->index(row, column);
}

void TByteGridView::Select(const QModelIndex &cell, bool extend)
{
    if (!cell.isValid())
        return;
    // Extending calls ExtendNext before marking, and a plain choice calls EndSelection first;
    // SelectCell follows in both cases.
    if (extend)
        FGrids.ExtendNext();
    else
        FGrids.EndSelection();
    FGrids.SelectCell(cell.row(), cell.column());
    // Remembered so that a drag calls Select only when the pointer reaches a new cell.
    FLastCell = cell;
    const int active = FGrids.ActiveIndex();
    if (active >= 0) {
        // The active index counts cells in reading order: with 16 columns, index 37 maps to row 2,
        // column 5.
        const QModelIndex current = model()->index(active / FGrids.Columns(), active % FGrids.Columns());
        setCurrentIndex(current);
        scrollTo(current);
    }
}

void TByteGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QModelIndex cell = indexAt(event->position().toPoint());
    // A press outside every cell leaves FDragging false, so the moves that follow do nothing.
    if (!cell.isValid())
        return;
    FDragging = true;
    Select(cell, event->modifiers().testFlag(Qt::ShiftModifier));
}

void TByteGridView::mouseMoveEvent(QMouseEvent *event)
{
    if (!FDragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    // Dragging beyond the top or bottom scrolls one row at a time.
    if (pos.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (pos.y() >= viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    const QModelIndex cell = CellUnder(pos);
    if (cell.isValid() && cell != FLastCell)
        Select(cell, true);
}

void TByteGridView::mouseReleaseEvent(QMouseEvent *event)
{
    // Release ends both the drag and the selection run; other buttons, or a release with no drag,
    // go to the base view.
    if (event->button() == Qt::LeftButton && FDragging) {
        FDragging = false;
        FGrids.EndSelection();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void TByteGridView::keyPressEvent(QKeyEvent *event)
{
    const int size = int(FGrids.Frame().size());
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -FGrids.Columns(); break;
    case Qt::Key_Down: step = FGrids.Columns(); break;
    default: QTableView::keyPressEvent(event); return;
    }
    // Arrow keys do nothing on an empty frame; every other key has already gone to the base view.
    if (size == 0)
        return;
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    int from = FGrids.ActiveIndex();
    // Without an active index, the start falls back to the current cell and then to 0.
    if (from < 0)
        from = currentIndex().isValid() ? FGrids.IndexOf(currentIndex().row(), currentIndex().column()) : 0;
    // Left and right run on across the ends of rows, in reading order.
    const int to = std::clamp(from + step, 0, size - 1);
    // Clamping keeps a move in range: with 16 columns and 40 bytes, Down from 35 gives 51, which
    // is held at 39. If nothing is active or current, the first arrow key only picks cell (0, 0).
    if (FGrids.ActiveIndex() < 0 && !currentIndex().isValid())
        Select(model()->index(0, 0), false);
    else
        Select(model()->index(to / FGrids.Columns(), to % FGrids.Columns()), extend);
    // Each key press closes the selection run after its one step.
    FGrids.EndSelection();
}

void TByteGridView::focusOutEvent(QFocusEvent *event)
{
    // A context menu or a dialog over the window does not end the selection it works on.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        // Clearing FDragging stops later moves from extending a drag whose release this view never
        // saw.
        FDragging = false;
        FGrids.ClearSelection();
    }
    QTableView::focusOutEvent(event);
}
