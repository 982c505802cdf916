/*
 * Records the result and remark of the admission test for the careers of one class, and prints
 * reports on them. The master browser's institution and the work date's school year select the
 * classes; the chosen class opens its careers and module variants, and the variant and the check
 * box then filter the careers already loaded. Control runs from OpenKlassen through KlasGewijzigd
 * and ModVarsGeopend to FilterLoopbanen. A row still being edited is posted before the class or
 * the filter changes, and LoopbaanControleren can refuse that post.
 */
#include "Frmvwotoelatingsproefingroep.h"

#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Searchcontrol.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Vwotoelatingsproef;

namespace {

constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cModVarProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cLoopbanenProvider = "DSPVWOLoopbaanToelatingsproef";
constexpr auto cRights = "TVWOToelatingsproefInGroepForm";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
// The leading colon makes this a Qt resource path: these layouts are built into the program.
constexpr auto cShippedReports = ":/adultcourses/results/reports";

constexpr auto cOverzicht = "Overzicht toelatingsproef";
constexpr auto cPV = "PV Toelatingsproef";

// The result is kept with 9 digits, 2 of them decimals.
constexpr double cMaxResultaat = 9999999.99;

// Bit 3 of a career's flags: the career is fundable.
constexpr int cVlagFinancierbaar = 8;

} // namespace

TVWOToelatingsproefInGroepForm::TVWOToelatingsproefInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal ingave resultaat toelatingsproef in groep"));
    SetTabCaption(S("Ingeven resultaten toelatingsproef"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->SetIndexFieldNames(S("VWK_CODE"));
    // This runs after each opening, so also when another institution or work date has replaced the
    // list.
    FKlassen->AfterOpen = [this](TDataSet&) { KlassenGeopend(); };
    FDSKlassen = CreateDataSource(FKlassen);

    FModVars = CreateClientDataSet(S(cModVarProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);
    FModVars->SetIndexFieldNames(S("VOM_CODE"));

    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("VL_ID"));
    // The module of the career's variant and its fundable flag.
    FLoopbanen->AddLookupField(S("Module"), TFieldType::ftString, 20, S("VL_INGVWOMODULEVARIANT_FK"), FModVars,
                               S("IMV_ID"), S("VOM_CODE"));
    // The value is worked out from VL_FLAGS and not stored. Flags of 12 (8 + 4) contain the bit
    // and give true; flags of 7 (4 + 2 + 1) do not and give false.
    FLoopbanen->AddCalcField(S("financierbaar"), TFieldType::ftBoolean);
    FLoopbanen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("financierbaar"))
            ->SetAsBoolean((ds.FieldByName(S("VL_FLAGS"))->AsInteger() & cVlagFinancierbaar) != 0);
    };
    // The handler has a say only while the dataset is filtered, which FilterLoopbanen switches on
    // and off.
    FLoopbanen->OnFilterRecord = [this](TDataSet& ds, bool& accept) { LoopbaanFilter(ds, accept); };
    FLoopbanen->AfterOpen = [this](TDataSet& ds) { LoopbanenGeopend(ds); };
    FLoopbanen->BeforePost = [this](TDataSet& ds) { LoopbaanControleren(ds); };
    FDSLoopbanen = CreateDataSource(FLoopbanen);
    SetMainDataSource(FDSLoopbanen);
    Screenrights::NoInsertOrDelete(*this);

    AddReportDef(S(cOverzicht), S("VWOToelatingsproef.arf"), true);
    AddReportDef(S(cPV), S("VWOPVToelatingsproef.arf"));

    auto* layout = new QVBoxLayout(this);
    auto* keuze = Named<QWidget>(S("PNKeuze"), this);
    auto* form = new QFormLayout(keuze);
    FKlas = Named<TDBSearchControl>(S("SCKlas"), keuze);
    FKlas->SetDataSource(FDSKlassen, S("VWK_ID"), S("VWK_CODE"));
    FKlas->OnChange = [this] { KlasGewijzigd(); };
    auto* klasLabel = Buddylabel::Label(S("&Klas"), FKlas->Editor(), keuze);
    form->addRow(klasLabel, FKlas);
    FModVar = Named<TQumoLookupEdit>(S("LUModVar"), keuze);
    FModVar->SetLookupDataSet(FModVars, S("IMV_ID"), S("VOM_CODE"));
    FModVar->OnChange = [this] { FilterLoopbanen(); };
    auto* modVarLabel = Buddylabel::Label(S("Ing. modulevariant"), FModVar->Editor(), keuze);
    form->addRow(modVarLabel, FModVar);
    FToonAlle = Named<QCheckBox>(S("CBToonAlle"), S("Toon alle cursisten"), keuze);
    // The box is checked before its signal is connected, so building the screen does not start a
    // filter run.
    FToonAlle->setChecked(true);
    connect(FToonAlle, &QCheckBox::toggled, this, [this] { RunUserAction([this] { FilterLoopbanen(); }); });
    form->addRow(FToonAlle);
    layout->addWidget(keuze);

    layout->addWidget(CreateRecordToolBar(S("TBRecord")));

    FGrid = Named<TQumoDBgrid>(S("GRLoopbanen"), this);
    FGrid->SetDataSource(FDSLoopbanen);
    // This is only the starting state: InitDataModule sets it again from the user's rights.
    FGrid->SetReadOnly(false);
    FGrid->SetEditColumn(S("VL_TOELATINGSPROEFRESULTAAT"));
    FGrid->SetEditColumn(S("VL_TOELATINGSPROEFOPMERKING"));
    layout->addWidget(FGrid, 1);
}

void TVWOToelatingsproefInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The institution may sit in another data source than the master itself, so the class list is
    // linked to the source that was found, not to the master.
    TDataSource* bron = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    FISID = bron && bron->DataSet() ? bron->DataSet()->FindField(S("IS_ID")) : nullptr;
    if (!FISID)
        Qumoutils::RaiseClientError(S("Kan de instellings ID niet vinden"));
    // The classes follow the institution of the list.
    FKlassen->SetMasterdataSource(bron, S("IS_ID"));
    // The list is reopened even if the link has already opened it, because only OpenKlassen fills
    // in the school year.
    OpenKlassen();
}

void TVWOToelatingsproefInGroepForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FGrid->SetReadOnly(!CanEdit());
}

// Gives -1 when the field is missing or the current row has no institution.
int TVWOToelatingsproefInGroepForm::InstellingID() const
{
    return FISID && !FISID->IsNull() ? FISID->AsInteger() : -1;
}

void TVWOToelatingsproefInGroepForm::OpenKlassen()
{
    const QDate werkdatum = Qumoctrls::Werkdatum();
    // The list is closed first so that the new parameter values count at the next opening. The
    // work date is read here each time and not kept, which is why NotifyEvent only has to call
    // this method again.
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    FKlassen->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FKlassen->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    FKlassen->Open();
}

void TVWOToelatingsproefInGroepForm::KlassenGeopend()
{
    // A class of another institution or school year is no choice any more.
    if (FKlasID > 0 && !FKlassen->Locate(S("VWK_ID"), FKlasID))
        FKlas->SetLookupID(-1);
}

void TVWOToelatingsproefInGroepForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    // A closed list needs no action: whenever OpenKlassen first runs, it takes the work date of
    // that moment.
    if (event.Matches(Notifyevents::WerkDatum()) && FKlassen->Active()) {
        OpenKlassen();
        event.Handled = true;
    }
}

// Posting runs LoopbaanControleren, so a result out of range raises an error here. Callers
// therefore call this before they change any state of their own.
void TVWOToelatingsproefInGroepForm::PostOpenstaand()
{
    // A row being typed in is written before the rows change under it.
    if (FLoopbanen->Active())
        FLoopbanen->CheckBrowseMode();
}

