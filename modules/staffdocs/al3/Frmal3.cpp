/*
 * Shows and edits one AL3 statement: its hour rows, the detail hours per staff member, the totals
 * per grade and the data for the printed details. Opening follows a chain: the document opens
 * first, its AfterOpen opens the statement, and the details follow once their tab or a button asks
 * for them. Changing an hour cell works through to the sum rows by way of the field change
 * handlers. The recalculation reads the detail rows and writes its totals into the statement,
 * while the print data is built by a server job whose id the form keeps in FJobID. TAL3BisForm
 * reuses all of this under another caption.
 */
#include "Frmal3.h"

#include "Docdetailrules.h"
#include "Frmdocoverzicht.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "staff/Al3regels.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// These names tie the client datasets to their providers on the server side, so they have to match
// the names used there.
constexpr auto cDocumentProvider = "DSPDocumentData";
constexpr auto cAL3Provider = "DSPAL3";
constexpr auto cPersoneelProvider = "DSPAL3Personeel";
constexpr auto cDetailProvider = "DSPAL3Detail";
constexpr auto cPrintProvider = "DSPAL3Print";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cVakProvider = "DSPSelectOffVak";
constexpr int cJobAL3 = 82; // "Aanmaken AL3"
// Both the report definition and DoBeforePrint use this constant; if the two texts differed, the
// print data would not be prepared for the details report.
constexpr auto cDetailsRapport = "Details AL3";

// The labels of the form's rows; rows without one are not on the form.
QString RijLabel(int row)
{
    // BuildFormulier asks for rows 1 to 21, so 20 and 21 take the default and read "Rij 20" and
    // "Rij 21".
    switch (row) {
    case 1: return S("Zonder afronding");
    case 2: return S("Aanpassing 1 Oktober");
    case 3: return S("Na afronding (A)");
    case 4: return S("(Her)verdeling I.M. (2)");
    case 5: return S("Gewone uren van andere instellingen");
    case 6: return S("Gewone uren van vorig schooljaar");
    case 7: return S("Overdracht uren SG van vorig schooljaar");
    case 8: return S("TOTAAL (B)");
    case 9: return S("Voorafname I.M. (5)");
    case 10: return S("Gewone uren naar andere instellingen");
    case 11: return S("Gewone uren naar volgend schooljaar");
    case 12: return S("Overdracht uren scholengem. naar volgend schooljaar");
    case 13: return S("TOTAAL (C)");
    case 14: return S("Netto aanwendbaar = (A)+(B)-(C)   (D)");
    case 15: return S("Ingerichte subsidieerbare/financieerbare uren-leraar   (E)");
    case 16: return S("Saldobepaling = (D)-(E)");
    case 17: return S("Totaal na afronding (1)");
    case 18: return S("Fusieuren");
    case 19: return S("Uren ondersteuning scholengemeenschap");
    default: return S("Rij %1").arg(row);
    }
}

// The widget gets the field name as its object name, so an editor can be found by the field it
// edits.
TQumoDBEdit* Editor(QWidget* parent, TDataSource* source, const QString& field)
{
    auto* edit = Named<TQumoDBEdit>(field, parent);
    edit->Bind(source, field);
    return edit;
}

} // namespace

