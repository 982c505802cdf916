/*
 * Shows, for one pupil and a period, the reported absences with the state of their Discimus calls.
 * The master browser supplies the pupil and the school, and the two date boxes supply the period.
 * Fetching is a two-step job: the parameters are prepared under a job number, then the result set
 * is opened with that same number. The school narrows the rows through a filter on the open set
 * and also decides whether the calls behind a row may be shown. The job number is kept between
 * fetches, and its data is cleaned before each refetch and on closing.
 */
#include "Frmopvolgingaanwezigheden.h"

#include "Screenrights.h"
#include "Dlgdepartementcalls.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "types/Departementutils.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TOpvolgingAanwezighedenPerLeerlingForm::TOpvolgingAanwezighedenPerLeerlingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL: Opvolging Discimus Aanwezigheden"));
    SetTabCaption(S("Opvolging discimus aanwezigheden"));
    SetGroup(S("Leerling"));

    CDSResultaat = CreateClientDataSet(S("DSPLeerlingAanwezighedenOpvolging"), S("CDSResultaat"));
    CDSResultaat->SetReadOnly(true);
    CDSResultaat->SetIDField(S("J_ID"));
    // These four names must match the ones CalcFields fills in; they hold the readable text for
    // the raw codes in the same row.
    for (const char* naam : {"WC_CALLTYPESTRING", "WC_CALLSTATUSSTRING", "WC_CALLFOUTCODESTRING", "ID_STATUSOBJECTSTRING"})
        CDSResultaat->AddCalcField(S(naam), TFieldType::ftString, 100);
    CDSResultaat->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    // Sets the visible columns and their headings after each open. WC_SCHOOL_FK is not among them,
    // although the school filter and ToonCalls both rely on it.
    CDSResultaat->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LAF_ID", "Aanwezigheid ID"},
                                {"LAF_DATUM", "Datum"},
                                {"LAF_DAGDEEL", "Dagdeel"},
                                {"LAF_CODE", "Code"},
                                {"LAF_CODEEIGEN", "Eigen Code"},
                                {"LAF_CODEDISCIMUS", "Discimus Code "},
                                {"ID_STATUSOBJECTSTRING", "Status object"},
                                {"ID_CREATIECALLOP", "Creatie op"},
                                {"ID_WIJZIGINGCALLOP", "Wijziging op"},
                                {"ID_DAVINCIID", "Davinciid"},
                                {"WC_CALLTYPESTRING", "Laatste call type"},
                                {"WC_CALLSTATUSSTRING", "Call status"},
                                {"WC_CALLFOUTCODESTRING", "Foutcode"},
                                {"WC_EERSTECALL", "Eerste call"},
                                {"WC_LAATSTECALL", "Laatste call"}});
    };
    // Has to come before the grid is built, because the grid takes its data from MainDataSource().
    SetMainDataSource(CreateDataSource(CDSResultaat));
    Screenrights::NoRecordChanges(*this);

    DEVan = Basescreens::DateBox(this, S("DEVan"));
    DETot = Basescreens::DateBox(this, S("DETot"));
    // Every edit of either date re-evaluates the fetch button, so it follows half-typed dates too.
    for (TQumoDBDateEdit* datum : {DEVan, DETot})
        connect(datum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    BOphalen = new QPushButton(S("&Ophalen"), this);
    BOphalen->setObjectName(S("BOphalen"));
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    CBEigenSchool = new QCheckBox(S("Alleen afwezigheden gemeld door eigen school weergeven"), this);
    CBEigenSchool->setObjectName(S("CBEigenSchool"));
    connect(CBEigenSchool, &QCheckBox::toggled, this, [this](bool) { RunUserAction([this] { EigenSchoolFilter(); }); });

    GRResultaat = new TQumoDBgrid(this);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetDataSource(MainDataSource());
    connect(GRResultaat, &QAbstractItemView::doubleClicked, this, Guarded([this] { ToonCalls(); }));

    auto* boven = new QHBoxLayout;
    auto* vanLabel = new QLabel(S("Van"), this);
    vanLabel->setBuddy(DEVan);
    auto* totLabel = new QLabel(S("Tot"), this);
    totLabel->setBuddy(DETot);
    boven->addWidget(vanLabel);
    boven->addWidget(DEVan);
    boven->addWidget(totLabel);
    boven->addWidget(DETot);
    boven->addWidget(BOphalen);
    boven->addWidget(CBEigenSchool);
    boven->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(GRResultaat, 1);
    resize(900, 500);
    UpdateActions();
}