void TVWOToelatingsproefInGroepForm::KlasGewijzigd()
{
    const qint64 klas = FKlas->GetLookupID();
    // The same class chosen again leaves the open careers and the chosen variant as they are.
    if (klas == FKlasID)
        return;
    // This must precede the change of FKlasID. If the row is refused, FKlasID still matches the
    // careers on screen, and a later choice of the new class is not mistaken for no change.
    PostOpenstaand();
    FKlasID = klas;
    // The old variant belongs to the previous class and would hide the new careers if it stayed in
    // the filter.
    FModVar->SetLookupID(-1);
    FLoopbanen->Close();
    // When the choice is cleared, the id handed on here and to the variants is the cleared one, so
    // both datasets are opened again and do not keep the rows of the previous class.
    FLoopbanen->ParamByName(S("VWK_ID"))->SetValue(klas);
    FLoopbanen->Open();
    FModVars->Close();
    FModVars->ParamByName(S("VWK_ID"))->SetValue(klas);
    FModVars->Open();
    ModVarsGeopend();
}

void TVWOToelatingsproefInGroepForm::ModVarsGeopend()
{
    // The first module variant of the class is the one shown.
    if (FModVars->Active() && !FModVars->IsEmpty()) {
        // The variants are indexed on VOM_CODE, so the first is the one with the lowest code: of
        // "B2" and "A1", "A1" is chosen.
        FModVars->First();
        FModVar->SetLookupID(FModVars->FieldByName(S("IMV_ID"))->AsLargeInt());
    }
    // Called outside the test because a class without variants needs it too: the lookup is then
    // still at -1 and a filter left on from the previous class must go off.
    FilterLoopbanen();
}

void TVWOToelatingsproefInGroepForm::FilterLoopbanen()
{
    // Posting comes first, as the new filter may hide the very row being edited.
    PostOpenstaand();
    // The choices are copied to members here, and LoopbaanFilter compares each row with these
    // copies instead of asking the controls.
    FFilterModVar = FModVar->GetLookupID();
    FAlleenProef = !FToonAlle->isChecked();
    if (!FLoopbanen->Active())
        return;
    // Without a module variant every career of the class shows.
    const bool filter = FFilterModVar > 0;
    // Going from variant 12 to none switches the filter off. Going from 12 to 15 leaves it on, so
    // the flag does not change and the rows have to be tested again through RefreshFilter. Without
    // a variant before and after, nothing is done.
    if (FLoopbanen->Filtered() != filter)
        FLoopbanen->SetFiltered(filter);
    else if (filter)
        FLoopbanen->RefreshFilter();
}

// With variant 12 chosen, a career of variant 15 is hidden whatever the check box says. A career
// of variant 12 shows if all participants are asked for, or else only if its admission condition
// is the test.
void TVWOToelatingsproefInGroepForm::LoopbaanFilter(TDataSet& dataSet, bool& accept) const
{
    accept = dataSet.FieldByName(S("VL_INGVWOMODULEVARIANT_FK"))->AsLargeInt() == FFilterModVar
             && (!FAlleenProef || dataSet.FieldByName(S("VWA_CODE"))->AsString() == S(ToelatingsvoorwaardeProef));
}

// Set as the AfterOpen handler, so the captions, read-only marks and column order are applied anew
// for each class that is opened.
void TVWOToelatingsproefInGroepForm::LoopbanenGeopend(TDataSet& dataSet)
{
    dataSet.ShowOnlyFields({{"LL_NAAM", "Naam "},
                            {"LL_VOORNAAM", "Voornaam "},
                            {"IU_STAMBOEKNUMMER", "Stamboeknr. "},
                            {"Module", "Module"},
                            {"VL_TOELATINGSPROEFRESULTAAT", "Resultaat"},
                            {"VL_TOELATINGSPROEFOPMERKING", "Opmerking"},
                            {"TOELATINGSVOORWAARDE", "Toelatingsvoorwaarde"},
                            {"financierbaar", "Financierbaar"}});
    // Only the result and the remark are the user's to change.
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        const QString name = field->FieldName();
        // Calculated fields are passed over. A field added to the query becomes read-only by
        // itself unless its name is added to this test.
        if (name != QLatin1String("VL_TOELATINGSPROEFRESULTAAT") && name != QLatin1String("VL_TOELATINGSPROEFOPMERKING")
            && !field->IsCalculated())
            field->SetReadOnly(true);
    }
    // The order repeats the field list given to ShowOnlyFields, so a new column has to be added in
    // both places.
    FGrid->SetColumnOrder({S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"), S("Module"),
                           S("VL_TOELATINGSPROEFRESULTAAT"), S("VL_TOELATINGSPROEFOPMERKING"), S("TOELATINGSVOORWAARDE"),
                           S("financierbaar")});
}