// The order matters: the datasets and data sources come first because the pages bind to them, and
// UpdateKnoppen runs after the pages because it uses buttons made in BuildTotalen and BuildAfdruk.
// No data is opened here; that starts in InitDataModule or DoSetMasterBrowser.
TAL3Form::TAL3Form(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Document AL3"));
    SetTabCaption(S("AL3"));
    SetGroup(S("Personeel documenten"));

    CDSDocument = CreateClientDataSet(S(cDocumentProvider), S("CDSDocument"));
    CDSDocument->AfterOpen = [this](TDataSet&) { DocumentOpened(); };
    DSDocument = CreateDataSource(CDSDocument);
    SetMasterKey(CDSDocument, S("DC_ID"));

    CDSAL3 = CreateClientDataSet(S(cAL3Provider), S("CDSAL3"));
    Recordkeys::SetKeyAndStamp(CDSAL3, "AL3_");
    CDSAL3->AfterOpen = [this](TDataSet& dataSet) { AL3Opened(dataSet); };
    // Closing the statement, as DocumentOpened does before a reopen, disables the recalculate and
    // print buttons until it is open again with a row.
    CDSAL3->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    CDSAL3->BeforePost = [this](TDataSet& dataSet) { AL3BeforePost(dataSet); };
    CDSAL3->BeforeDelete = [this](TDataSet& dataSet) { AL3BeforeDelete(dataSet); };
    DSAL3 = CreateDataSource(CDSAL3);
    SetMainDataSource(DSAL3);
    // Only hours are added here; the statement is made by the wizard.
    OnCanInsert = [](TQumoDBForm&) { return false; };

    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    // Moving to another staff member refilters the detail grid, which makes this dataset act as
    // the master of CDSDetail.
    CDSPersoneel->AfterScroll = [this](TDataSet&) { PersoneelScrolled(); };
    CDSPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknr."}});
        dataSet.HideFields({"AL3D_PERSONEEL_FK", "PS_NAAMSORT", "PS_VOORNAAMSORT"});
        PersoneelScrolled();
    };
    DSPersoneel = CreateDataSource(CDSPersoneel);

    CDSDetail = CreateClientDataSet(S(cDetailProvider), S("CDSDetail"));
    Recordkeys::SetKeyAndStamp(CDSDetail, "AL3D_");
    CDSDetail->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AL3D_UREN", "&Uren"}, {"AL3D_ADMTOESTAND", "Adm. toestand"},
                                  {"AL3D_GRAAD", "Graad"}, {"AL3D_ONDERWIJSVORM", "Onderwijsvorm"},
                                  {"AL3D_AMBT", "Ambt"}, {"AL3D_VAK", "Vak"}, {"AL3D_GELIJKSTELVAK", "Gelijkgesteld vak"},
                                  {"AL3D_OPMERKING1", "Opmerking 1"}, {"AL3D_OPMERKING2", "Opmerking 2"}});
        dataSet.HideFields({"AL3D_ID", "AL3D_AL3_FK", "AL3D_PERSONEEL_FK", "AL3D_ADMTOESTAND_FKP", "AL3D_GRAAD_FKP",
                            "AL3D_ONDERWIJSVORM_FKP", "AL3D_AMBT_FK", "AL3D_VAK_FK", "AL3D_VAKGELIJKSTELLING_FK",
                            "AL3D_TOTAAL", "AL3D_TOTAALAMBT", "AL3D_VERANDERDDOOR", "AL3D_VERANDERDOP",
                            "AL3D_ONDERWIJSVORMGELIJKST_FKP", "AL3D_VAKCODE"});
    };
    // Links a new detail to the statement and to the selected staff member. The staff key also
    // keeps the new row inside the filter that PersoneelScrolled has set; without it the row would
    // drop out of the grid. If no staff member is present, that key is left unset.
    CDSDetail->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AL3D_AL3_FK"))->SetValue(CDSAL3->FieldByName(S("AL3_ID"))->Value());
        if (CDSPersoneel->Active() && !CDSPersoneel->IsEmpty())
            dataSet.FieldByName(S("AL3D_PERSONEEL_FK"))
                ->SetValue(CDSPersoneel->FieldByName(S("AL3D_PERSONEEL_FK"))->Value());
        // The totals start at 0 rather than null, so a new row holds a number from the start.
        dataSet.FieldByName(S("AL3D_TOTAAL"))->SetAsInteger(0);
        dataSet.FieldByName(S("AL3D_TOTAALAMBT"))->SetAsInteger(0);
    };
    DSDetail = CreateDataSource(CDSDetail);

    CDSPrint = CreateClientDataSet(S(cPrintProvider), S("CDSPrint"));
    CDSPrint->SetReadOnly(true);
    CDSPrint->AddCalcField(S("4degraad"), TFieldType::ftFloat);
    CDSPrint->AddCalcField(S("graadH"), TFieldType::ftFloat);
    // A stored 12500 becomes 1.25. A zero leaves the calculated field unset, so the grid and the
    // report get an empty value instead of 0.
    CDSPrint->OnCalcFields = [](TDataSet& ds) {
        // The fourth grade and H travel as 1/10000 in integers.
        const qint64 vierde = ds.FieldByName(S("J_INTEGER5"))->AsLargeInt();
        if (vierde != 0)
            ds.FieldByName(S("4degraad"))->SetAsFloat(double(vierde) / 10000);
        const qint64 h = ds.FieldByName(S("J_INTEGER6"))->AsLargeInt();
        if (h != 0)
            ds.FieldByName(S("graadH"))->SetAsFloat(double(h) / 10000);
    };
    // The job delivers general purpose columns, and this is where they get their meaning: the
    // floats hold the first and second grade, the currencies the third grade and ASBO. The raw
    // integers behind the fourth grade and H are hidden because the calculated fields show them.
    CDSPrint->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER1", "Personeel ID"}, {"J_TEXT1", "Naam"}, {"J_TEXT2", "Voornaam"},
                                  {"J_TEXT3", "Stamboeknr"}, {"J_TEXT4", "Diploma 1"}, {"J_TEXT5", "Diploma 2"},
                                  {"J_TEXT6", "Opmerking 1"}, {"J_TEXT7", "Opmerking 2"},
                                  {"J_SHORTTEXT1", "Tot. Ambt"}, {"J_SHORTTEXT2", "Tot vak."}, {"J_SHORTTEXT3", "ATO"},
                                  {"J_LONGTEXT2", "Gelijkgesteld vak"}, {"J_FLOAT1", " 1ste graad"},
                                  {"J_FLOAT2", "ASO 2"}, {"J_FLOAT3", "TSO 2"}, {"J_FLOAT4", "KSO 2"},
                                  {"J_FLOAT5", "BSO 2"}, {"J_CURRENCY1", "ASO 3"}, {"J_CURRENCY2", "TSO 3"},
                                  {"J_CURRENCY3", "KSO 3"}, {"J_CURRENCY4", "BSO 3"}, {"J_CURRENCY5", "ASBO"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER2", "J_INTEGER3", "J_INTEGER4",
                            "J_INTEGER5", "J_INTEGER6"});
    };
    DSPrint = CreateDataSource(CDSPrint);

    CDSAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSAmbt"));
    CDSAmbt->SetReadOnly(true);
    CDSVakken = CreateClientDataSet(S(cVakProvider), S("CDSVakken"));
    CDSVakken->SetReadOnly(true);
    // The unique_ptr hands ownership to the form, and the member keeps a plain pointer that must
    // not be deleted. The cast restores the derived type, which is needed for CodeFromID in the
    // recalculation.
    CDSGraad = static_cast<TQumoParamClientDataset*>(
        AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("KGGR"))));
    CDSOnderwijsvorm = static_cast<TQumoParamClientDataset*>(
        AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ONDV"))));
    CDSAdmToestand = static_cast<TQumoParamClientDataset*>(
        AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ADTS"))));

    // The position of the tabs counts: index 1 (details) is tested in the handler below and index
    // 3 (print) in BAfdrukSamenstellenClick. Inserting or moving a tab means changing those
    // numbers as well.
    PCAL3 = new QTabWidget(this);
    PCAL3->setObjectName(S("PCAL3"));
    PCAL3->addTab(BuildFormulier(), S("AL3"));
    PCAL3->addTab(BuildDetails(), S("AL3 - Details"));
    PCAL3->addTab(BuildTotalen(), S("Graadtotalen"));
    PCAL3->addTab(BuildAfdruk(), S("Afdruk details"));
    PCAL3->addTab(BuildBijlage(), S("Bijlage"));
    connect(PCAL3, &QTabWidget::currentChanged, this, [this](int index) {
        // The details load the first time their tab is shown, which keeps opening the form light.
        // Guarded returns a callable, so it is called on the spot here, whereas the buttons hand
        // it to connect.
        if (index == 1)
            Guarded([this] { OpenDetails(); })();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBAL3")));
    auto* kop = new QFormLayout;
    kop->addRow(S("Instelling"), Editor(this, DSDocument, S("IS_NAAMGEBRUIKER")));
    kop->addRow(S("Omschrijving"), Editor(this, DSDocument, S("DC_OMSCHRIJVING")));
    layout->addLayout(kop);
    layout->addWidget(PCAL3, 1);

    AddReportDef(S("Voorblad AL3"), S("al3.arf"), true);
    AddReportDef(S("Verklaring SG"), S("al3_BSG.arf"));
    AddReportDef(S("Verklaring niet in SG"), S("al3_B.arf"));
    AddReportDef(S("Graadtotalen"), S("al3graad.arf"));
    AddReportDef(S(cDetailsRapport), S("al3det.arf"));
    UpdateKnoppen();
    resize(900, 680);
}

QWidget* TAL3Form::BuildFormulier()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* kop = new QFormLayout;
    auto* datum = Schermdelen::Veld<TQumoDBDateEdit>(page, "AL3_DATUM", DSAL3, "AL3_DATUM");
    kop->addRow(S("&Datum"), datum);
    kop->addRow(S("Dire&cteur"), Editor(page, DSAL3, S("AL3_DIRECTEUR")));
    kop->addRow(S("&Vertegenwoordiger"), Editor(page, DSAL3, S("AL3_VERTEGENWOORDIGER")));
    layout->addLayout(kop);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    auto* raster = new QWidget(scroll);
    auto* grid = new QGridLayout(raster);
    int line = 0;
    for (int row = 1; row <= 21; ++row) {
        if (row == 4)
            grid->addWidget(new QLabel(S("Overnamen"), raster), line++, 0);
        else if (row == 9)
            grid->addWidget(new QLabel(S("Overdrachten"), raster), line++, 0);
        else if (row == 14)
            grid->addWidget(new QLabel(S("Totalen"), raster), line++, 0);
        grid->addWidget(new QLabel(QString::number(row) + S(". ") + RijLabel(row), raster), line, 0);
        // The field name comes from Al3regels::CelVeld, the same function that AL3Opened and
        // CelChanged use, so the editors and the sums address the same cells.
        for (int column = 1; column <= 2; ++column)
            grid->addWidget(Editor(raster, DSAL3, Al3regels::CelVeld(row, column)), line, column);
        ++line;
    }
    static const char* const gok[] = {"Gok 1ste graad",          "Gok 2de graad",
                                      "Gok 1de graad naar AI.",  "Gok 2-3de graad naar AI.",
                                      "Gok 1de graad van AI.",   "Gok 2-3de graad van AI.",
                                      "Extra overgangsuren 1ste graad", "Extra overgangsuren 2-3de graad"};
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(S(gok[i]), raster), line, 0);
        grid->addWidget(Editor(raster, DSAL3, S("AL3_GOK%1").arg(i + 1)), line++, 1);
    }
    scroll->setWidget(raster);
    layout->addWidget(scroll, 1);
    return page;
}

