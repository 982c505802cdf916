#pragma once
// The inspection overviews of an arts school for one official subject: a
// server job fills a table of the school years from the chosen one up to
// the current one and the screen shows its rows, per grade and year with
// the number of pupils (TDKOInspectieCollectiefForm, job 398) or per pupil
// with the grade and year reached (TDKOInspectieIndividueelForm, job 397).
// Every change of a choice clears the result; the job id is taken at the
// first fetch and kept for the screen's life.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QAction;
class QCheckBox;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOInspectieForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSData() const { return FData; }
    TQumoClientDataSet* CDSVak() const { return FVakken; }
    TQumoClientDataSet* CDSSchooljaar() const { return FSchooljaren; }
    TQumoLookupEdit* EInstelling() const { return FEInstelling; }
    TQumoLookupEdit* ESchooljaar() const { return FESchooljaar; }
    TQumoLookupEdit* EVak() const { return FEVak; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QAction* AOphalen() const { return FAOphalen; }
    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    int SJID() const { return FSJID; }
    int VakID() const { return FVAKID; }
    int JobID() const { return FJobID; }
    int Beginjaar() const { return Fbeginjaar; }
    int Eindjaar() const { return Feindjaar; }
    // The captions of the year columns shown.
    QStringList Jaarkolommen() const;
    // The job data of the next fetch.
    virtual QVariantList JobData() const = 0;

    // Today, for the last year column; tests set another day.
    static std::function<QDate()>& Vandaag();

protected:
    TDKOInspectieForm(QWidget* parent, int jobType, int kolommen, const QString& provider);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    // The caption of the last year column shown; empty when none is.
    QString LaatsteJaar() const;
    QString EersteJaar() const;
    QString VakTekst() const;
    // The choices above the grid, for the members' own.
    QWidget* Keuzes() const { return FKeuzes; }
    void ClearData();
    void SetControlsEnabled();

private:
    void InstellingChange();
    void SchooljaarChange();
    void VakChange();
    void MaakHeaders();
    void Ophalen();

    int FJobType;
    int FKolommen;
    TQumoClientDataSet* FData = nullptr;
    TDataSource* FDSData = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FEInstelling = nullptr;
    TQumoLookupEdit* FESchooljaar = nullptr;
    TQumoLookupEdit* FEVak = nullptr;
    QWidget* FKeuzes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAOphalen = nullptr;

protected:
    int FISID = -1;
    int FSCID = -1;
    int FSJID = -1;
    int FVAKID = -1;
    int FJobID = 0;
    int Fbeginjaar = 0;
    int Feindjaar = 0;
    int FLaatsteKolom = 0; // the last year column shown, from 1; 0: none
};

// "DKO Inspectie Overzicht Collectief".
class TDKOInspectieCollectiefForm : public TDKOInspectieForm
{
    QUMO_FORM_CLASS(TDKOInspectieCollectiefForm)
public:
    static constexpr int JobInspectieCollectief = 398;

    explicit TDKOInspectieCollectiefForm(QWidget* parent = nullptr);

    TQumoLookupEdit* ESectie() const { return FESectie; }
    QCheckBox* CBHogereGraad() const { return FCBHogereGraad; }
    TQumoClientDataSet* CDSLeerlingenlijst() const { return FLeerlingen; }
    QVariantList JobData() const override;
    // The pupil group of the focused cell; raises when the focused column
    // is no year column.
    int GetLeerlingGroep() const;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    TQumoLookupEdit* FESectie = nullptr;
    QCheckBox* FCBHogereGraad = nullptr;
    TQumoClientDataSet* FSecties = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    int FSectieID = -1;
};

// "DKO Inspectie Overzicht Individueel": the year cells as codes ("L2").
class TDKOInspectieIndividueelForm : public TDKOInspectieForm
{
    QUMO_FORM_CLASS(TDKOInspectieIndividueelForm)
public:
    static constexpr int JobInspectieIndividueel = 397;

    explicit TDKOInspectieIndividueelForm(QWidget* parent = nullptr);

    QVariantList JobData() const override;

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};
