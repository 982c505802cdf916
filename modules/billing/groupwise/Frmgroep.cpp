/*
 * Drives the groupwise creation, deletion and change of detail lines from one screen; FTypePrg (0,
 * 1 or 2) chooses the mode and the derived forms only set it and their texts. The user picks a
 * book and period, ticks groups and identifications (job 202), enters article lines and inspects
 * the results that job 205 prepares, and StartVerwerking then runs that job for good. All rows
 * live on the server under FJobId. Flags delay the work: changing an input marks the groups,
 * identifications or results as outdated, and they are read again when their tab is next shown.
 * Closing cleans the rows of both jobs and the article lines.
 */
#include "groupwise/Frmgroep.h"
#include "bankfiles/Bankschermvelden.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "deliveries/Leveringkeuze.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cBoekenProvider = "DSPDetailboekenAfdruk";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cLaatsteProvider = "DSPDetLast2";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cCriteriaProvider = "DSPCriterias";
constexpr auto cRubriekenProvider = "DSPRubrieken";
constexpr auto cArtikelProvider = "DSPSelArtikel";
constexpr auto cArtikelProvider2 = "DSPSelArtikel2";
constexpr auto cTekstenProvider = "DSPTextInvoices";
constexpr auto cLijnTypesProvider = "ParmDropDown";
constexpr auto cArtikellijnenProvider = "DSPJBDet";
constexpr auto cResultatenProvider = "DSPJBRes";
constexpr int cJobSelectie = 202;
constexpr int cJobGroepsgewijs = 205;
// The article lines are job rows of no job type: cleaning job 205 keeps them.
constexpr int cJobArtikellijnen = 0;
// The record type keeps the two kinds of rows under the same job id apart: entered article lines
// and prepared results. It is a parameter of the data sets that read them, and NieuweLijn writes
// it in each new line.
constexpr int cRecordArtikel = 3;
constexpr int cRecordResultaat = 4;
constexpr auto cRekeningVergrendeld = "De gekozen rekeningperiode is vergrendeld, en kan dus niet worden gebruikt.\n"
                                      "De gekozen selectie wordt leeggemaakt.";
constexpr auto cWerkdatumGewijzigd = "Een voorwaarde met betrekking tot het ophalen van leerlingen is gewijzigd. "
                                     "Uw huidige selecties worden ongedaan gemaakt.";
constexpr auto cType6Omschrijving = "Omschrijving is niet van toepassing bij een type 6-lijn";
constexpr auto cOpgelet = "Opgelet : de velden vanaf Omschrijving bevatten de nieuwe inhouden. Wil ze alle nakijken.";

// A typed "." or "," becomes the decimal separator of the settings: in the
// edits it watches, and with a grid in the cell editors of its price,
// quantity and reduction columns.
class TDecimaalFilter : public QObject
{
public:
    // Without a grid the filter acts on each line edit it is installed on. With a grid it is meant
    // to be installed on the application, and InGrid then picks out the edits it may touch.
    explicit TDecimaalFilter(QObject* parent, TQumoDBgrid* grid = nullptr)
        : QObject(parent), FGrid(grid)
    {
    }

protected:
    // With "," as the separator, a typed "." is inserted as "," and the key is swallowed, or both
    // characters would appear. A key that already equals the separator goes the normal way, as
    // does any other text.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // An application-wide filter sees the keys of all widgets, so edits outside the grid must
        // be let through untouched here.
        if (!edit || (FGrid && !InGrid(edit)))
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const QChar separator = DefaultFormatSettings().DecimalSeparator;
        if ((text == QLatin1String(".") || text == QLatin1String(",")) && text.at(0) != separator) {
            edit->insert(QString(separator));
            return true;
        }
        return false;
    }

private:
    // The cell editors are children of the grid and don't tell which field they edit, so the
    // grid's current column decides. Other columns, such as the description, keep their points and
    // commas.
    bool InGrid(const QWidget* edit) const
    {
        if (!FGrid->isAncestorOf(edit))
            return false;
        const TField* field = FGrid->Model().ColumnField(FGrid->currentIndex().column());
        if (!field)
            return false;
        const QString naam = field->FieldName().toUpper();
        return naam == QLatin1String("JD_PRICE") || naam == QLatin1String("JD_QTY")
               || naam == QLatin1String("JD_REDUCTION");
    }

    TQumoDBgrid* FGrid;
};

using Velden::Edit;
using Velden::Paar;
using Velden::Knop;
using Velden::Datum;
using Velden::Keuze;

using Bankschermvelden::Getal;
using Groepselectie::Heropen;
using Leveringkeuze::IdOf;

// Tells whether a row has changes that still have to be posted. A closed data set counts as not
// being edited, so callers need no check of their own before posting.
bool Bewerkt(const TDataSet* dataSet)
{
    return dataSet->Active()
           && (dataSet->State() == TDataSetState::dsEdit || dataSet->State() == TDataSetState::dsInsert);
}

const char* const cLijnLabels[][2] = {{"TYPELIJN", "T"},
                                      {"ARTIKELCODE", "Artikel"},
                                      {"JD_QTY", "Aantal"},
                                      {"JD_PRICE", "Prijs"},
                                      {"JD_REDUCTION", "Korting"},
                                      {"JD_AMOUNT", "Totaal"},
                                      {"ARTIKELNAAM", "Omschrijving artikel"},
                                      {"JD_DESCRIPTION", "Omschrijving"},
                                      {"JD_SERIAL", "Volgorde"},
                                      {"JD_DETAILTYPE_FKP", "Type lijn"},
                                      {"ARTIKELGROEP_ID", "Rubriek"},
                                      {"CDD_ARTICLE_FK", "Artikel"},
                                      {"JD_TEXTINVOICE_FK", "Tekst"},
                                      {"J_DATE1", "Leveringsdatum"}};

// Shared by the article lines and the results. The labels use FindField, which lets a column be
// absent from one of the two; the formatted columns use FieldByName and must exist in both.
void LijnVelden(TDataSet& dataSet)
{
    for (const auto& [veld, label] : cLijnLabels)
        if (TField* f = dataSet.FindField(S(veld)))
            f->SetDisplayLabel(S(label));
    // Quantity and price show up to four decimals and none when they are zero; reduction and
    // amount below show exactly two.
    for (const char* veld : {"JD_QTY", "JD_PRICE"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S(",0.####"));
    for (const char* veld : {"JD_REDUCTION", "JD_AMOUNT"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
    dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "JD_DETAILTYPE_FKP", "ARTIKELGROEP_ID",
                        "CDD_ARTICLE_FK", "JD_TEXTINVOICE_FK"});
}

} // namespace

