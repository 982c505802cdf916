/*
 * Shows the teaching-load lines of a distribution in a grid with filters and a read-only detail
 * panel, and turns the answers of the substitution wizard into stored rows. The constructor makes
 * the datasets, filters and widgets; LesverdelingGeopend connects the datasets once the
 * distribution is open. DoVervanging runs the wizard and passes each line and substitute to
 * AddVervanging, which stores the substitution and may go on to KnipAgendapunten to divide the
 * agenda points. That path shares FKnipVan, FKnipTot, FAfwezige and FItemAgendas, and relies on
 * where the cursors of CDSAgendaPunten and CDSLesdata stand, so the order of the calls matters.
 */
#include "Frmlesverdelingoverzicht.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "substitution/Dlgvervangingwizard.h"
#include "substitution/Frmlesverdelingvervanging.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <span>
#include <vector>

namespace {

QIcon Glyph(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

// The overview's columns: the lines' catalogue with the substitutes after it.
const std::vector<TKolomDef>& OverzichtCatalogus()
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid. The entries of LijnCatalogus are copied first; the extra column
    // therefore never reaches the catalogue it came from.
    static const std::vector<TKolomDef> catalogus = [] {
        const std::span<const TKolomDef> lijn = LijnCatalogus();
        std::vector<TKolomDef> kolommen(lijn.begin(), lijn.end());
        kolommen.push_back({"Vervanger(s)", 4, 1024, "Vervangers"});
        return kolommen;
    }();
    return catalogus;
}

// A reference counts as filled when it has a positive ID or a code, so one with ID 0 and a code is
// still shown. Code "WIS" with description "Wiskunde" gives "WIS Wiskunde"; ID 0 with an empty
// code gives an empty text.
QString RefTekst(const TReference& ref)
{
    return ref.ID() > 0 || !ref.Code().isEmpty() ? ref.Code() + S(" ") + ref.Description() : QString();
}

} // namespace

namespace Frmlesverdelingoverzicht {

// Each entry is a column title and a number joined by a comma, in display order. The titles have
// to match those of the catalogue. The same list serves the constructor and, in
// DoRestoreQumoFormSettings, as the fallback for the stored settings, so a change here reaches
// both.
QStringList DefaultKolommen()
{
    return {S("Instelling omschrijving,150"), S("Vestigingsplaats,120"), S("Personeelslid omschrijving,120"),
            S("Teller,60"), S("Niet getelde uren,100"), S("Plage uren,100"), S("Noemer,60"),
            S("Ingericht vak omschrijving,120"), S("Lesdag,100"), S("Van uur,60"), S("Tot uur,60"),
            S("Van datum,60"), S("Tot datum,60"), S("Leerjaar,50"), S("Graad,50"), S("Rubricering,50"),
            S("Groep type,60"), S("Groep omschrijving,120"), S("Lokaal omschrijving,120"), S("Ond.vorm,70"),
            S("Soort uur,60"), S("Titularis omschrijving,120"), S("ATO,50"), S("Opmerking,120"), S("Co-les,3")};
}

} // namespace Frmlesverdelingoverzicht

TLesverdelingOverzichtForm::TLesverdelingOverzichtForm(QWidget* parent) : TLesverdelingBasisForm(parent, false)
{
    SetCaption(S("Lesverdeling overzicht vervangingen"));
    SetTabCaption(S("Lesverdeling overzicht"));
    FOpgeslagenUrenTonen = true;
    SetSaveOnPrint(false);
    // The three rights are asked through callbacks, so Versleuteld() is evaluated at the moment of
    // asking and not fixed at construction.
    OnCanEdit = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanInsert = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Versleuteld(); };
    // The description is taken from the line object in memory, found by the LTD_ID of the current
    // row, and not from the dataset fields. A closed or empty dataset, or an ID without a line
    // object, gives the fallback text.
    SetRecordDescriptionEvent(CDSLesVerdeling, [this](TDataSet& d) {
        const TLesVerdelingDetail* line =
            d.Active() && !d.IsEmpty() ? FAlleDetails->FindID(d.FieldByName(S("LTD_ID"))->AsInteger()) : nullptr;
        if (!line)
            return S("< record niet gevonden >");
        return Sysutils::Format(S("%s %s; %g uur %s; G%s, LJ%s; %s %s; %s"),
                                {line->PersoneelsLid()->Code(), line->PersoneelsLid()->Description(),
                                 line->UrenTeller().ToDouble(), line->IngVak()->Description(), line->Graad()->Code(),
                                 line->Leerjaar()->Code(), line->Instelling()->Code(),
                                 line->Vestigingsplaats()->Code(), line->GroepOmschrijving()});
    });

    // The sets are created here without opening them. SetIDField is called for the six sets to
    // which this form appends rows; APU_ID, ALD_ID and PGR_ID are read back right after a Post to
    // link other rows to the new one.
    CDSVervangers = CreateClientDataSet(S("DSPVervangingVoorLesverdelingDetail"), S("CDSVervangers"));
    CDSDienstonderbrekingen = CreateClientDataSet(S("DSPSelectDienstOnderbreking"), S("CDSDienstonderbrekingen"));
    CDSVervangingen = CreateClientDataSet(S("DSPVervangingenDoorPS"), S("CDSVervangingen"));
    // The substitution rows the wizard's result adds.
    CDSNieuweVervanging = CreateClientDataSet(S("DSPLesverdelingVervanging"), S("CDSNieuweVervanging"));
    CDSNieuweVervanging->SetIDField(S("LTV_ID"));
    CDSAgendaPunten = CreateClientDataSet(S("DSPVervangingAgendapunten"), S("CDSAgendaPunten"));
    CDSAgendaPunten->SetIDField(S("APU_ID"));
    CDSLesdata = CreateClientDataSet(S("DSPiEDTAgendaLesdata"), S("CDSLesdata"));
    CDSLesdata->SetIDField(S("ALD_ID"));
    // An agenda point's items wait for the explicit apply.
    CDSAgendaItems = CreateClientDataSet(S("DSPiEDTAgendaItem"), S("CDSAgendaItems"));
    CDSAgendaItems->SetIDField(S("AIT_ID"));
    CDSAgendaItems->SetAutoCommit(false);
    CDSAgendaPS = CreateClientDataSet(S("DSPAgendaPS"), S("CDSAgendaPS"));
    CDSLokalen = CreateClientDataSet(S("DSPiEDTlokalen"), S("CDSLokalen"));
    CDSKlassen = CreateClientDataSet(S("DSPiEDTklassen"), S("CDSKlassen"));
    CDSKlasgroepen = CreateClientDataSet(S("DSPiEDTklasgroepen"), S("CDSKlasgroepen"));
    CDSLeseenheden = CreateClientDataSet(S("DSPiEDTleseenheden"), S("CDSLeseenheden"));
    CDSLesgroepen = CreateClientDataSet(S("DSPiEDTlesgroepen"), S("CDSLesgroepen"));
    CDSPersoneelGroepen = CreateClientDataSet(S("DSPiEDTPersoneelGroepen"), S("CDSPersoneelGroepen"));
    CDSPersoneelGroepen->SetIDField(S("PGR_ID"));
    CDSPersoneelGroepDetails = CreateClientDataSet(S("DSPiEDTPersoneelGroepDetails"), S("CDSPersoneelGroepDetails"));
    CDSPersoneelGroepDetails->SetIDField(S("PGD_ID"));
    DSDienstonderbrekingen = CreateDataSource(CDSDienstonderbrekingen);
    DSVervangingen = CreateDataSource(CDSVervangingen);
    // This source sits on the staff list of the data module, which the staff filter also uses. A
    // Locate through DSPersoneel thus moves the cursor of that shared list.
    DSPersoneel = CreateDataSource(FDM->CDSSelectPersoneel());

    AddFormLink(S("Vervangingen"), S("Vervangingen"), S("Tlesverdelingvervangingform"));
    AddReportDef(S("Algemeen lessenrooster"), S("LV_AlgLessenRooster.arf"));
    AddReportDef(S("Overzicht uren per soort"), S("LV_OLKN.arf"));
    AddReportDef(S("Uurrooster van personeelslid"), S("LV_PersUurrooster.arf"));
    AddReportDef(S("Opdrachten van personeelslid"), S("LV_OpdrachtPers.arf"));
    AddReportDef(S("Opdrachten van personeelslid per soort uur"), S("LV_LKO.arf"));
    AddReportDef(S("Opdrachten van personeelslid per soort uur alle personeelsleden"), S("LV_LKOAP.arf"));
    AddReportDef(S("Lesverdeling alle klassen"), S("LV_Klas.arf"));
    AddReportDef(S("Opdrachten alle personeelsleden"), S("LV_OpdrachtPersalle.arf"));
    AddReportDef(S("Opdrachten personeelslid per soort uur alle actieve lesverdelingen"), S("PSLV_LKO.arf"));

    // The order counts: MaakSchermdelen hands the filter objects of MaakFilters to the lookup
    // edits, and BouwKolommen needs both the catalogue and the grid that MaakSchermdelen makes.
    MaakCatalogus(OverzichtCatalogus());
    MaakFilters();
    MaakSchermdelen();
    BouwKolommen(Frmlesverdelingoverzicht::DefaultKolommen(), {S("Personeelslid omschrijving")});
    UpdateActions();
}

