/*
 * Shows the participants of one organised module variant in a grid, with their fundability and
 * their absence per lesson, so that the user can check and change who counts as fundable. Control
 * runs in two stages: Ophalen fills the filter boxes and the list of variants for an institution
 * and date range, then BeginVerificatie loads the chosen variant and moves to the participants
 * page. Volgende and Vorige walk through that list by running BeginVerificatie again, and
 * Startscherm closes the details and goes back. The cells are drawn from the in-memory lists
 * FLoopbanen and FLesmomenten, not from the datasets, so those lists must be loaded before
 * TekenGrid runs. The colours are kept in FKleuren, which the preference tab at the end edits and
 * the form settings store.
 */
#include "Frmvwoverificatie.h"

#include "Colorbutton.h"
#include "Dlgeiddetails.h"
#include "Iscolor.h"
#include "Qumocalcolors.h"
#include "Pickerbasis.h"
#include "Vwodatumbereik.h"
#include "Vwoinstellingkeuze.h"
#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using Vwoverificatie::TPrognose;

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cSelectieProvider = "DSPVWOVerificatieSelectIngerichteModulevariant";
constexpr auto cModulesProvider = "DSPVWOVerificatieSelectVWOModule";
constexpr auto cOpleidingenProvider = "DSPVWOVerificatieIngerichteOpleidingen";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cLesplaatsenProvider = "DSPSelectVWOLesplaats";
constexpr auto cVariantProvider = "DSPVWOVerificatieIMV";
constexpr auto cLessenProvider = "DSPVWOVerificatieVWOLessen";
constexpr auto cAfwezighedenProvider = "DSPVWOVerificatieAfwezigheden";
// One provider serves three datasets: the careers in the grid and the two report lists, which
// differ from it by a client-side filter. A change in its parameters therefore touches
// BeginVerificatie and GetReportFileName alike.
constexpr auto cLoopbanenProvider = "DSPVWOVerificatievwoloopbanen";
constexpr auto cTarievenProvider = "DSPSelectVWOTarieven";
constexpr auto cStatusType = "VWVS";
constexpr auto cSection = "Settings";
// The NIS code of the Belgian nationality.
constexpr auto cNisBelg = "00150";

// The lessons follow the fixed columns, so lesson i stands in column 18 + i: the first lesson in
// column 18, the third in column 20. TekenGrid, TekenRij and SelecteerCel all count on this.
constexpr int cVasteKolommen = 18;
// Row 0 holds the titles, row 1 the lesson dates and row 2 the lesson hours. Participant i stands
// in row 3 + i, so a row below 3 gives a negative index, which the methods that take a row turn
// away.
constexpr int cKopRijen = 3;
constexpr int cKolomFinancierbaar = 3;
constexpr int cKolomVrijstelling = 6;
constexpr int cKolomToelating = 7;

// The order is that of the column numbers used in TekenRij. Moving a title means moving its cell
// there, and for the columns 3, 6 and 7 also the constants above.
const char* const cKolomTitels[cVasteKolommen] = {
    "Naam", "Voornaam", "Geboortedatum", "Financierbaar", "Verificatiebeslissing", "VerificatieMotivering",
    "Vrijst.betaling", "Toelating", "Van", "Tot", "Aanwezigheden", "Afwezigheden", "Aanw.voor regm",
    "Afw.voor regm", "Aanw.voor fotom", "Afw.voor fotom", "Aw. reg - foto", "Afw. reg - foto"};

// Indexed like FKleuren, by the TKleur value. The texts are the keys in the settings, so renaming
// one makes the colour stored under the old key fall back to the default.
const char* const cKleurSleutels[TVWOVerificatieForm::AantalKleuren] = {
    "KleurFinancierbaar", "KleurNietFinancierbaar", "KleurProgFinan", "KleurProgNietFinan",
    "KleurProgFinanFotom", "KleurProgNietFinanFotom", "KleurProgFinanZelf"};

// An invalid date becomes an empty text, so that open dates show as blank cells and blank details.
QString Dag(const QDate& date)
{
    return date.isValid() ? Sysutils::FormatDateTime(S("dd/mm/yyyy"), date) : QString();
}

// A missing field and a null value both give an invalid QDate, never a made-up day. Callers test
// isValid() before they calculate with the result.
QDate Datum(TField* field)
{
    return field && !field->IsNull() ? Sysutils::DateTimeToQDate(field->AsDateTime()) : QDate();
}

// In these format strings nn stands for the minutes, where mm in Dag stands for the month.
QString Uur(TDateTime value)
{
    return Sysutils::FormatDateTime(S("hh:nn"), value);
}

