/*
 * Shows the lesson moments of a learner with their attendance codes and changes those codes for
 * one lesson or a whole period. The lessons in FLijst are only displayed; changes go through the
 * separate dataset FParticipaties, using the functions in Vwoparticipatiewijziging, after which
 * Herlees fetches the list again. The base list form holds this shared flow, while the career line
 * form supplies the parameters, the date limits and the rights. The two dialogs at the end only
 * collect a code or a period and write nothing themselves.
 */
#include "Frmvwoloopbaanparticipaties.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDialog>
#include <QColor>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr auto cRightsKey = "TVWOLoopbaanParticipatiesForm";
constexpr auto cLijstProvider = "DSPSelectVWOLoopbaanParticipaties";
constexpr auto cParticipatieProvider = "DSPVWOLoopbaanParticipatie";
constexpr auto cCodesProvider = "DSPSelectVWOAfwezigcodes";
constexpr auto cNietGevonden = "VWO Participatie niet gevonden";

} // namespace

// The writes both lists make on their lessons, each applied at once; when the
// server refuses, nothing of it stays pending.
namespace Vwoparticipatiewijziging {

// The code on the list's current lesson: a new attendance, or the one the
// lesson has.
void ZetCode(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst, int code);
// Deletes the current lesson's attendance.
void Verwijder(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst);
// Over the lessons on the days `binnen` takes: a lesson without code gets
// the new one when the old is "none" (-1); one with the old code gets the
// new one, or loses it when the new is "none". Lapsed lessons get no code.
void ZetPeriode(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst,
                const std::function<bool(const QDate&)>& binnen, int oudeCode, int nieuweCode);

} // namespace Vwoparticipatiewijziging

// --- what both lists share

TVWOParticipatieLijstForm::TVWOParticipatieLijstForm(const char* lijstProvider, const char* participatieProvider,
                                                     QWidget* parent)
    : TQumoDBForm(parent)
{
    FLijst = CreateClientDataSet(S(lijstProvider), S("CDSLijst"));
    FDSLijst = CreateDataSource(FLijst);
    SetMainDataSource(FDSLijst);
    // Each move to another lesson re-evaluates the actions, since what is allowed depends on the
    // current row.
    FDSLijst->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FParticipaties = CreateClientDataSet(S(participatieProvider));
    FParticipaties->SetIDField(S("VWP_ID"));
    // Posts stay pending in the dataset until ApplyUpdates, which is what allows Herstel to take
    // them back.
    FParticipaties->SetAutoCommit(false);
    // The parameters are filled at each open by the virtual ParticipatieParams, so a derived list
    // decides which attendances are loaded.
    FParticipaties->BeforeOpen = [this](TDataSet&) { ParticipatieParams(*FParticipaties); };
    // A new attendance gets its learner here; Zet adds the lesson and the code.
    FParticipaties->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("VWP_LEERLING_FK"))->SetAsInteger(MasterInt(FLeerling, "LL_ID"));
    };
    FCodes = CreateClientDataSet(S(cCodesProvider));
    FCodes->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"VAC_CODE", "Code"}, {"VAC_OMSCHRIJVING", "Omschrijving"}});
        ds.HideFields({"VAC_ID", "VAC_KLEUR", "VAC_FLAGS", "VAC_PARTICIPATIESTATUS_FK", "ParticStatus"});
    };
    FDSCodes = CreateDataSource(FCodes);
}

void TVWOParticipatieLijstForm::CodesVan(int instelling)
{
    // The codes differ per institution, so they are fetched again only when it changes; moving
    // between lines of one institution costs no request.
    if (instelling == FCodesInstelling)
        return;
    FCodes->Close();
    FCodes->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    FCodes->Open();
    // Remembered after the open has succeeded, so a failed fetch is tried again at the next call
    // for that institution.
    FCodesInstelling = instelling;
}

