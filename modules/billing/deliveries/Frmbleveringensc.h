#pragma once
// The horizontal entry of deliveries ("Leveringen|Groepsgewijs|Horizontale
// ingave en wijziging"): a wizard of six pages over one delivery book and
// account period. Groups and identifications are chosen through job 202,
// articles through job 217; job 218 prepares the current quantities of the
// chosen dates as one deliveries stream (Bleveringen.h, in base64 in the
// stream row's J_MEMO), the grid shows one row per identification and one
// column per date and article, and "Verwerken" sends the changed stream
// back through the same job. The delivery books come from the selection
// browse ToDetailboekSelLevBLeveringenForm; the preference page
// TBLeveringenSCPrefsFrame keeps the switch that hides weekend days.

#include "books/Frmodetailboek.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Settingsframe.h"

#include "db/Db.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDrawGrid;
class TQumoLookupEdit;

namespace Bleveringen {
class TIdentificatie;
class TLeveringen;
} // namespace Bleveringen

namespace Frmbleveringensc {

// Saturday and Sunday columns get width 0 (settings key "Weekend-dagen
// weglaten"); false until the screen restored it.
extern bool bWEWeglaten;

// How a quantity cell is coloured by the pupil's two half-day codes.
enum class TAanwezigheid
{
    Normaal,
    Zalm, // "H", "H1", "HL" or "L" on a half day
    Rood  // not both halves present or on leave: no delivery
};
TAanwezigheid Aanwezigheid(const QString& voormiddag, const QString& namiddag);

// A date as the column headers show it: the day, "/" and the month with
// two digits (5/03).
QString Datumtekst(const QDate& datum);

} // namespace Frmbleveringensc

// The delivery books of the horizontal entry; its link "Aanmaak" opens it.
class ToDetailboekSelLevBLeveringenForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelLevBLeveringenForm)
public:
    explicit ToDetailboekSelLevBLeveringenForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

class TBLeveringenSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBLeveringenSCForm)
public:
    enum TPagina
    {
        pDetailboeken = 0,
        pGroepen = 1,
        pIdentificaties = 2,
        pArtikelen = 3,
        pDatum = 4,
        pIngave = 5
    };

    explicit TBLeveringenSCForm(QWidget* parent = nullptr);

    TSettingsFrameClass SettingsFrameClass() const override;

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const QVariantList& JobData2() const { return FJobData2; }
    const QVariantList& JobData3() const { return FJobData3; }
    QString TypeIden() const { return FTypeIden; }
    bool GroepenGeladen() const { return FGroepenGeladen; }
    int Pagina() const;
    int AantalArtikelen() const { return FAantalArtikelen; }
    int AantalIdentificaties() const { return FAantalIdentificaties; }
    int AantalDatums() const { return FAantalDatums; }
    Bleveringen::TLeveringen& Leveringen() const { return *FLeveringen; }

    // "Volgen&de", "V&orige", "Ver&werken", "&Annuleren" and the default
    // value as their buttons run them.
    void Volgende();
    void Vorige();
    void Verwerken();
    void Annuleren();
    void Standaardwaarde();

    // The grid's cells: the text of a cell, the article and date of a
    // quantity column, and whether a cell takes the editor.
    QString Celtekst(int col, int row) const;
    int ArtikelVan(int col) const;
    QDate DatumVan(int col) const;
    bool Bewerkbaar(int col, int row) const;
    Frmbleveringensc::TAanwezigheid Kleur(int col, int row) const;
    // A typed quantity as the editor hands it (refuses what is no number).
    void ZetAantal(int col, int row, const QString& text);
    // The cell the Enter key goes to from (col, row).
    void VolgendeCel(int& col, int& row) const;

    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSArtikellijsten = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;
    TQumoClientDataSet* CDSArtikelen = nullptr;
    TQumoClientDataSet* CDSLeveringen = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;

    QStackedWidget* PCMain = nullptr;
    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QLabel* LBRekeningperiode = nullptr;
    TQumoLookupEdit* LUCriteria = nullptr;
    QLabel* LBIngeschreven = nullptr;
    QComboBox* CBIngeschreven = nullptr;
    TQumoDBgrid* GRGroepen = nullptr;
    QLabel* LBAantalGroepen = nullptr;
    QPushButton* BTGroepenAlles = nullptr;
    QPushButton* BTGroepenNiets = nullptr;
    TQumoDBgrid* GRIdentificaties = nullptr;
    QLabel* LBAantalIdentificaties = nullptr;
    QPushButton* BTIdenAlles = nullptr;
    QPushButton* BTIdenNiets = nullptr;
    TQumoDBgrid* GRArtikelen = nullptr;
    QLabel* LBAantalArtikelen = nullptr;
    TQumoLookupEdit* LULijstArtikelen = nullptr;
    QPushButton* BTArtikelenAlles = nullptr;
    QPushButton* BTArtikelenNiets = nullptr;
    QDateEdit* DEVanaf = nullptr;
    QDateEdit* DETot = nullptr;
    QComboBox* CBVolgordeArtikelen = nullptr;
    QComboBox* CBEnter = nullptr;
    QComboBox* CBCodeGroep = nullptr;
    QComboBox* CBCodeLeerling = nullptr;
    QComboBox* CBSortering = nullptr;
    TQumoDrawGrid* GAantallen = nullptr;
    QAction* AStandaard = nullptr;
    QPushButton* BTStandaard = nullptr;
    QCheckBox* CBAanwezigheden = nullptr;
    QPushButton* BTVorige = nullptr;
    QPushButton* BTVolgende = nullptr;
    QPushButton* BTAnnuleren = nullptr;
    QPushButton* BTVerwerken = nullptr;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void DetailboekGekozen();
    void SchooljaarGewijzigd();
    void RekeningVerlaten();
    void Initialiseren(bool heropenen);
    void CriteriaGewijzigd();
    void PaginaGetoond(int pagina);
    void ToonGroepen();
    void ToonIdentificaties();
    void ToonArtikelen();
    void ToonDatum();
    void TIngaveShow();
    void GroepGewijzigd(TDataSet& groep);
    void PasToe(TQumoClientDataSet* rijen);
    void Heropen(TQumoClientDataSet* rijen, int typeRecord);
    void LaadSlot();
    void VulIngave(bool alsTekst);
    void BouwGrid();
    void ZetAanwezigheden();
    void TekenCel(QPainter& painter, int col, int row, const QRect& rect);
    bool GridToets(QKeyEvent& event);
    void WerkBij();
    bool DoelgroepenIden() const;
    Bleveringen::TIdentificatie* Identificatie(int row) const;
    TQumoClientDataSet* PaginaRijen() const;

    int FJobId = -1;
    QVariantList FJobData, FJobData2, FJobData3;
    QDate FWerkdatum;
    QString FTypeIden = QStringLiteral("L");
    qint64 FBoekId = -1;
    int FBoekNummer = 0;
    QString FTypeDetailboek;
    qint64 FDoelgroepI = -1, FDoelgroepA = -1;
    qint64 FVorigeLijst = -1;
    bool FGroepenGeladen = false;
    bool FIdenHerladen = false;
    int FSlotJaar = 0, FSlotMaand = 0;
    bool FGetoond = false;
    bool FBezigMetGroepen = false;
    std::unique_ptr<Bleveringen::TLeveringen> FLeveringen;
    int FAantalArtikelen = 0;
    int FAantalIdentificaties = 0;
    int FAantalDatums = 0;
    // The texts of the identification and article rows by J_ID, read when
    // the grid is built.
    QHash<int, QStringList> FIdenTeksten;
    QHash<int, QStringList> FArtikelTeksten;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
};

// The preference page: the switch that hides weekend days.
class TBLeveringenSCPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TBLeveringenSCPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBWEWeglaten = nullptr;
};

// The question before quantities 0 become the default value 1.
class TLevStandWaardeInvullenForm : public TQumoDlg
{
public:
    explicit TLevStandWaardeInvullenForm(QWidget* parent = nullptr);

    QLabel* LBTekst = nullptr;
};