// Enter on the grid toggles nothing; letters go to the screen.
class TGridKeys : public QObject
{
public:
    // The grid is the parent, so Qt deletes the filter together with it. The form is only pointed
    // to and not owned.
    TGridKeys(QTableWidget* grid, TVWOVerificatieForm* form) : QObject(grid), FGrid(grid), FForm(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Arrow keys, Enter and digits do not pass this test and keep their normal effect in
            // the grid.
            if (!key->text().isEmpty() && key->text().at(0).isLetter()) {
                const int row = FGrid->currentRow();
                const int column = FGrid->currentColumn();
                const QString text = key->text();
                // The event belongs to Qt and is valid during this call only, so the action gets
                // the row, the column and the text as copies.
                FForm->RunUserAction([this, row, column, text] { FForm->GridKey(row, column, text); });
                // Reporting the key as handled keeps the letter away from the table's own keyboard
                // search, which would otherwise jump to a cell starting with it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget* FGrid;
    TVWOVerificatieForm* FForm;
};

} // namespace

// Builds in a fixed order: datasets first, then links, reports and actions, and the controls last,
// because the buttons need their actions and the grids and lookups need their datasets. No
// participant data is opened here; that waits for Ophalen and BeginVerificatie.
TVWOVerificatieForm::TVWOVerificatieForm(QWidget* parent)
    : TQumoDBForm(parent),
      FLesmomenten(std::make_unique<TVWOLEsMomenten>()),
      FLoopbanen(std::make_unique<TVWOLoopbanen>())
{
    // Until settings are restored or the preference tab sets a colour, each state has the
    // button-face colour.
    FKleuren.fill(Qumocalcolors::clBtnFace);
    SetCaption(S("VWO Hulpschermen: Verificatiescherm"));
    SetTabCaption(S("Verificatiescherm"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSSelectie = CreateClientDataSet(S(cSelectieProvider), S("CDSSelectie"));
    CDSSelectie->SetReadOnly(true);
    CDSSelectie->AddCalcField(S("IMV_Cursuscode"), TFieldType::ftString, 10);
    CDSSelectie->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("IMV_Cursuscode"))
            ->SetAsString(Vwoloopbaan::Cursusnummer(ds.FieldByName(S("IMV_ID"))->AsInteger()));
    };
    DSSelectie = CreateDataSource(CDSSelectie);
    CDSModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    CDSOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    CDSVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    CDSLesplaatsen = CreateClientDataSet(S(cLesplaatsenProvider), S("CDSLesplaatsen"));
    CDSVariant = CreateClientDataSet(S(cVariantProvider), S("CDSVariant"));
    CDSVariant->AddCalcField(S("IMV_CURSUSNUMMER"), TFieldType::ftString, 10);
    CDSVariant->AddCalcField(S("IMV_LESPLAATS"), TFieldType::ftString, 100);
    CDSVariant->AddCalcField(S("IMV_fotomoment"), TFieldType::ftDate);
    // Runs per record of the variant and leans on two other datasets: the teaching places, opened
    // by Ophalen, and the current row of the selection. Both must be in place before the variant
    // is loaded.
    CDSVariant->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("IMV_CURSUSNUMMER"))
            ->SetAsString(Vwoloopbaan::Cursusnummer(ds.FieldByName(S("IMV_ID"))->AsInteger()));
        QString lesplaats;
        TField* fk = ds.FieldByName(S("IMV_LESPLAATS_FK"));
        // Locate moves the cursor of CDSLesplaatsen, so nothing else may rely on its position.
        // Without a key, an open list or a match the text stays empty.
        if (!fk->IsNull() && CDSLesplaatsen->Active() && CDSLesplaatsen->Locate(S("VLP_ID"), fk->AsInteger())) {
            // Number, code and description are filled in by one arg call, so a percent sign in the
            // data is not taken for a placeholder. The cut at 100 matches the length of the
            // calculated field.
            lesplaats = S("%1 - %2 - %3")
                            .arg(CDSLesplaatsen->FieldByName(S("VLP_NUMMER"))->AsString(),
                                 CDSLesplaatsen->FieldByName(S("VLP_CRABCODE"))->AsString(),
                                 CDSLesplaatsen->FieldByName(S("VLP_OMSCHRIJVING"))->AsString())
                            .left(100);
        }
        ds.FieldByName(S("IMV_LESPLAATS"))->SetAsString(lesplaats);
        // The registration moment comes from the current selection row and not from the record
        // being calculated. This holds as long as the variant shown is the one the selection
        // stands on, which BeginVerificatie sees to. Without a valid date the photo moment stays
        // null.
        const QDate r = CDSSelectie->Active() ? Datum(CDSSelectie->FieldByName(S("IMV_REGISTRATIEMOMENT"))) : QDate();
        if (r.isValid())
            ds.FieldByName(S("IMV_fotomoment"))->SetValue(r.addDays(Vwoverificatie::FotoMomentDagen));
    };
    CDSLessen = CreateClientDataSet(S(cLessenProvider), S("CDSLessen"));
    CDSAfwezigheden = CreateClientDataSet(S(cAfwezighedenProvider), S("CDSAfwezigheden"));
    CDSAfwezigheden->SetReadOnly(true);
    CDSTarieven = CreateClientDataSet(S(cTarievenProvider), S("CDSTarieven"));
    CDSTarieven->AddCalcField(S("VTA_Vrijstelling"), TFieldType::ftString, 20);
    // Tells the kind of exemption from the two amounts. A null participant amount gives
    // "Volledig"; otherwise a fund amount above zero gives "Deel". With 30 for the participant and
    // 60 from the fund the result is "Deel"; with 30 and null it is empty. An amount of 0 is not
    // null, so it goes on to the fund test.
    CDSTarieven->OnCalcFields = [](TDataSet& ds) {
        TField* cursist = ds.FieldByName(S("VTA_BEDRAGVOORCURSISTEN"));
        TField* fonds = ds.FieldByName(S("VTA_BEDRAGUITFONDS"));
        QString tekst;
        if (cursist->IsNull())
            tekst = S("Volledig");
        else if (!fonds->IsNull() && fonds->AsFloat() > 0)
            tekst = S("Deel");
        ds.FieldByName(S("VTA_Vrijstelling"))->SetAsString(tekst);
    };
    CDSLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    CDSLoopbanen->SetAutoCommit(false);
    CDSLoopbanen->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    CDSLoopbanen->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    CDSLoopbanen->AddCalcField(S("SC_INSTELLINGSNUMMER"), TFieldType::ftString, 20);
    // Both lookup fields read CDSTarieven through the tariff key of the career: this one the kind
    // of exemption, the next one the tariff name that serves as tooltip. The tariffs must
    // therefore be open before the careers, the order BeginVerificatie keeps.
    CDSLoopbanen->AddLookupField(S("VL_VrijstellingBetaling"), TFieldType::ftString, 20, S("VL_VWOTARIEF_FK"),
                                 CDSTarieven, S("VTA_ID"), S("VTA_Vrijstelling"));
    CDSLoopbanen->AddLookupField(S("VL_VrijstellingHint"), TFieldType::ftString, 255, S("VL_VWOTARIEF_FK"),
                                 CDSTarieven, S("VTA_ID"), S("VTA_NAAM"));
    // These three values are the same in each row: they are those of the chosen institution, as
    // InstellingChange left them.
    CDSLoopbanen->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("SC_ID"))->SetAsInteger(FSC_ID);
        ds.FieldByName(S("IS_ID"))->SetAsInteger(FIS_ID);
        ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->SetAsString(FSC_INSTELLINGSNUMMER);
    };
    DSLoopbanen = CreateDataSource(CDSLoopbanen);
    SetMainDataSource(DSLoopbanen);
    CDSStatussen = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cStatusType)));
    CDSNietBelgen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSNietBelgen"));
    CDSNietBelgen->SetReadOnly(true);
    // Keeps the participants with a known nationality other than Belgian; a null or empty code is
    // left out too. The filter has no effect until GetReportFileName switches filtering on.
    CDSNietBelgen->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        TField* nis = ds.FieldByName(S("NA_NISCODE"));
        accept = !nis->IsNull() && !nis->AsString().isEmpty() && nis->AsString() != S(cNisBelg);
    };
    CDSVrijstellingen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSVrijstellingen"));
    CDSVrijstellingen->SetReadOnly(true);
    CDSVrijstellingen->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = !ds.FieldByName(S("VRIJSTELLING"))->AsString().isEmpty();
    };

    AddFormLink(S("Cursist fiche"), S("Cursist fiche"), S("TVWOFicheCursistForm"), true);
    AddFormLink(S("Bezochte scholen"), S("Bezochte scholen"), S("TVWOCursistInuitForm"));
    AddFormLink(S("Inschrijfmomenten"), S("Inschrijfmomenten"), S("TVWOCursistVWOInschrijvingenForm"));
    AddFormLink(S("Loopbanen"), S("Loopbanen"), S("TVWOLoopbaanForm"));
    AddFormLink(S("Curriculum eigen school"), S("Curriculum eigen school"), S("TCursistEigenCurriculumForm"));
    AddFormLink(S("Curriculum andere scholen"), S("Curriculum andere scholen"), S("TCursistAndereCurriculaForm"));
    AddFormLink(S("Vrijstellingen"), S("Vrijstellingen"), S("TVWOVrijstellingenForm"));
    AddFormLink(S("Vrijstellingen CVO"), S("Vrijstellingen CVO"), S("TOSPVrijstellingenForm"));
    AddFormLink(S("KBI uitwisseling"), S("KBI uitwisseling"), S("TVWOCursistKBIForm"));
    AddFormLink(S("LED Studiebewijzen"), S("LED Studiebewijzen"), S("TVWOCursistLEDForm"));
    AddFormLink(S("Gevolgde opleidingen"), S("Gevolgde opleidingen"), S("TVWOCursistModulesForm"));
    AddFormLink(S("Participaties"), S("Participaties"), S("TVWOCursistParticipatiesForm"));
    AddFormLink(S("MAGDA KBI uitwisseling"), S("MAGDA KBI uitwisseling"), S("TVWOCursistMAGDAKBIForm"));

    AddReportDef(S("Verificatieverslag"), S("vwoverificatieverslag.arf"), true);
    AddReportDef(S("Lijst cursisten - geen Belgische nationaliteit"), S("VWOverificatieNTbelg.arf"));
    AddReportDef(S("Lijst cursisten - vrijstelling van inschrijvingsgeld"), S("VWOverificatieVrijstellingTarieven.arf"));

    // --- actions
    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    ABeginVerificatie = Basescreens::NewAction(this, S("&Toon verificatie"), S("ABeginVerificatie"),
                                               [this] { BeginVerificatie(); });
    ACancel = Basescreens::NewAction(this, S("&Startscherm"), S("ACancel"), [this] { Startscherm(); });
    ANext = Basescreens::NewAction(this, S("&Volgende"), S("ANext"), [this] { Volgende(); });
    APrevious = Basescreens::NewAction(this, S("Vo&rige"), S("APrevious"), [this] { Vorige(); });
    ADetails = Basescreens::NewAction(this, S("Details verbergen"), S("ADetails"), [this] { ToggleDetails(); });
    // Works on the row the mouse entered last, not on the selected cell, because the action is
    // offered in the context menu of the grid. Row 5, for example, is participant 2; heading rows
    // and rows past the last participant do nothing.
    AEId = Basescreens::NewAction(this, S("Gegevens identiteitskaart"), S("AEId"), [this] {
        if (MouseCelY < cKopRijen || MouseCelY - cKopRijen >= FLoopbanen->Count())
            return;
        auto* form = dynamic_cast<TEIDDetailsForm*>(
            FormManager().CreateForm(this, TEIDDetailsForm::StaticClassName(), nullptr, GetConnection()));
        if (!form)
            return;
        form->fllid = FLoopbanen->GetVWOLoopbaan(MouseCelY - cKopRijen)->LL_ID;
        // Until the dialog is shown this code is answerable for it, so a failure while handing
        // over the data module deletes it before the exception goes on.
        try {
            TDMQumo* session = DMQumo();
            // The session's data module is passed on only when it uses the same connection as this
            // form. Otherwise the dialog gets null, so that it does not work on another database
            // connection.
            form->SetDataModule(session && session->GetConnection() == GetConnection() ? session : nullptr);
        } catch (...) {
            delete form;
            throw;
        }
        form->ShowModal();
    });

    // --- the selection page
    auto* layout = new QVBoxLayout(this);
    auto* knoppen = new QHBoxLayout();
    BOphalen = Basescreens::ActionButton(this, AOphalen, S("BOphalen"));
    BOphalen->setText(S("Op&halen"));
    auto* bToon = Basescreens::ActionButton(this, ABeginVerificatie, S("BToonVerificatie"));
    bToon->setText(S("Toon verifi&catie"));
    BVolgende = Basescreens::ActionButton(this, ANext, S("BVolgende"));
    BVorige = Basescreens::ActionButton(this, APrevious, S("BVorige"));
    BDetails = Basescreens::ActionButton(this, ADetails, S("BDetails"));
    for (QToolButton* b : {BOphalen, bToon, BVorige, BVolgende, BDetails})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FPaginas = Named<QStackedWidget>(S("PCPaginas"), this);
    layout->addWidget(FPaginas, 1);
    FSelectiePagina = Named<QWidget>(S("TSSelectie"), FPaginas);
    FCursistenPagina = Named<QWidget>(S("TSCursisten"), FPaginas);
    FPaginas->addWidget(FSelectiePagina);
    FPaginas->addWidget(FCursistenPagina);

    auto* kop = new QWidget(this);
    kop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* form = new QGridLayout(kop);
    // Index 1 puts the range between the button row and the pages, although the pages were added
    // to the layout earlier.
    layout->insertWidget(1, kop);
    // Nothing below the range while no page shows.
    layout->addStretch(0);
    DEVan = Basescreens::DateBox(kop, S("DEVan"));
    DETot = Basescreens::DateBox(kop, S("DETot"));
    // The signal comes with each change of the text, typed or set by code, so DatumChange also
    // runs on half-typed dates and has to cope with invalid ones.
    for (TQumoDBDateEdit* d : {DEVan, DETot})
        connect(d, &QLineEdit::textChanged, this, [this] { DatumChange(); });
    LEInstelling = new TQumoLookupEdit(kop);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    auto* lRegistratie = Buddylabel::Label(S("&Registratiemoment tussen"), DEVan, kop);
    form->addWidget(lRegistratie, 0, 0);
    form->addWidget(DEVan, 0, 1);
    form->addWidget(new QLabel(S("en"), kop), 0, 2);
    form->addWidget(DETot, 0, 3);
    form->addWidget(new QLabel(S("Instelling"), kop), 0, 4);
    form->addWidget(LEInstelling, 0, 5);

    auto* filters = new QGridLayout(FSelectiePagina);
    // Makes a filter box with its label to the left, so each takes two grid columns. All five
    // boxes share one handler, and FilterChange reads them all again instead of asking which one
    // changed.
    const auto combo = [this, filters](const char* caption, const char* name, int row, int col) {
        auto* cb = Named<QComboBox>(S(name), FSelectiePagina);
        auto* l = Buddylabel::Label(S(caption), cb, FSelectiePagina);
        filters->addWidget(l, row, col);
        filters->addWidget(cb, row, col + 1);
        connect(cb, &QComboBox::currentIndexChanged, this, [this] {
            // Filling a box changes its current index and so raises this signal. FilterChange
            // refills the module box itself; without the FVullen test it would call itself again
            // from within that refill.
            if (!FVullen)
                RunUserAction([this] { FilterChange(); });
        });
        return cb;
    };
    CBModule = combo("VWO &Module", "CBModule", 0, 0);
    CBVestiging = combo("Ves&tigingsplaats", "CBVestiging", 0, 2);
    CBOpleiding = combo("VWO &Opleiding", "CBOpleiding", 1, 0);
    CBOplGebied = combo("VWO Opl&gebied", "CBOplGebied", 1, 2);
    CBMaand = combo("&Registratiemaand", "CBMaand", 2, 0);
    // Escape in the month box clears the month and filters again.
    CBMaand->installEventFilter(this);
    // The box has no handler here. Its state is read when BeginVerificatie opens the careers and
    // when a report is prepared, so ticking it leaves the list of variants as it is.
    CKFinancierbaar = new QCheckBox(S("Toon enkel financierbare cursisten"), FSelectiePagina);
    CKFinancierbaar->setObjectName(S("CKFinancierbaar"));
    filters->addWidget(CKFinancierbaar, 2, 2, 1, 2);
    GRSelectie = new TQumoDBgrid(FSelectiePagina);
    GRSelectie->setObjectName(S("GRSelectie"));
    GRSelectie->SetDataSource(DSSelectie);
    GRSelectie->OnDblClick = Guarded([this] { BeginVerificatie(); });
    filters->addWidget(GRSelectie, 3, 0, 1, 4);
    filters->setRowStretch(3, 1);

    // --- the participants page
    auto* cursisten = new QVBoxLayout(FCursistenPagina);
    PNDetails = new QWidget(FCursistenPagina);
    PNDetails->setObjectName(S("PNDetails"));
    auto* details = new QVBoxLayout(PNDetails);
    LDetails = new QLabel(PNDetails);
    LDetails->setObjectName(S("LDetails"));
    LDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details->addWidget(LDetails);
    cursisten->addWidget(PNDetails);
    FGrid = Named<QTableWidget>(S("GRVerificatie"), FCursistenPagina);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without mouse tracking cellEntered would come only while a button is held down, and then the
    // tooltips and the row for the identity card action would lag behind the mouse.
    FGrid->setMouseTracking(true);
    // With this policy Qt builds the context menu from the actions added to the grid, so the next
    // line is all the menu needs.
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    FGrid->addAction(AEId);
    FGrid->installEventFilter(new TGridKeys(FGrid, this));
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == cKolomFinancierbaar)
            RunUserAction([this, row] { ToggleFinancierbaar(row); });
    });
    connect(FGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { RunUserAction([this, row, column] { SelecteerCel(row, column); }); });
    // Remembers the cell under the mouse and prepares its tooltip. The tooltip belongs to the
    // whole grid, so it is set on each entry, also to an empty text; otherwise the hint of the
    // former cell would stay.
    connect(FGrid, &QTableWidget::cellEntered, this, [this](int row, int column) {
        MouseCelX = column;
        MouseCelY = row;
        QString hint;
        const int index = row - cKopRijen;
        if (index >= 0 && index < FLoopbanen->Count()) {
            const TVWOLoopbaanItem& item = *FLoopbanen->GetVWOLoopbaan(index);
            if (column == cKolomVrijstelling)
                hint = item.VrijstellingHint;
            else if (column == cKolomToelating) {
                // The admission column explains two conditions: the remark for an admission test
                // and the motivation for a certificate. Other conditions show no tooltip.
                if (item.ToelatingsVoorwaarde == S("TOELATINGS_PRF"))
                    hint = item.ToelatingsproefOpmerking;
                else if (item.ToelatingsVoorwaarde == S("STUDIEBEWIJS"))
                    hint = item.MotivatieVrijstelling;
            }
        }
        FGrid->setToolTip(hint);
        // AEId depends on the row under the mouse, so it must be looked at again on each move to
        // another cell.
        UpdateActions();
    });
    cursisten->addWidget(FGrid, 1);
    // The first three labels carry the totals from ToonStatistieken, the fourth the line about the
    // lesson chosen in SelecteerCel.
    for (int i = 0; i < 4; ++i) {
        LStat[i] = new QLabel(FCursistenPagina);
        LStat[i]->setObjectName(S("LStat%1").arg(i + 1));
        cursisten->addWidget(LStat[i]);
    }

    FPaginas->setVisible(false);
    for (QToolButton* b : {BVolgende, BVorige, BDetails})
        b->setVisible(false);
    FLoopbanen->SetAfwezighedenDataset(CDSAfwezigheden);
    // The list gets a plain pointer to an object this form owns. BeginVerificatie loads new
    // lessons into the same object rather than making another, so handing it over once is enough.
    FLoopbanen->SetLesmomenten(FLesmomenten.get());
    resize(1100, 650);
    UpdateActions();
}

