/*
 * Three lists of one school, for classes, organised subjects and teachers, built on a shared base
 * that ties each to the institution list above it. The constructors fix provider, key, master key,
 * columns, links and prints; DoBeforeOpen then fills the parameters for the work year just before
 * the data is fetched. For a print, DoOnGetPrintParams adds the work year's dates and the ids
 * found in the master chain, and then lets the base add its own.
 */
#include "Frmdkobrowsestructuur.h"

#include "Adminprefs.h"
#include "Dkobrowseregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"

namespace {

constexpr auto cKlassenProvider = "DSPBrowseDKOKlassen";
constexpr auto cVakkenProvider = "DSPBrowseDKOVakken";
constexpr auto cLeerkrachtenProvider = "DSPDKOBrowseLeerkrachtenInJaar";
constexpr auto cLeerlingInstellingen = "TDKOBrowseLeerlingInstellingenForm";
constexpr auto cInstellingen = "TDKOBrowseInstellingenForm";
constexpr auto cGroep = "DKO Leerlingen";

// The value of `field` in the current row of the list among the master
// chain that has it; empty when none has a row.
QString MasterWaarde(const TQumoDBForm& form, const QString& field)
{
    TDataSource* source = form.FindDataSourceWithField(form.MasterBrowserSource(), field);
    // A list that is closed or has no rows counts as no value, so its field is never read without
    // a current row; callers turn the empty text into -1.
    if (!source || !source->DataSet() || !source->DataSet()->Active() || source->DataSet()->IsEmpty())
        return QString();
    return source->DataSet()->FieldByName(field)->AsString();
}

} // namespace

// --- the base

TDKOBrowseStructuurBaseForm::TDKOBrowseStructuurBaseForm(QWidget* parent, const QString& providerName,
                                                         const QString& keyField, const QString& masterKey)
    : TBrowseBasisForm(parent, providerName, keyField)
{
    // Runs before the derived constructors, so what they set afterwards, such as the teachers'
    // SetFieldsToParams, has the last word.
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(InstellingenBrowser());
    // The master key is the field of the institution list that this list follows; it differs from
    // the key field, which identifies the list's own rows.
    SetMasterKey(CDSBrowse(), masterKey);
    SetFieldsToParams({keyField});
}

QString TDKOBrowseStructuurBaseForm::InstellingenBrowser()
{
    // Asks the form manager at run time whether the pupils' institution list is registered and
    // falls back on the general one, so the form opens with either.
    return FormManager().FindFormDef(S(cLeerlingInstellingen)) ? S(cLeerlingInstellingen) : S(cInstellingen);
}

// --- classes

TDKOBrowseKlassenForm::TDKOBrowseKlassenForm(QWidget* parent)
    : TDKOBrowseStructuurBaseForm(parent, S(cKlassenProvider), S("KL_ID"), S("IS_ID"))
{
    SetCaption(S("DKO Overzicht klassen"));
    SetTabCaption(S("Overzicht klassen"));
    SetColumns({{S("KL_CODE"), S("Klas")},
                {S("KL_OMSCHRIJVING"), S("Omschrijving")},
                {S("VP_CODE"), S("Vestigingsplaats")},
                {S("LK_CODE"), S("Lokaal")},
                {S("IV_CODE"), S("Vak")},
                {S("IV_NAAMGEBRUIKER"), S("Vak omschrijving")},
                {S("PS_NAAM"), S("Leerkracht")},
                {S("PS_VOORNAAM"), S("Voornaam leerkracht")}});
    SetSortField(S("KL_CODE"));
    AddFormLink(S("Leerlingen per klas"), S("Leerlingen per klas"), S("TDKOLeerlingenPerKlasForm"), true);
    AddReportDef(S("Overzicht van leerlingen in klas"), S("odkollperklas.arf"), true);
    ShowLinkBar();
}

void TDKOBrowseKlassenForm::DoBeforeOpen()
{
    // The work year is read at each opening, so a reopened list follows a changed work year; the
    // institution comes through the master key instead.
    CDSBrowse()->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
}

void TDKOBrowseKlassenForm::DoOnGetPrintParams(QStringList& params)
{
    // The print gets the work year as a begin and an end date, while the list itself is loaded by
    // the work year's id.
    params << S("BeginDatum=") + Dkobrowseregels::DatumTekst(Adminprefs::StartOfWerkJaar())
           << S("EindDatum=") + Dkobrowseregels::DatumTekst(Adminprefs::EndOfWerkJaar());
    const QString isID = MasterWaarde(*this, S("IS_ID"));
    // The parameter is always sent, with -1 when no institution row is found, so the print never
    // gets "IS_ID=" without a number.
    params << S("IS_ID=") + (isID.isEmpty() ? S("-1") : isID);
    TDKOBrowseStructuurBaseForm::DoOnGetPrintParams(params);
}