TLesverdelingOverzichtForm::~TLesverdelingOverzichtForm() = default;

void TLesverdelingOverzichtForm::MaakFilters()
{
    FFilterPersoneel = std::make_unique<TLVFilterPersoneel>(S("Personeel"), S("PersoneelsLid"), 10);
    FFilterKlas = std::make_unique<TLVFilterKlas>(S("Klas"), S("Klas"), 10);
    FFilterVak = std::make_unique<TLVFilterReference>(S("Vak"), S("IngVak"), 10);
    FFilterOffVak = std::make_unique<TLVFilterReference>(S("Officieel vak"), S("OffVak"), 10);
}

// Builds the window from top to bottom: toolbar, hidden filter panel, then a tab with the grid
// above the detail pages. ApplyReadOnly comes last because it needs both detail pages to exist.
void TLesverdelingOverzichtForm::MaakSchermdelen()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = Named<QToolBar>(S("TBOverzicht"), this);
    layout->addWidget(tools);
    // Creates an action, connects it and puts it on the toolbar in one go, so the order of the
    // calls is the order of the buttons. Each handler passes through Guarded before it is
    // connected.
    const auto actie = [this, tools](const char* naam, const char* caption, const QIcon& icon,
                                     std::function<void()> handler) {
        auto* a = Named<QAction>(S(naam), icon, S(caption), this);
        connect(a, &QAction::triggered, this, Guarded(std::move(handler)));
        tools->addAction(a);
        return a;
    };
    // PTop does not exist yet at this point. The handler reads the member only when the action is
    // triggered, which is after construction; the same holds for DEVervangers in the handler
    // below.
    AFilter = actie("AFilter", "&Filters", Glyph(ABMFILTER), [this] { PTop->setVisible(!PTop->isVisible()); });
    AFilterLeegmaken = actie("AFilterLeegmaken", "Filters &leegmaken", Glyph(abmClearFilter), [this] { FilterLeegmaken(); });
    AKolommen = actie("AKolommenVerbergen", "&Kolommen verbergen...", QIcon(), [this] { KiesKolommen(); });
    tools->addSeparator();
    AVervangersOpvullen = actie("AVervangersOpvullen", "&Vervangers opvullen op", QIcon(),
                                [this] { VervangersOpvullen(DEVervangers->date()); });
    DEVervangers = new QDateEdit(Adminprefs::WerkDatum().date(), tools);
    DEVervangers->setObjectName(S("DEVervangers"));
    DEVervangers->setCalendarPopup(true);
    DEVervangers->setDisplayFormat(S("dd/MM/yyyy"));
    tools->addWidget(DEVervangers);
    AVervangingWizard = actie("AVervangingWizard", "Vervanging wizard", QIcon(), [this] { DoVervanging(); });
    tools->addSeparator();
    tools->addActions(RecordActions());

    PTop = new QWidget(this);
    PTop->setObjectName(S("PTop"));
    MaakFilterPaneel(PTop);
    PTop->hide();
    layout->addWidget(PTop);

    PCLesverdeling = new QTabWidget(this);
    PCLesverdeling->setObjectName(S("PCLesverdeling"));
    layout->addWidget(PCLesverdeling, 1);
    auto* overzicht = Named<QSplitter>(S("TSOverzicht"), Qt::Vertical, PCLesverdeling);
    MaakGrid(overzicht);
    PMLijnen = new QMenu(GDetails);
    PMLijnen->setObjectName(S("PMLijnen"));
    AGaNaarCoOpdracht = Schermdelen::Actie(this, S("Ga naar co-opdracht lijn"), "AGaNaarCoOpdracht",
                                           [this] { GaNaarCoOpdracht(); });
    PMLijnen->addAction(AGaNaarCoOpdracht);
    PMLijnen->addSeparator();
    MaakSorteerMenu(PMLijnen);

    PCDetail = new QTabWidget(overzicht);
    PCDetail->setObjectName(S("PCDetail"));
    TSOpdracht = new QWidget(PCDetail);
    TSOpdracht->setObjectName(S("TSOpdracht"));
    MaakDetailPaneel(TSOpdracht);
    PCDetail->addTab(TSOpdracht, S("Opdracht"));
    TSOpmerking = new QWidget(PCDetail);
    TSOpmerking->setObjectName(S("TSOpmerking"));
    MaakOpmerking(TSOpmerking);
    PCDetail->addTab(TSOpmerking, S("Opmerking"));
    PCLesverdeling->addTab(overzicht, S("Lesverdeling overzicht"));
    ApplyReadOnly();
}

// Puts one lookup edit per filter on the panel and remembers each in FFilterEdits, the list
// LeegFilterEdits walks through. An edit made outside the local lookup function would keep its
// text when the filters are cleared.
void TLesverdelingOverzichtForm::MaakFilterPaneel(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    const auto lookup = [this, parent, form](const char* naam, const char* caption, TQumoClientDataSet* data,
                                             const char* id, const char* display, TLVFilterReference* filter) {
        TQumoLookupEdit* edit = FilterLookup(parent, naam, data, id, display, filter);
        form->addRow(S(caption), edit);
        FFilterEdits << edit;
        return edit;
    };
    // The class edit gets no filter object from the helper and brings its own OnChange. That
    // stores the chosen ID, switches the filter on for an ID of 0 or more and off for -1, the
    // value of an emptied edit, and then filters again.
    TQumoLookupEdit* klas = lookup("LEKlas", "K&las", FDM->CDSSelectKlas(), "KL_ID", "KL_CODE", nullptr);
    klas->OnChange = [this, klas] {
        const int id = int(klas->GetLookupID());
        FFilterKlas->SetIDWaarde(id);
        FilterAan(FFilterKlas.get(), id >= 0);
        Refilter();
    };
    lookup("LEVak", "Ing V&ak", FDM->CDSSelectVak(), "IV_ID", "IV_CODE", FFilterVak.get());
    lookup("LEPersoneel", "&Personeelslid", FDM->CDSSelectPersoneel(), "PS_ID", "PS_CODE", FFilterPersoneel.get());
    lookup("LEOffVak", "O&ff. Vak", FDM->CDSSelectOffVak(), "OV_ID", "OV_CODE", FFilterOffVak.get());
}

