/*
 * Turns test results into printed reports, class by class, on two screens that share a base form:
 * one prints, previews or exports a report per class, the other makes a PDF per pupil and files it
 * as a document. Ophalen must come first, because it loads the periods and classes to choose from.
 * Verwerken then moves the cursor of FKlassen along the classes and calls VerwerkKlas for the
 * ticked ones, which runs the server job through VoerJobUit and sends FRapport to its destination.
 * The current row of FKlassen is the class in hand, so the job data and the file names depend on
 * that cursor. bPrintLoopActive marks a run in progress and keeps a second one from starting.
 */
#include "Frmtoetsrapportafdruk.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsregels.h"
#include "Toetsschermen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectMijnInstellingen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cModellenProvider = "DSPSelectToetsenPeriodeModellen";
constexpr auto cPeriodesProvider = "DSPBrowsePeriodesPerPeriodeModel";
constexpr auto cKlassenProvider = "DSPBrowseKlassen";
constexpr auto cRapportProvider = "DSPToetsKlasLL";

// Both screens register their layout under this name and print by it, so AddReportDef and the
// print calls must keep using the same constant.
constexpr auto cRapport = "Afdruk rapport";
// The code VerwerkKlas searches for among the cabinets of the filing screen; without a match the
// class is not filed and an error is raised.
constexpr auto cKast = "LLTOE";

// Print parameters travel as text, so a flag is written as "1" or "0".
QString Bit(bool aan) { return aan ? S("1") : S("0"); }

} // namespace

namespace Toetsrapportafdruk {

// Packs the print options in one number for the server job, a bit for each option. The average
// (gemMed 1, value 4) and the median (gemMed 2, value 8) come from one choice and so are never
// both set. With the remark, the median and the subject result on, the sum is 1 + 8 + 16 = 25. The
// job reads these values, so a bit can't be renumbered on this side alone.
int OptiesWaarde(bool opmerking, bool klasnummer, int gemMed, bool vakresultaat, bool rapportOpmerking)
{
    int opties = 0;
    if (opmerking)
        opties |= 1;
    if (klasnummer)
        opties |= 2;
    if (gemMed == 1)
        opties |= 4;
    if (gemMed == 2)
        opties |= 8;
    if (vakresultaat)
        opties |= 16;
    if (rapportOpmerking)
        opties |= 32;
    return opties;
}

// The numbers are the positions in the action box of the print screen, so the order of its items
// and these cases must stay equal. Other values, such as -1 for a box without a selection, give
// the default text.
QString ActieKnopTekst(int actie)
{
    switch (actie) {
    case 0:
        return S("Afdruk");
    case 1:
        return S("Voorbeeld");
    case 2:
        return S("PDF");
    default:
        return S("-Unknown-");
    }
}

// Follows the same numbering as ActieKnopTekst; a new action needs a case in both.
QString ActieKnopHint(int actie)
{
    switch (actie) {
    case 0:
        return S("Afdrukken naar printer");
    case 1:
        return S("Afdrukvoorbeeld op scherm");
    case 2:
        return S("Afdrukken als PDF");
    default:
        return S("-Unknown-");
    }
}

// The name for a whole class: class "3A" and period "P1" give "rapport-3A-P1.pdf".
QString RapportBestand(const QString& klas, const QString& periode)
{
    return S("rapport-") + klas + S("-") + periode + S(".pdf");
}

// The name for one pupil, with surname and first name after the period. PlaatsInKast also
// recognises an earlier document by this name, so another pattern would no longer match the
// documents already filed.
QString RapportBestand(const QString& klas, const QString& periode, const QString& naam, const QString& voornaam)
{
    return S("rapport-") + klas + S("-") + periode + S("-") + naam + S(" ") + voornaam + S(".pdf");
}

} // namespace Toetsrapportafdruk

using namespace Toetsrapportafdruk;

// ---------------------------------------------------------------- the common part

