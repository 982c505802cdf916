#pragma once
// The reminders of open documents (TOpenFactForm, "Afdruk|Aanmaningen"):
// the invoices and credit notes of the sales side that are not (fully)
// paid, by school year, account period, due date and criterion, narrowed
// to groups and identifications on a selective run (job 202, pages
// "Groepen" and "Identificaties"), listed by job 212 on "Resultaten". From
// the ticked rows it prints the overviews, each document again as a
// reminder (job 200), a reminder per identification (with an IBAN
// transfer form) or mails every addressee one reminder of all its open
// documents. Opening the book list warns about payments that point to no
// document.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;

class TOpenFactForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOpenFactForm)
public:
    explicit TOpenFactForm(QWidget* parent = nullptr);
    // Owns: the mass mailer.
    ~TOpenFactForm() override;

    // What a book chosen in one of the two look-ups brings.
    struct TBoek
    {
        qint64 Id = 0;
        int Type = 0;
        qint64 Doelgroep = -1;
        QString Code;
        QString TypeIden;
        QString NameWrp;
        QString Overschrijving;
        int DecPrice = 2;
        int DecQty = 2;
        QString PrintPrice, PrintReduction, PrintDate;
        QString Bankrekening, Bic, Iban;
        QString Creditor, CreditorStreet, CreditorTown;
        QString SalesPurch;
        int PomSender = 0;
    };

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const QVariantList& JobData2() const { return FJobData2; }
    const QVariantList& JobData3() const { return FJobData3; }
    bool Opladen() const { return FOpladen; }
    bool RefreshIden() const { return FRefreshIden; }
    bool RefreshResultaat() const { return FRefreshResultaat; }
    bool MeldingConfirmed() const { return FMeldingConfirmed; }
    bool MailenActive() const { return FMailenActive; }
    bool MailJobInitialized() const { return FMailJobInitialized; }
    const QString& SavTypeIden() const { return FSavTypeIden; }
    const TBoek& Factuurboek() const { return FFac; }
    const TBoek& Creditboek() const { return FCrd; }
    // The book values the prints use now.
    const TBoek& Werkwaarden() const { return FWerk; }
    const QString& Formulier() const { return FFormulier; }
    const QString& TypeDetailboek() const { return FTypeDetailboek; }

    bool TestDetailboek();
    void WijzigingDoelgroep();
    void OpbouwGroepen();
    void SelectieSchermen();
    void VeldSelectief();
    void Vernieuw();
    void OpenstaandeBetalingen();
    void InitValues();
    // Builds the result when a criterion changed since it was built.
    void VulSelectie(int doelgroep);
    void TResultaatShow();
    // The rules the screen keeps while it is idle.
    void ActieUpdate();
    // "Mail aanmaning".
    void SendMail();
    void SelecteerAlles(TQumoClientDataSet* dataSet, bool aan);
    // The parameters a report gets.
    QStringList AfdrukParameters(const QString& reportName);
    // The mailer the screen sends with (tests replace its transport).
    TQumoMassMailer& Mailer() { return *FMailer; }

    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSBoeken = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;
    TQumoClientDataSet* CDSGroepen2 = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;
    TQumoClientDataSet* CDSResultaat = nullptr;
    TQumoClientDataSet* CDSAfgepunt = nullptr;
    // What the prints read: the reminders per identification and the
    // documents job 200 prepared with their lines.
    TQumoClientDataSet* CDSRappelIden = nullptr;
    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* LUFactuurboek = nullptr;
    TQumoLookupEdit* LUCreditboek = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QComboBox* CBVervaldatum = nullptr;
    QLabel* LBVan = nullptr;
    QDateEdit* DEVan = nullptr;
    QLabel* LBTot = nullptr;
    QDateEdit* DETot = nullptr;
    QComboBox* CBDocumentenVan = nullptr;
    QComboBox* CBSelectief = nullptr;
    QDateEdit* DEAfdruk = nullptr;
    QComboBox* CBVolgorde = nullptr;
    TQumoLookupEdit* LUMededeling = nullptr;
    QLabel* LBCriteria = nullptr;
    TQumoLookupEdit* LUCriteria = nullptr;
    QComboBox* CBBetaalplan = nullptr;
    QLineEdit* EDDetaillijnen = nullptr;
    TQumoDBgrid* GRGroepen = nullptr;
    QLabel* LBAantalGroepen = nullptr;
    QPushButton* BTGroepenAlles = nullptr;
    QPushButton* BTGroepenNiets = nullptr;
    TQumoDBgrid* GRIdentificaties = nullptr;
    TQumoLookupEdit* LUOverzicht = nullptr;
    QLabel* LBAantalIdentificaties = nullptr;
    QPushButton* BTIdenAlles = nullptr;
    QPushButton* BTIdenNiets = nullptr;
    TQumoDBgrid* GRResultaat = nullptr;
    QLabel* LBDetaillijnen = nullptr;
    QPushButton* BTResultaatAlles = nullptr;
    QPushButton* BTResultaatNiets = nullptr;
    QPushButton* BTMail = nullptr;
    QProgressBar* PBMail = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void KiesStandaardBoeken();
    void BoekGekozen(bool factuur);
    void BoekVerlaten(bool factuur);
    void SchooljaarGewijzigd();
    void DocumentenVanGewijzigd();
    void PaginaGetoond(int index);
    void GroepGewijzigd(TDataSet& groep);
    void PasToe();
    void Verwijder();
    bool VoorAfdruk(const QString& reportName);
    void KopieerWerkwaarden(const TBoek& boek);
    qint64 Doelgroep() const;
    QString DossierVeld(const char* field);
    void ToonAantal();

    int FJobId = -1;
    QVariantList FJobData, FJobData2, FJobData3;
    bool FGetoond = false;
    bool FOpladen = false;
    bool FRefreshIden = false;
    bool FRefreshResultaat = true;
    bool FMeldingConfirmed = false;
    bool FMailenActive = false;
    bool FMailJobInitialized = false;
    bool FBezigMetGroepen = false;
    QString FSavTypeIden;
    TBoek FFac, FCrd, FWerk;
    QString FMailTitel, FMailInhoud;
    QString FFormulier;
    QString FTypeDetailboek = QStringLiteral("5");
    // The report being printed.
    QString FRapport;

    std::unique_ptr<TQumoMassMailer> FMailer;
    TDataSetEventHook FBoekenBron{&TDataSet::AfterOpen};
};
