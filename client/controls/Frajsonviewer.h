#pragma once
// A JSON object shown as a tree: one node per member, in the order of the
// text; arrays list their object elements as "<name> 1", "<name> 2", ...
//
//     auto* viewer = new TJsonViewerFrame(this);
//     viewer->ClearTreeView();
//     viewer->SetJsonData(text);     // adds the tree, all of it expanded
//
// Text that is not a JSON object adds nothing and raises nothing.

#include "uicontrols_export.h"

#include <QString>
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

    QTreeWidget* TVJson() const { return FTVJson; }

private:
    QTreeWidget* FTVJson;
};