// Fills the page with read-only edits and stores each together with a function that makes its text
// from a line. ToonDetail only has to run through FDetailVelden, so a new field needs no change
// there.
void TLesverdelingOverzichtForm::MaakDetailPaneel(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    int rij = 0;
    int kolom = 0;
    // Three fields go on a row, each taking two grid columns. The eighth field, EDLesuur, lands on
    // rij 2, kolom 1: its label in grid column 2 and its edit in column 3. The helper may capture
    // rij and kolom by reference because it is used only inside this method; the text functions
    // are kept longer and must capture by value.
    const auto veld = [&](const char* naam, const char* caption,
                          std::function<QString(const TLesVerdelingDetail&)> tekst) {
        auto* label = new QLabel(S(caption), page);
        auto* edit = Named<QLineEdit>(S(naam), page);
        edit->setReadOnly(true);
        label->setBuddy(edit);
        grid->addWidget(label, rij, kolom * 2);
        grid->addWidget(edit, rij, kolom * 2 + 1);
        FDetailVelden.append({edit, std::move(tekst)});
        if (++kolom == 3) {
            kolom = 0;
            ++rij;
        }
        return edit;
    };
    // Up to ten significant digits without trailing zeros: 2.5 hours shows as "2.5" and 20 hours
    // as "20".
    const auto uren = [](Currency c) { return QString::number(c.ToDouble(), 'g', 10); };
    veld("EDInstelling", "Instelling", [](const TLesVerdelingDetail& l) { return RefTekst(*l.Instelling()); });
    veld("EDUren", "Uren", [uren](const TLesVerdelingDetail& l) { return uren(l.UrenTeller()); });
    veld("EDUrenExtra", "Niet getelde uren", [uren](const TLesVerdelingDetail& l) { return uren(l.UrenExtra()); });
    veld("EDUrenPlage", "Plage uren", [uren](const TLesVerdelingDetail& l) { return uren(l.UrenPlage()); });
    veld("EDNoemer", "/", [uren](const TLesVerdelingDetail& l) { return uren(l.UrenNoemer()); });
    QLineEdit* groep = veld("EDGroep", "Groep LL", [](const TLesVerdelingDetail& l) { return l.GroepOmschrijving(); });
    veld("EDVestigingsplaats", "Vestigingsplaats",
         [](const TLesVerdelingDetail& l) { return RefTekst(*l.Vestigingsplaats()); });
    veld("EDLesuur", "Le&suur Leerling", [](const TLesVerdelingDetail& l) { return RefTekst(*l.LLLesuur()); });
    veld("EDLeerjaar", "lj", [](const TLesVerdelingDetail& l) { return RefTekst(*l.Leerjaar()); });
    veld("EDGraad", "gr", [](const TLesVerdelingDetail& l) { return RefTekst(*l.Graad()); });
    veld("EDOnderwijsvorm", "Onderwijsvorm", [](const TLesVerdelingDetail& l) { return RefTekst(*l.Onderwijsvorm()); });
    veld("EDVak", "Vak", [](const TLesVerdelingDetail& l) { return RefTekst(*l.IngVak()); });
    veld("EDRubricering", "Rubricering", [](const TLesVerdelingDetail& l) { return RefTekst(*l.Rubricering()); });
    veld("EDPersoneel", "Personeelslid", [](const TLesVerdelingDetail& l) { return RefTekst(*l.PersoneelsLid()); });
    veld("EDTitularis", "Titularis", [](const TLesVerdelingDetail& l) { return RefTekst(*l.Titularis()); });
    veld("EDAdmToestand", "Administratieve toestand",
         [](const TLesVerdelingDetail& l) { return RefTekst(*l.AdmToestand()); });
    // The names of the co-assignment are asked only when the line has one; otherwise the field
    // stays empty.
    veld("EDCoTitularis", "Titularis co-opdr.",
         [](const TLesVerdelingDetail& l) { return l.CoOpdracht() ? l.coopdrachttitularis() : QString(); });
    veld("EDCoOpdracht", "Co-opdracht",
         [](const TLesVerdelingDetail& l) { return l.CoOpdracht() ? l.coopdrachtleerkracht() : QString(); });
    ++rij;
    CBCoLeerkracht = Named<QCheckBox>(S("CBCoLeerkracht"), S("Heeft co-leerkracht"), page);
    grid->addWidget(CBCoLeerkracht, rij, 1);
    BGroep = new QPushButton(Glyph(ABMVIEW), QString(), page);
    BGroep->setObjectName(S("BGroep"));
    BGroep->setToolTip(S("Groep LL"));
    connect(BGroep, &QPushButton::clicked, this, Guarded([this] { ShowLesGroepDialog(); }));
    grid->addWidget(BGroep, rij, 3);
    Q_UNUSED(groep);
}

// Empties the filter edits without letting them react. OnChange is a plain callback that
// blockSignals does not stop, so it is taken out while the value changes and put back afterwards.
// Without this, clearing four edits would filter the lines once per edit. The filters themselves
// are not switched off here.
void TLesverdelingOverzichtForm::LeegFilterEdits()
{
    for (TQumoLookupEdit* edit : std::as_const(FFilterEdits)) {
        edit->blockSignals(true);
        const auto onChange = std::move(edit->OnChange);
        edit->OnChange = nullptr;
        edit->SetLookupID(-1);
        edit->OnChange = onChange;
        edit->blockSignals(false);
    }
}

// Without a current line every field is emptied and the box unchecked, so the panel never keeps
// the data of a line that is gone.
void TLesverdelingOverzichtForm::ToonDetail()
{
    TLesverdelingBasisForm::ToonDetail();
    const TLesVerdelingDetail* line = CurrentDetail();
    for (const auto& [edit, tekst] : std::as_const(FDetailVelden))
        edit->setText(line ? tekst(*line) : QString());
    CBCoLeerkracht->setChecked(line && line->CoLeerkracht());
}

void TLesverdelingOverzichtForm::ApplyReadOnly()
{
    // The detail panel only shows the line.
    SetReadOnly(TSOpdracht, true);
    SetReadOnly(TSOpmerking, true);
}

// The two null checks cover a call that comes while the screen is still being built:
// MaakSchermdelen makes the grid before the menu action and the group button.
void TLesverdelingOverzichtForm::UpdateActions()
{
    TLesverdelingBasisForm::UpdateActions();
    const TLesVerdelingDetail* line = CurrentDetail();
    if (BGroep)
        BGroep->setEnabled(line && !Versleuteld());
    if (AGaNaarCoOpdracht)
        AGaNaarCoOpdracht->setEnabled(line && line->CoOpdracht());
}