TToetsRapportBaseForm::TToetsRapportBaseForm(QWidget* parent, bool metSortering, const QString& sectie)
    : TQumoDBForm(parent), FSectie(sectie)
{
    // Builds everything the two screens have in common. The subclasses add their own fields to
    // FOptieLayout afterwards, so FOpties and its layout must exist when this constructor ends.
    SetGroup(S("Toetsen"));
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSPeriodeModellen"));
    FModellen->SetReadOnly(true);
    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetReadOnly(true);
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"}, {"VP_CODE", "Vestiging"},
                                  {"IS_CODE", "Instelling"}});
        dataSet.HideFields({"KL_ID", "KL_INSTELLING_FK", "KL_SCHOOLJAAR_FK", "KL_VESTIGINGSPLAATS_FK", "IS_ID", "VP_ID"});
        UpdateActies();
    };
    // The ticks are class ids of the list that was open. Dropping them on close keeps classes of
    // an earlier institution from counting as selected in the next list.
    FKlassen->AfterClose = [this](TDataSet&) {
        FGeselecteerd.Clear();
        UpdateActies();
    };
    SetMainDataSource(CreateDataSource(FKlassen));
    FRapport = CreateClientDataSet(S(cRapportProvider), S("CDSToetsKlasLL"));
    FRapport->SetReadOnly(true);
    FRapport->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"OLG_OMSCHRIJVING", "Leergebied"},
                                  {"OLM_OMSCHRIJVING", "Leerdomein"}, {"TT_OMSCHRIJVING", "Toets"},
                                  {"J_SHORTTEXT1", "Letter"}, {"TE_PUNT", "Punten"}, {"J_MEMO", "Commentaar"}});
        // Only these fields are shown; the loop hides every other field the provider returns, so a
        // new field stays out of sight until it is listed.
        const QStringList zichtbaar = {S("LL_NAAM"), S("LL_VOORNAAM"), S("OLG_OMSCHRIJVING"), S("OLM_OMSCHRIJVING"),
                                       S("TT_OMSCHRIJVING"), S("J_SHORTTEXT1"), S("TE_PUNT"), S("J_MEMO")};
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(zichtbaar.contains(dataSet.Fields(i)->FieldName()));
    };

    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FLeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAlles = Basescreens::NewAction(this, S("Selecteer &alles"), S("ASelecteerAlles"), [this] { AllesKiezen(true); });
    FNiets = Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelecteerNiets"), [this] { AllesKiezen(false); });
    // The last action to be made. UpdateActies tests this pointer to know that the other actions
    // exist too.
    FVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    // iIS_ID follows the box, and Ophalen and the job read the variable instead of the box.
    FInstelling->OnChange = [this] {
        iIS_ID = FInstelling->GetLookupID();
        UpdateActies();
    };
    FOphaalKnop = Basescreens::ActionButton(top, FOphalen, S("BOphalen"));
    auto* instellingRij = new QHBoxLayout;
    instellingRij->addWidget(FInstelling, 1);
    instellingRij->addWidget(FOphaalKnop);
    form->addRow(S("Instelling"), instellingRij);
    FPeriode = Named<TQumoCustomLookupEdit>(S("LUPeriode"), top);
    FPeriode->SetLookupDataSet(FPeriodes, S("PE_ID"), S("PE_OMSCHRIJVING"));
    FPeriode->OnChange = [this] { UpdateActies(); };
    // There are no periods to choose from until Ophalen has found the period model.
    FPeriode->setEnabled(false);
    form->addRow(S("&Periode"), FPeriode);

    FOpties = new QWidget(this);
    FOptieLayout = new QFormLayout(FOpties);
    FOpmerking = Named<QCheckBox>(S("CBOpmerking"), S("Toetsopmerking"), FOpties);
    FOpmerking->setToolTip(S("Afdrukken van de vakopmerking"));
    FOptieLayout->addRow(FOpmerking);
    FSortering = Named<QComboBox>(S("CBSortering"), FOpties);
    FSortering->setToolTip(S("Afdrukvolgorde"));
    FSortering->addItems({S("Naam/voornaam"), S("Klasnummer")});
    // Without sorting the box is still created but hidden, so code that reads it needs no null
    // test. Opties ignores a hidden box.
    if (metSortering)
        FOptieLayout->addRow(S("Sortering"), FSortering);
    else
        FSortering->hide();
    FGemMed = Named<QComboBox>(S("CBGemMed"), FOpties);
    FGemMed->setToolTip(S("Afdrukken van gemiddelde/mediaan"));
    // The order fixes the meaning of the index: 1 is the average and 2 the median in OptiesWaarde,
    // in the print parameters and in the saved settings.
    FGemMed->addItems({S("Niets"), S("Klasgemiddelde"), S("Mediaan")});
    FOptieLayout->addRow(S("Afdruk Gem./Med."), FGemMed);
    FVakresultaat = Named<QCheckBox>(S("CBVakresultaat"), S("Vakresultaat"), FOpties);
    FVakresultaat->setToolTip(S("Afdrukken van het vakgemiddelde"));
    FOptieLayout->addRow(FVakresultaat);
    FRapportOpmerking = Named<QCheckBox>(S("CBRapportOpmerking"), S("Rapportcommentaar"), FOpties);
    FRapportOpmerking->setToolTip(S("Afdrukken van rapportcommentaar"));
    FOptieLayout->addRow(FRapportOpmerking);
    FGewensteScore = Named<QCheckBox>(S("CBGewensteScore"), S("Gewenste score"), FOpties);
    FGewensteScore->setToolTip(S("Afdrukken van de gewenste score"));
    FOptieLayout->addRow(FGewensteScore);

    FGrid = Named<TQumoDBgrid>(S("DBGKlassen"), this);
    FGrid->SetDataSource(MainDataSource());
    // The grid gets the address of the selection, with KL_ID as the key, so ticks in the grid and
    // the code here work on the same list.
    FGrid->SetCheckList(&FGeselecteerd, S("KL_ID"));
    // Ticking a class changes no field of this form, so the model's signal is used to enable or
    // disable the process action.
    if (FGrid->model())
        connect(FGrid->model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateActies(); });

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FAlles, S("BSelecteerAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, FNiets, S("BSelecteerNiets")));
    FVoortgang = Named<QLabel>(S("LBVoortgang"), this);
    knoppen->addWidget(FVoortgang, 1);
    FVerwerkKnop = Basescreens::ActionButton(this, FVerwerken, S("BVerwerken"));
    knoppen->addWidget(FVerwerkKnop);

    auto* midden = new QHBoxLayout;
    midden->addWidget(FGrid, 1);
    midden->addWidget(FOpties);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(midden, 1);
    layout->addLayout(knoppen);
    resize(900, 600);
    UpdateActies();
}

