/*
 * Fills a per-class list on the server and reads it back into CDSLijst. The base class holds the
 * class look-up, the options, the job id and the grid, while each subclass supplies the second
 * look-up and its id through KeuzeID. Choosing a class runs KlasGekozen, which clears the second
 * choice, and UpdateActions enables the execute action when both ids are positive. Maak runs the
 * job and opens the list, then ZetKolommen turns the heading row into column titles. The job id
 * outlives a rerun or a cancel, and its rows are cleaned at both and on closing.
 */
#include "consult/Frmpuntenlijst.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "consult/Klasvolger.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int cJobLijst = 92;
// AfterOpen skips a missing column field, but ZetKolommen uses all of them without a check, so
// CDSLijst must have PL_KOLOM01 up to PL_KOLOM40.
constexpr int cKolommen = 40;

// Pads the number to two digits: 3 gives PL_KOLOM03 and 40 gives PL_KOLOM40.
QString KolomNaam(int i)
{
    return QString::asprintf("PL_KOLOM%.2d", i);
}

} // namespace

// ------------------------------------------------------------------ shared

TLijstPerKlasForm::TLijstPerKlasForm(int soort, QWidget* parent)
    : TQumoDBForm(parent), FSoort(soort), FKlassen(std::make_unique<TDataSourceWatch>())
{
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TBrowseKlassenMetRapportForm"));
    CDSBrowseKlassenMetRapport = CreateClientDataSet(S("DSPBrowseKlassenMetRapport"), S("CDSBrowseKlassenMetRapport"));
    CDSBrowseKlassenMetRapport->SetIDField(S("KL_ID"));
    CDSBrowseKlassenMetRapport->SetReadOnly(true);

    // Kind 1 is the points list; any other value selects the shortage list. The same number goes
    // to the server in Maak and picks the row filter in ZetKolommen.
    CDSLijst = CreateClientDataSet(soort == 1 ? S("DSPPuntenLijst") : S("DSPTekortenLijst"),
                                   soort == 1 ? S("CDSPuntenLijst") : S("CDSTekortenLijst"));
    CDSLijst->SetIDField(S("PL_ID"));
    CDSLijst->SetReadOnly(true);
    CDSLijst->Sort(S("PL_VOLGORDE"));
    FDSLijst = CreateDataSource(CDSLijst);
    SetMainDataSource(FDSLijst);
    Screenrights::NoRecordChanges(*this);

    LEKlas = new TQumoCustomLookupEdit(this);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSBrowseKlassenMetRapport, S("KL_ID"), S("KL_CODE"));
    auto* lKlas = Named<QLabel>(S("LKlas"), this);
    // Runs on a change of class. The id is stored first because KlasGekozen reads FKlasID to load
    // the second look-up, and UpdateActions comes last so that it sees the second choice already
    // cleared.
    LEKlas->OnChange = [this, lKlas] {
        RunUserAction([this, lKlas] {
            FKlasID = int(LEKlas->GetLookupID());
            QString omschrijving;
            // The description comes from whichever dataset the look-up uses at that moment, the
            // followed class list or the screen's own. With no class, a closed dataset or no
            // matching row the label is emptied.
            if (TDataSet* d = LEKlas->LookupDataSet(); d && d->Active() && FKlasID > 0)
                if (TField* f = d->FindField(S("KL_OMSCHRIJVING")); f && d->Locate(S("KL_ID"), QVariant(FKlasID)))
                    omschrijving = f->AsString();
            lKlas->setText(omschrijving);
            KlasGekozen();
            UpdateActions();
        });
    };

    CBSort = new QComboBox(this);
    CBSort->setObjectName(S("CBSort"));
    CBSort->addItems({S("Naam"), S("Klasnummer"), S("Sorteernaam")});
    // Adding items to an empty combo box selects the first one, so the selection is taken away
    // again. Without a choice, Opties sends 255 as the order.
    CBSort->setCurrentIndex(-1);
    SEDecimalen = new QSpinBox(this);
    SEDecimalen->setObjectName(S("SEDecimalen"));
    SEDecimalen->setRange(0, 2);

    AExecute = Basescreens::NewAction(this, S("Aan&maken"), S("AExecute"), [this] { RunUserAction([this] { Maak(); }); });
    ACancel = Basescreens::NewAction(this, S("&Annuleren"), S("ACancel"), [this] { RunUserAction([this] { Annuleer(); }); });

    GLijst = Schermdelen::Grid(this, "GLijst", FDSLijst);
    GLijst->SetReadOnly(true);

    // Kept as a member because the subclass constructors add their own row to it through
    // AddKeuzeRow, below the class row.
    FKeuze = new QFormLayout;
    auto* klas = new QHBoxLayout;
    klas->addWidget(LEKlas);
    klas->addWidget(lKlas, 1);
    auto* klasLabel = new QLabel(S("&Klas"), this);
    klasLabel->setBuddy(LEKlas->Editor());
    FKeuze->addRow(klasLabel, klas);
    auto* opties = new QHBoxLayout;
    auto* sortLabel = new QLabel(S("Volgorde"), this);
    sortLabel->setBuddy(CBSort);
    opties->addWidget(sortLabel);
    opties->addWidget(CBSort);
    auto* decLabel = new QLabel(S("&Decimalen"), this);
    decLabel->setBuddy(SEDecimalen);
    opties->addWidget(decLabel);
    opties->addWidget(SEDecimalen);
    opties->addStretch(1);
    auto* maak = Basescreens::ActionButton(this, AExecute, S("BExecute"));
    opties->addWidget(maak);
    opties->addWidget(Basescreens::ActionButton(this, ACancel, S("BCancel")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FKeuze);
    layout->addLayout(opties);
    layout->addWidget(GLijst, 1);
    resize(900, 600);
}

