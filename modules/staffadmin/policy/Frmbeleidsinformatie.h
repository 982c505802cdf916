#pragma once
// The policy information of an institution or a school community on a date:
// how the teaching hours of its staff spread over the offices, with the
// hours of the service interruptions that still count, the totals per
// office, the net hours and the full-time equivalents. Server job 287
// computes the rows under the screen's job id; the tabs only refilter the
// rows already read (type record 10 + 10 x tab position for the
// assignments, 11 + 10 x tab position for the totals).

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

class QCheckBox;
class QAction;
class QTabWidget;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TDataSource;

namespace Frmbeleidsinformatie {

inline constexpr int JobBeleidsinformatie = 287;

// One tab: its caption, the assignment and totals columns (empty totals: no
// totals grid), whether it shows the full-time equivalents instead, and
// whether it starts hidden.
struct TTab
{
    QString Caption;
    QStringList Opdrachten;
    QStringList Totalen;
    bool VTE = false;
    bool Hidden = false;
    bool Legend = false;
};

// Everything that tells the six screens apart.
struct TConfig
{
    int Level = 0;
    bool SG = false; // the scope is a school community
    QString InfoProvider;
    QString TotaalProvider;
    int VTETypeRecord = 4;
    bool Primary = false;
    bool Secondary = false;
    QList<TTab> Tabs;
};

// Net hours of a totals row in currency arithmetic; secondary: type record
// 11 without TBSOB, 21 with it, other records no value (null).
QVariant NettoUren(const TDataSet& row, bool secondary);

} // namespace Frmbeleidsinformatie

class TBeleidsInformatieBasis : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSBeleidsInfo() const { return FInfo; }
    TQumoClientDataSet* CDSBeleidsInfoAmbt() const { return FAmbt; }
    TQumoClientDataSet* CDSBeleidsInfoVTE() const { return FVTE; }
    QTabWidget* Tabs() const { return FTabs; }
    int JobID() const { return FJobID; }
    TQumoLookupEdit* LookupScope() const { return FScope; }
    TQumoDBDateEdit* EDDatum() const { return FDatum; }
    QAction* AOphalen() const { return FAOphalen; }
    QCheckBox* CBVWOTonen() const { return FVWOTonen; }
    TQumoDBgrid* GridOpdrachten(int tab) const { return FOpdrachtGrids.value(tab); }
    // Fetch ("&Ophalen").
    void Ophalen();

protected:
    TBeleidsInformatieBasis(const Frmbeleidsinformatie::TConfig& config, QWidget* parent);
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void ScopeChanged();
    void DatumChanged();
    void TabChanged();
    void CloseResults();
    void UpdateActions();
    void ApplyColumns();
    void VWOTonen();

    Frmbeleidsinformatie::TConfig FConfig;
    TQumoClientDataSet* FInfo = nullptr;
    TQumoClientDataSet* FAmbt = nullptr;
    TQumoClientDataSet* FVTE = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TDataSource* FDSInfo = nullptr;
    TDataSource* FDSAmbt = nullptr;
    TDataSource* FDSVTE = nullptr;
    TQumoLookupEdit* FScope = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QAction* FAOphalen = nullptr;
    QCheckBox* FVWOTonen = nullptr;
    QTabWidget* FTabs = nullptr;
    QList<TQumoDBgrid*> FOpdrachtGrids;
    QList<TQumoDBgrid*> FTotaalGrids;
    int FJobID = -1;
    bool FVWOGebruikt = false;
    QString FPrintReport;
};

class TBeleidsInformatieBOForm : public TBeleidsInformatieBasis
{
    QUMO_FORM_CLASS(TBeleidsInformatieBOForm)
public:
    explicit TBeleidsInformatieBOForm(QWidget* parent = nullptr);
};

class TBeleidsInformatieSOForm : public TBeleidsInformatieBasis
{
    QUMO_FORM_CLASS(TBeleidsInformatieSOForm)
public:
    explicit TBeleidsInformatieSOForm(QWidget* parent = nullptr);
};

class TBeleidsInformatieLCForm : public TBeleidsInformatieSOForm
{
    QUMO_FORM_CLASS(TBeleidsInformatieLCForm)
public:
    explicit TBeleidsInformatieLCForm(QWidget* parent = nullptr);
};

class TBeleidsInformatieInternatenForm : public TBeleidsInformatieSOForm
{
    QUMO_FORM_CLASS(TBeleidsInformatieInternatenForm)
public:
    explicit TBeleidsInformatieInternatenForm(QWidget* parent = nullptr);
};

class TBeleidsInformatieSGForm : public TBeleidsInformatieBasis
{
    QUMO_FORM_CLASS(TBeleidsInformatieSGForm)
public:
    explicit TBeleidsInformatieSGForm(QWidget* parent = nullptr);
};

class TBeleidsInformatieVWOForm : public TBeleidsInformatieBasis
{
    QUMO_FORM_CLASS(TBeleidsInformatieVWOForm)
public:
    explicit TBeleidsInformatieVWOForm(QWidget* parent = nullptr);
};
