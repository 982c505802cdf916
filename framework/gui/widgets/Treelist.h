#pragma once
// A tree of a dataset's rows linked by a parent id (groups in groups,
// structure parts): every row is a node under the row whose id its parent
// field holds; a parent that is null, not positive or not in the rows makes
// the row a top node.
//
//     auto* tree = new TQumoTreeList(parent);
//     tree->SetDataSource(&dsGroepen, QStringLiteral("GR_ID"), QStringLiteral("GR_PARENT_FK"),
//                         {QStringLiteral("GR_CODE"), QStringLiteral("GR_OMSCHRIJVING")});
//
// The tree is built again whenever the rows change; choosing a node moves
// the dataset to its row and a cursor move selects the row's node. Building
// visits the rows with the dataset's controls disabled, like the grid.

#include "qumogui_export.h"
#include "db/Db.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include <memory>

class QStandardItem;
class QStandardItemModel;
class TDataSource;
class TField;

class QUMOGUI_EXPORT TQumoTreeList : public QTreeView
{
public:
    explicit TQumoTreeList(QWidget* parent = nullptr);
    ~TQumoTreeList() override;

    void SetDataSource(TDataSource* source, const QString& idField, const QString& parentField,
                       const QStringList& displayFields);
    TDataSource* DataSource() const { return FWatch.Source(); }

    // The node of a row id; nullptr when the tree does not hold it.
    QStandardItem* ItemOfID(qint64 id) const;
    // The id of the selected node; -1 when none.
    qint64 SelectedID() const;
    int NodeCount() const { return static_cast<int>(FItems.size()); }

    void Rebuild();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void Event(int event, TField* field);
    void SelectCurrentRow();

    std::unique_ptr<QStandardItemModel> FModel;
    TDataSourceWatch FWatch;
    QString FIDField;
    QString FParentField;
    QStringList FDisplayFields;
    QHash<qint64, QStandardItem*> FItems;
    bool FBusy = false;
};
