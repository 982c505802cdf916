#pragma once
// "Curs cursisten ooit ingeschreven in school": every enrolment of a
// participant in the school of the institution list's row, whenever it
// was. The only participant list of the older module and its menu entry;
// the period choice is hidden. Linked screens get "LL_ID" and "IU_ID", the
// reports the school ("SC_ID").

#include "Frmbrowsecursisten.h"

class TBrowseCursistenOoitInSchoolForm : public TBrowseCursistenForm
{
    QUMO_FORM_CLASS(TBrowseCursistenOoitInSchoolForm)
public:
    explicit TBrowseCursistenOoitInSchoolForm(QWidget* parent = nullptr);
    bool HaveInstelling() const override { return true; }

protected:
    void DoAfterOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
