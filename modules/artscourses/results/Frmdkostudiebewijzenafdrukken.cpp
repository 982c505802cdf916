/*
 * Fetches the certificates already awarded at a school for one school year and prints the ticked
 * ones, each on the form of its certificate type. The choices at the left feed each other from top
 * to bottom and become the parameters of the row query. Once rows have come in, those choices are
 * locked and the filters open up instead, so filtering and ticking work on the rows already
 * fetched. Template name and print parameters come from the current row and the locked choices.
 * Clearing closes the rows and swaps the two halves back for a next fetch.
 */
#include "Frmdkostudiebewijzenafdrukken.h"

#include "Adminprefs.h"
#include "Dkostudiebewijsgroepregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Datasetplaats.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolBar>

namespace {

constexpr auto cRijenProvider = "DSPDKOInstellingStudiebewijzen";
constexpr auto cScholenProvider = "DSPBrowseDKOInstelling";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cKlasProvider = "DSPSelectDKOKlas";
constexpr auto cAttestProvider = "DSPDKOSelectAttest";
constexpr auto cOptieProvider = "DKOSelectIngOptie";
constexpr auto cBrowser = "TDKOBrowseInstellingenForm";
// Registered as a report, handed to the print run and compared in GetReportFileName, so these uses
// must share one text.
constexpr auto cRapport = "Afdrukken studiebewijzen";

// Gives -1 for a missing look-up, the same value the form uses to empty one, so a caller can test
// for >= 0 without a null check of its own.
qint64 ID(const TQumoLookupEdit* lookup)
{
    return lookup ? lookup->GetLookupID() : -1;
}

// Sets a look-up without running its OnChange, so one step of the chain can reset the next without
// starting that step's own handler. The handler is parked in a local and cleared by hand, since a
// moved-from object need not be empty, and is put back after the set.
void StilZetten(TQumoLookupEdit* lookup, qint64 id)
{
    const auto bewaard = std::move(lookup->OnChange);
    lookup->OnChange = nullptr;
    lookup->SetLookupID(id);
    lookup->OnChange = bewaard;
}

} // namespace

