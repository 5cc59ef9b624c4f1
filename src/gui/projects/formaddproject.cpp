/*
 * A modal dialog that fills in a project's name, file name and category, or only the category in
 * import mode. Execute allows one instance at a time through a static QPointer. The combo lists
 * the categories not marked removed, each carrying its index in the manager's list. OkClicked
 * resolves that index, checks the name and writes the project only when every check passes. Enter
 * in the name field moves to the combo, and Enter in the combo moves to OK.
 */
#include "formaddproject.h"

#include "ui/formappmessages.h"
#include "ui/formresources.h"
#include "fieldfocus.h"
#include "formsetname.h"
#include "projects/managerprojects.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
QPointer<TFormAddProject> &instance()
{
    static QPointer<TFormAddProject> i;
    return i;
}
constexpr int kImportHeight = 170;
} // namespace

bool TFormAddProject::Execute(TItemProject &project, TForm form, QWidget *parent)
{
    // While an instance is open, a second call returns false at once, as if cancelled.
    if (instance())
        return false;
    instance() = new TFormAddProject(project, form, parent);
    // Deleted once closed, the dialog leaves the QPointer null, so the next Execute can build a
    // new one.
    instance()->setAttribute(Qt::WA_DeleteOnClose);
    return instance()->exec() == QDialog::Accepted;
}

TFormAddProject *TFormAddProject::Current()
{
    return instance();
}

TFormAddProject::TFormAddProject(TItemProject &project, TForm form, QWidget *parent)
    : QDialog(parent), FProject(project), FForm(form)
{
    setObjectName(QStringLiteral("FormAddProject"));
    FLblCategory = new QLabel(this);
    cmbCategory = new QComboBox(this);
    cmbCategory->setObjectName(QStringLiteral("cmbCategory"));
    cmbCategory->setEditable(false);
    FLblName = new QLabel(this);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    btnAddCategory = new QPushButton(this);
    btnAddCategory->setObjectName(QStringLiteral("btnAddCategory"));
    // A shortcut of the dialog, not of the button: setting the button's text would clear it.
    auto *addCategoryKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(addCategoryKey, &QShortcut::activated, btnAddCategory, &QPushButton::click);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // No button becomes the dialog's default, so Enter in a field is left to TFieldFocus instead
    // of pressing a button.
    for (QPushButton *b : {btnAddCategory, btnOk, btnCancel})
        b->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(FLblCategory, cmbCategory);
    fields->addRow(FLblName, edtName);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAddCategory);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);

    TFieldFocus::Install(edtName, cmbCategory);
    TFieldFocus::Install(cmbCategory, btnOk);
    connect(btnAddCategory, &QPushButton::clicked, this, &TFormAddProject::AddCategory);
    connect(btnOk, &QPushButton::clicked, this, &TFormAddProject::OkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // In import mode the name row is hidden and disabled; OkClicked tests isEnabled to skip the
    // name checks.
    if (form == TForm::Import) {
        FLblName->setVisible(false);
        edtName->setVisible(false);
        FLblName->setEnabled(false);
        edtName->setEnabled(false);
        resize(420, kImportHeight);
    } else {
        resize(420, 200);
    }
    FillCategories();
    RetranslateUi();
}

void TFormAddProject::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormAddProject::RetranslateUi()
{
    setWindowTitle(FForm == TForm::Import ? TFormResources::Text("strtxtFormMainVKT_007") : tr("Save project"));
    FLblCategory->setText(tr("Category"));
    FLblName->setText(tr("Project name"));
    btnAddCategory->setText(tr("Add new category (F1)"));
    btnOk->setText(tr("Ok"));
    btnOk->setToolTip(tr("Save category"));
    btnCancel->setText(tr("Cancel"));
}

void TFormAddProject::FillCategories()
{
    cmbCategory->clear();
    const auto &categories = TManagerProjects::Instance().Categories;
    for (size_t i = 0; i < categories.size(); ++i)
        if (!categories[i]->Removed)
            cmbCategory->addItem(categories[i]->Name, int(i));
    // With no categories listed, the combo has no current item, which OkClicked treats as no
    // category chosen.
    cmbCategory->setCurrentIndex(cmbCategory->count() > 0 ? 0 : -1);
}

void TFormAddProject::AddCategory()
{
    const std::optional<QString> name =
        TFormSetName::Execute(TFormSetName::TMode::AddCategory, QString(), this);
    // Nothing is refreshed unless a name came back.
    if (!name)
        return;
    FillCategories();
    // The new category is found by its exact, case-sensitive text; if no item matches, findText
    // gives -1 and the combo is left with no current item.
    cmbCategory->setCurrentIndex(
        cmbCategory->findText(*name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TFormAddProject::OkClicked()
{
    TManagerProjects &manager = TManagerProjects::Instance();
    TItemDirectoryProjet *category =
        cmbCategory->currentIndex() < 0 ? nullptr : manager.CategoryAt(cmbCategory->currentData().toInt());
    if (!category) {
        ShowWarning(TFormResources::Text("strtxtAddProject_000"));
        return;
    }
    if (edtName->isEnabled()) {
        const QString caption = edtName->text().trimmed();
        if (caption.isEmpty()) {
            ShowWarning(tr("Enter project name!"));
            edtName->setFocus();
            return;
        }
        // Never write over the file of another project.
        const QString fileName = caption + QStringLiteral(".pvkt");
        // A non-empty result from ProjectFileNameFault is shown and stops the save. Example: "
        // Pump 2 " gives caption "Pump 2" and file "Pump 2.pvkt".
        const QString fault = manager.ProjectFileNameFault(fileName, category->Path);
        if (!fault.isEmpty()) {
            ShowWarning(fault);
            edtName->setFocus();
            return;
        }
        FProject.Caption = caption;
        FProject.Name = fileName;
    }
    // The project is written only from here on, after every check has passed.
    FProject.CategoryId = category->Id;
    FProject.CategoryName = category->Name;
    FProject.CategoryPath = category->Path;
    accept();
}
