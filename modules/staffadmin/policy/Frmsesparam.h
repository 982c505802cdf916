#pragma once
// The socio-economic counts of an institution's pupils on a date (the
// mother's low education, a home language other than Dutch, a school
// allowance), with the pupils behind each count. Server job 363 computes
// them when prepared ("&Bereken"); running it ("&Ophalen") writes the last
// computation under the screen's job id. The tabs only refilter the pupils
// read (type record 4 + tab position).

#include "widgets/Qumodbform.h"

class QAction;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmsesparam {
inline constexpr int JobSESParameters = 363;
// The type record of the pupils on the tab at that position; 0 outside the
// nine tabs.
int TypeRecordOfTab(int position);
} // namespace Frmsesparam

class TBeleidsInformatieBOSESparamForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBeleidsInformatieBOSESparamForm)
public:
    explicit TBeleidsInformatieBOSESparamForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLLSES() const { return FSES; }
    TQumoClientDataSet* CDSSelectLLSESDetail() const { return FDetail; }
    TQumoLookupEdit* LookupInstelling() const { return FLEInstelling; }
    TQumoDBDateEdit* EDDatum() const { return FDatum; }
    QTabWidget* Tabs() const { return FTabs; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ABereken() const { return FABereken; }
    int JobID() const { return FJobID; }
    void Ophalen();
    void Bereken();

protected:
    // The secondary screen.
    explicit TBeleidsInformatieBOSESparamForm(bool secundair, QWidget* parent);
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void Build();
    // Cleans the job's previous rows first unless the computation just
    // prepared must stay.
    void Fetch(bool clean);
    void CloseRows();
    void TabChanged();
    void UpdateActions();

    bool FSecundair = false;
    TQumoClientDataSet* FSES = nullptr;
    TQumoClientDataSet* FDetail = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QTabWidget* FTabs = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FABereken = nullptr;
    int FJobID = -1;
};

class TBeleidsInformatieSOSESparamForm : public TBeleidsInformatieBOSESparamForm
{
    QUMO_FORM_CLASS(TBeleidsInformatieSOSESparamForm)
public:
    explicit TBeleidsInformatieSOSESparamForm(QWidget* parent = nullptr);
};
