#pragma once
// Asks a begin and an end date ("Opdrachten binnen periode"); OK needs
// both, the begin not after the end.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QDate>

class QPushButton;
class TQumoDBDateEdit;

class BASESCREENS_EXPORT TDateRangeForm : public TQumoForm
{
    QUMO_FORM_CLASS(TDateRangeForm)
public:
    explicit TDateRangeForm(QWidget* parent = nullptr);
    ~TDateRangeForm() override;

    // 0 the begin date, 1 the end date; another index reads a null date and
    // writes nothing.
    QDate GetDatum(int index) const;
    void SetDatum(int index, const QDate& value);

    TQumoDBDateEdit* EDBegindatum() const { return FBegin; }
    TQumoDBDateEdit* EDEinddatum() const { return FEinde; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    void UpdateOK();

private:
    TQumoDBDateEdit* FBegin = nullptr;
    TQumoDBDateEdit* FEinde = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
