/*
 * Enters or recalculates the learning-area points of one pupil group and has a server job store
 * them. Institution and school year fill the lists of groups, areas and periods; Ophalen then
 * prepares job rows under FJobID, opens them together with the tests and locks the choices. Moving
 * to another pupil filters the tests and recomputes the average, which Toepassen can copy into the
 * row. Verwerken applies the entries before it executes the job, and can go on to the next area.
 * Leegmaken gives up the job and unlocks the choices.
 */
#include "Frmtoetsvakresultaat.h"

#include "Pickerbasis.h"
#include "Toetsgroepregels.h"
#include "Toetsregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cResultatenProvider = "DSPIngaveToetsvakResultaten";
constexpr auto cToetsenProvider = "DSPPeriodeToetsResultaten";
constexpr auto cGroepenProvider = "DSPSelectLeerlingGroep";
constexpr auto cPeriodesProvider = "DSPBrowsePeriodesPerPeriodeModel";
constexpr auto cGebiedenProvider = "DSPSelectIngLeergebied";
constexpr auto cRapport = "Overzicht vakgemiddelden voor geselecteerde toets";

} // namespace

TToetsVakResultaatForm::TToetsVakResultaatForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Ingave leergebied resultaat"));
    SetTabCaption(S("Ingave leergebied resultaat"));
    SetGroup(S("Toetsen"));

    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    FGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSLeergebieden"));
    FGebieden->SetReadOnly(true);

    FToetsen = CreateClientDataSet(S(cToetsenProvider), S("CDSToetsen"));
    FToetsen->SetReadOnly(true);
    FToetsen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TE_PUNTDEC", "Punten"},
                                  {"TE_TEKST", "Commentaar"},
                                  {"TT_GEWICHT", "Gewicht"},
                                  {"TT_DATUM", "Datum"},
                                  {"TT_OMSCHRIJVING", "Omschrijving"}});
        // The hidden columns still do work: TLD_INUIT_FK links a test to the current pupil and
        // TE_PUNT feeds the average, while the grid shows TE_PUNTDEC.
        dataSet.HideFields({"TLD_INUIT_FK", "TLD_LOOPBAAN_FK", "TE_PUNT", "PUNTVOLLEDIG", "TT_ID"});
        dataSet.FieldByName(S("TT_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };

    FResultaten = CreateClientDataSet(S(cResultatenProvider), S("CDSVakResultaat"));
    // Posted rows wait in the change log until ApplyUpdates is called, which is why the methods
    // below look at ChangeCount.
    FResultaten->SetAutoCommit(false);
    // The full name serves the label above the tests and is hidden in the grid. Its text is cut to
    // 80 characters, the declared size of the field.
    FResultaten->AddCalcField(S("LL_NaamVoornaam"), TFieldType::ftString, 80);
    FResultaten->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_NaamVoornaam"))
            ->SetAsString((dataSet.FieldByName(S("LL_NAAM"))->AsString() + S(" ")
                           + dataSet.FieldByName(S("LL_VOORNAAM"))->AsString())
                              .left(80));
    };
    // The rows come from the job, one per pupil, so inserting and deleting are stopped here;
    // EAbort ends the operation without an error message.
    FResultaten->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FResultaten->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    FResultaten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_CURRENCY1", "Punten"},
                                  {"LB_KLASNUMMER", "Nr"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "LL_ID", "IU_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                            "LL_NaamVoornaam"});
        TField* punten = dataSet.FieldByName(S("J_CURRENCY1"));
        punten->SetDisplayFormat(S("##.#"));
        // A typed point becomes a comma, so "7.5" is stored from "7,5". Blank input clears the
        // field, which keeps "no result" distinct from a result of 0.
        punten->OnSetText = [](TField& field, const QString& text) {
            const QString tekst = QString(text).replace(u'.', u',').trimmed();
            if (tekst.isEmpty())
                field.Clear();
            else
                field.SetAsString(tekst);
        };
        punten->OnValidate = [](TField& field) {
            // Null passes, as do the limits 0 and 100 themselves; 100,5 or a negative value is
            // refused.
            if (!field.IsNull() && (field.AsFloat() < 0 || field.AsFloat() > 100))
                Qumoutils::RaiseClientError(S("De punten liggen tussen 0 en 100."));
        };
    };
    // The average belongs to the current pupil, so each move to another row has to compute it
    // again.
    FResultaten->AfterScroll = [this](TDataSet&) { CalcGemiddeldeVanToetsen(); };
    FResultaten->AfterClose = [this](TDataSet&) {
        FGemiddeldeEdit->clear();
        UpdateActies();
    };
    FResultaten->AfterPost = [this](TDataSet&) { UpdateActies(); };
    FResultaten->AfterEdit = [this](TDataSet&) { UpdateActies(); };
    FResultaten->AfterCancel = [this](TDataSet&) { UpdateActies(); };
    TDataSource* resultaten = CreateDataSource(FResultaten);
    SetMainDataSource(resultaten);
    AddReportDef(S(cRapport), S("toetsvakgemiddelde.arf"), true);

    // --- controls
    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FHerbereken = Basescreens::NewAction(this, S("Herbere&ken"), S("AHerbereken"), [this] { Herbereken(); });
    FToepassen = Basescreens::NewAction(this, S("&Toepassen"), S("AToepassen"), [this] { Toepassen(); });
    FLeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    auto* tools = new QToolBar(this);
    // Ophalen and Verwerken are not in the toolbar: they take turns on the one button FOphaalKnop,
    // and Toepassen sits beside the average.
    tools->addActions({FHerbereken, FLeegmaken});

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    FInstelling->SetLookupDataSet(FSelecties.Instellingen(), S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] {
        FSelecties.KiesInstelling(FInstelling->GetLookupID());
        // The ids are copied only after FSelecties has handled the choice. One choice of
        // institution sets both iIS_ID and iDV_ID, and SelectieGewijzigd needs the two together.
        iIS_ID = FSelecties.InstellingID();
        iDV_ID = FSelecties.DienstverbandID();
        SelectieGewijzigd();
    };
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LUSchooljaar"), top);
    FSchooljaar->SetLookupDataSet(FSelecties.Schooljaren(), S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FSchooljaar->OnChange = [this] {
        FSelecties.KiesSchooljaar(FSchooljaar->GetLookupID());
        iSJ_ID = FSelecties.SchooljaarID();
        sSJ_CODE = FSelecties.SchooljaarCode();
        SelectieGewijzigd();
    };
    const auto lookup = [top](const char* naam, TDataSet* lijst, const char* id, const char* tekst) {
        auto* edit = Named<TQumoCustomLookupEdit>(S(naam), top);
        edit->SetLookupDataSet(lijst, S(id), S(tekst));
        return edit;
    };
    FGroep = lookup("LUGroep", FGroepen, "TL_ID", "TL_CODE");
    FGroep->OnChange = [this] { GroepGewijzigd(); };
    FPeriode = lookup("LUPeriode", FPeriodes, "PE_ID", "PE_OMSCHRIJVING");
    FGebied = lookup("LULeergebied", FGebieden, "ILG_ID", "OLG_OMSCHRIJVING");
    // Period and area do not narrow another list, so a change only affects whether Ophalen is
    // available.
    for (TQumoCustomLookupEdit* edit : {FPeriode, FGebied})
        edit->OnChange = [this] { UpdateActies(); };
    form->addRow(S("&Instelling"), FInstelling);
    form->addRow(S("&Schooljaar"), FSchooljaar);
    form->addRow(S("&Groep"), FGroep);
    form->addRow(S("&Periode"), FPeriode);
    form->addRow(S("L&eergebied"), FGebied);
    FVolgend = Named<QCheckBox>(S("CBVolgend"), S("Volgend leergebied &na verwerken"), top);
    auto* knoppen = new QHBoxLayout;
    FOphaalKnop = Basescreens::ActionButton(top, FOphalen, S("BOphalen"));
    knoppen->addWidget(FOphaalKnop);
    knoppen->addWidget(FVolgend);
    knoppen->addStretch();
    form->addRow(QString(), knoppen);

    FSplitter = new QSplitter(this);
    auto* grid = Named<TQumoDBgrid>(S("DBGVakResultaat"), FSplitter);
    grid->SetDataSource(resultaten);
    grid->SetReadOnly(false);
    grid->SetEditColumn(S("J_CURRENCY1"));
    // Sorting on a name column is redirected to its hidden sort column; other columns sort on
    // themselves.
    grid->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };
    FPaneel = new QWidget(FSplitter);
    auto* paneel = new QVBoxLayout(FPaneel);
    FToetsenVan = Named<QLabel>(S("LBToetsenVan"), S("Toetsen van : "), FPaneel);
    auto* toetsen = Named<TQumoDBgrid>(S("DBGToetsen"), FPaneel);
    toetsen->SetDataSource(CreateDataSource(FToetsen));
    auto* gemiddelde = new QHBoxLayout;
    FGemiddeldeEdit = Named<QLineEdit>(S("EDGemiddelde"), FPaneel);
    FGemiddeldeEdit->setReadOnly(true);
    gemiddelde->addWidget(new QLabel(S("Gemiddelde"), FPaneel));
    gemiddelde->addWidget(FGemiddeldeEdit);
    gemiddelde->addWidget(Basescreens::ActionButton(FPaneel, FToepassen, S("BToepassen")));
    paneel->addWidget(FToetsenVan);
    paneel->addWidget(toetsen, 1);
    paneel->addLayout(gemiddelde);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(top);
    layout->addWidget(FSplitter, 1);
    resize(1000, 650);
    UpdateActies();
}