// Index 0 is the blank month, and moving to it raises the normal change signal, so FilterChange
// runs without being called here. Returning true keeps Escape from going on to the form.
bool TVWOVerificatieForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CBMaand && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CBMaand->setCurrentIndex(0);
        return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Redraws the whole grid, since the colour may occur in any participant row. TekenGrid also copes
// with lists that are still empty.
void TVWOVerificatieForm::SetKleur(TKleur kleur, TColor value)
{
    FKleuren[kleur] = value;
    TekenGrid();
}

void TVWOVerificatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The server's date is used rather than that of the workstation. It goes to the career list
    // and serves as tariff date for a variant without a registration moment.
    FServerDatum = GetConnection()->GetServerDatum();
    Vwoinstellingkeuze::Koppel(LEInstelling, *CDSInstellingen, master);
    UpdateActions();
}

// Takes over the institution and its school. Both school values are reset first, so that a failed
// lookup, a null school or no institution leaves -1 and an empty number instead of those of the
// previous choice.
void TVWOVerificatieForm::InstellingChange()
{
    FIS_ID = int(LEInstelling->GetLookupID());
    FSC_ID = -1;
    FSC_INSTELLINGSNUMMER.clear();
    TDataSet* lijst = LEInstelling->LookupDataSet();
    if (FIS_ID != -1 && lijst && lijst->Active() && lijst->Locate(S("IS_ID"), FIS_ID)) {
        FSC_ID = lijst->FieldByName(S("SC_ID"))->IsNull() ? -1 : lijst->FieldByName(S("SC_ID"))->AsInteger();
        // The number is optional: when the list lacks this column it simply stays empty.
        if (TField* nr = lijst->FindField(S("SC_INSTELLINGSNUMMER")))
            FSC_INSTELLINGSNUMMER = nr->AsString();
    }
    UpdateActions();
}