TDKOStudiebewijzenAfdrukkenForm::TDKOStudiebewijzenAfdrukkenForm(QWidget* parent)
    : TDKOStudiebewijsBasisForm(parent)
{
    SetCaption(S("DKO Studiebewijzen afdrukken in groep"));
    SetTabCaption(S("Studiebewijzen afdrukken"));
    SetGroup(S("DKO Punten"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cBrowser));

    MaakRijen(cRijenProvider, "DKS_ID");
    // The ticks are the screen's own: nothing goes to the server.
    FRijen->SetCheckField(S("SELECTED"));
    // Not delivered by the provider: OnCalcFields derives it from DKS_PERCENTAGE through the
    // Score100 rule.
    FRijen->AddCalcField(S("DKS_SCORE100"), TFieldType::ftFloat);
    FRijen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKS_SCORE100"))
            ->SetAsFloat(Dkostudiebewijsgroepregels::Score100(dataSet.FieldByName(S("DKS_PERCENTAGE"))->AsFloat()));
    };
    FRijen->AfterScroll = [this](TDataSet&) { UpdateActies(); };

    FScholen = Basescreens::NewReadOnlyDataSet(*this, S(cScholenProvider), S("CDSSelectSchool"));
    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljarenProvider), S("CDSSelectSchooljaar"));
    FVestigingen =
        Basescreens::NewReadOnlyDataSet(*this, S(cVestigingenProvider), S("CDSSelectVestigingsplaats"));
    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlasProvider), S("CDSSelectKlas"));
    FAttesten = Basescreens::NewReadOnlyDataSet(*this, S(cAttestProvider), S("CDSSelectAttest"));
    FOpties = Basescreens::NewReadOnlyDataSet(*this, S(cOptieProvider), S("CDSSelectOptie"));
    // The code lists get no parameters in this form, so Ophalen opens them once and leaves them
    // open, unlike the lists that depend on institution or year.
    FLeerjaar = CodeLijst("CDSSelectLeerjaar", "KGLJ");
    FSectie = CodeLijst("CDSSelectSectie", "DKSC");
    FDomein = CodeLijst("CDSSelectDomein", "DKDO");
    FGraad = CodeLijst("CDSSelectGraad", "DKGR");

    AddReportDef(S(cRapport), S(StandaardFormulier), true);
    SetSaveOnPrint(true);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    MaakActies([this] { Afdrukken(); }, [this] { Leegmaken(); }, [this] { Selecteren(true); },
               [this] { Selecteren(false); });
    QToolBar* bar = Werkbalk("TBStudiebewijzen", FAOphalen, "BOphalen");

    auto* boven = new QWidget(this);
    auto* bovenRij = new QHBoxLayout(boven);
    auto* keuze = new QWidget(boven);
    auto* form = new QFormLayout(keuze);
    FLEInstelling = NieuweLookup("LEInstelling", FScholen, "IS_ID", "IS_CODE");
    form->addRow(S("&Instelling"), FLEInstelling);
    FLESchooljaar = NieuweLookup("LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    FLEVestiging = NieuweLookup("LEVestiging", FVestigingen, "VP_ID", "VP_NAAM");
    form->addRow(S("Ves&tiging"), FLEVestiging);
    FLEKlas = NieuweLookup("LEKlas", FKlassen, "KL_ID", "KL_CODE");
    form->addRow(S("&Klas"), FLEKlas);

    auto* filter = new QGroupBox(S("Filteren op"), boven);
    auto* rooster = new QGridLayout(filter);
    FELeerjaar = NieuweLookup("ELeerjaar", FLeerjaar, "P_ID", "P_CODE");
    FEOptie = NieuweLookup("EOptie", FOpties, "P_ID", "P_CODE");
    FEStudiebewijs = NieuweLookup("EStudiebewijs", FAttesten, "AT_ID", "AT_CODE");
    FEDomein = NieuweLookup("EDomein", FDomein, "P_ID", "P_OMSCHRIJVING");
    FESectie = NieuweLookup("ESectie", FSectie, "P_ID", "P_CODE");
    FEGraad = NieuweLookup("EGraad", FGraad, "P_ID", "P_CODE");
    FilterRooster(filter, rooster,
                  {{"&Leerjaar", FELeerjaar},
                   {"&Optie", FEOptie},
                   {"S&tudiebewijs", FEStudiebewijs},
                   {"&Domein", FEDomein},
                   {"Se&ctie", FESectie},
                   {"&Graad", FEGraad}},
                  3, [this] { PasFilterToe(); });
    // Set after FilterRooster has received the common handler, so the domain look-up ends up with
    // this one. DomeinGekozen finishes in PasFilterToe, so the rows are still filtered.
    FEDomein->OnChange = [this] { DomeinGekozen(); };
    FCBDefinitief = Named<QCheckBox>(S("CBDefinitief"), S("Definitieve studiebewijzen"), filter);
    // Set before the toggled signal is connected, so the starting state does not run VinkGewijzigd
    // while the second check box does not exist yet.
    FCBDefinitief->setChecked(true);
    FCBVoorlopig = Named<QCheckBox>(S("CBVoorlopig"), S("Voorlopige studiebewijzen"), filter);
    rooster->addWidget(FCBDefinitief, 2, 0, 1, 3);
    rooster->addWidget(FCBVoorlopig, 2, 3, 1, 3);
    connect(FCBDefinitief, &QCheckBox::toggled, this, [this](bool) { VinkGewijzigd(FCBDefinitief); });
    connect(FCBVoorlopig, &QCheckBox::toggled, this, [this](bool) { VinkGewijzigd(FCBVoorlopig); });
    bovenRij->addWidget(keuze);
    bovenRij->addWidget(filter, 1);

    Indeling(bar, boven);

    // A change runs down a chain: institution, then year, then location. The class is the end of
    // it and has nothing below it to reload.
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    FLESchooljaar->OnChange = [this] { SchooljaarGekozen(); };
    FLEVestiging->OnChange = [this] { VestigingGekozen(); };
    FLEKlas->OnChange = [this] { UpdateActies(); };
    // Preselects the working year as soon as the list of years opens. A negative id, or a year
    // that is not in the list, leaves the look-up as it was.
    FSchooljaren->AfterOpen = [this](TDataSet&) {
        const int jaar = Adminprefs::WerkJaarID();
        if (jaar >= 0 && FSchooljaren->Locate(S("SJ_ID"), jaar))
            FLESchooljaar->SetLookupID(jaar);
    };
    ZetVergrendeld(false);
    UpdateActies();
}

