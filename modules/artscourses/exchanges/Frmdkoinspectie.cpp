/*
 * Drives the two inspection screens from one base class that holds the look-ups, the grid, the
 * server job and its result set. A choice handler compares the new id with the stored one, drops
 * the old result and sets the state of the fetch action. Ophalen then runs the job and opens
 * CDSData, whose AfterOpen calls MaakHeaders to turn the numbered fields into year columns. The
 * derived forms supply the job data, the reports and the print parameters, and the collective form
 * adds a pupil list for one cell. FJobID ties the job, the clean-up and the reports to the same
 * rows.
 */
#include "Frmdkoinspectie.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "types/Dbchecks.h"
#include "Dkodocumentregels.h"
#include "Dkonaamsortering.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cVakProvider = "DSPSelectDKOISOffVak";
constexpr auto cCodeProvider = "ParmDropDown";
constexpr auto cCollectiefProvider = "DSPDKOInspectieOverzichtCol";
constexpr auto cLeerlingenlijstProvider = "DSPDKOInspectieOverzichtColLL";
constexpr auto cIndividueelProvider = "DSPDKOInspectieOverzichtInd";

// The field of a year column, counted from 1: column 3 is J_INTEGER3.
QString Jaarveld(int kolom)
{
    return S("J_INTEGER%1").arg(kolom);
}

} // namespace

// Hands out a reference to a function-local static, so a function assigned through it counts for
// both screens until it is replaced. Hence the double call in MaakHeaders: the first gives the
// function, the second the date.
std::function<QDate()>& TDKOInspectieForm::Vandaag()
{
    static std::function<QDate()> vandaag = [] { return QDate::currentDate(); };
    return vandaag;
}

// kolommen is the number of J_INTEGER fields that may serve as year columns: 20 for the collective
// screen, 19 for the individual one.
TDKOInspectieForm::TDKOInspectieForm(QWidget* parent, int jobType, int kolommen, const QString& provider)
    : TQumoDBForm(parent), FJobType(jobType), FKolommen(kolommen)
{
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));
    SetShippedReportFolder(S(":/artscourses/exchanges/reports"));

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("cdsschooljaar"));
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakProvider), S("CDSVak"));
    FVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OV_CODE", "Code"}, {"OV_OMSCHRIJVING", "Vaknaam"}});
    };
    FData = Basescreens::NewReadOnlyDataSet(*this, provider, S("CDSData"));
    // Runs at each open, so the look of the fields is set again after every fetch. Fields are
    // sought with FindField because the two providers do not deliver the same set; a field that is
    // absent is passed over.
    FData->AfterOpen = [this](TDataSet& dataSet) {
        // The two overviews share the look of the fields they have.
        for (const char* veld : {"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LL_ID", "LL_NAAMSORT",
                                 "LL_VOORNAAMSORT", "J_INTEGER20"})
            if (TField* field = dataSet.FindField(S(veld)); field && !(veld == QLatin1String("J_INTEGER20") && FKolommen == 20))
                field->SetVisible(false);
        const std::pair<const char*, const char*> labels[] = {
            {"J_LONGTEXT1", "Graad/Leerjaar"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}};
        for (const auto& [veld, label] : labels)
            if (TField* field = dataSet.FindField(S(veld)))
                field->SetDisplayLabel(S(label));
        // Has to wait until the data is open: MaakHeaders leaves the columns alone while it is
        // closed.
        MaakHeaders();
    };
    FData->AfterClose = [this](TDataSet&) { SetControlsEnabled(); };
    FDSData = CreateDataSource(FData);
    SetMainDataSource(FDSData);

    FKeuzes = new QWidget(this);
    // No data set yet: DoSetMasterBrowser has the institution look-up set up from the master
    // browser.
    FEInstelling = Schermdelen::Keuze(FKeuzes, "EInstelling", nullptr, "IS_ID", "IS_NAAMGEBRUIKER");
    FEInstelling->SetSearchTitle(S("Instelling"));
    FEInstelling->OnChange = [this] { InstellingChange(); };
    FESchooljaar = Schermdelen::Keuze(FKeuzes, "ESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FESchooljaar->SetSearchTitle(S("Schooljaar"));
    FESchooljaar->OnChange = [this] { SchooljaarChange(); };
    FEVak = Schermdelen::Keuze(FKeuzes, "EVak", FVakken, "OV_ID", "OV_OMSCHRIJVING");
    FEVak->SetSearchTitle(S("Vak"));
    FEVak->OnChange = [this] { VakChange(); };
    FAOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { Ophalen(); });

    auto* grid = new QGridLayout(FKeuzes);
    grid->addWidget(new QLabel(S("Instelling"), FKeuzes), 0, 0);
    grid->addWidget(FEInstelling, 0, 1);
    grid->addWidget(new QLabel(S("Vanaf schooljaar"), FKeuzes), 1, 0);
    grid->addWidget(FESchooljaar, 1, 1);
    grid->addWidget(new QLabel(S("Vak"), FKeuzes), 2, 0);
    grid->addWidget(FEVak, 2, 1);
    grid->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")), 0, 3);
    grid->setColumnStretch(4, 1);

    FGrid = Schermdelen::Grid(this, "GRData", FDSData);
    FGrid->OnGetSortField = Dkonaamsortering::NaamSortering;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FKeuzes);
    layout->addWidget(FGrid, 1);
    resize(1000, 600);
    SetControlsEnabled();
}

