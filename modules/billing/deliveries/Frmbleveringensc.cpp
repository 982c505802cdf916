/*
 * Runs a six-page wizard in which deliveries are entered in a grid of persons against articles and
 * dates. Each page change goes through PaginaGetoond, which loads what that page needs from a
 * server job: groups, then identifications, then articles, then the dates and the entry grid. The
 * rows share one job id, taken when the form is first shown. The quantities travel as a base64
 * stream into FLeveringen, which the grid draws from and writes to through callbacks; Verwerken
 * sends the stream back and returns to the first page. Flags such as FGroepenGeladen and
 * FIdenHerladen decide whether a page has to load again.
 */
#include "deliveries/Frmbleveringensc.h"
#include "Screenrights.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "deliveries/Leveringkeuze.h"
#include "documents/Documentregels.h"

#include "books/Boekafsluiting.h"
#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "formats/Bleveringen.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Frmbleveringensc {

// Shared by the entry screen and its settings frame: the frame and the restored settings write it,
// and BouwGrid reads it. A change therefore shows when the grid is next built.
bool bWEWeglaten = false;

// The half-day codes are tested first and win: "h " in the morning gives Zalm, whatever the
// afternoon holds, because the code is trimmed and put in capitals before comparing. Rood follows
// when at least one half of the day fails `goed`. The order matters, since a Rood cell is shown
// empty and has its quantity set to zero, while a Zalm cell is merely coloured.
TAanwezigheid Aanwezigheid(const QString& voormiddag, const QString& namiddag)
{
    const auto halveDag = [](const QString& code) {
        const QString c = code.trimmed().toUpper();
        return c == QLatin1String("H") || c == QLatin1String("H1") || c == QLatin1String("HL")
               || c == QLatin1String("L");
    };
    if (halveDag(voormiddag) || halveDag(namiddag))
        return TAanwezigheid::Zalm;
    const auto goed = [](const QString& code) {
        const QString c = code.trimmed();
        return Admtypes::IsZerozuAanwezig(c) || Admtypes::CodeIsVerlof(c);
    };
    if (!goed(voormiddag) || !goed(namiddag))
        return TAanwezigheid::Rood;
    return TAanwezigheid::Normaal;
}

// The month gets two digits and the day does not: 5 March gives "5/03". The year is left out to
// keep the grid's header short.
QString Datumtekst(const QDate& datum)
{
    return QString::number(datum.day()) + QLatin1Char('/') + QString::number(datum.month()).rightJustified(2, u'0');
}

} // namespace Frmbleveringensc

namespace {

using Frmbleveringensc::TAanwezigheid;
using Velden::Knop;
using Velden::Paar;

constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cCriteriaProvider = "DSPCriterias";
constexpr auto cArtikellijstenProvider = "DSPTargetGroups";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cGroepenProvider = "DSPJBGroepen";
constexpr auto cIdentificatiesProvider = "DSPJBIdentificaties";
constexpr auto cArtikelenProvider = "DSPJBArtikelen";
constexpr auto cLeveringenProvider = "DSPJBLeveringen";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr int cJobSelectie = 202;
constexpr int cJobArtikelen = 217;
constexpr int cJobIngave = 218;
// The record type tells the kinds of row apart, as the four lists of this screen share one job id.
constexpr int cRecordGroep = 1;
constexpr int cRecordIdentificatie = 2;
constexpr int cRecordArtikel = 5;
constexpr int cRecordStroom = 6;
// Three header rows hold date, article code and description, in an order that depends on the
// chosen layout. Four fixed columns hold group, name, code and class number. The index of a
// quantity is its column minus cVasteKolommen, so changing either count also means changing
// Celtekst and the texts BouwGrid stores.
constexpr int cVasteRijen = 3;
constexpr int cVasteKolommen = 4;
constexpr auto cSectie = "Leveringen";
constexpr auto cWeekend = "Weekend-dagen weglaten";
constexpr auto cRekeningVergrendeld = "De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.\n"
                                      "De gekozen selectie wordt leeg gemaakt.";
constexpr auto cAfgesloten = "Er is een periode gekozen die reeds is afgesloten";
constexpr auto cEinddatum = "Einddatum is kleiner dan begindatum";
const QColor cZalm(250, 128, 114);

QComboBox* Keuze(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* combo = Named<QComboBox>(S(name), parent);
    for (const char* item : items)
        combo->addItem(S(item));
    return combo;
}

// 30/12/1899 stands for "not filled in": ToonDatum recognises it by its year and replaces it,
// while a date the user has chosen stays. It is also the minimum, so nothing earlier can be
// entered.
QDateEdit* Datum(QWidget* parent, const char* name)
{
    QDateEdit* edit = Velden::Datum(parent, name);
    // Empty until the date page gives it the work date.
    edit->setMinimumDate(QDate(1899, 12, 30));
    edit->setDate(QDate(1899, 12, 30));
    return edit;
}

using Leveringkeuze::IdOf;

// A page with a check-box grid, its count beside the title and the two
// selection buttons.
struct TKeuzePagina
{
    QWidget* Pagina = nullptr;
    QLabel* Aantal = nullptr;
    TQumoDBgrid* Grid = nullptr;
    QPushButton* Alles = nullptr;
    QPushButton* Niets = nullptr;
    QHBoxLayout* Kop = nullptr;
};

// `soort` is built into the object names: "Artikelen" gives LBAantalArtikelen, GRArtikelen,
// BTArtikelenAlles and BTArtikelenNiets.
TKeuzePagina KeuzePagina(QWidget* parent, TDataSource* bron, const char* titel, const char* soort)
{
    TKeuzePagina p;
    p.Pagina = new QWidget(parent);
    auto* layout = new QVBoxLayout(p.Pagina);
    p.Kop = new QHBoxLayout;
    p.Kop->addWidget(new QLabel(S(titel), p.Pagina));
    p.Aantal = Named<QLabel>(S("LBAantal") + S(soort), p.Pagina);
    p.Kop->addWidget(p.Aantal, 1);
    layout->addLayout(p.Kop);
    p.Grid = Named<TQumoDBgrid>(S("GR") + S(soort), p.Pagina);
    p.Grid->SetDataSource(bron);
    p.Grid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(p.Grid, 1);
    auto* knoppen = new QHBoxLayout;
    p.Alles = Named<QPushButton>(S("BT") + S(soort) + S("Alles"), S("Selectie &alles"), p.Pagina);
    p.Niets = Named<QPushButton>(S("BT") + S(soort) + S("Niets"), S("Selectie &niets"), p.Pagina);
    knoppen->addWidget(p.Alles);
    knoppen->addWidget(p.Niets);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    return p;
}

} // namespace

// --- ToDetailboekSelLevBLeveringenForm

ToDetailboekSelLevBLeveringenForm::ToDetailboekSelLevBLeveringenForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Horizontale ingave en wijziging : detailboeken"),
           S("Snelingave en wijziging"));
    // The columns are hidden and not removed, because the entry screen reads TYPEDETAILBOEK and
    // DB_TYPEIDEN from the rows of its master list.
    NaOpenen([](TDataSet& dataSet) {
        dataSet.HideFields({"P_OMSCHRIJVING", "TYPEDETAILBOEK", "DB_TYPEIDEN", "DSA_CODE", "BF_ACCOUNT"});
    });
    AddFormLink(S("Aanmaak"), S("&Aanmaak"), S("TBLeveringenSCForm"), false);
}

// Hiding has to follow the base call; done before it, the column would be visible again
// afterwards.
void ToDetailboekSelLevBLeveringenForm::showEvent(QShowEvent* event)
{
    // The base shows the sub-dossier again where the dossier has them.
    ToDetailboekSelForm::showEvent(event);
    if (CDSDetailboeken->Active())
        CDSDetailboeken->HideFields({"DSA_CODE"});
}

// --- TBLeveringenSCForm

