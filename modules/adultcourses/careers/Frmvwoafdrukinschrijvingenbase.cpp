/*
 * Drives a batch print of enrolments, from choosing an institution to writing the printed marks
 * back. Ophalen fills the grid and locks the selection until Leegmaken releases it. Afdrukken
 * stores the dialog's choice in FActie and FRapport and starts an ordinary framework print, which
 * DoPrint diverts through VangPrint into AfdrukLus. FBezig separates the two levels: while it is
 * false a print request starts the batch, while it is true the request is one row's own print and
 * goes on to TQumoDBForm. Marks gather in the client data set during the loop, and Bewaren applies
 * them and fetches the rows again.
 */
#include "Frmvwoafdrukinschrijvingenbase.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgvwoafdrukperklaskiesfrm.h"
#include "Inschrijfmomentvelden.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoafdrukinschrijvingen.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cVlagCaptions = "OIFFC";
constexpr auto cSelected = "VWI_SELECTED";
constexpr auto cRapporten = ":/adultcourses/careers/reports";
constexpr auto cMailerTypes = "Mailen als PDF kan enkel via:";
constexpr auto cMailerInstellen = "Controleer je instellingen via voorkeurinstellingen - berichten versturen";

using namespace Vwoafdrukinschrijvingen;

// The bits of VWI_FLAGS and LL_FLAGS the providers give as "+" or "-",
// shown as check boxes.
constexpr std::pair<const char*, const char*> cBitKolommen[] = {
    {"INSCHRIJVING_AFGEDRUKT", "Inschrijving afgedrukt?"},
    {"BEV_AFGEDRUKT", "BEV afgedrukt?"},
    {"MODEL_BVV", "Model BVV"},
    {"IS_SEMESTER", "Is semester"},
    {"RVA_C98", "RVA C98"},
    {"VLAG1", "Vlag 1"},
    {"VLAG2", "Vlag 2"},
    {"VLAG3", "Vlag 3"},
    {"VLAG4", "Vlag 4"},
    {"VLAG5", "Vlag 5"},
};

// Captions for columns that may be absent: the open handler looks each one up with FindField and
// skips what the provider does not deliver. The columns of cBitKolommen are fetched with
// FieldByName instead, so a provider is expected to have them all.
constexpr std::pair<const char*, const char*> cTitels[] = {
    {"VWI_SELECTED", "?"},
    {"LL_NAAM", "Naam"},
    {"LL_VOORNAAM", "Voornaam"},
    {"LL_GEBOORTEDATUM", "Geboortedatum"},
    {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
    {"VWI_INSCHRIJVINGOP", "Inschrijving op"},
    {"VWI_TEBETALEN", "Te betalen"},
    {"VWI_BETAALD", "Betaald"},
    {"VWI_GEVOLGDELESTIJDEN1", "Gevolgde lestijden 1"},
    {"VWI_GEVOLGDELESTIJDEN2", "Gevolgde lestijden 2"},
    {"VWI_GEVOLGDELESTIJDEN3", "Gevolgde lestijden 3"},
    {"VWK_CODE", "Klas"},
    {"IMV_OMSCHRIJVING", "Ing. modulevariant"},
};

// Tests one bit of a whole-number field, with bit counted from 0. With bit 3 the mask is 8, so a
// value of 12 (8 + 4) gives true and 4 gives false. A missing or null field counts as a bit that
// is off.
bool Bit(const TDataSet& ds, const char* veld, int bit)
{
    const TField* f = ds.FindField(S(veld));
    return f && !f->IsNull() && (f->AsInteger() & (1 << bit)) != 0;
}

// Report parameters carry true as -1 and false as 0.
QString MinEen(bool aan) { return aan ? S("-1") : S("0"); }

} // namespace