TToetsRapportBaseForm::~TToetsRapportBaseForm() = default;

// The parameters must be set before the institutions are opened. The school years are opened here
// as well, because Ophalen searches them for the working date.
void TToetsRapportBaseForm::InitDataModule()
{
    FInstellingen->ParamByName(S("U_ID"))->SetValue(GetUID());
    FInstellingen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    FInstellingen->Open();
    FSchooljaren->Open();
    UpdateActies();
}

// Takes the institution from the browser the screen was opened from, then copies it to iIS_ID, so
// that the variable is right whether or not the box reported a change.
void TToetsRapportBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    iIS_ID = FInstelling->GetLookupID();
    UpdateActies();
}

// Goes from the working date to the school year, from its code to the code of the period model,
// and from that model to the periods. Only then are the classes loaded. On success the institution
// is locked and the button changes to Leegmaken, so the classes on screen keep belonging to
// iIS_ID.
void TToetsRapportBaseForm::Ophalen()
{
    const qint64 jaar = Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date());
    const QString code = FSchooljaren->Lookup(S("SJ_ID"), jaar, S("SJ_CODE")).toString().trimmed();
    FModellen->RefreshParam(S("IS_ID"), iIS_ID);
    // Without a school year or a matching model there are no periods to report on. The periods are
    // closed, the user gets a message and the institution stays open to another choice.
    if (jaar <= 0 || !FModellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(code))) {
        FPeriodes->Close();
        Qumodlg::MessageDlg(Toetsregels::PeriodeModelOntbreektRapport(), mtError, {mbOK}, 0);
        UpdateActies();
        return;
    }
    FPeriodes->RefreshParam(S("MP_ID"), FModellen->FieldByName(S("MP_ID"))->AsLargeInt());
    // Closing first also clears the ticks through AfterClose; the new parameters take effect at
    // the open that follows.
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    FKlassen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    FKlassen->Open();
    FInstelling->setEnabled(false);
    FPeriode->setEnabled(true);
    Basescreens::SwitchAction(FOphaalKnop, FLeegmaken);
    UpdateActies();
}