TBLeveringenSCForm::TBLeveringenSCForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FLeveringen(std::make_unique<Bleveringen::TLeveringen>())
{
    SetCaption(S("Fact : Leveringen-Horizontale ingave en wijziging : aanmaak"));
    SetTabCaption(S("Aanmaak"));
    SetGroup(S("Horizontale ingave en wijziging"));
    SetDefaultBrowserForm(S("ToDetailboekSelLevBLeveringenForm"));
    // Taken once, when the form is made: the school year, the group selection and the preset
    // delivery dates all start from this same day.
    FWerkdatum = Adminprefs::WerkDatum().date();

    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"},
                                  {"AC_LOCKED", "Vergrendeld"}});
    };
    CDSCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSCriteria->SetReadOnly(true);
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSArtikellijsten = CreateClientDataSet(S(cArtikellijstenProvider), S("CDSArtikellijsten"));
    CDSArtikellijsten->SetReadOnly(true);
    CDSArtikellijsten->ParamByName(S("GR_TYPE"))->SetValue(4);
    CDSArtikellijsten->ParamByName(S("ALLE"))->SetValue(S("0"));
    CDSArtikellijsten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"GR_CODE", "Code"}, {"GR_DESCRIPTION", "Omschrijving"}});
    };
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    CDSGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "IG_ID"});
    };
    // Each posted tick starts a job step of its own, also when "Selectie alles" walks through the
    // list and posts row after row.
    CDSGroepen->AfterPost = [this](TDataSet& dataSet) { GroepGewijzigd(dataSet); };
    CDSIdentificaties = CreateClientDataSet(S(cIdentificatiesProvider), S("CDSIdentificaties"));
    CDSIdentificaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"ID_CODE", "Code"},
                                  {"ID_NAME", "Naam"},
                                  {"ID_FIRSTNAME", "Voornaam"},
                                  {"IG_CODE", "Groep"},
                                  {"SORTEERNAAM", "Sorteernaam"},
                                  {"SORTEERVOORNAAM", "Sorteervoornaam"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "ID_ID", "LB_KLASNUMMER",
                            "AFWCODEVM", "AFWCODENM", "AFWFLAGKLEUTERVM", "AFWFLAGKLEUTERNM"});
    };
    CDSArtikelen = CreateClientDataSet(S(cArtikelenProvider), S("CDSArtikelen"));
    CDSArtikelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"AR_CODE", "Code"}, {"AR_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "AR_ID", "J_LONGTEXT2"});
    };
    CDSLeveringen = CreateClientDataSet(S(cLeveringenProvider), S("CDSLeveringen"));
    for (auto [rijen, type] : {std::pair{CDSGroepen, cRecordGroep}, std::pair{CDSIdentificaties, cRecordIdentificatie},
                               std::pair{CDSArtikelen, cRecordArtikel}, std::pair{CDSLeveringen, cRecordStroom}}) {
        rijen->ParamByName(S("J_TYPERECORD"))->SetValue(type);
        // Stays -1 until showEvent has obtained a job id, so an early opening does not ask for
        // another job's rows.
        rijen->ParamByName(S("J_JOBID"))->SetValue(-1);
        // Only the ticks (and the stream) change: no row is added or removed.
        rijen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
        // Throwing here stops the deletion before the row is touched, as the line above does for
        // an insert.
        rijen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    }
    // The form's main source is the article list, but editing is not tied to it: the handler below
    // looks at the list of the page on show.
    SetMainDataSource(CreateDataSource(CDSArtikelen));
    Screenrights::NoInsertOrDelete(*this);
    // Editing needs an open list with a current row that has a J_ID. On the book, date and entry
    // pages PaginaRijen gives null, so the answer there is no.
    OnCanEdit = [this](TQumoDBForm&) {
        TQumoClientDataSet* rijen = PaginaRijen();
        return rijen && rijen->Active() && !rijen->IsEmpty() && rijen->FindField(S("J_ID"))
               && !rijen->FieldByName(S("J_ID"))->IsNull();
    };

    // The pages are added in the order of the page indexes that Volgende, PaginaGetoond and
    // PaginaRijen compare with currentIndex. Inserting or moving a page means changing those
    // indexes too.
    PCMain = new QStackedWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // 0 "Detailboeken"
    auto* boeken = Named<QWidget>(S("TSDetailboeken"), PCMain);
    auto* form = new QFormLayout;
    LUDetailboek = new TQumoLookupEdit(boeken);
    LUDetailboek->setObjectName(S("LUDetailboek"));
    LBDetailboek = new QLabel(boeken);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    LUDetailboek->OnChange = [this] { DetailboekGekozen(); };
    form->addRow(S("Detailboek"), Paar(boeken, LUDetailboek, LBDetailboek));
    EDSchooljaar = new QLineEdit(boeken);
    EDSchooljaar->setObjectName(S("EDSchooljaar"));
    form->addRow(S("Schooljaar"), EDSchooljaar);
    LURekeningperiode = new TQumoLookupEdit(boeken);
    LURekeningperiode->setObjectName(S("LURekeningperiode"));
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    LURekeningperiode->SetRecordForm(S("TfRekeningForm"));
    LBRekeningperiode = new QLabel(boeken);
    LBRekeningperiode->setObjectName(S("LBRekeningperiode"));
    // The description is set first. RekeningVerlaten may then reject a locked period and empty the
    // choice, and WerkBij comes last so that the Next button follows the choice that remains.
    LURekeningperiode->OnChange = [this] {
        const qint64 id = LURekeningperiode->GetLookupID();
        LBRekeningperiode->setText(id != -1 && CDSRekeningen->LocateID(id, S("AC_ID"))
                                       ? CDSRekeningen->FieldByName(S("AC_DESCRIPTION"))->AsString()
                                       : QString());
        RekeningVerlaten();
        WerkBij();
    };
    form->addRow(S("Rekeningperiode"), Paar(boeken, LURekeningperiode, LBRekeningperiode));
    LUCriteria = new TQumoLookupEdit(boeken);
    LUCriteria->setObjectName(S("LUCriteria"));
    LUCriteria->SetLookupDataSet(CDSCriteria, S("CI_ID"), S("CI_CODE"));
    LUCriteria->SetRecordForm(S("TfCriteriaForm"));
    LUCriteria->OnChange = [this] { CriteriaGewijzigd(); };
    form->addRow(S("Extra criteria"), LUCriteria);
    // The position counts, not the text: index 0, "Ja", becomes true in slot 4 of the selection
    // job.
    CBIngeschreven = Keuze(boeken, "CBIngeschreven", {"Ja", "Nee"});
    LBIngeschreven = new QLabel(S("Enkel de nu ingeschrevenen"), boeken);
    LBIngeschreven->setObjectName(S("LBIngeschreven"));
    form->addRow(LBIngeschreven, CBIngeschreven);
    auto* boekenLayout = new QVBoxLayout(boeken);
    boekenLayout->addLayout(form);
    boekenLayout->addStretch(1);
    PCMain->addWidget(boeken);

    // 1 "Groepen"
    const Groepselectie::TGroepenPagina groepen = Groepselectie::MaakGroepenPagina(PCMain, CreateDataSource(CDSGroepen));
    groepen.Pagina->setObjectName(S("TSGroepen"));
    LBAantalGroepen = groepen.Aantal;
    GRGroepen = groepen.Grid;
    BTGroepenAlles = groepen.Alles;
    BTGroepenNiets = groepen.Niets;
    PCMain->addWidget(groepen.Pagina);

    // 2 "Identificaties"
    const TKeuzePagina idens = KeuzePagina(PCMain, CreateDataSource(CDSIdentificaties), "Identificaties", "Identificaties");
    idens.Pagina->setObjectName(S("TSIdentificaties"));
    LBAantalIdentificaties = idens.Aantal;
    GRIdentificaties = idens.Grid;
    BTIdenAlles = idens.Alles;
    BTIdenNiets = idens.Niets;
    // KeuzePagina has named these buttons BTIdentificatiesAlles and BTIdentificatiesNiets; they
    // get the shorter names that Groepselectie uses on its own page.
    BTIdenAlles->setObjectName(S("BTIdenAlles"));
    BTIdenNiets->setObjectName(S("BTIdenNiets"));
    PCMain->addWidget(idens.Pagina);

    // 3 "Artikelen"
    const TKeuzePagina artikelen = KeuzePagina(PCMain, CreateDataSource(CDSArtikelen), "Artikelen", "Artikelen");
    artikelen.Pagina->setObjectName(S("TSArtikelen"));
    LBAantalArtikelen = artikelen.Aantal;
    GRArtikelen = artikelen.Grid;
    BTArtikelenAlles = artikelen.Alles;
    BTArtikelenNiets = artikelen.Niets;
    LULijstArtikelen = new TQumoLookupEdit(artikelen.Pagina);
    LULijstArtikelen->setObjectName(S("LULijstArtikelen"));
    LULijstArtikelen->SetLookupDataSet(CDSArtikellijsten, S("GR_ID"), S("GR_CODE"));
    // The list can also change while another page is on show, as when Initialiseren empties it.
    // The article job then waits until ToonArtikelen runs for the page itself.
    LULijstArtikelen->OnChange = [this] {
        if (PCMain->currentIndex() == pArtikelen)
            ToonArtikelen();
        WerkBij();
    };
    artikelen.Kop->addWidget(new QLabel(S("Lijst artikelen"), artikelen.Pagina));
    artikelen.Kop->addWidget(LULijstArtikelen, 1);
    PCMain->addWidget(artikelen.Pagina);

    // 4 "Datum"
    auto* datum = Named<QWidget>(S("TSDatum"), PCMain);
    auto* datumForm = new QFormLayout(datum);
    DEVanaf = Datum(datum, "DEVanaf");
    DETot = Datum(datum, "DETot");
    datumForm->addRow(S("Vanaf leveringsdatum"), DEVanaf);
    datumForm->addRow(S("Tot met leveringsdatum"), DETot);
    // Index 0 places all articles together under each date, index 1 all dates together under each
    // article. ArtikelVan, DatumVan and the header rows depend on this index, and the entry job
    // receives it as well.
    CBVolgordeArtikelen = Keuze(datum, "CBVolgordeArtikelen", {"Per datum alle artikelen", "Per artikel alle datums"});
    datumForm->addRow(S("Volgorde artikelen"), CBVolgordeArtikelen);
    CBEnter = Keuze(datum, "CBEnter", {"Van boven naar onder", "Van links naar rechts"});
    datumForm->addRow(S("Enter toets"), CBEnter);
    CBCodeGroep = Keuze(datum, "CBCodeGroep", {"Ja", "Nee"});
    datumForm->addRow(S("Code groep tonen"), CBCodeGroep);
    CBCodeLeerling = Keuze(datum, "CBCodeLeerling", {"Ja", "Nee"});
    // Kept on "Nee" and out of sight, which gives the code column of the grid a width of zero.
    CBCodeLeerling->setCurrentIndex(1);
    CBCodeLeerling->setVisible(false);
    CBSortering = Keuze(datum, "CBSortering",
                        {"groep, sorteernaam en -voornaam", "groep, klasnummer, sorteernaam en -voornaam",
                         "sorteernaam en -voornaam"});
    datumForm->addRow(S("Sortering"), CBSortering);
    PCMain->addWidget(datum);

    // 5 "Ingave"
    auto* ingave = Named<QWidget>(S("TSIngave"), PCMain);
    auto* ingaveLayout = new QVBoxLayout(ingave);
    GAantallen = new TQumoDrawGrid(ingave);
    GAantallen->setObjectName(S("GAantallen"));
    // The fixed parts go to zero first and get their size after the counts, so they are at no
    // moment larger than the grid. The start size of 5 by 4 leaves one cell beside the headers.
    GAantallen->SetFixedCols(0);
    GAantallen->SetFixedRows(0);
    GAantallen->SetColCount(cVasteKolommen + 1);
    GAantallen->SetRowCount(cVasteRijen + 1);
    GAantallen->SetFixedCols(cVasteKolommen);
    GAantallen->SetFixedRows(cVasteRijen);
    GAantallen->SetEditing(true);
    // The grid holds no texts of its own. Drawing, reading and writing go through these callbacks
    // to FLeveringen, so a change made there needs a repaint and no copying.
    GAantallen->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        TekenCel(painter, col, row, rect);
    };
    // TekenCel marks the headers of the current row and column, so moving to another cell has to
    // repaint more than the two cells involved. Returning true lets the move go ahead.
    GAantallen->OnSelectCell = [this](int, int) {
        GAantallen->viewport()->update();
        return true;
    };
    GAantallen->OnCanEditShow = [this](int col, int row) { return Bewerkbaar(col, row); };
    GAantallen->OnGetEditText = [this](int col, int row) { return Celtekst(col, row); };
    GAantallen->OnSetEditText = [this](int col, int row, const QString& text) { ZetAantal(col, row, text); };
    GAantallen->OnKeyDown = [this](QKeyEvent& event) { return GridToets(event); };
    ingaveLayout->addWidget(GAantallen, 1);
    auto* ingaveKnoppen = new QHBoxLayout;
    AStandaard = new QAction(S("Vul standaardwaarde '1' in voor aantallen met waarde '0'"), this);
    AStandaard->setObjectName(S("AStandaard"));
    connect(AStandaard, &QAction::triggered, this, Guarded([this] { Standaardwaarde(); }));
    BTStandaard = Knop(ingave, "BTStandaard", "Vul standaardwaarde '1' in voor aantallen met waarde '0'");
    // The button goes through the action, so both ways of starting it share one guarded handler.
    connect(BTStandaard, &QPushButton::clicked, AStandaard, &QAction::trigger);
    CBAanwezigheden = new QCheckBox(S("Aanwezigheden"), ingave);
    CBAanwezigheden->setObjectName(S("CBAanwezigheden"));
    ingaveKnoppen->addWidget(BTStandaard);
    ingaveKnoppen->addWidget(CBAanwezigheden);
    ingaveKnoppen->addStretch(1);
    ingaveLayout->addLayout(ingaveKnoppen);
    PCMain->addWidget(ingave);

    auto* knoppen = new QHBoxLayout;
    BTVorige = Knop(this, "BTVorige", "V&orige");
    BTVolgende = Knop(this, "BTVolgende", "Volgen&de");
    BTAnnuleren = Knop(this, "BTAnnuleren", "&Annuleren");
    BTVerwerken = Knop(this, "BTVerwerken", "Ver&werken");
    knoppen->addStretch(1);
    for (QPushButton* knop : {BTVorige, BTVolgende, BTAnnuleren, BTVerwerken})
        knoppen->addWidget(knop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain, 1);
    layout->addLayout(knoppen);

    connect(BTVorige, &QPushButton::clicked, this, Guarded([this] { Vorige(); }));
    connect(BTVolgende, &QPushButton::clicked, this, Guarded([this] { Volgende(); }));
    connect(BTAnnuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    connect(BTVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));
    connect(BTGroepenAlles, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSGroepen, true); }));
    connect(BTGroepenNiets, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSGroepen, false); }));
    connect(BTIdenAlles, &QPushButton::clicked, this,
            Guarded([this] { Groepselectie::ZetAlles(*CDSIdentificaties, true); }));
    connect(BTIdenNiets, &QPushButton::clicked, this,
            Guarded([this] { Groepselectie::ZetAlles(*CDSIdentificaties, false); }));
    connect(BTArtikelenAlles, &QPushButton::clicked, this,
            Guarded([this] { Groepselectie::ZetAlles(*CDSArtikelen, true); }));
    connect(BTArtikelenNiets, &QPushButton::clicked, this,
            Guarded([this] { Groepselectie::ZetAlles(*CDSArtikelen, false); }));
    // Connected after the pages are added, because a stacked widget reports a change when it gets
    // its first page, and PaginaGetoond would then run on a half-built form.
    connect(PCMain, &QStackedWidget::currentChanged, this, Guarded([this] { PaginaGetoond(PCMain->currentIndex()); }));
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] {
                SchooljaarGewijzigd();
                WerkBij();
            }));
    // The identifications were selected under the previous answer, so the ticks are cleared and
    // the user picks the groups again. The answer matters for kind "L", the one kind for which the
    // control is shown.
    connect(CBIngeschreven, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (FGroepenGeladen && FTypeIden == QLatin1String("L"))
                    Groepselectie::ZetAlles(*CDSGroepen, false);
            }));
    connect(CBSortering, &QComboBox::currentIndexChanged, this, [this] { WerkBij(); });
    // Switching the colouring on first sets the quantities of absent persons to zero and then
    // repaints. Switching it off removes the colours, but those zeros stay.
    connect(CBAanwezigheden, &QCheckBox::toggled, this, Guarded([this] {
                ZetAanwezigheden();
                GAantallen->InvalidateGrid();
            }));
    WerkBij();
}