// Places the staff list on the left and the hours of the selected person on the right. Both grids
// stay empty until OpenDetails has run.
QWidget* TAL3Form::BuildDetails()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    DBGPersoneel = Schermdelen::Grid(page, "DBGPersoneel", DSPersoneel);
    layout->addWidget(DBGPersoneel, 1);
    auto* rechts = new QVBoxLayout;
    DBGDetail = Schermdelen::Grid(page, "DBGDetail", DSDetail);
    rechts->addWidget(DBGDetail, 1);
    auto* velden = new QFormLayout;
    velden->addRow(S("&Uren"), Editor(page, DSDetail, S("AL3D_UREN")));
    // Binds a combo to a field that stores the id of a coded value. The types passed below are the
    // same ones that CDSGraad, CDSOnderwijsvorm and CDSAdmToestand are created with.
    const auto code = [&](const char* field, const char* type, const char* caption) {
        auto* combo = Named<TQumoParamLookupCombo>(S(field), page);
        combo->SetParamType(S(type));
        combo->SetShowCode(true);
        combo->Bind(DSDetail, S(field));
        velden->addRow(S(caption), combo);
    };
    code("AL3D_ADMTOESTAND_FKP", "ADTS", "Adm. toestand");
    code("AL3D_GRAAD_FKP", "KGGR", "Graad");
    code("AL3D_ONDERWIJSVORM_FKP", "ONDV", "Onderwijsvorm");
    // Stores the id in the detail and shows the text. The lookup rows are not loaded here;
    // OpenDetails opens CDSAmbt and CDSVakken. CDSVakken serves both the subject and the equated
    // subject.
    const auto lookup = [&](const char* field, TQumoClientDataSet* rows, const char* id, const char* text,
                            const char* caption) {
        auto* edit = Named<TQumoLookupEdit>(S(field), page);
        edit->SetLookupDataSet(rows, S(id), S(text));
        edit->Bind(DSDetail, S(field));
        velden->addRow(S(caption), edit);
    };
    lookup("AL3D_AMBT_FK", CDSAmbt, "AM_ID", "AM_OMSCHRIJVING", "Ambt");
    lookup("AL3D_VAK_FK", CDSVakken, "OV_ID", "OV_OMSCHRIJVING", "Vak");
    lookup("AL3D_VAKGELIJKSTELLING_FK", CDSVakken, "OV_ID", "OV_OMSCHRIJVING", "Gelijkgesteld vak");
    velden->addRow(S("Opmerking 1"), Editor(page, DSDetail, S("AL3D_OPMERKING1")));
    velden->addRow(S("Opmerking 2"), Editor(page, DSDetail, S("AL3D_OPMERKING2")));
    rechts->addLayout(velden);
    auto* knoppen = new QHBoxLayout;
    BNieuwDetail = new QPushButton(S("Nieuw detail"), page);
    BNieuwDetail->setObjectName(S("BNieuwDetail"));
    // OpenDetails does nothing when the details are already open, otherwise it makes sure there is
    // an open dataset to append to. Append then sets off AfterInsert, which fills in the keys.
    connect(BNieuwDetail, &QPushButton::clicked, this, Guarded([this] {
                OpenDetails();
                CDSDetail->Append();
            }));
    BDetailBewaren = new QPushButton(S("Detail bewaren"), page);
    BDetailBewaren->setObjectName(S("BDetailBewaren"));
    // Posts only a row that is being edited or inserted; in any other state the click has no
    // effect.
    connect(BDetailBewaren, &QPushButton::clicked, this, Guarded([this] {
                if (CDSDetail->State() == dsEdit || CDSDetail->State() == dsInsert)
                    CDSDetail->Post();
            }));
    BDetailVerwijderen = new QPushButton(S("Detail verwijderen"), page);
    BDetailVerwijderen->setObjectName(S("BDetailVerwijderen"));
    // Removes the current row of the filtered view, so a detail of the selected staff member. With
    // a closed or empty dataset nothing happens.
    connect(BDetailVerwijderen, &QPushButton::clicked, this, Guarded([this] {
                if (CDSDetail->Active() && !CDSDetail->IsEmpty())
                    CDSDetail->Delete();
            }));
    knoppen->addWidget(BNieuwDetail);
    knoppen->addWidget(BDetailBewaren);
    knoppen->addWidget(BDetailVerwijderen);
    knoppen->addStretch();
    rechts->addLayout(knoppen);
    layout->addLayout(rechts, 2);
    return page;
}

