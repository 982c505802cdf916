/*
 * Shows register answers whose rows are prepared as a server job before they are displayed.
 * TDiscimusAntwoordForm holds the common path: ShowJobDetails prepares the rows under a job id of
 * the form's own, opens the datasets registered with AddRijen for that id and then calls
 * RijenGeopend, where each subclass sets titles, visible fields and headings. The subclass
 * constructors register their datasets and build their page through Pagina beforehand. FJobID is
 * the shared state: the rows under it last until the next answer replaces them or CanClose removes
 * them.
 */
#include "discimus/Frmdiscimusantwoorden.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Discimusweigeringen.h"
#include "discimus/Fradiscimusjobparams.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Reading moves the stream past the first line with text, so the details cannot be parsed from the
// start afterwards without a rewind. ShowJobDetails needs only the yes or no, since the rows come
// from the job.
bool HeeftRegels(QIODevice& details)
{
    while (!details.atEnd())
        if (!QString::fromUtf8(details.readLine()).trimmed().isEmpty())
            return true;
    return false;
}

// A missing field and a null one both give empty text, so an empty date shows as blank. A
// date-time loses its time of day: 3 May 2021 14:30 becomes 03/05/2021.
QString Tekst(const TField* field)
{
    if (!field || field->IsNull())
        return QString();
    if (field->DataType() == TFieldType::ftDate || field->DataType() == TFieldType::ftDateTime)
        return field->AsDate().toString(S("dd/MM/yyyy"));
    return field->AsString();
}

} // namespace

namespace Frmdiscimusantwoorden {

// Columns are shown or hidden for a whole table, so one record type decides for all rows. Type 1
// gives seven fields, with the supporting school; any other number gives eight, with the ordinary
// school and InDB. That includes the 0 that RijenGeopend passes for an empty table.
QStringList OndersteuningZichtbaar(int eersteTypeRecord)
{
    QStringList velden{S("J_TEXT1"), S("J_DATE2"), S("LL_NAAM"), S("LL_VOORNAAM")};
    if (eersteTypeRecord == 1)
        velden << S("J_DATE1") << S("BUOSC_INSTELLINGSNUMMER") << S("BuO_Naam");
    else
        velden << S("InDB") << S("J_DATE1") << S("GEWSC_INSTELLINGSNUMMER") << S("Gew_Naam");
    return velden;
}

// A number outside 0 to 2 gives an empty text and no error.
QString KeuzeTekst(int keuze)
{
    switch (keuze) {
    case 0:
        return S("huidige leerlingen");
    case 1:
        return S("nieuwe leerlingen");
    case 2:
        return S("uitgeschreven leerlingen");
    default:
        return QString();
    }
}

} // namespace Frmdiscimusantwoorden

// --- the common pattern

TDiscimusAntwoordForm::TDiscimusAntwoordForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
}

// Has to run before a subclass touches FKop, which is created here. FKop sits above whatever is
// added to the returned layout, so a subclass can still add heading rows after this call, as the
// refusals and school careers do. When ToonSchooljaar() is false no year label is made, hence the
// null test in ShowJobDetails.
QVBoxLayout* TDiscimusAntwoordForm::Pagina(const char* tab)
{
    auto* tabs = Named<QTabWidget>(S("PCResultaat"), this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, S(tab));
    BodyLayout()->addWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    FKop = new QVBoxLayout();
    layout->addLayout(FKop);
    if (ToonSchooljaar()) {
        auto* kop = new QFormLayout();
        // The text the user sees as long as no query with a Schooljaar parameter has been shown.
        FLSchooljaar = Named<QLabel>(S("LSchooljaar"), S("Huidig"), page);
        kop->addRow(S("Schooljaar:"), FLSchooljaar);
        FKop->addLayout(kop);
    }
    return layout;
}

