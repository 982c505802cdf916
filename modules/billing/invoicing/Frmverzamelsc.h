#pragma once
// Collective invoicing from deliveries (TVerzamelSCForm, "Facturen/
// creditnota's|Voorbereiding facturen vanuit leveringen"): the deliveries of
// a delivery book over a range of months become one new document per
// identification in an invoice or credit-note book, numbered on from the
// proposed first number. A selective run picks groups and identifications
// first (job 202, pages "Groepen" and "Identificaties"); the server makes
// the documents (job 203). The new documents then go out as chosen in
// "Afdruk": prepared for printing (job 200), printed or previewed, the
// electronic ones mailed or sent through POM, or each exported to a PDF.

#include "criteria/Groepselectie.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TQumoMassMailer;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVerzamelSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVerzamelSCForm)
public:
    explicit TVerzamelSCForm(QWidget* parent = nullptr);

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const QVariantList& JobData2() const { return FJobData2; }
    bool Vergrendeld() const { return FVergrendeld; }
    bool Opladen() const { return FOpladen; }
    // The six conditions of "Start verwerking".
    bool StartToegelaten() const;
    // The message line's text for the books' target groups.
    QString Melding() const;
    // "Start verwerking".
    void StartVerwerking();
    // The period lock of the new documents; raises its text when locked.
    void CheckVergrendeling();
    // The proposal of the first number.
    void LaatsteDocument();
    // The output of the documents DocVanaf to DocTot - 1 as "Afdruk" says.
    void Afdruk();
    // The report's condition on the prepared rows now.
    QString RapportFilter() const;
    // The report parameters as the print gets them.
    QStringList AfdrukParameters();
    const QVariantList& JobData3() const { return FJobData3; }
    qint64 DocVanaf() const { return FDocVanaf; }
    qint64 DocTot() const { return FDocTot; }
    // The mailer the screen sends with (tests replace its transport).
    TQumoMassMailer& Mailer() { return *FMailer; }
    bool Bezig() const;

    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSVan = nullptr;
    TQumoClientDataSet* CDSNaar = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSLaatste = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;
    TQumoClientDataSet* CDSGroepen2 = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;
    // The output: the ids of the new documents, their print rows (the
    // electronic ones, all of them, and those the report prints with their
    // lines), the target book's mail texts and what the POM run reads.
    TQumoClientDataSet* CDSSelIds = nullptr;
    TQumoClientDataSet* CDSElektr = nullptr;
    TQumoClientDataSet* CDSSelectFact = nullptr;
    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;
    TQumoClientDataSet* CDSMailteksten = nullptr;
    TQumoClientDataSet* CDSCommDoc = nullptr;
    TQumoClientDataSet* CDSCommDocPS = nullptr;
    TQumoClientDataSet* CDSMandaten = nullptr;
    TQumoClientDataSet* CDSPomParentSender = nullptr;
    TQumoClientDataSet* CDSPomToegang = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* LUVanDetailboek = nullptr;
    QLabel* LBVanDetailboek = nullptr;
    QLineEdit* EDJaarVan = nullptr;
    QLineEdit* EDMaandVan = nullptr;
    QLineEdit* EDJaarTot = nullptr;
    QLineEdit* EDMaandTot = nullptr;
    TQumoLookupEdit* LUNaarDetailboek = nullptr;
    QLabel* LBNaarDetailboek = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QDateEdit* DEDatum = nullptr;
    QLineEdit* EDEersteDocument = nullptr;
    QComboBox* CBVolgorde = nullptr;
    QComboBox* CBSelectief = nullptr;
    TQumoLookupEdit* LUCriteria = nullptr;
    QLabel* LBCriteria = nullptr;
    QDateEdit* DEVervaldatum = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QCheckBox* CBHuidige = nullptr;
    QComboBox* CBAfdruk = nullptr;
    QCheckBox* CBElektronisch = nullptr;
    QLabel* LBMap = nullptr;
    QLineEdit* EDMap = nullptr;
    QProgressBar* PBExport = nullptr;
    QWidget* PNVersturen = nullptr;
    QProgressBar* PBVerzenden = nullptr;
    QLabel* LBMelding = nullptr;
    QLabel* LBUitleg = nullptr;
    QAction* AStart = nullptr;
    QPushButton* BTStart = nullptr;
    TQumoDBgrid* GRGroepen = nullptr;
    QLabel* LBAantalGroepen = nullptr;
    QPushButton* BTGroepenAlles = nullptr;
    QPushButton* BTGroepenNiets = nullptr;
    QPushButton* BTStartGroepen = nullptr;
    TQumoDBgrid* GRIdentificaties = nullptr;
    TQumoLookupEdit* LUOverzicht = nullptr;
    QLabel* LBAantalIdentificaties = nullptr;
    QPushButton* BTIdenAlles = nullptr;
    QPushButton* BTIdenNiets = nullptr;
    QPushButton* BTStartIdentificaties = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void LijstenLaden();
    void VanGekozen();
    void NaarGekozen();
    void BerekenVervaldatum();
    void SchooljaarGewijzigd();
    void RekeningGekozen();
    void SelectiefGewijzigd();
    void PaginaGetoond(int index);
    void LaadGroepen();
    void GroepGewijzigd(TDataSet& groep);
    void HuidigeGeklikt();
    void CriteriumGewijzigd();
    void ResetSelectie();
    void ZetAlles(TQumoClientDataSet* dataSet, bool aan);
    void PasToe();
    void WerkBij();
    QString DossierVeld(const char* field) const;
    Groepselectie::TVoorwaarden Voorwaarden() const;
    bool DoelgroepenIden() const;
    bool DoelgroepenArt() const;
    void AfdrukGewijzigd();
    void ToonElektronisch();
    bool MailToegestaan();
    bool PomStap() const;
    QList<qint64> NieuweIds();
    void PomJob(int mode);
    void Mailen();
    void PomVerzenden();
    void ExportPdf();

    Groepselectie::TRijen FRijen;
    int FJobId = -1;
    QVariantList FJobData, FJobData2;
    bool FGetoond = false;
    bool FOpladen = false;
    bool FGroepenGewijzigd = false;
    bool FVergrendeld = false;
    bool FBezigMetGroep = false;
    QDate FDatum;

    qint64 FVanId = -1;
    int FVanType = 0;
    qint64 FVanDoelgroepI = -1, FVanDoelgroepA = -1;
    QString FVanTypeIden;
    qint64 FNaarId = -1;
    int FNaarType = 0;
    qint64 FNaarDoelgroepI = -1, FNaarDoelgroepA = -1;
    QString FNaarTypeIden;
    int FKengetal = 0;
    QString FTypeTerm;
    int FDagen = 0, FMaanden = 0;
    QString FSavTypeIden;
    qint64 FRekeningPeriodeId = -1;

    // The target book as its documents print and go out.
    QString FNaarTypeTekst, FNameWrp, FElektronisch, FSalesPurch;
    int FDecPrice = 2, FDecQty = 2;
    QString FPrintPrice, FPrintReduction, FPrintDate, FOverschrijving;
    QString FBankrekening, FIban, FBic;
    QString FCreditor, FCreditorStreet, FCreditorTown;
    QString FMailTitel, FMailInhoud;
    int FPomSender = 0;

    std::unique_ptr<TQumoMassMailer> FMailer;
    QVariantList FJobData3;
    QString FFormulier;
    int FVorigeAfdruk = 0;
    bool FAfdrukBezig = false;
    qint64 FDocVanaf = 0, FDocTot = 0;
    bool FExportBezig = false;
    bool FPomBezig = false;
    qint64 FExportRij = 0;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
};
