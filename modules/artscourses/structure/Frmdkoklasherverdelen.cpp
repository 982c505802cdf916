/*
 * Moves ticked pupils from one class of an institution to another by handing their DKV_ID values
 * to a server job. The user works down a chain: the institution allows fetching the classes, the
 * source class allows fetching its pupils, and ticks plus a target class allow the move. FISID,
 * FVanKlas and FNaarKlas hold the choices, and a change higher up the chain closes or clears what
 * depended on it. UpdateActions turns that state into enabled buttons, so code that changes a
 * choice, a tick or an open dataset has to be followed by a call to it.
 */
#include "Frmdkoklasherverdelen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoklasoverdrachtregels.h"
#include "Dkonaamsortering.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cKlassenProvider = "DSPBrowseDKOKlassen";
constexpr auto cLeerlingenProvider = "DSPDKOKlassikaalInschrijvenLeerlingen";
// Tick column of the pupils: "+" marks a chosen row. Dataset, grid, counting and the job data all
// go by this one field.
constexpr auto cTick = "DKB_SELECTED";

// The classes of the look-ups: code, description and teacher.
void KlassenVelden(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"}, {"PS_NAAM", "Leerkracht"},
                              {"PS_VOORNAAM", "Voornaam"}, {"DKLG_CODE", "Code klassengroep"}});
    dataSet.HideFields({"VP_CODE", "KL_ID", "KL_DKOFLAGS", "IV_CODE", "IV_NAAMGEBRUIKER", "LK_CODE", "DKLG_CODE",
                        "KL_SELECTED"});
}

} // namespace

