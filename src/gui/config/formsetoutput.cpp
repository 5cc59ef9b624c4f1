/*
 * Dialog that shows a value list's entries, from the second one on, as check boxes and turns the
 * ticks into a low and a high mask byte that it stores in the configuration record for its node.
 * The constructor builds one row per entry from the entry's Name and Checked flag, then sizes the
 * window to the widest name. OK copies each shown entry's Data into a new list, pairs it with its
 * tick, and has TConfParameters build the two bytes and store them. The list and the record are
 * held by reference, so both must outlive the dialog.
 */
#include "formsetoutput.h"

#include "config/confparametertable.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormSetOutput::TFormSetOutput(QWidget *owner, int nodeId, TValueList &list, TVKTConf &conf)
    : QDialog(owner), FList(list), FConf(conf), FNodeId(nodeId)
{
    setObjectName(QStringLiteral("FormSetOutput"));
    PaHead = new QLabel(this);
    PaHead->setObjectName(QStringLiteral("PaHead"));
    PaHead->setFrameShape(QFrame::Panel);
    PaHead->setFrameShadow(QFrame::Raised);
    PaHead->setAlignment(Qt::AlignCenter);
    PaHead->setWordWrap(true);
    PaHead->setMinimumHeight(30);
    QFont bold = PaHead->font();
    bold.setBold(true);
    PaHead->setFont(bold);

    CheckListBox = new QListWidget(this);
    CheckListBox->setObjectName(QStringLiteral("CheckListBox"));
    // Starts at 1, so entry 0 never gets a row and row i stands for FList[i + 1]; AkcOkExecute
    // relies on that offset.
    for (size_t k = 1; k < FList.size(); ++k) {
        auto *item = new QListWidgetItem(FList[k]->Name(), CheckListBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(FList[k]->Checked ? Qt::Checked : Qt::Unchecked);
    }

    AkcOk = new QAction(this);
    AkcClose = new QAction(this);
    btnOk = new QPushButton(this);
    btnClose = new QPushButton(this);
    btnOk->setDefault(true);
    connect(AkcOk, &QAction::triggered, this, &TFormSetOutput::AkcOkExecute);
    connect(AkcClose, &QAction::triggered, this, &TFormSetOutput::AkcCloseExecute);
    connect(btnOk, &QPushButton::clicked, AkcOk, &QAction::trigger);
    connect(btnClose, &QPushButton::clicked, AkcClose, &QAction::trigger);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PaHead);
    layout->addWidget(CheckListBox, 1);
    layout->addLayout(buttons);
    // Wide enough for the longest event name, with the check box and a scroll bar beside it.
    const int listWidth = CheckListBox->sizeHintForColumn(0) + 2 * CheckListBox->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const QMargins margins = layout->contentsMargins();
    // The width is at least 460 and grows to the list's width plus the layout's left and right
    // margins; for example a list width of 500 with margins of 9 and 9 gives 518. The height
    // starts at 420.
    resize(qMax(460, listWidth + margins.left() + margins.right()), 420);
    RetranslateUi();
}

TFormSetOutput::~TFormSetOutput() = default;

void TFormSetOutput::AkcOkExecute()
{
    // The items stand for the list's entries from the second one on.
    TValueList items;
    QList<bool> ticked;
    for (int i = 0; i < CheckListBox->count(); ++i) {
        // MaskFromTicks sees only copies of each entry's Data, in row order, paired one to one
        // with the ticks.
        auto item = std::make_unique<TItemDBBase>();
        // Row i pairs with FList[i + 1], because the constructor skipped entry 0.
        item->Data = FList[size_t(i) + 1]->Data;
        items.push_back(std::move(item));
        ticked << (CheckListBox->item(i)->checkState() == Qt::Checked);
    }
    quint8 low = 0;
    quint8 high = 0;
    TConfParameters::MaskFromTicks(items, ticked, low, high);
    TConfParameters::StoreMask(FConf, FNodeId, low, high);
    const VktParameterTable::TRow *row = VktParameterTable::Find(FNodeId);
    // Beeps only when the node has a table row and that row's mask marks Beep; the mask has been
    // stored either way.
    if (row && row->Mask.Beep)
        QApplication::beep();
    accept();
}

void TFormSetOutput::AkcCloseExecute()
{
    reject();
}

void TFormSetOutput::RetranslateUi()
{
    AkcOk->setText(tr("Ok"));
    AkcClose->setText(tr("Cancel"));
    btnOk->setText(AkcOk->text());
    btnClose->setText(AkcClose->text());
}

void TFormSetOutput::changeEvent(QEvent *event)
{
    // Texts are reset on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
