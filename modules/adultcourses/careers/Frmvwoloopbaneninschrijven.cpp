/*
 * Works in two phases that share one main button. Fetching opens the career lines and classes for
 * the chosen institution and school year and locks those two choices; executing writes the status
 * and date into the ticked lines and sends them to the server as one batch. FOpgehaald holds the
 * phase: HoofdActie picks the step by it and UpdateControls decides by it when the button is
 * enabled. In between, the class and module variant narrow the list through a filter on
 * FLoopbanen, so ticking and executing walk the lines that pass it. Leegmaken closes the data and
 * returns to the first phase.
 */
#include "Frmvwoloopbaneninschrijven.h"

#include "Adminprefs.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoklashulpregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cKlassenProvider = "DSPBrowseVWOKlasInPeriode";
constexpr auto cModuleVariantenProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cLoopbanenProvider = "DSPVWOLoopbaanInschrijven";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cStatusType = "VWPS";
constexpr auto cIngeschreven = "INGESCHREVEN";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cUitvoeren = "&Uitvoeren";
// The tick is a text field of the career lines: "+" means ticked, and Uitvoeren skips a line with
// any other content. The dataset and the grid must name the same field as their check field.
constexpr auto cTick = "VL_SELECTED";

} // namespace

TVWOLoopbanenInschrijvenForm::TVWOLoopbanenInschrijvenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Status loopbanen naar ingeschreven"));
    SetTabCaption(S("Loopbanen inschrijven"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FModuleVarianten = CreateClientDataSet(S(cModuleVariantenProvider), S("CDSModuleVarianten"));
    FModuleVarianten->SetReadOnly(true);
    FStatussen = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cStatusType)));
    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("VL_ID"));
    FLoopbanen->SetCheckField(S(cTick));
    // The changes go to the server in one batch.
    FLoopbanen->SetAutoCommit(false);
    FLoopbanen->SetChangedByField(S("VL_VERANDERDDOOR"));
    FLoopbanen->SetChangedOnField(S("VL_VERANDERDOP"));
    // Runs again for each fetch, because Ophalen closes and reopens the dataset, so the columns
    // and date formats are set anew before the buttons are judged on the new lines.
    FLoopbanen->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{cTick, "Omzetten"},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"VL_VAN", "Loopbaan van"},
                           {"VL_TOT", "Loopbaan tot"},
                           {"VWK_CODE", "Code klas"},
                           {"VWK_OMSCHRIJVING", "Klas"},
                           {"VO_OMSCHRIJVING", "Opleiding"},
                           {"VOM_OMSCHRIJVING", "Module"},
                           {"VTA_NAAM", "Tarief"},
                           {"TV_OMSCHRIJVING", "Toelatingsvoorwaarde"},
                           {"VB_OMSCHRIJVING", "Verificatiebeslissing"},
                           {"VM_OMSCHRIJVING", "Verificatiemotivering"}});
        for (const char* veld : {"VL_VAN", "VL_TOT"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateControls();
    };
    FLoopbanen->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FDSLoopbanen = CreateDataSource(FLoopbanen);
    SetMainDataSource(FDSLoopbanen);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});

    FLUInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FLUInstelling->OnChange = [this] { UpdateControls(); };
    FLUSchooljaar = Named<TQumoLookupEdit>(S("LUSchooljaar"), this);
    FLUSchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLUSchooljaar->OnChange = [this] { UpdateControls(); };
    FLUKlas = Named<TQumoLookupEdit>(S("LUKlas"), this);
    FLUKlas->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLUKlas->OnChange = [this] { KlasGekozen(); };
    FLUModuleVariant = Named<TQumoLookupEdit>(S("LUModuleVariant"), this);
    FLUModuleVariant->SetLookupDataSet(FModuleVarianten, S("IMV_ID"), S("VOM_OMSCHRIJVING"));
    // The filter goes first, because UpdateControls then judges the buttons on the lines that are
    // left.
    FLUModuleVariant->OnChange = [this] {
        Filteren();
        UpdateControls();
    };
    FDEInschrijving = Basescreens::DateBox(this, S("DEInschrijving"));
    connect(FDEInschrijving, &QLineEdit::textChanged, this, [this] { UpdateControls(); });

    auto* layout = new QVBoxLayout(this);
    auto* boven = new QFormLayout();
    const auto rij = [this, boven](const char* tekst, QWidget* veld) {
        auto* l = Buddylabel::Label(S(tekst), veld, this);
        boven->addRow(l, veld);
    };
    rij("&Instelling", FLUInstelling);
    rij("&Schooljaar", FLUSchooljaar);
    rij("&Klas", FLUKlas);
    rij("&Ing modulevariant", FLUModuleVariant);
    rij("&Datum inschrijving", FDEInschrijving);
    layout->addLayout(boven);
    FGrid = Named<TQumoDBgrid>(S("GRLoopbanen"), this);
    FGrid->SetDataSource(FDSLoopbanen);
    FGrid->SetCheckField(S(cTick));
    // Sorting on a name goes through a companion field: LL_NAAM becomes LL_NAAMSORT and
    // LL_VOORNAAM becomes LL_VOORNAAMSORT. Other columns sort on their own field.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld == QLatin1String("LL_NAAM") || veld == QLatin1String("LL_VOORNAAM"))
            veld += S("SORT");
    };
    layout->addWidget(FGrid, 1);
    auto* knoppen = new QHBoxLayout();
    FBHoofd = Named<QPushButton>(S("BHoofd"), S(cOphalen), this);
    connect(FBHoofd, &QPushButton::clicked, this, Guarded([this] { HoofdActie(); }));
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("Lee&gmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    FBAlles = Named<QPushButton>(S("BAlles"), S("Selecteer &alles"), this);
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    FBNiets = Named<QPushButton>(S("BNiets"), S("Selecteer &niets"), this);
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    for (QPushButton* b : {FBHoofd, FBLeegmaken, FBAlles, FBNiets})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    // Has to stay at the end: it sets the lookups, the date box and the text of FBHoofd, and
    // through UpdateControls it reaches the tick buttons, so all of these must exist by now.
    Leegmaken();
}

void TVWOLoopbanenInschrijvenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Closing first makes the years be read again when the form gets another master. They must be
    // open before the loop below can search them.
    FSchooljaren->Close();
    FSchooljaren->Open();
    Frmbrowsevwoklashulpschermen::KiesInstellingVanLijst(*FInstellingen, *FLUInstelling, master);
    // The year whose code starts with the work year.
    const QString werkjaar = QString::number(Adminprefs::WerkJaar());
    // The first match wins: with work year 2024, the first code beginning with "2024" is chosen.
    // Without a match the year keeps its present value and the user has to pick one.
    for (FSchooljaren->First(); !FSchooljaren->Eof(); FSchooljaren->Next())
        if (FSchooljaren->FieldByName(S("SJ_CODE"))->AsString().startsWith(werkjaar)) {
            FLUSchooljaar->SetLookupID(FSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
            break;
        }
    UpdateControls();
}

bool TVWOLoopbanenInschrijvenForm::LijnenGetoond() const { return FLoopbanen->Active() && !FLoopbanen->IsEmpty(); }

// Gives the end date IMV_TOT of the chosen module variant, or an invalid QDate when none is
// chosen, the list is closed or the id is not in it. Locate moves the current row of
// FModuleVarianten, so do not call this while walking that dataset.
QDate TVWOLoopbanenInschrijvenForm::ModuleTot() const
{
    const qint64 id = FLUModuleVariant->GetLookupID();
    if (id <= 0 || !FModuleVarianten->Active() || !FModuleVarianten->Locate(S("IMV_ID"), id))
        return {};
    return FModuleVarianten->FieldByName(S("IMV_TOT"))->AsDate();
}