QToolBar* TVWOParticipatieLijstForm::MaakActies()
{
    // Wraps each handler in RunUserAction. The inner lambda copies doe, because the connection
    // outlives this call.
    const auto actie = [this](const char* caption, const char* hint, const char* naam,
                              std::function<void()> doe) {
        auto* a = Named<QAction>(S(naam), S(caption), this);
        a->setToolTip(S(hint));
        connect(a, &QAction::triggered, this, [this, doe] { RunUserAction(doe); });
        return a;
    };
    AWijzig = actie("&Wijzig participatie", "Wijzig geselecteerde participatie", "AWijzigParticipatie", [this] { Wijzig(); });
    AVerwijder = actie(" &Verwijder participatie", "Verwijder geselecteerde participatie", "AVerwijderParticipatie",
                       [this] { Verwijder(); });
    APeriode = actie("W&ijzig participaties", "Wijzig participatie van een periode", "AWijzigPeriode",
                     [this] { WijzigPeriode(); });
    auto* tools = new QToolBar(this);
    tools->addActions({AWijzig, AVerwijder, APeriode});
    return tools;
}

void TVWOParticipatieLijstForm::MaakGrid()
{
    FGrid = Named<TQumoDBgrid>(S("GParticipaties"), this);
    FGrid->SetDataSource(FDSLijst);
    // The grid never edits the lessons directly; a change has to pass through the actions and
    // their checks.
    FGrid->SetReadOnly(true);
}

// Reads a whole number from the current master row. A missing source, a closed dataset, an unknown
// field and a null all give -1, so callers need no tests of their own.
int TVWOParticipatieLijstForm::MasterInt(TDataSource* source, const char* field) const
{
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active())
        return -1;
    const TField* veld = source->DataSet()->FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

bool TVWOParticipatieLijstForm::Vervalt() const
{
    // A lapsed lesson carries "+" in VWL_VERVALT. A closed or empty list counts as not lapsed.
    return FLijst->Active() && !FLijst->IsEmpty() && FLijst->FieldByName(S("VWL_VERVALT"))->AsString() == S("+");
}

// The shared default sets no limit of its own; a derived list narrows it, as the career line does
// with its begin and end.
bool TVWOParticipatieLijstForm::InPeriode(const QDate&) const
{
    return true;
}

void TVWOParticipatieLijstForm::Herlees(bool terugNaarLes)
{
    // The id of the lesson is kept before closing, because the reopened list does not hold the old
    // position. An empty list gives -1 and skips the search.
    const int les = FLijst->Active() && !FLijst->IsEmpty() ? FLijst->FieldByName(S("VWL_ID"))->AsInteger() : -1;
    FLijst->Close();
    FLijst->Open();
    if (terugNaarLes && les >= 0)
        FLijst->Locate(S("VWL_ID"), les);
}

void TVWOParticipatieLijstForm::Wijzig()
{
    // Reopened before the dialog, so that the attendance of the lesson is looked up in fresh data.
    FParticipaties->Close();
    FParticipaties->Open();
    TSelectAfwezigParticipatieForm dialoog(this);
    dialoog.SetDS(FDSCodes);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The dialog returns no code itself: its grid moves the cursor of FCodes, so the row left
    // current there is the choice.
    Vwoparticipatiewijziging::ZetCode(*FParticipaties, *FLijst, FCodes->FieldByName(S("VAC_ID"))->AsInteger());
    Herlees(true);
}

void TVWOParticipatieLijstForm::Verwijder()
{
    FParticipaties->Close();
    FParticipaties->Open();
    // Throws when the attendance is no longer found, in which case the list is not read again.
    // After a deletion it is reread without going back to the lesson.
    Vwoparticipatiewijziging::Verwijder(*FParticipaties, *FLijst);
    Herlees(false);
}

void TVWOParticipatieLijstForm::WijzigPeriode()
{
    FParticipaties->Close();
    FParticipaties->Open();
    TWijzigAanwezigPeriodeLoopbaanForm dialoog(this);
    dialoog.SetDS(FDSCodes);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The dialog has checked the dates by now; Oud and Nieuw give -1 for an empty box, which
    // ZetPeriode reads as "none".
    VoerPeriodeUit(dialoog.Van()->Date(), dialoog.Tot()->Date(), dialoog.Oud(), dialoog.Nieuw());
}

void TVWOParticipatieLijstForm::VoerPeriodeUit(const QDate& van, const QDate& tot, int oudeCode, int nieuweCode)
{
    // Opens the attendances when a caller comes here without going through WijzigPeriode.
    if (!FParticipaties->Active())
        FParticipaties->Open();
    // A lesson must fall within both the asked period, ends included, and the limits of the list.
    // With a line starting on 10 September, a request for 1 to 30 September touches the 10th to
    // the 30th.
    Vwoparticipatiewijziging::ZetPeriode(
        *FParticipaties, *FLijst, [&](const QDate& d) { return InPeriode(d) && d >= van && d <= tot; }, oudeCode,
        nieuweCode);
    Herlees(FTerugNaPeriode);
}

