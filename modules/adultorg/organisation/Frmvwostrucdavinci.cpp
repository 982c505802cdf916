/*
 * Builds four Davinci screens for the training structure, three on shared base forms and one, the
 * transfers, directly on the database form. The constructors create the datasets, hang handlers on
 * them and set captions and links; the overrides then tell the base which list belongs to a step,
 * which values a job needs and which call history belongs to the current row. Labels, display
 * formats and visibility are set per dataset, partly from AfterOpen handlers that run on each
 * opening. The screens depend on their master browser for the institution (IS_ID) or school
 * (SC_ID) and raise a client error where a needed one cannot be found.
 */
#include "Frmvwostrucdavinci.h"

#include "Schermdelen.h"
#include "Veldrijen.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Departementconst.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Shared by three of the four screens; the cancellations screen names another browser.
constexpr auto cStrucDavinciBrowser = "TBrowseVWOStructInstellingDavinciForm";
constexpr auto cOpleidingProvider = "DSPDavinciStrucSyncOpleiding";
constexpr auto cModuleVarProvider = "DSPDavinciStrucSyncModuleVar";
constexpr auto cLessenProvider = "DSPDavinciStrucSyncLes";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cKlasFiche = "TVWOFicheKlasForm";
// Classes never to be reported (bit 25 of VWK_FLAGS) are not offered.
constexpr auto cKlassenFilter = "BITAND(VWK_FLAGS, 33554432) = 0";

// Training, module, lesson: the same order in which LijstVanStap pairs the steps with their lists.
const char* const cStappen[] = {"Stap 1: Ingerichte opleidingsvariant", "Stap 2: Ingerichte modulevariant",
                                "Stap 3: Lessen"};

using TLabels = QList<std::pair<const char*, const char*>>;
using namespace Vwodavincistruc;

// Shows the fields of `labels`, with their labels, and only those; every
// field but the tick is read-only.
void ZetKolommen(TDataSet& ds, const TLabels& labels)
{
    // A listed field that the dataset lacks is skipped without an error, so a label list may name
    // more than a provider returns.
    QStringList zichtbaar;
    for (const auto& [veld, label] : labels) {
        zichtbaar << S(veld);
        if (TField* f = ds.FindField(S(veld)))
            f->SetDisplayLabel(S(label));
    }
    // This loop runs over the dataset's own fields, so a field that is not in `labels` gets hidden
    // but can still be read by name, as VWL_FLAGS is for the lessons.
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* f = ds.Fields(i);
        f->SetVisible(zichtbaar.contains(f->FieldName()));
        f->SetReadOnly(f->FieldName() != QLatin1String("J_BOOLEAN1"));
    }
}

} // namespace

// --- the synchronisation

