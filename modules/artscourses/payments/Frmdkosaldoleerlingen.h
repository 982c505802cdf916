#pragma once
// "DKO leerlingen met saldo": a member of the arts-school pupil lists with
// the pupils of the school whose enrolment on the work date still owes
// ("&Positief saldo") or paid too much ("&Negatief saldo"), with what is
// due, what was paid and the balance ("DSPDKOBrowseSaldoLeerlingen"). Each
// box reopens the list.

#include "Frmdkoleerlingen.h"

class QCheckBox;

class TDKOSaldoLeerlingenForm : public TDKOLeerlingenForm
{
    QUMO_FORM_CLASS(TDKOSaldoLeerlingenForm)
public:
    explicit TDKOSaldoLeerlingenForm(QWidget* parent = nullptr);

    QCheckBox* CBPositief() const { return FPositief; }
    QCheckBox* CBNegatief() const { return FNegatief; }

protected:
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void SaldoGewijzigd();

    QCheckBox* FPositief = nullptr;
    QCheckBox* FNegatief = nullptr;
};
