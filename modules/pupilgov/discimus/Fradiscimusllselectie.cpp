/*
 * Lets the user pick pupils in two steps, classes first and then the pupils in them, and writes
 * the ticked ones as numbered parameter lines. Year and institution lead to BouwKlassen, which
 * runs a server job for the classes; opening the second tab leads to ToonLeerlingen, which runs
 * another under the same job id. Ticks have to reach the server between these steps, because the
 * second job is told the job id and not the classes. FBezig marks tab and year changes made by the
 * code itself, so that their signals don't start the work again.
 */
#include "discimus/Fradiscimusllselectie.h"

#include "Adminprefs.h"
#include "discimus/Discimusschooljaren.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int cJobKlasSelectielijst = 14;
constexpr int cJobLeerlingSelectielijst = 179;
// Classes and pupils are stored under one job id; the record type keeps them apart when rows are
// cleaned or read.
constexpr int cRecordKlassen = 100;
constexpr int cRecordLeerlingen = 101;
// For this call type DoGetJobParams leaves out the pupil lines.
constexpr int cCallAanwezigheidPerLeerling = 103;

QString Teller(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

// Posts a pending tick and hands the changes to the server.
void BewaarVinkjes(TQumoClientDataSet* ds)
{
    if (!ds->Active())
        return;
    if (ds->State() == dsEdit || ds->State() == dsInsert)
        ds->Post();
    if (ds->ChangeCount() > 0)
        ds->ApplyUpdates(0);
}

} // namespace

TDiscimusLLSelectieParamsFrame::TDiscimusLLSelectieParamsFrame(QWidget* owner)
    : TDiscimusJobParamsFrame(owner)
{
    setObjectName(S("DiscimusLLSelectieParamsFrame"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"));
    FCDSKlassen = CreateClientDataSet(S("DSPKlasSelector"));
    FCDSLeerlingen = CreateClientDataSet(S("DSPDJSelectLLInKlassen"));
    FCDSKlassen->SetCheckField(S("J_BOOLEAN1"));
    FCDSLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    FDSKlassen = CreateDataSource(FCDSKlassen);
    FDSLeerlingen = CreateDataSource(FCDSLeerlingen);
    // Runs at each opening, so captions and hidden columns are set again whenever the rows are
    // opened afresh.
    FCDSKlassen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Omschrijving"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1", "J_INTEGER1", "J_INTEGER2"});
    };
    FCDSLeerlingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"KL_CODE", "Klas"},
                             {"LB_KLASNUMMER", "Klasnr"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_BOOLEAN1", "LL_ID", "IU_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                       "LB_ID", "LL_GEBOORTEDATUM", "KG_CODE"});
    };

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    top->addRow(S("Ingeschreven tijdens:"), FCBSchooljaar);
    auto* vanaf = new QHBoxLayout();
    FCBVanaf = Named<QCheckBox>(S("CBIngeschrevenVanaf"), S("Ingeschreven vanaf"), this);
    FDEVanaf = Named<QDateEdit>(S("DEVanaf"), this);
    FDEVanaf->setCalendarPopup(true);
    FDEVanaf->setEnabled(false);
    vanaf->addWidget(FCBVanaf);
    vanaf->addWidget(FDEVanaf, 1);
    top->addRow(vanaf);
    layout->addLayout(top);
    FPCSelectie = Named<QTabWidget>(S("PCSelectie"), this);
    FGRKlassen = Named<TQumoDBgrid>(S("GRKlassen"), FPCSelectie);
    FGRKlassen->SetDataSource(FDSKlassen);
    FGRKlassen->SetCheckField(S("J_BOOLEAN1"));
    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), FPCSelectie);
    FGRLeerlingen->SetDataSource(FDSLeerlingen);
    FGRLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    FPCSelectie->addTab(FGRKlassen, S("Klassen"));
    FPCSelectie->addTab(FGRLeerlingen, S("Leerlingen"));
    layout->addWidget(FPCSelectie, 1);
    auto* knoppen = new QHBoxLayout();
    FBAlles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie alles"), this);
    FBNiets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie niets"), this);
    knoppen->addWidget(FBAlles);
    knoppen->addWidget(FBNiets);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this,
            TQumoForm::Guarded([this] { KiesSchooljaar(); }));
    // Opening the pupil tab is what builds the pupil list. ToonLeerlingen also switches to this
    // tab itself, and FBezig then keeps it from being called a second time.
    connect(FPCSelectie, &QTabWidget::currentChanged, this, TQumoForm::Guarded([this] {
                if (!FBezig && FPCSelectie->currentIndex() == 1)
                    ToonLeerlingen();
                UpdateKnoppen();
            }));
    connect(FCBVanaf, &QCheckBox::toggled, this, TQumoForm::Guarded([this] { VanafGewijzigd(); }));
    // A new date counts only while the box is ticked; it rebuilds the list and brings the pupil
    // tab to the front.
    connect(FDEVanaf, &QDateEdit::dateChanged, this, TQumoForm::Guarded([this] {
                if (FVanaf && !FBezig)
                    ToonLeerlingen();
            }));
    connect(FBAlles, &QPushButton::clicked, this, TQumoForm::Guarded([this] { SelecteerAlles(true); }));
    connect(FBNiets, &QPushButton::clicked, this, TQumoForm::Guarded([this] { SelecteerAlles(false); }));
    resize(414, 303);
}