// Creates the data sets with their handlers first, then the tabs in the order that the page
// indexes stand for, and the connections last, so that filling the widgets here doesn't set off
// the handlers connected at the end. Nothing is read for the job yet: the job id is only fetched
// in showEvent.
TGroepForm::TGroepForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Groepsgewijze aanmaak documenten"));
    SetTabCaption(S("Aanmaak"));
    SetGroup(S("Groepsgewijze aanmaak documenten"));
    SetDefaultBrowserForm(S("ToDetailboekSelForm"));
    // The work date is taken once and kept. It proposes the period, and it is the reference date
    // for the selection and for both jobs.
    FDatum = Adminprefs::WerkDatum().date();

    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSADossier->SetReadOnly(true);
    // The screen's own rows are job rows: a change of them is no change of
    // the master's books, which would otherwise be read again.
    SetMainDataSource(CreateDataSource(CDSADossier));
    CDSBoeken = CreateClientDataSet(S(cBoekenProvider), S("CDSBoeken"));
    // A second data set on the same provider lets the copy panel choose a source book without
    // moving the row of the target book.
    CDSKopieBoeken = CreateClientDataSet(S(cBoekenProvider), S("CDSKopieBoeken"));
    for (TQumoClientDataSet* lijst : {CDSBoeken, CDSKopieBoeken}) {
        lijst->SetReadOnly(true);
        lijst->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"DB_CODE", "Code"}, {"DB_DESCRIPTION", "Omschrijving"}});
        };
    }
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
    CDSLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLaatste"));
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSRubrieken = CreateClientDataSet(S(cRubriekenProvider), S("CDSRubrieken"));
    CDSArtikelenDoelgroep = CreateClientDataSet(S(cArtikelProvider), S("CDSArtikelenDoelgroep"));
    CDSArtikelenAlle = CreateClientDataSet(S(cArtikelProvider2), S("CDSArtikelenAlle"));
    // The target group is -1 here, as in LaadArtikelen, for the list that isn't limited to the
    // book's target group.
    CDSArtikelenAlle->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(-1);
    CDSTeksten = CreateClientDataSet(S(cTekstenProvider), S("CDSTeksten"));
    CDSLijnTypes = CreateClientDataSet(S(cLijnTypesProvider), S("CDSLijnTypes"));
    CDSLijnTypes->ParamByName(S("P_TYPE"))->SetValue(S("DTPE"));
    for (TQumoClientDataSet* ds : {CDSRekeningen, CDSLaatste, CDSSlot, CDSCriteria, CDSRubrieken, CDSArtikelenDoelgroep,
                                   CDSArtikelenAlle, CDSTeksten, CDSLijnTypes})
        ds->SetReadOnly(true);

    FRijen = Groepselectie::MaakRijen(*this, [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SORTEERVOORNAAM", "Sorteervoornaam"},
                                  {"LB_KLASNUMMER", "Klasnummer"},
                                  {"AFWCODEVM", "afwcode VM"},
                                  {"AFWCODENM", "afwcode NM"}});
        dataSet.HideFields({"AFWCODEVM", "AFWCODENM", "AFWFLAGKLEUTERVM", "AFWFLAGKLEUTERNM"});
    });
    CDSGroepen = FRijen.Groepen;
    CDSGroepen2 = FRijen.Groepen2;
    CDSIdentificaties = FRijen.Identificaties;
    // A posted tick of a group goes to job 202 at once, which adapts the identifications on the
    // server.
    CDSGroepen->AfterPost = [this](TDataSet& dataSet) { GroepGewijzigd(dataSet); };
    CDSIdentificaties->AfterPost = [this](TDataSet&) { MarkeerResultaten(); };
    // A row without an identification is never chosen.
    CDSIdentificaties->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("ID_CODE"))->AsString().isEmpty() && dataSet.FieldByName(S("ID_ID"))->IsNull())
            throw EAbort();
    };

    CDSArtikellijnen = CreateClientDataSet(S(cArtikellijnenProvider), S("CDSArtikellijnen"));
    CDSArtikellijnen->SetIDField(S("J_ID"));
    CDSArtikellijnen->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordArtikel);
    CDSArtikellijnen->AfterOpen = [this](TDataSet& dataSet) {
        LijnVelden(dataSet);
        for (const char* veld : {"JD_SERIAL", "JD_DETAILTYPE_FKP", "ARTIKELGROEP_ID", "CDD_ARTICLE_FK", "JD_QTY",
                                 "JD_PRICE", "JD_REDUCTION"})
            dataSet.FieldByName(S(veld))->OnChange = [this](TField& field) { LijnGewijzigd(field); };
    };
    CDSArtikellijnen->OnNewRecord = [this](TDataSet& dataSet) { NieuweLijn(dataSet); };
    // Lines may only be added or removed while the article tab is shown. Elsewhere the silent
    // EAbort stops a grid or key action without a message. The same handler serves for deletion
    // below.
    CDSArtikellijnen->BeforeInsert = [this](TDataSet&) {
        if (PCMain->currentIndex() != pArtikelen)
            throw EAbort();
    };
    CDSArtikellijnen->BeforeDelete = CDSArtikellijnen->BeforeInsert;
    // The line count decides whether the start button is enabled, so posting and deleting update
    // the controls as well as marking the results.
    CDSArtikellijnen->AfterPost = [this](TDataSet&) {
        MarkeerResultaten();
        WerkBij();
    };
    CDSArtikellijnen->AfterDelete = CDSArtikellijnen->AfterPost;
    // The list of articles and the enabled edits belong to the current line, so both follow each
    // move to another line.
    CDSArtikellijnen->AfterScroll = [this](TDataSet&) {
        FilterArtikelen();
        ToonLijnRegels();
    };
    auto* lijnenBron = CreateDataSource(CDSArtikellijnen);

    CDSResultaten = CreateClientDataSet(S(cResultatenProvider), S("CDSResultaten"));
    CDSResultaten->SetIDField(S("J_ID"));
    CDSResultaten->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordResultaat);
    // Runs at each opening and reads FTypePrg then. Only the change mode shows the earlier amount,
    // description and message next to the new values, and only there is the delivery date locked.
    CDSResultaten->AfterOpen = [this](TDataSet& dataSet) {
        LijnVelden(dataSet);
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"IG_CODE", "Groep"},
                                  {"ID_NAME", "Naam"},
                                  {"RUBRIEK", "Rubriek"},
                                  {"ID_FIRSTNAME", "Voornaam"},
                                  {"ID_CODE", "Code"},
                                  {"LB_KLASNUMMER", "Klasnummer"},
                                  {"JD_ACCOUNT_FK", "Rekening"},
                                  {"J_TEXT1", "Boodschap"},
                                  {"J_CURRENCY5", "Vroeger bedrag"},
                                  {"J_LONGTEXT2", "Vroegere omschrijving"},
                                  {"J_TEXT2", "Vroegere boodschap"}});
        dataSet.HideFields({"J_INTEGER13", "JD_ACCOUNT_FK", "ID_ID", "CDD_ID", "JD_SERIAL"});
        for (const char* veld : {"TYPELIJN", "RUBRIEK", "ARTIKELCODE", "ARTIKELNAAM", "IG_CODE", "ID_NAME",
                                 "ID_FIRSTNAME", "ID_CODE", "LB_KLASNUMMER", "J_TEXT1", "J_CURRENCY5", "J_LONGTEXT2",
                                 "J_TEXT2"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
        if (FTypePrg == 2)
            dataSet.FieldByName(S("J_DATE1"))->SetReadOnly(true);
        if (FTypePrg != 2) {
            dataSet.HideFields({"J_CURRENCY5", "J_LONGTEXT2", "J_TEXT2"});
        }
        // Attached to the four fields that may need correction or a new amount; the handler itself
        // changes fields and guards against being called again for those.
        for (const char* veld : {"JD_QTY", "JD_PRICE", "JD_REDUCTION", "JD_DESCRIPTION"})
            dataSet.FieldByName(S(veld))->OnChange = [this](TField& field) { ResultaatGewijzigd(field); };
    };
    // The result rows are made by the job only; the user can correct and tick them but not add or
    // remove any.
    CDSResultaten->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSResultaten->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    // A row must be posted with a clear choice: any value other than "+" or "-", including an
    // empty one, becomes "-", so an undecided row counts as not chosen.
    CDSResultaten->BeforePost = [](TDataSet& dataSet) {
        TField* selectie = dataSet.FieldByName(S("J_BOOLEAN1"));
        if (selectie->AsString() != QLatin1String("+") && selectie->AsString() != QLatin1String("-"))
            selectie->SetValue(S("-"));
    };

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // "Algemeen"
    auto* algemeen = new QWidget(PCMain);
    FAlgemeen = new QFormLayout;
    LUDetailboek = Velden::Opzoeken(algemeen, "LUDetailboek", CDSBoeken, "DB_ID", "DB_CODE", "TfDetailboekSCForm");
    LBDetailboek = new QLabel(algemeen);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    LUDetailboek->OnChange = [this] { BoekGekozen(); };
    FAlgemeen->addRow(S("Detailboek"), Paar(algemeen, LUDetailboek, LBDetailboek));
    EDJaar = Edit(algemeen, "EDJaar", true);
    EDMaand = Edit(algemeen, "EDMaand", true);
    LBJaar = new QLabel(S("Jaar en maand"), algemeen);
    FAlgemeen->addRow(LBJaar, Paar(algemeen, EDJaar, EDMaand));
    DEDatum = Datum(algemeen, "DEDatum");
    LBDatum = new QLabel(S("Datum document"), algemeen);
    FAlgemeen->addRow(LBDatum, DEDatum);
    EDEersteDocument = Edit(algemeen, "EDEersteDocument", true);
    LBEerste = new QLabel(S("Eerste document"), algemeen);
    FAlgemeen->addRow(LBEerste, EDEersteDocument);
    EDTotDocument = Edit(algemeen, "EDTotDocument", true);
    LBTot = new QLabel(S("Tot met document"), algemeen);
    FAlgemeen->addRow(LBTot, EDTotDocument);
    CBVolgorde = Keuze(algemeen, "CBVolgorde",
                       {S("Per groep, per sorteernaam"), S("Per groep, per klasnummer, per code"), S("Per sorteernaam"),
                        S("Per klasnummer, per code")});
    LBVolgorde = new QLabel(S("Volgorde aanmaak"), algemeen);
    FAlgemeen->addRow(LBVolgorde, CBVolgorde);
    CBSelectief = Keuze(algemeen, "CBSelectief", {S("Ja"), S("Nee")});
    FAlgemeen->addRow(S("Selectief"), CBSelectief);
    CBInzage = Keuze(algemeen, "CBInzage", {S("Ja"), S("Nee")});
    FAlgemeen->addRow(S("Inzage resultaat"), CBInzage);
    DETotDatum = Datum(algemeen, "DETotDatum");
    LBTotDatum = new QLabel(S("Tot met datum"), algemeen);
    FAlgemeen->addRow(LBTotDatum, DETotDatum);
    CBSelArtikel = Keuze(algemeen, "CBSelArtikel", {S("Ja"), S("Nee")});
    FAlgemeen->addRow(S("Selectie op artikel"), CBSelArtikel);
    LUCriteria = Velden::Opzoeken(algemeen, "LUCriteria", CDSCriteria, "CI_ID", "CI_CODE", "TfCriteriaForm");
    LUCriteria->OnChange = [this] { CriteriumGewijzigd(); };
    FAlgemeen->addRow(S("Bijkomende criteria"), LUCriteria);
    EDSchooljaar = Edit(algemeen, "EDSchooljaar", true);
    FAlgemeen->addRow(S("Schooljaar"), EDSchooljaar);
    LURekeningperiode = Velden::Opzoeken(algemeen, "LURekeningperiode", CDSRekeningen, "AC_ID", "AC_CODE",
                                         "TfRekeningForm");
    LURekeningperiode->OnChange = [this] { RekeningGekozen(); };
    FAlgemeen->addRow(S("Rekeningperiode"), LURekeningperiode);
    DEVervaldatum = Datum(algemeen, "DEVervaldatum");
    FAlgemeen->addRow(S("Vervaldatum"), DEVervaldatum);
    // The due date stays hidden in the basic screen, yet DatumGewijzigd keeps it filled; the
    // invoice creation form shows the row.
    FAlgemeen->setRowVisible(DEVervaldatum, false);
    CBWerkdatum = new QCheckBox(S("Leerlingen op werkdatum"), algemeen);
    CBWerkdatum->setObjectName(S("CBWerkdatum"));
    CBWerkdatum->setToolTip(S("Indien niet aangevinkt : leerlingen van schooljaar werkdatum"));
    FAlgemeen->addRow(QString(), CBWerkdatum);
    LBMelding = new QLabel(algemeen);
    LBMelding->setObjectName(S("LBMelding"));
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    algemeenLayout->addLayout(FAlgemeen);
    algemeenLayout->addWidget(LBMelding);
    algemeenLayout->addStretch(1);
    PCMain->addTab(algemeen, S("Algemeen"));

    // "Groepen"
    const Groepselectie::TGroepenPagina groepen = Groepselectie::MaakGroepenPagina(PCMain, CreateDataSource(CDSGroepen));
    LBAantalGroepen = groepen.Aantal;
    GRGroepen = groepen.Grid;
    BTGroepenAlles = groepen.Alles;
    BTGroepenNiets = groepen.Niets;
    PCMain->addTab(groepen.Pagina, S("Groepen"));

    // "Identificaties"
    const Groepselectie::TIdentificatiesPagina idens =
        Groepselectie::MaakIdentificatiesPagina(PCMain, CreateDataSource(CDSIdentificaties), CDSGroepen2, "IG_CODE");
    LBAantalIdentificaties = idens.Aantal;
    LUOverzicht = idens.Overzicht;
    GRIdentificaties = idens.Grid;
    BTIdenAlles = idens.Alles;
    BTIdenNiets = idens.Niets;
    // Limits the identifications to one group. Locate puts CDSGroepen2 on the typed code so that
    // its IG_ID can be read: a group with id 12 gives the filter "J_Integer1 = 12". An empty or
    // unknown code removes the filter, so all rows show again instead of none.
    LUOverzicht->OnChange = [this] {
        if (!CDSIdentificaties->Active())
            return;
        const QString code = LUOverzicht->Text().trimmed();
        const bool gevonden = !code.isEmpty() && CDSGroepen2->Active() && CDSGroepen2->Locate(S("IG_CODE"), code);
        CDSIdentificaties->SetFilter(gevonden ? S("J_Integer1 = %1").arg(CDSGroepen2->FieldByName(S("IG_ID"))->AsLargeInt())
                                              : QString());
        CDSIdentificaties->SetFiltered(gevonden);
    };
    CBAanwezigen = new QCheckBox(S("Aanwezigen"), idens.Pagina);
    CBAanwezigen->setObjectName(S("CBAanwezigen"));
    CBAanwezigen->setVisible(false);
    idens.Kop->addWidget(CBAanwezigen);
    PCMain->addTab(idens.Pagina, S("Identificaties"));

    // "Artikelen"
    auto* artikelen = new QWidget(PCMain);
    auto* artikelLayout = new QVBoxLayout(artikelen);
    GRArtikelen = new TQumoDBgrid(artikelen);
    GRArtikelen->setObjectName(S("GRArtikelen"));
    GRArtikelen->SetDataSource(lijnenBron);
    artikelLayout->addWidget(GRArtikelen, 1);
    PNEditor = new QWidget(artikelen);
    PNEditor->setObjectName(S("PNEditor"));
    auto* editor = new QFormLayout(PNEditor);
    CBTypeLijn = new TQumoParamLookupCombo(PNEditor);
    CBTypeLijn->setObjectName(S("CBTypeLijn"));
    CBTypeLijn->SetParamType(S("DTPE"));
    CBTypeLijn->Bind(lijnenBron, S("JD_DETAILTYPE_FKP"));
    editor->addRow(S("Type lijn"), CBTypeLijn);
    LURubriek = new TQumoLookupEdit(PNEditor);
    LURubriek->setObjectName(S("LURubriek"));
    LURubriek->SetLookupDataSet(CDSRubrieken, S("AG_ID"), S("AG_CODE"));
    LURubriek->Bind(lijnenBron, S("ARTIKELGROEP_ID"));
    editor->addRow(S("Rubriek"), LURubriek);
    LUArtikel = new TQumoLookupEdit(PNEditor);
    LUArtikel->setObjectName(S("LUArtikel"));
    LUArtikel->SetLookupDataSet(CDSArtikelenAlle, S("AR_ID"), S("AR_CODE"));
    LUArtikel->Bind(lijnenBron, S("CDD_ARTICLE_FK"));
    LUArtikel->SetRecordForm(S("TfArtikelForm"));
    editor->addRow(S("Artikel"), LUArtikel);
    // Creates an edit bound to the current article line, so typing changes the line itself and
    // sets off LijnGewijzigd.
    auto bewerk = [this, lijnenBron](const char* name, const char* field) {
        auto* edit = Named<TQumoDBEdit>(S(name), PNEditor);
        edit->Bind(lijnenBron, S(field));
        return edit;
    };
    EDOmschrijving = bewerk("EDOmschrijving", "JD_DESCRIPTION");
    editor->addRow(S("&Omschrijving"), EDOmschrijving);
    EDAantal = bewerk("EDAantal", "JD_QTY");
    editor->addRow(S("Aantal"), EDAantal);
    EDPrijs = bewerk("EDPrijs", "JD_PRICE");
    editor->addRow(S("Prijs"), EDPrijs);
    EDKorting = bewerk("EDKorting", "JD_REDUCTION");
    editor->addRow(S("Korting"), EDKorting);
    auto* decimaal = new TDecimaalFilter(this);
    const QIcon rekenmachine(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmCalculator)));
    for (TQumoDBEdit* edit : {EDAantal, EDPrijs, EDKorting}) {
        edit->installEventFilter(decimaal);
        edit->addAction(rekenmachine, QLineEdit::TrailingPosition);
    }
    EDTotaal = bewerk("EDTotaal", "JD_AMOUNT");
    // The total is calculated by Herbereken and would be overwritten if it could be typed.
    EDTotaal->setReadOnly(true);
    editor->addRow(S("Totaal"), EDTotaal);
    LUTekst = new TQumoLookupEdit(PNEditor);
    LUTekst->setObjectName(S("LUTekst"));
    LUTekst->SetLookupDataSet(CDSTeksten, S("TX_ID"), S("TX_CODE"));
    LUTekst->Bind(lijnenBron, S("JD_TEXTINVOICE_FK"));
    LUTekst->SetRecordForm(S("TfTextInvoiceForm"));
    editor->addRow(S("Tekst"), LUTekst);
    DELeveringsdatum = new TQumoDBDateEdit(PNEditor);
    DELeveringsdatum->setObjectName(S("DELeveringsdatum"));
    DELeveringsdatum->Bind(lijnenBron, S("J_DATE1"));
    LBLeveringsdatum = new QLabel(S("Leveringsdatum"), PNEditor);
    editor->addRow(LBLeveringsdatum, DELeveringsdatum);
    EDVolgorde = bewerk("EDVolgorde", "JD_SERIAL");
    editor->addRow(S("Volgorde"), EDVolgorde);
    LBOpgelet = new QLabel(S(cOpgelet), PNEditor);
    LBOpgelet->setObjectName(S("LBOpgelet"));
    LBOpgelet->setVisible(false);
    editor->addRow(LBOpgelet);
    auto* lijnKnoppen = new QHBoxLayout;
    BTNieuweLijn = Knop(PNEditor, "BTNieuweLijn", "Nieuw");
    BTVerwijderLijn = Knop(PNEditor, "BTVerwijderLijn", "Verwijderen");
    BTKopieren = Knop(PNEditor, "BTKopieren", "Kopiëren van ander document");
    lijnKnoppen->addWidget(BTNieuweLijn);
    lijnKnoppen->addWidget(BTVerwijderLijn);
    lijnKnoppen->addStretch(1);
    lijnKnoppen->addWidget(BTKopieren);
    editor->addRow(lijnKnoppen);
    artikelLayout->addWidget(PNEditor);
    PNKopie = new QWidget(artikelen);
    PNKopie->setObjectName(S("PNKopie"));
    auto* kopie = new QFormLayout(PNKopie);
    LUVanafDetailboek = new TQumoLookupEdit(PNKopie);
    LUVanafDetailboek->setObjectName(S("LUVanafDetailboek"));
    LUVanafDetailboek->SetLookupDataSet(CDSKopieBoeken, S("DB_ID"), S("DB_CODE"));
    // The source book of the copy is kept in a member of its own and never replaces FNaarId, the
    // book the run works for.
    LUVanafDetailboek->OnChange = [this] { FVanafDetailboekId = LUVanafDetailboek->GetLookupID(); };
    kopie->addRow(S("Vanaf detailboek"), LUVanafDetailboek);
    EDKopieJaar = Edit(PNKopie, "EDKopieJaar", true);
    EDKopieMaand = Edit(PNKopie, "EDKopieMaand", true);
    kopie->addRow(S("Jaar en maand"), Paar(PNKopie, EDKopieJaar, EDKopieMaand));
    EDKopieDocument = Edit(PNKopie, "EDKopieDocument", true);
    kopie->addRow(S("Document"), EDKopieDocument);
    auto* kopieKnoppen = new QHBoxLayout;
    BTStartKopieren = Knop(PNKopie, "BTStartKopieren", "Start kopiëren");
    BTAnnulerenKopie = Knop(PNKopie, "BTAnnulerenKopie", "Annuleren");
    kopieKnoppen->addWidget(BTStartKopieren);
    kopieKnoppen->addWidget(BTAnnulerenKopie);
    kopieKnoppen->addStretch(1);
    kopie->addRow(kopieKnoppen);
    PNKopie->setVisible(false);
    artikelLayout->addWidget(PNKopie);
    PCMain->addTab(artikelen, S("Artikelen"));

    // "Resultaten"
    auto* resultaten = new QWidget(PCMain);
    auto* resLayout = new QVBoxLayout(resultaten);
    auto* resKop = new QHBoxLayout;
    LBDetaillijnen = new QLabel(S("Detaillijnen"), resultaten);
    LBAantalResultaten = new QLabel(resultaten);
    LBAantalResultaten->setObjectName(S("LBAantalResultaten"));
    LBOverzichtRes = new QLabel(S("Overzicht"), resultaten);
    LUOverzichtRes = new TQumoLookupEdit(resultaten);
    LUOverzichtRes->setObjectName(S("LUOverzichtRes"));
    LUOverzichtRes->SetLookupDataSet(CDSGroepen2, S("IG_CODE"), S("IG_CODE"));
    // Works like the overview of the identifications, but on J_Integer13, the field that holds the
    // group's id in the result rows.
    LUOverzichtRes->OnChange = [this] {
        if (!CDSResultaten->Active())
            return;
        const QString code = LUOverzichtRes->Text().trimmed();
        const bool gevonden = !code.isEmpty() && CDSGroepen2->Active() && CDSGroepen2->Locate(S("IG_CODE"), code);
        CDSResultaten->SetFilter(gevonden ? S("J_Integer13 = %1").arg(CDSGroepen2->FieldByName(S("IG_ID"))->AsLargeInt())
                                          : QString());
        CDSResultaten->SetFiltered(gevonden);
    };
    resKop->addWidget(LBDetaillijnen);
    resKop->addWidget(LBAantalResultaten);
    resKop->addWidget(LBOverzichtRes);
    resKop->addWidget(LUOverzichtRes, 1);
    resLayout->addLayout(resKop);
    GRResultaten = new TQumoDBgrid(resultaten);
    GRResultaten->setObjectName(S("GRResultaten"));
    GRResultaten->SetDataSource(CreateDataSource(CDSResultaten));
    GRResultaten->SetCheckField(S("J_BOOLEAN1"));
    // The grid can be edited, but only in the columns named below; they are the ones the user may
    // correct before the start.
    GRResultaten->SetReadOnly(false);
    for (const char* veld : {"JD_QTY", "JD_PRICE", "JD_REDUCTION", "J_DATE1", "JD_DESCRIPTION"})
        GRResultaten->SetEditColumn(S(veld));
    resLayout->addWidget(GRResultaten, 1);
    // Cell editors come and go while the user edits, so a filter can't be installed on them in
    // advance; it watches the whole application instead. The screen owns the filter, and Qt drops
    // a destroyed filter by itself.
    qApp->installEventFilter(new TDecimaalFilter(this, GRResultaten));
    auto* resKnoppen = new QHBoxLayout;
    BTResAlles = Knop(resultaten, "BTResAlles", "Selectie &alles");
    BTResNiets = Knop(resultaten, "BTResNiets", "Selectie &niets");
    BTStart = Knop(resultaten, "BTStart", "Start verwerking");
    resKnoppen->addWidget(BTResAlles);
    resKnoppen->addWidget(BTResNiets);
    resKnoppen->addStretch(1);
    resKnoppen->addWidget(BTStart);
    resLayout->addLayout(resKnoppen);
    PCMain->addTab(resultaten, S("Resultaten"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    connect(BTStart, &QPushButton::clicked, this, Guarded([this] { StartVerwerking(); }));
    connect(BTGroepenAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSGroepen, true); }));
    connect(BTGroepenNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSGroepen, false); }));
    connect(BTIdenAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSIdentificaties, true); }));
    connect(BTIdenNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSIdentificaties, false); }));
    connect(BTResAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSResultaten, true); }));
    connect(BTResNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSResultaten, false); }));
    // The line being edited is posted first. If that fails, Guarded ends the action and no empty
    // line is added on top of the refused one.
    connect(BTNieuweLijn, &QPushButton::clicked, this, Guarded([this] {
                PostArtikellijn();
                CDSArtikellijnen->Append();
                CBTypeLijn->setFocus();
            }));
    connect(BTVerwijderLijn, &QPushButton::clicked, this, Guarded([this] {
                if (CDSArtikellijnen->Active() && !CDSArtikellijnen->IsEmpty())
                    CDSArtikellijnen->Delete();
            }));
    // The editor and the copy panel take turns in the same place. The open line is posted before
    // the editor disappears, since the copy reads all the lines again afterwards.
    connect(BTKopieren, &QPushButton::clicked, this, Guarded([this] {
                PostArtikellijn();
                PNEditor->setVisible(false);
                PNKopie->setVisible(true);
            }));
    connect(BTAnnulerenKopie, &QPushButton::clicked, this, [this] {
        PNKopie->setVisible(false);
        PNEditor->setVisible(true);
    });
    connect(BTStartKopieren, &QPushButton::clicked, this, Guarded([this] { StartKopieren(); }));
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] { PaginaGetoond(PCMain->currentIndex()); }));
    // Going from selective to non-selective changes which rows the job would take, and also hides
    // or shows the two selection tabs.
    connect(CBSelectief, &QComboBox::currentIndexChanged, this, [this] {
        MarkeerResultaten();
        WerkBij();
    });
    for (QComboBox* combo : {CBInzage, CBVolgorde})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            MarkeerResultaten();
            WerkBij();
        });
    connect(CBWerkdatum, &QCheckBox::clicked, this, Guarded([this] { WerkdatumGeklikt(); }));
    connect(CBAanwezigen, &QCheckBox::clicked, this, Guarded([this] { PasAanwezigenToe(); }));
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { SchooljaarGewijzigd(); }));
    // In creation mode a new document date doesn't outdate the results; in the other modes this
    // date is the lower limit of the lines to find, so it does.
    connect(DEDatum, &QDateEdit::dateChanged, this, [this] {
        DatumGewijzigd();
        if (FTypePrg != 0)
            MarkeerResultaten();
        WerkBij();
    });
    connect(DETotDatum, &QDateEdit::dateChanged, this, [this] {
        if (FTypePrg != 0)
            MarkeerResultaten();
    });
    // The proposed document number depends on the year and not on the month, so only the year edit
    // asks for it again.
    connect(EDJaar, &QLineEdit::textChanged, this, [this] { LaatsteDocument(); });
    // The lock is checked when the user leaves the edit. On every keystroke, "2" on the way to
    // "2024" would already be judged as a year.
    for (QLineEdit* edit : {EDJaar, EDMaand})
        connect(edit, &QLineEdit::editingFinished, this, Guarded([this] { CheckVergrendeling(); }));
    for (QLineEdit* edit : {EDJaar, EDMaand, EDEersteDocument, EDTotDocument, EDSchooljaar})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    // The document range selects existing lines in the deletion and change modes. In creation mode
    // it only says where numbering starts and leaves the prepared rows valid.
    for (QLineEdit* edit : {EDEersteDocument, EDTotDocument})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (FTypePrg != 0)
                MarkeerResultaten();
        });
    ZetTypePrg(0);
}

