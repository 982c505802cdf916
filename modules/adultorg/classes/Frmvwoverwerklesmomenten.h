#pragma once
// The processing of the lesson moments of many classes: the class job
// screen of adult education (institution, period, "Voorbereiden" lists the
// classes) running server job 316 once per ticked class with the option
// bits of its check boxes: 1 "Lesmomenten tot volgende datum gebruiken"
// (with the date beside it, usable only while the lesson periods are
// counted), 2 "Aantal lestijden tellen", 4 "Registratiemoment berekenen",
// 8 "Lestijden afstandsonderwijs berekenen" (hidden) and 16 "Lesdagen
// berekenen". "Uitvoeren" needs one of the computing options and, with the
// date box ticked, a date.

#include "Frmvwoklasjobexecutor.h"

class QCheckBox;
class TQumoDBDateEdit;

class TVWOVerwerkLesmomentenForm : public TVWOKlasJobExecutorForm
{
    QUMO_FORM_CLASS(TVWOVerwerkLesmomentenForm)
public:
    explicit TVWOVerwerkLesmomentenForm(QWidget* parent = nullptr);

    // The sum of the bits of the ticked boxes.
    int Opties() const;

    void MakeJobData(QVariant& jobData) override;
    int GetJobtype() override;
    bool AllowExecute() override;

    QCheckBox* CBTotDatum() const { return FCBTotDatum; }
    QCheckBox* CBLestijden() const { return FCBLestijden; }
    QCheckBox* CBRegistratiemoment() const { return FCBRegistratiemoment; }
    QCheckBox* CBAfstand() const { return FCBAfstand; }
    QCheckBox* CBLesdagen() const { return FCBLesdagen; }
    TQumoDBDateEdit* DETotDatum() const { return FDETotDatum; }

private:
    void OptiesChanged();

    QCheckBox* FCBTotDatum = nullptr;
    QCheckBox* FCBLestijden = nullptr;
    QCheckBox* FCBRegistratiemoment = nullptr;
    QCheckBox* FCBAfstand = nullptr;
    QCheckBox* FCBLesdagen = nullptr;
    TQumoDBDateEdit* FDETotDatum = nullptr;
};