void TToetsVakResultaatForm::InitDataModule()
{
    FSelecties.OpenSchooljaren();
    FSchooljaar->SetLookupID(FSelecties.SchooljaarID());
    FInstelling->SetLookupID(FSelecties.OpenInstellingen());
    UpdateActies();
}

void TToetsVakResultaatForm::SelectieGewijzigd()
{
    // The choices are cleared before their lists close, so no id of the previous institution or
    // school year survives.
    for (TQumoCustomLookupEdit* edit : {FGroep, FGebied, FPeriode})
        edit->SetLookupID(-1);
    for (TQumoClientDataSet* lijst : {FGroepen, FGebieden, FPeriodes})
        lijst->Close();
    // An id of -1 means that nothing is chosen. Until all three are known the lists stay closed,
    // whichever choice the user makes first.
    if (iDV_ID >= 0 && iIS_ID >= 0 && iSJ_ID >= 0) {
        // The period list depends on the model found here. When none is found, the groups and
        // areas stay closed too, and Ophalen cannot become available.
        if (FSelecties.ZoekPeriodeModel(Toetsregels::PeriodeModelOntbreektToetsen())) {
            FGroepen->Close();
            FGroepen->ParamByName(S("SJ_ID"))->SetValue(iSJ_ID);
            FGroepen->ParamByName(S("DV_ID"))->SetValue(iDV_ID);
            FGroepen->Open();
            FGebieden->RefreshParam(S("IS_ID"), iIS_ID);
            FPeriodes->RefreshParam(S("MP_ID"), FSelecties.PeriodeModelID());
        }
    }
    for (TQumoCustomLookupEdit* edit : {FGroep, FGebied, FPeriode})
        Toetsschermen::ZetLookup(*edit);
    UpdateActies();
}