TVWOStrucDavinciSynchronisatieForm::TVWOStrucDavinciSynchronisatieForm(QWidget* parent)
    : TVWODavinciSyncBaseForm(parent, JobStructuurSync, {S(cStappen[0]), S(cStappen[1]), S(cStappen[2])},
                              S("Ver&sturen"), cKlassenProvider)
{
    SetCaption(S("Struc VWO: Davinci Synchronisatie"));
    SetTabCaption(S("Synchronisatie"));
    SetDefaultBrowserForm(S(cStrucDavinciBrowser));

    CDSOpleiding = AddLijst(cOpleidingProvider, "CDSOpleiding");
    CDSModuleVar = AddLijst(cModuleVarProvider, "CDSModuleVar");
    CDSLessen = AddLijst(cLessenProvider, "CDSLessen");
    // Set again after each opening, when the fields of the fresh data can be looked up by name.
    CDSOpleiding->AfterOpen = [](TDataSet& ds) {
        ZetKolommen(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"J_INTEGER1", "CIO ID"},
                         {"J_SHORTTEXT1", "Code"},
                         {"J_EXTRALONGTEXT1", "Omschrijving"},
                         {"J_DATE1", "Van"},
                         {"J_DATE2", "Tot"},
                         {"J_SHORTTEXT3", "Status Call"},
                         {"J_SHORTTEXT2", "Foutcode Call"},
                         {"J_TEXT1", "Status Davinci"},
                         {"J_SHORTTEXT4", "Code VWO vestiging"},
                         {"J_EXTRALONGTEXT2", "Geografie VWO vestiging"},
                         {"J_EXTRALONGTEXT3", "Foutboodschap"},
                         {"J_BIGINT1", "Davinci ID"}});
    };
    CDSModuleVar->AfterOpen = [](TDataSet& ds) {
        ZetKolommen(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"J_INTEGER1", "IMV ID"},
                         {"J_TEXT3", "Klascode"},
                         {"J_EXTRALONGTEXT1", "Klas omschrijving"},
                         {"J_SHORTTEXT1", "Afkorting"},
                         {"J_TEXT2", "Omschrijving ingerichte module var."},
                         {"J_LONGTEXT1", "Lesplaats"},
                         {"J_DATE1", "Van"},
                         {"J_DATE2", "Tot"},
                         {"J_DATE3", "Registratiemoment"},
                         {"J_SHORTTEXT3", "Status Call"},
                         {"J_SHORTTEXT2", "Foutcode Call"},
                         {"J_TEXT1", "Status Davinci"},
                         {"J_EXTRALONGTEXT2", "Foutboodschap"},
                         {"J_BIGINT1", "Davinci ID"}});
    };
    CDSLessen->AfterOpen = [](TDataSet& ds) {
        // Both J_INTEGER2 and STATUSOBJECT carry the label "Status Object": the first holds the
        // number, the second the text calculated from it. The number is hidden again below.
        ZetKolommen(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"VWL_ID", "Les ID"},
                         {"VWK_CODE", "Klascode"},
                         {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                         {"IMV_AFKORTING", "Afkorting"},
                         {"IMV_OMSCHRIJVING", "Omschrijving ingerichte module var."},
                         {"VWL_DATUM", "Datum"},
                         {"VWL_VANUUR", "Van uur"},
                         {"VWL_TOTUUR", "Tot uur"},
                         {"BUITENSCHOOLS", "Buitenschools"},
                         {"VERVALT", "Vervalt"},
                         {"LESGEVER", "Lesgever"},
                         {"LK_OMSCHRIJVING", "Lokaal"},
                         {"VLP_OMSCHRIJVING", "Lesplaats"},
                         {"J_SHORTTEXT3", "Status Call"},
                         {"J_SHORTTEXT2", "Foutcode call"},
                         {"J_INTEGER2", "Status Object"},
                         {"STATUSOBJECT", "Status Object"},
                         {"J_EXTRALONGTEXT3", "Foutmelding"},
                         {"J_BIGINT1", "ID ID"},
                         {"VWK_ID", "Klas ID"}});
        ds.FieldByName(S("VWL_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // In these display formats nn stands for the minutes.
        ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        // Has to follow ZetKolommen, which has just made the number visible because it is in the
        // label list.
        ds.FieldByName(S("J_INTEGER2"))->SetVisible(false);
    };
    // The institution of the rows, for the class fiche.
    for (TQumoClientDataSet* ds : {CDSModuleVar, CDSLessen}) {
        ds->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
        ds->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    }
    // Texts worked out per row in OnCalcFields: STATUSOBJECT from the number in J_INTEGER2, the
    // other two from bits of VWL_FLAGS.
    CDSLessen->AddCalcField(S("STATUSOBJECT"), TFieldType::ftString, 50);
    CDSLessen->AddCalcField(S("BUITENSCHOOLS"), TFieldType::ftString, 1);
    CDSLessen->AddCalcField(S("VERVALT"), TFieldType::ftString, 1);
    // Both values come from the screen and not from the row, so every row gets the institution and
    // school that are current when it is calculated.
    CDSModuleVar->OnCalcFields = [this](TDataSet& d) {
        d.FieldByName(S("IS_ID"))->SetValue(ISID());
        d.FieldByName(S("SC_ID"))->SetValue(SCID());
    };
    CDSLessen->OnCalcFields = [this](TDataSet& d) {
        d.FieldByName(S("IS_ID"))->SetValue(ISID());
        d.FieldByName(S("SC_ID"))->SetValue(SCID());
        const QVariant status = d.FieldByName(S("J_INTEGER2"))->Value();
        // A null status gives an empty text. Without the test toInt() would turn null into 0 and
        // the row would show whatever description belongs to status 0.
        d.FieldByName(S("STATUSOBJECT"))
            ->SetValue(status.isNull() ? QString() : Departementconst::GetDiscimusIDStatusdescription(status.toInt()));
        // Bit 1 is shown as outside school and bit 2 as cancelled. With VWL_FLAGS 2 the row shows
        // "-" and "+", with 3 it shows "+" twice.
        const int flags = d.FieldByName(S("VWL_FLAGS"))->AsInteger();
        d.FieldByName(S("BUITENSCHOOLS"))->SetValue((flags & 1) ? S("+") : S("-"));
        d.FieldByName(S("VERVALT"))->SetValue((flags & 2) ? S("+") : S("-"));
    };
    CDSKlassen->SetFilter(S(cKlassenFilter));
    CDSKlassen->SetFiltered(true);
    // The name "Klas" is the key under which the link is found again, here and in StapGekozen, so
    // it must be changed in all these places together. The link takes its row from the main data
    // source, where the calculated IS_ID and SC_ID are available to the fiche.
    AddFormLink(S("Klas"), S("&Klas"), S(cKlasFiche));
    FindFormLink(S("Klas"))->MasterSource = MainDataSource();
    // Comes last, when the lists, their handlers and the class link exist; LijstVanStap and
    // StapGekozen use these without testing for null. It also has to be called from this
    // constructor: while a base constructor runs, virtual calls do not yet reach the overrides of
    // this class.
    Start();
}

