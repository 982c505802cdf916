#pragma once
// The deliveries through a card reader ("Leveringen|Groepsgewijs|Aanmaak via
// kaartlezer"): the registrations of one card reader in a time span become
// delivery lines of one article in a delivery book. The user sets the
// parameters, job 219 prepares the persons with their counts and totals
// ("&Voorbereiden", the page "Overzicht"), and "&Start aanmaak" makes the
// lines and reports what the server did (the notes per person on the page
// "Meldingen"). The delivery books come from the selection browse
// ToDetailboekSelCardForm.

#include "books/Frmodetailboek.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The delivery books of the card-reader deliveries.
class ToDetailboekSelCardForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelCardForm)
public:
    explicit ToDetailboekSelCardForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

class TLevCardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLevCardForm)
public:
    enum TPagina
    {
        pAanmaak = 0,
        pOverzicht = 1,
        pMeldingen = 2
    };

    explicit TLevCardForm(QWidget* parent = nullptr);

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    QString TypeIden() const { return FTypeIden; }
    QString ActiviteitType() const { return FActiviteitType; }
    // The list of persons is prepared and open.
    bool Voorbereid() const;
    // The person overview of the book's identification type.
    TQumoClientDataSet* Overzicht() const;

    // "&Voorbereiden", "&Start aanmaak" and "&Annuleren" as their buttons
    // run them.
    void Voorbereiden();
    void StartAanmaak();
    void Annuleren();

    TQumoClientDataSet* CDSKaartlezers = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSArtikelenDoelgroep = nullptr;
    TQumoClientDataSet* CDSArtikelenAlle = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSActiviteiten = nullptr;
    TQumoClientDataSet* CDSRegimes = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoClientDataSet* CDSLaatsteLevering = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSResultaat = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* LUKaartlezer = nullptr;
    QLabel* LBKaartlezer = nullptr;
    QDateEdit* DEVanaf = nullptr;
    QDateEdit* DETot = nullptr;
    QLineEdit* EDVanafTijd = nullptr;
    QLineEdit* EDTotTijd = nullptr;
    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QLabel* LBRekeningperiode = nullptr;
    TQumoLookupEdit* LUArtikel = nullptr;
    QLabel* LBArtikel = nullptr;
    TQumoLookupEdit* LUInstelling1 = nullptr;
    TQumoLookupEdit* LUActiviteit = nullptr;
    QLabel* LBActiviteit = nullptr;
    TQumoLookupEdit* LUInstelling2 = nullptr;
    TQumoLookupEdit* LURegime = nullptr;
    QLabel* LBRegime = nullptr;
    QComboBox* CBRegistratie = nullptr;
    QComboBox* CBDubbels = nullptr;
    QPushButton* BTVoorbereiden = nullptr;
    QPushButton* BTStart = nullptr;
    QPushButton* BTAnnuleren = nullptr;
    TQumoDBgrid* GROverzicht = nullptr;
    QPlainTextEdit* MEMeldingen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void DetailboekGekozen();
    void RekeningGekozen();
    void LaadArtikelen();
    void LaadParameters(TQumoClientDataSet* rijen, TQumoLookupEdit* lookup, qint64 instelling, const QString& type);
    void ZetRegimeControls();
    bool Afgesloten();
    bool LaatsteLeveringAanvaard();
    void VulJobData();
    void ZetParameters(bool aan);
    void SluitOverzicht();
    void Aanmaken();
    void WerkBij();
    TQumoClientDataSet* Artikelen() const;

    int FJobId = -1;
    QVariantList FJobData;
    qint64 FBoekWaarde = -1;
    QString FTypeIden;
    qint64 FDoelgroepA = -1;
    QString FActiviteitType = QStringLiteral("LAVC");
    qint64 FBewaardBoek = -1, FBewaardRekening = -1, FBewaardArtikel = -1;
    qint64 FBewaardInstelling1 = -1, FBewaardInstelling2 = -1;
    bool FGetoond = false;
    QList<QWidget*> FParameters;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
};