// Rebuilds the month box for the new range. Entry 0 is blank and entry n belongs to FMaanden[n -
// 1], so the box and the vector must be filled together and in the same order.
void TVWOVerificatieForm::DatumChange()
{
    FWerkdatumVan = DEVan->Date();
    fWerkdatumVan = FWerkdatumVan;
    FWerkdatumTot = DETot->Date();
    FVullen = true;
    CBMaand->clear();
    FMaanden.clear();
    // FFilterMaand points into FMaanden, whose ranges have just been destroyed, so it must not
    // keep its old value.
    FFilterMaand = nullptr;
    CBMaand->addItem(QString());
    for (const Vwoverificatie::TMaand& maand : Vwoverificatie::Registratiemaanden(FWerkdatumVan, FWerkdatumTot)) {
        FMaanden.push_back(std::make_unique<TMonthRange>(maand.Bereik));
        CBMaand->addItem(maand.Tekst);
    }
    FVullen = false;
    UpdateActions();
}

// Fills a box with "code - description" entries that carry the ID as data, optionally limited to
// rows whose filterField equals filterID. A filterID of -1 means no limit. It walks the dataset to
// its end, so the caller must not count on the cursor position afterwards.
void TVWOVerificatieForm::VulCombo(QComboBox* combo, TDataSet* dataSet, const QString& idField,
                                   const QString& codeField, const QString& omsField, const QString& filterField,
                                   int filterID)
{
    // The choice must be read before the box is cleared; it is put back at the end if its ID is
    // still listed, and otherwise the blank entry is chosen.
    const int gekozen = ComboID(combo);
    FVullen = true;
    combo->clear();
    combo->addItem(QString(), -1);
    if (dataSet->Active()) {
        // The same ID may occur in several rows, for instance when the courses fill the box of
        // course areas. Rows with the areas 4, 4 and 7 give two entries, with the text of the
        // first row for 4.
        QSet<int> gezien;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            if (!filterField.isEmpty() && filterID != -1
                && dataSet->FieldByName(filterField)->AsInteger() != filterID)
                continue;
            const int id = dataSet->FieldByName(idField)->AsInteger();
            if (gezien.contains(id))
                continue;
            gezien.insert(id);
            combo->addItem(dataSet->FieldByName(codeField)->AsString() + S(" - ")
                               + dataSet->FieldByName(omsField)->AsString(),
                           id);
        }
    }
    const int index = combo->findData(gekozen);
    combo->setCurrentIndex(index < 0 ? 0 : index);
    // The flag is set to false and not to its former value, so a caller that had set it itself
    // must set it again after this call, as Ophalen does.
    FVullen = false;
}

// Gives -1 both for the blank entry and for a box without a current entry. The entries of the
// month box carry no data, so that box is read by its index in FilterChange instead.
int TVWOVerificatieForm::ComboID(QComboBox* combo) const
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

