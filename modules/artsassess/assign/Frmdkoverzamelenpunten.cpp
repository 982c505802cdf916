/*
 * Collects evaluation points for one administrative group, class or teacher of an institution and
 * transfers them in two clicks of the same button. The first click (Ophalen) prepares a job and
 * opens FPunten on its number; the second (Uitvoeren) executes that job and recalculates the score
 * for each listed row. Leegmaken ends a round by cleaning up the job and resetting the fields.
 * FUitvoeren says which click comes next, FJobID is 0 while no job is held, and FJobData carries
 * the same parameters from preparation to clean-up. UpdateKnoppen derives the button states from
 * this.
 */
#include "Frmdkoverzamelenpunten.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPuntenProvider = "DSPDKOVerzamelenPuntenEvaluatie";
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cGroepenProvider = "DSPDKOSelectIngAdmGroep";
constexpr auto cKlassenProvider = "DSPBrowseDKOKlassen";
constexpr auto cLeerkrachtenProvider = "DSPBrowseHuidigPersoneelInDienst";
constexpr auto cDKOInstellingen = "TDKOBrowseInstellingenForm";

// Restores the cursor and the grid's painting, however the loop ends.
class TRijGuard
{
public:
    // The bookmark is taken before the caller starts moving the cursor, and DisableControls keeps
    // the grid from following each step of the loop. The dataset is held by reference and must
    // outlive the guard.
    explicit TRijGuard(TDataSet& rijen) : FRijen(rijen), FHier(rijen.GetBookmark()) { FRijen.DisableControls(); }
    ~TRijGuard()
    {
        // A destructor may not let an exception out, least of all while another one is unwinding
        // the stack. A failed jump back is therefore swallowed, and EnableControls below still
        // runs.
        try {
            if (FRijen.Active() && FRijen.BookmarkValid(FHier))
                FRijen.GotoBookmark(FHier);
        } catch (...) {
        }
        FRijen.EnableControls();
    }
    // A copy would call EnableControls a second time for a single DisableControls.
    TRijGuard(const TRijGuard&) = delete;
    TRijGuard& operator=(const TRijGuard&) = delete;

private:
    TDataSet& FRijen;
    TBookmark FHier;
};

} // namespace