TQumoForm* TDiscimusLLSelectieParamsFrame::Host() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form;
    Qumoutils::RaiseClientError(S("Interne fout: de leerlingselectie staat op geen scherm"));
}

// Resets the frame for a new start. The years are filled under FBezig because the box changes its
// index while it is being filled.
void TDiscimusLLSelectieParamsFrame::DoInitDataModule(TDMQumo&)
{
    FCDSSchooljaren->Open();
    FBezig = true;
    const int werkjaar =
        Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, Discimusschooljaren::TJaarWaarde::Code);
    FBezig = false;
    // Cleared before the box is unticked: the toggled signal runs VanafGewijzigd, which would
    // rebuild the pupil list if a job id were still there and the pupil tab were open.
    FJobID = 0;
    FVanaf = false;
    FCBVanaf->setChecked(false);
    // FBezig is off again by now, so a change of index here goes through KiesSchooljaar and sets
    // the year and its dates.
    FCBSchooljaar->setCurrentIndex(werkjaar);
    if (werkjaar < 0)
        FSJ = -1;
    FPCSelectie->setCurrentIndex(0);
}

// Derives the validity dates from the chosen year and rebuilds the classes. The dates are emptied
// first, so a year that isn't found leaves FBegin invalid and BouwKlassen returns without running
// a job.
void TDiscimusLLSelectieParamsFrame::KiesSchooljaar()
{
    if (FBezig)
        return;
    FSJ = FCBSchooljaar->currentData().isValid() ? FCBSchooljaar->currentData().toInt() : -1;
    FBegin = QDate();
    FEind = QDate();
    if (FSJ > 0 && FCDSSchooljaren->Locate(S("SJ_CODE"), QString::number(FSJ))) {
        FBegin = FCDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FEind = FCDSSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
    }
    BouwKlassen();
}

// Selecting the same institution again keeps the classes and their ticks, since a rebuild would
// clean them.
void TDiscimusLLSelectieParamsFrame::DoSelectInstelling(int ISID, int)
{
    if (ISID == FISID)
        return;
    FISID = ISID;
    BouwKlassen();
}

// Needs both an institution and a valid start date, which may arrive in either order; whichever
// comes second starts the job. An existing job id is used again after its class records have been
// cleaned, otherwise a new one is fetched.
void TDiscimusLLSelectieParamsFrame::BouwKlassen()
{
    if (FISID <= 0 || !FBegin.isValid())
        return;
    TQumoForm* host = Host();
    if (FJobID > 0)
        host->CleanJob(cJobKlasSelectielijst, FJobID, cRecordKlassen);
    else
        FJobID = host->GetJobID();
    QVariantList data{FISID, FBegin, cRecordKlassen, S("-"), S("-")};
    // Only this frame class passes a sixth value to the job.
    if (FrameClassName() == S("TRaadpleegAanwezighedenKleutersParamsFrame"))
        data << 4;
    host->ExecuteJob(cJobKlasSelectielijst, FJobID, TQumoForm::CreateJobData(data));
    ++FKlassenGebouwd;
    FCDSKlassen->RefreshParamPair(S("JobID"), FJobID, S("Recordtype"), cRecordKlassen);
    // The pupil list belongs to the former classes, so the class tab is put in front and the
    // pupils are built anew when their tab is opened.
    FBezig = true;
    FPCSelectie->setCurrentIndex(0);
    FBezig = false;
    UpdateKnoppen();
}

