/*
 * Turns the choices made on several parameter frames into "name=value" lines and a call type for a
 * Discimus query. The support frame needs just a school year; the certificate and CLB frames lean
 * on the inherited pupil selection and differ in call type and at most one extra line. The refusal
 * and school-career frames load their own rows once DoSelectInstelling gives them an institution,
 * keep ticks as "+" or "-" in a dataset, and walk that dataset in DoGetJobParams. Those two keep
 * the institution and the current choice in members, so a change of either has to reload or
 * refilter the rows before the lines are built.
 */
#include "discimus/Fradiscimusantwoorden.h"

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
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These numbers leave this unit through the GetWebserviceCalltype overrides. Both certificate
// frames return 402, so the EnkelEigenSchool line is what tells their requests apart.
constexpr int cCallOndersteuning = 601;
constexpr int cCallStudiebewijzen = 402;
constexpr int cCallCLB = 751;
constexpr int cCallWeigeringen = 803;
constexpr int cCallSchoolloopbanen = 16;
// The same number has to be used to clean the selection job, to run it and to report it in
// DoGetSelectionJobInfo, because it identifies the stored rows together with the job id.
constexpr int cJobSchoolloopbaanSelectie = 503;

// Walks up from the frame's parent to the nearest TQumoForm, which supplies the job calls. The
// frame must therefore already sit on a form when this is called; otherwise a client error is
// raised.
TQumoForm* HostOf(QWidget* frame)
{
    for (QWidget* w = frame->parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form;
    Qumoutils::RaiseClientError(S("Interne fout: het kader staat op geen scherm"));
}

// Fills the box with the school years, the work year chosen; the item data
// is SJ_CODE's year, the SJ_ID goes in the user role + 1.
void VulSchooljaren(TQumoClientDataSet* ds, QComboBox* box)
{
    ds->Open();
    box->setCurrentIndex(Discimusschooljaren::Vul(*ds, *box, Discimusschooljaren::TJaarWaarde::Jaar));
}

// Gives -1 when nothing is chosen, which the support frame's DoJobdataReady takes as not ready.
int KeuzeJaar(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
}

// Posts first, so that a tick still being edited is among the changes that are counted and sent. A
// closed dataset or one without changes causes no server call.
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

namespace Fradiscimusantwoorden {

// Pads to at least three digits but doesn't cut: 7 gives "007" and 1000 stays "1000".
QString Teller(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

} // namespace Fradiscimusantwoorden

// --- support

TLLOndersteuningParamsFrame::TLLOndersteuningParamsFrame(QWidget* owner)
    : TPupilgovDiscimusJobParamsFrame(owner)
{
    setObjectName(S("LLOndersteuningParamsFrame"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"));
    auto* layout = new QFormLayout(this);
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    layout->addRow(S("Ondersteuning voor schooljaar:"), FCBSchooljaar);
}

void TLLOndersteuningParamsFrame::DoInitDataModule(TDMQumo&)
{
    VulSchooljaren(FCDSSchooljaren, FCBSchooljaar);
}

bool TLLOndersteuningParamsFrame::DoJobdataReady()
{
    return KeuzeJaar(FCBSchooljaar) >= 0;
}

// Starts from an empty list, so the year is the one line of this request; year 2020 gives
// "Schooljaar=2020".
void TLLOndersteuningParamsFrame::DoGetJobParams(QStringList& list)
{
    list.clear();
    list << S("Schooljaar=%1").arg(KeuzeJaar(FCBSchooljaar));
}

int TLLOndersteuningParamsFrame::GetWebserviceCalltype()
{
    return cCallOndersteuning;
}

QString TLLOndersteuningParamsFrame::DoGetExtraJobInfo()
{
    return QString::number(KeuzeJaar(FCBSchooljaar)).left(4);
}

// --- certificates and CLB reports

TRaadpleegEigenStudiebewijzenParamsFrame::TRaadpleegEigenStudiebewijzenParamsFrame(QWidget* owner)
    : TDiscimusLLSelectieParamsFrame(owner)
{
}

int TRaadpleegEigenStudiebewijzenParamsFrame::GetWebserviceCalltype()
{
    return cCallStudiebewijzen;
}

// The inherited method writes the year and the numbered pupils first, and raises an error when no
// pupil is ticked; this line then comes last. An override that skipped the inherited call would
// send no pupils.
void TRaadpleegEigenStudiebewijzenParamsFrame::DoGetJobParams(QStringList& list)
{
    TDiscimusLLSelectieParamsFrame::DoGetJobParams(list);
    list << S("EnkelEigenSchool=J");
}

TRaadpleegVorigeStudiebewijzenParamsFrame::TRaadpleegVorigeStudiebewijzenParamsFrame(QWidget* owner)
    : TDiscimusLLSelectieParamsFrame(owner)
{
}

int TRaadpleegVorigeStudiebewijzenParamsFrame::GetWebserviceCalltype()
{
    return cCallStudiebewijzen;
}

// Same pupils and call type as for the own-school query; the N in place of J is the whole
// difference.
void TRaadpleegVorigeStudiebewijzenParamsFrame::DoGetJobParams(QStringList& list)
{
    TDiscimusLLSelectieParamsFrame::DoGetJobParams(list);
    list << S("EnkelEigenSchool=N");
}

TRaadpleegCLBParamsFrame::TRaadpleegCLBParamsFrame(QWidget* owner)
    : TDiscimusLLSelectieParamsFrame(owner)
{
}

int TRaadpleegCLBParamsFrame::GetWebserviceCalltype()
{
    return cCallCLB;
}

// --- refusals

TRaadpleegWeigeringenParamsFrame::TRaadpleegWeigeringenParamsFrame(QWidget* owner)
    : TPupilgovDiscimusJobParamsFrame(owner)
{
    setObjectName(S("RaadpleegWeigeringenParamsFrame"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"));
    // Two datasets are used: this one reads the refusals from the server, while FCDSWeigeringen
    // holds a local copy with a tick column added.
    FCDSBron = CreateClientDataSet(S("DSPWeigering"));
    // The refusals with the list's own ticks: nothing goes back to the
    // server.
    FCDSWeigeringen = CreateClientDataSet(QString());
    // These definitions are the layout that CreateDataSet builds in OpenWeigeringen. A field that
    // is copied there must be defined here under the same name.
    FCDSWeigeringen->FieldDefs().Add(S("DWE_SELECTED"), TFieldType::ftString, 1);
    FCDSWeigeringen->FieldDefs().Add(S("LL_NAAM"), TFieldType::ftString, 50);
    FCDSWeigeringen->FieldDefs().Add(S("LL_VOORNAAM"), TFieldType::ftString, 50);
    FCDSWeigeringen->FieldDefs().Add(S("LL_GEBOORTEDATUM"), TFieldType::ftDate);
    FCDSWeigeringen->FieldDefs().Add(S("DWE_TIJDSTIP"), TFieldType::ftDateTime);
    FCDSWeigeringen->FieldDefs().Add(S("DWE_ID"), TFieldType::ftInteger);
    FCDSWeigeringen->SetCheckField(S("DWE_SELECTED"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    top->addRow(S("Schooljaar:"), FCBSchooljaar);
    layout->addLayout(top);
    FGRWeigeringen = Named<TQumoDBgrid>(S("GRWeigeringen"), this);
    FGRWeigeringen->SetDataSource(CreateDataSource(FCDSWeigeringen));
    FGRWeigeringen->SetCheckField(S("DWE_SELECTED"));
    layout->addWidget(FGRWeigeringen, 1);
    FCBAlles = Named<QCheckBox>(S("CBAllesSelecteren"), S("Alles selecteren"), this);
    FCBAlles->setEnabled(false);
    layout->addWidget(FCBAlles);
    // Filling the box also changes its index, so FBezig keeps this handler from loading refusals
    // for a half-filled list.
    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this, TQumoForm::Guarded([this] {
                if (!FBezig)
                    OpenWeigeringen();
            }));
    // Writes the state of the box to the tick of the whole list. OpenWeigeringen blocks this
    // signal when it resets the box itself.
    connect(FCBAlles, &QCheckBox::toggled, this, TQumoForm::Guarded([this] {
                if (FCDSWeigeringen->Active() && !FCDSWeigeringen->IsEmpty())
                    FCDSWeigeringen->SetSelectedField(S("DWE_SELECTED"), FCBAlles->isChecked());
            }));
    resize(414, 303);
}

// The reload is held back while the years are filled in and then done once, explicitly, so it runs
// whether or not filling the box changed its index.
void TRaadpleegWeigeringenParamsFrame::DoInitDataModule(TDMQumo&)
{
    FBezig = true;
    VulSchooljaren(FCDSSchooljaren, FCBSchooljaar);
    FBezig = false;
    OpenWeigeringen();
}

// Keeps the institution before reloading, because OpenWeigeringen reads it from FISID.
void TRaadpleegWeigeringenParamsFrame::DoSelectInstelling(int ISID, int)
{
    FISID = ISID;
    OpenWeigeringen();
}

// Reloads the refusals for the current year and institution and copies them to the local set with
// each tick off. Earlier ticks are lost on purpose of the reload: the set is closed and created
// anew. An id that isn't known yet goes to the query as -1.
void TRaadpleegWeigeringenParamsFrame::OpenWeigeringen()
{
    // The query wants the SJ_ID from the second user role, not the year that KeuzeJaar returns.
    FSJID = FCBSchooljaar->currentIndex() >= 0 ? FCBSchooljaar->currentData(Qt::UserRole + 1).toInt() : -1;
    if (FCDSBron->Active())
        FCDSBron->Close();
    FCDSBron->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSBron->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    FCDSBron->Open();
    if (FCDSWeigeringen->Active())
        FCDSWeigeringen->Close();
    FCDSWeigeringen->CreateDataSet();
    for (FCDSBron->First(); !FCDSBron->Eof(); FCDSBron->Next()) {
        FCDSWeigeringen->Append();
        for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "LL_GEBOORTEDATUM", "DWE_TIJDSTIP", "DWE_ID"})
            FCDSWeigeringen->FieldByName(S(veld))->SetValue(FCDSBron->FieldByName(S(veld))->Value());
        // The tick column has no counterpart in the source, so each copied row gets an explicit
        // "-"; DoGetJobParams looks for "+".
        FCDSWeigeringen->FieldByName(S("DWE_SELECTED"))->SetValue(S("-"));
        FCDSWeigeringen->Post();
    }
    FCDSWeigeringen->First();
    FCDSWeigeringen->SetDisplayLabels({{"DWE_SELECTED", "?"},
                                       {"LL_NAAM", "Familienaam"},
                                       {"LL_VOORNAAM", "Voornaam"},
                                       {"LL_GEBOORTEDATUM", "Geboortedaum"},
                                       {"DWE_TIJDSTIP", "Tijdstip"}});
    FCDSWeigeringen->HideFields({"DWE_ID", "DWE_SELECTED"});
    // The box has to match the fresh, unticked rows. Its signal is blocked because the toggled
    // handler would otherwise walk through the new list to write ticks that are already "-".
    FCBAlles->blockSignals(true);
    FCBAlles->setChecked(false);
    FCBAlles->blockSignals(false);
    FCBAlles->setEnabled(!FCDSWeigeringen->IsEmpty());
}

// Both ids start at -1, so this stays false until a year is chosen and an institution has been
// passed in.
bool TRaadpleegWeigeringenParamsFrame::DoJobdataReady()
{
    return FSJID >= 1 && FISID >= 1;
}

// Writes one line for each ticked refusal. With DWE_ID 71 and 90 ticked and a row between them
// unticked, the result is DWEID000=71 and DWEID001=90: the counter starts at 0 and moves on for
// ticked rows only.
void TRaadpleegWeigeringenParamsFrame::DoGetJobParams(QStringList& list)
{
    list.clear();
    if (!FCDSWeigeringen->Active())
        return;
    // The last tick may still be in an open edit; posting it makes it part of the row before the
    // walk moves the cursor.
    if (FCDSWeigeringen->State() == dsEdit)
        FCDSWeigeringen->Post();
    // The walk ends past the last row, so the position is kept and put back to leave the user on
    // the same row. A position of 0 or less isn't restored.
    const int rij = FCDSWeigeringen->RecNo();
    int n = 0;
    for (FCDSWeigeringen->First(); !FCDSWeigeringen->Eof(); FCDSWeigeringen->Next())
        if (FCDSWeigeringen->FieldByName(S("DWE_SELECTED"))->AsString() == S("+"))
            list << S("DWEID") + Fradiscimusantwoorden::Teller(n++) + S("=") +
                        FCDSWeigeringen->FieldByName(S("DWE_ID"))->AsString();
    if (rij > 0)
        FCDSWeigeringen->SetRecNo(rij);
}

int TRaadpleegWeigeringenParamsFrame::GetWebserviceCalltype()
{
    return cCallWeigeringen;
}

// Shows the year itself; the SJ_ID used for the query stays internal.
QString TRaadpleegWeigeringenParamsFrame::DoGetExtraJobInfo()
{
    return QString::number(KeuzeJaar(FCBSchooljaar));
}

// --- school careers

TRaadpleegSchoolloopbanenParamsFrame::TRaadpleegSchoolloopbanenParamsFrame(QWidget* owner)
    : TPupilgovDiscimusJobParamsFrame(owner)
{
    setObjectName(S("RaadpleegSchoolloopbanenParamsFrame"));
    // Both bounds are kept as text because PasFilterToe puts them straight into a filter
    // expression.
    FBeginWerkjaar = Adminprefs::StartOfWerkJaar().toString(S("yyyy-MM-dd"));
    FEindWerkjaar = Adminprefs::EndOfWerkJaar().toString(S("yyyy-MM-dd"));
    FCDSLeerlingen = CreateClientDataSet(S("DSPSelectLLRplgSchoolloopbanen"));
    FCDSLeerlingen->SetCheckField(S("CHECKED"));
    // Set as a handler so that labels and hidden columns are applied again on each opening of the
    // dataset.
    FCDSLeerlingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"CHECKED", "?"},
                             {"LL_ID", "LeerlingID"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_NAAM", "Naam"},
                             {"KL_CODE", "Klascode"},
                             {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                             {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "KL_ID", "CHECKED"});
    };
    // A tick goes to the server as soon as it is made.
    FCDSLeerlingen->AfterPost = [this](TDataSet&) {
        if (FCDSLeerlingen->ChangeCount() > 0)
            FCDSLeerlingen->ApplyUpdates(0);
    };
    auto* layout = new QVBoxLayout(this);
    auto* keuze = new QGroupBox(S("Leerlingen"), this);
    auto* keuzeLayout = new QHBoxLayout(keuze);
    FRBHuidig = Named<QRadioButton>(S("RBHuidig"), S("Huidige leerlingen"), keuze);
    // Ticked before the toggled signals are connected, so building the frame doesn't start
    // KiesLeerlingen. It agrees with the initial FKeuze of 0.
    FRBHuidig->setChecked(true);
    FRBNieuw = Named<QRadioButton>(S("RBNieuw"), S("Nieuwe leerlingen"), keuze);
    FRBUitgeschreven = Named<QRadioButton>(S("RBUitgeschreven"), S("Uitgeschreven leerlingen"), keuze);
    keuzeLayout->addWidget(FRBHuidig);
    keuzeLayout->addWidget(FRBNieuw);
    keuzeLayout->addWidget(FRBUitgeschreven);
    layout->addWidget(keuze);
    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGRLeerlingen->SetDataSource(CreateDataSource(FCDSLeerlingen));
    FGRLeerlingen->SetCheckField(S("CHECKED"));
    layout->addWidget(FGRLeerlingen, 1);
    auto* knoppen = new QHBoxLayout();
    FBAlles = Named<QPushButton>(S("BAllesSelecteren"), S("Alles selecteren"), this);
    FBNiets = Named<QPushButton>(S("BNietsSelecteren"), S("Niets selecteren"), this);
    knoppen->addWidget(FBAlles);
    knoppen->addWidget(FBNiets);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    // One click toggles two buttons, the old one off and the new one on. The test on isChecked
    // makes KiesLeerlingen run once, for the new one.
    for (QRadioButton* rb : {FRBHuidig, FRBNieuw, FRBUitgeschreven})
        connect(rb, &QRadioButton::toggled, this, TQumoForm::Guarded([this, rb] {
                    if (rb->isChecked())
                        KiesLeerlingen();
                }));
    connect(FBAlles, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Selecteer(true); }));
    connect(FBNiets, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Selecteer(false); }));
    resize(414, 303);
}