TSettingsFrameClass TBLeveringenSCForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TBLeveringenSCPrefsFrame>(S("TBLeveringenSCPrefsFrame"));
}

// These positions are the starting values of the layout choices; DoRestoreQumoFormSettings can
// replace them with stored ones.
void TBLeveringenSCForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CBVolgordeArtikelen->setCurrentIndex(1);
    CBEnter->setCurrentIndex(0);
    CBCodeGroep->setCurrentIndex(0);
    CBCodeLeerling->setCurrentIndex(1);
    CBSortering->setCurrentIndex(0);
}

int TBLeveringenSCForm::Pagina() const
{
    return PCMain->currentIndex();
}

// Without an open dossier that has a row, or without the field in it, the answer is false and the
// selection is not narrowed to a target group.
bool TBLeveringenSCForm::DoelgroepenIden() const
{
    if (!CDSDossier->Active() || CDSDossier->IsEmpty())
        return false;
    const TField* veld = CDSDossier->FindField(S("DS_USETARGETGROUPIG"));
    return veld && veld->AsString().trimmed() == QLatin1String("+");
}

// The part after the base call runs once, at the first showing. Showing the window again keeps the
// job id and the choices made so far.
void TBLeveringenSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    FJobId = GetJobID();
    // The sizes follow the highest slot written by index: 8 for the selection, 1 for the articles
    // and 8 for the entry. The slots have to exist before the first page loads.
    FJobData = QVariantList(9);
    FJobData2 = QVariantList(2);
    FJobData3 = QVariantList(9);
    FGroepenGeladen = false;
    // A changed text reaches SchooljaarGewijzigd through textChanged, so the accounting periods
    // follow without a separate call.
    EDSchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(FWerkdatum)));
    CBIngeschreven->setCurrentIndex(0);
    CDSDossier->Close();
    CDSDossier->Open();
    // Replaces the -1 from the constructor. Heropen sets the same id again each time it opens a
    // list.
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties, CDSArtikelen, CDSLeveringen})
        rijen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    LUDetailboek->setFocus();
    WerkBij();
}