// Gives the helper datasets the connection of the main dataset, which is why they cannot be opened
// before the distribution is. A set that already has a connection keeps it, so the method can run
// again for a next distribution.
void TLesverdelingOverzichtForm::LesverdelingGeopend()
{
    for (TQumoClientDataSet* data :
         {CDSVervangers, CDSDienstonderbrekingen, CDSVervangingen, CDSNieuweVervanging, CDSAgendaPunten, CDSLesdata,
          CDSAgendaItems, CDSAgendaPS, CDSLokalen, CDSKlassen, CDSKlasgroepen, CDSLeseenheden, CDSLesgroepen,
          CDSPersoneelGroepen, CDSPersoneelGroepDetails})
        if (!data->GetConnection())
            data->SetConnection(CDSLesVerdeling->GetConnection());
    bool ok = false;
    const int jaar = FSchooljaar.left(4).toInt(&ok);
    FSJJaar = FWerkdatum.isValid() ? FWerkdatum.year() : (ok ? jaar : 0);
}

// Writes the names of the substitutes on the given date into the line objects, for the grid to
// show; nothing is stored. All lines are emptied first, since a line without a substitute on that
// date has no row in the result and would keep its old names.
void TLesverdelingOverzichtForm::VervangersOpvullen(const QDate& datum)
{
    for (int i = 0; i < FAlleDetails->Count(); ++i)
        FAlleDetails->Details(i)->SetVervangers(QString());
    CDSVervangers->Close();
    CDSVervangers->ParamByName(S("werkdatum"))->SetAsDateTime(QDateTime(datum, QTime()));
    // The distribution is the one of the current row when there is a current line, and otherwise
    // the one the data module has open.
    const TLesVerdelingDetail* huidig = CurrentDetail();
    CDSVervangers->ParamByName(S("LT_ID"))->SetAsInteger(huidig && !CDSLesVerdeling->IsEmpty()
                                                             ? CDSLesVerdeling->FieldByName(S("LTD_LESVERDELING_FK"))->AsInteger()
                                                             : FDM->LTID());
    CDSVervangers->Open();
    int vorige = -1;
    QStringList namen;
    // Writes the names gathered for the previous line, if there was one. An ID without a line
    // object is passed over.
    const auto schrijf = [this, &vorige, &namen] {
        if (vorige < 0)
            return;
        if (TLesVerdelingDetail* line = FAlleDetails->FindID(vorige))
            line->SetVervangers(namen.join(S(", ")));
    };
    for (CDSVervangers->First(); !CDSVervangers->Eof(); CDSVervangers->Next()) {
        const int id = CDSVervangers->FieldByName(S("LTD_ID"))->AsInteger();
        if (id != vorige) {
            schrijf();
            vorige = id;
            namen.clear();
        }
        namen << Sysutils::Format(S("%s %s %s"), {CDSVervangers->FieldByName(S("PS_CODE"))->AsString(),
                                                  CDSVervangers->FieldByName(S("PS_NAAM"))->AsString(),
                                                  CDSVervangers->FieldByName(S("PS_VOORNAAM"))->AsString()});
    }
    // The last line is followed by no change of LTD_ID, so its names are written here.
    schrijf();
    CDSVervangers->Close();
    GDetails->InvalidateGrid();
}

// The wizard only collects; the rows are written after it closes with mrOk, first for the absent
// member's own lines and then for the lines he substitutes. SetSJ comes first, so a school year
// that is over stops everything before a dataset is touched. The wizard gets plain pointers to
// data this form keeps.
void TLesverdelingOverzichtForm::DoVervanging()
{
    TVervangingWizardDialog wizard(this);
    wizard.SetSJ(FSJJaar);
    wizard.FLesverdeling = FAlleDetails.get();
    wizard.FDSPers = DSPersoneel;
    wizard.FDSDO = DSDienstonderbrekingen;
    // Closed before the new LT_ID is set, so that the wizard does not get rows of an earlier
    // distribution. It is not opened here.
    CDSVervangingen->Close();
    CDSVervangingen->ParamByName(S("LT_ID"))->SetAsInteger(FDM->LTID());
    wizard.FDSVerv = DSVervangingen;
    wizard.Openen();
    // The staff member of the current line is proposed as the absent one. A line without a staff
    // member (ID 0 or less) proposes nobody.
    if (const TLesVerdelingDetail* line = CurrentDetail(); line && line->PersoneelsLid()->ID() > 0)
        wizard.SetPSID(line->PersoneelsLid()->ID());
    if (wizard.ShowModal() != mrOk)
        return;
    DoVervangingen(wizard, wizard.FOpdrachten);
    DoVervangingen(wizard, wizard.FVervangingen);
    FilterDetails();
    DoSortDetails();
    GDetails->InvalidateGrid();
}

// A line shared by several substitutes gives one stored row per substitute: 4 hours divided as 3
// and 1 means two calls of AddVervanging. A line to which nobody was assigned gives none.
void TLesverdelingOverzichtForm::DoVervangingen(const TVervangingWizardDialog& wizard, const TDetails& lijst)
{
    for (int i = 0; i < lijst.Count(); ++i) {
        const TDetaillijn* lijn = lijst.GetDetail(i);
        for (int j = 0; j < lijn->Vervangers().Count(); ++j)
            AddVervanging(wizard, *lijn, *lijn->Vervangers().GetVervanger(j));
    }
}

// Stores one substitution and sends it to the server before the next begins. The agenda is handled
// only after that succeeded, and only when the timetable option of the wizard is on.
void TLesverdelingOverzichtForm::AddVervanging(const TVervangingWizardDialog& wizard, const TDetaillijn& lijn,
                                               const TVervanger& vervanger)
{
    TQumoClientDataSet& d = *CDSNieuweVervanging;
    if (!d.Active())
        d.Open();
    try {
        d.Append();
        d.FieldByName(S("LTV_LESVERDELINGDETAIL_FK"))->SetAsInteger(lijn.FLTDID);
        d.FieldByName(S("LTV_VAN"))->SetAsDateTime(Sysutils::QDateToDateTime(wizard.GetVan()));
        d.FieldByName(S("LTV_TOT"))->SetAsDateTime(Sysutils::QDateToDateTime(wizard.GetTot()));
        d.FieldByName(S("LTV_UREN"))->SetAsCurrency(Currency::FromDouble(vervanger.FUren));
        d.FieldByName(S("LTV_VERVANGER_FK"))->SetAsInteger(vervanger.FPSID);
        d.Post();
        d.ApplyUpdates(0);
    } catch (...) {
        // Cancel drops a row still being edited, CancelUpdates one that was posted but not
        // applied. Without them the failed row would stay in the set, which remains open, and go
        // along with the next ApplyUpdates.
        d.Cancel();
        d.CancelUpdates();
        throw;
    }
    // Only a line that one substitute takes over whole is cut.
    if (wizard.GetUurrooster() && vervanger.FUren == lijn.FUren)
        KnipAgendapunten(wizard.GetVan(), wizard.GetTot(), wizard.GetPSID(), lijn, vervanger);
}

// Uses PS_ROEPNAAM as the first name and falls back on PS_VOORNAAM when that is empty. An unknown
// ID or a closed staff list gives an empty text. The search moves the cursor of the shared staff
// list.
QString TLesverdelingOverzichtForm::GetVolledigeNaam(int psid) const
{
    TDataSet* personeel = DSPersoneel->DataSet();
    if (!personeel || !personeel->Active() || !personeel->Locate(S("PS_ID"), psid))
        return QString();
    QString voornaam = personeel->FieldByName(S("PS_ROEPNAAM"))->AsString();
    if (voornaam.isEmpty())
        voornaam = personeel->FieldByName(S("PS_VOORNAAM"))->AsString();
    return voornaam + S(" ") + personeel->FieldByName(S("PS_NAAM"))->AsString();
}

