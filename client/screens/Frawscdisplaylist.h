#pragma once
// The department call log of a record, a pupil or a school, on two pages:
// "Samenvatting" (one node per department object with the call sent last
// for it and that call's state) and "Overzicht alles" (every call, newest
// first, sortable by column). A double click opens a call or an attempt;
// the context menus offer the registered call actions.
//
//     frame->Initialize(&dataModule);      // before loading
//     frame->LoadFromDataset(&calls);      // rows of a call-log provider

#include "basescreens_export.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QWidget>

#include <memory>

class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSet;
class TDMQumo;
class TQumoClientDataSet;
class TWebserviceCallDetail;
class TWebserviceCallDetailFieldmap;
class TWebserviceCallDisplay;
class TWebserviceCallDisplays;

class BASESCREENS_EXPORT TWebserviceCallsDisplayFrame : public QWidget
{
public:
    explicit TWebserviceCallsDisplayFrame(QWidget* aOwner = nullptr);
    // Owns: the call displays and the detail field map.
    ~TWebserviceCallsDisplayFrame() override;

    // Remembers the session data module and puts the attempt rows on its
    // connection.
    void Initialize(TDMQumo* aDatamodule);
    // Rebuilds the calls from call-log rows and shows both pages.
    void LoadFromDataset(TDataSet* aDataset);
    void ShowList();
    // Only the page "Overzicht alles", for a record whose calls need no
    // summary per object.
    void ShowOverzichtOnly();
    int GetCount() const;
    TWebserviceCallDisplay* GetWSC(int index) const;
    void ClearList();

    // With it set the summary takes the work date as its reference and
    // shows only the latest pupil-characteristic form.
    bool FilterLeerlingKenmerken() const { return FFilterLLK; }
    void SetFilterLeerlingKenmerken(bool value) { FFilterLLK = value; }

    int SortedColumn() const { return FSortedColumn; }
    bool Descending() const { return FDescending; }
    // As a click on the column's header.
    void ColumnClick(int column);

    // Empties the call's attempts and reads them again.
    void LoadDetails(TWebserviceCallDisplay& call);

    // The pages and their menus (rebuilt each time they open).
    QTreeWidget* Summary() const { return FSummary; }
    QTreeWidget* Overzicht() const { return FOverzicht; }
    QMenu* SummaryMenu() const { return FSummaryMenu; }
    QMenu* OverzichtMenu() const { return FOverzichtMenu; }
    void RebuildSummaryMenu();
    void RebuildOverzichtMenu();

    // The call of a line or top node; the attempt of a status node.
    static TWebserviceCallDisplay* CallOf(const QTreeWidgetItem* item);
    static TWebserviceCallDetail* DetailOf(const QTreeWidgetItem* item);

private:
    void ShowOverzicht();
    void ShowSummary();
    void FillOverzichtLine(QTreeWidgetItem& item, const TWebserviceCallDisplay& call, bool withTime) const;
    void FillSummaryNode(QTreeWidgetItem& node, TWebserviceCallDisplay& call);
    void SortOverzicht();
    void RebuildMenu(QMenu& menu, TWebserviceCallDisplay* call);
    void RunAction(QAction* entry, bool summary);
    void OverzichtDblClick(QTreeWidgetItem* item);
    void SummaryDblClick(QTreeWidgetItem* item);

    std::unique_ptr<TWebserviceCallDisplays> FList;
    TDMQumo* FDatamodule = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    std::unique_ptr<TWebserviceCallDetailFieldmap> FDetailsFieldmap;
    int FSortedColumn = 0;
    bool FDescending = false;
    bool FFilterLLK = false;

    QTabWidget* FPages = nullptr;
    QTreeWidget* FSummary = nullptr;
    QTreeWidget* FOverzicht = nullptr;
    QMenu* FSummaryMenu = nullptr;
    QMenu* FOverzichtMenu = nullptr;
    // The frame's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};