// --- organised subjects

TDKOBrowseVakkenForm::TDKOBrowseVakkenForm(QWidget* parent)
    : TDKOBrowseStructuurBaseForm(parent, S(cVakkenProvider), S("IV_ID"), S("IS_ID"))
{
    SetCaption(S("DKO Overzicht ingerichte vakken"));
    SetTabCaption(S("Overzicht ingerichte vakken"));
    SetColumns({{S("IV_CODE"), S("Code")},
                {S("IV_NAAMGEBRUIKER"), S("Omschrijving")},
                {S("OV_CODE"), S("Officieel vak")},
                {S("OV_OMSCHRIJVING"), S("Omschrijving officieel vak")}});
    SetSortField(S("IV_CODE"));
    AddFormLink(S("Leerlingen per vak"), S("Leerlingen per vak"), S("TDKOBrowseLeerlingenPerVakForm"), true);
    ShowLinkBar();
}

// --- teachers

TDKOBrowseLeerkrachtenInJaarForm::TDKOBrowseLeerkrachtenInJaarForm(QWidget* parent)
    : TDKOBrowseStructuurBaseForm(parent, S(cLeerkrachtenProvider), S("DV_ID"), S("SC_ID"))
{
    // These rows are service contracts: DV_ID identifies the row and SC_ID, not IS_ID, links it to
    // the master. A teacher with two contracts in the work year can therefore appear twice.
    SetCaption(S("DKO Overzicht leerkrachten"));
    SetTabCaption(S("Overzicht leerkrachten"));
    // The screens opened from here need the teacher, so PS_ID takes the place of the contract key
    // DV_ID that the base has set.
    SetFieldsToParams({S("PS_ID")});
    TQumoClientDataSet* cds = CDSBrowse();
    // The calculated field must exist before SetColumns names it; OnCalcFields fills it for each
    // row from surname and first name.
    cds->AddCalcField(S("PS_Omschrijving"), TFieldType::ftString, 161);
    cds->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_Omschrijving"))
            ->SetAsString(Dkobrowseregels::LeerkrachtOmschrijving(dataSet.FieldByName(S("PS_NAAM"))->AsString(),
                                                                  dataSet.FieldByName(S("PS_VOORNAAM"))->AsString()));
    };
    SetColumns({{S("PS_CODE"), S("Code")},
                {S("PS_Omschrijving"), S("Leerkracht")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")}});
    SetSortField(S("PS_CODE"));
    AddReportDef(S("Overzicht leerlingen leerkracht"), S("odkollperlk.arf"), true);
    AddReportDef(S("Overzicht leerlingen leerkracht uitgebreid"), S("dkollneenlk.arf"));
    AddReportDef(S("Overzicht leerlingen leerkracht gegroepeerd op lesdag"), S("dkollneenlklesdag.arf"));
}

void TDKOBrowseLeerkrachtenInJaarForm::DoSetMasterBrowser(TDataSource* master)
{
    // The list is linked on SC_ID, but its prints also need IS_ID. Checking before the base
    // accepts the master refuses an unsuitable list at once, instead of printing with IS_ID -1.
    if (!FindDataSourceWithField(master, S("IS_ID")))
        Qumoutils::RaiseClientError(S("INterne fout: veld IS_ID niet gevonden"));
    TDKOBrowseStructuurBaseForm::DoSetMasterBrowser(master);
}

void TDKOBrowseLeerkrachtenInJaarForm::DoBeforeOpen()
{
    // Both ends of the work year are set before the data is fetched, because the provider selects
    // the contracts by period.
    CDSBrowse()->ParamByName(S("BeginDatum"))->SetValue(Adminprefs::StartOfWerkJaar());
    CDSBrowse()->ParamByName(S("Einddatum"))->SetValue(Adminprefs::EndOfWerkJaar());
}

void TDKOBrowseLeerkrachtenInJaarForm::DoOnGetPrintParams(QStringList& params)
{
    // Both ids are looked up along the master chain separately, so they may come from different
    // lists; each falls back to -1 on its own.
    const QString isID = MasterWaarde(*this, S("IS_ID"));
    const QString scID = MasterWaarde(*this, S("SC_ID"));
    params << S("IS_ID=") + (isID.isEmpty() ? S("-1") : isID)
           << S("BeginDatum=") + Dkobrowseregels::DatumTekst(Adminprefs::StartOfWerkJaar())
           << S("EindDatum=") + Dkobrowseregels::DatumTekst(Adminprefs::EndOfWerkJaar())
           << S("SC_ID=") + (scID.isEmpty() ? S("-1") : scID);
    TDKOBrowseStructuurBaseForm::DoOnGetPrintParams(params);
}