// Undoes Ophalen: closing the classes clears the ticks, and the institution can be chosen again.
// The period goes back to -1, which KanVerwerken treats as no choice.
void TToetsRapportBaseForm::Leegmaken()
{
    FModellen->Close();
    FPeriodes->Close();
    FKlassen->Close();
    Basescreens::SwitchAction(FOphaalKnop, FOphalen);
    FInstelling->setEnabled(true);
    FPeriode->SetLookupID(-1);
    FPeriode->setEnabled(false);
    UpdateActies();
}

// Starts from an empty selection in both cases, so selecting all adds no class twice and selecting
// none needs nothing more.
void TToetsRapportBaseForm::AllesKiezen(bool kiezen)
{
    FGeselecteerd.Clear();
    if (kiezen && FKlassen->Active()) {
        // The loop moves the cursor, so the current row is remembered and put back, and the
        // controls are switched off meanwhile to keep the grid from following every step.
        const TBookmark plaats = FKlassen->GetBookmark();
        FKlassen->DisableControls();
        for (FKlassen->First(); !FKlassen->Eof(); FKlassen->Next())
            FGeselecteerd.Add(FKlassen->FieldByName(S("KL_ID"))->AsInteger());
        FKlassen->GotoBookmark(plaats);
        FKlassen->EnableControls();
    }
    // The selection changed outside the grid, so the ticks have to be repainted.
    FGrid->viewport()->update();
    UpdateActies();
}

// Ticks or unticks one class from code. The test before adding keeps an id from appearing twice,
// since the list is also counted.
void TToetsRapportBaseForm::KiesKlas(int klas, bool kiezen)
{
    if (kiezen && !FGeselecteerd.Contains(klas))
        FGeselecteerd.Add(klas);
    else if (!kiezen)
        FGeselecteerd.Remove(klas);
    FGrid->viewport()->update();
    UpdateActies();
}

int TToetsRapportBaseForm::Opties() const
{
    // isVisibleTo looks at the box within its panel, so the answer is also right while the window
    // itself is not shown. A box hidden by the constructor never sets the sorting bit, whatever
    // its index.
    return OptiesWaarde(FOpmerking->isChecked(), FSortering->isVisibleTo(FOpties) && FSortering->currentIndex() == 1,
                        FGemMed->currentIndex(), FVakresultaat->isChecked(), FRapportOpmerking->isChecked());
}

// Needs loaded classes, at least one tick and a real period; a period id of zero or lower counts
// as none. The action state and the start of a run both use this test.
bool TToetsRapportBaseForm::KanVerwerken() const
{
    return FKlassen->Active() && !FKlassen->IsEmpty() && FGeselecteerd.Count() > 0 && FPeriode->GetLookupID() > 0;
}

void TToetsRapportBaseForm::UpdateActies()
{
    // Change handlers can get here while the constructor is still busy, before the actions exist.
    if (!FVerwerken)
        return;
    FOphalen->setEnabled(iIS_ID > 0);
    FLeegmaken->setEnabled(true);
    const bool rijen = FKlassen->Active() && !FKlassen->IsEmpty();
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
    FVerwerken->setEnabled(KanVerwerken());
}

// Reads the current row, so the cursor has to be on the class that is meant.
QString TToetsRapportBaseForm::KlasCode() const { return FKlassen->FieldByName(S("KL_CODE"))->AsString().trimmed(); }

QString TToetsRapportBaseForm::PeriodeCode() const
{
    return FPeriodes->Lookup(S("PE_ID"), FPeriode->GetLookupID(), S("PE_CODE")).toString().trimmed();
}

// Fills FRapport with the results of the class under the cursor. The first call obtains a job id
// and later calls use it again, so a run over several classes has one id whose old rows are
// cleaned before each new class.
void TToetsRapportBaseForm::VoerJobUit()
{
    if (iJobID <= 0)
        iJobID = GetJobID();
    else {
        // Cleaned now, and again when the screen goes.
        CleanJob(JobToetsenRapport, iJobID);
        AdoptJob(JobToetsenRapport, iJobID);
    }
    // The values are passed by position: institution, class, period, options. The job expects this
    // order.
    ExecuteJob(JobToetsenRapport, iJobID,
               CreateJobData({iIS_ID, FKlassen->FieldByName(S("KL_ID"))->AsInteger(), FPeriode->GetLookupID(), Opties()}));
    // The parameter changes while the dataset is closed, and opening it again fetches the rows
    // just made. This has to come after ExecuteJob.
    FRapport->Close();
    FRapport->ParamByName(S("JobID"))->SetValue(iJobID);
    FRapport->Open();
}