// Opens a lookup set on first use and leaves it open, so later searches need no new request. LT_ID
// is filled only for a set that has that parameter. Rows appended to CDSLesdata also remain
// findable this way.
void TLesverdelingOverzichtForm::OpenAgendaLookup(TQumoClientDataSet& data)
{
    if (data.Active())
        return;
    if (TParam* lt = data.Params().FindParam(S("LT_ID")))
        lt->SetAsInteger(FDM->LTID());
    data.Open();
}

// Returns 0 for an unknown staff member or an ID of 0 or less. The callers take 0 as "no agenda"
// and then add or move nothing.
qint64 TLesverdelingOverzichtForm::PersoonlijkeAgenda(qint64 psid)
{
    OpenAgendaLookup(*CDSAgendaPS);
    if (psid <= 0 || !CDSAgendaPS->Locate(S("PS_ID"), QVariant(psid)))
        return 0;
    return CDSAgendaPS->FieldByName(S("A_ID"))->AsLargeInt();
}

// Works in two passes over CDSAgendaPunten: the first changes the existing points and notes the
// pieces still to be made, the second appends them. Appending during the first pass would move the
// cursor of the running loop and let it meet its own new points. The period and the absent member
// are kept in fields, because methods further down the chain need them.
void TLesverdelingOverzichtForm::KnipAgendapunten(const QDate& v, const QDate& t, int afwezige,
                                                  const TDetaillijn& lijn, const TVervanger& vervanger)
{
    FKnipVan = v;
    FKnipTot = t;
    FAfwezige = afwezige;
    OpenAgendaLookup(*CDSAgendaPS);
    TQumoClientDataSet& punten = *CDSAgendaPunten;
    punten.Close();
    punten.ParamByName(S("LT_ID"))->SetAsInteger(FDM->LTID());
    punten.ParamByName(S("werkdatum"))->SetAsDateTime(QDateTime(v, QTime(0, 0)));
    punten.ParamByName(S("PS_ID"))->SetAsInteger(afwezige);
    punten.Open();
    TTijden tijden;
    try {
        KnipBestaandePunten(lijn, vervanger, tijden);
        SchrijfNieuwePunten(tijden);
    } catch (...) {
        punten.Close();
        throw;
    }
    punten.Close();
}

// Copies the point on which CDSAgendaPunten stands. geldigVan, geldigTot and psid are left for the
// caller to fill, since these are what distinguishes the new pieces from the original.
TTijd TLesverdelingOverzichtForm::KopieerPunt() const
{
    const TQumoClientDataSet& p = *CDSAgendaPunten;
    TTijd tijd;
    tijd.agenda = p.FieldByName(S("APU_AGENDA_FK"))->AsLargeInt();
    tijd.agendalesdata = p.FieldByName(S("APU_AGENDALESDATA_FK"))->AsLargeInt();
    tijd.bron = p.FieldByName(S("APU_BRON_FK"))->AsInteger();
    tijd.flags = p.FieldByName(S("APU_FLAGS"))->AsInteger();
    tijd.kleur = p.FieldByName(S("APU_KLEUR"))->AsInteger();
    tijd.recurringduur = p.FieldByName(S("APU_RECURRINGDUUR"))->AsInteger();
    tijd.typepunt = p.FieldByName(S("APU_TYPEPUNT"))->AsInteger();
    tijd.titel = p.FieldByName(S("APU_TITEL"))->AsString();
    tijd.recurring = p.FieldByName(S("APU_RECURRING"))->AsString();
    tijd.recurringexceptions = p.FieldByName(S("APU_RECURRINGEXCEPTIONS"))->AsString();
    tijd.van = p.FieldByName(S("APU_VAN"))->AsDateTime();
    tijd.tot = p.FieldByName(S("APU_TOT"))->AsDateTime();
    return tijd;
}

// Handles the points whose APU_BRON_FK is this line. Each is left alone, handed over whole, or
// shortened, in which case one or two new pieces go into tijden. The cursor must stay on the same
// point from the first read to the last copy.
void TLesverdelingOverzichtForm::KnipBestaandePunten(const TDetaillijn& lijn, const TVervanger& vervanger,
                                                     TTijden& tijden)
{
    TQumoClientDataSet& p = *CDSAgendaPunten;
    const auto datum = [&p](const char* veld) { return Sysutils::DateTimeToQDateTime(p.FieldByName(S(veld))->AsDateTime()); };
    const auto zet = [&p](const char* veld, const QDateTime& waarde) {
        p.FieldByName(S(veld))->SetAsDateTime(Sysutils::QDateTimeToDateTime(waarde));
    };
    for (p.First(); !p.Eof(); p.Next()) {
        if (p.FieldByName(S("APU_BRON_FK"))->AsInteger() != lijn.FLTDID)
            continue;
        const TAgendaPuntTijden punt{datum("APU_VAN"), datum("APU_TOT"), datum("APU_GELDIGVAN"), datum("APU_GELDIGTOT")};
        const TKnipResultaat knip = Vervangingsmodel::Knip(punt, FKnipVan, FKnipTot);
        // Outside the period, or a period without the lesson's weekday: the
        // point stays as it is.
        if (knip.Geval == 0 || (!knip.PuntNaarVervanger && !knip.MetStuk))
            continue;
        try {
            p.Edit();
            // The whole point goes to the substitute. It keeps its ID and times; only its lesson
            // data and the agenda item of the absent member change, so there is nothing to cut and
            // nothing to add to tijden.
            if (knip.PuntNaarVervanger) {
                const qint64 lesdata = p.FieldByName(S("APU_AGENDALESDATA_FK"))->AsLargeInt();
                p.FieldByName(S("APU_AGENDALESDATA_FK"))
                    ->SetAsLargeInt(LesdataVoorVervanger(vervanger.FPSID,
                                                         vervanger.FVoornaam + S(" ") + vervanger.FNaam, lesdata));
                p.Post();
                VerplaatsAgendaItem(vervanger.FPSID);
                continue;
            }
            // Here the point stays with the absent member for the part that Knip leaves him. Only
            // dates that differ are written.
            if (knip.Punt.GeldigVan != punt.GeldigVan)
                zet("APU_GELDIGVAN", knip.Punt.GeldigVan);
            if (knip.Punt.GeldigTot != punt.GeldigTot)
                zet("APU_GELDIGTOT", knip.Punt.GeldigTot);
            if (knip.Punt.Van != punt.Van)
                zet("APU_VAN", knip.Punt.Van);
            if (knip.Punt.Tot != punt.Tot)
                zet("APU_TOT", knip.Punt.Tot);
            p.Post();
        } catch (...) {
            if (p.State() != TDataSetState::dsBrowse)
                p.Cancel();
            p.CancelUpdates();
            throw;
        }
        // The substitute's piece, then the continuation after the period.
        TTijd stuk = KopieerPunt();
        stuk.geldigVan = Sysutils::QDateTimeToDateTime(knip.StukVan);
        stuk.geldigTot = Sysutils::QDateTimeToDateTime(knip.StukTot);
        stuk.psid = vervanger.FPSID;
        // A continuation means two new pieces: with substitute 12, the first carries psid 12 and
        // the second -1. The -1 tells SchrijfNieuwePunten to keep the original lesson data, so the
        // absent member has his lesson back after the period.
        if (knip.MetVervolg) {
            TTijd vervolg = KopieerPunt();
            vervolg.geldigVan = Sysutils::QDateTimeToDateTime(knip.VervolgVan);
            vervolg.geldigTot = Sysutils::QDateTimeToDateTime(knip.VervolgTot);
            vervolg.psid = -1;
            tijden.push_back(stuk);
            tijden.push_back(vervolg);
        } else {
            tijden.push_back(stuk);
        }
    }
}