void TVWOLoopbanenInschrijvenForm::UpdateControls()
{
    // The lookups and the date box get their change handlers before the main button is made, so a
    // change during construction can arrive here while FBHoofd is still null.
    if (!FBHoofd)
        return;
    // After fetching, the button follows the same InschrijvenMag test that Uitvoeren repeats;
    // change the two calls together. Before fetching, an institution and a school year are enough.
    if (FOpgehaald)
        FBHoofd->setEnabled(Vwoklashulpregels::InschrijvenMag(LijnenGetoond(), int(FLUKlas->GetLookupID()),
                                                              int(FLUModuleVariant->GetLookupID()),
                                                              FDEInschrijving->Date(), ModuleTot()));
    else
        FBHoofd->setEnabled(FLUInstelling->GetLookupID() > 0 && FLUSchooljaar->GetLookupID() > 0);
    FBAlles->setEnabled(LijnenGetoond());
    FBNiets->setEnabled(LijnenGetoond());
}

void TVWOLoopbanenInschrijvenForm::HoofdActie()
{
    if (FOpgehaald)
        Uitvoeren();
    else
        Ophalen();
}

void TVWOLoopbanenInschrijvenForm::Ophalen()
{
    const int instelling = int(FLUInstelling->GetLookupID());
    const int jaar = Dbchecks::GetSchooljaarFromID(FSchooljaren, int(FLUSchooljaar->GetLookupID()));
    // A negative year means that the chosen id gave no school year. Stopping here leaves the
    // datasets and the phase untouched.
    if (instelling <= 0 || jaar < 0)
        Qumoutils::RaiseClientError(S("Kies eerst een instelling en een schooljaar."));
    const auto [van, tot] = Vwoklashulpregels::InschrijvingsPeriode(jaar);
    FLoopbanen->Close();
    // The parameters must be fetched before ParamByName can find them, and filled before Open
    // sends them.
    FLoopbanen->FetchParams();
    FLoopbanen->ParamByName(S("is_id"))->SetAsInteger(instelling);
    FLoopbanen->ParamByName(S("vwk_van"))->SetAsDate(van);
    FLoopbanen->ParamByName(S("vwk_tot"))->SetAsDate(tot);
    FLoopbanen->Open();
    // The classes get the same institution and the same period as the career lines, so the class
    // filter offers choices that fit the fetched list.
    FKlassen->Close();
    FKlassen->FetchParams();
    FKlassen->ParamByName(S("is_id"))->SetAsInteger(instelling);
    FKlassen->ParamByName(S("begindatum"))->SetAsDate(van);
    FKlassen->ParamByName(S("einddatum"))->SetAsDate(tot);
    FKlassen->Open();
    FOpgehaald = true;
    // The fetched lines belong to this institution and year, so both stay locked until Leegmaken;
    // otherwise the screen could show a choice that differs from the data.
    FLUInstelling->SetReadOnly(true);
    FLUSchooljaar->SetReadOnly(true);
    FLUKlas->SetReadOnly(false);
    FLUModuleVariant->SetReadOnly(false);
    FDEInschrijving->setReadOnly(false);
    FBHoofd->setText(S(cUitvoeren));
    UpdateControls();
}

// Reloads the module variants for the new class. With no class chosen the variant list stays
// closed.
void TVWOLoopbanenInschrijvenForm::KlasGekozen()
{
    const qint64 klas = FLUKlas->GetLookupID();
    FModuleVarianten->Close();
    if (klas > 0) {
        FModuleVarianten->FetchParams();
        FModuleVarianten->ParamByName(S("vwk_id"))->SetAsInteger(int(klas));
        FModuleVarianten->Open();
    }
    // The old variant belongs to the previous class and must go before Filteren runs, since a
    // chosen variant takes precedence there over the class.
    FLUModuleVariant->SetLookupID(-1);
    Filteren();
    UpdateControls();
}

void TVWOLoopbanenInschrijvenForm::Filteren()
{
    if (!FLoopbanen->Active())
        return;
    const qint64 module = FLUModuleVariant->GetLookupID();
    const qint64 klas = FLUKlas->GetLookupID();
    // The variant is the narrower choice and replaces the class condition. Variant 12 in class 5
    // gives "(VL_INGVWOMODULEVARIANT_FK = 12)"; class 5 alone gives "(VWK_ID = 5)"; with neither,
    // the filter is emptied and switched off.
    if (module > 0)
        FLoopbanen->SetFilter(S("(VL_INGVWOMODULEVARIANT_FK = %1)").arg(module));
    else if (klas > 0)
        FLoopbanen->SetFilter(S("(VWK_ID = %1)").arg(klas));
    else
        FLoopbanen->SetFilter(QString());
    FLoopbanen->SetFiltered(module > 0 || klas > 0);
}

