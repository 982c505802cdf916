#pragma once
// The Davinci screens of the adult-education structure, under
// "Schoolstructuur|Davinci":
//
// TVWOStrucDavinciSynchronisatieForm: what an institution reported of its
//   organised training variants (step 1), organised module variants (step 2)
//   and lessons (step 3) in a period, with the result of each object's last
//   call; ticked rows are sent again. All work is server job 354:
//   "&Ophalen" prepares it for the step chosen then (its rows are the list),
//   "Ver&sturen" executes it for the rows marked "+" and brings the screen
//   back to selecting, whatever happened. The job id is taken at the first
//   fetch and kept for the screen's life; a later fetch, "&Leegmaken" and
//   closing clean the job first. A double click shows the calls of the
//   row's object.
// TVWODavinciSyncStrucVerwijderForm: the failed cancellations of lessons,
//   organised module variants and organised training variants (job 377,
//   kinds 4, 5 and 6), resent when ticked.
// TVWOStrucDavinciCallsForm: the calls of a school per kind of structure
//   object in a span, with status, result and call type in words.
// TVWORegistreerOverdrachtenForm: the transfers of teaching hours of an
//   institution in the work year; a saved one is ready for Davinci.

#include "Frmvwodavincicallsbase.h"
#include "Frmvwodavincisyncbase.h"
#include "Frmvwodavincisyncverwijderbase.h"
#include "Vwodavincistruc.h"
#include "widgets/Qumodbform.h"

#include <QString>

class TQumoDBCheckBox;
class TQumoLookupEdit;

class TVWOStrucDavinciSynchronisatieForm : public TVWODavinciSyncBaseForm
{
    QUMO_FORM_CLASS(TVWOStrucDavinciSynchronisatieForm)
public:
    explicit TVWOStrucDavinciSynchronisatieForm(QWidget* parent = nullptr);

    // The rows of each step.
    TQumoClientDataSet* CDSOpleiding = nullptr;
    TQumoClientDataSet* CDSModuleVar = nullptr;
    TQumoClientDataSet* CDSLessen = nullptr;

    QVariantList JobWaarden() const override;
    THistoriek Historiek() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TQumoClientDataSet* LijstVanStap(int stap) const override;
    void ControleerOphalen() override;
    void StapGekozen() override;
};

// "Keuze controle": lessons (4), organised module variants (5), organised
// training variants (6).
class TVWODavinciSyncStrucVerwijderForm : public TVWODavinciSyncVerwijderBaseForm
{
    QUMO_FORM_CLASS(TVWODavinciSyncStrucVerwijderForm)
public:
    explicit TVWODavinciSyncStrucVerwijderForm(QWidget* parent = nullptr);

    int GetSyncTYpe() override { return KeuzeControleTag(); }
};

class TVWOStrucDavinciCallsForm : public TVWODavinciCallsBaseForm
{
    QUMO_FORM_CLASS(TVWOStrucDavinciCallsForm)
public:
    explicit TVWOStrucDavinciCallsForm(QWidget* parent = nullptr);

    enum TSoort : int { skOpleidingen, skModuleVarianten, skLessen };

    THistoriek Historiek() const override;

protected:
    void ZetVelden(TDataSet& ds, int soort) override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    QString MasterISID() const;

    TDataSource* FMasterIS = nullptr;
};

class TVWORegistreerOverdrachtenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWORegistreerOverdrachtenForm)
public:
    explicit TVWORegistreerOverdrachtenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOverdrachten = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoClientDataSet* CDSScholen = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSSoorten = nullptr;

    TQumoDBCheckBox* CBKlaarVoorDavinci() const { return FCBKlaar; }
    QAction* ADavinciCommunicatie() const { return FADavinci; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    TQumoLookupEdit* LESoort() const { return FLESoort; }
    TQumoLookupEdit* LEOntvanger() const { return FLEOntvanger; }

    void DavinciCommunicatie();
    void UpdateKlaar();

protected:
    void InitDataModule() override;

private:
    void SchooljarenGeopend();
    void ZetVelden(TDataSet& ds);

    TDataSource* FDSOverdrachten = nullptr;
    TQumoDBCheckBox* FCBKlaar = nullptr;
    QAction* FADavinci = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLESoort = nullptr;
    TQumoLookupEdit* FLEOntvanger = nullptr;
};