TVWOAfdrukInschrijvingenBaseForm::TVWOAfdrukInschrijvingenBaseForm(QWidget* parent, const QString& provider,
                                                                   const QString& dialoogTitel, bool mailen)
    : TQumoDBForm(parent), FDialoogTitel(dialoogTitel), FMailen(mailen)
{
    SetGroup(S("Cursisten"));
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    FCursisten = CreateClientDataSet(provider, S("CDSCursisten"));
    FCursisten->SetIDField(S("VWI_ID"));
    // The printed bits wait until the batch applies them.
    FCursisten->SetAutoCommit(false);
    FCursisten->SetCheckField(S(cSelected));
    // Runs at each open, not once, because Bewaren and Ophalen close and reopen the data set.
    // FToonSemester is also read here and not in the constructor, so a derived constructor can
    // still call ToonSemester() before the first fetch.
    FCursisten->AfterOpen = [this](TDataSet& ds) {
        // Each screen's provider has its own columns.
        for (const auto& [veld, titel] : cTitels)
            if (TField* f = ds.FindField(S(veld)))
                f->SetDisplayLabel(S(titel));
        for (const auto& [veld, titel] : cBitKolommen)
            ds.FieldByName(S(veld))->SetDisplayLabel(S(titel));
        // The tick shows in the grid's check column.
        for (const char* veld : {"VWI_SELECTED", "VWI_ID", "LL_ID", "IU_ID", "SC_ID", "VWK_ID", "IMV_ID", "LL_NAAMSORT",
                                 "LL_VOORNAAMSORT", "LL_EMAIL", "LL_FLAGS", "VWI_FLAGS", "VWI_VERANDERDDOOR",
                                 "VWI_VERANDERDOP", "IU_STAMBOEKNUMMER"})
            if (TField* f = ds.FindField(S(veld)))
                f->SetVisible(false);
        ds.FieldByName(S("IS_SEMESTER"))->SetVisible(FToonSemester);
        for (const char* veld : {"LL_GEBOORTEDATUM", "VWI_INSCHRIJVINGOP"})
            if (TField* f = ds.FindField(S(veld)))
                f->SetDisplayFormat(S("dd/mm/yyyy"));
        // Only the tick and VWI_FLAGS stay writable. SelecteerOpBit edits the first and
        // VoegVlaggenToe the second; both go through the fields, so a read-only setting there
        // would stop them.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(ds.Fields(i)->FieldName() != QLatin1String(cSelected)
                                      && ds.Fields(i)->FieldName() != QLatin1String("VWI_FLAGS"));
        UpdateActions();
    };
    FCursisten->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FCursisten->AfterPost = [this](TDataSet&) { UpdateActions(); };
    FDSCursisten = CreateDataSource(FCursisten);
    SetMainDataSource(FDSCursisten);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoInsertOrDelete(*this);

    FVlagCaptions = Inschrijfmomentvelden::CaptionLijst(*this, cVlagCaptions);
    // The enrolment and its career lines as the layouts of the enrolment
    // proof and the leave form read them, for the row being printed.
    const Inschrijfmomentvelden::TAfdrukGegevens afdruk = Inschrijfmomentvelden::AfdrukGegevens(*this);
    FAfdrukInschrijving = afdruk.Inschrijving;
    FAfdrukLoopbaan = afdruk.Loopbaan;
    // Registers the documents under the names that Afdrukken, PrintRij and MailLus later ask for.
    // The index i is the same number that FRapport and FPrintRapport hold.
    for (int i = 0; i < RapportAantal; ++i)
        AddUnlistedReportDef(RapportNaam(i), RapportBestand(i));

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAAfdrukken = Basescreens::NewAction(this, S("Af&drukken"), S("AAfdrukken"), [this] { Afdrukken(); });
    FALeegmaken = Basescreens::NewAction(this, S("Lee&gmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAAlles = Basescreens::NewAction(this, S("Selecteer &alles"), S("ASelecteerAlles"), [this] { AllesSelecteren(true); });
    FANiets = Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelecteerNiets"), [this] { AllesSelecteren(false); });
    FARVA = Basescreens::NewAction(this, S("Selecteer RVA C98"), S("ASelecteerRVA"),
                                   [this] { SelecteerOpBit("LL_FLAGS", BitRVAC98); });
    FABEV = Basescreens::NewAction(this, S("Selecteer BEV/BVV"), S("ASelecteerBEV"),
                                   [this] { SelecteerOpBit("VWI_FLAGS", BitBEVAfgedrukt); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout();
    layout->addLayout(kop);
    FSelectie = new QGridLayout();
    kop->addLayout(FSelectie, 1);
    FLUInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FLUInstelling->OnChange = [this] { InstellingKeuze(); };
    auto* instelling = Buddylabel::Label(S("&Instelling"), FLUInstelling, this);
    FSelectie->addWidget(instelling, 0, 0);
    FSelectie->addWidget(FLUInstelling, 0, 1);
    FSelectie->setColumnStretch(1, 1);
    auto* knoppen = new QVBoxLayout();
    kop->addLayout(knoppen);
    // One button serves two actions: it starts as Ophalen, becomes Afdrukken once rows are
    // fetched, and Leegmaken turns it back. This is why FAAfdrukken gets no button of its own.
    FBHoofd = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    knoppen->addWidget(FBHoofd);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addStretch(1);

    FGrid = Named<TQumoDBgrid>(S("GRCursisten"), this);
    FGrid->SetDataSource(FDSCursisten);
    FGrid->SetCheckField(S(cSelected));
    for (const auto& [veld, titel] : cBitKolommen)
        FGrid->SetCheckBoxColumn(S(veld));
    // Sorting on a name column uses its hidden companion: LL_NAAM becomes LL_NAAMSORT and
    // LL_VOORNAAM becomes LL_VOORNAAMSORT. Other columns sort on themselves.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld == QLatin1String("LL_NAAM") || veld == QLatin1String("LL_VOORNAAM"))
            veld += S("SORT");
    };
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(FGrid, 1);

    auto* onder = new QHBoxLayout();
    // The button's name follows from the action's: ASelecteerAlles loses its first letter and
    // becomes BSelecteerAlles.
    for (QAction* a : {FAAlles, FANiets, FARVA, FABEV})
        onder->addWidget(Basescreens::ActionButton(this, a, S("B") + a->objectName().mid(1)));
    onder->addStretch(1);
    layout->addLayout(onder);
    auto* vlaggen = new QHBoxLayout();
    vlaggen->addWidget(new QLabel(S("Bij afdruk : "), this));
    // The numbered captions stand only until LaadVlagCaptions puts in those of the chosen
    // institution. The boxes are added in order, so flag n sits at index n - 1 of FVlaggen.
    for (int n = 1; n <= 5; ++n) {
        auto* vlag = Named<QCheckBox>(S("CBVrijeVlag%1").arg(n), S("Vrije vlag %1").arg(n), this);
        vlaggen->addWidget(vlag);
        FVlaggen << vlag;
    }
    vlaggen->addStretch(1);
    layout->addLayout(vlaggen);
    auto* voortgang = new QHBoxLayout();
    FVoortgangTekst = Named<QLabel>(S("LVoortgang"), this);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FVoortgang->hide();
    voortgang->addWidget(FVoortgangTekst);
    voortgang->addWidget(FVoortgang, 1);
    layout->addLayout(voortgang);
    resize(1000, 600);
}

// --- the institution and the free flags

QCheckBox* TVWOAfdrukInschrijvingenBaseForm::VrijeVlag(int nummer) const
{
    // Takes the flag's number from 1 to 5, as the captions and VrijeVlaggen use it, not a list
    // index.
    return Inschrijfmomentvelden::Nummer(FVlaggen, nummer);
}

int TVWOAfdrukInschrijvingenBaseForm::InstellingID() const
{
    return int(FLUInstelling->GetLookupID());
}

void TVWOAfdrukInschrijvingenBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The institutions must be open before the lookup can be set to one of them below.
    if (!FInstellingen->Active())
        FInstellingen->Open();
    if (master)
        Adminprefs::InitInstellingLookup(FLUInstelling, master);
    // Comes after the master's institution has been taken over, so a preferred institution wins
    // over it. A preference of 0 or less means there is none, and the lookup keeps what it has.
    if (Adminprefs::VoorkeurInstelling() > 0 && InstellingID() != Adminprefs::VoorkeurInstelling())
        FLUInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
    UpdateActions();
}

// Reacts to a change of the lookup. The comparison with FInstelling drops repeated notifications
// for the same institution, so the derived screen is told, and the captions are read, once per
// real change.
void TVWOAfdrukInschrijvingenBaseForm::InstellingKeuze()
{
    const int instelling = InstellingID();
    if (instelling == FInstelling)
        return;
    // Taken only once its captions are: a refused one is asked again.
    FInstelling = -1;
    // The derived screen hears of the change before the captions load, so its own choices follow
    // the new institution even when the captions are refused.
    InstellingGewijzigd();
    if (instelling > 0)
        LaadVlagCaptions(instelling);
    FInstelling = instelling;
    UpdateActions();
}

// Reads the captions of the five free flags for one institution. The query is closed first so that
// the new IS_ID takes effect at Open. Rows are matched on P_CODE, "1" to "5", so their order does
// not matter, but each of the five codes must be present or an error is raised.
void TVWOAfdrukInschrijvingenBaseForm::LaadVlagCaptions(int instelling)
{
    FVlagCaptions->Close();
    FVlagCaptions->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    FVlagCaptions->Open();
    for (int n = 1; n <= 5; ++n) {
        if (!FVlagCaptions->Locate(S("P_CODE"), QString::number(n)))
            Qumoutils::RaiseClientError(S("Interne fout: geen caption voor %d"), {n});
        VrijeVlag(n)->setText(FVlagCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

std::array<bool, 5> TVWOAfdrukInschrijvingenBaseForm::VrijeVlaggen() const
{
    std::array<bool, 5> vlaggen{};
    // Shifts from the flag's number to the array index: flag 1 lands in element 0 and flag 5 in
    // element 4.
    for (int n = 1; n <= 5; ++n)
        vlaggen[static_cast<size_t>(n - 1)] = VrijeVlag(n)->isChecked();
    return vlaggen;
}

// --- the main actions

void TVWOAfdrukInschrijvingenBaseForm::UpdateActions()
{
    // The data set handlers that call this are set before the actions are made, so a call can come
    // while the pointers are still null. The base constructor does not call it itself, because
    // KanOphalen() is pure virtual and has no body until the derived object exists.
    if (!FAOphalen)
        return;
    const bool open = FCursisten->Active();
    const bool rijen = open && !FCursisten->IsEmpty();
    FAOphalen->setEnabled(!FOpgehaald && KanOphalen());
    // Printing needs at least one ticked row. AfterPost calls this method, so a posted tick
    // updates the action at once.
    FAAfdrukken->setEnabled(FOpgehaald && rijen && FCursisten->GetCheckedCount() > 0);
    FALeegmaken->setEnabled(open);
    for (QAction* a : {FAAlles, FANiets, FARVA, FABEV})
        a->setEnabled(rijen);
}

void TVWOAfdrukInschrijvingenBaseForm::Ophalen()
{
    if (!KanOphalen())
        return;
    TCursorGuard wacht;
    FCursisten->Close();
    OpenCursisten(*FCursisten);
    // Set only after OpenCursisten has returned. If the first fetch throws, the screen still
    // counts as not fetched and the selection stays open for another try.
    FOpgehaald = true;
    FLUInstelling->setEnabled(false);
    SelectieVergrendeld(true);
    Basescreens::SwitchAction(FBHoofd, FAAfdrukken);
    UpdateActions();
}

void TVWOAfdrukInschrijvingenBaseForm::Leegmaken()
{
    FCursisten->Close();
    FOpgehaald = false;
    SelectieLeegmaken();
    for (QCheckBox* vlag : std::as_const(FVlaggen))
        vlag->setChecked(false);
    // The selection is unlocked after it has been emptied. UpdateActions comes last because
    // KanOphalen() judges the choices as they now stand.
    FLUInstelling->setEnabled(true);
    SelectieVergrendeld(false);
    Basescreens::SwitchAction(FBHoofd, FAOphalen);
    UpdateActions();
}

void TVWOAfdrukInschrijvingenBaseForm::AllesSelecteren(bool aan)
{
    if (!FCursisten->Active() || FCursisten->IsEmpty())
        return;
    // A row still in edit is posted first, so that a tick just clicked is in the data before all
    // rows are changed.
    if (FCursisten->State() == dsEdit)
        FCursisten->Post();
    FCursisten->SetSelectedField(S(cSelected), aan);
    UpdateActions();
}

// Sets the tick both ways: rows with the bit are ticked and rows without it lose their tick, so an
// earlier selection is replaced and not extended.
void TVWOAfdrukInschrijvingenBaseForm::SelecteerOpBit(const char* veld, int bit)
{
    if (!FCursisten->Active() || FCursisten->IsEmpty())
        return;
    if (FCursisten->State() == dsEdit)
        FCursisten->Post();
    const TBookmark hier = FCursisten->GetBookmark();
    FCursisten->DisableControls();
    // Restores the position and the grid on every way out, also when a Post throws halfway. The
    // bookmark is checked before use, and the controls come back last so that the grid redraws on
    // the restored row.
    const auto terug = qScopeGuard([this, hier] {
        if (FCursisten->BookmarkValid(hier))
            FCursisten->GotoBookmark(hier);
        FCursisten->EnableControls();
    });
    for (FCursisten->First(); !FCursisten->Eof(); FCursisten->Next()) {
        const QString tick = Qumoutils::Boolchars(Bit(*FCursisten, veld, bit));
        // Rows that already have the right tick are skipped, which spares an edit, a post and the
        // AfterPost refresh for each.
        if (FCursisten->FieldByName(S(cSelected))->AsString() == tick)
            continue;
        FCursisten->Edit();
        FCursisten->FieldByName(S(cSelected))->SetAsString(tick);
        FCursisten->Post();
    }
    UpdateActions();
}

// Gives -1 for a closed or empty data set, an unknown field and a null value alike. Callers
// therefore test for greater than 0 before they use the result as a key.
int TVWOAfdrukInschrijvingenBaseForm::Geheel(const char* veld) const
{
    if (!FCursisten->Active() || FCursisten->IsEmpty())
        return -1;
    const TField* f = FCursisten->FindField(S(veld));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

QString TVWOAfdrukInschrijvingenBaseForm::DefaultReportName() const
{
    return RapportNaam(RapportInschrijving);
}

// --- the print choice and the batch

void TVWOAfdrukInschrijvingenBaseForm::Afdrukken()
{
    if (!FCursisten->Active())
        return;
    if (FCursisten->State() == dsEdit)
        FCursisten->Post();
    TVWOAfdrukPerKlasKiesFrmDialoog dialoog(this);
    dialoog.SetTitel(FDialoogTitel);
    dialoog.SetFormulieren(RapportNamen());
    if (dialoog.exec() != QDialog::Accepted || dialoog.Actie() < 0 || dialoog.Formulier() < 0)
        return;
    FActie = dialoog.Actie();
    FRapport = dialoog.Formulier();
    FNaamInBestand = dialoog.NaamInBestandsnaam();
    // Clears the dialog's choice also when the print is cancelled or throws before AfdrukLus runs.
    // A choice left behind would override the next print from the main window, since VangPrint
    // prefers FActie and FRapport to its arguments.
    const auto vergeten = qScopeGuard([this] {
        FActie = -1;
        FRapport = -1;
    });
    // The framework's print of the chosen document: its hook runs the batch.
    const QString naam = RapportNaam(FRapport);
    switch (FActie) {
    case ActiePrinter:
        Print(naam);
        break;
    case ActieScherm:
        Preview(naam);
        break;
    default: {
        // Takes PDF and mail alike: both enter the framework as an export, and VangPrint then
        // reads the real action from FActie. The file name made here belongs to the current row
        // and goes no further than DoPrint, which drops it; PrintRij or MailLus names the file of
        // each row.
        Appqumoglue::MaybeInitAppPrint();
        const QString map = Printmanager::PrintManager()->ExportDir();
        ReportExport(naam, S("PDF"),
                     QDir(map).filePath(MailBijlage(naam, FCursisten->FieldByName(S("LL_NAAM"))->AsString(),
                                                    FCursisten->FieldByName(S("LL_VOORNAAM"))->AsString())),
                     false);
        break;
    }
    }
}

void TVWOAfdrukInschrijvingenBaseForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                               const QString& fileName)
{
    // During a batch this is the print of a single row and must reach the framework. Without the
    // test, each row's print would be sent back to VangPrint instead of being printed.
    if (FBezig) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    VangPrint(reportName, ActieVoorPrintsoort(mode == TPrintMode::pmPreview, mode == TPrintMode::pmExport));
}

// The action number is handed to VangPrint unchanged as the kind of print, so 0, 1 and 2 must keep
// matching the numbering of the Actie constants. Other actions go to the framework as they are.
void TVWOAfdrukInschrijvingenBaseForm::PrintAction(int action, const QString& reportName)
{
    // Print, preview and export run the batch; the export names its own files.
    if (!FBezig && action >= 0 && action <= 2) {
        VangPrint(reportName.isEmpty() ? DefaultReportName() : reportName, action);
        return;
    }
    TQumoDBForm::PrintAction(action, reportName);
}

void TVWOAfdrukInschrijvingenBaseForm::VangPrint(const QString& reportName, int actie)
{
    // The document chosen in the dialog goes before the name passed in. An empty name stands for
    // the default document, and a name that RapportIndex does not know gives a negative number.
    const int rapport = FRapport >= 0 ? FRapport : RapportIndex(reportName.isEmpty() ? DefaultReportName() : reportName);
    if (rapport < 0) {
        // Not one of the four documents: the screen's list as any screen prints it.
        FBezig = true;
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        TQumoDBForm::DoPrint(reportName, actie == ActieScherm ? TPrintMode::pmPreview : TPrintMode::pmPrint, QString(),
                             QString());
        return;
    }
    if (!FCursisten->Active())
        Qumoutils::RaiseClientError(S("Haal eerst de cursisten op."));
    // Outside the dialog FActie is -1; the requested kind of print then applies and the
    // participant's name goes into the file name.
    AfdrukLus(FActie >= 0 ? FActie : actie, rapport, FActie >= 0 ? FNaamInBestand : true);
}

// Walks all rows once, prints the ticked ones and marks them, then saves. The FBezig test keeps a
// second batch from starting while processEvents lets the user click during the first.
void TVWOAfdrukInschrijvingenBaseForm::AfdrukLus(int actie, int rapport, bool naamInBestand)
{
    if (FBezig || !FCursisten->Active() || rapport < 0 || rapport >= RapportAantal)
        return;
    if (FCursisten->State() == dsEdit)
        FCursisten->Post();
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // The key is kept and not a bookmark, because Bewaren closes and reopens the data set before
    // the row is sought again.
    const int terugNaar = Geheel("VWI_ID");
    // The free flags are read once, so a box clicked during the batch does not make later rows
    // differ from earlier ones.
    const std::array<bool, 5> vrij = VrijeVlaggen();
    FBezig = true;
    bool gepusht = false;
    FCursisten->DisableControls();
    // Undoes everything on each way out, errors included. gepusht is captured by reference because
    // it is set only later: the options are popped only when they were really pushed.
    const auto klaar = qScopeGuard([this, &gepusht, manager] {
        if (gepusht && manager)
            manager->PopPrintOptions();
        FCursisten->EnableControls();
        FVoortgang->hide();
        FVoortgangTekst->clear();
        FPrintRapport = -1;
        FActie = -1;
        FRapport = -1;
        FBezig = false;
    });
    if (actie == ActiePrinter && manager) {
        // Works on a pushed set of print options, so that the setup choice below does not outlast
        // the batch. The printer setup is shown for the first ticked row and switched off after
        // it, so the user picks a printer once for the whole run.
        manager->PushPrintOptions(true);
        gepusht = true;
        manager->Options().ShowPrinterSetup = true;
    }
    // Counts all rows, not just the ticked ones, as the loop passes over each. With 40 rows and 3
    // ticks the bar runs to 40; MailLus sets its own range, here 3.
    const int aantal = FCursisten->RecordCount();
    FVoortgang->setRange(0, aantal);
    FVoortgang->setValue(0);
    FVoortgang->show();
    int rij = 0;
    for (FCursisten->First(); !FCursisten->Eof(); FCursisten->Next()) {
        ++rij;
        FVoortgangTekst->setText(S("Checking data - ") + QString::number(rij) + S(" of ") + QString::number(aantal));
        FVoortgang->setValue(rij);
        QApplication::processEvents();
        if (FCursisten->FieldByName(S(cSelected))->AsString() != QLatin1String("+"))
            continue;
        if (actie == ActieMail)
            continue; // mailed below; a row is marked when its mail went out
        PrintRij(actie, rapport, naamInBestand);
        if (gepusht)
            manager->Options().ShowPrinterSetup = false;
        // The mark is the same for printer, screen and PDF: it depends on the document and the
        // free flags, not on the action.
        VoegVlaggenToe(VlagWaarde(rapport, vrij));
    }
    if (actie == ActieMail && FMailen)
        Mailen(rapport);
    Bewaren();
    if (terugNaar > 0)
        FCursisten->Locate(S("VWI_ID"), terugNaar);
}

void TVWOAfdrukInschrijvingenBaseForm::PrintRij(int actie, int rapport, bool naamInBestand)
{
    // The report data must stand on this row before printing starts, since the layouts read these
    // data sets. FPrintRapport is set for the same reason: DoOnGetPrintParams uses it to decide
    // which parameters to add.
    OpenAfdrukGegevens();
    FPrintRapport = rapport;
    const QString naam = RapportNaam(rapport);
    switch (actie) {
    case ActiePrinter:
        Print(naam);
        break;
    case ActieScherm:
        Preview(naam);
        break;
    case ActiePDF:
        ReportExport(naam, S("PDF"), QDir(Printmanager::PrintManager()->ExportDir()).filePath(PdfNaam(naam, naamInBestand)),
                     false);
        break;
    default:
        break;
    }
}

void TVWOAfdrukInschrijvingenBaseForm::OpenAfdrukGegevens()
{
    const int vwi = Geheel("VWI_ID");
    Inschrijfmomentvelden::OpenAfdrukGegevens({FAfdrukInschrijving, FAfdrukLoopbaan}, vwi);
    // The line of the module variant (or class) the row stands for.
    if (Geheel("IMV_ID") > 0)
        FAfdrukLoopbaan->Locate(S("IMV_ID"), Geheel("IMV_ID"));
    else if (Geheel("VWK_ID") > 0)
        FAfdrukLoopbaan->Locate(S("VWK_ID"), Geheel("VWK_ID"));
}

// Adds bits and leaves those already set: 5 with 6 added becomes 7. Nothing is posted when there
// is nothing to add or when the row is not in browse state.
void TVWOAfdrukInschrijvingenBaseForm::VoegVlaggenToe(int waarde)
{
    if (waarde == 0 || FCursisten->State() != dsBrowse)
        return;
    TField* vlaggen = FCursisten->FieldByName(S("VWI_FLAGS"));
    FCursisten->Edit();
    vlaggen->SetAsInteger(vlaggen->AsInteger() | waarde);
    FCursisten->Post();
}

// Applies the collected marks with -1, so one refused row does not hold back the others. The
// messages are gathered before the pending changes are dropped, and the refetch then shows what
// the server really holds. The error box comes last, when the grid is already up to date.
void TVWOAfdrukInschrijvingenBaseForm::Bewaren()
{
    const int geweigerd = FCursisten->ApplyUpdates(-1);
    QStringList fouten;
    for (const TApplyError& fout : FCursisten->LastApplyErrors())
        fouten << fout.Message;
    FCursisten->CancelUpdates();
    FCursisten->Close();
    OpenCursisten(*FCursisten);
    if (geweigerd > 0)
        Qumodlg::QumoError(fouten.join(S("\r\n")));
}

// --- mailing

void TVWOAfdrukInschrijvingenBaseForm::Mailen(int rapport)
{
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (mailer->Sending())
        return;
    if (!mailer->HasDirectMailer(S(cMailerTypes), S(cMailerInstellen)))
        return;
    // Counts every ticked row, also those without an address. With 10 ticks, 2 of them without an
    // address, and no failures, the closing message reports 8 of 10.
    const int aangevinkt = FCursisten->GetCheckedCount();
    int verstuurd = 0;
    {
        TCursorGuard wacht;
        mailer->StartSending();
        // Ends the sending also when a mail throws. The block closes before the results are shown,
        // so by then sending has stopped and the wait cursor is gone.
        const auto stop = qScopeGuard([&mailer] { mailer->StopSending(); });
        MailLus(*mailer, rapport, verstuurd);
    }
    mailer->ShowMailResult(RapportNaam(rapport));
    Qumodlg::QumoMessage(MailVerstuurd(verstuurd, aangevinkt));
}

void TVWOAfdrukInschrijvingenBaseForm::MailLus(TQumoMassMailer& mailer, int rapport, int& verstuurd)
{
    const QString naam = RapportNaam(rapport);
    const std::array<bool, 5> vrij = VrijeVlaggen();
    FVoortgang->setRange(0, FCursisten->GetCheckedCount());
    FVoortgang->setValue(0);
    for (FCursisten->First(); !FCursisten->Eof(); FCursisten->Next()) {
        if (FCursisten->FieldByName(S(cSelected))->AsString() != QLatin1String("+"))
            continue;
        const QString adres = FCursisten->FieldByName(S("LL_EMAIL"))->AsString().trimmed();
        const QString achternaam = FCursisten->FieldByName(S("LL_NAAM"))->AsString();
        const QString voornaam = FCursisten->FieldByName(S("LL_VOORNAAM"))->AsString();
        if (!adres.isEmpty()) {
            // A participant without an address gets no mail and no mark.
            mailer.Addrecipient(adres, voornaam, achternaam, true);
            mailer.SetSubject(MailOnderwerp(naam, MailKlas()));
            mailer.SetBody(MailBody(naam));
            // The attachment is made from the same report data as a print, so the data sets and
            // FPrintRapport must be set for this row before CreateAtt.
            OpenAfdrukGegevens();
            FPrintRapport = rapport;
            mailer.CreateAtt(naam, S("PDF"), true, S("pdf"), MailBijlage(naam, achternaam, voornaam));
            // The example is shown as long as it has not been confirmed. Tested again afterwards,
            // a refusal ends the whole loop before this mail is sent, not just this row.
            if (!mailer.ExampleConfirmed())
                mailer.ShowExample(false, false);
            if (!mailer.ExampleConfirmed())
                break;
            // Results pile up over the whole run, so only entries added by this SendMail count.
            // With 3 results before and 4 after, only index 3 is looked at; an earlier success
            // cannot mark this row.
            const qsizetype voor = mailer.Results().size();
            mailer.SendMail();
            bool gelukt = false;
            for (qsizetype i = voor; i < mailer.Results().size(); ++i)
                gelukt = gelukt || mailer.Results().at(i).Sent;
            if (gelukt) {
                ++verstuurd;
                VoegVlaggenToe(VlagWaarde(rapport, vrij));
            }
        }
        FVoortgang->setValue(FVoortgang->value() + 1);
        QApplication::processEvents();
    }
}

// --- the framework's print

void TVWOAfdrukInschrijvingenBaseForm::DoOnGetPrintParams(QStringList& params)
{
    // The month's parameters follow the working date from the preferences, not the system clock. A
    // working date in February of a leap year gives MAAND=2 and LAATSTEDAG=29.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    params << S("IS_ID=%1").arg(InstellingID()) << S("VWK_ID=%1").arg(PrintKlasID())
           << S("IMV_ID=%1").arg(PrintImvID()) << S("#COPIES=1") << S("JAAR=%1").arg(werkdatum.year())
           << S("MAAND=%1").arg(werkdatum.month()) << S("LAATSTEDAG=%1").arg(werkdatum.daysInMonth());
    // The keys of the enrolment come from the current row, so during a batch they change with each
    // print. Without rows they are left out, not sent as -1.
    if (FCursisten->Active() && !FCursisten->IsEmpty()) {
        params << S("LL_ID=%1").arg(Geheel("LL_ID")) << S("IU_ID=%1").arg(Geheel("IU_ID"))
               << S("VWI_ID=%1").arg(Geheel("VWI_ID"));
        // These two are added only while PrintRij or MailLus has this document in hand;
        // FPrintRapport is -1 outside a batch.
        if (FPrintRapport == RapportBEV)
            params << S("IsVorming=") + MinEen(Bit(*FCursisten, "VWI_FLAGS", BitModelBVV))
                   << S("IsSemester=") + MinEen(Bit(*FCursisten, "VWI_FLAGS", BitIsSemester));
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOAfdrukInschrijvingenBaseForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // The shipped layouts are in the program's Qt resources under cRapporten. Without a print
    // manager the framework's file name is used as it is.
    return manager ? manager->ReportFileOrShipped(fileName, S(cRapporten)) : fileName;
}

QList<TDataSet*> TVWOAfdrukInschrijvingenBaseForm::ExtraReportDataSets() const
{
    // The same two data sets that OpenAfdrukGegevens fills for each row, offered here to the
    // report layouts.
    return {FAfdrukInschrijving, FAfdrukLoopbaan};
}
