#pragma once
// The messages the exchange with the CIPAL financial package left in its
// log (TfCipalMessagesForm, "Extra|Meldingen export en import Cipal"),
// read-only, for a range of days: "Vanaf datum" yesterday and "Tot datum"
// today when the screen is made, read again with "&Ophalen". Each message
// shows its kind and the document it concerns as texts of their own.

#include "widgets/Qumodbform.h"

class QDateEdit;
class QPushButton;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;

class TfCipalMessagesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfCipalMessagesForm)
public:
    explicit TfCipalMessagesForm(QWidget* parent = nullptr);

    // The kind's text for a CDL_TYPE value.
    static QString TypeTekst(const QString& type);

    // "&Ophalen": the messages of the chosen days, read again.
    void Ophalen();

    TQumoClientDataSet* CDSSelCommLog = nullptr;
    QDateEdit* EDVanafDatum = nullptr;
    QDateEdit* EDTotDatum = nullptr;
    QPushButton* BOphalen = nullptr;
    TQumoDBgrid* GRMeldingen = nullptr;

protected:
    void InitDataModule() override;

private:
    static void BerekenVelden(TDataSet& dataSet);
};