// Two ids are at work: jobID is the query whose answer is asked for, FJobID the form's own job
// under which the rows to display are made. The order is fixed: remove old rows, prepare new ones,
// open the datasets, and call RijenGeopend last because it reads the records.
void TDiscimusAntwoordForm::ShowJobDetails(int jobID, int, const QStringList& params, QIODevice& details)
{
    // An answer without text leaves the screen as it was and takes no job id.
    if (!HeeftRegels(details))
        return;
    // A second answer in the same form keeps the id but first removes its rows; otherwise those of
    // both answers would stand under one id.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(JobNummer(), FJobID, QVariant());
    // The query's id comes first, and the values a subclass supplies through JobWaarden follow it.
    QVariantList waarden{jobID};
    waarden << JobWaarden();
    PrepareJob(JobNummer(), FJobID, CreateJobData(waarden));
    // The dataset registered first becomes the main one, so the order of the AddRijen calls
    // counts. In the certificate and school career forms that is the pupils, not their details.
    if (!FRijen.isEmpty())
        SetMainDataSource(CreateDataSource(FRijen.first()));
    // as_const keeps the range loop from detaching the shared list.
    for (TQumoClientDataSet* ds : std::as_const(FRijen))
        ds->RefreshParam(S("JOBID"), FJobID);
    QStringList filter;
    // The parameter feeds both the label and the printed filter text: the value 2021-2022 gives
    // "Schooljaar: 2021-2022" on the report.
    if (FLSchooljaar && Fradiscimusjobparams::HasParam(params, S("Schooljaar"))) {
        const QString jaar = Fradiscimusjobparams::ParamValue(params, S("Schooljaar"));
        FLSchooljaar->setText(jaar);
        filter << S("Schooljaar: ") + jaar;
    }
    // Rebuilt with every answer, so it is empty when the query named no school year.
    FFilterText = filter.join(S(", "));
    RijenGeopend();
}

void TDiscimusAntwoordForm::DoOnGetPrintParams(QStringList& params)
{
    TDiscimusJobForm::DoOnGetPrintParams(params);
    // The report gets the form's own job id, because its rows stand under that one and not under
    // the id of the query.
    params << S("JobID=%1").arg(FJobID) << S("FilterText=") + FFilterText;
}

QStringList TDiscimusAntwoordForm::PrintParameters()
{
    // Starting from an empty list, the result holds just what DoOnGetPrintParams adds.
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

bool TDiscimusAntwoordForm::CanClose()
{
    // The base class may refuse to close. The form then stays in use, so its rows must not be
    // cleaned before the base has agreed.
    if (!TDiscimusJobForm::CanClose())
        return false;
    if (FJobID > 0) {
        CleanJob(JobNummer(), FJobID, QVariant());
        // Forgetting the id keeps a second CanClose from cleaning again, and makes a later
        // ShowJobDetails take a new one.
        FJobID = -1;
    }
    return true;
}

// --- support

TRaadpleegLLOndersteuningForm::TRaadpleegLLOndersteuningForm(QWidget* parent)
    : TDiscimusAntwoordForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg leerlingenondersteuning"));
    FCDSLeerlingen = CreateClientDataSet(S("DSPBrowseLLOndersteuning"), S("CDSLeerlingen"));
    // ShowJobDetails opens only registered datasets; one left out would still be closed when
    // RijenGeopend reads it.
    AddRijen(FCDSLeerlingen);
    auto* source = CreateDataSource(FCDSLeerlingen);
    QVBoxLayout* layout = Pagina("Overzicht leerlingenondersteuning");
    FGrid = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGrid->SetDataSource(source);
    layout->addWidget(FGrid, 1);
    AddReportDef(S("Overzicht"), S("odiscllondersteuning.arf"), true);
    AddFormLink(S("Fiche"), S("Fiche"), S("TLeerlingFicheForm"));
    // The link follows the same data source as the grid, so it goes with the pupil on the current
    // row.
    FindFormLink(S("Fiche"))->MasterSource = source;
}