QVariantList TVWOStrucDavinciSynchronisatieForm::JobWaarden() const
{
    // The namespace has to be written out, because inside this method the bare name means the
    // method itself.
    return Vwodavincistruc::JobWaarden(Stap(), BeginDatum(), EindDatum(), KlasID(), CBEnkelFouten()->isChecked(),
                                       ISID());
}

TQumoClientDataSet* TVWOStrucDavinciSynchronisatieForm::LijstVanStap(int stap) const
{
    // Any step other than modules or lessons gets the training list, so the result is a usable
    // list for an unexpected number too.
    switch (stap) {
    case stModuleVar:
        return CDSModuleVar;
    case stLessen:
        return CDSLessen;
    default:
        return CDSOpleiding;
    }
}

void TVWOStrucDavinciSynchronisatieForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base goes first, so that the lookup list of the institution is examined as it stands for
    // the new master. The check on SC_ID makes a list without the school fail when the screen is
    // attached and not when the history of a training is first asked for. Having no list at all is
    // accepted here; Historiek tests for that itself.
    TVWODavinciSyncBaseForm::DoSetMasterBrowser(master);
    TDataSet* list = LEInstelling()->LookupDataSet();
    if (list && !list->FindField(S("SC_ID")))
        Qumoutils::RaiseClientError(S("Veld school niet gevonden"));
}

void TVWOStrucDavinciSynchronisatieForm::ControleerOphalen()
{
    // Trainings and modules can be fetched without further conditions; the lesson step alone is
    // checked.
    if (Stap() != stLessen)
        return;
    // ControleerLessen judges the combination of errors-only, a chosen class and the two dates,
    // and returns the message to show. An empty text means the fetch may go on.
    const QString fout = ControleerLessen(CBEnkelFouten()->isChecked(), KlasID() > 0, DEVan()->Date(), DETot()->Date());
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}

void TVWOStrucDavinciSynchronisatieForm::StapGekozen()
{
    // A class can be chosen for modules and lessons, not for trainings.
    const bool klas = Stap() != stOpleiding;
    LEKlas()->setEnabled(klas);
    // Clears a class left over from an earlier step, so that it does not stay behind in a disabled
    // box. With class 12 chosen for the lessons, a switch to the trainings sets -1, and going back
    // starts without a class. When nothing is chosen the box is left alone, which avoids a
    // needless change.
    if (!klas && LEKlas()->GetLookupID() >= 0)
        LEKlas()->SetLookupID(-1);
    FindFormLink(S("Klas"))->Available = klas;
}