// Defined here because the header only forward-declares TDataSourceWatch, and destroying the
// unique_ptr needs the complete type.
TLijstPerKlasForm::~TLijstPerKlasForm() = default;

// A form layout sets no buddy when it is given a label widget instead of a text, so it is set
// here, on the inner editor of the look-up. Other kinds of editor get a label without a buddy.
void TLijstPerKlasForm::AddKeuzeRow(const QString& label, QWidget* editor)
{
    auto* l = new QLabel(label, this);
    if (auto* lookup = dynamic_cast<TQumoCustomLookupEdit*>(editor))
        l->setBuddy(lookup->Editor());
    FKeuze->addRow(l, editor);
}

// Packs both options into one number. Position 1 with 2 decimals gives 1 + 512 = 513; no order
// with 0 decimals gives 255. Positions outside 0 to 254 also become 255, so the order can't spill
// into the decimals.
int TLijstPerKlasForm::Opties(int volgorde, int decimalen)
{
    return (volgorde < 0 || volgorde > 254 ? 255 : volgorde) + 256 * decimalen;
}

int TLijstPerKlasForm::Opties() const
{
    return Opties(CBSort->currentIndex(), SEDecimalen->value());
}

// Follows the class list of the master when it has a data source with KL_ID. Without a master,
// nullptr is passed and no list is followed, which leaves showEvent to open the screen's own
// classes.
void TLijstPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Klasvolger::VolgKlassen(*FKlassen, master ? FindDataSourceWithField(master, S("KL_ID")) : nullptr, *LEKlas,
                            CDSBrowseKlassenMetRapport);
}

void TLijstPerKlasForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The own class list is loaded only when no list is followed, and only once, since a form can
    // be shown repeatedly. The preferred institution and the working year limit its rows.
    if (!FKlassen->Source() && !CDSBrowseKlassenMetRapport->Active())
        RunUserAction([this] {
            CDSBrowseKlassenMetRapport->ParamByName(S("IS_ID"))->SetValue(Adminprefs::VoorkeurInstelling());
            CDSBrowseKlassenMetRapport->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
            CDSBrowseKlassenMetRapport->Open();
        });
    UpdateActions();
}