// The master is bound before the years are opened: opening them can set the year look-up, and its
// handler asks for InstellingID(), which goes through FMaster.
void TDKOStudiebewijzenAfdrukkenForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster.Bind(*this, master);
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    TDKOStudiebewijsBasisForm::DoSetMasterBrowser(master);
    UpdateActies();
}

// Not stored in the form: each call asks FMaster again with the look-up as input. A negative
// result counts as no institution in Ophalen and UpdateActies.
int TDKOStudiebewijzenAfdrukkenForm::InstellingID() const { return FMaster.InstellingID(*FLEInstelling); }

int TDKOStudiebewijzenAfdrukkenForm::SchoolID() const { return FMaster.SchoolID(*FLEInstelling); }

// Reloads the locations of the institution and passes on to the year step, which reloads the
// classes and in turn ends in the location step.
void TDKOStudiebewijzenAfdrukkenForm::InstellingGekozen()
{
    FVestigingen->Close();
    FVestigingen->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FVestigingen->Open();
    // Emptied quietly, because its handler would filter and search the classes of the previous
    // institution, which are reloaded only in the next call.
    StilZetten(FLEVestiging, -1);
    SchooljaarGekozen();
}

// Classes hang on both institution and year, so this runs for a change of either one. The old
// class is dropped, as its id belongs to the previous list.
void TDKOStudiebewijzenAfdrukkenForm::SchooljaarGekozen()
{
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FKlassen->ParamByName(S("SJ_ID"))->SetAsInteger(int(FLESchooljaar->GetLookupID()));
    FKlassen->Open();
    StilZetten(FLEKlas, -1);
    VestigingGekozen();
}

void TDKOStudiebewijzenAfdrukkenForm::VestigingGekozen()
{
    // The classes of the chosen location.
    if (FKlassen->Active())
        FKlassen->MaybeApplyFilter(ID(FLEVestiging) >= 0
                                       ? S("kl_vestigingsplaats_fk=%1").arg(ID(FLEVestiging))
                                       : QString());
    // A class that is still in the narrowed list stays chosen; one from another location is
    // emptied. With location 12 the filter reads kl_vestigingsplaats_fk=12, and without a location
    // it is an empty string, which leaves all the classes in.
    if (FLEKlas->GetLookupID() >= 0 && !FKlassen->Locate(S("KL_ID"), FLEKlas->GetLookupID()))
        StilZetten(FLEKlas, -1);
    UpdateActies();
}

// Narrows the list behind the option look-up first and then the rows themselves, since the domain
// is also one of the terms of RijFilter.
void TDKOStudiebewijzenAfdrukkenForm::DomeinGekozen()
{
    // The options of the chosen domain.
    if (FOpties->Active())
        FOpties->MaybeApplyFilter(ID(FEDomein) >= 0 ? S("DOMEIN_ID=%1").arg(ID(FEDomein)) : QString());
    PasFilterToe();
}

// Unticking the last ticked box ticks the other one: with just Definitief on, switching it off
// turns Voorlopig on. That setChecked calls this method again for the other box, which is then
// checked, so the nesting stops after one level.
void TDKOStudiebewijzenAfdrukkenForm::VinkGewijzigd(QCheckBox* vink)
{
    // One of the two stays checked.
    if (!vink->isChecked()) {
        QCheckBox* ander = vink == FCBDefinitief ? FCBVoorlopig : FCBDefinitief;
        if (!ander->isChecked())
            ander->setChecked(true);
    }
    PasFilterToe();
}

// Look-ups left empty go in as -1. The grade is passed apart from the other pairs, after the
// states of the two check boxes, because AfdrukFilter takes it as a separate argument.
QString TDKOStudiebewijzenAfdrukkenForm::RijFilter() const
{
    return Dkostudiebewijsgroepregels::AfdrukFilter({{S("AG_LEERJAAR_FKP"), ID(FELeerjaar)},
                                                     {S("DKS_OPTIEID"), ID(FEOptie)},
                                                     {S("DKS_ATTEST_FK"), ID(FEStudiebewijs)},
                                                     {S("AG_DKOSECTIE_FKP"), ID(FESectie)},
                                                     {S("AG_DKODOMEIN_FKP"), ID(FEDomein)}},
                                                    FCBDefinitief->isChecked(), FCBVoorlopig->isChecked(),
                                                    {S("AG_DKOGRAAD_FKP"), ID(FEGraad)});
}