void TVWOLoopbanenInschrijvenForm::SelecteerAlles(bool aan)
{
    if (!LijnenGetoond())
        return;
    // Each line is posted on its own, but with automatic commit off this stays local until
    // Uitvoeren applies the batch. The tick is not part of the filter, so changing it does not
    // drop a line from the walk.
    for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next()) {
        FLoopbanen->Edit();
        FLoopbanen->FieldByName(S(cTick))->SetAsString(S(aan ? "+" : "-"));
        FLoopbanen->Post();
    }
    FLoopbanen->First();
}

void TVWOLoopbanenInschrijvenForm::Uitvoeren()
{
    const QDate datum = FDEInschrijving->Date();
    // Tested again because this method is public and can be called without the button, whose
    // enabled state is the other gate.
    if (!Vwoklashulpregels::InschrijvenMag(LijnenGetoond(), int(FLUKlas->GetLookupID()),
                                           int(FLUModuleVariant->GetLookupID()), datum, ModuleTot()))
        return;
    // The status id is looked up by its code before a line is touched, so a missing status stops
    // the action with the list unchanged.
    const qint64 status = FStatussen->IDFromCode(S(cIngeschreven));
    if (status <= 0)
        Qumoutils::RaiseClientError(S("De plaatsingsstatus \"INGESCHREVEN\" bestaat niet."));
    // A tick the user has just set may still be in an open edit; posting it makes the loop below
    // see it.
    if (FLoopbanen->State() == dsEdit)
        FLoopbanen->Post();
    for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next()) {
        if (FLoopbanen->FieldByName(S(cTick))->AsString() != QLatin1String("+"))
            continue;
        FLoopbanen->Edit();
        FLoopbanen->FieldByName(S("VL_PLAATSINGSSTATUS_FK"))->SetValue(status);
        FLoopbanen->FieldByName(S("VL_INSCHRIJVINGSDATUM"))->SetAsDate(datum);
        FLoopbanen->Post();
    }
    // The -1 sets no limit on errors, so a refused line does not stop the rest. The result is the
    // number of refused lines.
    const int geweigerd = FLoopbanen->ApplyUpdates(-1);
    if (geweigerd > 0) {
        QStringList fouten;
        for (const TApplyError& fout : FLoopbanen->LastApplyErrors())
            fouten << fout.Message;
        // The count covers lines, the text covers distinct reasons: three refusals, two with the
        // same message, show 3 and two messages.
        fouten.removeDuplicates();
        Qumodlg::MessageDlg(S("%1 loopba(a)n(en) werden niet aangepast:\r\n%2").arg(geweigerd).arg(fouten.join(S("\r\n"))),
                            mtError, {mbOK});
    }
    // Runs after refusals too, so refused lines are not kept for another try; the user has to
    // fetch again.
    Leegmaken();
}

void TVWOLoopbanenInschrijvenForm::Leegmaken()
{
    // Closing also drops ticks and changes that were not sent. FOpgehaald must be false before the
    // final UpdateControls, which would otherwise judge the button by the rule of the second
    // phase.
    FLoopbanen->Close();
    FKlassen->Close();
    FModuleVarianten->Close();
    FLUKlas->SetLookupID(-1);
    FLUModuleVariant->SetLookupID(-1);
    FDEInschrijving->SetDate(QDate());
    FLUKlas->SetReadOnly(true);
    FLUModuleVariant->SetReadOnly(true);
    FDEInschrijving->setReadOnly(true);
    FLUInstelling->SetReadOnly(false);
    FLUSchooljaar->SetReadOnly(false);
    FOpgehaald = false;
    FBHoofd->setText(S(cOphalen));
    UpdateControls();
}
