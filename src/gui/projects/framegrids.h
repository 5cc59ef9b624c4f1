#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class TByteGridModel;

// What the project editor's two byte grids show: one frame laid out in rows of Columns bytes,
// the byte range selected in reading order, and how the cells are painted. The hexadecimal and
// the character grid are two models over this one object, so a selection shows in both.
class TFrameGrids final : public QObject
{
    Q_OBJECT
public:
    // How cells outside the selection are painted: in the window's colours after a frame is
    // shown, white with black text once a selection was painted.
    enum class TPaint { Window, Plain };

    explicit TFrameGrids(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TFrameGrids)

    TByteGridModel *HexModel() const { return FHexModel; }
    TByteGridModel *CharModel() const { return FCharModel; }

    // Shows a frame: every cell in the window's colours, no selection.
    void ShowFrame(const QByteArray &frame);
    const QByteArray &Frame() const { return FFrame; }
    QString CharText(int index) const;

    int Columns() const { return FColumns; }
    // Lays the frame out again in the given number of columns (clamped to 10..30).
    void SetColumns(int columns);
    int Rows() const;
    int CellCount() const { return Rows() * FColumns; }
    int IndexOf(int row, int column) const { return row * FColumns + column; }

    // The grids' cell-selection event. The first cell after EndSelection starts a new selection;
    // every further cell extends it from the anchor, in reading order either way. Cells after
    // the frame's last byte select that last byte.
    void SelectCell(int row, int column);
    // The button was released: the next cell starts a new selection.
    void EndSelection() { FNewSelection = true; }
    // Shift held: the next cell extends the selection there is (if any) from its anchor.
    void ExtendNext() { FNewSelection = FStartRow < 0; }
    // Shows a byte range as the selection (a condition chosen in the list).
    void ShowRange(int startByte, int stopByte);
    // No selection; every cell white with black text.
    void ClearSelection();

    bool HasSelection() const { return FStartColumn >= 0; }
    int StartIndex() const { return HasSelection() ? IndexOf(FStartRow, FStartColumn) : -1; }
    int StopIndex() const { return HasSelection() ? IndexOf(FEndRow, FEndColumn) : -1; }
    int AnchorIndex() const { return FAnchorRow < 0 ? -1 : IndexOf(FAnchorRow, FAnchorColumn); }
    // The byte index of the cell selected last, -1 before any.
    int ActiveIndex() const { return FActive; }

    TPaint Paint() const { return FPaint; }
    bool IsSelected(int index) const;

signals:
    // The selection or the painting changed; the grids repaint.
    void SelectionChanged();
    // A cell was selected; its byte index.
    void CellSelected(int index);

private:
    void Relayout();
    void Repaint();
    void SetRange(int start, int stop);

    QByteArray FFrame;
    QString FChars;
    int FColumns = 20;
    int FAnchorColumn = -1, FAnchorRow = -1;
    int FStartColumn = -1, FStartRow = -1;
    int FEndColumn = -1, FEndRow = -1;
    int FActive = -1;
    bool FNewSelection = true;
    TPaint FPaint = TPaint::Window;
    TByteGridModel *FHexModel = nullptr;
    TByteGridModel *FCharModel = nullptr;
};
