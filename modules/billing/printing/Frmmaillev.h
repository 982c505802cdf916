#pragma once
// The mailing of the delivery overviews per account period (TMailLevForm,
// "Afdruk|Mailen leveringen"): the choice of the overview's print, prepared
// by job 309, then one row per identification with the addresses its mail
// preferences allow (addresses the e-mail check refuses drawn red); each
// ticked row gets one mail with its own overview as a PDF. Only the
// delivery books that send electronic documents can be chosen.

#include "printing/Frmprintlev.h"

#include "comn/Idlist.h"
#include "messaging/Testmailmessenger.h"

#include <memory>

class QProgressBar;
class QPushButton;
class QTabWidget;
class TQumoDBgrid;
class TQumoMassMailer;

class TMailLevForm : public TPrintLevForm
{
    QUMO_FORM_CLASS(TMailLevForm)
public:
    explicit TMailLevForm(QWidget* parent = nullptr);
    // Owns: the mass mailer and the address test.
    ~TMailLevForm() override;

    // "&Voorbereiden": the checks, job 309 and the overview; false when refused.
    bool Voorbereiden();
    bool APrepareUpdate() const;
    // "Verzenden".
    void Verzenden();
    void SelecteerAlles(bool aan);
    // "Annuleren" and the end of every run: back to the choice.
    void InitForm();
    bool Bezig() const;
    TQumoMassMailer& Mailer() { return *FMailer; }
    TIDList& Gekozen() { return FGekozen; }
    const QString& Formulier() const { return FFormulier; }

    TQumoClientDataSet* CDSOverzicht = nullptr;
    TQumoClientDataSet* CDSMailteksten = nullptr;
    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GROverzicht = nullptr;
    QDateEdit* EDDatumMail = nullptr;
    QCheckBox* CBHuidige = nullptr;
    QPushButton* BTVoorbereiden = nullptr;
    QPushButton* BTVerzenden = nullptr;
    QPushButton* BTAlles = nullptr;
    QPushButton* BTNiets = nullptr;
    QPushButton* BTAnnuleren = nullptr;
    QProgressBar* PBVerzenden = nullptr;

protected:
    bool CanClose() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString AfdrukId() const override;

private:
    void BoekGekozen();
    void BerekenRij(TDataSet& ds);
    void OverzichtNaOpenen();
    void Sendmail();
    void WerkBij();

    std::unique_ptr<TQumoMassMailer> FMailer;
    TTestMailMessenger FTestSender;
    TListedRecipients FTestRecipients;
    TIDList FGekozen;
    QString FFormulier;
    QString FMailTitel, FMailInhoud;
    QString FNameWrp, FOverschrijving;
};
