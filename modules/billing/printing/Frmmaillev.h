#pragma once
// The mailing of the delivery overviews per account period (TMailLevForm,
// "Afdruk|Mailen leveringen"): the choice of the overview's print, prepared
// by job 309, then one row per identification with the addresses its mail
// preferences allow (addresses the e-mail check refuses drawn red); each
// ticked row gets one mail with its own overview as a PDF. Only the
// delivery books that send electronic documents can be chosen.

#include "printing/Boekmaildeel.h"
#include "printing/Frmprintlev.h"

class TMailLevForm : public TBoekMailDeel<TPrintLevForm>
{
    QUMO_FORM_CLASS(TMailLevForm)
public:
    explicit TMailLevForm(QWidget* parent = nullptr);

    // "&Voorbereiden": the checks, job 309 and the overview; false when refused.
    bool Voorbereiden() override;
    bool APrepareUpdate() const override;
    // "Verzenden".
    void Verzenden() override;
    void SelecteerAlles(bool aan) override;
    const QString& Formulier() const { return FFormulier; }

    QDateEdit* EDDatumMail = nullptr;
    QCheckBox* CBHuidige = nullptr;

protected:
    bool CanClose() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString AfdrukId() const override;

private:
    void BoekGekozen() override;
    void BerekenRij(TDataSet& ds);
    void OverzichtNaOpenen() override;
    void Sendmail();

    QString FFormulier;
    QString FNameWrp, FOverschrijving;
};
