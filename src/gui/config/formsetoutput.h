#pragma once

#include "config/vktconf.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

// The events (or options) that form an output's or an option's mask, ticked in a list. OK
// passes the mask to the configuration record.
class TFormSetOutput final : public QDialog
{
    Q_OBJECT
public:
    // Shows the list's entries from the second one on, ticked where the entry is checked.
    TFormSetOutput(QWidget *owner, int nodeId, TValueList &list, TVKTConf &conf);
    ~TFormSetOutput() override;
    Q_DISABLE_COPY_MOVE(TFormSetOutput)

    int NodeId() const { return FNodeId; }

    QLabel *PaHead = nullptr;
    QListWidget *CheckListBox = nullptr;
    QAction *AkcOk = nullptr;
    QAction *AkcClose = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnClose = nullptr;

public slots:
    void AkcOkExecute();
    void AkcCloseExecute();

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    TValueList &FList;
    TVKTConf &FConf;
    int FNodeId;
};