// Reads the buttons, whereas FKeuze is the choice already applied to the rows. The two differ
// briefly inside KiesLeerlingen.
int TRaadpleegSchoolloopbanenParamsFrame::Keuze() const
{
    return FRBUitgeschreven->isChecked() ? 2 : FRBNieuw->isChecked() ? 1 : 0;
}

// Builds the pupil selection for an institution. The first call obtains a job id; later calls
// clean the rows of that job and use the id again. The job must have run before RefreshParam reads
// its rows, and the filter is set last, on the refreshed dataset. The frame must be on a form by
// then, since HostOf raises an error otherwise.
void TRaadpleegSchoolloopbanenParamsFrame::DoSelectInstelling(int ISID, int)
{
    FISID = ISID;
    TQumoForm* host = HostOf(this);
    if (FJobID > 0)
        host->CleanJob(cJobSchoolloopbaanSelectie, FJobID, QVariant());
    if (FJobID <= 0)
        FJobID = host->GetJobID();
    host->ExecuteJob(cJobSchoolloopbaanSelectie, FJobID,
                     TQumoForm::CreateJobData({Adminprefs::WerkDatum().date(), FISID}));
    FCDSLeerlingen->RefreshParam(S("JOBID"), FJobID);
    PasFilterToe();
}

// Narrows the loaded rows to FKeuze without asking the server again. Choice 1 takes the same
// record type as choice 0 but keeps only enrolments within the work year, both bounds included;
// choice 2 takes record type 1. It does nothing while the dataset is closed.
void TRaadpleegSchoolloopbanenParamsFrame::PasFilterToe()
{
    if (!FCDSLeerlingen->Active())
        return;
    switch (FKeuze) {
    case 1:
        FCDSLeerlingen->SetFilter(S("J_TYPERECORD = 0 AND IU_DATUMINSCHRIJVING >= '%1' AND IU_DATUMINSCHRIJVING <= '%2'")
                                      .arg(FBeginWerkjaar, FEindWerkjaar));
        break;
    case 2:
        FCDSLeerlingen->SetFilter(S("J_TYPERECORD = 1"));
        break;
    default:
        FCDSLeerlingen->SetFilter(S("J_TYPERECORD = 0"));
        break;
    }
    FCDSLeerlingen->SetFiltered(true);
}

