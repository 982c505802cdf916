#pragma once
// The family of an arts-school pupil ("DKO LL Steekkaart Gezin"): father and
// mother with their names, profession, nationality, civil status, mobile,
// e-mail and address (the father's list holds the official and his own
// addresses, the mother's the official and hers), the number of children
// and of older and younger ones, the family's bank account and the links to
// brothers and sisters who are pupils in the database. The guardian and the
// family's other data show as they are; the pupils' card edits them.
//
// Opened with the pupil as master (LL_ID): from the arts-school pupil lists'
// link "Gezin", from the mobile-number check and from the pupil search.

#include "Frmleerlinggezinbase.h"

class TField;

class TDKOLeerlingGezinForm : public TLeerlingGezinBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingGezinForm)
public:
    explicit TDKOLeerlingGezinForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
    void BindFields(TDataSet& dataSet) override;
    // The siblings and the parents' address lists print beside the family.
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void BuildControls();
    static void ControleEmail(TField& field);
};
