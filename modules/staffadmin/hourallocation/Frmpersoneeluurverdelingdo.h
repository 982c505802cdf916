#pragma once
// The planned service interruptions of one staff member within the school
// year of an hour allocation fiche: a simulation of the absences the
// allocation replaces before they are recorded. An interruption of type 1
// names the allocation lines it interrupts, with the hours and the end per
// line; every interruption shows the lines of other staff that replace it.
//
// Opened only as the detail "Dienstonderbrekingen" of the allocation screen,
// which gives it the period and the fiche (SetPeriode).

#include "widgets/Qumodbform.h"

#include <QDate>

class QLabel;
class QTabWidget;
class TQumoParamClientDataset;

class TPersoneelUurverdelingDOForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelUurverdelingDOForm)
public:
    explicit TPersoneelUurverdelingDOForm(QWidget* parent = nullptr);
    ~TPersoneelUurverdelingDOForm() override;

    // The school year's period and the fiche; reopens the interruptions.
    void SetPeriode(const QDate& begin, const QDate& einde, qint64 ufID);
    QDate BeginDatum() const { return FBegin; }
    QDate EindDatum() const { return FEinde; }
    qint64 UFID() const { return FUFID; }
    // The type of the current planned interruption, -1 when it is no number.
    int DOType() const { return FType; }
    QString Titel() const;
    QString PersoneelTekst() const;
    int VervangersGeladen() const { return FVervangersGeladen; }

    TQumoClientDataSet* CDSDOSimulatie() const { return FDOS; }
    TQumoClientDataSet* CDSUurverdelingBijDO() const { return FUD; }
    TQumoClientDataSet* CDSSelectUurverdeling() const { return FSelectUV; }
    TQumoClientDataSet* CDSVervangers() const { return FVervangers; }
    TQumoClientDataSet* CDSFiches() const { return FFiches; }
    QTabWidget* Pages() const { return FPages; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void DOSAfterOpen(TDataSet& dataSet);
    void DOSBeforePost(TDataSet& dataSet);
    void UDBeforePost(TDataSet& dataSet);
    void UDUurverdelingChanged();
    void LeesType();
    void MagUDWijzigen();
    void PageChanging(int index);
    void LaadVervangers();
    void OpenSelectUV();
    bool OpTab(const char* name) const;

    TQumoClientDataSet* FDOS = nullptr;
    TDataSource* FDSDOS = nullptr;
    TQumoClientDataSet* FUD = nullptr;
    TDataSource* FDSUD = nullptr;
    TQumoClientDataSet* FSelectUV = nullptr;
    TQumoClientDataSet* FVervangers = nullptr;
    TQumoClientDataSet* FFiches = nullptr;
    TQumoParamClientDataset* FCodes = nullptr;
    TDataSource* FMaster = nullptr;

    QTabWidget* FPages = nullptr;
    QLabel* FTitel = nullptr;
    QLabel* FPersoneel = nullptr;
    int FLastPage = 0;
    QDate FBegin;
    QDate FEinde;
    qint64 FUFID = -1;
    int FType = -1;
    qint64 FVervangersDOSID = -1;
    int FVervangersGeladen = 0;
};
