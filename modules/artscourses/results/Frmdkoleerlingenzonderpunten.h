#pragma once
// The two check lists of an arts school before the certificates are
// awarded: the course lines of a school year whose teacher's or jury's
// points are missing ("DKO leerlingen zonder punten") and those without a
// teacher ("DKO leerlingen zonder leerkracht"). Both open beside the
// institution list, only read, and open the pupil's screens from a row;
// the teacher list differs in its provider, its boxes, its columns and its
// print.

#include "Dkostatistiekregels.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOLeerlingenZonderBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoClientDataSet* CDSSelectSchool() const { return FSchool; }
    TQumoClientDataSet* CDSSelectSchooljaar() const { return FSchooljaar; }
    TQumoLookupEdit* LESelectIS() const { return FLESelectIS; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QCheckBox* CBLLWerkdatum() const { return FCBLLWerkdatum; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    TQumoDBgrid* Grid() const { return FGrid; }

    // The chosen school (SC_ID), -1 when none.
    int SchoolID() const;
    // The period the list asks now (fetch and print alike).
    Dkostatistiekregels::TPeriode Periode() const;

    void Ophalen();
    void Leegmaken();

protected:
    TDKOLeerlingenZonderBaseForm(QWidget* parent, const char* provider);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool AllowsPrint() const override;

    // Whether "&Ophalen" may run beside an institution and a school year.
    virtual bool KeuzeVolledig() const { return true; }
    // The list's parameters besides the school and the period.
    virtual void ZetParameters() {}
    virtual QString BeginParam() const = 0;
    virtual QString EindParam() const = 0;
    virtual void ZetVelden(TDataSet& dataSet) = 0;

    void UpdateActies();
    void ControleerWerkdatum();
    void Keuzes(QWidget* rij);

    QCheckBox* FCBLLWerkdatum = nullptr;

private:
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FSchool = nullptr;
    TQumoClientDataSet* FSchooljaar = nullptr;
    TQumoLookupEdit* FLESelectIS = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

class TDKOLeerlingenZonderPuntenForm : public TDKOLeerlingenZonderBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingenZonderPuntenForm)
public:
    explicit TDKOLeerlingenZonderPuntenForm(QWidget* parent = nullptr);

    QCheckBox* CBGeenPuntenLeraar() const { return FCBGeenPuntenLeraar; }
    QCheckBox* CBGeenPuntenJury() const { return FCBGeenPuntenJury; }

protected:
    bool KeuzeVolledig() const override;
    void ZetParameters() override;
    QString BeginParam() const override;
    QString EindParam() const override;
    void ZetVelden(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QCheckBox* FCBGeenPuntenLeraar = nullptr;
    QCheckBox* FCBGeenPuntenJury = nullptr;
};

class TDKOLeerlingenZonderLeerkrachtForm : public TDKOLeerlingenZonderBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingenZonderLeerkrachtForm)
public:
    explicit TDKOLeerlingenZonderLeerkrachtForm(QWidget* parent = nullptr);

protected:
    QString BeginParam() const override;
    QString EindParam() const override;
    void ZetVelden(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;
};