// Opens only the school years. The subjects depend on the IS_ID parameter and stay closed until
// InstellingChange has an institution.
void TDKOInspectieForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FSchooljaren->Open();
    SetControlsEnabled();
}

void TDKOInspectieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master != nullptr)
        Adminprefs::InitInstellingLookup(FEInstelling, master);
}

// The ids start at -1, so fetching stays off until the institution has given a SC_ID and both a
// school year and a subject are chosen.
void TDKOInspectieForm::SetControlsEnabled()
{
    if (FAOphalen != nullptr)
        FAOphalen->setEnabled(FSCID > 0 && FSJID > 0 && FVAKID > 0);
}

// Cleans the job's rows on the server only if a job id was ever taken, and closes the result in
// either case. FJobID itself is kept, so the next fetch works under the same id.
void TDKOInspectieForm::ClearData()
{
    if (FJobID > 0)
        CleanJob(FJobType, FJobID, 0);
    FData->Close();
}

void TDKOInspectieForm::InstellingChange()
{
    const int id = int(FEInstelling->GetLookupID());
    // A repeated event for the same institution must not throw away the result and the chosen
    // subject.
    if (id == FISID)
        return;
    FISID = id;
    // Reset first: if the look-up is closed or the row has no SC_ID, the id of the previous
    // institution must not stay behind. Ophalen then remains disabled.
    FSCID = -1;
    if (TDataSet* lijst = FEInstelling->LookupDataSet(); lijst && lijst->Active() && id > 0) {
        const QVariant sc = lijst->Lookup(S("IS_ID"), id, S("SC_ID"));
        if (sc.isValid() && !sc.isNull())
            FSCID = sc.toInt();
    }
    ClearData();
    // The subject belongs to the previous institution. FVAKID is set as well, so it ends at -1
    // whether or not the look-up reports the change through VakChange.
    FEVak->SetLookupID(-1);
    FVAKID = -1;
    // The subject query takes its parameter at opening, so the set is closed, given the new IS_ID
    // and opened again.
    FVakken->Close();
    FVakken->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FVakken->Open();
    SetControlsEnabled();
}

void TDKOInspectieForm::SchooljaarChange()
{
    const int id = int(FESchooljaar->GetLookupID());
    if (id == FSJID)
        return;
    FSJID = id;
    ClearData();
    // The result is closed by now, so this only renews the year range and FLaatsteKolom; the
    // columns get their captions at the next open.
    MaakHeaders();
    SetControlsEnabled();
}

void TDKOInspectieForm::VakChange()
{
    const int id = int(FEVak->GetLookupID());
    if (id == FVAKID)
        return;
    FVAKID = id;
    ClearData();
    SetControlsEnabled();
}

// Works out the year range from the chosen school year and today, and labels the columns if the
// result is open. Fbeginjaar, Feindjaar and FLaatsteKolom are set even when it is closed.
void TDKOInspectieForm::MaakHeaders()
{
    Fbeginjaar = 0;
    if (FSJID > 0 && FSchooljaren->Active()) {
        const QVariant code = FSchooljaren->Lookup(S("SJ_ID"), FSJID, S("SJ_CODE"));
        // The whole code must be a number: "2019" gives 2019, while an unknown row or a code with
        // other characters gives 0.
        Fbeginjaar = code.toString().trimmed().toInt();
    }
    Feindjaar = Dbchecks::GetSchooljaarFrom(Vandaag()());
    const QStringList jaren = Dkodocumentregels::Jaarkolommen(Fbeginjaar, Feindjaar, FKolommen);
    FLaatsteKolom = int(jaren.size());
    if (!FData->Active())
        return;
    // With four years in the list, columns 1 to 4 show a year and the others are hidden and get
    // their field name back as caption. GetLeerlingGroep reads the year from the caption, and
    // "J_INTEGER5" does not pass there as a number.
    for (int kolom = 1; kolom <= FKolommen; ++kolom) {
        TField* veld = FData->FindField(Jaarveld(kolom));
        if (veld == nullptr)
            continue;
        const bool getoond = kolom <= jaren.size();
        veld->SetVisible(getoond);
        veld->SetDisplayLabel(getoond ? jaren.at(kolom - 1) : Jaarveld(kolom));
        // Only the shown text becomes a code; the field keeps its own value.
        if (FJobType == TDKOInspectieIndividueelForm::JobInspectieIndividueel)
            veld->OnGetText = [](TField& field, QString& text, bool) { text = Dkodocumentregels::CelCode(field.Value()); };
    }
}