TDKOVerzamelenPuntenEvaluatieForm::TDKOVerzamelenPuntenEvaluatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Punten verzamelen evaluatiefiches"));
    SetTabCaption(S("Punten verzamelen"));
    SetRightsKey(ClassName());
    SetDefaultBrowserForm(S(cDKOInstellingen));
    Screenrights::NoInsertOrDelete(*this);

    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingenProvider), S("CDSInstellingen"));
    FGroepen = Basescreens::NewReadOnlyDataSet(*this, S(cGroepenProvider), S("CDSAdmGroepen"));
    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSKlassen"));
    FLeerkrachten = Basescreens::NewReadOnlyDataSet(*this, S(cLeerkrachtenProvider), S("CDSLeerkrachten"));
    FPunten = Basescreens::NewReadOnlyDataSet(*this, S(cPuntenProvider), S("CDSPunten"));
    FPunten->SetIDField(S("J_ID"));
    FPunten->AddCalcField(S("DEC_OPNEMENTOTLK"), TFieldType::ftString, 1);
    FPunten->AddCalcField(S("DEC_OPNEMENTOTJURY"), TFieldType::ftString, 1);
    // Two bits of DEC_FLAGS become plus or minus signs: value 2 for the teacher, value 4 for the
    // jury. With DEC_FLAGS = 6 both fields show "+"; with 4 the teacher field shows "-" and the
    // jury field "+"; with 0 both show "-".
    FPunten->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("DEC_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("DEC_OPNEMENTOTLK"))->SetAsString((flags & 2) != 0 ? S("+") : S("-"));
        dataSet.FieldByName(S("DEC_OPNEMENTOTJURY"))->SetAsString((flags & 4) != 0 ? S("+") : S("-"));
    };
    // Runs at each opening, because Ophalen closes and reopens the dataset for its job number. The
    // buttons follow here since the row count is only known now.
    FPunten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_NAAM", "Naam leerkracht"},
                                {"PS_VOORNAAM", "Voornaam leerkracht"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                {"IV_NAAMGEBRUIKER", "Ingericht vak"},
                                {"PERIODE_OMSCHRIJVING", "Periode"},
                                {"DER_EVALUATIEPUNT", "Punten"},
                                {"DEC_GEWICHT", "Maximum"}});
        dataSet.SetDisplayLabels({{"DEC_OPNEMENTOTLK", "Punten leerkracht"},
                                  {"DEC_OPNEMENTOTJURY", "Punten jury"},
                                  {"DKB_PUNTLERAAR", "Punten leerkracht"}});
        UpdateKnoppen();
    };
    FPunten->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    TDataSource* punten = CreateDataSource(FPunten);
    SetMainDataSource(punten);

    auto* boven = new QWidget(this);
    auto* form = new QFormLayout(boven);
    FInstelling = Schermdelen::Keuze(boven, "LUInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    auto* label = Buddylabel::Label(S("&Instelling"), FInstelling->Editor(), boven);
    form->addRow(label, FInstelling);

    auto* selectie = new QGroupBox(S("&Selectie"), boven);
    auto* keuzes = new QFormLayout(selectie);
    FRBGroep = Named<QRadioButton>(S("RBAdmGroep"), S("&Adm. groep"), selectie);
    // Checked before the toggled handlers are connected, so this does not trigger KeuzeGewijzigd;
    // the constructor calls it itself at the end, when the lookups and actions exist.
    FRBGroep->setChecked(true);
    FRBKlas = Named<QRadioButton>(S("RBKlas"), S("&Klas"), selectie);
    FRBLeerkracht = Named<QRadioButton>(S("RBLeerkracht"), S("&Leerkracht"), selectie);
    FGroep = Schermdelen::Keuze(selectie, "LUAdmGroep", FGroepen, "AG_ID", "AG_OMSCHRIJVING");
    FKlas = Schermdelen::Keuze(selectie, "LUKlas", FKlassen, "KL_ID", "KL_CODE");
    FLeerkracht = Schermdelen::Keuze(selectie, "LULeerkracht", FLeerkrachten, "PS_ID", "PS_NAAM");
    // A new value in one of these three only affects whether fetching is allowed. A new
    // institution, by contrast, reloads the lists behind them.
    for (TQumoLookupEdit* edit : {FGroep, FKlas, FLeerkracht})
        edit->OnChange = [this] { UpdateKnoppen(); };
    keuzes->addRow(FRBGroep, FGroep);
    keuzes->addRow(FRBKlas, FKlas);
    keuzes->addRow(FRBLeerkracht, FLeerkracht);
    for (QRadioButton* knop : {FRBGroep, FRBKlas, FRBLeerkracht})
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            // Switching fires toggled twice, once for the button going off and once for the one
            // going on. Only the latter counts, so one switch runs KeuzeGewijzigd once.
            if (aan)
                RunUserAction([this] { KeuzeGewijzigd(); });
        });
    form->addRow(selectie);

    // One action serves both steps: OphalenClick looks at FUitvoeren, and Ophalen and Leegmaken
    // change the caption along with that flag.
    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    FLeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FLeegmaken, S("BLeegmaken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FOphalen, S("BOphalen")));

    FGrid = Basescreens::NewReadOnlyGrid(this, "GRPunten", punten);
    FGrid->SetSearchField(S("LL_NAAM"));
    FGrid->OnGetSortField = [](QString& veld) { Dkotoekenning::NaamSortering(veld); };
    // Courses without teacher points yet stand out.
    FGrid->SetOnGetRowColor([](const TGridRow& row) {
        return row.AsString(S("DKB_PUNTLERAAR")).isEmpty() ? MoneyGreen() : QColor();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boven);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    resize(1000, 600);
    KeuzeGewijzigd();
}

// The administrative group is the fallback, so a usable choice comes back even if no radio button
// is checked.
Dkotoekenning::TPuntenKeuze TDKOVerzamelenPuntenEvaluatieForm::Keuze() const
{
    if (FRBKlas->isChecked())
        return Dkotoekenning::TPuntenKeuze::Klas;
    if (FRBLeerkracht->isChecked())
        return Dkotoekenning::TPuntenKeuze::Leerkracht;
    return Dkotoekenning::TPuntenKeuze::AdmGroep;
}

void TDKOVerzamelenPuntenEvaluatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The institutions are opened first so that the lookup has its rows when an ID is set below.
    if (!FInstellingen->Active())
        FInstellingen->Open();
    // Looks along the chain of master sources for one that has IS_ID. Without an open, non-empty
    // source the institution is left as it was.
    TDataSource* bron = FindDataSourceInChain(master, S("IS_ID"));
    if (bron && bron->DataSet() && bron->DataSet()->Active() && !bron->DataSet()->IsEmpty())
        FInstelling->SetLookupID(bron->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt());
}

