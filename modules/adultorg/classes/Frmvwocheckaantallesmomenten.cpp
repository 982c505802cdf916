/*
 * Compares planned with required lesson hours for the classes of one institution that start within
 * a chosen period. The master browser and the lookup give the institution id, the two date boxes
 * give the period, and UpdateActions keeps the fetch button in step with those three inputs. A
 * fetch runs a server job under a job id, then opens the read-only dataset with that same id, so
 * the job has to finish before the dataset opens. The form keeps the id for the next fetch and
 * passes it to the printed report.
 */
#include "Frmvwocheckaantallesmomenten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwochecks.h"
#include "Vwoinstellingkeuze.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLestijdenProvider = "DSPBrowseVWOCheckLestijden";
constexpr int cJobCheckLestijden = 320;

} // namespace

TVWOCheckAantalLesmomentenForm::TVWOCheckAantalLesmomentenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Hulpschermen - nakijken aantal lesmomenten"));
    SetTabCaption(S("Nagaan aantal lesmomenten"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));
    SetShippedReportFolder(S(":/adultorg/classes/reports"));
    AddReportDef(S("Nakijken aantal lesmomenten"), S("VWOCheckLestijden.arf"), true);

    CDSLestijden = CreateClientDataSet(S(cLestijdenProvider), S("CDSLestijden"));
    CDSLestijden->SetReadOnly(true);
    // Captions and display formats are set again after each open. FieldByName is used without a
    // test, so the provider has to deliver the seven fields named in the two loops.
    CDSLestijden->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VKL_CODE", "Code klas"},
                           {"VKL_OMSCHRIJVING", "Omschrijving klas"},
                           {"VOM_OMSCHRIJVING", "Module"},
                           {"IMV_TOTAALUREN", "Totaal uren"},
                           {"IMV_VEREISTEUREN", "Vereiste uren"},
                           {"IMV_PERCENTAGE", "%"},
                           {"IMV_NOGTEPLANNEN", "Nog te plannen"},
                           {"IMV_LESVAN", "Les van"},
                           {"IMV_LESTOT", "Les tot"},
                           {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                           {"IMV_LESTIJDENAFSTANDSONDERWIJS", "Lestijden afstandsonderwijs"},
                           {"VMV_LESTIJDENORGANISATIE", "Lestijden organisatie"},
                           {"IMV_AFGELASTOP", "Afgelast op"}});
        for (const char* veld : {"IMV_TOTAALUREN", "IMV_VEREISTEUREN", "IMV_PERCENTAGE", "IMV_NOGTEPLANNEN"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
        for (const char* veld : {"IMV_LESVAN", "IMV_LESTOT", "IMV_REGISTRATIEMOMENT", "IMV_AFGELASTOP"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSLestijden = CreateDataSource(CDSLestijden);
    SetMainDataSource(FDSLestijden);

    FLEInstelling = Vwoinstellingkeuze::Maak(this, "LEInstelling", [this] { KiesInstelling(); });
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The period runs from the start of the school year of the work date to 30 June of the
    // following calendar year. A start of 1 September 2023 gives 30 June 2024.
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    FDEVan->SetDate(begin);
    FDETot->SetDate(QDate(begin.year() + 1, 6, 30));
    // Connected after the first SetDate calls, so filling in the default period does not call
    // UpdateActions; the constructor does that once at its end.
    connect(FDEVan, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(FDETot, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    auto* selectie = new QGridLayout();
    const auto label = [this](const char* tekst, QWidget* buddy) {
        auto* l = new QLabel(S(tekst), this);
        l->setBuddy(buddy);
        return l;
    };
    selectie->addWidget(label("&Instelling", FLEInstelling), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1, 1, 3);
    selectie->addWidget(label("&Klas start tussen", FDEVan), 1, 0);
    selectie->addWidget(FDEVan, 1, 1);
    selectie->addWidget(label("&en", FDETot), 1, 2);
    selectie->addWidget(FDETot, 1, 3);
    selectie->setColumnStretch(4, 1);
    auto* knoppen = new QHBoxLayout();
    FBOphalen = Basescreens::AddButton(this, knoppen, S("&Ophalen"), S("BOphalen"), true);
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    knoppen->addStretch(1);

    FGLestijden = Schermdelen::Grid(this, "GLestijden", FDSLestijden);
    // The cell value is taken as the raw integer of a Currency, not as a decimal number, so it has
    // to pass through FromRaw before RijKleur can judge it.
    FGLestijden->SetOnGetRowColor([](const TGridRow& row) {
        return RijKleur(Currency::FromRaw(row.Value(S("IMV_PERCENTAGE")).toLongLong()));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectie);
    layout->addLayout(knoppen);
    layout->addWidget(FGLestijden, 1);
    resize(900, 520);
    UpdateActions();
}

QColor TVWOCheckAantalLesmomentenForm::RijKleur(Currency percentage)
{
    switch (Vwochecks::LesTijdenNiveau(percentage)) {
    case Vwochecks::TLesTijdenNiveau::TeWeinig:
        return QColor(Qt::red);
    case Vwochecks::TLesTijdenNiveau::TeVeel:
        return QColor(255, 128, 64);
    case Vwochecks::TLesTijdenNiveau::Bereikt:
        break;
    }
    return {};
}

void TVWOCheckAantalLesmomentenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // KiesInstelling ignores its callback while FBezig is up, so the explicit call after Bind is
    // what takes over the institution that the lookup ends up with.
    Vwoinstellingkeuze::Bind(FLEInstelling, master, FBezig);
    KiesInstelling();
}

void TVWOCheckAantalLesmomentenForm::KiesInstelling()
{
    if (FBezig)
        return;
    FISID = Vwoinstellingkeuze::GekozenIS(FLEInstelling);
    UpdateActions();
}

void TVWOCheckAantalLesmomentenForm::UpdateActions()
{
    // The lookup with its callback exists before the button does, so a call that early has to be
    // harmless.
    if (!FBOphalen)
        return;
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    // A period of one day is allowed, since equal dates pass. OphalenClick tests the same
    // conditions, so a change to this rule belongs in both places.
    FBOphalen->setEnabled(FISID > 0 && van.isValid() && tot.isValid() && van <= tot);
}

void TVWOCheckAantalLesmomentenForm::OphalenClick()
{
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    if (FISID <= 0 || !van.isValid() || !tot.isValid() || van > tot)
        return;
    const Qumostatus::TCursorGuard cursor;
    // A later fetch cleans the rows of the previous one and keeps the id.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobCheckLestijden, FJobID, QVariant());
    // Closed before the job runs, so that the Open below reads the rows of this run. The rows are
    // found by JOBID, which is why the parameter gets the same FJobID as the job.
    CDSLestijden->Close();
    ExecuteJob(cJobCheckLestijden, FJobID,
               CreateJobData({FISID, -1, Sysutils::QDateToDateTime(van), Sysutils::QDateToDateTime(tot)}));
    CDSLestijden->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSLestijden->Open();
    // Reached once the list has opened without an error. From then on the button is no longer a
    // default button that Enter could press in a dialog.
    FBOphalen->setDefault(false);
    FBOphalen->setAutoDefault(false);
}

void TVWOCheckAantalLesmomentenForm::DoOnGetPrintParams(QStringList& params)
{
    // Before the first fetch FJobID is still -1, and the report then receives JOBID=-1.
    params << S("IS_ID=%1").arg(FISID) << S("JOBID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}
