#pragma once
// The pupils of one class on the work date (the class list's current
// class), with their class group, class number, register number and the
// period of their career line: the start of the pupil file for them. It
// prints class lists, the pupil file and the pupil cards.

#include "Frmllbrowseleerlingen.h"

class TLeerlingKlasLijstForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TLeerlingKlasLijstForm)
public:
    explicit TLeerlingKlasLijstForm(QWidget* parent = nullptr);
    // "first name name-register number-class" of the current row.
    QString RecordDescription() const;

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSet* FKlas = nullptr;
};
