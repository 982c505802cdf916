#pragma once
// The contracts and internships of one school enrolment of a participant
// of the older module ("Curs Cursist Contract"): company and project,
// period, kind of contract and internship, the administrative group and
// the other data of the Zerozu declaration, the weekly timetable, the
// reporting-in arrangements and the supervisors in the company and in the
// school. The link "Stages/Contracten" of the older participant list; the
// master chain gives IU_ID, LL_ID, IS_ID and SC_ID.

#include "Frmcursiststagebase.h"

class TCursistStageForm : public TCursistStageBaseForm
{
    QUMO_FORM_CLASS(TCursistStageForm)
public:
    explicit TCursistStageForm(QWidget* parent = nullptr);

    void VernieuwBenamingen();

protected:
    TDataSet* LeerlingRij() const override;

private:
    void VeldTitels(TDataSet& dataSet);
};