TDataSet* TToetsRapportBaseForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return FRapport;
}

QList<TDataSet*> TToetsRapportBaseForm::ExtraReportDataSets() const { return {FRapport}; }

// Finds the layout through the print manager, with the resources of this module as the place for
// the supplied copy. The print setup is initialised first; if there is still no manager, the bare
// file name is returned.
QString TToetsRapportBaseForm::Layout(const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/testscores/reports")) : fileName;
}

// Walks through the classes in list order and handles the ticked ones. A call during a run, or
// without a complete choice, does nothing. The flag must be set before VerwerkKlas is called,
// because the print screen's DoPrint uses it to tell a print from within the run from a request to
// start one.
void TToetsRapportBaseForm::Verwerken()
{
    if (bPrintLoopActive || !KanVerwerken())
        return;
    bPrintLoopActive = true;
    const TBookmark plaats = FKlassen->GetBookmark();
    bool gelukt = false;
    try {
        FKlassen->DisableControls();
        const int aantal = FKlassen->RecordCount();
        for (FKlassen->First(); !FKlassen->Eof(); FKlassen->Next()) {
            // Counts the rows passed, ticked or not: with 12 classes of which 2 are ticked it
            // still runs to 12.
            FVoortgang->setText(S("Checking data - ") + QString::number(FKlassen->RecNo()) + S(" of ")
                                + QString::number(aantal));
            if (FGeselecteerd.Contains(FKlassen->FieldByName(S("KL_ID"))->AsInteger()))
                VerwerkKlas();
        }
        gelukt = true;
    } catch (...) {
        // The run ends on the class that failed, so that a new one can start.
        FKlassen->EnableControls();
        FVoortgang->clear();
        bPrintLoopActive = false;
        UpdateActies();
        throw;
    }
    // After a complete run the user gets the old row back; after an exception the cursor stays
    // where the run stopped.
    if (gelukt)
        FKlassen->GotoBookmark(plaats);
    FKlassen->EnableControls();
    FVoortgang->clear();
    bPrintLoopActive = false;
    UpdateActies();
}

// Hands the layout the same choices the job received, as name=value texts. The desired score is
// not part of the option number and reaches the report only through this list.
void TToetsRapportBaseForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(iIS_ID) << S("PE_ID=") + QString::number(FPeriode->GetLookupID())
           << S("JobID=") + QString::number(iJobID) << S("PrintOpmerkingen=") + Bit(FOpmerking->isChecked())
           << S("PrintSorteerKlasnummer=") + Bit((Opties() & 2) != 0)
           << S("PrintGemiddelde=") + Bit(FGemMed->currentIndex() == 1)
           << S("PrintMediaan=") + Bit(FGemMed->currentIndex() == 2)
           << S("PrintVakresultaat=") + Bit(FVakresultaat->isChecked())
           << S("PrintRapportOpmerking=") + Bit(FRapportOpmerking->isChecked())
           << S("PrintGewensteScore=") + Bit(FGewensteScore->isChecked());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The print options go to FSectie, a fixed section per screen, and not to the section passed in,
// which is for the base form. The names must match those in DoRestoreQumoFormSettings.
void TToetsRapportBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(FSectie, S("DrukVakopmerking"), FOpmerking->isChecked());
    ini.WriteBool(FSectie, S("DrukVakGemiddelde"), FVakresultaat->isChecked());
    ini.WriteBool(FSectie, S("DrukRapportCommentaar"), FRapportOpmerking->isChecked());
    ini.WriteBool(FSectie, S("DrukGewensteScore"), FGewensteScore->isChecked());
    ini.WriteInteger(FSectie, S("DrukGemiddeldeMediaan"), FGemMed->currentIndex());
    BewaarExtra(ini, FSectie);
}

void TToetsRapportBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FOpmerking->setChecked(ini.ReadBool(FSectie, S("DrukVakopmerking"), false));
    FVakresultaat->setChecked(ini.ReadBool(FSectie, S("DrukVakGemiddelde"), false));
    FRapportOpmerking->setChecked(ini.ReadBool(FSectie, S("DrukRapportCommentaar"), false));
    FGewensteScore->setChecked(ini.ReadBool(FSectie, S("DrukGewensteScore"), false));
    // An index from a settings file may be out of range; a stored 7 becomes 2 and a stored -1
    // becomes 0.
    FGemMed->setCurrentIndex(std::clamp(ini.ReadInteger(FSectie, S("DrukGemiddeldeMediaan"), 0), 0, 2));
    LeesExtra(ini, FSectie);
}