// Appends a point for each piece noted and gives it agenda items. The lesson data is settled
// before the Append, so a failure in finding or making it leaves no half-filled point.
void TLesverdelingOverzichtForm::SchrijfNieuwePunten(const TTijden& tijden)
{
    OpenAgendaLookup(*CDSLesdata);
    TQumoClientDataSet& p = *CDSAgendaPunten;
    // Joins the date of one moment to the clock time of another. A piece valid from 5 October with
    // a lesson from 08:30 to 09:20 starts on 5 October at 08:30 and ends that same day at 09:20,
    // whatever date the original point carried.
    const auto opDag = [](TDateTime dag, TDateTime uur) {
        return Sysutils::QDateTimeToDateTime(QDateTime(Sysutils::DateTimeToQDateTime(dag).date(),
                                                       Sysutils::DateTimeToQDateTime(uur).time()));
    };
    try {
        for (const TTijd& tijd : tijden) {
            const qint64 lesdata = tijd.psid == -1
                                       ? tijd.agendalesdata
                                       : LesdataVoorVervanger(tijd.psid, GetVolledigeNaam(tijd.psid), tijd.agendalesdata);
            p.Append();
            p.FieldByName(S("APU_AGENDA_FK"))->SetAsLargeInt(tijd.agenda);
            p.FieldByName(S("APU_AGENDALESDATA_FK"))->SetAsLargeInt(lesdata);
            const TDateTime van = opDag(tijd.geldigVan, tijd.van);
            p.FieldByName(S("APU_VAN"))->SetAsDateTime(van);
            p.FieldByName(S("APU_GELDIGVAN"))->SetAsDateTime(van);
            p.FieldByName(S("APU_TOT"))->SetAsDateTime(opDag(tijd.geldigVan, tijd.tot));
            p.FieldByName(S("APU_GELDIGTOT"))->SetAsDateTime(tijd.geldigTot);
            p.FieldByName(S("APU_BRON_FK"))->SetAsInteger(tijd.bron);
            p.FieldByName(S("APU_FLAGS"))->SetAsInteger(tijd.flags);
            p.FieldByName(S("APU_TITEL"))->SetAsString(tijd.titel);
            p.FieldByName(S("APU_KLEUR"))->SetAsInteger(tijd.kleur);
            p.FieldByName(S("APU_RECURRING"))->SetAsString(tijd.recurring);
            p.FieldByName(S("APU_RECURRINGDUUR"))->SetAsInteger(tijd.recurringduur);
            p.FieldByName(S("APU_RECURRINGEXCEPTIONS"))->SetAsString(tijd.recurringexceptions);
            p.FieldByName(S("APU_TYPEPUNT"))->SetAsInteger(tijd.typepunt);
            p.Post();
            // The new APU_ID is known only after the Post, and the items refer to it.
            MaakAgendaItems(p.FieldByName(S("APU_ID"))->AsLargeInt(), lesdata);
        }
    } catch (...) {
        if (p.State() != TDataSetState::dsBrowse)
            p.Cancel();
        p.CancelUpdates();
        throw;
    }
    // Reached with an empty list as well, so the changes KnipBestaandePunten made to existing
    // points are covered even when no piece was added; that method does not call ApplyUpdates
    // itself.
    p.ApplyUpdates(0);
}

// Returns the ID of lesson data equal to the given one, but with the substitute in place of the
// absent member. An existing row is used again when group, room, subject and staff all match;
// otherwise one is added. Several points of one lesson thus end up sharing a row. FAfwezige must
// be set beforehand.
qint64 TLesverdelingOverzichtForm::LesdataVoorVervanger(int psid, const QString& naam, qint64 lesdata)
{
    TQumoClientDataSet& d = *CDSLesdata;
    OpenAgendaLookup(d);
    if (!d.Locate(S("ALD_ID"), QVariant(lesdata)))
        Qumoutils::RaiseQumoError(S("Lesdata %d van het agendapunt niet gevonden"), {lesdata});
    // The values are copied now because the Locate and the Append below leave this row. The copies
    // are all that remains of the original then.
    const QVariant groep = d.FieldByName(S("ALD_GROEP"))->Value();
    const QVariant groepFK = d.FieldByName(S("ALD_GROEP_FK"))->Value();
    const QVariant groepType = d.FieldByName(S("ALD_GROEPTYPE"))->Value();
    const QVariant lokaal = d.FieldByName(S("ALD_LOKAAL"))->Value();
    const QVariant lokaalFK = d.FieldByName(S("ALD_LOKAAL_FK"))->Value();
    const QVariant vak = d.FieldByName(S("ALD_VAK"))->Value();
    const QVariant vakFK = d.FieldByName(S("ALD_VAK_FK"))->Value();
    const int persType = d.FieldByName(S("ALD_PERSONEELTYPE"))->AsInteger();
    qint64 personeel = psid;
    // For type 0 the staff key is a staff member and the substitute can take its place. For other
    // types it is a staff group, so a group with the substitute in it is needed.
    if (persType != 0)
        personeel = PersoneelGroepMetVervanger(d.FieldByName(S("ALD_PERSONEEL_FK"))->AsLargeInt(), FAfwezige, psid);
    if (d.Locate(S("ALD_GROEP_FK;ALD_GROEPTYPE;ALD_LOKAAL_FK;ALD_VAK_FK;ALD_PERSONEELTYPE;ALD_PERSONEEL_FK"),
                 QVariantList{groepFK, groepType, lokaalFK, vakFK, d.FieldByName(S("ALD_PERSONEELTYPE"))->Value(),
                              QVariant(personeel)}))
        return d.FieldByName(S("ALD_ID"))->AsLargeInt();
    try {
        d.Append();
        d.FieldByName(S("ALD_LESVERDELING_FK"))->SetAsInteger(FDM->LTID());
        d.FieldByName(S("ALD_FLAGS"))->SetAsInteger(0);
        d.FieldByName(S("ALD_GROEP"))->SetValue(groep);
        d.FieldByName(S("ALD_GROEP_FK"))->SetValue(groepFK);
        d.FieldByName(S("ALD_GROEPTYPE"))->SetValue(groepType);
        // A lesson without a room has a null or 0 key here; both room fields are then left unset.
        if (lokaalFK.toLongLong() >= 1) {
            d.FieldByName(S("ALD_LOKAAL_FK"))->SetValue(lokaalFK);
            d.FieldByName(S("ALD_LOKAAL"))->SetValue(lokaal);
        }
        d.FieldByName(S("ALD_VAK"))->SetValue(vak);
        d.FieldByName(S("ALD_VAK_FK"))->SetValue(vakFK);
        d.FieldByName(S("ALD_PERSONEELTYPE"))->SetAsInteger(persType);
        d.FieldByName(S("ALD_PERSONEEL_FK"))->SetAsLargeInt(personeel);
        d.FieldByName(S("ALD_PERSONEEL"))->SetAsString(naam);
        d.Post();
    } catch (...) {
        if (d.State() != TDataSetState::dsBrowse)
            d.Cancel();
        throw;
    }
    return d.FieldByName(S("ALD_ID"))->AsLargeInt();
}