// Connects the form to the list of books it was opened from. All steps also accept a null master,
// which leaves the book look-up without a dataset. SchooljaarGewijzigd comes last, when the
// periods already follow the new main group.
void TBLeveringenSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    LUDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    // The hook calls BoekenGeopend for the books' dataset, and DetailboekGekozen later takes the
    // dataset from this same hook.
    FBoeken.Hook(master, [this](TDataSet& dataSet) { BoekenGeopend(dataSet); });
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {CDSRekeningen, CDSCriteria, CDSArtikellijsten});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    SchooljaarGewijzigd();
}

// The chosen ids may not occur among the newly opened rows, so all four look-ups are emptied.
// Forgetting the previous article list makes ToonArtikelen judge the next choice afresh.
void TBLeveringenSCForm::BoekenGeopend(TDataSet& dataSet)
{
    for (TQumoLookupEdit* lookup : {LUDetailboek, LURekeningperiode, LUCriteria, LULijstArtikelen})
        lookup->SetLookupID(-1);
    FVorigeLijst = -1;
}

// Copies what the later pages need from the chosen book into fields, so these do not depend on
// where the books' cursor goes afterwards. Without a book the id becomes -1, the number 0 and the
// texts empty, and WerkBij then disables the Next button.
void TBLeveringenSCForm::DetailboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = LUDetailboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    FBoekId = gevonden ? id : -1;
    LBDetailboek->setText(gevonden ? boeken->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    FBoekNummer = gevonden ? boeken->FieldByName(S("DB_NUMBER"))->AsInteger() : 0;
    FTypeDetailboek = gevonden ? boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed() : QString();
    FDoelgroepI = gevonden ? IdOf(*boeken, "DB_TARGETGROUPI_FK") : -1;
    FDoelgroepA = gevonden ? IdOf(*boeken, "DB_TARGETGROUPA_FK") : -1;
    // With no book found the previous kind is kept, so emptying the look-up does not count as a
    // change of kind below.
    const QString typeIden = gevonden ? boeken->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : FTypeIden;
    // Loaded groups depend on the kind of identification and, when the dossier works with target
    // groups, on the book itself. A book of the same kind keeps the groups and their ticks unless
    // target groups are in use. The comparison needs the old FTypeIden, so the field is
    // overwritten after this block.
    if (FGroepenGeladen && (DoelgroepenIden() || typeIden != FTypeIden)) {
        Initialiseren(true);
        FGroepenGeladen = false;
    }
    FTypeIden = typeIden;
    const bool leerlingen = FTypeIden == QLatin1String("L");
    LBIngeschreven->setVisible(leerlingen);
    CBIngeschreven->setVisible(leerlingen);
    // For other kinds than "L" the order is fixed on the first choice, which also keeps the class
    // number column closed.
    CBSortering->setEnabled(leerlingen);
    if (!leerlingen)
        CBSortering->setCurrentIndex(0);
    WerkBij();
}

void TBLeveringenSCForm::SchooljaarGewijzigd()
{
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
}

// Returns without action when nothing is chosen, when the row is not found or when the period is
// not locked ("+"). Otherwise the user gets a message, the choice is emptied and the focus goes
// back to the look-up, so a locked period cannot enable the Next button.
void TBLeveringenSCForm::RekeningVerlaten()
{
    const qint64 id = LURekeningperiode->GetLookupID();
    if (id == -1 || !CDSRekeningen->LocateID(id, S("AC_ID"))
        || CDSRekeningen->FieldByName(S("AC_LOCKED"))->AsString().trimmed() != QLatin1String("+"))
        return;
    Qumodlg::ShowMessage(S(cRekeningVergrendeld));
    LURekeningperiode->SetLookupID(-1);
    LURekeningperiode->setFocus();
}

// GroepGewijzigd sends the criterion along with each tick, so groups ticked earlier brought in
// their identifications under the old one. Clearing the ticks takes these out again, and the user
// ticks anew.
void TBLeveringenSCForm::CriteriaGewijzigd()
{
    if (FGroepenGeladen)
        Groepselectie::ZetAlles(*CDSGroepen, false);
}

// Empties the selection in a fixed order: pending edits are cancelled, the counts cleared, the
// job's rows cleaned on the server, and the lists then read again. Reading before cleaning would
// show the old rows. FGroepenGeladen is left as it is; a caller that wants the groups loaded again
// clears it, as DetailboekGekozen does.
void TBLeveringenSCForm::Initialiseren(bool heropenen)
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties, CDSArtikelen})
        if (rijen->Active() && rijen->State() != TDataSetState::dsBrowse)
            rijen->Cancel();
    LULijstArtikelen->SetLookupID(-1);
    for (QLabel* aantal : {LBAantalGroepen, LBAantalIdentificaties, LBAantalArtikelen})
        aantal->clear();
    FVorigeLijst = -1;
    if (FJobId != -1)
        CleanJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    // CanClose passes false: the screen is going away, so there is no use in reading the lists
    // once more.
    if (heropenen) {
        Heropen(CDSGroepen, cRecordGroep);
        Heropen(CDSIdentificaties, cRecordIdentificatie);
        Heropen(CDSArtikelen, cRecordArtikel);
    }
}

// Both parameters are set while the dataset is closed, so that the next opening runs with them.
void TBLeveringenSCForm::Heropen(TQumoClientDataSet* rijen, int typeRecord)
{
    rijen->Close();
    rijen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    rijen->ParamByName(S("J_TYPERECORD"))->SetValue(typeRecord);
    rijen->Open();
}

// A tick may still be in edit state when the user leaves a page. Posting it sends it to the server
// before the next step reads the selection; for the groups, AfterPost then also runs
// GroepGewijzigd.
void TBLeveringenSCForm::PasToe(TQumoClientDataSet* rijen)
{
    if (rijen->Active() && (rijen->State() == TDataSetState::dsEdit || rijen->State() == TDataSetState::dsInsert))
        rijen->Post();
}

// Keeps the last closed year and month of the chosen book, against which Volgende checks the start
// date.
void TBLeveringenSCForm::LaadSlot()
{
    const Documentregels::Afsluiting laatste = Boekafsluiting::VanBoek(*CDSSlot, FBoekId);
    FSlotJaar = laatste.Jaar;
    FSlotMaand = laatste.Maand;
}

