#pragma once
// The invoice search of the payment booking (TZoekFactuurForm), a modal
// dialog. Its caller fills it with its job id, the typed text ("name,mother or partner,P"), the book, the main
// group and the bank account of its financial book. "&Start" (or the page
// "Resultaat") runs job 270 under the caller's job id; the user ticks the
// invoices the payment settles and "&OK" writes the ticks into the job's
// rows, which the caller reads ("DSPZoekFactuur4") and cleans itself.

#include "widgets/Qumodbform.h"

#include "rtl/Currency.h"

#include <QVariantList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TZoekFactuurForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TZoekFactuurForm)
public:
    explicit TZoekFactuurForm(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    int fJobId = -1;
    QString fFactuur;
    qint64 fDB_ID = -1;
    qint64 fMG_ID = 0;
    qint64 fBankrekeningID = -1;

    const QVariantList& JobData() const { return FJobData; }
    // The amount range of "Bedrag factuur" and "% Afwijking" as shown.
    void BerekenBedragen();
    // Runs the search (when asked) and reads its rows.
    void TSResultaatShow();
    void BStartClick();
    void ButOKClick();
    void BAlleGroepenClick(bool aan);

    TQumoClientDataSet* CDSJobData = nullptr;
    TQumoClientDataSet* CDSDetailboekSel4 = nullptr;
    QTabWidget* PCMain = nullptr;
    QComboBox* CBOpenstaande = nullptr;
    QLineEdit* EDDocument = nullptr;
    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QLineEdit* EDJaarVanaf = nullptr;
    QLineEdit* EDMaandVanaf = nullptr;
    QLineEdit* EDJaarTot = nullptr;
    QLineEdit* EDMaandTot = nullptr;
    QLineEdit* EDBedrag = nullptr;
    QLineEdit* EDAfwijking = nullptr;
    QLabel* LBBedragen = nullptr;
    QLineEdit* EDPostnr = nullptr;
    QLineEdit* EDGemeente = nullptr;
    QLineEdit* EDStraat = nullptr;
    QLineEdit* EDNaam = nullptr;
    QLineEdit* EDVoornaam = nullptr;
    QLineEdit* EDMoeder = nullptr;
    QLineEdit* EDBankrekening = nullptr;
    QComboBox* CBHeropbouwen = nullptr;
    QComboBox* CBLeerlingen = nullptr;
    QComboBox* CBPersoneel = nullptr;
    QComboBox* CBCvo = nullptr;
    QComboBox* CBVwo = nullptr;
    QComboBox* CBDko = nullptr;
    QPushButton* BStart = nullptr;
    TQumoDBgrid* GRResultaat = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Currency Bedrag(const QLineEdit* edit) const;

    QVariantList FJobData;
    bool FGetoond = false;
};
