#pragma once
// The processing of the entered attendances of adult-education classes: the
// class job screen of adult education (institution, period, "Voorbereiden"
// lists the classes, all ticked) running server job 315 once per ticked
// class with the options under "Aanpassen": "Aantal gevolgde uren (voor
// BEV)" (4) and "Alleen lessen tellen die vallen voor datum" (8, with the
// date beside it). "Uitvoeren" needs at least one option.

#include "Frmvwoklasjobexecutor.h"

class QCheckBox;
class TQumoDBDateEdit;

class TVWOVerwerkVWOAfwezighedenForm : public TVWOKlasJobExecutorForm
{
    QUMO_FORM_CLASS(TVWOVerwerkVWOAfwezighedenForm)
public:
    explicit TVWOVerwerkVWOAfwezighedenForm(QWidget* parent = nullptr);

    // The sum of the bits of the ticked options.
    int Opties() const;

    void MakeJobData(QVariant& jobData) override;
    int GetJobtype() override;
    bool AllowExecute() override;

    QCheckBox* CBGevolgdeUren() const { return FCBGevolgdeUren; }
    QCheckBox* CBTotDatum() const { return FCBTotDatum; }
    TQumoDBDateEdit* DETotDatum() const { return FDETotDatum; }

private:
    void OptiesChanged();

    QCheckBox* FCBGevolgdeUren = nullptr;
    QCheckBox* FCBTotDatum = nullptr;
    TQumoDBDateEdit* FDETotDatum = nullptr;
};
