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

#include "printing/Boekmaildeel.h"
#include "printing/Frmprintdoccsc.h"

class TMailDocCSCForm : public TBoekMailDeel<TPrintDocCSCForm>
{
    QUMO_FORM_CLASS(TMailDocCSCForm)
public:
    explicit TMailDocCSCForm(QWidget* parent = nullptr);

    // "&Voorbereiden": the checks, job 200 and the overview; false when refused.
    bool Voorbereiden() override;
    bool APrepareUpdate() const override;
    // "Verzenden".
    void Verzenden() override;
    void SelecteerAlles(bool aan) override;
    bool Bezig() const override;

    // What the POM run reads: one document, the creditor's mandates, POM's
    // connection settings and the credentials of the book's sender.
    TQumoClientDataSet* CDSCommDoc = nullptr;
    TQumoClientDataSet* CDSCommDocPS = nullptr;
    TQumoClientDataSet* CDSMandaten = nullptr;
    TQumoClientDataSet* CDSPomParentSender = nullptr;
    TQumoClientDataSet* CDSPomToegang = nullptr;
    QCheckBox* CBLettertypes = nullptr;
    QCheckBox* CBViaMail = nullptr;
    QCheckBox* CBViaPom = nullptr;

protected:
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BoekGekozen() override;
    void DoJob();
    void OverzichtNaOpenen() override;
    void PomQR(int mode);
    void Sendmail();
    // The POM run of the ticked rows (TPomVerzending).
    void SendPom();

    int FPomSenderID = 0;
    bool FPomBezig = false;
};