// Finds or makes the staff group that has the same members as the given one, with the substitute
// in place of the absent member. For group {5, 8}, absent 5 and substitute 12, the wanted members
// are {12, 8}. The result is the ID of that group.
qint64 TLesverdelingOverzichtForm::PersoneelGroepMetVervanger(qint64 groep, int afwezige, int vervanger)
{
    TQumoClientDataSet& leden = *CDSPersoneelGroepDetails;
    // The set holds one selection at a time, by staff member or by group, with -1 for the key that
    // is not used. Each call throws away the previous rows, which is why the wanted members are
    // first copied to a list.
    const auto openLeden = [&leden](qint64 ps, qint64 pgr) {
        leden.Close();
        leden.ParamByName(S("PS_ID"))->SetAsLargeInt(ps);
        leden.ParamByName(S("PGR_ID"))->SetAsLargeInt(pgr);
        leden.Open();
    };
    // The members the lesson needs: the group's, the absent one replaced.
    QList<qint64> gewenst;
    openLeden(-1, groep);
    for (leden.First(); !leden.Eof(); leden.Next()) {
        const qint64 lid = leden.FieldByName(S("PGD_PERSONEEL_FK"))->AsLargeInt();
        gewenst << (lid == afwezige ? qint64(vervanger) : lid);
    }
    // An existing group of the substitute with exactly those members.
    openLeden(vervanger, -1);
    leden.First();
    // Each turn of the outer loop takes one group, and the inner loop moves past its rows. With
    // {12, 8} wanted, group {12} fails on the count and {12, 8, 9} on member 9. This needs the
    // rows of a group to be adjacent and to include all its members, not just the substitute.
    while (!leden.Eof()) {
        const qint64 kandidaat = leden.FieldByName(S("PGD_PERSONEELGROEP_FK"))->AsLargeInt();
        int aantal = 0;
        bool allemaal = true;
        for (; !leden.Eof() && leden.FieldByName(S("PGD_PERSONEELGROEP_FK"))->AsLargeInt() == kandidaat; leden.Next()) {
            ++aantal;
            allemaal = allemaal && gewenst.contains(leden.FieldByName(S("PGD_PERSONEEL_FK"))->AsLargeInt());
        }
        if (allemaal && aantal == gewenst.size())
            return kandidaat;
    }
    // Otherwise a new group named after its members.
    QStringList namen;
    for (qint64 lid : std::as_const(gewenst))
        namen << GetVolledigeNaam(int(lid));
    TQumoClientDataSet& groepen = *CDSPersoneelGroepen;
    groepen.Close();
    groepen.ParamByName(S("PS_ID"))->SetAsInteger(-1);
    groepen.ParamByName(S("PGR_ID"))->SetAsInteger(-1);
    groepen.Open();
    openLeden(-1, -1);
    qint64 nieuw = 0;
    try {
        groepen.Append();
        groepen.FieldByName(S("PGR_OMSCHRIJVING"))->SetAsString(namen.join(S(", ")));
        groepen.Post();
        // The members refer to this key, so the group has to be posted before they are added.
        nieuw = groepen.FieldByName(S("PGR_ID"))->AsLargeInt();
        for (qint64 lid : std::as_const(gewenst)) {
            leden.Append();
            leden.FieldByName(S("PGD_PERSONEEL_FK"))->SetAsLargeInt(lid);
            leden.FieldByName(S("PGD_PERSONEELGROEP_FK"))->SetAsLargeInt(nieuw);
            leden.Post();
        }
    } catch (...) {
        for (TQumoClientDataSet* data : {&groepen, &leden})
            if (data->State() != TDataSetState::dsBrowse)
                data->Cancel();
        throw;
    }
    return nieuw;
}

// Adds the agenda to the point for which CDSAgendaItems was opened; the point's ID is taken from
// the APU_ID parameter of that set. FItemAgendas remembers what was added and must have been
// emptied for this point.
void TLesverdelingOverzichtForm::VoegAgendaItemToe(qint64 agenda)
{
    // One item per agenda: the parts of a lesson group share their class.
    if (agenda == 0 || FItemAgendas.contains(agenda))
        return;
    FItemAgendas << agenda;
    TQumoClientDataSet& items = *CDSAgendaItems;
    items.Append();
    items.FieldByName(S("AIT_AGENDA_FK"))->SetAsLargeInt(agenda);
    items.FieldByName(S("AIT_AGENDAPUNT_FK"))->SetAsLargeInt(items.ParamByName(S("APU_ID"))->AsLargeInt());
    items.FieldByName(S("AIT_RECHTEN"))->SetAsInteger(-1);
    items.Post();
}

// Gives a new point an item in every agenda it belongs in: those of the staff, the room and the
// pupils. The items are opened for this point first and applied together at the end, so a failure
// in between sends none of them. CDSLesdata stays on the located row throughout, as each part
// reads from it.
void TLesverdelingOverzichtForm::MaakAgendaItems(qint64 punt, qint64 lesdata)
{
    TQumoClientDataSet& items = *CDSAgendaItems;
    items.Close();
    items.ParamByName(S("APU_ID"))->SetAsLargeInt(punt);
    items.Open();
    FItemAgendas.clear();
    TQumoClientDataSet& d = *CDSLesdata;
    OpenAgendaLookup(d);
    try {
        if (!d.Locate(S("ALD_ID"), QVariant(lesdata)))
            Qumoutils::RaiseQumoError(S("Lesdata %d van het agendapunt niet gevonden"), {lesdata});
        const qint64 personeel = d.FieldByName(S("ALD_PERSONEEL_FK"))->AsLargeInt();
        // The teacher, or every member of the teaching staff group.
        if (d.FieldByName(S("ALD_PERSONEELTYPE"))->AsInteger() == 0) {
            VoegAgendaItemToe(PersoonlijkeAgenda(personeel));
        } else {
            TQumoClientDataSet& leden = *CDSPersoneelGroepDetails;
            leden.Close();
            leden.ParamByName(S("PS_ID"))->SetAsInteger(-1);
            leden.ParamByName(S("PGR_ID"))->SetAsLargeInt(personeel);
            leden.Open();
            // The agendas are collected before any is added. Members without a personal agenda
            // give 0, which VoegAgendaItemToe skips.
            QList<qint64> agendas;
            for (leden.First(); !leden.Eof(); leden.Next())
                agendas << PersoonlijkeAgenda(leden.FieldByName(S("PGD_PERSONEEL_FK"))->AsLargeInt());
            for (qint64 agenda : std::as_const(agendas))
                VoegAgendaItemToe(agenda);
        }
        // The room.
        const qint64 lokaal = d.FieldByName(S("ALD_LOKAAL_FK"))->AsLargeInt();
        if (lokaal > 0) {
            OpenAgendaLookup(*CDSLokalen);
            if (CDSLokalen->Locate(S("LK_ID"), QVariant(lokaal)))
                VoegAgendaItemToe(CDSLokalen->FieldByName(S("LK_AGENDA_FK"))->AsLargeInt());
        }
        // The pupils.
        const qint64 groep = d.FieldByName(S("ALD_GROEP_FK"))->AsLargeInt();
        // The key in ALD_GROEP_FK means something different per group type, so each type searches
        // its own set with it. A group that is not found gives no item.
        const auto groepAgenda = [this, groep](TQumoClientDataSet& data, const char* sleutel, const char* agenda) {
            OpenAgendaLookup(data);
            if (data.Locate(S(sleutel), QVariant(groep)))
                VoegAgendaItemToe(data.FieldByName(S(agenda))->AsLargeInt());
        };
        switch (d.FieldByName(S("ALD_GROEPTYPE"))->AsInteger()) {
        case 1:
            groepAgenda(*CDSKlassen, "KL_ID", "KL_AGENDA_FK");
            break;
        case 2:
            groepAgenda(*CDSKlasgroepen, "KG_ID", "KG_AGENDA_FK");
            break;
        case 3:
            groepAgenda(*CDSLeseenheden, "LE_ID", "LE_AGENDA_FK");
            break;
        // A lesson group can take several rows, one for each part, with up to three agenda keys a
        // row. Two rows with class agenda 40 and agendas 51 and 52 give three items: 40, 51 and
        // 52. The loop stops at the first other LG_ID, so the rows of a group must be adjacent.
        case 4: {
            TQumoClientDataSet& lg = *CDSLesgroepen;
            OpenAgendaLookup(lg);
            if (lg.Locate(S("LG_ID"), QVariant(groep))) {
                for (; !lg.Eof() && lg.FieldByName(S("LG_ID"))->AsLargeInt() == groep; lg.Next())
                    for (const char* veld : {"KL_AGENDA_FK", "KG_AGENDA_FK", "LE_AGENDA_FK"})
                        if (const qint64 agenda = lg.FieldByName(S(veld))->AsLargeInt(); agenda > 0)
                            VoegAgendaItemToe(agenda);
            }
            break;
        }
        default:
            break;
        }
        items.ApplyUpdates(0);
    } catch (...) {
        if (items.State() != TDataSetState::dsBrowse)
            items.Cancel();
        items.CancelUpdates();
        throw;
    }
}

