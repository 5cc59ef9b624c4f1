/*
 * Keeps one frame's bytes and their decoded characters and lays them out in rows of FColumns cells
 * for the two byte-grid models it owns. ShowFrame and SetColumns end in Relayout, which drops the
 * selection and resets both models. SelectCell, ShowRange and ClearSelection change the selection
 * bounds and end in Repaint, which restyles both models.
 */
#include "framegrids.h"

#include "bytegridmodel.h"
#include "helper/helpfunctions.h"

#include <algorithm>

namespace {
constexpr int kMinColumns = 10;
constexpr int kMaxColumns = 30;
} // namespace

TFrameGrids::TFrameGrids(QObject *parent)
    : QObject(parent),
      FHexModel(new TByteGridModel(TByteGridModel::TKind::Hex, *this)),
      FCharModel(new TByteGridModel(TByteGridModel::TKind::Chars, *this))
{
    // Both models are parented to this object, so they are deleted with it.
    FHexModel->setParent(this);
    FCharModel->setParent(this);
}

void TFrameGrids::ShowFrame(const QByteArray &frame)
{
    FFrame = frame;
    // The narrow code page gives one character a byte; decode once, not once a cell.
    FChars = THelpFunctions::BytesToNarrowText(frame);
    // When the decoded text is not one character per byte, each byte is decoded on its own and at
    // most its first character kept, so that a byte index finds its character at the same
    // position.
    if (FChars.size() != frame.size()) {
        FChars.clear();
        for (char byte : frame)
            FChars += THelpFunctions::BytesToNarrowText(QByteArray(1, byte)).left(1);
    }
    Relayout();
}

QString TFrameGrids::CharText(int index) const
{
    if (index < 0 || index >= FChars.size())
        return QString();
    const QChar c = FChars.at(index);
    // Control bytes have no glyph; a dot keeps the cell readable, as in a hex editor.
    return c.isPrint() ? QString(c) : QStringLiteral(".");
}

void TFrameGrids::SetColumns(int columns)
{
    // For example 5 becomes 10 and 40 becomes 30.
    FColumns = std::clamp(columns, kMinColumns, kMaxColumns);
    Relayout();
}

int TFrameGrids::Rows() const
{
    // Rounds up: 45 bytes in 20 columns give (45 + 19) / 20 = 3 rows, and an empty frame gives 0.
    return int((FFrame.size() + FColumns - 1) / FColumns);
}

void TFrameGrids::Relayout()
{
    // Cell addresses change with the layout: a selection made before means nothing after it.
    FAnchorColumn = FAnchorRow = FStartColumn = FStartRow = FEndColumn = FEndRow = -1;
    FActive = -1;
    FNewSelection = true;
    FPaint = TPaint::Window;
    FHexModel->Reset();
    FCharModel->Reset();
    emit SelectionChanged();
}

void TFrameGrids::SelectCell(int row, int column)
{
    if (FFrame.isEmpty() || row < 0 || column < 0 || column >= FColumns)
        return;
    // A cell past the last byte selects that byte: with 45 bytes and 20 columns, row 2 column 10
    // is index 50, taken as 44, which is row 2 column 4.
    const int index = std::min(IndexOf(row, column), int(FFrame.size()) - 1);
    row = index / FColumns;
    column = index % FColumns;
    if (FNewSelection || FAnchorRow < 0) {
        FNewSelection = false;
        FAnchorRow = row;
        FAnchorColumn = column;
    }
    const int anchor = AnchorIndex();
    // Start and stop are ordered, so dragging back from an anchor at 30 to cell 12 selects 12
    // through 30.
    const int start = std::min(anchor, index);
    const int stop = std::max(anchor, index);
    FStartRow = start / FColumns;
    FStartColumn = start % FColumns;
    FEndRow = stop / FColumns;
    FEndColumn = stop % FColumns;
    FActive = index;
    Repaint();
    emit CellSelected(index);
}

void TFrameGrids::ShowRange(int startByte, int stopByte)
{
    // Only the start is clamped; the anchor goes to the start, and the next cell starts a new
    // selection.
    SetRange(std::max(0, startByte), stopByte);
    FAnchorRow = FStartRow;
    FAnchorColumn = FStartColumn;
    FNewSelection = true;
    Repaint();
}

void TFrameGrids::SetRange(int start, int stop)
{
    FStartRow = start / FColumns;
    FStartColumn = start % FColumns;
    FEndRow = stop / FColumns;
    FEndColumn = stop % FColumns;
}

void TFrameGrids::ClearSelection()
{
    // FActive is kept; Repaint switches the cells outside the selection to the plain style.
    FAnchorColumn = FAnchorRow = FStartColumn = FStartRow = FEndColumn = FEndRow = -1;
    FNewSelection = true;
    Repaint();
}

bool TFrameGrids::IsSelected(int index) const
{
    return HasSelection() && index >= StartIndex() && index <= StopIndex();
}

void TFrameGrids::Repaint()
{
    FPaint = TPaint::Plain;
    FHexModel->Restyle();
    FCharModel->Restyle();
    emit SelectionChanged();
}