void TToetsVakResultaatForm::GroepGewijzigd()
{
    // The school year level of the chosen group limits the areas: a group with TL_LEERJAAR 3 gives
    // the filter ILG_LEERJAAR=3. Without a group, or with a null level, the filter is empty and
    // the whole list remains.
    const QVariant leerjaar = FGroepen->Active() && FGroep->GetLookupID() > 0
                                  ? FGroepen->Lookup(S("TL_ID"), FGroep->GetLookupID(), S("TL_LEERJAAR"))
                                  : QVariant();
    // The chosen area is dropped first, because it may fall outside the new filter.
    FGebied->SetLookupID(-1);
    Toetsschermen::ZetFilter(*FGebieden, leerjaar.isNull() ? QString() : S("ILG_LEERJAAR=%1").arg(leerjaar.toInt()));
    Toetsschermen::ZetLookup(*FGebied);
    UpdateActies();
}

QVariantList TToetsVakResultaatForm::JobData(bool herberekenen) const
{
    // Preparing and executing the job share this one builder, so both describe the same selection.
    // Only Herbereken passes true.
    return Toetsgroepregels::VakResultaatJobData(iIS_ID, iSJ_ID, FGroep->GetLookupID(), FPeriode->GetLookupID(),
                                                 FGebied->GetLookupID(), herberekenen);
}

void TToetsVakResultaatForm::Ophalen()
{
    // An id that was obtained before is used again; Leegmaken resets it to -1, after which the
    // next call asks for a new one.
    if (FJobID <= 0)
        FJobID = GetJobID();
    // The job must be prepared before FResultaten opens, since that dataset reads the rows by
    // JobID.
    PrepareJob(Toetsgroepregels::JobToetsvakResultaten, FJobID, CreateJobData(JobData(false)));
    FToetsen->Close();
    FToetsen->ParamByName(S("PE_ID"))->SetValue(FPeriode->GetLookupID());
    FToetsen->ParamByName(S("LG_ID"))->SetValue(FGebied->GetLookupID());
    FToetsen->ParamByName(S("TL_ID"))->SetValue(FGroep->GetLookupID());
    // The tests open before the results, so that the average can be computed as soon as a pupil
    // row becomes current.
    FToetsen->Open();
    FResultaten->Close();
    FResultaten->ParamByName(S("JobID"))->SetValue(FJobID);
    FResultaten->Open();
    // Only when there are rows are the choices locked and does the button turn into Verwerken. The
    // lock keeps the selection in JobData equal to the one the rows were prepared for.
    if (!FResultaten->IsEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FSchooljaar, FGroep, FPeriode, FGebied})
            w->setEnabled(false);
        Basescreens::SwitchAction(FOphaalKnop, FVerwerken);
    }
    CalcGemiddeldeVanToetsen();
    UpdateActies();
}

