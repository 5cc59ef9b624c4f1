#pragma once

#include <QMainWindow>

#include <memory>

class QMdiArea;
class TDataModuleLang;
class TFormResources;

// The program's main window: a multi-document frame.
class TFormMainVKT final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMainVKT(QWidget *parent = nullptr);
    ~TFormMainVKT() override;
    Q_DISABLE_COPY_MOVE(TFormMainVKT)

    QMdiArea *MdiArea() const { return FMdiArea; }
    TDataModuleLang *DataModuleLang() const { return FDataModuleLang.get(); }

private:
    QMdiArea *FMdiArea = nullptr;
    std::unique_ptr<TFormResources> FFormResources;
    std::unique_ptr<TDataModuleLang> FDataModuleLang;
};