void TRaadpleegLLOndersteuningForm::RijenGeopend()
{
    FCDSLeerlingen->SetDisplayLabels({{"J_TEXT1", "INSZ"},
                                      {"J_DATE2", "Geboortedatum"},
                                      {"LL_NAAM", "Naam"},
                                      {"LL_VOORNAAM", "Voornaam"},
                                      {"InDB", "Leerling in databank"},
                                      {"J_DATE1", "Begindatum"},
                                      {"GEWSC_INSTELLINGSNUMMER", "Instellingsnr"},
                                      {"Gew_Naam", "Naam school"},
                                      {"BUOSC_INSTELLINGSNUMMER", "Instellingsnr onderst. school"},
                                      {"BuO_Naam", "Ondersteunende school"}});
    FCDSLeerlingen->First();
    // The first record stands for the whole answer. An empty table has none to ask, and the 0 then
    // leads to the layout for types other than 1.
    const int eerste = FCDSLeerlingen->IsEmpty() ? 0 : FCDSLeerlingen->FieldByName(S("J_TYPERECORD"))->AsInteger();
    const QStringList zichtbaar = Frmdiscimusantwoorden::OndersteuningZichtbaar(eerste);
    // Everything not on the list is hidden, so a field newly delivered by the provider stays out
    // of sight until OndersteuningZichtbaar names it.
    for (int i = 0; i < FCDSLeerlingen->FieldCount(); ++i) {
        TField* f = FCDSLeerlingen->Fields(i);
        f->SetVisible(zichtbaar.contains(f->FieldName()));
    }
    // Lists the fields of both layouts, so one order serves either; which of them appear was
    // settled by the loop above.
    FGrid->SetColumnOrder({S("J_TEXT1"), S("J_DATE2"), S("LL_NAAM"), S("LL_VOORNAAM"), S("InDB"), S("J_DATE1"),
                           S("GEWSC_INSTELLINGSNUMMER"), S("Gew_Naam"), S("BUOSC_INSTELLINGSNUMMER"), S("BuO_Naam")});
}

// --- certificates and CLB reports

TDiscimusLeerlingDetailsForm::TDiscimusLeerlingDetailsForm(QWidget* parent, const char* tab, bool clb, bool eigen)
    : TDiscimusAntwoordForm(parent)
    , FCLB(clb)
    , FEigen(eigen)
{
    // The constructor's clb and eigen flags only take effect in RijenGeopend, which tests clb
    // first: with clb set, eigen makes no difference.
    FCDSLeerlingen = CreateClientDataSet(S("DSPBrowseDJLeerlingen"), S("CDSLeerlingen"));
    FCDSDetails = CreateClientDataSet(S("DSPBrowseDJDetails"), S("CDSDetails"));
    AddRijen(FCDSLeerlingen);
    AddRijen(FCDSDetails);
    QVBoxLayout* layout = Pagina(tab);
    auto* knoppen = new QHBoxLayout();
    FBOpen = Named<QPushButton>(S("BOpenAlles"), S("Open alles"), this);
    FBSluit = Named<QPushButton>(S("BSluitAlles"), S("Sluit alles"), this);
    knoppen->addWidget(FBOpen);
    knoppen->addWidget(FBSluit);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    FTree = Named<QTreeWidget>(S("TVLeerlingen"), this);
    FTree->setRootIsDecorated(true);
    layout->addWidget(FTree, 1);
    connect(FBOpen, &QPushButton::clicked, FTree, &QTreeWidget::expandAll);
    connect(FBSluit, &QPushButton::clicked, FTree, &QTreeWidget::collapseAll);
}