// ---------------------------------------------------------------- printing per class

TPrintToetsenRapportForm::TPrintToetsenRapportForm(QWidget* parent)
    : TToetsRapportBaseForm(parent, true, S("ToetsAfdrukRapport"))
{
    SetCaption(S("Toets Afdrukken toetsen rapport"));
    SetTabCaption(S("Afdrukken toetsen rapport"));
    AddReportDef(S(cRapport), S("toetsrapport.arf"), true);
    // PDF exports of whole classes are written to the temporary folder under the name made by
    // RapportBestand.
    FExportMap = QDir::tempPath();
    FActie = Named<QComboBox>(S("CBActie"), FOpties);
    FActie->addItems({S("Afdruk naar printer"), S("Voorbeeld op scherm"), S("Export als PDF")});
    connect(FActie, &QComboBox::currentIndexChanged, this, [this] { ActieGewijzigd(); });
    FOptieLayout->addRow(S("A&ctie"), FActie);
    // Sets the text and hint of the button for the initial action, also when adding the items sent
    // no change of index.
    ActieGewijzigd();
}

void TPrintToetsenRapportForm::ActieGewijzigd()
{
    FVerwerken->setText(ActieKnopTekst(FActie->currentIndex()));
    FVerwerken->setToolTip(ActieKnopHint(FActie->currentIndex()));
}

// The job runs first, since each of the three outputs prints what it left in FRapport. Anything
// other than preview or PDF goes to the printer.
void TPrintToetsenRapportForm::VerwerkKlas()
{
    VoerJobUit();
    switch (FActie->currentIndex()) {
    case 1:
        Preview(S(cRapport));
        break;
    case 2:
        ReportExport(S(cRapport), S("pdf"), QDir(FExportMap).filePath(RapportBestand(KlasCode(), PeriodeCode())),
                     true);
        break;
    default:
        Print(S(cRapport));
        break;
    }
}

void TPrintToetsenRapportForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                       const QString& fileName)
{
    // During a run the call comes from VerwerkKlas and is passed on to really print. Starting
    // Verwerken here again would do nothing, as its own guard returns at once.
    if (bPrintLoopActive) {
        TToetsRapportBaseForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The program's own print, preview and export run the screen's run.
    if (!KanVerwerken())
        return;
    // Translates the requested mode to the index VerwerkKlas switches on: preview is 1, export 2,
    // anything else 0. The format and file name of the request are not used here; the run makes a
    // name per class.
    FActie->setCurrentIndex(mode == TPrintMode::pmPreview ? 1 : mode == TPrintMode::pmExport ? 2 : 0);
    Verwerken();
}

QString TPrintToetsenRapportForm::GetReportFileName(const QString& reportName)
{
    Q_UNUSED(reportName);
    return Layout(S("toetsrapport.arf"));
}

void TPrintToetsenRapportForm::BewaarExtra(TCustomIniFile& ini, const QString& section)
{
    // The sorting is saved here and not in the base form, because only this screen shows the box.
    ini.WriteInteger(section, S("AfdrukSortering"), CBSortering()->currentIndex());
    ini.WriteInteger(section, S("AfdrukActie"), FActie->currentIndex());
}

void TPrintToetsenRapportForm::LeesExtra(TCustomIniFile& ini, const QString& section)
{
    CBSortering()->setCurrentIndex(std::clamp(ini.ReadInteger(section, S("AfdrukSortering"), 0), 0, 1));
    FActie->setCurrentIndex(std::clamp(ini.ReadInteger(section, S("AfdrukActie"), 0), 0, 2));
}

// ---------------------------------------------------------------- filing per pupil

TToetsenRapportInKastForm::TToetsenRapportInKastForm(QWidget* parent)
    : TToetsRapportBaseForm(parent, false, S("ToetsRapportInKast")), FKasten(std::make_unique<TKasten>()),
      FDocumenten(std::make_unique<TDocumenten>())
{
    SetCaption(S("Toets 'toetsen rapport' in kast plaatsen"));
    SetTabCaption(S("Toetsen rapport in kast plaatsen"));
    AddReportDef(S(cRapport), S("ToetsRapportLL.arf"), true);
    FOmschrijving = Named<QLineEdit>(S("EDOmschrijving"), FOpties);
    connect(FOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateActies(); });
    FOptieLayout->addRow(S("Omschrijving rapport"), FOmschrijving);
    UpdateActies();
}