// Builds datasets, look-ups, actions and grid without opening a dataset. The handlers are attached
// here, before the first opening, so that opening the pupils already finds its calculated fields
// and captions in place.
TDKOKlasHerverdelenForm::TDKOKlasHerverdelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO klas herverdelen"));
    SetTabCaption(S("Klas herverdelen"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerlingInstellingenForm"));

    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->AfterOpen = KlassenVelden;
    // A second dataset on the same provider gives the target look-up its own row position,
    // independent of the source look-up.
    FNaarKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSNaarKlassen"));
    FNaarKlassen->AfterOpen = KlassenVelden;

    // Creates the five code lists up front; BerekenVelden later gets these same objects back by
    // their type name.
    for (const char* type : {"KGLJ", "DKGR", "DKOA", "DKOO", "DKSC"})
        Codes(type);
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetIDField(S("DKB_ID"));
    FLeerlingen->SetAutoCommit(false);
    FLeerlingen->SetCheckField(S(cTick));
    // Text fields filled on the client by BerekenVelden. The provider delivers only the AG_..._FKP
    // ids they are derived from.
    for (const char* veld : {"AGLEERJAARGRAAD", "AGGRAAD", "AGLEERJAAR", "AGOPTIE", "AGOPTIEONDERVERDELING", "AGSECTIE"})
        FLeerlingen->AddCalcField(S(veld), TFieldType::ftString, 20);
    FLeerlingen->OnCalcFields = [this](TDataSet& dataSet) { BerekenVelden(dataSet); };
    FLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKB_SELECTED", "Herverdelen"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"AG_CODE", "Adm. groep"},
                                  {"AG_OMSCHRIJVING", "Omschrijving adm. groep"},
                                  {"AGLEERJAARGRAAD", "Leerjaar/Graad"},
                                  {"AGGRAAD", "Graad"},
                                  {"AGLEERJAAR", "Leerjaar"},
                                  {"AGOPTIE", "Optie"},
                                  {"AGOPTIEONDERVERDELING", "Optieonderverdeling"},
                                  {"AGSECTIE", "Sectie"},
                                  {"DKB_RESULTAAT", "Resultaat"}});
        // Hidden but still needed: the AG_..._FKP ids feed BerekenVelden and DKV_ID is what
        // Herverdelen sends, so these fields must stay in the dataset.
        dataSet.HideFields({"DKB_ID", "IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "AG_ID", "AG_LEERJAAR_FKP",
                            "AG_DKOGRAAD_FKP", "AG_DKOOPTIE_FKP", "AG_DKOOPTIEONDERVERDELING_FKP", "AG_DKOSECTIE_FKP",
                            "DKV_ID"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The grid itself is set editable further down, so this loop is what limits editing to the
        // tick column.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String(cTick));
        dataSet.FieldByName(S(cTick))->OnChange = [this](TField&) { UpdateActions(); };
        UpdateActions();
    };
    // Closing empties the selection and makes fetching possible again, since "Leerlingen ophalen"
    // is enabled only while the pupils are closed.
    FLeerlingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSLeerlingen = CreateDataSource(FLeerlingen);
    SetMainDataSource(FDSLeerlingen);

    auto* keuze = new QWidget(this);
    // This look-up gets no list here; DoSetMasterBrowser passes it to InitInstellingLookup.
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    FLEVanKlas = Schermdelen::Keuze(keuze, "LEVanKlas", FKlassen, "KL_ID", "KL_CODE");
    FLEVanKlas->SetSearchTitle(S("Van klas"));
    // Closing the pupils keeps the list from showing rows of the previous class under the new
    // choice. Herverdelen relies on this: while pupils are open, they belong to FVanKlas.
    FLEVanKlas->OnChange = [this] {
        RunUserAction([this] {
            FVanKlas = int(FLEVanKlas->GetLookupID());
            FLeerlingen->Close();
            UpdateActions();
        });
    };
    FLENaarKlas = Schermdelen::Keuze(keuze, "LENaarKlas", FNaarKlassen, "KL_ID", "KL_CODE");
    FLENaarKlas->SetSearchTitle(S("Naar klas"));
    // The pupils stay open here, because the target class has no influence on which rows are
    // listed; ticks survive a change of target.
    FLENaarKlas->OnChange = [this] {
        RunUserAction([this] {
            FNaarKlas = int(FLENaarKlas->GetLookupID());
            UpdateActions();
        });
    };
    auto* velden = new QFormLayout(keuze);
    velden->addRow(S("&Instelling"), FLEInstelling);
    velden->addRow(S("Van &Klas"), FLEVanKlas);
    velden->addRow(S("Naar kla&s"), FLENaarKlas);

    FAKlassenOphalen = Basescreens::NewAction(this, S("Kl&assen ophalen"), S("AKlassenOphalen"), [this] { KlassenOphalen(); });
    FALeerlingenOphalen =
        Basescreens::NewAction(this, S("Leerlingen &ophalen"), S("ALeerlingenOphalen"), [this] { LeerlingenOphalen(); });
    FAHerverdelen = Basescreens::NewAction(this, S("He&rverdelen"), S("AHerverdelen"), [this] { Herverdelen(); });
    FASelAlles = Basescreens::NewAction(this, S("Selecteer A&lles"), S("ASelAlles"), [this] {
        FLeerlingen->SetSelectedField(S(cTick), true);
        UpdateActions();
    });
    FASelNiets = Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelNiets"), [this] {
        FLeerlingen->SetSelectedField(S(cTick), false);
        UpdateActions();
    });
    FASelAlles->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelNiets->setIcon(Basescreens::AdminIcon(abmSelectNone));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FAKlassenOphalen, S("BKlassenOphalen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FALeerlingenOphalen, S("BLeerlingenOphalen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAHerverdelen, S("BHerverdelen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelAlles, S("BSelAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelNiets, S("BSelNiets")));
    knoppen->addStretch(1);

    FGrid = Schermdelen::Grid(this, "DBGLeerlingen", FDSLeerlingen);
    FGrid->SetCheckField(S(cTick));
    FGrid->SetReadOnly(false);
    FGrid->OnGetSortField = Dkonaamsortering::NaamSortering;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    resize(900, 600);
    // Both class look-ups stay disabled until KlassenOphalen has opened their lists for the chosen
    // institution.
    FLEVanKlas->setEnabled(false);
    FLENaarKlas->setEnabled(false);
    UpdateActions();
}