// Turns the one set of widgets into the screen of a mode by showing, hiding and relabelling. The
// base constructor calls it for creation and a derived constructor may call it again, so each
// setting has to be written for all modes and not just switched on.
void TGroepForm::ZetTypePrg(int typePrg)
{
    FTypePrg = typePrg;
    const bool aanmaak = typePrg == 0;
    // Year and month form one row through their shared parent widget, so hiding that row hides
    // both. They stay filled in the other modes, and GegevensVolledig counts on that.
    FAlgemeen->setRowVisible(EDJaar->parentWidget(), aanmaak);
    LBDatum->setText(aanmaak ? S("Datum document") : S("Vanaf datum"));
    LBEerste->setText(aanmaak ? S("Eerste document") : S("Vanaf document"));
    LBTot->setText(typePrg == 2 ? S("Tot en met document") : S("Tot met document"));
    FAlgemeen->setRowVisible(EDTotDocument, !aanmaak);
    LBTotDatum->setText(typePrg == 2 ? S("Tot en met datum") : S("Tot met datum"));
    FAlgemeen->setRowVisible(DETotDatum, !aanmaak);
    LBVolgorde->setText(aanmaak ? S("Volgorde aanmaak") : typePrg == 1 ? S("Volgorde") : S("Volgorde wijziging"));
    FAlgemeen->setRowVisible(CBInzage, aanmaak);
    FAlgemeen->setRowVisible(CBSelArtikel, false);
    LBOpgelet->setVisible(typePrg == 2);
    LBLeveringsdatum->setVisible(typePrg != 2);
    DELeveringsdatum->setVisible(typePrg != 2);
    LURubriek->SetRecordForm(typePrg == 1 ? S("ToRubriekForm") : S("TfRubriekSCForm"));
}

