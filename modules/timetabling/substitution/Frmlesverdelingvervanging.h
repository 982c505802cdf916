#pragma once
// The substitutions of one teaching-load line: who replaces its staff member, from when to when, for how many weekly hours; from a substitution the line's weekly timetable entries in its period can be cut and given to the substitute (server job 403).
//
// The screen opens as the link "Vervangingen" of the substitution overview,
// whose selected line is its master; the overview hands it its staff list
// (FPersData), whose LT_ID, BeginJaar and EindJaar the screen's own staff
// list takes.

#include "widgets/Qumodbform.h"

class QAction;
class TQumoDBgrid;
class TQumoLookupEdit;

class Tlesverdelingvervangingform : public TQumoDBForm
{
    QUMO_FORM_CLASS(Tlesverdelingvervangingform)
public:
    explicit Tlesverdelingvervangingform(QWidget* parent = nullptr);
    ~Tlesverdelingvervangingform() override;

    // The staff data of the opening screen; the next screen made takes the
    // pending one (the overview sets it before the link's screen is made,
    // since the master opens the datasets at once).
    void SetPersData(TQumoClientDataSet* data) { FPersData = data; }
    static void SetVolgendePersData(TQumoClientDataSet* data);

    TQumoClientDataSet* CDSLesverdelingVervanging = nullptr;
    TQumoClientDataSet* CDSSelectPersoneel = nullptr;
    TQumoClientDataSet* CDSLookupPersoneel = nullptr;
    TQumoClientDataSet* CDSUurroosterVervanging = nullptr;

    // "Wijzig uurrooster".
    void WijzigUren();

private:
    void OpenPersoneel();
    void UpdateActies();

    TQumoClientDataSet* FPersData = nullptr;
    TDataSource* DSLesverdelingVervanging = nullptr;
    TDataSource* DSSelectPersoneel = nullptr;
    TDataSource* DSUurroosterVervanging = nullptr;
    TQumoDBgrid* GVervangingen = nullptr;
    TQumoLookupEdit* LUPersoneel = nullptr;
    QAction* AWijzigUren = nullptr;
};
