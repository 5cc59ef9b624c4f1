/*
 * Supplies the project tree's items and reads each item's text and icon from its project every
 * time the view asks. A category node owns a placeholder project marked with the placeholder id. A
 * project node points at a project it does not own.
 */
#include "projecttreenode.h"

#include "projects/itemproject.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

TProjectTreeNode::TProjectTreeNode(const QString &captionText, int categoryId)
    : FCaptionText(captionText), FCategoryId(categoryId),
      FPlaceholder(std::make_unique<TItemProject>())
{
    FPlaceholder->Id = kPlaceholderId;
    FProject = FPlaceholder.get();
}

TProjectTreeNode::TProjectTreeNode(TProjectTreeNode *category, TItemProject *project)
    : QTreeWidgetItem(category), FProject(project)
{
}

TProjectTreeNode::~TProjectTreeNode() = default;

bool TProjectTreeNode::IsProjectNode() const
{
    return FProject && FProject->IsProjectNode();
}

QVariant TProjectTreeNode::data(int column, int role) const
{
    if (column == 0 && role == Qt::DisplayRole) {
        // The text falls back from the caption to the name to the category caption. The
        // placeholder is skipped for the icon, so categories show text only and a selected project
        // swaps its file icon.
        if (!FProject->Caption.isEmpty())
            return FProject->Caption;
        if (!FProject->Name.isEmpty())
            return FProject->Name;
        return FCaptionText;
    }
    if (column == 0 && role == Qt::DecorationRole && FProject->Id != kPlaceholderId) {
        QStyle *style = QApplication::style();
        return style->standardIcon(isSelected() ? QStyle::SP_FileDialogContentsView
                                                : QStyle::SP_FileIcon);
    }
    return QTreeWidgetItem::data(column, role);
}