void TToetsVakResultaatForm::Herbereken()
{
    // Posted entries are applied first, because the rows are read again below and the local change
    // log should be empty by then.
    if (FResultaten->ChangeCount() > 0)
        FResultaten->ApplyUpdates(0);
    if (FJobID <= 0)
        FJobID = GetJobID();
    PrepareJob(Toetsgroepregels::JobToetsvakResultaten, FJobID, CreateJobData(JobData(true)));
    // The selection is locked and the job id is unchanged, so both datasets can be refreshed with
    // the parameters they already have.
    FToetsen->Refresh();
    FResultaten->Refresh();
    CalcGemiddeldeVanToetsen();
    UpdateActies();
}

void TToetsVakResultaatForm::Verwerken()
{
    // The order matters: Post moves the row being edited into the change log, ApplyUpdates sends
    // the log to the job rows, and only then does the job run on them. Executing it sooner would
    // leave out the latest entries.
    if (FResultaten->State() != dsBrowse)
        FResultaten->Post();
    if (FResultaten->ChangeCount() > 0)
        FResultaten->ApplyUpdates(0);
    ExecuteJob(Toetsgroepregels::JobToetsvakResultaten, FJobID, CreateJobData(JobData(false)));
    // Locate puts the list on the processed area, so that Next really gives its successor within
    // the current filter. With areas 12, 15 and 20, processing 15 leads to 20; after 20 the end is
    // reached and the screen stays as it is.
    if (!FVolgend->isChecked() || !FGebieden->Locate(S("ILG_ID"), FGebied->GetLookupID()))
        return;
    FGebieden->Next();
    if (FGebieden->Eof())
        return;
    const qint64 volgend = FGebieden->FieldByName(S("ILG_ID"))->AsLargeInt();
    // Clearing ends the processed job and resets FJobID, so Ophalen starts the next area under a
    // new id. Group and period keep their choice; only the area is replaced.
    Leegmaken();
    FGebied->SetLookupID(volgend);
    Ophalen();
}

void TToetsVakResultaatForm::Leegmaken()
{
    // There is only a job to clean up once an id has been obtained; resetting it afterwards
    // prevents a later call from using the abandoned id.
    if (FJobID > 0)
        CleanJob(Toetsgroepregels::JobToetsvakResultaten, FJobID);
    FJobID = -1;
    if (FResultaten->Active()) {
        // A row in edit is cancelled first, then the posted but unapplied changes are dropped.
        // Nothing is asked here, so the entries are gone.
        if (FResultaten->State() != dsBrowse)
            FResultaten->Cancel();
        FResultaten->CancelUpdates();
    }
    FResultaten->Close();
    FToetsen->Close();
    for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FSchooljaar, FGroep, FPeriode, FGebied})
        w->setEnabled(true);
    Basescreens::SwitchAction(FOphaalKnop, FOphalen);
    UpdateActies();
}

void TToetsVakResultaatForm::CalcGemiddeldeVanToetsen()
{
    // Without a pupil row or open tests there is nothing to average. The totals go to 0, so no
    // value of an earlier pupil remains in them.
    if (!FResultaten->Active() || !FToetsen->Active() || FResultaten->IsEmpty()) {
        iTotPunt = iTotGewicht = iGemiddelde = 0;
        if (!FResultaten->Active())
            FGemiddeldeEdit->clear();
        UpdateActies();
        return;
    }
    // The filter leaves only the tests of the current pupil, both for the grid and for the loop
    // below.
    Toetsschermen::ZetFilter(*FToetsen, S("TLD_INUIT_FK=%1").arg(FResultaten->FieldByName(S("IU_ID"))->AsLargeInt()));
    FToetsenVan->setText(S("Toetsen van : ") + FResultaten->FieldByName(S("LL_NaamVoornaam"))->AsString());
    QList<Toetsgroepregels::TToetsPunt> toetsen;
    // The point is passed as a raw value, so a test without a result arrives as null and not as 0.
    // The weight is read as a whole number.
    for (FToetsen->First(); !FToetsen->Eof(); FToetsen->Next())
        toetsen.append({FToetsen->FieldByName(S("TE_PUNT"))->Value(), FToetsen->FieldByName(S("TT_GEWICHT"))->AsInteger()});
    // The loop ends past the last row; this puts the grid back at the first test.
    FToetsen->First();
    const Toetsgroepregels::TGemiddelde g = Toetsgroepregels::GemiddeldeVanToetsen(toetsen);
    iTotPunt = g.TotPunt;
    iTotGewicht = g.TotGewicht;
    // The average is kept as a whole number, so Toepassen writes no decimals although the points
    // column accepts them.
    iGemiddelde = g.Gemiddelde;
    FGemiddeldeEdit->setText(QString::number(iGemiddelde));
    UpdateActies();
}