void TLijstPerKlasForm::UpdateActions()
{
    AExecute->setEnabled(FKlasID > 0 && KeuzeID() > 0);
}

void TLijstPerKlasForm::Maak()
{
    // Repeats the condition of UpdateActions, so the job never starts without a class and a second
    // choice, whatever state the action is in.
    if (FKlasID <= 0 || KeuzeID() <= 0)
        return;
    // The first run fetches a job id; later runs reuse it and first clean the rows stored under
    // it, so that old and new results don't mix.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobLijst, FJobID);
    // The values are positional: class, list kind, working date, packed options, second choice,
    // scale. The shortage screen doesn't override Schaal and so sends 0.
    ExecuteJob(cJobLijst, FJobID,
               CreateJobData({FKlasID, FSoort, Adminprefs::WerkDatum(), Opties(), KeuzeID(), Schaal()}));
    // An earlier run left the row filter of ZetKolommen on, so it is switched off before the list
    // is reloaded for this job id.
    CDSLijst->SetFiltered(false);
    CDSLijst->Close();
    CDSLijst->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSLijst->Open();
    ZetKolommen();
}

// Must run after CDSLijst is opened: the AfterOpen handler gives the columns plain numbers as
// labels, and this replaces them with the headings the server stored.
void TLijstPerKlasForm::ZetKolommen()
{
    // The row with PL_TYPE 0 carries the headings: each PL_KOLOM field in it holds the title of
    // that column.
    CDSLijst->SetFilter(S("PL_TYPE=0"));
    CDSLijst->SetFiltered(true);
    CDSLijst->First();
    const bool kop = !CDSLijst->IsEmpty();
    for (int i = 1; i <= cKolommen; ++i) {
        const QString naam = KolomNaam(i);
        TField* f = CDSLijst->FieldByName(naam);
        // A column without a heading is hidden, and with no heading row at all every numbered
        // column is. If only PL_KOLOM01 to PL_KOLOM12 are filled, 13 to 40 disappear.
        const bool tonen = kop && !f->IsNull();
        if (tonen)
            f->SetDisplayLabel(f->AsString());
        f->SetVisible(tonen);
    }
    // The heading row has served its purpose and is filtered out. The points list keeps only type
    // 1, the shortage list every type but 0.
    CDSLijst->SetFilter(FSoort == 1 ? S("PL_TYPE=1") : S("PL_TYPE<>0"));
    CDSLijst->SetFiltered(true);
    CDSLijst->First();
}

void TLijstPerKlasForm::Annuleer()
{
    // FJobID keeps its value after the clean-up, so the next Maak reuses the same id instead of
    // fetching another.
    if (FJobID != -1) {
        CleanJob(cJobLijst, FJobID);
        CDSLijst->Close();
    }
    LEKlas->SetLookupID(-1);
    FKlasID = -1;
    WisKeuze();
    UpdateActions();
}

bool TLijstPerKlasForm::CanClose()
{
    // Cleans the rows of this screen's job if one was ever started. The outcome doesn't influence
    // the answer, which is true in either case.
    if (FJobID != -1)
        RunUserAction([this] { CleanJob(cJobLijst, FJobID); });
    return true;
}

// The report finds its rows by JobID, which is -1 as long as no list was made. The subclass adds
// the id, code and description of its second choice.
void TLijstPerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("JobID=") + QString::number(FJobID) << EigenPrintParams();
}

// ------------------------------------------------------------------ points list

