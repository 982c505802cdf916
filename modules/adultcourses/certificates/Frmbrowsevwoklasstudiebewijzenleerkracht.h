#pragma once
// The classes of the period that the logged-in teacher teaches, the list
// above the award and the print of study certificates per teacher.

#include "Frmbrowsevwoklas.h"

class TBrowseVWOKlasStudiebewijzenLeerkrachtForm : public TBrowseVWOKlasForm
{
    QUMO_FORM_CLASS(TBrowseVWOKlasStudiebewijzenLeerkrachtForm)
public:
    explicit TBrowseVWOKlasStudiebewijzenLeerkrachtForm(QWidget* parent = nullptr);

    // The institution of the current row: IS_CODE - SC_INSTELLINGSNUMMER -
    // IS_NAAMGEBRUIKER.
    QString RecordOmschrijving() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    // After the period dates: "U_ID" is the logged-in user.
    void DoBeforeOpen() override;
};