void TRaadpleegSchoolloopbanenParamsFrame::Selecteer(bool aan)
{
    if (!FCDSLeerlingen->Active() || FCDSLeerlingen->IsEmpty())
        return;
    // Only the rows shown under the current choice; the whole run goes to
    // the server after the last one.
    auto afterPost = FCDSLeerlingen->AfterPost;
    FCDSLeerlingen->AfterPost = nullptr;
    const QString mark = aan ? S("+") : S("-");
    const int rij = FCDSLeerlingen->RecNo();
    try {
        for (FCDSLeerlingen->First(); !FCDSLeerlingen->Eof(); FCDSLeerlingen->Next()) {
            // Rows that already have the wanted mark are left alone, so they add nothing to the
            // changes sent afterwards.
            if (FCDSLeerlingen->FieldByName(S("CHECKED"))->AsString() == mark)
                continue;
            FCDSLeerlingen->Edit();
            FCDSLeerlingen->FieldByName(S("CHECKED"))->SetValue(mark);
            FCDSLeerlingen->Post();
        }
    } catch (...) {
        FCDSLeerlingen->AfterPost = afterPost;
        throw;
    }
    FCDSLeerlingen->AfterPost = afterPost;
    if (rij > 0)
        FCDSLeerlingen->SetRecNo(rij);
    // Sends what the loop gathered in one go, after the handler and the row position are back.
    BewaarVinkjes(FCDSLeerlingen);
}