QWidget* TAL3Form::BuildTotalen()
{
    auto* page = new QWidget(this);
    auto* layout = new QFormLayout(page);
    // These captions run parallel to Al3regels::TotaalVelden(), and BHerberekenenClick fills the
    // fields by the same index. Changing the order in one place alone would put hours under the
    // wrong grade.
    static const char* const namen[] = {"1ste graad", "ASO 2de graad", "TSO 2de graad", "KSO 2de graad",
                                        "BSO 2de graad", "ASO 3de graad", "TSO 3de graad", "KSO 3de graad",
                                        "BSO 3de graad", "ASBO", "4de graad", "H"};
    for (int i = 0; i < 12; ++i)
        layout->addRow(S(namen[i]), Editor(page, DSAL3, Al3regels::TotaalVelden().at(i)));
    layout->addRow(S("Uren leraar - godsdienst"), Editor(page, DSAL3, S("AL3_TOTAALGODSDIENST")));
    layout->addRow(S("Uren leraar - geen godsdienst"), Editor(page, DSAL3, S("AL3_TOTAALLERAARGEENGODSDIENST")));
    layout->addRow(S("Uren niet-leraar"), Editor(page, DSAL3, S("AL3_TOTAALNIETLERAAR")));
    BHerberekenen = new QPushButton(S("(Her)berekenen"), page);
    BHerberekenen->setObjectName(S("BHerberekenen"));
    connect(BHerberekenen, &QPushButton::clicked, this, Guarded([this] { BHerberekenenClick(); }));
    layout->addRow(BHerberekenen);
    return page;
}