void TBLeveringenSCForm::Volgende()
{
    const int pagina = PCMain->currentIndex();
    // Read on leaving the first page, when the book is settled; another book can be chosen after
    // returning there, which brings the user past this point again.
    if (pagina == pDetailboeken)
        LaadSlot();
    if (pagina == pDatum) {
        const QDate van = DEVanaf->date();
        // The start must lie after the last closed month. With March 2024 closed, 31/03/2024 is
        // refused and 01/04/2024 passes; a start in 2023 is refused on its year alone.
        if (van.year() < FSlotJaar || (van.year() == FSlotJaar && van.month() <= FSlotMaand)) {
            Qumodlg::ShowMessage(S(cAfgesloten));
            return;
        }
        // A reversed period would give a grid without columns (or a
        // negative count of them).
        if (DETot->date() < van) {
            Qumodlg::ShowMessage(S(cEinddatum));
            return;
        }
    }
    // Changing the index fires currentChanged, and PaginaGetoond loads the new page from there.
    // From the entry page on, the next one is the first.
    PCMain->setCurrentIndex(pagina >= pIngave ? pDetailboeken : pagina + 1);
    WerkBij();
}

void TBLeveringenSCForm::Vorige()
{
    const int pagina = PCMain->currentIndex();
    // Going back fires PaginaGetoond as well, but groups, identifications and articles that are
    // still current are not loaded again, so their ticks survive.
    if (pagina > pDetailboeken)
        PCMain->setCurrentIndex(pagina - 1);
    WerkBij();
}

// Returns to the dates without sending anything. Typed quantities are lost, as TIngaveShow fills
// the model from the server again when the entry page comes back.
void TBLeveringenSCForm::Annuleren()
{
    if (PCMain->currentIndex() == pIngave)
        PCMain->setCurrentIndex(pDatum);
    WerkBij();
}

// The one place where a page loads its data, reached from each index change, whether by Next,
// Previous, Cancel or the return after processing.
void TBLeveringenSCForm::PaginaGetoond(int pagina)
{
    switch (pagina) {
    case pGroepen:
        ToonGroepen();
        break;
    case pIdentificaties:
        ToonIdentificaties();
        break;
    case pArtikelen:
        ToonArtikelen();
        break;
    case pDatum:
        ToonDatum();
        break;
    case pIngave:
        TIngaveShow();
        break;
    default:
        break;
    }
    // The attendance colouring is offered for kind "L" and on the entry page alone; the box keeps
    // its state while hidden.
    CBAanwezigheden->setVisible(pagina == pIngave && FTypeIden == QLatin1String("L"));
    WerkBij();
}

// Loads the groups once and returns at once on later visits, so ticks stay when the user pages
// back and forth. DetailboekGekozen clears the flag when another book makes the groups outdated.
void TBLeveringenSCForm::ToonGroepen()
{
    if (FGroepenGeladen)
        return;
    TCursorGuard cursor;
    FJobData[0] = FTypeIden;
    // A book without a target group has -1 here, which becomes 0, the value for all groups. The
    // same 0 is sent when the dossier does not use target groups.
    FJobData[2] = DoelgroepenIden() ? qMax<qint64>(FDoelgroepI, 0) : 0;
    FJobData[3] = FWerkdatum;
    FJobData[4] = CBIngeschreven->currentIndex() == 0;
    FJobData[5] = -1;
    FJobData[7] = 2;
    FJobData[8] = QDate(1899, 12, 30);
    ExecuteJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    // While the flag is set GroepGewijzigd does nothing, so reading the groups cannot start job
    // steps.
    FBezigMetGroepen = true;
    struct TKlaar
    {
        bool& Vlag;
        // The destructor clears the flag when the function ends, also by an exception from
        // reading. A flag left on would make GroepGewijzigd ignore the user's ticks from then on.
        ~TKlaar() { Vlag = false; }
    } klaar{FBezigMetGroepen};
    Heropen(CDSGroepen, cRecordGroep);
    FGroepenGeladen = true;
    // A fresh set of groups makes the identifications on screen outdated, so ToonIdentificaties
    // has to read them at its next showing.
    FIdenHerladen = true;
    LBAantalGroepen->setText(QString::number(CDSGroepen->RecordCount()));
}

// Passes one ticked or cleared group to the selection job: "+" gives step 3, anything else step 4.
// Slot 2 still holds the target group from ToonGroepen. The identifications are marked for reading
// but not read here, so ticking 20 groups costs 20 job steps and a single refresh when their page
// is shown.
void TBLeveringenSCForm::GroepGewijzigd(TDataSet& groep)
{
    if (FBezigMetGroepen)
        return;
    FJobData[0] = FTypeIden;
    FJobData[1] = groep.FieldByName(S("IG_ID"))->AsLargeInt();
    FJobData[3] = FWerkdatum;
    FJobData[4] = CBIngeschreven->currentIndex() == 0;
    FJobData[5] = LUCriteria->GetLookupID();
    FJobData[6] = groep.FieldByName(S("IG_CODE"))->AsString();
    FJobData[7] = groep.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+") ? 3 : 4;
    FJobData[8] = QDate(1899, 12, 30);
    ExecuteJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    FIdenHerladen = true;
}

// Posting comes before the test, because the post runs GroepGewijzigd, which can set the flag that
// is tested. The other way round, a last tick that was still being edited would not show in the
// list.
void TBLeveringenSCForm::ToonIdentificaties()
{
    if (!FTypeIden.isEmpty())
        PasToe(CDSGroepen);
    // Nothing changed in the groups, so the list stays as it is and keeps the ticks the user set
    // in it.
    if (!FIdenHerladen)
        return;
    TCursorGuard cursor;
    Heropen(CDSIdentificaties, cRecordIdentificatie);
    FIdenHerladen = false;
    LBAantalIdentificaties->setText(QString::number(CDSIdentificaties->RecordCount()));
}

// Shows the articles of the chosen list, falling back on the article group of the book when no
// list is chosen and the book has one. The rows are built again when the list differs from the
// previous one or the dataset is closed; otherwise the ticks stay.
void TBLeveringenSCForm::ToonArtikelen()
{
    PasToe(CDSIdentificaties);
    if (LULijstArtikelen->GetLookupID() == -1 && FDoelgroepA > 0)
        LULijstArtikelen->SetLookupID(FDoelgroepA);
    const qint64 lijst = LULijstArtikelen->GetLookupID();
    if (lijst == FVorigeLijst && CDSArtikelen->Active())
        return;
    TCursorGuard cursor;
    FJobData2[0] = lijst;
    FJobData2[1] = 1;
    // The rows of the previous list are cleaned before the new ones are made, so the two do not
    // mix under the same job id.
    CleanJob(cJobArtikelen, FJobId, CreateJobData(FJobData2));
    ExecuteJob(cJobArtikelen, FJobId, CreateJobData(FJobData2));
    // Remembered after the job has succeeded, so a failing job leaves the old value and the next
    // visit tries again.
    FVorigeLijst = lijst;
    Heropen(CDSArtikelen, cRecordArtikel);
    LBAantalArtikelen->setText(QString::number(CDSArtikelen->RecordCount()));
}

void TBLeveringenSCForm::ToonDatum()
{
    PasToe(CDSArtikelen);
    // Fields that still hold the 1899 preset get the work date. Dates the user chose earlier stay
    // when the page is shown again.
    for (QDateEdit* edit : {DEVanaf, DETot})
        if (edit->date().year() <= 1899)
            edit->setDate(FWerkdatum);
    DEVanaf->setFocus();
}

// Fills the nine slots of the entry job in one of two forms. For cleaning and preparing, book and
// period are numbers; for processing they are text, with an empty string for -1. Book 12 is sent
// as 12 in the first form and as "12" in the second. The other slots are the same in both.
void TBLeveringenSCForm::VulIngave(bool alsTekst)
{
    const qint64 rekening = LURekeningperiode->GetLookupID();
    if (alsTekst) {
        FJobData3[0] = FBoekId == -1 ? QString() : QString::number(FBoekId);
        FJobData3[2] = rekening == -1 ? QString() : QString::number(rekening);
    } else {
        FJobData3[0] = FBoekId;
        FJobData3[2] = rekening;
    }
    // The main group comes from the parameter with which the periods were read, so job and period
    // list speak of the same main group.
    FJobData3[1] = CDSRekeningen->ParamByName(S("MG_ID"))->Value();
    FJobData3[3] = DEVanaf->date();
    FJobData3[4] = DETot->date();
    FJobData3[5] = CBSortering->currentIndex();
    FJobData3[6] = CBVolgordeArtikelen->currentIndex();
    FJobData3[7] = FTypeIden;
    FJobData3[8] = 1;
}

