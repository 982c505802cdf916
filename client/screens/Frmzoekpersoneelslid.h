#pragma once
// Finds a staff member by name, first name and birth date or year ("Zoek
// personeelslid"), for the billing master data:
//
//     TZoekPersoneelslidForm form(this);
//     form.fNaam = naam;
//     if (form.ShowModal() == mrOk && form.ZfPS_ID != -1)
//         Use(form.ZfPS_ID, form.ZfStraat, form.ZfPostnr, form.ZfGemeente);
//
// The list comes from the named query "ZoekPersoneelslid": one row per
// staff member with his official address. OK on an empty list gives
// ZfPS_ID -1 and leaves the other results as they were.

#include "basescreens_export.h"
#include "Frmzoeknaambase.h"

#include <QDate>
#include <QString>

class BASESCREENS_EXPORT TZoekPersoneelslidForm : public TZoekNaamBaseForm
{
    QUMO_FORM_CLASS(TZoekPersoneelslidForm)
public:
    explicit TZoekPersoneelslidForm(QWidget* parent = nullptr);
    ~TZoekPersoneelslidForm() override;

    // Runs the search (the name the original screen gives it).
    void SearchPersoneelslid() { Search(); }

    int ZfPS_ID = -1;
    QString ZfNaam;
    QString ZfVoornaam;
    QString ZfPS_Code;
    QDate ZfGeboortedatum;
    // Street, number and box.
    QString ZfStraat;
    QString ZfPostnr;
    QString ZfGemeente;
    QString ZfNaamSort;
    QString ZfVoornaamSort;

protected:
    void TakeResults(TDataSet& row) override;
    void NoResults() override;
};
