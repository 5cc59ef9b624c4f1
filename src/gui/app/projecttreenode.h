#pragma once

#include <QTreeWidgetItem>

#include <memory>

class TItemProject;

// A node of the project tree: a category (with a placeholder project of Id 100 and an empty
// file name) or a project of the project manager. Its text and image are computed when shown,
// so a caption changed in the editor appears at once.
class TProjectTreeNode final : public QTreeWidgetItem
{
public:
    static constexpr int kPlaceholderId = 100;

    TProjectTreeNode(const QString &captionText, int categoryId);
    TProjectTreeNode(TProjectTreeNode *category, TItemProject *project);
    ~TProjectTreeNode() override;
    Q_DISABLE_COPY_MOVE(TProjectTreeNode)

    QVariant data(int column, int role) const override;

    QString CaptionText() const { return FCaptionText; }
    int CategoryId() const { return FCategoryId; }
    TItemProject *Project() const { return FProject; }
    bool IsProjectNode() const;

private:
    QString FCaptionText;
    int FCategoryId = 0;
    std::unique_ptr<TItemProject> FPlaceholder;
    TItemProject *FProject = nullptr;
};