void TToetsVakResultaatForm::Toepassen()
{
    // If the user is already editing the row, the average joins that edit and is posted or
    // cancelled with it. Otherwise the edit is opened and posted here, and the value waits in the
    // change log.
    const bool inEdit = FResultaten->State() != dsBrowse;
    if (!inEdit)
        FResultaten->Edit();
    FResultaten->FieldByName(S("J_CURRENCY1"))->SetAsInteger(iGemiddelde);
    if (!inEdit)
        FResultaten->Post();
}

void TToetsVakResultaatForm::UpdateActies()
{
    // FLeegmaken is the last of the five actions to be created, so this one test covers calls that
    // come before the actions exist.
    if (!FLeegmaken)
        return;
    const bool open = FResultaten->Active();
    const bool rijen = open && !FResultaten->IsEmpty();
    // Fetching needs a closed result set and three chosen ids; open rows have to be cleared first.
    FOphalen->setEnabled(!open && FGroep->GetLookupID() > 0 && FPeriode->GetLookupID() > 0 && FGebied->GetLookupID() > 0);
    FToepassen->setEnabled(rijen && FToetsen->Active() && !FToetsen->IsEmpty());
    // Herbereken waits for browse state because it does not post the current row itself. Verwerken
    // does, and therefore stays available during an edit.
    FHerbereken->setEnabled(rijen && FResultaten->State() == dsBrowse);
    FVerwerken->setEnabled(rijen);
    FLeegmaken->setEnabled(open);
}

TCloseQueryResult TToetsVakResultaatForm::CloseQuery()
{
    // The question is asked only if something would be lost: a row still in edit, or posted
    // changes that have not been applied.
    if (FResultaten->Active() && (FResultaten->State() != dsBrowse || FResultaten->ChangeCount() > 0)) {
        if (Qumodlg::MessageDlg(Toetsgroepregels::NietVerwerktVraag(), mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
            Qumodlg::RunAction([this] {
                // The same order as in Verwerken: post, apply, execute. The step to a next area is
                // left out because the screen is closing.
                if (FResultaten->State() != dsBrowse)
                    FResultaten->Post();
                FResultaten->ApplyUpdates(0);
                ExecuteJob(Toetsgroepregels::JobToetsvakResultaten, FJobID, CreateJobData(JobData(false)));
            });
        } else {
            if (FResultaten->State() != dsBrowse)
                FResultaten->Cancel();
            FResultaten->CancelUpdates();
        }
    }
    // The base class gets the same answer in each case, because the pending changes have been
    // dealt with above.
    return TCloseQueryResult::cqDiscard;
}

void TToetsVakResultaatForm::DoOnGetPrintParams(QStringList& params)
{
    // The job id goes along so that a report can find the same job rows; before the first fetch it
    // is -1.
    params << S("IS_ID=") + QString::number(iIS_ID) << S("SJ_ID=") + QString::number(iSJ_ID)
           << S("DV_ID=") + QString::number(iDV_ID) << S("PE_ID=") + QString::number(FPeriode->GetLookupID())
           << S("LG_ID=") + QString::number(FGebied->GetLookupID()) << S("TL_ID=") + QString::number(FGroep->GetLookupID())
           << S("JobID=") + QString::number(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TToetsVakResultaatForm::ListReportDataSet(const QString& reportName)
{
    // The constructor registers a single report, so the name makes no difference to the dataset.
    Q_UNUSED(reportName);
    return FResultaten;
}

void TToetsVakResultaatForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("Width"), FPaneel->width());
}

void TToetsVakResultaatForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // This has to come before the read, so that a Width kept under PGemiddelden is found in this
    // section.
    MoveOldSettings(ini, S("PGemiddelden"), section, {S("Width")});
    // Without a stored width the panel gets half the form. Both sides get at least 100: in a form
    // 1000 wide, a stored 950 gives 100 and 950, which the splitter scales to the space it has.
    const int breedte = ini.ReadInteger(section, S("Width"), width() / 2);
    FSplitter->setSizes({std::max(100, width() - breedte), std::max(100, breedte)});
}
