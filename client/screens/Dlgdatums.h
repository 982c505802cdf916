#pragma once
// Small dialogs that ask for dates:
//   - TDateTimeDialog: a date with a time of day ("Geef datum en tijd"), with
//     an optional check box; OK needs a date and a time other than 00:00;
//   - TPeriodeDialog and GetPeriodeDatums: a period "van" - "tot", checked
//     when the user confirms ("Geef een periode in");
//   - TDateRangeForm: a begin and end date ("Opdrachten binnen periode");
//     OK needs both, the begin not after the end.
//
//     QDate van = ..., tot = ...;
//     if (GetPeriodeDatums(van, tot, true)) ...

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QDate>
#include <QDateTime>

class QCheckBox;
class QPushButton;
class QTimeEdit;
class TQumoDBDateEdit;

class BASESCREENS_EXPORT TDateTimeDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TDateTimeDialog)
public:
    explicit TDateTimeDialog(QWidget* parent = nullptr);
    ~TDateTimeDialog() override;

    // The date plus the time of day; writing splits it over both boxes.
    QDateTime Tijdstip() const;
    void SetTijdstip(const QDateTime& value);
    bool GetVink() const;
    void SetVink(bool value);
    // The check box's caption; a text shows the box, an empty one hides it.
    QString VinkText() const;
    void SetVinkText(const QString& text);

    TQumoDBDateEdit* EDDatum() const { return FDatum; }
    QTimeEdit* EDTijd() const { return FTijd; }
    QCheckBox* CBVink() const { return FVink; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    void UpdateOK();

private:
    TQumoDBDateEdit* FDatum = nullptr;
    QTimeEdit* FTijd = nullptr;
    QCheckBox* FVink = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};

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
