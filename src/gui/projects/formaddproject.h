#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TItemProject;

// Asks for a project's name and category when a project is saved, or only for the category
// when project files are imported.
class TFormAddProject final : public QDialog
{
    Q_OBJECT
public:
    enum class TForm { Save, Import };

    // Shows the single instance modally; true when it closed confirmed. The project is changed
    // only then.
    static bool Execute(TItemProject &project, TForm form, QWidget *parent = nullptr);
    static TFormAddProject *Current();

    QComboBox *cmbCategory = nullptr;
    QLineEdit *edtName = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnAddCategory = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    TFormAddProject(TItemProject &project, TForm form, QWidget *parent);
    Q_DISABLE_COPY_MOVE(TFormAddProject)
    void RetranslateUi();
    void FillCategories();
    void AddCategory();
    void OkClicked();

    TItemProject &FProject;
    TForm FForm;
    QLabel *FLblCategory = nullptr;
    QLabel *FLblName = nullptr;
};