QString TVWOParticipatieLijstForm::GetReportFileName(const QString& reportName)
{
    // The base form gives the name; the manager looks it up with the built-in report folder as
    // second source. Without a manager the name goes back unchanged.
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/attendance/reports")) : fileName;
}

// --- the list of a career line

TVWOLoopbaanParticipatiesForm::TVWOLoopbaanParticipatiesForm(QWidget* parent)
    : TVWOParticipatieLijstForm(cLijstProvider, cParticipatieProvider, parent)
{
    SetCaption(S("VWO: Loopbaan participaties"));
    SetTabCaption(S("Participaties"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRightsKey));
    // After a period change the list starts again from its first lesson.
    FTerugNaPeriode = false;
    FLijst->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"VWL_DATUM", "Datum"},
                             {"VWL_VANUUR", "Van"},
                             {"VWL_TOTUUR", "Tot"},
                             {"LK_CODE", "Code lokaal"},
                             {"VWL_VERVALT", "Vervalt"},
                             {"VWL_AFSTANDSLESMOMENT", "Afstand"},
                             {"VAC_CODE", "Code"},
                             {"VWP_STATUS", "Participatiestatus Davinci"}});
        ds.HideFields({"VL_ID", "VWL_FLAGS", "VAC_ID", "VAC_PARTICIPATIESTATUS_FK", "VWP_ID", "VWL_ID",
                       "IMV_REGISTRATIEMOMENT"});
        ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
    };
    // Runs before each open, so the codes on offer belong to the institution of the career line
    // whose lessons are about to be shown.
    FLijst->BeforeOpen = [this](TDataSet&) { CodesVan(MasterInt(FLoopbaan, "IS_ID")); };
    AddReportDef(S("Participatielijst Leerling"), S("vwoparticipatielijst.arf"), true);

    QToolBar* tools = MaakActies();
    MaakGrid();
    FGrid->OnDblClick = [this] { RunUserAction([this] { DubbelKlik(); }); };
    // Lessons before the start or after the end of the career line turn grey, matching the limits
    // InPeriode and LesBinnenLoopbaan apply. Other rows keep their normal colour.
    FGrid->SetOnGetRowColor([this](const TGridRow& row) -> QColor {
        const QDate d = row.Value(S("VWL_DATUM")).toDate();
        if (d.isValid() && (d < Van() || d > Tot()))
            return QColor(0xC0, 0xC0, 0xC0);
        return {};
    });
    // The lesson on the registration moment stands out in lime.
    FGrid->Model().OnGetCellDecoration = [](const TGridRow& row, const TField& field) -> QVariant {
        // Only the date cell is decorated; the rest of the row is left alone.
        if (field.FieldName() != S("VWL_DATUM"))
            return {};
        const QDate d = row.Value(S("VWL_DATUM")).toDate();
        const QDate registratie = row.Value(S("IMV_REGISTRATIEMOMENT")).toDate();
        // The validity test is needed because two empty dates compare as equal, which would colour
        // a row without any date.
        return d.isValid() && d == registratie ? QVariant(QColor(0x00, 0xFF, 0x00)) : QVariant();
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    UpdateActies();
}

void TVWOLoopbaanParticipatiesForm::ParticipatieParams(TQumoClientDataSet& participaties)
{
    // Loads the attendances of this learner on this career line; either id is -1 when its source
    // has no row to read.
    participaties.ParamByName(S("VL_ID"))->SetAsInteger(MasterInt(FLoopbaan, "VL_ID"));
    participaties.ParamByName(S("LL_ID"))->SetAsInteger(MasterInt(FLeerling, "LL_ID"));
}

bool TVWOLoopbaanParticipatiesForm::InPeriode(const QDate& dag) const
{
    // Only the lessons within the career line.
    return dag >= Van() && dag <= Tot();
}