// Starts a new selection for the institution and the range: reloads the filter lists, clears all
// filters and opens the variants. Without an institution or a valid first date it does nothing,
// the same condition under which UpdateActions disables the action.
void TVWOVerificatieForm::Ophalen()
{
    if (FIS_ID == -1 || !DEVan->Date().isValid())
        return;
    TCursorGuard wacht;
    CDSModules->Close();
    // The date has to be in place before RefreshParam sets the institution, since nothing further
    // is done to load this list before the box is filled from it.
    CDSModules->ParamByName(S("datum"))->SetValue(DEVan->Date());
    CDSModules->RefreshParam(S("IS_ID"), FIS_ID);
    CDSVestigingen->RefreshParam(S("IS_ID"), FIS_ID);
    CDSLesplaatsen->RefreshParam(S("IS_ID"), FIS_ID);
    CDSOpleidingen->Close();
    CDSOpleidingen->ParamByName(S("datum"))->SetValue(DEVan->Date());
    CDSOpleidingen->RefreshParam(S("IS_ID"), FIS_ID);
    FVOM_ID = FVO_ID = FVOG_ID = FVP_ID = -1;
    FFilterMaand = nullptr;
    FVullen = true;
    CBMaand->setCurrentIndex(0);
    FVullen = false;
    VulCombo(CBModule, CDSModules, S("VOM_ID"), S("VOM_CODE"), S("VOM_OMSCHRIJVING"));
    VulCombo(CBVestiging, CDSVestigingen, S("VP_ID"), S("VP_CODE"), S("VP_NAAM"));
    VulCombo(CBOpleiding, CDSOpleidingen, S("VO_ID"), S("VO_CODE"), S("VO_OMSCHRIJVING"));
    VulCombo(CBOplGebied, CDSOpleidingen, S("VOG_ID"), S("VOG_CODE"), S("VOG_OMSCHRIJVING"));
    // VulCombo keeps an earlier choice when its ID is still listed, while the filter IDs were just
    // reset to -1. Putting the boxes back to blank makes both agree, and the flag keeps
    // FilterChange from running halfway through.
    for (QComboBox* cb : {CBModule, CBVestiging, CBOpleiding, CBOplGebied}) {
        FVullen = true;
        cb->setCurrentIndex(0);
        FVullen = false;
    }
    CDSSelectie->Close();
    // The filter of the previous selection is removed first; otherwise the new variants would
    // still be narrowed although the boxes are blank.
    CDSSelectie->MaybeApplyFilter(QString());
    CDSSelectie->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    CDSSelectie->ParamByName(S("DatumVan"))->SetValue(DEVan->Date());
    // Without a valid last date the range is the first day alone, so from 3 September without an
    // end searches 3 September up to 3 September.
    CDSSelectie->ParamByName(S("DatumTot"))->SetValue(DETot->Date().isValid() ? DETot->Date() : DEVan->Date());
    CDSSelectie->Open();
    CDSSelectie->SetDisplayLabels({{"VWK_CODE", "Klas"},
                                   {"IMV_Cursuscode", "Cursuscode"},
                                   {"IMV_LESVAN", "Les van"},
                                   {"IMV_LESTOT", "Les tot"},
                                   {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                                   {"IMV_VERIFICATIEDATUM", "Verificatiedatum"},
                                   {"VOM_CODE", "Code Module"},
                                   {"VOM_OMSCHRIJVING", "Omschrijving Module"}});
    // Hidden in the grid but still needed: the filter uses the module, course, area and location
    // keys, and BeginVerificatie reads IMV_ID.
    CDSSelectie->HideFields({"IMV_ID", "IMV_FLAGS", "VOM_ID", "VWK_VESTIGINGSPLAATS_FK", "IMV_VERIFICATIESTATUS",
                             "VO_ID", "VO_CODE", "VOG_ID"});
    FPaginas->setVisible(true);
    FPaginas->setCurrentWidget(FSelectiePagina);
    UpdateActions();
}

// Reads all boxes and applies their joint filter. Module, course and area form a ranking: a chosen
// module disables the other two, and a chosen course disables the area, in line with the order in
// SelectieFilter.
void TVWOVerificatieForm::FilterChange()
{
    FVOM_ID = ComboID(CBModule);
    FVO_ID = ComboID(CBOpleiding);
    FVOG_ID = ComboID(CBOplGebied);
    FVP_ID = ComboID(CBVestiging);
    const int maand = CBMaand->currentIndex();
    // Index 0 is the blank entry and -1 an empty box; both mean no month. Entry 2 gives
    // FMaanden[1].
    FFilterMaand = maand >= 1 && maand - 1 < int(FMaanden.size()) ? FMaanden[maand - 1].get() : nullptr;
    // As long as no module is chosen, the module box offers just those of the chosen course, or
    // else of the chosen area. Once a module is chosen the list is left alone.
    if (FVOM_ID == -1) {
        if (FVO_ID != -1)
            VulCombo(CBModule, CDSModules, S("VOM_ID"), S("VOM_CODE"), S("VOM_OMSCHRIJVING"), S("VO_ID"), FVO_ID);
        else if (FVOG_ID != -1)
            VulCombo(CBModule, CDSModules, S("VOM_ID"), S("VOM_CODE"), S("VOM_OMSCHRIJVING"), S("VOG_ID"), FVOG_ID);
        else
            VulCombo(CBModule, CDSModules, S("VOM_ID"), S("VOM_CODE"), S("VOM_OMSCHRIJVING"));
    }
    CBOpleiding->setEnabled(FVOM_ID == -1);
    CBOplGebied->setEnabled(FVOM_ID == -1 && FVO_ID == -1);
    if (CDSSelectie->Active())
        CDSSelectie->MaybeApplyFilter(SelectieFilter());
    UpdateActions();
}

// Builds the filter text for the variants; an empty text means no filter. Of module, course and
// area only the most specific one counts, while location and month are added to it.
QString TVWOVerificatieForm::SelectieFilter() const
{
    QString filter;
    // Puts brackets round both sides, so that a part containing its own operators keeps its
    // meaning. Module 12 with location 5 gives "(VOM_ID = 12) and (VWK_Vestigingsplaats_FK = 5)",
    // and a month then goes round that whole text.
    const auto voegToe = [&filter](const QString& deel) {
        filter = filter.isEmpty() ? deel : S("(%1) and (%2)").arg(filter, deel);
    };
    if (FVOM_ID != -1)
        voegToe(S("VOM_ID = %1").arg(FVOM_ID));
    else if (FVO_ID != -1)
        voegToe(S("VO_ID = %1").arg(FVO_ID));
    else if (FVOG_ID != -1)
        voegToe(S("VOG_ID = %1").arg(FVOG_ID));
    if (FVP_ID != -1)
        voegToe(S("VWK_Vestigingsplaats_FK = %1").arg(FVP_ID));
    // Both ends of the month belong to it. The format ddddd is the short date format, so the dates
    // in the filter text follow the date settings in force.
    if (FFilterMaand)
        voegToe(S("((IMV_REGISTRATIEMOMENT>='%1') AND (IMV_REGISTRATIEMOMENT<='%2'))")
                    .arg(Sysutils::FormatDateTime(S("ddddd"), FFilterMaand->First),
                         Sysutils::FormatDateTime(S("ddddd"), FFilterMaand->Last)));
    return filter;
}

// Loads the variant on the current selection row and shows its participants. It also runs from
// Volgende and Vorige while the page is already showing, so each step must replace what the
// previous variant left. The order matters: lessons, dates, absences and tariffs first, then the
// careers, and the drawing last.
void TVWOVerificatieForm::BeginVerificatie()
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    TCursorGuard wacht;
    const int imv = CDSSelectie->FieldByName(S("IMV_ID"))->AsInteger();
    const QDate r = Datum(CDSSelectie->FieldByName(S("IMV_REGISTRATIEMOMENT")));
    FPaginas->setVisible(true);
    FPaginas->setCurrentWidget(FCursistenPagina);
    // On this page the first button becomes the way back; Startscherm gives it its fetch action
    // again.
    Basescreens::SwitchAction(BOphalen, ACancel);
    BOphalen->setText(S("Startscherm"));
    for (QToolButton* b : {BVolgende, BVorige, BDetails})
        b->setVisible(true);
    PNDetails->setVisible(true);
    ADetails->setText(S("Details verbergen"));

    CDSVariant->RefreshParam(S("IMV_ID"), imv);
    CDSLessen->RefreshParam(S("IMV_ID"), imv);
    // Lessons on the same day are ordered by their starting hour. The order of the list decides
    // the order of the lesson columns.
    CDSLessen->Sort(S("VWL_DATUM;VWL_VANUUR"));
    FLesmomenten->LoadFromDataSet(CDSLessen);
    FLesmomenten->SortLesdag();
    FLoopbanen->SetRegistratieMoment(r);
    FLoopbanen->SetFotoMoment(r.isValid() ? r.addDays(Vwoverificatie::FotoMomentDagen) : QDate());
    FLoopbanen->SetServerDatum(FServerDatum);
    // The career list was given this dataset in the constructor, so the absences of the new
    // variant have to be there before LaadLoopbanen adds the participants.
    CDSAfwezigheden->RefreshParam(S("IMV_ID"), imv);
    CDSTarieven->Close();
    // Tariffs are those in force on the registration moment; a variant without one uses the
    // server's date.
    CDSTarieven->ParamByName(S("WERKDATUM"))->SetValue(r.isValid() ? r : FServerDatum);
    CDSTarieven->Open();
    CDSLoopbanen->Close();
    CDSLoopbanen->ParamByName(S("IMV_ID"))->SetValue(imv);
    // The provider takes the state of the box as a text: plus for fundable participants only,
    // minus for all.
    CDSLoopbanen->ParamByName(S("Financierbaar"))->SetValue(CKFinancierbaar->isChecked() ? S("+") : S("-"));
    CDSLoopbanen->Open();
    LaadLoopbanen();
    VulDetails();
    // The line about a lesson belongs to the previous variant and would otherwise stay until a
    // lesson cell is chosen.
    LStat[3]->clear();
    TekenGrid();
    UpdateActions();
}

