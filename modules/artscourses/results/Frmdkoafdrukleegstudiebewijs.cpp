/*
 * Prints blank certificates in two steps that share one job number. Voorbereiden sends the chosen
 * school, grades and working date to the server job, then opens FRijen on FJobID so the user can
 * set J_BOOLEAN1 per pupil. Afdrukken saves those ticks, opens FAttesten on the same number and
 * prints once for each of its rows, while GetReportFileName picks the file from the row the cursor
 * is on. Leegmaken closes both lists, cleans up the job's rows and makes a new preparation
 * possible.
 */
#include "Frmdkoafdrukleegstudiebewijs.h"

#include "Adminprefs.h"
#include "Dkostudiebewijsgroepregels.h"
#include "Dkostudiebewijsregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QToolBar>

namespace {

constexpr auto cRijenProvider = "DSPDKOAfdrukLeegStudiebewijs";
constexpr auto cAttestenProvider = "DSPDKOLegeStudiebewijzen";
constexpr auto cScholenProvider = "DSPBrowseDKOInstelling";
constexpr auto cBrowser = "TDKOBrowseInstellingenForm";
// Ties three places together: the registration in the constructor, the Print call and the
// comparison in GetReportFileName.
constexpr auto cRapport = "studiebewijs";

} // namespace

TDKOAfdrukLeegStudiebewijsForm::TDKOAfdrukLeegStudiebewijsForm(QWidget* parent) : TDKOStudiebewijsBasisForm(parent)
{
    SetCaption(S("DKO afdruk lege studiebewijzen"));
    SetTabCaption(S("Lege studiebewijzen"));
    SetGroup(S("DKO Punten"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cBrowser));

    MaakRijen(cRijenProvider, "J_ID");
    FAttesten = Basescreens::NewReadOnlyDataSet(*this, S(cAttestenProvider), S("CDSAttesten"));
    FScholen = Basescreens::NewReadOnlyDataSet(*this, S(cScholenProvider), S("CDSSelectSchool"));

    // The file named here is only the starting point: while FAttesten has rows, GetReportFileName
    // replaces it with the form of the current row.
    AddUnlistedReportDef(S(cRapport), S("dkoattest.arf"));

    FAVoorbereiden = Basescreens::NewAction(this, S("V&oorbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    MaakActies([this] { Afdrukken(); }, [this] { Leegmaken(); },
               [this] { FRijen->SetSelectedField(S("J_BOOLEAN1"), true); },
               [this] { FRijen->SetSelectedField(S("J_BOOLEAN1"), false); });
    QToolBar* bar = Werkbalk("TBLegeStudiebewijzen", FAVoorbereiden, "BVoorbereiden");

    auto* boven = new QWidget(this);
    auto* form = new QFormLayout(boven);
    FLEInstelling = NieuweLookup("LEInstelling", FScholen, "SC_ID", "IS_CODE");
    form->addRow(S("&Instelling"), FLEInstelling);
    auto* graden = new QGroupBox(S("Graden:"), boven);
    auto* gradenRij = new QHBoxLayout(graden);
    // The boxes are connected one by one, and UpdateActies reads all four grade boxes. Ticking one
    // here, before the others exist, would make it follow a null pointer.
    const auto vink = [&](const char* tekst, const char* naam) {
        auto* box = Named<QCheckBox>(S(naam), S(tekst), graden);
        gradenRij->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this](bool) { UpdateActies(); });
        return box;
    };
    FCBLagere = vink("&Lagere", "CBLagere");
    FCBMiddelbare = vink("Mi&ddelbare", "CBMiddelbare");
    FCBHogere = vink("H&ogere", "CBHogere");
    FCBSpecialisatie = vink("&Specialisatie", "CBSpecialisatie");
    form->addRow(graden);
    FCBLaatsteJaar =
        Named<QCheckBox>(S("CBLaatsteJaar"), S("A&lleen laatste jaar van geselecteerde graden"), boven);
    form->addRow(FCBLaatsteJaar);
    FLEInstelling->OnChange = [this] { UpdateActies(); };

    Indeling(bar, boven);
    UpdateActies();
}

void TDKOAfdrukLeegStudiebewijsForm::DoSetMasterBrowser(TDataSource* master)
{
    // Cleared first, so that no field of a former master stays in use when the new one has no
    // SC_ID or there is no master.
    FSCIDField = nullptr;
    if (master) {
        if (TDataSource* school = FindDataSourceWithField(master, S("SC_ID")))
            FSCIDField = school->DataSet()->FindField(S("SC_ID"));
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    } else {
        FLEInstelling->SetLookupDataSet(nullptr, S("SC_ID"), S("IS_CODE"));
    }
    TDKOStudiebewijsBasisForm::DoSetMasterBrowser(master);
    UpdateActies();
}

// A school chosen in the lookup wins, and id 0 counts as a choice. Otherwise the master's current
// SC_ID is used: with nothing chosen and the master on school 12 the result is 12. The result is
// -1 when neither gives a school, and that blocks Voorbereiden.
int TDKOAfdrukLeegStudiebewijsForm::SchoolID() const
{
    if (FLEInstelling->GetLookupID() >= 0)
        return int(FLEInstelling->GetLookupID());
    return FSCIDField && !FSCIDField->IsNull() ? FSCIDField->AsInteger() : -1;
}