bool TDKOVerzamelenPuntenEvaluatieForm::CanClose()
{
    // The base class decides first; if it refuses, the form stays open and the prepared job must
    // stay intact.
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID != 0)
        RunUserAction([this] {
            // FJobID goes to 0 only after CleanJob returns, so a failed clean-up does not lose the
            // number.
            CleanJob(JobPuntenOverbrengen, FJobID, FJobData);
            FJobID = 0;
        });
    return true;
}

void TDKOVerzamelenPuntenEvaluatieForm::InstellingGewijzigd()
{
    // The three lists depend on the institution. They are closed first and stay closed when the ID
    // is 0 or negative, so no choices of a previous institution remain on offer.
    const qint64 instelling = FInstelling->GetLookupID();
    FGroepen->Close();
    FKlassen->Close();
    FLeerkrachten->Close();
    if (instelling > 0) {
        FGroepen->ParamByName(S("IS_ID"))->SetValue(instelling);
        FGroepen->Open();
        FKlassen->ParamByName(S("IS_ID"))->SetValue(instelling);
        // Classes are limited to the current working year, while teachers are selected on the
        // working date.
        FKlassen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
        FKlassen->Open();
        FLeerkrachten->ParamByName(S("IS_ID"))->SetValue(instelling);
        FLeerkrachten->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        FLeerkrachten->Open();
    }
    UpdateKnoppen();
}

void TDKOVerzamelenPuntenEvaluatieForm::KeuzeGewijzigd()
{
    // Only the lookup next to the checked radio button is enabled. Choosing Klas, for example,
    // enables FKlas, disables the other two and sets FGroep to -1, but leaves the value of
    // FLeerkracht alone.
    const Dkotoekenning::TPuntenKeuze keuze = Keuze();
    FGroep->setEnabled(keuze == Dkotoekenning::TPuntenKeuze::AdmGroep);
    FKlas->setEnabled(keuze == Dkotoekenning::TPuntenKeuze::Klas);
    FLeerkracht->setEnabled(keuze == Dkotoekenning::TPuntenKeuze::Leerkracht);
    // The group empties the class, the class and the teacher the group.
    if (keuze == Dkotoekenning::TPuntenKeuze::AdmGroep)
        FKlas->SetLookupID(-1);
    else
        FGroep->SetLookupID(-1);
    UpdateKnoppen();
}

void TDKOVerzamelenPuntenEvaluatieForm::OphalenClick()
{
    if (FUitvoeren)
        Uitvoeren();
    else
        Ophalen();
}