TVWOStrucDavinciSynchronisatieForm::THistoriek TVWOStrucDavinciSynchronisatieForm::Historiek() const
{
    TQumoClientDataSet* rijen = ActiveCDS();
    // Without a current row the result is an empty record, not an error.
    if (!rijen || !rijen->Active() || rijen->IsEmpty())
        return {};
    const auto veld = [rijen](const char* naam) { return rijen->FieldByName(S(naam))->AsString(); };
    // Read for all three lists, though the column differs in meaning: it is labelled "Davinci ID"
    // for trainings and modules and "ID ID" for lessons.
    const QString id = veld("J_BIGINT1");
    Vwodavincistruc::THistoriek h;
    // The dataset itself decides and not Stap(), so the field names read below fit the rows that
    // are on display.
    if (rijen == CDSOpleiding) {
        TDataSet* list = LEInstelling()->LookupDataSet();
        if (!list || !list->FindField(S("SC_ID")))
            Qumoutils::RaiseClientError(S("Veld SC_ID niet gevonden"));
        // Trainings are looked up by school, the other two kinds by institution. The school comes
        // from the current row of the institution list; a closed or empty list or a null field
        // ends up as -1, where toInt() on its own would give 0.
        const QVariant school = list->Active() && !list->IsEmpty() ? list->FieldByName(S("SC_ID"))->Value() : QVariant();
        h = HistoriekOpleiding(veld("J_SHORTTEXT1"), veld("J_EXTRALONGTEXT1"), id,
                               school.isNull() || !school.isValid() ? -1 : school.toInt());
    } else if (rijen == CDSModuleVar) {
        h = HistoriekModuleVar(veld("J_SHORTTEXT1"), veld("J_TEXT2"), id, ISID());
    } else {
        // The hours are stored as date-times; only their time part goes into the history.
        h = HistoriekLes(rijen->FieldByName(S("VWL_DATUM"))->AsDate(),
                         rijen->FieldByName(S("VWL_VANUUR"))->Value().toDateTime().time(),
                         rijen->FieldByName(S("VWL_TOTUUR"))->Value().toDateTime().time(), veld("IMV_AFKORTING"), id,
                         ISID());
    }
    // Filled by position, with the header before the provider. The calls screen below fills its
    // own THistoriek with the provider first. As both are strings, swapping them would still
    // compile.
    return {h.Header, h.Provider, h.Params};
}

// --- the failed cancellations

TVWODavinciSyncStrucVerwijderForm::TVWODavinciSyncStrucVerwijderForm(QWidget* parent)
    : TVWODavinciSyncVerwijderBaseForm(parent)
{
    SetCaption(S("Struc VWO: Synchronisatie annulaties"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));
    // The choices run opposite to the synchronisation steps: lessons first, trainings last. The
    // numbers 4, 5 and 6 are the tags that GetSyncTYpe passes on as the kind of object, so they do
    // not follow the step numbers in the captions.
    AddKeuzeControle(S("Stap 1: Les"), 4);
    AddKeuzeControle(S("Stap 2: Ingerichte modulevariant"), 5);
    AddKeuzeControle(S("Stap 3: Ingerichte opleidingsvariant"), 6);
    // Called after the choices are added, so the actions are set with all three present.
    UpdateActions();
}

// --- the calls overview

TVWOStrucDavinciCallsForm::TVWOStrucDavinciCallsForm(QWidget* parent) : TVWODavinciCallsBaseForm(parent)
{
    SetCaption(S("Struc VWO: Davinci overzicht calls"));
    SetTabCaption(S("Davinci calls structuur"));
    SetDefaultBrowserForm(S(cStrucDavinciBrowser));
    // The entries stand in the order of TSoort (0 trainings, 1 module variants, 2 lessons).
    // ZetVelden and Historiek choose their fields by that kind, so the list and the enum have to
    // stay in step.
    AddLijsten({{S("Ingerichte opleidingsvariant"), S("DSPDavinciCallsIngOplVar"),
                 S("VOO_CODE;CIO_VAN;ID_DATA_FK;WC_LAATSTECALL")},
                {S("Ingerichte modulevariant"), S("DSPDavinciCallsIngModVar"),
                 S("VWK_CODE;IMV_AFKORTING;ID_DATA_FK;WC_LAATSTECALL")},
                {S("Lessen"), S("DSPDavinciCallsLessen"), S("VWK_CODE;VWL_DATUM;VWL_VANUUR;ID_DATA_FK;WC_LAATSTECALL")}});
}