// Reads the captions back from the visible fields, so it gives what the grid shows; empty while
// the result is closed.
QStringList TDKOInspectieForm::Jaarkolommen() const
{
    QStringList captions;
    if (!FData->Active())
        return captions;
    for (int kolom = 1; kolom <= FKolommen; ++kolom)
        if (TField* veld = FData->FindField(Jaarveld(kolom)); veld && veld->Visible())
            captions << veld->DisplayLabel();
    return captions;
}

QString TDKOInspectieForm::EersteJaar() const
{
    return FLaatsteKolom > 0 ? QString::number(Fbeginjaar) : QString();
}

// Counts on from the first year: with Fbeginjaar 2019 and four columns shown this is 2019 + 4 - 1
// = 2022.
QString TDKOInspectieForm::LaatsteJaar() const
{
    return FLaatsteKolom > 0 ? QString::number(Fbeginjaar + FLaatsteKolom - 1) : QString();
}

// The code and name of the chosen subject, two spaces apart. Locate puts the subject set on that
// row, which the two reads below depend on; without a subject, an open set or a matching row the
// text is empty.
QString TDKOInspectieForm::VakTekst() const
{
    if (FVAKID <= 0 || !FVakken->Active() || !FVakken->Locate(S("OV_ID"), FVAKID))
        return {};
    return FVakken->FieldByName(S("OV_CODE"))->AsString() + S("  ")
           + FVakken->FieldByName(S("OV_OMSCHRIJVING"))->AsString();
}

void TDKOInspectieForm::Ophalen()
{
    if (FSCID <= 0 || FSJID <= 0 || FVAKID <= 0)
        return;
    // The job id is used again, so the rows of the previous fetch have to go before the job runs
    // under it once more.
    ClearData();
    if (FJobID <= 0) {
        FJobID = GetJobID();
        // Bound once is enough, since FJobID does not change after this.
        FData->ParamByName(S("JobId"))->SetAsInteger(FJobID);
    }
    Qumostatus::PushCursor();
    try {
        // The job has to be done before the open, which reads its rows by JobId. If either raises,
        // the cursor is put back before the exception goes on.
        ExecuteJob(FJobType, FJobID, CreateJobData(JobData()));
        FData->Open();
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
    SetControlsEnabled();
}

// Asks the base first, so a refused close keeps the result. After that the rows of the job are
// cleaned up and the screen may close.
bool TDKOInspectieForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { ClearData(); });
    return true;
}

// --- collective ------------------------------------------------------------------------------

TDKOInspectieCollectiefForm::TDKOInspectieCollectiefForm(QWidget* parent)
    : TDKOInspectieForm(parent, JobInspectieCollectief, 20, S(cCollectiefProvider))
{
    SetCaption(S("DKO Inspectie Overzicht Collectief"));
    SetTabCaption(S("Inspectie overzicht collectief"));
    AddReportDef(S("Overzicht"), S("DKOInspectieCol.arf"), true);
    AddReportDef(S("Leerlingenlijst"), S("dkoinspectieColDetail.arf"));
    CDSSchooljaar()->Sort(S("SJ_CODE"));

    FSecties = Basescreens::NewReadOnlyDataSet(*this, S(cCodeProvider), S("cdssectie"));
    FSecties->ParamByName(S("P_TYPE"))->SetAsString(S("DKSC"));
    FLeerlingen =
        Basescreens::NewReadOnlyDataSet(*this, S(cLeerlingenlijstProvider), S("CDSLeerlingenlijst"));

    FESectie = Named<TQumoLookupEdit>(S("ESectie"), Keuzes());
    FESectie->SetLookupDataSet(FSecties, S("P_ID"), S("P_OMSCHRIJVING"));
    FESectie->SetSearchTitle(S("Sectie"));
    // A section is optional: a change clears the result, but the fetch does not wait for one.
    FESectie->OnChange = [this] {
        const int id = int(FESectie->GetLookupID());
        if (id == FSectieID)
            return;
        FSectieID = id;
        ClearData();
    };
    FCBHogereGraad = Named<QCheckBox>(S("CBHogereGraad"), S("Hogere graad ook op vak controleren"), Keuzes());
    // Relies on the base constructor having given Keuzes() a QGridLayout. The base fills rows 0 to
    // 2, so the extra choices start at row 3.
    auto* grid = static_cast<QGridLayout*>(Keuzes()->layout());
    grid->addWidget(new QLabel(S("Sectie"), Keuzes()), 3, 0);
    grid->addWidget(FESectie, 3, 1);
    grid->addWidget(FCBHogereGraad, 4, 1);
}