// Draws the answer as a tree of pupils with their rows beneath them, joined on J_INTEGER1 of the
// details and LL_ID of the pupil. The columns are the three pupil fields followed by the detail
// fields, which makes 7 for the CLB reports, 11 for the own certificates and 10 for the earlier
// ones.
void TDiscimusLeerlingDetailsForm::RijenGeopend()
{
    FCDSLeerlingen->SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                      {"J_EXTRALONGTEXT1", "Resultaat"}});
    // The same job columns carry different data in each variant: J_SHORTTEXT1 is an identification
    // in a CLB report but a group code in a certificate. Titles and field lists therefore have to
    // be chosen by the same flags.
    if (FCLB) {
        FCDSDetails->SetDisplayLabels({{"J_DATE1", "Geldig van"},
                                       {"J_SHORTTEXT1", "Identificatie"},
                                       {"J_TEXT1", "Status"},
                                       {"J_EXTRALONGTEXT1", "Foutmelding"},
                                       {"SC_OMSCHRIJVING", "CLB"}});
    } else if (FEigen) {
        FCDSDetails->SetDisplayLabels({{"SC_OMSCHRIJVING", "School"},
                                       {"J_DATE1", "Uireikingsdatum"},
                                       {"J_SHORTTEXT1", "Code adm. groep"},
                                       {"J_LONGTEXT1", "Omschr. Adm. groep"},
                                       {"J_SHORTTEXT2", "Studiebewijs"},
                                       {"J_LONGTEXT2", "Omschr. Studiebewijs"},
                                       {"J_TEXT1", "Resultaat"},
                                       {"J_EXTRALONGTEXT1", "Foutmelding"}});
    } else {
        FCDSDetails->SetDisplayLabels({{"SC_OMSCHRIJVING", "School"},
                                       {"J_DATE1", "Uitreikingsdatum"},
                                       {"J_SHORTTEXT1", "Code Adm. groep"},
                                       {"J_LONGTEXT1", "Omschr. Adm. groep"},
                                       {"J_SHORTTEXT2", "Code Studiebewijs"},
                                       {"J_LONGTEXT2", "Omschr. Studiebewijs"},
                                       {"J_TEXT1", "Status"}});
    }
    // These two lists drive the headings as well as the cells, so adding or moving a field here
    // keeps both in line.
    const QStringList leerling{S("LL_NAAM"), S("LL_VOORNAAM"), S("J_EXTRALONGTEXT1")};
    const QStringList detail = FCLB ? QStringList{S("J_DATE1"), S("J_SHORTTEXT1"), S("J_TEXT1"), S("J_EXTRALONGTEXT1")}
                               : FEigen
                                   ? QStringList{S("SC_OMSCHRIJVING"), S("J_DATE1"), S("J_SHORTTEXT1"), S("J_LONGTEXT1"),
                                                 S("J_SHORTTEXT2"), S("J_LONGTEXT2"), S("J_TEXT1"),
                                                 S("J_EXTRALONGTEXT1")}
                                   : QStringList{S("SC_OMSCHRIJVING"), S("J_DATE1"), S("J_SHORTTEXT1"), S("J_LONGTEXT1"),
                                                 S("J_SHORTTEXT2"), S("J_LONGTEXT2"), S("J_TEXT1")};
    // The two levels of the answer, pupils with their rows under them, drawn
    // from both datasets with the fields' titles.
    QStringList koppen;
    // The headings are read from the display labels, so SetDisplayLabels must have run before
    // this.
    for (const QString& veld : leerling)
        koppen << FCDSLeerlingen->FieldByName(veld)->DisplayLabel();
    for (const QString& veld : detail)
        koppen << FCDSDetails->FieldByName(veld)->DisplayLabel();
    // Removes the items of an earlier answer, which would otherwise stay above the new ones.
    FTree->clear();
    FTree->setColumnCount(koppen.size());
    // Not a dataset: a tree of two datasets, titled by their fields.
    FTree->setHeaderLabels(koppen);
    for (FCDSLeerlingen->First(); !FCDSLeerlingen->Eof(); FCDSLeerlingen->Next()) {
        const int sleutel = FCDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
        auto* item = new QTreeWidgetItem(FTree);
        // The visible cells hold no key, so LL_ID goes along as user data; the selection handler
        // below finds the pupil by it.
        item->setData(0, Qt::UserRole, sleutel);
        for (int c = 0; c < leerling.size(); ++c)
            item->setText(c, Tekst(FCDSLeerlingen->FieldByName(leerling.at(c))));
        // The details are walked in full for each pupil: 30 pupils and 200 rows take 6000 steps. A
        // detail row whose key matches no pupil does not appear in the tree.
        for (FCDSDetails->First(); !FCDSDetails->Eof(); FCDSDetails->Next()) {
            if (FCDSDetails->FieldByName(S("J_INTEGER1"))->AsInteger() != sleutel)
                continue;
            auto* rij = new QTreeWidgetItem(item);
            // Detail cells start to the right of the pupil's: with three pupil fields, detail
            // field 0 lands in column 3 and columns 0 to 2 stay blank.
            for (int c = 0; c < detail.size(); ++c)
                rij->setText(leerling.size() + c, Tekst(FCDSDetails->FieldByName(detail.at(c))));
        }
    }
    // Both loops ran their dataset to the end; going back to the first record gives the links a
    // current pupil again.
    FCDSLeerlingen->First();
    FCDSDetails->First();
    FTree->expandAll();
    // The tree follows the pupil rows, so the links open the chosen pupil.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // Only the top-level items carry the key, so a detail row climbs to its pupil first. The
        // pointer is null when the tree has no current item, and then the dataset stays where it
        // is.
        while (current && current->parent())
            current = current->parent();
        if (current)
            FCDSLeerlingen->Locate(S("LL_ID"), current->data(0, Qt::UserRole));
    }, Qt::UniqueConnection);
}