TOpvolgingAanwezighedenPerLeerlingForm::~TOpvolgingAanwezighedenPerLeerlingForm() = default;

// Both dates must be valid, the end must lie after the start (one single day is refused), and they
// may be at most 364 days apart. For example, 1 September 2018 to 31 August 2019 is 364 days and
// passes, while an end on 1 September 2019 gives 365 and fails.
bool TOpvolgingAanwezighedenPerLeerlingForm::MagOphalen(const QDate& van, const QDate& tot)
{
    return van.isValid() && tot.isValid() && tot > van && van.daysTo(tot) < 365;
}

// Looks for the school under SC_ID first and falls back to IU_SCHOOL_FK. FSchoolVeld remembers
// which name matched, since School() has to read that same field; it is empty when neither source
// exists.
void TOpvolgingAanwezighedenPerLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FLeerlingBron = FindDataSourceWithField(master, S("LL_ID"));
    FSchoolBron = FindDataSourceWithField(master, S("SC_ID"));
    FSchoolVeld = S("SC_ID");
    if (!FSchoolBron) {
        FSchoolBron = FindDataSourceWithField(master, S("IU_SCHOOL_FK"));
        FSchoolVeld = S("IU_SCHOOL_FK");
    }
    if (!FSchoolBron)
        FSchoolVeld.clear();
    UpdateActions();
}

// Reads the school at the moment of the call, so it follows the current master record. An invalid
// QVariant means no school is known: no source, a closed or empty set, or a null field.
QVariant TOpvolgingAanwezighedenPerLeerlingForm::School() const
{
    TDataSet* bron = FSchoolBron ? FSchoolBron->DataSet() : nullptr;
    if (!bron || !bron->Active() || bron->IsEmpty())
        return QVariant();
    TField* veld = bron->FindField(FSchoolVeld);
    return veld && !veld->IsNull() ? veld->Value() : QVariant();
}

void TOpvolgingAanwezighedenPerLeerlingForm::UpdateActions()
{
    // The date boxes are connected to this method before the button is created, hence the guard.
    if (!BOphalen)
        return;
    BOphalen->setEnabled(MagOphalen(DEVan->Date(), DETot->Date()));
    CBEigenSchool->setEnabled(FSchoolBron != nullptr);
}

void TOpvolgingAanwezighedenPerLeerlingForm::Ophalen()
{
    // Same test as the one that enables the button, repeated here so that no job is prepared for a
    // refused period.
    if (!MagOphalen(DEVan->Date(), DETot->Date()))
        return;
    // The first fetch obtains a job number; later ones reuse it, after cleaning the data of the
    // previous fetch so that old and new rows don't mix.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJob, FJobID);
    CDSResultaat->Close();
    TDataSet* leerling = FLeerlingBron ? FLeerlingBron->DataSet() : nullptr;
    // Without an active, non-empty pupil set the job gets -1 as pupil.
    const QVariant ll = leerling && leerling->Active() && !leerling->IsEmpty()
                            ? leerling->FieldByName(S("LL_ID"))->Value()
                            : QVariant(-1);
    // The job must be prepared before the set opens, because J_JOBID is the only parameter set
    // here; pupil and period reach the query through the job data. The order of the values is
    // pupil, 0, start, end.
    PrepareJob(cJob, FJobID, CreateJobData({ll, 0, DEVan->Date(), DETot->Date()}));
    CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSResultaat->Open();
    // Applies the checkbox to the new rows; a toggle made while the set was closed had no effect
    // until now.
    EigenSchoolFilter();
}