// Filter look-ups may change while no rows are open; the filter is then left for RijenGeopend,
// which calls this method when rows arrive.
void TDKOStudiebewijzenAfdrukkenForm::PasFilterToe()
{
    if (FRijen->Active())
        FRijen->MaybeApplyFilter(RijFilter());
    UpdateActies();
}

// The two halves are opposites: either the query choices can be changed or the filters can.
// Printing reads institution and year from the look-ups at that moment, so they must stay equal to
// what the rows were fetched with.
void TDKOStudiebewijzenAfdrukkenForm::ZetVergrendeld(bool vergrendeld)
{
    for (TQumoLookupEdit* keuze : {FLEInstelling, FLESchooljaar, FLEVestiging, FLEKlas})
        keuze->setEnabled(!vergrendeld);
    for (TQumoLookupEdit* filter : {FELeerjaar, FEOptie, FEStudiebewijs, FEDomein, FESectie, FEGraad})
        filter->setEnabled(vergrendeld);
    FCBDefinitief->setEnabled(vergrendeld);
    FCBVoorlopig->setEnabled(vergrendeld);
}

// Loads the lists for the filters, then the rows. Institution and year are required; location and
// class may stay empty.
void TDKOStudiebewijzenAfdrukkenForm::Ophalen()
{
    if (InstellingID() < 0 || FLESchooljaar->GetLookupID() < 0)
        return;
    TCursorGuard cursor;
    FAttesten->Close();
    FAttesten->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FAttesten->Open();
    // Moves the list of years to the chosen row, because both dates below are read from its
    // current record. If the year is not found, the method stops before the row query is touched.
    if (!FSchooljaren->Locate(S("SJ_ID"), FLESchooljaar->GetLookupID()))
        return;
    const QVariant van = FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->Value();
    const QVariant tot = FSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->Value();
    FOpties->Close();
    FOpties->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    // The options are asked for as of the first date of the chosen year, the same value that opens
    // the date range of the rows.
    FOpties->ParamByName(S("Werkdatum"))->SetValue(van);
    FOpties->Open();
    for (TQumoClientDataSet* codes : {FLeerjaar, FSectie, FDomein, FGraad})
        if (!codes->Active())
            codes->Open();
    FRijen->Close();
    FRijen->ParamByName(S("SC_ID"))->SetAsInteger(SchoolID());
    FRijen->ParamByName(S("datumvanaf"))->SetValue(van);
    FRijen->ParamByName(S("datumtot"))->SetValue(tot);
    // No choice is sent as -1, for the location as well as for the class below.
    FRijen->ParamByName(S("vp_id"))->SetAsInteger(int(ID(FLEVestiging)));
    FRijen->ParamByName(S("kl_id"))->SetAsInteger(int(ID(FLEKlas)));
    FRijen->Open();
    FRijen->First();
    // With an empty result the choices stay open and Ophalen stays enabled, so the user can change
    // them and fetch again without clearing first.
    if (!FRijen->IsEmpty()) {
        ZetVergrendeld(true);
        Basescreens::SwitchAction(FBHoofd, FAAfdrukken);
    }
    UpdateActies();
}

// Ticks or unticks the rows that pass the current filter; rows filtered out keep their tick. An
// unticked row gets "-" and not an empty value.
void TDKOStudiebewijzenAfdrukkenForm::Selecteren(bool aan)
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    const TDataSetPlaats plaats(FRijen);
    // The tick is not among the fields named in RijFilter, so posting it does not make a row drop
    // out of the filter halfway through the walk.
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        FRijen->Edit();
        FRijen->FieldByName(S("SELECTED"))->SetAsString(aan ? S("+") : S("-"));
        FRijen->Post();
    }
}

void TDKOStudiebewijzenAfdrukkenForm::Afdrukken()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    // A tick just set in the grid may still be in an open edit; posting it makes it count for the
    // print run.
    if (FRijen->State() != dsBrowse)
        FRijen->Post();
    // Every selected certificate straight to the default printer.
    AangevinktenAfdrukken(S(cRapport), "SELECTED", false);
}