TPuntenLijstForm::TPuntenLijstForm(QWidget* parent) : TLijstPerKlasForm(1, parent)
{
    SetCaption(S("Rapport Puntenlijst per klas"));
    SetTabCaption(S("Puntenlijst"));
    AddReportDef(S("Overzicht periode (25 kolommen, normaal)"), S("puntlop.arf"), true);
    AddReportDef(S("Overzicht periode (25 kolommen, klein)"), S("puntlops.arf"));
    AddReportDef(S("Overzicht periode (20 kolommen, klein)"), S("puntlops20.arf"));
    AddReportDef(S("Overzicht periode (20 kolommen, normaal)"), S("puntlop20.arf"));
    CDSBrowsePeriodesPerKlas = CreateClientDataSet(S("DSPBrowsePeriodesPerKlas"), S("CDSBrowsePeriodesPerKlas"));
    CDSBrowsePeriodesPerKlas->SetIDField(S("PE_ID"));
    CDSBrowsePeriodesPerKlas->SetReadOnly(true);
    CDSBrowsePeriodesPerKlas->Sort(S("PE_KOLOM"));
    // Set again on each opening, so periods of type 2 stay out of the look-up for every class.
    CDSBrowsePeriodesPerKlas->AfterOpen = [](TDataSet& d) {
        d.SetFilter(S("(PE_TYPEPERIODE<>2)"));
        d.SetFiltered(true);
    };
    LEperiode = new TQumoCustomLookupEdit(this);
    LEperiode->setObjectName(S("LEperiode"));
    LEperiode->SetLookupDataSet(CDSBrowsePeriodesPerKlas, S("PE_ID"), S("PE_CODE"));
    LEperiode->OnChange = [this] { RunUserAction([this] { PeriodeGekozen(); }); };
    AddKeuzeRow(S("Periode"), LEperiode);
    CDSLijst->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"LB_KLASNUMMER", "Nr"}, {"IU_STAMBOEKNUMMER", "Stamboek"}, {"LL_NAAM", "Naam"},
                          {"LL_VOORNAAM", "Voornaam"}});
        // The numbered columns aren't among the fields passed to ShowOnlyFields, so they are made
        // visible here, labelled 01 to 40 until ZetKolommen sets the real headings.
        for (int i = 1; i <= cKolommen; ++i)
            if (TField* f = d.FindField(KolomNaam(i))) {
                f->SetVisible(true);
                f->SetDisplayLabel(QString::asprintf("%.2d", i));
            }
    };
}

// A scale of 20 stays 20 for "+" and becomes -20 for any other text, an empty one included.
int TPuntenLijstForm::GetekendeSchaal(int afdrukschaal, const QString& relatief)
{
    return relatief == S("+") ? afdrukschaal : -afdrukschaal;
}

// The periods depend on the class, so they are reloaded for each choice; without a class the
// dataset stays closed. The period chosen before is dropped, as it belonged to the former class.
void TPuntenLijstForm::KlasGekozen()
{
    CDSBrowsePeriodesPerKlas->Close();
    CDSBrowsePeriodesPerKlas->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    if (FKlasID > 0)
        CDSBrowsePeriodesPerKlas->Open();
    LEperiode->SetLookupID(-1);
    WisKeuze();
}

void TPuntenLijstForm::WisKeuze()
{
    if (LEperiode->GetLookupID() > 0)
        LEperiode->SetLookupID(-1);
    FPeriodeID = -1;
    FPeriodeSchaal = 0;
    FPeriodeCode.clear();
    FPeriodeOmschrijving.clear();
}

void TPuntenLijstForm::PeriodeGekozen()
{
    const int id = int(LEperiode->GetLookupID());
    // Reset before the search, so an id that isn't found leaves no valid period and UpdateActions
    // disables the execute action.
    FPeriodeID = -1;
    if (id > 0 && CDSBrowsePeriodesPerKlas->Active() && CDSBrowsePeriodesPerKlas->Locate(S("PE_ID"), QVariant(id))) {
        TDataSet& d = *CDSBrowsePeriodesPerKlas;
        FPeriodeID = id;
        FPeriodeSchaal = GetekendeSchaal(d.FieldByName(S("PE_AFDRUKSCHAAL"))->AsInteger(),
                                         d.FieldByName(S("PE_RELATIEVESCHAAL"))->AsString());
        FPeriodeCode = d.FieldByName(S("PE_CODE"))->AsString();
        FPeriodeOmschrijving = d.FieldByName(S("PE_OMSCHRIJVING"))->AsString();
    }
    UpdateActions();
}

