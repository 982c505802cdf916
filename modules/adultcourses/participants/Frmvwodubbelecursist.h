#pragma once
// "VWO Hulpschermen: Dubbele Cursisten": person records that may describe
// one participant twice: records without a national number, records that
// share a national number, or records with the same name, first name and
// birth date. The list stays closed until the user chooses one; each choice
// has its own default report. The participant file and the schools
// attended follow the chosen row.

#include "Frmdubbelepersoonbasis.h"

class TVWODubbeleCursistForm : public TDubbelePersoonBasisForm
{
    QUMO_FORM_CLASS(TVWODubbeleCursistForm)
public:
    explicit TVWODubbeleCursistForm(QWidget* parent = nullptr);
    ~TVWODubbeleCursistForm() override;

protected:
    void DescribeFields(TDataSet& dataSet) override;
};