void TVWOStrucDavinciCallsForm::ZetVelden(TDataSet& ds, int soort)
{
    // Labels are laid on in layers: first the call fields that all kinds share, then the class and
    // module fields for modules and lessons, and last the fields of the one kind.
    ds.SetDisplayLabels({{"WC_ID", "Id webservicecall"},
                         {"WC_AANMAAKOP", "Aanmaakop"},
                         {"WC_EERSTECALL", "Eerste call"},
                         {"WC_LAATSTECALL", "Laatste call"},
                         {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer verzender"},
                         {"PS_NAAM", "Naam verzender"},
                         {"PS_VOORNAAM", "Voornaam verzender"},
                         {"ID_TYPE", "Type"},
                         {"ID_STATUSOBJECT", "Statusobject"},
                         {"WC_STATUS", "Status"},
                         {"WC_FOUT", "Resultaat"},
                         {"WC_TYPE", "Soort Call"}});
    if (soort == skOpleidingen) {
        ds.SetDisplayLabels({{"VOO_CODE", "Code"},
                             {"VOO_OMSCHRIJVING", "Omschrijving"},
                             {"CIO_VAN", "Van"},
                             {"CIO_TOT", "Tot"},
                             {"VVP_CODE", "Davinci vestiging"},
                             {"VVP_GEOGRAFIE", "Geografie"},
                             {"CIO_DAVINCIID", "Davinci ID"}});
    } else {
        ds.SetDisplayLabels({{"VWK_CODE", "Klascode"},
                             {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                             {"IMV_AFKORTING", "Ing. modulevar afkorting"},
                             {"IMV_OMSCHRIJVING", "Ing. modulevar omschrijving"},
                             {"ID_ID", "ID ID"}});
        // Modules and lessons share the class and module labels above; from here on they differ,
        // modules having a period and lessons a date with hours.
        if (soort == skModuleVarianten) {
            ds.SetDisplayLabels({{"IMV_VAN", "Van"},
                                 {"IMV_TOT", "Tot"},
                                 {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                                 {"IMV_DAVINCIID", "Davinci ID"}});
        } else {
            ds.SetDisplayLabels(
                {{"VWL_DATUM", "Datum"}, {"VWL_VANUUR", "Van uur"}, {"VWL_TOTUUR", "Tot uur"}, {"VWL_DAVINCIID", "Davinci ID"}});
            ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
            ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        }
    }
    ds.HideFields({"WC_CALLSTATUS", "WC_CALLFOUTCODE", "WC_CALLTYPE", "WC_FLAGS", "ID_ID2", "ID_ID3"});
}

void TVWOStrucDavinciCallsForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the base runs, so that whatever the base starts already sees the new institution
    // source. A null master clears it, after which MasterISID raises its error.
    FMasterIS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TVWODavinciCallsBaseForm::DoSetMasterBrowser(master);
}

QString TVWOStrucDavinciCallsForm::MasterISID() const
{
    // Raises an error when there is no source, dataset or IS_ID field, so that no parameter text
    // is built with an institution that could not be determined. The id is returned as text
    // because it is pasted into that parameter string.
    TDataSet* ds = FMasterIS ? FMasterIS->DataSet() : nullptr;
    if (!ds || !ds->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    return ds->FieldByName(S("IS_ID"))->AsString();
}

TVWOStrucDavinciCallsForm::THistoriek TVWOStrucDavinciCallsForm::Historiek() const
{
    TQumoClientDataSet* rijen = ActiveCDS();
    // A closed or empty list has no row to show calls for and gives an empty record.
    if (!rijen->Active() || rijen->IsEmpty())
        return {};
    const auto veld = [rijen](const char* naam) { return rijen->FieldByName(S(naam))->AsString(); };
    switch (Soort()) {
    case skOpleidingen: {
        // Trainings need the school and not the institution, so this branch works without
        // MasterISID and cannot fail on a missing institution.
        const Vwodavincistruc::THistoriek h =
            HistoriekOpleiding(veld("VOO_CODE"), veld("VOO_OMSCHRIJVING"), veld("CIO_DAVINCIID"), SCID());
        // The helper's record is copied by position, provider first here, unlike in the
        // synchronisation screen.
        return {h.Provider, h.Header, h.Params};
    }
    case skModuleVarianten:
        // The parameters form one text of name=value pairs separated by commas. A row with ID_ID
        // 87 under institution 12 gives "ID_ID=87,IS_ID=12".
        return {S("DSPDavinciSyncModuleVar"),
                Sysutils::Format(S("Davinci communicatie voor ing. modulevariant %s %s"),
                                 {veld("IMV_AFKORTING"), veld("IMV_OMSCHRIJVING")}),
                S("ID_ID=") + veld("ID_ID") + S(",IS_ID=") + MasterISID()};
    default:
        // Here the values are formatted by Qt, where MM is the month and mm the minutes; the nn
        // used for the grid columns belongs to the dataset's own formats.
        return {S("DSPDavinciSyncLessen"),
                Sysutils::Format(S("Davinci communicatie voor les op %s van %s tot %s"),
                                 {rijen->FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy")),
                                  rijen->FieldByName(S("VWL_VANUUR"))->Value().toDateTime().time().toString(S("hh:mm:ss")),
                                  rijen->FieldByName(S("VWL_TOTUUR"))->Value().toDateTime().time().toString(S("hh:mm:ss"))}),
                S("IS_ID=") + MasterISID() + S(",ID_ID=") + veld("ID_ID")};
    }
}

// --- the transfers

TVWORegistreerOverdrachtenForm::TVWORegistreerOverdrachtenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Registreer Overdrachten"));
    SetTabCaption(S("Registreer Overdrachten"));
    SetDefaultBrowserForm(S(cStrucDavinciBrowser));

    CDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    CDSSchooljaren->SetReadOnly(true);
    CDSSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenGeopend(); };
    CDSScholen = CreateClientDataSet(S("DSPSelectSchool"), S("CDSScholen"));
    CDSScholen->SetReadOnly(true);
    CDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSSoorten = CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSSoorten"));
    CDSSoorten->SetReadOnly(true);

    CDSOverdrachten = CreateClientDataSet(S("DSPRegistreeroverdrachten"), S("CDSOverdrachten"));
    CDSOverdrachten->SetIDField(S("RO_ID"));
    // The year is filled in at each opening and not once in the constructor, so reopening the list
    // follows a changed work year. The cast holds because this handler is attached to a
    // TQumoClientDataSet.
    CDSOverdrachten->BeforeOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).ParamByName(S("SJ_ID"))->SetAsInteger(Adminprefs::WerkJaarID());
    };
    CDSOverdrachten->AfterOpen = [this](TDataSet& ds) { ZetVelden(ds); };
    // Gives a new row its starting values. The institution is taken from the master browser; if
    // that has no current row the field stays empty, while ZetVelden marks it as required.
    CDSOverdrachten->AfterInsert = [this](TDataSet& ds) {
        TDataSource* master = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
        if (master && master->DataSet()->Active() && !master->DataSet()->IsEmpty())
            ds.FieldByName(S("RO_INSTELLING_FK"))->SetValue(master->DataSet()->FieldByName(S("IS_ID"))->Value());
        ds.FieldByName(S("RO_SCHOOLJAAR_FK"))->SetAsInteger(Adminprefs::WerkJaarID());
        ds.FieldByName(S("RO_FLAGS"))->SetAsInteger(0);
        ds.FieldByName(S("RO_DAVINCIKLAAR"))->SetAsString(S("-"));
    };
    // Every save marks the row as ready for Davinci, whatever the tick box held, and records the
    // user. The "-" given at insertion therefore lasts until the first post.
    CDSOverdrachten->BeforePost = [this](TDataSet& ds) {
        ds.FieldByName(S("RO_VERANDERDDOOR"))->SetAsString(QString::number(GetUID()));
        ds.FieldByName(S("RO_DAVINCIKLAAR"))->SetAsString(S("+"));
    };
    CDSOverdrachten->AfterPost = [this](TDataSet&) { UpdateKlaar(); };
    CDSOverdrachten->AfterScroll = [this](TDataSet&) { UpdateKlaar(); };
    FDSOverdrachten = CreateDataSource(CDSOverdrachten);
    SetMainDataSource(FDSOverdrachten);
    SetMasterKey(CDSOverdrachten, S("IS_ID"));

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBOverdrachten"));
    FADavinci = Schermdelen::Actie(this, S("&Davinci communicatie"), "ADavinciCommunicatie",
                                   [this] { DavinciCommunicatie(); });
    tools->addSeparator();
    tools->addAction(FADavinci);
    layout->addWidget(tools);

    auto* grid = Schermdelen::Grid(this, "GROverdrachten", FDSOverdrachten);
    // The grid is for choosing a row; values are entered in the fields below it.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grid, 1);

    auto* fiche = new QFormLayout();
    const auto veld = [this, fiche](QWidget* editor, const char* field) {
        Veldrijen::Rij(*fiche, this, FDSOverdrachten, field, editor);
    };
    FLESchooljaar = Schermdelen::Keuze(this, "LESchooljaar", CDSSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->Bind(FDSOverdrachten, S("RO_SCHOOLJAAR_FK"));
    veld(FLESchooljaar, "RO_SCHOOLJAAR_FK");
    FLESoort = Schermdelen::Keuze(this, "LESoort", CDSSoorten, "P_ID", "P_CODE");
    FLESoort->Bind(FDSOverdrachten, S("RO_CODE_FK"));
    veld(FLESoort, "RO_CODE_FK");
    FLEOntvanger = Schermdelen::Keuze(this, "LEOntvanger", CDSScholen, "SC_ID", "SC_INSTELLINGSNUMMER");
    FLEOntvanger->SetSearchTitle(S("Selecteer een school"));
    FLEOntvanger->Bind(FDSOverdrachten, S("RO_OVERDRACHTNAAR_FK"));
    auto* ontvanger = new QHBoxLayout();
    ontvanger->addWidget(FLEOntvanger);
    auto* schoolNaam = Named<QLabel>(S("LBOntvanger"), this);
    ontvanger->addWidget(schoolNaam, 1);
    // Shows the name beside the institution number of the receiving school. The label is blank
    // when no school is chosen or while the school list is still closed, which it is until
    // InitDataModule has run.
    FLEOntvanger->OnChange = [this, schoolNaam] {
        const qint64 id = FLEOntvanger->GetLookupID();
        schoolNaam->setText(id > 0 && CDSScholen->Active() ? CDSScholen->Lookup(S("SC_ID"), id, S("SC_NAAM")).toString()
                                                           : QString());
    };
    // This label is made by hand because the row holds two widgets in a layout, whereas `veld`
    // takes a single editor.
    auto* ontvangerLabel = new TQumoFieldLabel(this);
    ontvangerLabel->Bind(FDSOverdrachten, S("RO_OVERDRACHTNAAR_FK"));
    fiche->addRow(ontvangerLabel, ontvanger);
    for (const char* field : {"RO_OVERGEDRAGENLERAARSUREN", "RO_OVERGEDRAGENPUNTEN", "RO_LERAARSURENVOLGJAAR",
                              "RO_PUNTENVOLGJAAR", "RO_LERAARSURENVOORDRACHTGEVERS"}) {
        // The object name drops the three characters of "RO_": RO_OVERGEDRAGENPUNTEN becomes
        // EDOVERGEDRAGENPUNTEN.
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(field).mid(3), this);
        edit->Bind(FDSOverdrachten, S(field));
        veld(edit, field);
    }
    // This tick and the next are both kept in RO_FLAGS, told apart by 9 and 10. A new row starts
    // with 0 there, so with neither set.
    auto* wachtlijst =
        Schermdelen::Vlag(this, "CBWachtlijstNT2", S("Heeft WachtLijst NT2"), FDSOverdrachten, "RO_FLAGS", 9);
    fiche->addRow(QString(), wachtlijst);
    auto* comite = Schermdelen::Vlag(this, "CBAkkoordComite", S("Akkoord lokaal comité"), FDSOverdrachten,
                                     "RO_FLAGS", 10);
    fiche->addRow(QString(), comite);
    FCBKlaar = Named<TQumoDBCheckBox>(S("CBKlaarVoorDavinci"), this);
    FCBKlaar->setText(S("&Klaar voor DaVinci"));
    // The field holds the texts "+" and "-", the same values that AfterInsert and BeforePost write
    // and UpdateKlaar compares with.
    FCBKlaar->SetValueChecked(S("+"));
    FCBKlaar->SetValueUnchecked(S("-"));
    FCBKlaar->Bind(FDSOverdrachten, S("RO_DAVINCIKLAAR"));
    fiche->addRow(QString(), FCBKlaar);
    layout->addLayout(fiche);
    // Starting or cancelling an edit changes the state without moving to another row, so
    // AfterScroll and AfterPost alone would leave the Davinci action out of date.
    FDSOverdrachten->OnStateChange = [this](TDataSource&) { UpdateKlaar(); };
    // Sets the state for a screen without data: the action is off until a ready row is there.
    UpdateKlaar();
}

void TVWORegistreerOverdrachtenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSScholen->Open();
    CDSInstellingen->Open();
    // The parameter has to be set before the opening, as it decides which kinds of transfer are
    // fetched.
    CDSSoorten->ParamByName(S("P_TYPE"))->SetAsString(S("CVOO"));
    CDSSoorten->Open();
    CDSSchooljaren->Open();
}

void TVWORegistreerOverdrachtenForm::ZetVelden(TDataSet& ds)
{
    // The captions are the screen's own: RO_ is also the prefix of the work
    // accidents, whose captions the data dictionary would give.
    ds.SetDisplayLabels({{"RO_SCHOOLJAAR_FK", "Schooljaar"},
                         {"RO_CODE_FK", "Soort Overdracht"},
                         {"RO_OVERDRACHTNAAR_FK", "Ontvagend Centrum"},
                         {"RO_OVERGEDRAGENLERAARSUREN", "Overgedragen Aantal Leraarsuren"},
                         {"RO_OVERGEDRAGENPUNTEN", "Overgedragen Aantal Punten"},
                         {"RO_LERAARSURENVOLGJAAR", "Aantal Leraarsuren Overgedragen Volgend Jaar"},
                         {"RO_PUNTENVOLGJAAR", "Aantal Punten Overgedragen VolgendJaar"},
                         {"RO_LERAARSURENVOORDRACHTGEVERS", "Aantal Leraarsuren Voordrachtgevers"},
                         {"RO_FLAGS", "Flags"},
                         {"RO_DAVINCIKLAAR", "Klaar voor DaVinci"},
                         {"RO_DAVINCIOVERDRACHTID", "Davinci overdracht ID"},
                         {"RO_VERANDERDDOOR", "Veranderd door"},
                         {"RO_VERANDERDOP", "Veranderd op"},
                         {"VWA_CODE", "Code"}});
    ds.HideFields({"RO_ID", "RO_INSTELLING_FK", "RO_FLAGS", "RO_DAVINCIOVERDRACHTID"});
    // The receiving school, RO_OVERDRACHTNAAR_FK, is not among the fields made required here.
    for (const char* field : {"RO_INSTELLING_FK", "RO_SCHOOLJAAR_FK", "RO_CODE_FK", "RO_OVERGEDRAGENLERAARSUREN",
                              "RO_OVERGEDRAGENPUNTEN", "RO_LERAARSURENVOLGJAAR", "RO_PUNTENVOLGJAAR",
                              "RO_LERAARSURENVOORDRACHTGEVERS"})
        ds.FieldByName(S(field))->SetRequired(true);
}

