#pragma once
// The two choices the HVN screens ask before they send a placement change
// to HVN: the refusal of a placement (its type and conclusion date) and a
// new placement status (with its assignment or stop date). The caller
// fills the public members before showing the dialog modally and reads
// the choice after OK (result 1):
//
//     TVWOPlaatsingsWeigeringDialoog dialoog(this);
//     dialoog.FDSType = DSWeigeringTypes;          // a "VWPW" code list
//     dialoog.FConclusieDatum = QDate::currentDate();
//     dialoog.SetAantalAanmeldingen(2);
//     if (dialoog.exec() == 1) ... dialoog.FTypeWeigering, dialoog.FConclusieDatum

#include "widgets/Qumodlg.h"

#include <QDate>

class QLabel;
class QPushButton;
class QShowEvent;
class TDataSource;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;

class TVWOPlaatsingsWeigeringDialoog : public TQumoDlg
{
public:
    explicit TVWOPlaatsingsWeigeringDialoog(QWidget* parent = nullptr);

    // The refusal types (P_ID, P_CODE, P_OMSCHRIJVING).
    TDataSource* FDSType = nullptr;
    // The default conclusion date; after OK the chosen one.
    QDate FConclusieDatum;
    // The registration date the conclusion may not precede (none: no check).
    QDate FAanmeldDatum;
    // After OK: the chosen type's id.
    int FTypeWeigering = -1;
    // The list's default entry (-1: none); it, and the list's "?" entry, is
    // no choice.
    int FStandaardType = -1;

    void SetAantalAanmeldingen(int aantal);
    int AantalAanmeldingen() const { return FAantal; }

    TQumoCustomLookupEdit* Type() const { return FType; }
    TQumoDBDateEdit* Datum() const { return FDatum; }
    QLabel* Aantal() const { return FAantalLabel; }
    QPushButton* BOK() const { return FOK; }
    // Enables OK: a date and a type are chosen, not the default entry.
    void UpdateOK();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKClick();

    TQumoCustomLookupEdit* FType = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QLabel* FAantalLabel = nullptr;
    QPushButton* FOK = nullptr;
    int FAantal = 0;
};

class TVWOPlaatsingsStatusDialoog : public TQumoDlg
{
public:
    explicit TVWOPlaatsingsStatusDialoog(QWidget* parent = nullptr);

    // The statuses to choose from (P_ID, P_CODE, P_OMSCHRIJVING).
    TDataSource* FDSStatus = nullptr;
    // The reservation date of the placement, shown for reference.
    QDate FReservatieDatum;
    // The status the placement has now: choosing it again changes nothing.
    int FHuidigeStatus = -1;
    // After OK: the date and the chosen status's id.
    QDate FToewijzingsDatum;
    int FStatus = -1;

    void SetAantalPlaatsingen(int aantal);
    int AantalPlaatsingen() const { return FAantal; }

    TQumoCustomLookupEdit* Status() const { return FStatusEdit; }
    TQumoDBDateEdit* Datum() const { return FDatum; }
    QLabel* DatumLabel() const { return FDatumLabel; }
    QLabel* Aantal() const { return FAantalLabel; }
    QLabel* Reservatie() const { return FReservatieLabel; }
    QPushButton* BOK() const { return FOK; }
    // The chosen status's code; empty when none is chosen.
    QString StatusCode() const;
    // The date label and OK as the chosen status asks.
    void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKClick();

    TQumoCustomLookupEdit* FStatusEdit = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QLabel* FDatumLabel = nullptr;
    QLabel* FAantalLabel = nullptr;
    QLabel* FReservatieLabel = nullptr;
    QPushButton* FOK = nullptr;
    int FAantal = 0;
};