// Has the server prepare the stream afresh, loads it into FLeveringen and builds the grid on it.
// Old rows are cleaned first, and the model is emptied before loading, so nothing of an earlier
// entry remains. BouwGrid has to precede ZetAanwezigheden, which loops over the number of persons
// counted there.
void TBLeveringenSCForm::TIngaveShow()
{
    TCursorGuard cursor;
    VulIngave(false);
    CleanJob(cJobIngave, FJobId, CreateJobData(FJobData3));
    PrepareJob(cJobIngave, FJobId, CreateJobData(FJobData3));
    Heropen(CDSLeveringen, cRecordStroom);
    FLeveringen->Clear();
    // Without a row the model stays empty, and BouwGrid shows a single cell that cannot be edited.
    if (!CDSLeveringen->IsEmpty()) {
        // The binary stream is kept as base64 because J_MEMO is a text field. The buffer works
        // directly on `bytes`, which has to stay alive until loading is done.
        QByteArray bytes = QByteArray::fromBase64(CDSLeveringen->FieldByName(S("J_MEMO"))->AsString().toLatin1());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FLeveringen->LoadFromStream(buffer);
    }
    BouwGrid();
    ZetAanwezigheden();
    GAantallen->MoveTo(cVasteKolommen, cVasteRijen);
    GAantallen->setFocus();
}

// Sizes the grid from the first delivery of the model and the chosen period. With 2 articles, 3
// dates and 25 persons it gets 4 + 2 * 3 = 10 columns and 3 + 25 = 28 rows. When there are no
// articles or persons, one extra column or row stays beside the headers, and Bewerkbaar refuses
// it.
void TBLeveringenSCForm::BouwGrid()
{
    const Bleveringen::TLevering* levering = FLeveringen->Count() > 0 ? FLeveringen->Items(0) : nullptr;
    FAantalArtikelen = levering ? levering->Artikelen()->Count() : 0;
    FAantalIdentificaties = levering ? levering->Identificaties()->Count() : 0;
    // Both ends count: 1 to 3 March gives 3, and equal dates give 1.
    FAantalDatums = int(DEVanaf->date().daysTo(DETot->date()) + 1);
    if (FAantalDatums < 0)
        FAantalDatums = 0;
    // The texts of the rows the model names, by J_ID.
    FIdenTeksten.clear();
    FArtikelTeksten.clear();
    for (CDSIdentificaties->First(); !CDSIdentificaties->Eof(); CDSIdentificaties->Next()) {
        auto veld = [this](const char* naam) { return CDSIdentificaties->FieldByName(S(naam))->AsString(); };
        // The four texts stand in the order of the fixed columns 0 to 3, because Celtekst picks
        // them by column number. The key is the J_ID the model uses for the same person.
        FIdenTeksten.insert(CDSIdentificaties->FieldByName(S("J_ID"))->AsInteger(),
                            {veld("IG_CODE"), veld("ID_NAME") + S(" ") + veld("ID_FIRSTNAME"), veld("ID_CODE"),
                             veld("LB_KLASNUMMER")});
    }
    for (CDSArtikelen->First(); !CDSArtikelen->Eof(); CDSArtikelen->Next())
        FArtikelTeksten.insert(CDSArtikelen->FieldByName(S("J_ID"))->AsInteger(),
                               {CDSArtikelen->FieldByName(S("AR_CODE"))->AsString(),
                                CDSArtikelen->FieldByName(S("AR_DESCRIPTION"))->AsString()});
    CDSIdentificaties->First();
    CDSArtikelen->First();

    // The cell editor is closed before the grid changes size, as its cell may no longer exist
    // afterwards.
    GAantallen->SetEditorMode(false);
    GAantallen->SetColCount(cVasteKolommen + FAantalArtikelen * FAantalDatums + (FAantalArtikelen * FAantalDatums != 0 ? 0 : 1));
    GAantallen->SetRowCount(cVasteRijen + FAantalIdentificaties + (FAantalIdentificaties ? 0 : 1));
    GAantallen->SetFixedCols(cVasteKolommen);
    GAantallen->SetFixedRows(cVasteRijen);
    // A width of zero hides a column while its number stays the same, so Celtekst need not know
    // which columns are visible.
    GAantallen->SetColWidths(0, CBCodeGroep->currentIndex() == 0 ? 160 : 0);
    GAantallen->SetColWidths(1, 160);
    GAantallen->SetColWidths(2, CBCodeLeerling->currentIndex() == 0 ? 80 : 0);
    // The class number appears for the sorting that uses it, index 1.
    GAantallen->SetColWidths(3, CBSortering->currentIndex() == 1 ? 40 : 0);
    for (int col = cVasteKolommen; col < cVasteKolommen + FAantalArtikelen * FAantalDatums; ++col) {
        const int dag = DatumVan(col).dayOfWeek();
        const bool weekend = dag == Qt::Saturday || dag == Qt::Sunday;
        // Hidden weekend columns keep their place, so the column arithmetic still holds.
        // Bewerkbaar refuses them because of their zero width and VolgendeCel steps over them.
        GAantallen->SetColWidths(col, Frmbleveringensc::bWEWeglaten && weekend ? 0 : GAantallen->DefaultColWidth());
    }
    GAantallen->InvalidateGrid();
}

// Gives null for a header row, for the filler row and for an empty model, so callers that may
// receive any row have to test the result.
Bleveringen::TIdentificatie* TBLeveringenSCForm::Identificatie(int row) const
{
    if (FLeveringen->Count() == 0)
        return nullptr;
    const int index = row - cVasteRijen;
    const Bleveringen::TLevering* levering = FLeveringen->Items(0);
    if (index < 0 || index >= levering->Identificaties()->Count())
        return nullptr;
    return levering->Identificaties()->Items(index);
}

// Example with 2 articles and 3 dates, column 8, so i = 4. Grouped per article it is 4 / 3 = 1,
// the second article; grouped per date it is 4 % 2 = 0, the first. Fixed columns and a grid
// without articles or dates give -1, which also avoids dividing by zero.
int TBLeveringenSCForm::ArtikelVan(int col) const
{
    const int i = col - cVasteKolommen;
    if (i < 0 || FAantalArtikelen <= 0 || FAantalDatums <= 0)
        return -1;
    return CBVolgordeArtikelen->currentIndex() == 1 ? i / FAantalDatums : i % FAantalArtikelen;
}

// The counterpart of ArtikelVan: the same i = 4 gives 4 % 3 = 1, the second date, when grouped per
// article, and 4 / 2 = 2, the third date, when grouped per date. Without a date the result is an
// invalid QDate.
QDate TBLeveringenSCForm::DatumVan(int col) const
{
    const int i = col - cVasteKolommen;
    if (i < 0 || FAantalArtikelen <= 0 || FAantalDatums <= 0)
        return {};
    return DEVanaf->date().addDays(CBVolgordeArtikelen->currentIndex() == 1 ? i % FAantalDatums : i / FAantalArtikelen);
}

// The common gate for typing, colouring, filling in the default and clearing: the cell lies past
// the headers, belongs to a real article, date and person, and its column is visible.
bool TBLeveringenSCForm::Bewerkbaar(int col, int row) const
{
    return col >= cVasteKolommen && row >= cVasteRijen && col < cVasteKolommen + FAantalArtikelen * FAantalDatums
           && Identificatie(row) && GAantallen->ColWidths(col) > 0;
}

// The quantity is found directly by column, so the server has to deliver a person's quantities in
// column order; that is why VulIngave sends the chosen article order along. A person with fewer
// quantities than columns gets no colour in the rest.
TAanwezigheid TBLeveringenSCForm::Kleur(int col, int row) const
{
    if (!CBAanwezigheden->isChecked() || !Bewerkbaar(col, row))
        return TAanwezigheid::Normaal;
    const Bleveringen::TIdentificatie* iden = Identificatie(row);
    const int i = col - cVasteKolommen;
    if (i >= iden->ArtikelAantallen()->Count())
        return TAanwezigheid::Normaal;
    const Bleveringen::TArtikelAantal* aantal = iden->ArtikelAantallen()->Items(i);
    return Frmbleveringensc::Aanwezigheid(aantal->AfwVM(), aantal->AfwNM());
}

