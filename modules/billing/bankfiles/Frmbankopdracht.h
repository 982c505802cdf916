#pragma once
// What the bank-file screens of a book share (TBetOpdrachtForm for payment
// orders, TDomicilSepaForm for SEPA direct debits), opened under the list
// of invoice and financial books: the invoice book and its period, the
// account period, the financial book whose account pays or collects and
// where the batch may be booked with its next document, the print after
// processing and the file; a result tab whose rows the user ticks; the
// file's folder, the choices and the print kept between sessions. The
// screens build their tabs from these rows in their own order and add
// what only they have.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QString>

#include <functional>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBankopdrachtForm : public TQumoDBForm
{
public:
    // The choices of "Boeken in financieel" and "Afdruk na verwerking".
    enum { cJa = 0, cNee = 1 };
    enum { cOpPrinter = 0, cOpScherm = 1, cGeenAfdruk = 2 };

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* CDetailboek = nullptr;
    QLineEdit* EJaarFrom = nullptr;
    QLineEdit* EMaandFrom = nullptr;
    QLineEdit* EJaarTo = nullptr;
    QLineEdit* EMaandTo = nullptr;
    QLineEdit* ESchooljaar = nullptr;
    TQumoLookupEdit* CRekening = nullptr;
    TQumoLookupEdit* CFinancieelboek = nullptr;
    QLabel* LDBankrekening = nullptr;
    QComboBox* CFinancieel = nullptr;
    QLineEdit* EJaar = nullptr;
    QLineEdit* EMaand = nullptr;
    QLineEdit* EDocument = nullptr;
    QComboBox* CAfdruk = nullptr;
    QLineEdit* EBestand = nullptr;
    QLabel* LDBoodschap = nullptr;
    QPushButton* BVoorbereid = nullptr;

    TQumoDBgrid* GRResultaat = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;

    TQumoClientDataSet* CDSResultaat = nullptr;
    TDataSource* DSResultaat = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSFinLast = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;

    int JobId() const { return FJobId; }
    QString Bestand() const { return FBestand; }
    QString BankrekeningIBAN() const { return FIban; }
    QString BIC() const { return FBic; }
    QString ExportMap() const { return FExportMap; }
    // The batch name and the number of payable rows of the last file.
    QString Uniek() const { return FUniek; }
    int TelDetail() const { return FTelDetail; }

    // The next document of the financial book in the chosen month.
    void LaatsteDocument();
    // The choice of "Afdruk na verwerking".
    void Afdruk();
    // The account of a financial book: the compact IBAN before the first
    // blank and the BIC after it.
    static void SplitsRekening(const QString& account, QString& iban, QString& bic);

protected:
    struct TInstellingen
    {
        const char* Sectie;     // the settings section
        const char* Rapport;    // the list printed after processing
        int Financieel;         // "Boeken in financieel" without a setting
        int Afdruk;             // "Afdruk na verwerking" without a setting
        bool ExportMapVoorkeur; // an unsaved folder reads as the export folder
    };

    TBankopdrachtForm(QWidget* parent, const TInstellingen& instellingen);

    // The rows of "Algemeen", each added to the form where the screen puts
    // them: the invoice book with the period, the account period with the
    // financial book and its booking, the print with the file and
    // "Voorbereiding".
    QFormLayout* BouwAlgemeen();
    // CDSResultaat on `provider` (its rows ticked, never added or removed,
    // titled by `naOpenen`) and DSResultaat.
    void MaakResultaat(const QString& provider, std::function<void(TDataSet&)> naOpenen);
    void VoegFactuurboekToe(QFormLayout* form, const QString& label);
    void VoegFinancieelToe(QFormLayout* form);
    void VoegBestandToe(QFormLayout* form);
    // The tab "Resultaat" with the grid and the selection buttons; the row
    // of buttons is returned for the screen's own buttons, after a label
    // with the number of rows.
    QHBoxLayout* BouwResultaat(const QString& telling, QLabel* teller);

    // The first time shown (false after): the job and the period of the
    // work date's school year.
    bool EersteKeerGetoond();
    // The list's first invoice book of the type and its first financial
    // book, with the next document and the state of "Voorbereiding".
    void KiesEersteBoeken(int factuurboekType);

    // What the screen does when a choice changes: whether "Voorbereiding"
    // may run; the financial booking chosen or not; the books read (the
    // invoice book's further fields, the financial book's, nullptr when no
    // book is chosen).
    virtual void WerkBij() = 0;
    virtual void FinancieelGekozen() = 0;
    virtual void FactuurboekGelezen(const TDataSet& boeken) { Q_UNUSED(boeken); }
    virtual void FinancieelboekGelezen(const TDataSet* boeken) { Q_UNUSED(boeken); }
    virtual void ZetBestandsnaam() = 0;
    // Drops the prepared rows (a pending edit and the job's rows).
    virtual void Vernieuw() = 0;

    // Saves the ticks of the result.
    void PasToe();
    // The chosen month of the financial book lies at or before its last
    // closed one: said, and true.
    bool FinancieelAfgesloten();
    QDate Vandaag() const;
    bool Boeken() const;
    // The books, periods, booking document and file are filled in.
    bool AlgemeenIngevuld() const;
    // Why the chosen financial book cannot pay or collect (not a financial
    // book, no account); empty when it can.
    QString FinancieelMelding() const;

    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QString ListReportFilter(const QString& reportName) const override;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
    int FJobId = 0;
    QString FBestand;
    QString FExportMap;
    bool FGetoond = false;
    bool FVoorbereidMogelijk = false;

    qint64 FFactuurboekId = -1;
    int FFactuurboekType = 0;
    QString FFactuurboekCode;
    QString FTypeIden;
    qint64 FFinancieelboekId = -1;
    int FFinancieelboekType = 0;
    QString FFinancieelboekCode;
    QString FIban;
    QString FBic;
    QString FUniek;
    int FTelDetail = 0;

private:
    void BoekenGeopend();
    void FactuurboekGekozen();
    void FinancieelboekGekozen();

    TInstellingen FInstellingen;
    QString FGelezenMap;
};