// The grid is filled once the job has run; BAfdrukSamenstellenClick opens its dataset.
QWidget* TAL3Form::BuildAfdruk()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    BAfdrukSamenstellen = new QPushButton(S("&Afdruk samenstellen"), page);
    BAfdrukSamenstellen->setObjectName(S("BAfdrukSamenstellen"));
    connect(BAfdrukSamenstellen, &QPushButton::clicked, this, Guarded([this] { BAfdrukSamenstellenClick(); }));
    layout->addWidget(BAfdrukSamenstellen, 0, Qt::AlignLeft);
    DBGPrint = Schermdelen::Grid(page, "DBGPrint", DSPrint);
    layout->addWidget(DBGPrint, 1);
    return page;
}

QWidget* TAL3Form::BuildBijlage()
{
    auto* page = new QWidget(this);
    auto* layout = new QFormLayout(page);
    layout->addRow(new QLabel(S("Bijlage bij AL3"), page));
    layout->addRow(new QLabel(S("Schooljaar 2002-2003"), page), new QLabel(S("Schooljaar 2003-2004"), page));
    layout->addRow(S("Het pakket uren-leraar (A)"), Editor(page, DSAL3, S("AL3_BIJLAGE2")));
    layout->addRow(S("Plage uren (B)"), Editor(page, DSAL3, S("AL3_BIJLAGE3")));
    // With 200 in A and 30 in B the formula in this caption comes to 15. BijlageChanged fills the
    // field when A or B changes, yet it stays open to typing.
    layout->addRow(S("Het relatief aandeel (B/A x 100)"), Editor(page, DSAL3, S("AL3_BIJLAGE4")));
    return page;
}

// Opens the document when its id is already known. A null id or -1 stands for no document, and
// then the opening is left to DoSetMasterBrowser.
void TAL3Form::InitDataModule()
{
    if (!CDSDocument->Active() && !CDSDocument->ParamByName(S("DC_ID"))->IsNull() &&
        CDSDocument->ParamByName(S("DC_ID"))->AsInteger() != -1)
        CDSDocument->Open();
}

// The base call comes first because OpenDocument reads MasterBrowserSource. A document that is
// already open is left alone, so setting the master does not reload it.
void TAL3Form::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!CDSDocument->Active())
        OpenDocument();
}