// Goes back to the state before Ophalen. Institution, year, location, class and the two check
// boxes keep their values, so the same fetch can be repeated at once.
void TDKOStudiebewijzenAfdrukkenForm::Leegmaken()
{
    FRijen->Close();
    ZetVergrendeld(false);
    for (TQumoLookupEdit* filter : {FELeerjaar, FEOptie, FEStudiebewijs, FEDomein, FESectie, FEGraad})
        StilZetten(filter, -1);
    // The domain was emptied quietly, so DomeinGekozen did not run and its filter on the options
    // has to be taken off here.
    if (FOpties->Active())
        FOpties->MaybeApplyFilter(QString());
    Basescreens::SwitchAction(FBHoofd, FAOphalen);
    UpdateActies();
}

// Prepares the fields of a freshly opened row set and finishes by applying the filter that is set
// at that moment.
void TDKOStudiebewijzenAfdrukkenForm::RijenGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"SELECTED", "?"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                              {"DKS_OPTIE", "Optie"},
                              {"DKS_LEERJAAR", "Leerjaar"},
                              {"DKS_VOORLOPIG", "Voorlopig"},
                              {"DKS_BEHAALDOP", "Behaald op"},
                              {"AT_NAAMOFFICIEEL", "Studiebewijs"},
                              {"DKS_ATTEST_FK", "Attest ID"},
                              {"DKS_FLAGS", "Studiebewijs vlaggen"},
                              {"DKS_SCORE100", "Score"}});
    dataSet.HideFields({"DKS_ID", "DKS_ATTEST_FK", "DKS_ADMGROEP_FK", "LL_ID", "IU_ID", "DKS_PERCENTAGE",
                        "LL_NAAMSORT", "LL_VOORNAAMSORT", "OPTIECODE", "DKS_OPTIEID", "AG_LEERJAAR_FKP",
                        "AG_DKOSECTIE_FKP", "AG_DKODOMEIN_FKP", "DKS_FLAGS", "DKS_SCORE100"});
    TField* graad = dataSet.FieldByName(S("AG_DKOGRAAD_FKP"));
    graad->SetDisplayLabel(S("Graad"));
    // Shows the description from the grade list, while the field keeps its id and the row filter
    // can go on comparing ids. A closed list, a null or an unknown id shows as empty text.
    graad->OnGetText = [this](TField& field, QString& text, bool) {
        const QVariant gevonden = FGraad->Active() && !field.IsNull()
                                      ? FGraad->Lookup(S("P_ID"), field.Value(), S("P_OMSCHRIJVING"))
                                      : QVariant();
        text = gevonden.isValid() ? gevonden.toString() : QString();
    };
    dataSet.FieldByName(S("DKS_BEHAALDOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Leaves the tick as the one field the user can change. The comparison ignores case, so the
    // spelling in which the provider delivers the name does not matter.
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName().compare(S("SELECTED"), Qt::CaseInsensitive) != 0);
    PasFilterToe();
}

void TDKOStudiebewijzenAfdrukkenForm::UpdateActies()
{
    const bool open = FRijen->Active();
    const bool rijen = open && !FRijen->IsEmpty();
    // Tests for rows and not for an open set: after an empty result the set is open, yet fetching
    // again must remain possible.
    FAOphalen->setEnabled(!rijen && InstellingID() >= 0 && FLESchooljaar->GetLookupID() >= 0);
    ZetLijstActies(open, rijen);
}

// Picks the template by the certificate type of the current row, with StandaardFormulier as the
// fallback. Another report, or a form without rows, keeps the name the base class gives.
QString TDKOStudiebewijzenAfdrukkenForm::GetReportFileName(const QString& reportName)
{
    QString fileName = TDKOStudiebewijsBasisForm::GetReportFileName(reportName);
    if (reportName == S(cRapport) && FRijen->Active() && !FRijen->IsEmpty()) {
        // A current row that is not ticked yields an empty name instead of a template.
        if (FRijen->FieldByName(S("SELECTED"))->AsString() != S("+"))
            return {};
        fileName = AttestFormulier("DKS_ATTEST_FK", S(StandaardFormulier));
    }
    return fileName;
}

// Each row here is an awarded certificate, so its own DKS_ID identifies what is printed. The base
// class adds its parameters after these.
void TDKOStudiebewijzenAfdrukkenForm::DoOnGetPrintParams(QStringList& params)
{
    StudiebewijsParams(params, "DKS_ID", InstellingID(), SchoolID(), FLESchooljaar->GetLookupID());
    TDKOStudiebewijsBasisForm::DoOnGetPrintParams(params);
}
