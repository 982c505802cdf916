#pragma once
// Asks the date and school community of a seniority calculation ("Bereken
// anciënniteiten"): the date is the end of a school year (typed, or chosen
// from the school years), the school community limits TADD and permanent
// appointment (none: every one).

#include "widgets/Qumoform.h"

#include <QDate>

class QComboBox;
class QLabel;
class QPushButton;
class TDataSet;

class TAncienniteitParamsForm : public TQumoForm
{
    QUMO_FORM_CLASS(TAncienniteitParamsForm)
public:
    explicit TAncienniteitParamsForm(QWidget* parent = nullptr);
    ~TAncienniteitParamsForm() override;

    // The school years (SJ_GELDIGTOT, SJ_OMSCHRIJVING, SJ_GELDIGEXT) and the
    // school communities (SG_ID, SG_NUMMER, SG_NAAMGEBRUIKER) offered.
    void SetSchooljaren(TDataSet& schooljaren);
    void SetScholengemeenschappen(TDataSet& scholengemeenschappen);
    void SetDatumText(const QString& text);

    // An invalid date when the text is none.
    QDate Datum() const;
    // 0 when none was chosen.
    int TheSG() const { return FTheSG; }

    QComboBox* CBDatum() const { return FDatum; }
    QComboBox* CBSG() const { return FSG; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    void DatumChanged();

    QComboBox* FDatum = nullptr;
    QLabel* FDatumExt = nullptr;
    QComboBox* FSG = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
    int FTheSG = 0;
};