void TAL3Form::OpenDocument()
{
    // A snapshot gets DC_ID as a parameter; a master gives its row's.
    QVariant dcID = CDSAL3->ParamByName(S("DC_ID"))->Value();
    // The parameter goes before the master: with 57 in the parameter and 60 in the master row,
    // document 57 opens; with -1 or null in the parameter it is 60. If neither gives an id, the
    // document opens with the null or -1 value.
    if ((dcID.isNull() || dcID.toInt() == -1) && MasterBrowserSource() && MasterBrowserSource()->DataSet())
        if (TField* field = MasterBrowserSource()->DataSet()->FindField(S("DC_ID")))
            dcID = field->Value();
    // The parameter is set between Close and Open so that the new id is used in the fetch. Open
    // then sets off DocumentOpened, which opens the statement in turn.
    CDSDocument->Close();
    CDSDocument->ParamByName(S("DC_ID"))->SetValue(dcID);
    CDSDocument->Open();
}

// Runs after the document opens and fetches the statement under the same DC_ID, which keeps the
// two on one document.
void TAL3Form::DocumentOpened()
{
    CDSAL3->Close();
    CDSAL3->ParamByName(S("DC_ID"))->SetValue(CDSDocument->ParamByName(S("DC_ID"))->Value());
    CDSAL3->Open();
    // Details that were loaded belong to the previous opening. OpenDetails returns at once while
    // the flag is set, so it is cleared first to force a fetch for the current statement.
    if (FDetailsOpen) {
        FDetailsOpen = false;
        OpenDetails();
    }
}

