#pragma once
// Every stay of a participant in the school of the institution list's row,
// whenever it was; the reports get the school ("SC_ID").

#include "Frmbrowsevwocursisten.h"

class TBrowseVWOCursistenOoitInSchoolForm : public TBrowseVWOCursistenForm
{
    QUMO_FORM_CLASS(TBrowseVWOCursistenOoitInSchoolForm)
public:
    explicit TBrowseVWOCursistenOoitInSchoolForm(QWidget* parent = nullptr);
    bool HaveInstelling() const override { return true; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};
