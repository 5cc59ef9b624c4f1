/*
 * Asks for a name in one of three modes: adding a condition, renaming a condition or adding a
 * category. Only one dialog exists at a time: Execute creates it, deleted on close, and keeps it
 * in a QPointer that empties when it is destroyed. The mode picks which of two OK actions is live;
 * that action gets the Return and Enter shortcuts and is also fired by the OK button. The
 * condition path only checks the text and returns it as typed. The category path trims and checks
 * the name, makes the folder, appends the category to the manager and saves the category list
 * before accepting.
 */
#include "formsetname.h"

#include "ui/formappmessages.h"
#include "ui/formresources.h"
#include "fieldfocus.h"
#include "projects/managerprojects.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<TFormSetName> &instance()
{
    static QPointer<TFormSetName> i;
    return i;
}
} // namespace

std::optional<QString> TFormSetName::Execute(TMode mode, const QString &name, QWidget *parent)
{
    // A call while the dialog is still open returns nullopt at once, as a cancel would.
    if (instance())
        return std::nullopt;
    auto *dialog = new TFormSetName(mode, parent);
    instance() = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The passed name is shown only when renaming; both add modes start with an empty field.
    if (mode == TMode::RenameCondition)
        dialog->edtName->setText(name);
    // The dialog is gone once exec returns; what it took is kept as it accepts.
    std::optional<QString> entered;
    // entered is set only if accepted fires; cancelling or closing leaves it empty, and the dialog
    // as context ends the connection with it.
    connect(dialog, &QDialog::accepted, dialog, [&entered, dialog] { entered = dialog->FEntered; });
    dialog->exec();
    return entered;
}

TFormSetName *TFormSetName::Current()
{
    return instance();
}

TFormSetName::TFormSetName(TMode mode, QWidget *parent) : QDialog(parent), FMode(mode)
{
    setObjectName(QStringLiteral("FormSetName"));
    FLabel = new QLabel(this);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    FLabel->setBuddy(edtName);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Neither button is an auto-default, so Return is not taken by a button and reaches the live
    // action's shortcut.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    AkcOkCondition = new QAction(this);
    AkcOkCondition->setObjectName(QStringLiteral("AkcOkCondition"));
    AkcOkCategory = new QAction(this);
    AkcOkCategory->setObjectName(QStringLiteral("AkcOkCategory"));
    // Only the live action is enabled and added to the dialog, so the two actions never share the
    // Return shortcut.
    QAction *active = mode == TMode::AddCategory ? AkcOkCategory : AkcOkCondition;
    AkcOkCondition->setEnabled(active == AkcOkCondition);
    AkcOkCategory->setEnabled(active == AkcOkCategory);
    active->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(active);
    connect(AkcOkCondition, &QAction::triggered, this, &TFormSetName::AkcOkConditionExecute);
    connect(AkcOkCategory, &QAction::triggered, this, &TFormSetName::AkcOkCategoryExecute);
    connect(btnOk, &QPushButton::clicked, active, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    TFieldFocus::Install(edtName, btnOk);

    auto *row = new QHBoxLayout;
    row->addWidget(FLabel);
    row->addWidget(edtName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    resize(360, sizeHint().height());

    RetranslateUi();
}

void TFormSetName::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormSetName::RetranslateUi()
{
    switch (FMode) {
    case TMode::AddCondition:
        setWindowTitle(tr("Add condition"));
        break;
    case TMode::RenameCondition:
        setWindowTitle(tr("Rename condition"));
        break;
    case TMode::AddCategory:
        setWindowTitle(tr("Add category"));
        break;
    }
    FLabel->setText(tr("Name"));
    AkcOkCondition->setText(tr("Ok"));
    AkcOkCategory->setText(tr("OK"));
    // The button shows the live action's text, so it follows the mode after a language change too.
    btnOk->setText(FMode == TMode::AddCategory ? AkcOkCategory->text() : AkcOkCondition->text());
    btnCancel->setText(tr("Cancel"));
}

QString TFormSetName::CategoryErrorText()
{
    return tr("An error occurred while adding the category (E0_CAT).");
}

void TFormSetName::AkcOkConditionExecute()
{
    // The check is on the raw text and the name is returned untrimmed, unlike the category path.
    if (edtName->text().isEmpty()) {
        ShowWarning(TFormResources::Text("strtxtAddProjCategory_003"));
        return;
    }
    FEntered = edtName->text();
    accept();
}

void TFormSetName::AkcOkCategoryExecute()
{
    TManagerProjects &manager = TManagerProjects::Instance();
    const QString name = edtName->text().trimmed();
    if (name.isEmpty()) {
        ShowWarning(TFormResources::Text("strtxtAddProjCategory_001"));
        return;
    }
    // A name that cannot be a folder, or that another category already uses, is refused here
    // rather than sharing or escaping a folder.
    const QString fault = manager.CategoryNameFault(name);
    if (!fault.isEmpty()) {
        ShowWarning(fault);
        edtName->setFocus();
        return;
    }
    const QString path = manager.CreateCategoryFolder(name);
    if (path.isEmpty()) {
        ShowError(CategoryErrorText());
    } else {
        auto category = std::make_unique<TItemDirectoryProjet>();
        category->Name = name;
        category->Path = path;
        // The Id is the category count before the push, e.g. 4 existing categories give Id 4.
        category->Id = int(manager.Categories.size());
        manager.Categories.push_back(std::move(category));
        // The category is already in memory when the list is saved; a failed save is reported but
        // does not undo the append.
        const TResult saved = manager.SaveCategories();
        if (!saved)
            ShowError(saved.Message());
    }
    // Reached on every path past the name checks, including a failed folder or save, whose error
    // has been shown by then.
    FEntered = name;
    accept();
}