// Builds the pupil list from the ticked classes. The class ticks must be saved before the job
// runs, as its data holds no classes. Only pupil records are cleaned, so the classes stay as they
// are. Without a job id there are no classes to work from: the tab goes back to the classes and an
// error is raised.
void TDiscimusLLSelectieParamsFrame::ToonLeerlingen()
{
    if (FJobID <= 0) {
        FBezig = true;
        FPCSelectie->setCurrentIndex(0);
        FBezig = false;
        Qumoutils::RaiseClientError(S("Er zijn geen klassen geselecteerd."));
    }
    TQumoForm* host = Host();
    BewaarVinkjes(FCDSKlassen);
    host->CleanJob(cJobLeerlingSelectielijst, FJobID, cRecordLeerlingen);
    // The start date goes along as an empty QVariant when the box is off, next to the flag itself.
    host->ExecuteJob(cJobLeerlingSelectielijst, FJobID,
                     TQumoForm::CreateJobData({cRecordLeerlingen, FBegin, FEind, FVanaf,
                                               FVanaf ? QVariant(FDEVanaf->date()) : QVariant(), S("-")}));
    FCDSLeerlingen->RefreshParamPair(S("JobID"), FJobID, S("RecordType"), cRecordLeerlingen);
    FBezig = true;
    FPCSelectie->setCurrentIndex(1);
    FBezig = false;
    UpdateKnoppen();
}

// Ticking the box just makes the date editable; unticking it rebuilds a pupil list that is on
// show, so that the date limit disappears from it.
void TDiscimusLLSelectieParamsFrame::VanafGewijzigd()
{
    FVanaf = FCBVanaf->isChecked();
    FDEVanaf->setEnabled(FVanaf);
    if (!FVanaf && FJobID > 0 && FPCSelectie->currentIndex() == 1)
        ToonLeerlingen();
}

// Works on the dataset of the tab in front, the same choice as in UpdateKnoppen.
void TDiscimusLLSelectieParamsFrame::SelecteerAlles(bool selected)
{
    TQumoClientDataSet* ds = FPCSelectie->currentIndex() == 1 ? FCDSLeerlingen : FCDSKlassen;
    if (!ds->Active() || ds->IsEmpty())
        return;
    setEnabled(false);
    ds->SetSelectedField(S("J_BOOLEAN1"), selected);
    setEnabled(true);
}

void TDiscimusLLSelectieParamsFrame::UpdateKnoppen()
{
    TQumoClientDataSet* ds = FPCSelectie->currentIndex() == 1 ? FCDSLeerlingen : FCDSKlassen;
    const bool rijen = ds->Active() && !ds->IsEmpty();
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

// The pupil tab must be in front: going back to the classes makes the request not ready, since
// other classes may be ticked there.
bool TDiscimusLLSelectieParamsFrame::DoJobdataReady()
{
    return FSJ > 0 && FPCSelectie->currentIndex() == 1 && FCDSLeerlingen->Active() && !FCDSLeerlingen->IsEmpty();
}

QString TDiscimusLLSelectieParamsFrame::DoGetExtraJobInfo()
{
    return QString::number(FSJ);
}

// Appends to the list without clearing it. The ticked ids are gathered through a temporary filter,
// sorted and numbered from 001: ids 812 and 45 give LLID001=45 and LLID002=812. No ticked pupil
// raises an error before any line is written, also for the call type that sends the year alone.
void TDiscimusLLSelectieParamsFrame::DoGetJobParams(QStringList& list)
{
    BewaarVinkjes(FCDSLeerlingen);
    QList<int> ids;
    if (FCDSLeerlingen->Active()) {
        const QString filter = FCDSLeerlingen->Filter();
        const bool filtered = FCDSLeerlingen->Filtered();
        const int rij = FCDSLeerlingen->RecNo();
        FCDSLeerlingen->SetFilter(S("(J_BOOLEAN1 = '+')"));
        FCDSLeerlingen->SetFiltered(true);
        for (FCDSLeerlingen->First(); !FCDSLeerlingen->Eof(); FCDSLeerlingen->Next())
            ids << FCDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
        // The user's own filter comes back before the row position, because a record number
        // belongs to the rows that were visible when it was read.
        FCDSLeerlingen->SetFiltered(filtered);
        FCDSLeerlingen->SetFilter(filter);
        if (rij > 0)
            FCDSLeerlingen->SetRecNo(rij);
    }
    if (ids.isEmpty())
        Qumoutils::RaiseClientError(S("Geen leerlingen geselecteerd"));
    std::sort(ids.begin(), ids.end());
    list << S("Schooljaar=%1").arg(FSJ);
    // The call is virtual, so the derived frame's call type decides whether the pupils are sent.
    if (GetWebserviceCalltype() == cCallAanwezigheidPerLeerling)
        return;
    for (int n = 1; n <= ids.size(); ++n)
        list << S("LLID%1=%2").arg(Teller(n)).arg(ids.at(n - 1));
}