TRaadpleegEigenStudiebewijzenForm::TRaadpleegEigenStudiebewijzenForm(QWidget* parent)
    : TDiscimusLeerlingDetailsForm(parent, "Overzicht eigen studiebewijzen", false, true)
{
    // The base was given clb false and eigen true, which selects the columns that include the
    // error message.
    SetCaption(S("LL Discimus Raadpleeg eigen studiebewijzen"));
}

TRaadpleegVorigeStudiebewijzenForm::TRaadpleegVorigeStudiebewijzenForm(QWidget* parent)
    : TDiscimusLeerlingDetailsForm(parent, "Overzicht vorige studiebewijzen", false, false)
{
    // With both flags false the details have no error column, and J_TEXT1 is titled as a status
    // instead of a result.
    SetCaption(S("LL Discimus Raadpleeg vorige studiebewijzen"));
}

TRaadpleegCLBForm::TRaadpleegCLBForm(QWidget* parent)
    : TDiscimusLeerlingDetailsForm(parent, "Overzicht CLB-verslagen", true, false)
{
    SetCaption(S("LL Discimus Raadpleeg CLB"));
    AddFormLink(S("Verslagen"), S("Verslagen"), S("TLeerlingVerslagForm"));
    // Tied to the pupils and not to the tree, so the link relies on the tree's selection handler
    // moving that dataset.
    FindFormLink(S("Verslagen"))->MasterSource = CreateDataSource(CDSLeerlingen());
}

// --- refusals

TRaadpleegWeigeringenForm::TRaadpleegWeigeringenForm(QWidget* parent)
    : TDiscimusAntwoordForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg weigeringen"));
    FCDSWeigeringen = CreateClientDataSet(S("DSPBrowseDJWeigeringen"), S("CDSWeigeringen"));
    AddRijen(FCDSWeigeringen);
    // The calculated fields are added before ShowJobDetails first opens the dataset. The same
    // names recur as strings in OnCalcFields and RijenGeopend, so renaming one means changing all
    // three places.
    for (const char* veld : {"TypeBuitengewoon", "Datum", "CapaciteitSoort", "Capaciteit", "WachtrijSoort",
                             "WachtrijPlaats", "PedagogischeEenheid"})
        FCDSWeigeringen->AddCalcField(S(veld), TFieldType::ftString, 120);
    // Works out the readable texts of one record from its raw job columns. It reads stored fields
    // and writes only calculated ones.
    FCDSWeigeringen->OnCalcFields = [](TDataSet& ds) {
        const auto tekst = [&ds](const char* veld) {
            const TField* f = ds.FieldByName(S(veld));
            // A null becomes empty text, so Teksten gets a string for each of its inputs.
            if (f->IsNull())
                return QString();
            if (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftDateTime)
                return f->AsDate().toString(S("dd/MM/yyyy"));
            return f->AsString();
        };
        // The nine texts are matched by position, not by name. Swapping two of them still compiles
        // but puts the wrong text in a column.
        const Discimusweigeringen::TWeigeringTeksten t = Discimusweigeringen::Teksten(
            {tekst("J_SHORTTEXT4"), tekst("J_EXTRALONGTEXT1"), tekst("J_EXTRALONGTEXT2"), tekst("J_DATE3"),
             tekst("J_LONGTEXT4"), tekst("J_INTEGER8"), tekst("J_EXTRALONGTEXT3"), tekst("J_INTEGER9"),
             tekst("J_EXTRALONGTEXT4")});
        ds.FieldByName(S("TypeBuitengewoon"))->SetValue(t.TypeBuitengewoon);
        ds.FieldByName(S("Datum"))->SetValue(t.Datum);
        ds.FieldByName(S("CapaciteitSoort"))->SetValue(t.CapaciteitSoort);
        ds.FieldByName(S("Capaciteit"))->SetValue(t.Capaciteit);
        ds.FieldByName(S("WachtrijSoort"))->SetValue(t.WachtrijSoort);
        ds.FieldByName(S("WachtrijPlaats"))->SetValue(t.WachtrijPlaats);
        ds.FieldByName(S("PedagogischeEenheid"))->SetValue(t.PedagogischeEenheid);
    };
    auto* source = CreateDataSource(FCDSWeigeringen);
    QVBoxLayout* layout = Pagina("Discimus weigeringen");
    auto* kop = new QFormLayout();
    for (const char* caption : {"Schooljaar", "Soort programma", "Instellingsnummer"}) {
        // The object name drops the spaces while the key in FLabels keeps them: "Soort programma"
        // gives a label named LSoortprogramma, stored under "Soort programma".
        auto* label = Named<QLabel>(S("L") + S(caption).remove(QLatin1Char(' ')), this);
        kop->addRow(S(caption) + S(":"), label);
        FLabels.insert(S(caption), label);
    }
    FKop->addLayout(kop);
    auto* grid = Named<TQumoDBgrid>(S("GRWeigeringen"), this);
    grid->SetDataSource(source);
    layout->addWidget(grid, 1);
}