void TVWORegistreerOverdrachtenForm::SchooljarenGeopend()
{
    // Removes the filter of an earlier opening first, since that could hide the year looked up
    // below.
    CDSSchooljaren->SetFiltered(false);
    const int werkjaar = Adminprefs::WerkJaarID();
    CDSSchooljaren->Locate(S("SJ_ID"), werkjaar);
    // The next year is found by its code and not by counting on from the id, as ids need not be
    // consecutive. In work year 2024 the code looked up is "2025".
    const QVariant volgend =
        CDSSchooljaren->Lookup(S("SJ_CODE"), Sysutils::Format(S("%.4d"), {Adminprefs::WerkJaar() + 1}), S("SJ_ID"));
    // Leaves the work year and the next one to choose from: with ids 31 and 35 the filter reads
    // "SJ_ID in (31, 35)". If the next year does not exist yet, no filter is set and all fetched
    // years stay on offer.
    if (volgend.isValid() && !volgend.isNull()) {
        CDSSchooljaren->SetFilter(Sysutils::Format(S("SJ_ID in (%d, %d)"), {werkjaar, volgend.toInt()}));
        CDSSchooljaren->SetFiltered(true);
    }
}

void TVWORegistreerOverdrachtenForm::UpdateKlaar()
{
    // The dataset handlers are attached in the constructor before the tick box is made. The box is
    // created after the action, so this one test covers both pointers.
    if (!FCBKlaar)
        return;
    const bool rij = CDSOverdrachten->Active() && !CDSOverdrachten->IsEmpty();
    const bool klaar = rij && CDSOverdrachten->FieldByName(S("RO_DAVINCIKLAAR"))->AsString() == S("+");
    // Once a row is marked "+" the box is locked, so the mark cannot be taken back here.
    FCBKlaar->setEnabled(!klaar);
    // Being ready is not enough: while a row is being edited or inserted the action stays off.
    // BeforePost writes the "+" before the row is saved, so the action comes on when AfterPost
    // calls this method again.
    FADavinci->setEnabled(klaar && CDSOverdrachten->State() == dsBrowse);
}

