#pragma once
// The participants of one adult-education class (the class list's row) in
// the chosen period; item 5 lists those who stopped early in the work year
// instead. The class prints: class list, phone and e-mail lists, blank
// attendance list, C98, labels and class photo, and for the city's
// education (mtVendal) the two lists of its own.

#include "Frmbrowsevwocursisten.h"

class TBrowseVWOKlasCursistenForm : public TBrowseVWOCursistenForm
{
    QUMO_FORM_CLASS(TBrowseVWOKlasCursistenForm)
public:
    explicit TBrowseVWOKlasCursistenForm(QWidget* parent = nullptr);
    bool HaveInstelling() const override { return true; }

    // The kind of list a report prints: 3 phone, 4 e-mail, 7 both, 0
    // neither (by its name, in small letters).
    static int LijstType(const QString& reportName);

protected:
    // Item 5: 1 September to 31 August of the work year.
    void EigenPeriode(int item, QDate& begin, QDate& eind) const override;
    void SituatieGewijzigd() override;
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