// Returns the list for a type, creating it at the first request and keeping it in FCodes. The form
// adopts the dataset, so callers must not delete the pointer.
TQumoParamClientDataset* TDKOKlasHerverdelenForm::Codes(const char* type)
{
    for (const auto& [naam, lijst] : std::as_const(FCodes))
        if (naam == S(type))
            return lijst;
    auto* lijst = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(type), GetConnection()));
    lijst->SetName(S("CDS") + S(type));
    FCodes.append({S(type), lijst});
    return lijst;
}

// Runs per pupil row and turns the ids of the administrative group into codes. A null id gives an
// empty text.
void TDKOKlasHerverdelenForm::BerekenVelden(TDataSet& dataSet)
{
    const auto code = [&](const char* type, const char* veld) {
        const QVariant id = dataSet.FieldByName(S(veld))->Value();
        return id.isNull() ? QString() : Codes(type)->CodeFromID(id.toLongLong());
    };
    const QString graad = code("DKGR", "AG_DKOGRAAD_FKP");
    const QString leerjaar = code("KGLJ", "AG_LEERJAAR_FKP");
    QString leerjaarGraad;
    // The combined text needs both parts; with either one empty it stays empty. It puts P_EXTRA of
    // the grade before the year code: a P_EXTRA of "L" and a year code "2" would give "L2".
    if (!graad.isEmpty() && !leerjaar.isEmpty()) {
        TQumoParamClientDataset* graden = Codes("DKGR");
        // Locate needs an open list. Testing Active first avoids reopening it for every row.
        if (!graden->Active())
            graden->Open();
        if (graden->Locate(S("P_ID"), dataSet.FieldByName(S("AG_DKOGRAAD_FKP"))->Value()))
            leerjaarGraad = graden->FieldByName(S("P_EXTRA"))->AsString() + leerjaar;
    }
    dataSet.FieldByName(S("AGLEERJAARGRAAD"))->SetAsString(leerjaarGraad);
    dataSet.FieldByName(S("AGGRAAD"))->SetAsString(graad);
    dataSet.FieldByName(S("AGLEERJAAR"))->SetAsString(leerjaar);
    dataSet.FieldByName(S("AGOPTIE"))->SetAsString(code("DKOA", "AG_DKOOPTIE_FKP"));
    dataSet.FieldByName(S("AGOPTIEONDERVERDELING"))->SetAsString(code("DKOO", "AG_DKOOPTIEONDERVERDELING_FKP"));
    dataSet.FieldByName(S("AGSECTIE"))->SetAsString(code("DKSC", "AG_DKOSECTIE_FKP"));
}

// Without a master the look-up is left as it is. Otherwise InstellingChange is called directly, so
// that FISID takes over the initial institution.
void TDKOKlasHerverdelenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master == nullptr)
        return;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    InstellingChange();
}

// Drops everything that belonged to the previous institution. The ids are set to -1 here as well
// as in the look-ups, so the state does not depend on their change handlers; UpdateActions counts
// only ids above 0 as chosen.
void TDKOKlasHerverdelenForm::InstellingChange()
{
    FISID = int(FLEInstelling->GetLookupID());
    FLeerlingen->Close();
    FKlassen->Close();
    FNaarKlassen->Close();
    FLEVanKlas->SetLookupID(-1);
    FLENaarKlas->SetLookupID(-1);
    FVanKlas = -1;
    FNaarKlas = -1;
    FLEVanKlas->setEnabled(false);
    FLENaarKlas->setEnabled(false);
    UpdateActions();
}