// Copies the careers into the in-memory list. Sorting comes first, because the position in the
// list becomes the row in the grid and is not rearranged later.
void TVWOVerificatieForm::LaadLoopbanen()
{
    CDSLoopbanen->Sort(S("LL_NAAMSORT;LL_VOORNAAMSORT;LL_GEBOORTEDATUM"));
    FLoopbanen->Clear();
    FLoopbanen->SetDataset(CDSLoopbanen);
    // Add takes no arguments: it works from the record the dataset stands on, so the loop has to
    // move the cursor itself.
    for (CDSLoopbanen->First(); !CDSLoopbanen->Eof(); CDSLoopbanen->Next())
        FLoopbanen->Add();
    CDSLoopbanen->First();
    // The totals cover the whole list and are therefore worked out after the last participant is
    // added.
    FLoopbanen->CalcStats();
}

void TVWOVerificatieForm::VulDetails()
{
    // Gives a field as text for the details: a missing or null field becomes empty, so one absent
    // column does not spoil the panel, and dates go through Dag to look like those in the grid.
    const auto v = [this](const char* veld) {
        TField* f = CDSVariant->FindField(S(veld));
        if (!f || f->IsNull())
            return QString();
        if (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftDateTime)
            return Dag(Datum(f));
        return f->AsString();
    };
    QStringList regels;
    regels << S("Modulevariant: %1    Module: %2 %3    Opleiding: %4 %5")
                  .arg(v("VMV_CODE"), v("VOM_CODE"), v("VOM_OMSCHRIJVING"), v("VO_CODE"), v("VO_OMSCHRIJVING"));
    regels << S("van - tot: %1 - %2    Les van - tot: %3 - %4")
                  .arg(v("IMV_VAN"), v("IMV_TOT"), v("IMV_LESVAN"), v("IMV_LESTOT"));
    regels << S("Gegeven lestijden: Trim. 1: %1  Trim. 2: %2  Trim. 3: %3  Trim. 4: %4")
                  .arg(v("IMV_GEGEVENLESTIJDEN1"), v("IMV_GEGEVENLESTIJDEN2"), v("IMV_GEGEVENLESTIJDEN3"),
                       v("IMV_GEGEVENLESTIJDEN4"));
    regels << S("Verificatie op: %1    Verificatiestatus: %2    Gecombineerd: %3")
                  .arg(v("IMV_VERIFICATIEDATUM"), v("IMV_VERIFICATIESTATUS"), v("IMV_GECOMBINEERDONDERWIJSINFO"));
    regels << S("Cursusnummer: %1    Lesplaats: %2").arg(v("IMV_CURSUSNUMMER"), v("IMV_LESPLAATS"));
    regels << S("Registratiemoment: %1    Fotomoment op: %2    Klas: %3    Lesgever: %4")
                  .arg(v("IMV_REGISTRATIEMOMENT"), v("IMV_fotomoment"), v("VWK_CODE"), v("LESGEVER"));
    LDetails->setText(regels.join(QLatin1Char('\n')));
}

// Rebuilds the whole grid from the lists: headings, lesson columns, participants and totals. It
// also runs on a colour change and when settings are restored, at which time the lists may be
// empty.
void TVWOVerificatieForm::TekenGrid()
{
    if (!FGrid)
        return;
    // Clearing and resizing can change the current cell. Without the blocker SelecteerCel would
    // then run on a half-built grid and move the dataset.
    QSignalBlocker blok(FGrid);
    const int lessen = FLesmomenten->Count();
    FGrid->clear();
    FGrid->setColumnCount(cVasteKolommen + lessen);
    // Keeps at least one row below the headings: 25 participants give 28 rows and none gives 4.
    // That extra row stays blank, as TekenRij skips an index past the list.
    FGrid->setRowCount(std::max(1, FLoopbanen->Count()) + cKopRijen);
    for (int c = 0; c < cVasteKolommen; ++c) {
        FGrid->setColumnWidth(c, c == 0 ? 128 : 72);
        FGrid->setItem(0, c, new QTableWidgetItem(S(cKolomTitels[c])));
    }
    const QDate r = FLoopbanen->RegistratieMoment();
    for (int i = 0; i < lessen; ++i) {
        const TVWOLesMoment& les = *FLesmomenten->GetLesMoment(i);
        const QDate dag = Sysutils::DateTimeToQDate(les.Lesdag());
        auto* d = new QTableWidgetItem(Dag(dag));
        auto* u = new QTableWidgetItem(Uur(les.Vanuur()) + S("-") + Uur(les.TotUur()));
        // A lesson on the registration day has its heading in red; TekenRij does the same for the
        // cells below it.
        if (r.isValid() && dag == r) {
            d->setForeground(Qt::red);
            u->setForeground(Qt::red);
        }
        FGrid->setItem(1, cVasteKolommen + i, d);
        FGrid->setItem(2, cVasteKolommen + i, u);
        FGrid->setColumnWidth(cVasteKolommen + i, 72);
    }
    for (int row = cKopRijen; row < FGrid->rowCount(); ++row)
        TekenRij(row);
    ToonStatistieken();
}