// Moves the absent member's item of the current point to the personal agenda of the substitute;
// the items of the room, the pupils and any other teachers stay. It must be called while
// CDSAgendaPunten still stands on that point. When either has no agenda, or the point has no item
// in the absent member's, nothing changes.
void TLesverdelingOverzichtForm::VerplaatsAgendaItem(int vervanger)
{
    TQumoClientDataSet& items = *CDSAgendaItems;
    items.Close();
    items.ParamByName(S("APU_ID"))->SetAsLargeInt(CDSAgendaPunten->FieldByName(S("APU_ID"))->AsLargeInt());
    items.Open();
    const qint64 naar = PersoonlijkeAgenda(vervanger);
    const qint64 van = PersoonlijkeAgenda(FAfwezige);
    if (naar == 0 || van == 0)
        return;
    if (!items.Locate(S("AIT_AGENDA_FK"), QVariant(van)))
        return;
    try {
        items.Edit();
        items.FieldByName(S("AIT_AGENDA_FK"))->SetAsLargeInt(naar);
        items.Post();
        items.ApplyUpdates(0);
    } catch (...) {
        if (items.State() != TDataSetState::dsBrowse)
            items.Cancel();
        items.CancelUpdates();
        throw;
    }
}

// Makes the linked line of the current one current in its place and fills the detail panel from
// it. Without a link nothing happens.
void TLesverdelingOverzichtForm::GaNaarCoOpdracht()
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line || !line->CoOpdracht())
        return;
    SelectDetail(line->CoOpdracht());
    ToonDetail();
}

// Repeats the condition under which UpdateActions enables the button, so the dialog does not open
// on a line that may not be changed. Only the row of the line is redrawn afterwards.
void TLesverdelingOverzichtForm::ShowLesGroepDialog()
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line || Versleuteld())
        return;
    KiesLeerlingGroep(*line);
    InvalidateRow();
}

// The columns are rebuilt with the stored list and sort order. Lines already loaded were sorted by
// the previous order, so they are sorted again; with a closed dataset there is nothing to sort
// yet.
void TLesverdelingOverzichtForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    QStringList lijst;
    QStringList sortering;
    LeesKolomInstellingen(ini, section, Frmlesverdelingoverzicht::DefaultKolommen(),
                          QStringList{S("Personeelslid omschrijving")}, lijst, sortering);
    LLgroepenZonderIS = ini.ReadBool(section + S(".Prefs"), S("ZonderInstelling"), false);
    BouwKolommen(lijst, sortering);
    if (CDSLesVerdeling->Active()) {
        DoSortDetails();
        GDetails->InvalidateGrid();
    }
}

// The section suffix and the key must stay the same as in DoRestoreQumoFormSettings, otherwise the
// stored choice is not found again and falls back to false.
void TLesverdelingOverzichtForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".Prefs"), S("ZonderInstelling"), LLgroepenZonderIS);
    SchrijfKolomInstellingen(ini, section);
}

// Adds the distribution, staff member and school year for the reports. PS_ID is -1 when there is
// no current line.
void TLesverdelingOverzichtForm::DoOnGetPrintParams(QStringList& params)
{
    const auto zet = [&params](const QString& naam, const QString& waarde) { ZetParam(params, naam, waarde); };
    zet(S("LT_ID"), QString::number(FDM->LTID()));
    const TLesVerdelingDetail* line = CurrentDetail();
    zet(S("PS_ID"), line ? QString::number(line->PersoneelsLid()->ID()) : S("-1"));
    // Without a valid working date the zero day of TDateTime, 30 December 1899, is used. SJ_ID and
    // Schooljaar both come from this one date, so they always concern the same day.
    const QDate werkdatum = FWerkdatum.isValid() ? FWerkdatum : QDate(1899, 12, 30);
    zet(S("SJ_ID"), QString::number(Dbchecks::GetSchooljaarIDFrom(werkdatum)));
    zet(S("Schooljaar"), QString::number(Dbchecks::GetSchooljaarFrom(werkdatum)));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Puts the dataset on the line that is current in the grid before the linked form is made, since
// the grid works with line objects and the dataset may stand elsewhere. A line without a positive
// ID is not looked up.
void TLesverdelingOverzichtForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    if (const TLesVerdelingDetail* line = CurrentDetail(); line && line->ID() > 0)
        CDSLesVerdeling->Locate(S("LTD_ID"), line->ID());
    // The substitutions screen names its substitutes from the module's staff
    // list; its master opens its rows as soon as it is made.
    if (link.FormClassName.compare(S("Tlesverdelingvervangingform"), Qt::CaseInsensitive) == 0)
        Tlesverdelingvervangingform::SetVolgendePersData(FDM->CDSSelectPersoneel());
    TLesverdelingBasisForm::DoBeforeCreateLinkForm(link);
}

// Takes back the staff list that DoBeforeCreateLinkForm set aside for the form being made, so a
// substitutions screen made later by another route does not receive it. The form itself then gets
// the list directly; for other linked forms the cast gives null and that step is skipped.
void TLesverdelingOverzichtForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    Tlesverdelingvervangingform::SetVolgendePersData(nullptr);
    if (auto* vervangingen = dynamic_cast<Tlesverdelingvervangingform*>(&form))
        vervangingen->SetPersData(FDM->CDSSelectPersoneel());
    TLesverdelingBasisForm::DoCreateLinkForm(form, link);
}
