#pragma once
// The lists that open evaluation sheets to fill in: the sheets of a pupil,
// the teacher's own ("Mijn evaluatiefiches") and those of a chosen staff
// member, the staff members with sheets, the unfinished sheets of a period
// and the print of a teacher's sheets (job 303).

#include "widgets/Qumodbform.h"

class QAbstractButton;
class QCheckBox;
class QToolButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

// The sheets of one pupil, of one domain or all; the teacher may be changed.
class TDKOLeerlingEvaluatieFichesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingEvaluatieFichesForm)
public:
    explicit TDKOLeerlingEvaluatieFichesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSFiches() const { return FFiches; }
    // "3", "4", "2", "1" or "-1" as the domain buttons are down.
    QString Domein() const;
    QAbstractButton* DomeinKnop(char domein) const;
    TQumoLookupEdit* LULeerkracht() const { return FLeerkracht; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void OpenLijst();
    void KnopGeklikt(QAbstractButton* knop, bool aan);

    TQumoClientDataSet* FFiches = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    QList<QAbstractButton*> FDomeinen; // B, M, W, D
    TQumoLookupEdit* FLeerkracht = nullptr;
    bool FZetten = false;
};

// The sheets of the logged-in teacher in an institution for the work year.
class TDKOMijnEvaluatieFichesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOMijnEvaluatieFichesForm)
public:
    explicit TDKOMijnEvaluatieFichesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSFiches() const { return FFiches; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUVak() const { return FVak; }
    TQumoCustomLookupEdit* LUKlas() const { return FKlas; }
    QCheckBox* CBAfgewerkt() const { return FAfgewerkt; }
    TQumoParamLookupCombo* LUPeriode() const { return FPeriode; }
    TQumoDBgrid* GRFiches() const { return FGrid; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The staff member whose sheets are listed.
    virtual qint64 PersoneelID() const;
    // Whether the fill-in screen checks the period dates.
    virtual bool ControlePeriode() const { return true; }
    virtual void InstellingGewijzigd();
    void OpenLijst();
    void SluitLijst();
    void PasFilterToe();
    QWidget* FBovenPaneel = nullptr;

private:
    void AfgewerktGewijzigd();

    TQumoClientDataSet* FFiches = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoParamClientDataset* FPeriodes = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FVak = nullptr;
    TQumoCustomLookupEdit* FKlas = nullptr;
    QCheckBox* FAfgewerkt = nullptr;
    TQumoParamLookupCombo* FPeriode = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

// The same list for a chosen staff member: the list is fetched for the
// teacher and emptied again before another is chosen.
class TDKOPersoneelEvaluatieFichesForm : public TDKOMijnEvaluatieFichesForm
{
    QUMO_FORM_CLASS(TDKOPersoneelEvaluatieFichesForm)
public:
    explicit TDKOPersoneelEvaluatieFichesForm(QWidget* parent = nullptr);

    TQumoCustomLookupEdit* LULeerkracht() const { return FLeerkracht; }
    QToolButton* BOphalen() const { return FOphalen; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    qint64 PersoneelID() const override;
    bool ControlePeriode() const override { return false; }
    void InstellingGewijzigd() override;

private:
    void OphalenOfLeegmaken();
    void Vergrendel(bool lijstGetoond);

    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoCustomLookupEdit* FLeerkracht = nullptr;
    QToolButton* FOphalen = nullptr;
    bool FGetoond = false;
};

// The staff members with sheets in the master's institution.
class TDKOPersoneelMetEvaluatieFichesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOPersoneelMetEvaluatieFichesForm)
public:
    explicit TDKOPersoneelMetEvaluatieFichesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FPersoneel = nullptr;
};

// The sheets of an institution, school year and period without a result of
// a criterion "finished once filled in".
class TDKONietAfgewerkteEvaluatieFichesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKONietAfgewerkteEvaluatieFichesForm)
public:
    explicit TDKONietAfgewerkteEvaluatieFichesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSFiches() const { return FFiches; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    TQumoParamLookupCombo* LUPeriode() const { return FPeriode; }
    QToolButton* BOphalen() const { return FOphalen; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void UpdateOphalen();
    void OphalenOfLeegmaken();

    TQumoClientDataSet* FFiches = nullptr;
    TQumoClientDataSet* FJaren = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    TQumoParamLookupCombo* FPeriode = nullptr;
    QToolButton* FOphalen = nullptr;
    bool FGetoond = false;
};

// The print of a teacher's sheets: job 303 lists them, the user ticks those
// to print.
class TDKOAfdrukEvaluatieFichesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOAfdrukEvaluatieFichesForm)
public:
    explicit TDKOAfdrukEvaluatieFichesForm(QWidget* parent = nullptr);
    // Owns: job 303's rows, cleaned when the screen goes.
    ~TDKOAfdrukEvaluatieFichesForm() override;

    TQumoClientDataSet* CDSFiches() const { return FFiches; }
    TQumoCustomLookupEdit* LULeerkracht() const { return FLeerkracht; }
    TQumoCustomLookupEdit* LUVak() const { return FVak; }
    QToolButton* BOphalen() const { return FOphalen; }
    int JobID() const { return FJobID; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    QVariant JobData() const;
    void Ophalen();
    void Leegmaken();
    void VakGewijzigd();
    void SelecteerAlles(bool aan);
    void UpdateKnoppen();
    qint64 Instelling() const;

    TQumoClientDataSet* FFiches = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoCustomLookupEdit* FLeerkracht = nullptr;
    TQumoCustomLookupEdit* FVak = nullptr;
    QToolButton* FOphalen = nullptr;
    QAction* FAlles = nullptr;
    QAction* FNiets = nullptr;
    qint64 FInstelling = -1;
    int FJobID = -1;
    bool FGetoond = false;
};
