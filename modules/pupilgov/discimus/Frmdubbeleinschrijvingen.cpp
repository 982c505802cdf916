/*
 * Shows the rows a server job makes from the answer of a Discimus job, pupils with their own
 * registration moment beside another one. ShowJobDetails checks that there is an answer, has the
 * display job build rows under the form's own job ID, loads them by that ID and fills the header
 * labels from the job's parameters. That ID, FJobID, is shared state: a further answer reuses it,
 * printing passes it on with the filter text, and CanClose cleans it up.
 */
#include "discimus/Frmdubbeleinschrijvingen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Fradiscimusjobparams.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QColor>
#include <QFormLayout>
#include <QIODevice>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingenProvider = "DSPBrowseDubbeleLeerlingen";
// The server job that turns the answer into rows.
constexpr int cJobTonen = 343;
// Serves both as the size of the calculated field and as the length the memo is cut to, so the
// text fits the field.
constexpr int cMaxOpmerking = 1024;

// Parameter is at once the name looked up in the job parameters, the key in FLabels and, after an
// "L", the object name of the label. Standaard is the text shown until a job supplies a value.
struct TKopLabel
{
    const char* Parameter;
    const char* Caption;
    const char* Standaard;
};

// The order here is the order of the header rows and of the parts of the filter text.
const TKopLabel cKop[] = {
    {"Schooljaar", "Schooljaar", "Huidig"},
    {"Hoofdstructuur", "Hoofdstructuren", "Alle"},
    {"Geboortejaar", "Geboortejaren", "Alle"},
    {"AdmGroepOmschrijving", "Adm. groepen", "Alle"},
    {"PeriodeVan", "Periode van", "1/9"},
    {"PeriodeTot", "Periode tot", "30/6"},
};

} // namespace

namespace Frmdubbeleinschrijvingen {

// Only records of type 1 carry their memo as a remark; other types give an empty text. A memo of
// 1500 characters keeps its first 1024.
QString Opmerking(int typeRecord, const QString& memo)
{
    return typeRecord == 1 ? memo.left(cMaxOpmerking) : QString();
}

// Compares calendar days, not times: own 3 March 09:00 against other 3 March 15:00 gives false,
// against 4 March 00:10 gives true. A missing moment on either side gives false.
bool MagUitgeschreven(const QDateTime& eigen, const QDateTime& ander)
{
    return eigen.isValid() && ander.isValid() && eigen.date() < ander.date();
}

} // namespace Frmdubbeleinschrijvingen

TRaadpleegDubbeleInschrijvingenForm::TRaadpleegDubbeleInschrijvingenForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg dubbele inschrijvingen"));
    FCDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FCDSLeerlingen->AddCalcField(S("J_OPMERKINGEN"), TFieldType::ftString, cMaxOpmerking);
    // Reads J_TYPERECORD and J_MEMO from the row, so the dataset has to keep delivering both,
    // although the grid hides them.
    FCDSLeerlingen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("J_OPMERKINGEN"))
            ->SetValue(Frmdubbeleinschrijvingen::Opmerking(ds.FieldByName(S("J_TYPERECORD"))->AsInteger(),
                                                            ds.FieldByName(S("J_MEMO"))->AsString()));
    };
    FDSLeerlingen = CreateDataSource(FCDSLeerlingen);

    auto* tabs = Named<QTabWidget>(S("PCResultaat"), this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, S("Discimus dubbele inschrijvingen"));
    BodyLayout()->addWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    auto* kop = new QFormLayout();
    for (const TKopLabel& def : cKop) {
        auto* label = Named<QLabel>(S("L") + S(def.Parameter), S(def.Standaard), page);
        label->setProperty("caption", S(def.Caption));
        kop->addRow(S(def.Caption) + S(":"), label);
        FLabels.insert(S(def.Parameter), label);
    }
    layout->addLayout(kop);

    FGrid = Named<TQumoDBgrid>(S("GRLeerlingen"), page);
    FGrid->SetDataSource(FDSLeerlingen);
    // Yellow: the pupil may be written out here.
    FGrid->SetOnGetRowColor([](const TGridRow& row) {
        // J_DATE3 is the own registration moment and J_DATE4 the other one; swapping them would
        // colour the wrong rows. The rest get an invalid QColor, which holds no colour.
        return Frmdubbeleinschrijvingen::MagUitgeschreven(row.Value(S("J_DATE3")).toDateTime(),
                                                         row.Value(S("J_DATE4")).toDateTime())
                   ? QColor(Qt::yellow)
                   : QColor();
    });
    layout->addWidget(FGrid, 1);

    AddReportDef(S("Overzicht"), S("odiscdubbeleinschrijvingen.arf"), true);
    // The pupil's own screens, on the current row (its LL_ID).
    const std::pair<const char*, const char*> links[] = {{"Fiche", "TLeerlingFicheForm"},
                                                         {"Inschrijvingen", "TInUitschrijvingForm"},
                                                         {"Loopbaan", "TLoopbaanForm"},
                                                         {"Adres", "TleerlingAdresForm"}};
    for (const auto& [name, form] : links) {
        AddFormLink(S(name), S(name), S(form));
        // The link is found again by the name it was just added under, and follows the current row
        // of the pupils dataset.
        FindFormLink(S(name))->MasterSource = FDSLeerlingen;
    }
}

void TRaadpleegDubbeleInschrijvingenForm::InitDataModule()
{
    TDiscimusJobForm::InitDataModule();
}