QString TGroepForm::DossierVeld(const char* field) const
{
    return Groepselectie::DossierVeld(CDSADossier, field);
}

// The start values are set at the first showing only. By then the derived constructor has chosen
// the mode, which decides the proposed date, and the master may have been attached.
void TGroepForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    FJobId = GetJobID();
    FJobData = QVariantList(9);
    // The lists are given their full length here because CanClose may clean the jobs before any
    // step has filled them.
    FJobData2 = QVariantList(21);
    FOpladen = FRefreshIden = false;
    FRefreshResultaat = true;
    CDSADossier->Close();
    CDSADossier->Open();
    LUDetailboek->setFocus();
    EDJaar->setText(QString::number(FDatum.year()));
    EDMaand->setText(QString::number(FDatum.month()));
    CDSSlot->Close();
    // Opened even before a book is chosen: CheckVergrendeling skips its work as long as this data
    // set is closed.
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(FNaarId);
    CDSSlot->Open();
    const int schooljaar = Omrekening::ZoekSchooljaar(FDatum);
    // A school year runs from 1 September to 31 August. With 2023 as the start year, deletion and
    // change propose 1/9/2023 up to 31/8/2024, while creation proposes the work date itself.
    DEDatum->setDate(FTypePrg == 0 ? FDatum : QDate(schooljaar, 9, 1));
    DETotDatum->setDate(QDate(schooljaar + 1, 8, 31));
    EDSchooljaar->setText(QString::number(schooljaar));
    for (QComboBox* combo : {CBVolgorde, CBSelectief, CBSelArtikel, CBInzage})
        combo->setCurrentIndex(0);
    // The serial number for the first new line; LijnGewijzigd and StartKopieren only move it
    // upwards.
    FSavSerial = 100;
    FKorting = Currency();
    FLijnCodes.clear();
    CDSLijnTypes->Close();
    CDSLijnTypes->Open();
    // Builds the translation from type id to code that LijnCode uses, because the lines store the
    // id while the rules work with the code. The type with code "6" becomes the proposal for the
    // first new line.
    for (CDSLijnTypes->First(); !CDSLijnTypes->Eof(); CDSLijnTypes->Next()) {
        const qint64 id = CDSLijnTypes->FieldByName(S("P_ID"))->AsLargeInt();
        const QString code = CDSLijnTypes->FieldByName(S("P_CODE"))->AsString().trimmed();
        FLijnCodes.insert(id, code);
        if (code == QLatin1String("6"))
            FSavTypeLijn = id;
    }
    for (TQumoClientDataSet* ds : {CDSRubrieken, CDSTeksten, CDSArtikelenAlle})
        if (!ds->Active())
            ds->Open();
    // Opens the article lines of the new job, which is still empty, so that WerkBij can count them
    // and lines can be added.
    Heropen(CDSArtikellijnen, FJobId);
    WerkBij();
}

// Makes the screen follow the browse it was opened from: the same kinds of books, the same main
// group and this screen's group name. Without a master there is no list to take over, and the main
// group source is null.
void TGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    // Each time the master's list is opened again, BoekenGeopend reloads the screen's own book
    // lists.
    FBoekenWatch.Hook(master, [this](TDataSet& dataSet) { BoekenGeopend(dataSet); });
    // The master's book list: its side, types and filter.
    if (auto* lijst = boeken ? dynamic_cast<TQumoClientDataSet*>(boeken) : nullptr) {
        for (TQumoClientDataSet* eigen : {CDSBoeken, CDSKopieBoeken}) {
            // A parameter that the master doesn't have is skipped, so the own list keeps its value
            // for it. Both lists get the same limits, so a copy can only come from a book of the
            // kinds shown in the browse.
            for (const char* param : {"DB_SALESPURCH", "TYPEDETAILBOEK1", "TYPEDETAILBOEK2", "TYPEDETAILBOEK3"})
                if (TParam* bron = lijst->FindParam(S(param)))
                    eigen->ParamByName(S(param))->SetValue(bron->Value());
        }
    }
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    // All data sets that depend on the main group go in this one list; a new look-up per main
    // group must be added to it, or it would keep showing the rows of another group.
    Hoofdgroep::Volg(hoofdgroep, {CDSRekeningen, CDSBoeken, CDSKopieBoeken, CDSRubrieken, CDSTeksten, CDSCriteria,
                                  CDSArtikelenDoelgroep, CDSArtikelenAlle});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