QStringList TPuntenLijstForm::EigenPrintParams() const
{
    return {S("PeriodeID=") + QString::number(FPeriodeID), S("PeriodeCode=") + FPeriodeCode,
            S("PeriodeOmschrijving=") + FPeriodeOmschrijving};
}

// ------------------------------------------------------------------ shortage list

TTekortenLijstForm::TTekortenLijstForm(QWidget* parent) : TLijstPerKlasForm(2, parent)
{
    SetCaption(S("Rapport TekortenLijst per klas"));
    SetTabCaption(S("TekortenLijst"));
    AddReportDef(S("Overzicht tekorten"), S("teklop.arf"), true);
    CDSBrowseTekortenPerKlas = CreateClientDataSet(S("DSPTekortModelPerKlas"), S("CDSBrowseTekortenPerKlas"));
    CDSBrowseTekortenPerKlas->SetIDField(S("TM_ID"));
    CDSBrowseTekortenPerKlas->SetReadOnly(true);
    CDSBrowseTekortenPerKlas->Sort(S("TM_CODE"));
    LEModel = new TQumoCustomLookupEdit(this);
    LEModel->setObjectName(S("LEModel"));
    LEModel->SetLookupDataSet(CDSBrowseTekortenPerKlas, S("TM_ID"), S("TM_CODE"));
    LEModel->OnChange = [this] { RunUserAction([this] { ModelGekozen(); }); };
    AddKeuzeRow(S("Tekorten"), LEModel);
    CDSLijst->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"LB_KLASNUMMER", "Nr"},
                          {"IU_STAMBOEKNUMMER", "Stamboek"},
                          {"LL_NAAM", "Naam"},
                          {"LL_VOORNAAM", "Voornaam"},
                          {"MA_CODE", "MA_CODE"},
                          {"MA_OMSCHRIJVING", "Vak"},
                          {"MN_CODE", "MN_CODE"},
                          {"MN_OMSCHRIJVING", "Onderdeel"}});
        for (int i = 1; i <= cKolommen; ++i)
            if (TField* f = d.FindField(KolomNaam(i))) {
                f->SetVisible(true);
                f->SetDisplayLabel(QString::asprintf("%.2d", i));
            }
    };
}

// Reloads the models only when the dataset is closed or was opened for another class; choosing the
// same class again keeps the loaded rows. The chosen model is cleared either way.
void TTekortenLijstForm::KlasGekozen()
{
    TParam* p = CDSBrowseTekortenPerKlas->ParamByName(S("KL_ID"));
    if (!CDSBrowseTekortenPerKlas->Active() || p->AsInteger() != FKlasID) {
        CDSBrowseTekortenPerKlas->Close();
        p->SetValue(FKlasID);
        if (FKlasID != -1)
            CDSBrowseTekortenPerKlas->Open();
    }
    WisKeuze();
}

void TTekortenLijstForm::WisKeuze()
{
    if (LEModel->GetLookupID() > 0)
        LEModel->SetLookupID(-1);
    FModelID = -1;
    FModelCode.clear();
    FModelOmschrijving.clear();
}

// Works like PeriodeGekozen: the id becomes valid only when the model is found among the rows
// loaded for this class. There is no scale to take over.
void TTekortenLijstForm::ModelGekozen()
{
    const int id = int(LEModel->GetLookupID());
    FModelID = -1;
    if (id > 0 && CDSBrowseTekortenPerKlas->Active() && CDSBrowseTekortenPerKlas->Locate(S("TM_ID"), QVariant(id))) {
        FModelID = id;
        FModelCode = CDSBrowseTekortenPerKlas->FieldByName(S("TM_CODE"))->AsString();
        FModelOmschrijving = CDSBrowseTekortenPerKlas->FieldByName(S("TM_OMSCHRIJVING"))->AsString();
    }
    UpdateActions();
}

QStringList TTekortenLijstForm::EigenPrintParams() const
{
    return {S("ModelID=") + QString::number(FModelID), S("ModelCode=") + FModelCode,
            S("ModelOmschrijving=") + FModelOmschrijving};
}
