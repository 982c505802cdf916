#pragma once
// The contracts of one school enrolment of an adult-education participant
// ("VWO: Cursist Contract"): company and project, period and kind, the data
// the department's internship submission needs, the weekly schedule, the
// reporting-in arrangements and the supervisors in the company and in the
// school. A tab of the participant lists; the master row gives IU_ID,
// LL_ID, IS_ID and SC_ID.

#include "Frmcursiststagebase.h"

class QCheckBox;

class TVWOCursistStageForm : public TCursistStageBaseForm
{
    QUMO_FORM_CLASS(TVWOCursistStageForm)
public:
    explicit TVWOCursistStageForm(QWidget* parent = nullptr);

    QCheckBox* AlleenActief() const { return FAlleenActief; }

    // The company search: only the active companies while entering it with
    // "Alleen actieve bedrijven" ticked; leaving it lifts that.
    void ActieveBedrijven(bool aan);
    void VernieuwBenamingen();

protected:
    void KoppelLijsten(TDataSource* master) override;
    TDataSet* LeerlingRij() const override;

private:
    void VeldTitels(TDataSet& dataSet);

    TQumoClientDataSet* FInschrijvingen = nullptr;
    QCheckBox* FAlleenActief = nullptr;
};