// With the box ticked and school 12 the filter becomes (WC_SCHOOL_FK=12). If the box is off or the
// school is unknown, the filter is emptied and all fetched rows show.
void TOpvolgingAanwezighedenPerLeerlingForm::EigenSchoolFilter()
{
    if (!CDSResultaat->Active())
        return;
    const QVariant school = School();
    if (CBEigenSchool->isChecked() && school.isValid())
        CDSResultaat->MaybeApplyFilter(S("(WC_SCHOOL_FK=%1)").arg(school.toInt()));
    else
        CDSResultaat->MaybeApplyFilter(QString());
}

// Translates the codes of one row into text. Call type and object status are read as integers,
// call status and error code as strings, as their translators expect.
void TOpvolgingAanwezighedenPerLeerlingForm::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("WC_CALLTYPESTRING"))
        ->SetAsString(TDiscimusUtils::DiscimusCallTypeToString(dataSet.FieldByName(S("WC_CALLTYPE"))->AsInteger()));
    dataSet.FieldByName(S("WC_CALLSTATUSSTRING"))
        ->SetAsString(TDepUtils::StatusString(dataSet.FieldByName(S("WC_CALLSTATUS"))->AsString()));
    dataSet.FieldByName(S("WC_CALLFOUTCODESTRING"))
        ->SetAsString(TDepUtils::FoutcodeString(dataSet.FieldByName(S("WC_CALLFOUTCODE"))->AsString()));
    dataSet.FieldByName(S("ID_STATUSOBJECTSTRING"))
        ->SetAsString(
            TDiscimusUtils::DiscimusObjectStatusToString(dataSet.FieldByName(S("ID_STATUSOBJECT"))->AsInteger()));
}

void TOpvolgingAanwezighedenPerLeerlingForm::ToonCalls()
{
    if (!FSchoolBron)
        Qumoutils::RaiseQumoError(S("Interne fout: geen school om calls voor op te vragen"));
    if (!CDSResultaat->Active() || CDSResultaat->IsEmpty())
        return;
    const QVariant school = School();
    // The null test is needed next to the comparison: a null field and an unknown school both
    // convert to 0 and would otherwise count as equal.
    if (CDSResultaat->FieldByName(S("WC_SCHOOL_FK"))->Value().toInt() != school.toInt()
        || CDSResultaat->FieldByName(S("WC_SCHOOL_FK"))->IsNull()) {
        Qumodlg::MessageDlg(S("De discimus communicatie informatie kan alleen getoond worden voor afwezigheden in de "
                              "eigen school."),
                            mtError, {mbOK});
        return;
    }
    // QPointer turns null by itself if the dialog is destroyed while it is open, which the check
    // after ShowModal depends on.
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(this, TDepartementCallsDialog::StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (!dialog)
        return;
    dialog->SetHeader(S("Overzicht discimus communicatie voor afwezigheid"));
    try {
        dialog->InitData(DMQumo(), S("DSPAanwezigheidsDiscimusCalls"),
                         S("LA_ID=") + CDSResultaat->FieldByName(S("LAF_ID"))->AsString() + S(",SC_ID=")
                             + QString::number(school.toInt()));
    } catch (...) {
        // The dialog has not been shown yet, so it is deleted at once before the error travels on
        // to the caller.
        delete dialog;
        throw;
    }
    dialog->ShowModal();
    if (form)
        form->deleteLater();
}

// Cleans the job data if a fetch ever obtained a number. The outcome of the cleaning is not looked
// at; only the base class decides whether the form may close.
bool TOpvolgingAanwezighedenPerLeerlingForm::CanClose()
{
    if (FJobID > 0)
        RunUserAction([this] { CleanJob(cJob, FJobID); });
    return TQumoDBForm::CanClose();
}
