#pragma once
// A JSON object shown as a tree: one node per member, in the order of the
// text; arrays list their object elements as "<name> 1", "<name> 2", ...
//
//     auto* viewer = new TJsonViewerFrame(this);
//     viewer->ClearTreeView();
//     viewer->SetJsonData(text);     // adds the tree, all of it expanded
//
// Text that is not a JSON object adds nothing and raises nothing.
//
// Members that may hold a secret (a stored request's password) are named
// with SetMaskedMembers: such a member shows as "<name>: ***", without its
// value or anything below it, wherever it sits in the tree.

#include "uicontrols_export.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

class UICONTROLS_EXPORT TJsonViewerFrame : public QWidget
{
public:
    explicit TJsonViewerFrame(QWidget* parent = nullptr);
    ~TJsonViewerFrame() override;

    // Adds the text's tree to what is there; an empty text changes nothing.
    void SetJsonData(const QString& json);
    // Collapses the whole tree, then deletes its nodes.
    void ClearTreeView();
    // Member names (compared without regard to case) whose values are never
    // shown; applies to the data set from then on.
    void SetMaskedMembers(const QStringList& names) { FMaskedMembers = names; }
    const QStringList& MaskedMembers() const { return FMaskedMembers; }

    QTreeWidget* TVJson() const { return FTVJson; }

private:
    QTreeWidget* FTVJson;
    QStringList FMaskedMembers;
};
