#pragma once
// The childcare fiscal attest (TOpvangForm, "Afdruk|Fiscaal attest opvang"):
// the detail books of a main group that hold the care invoices and their
// payments, the period and options of the attests, the control lists and
// attests printed from job 223, one attest entered by hand, the attests
// mailed as PDF files to the payers, and the tax administration's file of
// 281.86 fiches with the list of fiches that failed.

#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class QCheckBox;
class TDataSource;
class TField;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoMassMailer;

class TOpvangForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOpvangForm)
public:
    explicit TOpvangForm(QWidget* parent = nullptr);
    // Out of line: the mass mailer's class is only declared here.
    ~TOpvangForm() override;

    enum TPagina { pgDetailboeken, pgSelecties, pgOverzicht, pgVak1, pgVak2, pgManueel, pgBelcotax, pgErrors };

    // The maximum day rate of a care-parameter text in cents ("15,70" 1570).
    static int MaxDagtariefInCent(const QString& text);
    // The action of job 223 for a report name (a Belcotax run never gets 6).
    static int ActieVoorRapport(const QString& reportName, bool manueel);
    // The proposal for the Belcotax file for the income year, in the folder
    // of the current name (the export folder when it is empty); empty when
    // the user chose a name of his own.
    static QString BestandsnaamVoorstel(const QString& current, int jaar, const QString& exportFolder);

    int JobId() const { return FJobId; }
    qint64 Hoofdgroep() const { return FHoofdgroep; }
    const QVariantList& JobData() const { return FJobData; }
    const QString& MaxDagtarief() const { return FMaxDagtarief; }
    const QString& Titel() const { return FTitel; }
    int Kind() const { return FKind; }
    const QStringList& Errors() const { return FErrors; }
    TQumoMassMailer& Mailer() { return *FMailer; }
    // The parameters a report gets.
    QStringList AfdrukParameters(const QString& reportName);

    // The checks of a print, a mail or a Belcotax run; false at the first
    // that fails (shown, its page active and its control focused).
    bool Controles();
    bool TestPeriode();
    bool TestManueel(const QString& naam);
    bool TestDetailboek();
    void VulJobData(const QString& naam, bool belcotax);
    void VoorbereidenMail();
    void Verzenden();
    void AnnulerenMail();
    void MaakBelcotax();
    void BewaarErrors();
    void VulAfzender();
    void BoekenLijst();
    void KiesKind(int id);
    // The tick of the mail overview's current row, and of all its rows.
    void SelecteerRij(bool aan);
    void SelecteerAlles(bool aan);
    bool IsGeselecteerd() const;

    TQumoClientDataSet* CDSBoeken = nullptr;
    TQumoClientDataSet* CDSAfgepunt = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSParameters = nullptr;
    TQumoClientDataSet* CDSInrichtendeMacht = nullptr;
    TQumoClientDataSet* CDSFiche = nullptr;
    TQumoClientDataSet* CDSKind = nullptr;
    TQumoClientDataSet* CDSMail = nullptr;
    TQumoClientDataSet* CDSAttest = nullptr;
    TQumoClientDataSet* CDSLijnen = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GRBoeken = nullptr;
    QLineEdit* EVanJaar = nullptr;
    QLineEdit* EVanMaand = nullptr;
    QLineEdit* ETotJaar = nullptr;
    QLineEdit* ETotMaand = nullptr;
    QDateEdit* DEAfdruk = nullptr;
    QLineEdit* EPos[6] = {};
    QComboBox* CBOpenstaand = nullptr;
    QComboBox* CBMaxLeeftijd = nullptr;
    QComboBox* CBManueel = nullptr;
    QComboBox* CBAfdrukAttest = nullptr;
    QLineEdit* ECode = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QPushButton* BZoek = nullptr;
    QCheckBox* CBGemiddeld = nullptr;
    QLineEdit* EGemiddeld = nullptr;
    QCheckBox* CBMaximum = nullptr;
    QLineEdit* EMaximum = nullptr;
    QCheckBox* CBOokAfdrukken = nullptr;
    QPushButton* BVoorbereiden = nullptr;
    TQumoDBgrid* GRMail = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
    QPushButton* BVerzenden = nullptr;
    QPushButton* BAnnuleren = nullptr;
    QProgressBar* PBMail = nullptr;
    // Page "Gegevens vak I".
    QLineEdit* EOpvang[6] = {};
    QComboBox* CBErkenning = nullptr;
    QDateEdit* DEGeldigVan = nullptr;
    QDateEdit* DEGeldigTot = nullptr;
    QLineEdit* ECertificering[6] = {};
    // Page "Gegevens vak II".
    QLineEdit* EPlaats = nullptr;
    QDateEdit* DEHandtekening = nullptr;
    QLineEdit* ENaamGemachtigde = nullptr;
    QLineEdit* EHoedanigheid = nullptr;
    // Page "Manuele ingave periodes".
    QLineEdit* ECode2 = nullptr;
    QLineEdit* EVoornaam2 = nullptr;
    QPushButton* BZoek2 = nullptr;
    QLineEdit* ETotaal = nullptr;
    QDateEdit* DEVan[4] = {};
    QDateEdit* DETot[4] = {};
    QLineEdit* EDagen[4] = {};
    QLineEdit* EDagtarief[4] = {};
    QLineEdit* EOntvangen[4] = {};
    // Page "Belcotax XML fiche 281.86".
    QSpinBox* SEInkomstenjaar = nullptr;
    QLineEdit* EBestandsnaam = nullptr;
    QLineEdit* EAfdelingsnummer = nullptr;
    QLineEdit* EAfzender[10] = {};
    QCheckBox* CBUitDatabase = nullptr;
    QPushButton* BMaakXml = nullptr;
    // Page "Belcotax XML: errors".
    QListWidget* LBErrors = nullptr;
    QLineEdit* EErrorBestand = nullptr;
    QPushButton* BBewaar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void MasterGewijzigd(TDataSource& source, TField* field);
    void ManueelGewijzigd();
    void CheckBoxRegels();
    void ToonBelcotaxPaginas();
    void InkomstenjaarGewijzigd();
    void ZoekKind();
    void CodeVerlaten(QLineEdit* edit);
    void ZetKind(int id, const QString& naam, const QString& voornaam, const QString& naamSort);
    bool Faal(const QString& message, int page, QWidget* focus);
    bool TestBedrag(QCheckBox* box, QLineEdit* edit, const QString& naam, bool gemiddeld);
    void SchoonJob(int actie);
    void ActieUpdate();
    QString ExportMap() const;
    void LaadAfzenderUitInstellingen();

    int FJobId = -1;
    qint64 FHoofdgroep = -1;
    QString FHoofdgroepCode;
    QVariantList FJobData;
    int FKind = -1;
    QString FKindNaamSort;
    QString FMaxDagtarief;
    QString FTitel;
    QStringList FErrors;
    QString FAfzenderInstellingen[10];
    bool FGetoond = false;
    bool FOverzichtOpen = false;
    QString FRapport;
    // The overview rows (J_ID) ticked for mailing.
    QSet<qint64> FGeselecteerd;
    std::unique_ptr<TQumoMassMailer> FMailer;
    // The main group list: another record there brings its books.
    TDataSourceWatch FMasterBron;
};
