#pragma once

#include <QFrame>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class TVKTConf;
class TVkktTrans;

// The editor of one recorder parameter: its group, its name with its unit, help lines, one
// editor holding the current value and a button. The button stores the value into the
// configuration record and writes it to the recorder at once.
class TFrameConf final : public QFrame
{
    Q_OBJECT
public:
    TFrameConf(QWidget *parent, TVkktTrans &link, TVKTConf &conf, int nodeId);
    ~TFrameConf() override;
    Q_DISABLE_COPY_MOVE(TFrameConf)

    int NodeId() const { return FNodeId; }
    // The editor made for the node: QComboBox, QDoubleSpinBox, QLineEdit or QLabel.
    QWidget *Editor() const { return FEditor; }
    // True while one of the frame's own actions runs (it may wait in a dialog): the frame must
    // not be freed then.
    bool Busy() const { return FBusy; }

    // Closes the "Saving data..." notice if it is open.
    static void CloseNotice();

    QLabel *PaHead = nullptr;
    // The parameter's name and unit; a label rather than the group box title, so that it wraps.
    QLabel *LblCaption = nullptr;
    QGroupBox *GroupBoxButton = nullptr;
    QPushButton *btnOk = nullptr;
    QTextEdit *RichEdtInfo = nullptr;
    QAction *akcOk = nullptr;
    QAction *akcSetDateTime = nullptr;
    QAction *AkcSetOutputs = nullptr;

public slots:
    void akcOkExecute();
    void akcSetDateTimeExecute();
    void AkcSetOutputsExecute();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateEditor();
    void ShowValue();
    // The editor's value as the store-by-node logic reads it; false when there is none.
    bool EditorText(QString &text) const;
    bool SendWrite(int write);
    void ShowSavingNotice();
    void RetranslateUi();

    TVkktTrans &FLink;
    TVKTConf &FConf;
    int FNodeId;
    QWidget *FEditor = nullptr;
    QAction *FButtonAction = nullptr;
    bool FBusy = false;
};