QDate TVWOLoopbaanParticipatiesForm::Van() const
{
    // Without an open career line both this and Tot give an invalid date.
    return FLoopbaan && FLoopbaan->DataSet() && FLoopbaan->DataSet()->Active()
               ? FLoopbaan->DataSet()->FieldByName(S("VL_VAN"))->AsDate()
               : QDate();
}

QDate TVWOLoopbaanParticipatiesForm::Tot() const
{
    return FLoopbaan && FLoopbaan->DataSet() && FLoopbaan->DataSet()->Active()
               ? FLoopbaan->DataSet()->FieldByName(S("VL_TOT"))->AsDate()
               : QDate();
}

void TVWOLoopbaanParticipatiesForm::DoSetMasterBrowser(TDataSource* master)
{
    // One of the three rights is enough to count as allowed to edit; UpdateActies and DubbelKlik
    // both rely on this flag.
    FHeeftSChermRechten = (RightsMask() & (RightInsert | RightEdit | RightDelete)) != 0;
    if (master) {
        // The sources are looked up by field name rather than by form, so any browser that offers
        // these fields can act as master. A missing one raises an error before the base form is
        // attached.
        FLoopbaan = FindDataSourceWithField(master, S("VL_ID"));
        if (FLoopbaan == nullptr)
            Qumoutils::RaiseClientError(S("Kon de loopbaan niet bepalen"));
        // CodesVan needs the institution when the list opens, so its absence is reported here
        // instead of later as a list without codes.
        if (FLoopbaan->DataSet()->FindField(S("IS_ID")) == nullptr)
            Qumoutils::RaiseClientError(S("Kon de instelling van de loopbaan niet bepalen"));
        FLeerling = FindDataSourceWithField(master, S("LL_ID"));
        if (FLeerling == nullptr)
            Qumoutils::RaiseClientError(S("Kon de leerling niet bepalen"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        // The list follows VL_ID of the master. It is opened here only when attaching the master
        // has not already done so.
        FLijst->SetMasterdataSource(FLoopbaan, S("VL_ID"));
        if (!FLijst->Active())
            FLijst->Open();
    }
}

void TVWOLoopbaanParticipatiesForm::SetCanEditParticipaties(bool value)
{
    // The owner of the form decides whether the line may be edited; the actions are updated at
    // once, without waiting for a move to another row.
    fCanEditParticipaties = value;
    UpdateActies();
}

// True for a lesson on or between the first and last day of the line that has not lapsed. With a
// line up to 20 December, a lesson on the 20th counts and one on the 21st does not.
bool TVWOLoopbaanParticipatiesForm::LesBinnenLoopbaan() const
{
    if (!FLijst->Active() || FLijst->IsEmpty())
        return false;
    const QDate d = FLijst->FieldByName(S("VWL_DATUM"))->AsDate();
    return Van() <= d && d <= Tot() && !Vervalt();
}

void TVWOLoopbaanParticipatiesForm::UpdateActies()
{
    // The data source can report a change before MaakActies has made the actions.
    if (!AWijzig)
        return;
    const bool lijst = FLijst->Active() && !FLijst->IsEmpty();
    const bool mag = fCanEditParticipaties && FHeeftSChermRechten;
    // Changing a code asks for a valid lesson within the line. Deleting asks only that an
    // attendance exists, so one on a lapsed lesson or outside the line can still be removed.
    AWijzig->setEnabled(lijst && LesBinnenLoopbaan() && mag);
    AVerwijder->setEnabled(lijst && !FLijst->FieldByName(S("VWP_ID"))->IsNull() && mag);
    APeriode->setEnabled(lijst && mag);
}

// A double click bypasses the enabled state of the actions, so the same conditions are tested
// again here. Without rights nothing happens; the other two refusals tell the user why.
void TVWOLoopbaanParticipatiesForm::DubbelKlik()
{
    if (!FHeeftSChermRechten)
        return;
    if (!fCanEditParticipaties) {
        Qumodlg::ShowMessage(S("Participaties behoren niet tot een loopbaan van de bovenliggende instelling"));
        return;
    }
    if (LesBinnenLoopbaan())
        Wijzig();
    else
        Qumodlg::ShowMessage(S("Les is afgelast of valt niet tussen begin en einddatum van de loopbaan"));
}

void TVWOLoopbaanParticipatiesForm::DoOnGetPrintParams(QStringList& params)
{
    // Tells the report which career line is meant, ahead of whatever the base form adds.
    params << S("VL_ID=%1").arg(MasterInt(FLoopbaan, "VL_ID"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the code dialog

TSelectAfwezigParticipatieForm::TSelectAfwezigParticipatieForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("SelectAfwezigParticipatieForm"));
    setWindowTitle(S("Selecteer afwezigheidscode participatie"));
    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GCodes"), this);
    FGrid->SetReadOnly(true);
    // A double click on a code closes the dialog just like OK, with that row as the choice.
    FGrid->OnDblClick = Guarded([this] { accept(); });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"));
    AddCancelButton(S("&Annuleer"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

void TSelectAfwezigParticipatieForm::SetDS(TDataSource* codes)
{
    // The grid works on the caller's own data source, so no selection has to be copied back: the
    // caller reads the current row after OK.
    FGrid->SetDataSource(codes);
}

// --- the period dialog

TWijzigAanwezigPeriodeLoopbaanForm::TWijzigAanwezigPeriodeLoopbaanForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("WijzigAanwezigPeriodeLoopbaanForm"));
    setWindowTitle(S("Aanwezigheidscode periode wijzigen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FVan = Basescreens::DateBox(this, S("EDVan"));
    FTot = Basescreens::DateBox(this, S("EDTot"));
    FOud = Named<TQumoLookupEdit>(S("LUOudeCode"), this);
    FNieuw = Named<TQumoLookupEdit>(S("LUNieuweCode"), this);
    form->addRow(S("Participaties &vanaf"), FVan);
    form->addRow(S("Participaties &tot"), FTot);
    form->addRow(S("&Oude code"), FOud);
    form->addRow(S("&Nieuwe code"), FNieuw);
    layout->addLayout(form);
    // Controleer throws on wrong input, so accept is not reached and the dialog stays open with
    // what was typed.
    AddOkButton(S("&OK"), S("BOK"), [this] {
        Controleer();
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

void TWijzigAanwezigPeriodeLoopbaanForm::SetDS(TDataSource* codes)
{
    // Both boxes look up in the same codes: they show the description and return VAC_ID.
    for (TQumoLookupEdit* e : {FOud, FNieuw})
        e->SetLookupDataSet(codes->DataSet(), S("VAC_ID"), S("VAC_OMSCHRIJVING"));
}

int TWijzigAanwezigPeriodeLoopbaanForm::Oud() const
{
    // An empty box gives an id that is not above zero, and this turns it into -1, the value for
    // "no code". An old code of -1 therefore selects the lessons without a code.
    return FOud->GetLookupID() > 0 ? int(FOud->GetLookupID()) : -1;
}

int TWijzigAanwezigPeriodeLoopbaanForm::Nieuw() const
{
    // An empty new code means that the attendances found are deleted.
    return FNieuw->GetLookupID() > 0 ? int(FNieuw->GetLookupID()) : -1;
}

// Stops at the first rule broken. The validity test comes first, because the comparisons after it
// need two real dates.
void TWijzigAanwezigPeriodeLoopbaanForm::Controleer()
{
    const QDate van = FVan->Date();
    const QDate tot = FTot->Date();
    if (!van.isValid() || !tot.isValid())
        Qumoutils::RaiseClientError(S("Datums zijn verplicht"));
    // A period of a single day passes, since only an end before the begin is refused.
    if (tot < van)
        Qumoutils::RaiseClientError(S("Participaties tot moet na participaties van liggen"));
    if (Dbchecks::GetSchooljaarFrom(van) != Dbchecks::GetSchooljaarFrom(tot))
        Qumoutils::RaiseClientError(S("Datum van en tot moeten in hetzelfde schooljaar vallen"));
}

// --- the writes both attendance lists make

namespace Vwoparticipatiewijziging {

namespace {

// Nothing pending stays after a refusal.
void Herstel(TQumoClientDataSet& participaties)
{
    // An open insert or edit is cancelled first, as it is not yet among the posted changes;
    // CancelUpdates then drops those. Afterwards the dataset matches what was loaded from the
    // server.
    if (participaties.State() == dsInsert || participaties.State() == dsEdit)
        participaties.Cancel();
    participaties.CancelUpdates();
}

// The caller must have put the dataset in insert or edit state. Post only stores the change
// locally; sending it is left to ApplyUpdates.
void Zet(TQumoClientDataSet& participaties, int les, int code)
{
    participaties.FieldByName(S("VWP_LES_FK"))->SetAsInteger(les);
    participaties.FieldByName(S("VWP_CODE_FK"))->SetAsInteger(code);
    participaties.Post();
}

void ZoekParticipatie(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst)
{
    // Moves the attendances to the one belonging to the current lesson, so that the Edit or Delete
    // that follows hits the right record. Carrying on without a match would change whichever
    // record happened to be current.
    if (!participaties.Locate(S("VWP_ID"), lijst.FieldByName(S("VWP_ID"))->AsInteger()))
        Qumoutils::RaiseClientError(S(cNietGevonden));
}

} // namespace

void ZetCode(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst, int code)
{
    try {
        // No VWP_ID means the lesson has no attendance yet, so one is added; otherwise the
        // existing one is edited and its id stays the same.
        if (lijst.FieldByName(S("VWP_ID"))->IsNull()) {
            participaties.Append();
        } else {
            ZoekParticipatie(participaties, lijst);
            participaties.Edit();
        }
        Zet(participaties, lijst.FieldByName(S("VWL_ID"))->AsInteger(), code);
        participaties.ApplyUpdates(0);
    } catch (...) {
        Herstel(participaties);
        // Passed on after the cleanup, so the caller does not reread the list as if the change had
        // succeeded.
        throw;
    }
}

void Verwijder(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst)
{
    // Kept outside the try: when the search fails nothing has been changed, so there is nothing to
    // take back.
    ZoekParticipatie(participaties, lijst);
    try {
        participaties.Delete();
        participaties.ApplyUpdates(0);
    } catch (...) {
        Herstel(participaties);
        throw;
    }
}

void ZetPeriode(TQumoClientDataSet& participaties, TQumoClientDataSet& lijst,
                const std::function<bool(const QDate&)>& binnen, int oudeCode, int nieuweCode)
{
    // The loop below runs through the whole list, so the position of the user is kept and restored
    // afterwards.
    const TBookmark plaats = lijst.GetBookmark();
    // Keeps the grid from following the cursor through each lesson. Both ways out enable the
    // controls again.
    lijst.DisableControls();
    try {
        for (lijst.First(); !lijst.Eof(); lijst.Next()) {
            if (!binnen(lijst.FieldByName(S("VWL_DATUM"))->AsDate()))
                continue;
            const bool geenCode = lijst.FieldByName(S("VAC_ID"))->IsNull();
            const int code = geenCode ? -1 : lijst.FieldByName(S("VAC_ID"))->AsInteger();
            const bool vervalt = lijst.FieldByName(S("VWL_VERVALT"))->AsString() == S("+");
            const int les = lijst.FieldByName(S("VWL_ID"))->AsInteger();
            // With old -1 and new 7, a lesson without code gets 7 and one with code 3 is left
            // alone. With old and new both -1 nothing changes.
            if (geenCode && oudeCode < 0) {
                if (!vervalt && nieuweCode >= 0) {
                    participaties.Append();
                    Zet(participaties, les, nieuweCode);
                }
            } else if (!geenCode && code == oudeCode) {
                // With old 3 and new 7, a lesson with code 3 goes to 7, but a lapsed one keeps 3.
                // With old 3 and new -1 the attendance is deleted, also on a lapsed lesson.
                ZoekParticipatie(participaties, lijst);
                if (nieuweCode < 0) {
                    participaties.Delete();
                } else if (!vervalt) {
                    // The attendance is edited in place rather than deleted and added again, so it
                    // keeps its id.
                    participaties.Edit();
                    Zet(participaties, les, nieuweCode);
                }
            }
        }
        lijst.GotoBookmark(plaats);
        // All changes are sent together after the loop. An error halfway through the list
        // therefore reaches Herstel before anything has gone to the server.
        participaties.ApplyUpdates(0);
    } catch (...) {
        lijst.EnableControls();
        Herstel(participaties);
        throw;
    }
    // The list itself still shows the old codes at this point; the caller has to reread it, as
    // VoerPeriodeUit does with Herlees.
    lijst.EnableControls();
}

} // namespace Vwoparticipatiewijziging
