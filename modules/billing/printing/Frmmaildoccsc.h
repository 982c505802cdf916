#pragma once
// The mailing of a book's invoices or credit notes (TMailDocCSCForm,
// "Afdruk|Mailen facturen"): the same choice as the print, prepared by job
// 200, then an overview of the prepared documents with their addressees
// (addresses the e-mail check refuses drawn red); the ticked documents go
// out one mail each with the document as a PDF. A book with a POM sender and
// bucket sends through POM instead: each document as a PDF placed in the
// book's bucket, and one report of the run handed over to POM. The
// program's own POM transport cannot reach the service: such a run is
// refused before anything is made.

#include "printing/Frmprintdoccsc.h"

#include "comn/Idlist.h"
#include "messaging/Testmailmessenger.h"

#include <memory>

class QTabWidget;
class TQumoDBgrid;
class TQumoMassMailer;

class TMailDocCSCForm : public TPrintDocCSCForm
{
    QUMO_FORM_CLASS(TMailDocCSCForm)
public:
    explicit TMailDocCSCForm(QWidget* parent = nullptr);
    // Owns: the mass mailer and the address test.
    ~TMailDocCSCForm() override;

    // "&Voorbereiden": the checks, job 200 and the overview; false when refused.
    bool Voorbereiden();
    bool APrepareUpdate() const;
    // "Verzenden".
    void Verzenden();
    void SelecteerAlles(bool aan);
    // "Annuleren" and the end of every run: back to the choice.
    void InitForm();
    bool Bezig() const;
    // The mailer the screen sends with (tests replace its transport).
    TQumoMassMailer& Mailer() { return *FMailer; }
    TIDList& Gekozen() { return FGekozen; }

    TQumoClientDataSet* CDSOverzicht = nullptr;
    TQumoClientDataSet* CDSMailteksten = nullptr;
    // What the POM run reads: one document, the creditor's mandates, POM's
    // connection settings and the credentials of the book's sender.
    TQumoClientDataSet* CDSCommDoc = nullptr;
    TQumoClientDataSet* CDSCommDocPS = nullptr;
    TQumoClientDataSet* CDSMandaten = nullptr;
    TQumoClientDataSet* CDSPomParentSender = nullptr;
    TQumoClientDataSet* CDSPomToegang = nullptr;
    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GROverzicht = nullptr;
    QCheckBox* CBLettertypes = nullptr;
    QCheckBox* CBViaMail = nullptr;
    QCheckBox* CBViaPom = nullptr;
    QPushButton* BTVoorbereiden = nullptr;
    QPushButton* BTVerzenden = nullptr;
    QPushButton* BTAlles = nullptr;
    QPushButton* BTNiets = nullptr;
    QPushButton* BTAnnuleren = nullptr;
    QProgressBar* PBVerzenden = nullptr;

protected:
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BoekGekozen();
    void DoJob();
    void OverzichtNaOpenen();
    void PomQR(int mode);
    void Sendmail();
    // The POM run of the ticked rows (TPomVerzending).
    void SendPom();
    void WerkBij();

    std::unique_ptr<TQumoMassMailer> FMailer;
    TTestMailMessenger FTestSender;
    TListedRecipients FTestRecipients;
    TIDList FGekozen;
    QString FMailTitel, FMailInhoud;
    int FPomSenderID = 0;
    bool FPomBezig = false;
};