void TRaadpleegWeigeringenForm::RijenGeopend()
{
    FCDSWeigeringen->SetDisplayLabels({{"J_DATE1", "Weigeringstijdstip"},
                                       {"J_INTEGER4", "Vestigingsplaats"},
                                       {"J_INTEGER5", "Adm. groep"},
                                       {"TypeBuitengewoon", "Type buitengewoon"},
                                       {"J_LONGTEXT1", "Voornaam"},
                                       {"J_LONGTEXT2", "Familienaam"},
                                       {"J_INTEGER6", "INSZ"},
                                       {"J_DATE2", "Geboortedatum"},
                                       {"J_TEXT1", "Straat"},
                                       {"J_SHORTTEXT1", "Huisnummer"},
                                       {"J_SHORTTEXT2", "Busnummer"},
                                       {"J_SHORTTEXT3", "Postcode"},
                                       {"J_LONGTEXT3", "Gemeente"},
                                       {"J_INTEGER7", "Landcode"},
                                       {"J_EXTRALONGTEXT2", "Reden"},
                                       {"CapaciteitSoort", "Capaciteitsoort"},
                                       {"WachtrijSoort", "Wachtrijsoort"},
                                       {"WachtrijPlaats", "Wachtrijplaats"},
                                       {"PedagogischeEenheid", "Pedagogische eenheid"},
                                       {"J_DATE4", "Ondertekening"}});
    // Most of the hidden columns are raw inputs of the calculated fields or the source of the
    // headings below, so they must stay in the dataset. J_EXTRALONGTEXT2 is an input too, but
    // stays visible as the reason.
    FCDSWeigeringen->HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2",
                                 "J_INTEGER3", "J_SHORTTEXT4", "J_EXTRALONGTEXT1", "J_DATE3", "J_LONGTEXT4",
                                 "J_INTEGER8", "J_EXTRALONGTEXT3", "J_INTEGER9", "J_EXTRALONGTEXT4"});
    FCDSWeigeringen->First();
    // The headings are taken from the first record. An empty answer blanks them, so that they do
    // not keep the values of an earlier one.
    const bool rij = !FCDSWeigeringen->IsEmpty();
    // value() returns a null pointer for an unknown key, so these keys must equal the captions in
    // the constructor letter for letter.
    FLabels.value(S("Schooljaar"))->setText(rij ? FCDSWeigeringen->FieldByName(S("J_INTEGER3"))->AsString() : QString());
    FLabels.value(S("Soort programma"))
        ->setText(rij ? FCDSWeigeringen->FieldByName(S("J_INTEGER2"))->AsString() : QString());
    FLabels.value(S("Instellingsnummer"))
        ->setText(rij ? FCDSWeigeringen->FieldByName(S("J_INTEGER1"))->AsString() : QString());
}

// --- school careers

TRaadpleegSchoolloopbanenForm::TRaadpleegSchoolloopbanenForm(QWidget* parent)
    : TDiscimusAntwoordForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg schoolloopbanen"));
    FCDSLeerlingen = CreateClientDataSet(S("DSPBrowseDJLLSchoolloopbanen"), S("CDSLeerlingen"));
    FCDSLoopbanen = CreateClientDataSet(S("DSPBrowseDJLBSchoolloopbanen"), S("CDSLoopbanen"));
    FCDSInfo = CreateClientDataSet(S("DSPBrowseDJSchoolloopbanen"), S("CDSInfo"));
    // The pupils are registered first, which makes them the main dataset of the form.
    AddRijen(FCDSLeerlingen);
    AddRijen(FCDSLoopbanen);
    AddRijen(FCDSInfo);
    // This can fire while ShowJobDetails is still opening the datasets. The pupils open before the
    // careers, and FilterLoopbanen then returns without doing anything.
    FCDSLeerlingen->AfterScroll = [this](TDataSet&) { FilterLoopbanen(); };
    QVBoxLayout* layout = Pagina("Overzicht schoolloopbanen");
    FLInfo = Named<QLabel>(S("LInfo"), this);
    FKop->addWidget(FLInfo);
    layout->addWidget(new QLabel(S("  Gegevens leerling"), this));
    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGRLeerlingen->SetDataSource(CreateDataSource(FCDSLeerlingen));
    layout->addWidget(FGRLeerlingen, 1);
    layout->addWidget(new QLabel(S("  Discimus schoolloopbanen"), this));
    auto* loopbanen = Named<TQumoDBgrid>(S("GRLoopbanen"), this);
    loopbanen->SetDataSource(CreateDataSource(FCDSLoopbanen));
    layout->addWidget(loopbanen, 1);
}

