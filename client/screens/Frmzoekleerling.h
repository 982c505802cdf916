#pragma once
// Finds a pupil by name, first name, birth date or year and pupil id ("Zoek
// leerling"), for the billing screens:
//
//     TZoekLeerlingForm form(this);
//     form.fNaam = naam;
//     if (form.ShowModal() == mrOk && form.ZfLL_ID != -1)
//         Use(form.ZfLL_ID, form.ZfLastendrager);
//
// The list comes from the named query "ZoekLeerling": one row per pupil
// with the official address, parents and payer. An id is checked as typed
// (a whole number of 0 or more, blanks allowed only in front) before
// anything is searched; the edit then loses its blanks. The payer result is
// the payer field, else "father - mother" when the mother's name is given,
// else the father's name.

#include "basescreens_export.h"
#include "Frmzoeknaambase.h"

#include <QDate>
#include <QString>

class BASESCREENS_EXPORT TZoekLeerlingForm : public TZoekNaamBaseForm
{
    QUMO_FORM_CLASS(TZoekLeerlingForm)
public:
    explicit TZoekLeerlingForm(QWidget* parent = nullptr);
    ~TZoekLeerlingForm() override;

    bool CriteriaGiven() const override;
    QLineEdit* EID() const { return FID; }

    int ZfLL_ID = -1;
    QString ZfNaam;
    QString ZfVoornaam;
    QDate ZfGeboortedatum;
    // Street, number and box.
    QString ZfStraat;
    QString ZfPostnr;
    QString ZfGemeente;
    QString ZfLastendrager;
    QString ZfNaamSort;
    QString ZfVoornaamSort;

protected:
    void CheckCriteria() override;
    void SetSearchParams(TQumoClientDataSet& dataSet) override;
    void TakeResults(TDataSet& row) override;
    void NoResults() override;

private:
    QLineEdit* FID = nullptr;
    int FCheckedID = -1;
};
