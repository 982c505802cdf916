/*
 * Lets the user choose an institution, a validity date and a form type, and prints the matching
 * rows. A click on the button checks the input, runs a job that prepares rows under a job id,
 * reopens the row dataset on that id and starts the preview. The report keeps one name while the
 * file behind it follows the type combo, so the file name and the print parameters are read from
 * the controls when they are asked for. FJobID is -1 until the first run and is reused afterwards.
 */
#include "Frmbuso.h"

#include "Adminprefs.h"
#include "Frmdocoverzicht.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cJobDataProvider = "DSPJobData";
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr int cJobBuSO = 144; // "BuSO formulieren"

} // namespace

TBuSOForm::TBuSOForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Document Formulieren BuSO"));
    SetTabCaption(S("BuSO"));
    SetGroup(S("Documenten"));
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSBuSO = CreateClientDataSet(S(cJobDataProvider), S("CDSBuSO"));
    CDSBuSO->SetReadOnly(true);
    CDSBuSO->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "Naam"}, {"J_TEXT2", "Voornaam"}, {"J_TEXT3", "Klas"},
                                  {"J_DATE1", "Geboortedatum"}, {"J_DATE2", "Ingeschreven vanaf"}});
        // Hides every column that has no label above, so an extra field in the job data does not
        // appear in the grid by itself.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            static const QStringList shown = {S("J_TEXT1"), S("J_TEXT2"), S("J_TEXT3"), S("J_DATE1"), S("J_DATE2")};
            field->SetVisible(shown.contains(field->FieldName(), Qt::CaseInsensitive));
        }
    };
    FSource = CreateDataSource(CDSBuSO);
    SetMainDataSource(FSource);
    // Index 0 matches the initial choice of the combo; GetReportFileName puts the file of the
    // current choice in its place.
    AddUnlistedReportDef(S(cAfdrukDocument), RapportBestand(0));

    auto* top = new QFormLayout;
    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    top->addRow(S("Datum geldigheid"), EDDatum);
    LUInstelling = Schermdelen::Keuze(this, "LUInstelling", CDSInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    top->addRow(S("&Instelling"), LUInstelling);
    CBType = new QComboBox(this);
    CBType->setObjectName(S("CBType"));
    // The order is fixed by RapportBestand and by the job, which both receive the index: "BuSO
    // 3a/AO" is 1 and gives "Buso3AAO.arf".
    CBType->addItems({S("BuSO 3a"), S("BuSO 3a/AO"), S("BuSO 3b")});
    CBType->setCurrentIndex(0);
    top->addRow(S("&Type Document"), CBType);
    BAanmaken = new QPushButton(S("&Aanmaken"), this);
    BAanmaken->setObjectName(S("BAanmaken"));
    connect(BAanmaken, &QPushButton::clicked, this, Guarded([this] { BAanmakenClick(); }));
    DBGRijen = Schermdelen::Grid(this, "DBGRijen", FSource);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BAanmaken, 0, Qt::AlignLeft);
    layout->addWidget(DBGRijen, 1);
    resize(640, 480);
}

void TBuSOForm::InitDataModule()
{
    CDSInstellingen->Open();
    EDDatum->SetDate(Adminprefs::WerkDatum().date());
}

QString TBuSOForm::RapportBestand(int type)
{
    switch (type) {
    case 1:
        return S("Buso3AAO.arf");
    case 2:
        return S("Buso3B.arf");
    default:
        return S("Buso3A.arf");
    }
}

void TBuSOForm::BAanmakenClick()
{
    const qint64 instelling = LUInstelling->GetLookupID();
    if (instelling <= 0)
        Qumoutils::RaiseClientError(S("Gelieve een instelling te kiezen."));
    if (!EDDatum->Date().isValid())
        Qumoutils::RaiseClientError(S("Gelieve een geldige datum in te vullen."));
    // The job gets its values by position: institution, date, form index.
    const QVariantList data = {instelling, EDDatum->Date(), CBType->currentIndex()};
    // Only the first run asks for an id. Later runs clean that id first, so rows of an earlier
    // form do not mix with the new ones.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobBuSO, FJobID);
    // Closed before its parameters change, so that Open reads the rows of this run.
    CDSBuSO->Close();
    ExecuteJob(cJobBuSO, FJobID, CreateJobData(data));
    CDSBuSO->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSBuSO->ParamByName(S("J_JOBTYPE"))->SetValue(cJobBuSO);
    CDSBuSO->Open();
    Preview(S(cAfdrukDocument));
}

QString TBuSOForm::GetReportFileName(const QString& reportName)
{
    // Only this report depends on the combo; other names keep the file the base class finds.
    if (reportName == QLatin1String(cAfdrukDocument))
        return Frmdocoverzicht::ShippedReport(RapportBestand(CBType->currentIndex()));
    return Frmdocoverzicht::ShippedReport(TQumoDBForm::GetReportFileName(reportName));
}

void TBuSOForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(LUInstelling->GetLookupID())
           << S("datum=") + EDDatum->Date().toString(S("dd/MM/yyyy"));
}
