/*
 * Fetches the web enrolments of one institution and school year, and approves them one row at a
 * time. The screen has two states, list closed and list open, and UpdateActions derives every
 * button and choice from them. The choices are locked while the list is open, so the list on
 * screen and the choices above it agree. Approving relies on that: it changes the current row, may
 * start a job for a register number, then fetches the list again with the same choices.
 */
#include "Frmdkooverzichtwebinschrijvingen.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkonaamsortering.h"
#include "Dkoselectieregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cWebInschrijvingenProvider = "DSPDKOGoedkeurenWebInschrijvingen";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";

} // namespace

TDKOOverzichtWebinschrijvingenForm::TDKOOverzichtWebinschrijvingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Overzicht webinschrijvingen"));
    SetTabCaption(S("Goedkeuren webinschrijvingen"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));
    Screenrights::NoInsertOrDelete(*this);

    FWebInschrijvingen = CreateClientDataSet(S(cWebInschrijvingenProvider), S("CDSWebInschrijvingen"));
    FWebInschrijvingen->SetIDField(S("DKV_ID"));
    // Sorted by name and then first name, which also decides which row comes next after an
    // approval.
    FWebInschrijvingen->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    FWebInschrijvingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IU_DATUMAANMELDING", "Datum aanmelding"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"DIS_NAAM", "Opleiding"},
                                  {"AG_CODE", "Adm. groep"},
                                  {"AG_OMSCHRIJVING", "Omschrijving adm. groep"},
                                  {"GRAAD", "Graad"},
                                  {"LEERJAAR", "Leerjaar"},
                                  {"OPTIE", "Optie"}});
        // Hidden from view but still needed: GoedkeurenClick reads and writes DKV_FLAGS, passes
        // IU_ID to the job and finds its row again by DKV_ID.
        dataSet.HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID", "DKV_ID", "DKV_FLAGS", "DKV_VERANDERDDOOR",
                            "DKV_VERANDERDOP"});
        for (const char* datum : {"LL_GEBOORTEDATUM", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    // Together with the call in AfterOpen this keeps the buttons right whenever the list opens or
    // closes, also when code other than OphalenClick does it.
    FWebInschrijvingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    auto* bron = CreateDataSource(FWebInschrijvingen);
    SetMainDataSource(bron);

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSSelectSchooljaar"));
    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingProvider), S("CDSInstellingen"));

    auto* keuze = new QWidget(this);
    auto* velden = new QFormLayout(keuze);
    FLUInstelling = Schermdelen::Keuze(keuze, "LUInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    FLUInstelling->OnChange = [this] { UpdateActions(); };
    velden->addRow(S("&Instelling"), FLUInstelling);
    FLUSchooljaar = Schermdelen::Keuze(keuze, "LUSchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLUSchooljaar->OnChange = [this] { UpdateActions(); };
    velden->addRow(S("&Schooljaar"), FLUSchooljaar);
    FCBNogNiet = Named<QCheckBox>(S("CBNogNietGoedgekeurd"), S("Nog niet &goedgekeurd"), keuze);
    // Ticked before the signal is connected, so this first change does not call UpdateActions
    // while the screen is still being built.
    FCBNogNiet->setChecked(true);
    connect(FCBNogNiet, &QCheckBox::toggled, this, [this] { UpdateActions(); });
    velden->addRow(QString(), FCBNogNiet);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    FAGoedkeuren = Basescreens::NewAction(this, S("&Goedkeuren"), S("AGoedkeuren"), [this] { GoedkeurenClick(); });
    auto* knoppen = new QHBoxLayout;
    FBOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    FBGoedkeuren = Basescreens::ActionButton(this, FAGoedkeuren, S("BGoedkeuren"));
    knoppen->addWidget(FBOphalen);
    knoppen->addWidget(FBGoedkeuren);
    knoppen->addStretch(1);

    FGrid = Basescreens::NewReadOnlyGrid(this, "GRWebInschrijvingen", bron);
    FGrid->OnGetSortField = Dkonaamsortering::NaamSortering;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    resize(900, 600);
    UpdateActions();
}

// Opens the school years and puts the lookup on the working year. If that year is not in the list
// an error is raised, and the institutions below are not opened.
void TDKOOverzichtWebinschrijvingenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FSchooljaren->Open();
    if (!FSchooljaren->Locate(S("SJ_ID"), Adminprefs::WerkJaarID()))
        Qumoutils::RaiseClientError(S("Fout bij bepalen schooljaar"));
    FLUSchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    // The lookup may already have been given a dataset of its own by then. The screen's own
    // institution list is attached only if there is none, and opened only if the lookup really
    // uses it.
    if (!FLUInstelling->LookupDataSet())
        FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    if (FLUInstelling->LookupDataSet() == FInstellingen)
        FInstellingen->Open();
    UpdateActions();
}

void TDKOOverzichtWebinschrijvingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the institution stays as it was and the user chooses it by hand.
    if (master)
        Adminprefs::InitInstellingLookup(FLUInstelling, master);
    UpdateActions();
}

void TDKOOverzichtWebinschrijvingenForm::UpdateActions()
{
    // The lookups can report a change while the constructor is still running. FAGoedkeuren is made
    // after the lookups, the check box and FAOphalen, so this one test covers them all.
    if (!FAGoedkeuren)
        return;
    const bool open = FWebInschrijvingen->Active();
    FAOphalen->setText(open ? S("&Leegmaken") : S("&Ophalen"));
    // An open list can always be emptied. Fetching needs both an institution and a school year; an
    // ID of 0 counts as chosen, a negative one does not.
    FAOphalen->setEnabled(open || (FLUInstelling->GetLookupID() >= 0 && FLUSchooljaar->GetLookupID() >= 0));
    // Approving is possible only in a list fetched with the box ticked, so one that asked for the
    // enrolments not yet approved.
    FAGoedkeuren->setEnabled(open && !FWebInschrijvingen->IsEmpty() && FCBNogNiet->isChecked());
    // Locked while the list is open. If they could change, the fetch after an approval would bring
    // in another selection than the one on screen.
    for (QWidget* keuze : {static_cast<QWidget*>(FLUInstelling), static_cast<QWidget*>(FLUSchooljaar),
                           static_cast<QWidget*>(FCBNogNiet)})
        keuze->setEnabled(!open);
}

// Closes first, because this also runs on an open list after an approval and the parameters count
// from the next Open. The caller must have checked that both lookups hold an ID.
void TDKOOverzichtWebinschrijvingenForm::Ophalen()
{
    FWebInschrijvingen->Close();
    FWebInschrijvingen->ParamByName(S("SJ_ID"))->SetValue(int(FLUSchooljaar->GetLookupID()));
    FWebInschrijvingen->ParamByName(S("IS_ID"))->SetValue(int(FLUInstelling->GetLookupID()));
    // Passes the flag to filter on when the box is ticked, and 0 when it is not.
    FWebInschrijvingen->ParamByName(S("NogNietGoedGekeurdVlag"))
        ->SetValue(FCBNogNiet->isChecked() ? NogNietGoedgekeurd : 0);
    FWebInschrijvingen->Open();
}

// One action for both texts: an open list is closed, a closed one is fetched. With a choice
// missing nothing is fetched.
void TDKOOverzichtWebinschrijvingenForm::OphalenClick()
{
    if (FWebInschrijvingen->Active())
        FWebInschrijvingen->Close();
    else if (FLUInstelling->GetLookupID() >= 0 && FLUSchooljaar->GetLookupID() >= 0)
        Ophalen();
    UpdateActions();
}

void TDKOOverzichtWebinschrijvingenForm::GoedkeurenClick()
{
    // The conditions under which UpdateActions enables the action, tested again here before a row
    // is changed.
    if (!FWebInschrijvingen->Active() || FWebInschrijvingen->IsEmpty() || !FCBNogNiet->isChecked())
        return;
    FWebInschrijvingen->Edit();
    TField* vlaggen = FWebInschrijvingen->FieldByName(S("DKV_FLAGS"));
    // The new flags are worked out from the present ones and the first two characters of the group
    // code, so "ABCD" passes "AB". A shorter code is passed whole.
    vlaggen->SetAsInteger(Dkoselectieregels::GoedgekeurdeVlaggen(
        vlaggen->AsInteger(), FWebInschrijvingen->FieldByName(S("AG_CODE"))->AsString().left(2)));
    // Posted before the job starts and before Ophalen closes the list, as closing would lose a row
    // still being edited.
    FWebInschrijvingen->Post();
    // Only an enrolment without a register number gets the job; a number of nothing but spaces
    // counts as missing. An existing number is left alone.
    if (FWebInschrijvingen->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString().trimmed().isEmpty())
        ExecuteJob(JobStamboeknummerToekennen, -1,
                   CreateJobData({FWebInschrijvingen->FieldByName(S("IU_ID"))->AsInteger(), 0}));
    // On the row after it, once the list is read again.
    if (!FWebInschrijvingen->Eof())
        FWebInschrijvingen->Next();
    // The key is kept because Ophalen closes the dataset and the position goes with it. With rows
    // 11, 12 and 13, approving 12 keeps 13, and the Locate below puts the user on 13 in the new
    // list.
    const QVariant volgende = FWebInschrijvingen->FieldByName(S("DKV_ID"))->Value();
    Ophalen();
    FWebInschrijvingen->Locate(S("DKV_ID"), volgende);
    UpdateActions();
}