// Runs as the BeforePost handler; raising an error here keeps the row from being posted.
void TVWOToelatingsproefInGroepForm::LoopbaanControleren(TDataSet& dataSet)
{
    TField* resultaat = dataSet.FieldByName(S("VL_TOELATINGSPROEFRESULTAAT"));
    // An empty result is allowed, so a result can be cleared or a remark entered without one.
    if (resultaat->IsNull())
        return;
    const double waarde = resultaat->AsFloat();
    // The finiteness test is needed for NaN, which is never greater than the limit and would pass
    // the second test. The limit applies to the size, so negative results are allowed down to the
    // same value.
    if (!std::isfinite(waarde) || std::fabs(waarde) > cMaxResultaat)
        Qumoutils::RaiseClientError(
            S("Het resultaat van de toelatingsproef moet tussen -9999999,99 en 9999999,99 liggen."));
    // Kept with two decimals, as the result is stored.
    const double afgerond = std::round(waarde * 100.0) / 100.0;
    // The field is written only when rounding changed something: 12.346 becomes 12.35, while 12.5
    // is left untouched.
    if (afgerond != waarde)
        resultaat->SetAsFloat(afgerond);
}

bool TVWOToelatingsproefInGroepForm::HeeftLoopbanen() const
{
    return FLoopbanen->Active() && !FLoopbanen->IsEmpty();
}

// The base may refuse first. After that the open row is posted, so an invalid result stops the
// print with its own message before the settings are saved or a layout is looked up.
bool TVWOToelatingsproefInGroepForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    PostOpenstaand();
    SaveFormSettings();
    // Without careers there is no report to give.
    return !GetReportFileName(reportName).isEmpty();
}

void TVWOToelatingsproefInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const qint64 modVar = FModVar->GetLookupID();
    // The entries have the form name=value. For class 7 of institution 3, without a variant and
    // with the box checked, they are VWK_ID=7, IMV_ID=-1, IS_ID=3 and CBTAC=1.
    params << S("VWK_ID=%1").arg(FKlasID) << S("IMV_ID=%1").arg(modVar > 0 ? modVar : -1)
           << S("IS_ID=%1").arg(InstellingID()) << S("CBTAC=%1").arg(FToonAlle->isChecked() ? S("1") : S("0"));
    // The class and the module variant for the headings of the layouts.
    const auto tekst = [](TDataSet* ds, const char* key, qint64 id, const char* field) {
        // A closed dataset or an id of 0 or less gives an empty text, so the heading entries are
        // present in the list either way.
        return ds->Active() && id > 0 ? ds->Lookup(S(key), id, S(field)).toString() : QString();
    };
    params << S("VWK_CODE=") + tekst(FKlassen, "VWK_ID", FKlasID, "VWK_CODE")
           << S("VWK_OMSCHRIJVING=") + tekst(FKlassen, "VWK_ID", FKlasID, "VWK_OMSCHRIJVING");
    // Code and description are joined by a blank, and trimming removes it again when one of them
    // is empty: "A1" without a description stays "A1". Without a variant the heading says that all
    // variants are meant.
    params << S("MODULE=")
                  + (modVar > 0 ? (tekst(FModVars, "IMV_ID", modVar, "VOM_CODE") + S(" ")
                                   + tekst(FModVars, "IMV_ID", modVar, "VOM_OMSCHRIJVING"))
                                      .trimmed()
                                : S("alle modulevarianten"));
}

QString TVWOToelatingsproefInGroepForm::GetReportFileName(const QString& reportName)
{
    // DoBeforePrint takes the empty name as a sign not to print.
    if (!HeeftLoopbanen())
        return QString();
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // The print support is set up before its manager is asked for. If there is still no manager,
    // the base's file name is used as it is, without a look at the built-in layouts.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}
