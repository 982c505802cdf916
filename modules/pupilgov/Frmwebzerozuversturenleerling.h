#pragma once
// The WebZerozu exchange of pupil shipments of one institution (data kind
// 1): upload of the submission files, the overview and status changes, and
// return shipments that are fetched and stored, not processed (only the
// page "Terugzendingen afhalen"). The link "Terugzending bekijken" opens the
// readable return shipment of the chosen institution. The check column of
// the shipments is tri-state: an undetermined choice shows greyed, and a
// tick is posted when its cell is left.

#include "Frmwebzerozuversturen.h"

class TWebZerozuVersturenLeerlingForm : public TWebZerozuVersturenForm
{
    QUMO_FORM_CLASS(TWebZerozuVersturenLeerlingForm)
public:
    static constexpr int SoortLeerlingen = 1;

    explicit TWebZerozuVersturenLeerlingForm(QWidget* parent = nullptr);
    ~TWebZerozuVersturenLeerlingForm() override;
};
