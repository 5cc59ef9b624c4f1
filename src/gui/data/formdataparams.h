#pragma once

#include <QDialog>

class QDateTimeEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TItemGetData;

// The download request of the data window: by date, the last measurements, all records, or the
// last minutes. Only the fields of the chosen option are enabled; OK fills the request.
class TFormDataParams final : public QDialog
{
    Q_OBJECT
public:
    TFormDataParams(TItemGetData &request, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TFormDataParams)

    QRadioButton *rbByDate = nullptr;
    QRadioButton *rbLastCount = nullptr;
    QRadioButton *rbAll = nullptr;
    QRadioButton *rbLastMinutes = nullptr;
    QDateTimeEdit *dtFrom = nullptr;
    QDateTimeEdit *dtTo = nullptr;
    QSpinBox *seMinutes = nullptr;
    QSpinBox *seCount = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void actOkExecute();

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();
    void ApplyChoice();

    TItemGetData &FRequest;
    class QLabel *FLblFrom = nullptr;
    class QLabel *FLblTo = nullptr;
    class QLabel *FLblMinutes = nullptr;
    class QLabel *FLblCount = nullptr;
};