void TDKOAfdrukLeegStudiebewijsForm::Voorbereiden()
{
    const bool graad = FCBLagere->isChecked() || FCBMiddelbare->isChecked() || FCBHogere->isChecked() ||
                       FCBSpecialisatie->isChecked();
    // The same demands as in UpdateActies, repeated because this method is public and can be
    // called without the action.
    if (SchoolID() < 0 || !graad)
        return;
    TCursorGuard cursor;
    // Kept in a member because Leegmaken must clean up with the values the job ran with, even if
    // the user has changed the boxes since.
    FJobWaarden = Dkostudiebewijsgroepregels::LeegJobData(
        SchoolID(), Adminprefs::WerkDatum().date(), FCBLagere->isChecked(), FCBMiddelbare->isChecked(),
        FCBHogere->isChecked(), FCBSpecialisatie->isChecked(), FCBLaatsteJaar->isChecked());
    // The number is requested once and used again for later preparations; Leegmaken leaves it in
    // place.
    if (FJobID == -1)
        FJobID = GetJobID();
    // The job runs at once: its rows are the pupils to print for.
    ExecuteJob(JobLegeStudiebewijzen, FJobID, CreateJobData(FJobWaarden));
    FRijen->Close();
    FRijen->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    FRijen->Open();
    Basescreens::SwitchAction(FBHoofd, FAAfdrukken);
    UpdateActies();
}

void TDKOAfdrukLeegStudiebewijsForm::Afdrukken()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    TCursorGuard cursor;
    // The ticks first: the forms to print follow them.
    if (FRijen->State() != dsBrowse)
        FRijen->Post();
    if (FRijen->ChangeCount() > 0)
        FRijen->ApplyUpdates(0);
    // Opened anew for each print run, as a list left open from an earlier run would still follow
    // the earlier ticks.
    FAttesten->Close();
    FAttesten->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    FAttesten->Open();
    FAfgedrukt.clear();
    const TBookmark plaats = FAttesten->GetBookmark();
    // The guard puts the cursor back on its row even when a print raises an error halfway.
    const auto herstel = qScopeGuard([this, plaats] {
        if (FAttesten->BookmarkValid(plaats))
            FAttesten->GotoBookmark(plaats);
    });
    // Print gets no row, only the report name. The cursor must therefore stay on the row until
    // Print returns, because GetReportFileName reads AT_FORMULIER from it.
    for (FAttesten->First(); !FAttesten->Eof(); FAttesten->Next()) {
        FAfgedrukt << GetReportFileName(S(cRapport));
        Print(S(cRapport));
    }
}

void TDKOAfdrukLeegStudiebewijsForm::Leegmaken()
{
    FRijen->Close();
    FAttesten->Close();
    // Without a job number nothing was ever prepared, so there is nothing to clean up.
    if (FJobID != -1)
        CleanJob(JobLegeStudiebewijzen, FJobID, CreateJobData(FJobWaarden));
    Basescreens::SwitchAction(FBHoofd, FAVoorbereiden);
    UpdateActies();
}

void TDKOAfdrukLeegStudiebewijsForm::RijenGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                              {"OPTIE", "Optie"},
                              {"GRAAD", "Graad"},
                              {"LEERJAAR", "Leerjaar"},
                              {"AT_CODE", "Code attest"},
                              {"AT_NAAMOFFICIEEL", "Naam attest"},
                              {"AG_CODE", "Adm. groep"}});
    dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LL_NAAMSORT", "LL_VOORNAAMSORT"});
    UpdateActies();
}

void TDKOAfdrukLeegStudiebewijsForm::UpdateActies()
{
    const bool open = FRijen->Active();
    const bool rijen = open && !FRijen->IsEmpty();
    const bool graad = FCBLagere->isChecked() || FCBMiddelbare->isChecked() || FCBHogere->isChecked() ||
                       FCBSpecialisatie->isChecked();
    // Preparing needs a closed list: with school 12 and one grade ticked the action is on, and it
    // goes off once the rows are open, until Leegmaken closes them. A job that found no pupils
    // also counts as open, but with rijen false.
    FAVoorbereiden->setEnabled(!open && SchoolID() >= 0 && graad);
    ZetLijstActies(open, rijen);
}

QString TDKOAfdrukLeegStudiebewijsForm::GetReportFileName(const QString& reportName)
{
    QString fileName = TDKOStudiebewijsBasisForm::GetReportFileName(reportName);
    if (reportName == S(cRapport) && FAttesten->Active() && !FAttesten->IsEmpty()) {
        // The form of the type with "_leeg" behind the stored name; a report
        // folder that holds no such file has the blank form under the
        // form's own extension.
        TPrintManager* manager = Printmanager::PrintManager();
        const QString formulier = FAttesten->FieldByName(S("AT_FORMULIER"))->AsString().trimmed();
        // A form is a file of the report folder, never a path elsewhere.
        Dkostudiebewijsregels::CheckFormulier(formulier);
        // The callback tells LeegBestand whether a candidate exists in the report folder. Without
        // a print manager it answers false for every name.
        fileName = Dkostudiebewijsgroepregels::LeegBestand(formulier, [manager](const QString& naam) {
                return manager && QFile::exists(manager->ReportFilePath(naam));
            });
    }
    return fileName;
}

void TDKOAfdrukLeegStudiebewijsForm::DoOnGetPrintParams(QStringList& params)
{
    // Hands the report the number under which the job stored its rows.
    params << S("jobid=%1").arg(FJobID);
    TDKOStudiebewijsBasisForm::DoOnGetPrintParams(params);
}
