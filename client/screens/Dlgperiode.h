#pragma once
// Asks a period "van" - "tot" ("Geef een periode in"), checked when the
// user confirms:
//
//     QDate van = ..., tot = ...;
//     if (GetPeriodeDatums(van, tot, true)) ...

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QDate>

class QPushButton;
class TQumoDBDateEdit;

class BASESCREENS_EXPORT TPeriodeDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TPeriodeDialog)
public:
    explicit TPeriodeDialog(QWidget* parent = nullptr);
    ~TPeriodeDialog() override;

    // 0 the from date, 1 the to date; another index reads a null date and
    // writes nothing.
    QDate GetD(int index) const;
    void SetD(int index, const QDate& value);
    // Equal dates refused too.
    bool Strict() const { return FStrict; }
    void SetStrict(bool value) { FStrict = value; }
    // The checks of "&OK", in order; raises the client error of the first
    // that fails.
    void CheckPeriode() const;

    TQumoDBDateEdit* EDVan() const { return FVan; }
    TQumoDBDateEdit* EDTot() const { return FTot; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
    bool FStrict = false;
};

// Asks the period; true (and both dates written back) on OK.
BASESCREENS_EXPORT bool GetPeriodeDatums(QDate& van, QDate& tot, bool strict);