// The order matters: Selecteer reaches only rows that pass the filter, so it must run while the
// old filter still stands. Going from choice 0 to 2 first unticks rows of type 0 and then shows
// those of type 1.
void TRaadpleegSchoolloopbanenParamsFrame::KiesLeerlingen()
{
    // What was ticked under the previous choice is not asked.
    Selecteer(false);
    FKeuze = Keuze();
    PasFilterToe();
}

bool TRaadpleegSchoolloopbanenParamsFrame::DoJobdataReady()
{
    return FISID > 0 && FCDSLeerlingen->Active() && !FCDSLeerlingen->IsEmpty();
}

// Writes the institution and the choice, then a line for each ticked row that passes the filter.
// Institution 12 with choice 1 starts as ISID=12 and TYPE=1; pupil 345 in class 3A then gives
// LLID001=345|3A| followed by the enrolment and leaving dates, parted by a bar. With a closed
// dataset only the first two lines are written.
void TRaadpleegSchoolloopbanenParamsFrame::DoGetJobParams(QStringList& list)
{
    list.clear();
    BewaarVinkjes(FCDSLeerlingen);
    list << S("ISID=%1").arg(FISID) << S("TYPE=%1").arg(FKeuze);
    if (!FCDSLeerlingen->Active())
        return;
    const int rij = FCDSLeerlingen->RecNo();
    int n = 0;
    for (FCDSLeerlingen->First(); !FCDSLeerlingen->Eof(); FCDSLeerlingen->Next()) {
        if (FCDSLeerlingen->FieldByName(S("CHECKED"))->AsString() != S("+"))
            continue;
        const QStringList waarden{
            FCDSLeerlingen->FieldByName(S("LL_ID"))->AsString(), FCDSLeerlingen->FieldByName(S("KL_CODE"))->AsString(),
            FCDSLeerlingen->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate().toString(S("yyyy-MM-dd")),
            FCDSLeerlingen->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate().toString(S("yyyy-MM-dd"))};
        // The counter is raised before use, so numbering starts at 001 here, unlike the refusals,
        // which start at 000.
        list << S("LLID") + Fradiscimusantwoorden::Teller(++n) + S("=") + waarden.join(QLatin1Char('|'));
    }
    if (rij > 0)
        FCDSLeerlingen->SetRecNo(rij);
}

int TRaadpleegSchoolloopbanenParamsFrame::GetWebserviceCalltype()
{
    return cCallSchoolloopbanen;
}

// The texts stand in the order of the numbers from Keuze, so a new choice has to be added at the
// same position. QStringList::value gives an empty text for an index outside the list.
QString TRaadpleegSchoolloopbanenParamsFrame::DoGetExtraJobInfo()
{
    const QStringList keuzes{S("huidige leerlingen"), S("nieuwe leerlingen"), S("uitgeschreven leerlingen")};
    return keuzes.value(FKeuze);
}

// Reports the job id and job type as a pair: both are real once the selection has been made, and
// both are -1 before that.
void TRaadpleegSchoolloopbanenParamsFrame::DoGetSelectionJobInfo(int& JobID, int& JobType)
{
    JobID = FJobID > 0 ? FJobID : -1;
    JobType = FJobID > 0 ? cJobSchoolloopbaanSelectie : -1;
}