// Draws one participant. Because it depends on nothing but the lists and the colours,
// ToggleFinancierbaar can use it alone to refresh a single row.
void TVWOVerificatieForm::TekenRij(int row)
{
    const int index = row - cKopRijen;
    if (index < 0 || index >= FLoopbanen->Count())
        return;
    QSignalBlocker blok(FGrid);
    const TVWOLoopbaanItem& item = *FLoopbanen->GetVWOLoopbaan(index);
    const QColor vlag = Iscolor::ColorToQColor(FKleuren[item.Financierbaarheid() ? kFinancierbaar : kNietFinancierbaar]);
    // The table takes ownership of the new item and deletes the one it replaces, so redrawing a
    // row leaves nothing behind.
    const auto cel = [this, row](int column, const QString& text) {
        auto* it = new QTableWidgetItem(text);
        FGrid->setItem(row, column, it);
        return it;
    };
    QFont cursief = FGrid->font();
    // The names of participants who have stopped are in italics; the date of birth is not.
    cursief.setItalic(item.IsGestopt());
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem* it = cel(c, c == 0 ? item.Naam : c == 1 ? item.Voornaam : Dag(item.Geboortedatum));
        it->setBackground(vlag);
        if (c < 2)
            it->setFont(cursief);
    }
    QTableWidgetItem* fin = cel(cKolomFinancierbaar, item.Financierbaarheid() ? S("Financierbaar") : S("Niet Financierbaar"));
    TKleur kleur = kFinancierbaar;
    bool heeftKleur = true;
    // The three cells before this one show the present state, while this cell is coloured by the
    // forecast. With forecast Normaal it keeps the default background, and the starting value of
    // kleur goes unused.
    switch (Vwoverificatie::Prognose(item)) {
    case TPrognose::ProgFinan: kleur = kProgFinan; break;
    case TPrognose::ProgNietFinan: kleur = kProgNietFinan; break;
    case TPrognose::ProgFinanFotom: kleur = kProgFinanFotom; break;
    case TPrognose::ProgNietFinanFotom: kleur = kProgNietFinanFotom; break;
    case TPrognose::ProgFinanZelf: kleur = kProgFinanZelf; break;
    case TPrognose::Normaal: heeftKleur = false; break;
    }
    if (heeftKleur)
        fin->setBackground(Iscolor::ColorToQColor(FKleuren[kleur]));
    cel(4, item.VerificatieBeslissing);
    cel(5, item.VerificatieMotivering);
    cel(6, item.VrijstellingBetaling);
    cel(7, item.ToelatingsVoorwaarde);
    cel(8, Dag(item.Van));
    cel(9, Dag(item.Tot));
    // These eight counts fill the columns 10 to 17, so their order must match the last eight fixed
    // titles.
    const Currency tellingen[] = {item.Aantalaanwezigheden, item.AantalAfwezigheden, item.AantalAanwVoorReg,
                                  item.AantalAfwVoorReg, item.AantalAanwVoorFoto, item.AantalAfwVoorFoto,
                                  item.AantalAanwTussenRegEnFoto, item.AantalAfwTussenRegEnFoto};
    for (int i = 0; i < 8; ++i)
        cel(10 + i, Vwoverificatie::Aantal(tellingen[i]));
    const QDate r = FLoopbanen->RegistratieMoment();
    for (int i = 0; i < FLesmomenten->Count(); ++i) {
        const TVWOLesMoment& les = *FLesmomenten->GetLesMoment(i);
        const QDate dag = Sysutils::DateTimeToQDate(les.Lesdag());
        QString tekst;
        // A cancelled lesson shows a dash even when an absence is recorded for it. Otherwise the
        // absence code shows, or a space when there is none.
        if (les.Vervalt())
            tekst = S("-");
        else if (const TVWOAfwezigheid* afw = item.Afwezigheden().GetAfwezigheidLesmoment(les.ID()))
            tekst = QString(afw->Code());
        else
            tekst = S(" ");
        QTableWidgetItem* it = cel(cVasteKolommen + i, tekst);
        if (r.isValid() && dag == r)
            it->setForeground(Qt::red);
        // Lessons outside the participant's own period are grey; the first and last day themselves
        // count as inside. When either date is missing, the whole row of lessons is grey.
        if (!item.Van.isValid() || !item.Tot.isValid() || dag < item.Van || dag > item.Tot)
            it->setBackground(Qt::lightGray);
    }
}

void TVWOVerificatieForm::ToonStatistieken()
{
    // The number of hours for the registration fee comes from the variant. Before a variant is
    // loaded it is 0, so the totals can also be drawn for an empty grid.
    const int l = CDSVariant->Active() && !CDSVariant->IsEmpty()
                      ? CDSVariant->FieldByName(S("VMV_LESTIJDENINSCHRIJVINGSGELD"))->AsInteger()
                      : 0;
    const QStringList regels = Vwoverificatie::Statistieken(FLoopbanen->Count(), FLoopbanen->Stats(), l);
    for (int i = 0; i < 3; ++i)
        LStat[i]->setText(regels[i]);
}

QStringList TVWOVerificatieForm::StatistiekRegels() const
{
    return {LStat[0]->text(), LStat[1]->text(), LStat[2]->text(), LStat[3]->text()};
}

// Turns the state round and refreshes what depends on it: the row itself and then the totals,
// which must be counted again before they are shown. Heading rows and the blank row of an empty
// list are ignored.
void TVWOVerificatieForm::ToggleFinancierbaar(int row)
{
    const int index = row - cKopRijen;
    if (index < 0 || index >= FLoopbanen->Count())
        return;
    TVWOLoopbaanItem& item = *FLoopbanen->GetVWOLoopbaan(index);
    item.SetFinancierbaarheid(!item.Financierbaarheid());
    TekenRij(row);
    FLoopbanen->CalcStats();
    ToonStatistieken();
}

// N makes a participant not fundable and F fundable, in the fundability column only. The key names
// the wanted state, so F on someone already fundable changes nothing. The comparison is exact:
// these are the capital letters.
void TVWOVerificatieForm::GridKey(int row, int column, const QString& text)
{
    const int index = row - cKopRijen;
    if (column != cKolomFinancierbaar || index < 0 || index >= FLoopbanen->Count())
        return;
    const bool financierbaar = FLoopbanen->GetVWOLoopbaan(index)->Financierbaarheid();
    if ((text == S("N") && financierbaar) || (text == S("F") && !financierbaar))
        ToggleFinancierbaar(row);
}

// Moves the careers dataset to the participant of the chosen cell by the bookmark kept in the
// item, so that the main data source follows the grid. In a lesson column, such as 20 for the
// third lesson, it also describes that lesson; elsewhere the last description stays.
void TVWOVerificatieForm::SelecteerCel(int row, int column)
{
    const int index = row - cKopRijen;
    if (index < 0 || index >= FLoopbanen->Count())
        return;
    CDSLoopbanen->GotoBookmark(FLoopbanen->GetVWOLoopbaan(index)->Bookmark);
    const int les = column - cVasteKolommen;
    if (les >= 0 && les < FLesmomenten->Count())
        LStat[3]->setText(Vwoverificatie::LesmomentRegel(*FLoopbanen, *FLesmomenten->GetLesMoment(les)));
}

// Lets go of the loaded variant. The items carry bookmarks of CDSLoopbanen, which are worth
// nothing once it is closed, so the list is emptied as well. The selection and the tariffs stay
// open.
void TVWOVerificatieForm::SluitDetails()
{
    for (TQumoClientDataSet* ds : {CDSLoopbanen, CDSVariant, CDSLessen, CDSAfwezigheden})
        ds->Close();
    FLoopbanen->Clear();
    FLoopbanen->SetDataset(nullptr);
}

// The selection is neither closed nor moved, so the user comes back on the variant last shown.
void TVWOVerificatieForm::Startscherm()
{
    SluitDetails();
    for (QToolButton* b : {BVolgende, BVorige, BDetails})
        b->setVisible(false);
    Basescreens::SwitchAction(BOphalen, AOphalen);
    BOphalen->setText(S("Ophalen"));
    FPaginas->setCurrentWidget(FSelectiePagina);
    UpdateActions();
}

// Goes to the next variant and from the last back to the first. With three rows, row 3 leads to
// row 1. With a single row the wrap ends on the same record number; then the message shows and the
// screen returns to the list.
void TVWOVerificatieForm::Volgende()
{
    const int voor = CDSSelectie->RecNo();
    CDSSelectie->Next();
    if (CDSSelectie->Eof())
        CDSSelectie->First();
    if (CDSSelectie->RecNo() == voor) {
        Qumodlg::ShowMessage(S("Einde van selectie ingerichte modulevarianten"));
        Startscherm();
        return;
    }
    BeginVerificatie();
}

void TVWOVerificatieForm::Vorige()
{
    const int voor = CDSSelectie->RecNo();
    CDSSelectie->Prior();
    // Prior on the first row stays where it is and reports the beginning, so both tests together
    // mean that there was no earlier row and the last one is next.
    if (CDSSelectie->Bof() && CDSSelectie->RecNo() == voor)
        CDSSelectie->Last();
    if (CDSSelectie->RecNo() == voor) {
        Qumodlg::ShowMessage(S("Einde van selectie ingerichte modulevarianten"));
        Startscherm();
        return;
    }
    BeginVerificatie();
}