// The old choices may not exist in the newly opened lists, so account period, criterion and book
// are all set back to no choice.
void TGroepForm::BoekenGeopend(TDataSet& dataSet)
{
    for (TQumoClientDataSet* lijst : {CDSBoeken, CDSKopieBoeken}) {
        lijst->Close();
        lijst->Open();
    }
    LURekeningperiode->SetLookupID(-1);
    LUCriteria->SetLookupID(-1);
    LUDetailboek->SetLookupID(-1);
}

// Takes over everything that depends on the book: type, numbering, target groups, document range,
// articles and lock. A new book also drops the selection, as the kind of identification and the
// target group can differ.
void TGroepForm::BoekGekozen()
{
    const qint64 id = LUDetailboek->GetLookupID();
    const bool gevonden = id != -1 && CDSBoeken->LocateID(id, S("DB_ID"));
    LBDetailboek->setText(gevonden ? CDSBoeken->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    FTypeDetailboek = gevonden ? CDSBoeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed() : QString();
    // The same book reported again only refreshes the label, type and due date. Going on would
    // throw away the ticks and lines the user already made.
    if (id == FNaarId) {
        NaBoekGekozen();
        WerkBij();
        return;
    }
    FNaarId = id;
    FSavDBNumber = gevonden ? CDSBoeken->FieldByName(S("DB_NUMBER"))->AsLargeInt() : 0;
    FNaarDoelgroepI = gevonden ? IdOf(*CDSBoeken, "DB_TARGETGROUPI_FK") : -1;
    FNaarDoelgroepA = gevonden ? IdOf(*CDSBoeken, "DB_TARGETGROUPA_FK") : -1;
    const QString typeIden = gevonden ? CDSBoeken->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    // Creation proposes the next free number, with the upper limit equal to it. The other modes
    // propose 1 up to 2147483647, the largest signed 32-bit number, so all documents of the book
    // are covered.
    if (FTypePrg == 0) {
        LaatsteDocument();
        EDTotDocument->setText(EDEersteDocument->text());
    } else {
        EDEersteDocument->setText(S("1"));
        EDTotDocument->setText(S("2147483647"));
    }
    ResetSelectie();
    FSavTypeIden = typeIden;
    LaadArtikelen();
    // The lock belongs to one book and must be read again before CheckVergrendeling looks at it at
    // the end.
    CDSSlot->Close();
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(FNaarId);
    CDSSlot->Open();
    MarkeerResultaten();
    NaBoekGekozen();
    WerkBij();
    // The lock is told, the choice stays (the month is what the user mends).
    try {
        CheckVergrendeling();
    } catch (const std::exception& e) {
        Qumodlg::ShowException(e);
    }
}

// Uses either the articles of the book's target group or all articles, depending on the dossier.
// Which of the two data sets is open matters afterwards: Artikelen() takes the target group's list
// as soon as that is active, so it has to be closed first in either case.
void TGroepForm::LaadArtikelen()
{
    CDSArtikelenDoelgroep->Close();
    if (DossierVeld("DS_USETARGETGROUPAR") == QLatin1String("+")) {
        CDSArtikelenDoelgroep->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(FNaarDoelgroepA);
        CDSArtikelenDoelgroep->Open();
        LUArtikel->SetLookupDataSet(CDSArtikelenDoelgroep, S("AR_ID"), S("AR_CODE"));
    } else {
        CDSArtikelenAlle->Close();
        CDSArtikelenAlle->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(-1);
        CDSArtikelenAlle->Open();
        LUArtikel->SetLookupDataSet(CDSArtikelenAlle, S("AR_ID"), S("AR_CODE"));
    }
}

// The one place that decides which article list applies; the filter and the article look-up in
// LijnGewijzigd both go through it.
TQumoClientDataSet* TGroepForm::Artikelen() const
{
    return CDSArtikelenDoelgroep->Active() ? CDSArtikelenDoelgroep : CDSArtikelenAlle;
}

// In the basic screen the due date equals the document date; the invoice creation form calculates
// it from the payment term.
void TGroepForm::DatumGewijzigd()
{
    DEVervaldatum->setDate(DEDatum->date());
}

// Proposes the next document number from the highest one used in the book and year, the book's
// number and the dossier's way of numbering. Does nothing outside creation or without a book, so a
// range typed in the other modes isn't overwritten.
void TGroepForm::LaatsteDocument()
{
    if (FTypePrg != 0 || FNaarId == -1 || LUDetailboek->Text().trimmed().isEmpty())
        return;
    const int jaar = Getal(EDJaar);
    const qint64 hoogste = Boekafsluiting::HoogsteDocument(*CDSLaatste, FNaarId, jaar);
    EDEersteDocument->setText(QString::number(Documentregels::NieuwDocumentNr(
        int(FSavDBNumber), hoogste, jaar, DossierVeld("DS_TYPENUMBERINVOICE"))));
}

// The date against which the lock is tested. Creation uses the first day of the typed month, so
// 2024 and 3 give 1/3/2024; month 13 or an empty year gives an invalid date. The other modes use
// the "from" date, because no earlier line is touched.
QDate TGroepForm::PeriodeDatum() const
{
    if (FTypePrg != 0)
        return DEDatum->date();
    const int jaar = Getal(EDJaar);
    const int maand = Getal(EDMaand);
    return jaar > 0 && maand >= 1 && maand <= 12 ? QDate(jaar, maand, 1) : QDate();
}

// Raises an error instead of returning a result, so a caller such as StartVerwerking stops without
// a test of its own. An incomplete period or a closed lock data set passes silently here.
void TGroepForm::CheckVergrendeling()
{
    if (FTypePrg == 0 && (EDJaar->text().trimmed().isEmpty() || EDMaand->text().trimmed().isEmpty()))
        return;
    if (!CDSSlot->Active())
        return;
    const QDate periode = PeriodeDatum();
    if (!periode.isValid())
        return;
    const Documentregels::Afsluiting laatste = Boekafsluiting::Laatste(*CDSSlot);
    const int jaar = periode.year();
    const int maand = periode.month();
    // With a lock up to 3/2024, January 2024 and March 2024 are refused and April 2024 passes. The
    // locked month itself is included.
    if (!(jaar < laatste.Jaar || (jaar == laatste.Jaar && laatste.Maand >= maand)))
        return;
    QString tweede;
    if (FTypePrg == 0)
        tweede = S("\nEr mogen geen nieuwe documenten worden aangemaakt tot en met deze maand.\nPas de maand aan");
    else
        tweede = S("\nDetaillijnen tot en met deze periode mogen niet %1 worden.\nPas de vanaf datum aan.")
                     .arg(FTypePrg == 1 ? S("verwijderd") : S("gewijzigd"));
    Qumoutils::RaiseClientError(S("Detailboek is vergrendeld t/m %1/%2. %3").arg(laatste.Maand).arg(laatste.Jaar).arg(tweede));
}

void TGroepForm::SchooljaarGewijzigd()
{
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
}

// The choice is first set to none, and the new id is stored only when the period isn't locked.
// After a refusal GegevensVolledig therefore fails, and the article and result tabs disappear
// until another period is chosen.
void TGroepForm::RekeningGekozen()
{
    const qint64 id = LURekeningperiode->GetLookupID();
    FRekeningPeriodeId = -1;
    if (Rekeningperiodes::WeigerVergrendeld(*CDSRekeningen, LURekeningperiode, S(cRekeningVergrendeld))) {
        WerkBij();
        return;
    }
    FRekeningPeriodeId = id;
    if (FTypePrg != 0)
        MarkeerResultaten();
    WerkBij();
}

// Only sets a flag. The job is costly and often several inputs change in a row, so ToonResultaten
// prepares once, when the result tab is shown.
void TGroepForm::MarkeerResultaten()
{
    FRefreshResultaat = true;
}

// The condition for entering lines and starting. Year and month are tested in all modes; where
// they are hidden they still hold the values of showEvent. The upper document limit isn't part of
// the test.
bool TGroepForm::GegevensVolledig() const
{
    if (FNaarId == -1 || LUDetailboek->Text().trimmed().isEmpty())
        return false;
    for (const QLineEdit* edit : {EDJaar, EDMaand, EDEersteDocument, EDSchooljaar})
        if (edit->text().trimmed().isEmpty())
            return false;
    return DEDatum->date().isValid() && FRekeningPeriodeId != -1;
}

// Brings tabs and buttons in line with the input and only reads state, so it can be called after
// any change. The start needs complete data and at least one article line. The tick for pupils on
// the work date appears only for the types "L" and "D".
void TGroepForm::WerkBij()
{
    const bool volledig = GegevensVolledig();
    PCMain->setTabVisible(pArtikelen, volledig);
    PCMain->setTabVisible(pResultaten, volledig);
    const bool lijnen = CDSArtikellijnen->Active() && CDSArtikellijnen->RecordCount() > 0;
    BTStart->setEnabled(volledig && lijnen);
    const bool leerlingen = FSavTypeIden == QLatin1String("L") || FSavTypeIden == QLatin1String("D");
    CBWerkdatum->setVisible(leerlingen);
    // Index 0 is "Ja" in these combos. Without selection the groups and identifications don't
    // apply, so their tabs are hidden.
    const bool selectief = CBSelectief->currentIndex() == 0;
    PCMain->setTabVisible(pGroepen, selectief);
    PCMain->setTabVisible(pIdentificaties, selectief);
    const bool inzage = CBInzage->currentIndex() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{GRResultaten, LBDetaillijnen, LBAantalResultaten, LBOverzichtRes,
                                                      LUOverzichtRes, BTResAlles, BTResNiets})
        w->setVisible(inzage);
    CBAanwezigen->setVisible(ToontAanwezigen() && FSavTypeIden == QLatin1String("L"));
}