// Limits the careers to the current pupil by J_INTEGER1, which both datasets carry: key 1234 gives
// the filter "J_INTEGER1 = 1234". Without a pupil the key is 0, so the careers of the pupil chosen
// before do not linger.
void TRaadpleegSchoolloopbanenForm::FilterLoopbanen()
{
    if (!FCDSLoopbanen->Active())
        return;
    const int sleutel = FCDSLeerlingen->Active() && !FCDSLeerlingen->IsEmpty()
                            ? FCDSLeerlingen->FieldByName(S("J_INTEGER1"))->AsInteger()
                            : 0;
    FCDSLoopbanen->SetFilter(S("J_INTEGER1 = %1").arg(sleutel));
    FCDSLoopbanen->SetFiltered(true);
}

void TRaadpleegSchoolloopbanenForm::RijenGeopend()
{
    FCDSLeerlingen->SetDisplayLabels({{"J_LONGTEXT1", "Voornaam"},
                                      {"J_LONGTEXT2", "Naam"},
                                      {"J_TEXT1", "Klascode"},
                                      {"J_DATE1", "Datum inschrijving"},
                                      {"J_DATE2", "Datum uitschrijving"}});
    // J_INTEGER1 is hidden here but remains the key that FilterLoopbanen reads.
    FCDSLeerlingen->HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1"});
    FCDSLoopbanen->SetDisplayLabels({{"J_SHORTTEXT2", "Instellingsnummer"},
                                     {"J_SHORTTEXT3", "Schooljaar"},
                                     {"J_DATE1", "Begindatum"},
                                     {"J_DATE2", "Einddatum"},
                                     {"J_SHORTTEXT4", "Adm. groep"},
                                     {"J_LONGTEXT1", "Inschrijving toegevoegd?"},
                                     {"J_EXTRALONGTEXT1", "Inschrijving boodschap"},
                                     {"J_LONGTEXT2", "Loopbaan toegevoegd?"},
                                     {"J_EXTRALONGTEXT2", "Loopbaan boodschap"}});
    FCDSLoopbanen->HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_SHORTTEXT1",
                               "J_INTEGER2"});
    QString nummer;
    QString keuze;
    // This dataset is never shown; it only feeds the heading. Its records are told apart by type:
    // 2 holds the institution number and 3 the number of the choice. Their order does not matter,
    // the last one of a type wins, and a type that does not occur leaves its text empty.
    for (FCDSInfo->First(); !FCDSInfo->Eof(); FCDSInfo->Next()) {
        const int type = FCDSInfo->FieldByName(S("J_TYPERECORD"))->AsInteger();
        if (type == 2)
            nummer = FCDSInfo->FieldByName(S("J_SHORTTEXT1"))->AsString();
        else if (type == 3)
            keuze = Frmdiscimusantwoorden::KeuzeTekst(FCDSInfo->FieldByName(S("J_INTEGER1"))->AsInteger());
    }
    // With choice 1 and institution number 012345 this reads "Raadpleging discimus schoolloopbanen
    // van nieuwe leerlingen (instelling 012345)", after the leading spaces.
    FLInfo->setText(S("   Raadpleging discimus schoolloopbanen van ") + keuze + S(" (instelling ") + nummer + S(")"));
    FCDSLeerlingen->First();
    // Sets the filter for the first pupil outright, as the scroll event may have come before the
    // careers were open, or not at all.
    FilterLoopbanen();
    // With the focus on the pupils the arrow keys walk through them at once, and the careers below
    // follow.
    FGRLeerlingen->setFocus();
}