// Supplies the text for drawing as well as for the cell editor. In the fixed columns row 1 holds
// the titles and the rows below the headers hold the stored texts. In the other columns the three
// header rows read date, code, description when grouped per date, and code, description, date when
// grouped per article.
QString TBLeveringenSCForm::Celtekst(int col, int row) const
{
    const bool perDatum = CBVolgordeArtikelen->currentIndex() == 0;
    if (col < cVasteKolommen) {
        if (row == 1) {
            switch (col) {
            case 0:
                return S("Groep");
            case 1:
                return S("Naam");
            case 2:
                if (CBSortering->currentIndex() == 1)
                    return S("Klasnr");
                return CBSortering->currentIndex() < 0 ? S("Stamboeknr") : S("Code");
            default:
                return S("Klasnr");
            }
        }
        if (row < cVasteRijen)
            return {};
        const Bleveringen::TIdentificatie* iden = Identificatie(row);
        if (!iden)
            return {};
        // An id that is not in the map gives an empty list, and the cell then stays blank.
        const QStringList teksten = FIdenTeksten.value(iden->J_ID());
        return col < teksten.size() ? teksten.at(col) : QString();
    }
    const int artikel = ArtikelVan(col);
    // Past this test there is at least one article, so the model has a first delivery and Items(0)
    // below exists.
    if (artikel < 0 || artikel >= FAantalArtikelen)
        return {};
    if (row < cVasteRijen) {
        const QStringList teksten = FArtikelTeksten.value(FLeveringen->Items(0)->Artikelen()->Items(artikel)->J_ID());
        const QString code = teksten.value(0);
        const QString omschrijving = teksten.value(1);
        const QString datum = Frmbleveringensc::Datumtekst(DatumVan(col));
        if (perDatum)
            return row == 0 ? datum : row == 1 ? code : omschrijving;
        return row == 0 ? code : row == 1 ? omschrijving : datum;
    }
    const Bleveringen::TIdentificatie* iden = Identificatie(row);
    const int i = col - cVasteKolommen;
    if (!iden || i >= iden->ArtikelAantallen()->Count())
        return {};
    // An absent person's cell is blank and not "0", which is also why Standaardwaarde, looking for
    // "0", passes over it.
    if (Kleur(col, row) == TAanwezigheid::Rood)
        return {};
    return Sysutils::CurrToStr(iden->ArtikelAantallen()->Items(i)->NieuwAantal());
}

void TBLeveringenSCForm::TekenCel(QPainter& painter, int col, int row, const QRect& rect)
{
    const QString tekst = Celtekst(col, row);
    // True for the fixed cells of the current row and for the header cells of the current column,
    // so both are marked at once; the corner where rows and columns of headers meet stays plain.
    const bool huidig = (col < cVasteKolommen && row == GAantallen->Row() && row >= cVasteRijen)
                        || (row < cVasteRijen && col == GAantallen->Col() && col >= cVasteKolommen);
    QFont font = painter.font();
    if (huidig) {
        // The header cells of the current cell.
        painter.fillRect(rect, QColor(128, 128, 128));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
    } else if (row >= cVasteRijen && col >= cVasteKolommen) {
        // Kleur gives Normaal while the attendance box is off, so cells then keep the background
        // the grid has drawn.
        const TAanwezigheid kleur = Kleur(col, row);
        if (kleur != TAanwezigheid::Normaal) {
            painter.fillRect(rect, kleur == TAanwezigheid::Zalm ? cZalm : QColor(Qt::red));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
        }
    }
    TQumoDrawGrid::DrawCellText(painter, rect, tekst, Qt::AlignLeft | Qt::AlignVCenter);
}

void TBLeveringenSCForm::ZetAanwezigheden()
{
    // Cells the colouring leaves empty deliver nothing, and the server
    // must hear so.
    if (!CBAanwezigheden->isChecked() || FLeveringen->Count() == 0)
        return;
    for (int row = cVasteRijen; row < cVasteRijen + FAantalIdentificaties; ++row) {
        Bleveringen::TIdentificatie* iden = Identificatie(row);
        for (int i = 0; i < iden->ArtikelAantallen()->Count(); ++i) {
            Bleveringen::TArtikelAantal* aantal = iden->ArtikelAantallen()->Items(i);
            // Quantities that are already zero are skipped, so a person is not marked as modified
            // without a real change.
            if (Frmbleveringensc::Aanwezigheid(aantal->AfwVM(), aantal->AfwNM()) != TAanwezigheid::Rood
                || aantal->NieuwAantal() == Currency(0))
                continue;
            aantal->SetNieuwAantal(Currency(0));
            iden->SetModified(true);
        }
    }
}

// Writes typed text into the model and marks the person as modified. Cells that Bewerkbaar refuses
// and columns without a quantity are ignored without a message.
void TBLeveringenSCForm::ZetAantal(int col, int row, const QString& text)
{
    if (!Bewerkbaar(col, row))
        return;
    Bleveringen::TIdentificatie* iden = Identificatie(row);
    const int i = col - cVasteKolommen;
    if (i >= iden->ArtikelAantallen()->Count())
        return;
    // Clearing the cell to type anew keeps the quantity until a number
    // stands there; anything else that is no number is refused.
    if (text.trimmed().isEmpty())
        return;
    const Currency aantal = Sysutils::StrToCurr(text.trimmed());
    iden->ArtikelAantallen()->Items(i)->SetNieuwAantal(aantal);
    iden->SetModified(true);
}

// Works out where Enter leads, in one of two directions, and changes `col` and `row` in place.
// Columns of zero width are stepped over. When there is no next cell, moving to the right leaves
// the position as it is.
void TBLeveringenSCForm::VolgendeCel(int& col, int& row) const
{
    const int laatsteKolom = GAantallen->ColCount() - 1;
    const int laatsteRij = GAantallen->RowCount() - 1;
    const auto volgendeZichtbaar = [this, laatsteKolom](int vanaf) {
        for (int c = vanaf; c <= laatsteKolom; ++c)
            if (GAantallen->ColWidths(c) > 0)
                return c;
        return -1;
    };
    // From left to right: after the last visible column it goes to the first visible one of the
    // next row, and in the last row it stays where it is.
    if (CBEnter->currentIndex() == 1) {
        const int volgende = volgendeZichtbaar(col + 1);
        if (volgende != -1) {
            col = volgende;
            return;
        }
        if (row < laatsteRij) {
            const int eerste = volgendeZichtbaar(cVasteKolommen);
            if (eerste != -1) {
                col = eerste;
                ++row;
            }
        }
        return;
    }
    if (row < laatsteRij) {
        ++row;
        return;
    }
    // From top to bottom: at the last row it returns to the first person and moves one visible
    // column on. With persons in rows 3 to 27, Enter at column 4, row 27 leads to column 5, row 3.
    // In the last column the row starts again at the top and the column stays.
    row = cVasteRijen;
    if (col < laatsteKolom) {
        const int volgende = volgendeZichtbaar(col + 1);
        if (volgende != -1)
            col = volgende;
    }
}

// Handles both Enter keys and reports them as done, so the grid does not process them too; false
// leaves other keys to the grid.
bool TBLeveringenSCForm::GridToets(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    int col = GAantallen->Col();
    int row = GAantallen->Row();
    if (col < 0 || row < 0)
        return true;
    VolgendeCel(col, row);
    GAantallen->MoveTo(col, row);
    GAantallen->viewport()->update();
    return true;
}

// Asks first and changes nothing unless the dialog is accepted. The test is on the text shown, so
// a hidden weekend column and an absent person's blank cell are left out, and a quantity such as 2
// stays.
void TBLeveringenSCForm::Standaardwaarde()
{
    TLevStandWaardeInvullenForm vraag(this);
    if (vraag.exec() != QDialog::Accepted)
        return;
    GAantallen->SetEditorMode(false);
    for (int row = cVasteRijen; row < GAantallen->RowCount(); ++row)
        for (int col = cVasteKolommen; col < GAantallen->ColCount(); ++col)
            if (Bewerkbaar(col, row) && Celtekst(col, row) == QLatin1String("0"))
                ZetAantal(col, row, S("1"));
    GAantallen->InvalidateGrid();
}