// Loads a page when it becomes visible, after posting what was being edited on the other pages, so
// that the server works with the latest ticks and lines.
void TGroepForm::PaginaGetoond(int index)
{
    if (index == pGroepen && !FSavTypeIden.isEmpty()) {
        TCursorGuard cursor;
        if (Bewerkt(CDSIdentificaties))
            CDSIdentificaties->Post();
        PostArtikellijn();
        if (Bewerkt(CDSResultaten))
            CDSResultaten->Post();
        // The groups are loaded once per selection. FOpladen stays set until ResetSelectie clears
        // it, so going back to this tab keeps the ticks.
        if (!FOpladen)
            LaadGroepen();
    } else if (index == pIdentificaties) {
        TCursorGuard cursor;
        if (Bewerkt(CDSGroepen))
            CDSGroepen->Post();
        PostArtikellijn();
        if (Bewerkt(CDSResultaten))
            CDSResultaten->Post();
        // The identifications are read only after a group has changed. Reading them on every visit
        // would undo the choices made by hand, as PasAanwezigenToe sets the ticks of pupils anew.
        if (FRefreshIden) {
            Groepselectie::LeesIdentificaties(FRijen, FJobId);
            PasAanwezigenToe();
            FRefreshIden = false;
            LBAantalIdentificaties->setText(QString::number(CDSIdentificaties->RecordCount()));
        }
    } else if (index == pArtikelen) {
        TCursorGuard cursor;
        PasToe();
        if (!CDSArtikellijnen->Active())
            Heropen(CDSArtikellijnen, FJobId);
        ToonLijnRegels();
    } else if (index == pResultaten) {
        ToonResultaten();
    }
}

// Collects the conditions for choosing groups and identifications. LaadGroepen and GroepGewijzigd
// both use it, so the list and the later changes to it follow the same rules.
Groepselectie::TVoorwaarden TGroepForm::Voorwaarden() const
{
    Groepselectie::TVoorwaarden v;
    v.TypeIden = FSavTypeIden;
    // The book's target group counts only when the dossier works with target groups for
    // identifications; 0 is passed when it doesn't.
    v.Doelgroep = DossierVeld("DS_USETARGETGROUPIG") == QLatin1String("+") ? FNaarDoelgroepI : 0;
    v.Werkdatum = FDatum;
    v.OpWerkdatum = CBWerkdatum->isChecked();
    v.Criterium = LUCriteria->GetLookupID();
    v.Datum = DEDatum->date();
    return v;
}

// Starts with an empty argument list, which Groepselectie fills and GroepGewijzigd, ResetSelectie
// and CanClose use again for the same job.
void TGroepForm::LaadGroepen()
{
    FJobData = QVariantList(9);
    Groepselectie::LaadGroepen(*this, FJobId, FRijen, FJobData, Voorwaarden());
    FOpladen = true;
    LBAantalGroepen->setText(QString::number(CDSGroepen->RecordCount()));
}

// Follows each posted group. The overview is set back to no group, as its filter could hide the
// identifications that were just added, and the rows themselves are read when their tab is opened.
void TGroepForm::GroepGewijzigd(TDataSet& groep)
{
    if (FBezigMetGroep)
        return;
    Groepselectie::GroepGewijzigd(*this, FJobId, FJobData, groep, Voorwaarden());
    LUOverzicht->SetLookupID(-1);
    FRefreshIden = true;
    MarkeerResultaten();
}

// The tick decides which pupils are fetched, so ticks made under the other setting are no longer
// right. The user is warned and all groups are cleared, but only if groups were loaded, the book
// is for "L" or "D" and the selection is in use.
void TGroepForm::WerkdatumGeklikt()
{
    MarkeerResultaten();
    if (!FOpladen || !(FSavTypeIden == QLatin1String("L") || FSavTypeIden == QLatin1String("D"))
        || CBSelectief->currentIndex() != 0)
        return;
    Qumodlg::ShowMessage(S(cWerkdatumGewijzigd));
    ZetAlles(CDSGroepen, false);
}

// Another criterion gives other groups and identifications. A selection that was loaded is dropped
// at once; otherwise there is nothing to undo.
void TGroepForm::CriteriumGewijzigd()
{
    MarkeerResultaten();
    if (FOpladen)
        ResetSelectie();
}

// Goes back to the state before the groups were loaded, so the next visit to that tab loads them
// under the new conditions.
void TGroepForm::ResetSelectie()
{
    // Rows in edit are cancelled and not posted, since the reset may take away the rows they
    // belong to.
    for (TQumoClientDataSet* rijen : {CDSArtikellijnen, CDSResultaten})
        if (rijen->Active() && rijen->State() != TDataSetState::dsBrowse)
            rijen->Cancel();
    Groepselectie::Reset(*this, FJobId, FJobData, FRijen, FOpladen);
    // The lines are read again after the reset so that the grid shows what the server still holds.
    if (FOpladen && CDSArtikellijnen->Active())
        Heropen(CDSArtikellijnen, FJobId);
    FOpladen = false;
    FRefreshIden = false;
    LBAantalGroepen->clear();
    LBAantalIdentificaties->clear();
}

// Every row of the grid ticked or cleared; each group's change runs job 202.
void TGroepForm::ZetAlles(TQumoClientDataSet* dataSet, bool aan)
{
    if (!dataSet->Active())
        return;
    Groepselectie::ZetAlles(*dataSet, aan);
    MarkeerResultaten();
}

void TGroepForm::PostArtikellijn()
{
    if (Bewerkt(CDSArtikellijnen))
        CDSArtikellijnen->Post();
}

// Posts the ticks of both selection lists. ToonResultaten passes false to leave the results out,
// since it is about to replace those rows.
void TGroepForm::PasToe(bool resultaten)
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        if (Bewerkt(rijen))
            rijen->Post();
    if (resultaten && Bewerkt(CDSResultaten))
        CDSResultaten->Post();
}

// Decides per half day, morning and afternoon, and needs both: a pupil present in the morning only
// isn't chosen. A half day counts when its code means present or is a code of leave.
bool TGroepForm::Aanwezig(const QString& codeVM, int vlagVM, const QString& codeNM, int vlagNM)
{
    auto half = [](const QString& code, int vlag) {
        QString c = code;
        // With flag 4 the code "|" is emptied before the test; with any other flag it is judged as
        // it stands.
        if (vlag == 4 && c.trimmed() == QLatin1String("|"))
            c.clear();
        return Admtypes::IsZerozuAanwezig(c) || Admtypes::CodeIsVerlof(c);
    };
    return half(codeVM, vlagVM) && half(codeNM, vlagNM);
}