void TVWORegistreerOverdrachtenForm::DavinciCommunicatie()
{
    // The method is public and can be called without the action. This test applies the same
    // conditions and so makes sure there is a saved, ready row to read below.
    if (!FADavinci->isEnabled())
        return;
    // The calls are asked for by school, so a source with SC_ID is searched for, where the rows
    // themselves hang on IS_ID.
    TDataSource* school = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("SC_ID")) : nullptr;
    if (!school || !school->DataSet())
        Qumoutils::RaiseClientError(S("School ID niet gevonden"));
    const auto veld = [this](const char* naam) { return CDSOverdrachten->FieldByName(S(naam))->AsString(); };
    // ID_ID receives the transfer's Davinci id and not its own RO_ID. That field is hidden in the
    // grid but can still be read. An id of 55 in school 7 gives "ID_ID=55,SC_ID=7".
    TDepartementCallsDialog::ShowCalls(
        this, Sysutils::Format(S("Davinci communicatie voor Registreer Overdracht %s %s"), {veld("RO_CODE_FK"), veld("VWA_CODE")}),
        S("DSPDavinciRegistreeroverdrachten"),
        S("ID_ID=") + veld("RO_DAVINCIOVERDRACHTID") + S(",SC_ID=") + school->DataSet()->FieldByName(S("SC_ID"))->AsString());
}