void TRaadpleegDubbeleInschrijvingenForm::ShowJobDetails(int jobID, int, const QStringList& params,
                                                         QIODevice& details)
{
    QStringList lines;
    // Trimming drops the line ending, so an answer of nothing but blank lines counts as empty.
    while (!details.atEnd()) {
        const QString line = QString::fromUtf8(details.readLine()).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    // Leaves before anything is touched: with an empty answer the job ID, rows and header stay as
    // they were.
    if (lines.isEmpty())
        return;
    // The first answer obtains an ID; a later one keeps it and cleans the earlier job data first.
    // With ID 50, the second answer cleans 50 and is prepared under 50 again.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobTonen, FJobID, QVariant());
    // Two IDs meet here: jobID names the job whose answer is shown, FJobID the one the rows are
    // fetched by. Preparing has to precede the refresh below, which reads by FJobID.
    PrepareJob(cJobTonen, FJobID, CreateJobData({jobID, 0}));
    SetMainDataSource(FDSLeerlingen);
    FCDSLeerlingen->RefreshParam(S("JOBID"), FJobID);
    FCDSLeerlingen->SetDisplayLabels({{"LL_NAAM", "Naam"},
                                      {"LL_VOORNAAM", "Voornaam"},
                                      {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                      {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                      {"J_DATE3", "Eigen inschrijvingsmoment"},
                                      {"KG_CODE", "Klasgroep code"},
                                      {"KL_CODE", "Klas code"},
                                      {"KL_OMSCHRIJVING", "Klas"},
                                      {"J_DATE1", "Van"},
                                      {"J_DATE2", "Tot"},
                                      {"J_DATE4", "Ander inschrijvingsmoment"},
                                      {"SC_INSTELLINGSNUMMER", "Instellingsnr"},
                                      {"J_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                                      {"SC_NAAM", "Naam school"},
                                      {"SC_TELEFOON", "Telefoon"},
                                      {"SC_EMAIL", "Email"},
                                      {"GM_POSTCODE", "Postcode"},
                                      {"GM_DEELGEMEENTE", "Deelgemeente"},
                                      {"IS_CODE", "Instellingcode"},
                                      {"IS_NAAMGEBRUIKER", "Eigen naam school"},
                                      {"J_OPMERKINGEN", "Opmerkingen/Fouten"},
                                      {"IU_DATUMAANMELDING", "Datum aanmelding"}});
    // The grid gets a shorter heading than the display label set above.
    FCDSLeerlingen->SetGridCaptions({{"J_OPMERKINGEN", "Opmerking"}});
    FCDSLeerlingen->HideFields({"J_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID", "KG_ID", "KL_ID", "IS_ID",
                                "SC_ID", "J_TYPERECORD", "J_MEMO", "IU_DATUMAANMELDING"});
    if (TField* f = FCDSLeerlingen->FindField(S("IU_STAMBOEKNUMMER")))
        f->SetDisplayWidth(7);
    if (TField* f = FCDSLeerlingen->FindField(S("SC_INSTELLINGSNUMMER")))
        f->SetDisplayWidth(6);
    FGrid->SetColumnOrder({S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM"), S("IU_STAMBOEKNUMMER"),
                           S("J_DATE3"), S("KG_CODE"), S("KL_CODE"), S("KL_OMSCHRIJVING"), S("J_DATE1"),
                           S("J_DATE2"), S("J_DATE4"), S("SC_INSTELLINGSNUMMER"), S("J_HOOFDSTRUCTUUR"),
                           S("SC_NAAM"), S("SC_TELEFOON"), S("SC_EMAIL"), S("GM_POSTCODE"), S("GM_DEELGEMEENTE"),
                           S("IS_CODE"), S("IS_NAAMGEBRUIKER"), S("J_OPMERKINGEN")});

    // Only parameters present in the job enter the filter text, under their caption: a
    // Geboortejaar of 2010 and a PeriodeVan of 1/9 give "Geboortejaren: 2010, Periode van: 1/9".
    QStringList filter;
    for (const TKopLabel& def : cKop) {
        const QString name = S(def.Parameter);
        if (!Fradiscimusjobparams::HasParam(params, name))
            continue;
        const QString value = Fradiscimusjobparams::ParamValue(params, name);
        // The lookup finds a label for each entry, since the constructor filled FLabels from the
        // same table.
        FLabels.value(name)->setText(value);
        filter << S(def.Caption) + S(": ") + value;
    }
    FFilterText = filter.join(S(", "));
}

void TRaadpleegDubbeleInschrijvingenForm::DoOnGetPrintParams(QStringList& params)
{
    TDiscimusJobForm::DoOnGetPrintParams(params);
    // Added after the inherited parameters; the report gets the job ID of the prepared rows, not
    // that of the answered job.
    params << S("JobID=%1").arg(FJobID) << S("FilterText=") + FFilterText;
}

QStringList TRaadpleegDubbeleInschrijvingenForm::PrintParameters()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

bool TRaadpleegDubbeleInschrijvingenForm::CanClose()
{
    // The inherited check goes first, so a refused close leaves the rows and their ID usable.
    if (!TDiscimusJobForm::CanClose())
        return false;
    if (FJobID > 0) {
        CleanJob(cJobTonen, FJobID, QVariant());
        // Marks the ID as given up: a second call cleans nothing, and a later answer would obtain
        // a new ID.
        FJobID = -1;
    }
    return true;
}
