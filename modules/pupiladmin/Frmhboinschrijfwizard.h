#pragma once
// The enrolment wizard of the higher vocational nursing programme (HBO5,
// "BVPK Hulpschermen Inschrijfwizard"): the ordinary wizard on a shorter
// road (Leerling, Adres/Gezin, Aanmaken, Aangemaakt) that also creates an
// HBO5 enrolment for the semester of the enrolment date and, for a standard
// trajectory, one HBO5 career per course unit of the chosen trajectory part.
//
// The class belongs to the pupil module; the higher-vocational module puts
// it in its menu:
//
//     Frmhboinschrijfwizard::Register(FormManager(), "highered");
//
// which registers it under "Hulpschermen|Inschrijfwizard" of "BVPK".

#include "Frmleerlinginschrijfwizard.h"

class QCheckBox;
class TFormManager;

class THBOInschrijfWizardForm : public TInschrijvingsWizardForm
{
    QUMO_FORM_CLASS(THBOInschrijfWizardForm)
public:
    explicit THBOInschrijfWizardForm(QWidget* parent = nullptr);

    // The HBO5 enrolment the last run created; -1 when none.
    int CreatedHBIID() const { return FCreatedHBIID; }
    bool Standaardtraject() const { return FHBO5Standaardtraject; }
    // The semester the last check chose: its begin and end.
    QDate SemesterVan() const { return FSemesterVan; }
    QDate SemesterTot() const { return FSemesterTot; }
    // The parameters the wizard's reports get.
    QStringList ReportParams()
    {
        QStringList params;
        DoOnGetPrintParams(params);
        return params;
    }

protected:
    void ClearWizard(bool full) override;
    void CheckInschrijving() override;
    void OverzichtHBO5() override;
    int AanmakenHBO5(int iuID) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void CBStandaardTrajectPropertiesChange();
    void ZetAanspreking();
    void KiesSemester(const QDate& datum);
    QString TrajectDeelOmschrijving() const;

    TQumoClientDataSet* CDSTrajectDeel = nullptr;
    TQumoClientDataSet* CDSOLODs = nullptr;
    TQumoClientDataSet* CDSHBOINSCHRIJVINGInsert = nullptr;
    TQumoClientDataSet* CDSHBOLOOPBAANInsert = nullptr;
    TQumoClientDataSet* CDSSemesterDatums = nullptr;
    TQumoClientDataSet* CDSResultaten = nullptr;
    QCheckBox* CBStandaardTraject = nullptr;
    TQumoLookupEdit* LCTrajectDelen = nullptr;
    int FCreatedHBIID = -1;
    QDate FSemesterVan;
    QDate FSemesterTot;
};

namespace Frmhboinschrijfwizard {

inline constexpr const char* MenuPath = "Hulpschermen|Inschrijfwizard";
inline constexpr const char* TopMenu = "BVPK";

// Registers the wizard for a module under "Hulpschermen|Inschrijfwizard" of
// "BVPK".
void Register(TFormManager& manager, const QString& module);

} // namespace Frmhboinschrijfwizard
