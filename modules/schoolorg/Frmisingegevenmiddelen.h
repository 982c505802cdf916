#pragma once
// The means an institution entered in earlier school years, read only: a
// school year is chosen, the work date's day and month are moved into it
// and the codes valid then are read; the two kinds as on the entry screen.

#include "widgets/Qumodbform.h"

#include <QDate>

class QGroupBox;
class QLabel;
class QRadioButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TISIngegevenMiddelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TISIngegevenMiddelenForm)
public:
    explicit TISIngegevenMiddelenForm(QWidget* parent = nullptr);
    ~TISIngegevenMiddelenForm() override;

    // The work date, the school year to start on and the institution.
    void Init(const QDate& datum, int sjID, int isID);

    // The date moved into the school year of that code (the next calendar
    // year for the months before September).
    static QDate DatumInSchooljaar(const QDate& datum, int schooljaar);

    TQumoClientDataSet* CDSMiddelen() const { return FCDSMiddelen; }
    TQumoClientDataSet* CDSCodes() const { return FCDSCodes; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QRadioButton* RBPraktischeVakken() const { return FRBPraktischeVakken; }
    QGroupBox* GBOverdracht() const { return FGBOverdracht; }
    QDate CodeDatum() const { return FCodeDatum; }
    // The texts of the current line, by label name.
    QString Waarde(const char* labelName) const;

private:
    void SchooljaarChanged();
    void ShowValues();

    QDate FDatum;
    QDate FCodeDatum;
    int FISID = -1;
    TQumoClientDataSet* FCDSMiddelen = nullptr;
    TQumoClientDataSet* FCDSCodes = nullptr;
    TQumoClientDataSet* FCDSOverdrachtCodes = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QRadioButton* FRBAangewend = nullptr;
    QRadioButton* FRBPraktischeVakken = nullptr;
    QGroupBox* FGBOverdracht = nullptr;
};
