#pragma once
// The study certificates of one stay of an adult-education participant, the
// tab "Studiebewijzen" of the participant lists. A certificate made or
// corrected by hand, its career line and the
// approval it gives that line, the prints with the institution's signer
// (the paper certificate marked printed), the signing of one certificate,
// the consultation in Davinci and its call history.
//
// A partial certificate (attest code "ATTEST" or "DEELCERT") certifies the
// module of one career line ("Loopbaan"); a full one names the career line
// or the training variant it was obtained with, for Davinci. A certificate
// cancelled by Davinci is never edited here.

#include "Dlgstudiebewijsondertekenaar.h"
#include "Qumodocsign.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QWidget;
class TDataSource;
class TField;
class TMakeWebservicecallDatamodule;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Vwogetuigschrift {
// The notifications of the signing dialog: its start and its end.
inline constexpr const char* DocSignSender = "TDigitaalTekenenDlg";
inline constexpr int DocSignStart = 1;
inline constexpr int DocSignEinde = 2;
} // namespace Vwogetuigschrift

class TVWOGetuigschriftForm : public TQumoDBForm, public IQumoDocSignParent
{
    QUMO_FORM_CLASS(TVWOGetuigschriftForm)
public:
    explicit TVWOGetuigschriftForm(QWidget* parent = nullptr);
    // Owns: the web-service-call module of the consultations.

    TQumoClientDataSet* CDSGetuigschriften() const { return FGetuigschriften; }
    TQumoClientDataSet* CDSCurriculum() const { return FCurriculum; }
    TQumoClientDataSet* CDSAttesten() const { return FAttesten; }
    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoLookupEdit* LULoopbaan() const { return FLoopbaan; }
    TQumoLookupEdit* LUBehaaldMet() const { return FBehaaldMet; }
    QWidget* Detail() const { return FDetail; }
    QAction* ActDavinciCommunicatie() const { return FDavinciCommunicatie; }
    QAction* ActRaadpleegDavinci() const { return FRaadpleegDavinci; }
    const TStudiebewijsOndertekenaar& Ondertekenaar() const { return FOndertekenaar; }
    int DSDID() const { return FDSDID; }
    int DATID() const { return FDATID; }

    // Whether the current certificate is partial.
    bool HuidigIsDeelattest() const;
    // "&Davinci communicatie" and "Raadpleeg Davinci".
    void DavinciCommunicatie();
    void RaadpleegDavinci();
    // The document type of a signed document of a report (its code).
    QString DocumentTypeCode(const QString& reportDefinition);

    // IDocSignParent
    QString GetDialogClass() override;
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    bool GetNeedNewPreviewOnTemplateSwitch() override;
    void SetCurrentDSDID(int id) override;
    void SetDocSignTemplateId(int id) override;
    // IQumoDocSignParent
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;

    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoAfterPrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BindFields(TDataSet& dataSet);
    void BerekenVelden(TDataSet& dataSet);
    void PasBewerkenAan();
    void AttestGewijzigd();
    void LoopbaanGewijzigd();
    void GetuigschriftBeforePost(TDataSet& dataSet);
    void ZetGoedkeuring(int loopbaan, bool goedgekeurd);
    void BepaalOndertekenaar();
    void ResetOndertekenaar();
    TMakeWebservicecallDatamodule* Webservicecalls();
    bool LocateAttest(qint64 id);
    QString AttestCode() const;
    void BijwerkenActies();

    TQumoClientDataSet* FGetuigschriften = nullptr;
    TDataSource* FDSGetuigschriften = nullptr;
    TQumoClientDataSet* FCurriculum = nullptr;
    TQumoClientDataSet* FAttesten = nullptr;
    TQumoClientDataSet* FVarianten = nullptr;
    TQumoClientDataSet* FBeslissingen = nullptr;
    TQumoClientDataSet* FMotiveringen = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
    TField* FLLID = nullptr;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;
    TQumoLookupEdit* FAttest = nullptr;
    TQumoLookupEdit* FLoopbaan = nullptr;
    TQumoLookupEdit* FBehaaldMet = nullptr;
    QWidget* FDetail = nullptr;
    QAction* FDavinciCommunicatie = nullptr;
    QAction* FRaadpleegDavinci = nullptr;
    TMakeWebservicecallDatamodule* FWSC = nullptr;
    TStudiebewijsOndertekenaar FOndertekenaar;
    int FDSDID = -1;
    int FDATID = -1;
    QString FRapport;
    bool FLoopbaanBezig = false;
};
