/*
 * Runs a server job that checks the mobile numbers of an institution's pupils and shows the rows
 * it leaves under a job id. Choosing an institution sets FISID and FSCID and closes the old
 * result; Ophalen then runs the job and opens FResult on FJobID. The job id is asked for once and
 * used again, so the rows of the previous run are cleaned before the next one. FJobGedraaid
 * records whether there are rows to clean, and CanClose cleans the last ones.
 */
#include "Frmdkocheckleerlinggsmnummer.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cResultProvider = "DSPCheckLLGSMNummer";
constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";

} // namespace

TDKOCheckLeerlingGSMNummerForm::TDKOCheckLeerlingGSMNummerForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO Hulpschermen nakijken GSM nummer"));
    SetTabCaption(S("Nakijken GSM nummer"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));

    FResult = CreateClientDataSet(S(cResultProvider), S("CDSResult"));
    FResult->SetIDField(S("J_ID"));
    FResult->SetReadOnly(true);
    // The labels, hidden fields and date format are set on the fields at each opening, as every
    // fetch closes and reopens the result.
    FResult->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "GSM"},
                                  {"J_TEXT2", "GSM vader"},
                                  {"J_TEXT3", "GSM Moeder"},
                                  {"J_TEXT4", "Noodtelefoon"},
                                  {"J_LONGTEXT1", "Opmerking GSM"},
                                  {"J_LONGTEXT2", "Opmerking GSM vader"},
                                  {"J_LONGTEXT3", "Opmerking GSM Moeder"},
                                  {"J_LONGTEXT4", "Opmerking noodtelefoon"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr"}});
        dataSet.HideFields({"J_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID", "LL_ID"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Set before FAOphalen exists, which is why UpdateActions tests the action for null.
    FResult->AfterClose = [this](TDataSet&) { UpdateActions(); };
    TDataSource* source = CreateDataSource(FResult);
    SetMainDataSource(source);
    SetFieldsToParams({S("IU_ID"), S("LL_ID"), S("J_ID")});
    AddFormLink(S("Leerling fiche"), S("Leerling fiche"), S("TDKOLeerlingFicheForm"), true);
    AddFormLink(S("Gezin"), S("Gezin"), S("TDKOLeerlingGezinForm"));
    AddFormLink(S("Extra adressen"), S("Extra adressen"), S("TLeerlingAdresForm"));
    SetShippedReportFolder(S(":/artscourses/pupils/reports"));
    AddReportDef(S("Afdruk resultaat"), S("llgsmnummercheck.arf"), true);

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAOphalen->setIcon(Basescreens::AdminIcon(abmRefreshCaption));

    FLEInstelling = Schermdelen::Keuze(this, "LEinstelling", FInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    auto* instellingLabel = Buddylabel::Label(S("&Instelling"), FLEInstelling, this);
    FCBNoodtelefoon = Named<QCheckBox>(S("CBNoodtelefoon"), S("&Noodtelefoon ook nakijken"), this);
    auto* ophalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(instellingLabel);
    keuze->addWidget(FLEInstelling);
    keuze->addWidget(FCBNoodtelefoon);
    keuze->addWidget(ophalen);
    keuze->addStretch(1);

    FGrid = Basescreens::NewReadOnlyGrid(this, "DBGResult", source);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FGrid, 1);
    resize(900, 520);
    UpdateActions();
}

void TDKOCheckLeerlingGSMNummerForm::InitDataModule()
{
    FInstellingen->Open();
}

void TDKOCheckLeerlingGSMNummerForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TDKOCheckLeerlingGSMNummerForm::UpdateActions()
{
    if (FAOphalen)
        FAOphalen->setEnabled(FISID >= 0);
}

// Everything derived from the old choice is dropped first: FSCID goes back to -1 and stays there
// when the institution has no school. The result is closed because its rows belong to the previous
// choice.
void TDKOCheckLeerlingGSMNummerForm::InstellingChange()
{
    FISID = static_cast<int>(FLEInstelling->GetLookupID());
    FSCID = -1;
    if (FISID >= 0) {
        // The choice can come in while the list is still closed, so it is not left to
        // InitDataModule alone.
        if (!FInstellingen->Active())
            FInstellingen->Open();
        const QVariant school = FInstellingen->Lookup(S("IS_ID"), FISID, S("SC_ID"));
        if (school.isValid() && !school.isNull())
            FSCID = school.toInt();
    }
    FResult->Close();
    UpdateActions();
}

// Does nothing without a job id or when no run has succeeded since the last cleaning. The flag is
// dropped before the call, so a cleaning that fails is not tried a second time; FJobID itself is
// kept.
void TDKOCheckLeerlingGSMNummerForm::CleanHeldJob()
{
    if (FJobID == -1 || !FJobGedraaid)
        return;
    FJobGedraaid = false;
    CleanJob(JobNakijkenGSMNummers, FJobID, QVariant());
}

// The job reads these values by position, so their order must stay. With school 12 and the box
// ticked the list is 12, 1, 1 and the work date without its time.
QVariantList TDKOCheckLeerlingGSMNummerForm::JobWaarden() const
{
    return {FSCID, 1, FCBNoodtelefoon->isChecked() ? 1 : 0, Adminprefs::WerkDatum().date()};
}

// The result is closed before its rows are cleaned on the server. The first fetch takes a job id,
// later ones clean and reuse it.
void TDKOCheckLeerlingGSMNummerForm::Ophalen()
{
    if (FISID < 0)
        return;
    FResult->Close();
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanHeldJob();
    Qumostatus::PushCursor();
    try {
        ExecuteJob(JobNakijkenGSMNummers, FJobID, CreateJobData(JobWaarden()));
        // Set as soon as the job has succeeded, so its rows are cleaned later even if opening the
        // result fails.
        FJobGedraaid = true;
        FResult->ParamByName(S("JobID"))->SetValue(FJobID);
        FResult->Open();
    } catch (...) {
        // The cursor is popped on both ways out, once each; the exception goes on to the caller.
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
    if (FResult->IsEmpty())
        Qumodlg::ShowMessage(S("Alle ingevulde GSM nummers zijn in orde."));
}

void TDKOCheckLeerlingGSMNummerForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("SC_ID=%1").arg(FSCID) << S("IS_ID=%1").arg(FISID) << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The base class decides first; when it refuses, the result and the job's rows are left alone and
// the screen can go on using them.
bool TDKOCheckLeerlingGSMNummerForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    FResult->Close();
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