// Sends the entered quantities and prepares the screen for a new entry. The stream is stored in
// the job's row first, since the job that follows works on the rows under this job id. An
// exception on the way leaves the entry page and its quantities as they are.
void TBLeveringenSCForm::Verwerken()
{
    if (PCMain->currentIndex() != pIngave)
        return;
    GAantallen->SetEditorMode(false);
    {
        TCursorGuard cursor;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        FLeveringen->SaveToStream(buffer);
        // Without a row there is nothing to carry the stream: the function ends here and the entry
        // page stays.
        if (CDSLeveringen->IsEmpty())
            return;
        CDSLeveringen->Edit();
        // The reverse of the reading in TIngaveShow: binary to base64, then to text.
        CDSLeveringen->FieldByName(S("J_MEMO"))->SetAsString(QString::fromLatin1(buffer.data().toBase64()));
        CDSLeveringen->Post();
        VulIngave(true);
        ExecuteJob(cJobIngave, FJobId, CreateJobData(FJobData3));
    }
    // A new entry starts from the first page with nothing chosen.
    Groepselectie::ZetAlles(*CDSGroepen, false);
    FIdenHerladen = true;
    // The list is read again before its ticks are cleared, so that the walk goes over the rows
    // that are left after the groups were cleared.
    if (CDSIdentificaties->Active()) {
        Heropen(CDSIdentificaties, cRecordIdentificatie);
        Groepselectie::ZetAlles(*CDSIdentificaties, false);
    }
    // The quantities return to zero after the stream has been sent; done earlier, the zeros would
    // be what is processed.
    for (int row = cVasteRijen; row < GAantallen->RowCount(); ++row)
        for (int col = cVasteKolommen; col < GAantallen->ColCount(); ++col)
            if (Bewerkbaar(col, row))
                ZetAantal(col, row, S("0"));
    PCMain->setCurrentIndex(pDetailboeken);
    WerkBij();
}

// Null on the pages without a check-box list, so OnCanEdit and WerkBij have to test the result.
TQumoClientDataSet* TBLeveringenSCForm::PaginaRijen() const
{
    switch (PCMain->currentIndex()) {
    case pGroepen:
        return CDSGroepen;
    case pIdentificaties:
        return CDSIdentificaties;
    case pArtikelen:
        return CDSArtikelen;
    default:
        return nullptr;
    }
}

// Brings the buttons in line with the page and the choices. It reads the controls and fields
// without changing them, so it can be called after any change.
void TBLeveringenSCForm::WerkBij()
{
    const int pagina = PCMain->currentIndex();
    const bool ingave = pagina == pIngave;
    BTVorige->setVisible(!ingave);
    BTVolgende->setVisible(!ingave);
    BTAnnuleren->setVisible(ingave);
    BTVerwerken->setVisible(ingave);
    BTVorige->setEnabled(pagina > pDetailboeken);
    // Each page needs a book, a school year and a period. A page with a list also needs that list
    // open with at least one row; whether rows are ticked plays no part.
    bool volgende = FBoekId != -1 && !LUDetailboek->Text().trimmed().isEmpty()
                    && !EDSchooljaar->text().trimmed().isEmpty() && LURekeningperiode->GetLookupID() != -1;
    if (TQumoClientDataSet* rijen = PaginaRijen())
        volgende = volgende && rijen->Active() && rijen->RecordCount() != 0;
    BTVolgende->setEnabled(volgende);
}

bool TBLeveringenSCForm::CanClose()
{
    // The selection, the articles and the stream leave with the screen;
    // closing is never refused.
    Initialiseren(false);
    // Each job is cleaned under its own number with the values it last ran with: the selection in
    // Initialiseren, the articles and the entry here. An id of -1 means no job was started.
    if (FJobId != -1) {
        CleanJob(cJobArtikelen, FJobId, CreateJobData(FJobData2));
        CleanJob(cJobIngave, FJobId, CreateJobData(FJobData3));
    }
    // Lets go of the books' dataset, which belongs to the other screen and may outlive this one.
    FBoeken.Release();
    return TQumoDBForm::CanClose();
}

QString TBLeveringenSCForm::SettingsSection() const
{
    return S(cSectie);
}

void TBLeveringenSCForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("VolgordeArtikelen"), QString::number(CBVolgordeArtikelen->currentIndex()));
    ini.WriteString(section, S("Enter"), CBEnter->currentIndex() == 1 ? S("1") : S("0"));
    ini.WriteString(section, S("Groep"), QString::number(CBCodeGroep->currentIndex()));
    ini.WriteString(section, S("Code"), QString::number(CBCodeLeerling->currentIndex()));
    ini.WriteInteger(section, S("VolgOrdeIden"), CBSortering->currentIndex());
    // The weekend choice is stored with this screen, although the user sets it in the settings
    // frame.
    ini.WriteBool(section, S(cWeekend), Frmbleveringensc::bWEWeglaten);
}

void TBLeveringenSCForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // A stored number outside the list falls back on the default: "7" for a choice with two items
    // and default "1" gives 1. Text that is no number reads as 0.
    const auto index = [&ini, &section](const char* key, const char* standaard, QComboBox* combo) {
        const int waarde = ini.ReadString(section, S(key), S(standaard)).trimmed().toInt();
        combo->setCurrentIndex(waarde >= 0 && waarde < combo->count() ? waarde : S(standaard).toInt());
    };
    index("VolgordeArtikelen", "1", CBVolgordeArtikelen);
    CBEnter->setCurrentIndex(ini.ReadString(section, S("Enter"), S("0")).trimmed() == QLatin1String("1") ? 1 : 0);
    index("Groep", "0", CBCodeGroep);
    index("Code", "0", CBCodeLeerling);
    // The pupils' code column stays closed whatever was kept.
    CBCodeLeerling->setCurrentIndex(1);
    const int sortering = ini.ReadInteger(section, S("VolgOrdeIden"), 0);
    // Checked against the number of items as well, with the first sorting as the fallback.
    CBSortering->setCurrentIndex(sortering >= 0 && sortering < CBSortering->count() ? sortering : 0);
    Frmbleveringensc::bWEWeglaten = ini.ReadBool(section, S(cWeekend), false);
}

// --- TBLeveringenSCPrefsFrame

TBLeveringenSCPrefsFrame::TBLeveringenSCPrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    CBWEWeglaten = new QCheckBox(S("&Weekend-dagen weglaten"), this);
    CBWEWeglaten->setObjectName(S("CBWEWeglaten"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBWEWeglaten);
    layout->addStretch(1);
}

QString TBLeveringenSCPrefsFrame::GetTabCaption()
{
    return S("Ingave leveringen");
}

// The check box works on a copy of the shared flag: Load fills it, Modified compares the two, and
// Save writes it back. Until Save runs, the entry grid keeps to the old value.
void TBLeveringenSCPrefsFrame::Load()
{
    CBWEWeglaten->setChecked(Frmbleveringensc::bWEWeglaten);
}

bool TBLeveringenSCPrefsFrame::Modified()
{
    return CBWEWeglaten->isChecked() != Frmbleveringensc::bWEWeglaten;
}

void TBLeveringenSCPrefsFrame::Save()
{
    Frmbleveringensc::bWEWeglaten = CBWEWeglaten->isChecked();
}

// --- TLevStandWaardeInvullenForm

TLevStandWaardeInvullenForm::TLevStandWaardeInvullenForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TLevStandWaardeInvullenForm"));
    setWindowTitle(S("Aantallen invullen met standaardwaarde"));
    auto* layout = new QVBoxLayout(this);
    LBTekst = new QLabel(S("Wilt U alle aantallen (met waarde 0) vervangen door\ndoor de standaardwaarde 1 ?"), this);
    LBTekst->setObjectName(S("LBTekst"));
    layout->addWidget(LBTekst);
    AddCancelButton();
    // Accepting makes exec return Accepted, the one result on which Standaardwaarde goes on;
    // cancelling or closing the dialog leaves the quantities unchanged.
    AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}