void TDKOInspectieCollectiefForm::InitDataModule()
{
    TDKOInspectieForm::InitDataModule();
    FSecties->Open();
}

// The values carry no names, so their order is what tells them apart. No section goes out as 0,
// not as the -1 kept in FSectieID.
QVariantList TDKOInspectieCollectiefForm::JobData() const
{
    return {FSCID, FSJID, FVAKID, FSectieID > 0 ? FSectieID : 0, FCBHogereGraad->isChecked()};
}

// Combines the focused row with the year in the caption of the focused column. Caption "2021"
// gives year 2021; "Graad/Leerjaar" is no number and raises the message, as does a grid without a
// focused cell.
int TDKOInspectieCollectiefForm::GetLeerlingGroep() const
{
    TField* veld = nullptr;
    const int kolom = Grid()->currentIndex().column();
    if (kolom >= 0)
        veld = const_cast<TQumoDBgrid*>(Grid())->Model().ColumnField(kolom);
    bool ok = false;
    const int jaar = veld ? veld->DisplayLabel().toInt(&ok) : 0;
    if (!ok)
        Qumoutils::RaiseQumoError(S("Er is geen schooljaar kolom geselecteerd"));
    return Dkodocumentregels::LeerlingGroep(CDSData()->RecNo(), jaar, Fbeginjaar);
}

void TDKOInspectieCollectiefForm::DoOnGetPrintParams(QStringList& params)
{
    // Comes first because it raises when the focus is not on a year column; past this line the
    // column has a field, and veld can be used without a test.
    const int groep = GetLeerlingGroep();
    TField* veld = Grid()->Model().ColumnField(Grid()->currentIndex().column());
    QString sectie;
    if (FSectieID > 0 && FSecties->Active())
        sectie = FSecties->Lookup(S("P_ID"), FSectieID, S("P_OMSCHRIJVING")).toString();
    params << S("LLgroep=%1").arg(groep) << S("jobid=%1").arg(FJobID)
           << S("graadleerjaar=%1").arg(CDSData()->FieldByName(S("J_LONGTEXT1"))->AsString())
           << S("jaar=%1").arg(veld->DisplayLabel()) << S("IS_ID=%1").arg(FISID) << S("eerstejaar=%1").arg(EersteJaar())
           << S("laatstejaar=%1").arg(LaatsteJaar()) << S("vak=%1").arg(VakTekst()) << S("sectie=%1").arg(sectie);
    TDKOInspectieForm::DoOnGetPrintParams(params);
}

// Reopens the pupil list at each print, so that it follows the cell focused at that moment and not
// the one of an earlier print.
bool TDKOInspectieCollectiefForm::DoBeforePrint(const QString& reportName)
{
    // The pupil list prints the pupils of the focused cell.
    if (reportName == QLatin1String("Leerlingenlijst")) {
        const int groep = GetLeerlingGroep();
        FLeerlingen->Close();
        FLeerlingen->ParamByName(S("JobId"))->SetAsInteger(FJobID);
        FLeerlingen->ParamByName(S("LLgroep"))->SetAsInteger(groep);
        FLeerlingen->Open();
    }
    return TDKOInspectieForm::DoBeforePrint(reportName);
}

QList<TDataSet*> TDKOInspectieCollectiefForm::ExtraReportDataSets() const
{
    return {FLeerlingen};
}

// --- individual ------------------------------------------------------------------------------

TDKOInspectieIndividueelForm::TDKOInspectieIndividueelForm(QWidget* parent)
    : TDKOInspectieForm(parent, JobInspectieIndividueel, 19, S(cIndividueelProvider))
{
    SetCaption(S("DKO Inspectie Overzicht Individueel"));
    SetTabCaption(S("Inspectie overzicht individueel"));
    AddReportDef(S("Overzicht"), S("DKOInspectieInd.arf"), true);
}

// The first three values of the collective job, in the same order.
QVariantList TDKOInspectieIndividueelForm::JobData() const
{
    return {FSCID, FSJID, FVAKID};
}

void TDKOInspectieIndividueelForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("jobid=%1").arg(FJobID) << S("eerstejaar=%1").arg(EersteJaar())
           << S("laatstejaar=%1").arg(LaatsteJaar()) << S("vak=%1").arg(VakTekst());
    TDKOInspectieForm::DoOnGetPrintParams(params);
}
