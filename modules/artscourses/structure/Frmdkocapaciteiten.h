#pragma once
// The capacities of an arts school under the new decree (its institution
// from the structure list), and the count of its pupils against them.
//
// TDKOCapaciteitenForm: the places per school year of a combination of
// domain, option, grade, study direction and organised subject, with
// filters on each part; a work date before the new decree closes it.
// TDKOAantalLLPerCapaciteitForm: job 453 counts the pupils against each
// capacity on a date; how full each is shows as a percentage, in bold from
// the threshold. The new-decree enrolment wizard shows it for its
// combination (ShowFromWizard) and asks whether there is room
// (CapaciteitOK).

#include "Dkoaanbodregels.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOCapaciteitenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOCapaciteitenForm)
public:
    explicit TDKOCapaciteitenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCapaciteiten() const { return FCapaciteiten; }
    // The filter look-up of a part: "Domein", "Optie", "Studierichting",
    // "Graad", "Vak".
    TQumoLookupEdit* FilterLookup(const QString& deel) const;
    // "Filter leeg maken".
    void FilterLeegMaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoAfterCreateFormEvent() override;

private:
    void FilterGewijzigd();
    Dkoaanbodregels::TCapaciteitFilter Filter() const;
    void EditorsAan(bool aan);

    TQumoClientDataSet* FCapaciteiten = nullptr;
    TQumoParamClientDataset* FDomeinen = nullptr;
    TQumoParamClientDataset* FGraden = nullptr;
    TQumoParamClientDataset* FStudierichtingen = nullptr;
    TQumoClientDataSet* FOpties = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    QString FDomeinCodes;
    QLabel* FTitel = nullptr;
    QWidget* FEditors = nullptr;
    QList<std::pair<QString, TQumoLookupEdit*>> FFilters;
    bool FLeegMaken = false;
};

class TDKOAantalLLPerCapaciteitForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOAantalLLPerCapaciteitForm)
public:
    explicit TDKOAantalLLPerCapaciteitForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSResultaat() const { return FResultaat; }
    QDateTimeEdit* EDDatum() const { return FDatum; }
    QSpinBox* SEPercentage() const { return FDrempel; }
    int JobID() const { return FJobID; }
    // A result row of these counts shows in bold (its percentage reaches
    // the threshold).
    bool Vet(qint64 aantal, qint64 capaciteit) const;

    // "&Ophalen" and "Leegmaken".
    void Ophalen();
    void Leegmaken();
    // For the enrolment wizard: counts at once for its combination.
    void ShowFromWizard(const QDate& calcDate, int percent, int isID, int domeinID, int optieID, int graadID,
                        int studierichtingID, int ingVakID);
    bool CapaciteitOK() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void Tel(int instelling, const QDate& datum, const QVariantList& ids);
    void StaatBijwerken();

    TQumoClientDataSet* FResultaat = nullptr;
    QDateTimeEdit* FDatum = nullptr;
    QSpinBox* FDrempel = nullptr;
    QPushButton* FOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FJobID = -1;
    int FInstelling = -1;
    bool FVanWizard = false;
};
