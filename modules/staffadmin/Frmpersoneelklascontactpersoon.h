#pragma once
// The staff member as a contact person of a chosen kind (institution code
// table "TPKP") of classes of the master's institution in the work year:
// the available classes on the left, the classes assigned to the member on
// the right, moved across one at a time or all at once. The adult-education
// tab does the same for the adult-education classes that run in the school
// year of the work date, with the row counts in the list titles.
//
// Opened as tabs of the staff file from the list of staff in service; the
// master chain gives the institution, the name and the first name.

#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class TDataSet;
class TField;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TRecSelectionManager;

class TPersoneelKlasContactPersoonForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelKlasContactPersoonForm)
public:
    explicit TPersoneelKlasContactPersoonForm(QWidget* parent = nullptr);
    ~TPersoneelKlasContactPersoonForm() override;

    TQumoClientDataSet* CDSToegekend() const { return FRows; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FList; }
    TInstellingParamClientDataset* CDSTypes() const { return FTypes; }
    TQumoCustomLookupEdit* LCBType() const { return FType; }
    QAction* AToevoegen() const { return FAdd; }
    QAction* AVerwijderen() const { return FRemove; }
    QAction* AAllesToevoegen() const { return FAddAll; }
    QAction* AAllesVerwijderen() const { return FRemoveAll; }
    QLabel* LToegekend() const { return FAssignedTitle; }
    QLabel* LBeschikbaar() const { return FAvailableTitle; }

    // The two tabs differ in their providers, fields and titles only.
    struct TKind
    {
        bool VWO;
        const char* RowsProvider;
        const char* RowsKey;
        const char* RowsClass;
        const char* RowsStaff;
        const char* RowsPerson;
        const char* RowsType;
        const char* RowsCode;
        const char* RowsDescription;
        const char* ListProvider;
        const char* ListKey;
        const char* ListCode;
        const char* ListDescription;
    };
protected:
    TPersoneelKlasContactPersoonForm(QWidget* parent, const TKind& kind);

    void DoSetMasterBrowser(TDataSource* master) override;
    // The report gets SJ_ID, IS_ID and PS_ID.
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void UpdateActions();
    void Build();
    void ResolveMaster();
    void SetRowParams();
    void SetListParams();
    void TypeChanged();
    void UpdateTitles();
    void Run(const std::function<void()>& action);

    const TKind& FKind;
    TQumoClientDataSet* FRows = nullptr;
    TDataSource* FDSRows = nullptr;
    TQumoClientDataSet* FList = nullptr;
    TDataSource* FDSList = nullptr;
    TInstellingParamClientDataset* FTypes = nullptr;
    TDataSource* FDSTypes = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;
    TQumoCustomLookupEdit* FType = nullptr;
    QAction* FAdd = nullptr;
    QAction* FRemove = nullptr;
    QAction* FAddAll = nullptr;
    QAction* FRemoveAll = nullptr;
    QLabel* FAssignedTitle = nullptr;
    QLabel* FAvailableTitle = nullptr;
    QLineEdit* FFilter = nullptr;
    TQumoDBgrid* FGridList = nullptr;
    TQumoDBgrid* FGridRows = nullptr;
    TField* fIS_ID = nullptr;
    TField* fPS_NAAM = nullptr;
    TField* fPS_VOORNAAM = nullptr;
};

class TPersoneelVWOKlasContactPersoonForm : public TPersoneelKlasContactPersoonForm
{
    QUMO_FORM_CLASS(TPersoneelVWOKlasContactPersoonForm)
public:
    explicit TPersoneelVWOKlasContactPersoonForm(QWidget* parent = nullptr);

    QLineEdit* EFilter() const;
};