TToetsenRapportInKastForm::~TToetsenRapportInKastForm() = default;

void TToetsenRapportInKastForm::DoSetMasterBrowser(TDataSource* master)
{
    TToetsRapportBaseForm::DoSetMasterBrowser(master);
    // Remembers the institution of the browser before a saved choice may take its place.
    iInstMasterDS = LUInstelling()->GetLookupID();
    KiesBewaardeInstelling();
}

// Called both when the browser is set and when the settings are read, because it needs the saved
// id as well as an open list. Whichever call comes when both are there makes the choice; an id
// that is not in the list leaves the box as it is.
void TToetsenRapportInKastForm::KiesBewaardeInstelling()
{
    TDataSet* lijst = LUInstelling()->LookupDataSet();
    if (iInst > 0 && lijst && lijst->Active() && lijst->Locate(S("IS_ID"), iInst))
        LUInstelling()->SetLookupID(iInst);
}

bool TToetsenRapportInKastForm::KanVerwerken() const
{
    // The description becomes that of the filed document, so blanks alone are not enough. The
    // pointer is tested as well, since the field is made only after the base constructor has
    // finished.
    return TToetsRapportBaseForm::KanVerwerken() && FOmschrijving && !FOmschrijving->text().trimmed().isEmpty();
}

QString TToetsenRapportInKastForm::GetReportFileName(const QString& reportName)
{
    Q_UNUSED(reportName);
    // A preview uses a different layout from the PDF per pupil; DoPrint sets FPreview around the
    // call to make that choice.
    return Layout(FPreview ? S("ToetsRapport.arf") : S("ToetsRapportLL.arf"));
}

void TToetsenRapportInKastForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                        const QString& fileName)
{
    FPreview = mode == TPrintMode::pmPreview;
    try {
        TToetsRapportBaseForm::DoPrint(reportName, mode, format, fileName);
    } catch (...) {
        // Also reset on failure, otherwise the next export would pick the preview layout.
        FPreview = false;
        throw;
    }
    FPreview = false;
}

void TToetsenRapportInKastForm::DoOnGetPrintParams(QStringList& params)
{
    TToetsRapportBaseForm::DoOnGetPrintParams(params);
    // The pupil whose report is being made. VerwerkKlas sets iLLID before each export and puts it
    // back to -1 after the last one.
    params << S("LL_ID=") + QString::number(iLLID);
}