void TDKOVerzamelenPuntenEvaluatieForm::Ophalen()
{
    // The same test enables the button in UpdateKnoppen, so change the conditions in KanOphalen
    // and both stay in step.
    if (!Dkotoekenning::KanOphalen(FInstelling->GetLookupID(), Keuze(), FGroep->GetLookupID(), FKlas->GetLookupID(),
                                   FLeerkracht->GetLookupID()))
        return;
    Qumostatus::TCursorGuard cursor;
    // Stored in a member because executing and cleaning up must use the parameters the job was
    // prepared with, not whatever the fields hold later.
    FJobData = CreateJobData(Dkotoekenning::PuntenJobData(FInstelling->GetLookupID(), Adminprefs::WerkDatum().date(),
                                                          Keuze(), FGroep->GetLookupID(), FKlas->GetLookupID(),
                                                          FLeerkracht->GetLookupID()));
    // A number still held is used again; a new one is requested only after Leegmaken or CanClose
    // has set it to 0.
    if (FJobID == 0)
        FJobID = GetJobID();
    // Preparation has to come before opening: FPunten selects its rows by this job number.
    PrepareJob(JobPuntenOverbrengen, FJobID, FJobData);
    FPunten->Close();
    FPunten->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FPunten->Open();
    FPunten->First();
    // Nothing found means nothing to execute, yet the job has been prepared. Leegmaken cleans it
    // up and leaves the button on Ophalen.
    if (FPunten->IsEmpty()) {
        Leegmaken();
        return;
    }
    for (QWidget* edit : std::initializer_list<QWidget*>{FInstelling, FGroep, FKlas, FLeerkracht})
        edit->setEnabled(false);
    // From here the next click executes. The flag is set before UpdateKnoppen, which reads it to
    // choose its test.
    FUitvoeren = true;
    FOphalen->setText(S("&Uitvoeren"));
    UpdateKnoppen();
}

void TDKOVerzamelenPuntenEvaluatieForm::Uitvoeren()
{
    if (!FPunten->Active() || FPunten->IsEmpty())
        return;
    Qumostatus::TCursorGuard cursor;
    // The transfer runs once for the whole job; the scores are recalculated afterwards, one call
    // per row.
    ExecuteJob(JobPuntenOverbrengen, FJobID, FJobData);
    {
        // A failing recalculation stops here: the rows after it keep their score.
        TRijGuard rijen(*FPunten);
        for (FPunten->First(); !FPunten->Eof(); FPunten->Next())
            ExecuteJob(JobHerberekenScore, -1,
                       CreateJobData({FPunten->FieldByName(S("IU_ID"))->Value(),
                                      FPunten->FieldByName(S("IV_OFFICIEELVAK_FK"))->Value(),
                                      FPunten->FieldByName(S("AG_LEERJAAR_FKP"))->Value(),
                                      FPunten->FieldByName(S("AG_DKOOPTIE_FKP"))->Value()}));
    }
    Leegmaken();
}

void TDKOVerzamelenPuntenEvaluatieForm::Leegmaken()
{
    // Closing fires AfterClose and so UpdateKnoppen while FUitvoeren may still be true; the call
    // at the end sets the final state.
    FPunten->Close();
    // Safe to run without a prepared job: the number 0 skips the clean-up. Setting it back to 0
    // makes the next Ophalen request a fresh number.
    if (FJobID != 0) {
        CleanJob(JobPuntenOverbrengen, FJobID, FJobData);
        FJobID = 0;
    }
    for (QWidget* edit : std::initializer_list<QWidget*>{FInstelling, FGroep, FKlas, FLeerkracht})
        edit->setEnabled(true);
    // The institution keeps its value, so a next round for the same school only needs a new group,
    // class or teacher.
    for (TQumoLookupEdit* edit : {FGroep, FKlas, FLeerkracht})
        edit->SetLookupID(-1);
    FUitvoeren = false;
    FOphalen->setText(S("&Ophalen"));
    UpdateKnoppen();
}

void TDKOVerzamelenPuntenEvaluatieForm::UpdateKnoppen()
{
    // Dataset and lookup events can arrive while the constructor is still building the form,
    // before the action exists.
    if (!FOphalen)
        return;
    const bool rijen = FPunten->Active() && !FPunten->IsEmpty();
    // With FUitvoeren set, the button needs rows to execute; otherwise it needs a selection that
    // KanOphalen accepts. An open but empty dataset counts as having no rows.
    FOphalen->setEnabled(FUitvoeren ? rijen
                                    : Dkotoekenning::KanOphalen(FInstelling->GetLookupID(), Keuze(),
                                                                FGroep->GetLookupID(), FKlas->GetLookupID(),
                                                                FLeerkracht->GetLookupID()));
    FLeegmaken->setEnabled(rijen);
}