void TDKOKlasHerverdelenForm::KlassenOphalen()
{
    // The school year follows the work date, not today's date. Both lists get the same two
    // parameters, set while closed so that the opening uses them.
    const int schooljaar = Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date());
    for (TQumoClientDataSet* klassen : {FKlassen, FNaarKlassen}) {
        klassen->Close();
        klassen->ParamByName(S("IS_ID"))->SetValue(FISID);
        klassen->ParamByName(S("SJ_ID"))->SetValue(schooljaar);
        klassen->Open();
    }
    FLEVanKlas->setEnabled(true);
    FLENaarKlas->setEnabled(true);
    UpdateActions();
}

void TDKOKlasHerverdelenForm::LeerlingenOphalen()
{
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("KL_ID"))->SetValue(FVanKlas);
    FLeerlingen->Open();
    UpdateActions();
}

// Counts by walking through all rows, then returns to the row the user was on. Controls are
// disabled meanwhile so the grid does not scroll along. Ticks "+", empty, "+" give 2; a closed
// dataset gives 0.
int TDKOKlasHerverdelenForm::AantalAangevinkt()
{
    if (!FLeerlingen->Active())
        return 0;
    int aantal = 0;
    const TBookmark plaats = FLeerlingen->GetBookmark();
    FLeerlingen->DisableControls();
    for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next())
        aantal += FLeerlingen->FieldByName(S(cTick))->AsString() == S("+") ? 1 : 0;
    FLeerlingen->GotoBookmark(plaats);
    FLeerlingen->EnableControls();
    return aantal;
}

void TDKOKlasHerverdelenForm::Herverdelen()
{
    // Completes a pending edit first, so that a tick just set is included in the walk below.
    FLeerlingen->CheckBrowseMode();
    QList<int> opties;
    {
        FGrid->setEnabled(false);
        FLeerlingen->DisableControls();
        // Collects the DKV_ID of the ticked rows, not the DKB_ID that identifies a row: ticks on
        // rows with DKV_ID 11 and 14 give the list 11, 14.
        for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next())
            if (FLeerlingen->FieldByName(S(cTick))->AsString() == S("+"))
                opties << FLeerlingen->FieldByName(S("DKV_ID"))->AsInteger();
        FLeerlingen->EnableControls();
        FGrid->setEnabled(true);
    }
    // The pupils are read again also when the job fails.
    const auto verversen = qScopeGuard([this] {
        // Reopening reuses the KL_ID parameter set by LeerlingenOphalen, which still equals
        // FVanKlas. The ids were collected before this, as the reload discards the ticks.
        FLeerlingen->Close();
        FLeerlingen->Open();
        UpdateActions();
    });
    TCursorGuard wacht;
    // HerverdeelData takes the target class first and the source class last.
    ExecuteJob(JobDKOLeerlingVakken, -1,
               CreateJobData(Dkoklasoverdrachtregels::HerverdeelData(FNaarKlas, opties, FVanKlas)));
}

void TDKOKlasHerverdelenForm::UpdateActions()
{
    FAKlassenOphalen->setEnabled(FISID > 0);
    FALeerlingenOphalen->setEnabled(FVanKlas > 0 && !FLeerlingen->Active());
    const bool rijen = FLeerlingen->Active() && !FLeerlingen->IsEmpty();
    FASelAlles->setEnabled(rijen);
    FASelNiets->setEnabled(rijen);
    // The count comes last in the condition, so the walk through the rows happens only when both
    // classes are chosen and there are pupils.
    FAHerverdelen->setEnabled(FVanKlas > 0 && FNaarKlas > 0 && rijen && AantalAangevinkt() > 0);
}

void TDKOKlasHerverdelenForm::DoOnGetPrintParams(QStringList& params)
{
    // The choices go in as they stand, also when none is made: institution 12 with source 40 and
    // no target gives IS_ID=12, SrcID=40, DestID=-1.
    params << S("IS_ID=%1").arg(FISID) << S("SrcID=%1").arg(FVanKlas) << S("DestID=%1").arg(FNaarKlas);
    TQumoDBForm::DoOnGetPrintParams(params);
}