// The pupils' rows: with "Aanwezigen" only those present on the document
// date are chosen, else all of them.
void TGroepForm::PasAanwezigenToe()
{
    if (FSavTypeIden != QLatin1String("L") || !CDSIdentificaties->Active())
        return;
    const bool aanwezigen = CBAanwezigen->isChecked();
    const QString datum = DEDatum->date().toString(S("dd/MM/yyyy"));
    TField* vm = CDSIdentificaties->FieldByName(S("AFWCODEVM"));
    TField* nm = CDSIdentificaties->FieldByName(S("AFWCODENM"));
    // The date is put in the column titles because the codes are those of the document date, and
    // the columns show only while "Aanwezigen" is ticked.
    vm->SetDisplayLabel(S("Afwcode VM ") + datum);
    nm->SetDisplayLabel(S("Afwcode NM ") + datum);
    vm->SetVisible(aanwezigen);
    nm->SetVisible(aanwezigen);
    TCursorGuard cursor;
    for (CDSIdentificaties->First(); !CDSIdentificaties->Eof(); CDSIdentificaties->Next()) {
        const bool kies = !aanwezigen
                          || Aanwezig(vm->AsString(), CDSIdentificaties->FieldByName(S("AFWFLAGKLEUTERVM"))->AsInteger(),
                                      nm->AsString(), CDSIdentificaties->FieldByName(S("AFWFLAGKLEUTERNM"))->AsInteger());
        const QString waarde = kies ? S("+") : S("-");
        // Rows that already have the right tick are skipped, which saves an edit and a post for
        // each of them.
        if (CDSIdentificaties->FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
            continue;
        CDSIdentificaties->Edit();
        CDSIdentificaties->FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
        CDSIdentificaties->Post();
    }
    CDSIdentificaties->First();
    MarkeerResultaten();
}

// Gives the type code that the rules of Documentregels expect. A line without a type, a missing
// field or an unknown id gives an empty code.
QString TGroepForm::LijnCode(const TDataSet& dataSet) const
{
    const TField* type = dataSet.FindField(S("JD_DETAILTYPE_FKP"));
    return type && !type->IsNull() ? FLijnCodes.value(type->AsLargeInt()) : QString();
}

// Gives a new line its place in the job and its proposals. The type and the reduction follow the
// last ones entered, and the delivery date is the document date. The code must be known before
// quantity and reduction, because their proposals depend on it.
void TGroepForm::NieuweLijn(TDataSet& dataSet)
{
    // Setting the fields would call LijnGewijzigd for each of them and calculate on a half-filled
    // line; the flag holds that back and returns to its old value even when an error is raised.
    const QScopedValueRollback<bool> bezig(FLijnBezig, true);
    dataSet.FieldByName(S("J_JOBID"))->SetValue(FJobId);
    dataSet.FieldByName(S("J_JOBTYPE"))->SetValue(cJobArtikellijnen);
    dataSet.FieldByName(S("J_TYPERECORD"))->SetValue(cRecordArtikel);
    dataSet.FieldByName(S("JD_SERIAL"))->SetValue(FSavSerial);
    dataSet.FieldByName(S("JD_AMOUNT"))->SetAsCurrency(Currency());
    if (FSavTypeLijn >= 0)
        dataSet.FieldByName(S("JD_DETAILTYPE_FKP"))->SetValue(FSavTypeLijn);
    const QString code = LijnCode(dataSet);
    dataSet.FieldByName(S("TYPELIJN"))->SetValue(code);
    dataSet.FieldByName(S("JD_QTY"))->SetAsCurrency(Documentregels::NieuwAantal(code, FTypeDetailboek));
    dataSet.FieldByName(S("JD_PRICE"))->SetAsCurrency(Currency());
    dataSet.FieldByName(S("JD_REDUCTION"))->SetAsCurrency(Documentregels::NieuweKorting(code, FKorting));
    dataSet.FieldByName(S("J_DATE1"))->SetValue(DEDatum->date());
}

// Works on article lines as well as result rows, since both have the same three fields. It must
// follow each change of quantity, price or reduction, as the stored amount is not derived anywhere
// else.
void TGroepForm::Herbereken(TDataSet& dataSet)
{
    dataSet.FieldByName(S("JD_AMOUNT"))
        ->SetAsCurrency(Documentregels::Lijnbedrag(dataSet.FieldByName(S("JD_QTY"))->AsCurrency(),
                                                   dataSet.FieldByName(S("JD_PRICE"))->AsCurrency(),
                                                   dataSet.FieldByName(S("JD_REDUCTION"))->AsCurrency()));
}

// Applies the consequences of one changed field to the rest of the line. The flag is needed
// because this method sets fields with the same handler; without it, filling in an article would
// call it again for the group and the price.
void TGroepForm::LijnGewijzigd(TField& field)
{
    if (FLijnBezig)
        return;
    const QScopedValueRollback<bool> bezig(FLijnBezig, true);
    TDataSet& lijn = *CDSArtikellijnen;
    const QString naam = field.FieldName().toUpper();
    if (naam == QLatin1String("JD_SERIAL")) {
        // A number equal to or above the proposal moves the proposal on; a lower one, typed to put
        // a line further to the front, leaves it alone.
        if (field.AsInteger() >= FSavSerial)
            FSavSerial = Documentregels::VolgendVolgnummer(field.AsInteger());
        return;
    }
    if (naam == QLatin1String("JD_DETAILTYPE_FKP")) {
        // Remembered as the proposal for the next new line.
        if (!field.IsNull())
            FSavTypeLijn = field.AsLargeInt();
        const QString code = LijnCode(lijn);
        lijn.FieldByName(S("TYPELIJN"))->SetValue(code);
        // A field the type switches off is emptied or set as the type says.
        if (!Documentregels::HeeftArtikel(code)) {
            lijn.FieldByName(S("ARTIKELGROEP_ID"))->Clear();
            lijn.FieldByName(S("CDD_ARTICLE_FK"))->Clear();
            lijn.FieldByName(S("ARTIKELCODE"))->Clear();
            lijn.FieldByName(S("ARTIKELNAAM"))->Clear();
        }
        if (!Documentregels::HeeftOmschrijving(code))
            lijn.FieldByName(S("JD_DESCRIPTION"))->Clear();
        // A line of type "1" gets the quantity proposed for the book's type; ToonLijnRegels
        // doesn't let the user type one for it unless the type has an article.
        if (code == QLatin1String("1"))
            lijn.FieldByName(S("JD_QTY"))->SetAsCurrency(Documentregels::NieuwAantal(code, FTypeDetailboek));
        // Types outside these four carry no amounts. The old figures are set to zero before
        // Herbereken runs, or the total of the former type would remain.
        if (!Documentregels::BedragenBewerkbaar(code) || !QStringList{S("1"), S("2"), S("6"), S("7")}.contains(code)) {
            lijn.FieldByName(S("JD_QTY"))->SetAsCurrency(Currency());
            lijn.FieldByName(S("JD_PRICE"))->SetAsCurrency(Currency());
            lijn.FieldByName(S("JD_REDUCTION"))->SetAsCurrency(Currency());
        }
        Herbereken(lijn);
        ToonLijnRegels();
        return;
    }
    if (naam == QLatin1String("ARTIKELGROEP_ID")) {
        FilterArtikelen();
        return;
    }
    // Choosing an article copies its price, code, description and group into the line; only a
    // known article in the open list does so. Clearing it empties code and name but keeps the
    // price.
    if (naam == QLatin1String("CDD_ARTICLE_FK")) {
        TQumoClientDataSet* artikelen = Artikelen();
        if (!field.IsNull() && artikelen->Active() && artikelen->LocateID(field.AsLargeInt(), S("AR_ID"))) {
            lijn.FieldByName(S("JD_PRICE"))->SetAsCurrency(artikelen->FieldByName(S("AR_PRICE"))->AsCurrency());
            // The texts are cut to 17 and 50 characters before they are stored.
            lijn.FieldByName(S("ARTIKELCODE"))->SetValue(artikelen->FieldByName(S("AR_CODE"))->AsString().left(17));
            lijn.FieldByName(S("ARTIKELNAAM"))->SetValue(artikelen->FieldByName(S("AR_DESCRIPTION"))->AsString().left(50));
            lijn.FieldByName(S("ARTIKELGROEP_ID"))->SetValue(artikelen->FieldByName(S("AR_ARTICLEGROUP_FK"))->Value());
        } else {
            lijn.FieldByName(S("ARTIKELCODE"))->Clear();
            lijn.FieldByName(S("ARTIKELNAAM"))->Clear();
        }
        Herbereken(lijn);
        return;
    }
    // The typed reduction is remembered and proposed on the next line; then, as for quantity and
    // price, the total is calculated.
    if (naam == QLatin1String("JD_REDUCTION"))
        FKorting = field.AsCurrency();
    Herbereken(lijn);
}

// Checks corrections made directly in the result grid. It shares the flag with the article lines,
// so the fields it sets itself don't call it again.
void TGroepForm::ResultaatGewijzigd(TField& field)
{
    if (FLijnBezig)
        return;
    const QScopedValueRollback<bool> bezig(FLijnBezig, true);
    TDataSet& rij = *CDSResultaten;
    const QString naam = field.FieldName().toUpper();
    if (naam == QLatin1String("JD_DESCRIPTION")) {
        // A type "6" line can't have a description of its own: the text is removed after a
        // message. An emptied description gives no message.
        if (rij.FieldByName(S("TYPELIJN"))->AsString().trimmed() == QLatin1String("6") && !field.AsString().isEmpty()) {
            Qumodlg::ShowMessage(S(cType6Omschrijving));
            field.Clear();
        }
        return;
    }
    // A negative price loses its sign: -12.50 becomes 0 - -12.50 = 12.50. This comes before
    // Herbereken, so the total is based on the positive price.
    if (naam == QLatin1String("JD_PRICE") && field.AsCurrency() < Currency())
        field.SetAsCurrency(Currency() - field.AsCurrency());
    Herbereken(rij);
}

// Narrows the article look-up to the group of the current line. Without a line or a group all
// articles can be chosen.
void TGroepForm::FilterArtikelen()
{
    TQumoClientDataSet* artikelen = Artikelen();
    const qint64 rubriek = CDSArtikellijnen->Active() && !CDSArtikellijnen->IsEmpty()
                               ? IdOf(*CDSArtikellijnen, "ARTIKELGROEP_ID")
                               : -1;
    // The old filter is switched off first, so that no group means the full list and not the list
    // of the previous line.
    artikelen->SetFiltered(false);
    if (rubriek > 0) {
        artikelen->SetFilter(S("AR_ARTICLEGROUP_FK = %1").arg(rubriek));
        artikelen->SetFiltered(true);
    }
}

// Enables the edits that the type of the current line allows. A line being inserted counts
// although the data set may still be empty; without any line everything named here is disabled.
void TGroepForm::ToonLijnRegels()
{
    const bool lijn = CDSArtikellijnen->Active() && (!CDSArtikellijnen->IsEmpty() || Bewerkt(CDSArtikellijnen));
    const QString code = lijn ? LijnCode(*CDSArtikellijnen) : QString();
    const bool artikel = Documentregels::HeeftArtikel(code);
    LURubriek->setEnabled(lijn && artikel);
    LUArtikel->setEnabled(lijn && artikel);
    EDOmschrijving->setEnabled(lijn && Documentregels::HeeftOmschrijving(code));
    // Quantity is open for type "2" and for article lines. Price and reduction are also open for
    // type "1", whose quantity is set by the program.
    EDAantal->setEnabled(lijn && (code == QLatin1String("2") || artikel));
    const bool bedragen = code == QLatin1String("1") || code == QLatin1String("2") || artikel;
    EDPrijs->setEnabled(lijn && bedragen);
    EDKorting->setEnabled(lijn && bedragen);
}

// Builds the arguments of job 205 by position, so the order and the length of 21 are fixed and a
// new value can't be put in between. `stap` goes last and tells the job what to do: 1, 4 and 6
// prepare results, 2, 3, 5 and 7 carry the work out.
void TGroepForm::VulJobData2(int stap)
{
    FJobData2 = QVariantList(21);
    FJobData2[0] = FNaarId;
    FJobData2[1] = FTypeDetailboek;
    FJobData2[2] = Getal(EDJaar);
    FJobData2[3] = Getal(EDMaand);
    FJobData2[4] = DEDatum->date();
    FJobData2[5] = EDEersteDocument->text().trimmed().toLongLong();
    // Creation has only a first number, so it goes in both places; the other modes pass the typed
    // range.
    FJobData2[6] = FTypePrg == 0 ? EDEersteDocument->text().trimmed().toLongLong()
                                 : EDTotDocument->text().trimmed().toLongLong();
    FJobData2[7] = CBVolgorde->currentIndex();
    // The same rule as in Voorwaarden, so the job and the selection lists use the same target
    // group.
    FJobData2[8] = DossierVeld("DS_USETARGETGROUPIG") == QLatin1String("+") ? FNaarDoelgroepI : 0;
    FJobData2[9] = FSavTypeIden;
    FJobData2[10] = CBSelectief->currentIndex();
    FJobData2[11] = FDatum;
    FJobData2[12] = CBWerkdatum->isChecked();
    FJobData2[13] = 0;
    FJobData2[14] = DETotDatum->date();
    const bool voorbereiden = stap == 1 || stap == 4 || stap == 6;
    // The extra criterion goes along with the preparing steps only; the other steps pass -1, as
    // does a preparing step without a criterion.
    FJobData2[15] = voorbereiden && LUCriteria->GetLookupID() != -1 ? LUCriteria->GetLookupID() : -1;
    FJobData2[16] = FRekeningPeriodeId;
    FJobData2[17] = CDSRekeningen->ParamByName(S("MG_ID"))->Value();
    FJobData2[18] = DEVervaldatum->date();
    // In the preparing steps this place stays an empty variant, as the list has just been made
    // anew.
    if (!voorbereiden)
        FJobData2[19] = false;
    FJobData2[20] = stap;
}

// Prepares the results when they are outdated and shows them. Creation without inspection prepares
// nothing: the flag then stays set, and StartVerwerking uses that to choose the direct step.
void TGroepForm::ToonResultaten()
{
    PostArtikellijn();
    if (!FRefreshResultaat || (FTypePrg == 0 && CBInzage->currentIndex() != 0))
        return;
    TCursorGuard cursor;
    PasToe(false);
    VulJobData2(FTypePrg == 0 ? 1 : FTypePrg == 1 ? 4 : 6);
    // The rows of the previous preparation go first, or they would be listed together with the new
    // ones. The article lines survive this, as they have no job type.
    CleanJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
    FLaatsteStap = FJobData2[20].toInt();
    ExecuteJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
    // The overview above the results searches this list, which isn't open yet if the user never
    // went to the identifications.
    if (!CDSGroepen2->Active())
        Heropen(CDSGroepen2, FJobId);
    Heropen(CDSResultaten, FJobId);
    LBAantalResultaten->setText(QString::number(CDSResultaten->RecordCount()));
    // Cleared last: if the job fails, the flag stays set and the next visit tries again.
    FRefreshResultaat = false;
}

// Lets the server add the lines of another document to this job's article lines. It uses the
// arguments of a preparing step, with the book, period and document replaced by those of the copy
// panel.
void TGroepForm::StartKopieren()
{
    {
        TCursorGuard cursor;
        try {
            VulJobData2(1);
            FJobData2[0] = FVanafDetailboekId;
            FJobData2[2] = Getal(EDKopieJaar);
            FJobData2[3] = Getal(EDKopieMaand);
            FJobData2[4] = DEDatum->date();
            FJobData2[5] = EDKopieDocument->text().trimmed().toLongLong();
            FJobData2[16] = FRekeningPeriodeId;
            // PrepareJob is called here instead of ExecuteJob. An abort ends silently and any
            // other error is shown, but in each case the lines are read again and the editor
            // returns.
            PrepareJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            Qumodlg::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
    Heropen(CDSArtikellijnen, FJobId);
    CDSArtikellijnen->Last();
    // The copied lines bring their own serial numbers. The next number is raised past the last
    // line, and the maximum prevents it from going back when that line has a low one.
    if (!CDSArtikellijnen->IsEmpty())
        FSavSerial = std::max(FSavSerial,
                              Documentregels::VolgendVolgnummer(CDSArtikellijnen->FieldByName(S("JD_SERIAL"))->AsInteger()));
    MarkeerResultaten();
    PNKopie->setVisible(false);
    PNEditor->setVisible(true);
    WerkBij();
}

// Runs the chosen mode for good: lock and number checks, confirmation, posting of open rows, the
// job and its cleaning. The checks come before the question, so the user isn't asked to confirm
// something that will be refused.
void TGroepForm::StartVerwerking()
{
    if (!BTStart->isEnabled())
        return;
    // Checked again although leaving the edits does so too: BoekGekozen only reports a lock and
    // lets the choice stand.
    CheckVergrendeling();
    // Only creation gives out numbers, so only there is the first document number tested against
    // the book, the year and the way of numbering.
    if (FTypePrg == 0)
        Controles::TestDocumentNr(int(FSavDBNumber), Getal(EDJaar), EDEersteDocument->text().trimmed(),
                                  DossierVeld("DS_TYPENUMBERINVOICE"), true);
    const QString vraag =
        FTypePrg == 0   ? S("Aan de hand van uw selecties zullen nu nieuwe documenten worden aangemaakt. Verdergaan?")
        : FTypePrg == 1 ? S("Aan de hand van uw selecties zullen nu detaillijnen worden geannuleerd. Verdergaan?")
                        : S("Aan de hand van uw selecties zullen nu detaillijnen worden gewijzigd. Verdergaan?");
    if (Qumodlg::QuestionDlg(Qumodlg::TypeCaption(mtWarning), vraag, mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
        != mrYes)
        return;
    PostArtikellijn();
    PasToe(CDSResultaten->Active());
    // Deletion runs step 5 and change step 7. Creation runs step 3 on prepared results, or step 2
    // when the flag below says that there are none that still apply.
    int stap = FTypePrg == 1 ? 5 : FTypePrg == 2 ? 7 : 3;
    {
        TCursorGuard cursor;
        if (FRefreshResultaat) {
            if (FTypePrg == 0)
                stap = 2;
            // Comes before VulJobData2, so the outdated rows are cleaned with the arguments of the
            // run that made them.
            CleanJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
        }
        VulJobData2(stap);
        FLaatsteStap = stap;
        try {
            ExecuteJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
        } catch (...) {
            // After a failure the rows are cleaned and the results closed just as after success,
            // so a new attempt starts from a fresh preparation; the error then goes on to the
            // caller.
            CleanJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
            CDSResultaten->Close();
            MarkeerResultaten();
            throw;
        }
        CleanJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
        CDSResultaten->Close();
        MarkeerResultaten();
    }
    if (FTypePrg == 0) {
        // The numbers just given out are taken, so the next free one is proposed for a following
        // run.
        LaatsteDocument();
        Qumodlg::ShowMessage(S("De aanmaak van de documenten is gebeurd"));
    } else {
        Qumodlg::ShowMessage(FTypePrg == 1 ? S("De geselecteerde detaillijnen zijn verwijderd.")
                                           : S("De geselecteerde detaillijnen zijn gewijzigd."));
    }
    PCMain->setCurrentIndex(pAlgemeen);
}

// Closing resets the selection and cleans the run's rows: the job's results
// and the article lines, which cleaning job 205 keeps.
bool TGroepForm::CanClose()
{
    // Open changes are cancelled, because posting them while the rows are about to be removed
    // would be of no use.
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties, CDSArtikellijnen, CDSResultaten})
        if (rijen->Active() && rijen->State() != TDataSetState::dsBrowse)
            rijen->Cancel();
    // A screen that was never shown has no job id and nothing to clean.
    if (FJobId != -1) {
        CleanJob(cJobSelectie, FJobId, CreateJobData(FJobData));
        CleanJob(cJobGroepsgewijs, FJobId, CreateJobData(FJobData2));
        // The third call is needed because the article lines have job type 0; the two calls before
        // it leave them in place.
        CleanJob(cJobArtikellijnen, FJobId, QVariant());
    }
    return TQumoDBForm::CanClose();
}

// --- the screens of the three modes

TGroepCreSCForm::TGroepCreSCForm(QWidget* parent)
    : TGroepForm(parent)
{
    ZetTypePrg(0);
}

TGroepCreSCLevForm::TGroepCreSCLevForm(QWidget* parent)
    : TGroepCreSCForm(parent)
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Aanmaak documenten : aanmaak leveringen"));
    SetTabCaption(S("Aanmaak leveringen"));
    SetGroup(S("Groepsgewijze aanmaak leveringen"));
    SetDefaultBrowserForm(S("ToGroepCreScLevDbkForm"));
}

TGroepCreSCFacForm::TGroepCreSCFacForm(QWidget* parent)
    : TGroepCreSCForm(parent)
{
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Aanmaak documenten : aanmaak facturen"));
    SetTabCaption(S("Aanmaak facturen"));
    SetGroup(S("Groepsgewijze aanmaak facturen"));
    SetDefaultBrowserForm(S("ToGroepCreScFacDbkForm"));
    // The due date applies to new invoices only, so this form alone makes its row visible.
    FAlgemeen->setRowVisible(DEVervaldatum, true);
}

// Takes the payment term from the book and calculates the due date at once, since another book can
// have another term while the document date stays the same. Without a book the term is empty.
void TGroepCreSCFacForm::NaBoekGekozen()
{
    const bool gevonden = FNaarId != -1 && CDSBoeken->LocateID(FNaarId, S("DB_ID"));
    FTypeTerm = gevonden ? CDSBoeken->FieldByName(S("TYPETERM"))->AsString().trimmed() : QString();
    FDagen = gevonden ? CDSBoeken->FieldByName(S("TO_DUEDATEDAYS"))->AsInteger() : 0;
    FMaanden = gevonden ? CDSBoeken->FieldByName(S("TO_DUEDATEMONTHS"))->AsInteger() : 0;
    DatumGewijzigd();
}

// Replaces the plain copy of the document date. An empty term type, as before a book is chosen,
// still gives the document date itself.
void TGroepCreSCFacForm::DatumGewijzigd()
{
    const QDate datum = DEDatum->date();
    DEVervaldatum->setDate(FTypeTerm.isEmpty() ? datum : Omrekening::Vervaldatum(FTypeTerm, FDagen, FMaanden, datum));
}

// Sets the deletion mode after the base constructor has set up creation; everything that differs
// follows from ZetTypePrg, and the two forms below only change texts and the browse they start
// from.
TGroepDelSCForm::TGroepDelSCForm(QWidget* parent)
    : TGroepForm(parent)
{
    SetCaption(S("Groepsgewijze verwijdering detaillijnen"));
    SetTabCaption(S("Verwijdering"));
    SetGroup(S("Groepsgewijze verwijdering detaillijnen"));
    ZetTypePrg(1);
}

TGroepDelSCLevForm::TGroepDelSCLevForm(QWidget* parent)
    : TGroepDelSCForm(parent)
{
    SetGroup(S("Groepgewijze verwijdering detaillijnen leveringen"));
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Verwijdering detaillijnen"));
    SetTabCaption(S("Verwijdering detaillijnen leveringen"));
    SetDefaultBrowserForm(S("ToGroepDelScLevDbkForm"));
}

TGroepDelSCFacForm::TGroepDelSCFacForm(QWidget* parent)
    : TGroepDelSCForm(parent)
{
    SetGroup(S("Groepsgewijze verwijdering detaillijnen facturen"));
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering detaillijnen"));
    SetTabCaption(S("Verwijdering detaillijnen facturen"));
    SetDefaultBrowserForm(S("ToGroepDelSCFacDbkForm"));
}

// Sets the change mode. FTypePrg is 2 before CDSResultaten is first opened, so its AfterOpen
// handler shows the earlier values from the start.
TGroepModSCForm::TGroepModSCForm(QWidget* parent)
    : TGroepForm(parent)
{
    SetCaption(S("Groepsgewijze wijziging detaillijnen"));
    SetTabCaption(S("Wijziging"));
    SetGroup(S("Groepsgewijze wijziging detaillijnen"));
    ZetTypePrg(2);
}

TGroepModSCLevForm::TGroepModSCLevForm(QWidget* parent)
    : TGroepModSCForm(parent)
{
    SetGroup(S("Groepgewijze wijziging detaillijnen leveringen"));
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Wijziging detaillijnen : wijziging detaillijnen leveringen"));
    SetTabCaption(S("Wijziging detaillijnen leveringen"));
    SetDefaultBrowserForm(S("ToGroepModScLevDbkForm"));
}

TGroepModSCFacForm::TGroepModSCFacForm(QWidget* parent)
    : TGroepModSCForm(parent)
{
    SetGroup(S("Groepgewijze wijziging detaillijnen facturen"));
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Wijziging detaillijnen : wijziging detaillijnen facturen"));
    SetTabCaption(S("Wijziging detaillijnen facturen"));
    SetDefaultBrowserForm(S("ToGroepModScFacDbkForm"));
}