// Files a report for each pupil of the current class. It checks the cabinet, lists the pupils in
// FRapport, and then exports, files and deletes one temporary PDF per pupil.
void TToetsenRapportInKastForm::VerwerkKlas()
{
    // PlaatsInKast compares these two texts with the references of existing documents, so they
    // must be made in the same way as the references it stores.
    FReferenceJaar = QString::number(Adminprefs::WerkJaar());
    FReferenceModel = QString::number(LUPeriode()->GetLookupID());
    VoerJobUit();
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    manager.SetConnection(GetConnection());
    FKasten->Clear();
    // The pointer comes from the list that is being emptied, so it is dropped together with it.
    FKast = nullptr;
    manager.GetSchermKasten(ClassName(), *FKasten);
    FKast = FKasten->FindKast(S(cKast));
    // The lines below use FKast without a further test and count on this error ending the method.
    if (!FKast)
        Qumoutils::RaiseClientError(S("De kast %s is niet beschikbaar in dit scherm."), {S(cKast)});
    // Documents are stored under the IU_ID of the pupil. A cabinet linked to another table or
    // field would attach them to the wrong records.
    if (FKast->GetLinkTable().compare(QLatin1String("inuit"), Qt::CaseInsensitive) != 0
        || FKast->GetLinkField().compare(QLatin1String("IU_ID"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseClientError(S("De rapporten kast is niet gekoppeld aan INUIT.IU_ID"));

    const QString klas = KlasCode();
    const QString periode = PeriodeCode();
    struct TLeerling
    {
        int LL;
        qint64 IU;
        QString Naam, Voornaam;
    };
    QList<TLeerling> leerlingen;
    // The pupils are collected before any export, because the filter set per pupil further on
    // changes the rows this loop would step through.
    for (FRapport->First(); !FRapport->Eof(); FRapport->Next()) {
        const int ll = FRapport->FieldByName(S("LL_ID"))->AsInteger();
        // A pupil has a row per result and is listed once, as long as the rows of one pupil follow
        // each other: ids 7, 7, 9 give 7 and 9.
        if (!leerlingen.isEmpty() && leerlingen.last().LL == ll)
            continue;
        leerlingen.append({ll, FRapport->FieldByName(S("IU_ID"))->AsLargeInt(),
                           FRapport->FieldByName(S("LL_NAAM"))->AsString().trimmed(),
                           FRapport->FieldByName(S("LL_VOORNAAM"))->AsString().trimmed()});
    }
    const QString map = QDir::tempPath();
    for (const TLeerling& l : std::as_const(leerlingen)) {
        iLLID = l.LL;
        const QString bestand = RapportBestand(klas, periode, l.Naam, l.Voornaam);
        const QString pad = QDir(map).filePath(bestand);
        // The pupil's own rows only.
        Toetsschermen::ZetFilter(*FRapport, S("LL_ID=") + QString::number(l.LL));
        ReportExport(S(cRapport), S("pdf"), pad, false);
        Toetsschermen::ZetFilter(*FRapport, QString());
        PlaatsInKast(bestand, l.IU);
        // Only a working copy; PlaatsInKast has already put it in the cabinet, or the user chose
        // to keep the existing document.
        QFile::remove(pad);
    }
    iLLID = -1;
    FRapport->Close();
}

// Files one PDF from the temporary folder under a pupil's IU_ID. An earlier report for the same
// year, period and file name is replaced only after the user agrees; with any other answer nothing
// is changed and the run goes on with the next pupil.
void TToetsenRapportInKastForm::PlaatsInKast(const QString& fileName, qint64 iuID)
{
    if (fileName.isEmpty())
        return;
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    FDocumenten->Clear();
    manager.GetDocumentenForSource(*FKast, iuID, *FDocumenten);
    for (int i = FDocumenten->Count() - 1; i >= 0; --i) {
        TDocument* doc = FDocumenten->GetDocument(i);
        // All three must match, so a report for another period or school year stays next to the
        // new one. The case of the file name makes no difference.
        if (doc->GetReferentie1() == FReferenceJaar && doc->GetReferentie2() == FReferenceModel
            && doc->GetFileName().compare(fileName, Qt::CaseInsensitive) == 0) {
            QString vraag = S("Het document %s bestaat reeds in de kast. Wilt u  het vervangen?");
            vraag.replace(S("%s"), fileName);
            if (Qumodlg::MessageDlg(vraag, mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
                return;
            manager.DeleteDocument(*doc, true);
            // At most one document is replaced per call; the search ends at the first match from
            // the back of the list.
            break;
        }
    }
    TDocument document(FKast);
    const QDateTime nu = QDateTime::currentDateTime();
    document.SetAangemaaktDoor(GetUID());
    document.SetAangemaaktOp(nu);
    document.SetLaatsteWijziging(nu);
    document.SetFileName(fileName);
    // Year and period are stored as references, which is how a later run finds this document
    // again.
    document.SetReferentie1(QString::number(Adminprefs::WerkJaar()));
    document.SetReferentie2(QString::number(LUPeriode()->GetLookupID()));
    document.SetOmschrijving(FOmschrijving->text());
    document.SetSourceID(iuID);
    // The path is built again from the temporary folder and the name, so it must stay equal to the
    // export path in VerwerkKlas, which deletes the file only after this method returns.
    manager.CopyDocumentToKast(QDir(QDir::tempPath()).filePath(fileName), document);
    manager.SaveDocument(document);
}

void TToetsenRapportInKastForm::BewaarExtra(TCustomIniFile& ini, const QString& section)
{
    ini.WriteInteger(section, S("DrukInstelling"), int(LUInstelling()->GetLookupID()));
}

void TToetsenRapportInKastForm::LeesExtra(TCustomIniFile& ini, const QString& section)
{
    // Without a saved value the id is -1, which KiesBewaardeInstelling skips, so the institution
    // of the browser stays selected.
    iInst = ini.ReadInteger(section, S("DrukInstelling"), -1);
    KiesBewaardeInstelling();
}
