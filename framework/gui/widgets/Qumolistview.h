#pragma once
// A list of items in columns: each item has a caption (the first column),
// sub-items (the next columns) and a pointer its owner keeps with it.
//
//     auto* lv = new TQumoListView(parent);
//     lv->SetColumns({"Nr", "Naam", "Omschrijving"});
//     lv->AddItem("1", {"attest.pdf", "Doktersattest"}, document);
//     auto* chosen = static_cast<TDocument*>(lv->ItemData(lv->ItemIndex()));
//
// The list does not own what the pointers point to: the owner keeps it
// alive for as long as the items show, and clears the list before it goes.

#include "qumogui_export.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>

class QUMOGUI_EXPORT TQumoListView : public QTreeWidget
{
public:
    explicit TQumoListView(QWidget* parent = nullptr);
    ~TQumoListView() override;

    // The column titles; the list has as many columns as titles.
    void SetColumns(const QStringList& titles);
    // Removes every item.
    void Clear();
    int ItemCount() const;
    // Adds an item at the end; the list gets more columns when the item has
    // more sub-items than it has columns. Answers the item's index.
    int AddItem(const QString& caption, const QStringList& subItems = QStringList(), void* data = nullptr);
    // An index out of range gives an empty text, no sub-items and nullptr.
    QString ItemCaption(int index) const;
    QStringList ItemSubItems(int index) const;
    void* ItemData(int index) const;
    // The current item; -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);
};