// Attaches the change handlers once the fields can be reached. Cells that the dataset does not
// have are passed over through FindField, so not every row and column pair has to exist.
void TAL3Form::AL3Opened(TDataSet& dataSet)
{
    for (int row = 1; row <= 21; ++row)
        for (int column = 1; column <= 2; ++column)
            if (TField* field = dataSet.FindField(Al3regels::CelVeld(row, column))) {
                field->SetDisplayFormat(S("0.00"));
                // Row and column are captured by value because the handler outlives the loop; a
                // reference to the loop variables would dangle.
                field->OnChange = [this, row, column](TField&) { CelChanged(row, column); };
            }
    for (const char* name : {"AL3_BIJLAGE2", "AL3_BIJLAGE3"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) { BijlageChanged(); };
    dataSet.FieldByName(S("AL3_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    UpdateKnoppen();
}

// Recalculates the sum that a changed cell feeds into. SomRij gives the row of that sum, or 0 if
// there is none, and that 0 is what ends the chain of changes. The sum stays within its column, so
// a change in row 8 of column 2 reaches rows 14 and 16 of column 2 and leaves column 1 as it was.
void TAL3Form::CelChanged(int row, int column)
{
    const int som = Al3regels::SomRij(row);
    if (som == 0)
        return;
    // Som decides which rows count and calls back for their values, so the rules need no knowledge
    // of the dataset.
    const Currency waarde = Al3regels::Som(som, [this, column](int r) {
        return CDSAL3->FieldByName(Al3regels::CelVeld(r, column))->AsCurrency();
    });
    // Setting the sum runs its own change in turn (8 and 13 give 14, 14 gives 16).
    CDSAL3->FieldByName(Al3regels::CelVeld(som, column))->SetAsCurrency(waarde);
}

void TAL3Form::BijlageChanged()
{
    const auto aandeel = Al3regels::Aandeel(CDSAL3->FieldByName(S("AL3_BIJLAGE2"))->AsFloat(),
                                            CDSAL3->FieldByName(S("AL3_BIJLAGE3"))->AsFloat());
    // Without a result the share keeps its earlier value; it is not cleared.
    if (aandeel)
        CDSAL3->FieldByName(S("AL3_BIJLAGE4"))->SetAsCurrency(Currency::FromDouble(*aandeel));
}

// Stores a name of nothing but spaces as null, so a blank has one form in the database. Other text
// is left as typed: "x " keeps its trailing space, since the trim serves the test alone.
void TAL3Form::AL3BeforePost(TDataSet& dataSet)
{
    for (const char* name : {"AL3_DIRECTEUR", "AL3_VERTEGENWOORDIGER"}) {
        TField* field = dataSet.FieldByName(S(name));
        if (!field->IsNull() && field->AsString().trimmed().isEmpty())
            field->SetValue(QVariant());
    }
}

void TAL3Form::AL3BeforeDelete(TDataSet&)
{
    // The statement is its document: both go, and so does the screen.
    if (!CDSDocument->Active() || CDSDocument->IsEmpty())
        Qumoutils::RaiseClientError(S(Docdetailrules::DocumentNietGevonden));
    CDSDocument->Delete();
    // Queued, so the form closes from the event loop and not while its dataset is still inside the
    // delete that called this handler. With this as context, Qt drops the call if the form is
    // destroyed earlier.
    QMetaObject::invokeMethod(this, [this] { CloseForm(); }, Qt::QueuedConnection);
    // Stops the delete of the statement row itself, as deleting the document has taken its place.
    // EAbort is the silent exception, meant to end an action without a message.
    throw EAbort();
}

void TAL3Form::UpdateKnoppen()
{
    const bool open = CDSAL3->Active() && !CDSAL3->IsEmpty();
    BHerberekenen->setEnabled(open);
    BAfdrukSamenstellen->setEnabled(open);
}

// Loads the lookups, the details and the staff list of the current statement. It can be called
// freely: once the details are open it returns at once, which also avoids closing CDSDetail while
// a row is being edited. Without an open statement the flag stays false, so a later call tries
// again.
void TAL3Form::OpenDetails()
{
    if (FDetailsOpen || !CDSAL3->Active() || CDSAL3->IsEmpty())
        return;
    CDSGraad->Open();
    CDSOnderwijsvorm->Open();
    CDSAdmToestand->Open();
    if (!CDSVakken->Active())
        CDSVakken->Open();
    if (!CDSAmbt->Active())
        CDSAmbt->Open();
    const QVariant al3 = CDSAL3->FieldByName(S("AL3_ID"))->Value();
    // The details open before the staff list, because opening CDSPersoneel calls PersoneelScrolled
    // and that returns without setting a filter while CDSDetail is closed.
    CDSDetail->Close();
    CDSDetail->ParamByName(S("AL3_ID"))->SetValue(al3);
    CDSDetail->Open();
    CDSPersoneel->Close();
    CDSPersoneel->ParamByName(S("AL3_ID"))->SetValue(al3);
    CDSPersoneel->Open();
    FDetailsOpen = true;
    PersoneelScrolled();
}

// Limits the details to the selected staff member; for id 42 the filter reads
// AL3D_PERSONEEL_FK=42. With an empty or closed staff list the filter is switched off, so that no
// earlier person's filter stays in force.
void TAL3Form::PersoneelScrolled()
{
    if (!CDSDetail->Active())
        return;
    if (!CDSPersoneel->Active() || CDSPersoneel->IsEmpty()) {
        CDSDetail->SetFiltered(false);
        return;
    }
    CDSDetail->SetFilter(S("AL3D_PERSONEEL_FK=%1").arg(CDSPersoneel->FieldByName(S("AL3D_PERSONEEL_FK"))->AsInteger()));
    CDSDetail->SetFiltered(true);
}

// Computes the grade and teacher totals from the detail rows of all staff members and saves them
// in the statement. The details are first collected in a list, so that the calculation in
// Al3regels works without datasets.
void TAL3Form::BHerberekenenClick()
{
    OpenDetails();
    // OpenDetails returns early when it has run before, so the lookups needed here are opened
    // regardless of its outcome.
    CDSGraad->Open();
    CDSOnderwijsvorm->Open();
    if (!CDSAmbt->Active())
        CDSAmbt->Open();
    if (!CDSVakken->Active())
        CDSVakken->Open();
    QList<qint64> ambten;
    for (int n = 1; n <= 8; ++n) {
        // Position n - 1 in ambten belongs to function n. An unknown code ends the calculation
        // here, before the filter is lifted or the statement is put into edit, so nothing has to
        // be undone.
        if (!CDSAmbt->Locate(S("AM_CODE"), Al3regels::AmbtCode(n)))
            Qumoutils::RaiseClientError(S("Interne fout: Kon ID van ambt 0000000%1 niet bepalen.").arg(n));
        ambten << CDSAmbt->FieldByName(S("AM_ID"))->AsLargeInt();
    }
    QList<Al3regels::TDetail> details;
    const bool gefilterd = CDSDetail->Filtered();
    // The filter shows one staff member; the totals need the rows of everyone, so it is lifted
    // during the loop.
    CDSDetail->SetFiltered(false);
    for (CDSDetail->First(); !CDSDetail->Eof(); CDSDetail->Next()) {
        Al3regels::TDetail detail;
        // An id found at index 2 gives function 3. An id outside the list gives index -1 and so 0,
        // the value for no function from the list.
        detail.Functie = int(ambten.indexOf(CDSDetail->FieldByName(S("AL3D_AMBT_FK"))->AsLargeInt())) + 1;
        // A null key is set to 0 explicitly, so the result does not depend on the number that a
        // null field reads as.
        if (CDSDetail->FieldByName(S("AL3D_AMBT_FK"))->IsNull())
            detail.Functie = 0;
        detail.Graad = Al3regels::GraadNummer(
            CDSGraad->CodeFromID(CDSDetail->FieldByName(S("AL3D_GRAAD_FKP"))->AsLargeInt()));
        detail.Vorm = Al3regels::VormNummer(
            CDSOnderwijsvorm->CodeFromID(CDSDetail->FieldByName(S("AL3D_ONDERWIJSVORM_FKP"))->AsLargeInt()));
        detail.VakCode = CDSDetail->FieldByName(S("AL3D_VAKCODE"))->AsString();
        // The code stored with the detail is the fallback; when the linked subject is found, its
        // current OV_CODE takes precedence.
        if (!CDSDetail->FieldByName(S("AL3D_VAK_FK"))->IsNull() &&
            CDSVakken->Locate(S("OV_ID"), CDSDetail->FieldByName(S("AL3D_VAK_FK"))->Value()))
            detail.VakCode = CDSVakken->FieldByName(S("OV_CODE"))->AsString();
        detail.Uren = CDSDetail->FieldByName(S("AL3D_UREN"))->AsCurrency();
        details << detail;
    }
    if (gefilterd)
        CDSDetail->SetFiltered(true);
    // Puts the filter back in line with the staff member now selected, also when it was off before
    // the loop.
    PersoneelScrolled();
    const Al3regels::TTotalen totalen = Al3regels::Bereken(details);
    // A statement that is already being edited stays in that state, so the Post below saves the
    // user's pending changes together with the totals.
    if (CDSAL3->State() == dsBrowse)
        CDSAL3->Edit();
    for (int i = 0; i < 12; ++i)
        CDSAL3->FieldByName(Al3regels::TotaalVelden().at(i))->SetAsCurrency(totalen.Graad.at(i));
    CDSAL3->FieldByName(S("AL3_TOTAALGODSDIENST"))->SetAsCurrency(totalen.Godsdienst);
    CDSAL3->FieldByName(S("AL3_TOTAALLERAARGEENGODSDIENST"))->SetAsCurrency(totalen.GeenGodsdienst);
    CDSAL3->FieldByName(S("AL3_TOTAALNIETLERAAR"))->SetAsCurrency(totalen.NietLeraar);
    CDSAL3->Post();
}

// Has the server compose the print rows of this statement under a job id. The first run asks for
// an id; later runs keep it and clear its old rows first, so rows of two runs do not mix.
void TAL3Form::BAfdrukSamenstellenClick()
{
    if (!CDSAL3->Active() || CDSAL3->IsEmpty())
        return;
    // Remembered before Close, because a grid that was showing rows has to show the new ones
    // afterwards.
    const bool open = CDSPrint->Active();
    CDSPrint->Close();
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobAL3, FJobID);
    CDSPrint->ParamByName(S("JobID"))->SetValue(FJobID);
    // The job reads its arguments by position. Positions 5 and 7 are not assigned and go along as
    // null values.
    QVariantList data(8);
    data[0] = -1;
    data[1] = CDSAL3->FieldByName(S("AL3_DOCUMENT_FK"))->Value();
    data[2] = 8;
    data[3] = -1;
    data[4] = CDSAL3->FieldByName(S("AL3_DATUM"))->Value();
    data[6] = true;
    ExecuteJob(cJobAL3, FJobID, CreateJobData(data));
    // Cleaned with -1 when the screen closes.
    AdoptJob(cJobAL3, FJobID, -1);
    // Fetches the rows only if they were on display or the print tab is in front; otherwise
    // DoBeforePrint opens the dataset when the report needs it.
    if (open || PCAL3->currentIndex() == 3)
        CDSPrint->Open();
}

// Prepares data for the details report alone; the other reports go straight to the base class. A
// job made earlier is used again as it stands, so its rows date from the last time the print was
// composed. The job has to come before Open, as it sets the JobID parameter.
bool TAL3Form::DoBeforePrint(const QString& reportName)
{
    if (reportName == QLatin1String(cDetailsRapport)) {
        if (FJobID == -1)
            BAfdrukSamenstellenClick();
        if (!CDSPrint->Active())
            CDSPrint->Open();
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TAL3Form::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Adds to the parameters of the base class. An AL3_ID of -1 means the statement is closed, and
    // a JobID of -1 that no job has been made yet.
    params << S("AL3_ID=%1").arg(CDSAL3->Active() ? CDSAL3->FieldByName(S("AL3_ID"))->AsInteger() : -1)
           << S("JobID=%1").arg(FJobID);
}

// The base class works out the name first, and ShippedReport then turns it into the file to use.
QString TAL3Form::GetReportFileName(const QString& reportName)
{
    return Frmdocoverzicht::ShippedReport(TQumoDBForm::GetReportFileName(reportName));
}

// Makes the document, the details and the print rows available to the reports. CDSDetail is passed
// as it is, including the filter on the selected staff member.
QList<TDataSet*> TAL3Form::ExtraReportDataSets() const
{
    return {CDSDocument, CDSDetail, CDSPrint};
}

// The base constructor has already set up everything, so this replaces just the window caption;
// the tab caption remains "AL3".
TAL3BisForm::TAL3BisForm(QWidget* parent) : TAL3Form(parent)
{
    SetCaption(S("PS Document AL3Bis"));
}
