#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window: a multi-document frame.
class TFormMainVKT final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMainVKT(QWidget *parent = nullptr);
    ~TFormMainVKT() override;
    Q_DISABLE_COPY_MOVE(TFormMainVKT)

    QMdiArea *MdiArea() const { return FMdiArea; }

private:
    QMdiArea *FMdiArea = nullptr;
};