void TVWOVerificatieForm::ToggleDetails()
{
    // isVisible also depends on the parents, so this works as a switch while the participants page
    // shows. The button for it is hidden on the selection page.
    PNDetails->setVisible(!PNDetails->isVisible());
    ADetails->setText(PNDetails->isVisible() ? S("Details verbergen") : S("Details tonen"));
}

bool TVWOVerificatieForm::OpCursistenPagina() const
{
    return FPaginas->isVisible() && FPaginas->currentWidget() == FCursistenPagina;
}

// Called after each step that changes the institution, the range, the selection or the row under
// the mouse. AOphalen is the first action made, so its absence means there is nothing to set yet.
void TVWOVerificatieForm::UpdateActions()
{
    if (!AOphalen)
        return;
    AOphalen->setEnabled(FIS_ID != -1 && DEVan->Date().isValid());
    ABeginVerificatie->setEnabled(CDSSelectie->Active() && !CDSSelectie->IsEmpty());
    AEId->setEnabled(MouseCelY >= cKopRijen && MouseCelY - cKopRijen < FLoopbanen->Count());
}

void TVWOVerificatieForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a selected variant the report gets -1 as its key rather than no parameter at all.
    const int imv = CDSSelectie->Active() && !CDSSelectie->IsEmpty() ? CDSSelectie->FieldByName(S("IMV_ID"))->AsInteger() : -1;
    params << S("IMV_ID=%1").arg(imv) << S("SC_ID=%1").arg(FSC_ID) << S("vanafdatum=%1").arg(DEVan->text())
           << S("totdatum=%1").arg(DETot->text());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Besides giving the name it prepares the data: both report lists are loaded for the current
// variant here, so it has to run before a report reads them. The form settings are saved first.
QString TVWOVerificatieForm::GetReportFileName(const QString& reportName)
{
    SaveFormSettings();
    const int imv = CDSSelectie->Active() && !CDSSelectie->IsEmpty() ? CDSSelectie->FieldByName(S("IMV_ID"))->AsInteger() : -1;
    for (TQumoClientDataSet* lijst : {CDSNietBelgen, CDSVrijstellingen}) {
        lijst->Close();
        lijst->ParamByName(S("IMV_ID"))->SetValue(imv);
        // The lists follow the box as it stands now, which may differ from when the grid was
        // loaded.
        lijst->ParamByName(S("Financierbaar"))->SetValue(CKFinancierbaar->isChecked() ? S("+") : S("-"));
        lijst->Open();
        // OnFilterRecord is applied only while filtering is on; without this line both lists would
        // hold all careers of the variant.
        lijst->SetFiltered(true);
    }
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Without a print manager the plain file name is returned, so there is no search among the
    // shipped reports.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/results/reports")) : fileName;
}

QList<TDataSet*> TVWOVerificatieForm::ExtraReportDataSets() const
{
    return {CDSVariant, CDSNietBelgen, CDSVrijstellingen};
}

// Writes under a subsection of the form's own section. DoRestoreQumoFormSettings builds the same
// name, so the two must change together.
void TVWOVerificatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString sectie = section + S(".") + S(cSection);
    for (int i = 0; i < AantalKleuren; ++i)
        ini.WriteInteger(sectie, S(cKleurSleutels[i]), int(FKleuren[i]));
    Vwodatumbereik::Save(ini, sectie, DEVan->Date(), DETot->Date());
}

void TVWOVerificatieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString sectie = section + S(".") + S(cSection);
    for (int i = 0; i < AantalKleuren; ++i)
        FKleuren[i] = TColor(ini.ReadInteger(sectie, S(cKleurSleutels[i]), int(Qumocalcolors::clBtnFace)));
    // Works on the edit boxes themselves, and a changed text runs DatumChange, so the month box
    // follows the restored range without further steps.
    Vwodatumbereik::Restore(ini, sectie, *DEVan, *DETot);
    TekenGrid();
}

void TVWOVerificatieForm::closeEvent(QCloseEvent* event)
{
    // The details are released before the base class handles the close. The form is still visible
    // at this point, which the page test needs.
    if (OpCursistenPagina())
        SluitDetails();
    TQumoDBForm::closeEvent(event);
}

TSettingsFrameClass TVWOVerificatieForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVWOVerificatieOptions>(S("TVWOVerificatieOptions"));
}

// --- the preference tab

TVWOVerificatieOptions::TVWOVerificatieOptions(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOVerificatieOptions"));
    auto* layout = new QGridLayout(this);
    // The order is that of TKleur, as Load, Save and Modified use the index as colour number.
    // Equal captions are told apart by the sentence beside the button.
    const char* const knoppen[TVWOVerificatieForm::AantalKleuren] = {
        "Financierbaar", "Niet financierbaar", "Financierbaar", "Niet financierbaar", "Financierbaar",
        "Niet financierbaar", "Niet financierbaar"};
    for (int i = 0; i < TVWOVerificatieForm::AantalKleuren; ++i) {
        FKnoppen[i] = Named<TColorButton>(S("BKleur%1").arg(i), S(knoppen[i]), this);
    }
    layout->addWidget(FKnoppen[0], 0, 0);
    layout->addWidget(FKnoppen[1], 0, 1);
    layout->addWidget(new QLabel(S("Prognose van de financierbaarheid van een cursist"), this), 1, 0, 1, 2);
    const char* const teksten[] = {
        "De cursist is tussen de start van de cursus en het registratiemoment meer dan 60% aanwezig",
        "De cursist is tussen de start van de cursus en het registratiemoment minder dan 40% aanwezig",
        "De cursist is tussen de start van de cursus en het registratiemoment tussen 40% en 60% aanwezig:",
        "De cursist is tussen het registratie- en fotomoment van de cursus meer dan 50% aanwezig",
        "De cursist is tussen het registratie- en fotomoment van de cursus minder dan 50% aanwezig",
        "De cursist heeft geen enkele aan- of afwezigheid tussen de start van de cursus en het registratiemoment "};
    // Gives for each sentence the index of its button. The third has -1 and no button, because it
    // introduces the two sentences on the photo moment that follow it.
    const int knopVan[] = {2, 3, -1, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        layout->addWidget(new QLabel(S(teksten[i]), this), 2 + i, 0);
        if (knopVan[i] >= 0)
            layout->addWidget(FKnoppen[knopVan[i]], 2 + i, 1);
    }
    // The six sentences take rows 2 to 7, so row 8 is empty and takes up the remaining height.
    layout->setRowStretch(8, 1);
}

QString TVWOVerificatieOptions::GetTabCaption()
{
    return S("Verificatiescherm");
}

// Without a form of this type the buttons keep their own colours.
void TVWOVerificatieOptions::Load()
{
    if (auto* form = FormAs<TVWOVerificatieForm>())
        for (int i = 0; i < TVWOVerificatieForm::AantalKleuren; ++i)
            FKnoppen[i]->SetColor(form->Kleur(TVWOVerificatieForm::TKleur(i)));
}

// Passes the colours to the form, which redraws at once. They reach the settings only when the
// form saves its own.
void TVWOVerificatieOptions::Save()
{
    if (auto* form = FormAs<TVWOVerificatieForm>())
        for (int i = 0; i < TVWOVerificatieForm::AantalKleuren; ++i)
            form->SetKleur(TVWOVerificatieForm::TKleur(i), FKnoppen[i]->Color());
}

// Compares with the colours the form uses now, so after Save there is no difference left. Without
// a form there is nothing to save and the answer is false.
bool TVWOVerificatieOptions::Modified()
{
    auto* form = FormAs<TVWOVerificatieForm>();
    if (!form)
        return false;
    for (int i = 0; i < TVWOVerificatieForm::AantalKleuren; ++i)
        if (FKnoppen[i]->Color() != form->Kleur(TVWOVerificatieForm::TKleur(i)))
            return true;
    return false;
}
