/*
 * Turns the deliveries of a range of months into new invoices or credit notes and then prints,
 * previews, mails or exports them. The constructor wires the controls; showEvent fetches one job
 * id, which the selection, creation and output jobs share, each with its own argument list.
 * Changes to the controls lead to WerkBij, which enables the start only when StartToegelaten
 * agrees. StartVerwerking creates the documents, derives their number range from the next proposal
 * and leaves it to Afdruk. During output FExportRij and the busy flags decide, through
 * RapportFilter, which rows a report shows.
 */
#include "invoicing/Frmverzamelsc.h"
#include "bankfiles/Bankschermvelden.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "deliveries/Leveringkeuze.h"
#include "documents/Documentregels.h"
#include "printing/Afdrukregels.h"
#include "printing/Mailregels.h"
#include "printing/Pomverzending.h"

#include "Adminprefs.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "net/Pomcomm.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Provider names are plain strings handed to CreateClientDataSet, so a misspelling is not caught
// when compiling.
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cBoekenProvider = "DSPDetailboekenAfdruk";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cLaatsteProvider = "DSPDetLast2";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cCriteriaProvider = "DSPCriterias";
// Holds the ticked groups and identifications under FJobId; CanClose cleans it up.
constexpr int cJobSelectie = 202;
// Makes the documents from the 24 values of FJobData2.
constexpr int cJobFacturen = 203;
// Prepares the output rows from the 19 values of FJobData3; the report, mail and export sets then
// read them by JOBID.
constexpr int cJobAfdruk = 200;
// The modes go into slot 18 of FJobData3. Afdruk runs the job with mode 1 first; PomJob repeats it
// with 4 or 5.
constexpr int cModeDocument = 1;
constexpr int cModePom = 4;
constexpr int cModePomVerzonden = 5;
// One name for registering, printing, attaching and exporting the report; GetReportFileName
// compares with it too.
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cMeegeleverd = ":/billing/reports";
constexpr auto cInstellingen = "VerzamelSC";
constexpr auto cPrintElektr = "PrintElektrFactuur";
// The choices of "Afdruk".
enum TAfdrukKeuze
{
    // The values are the row numbers of CBAfdruk, so both lists must keep the same order. The code
    // also compares by size: above kGeen lie the choices that mail or export, above kScherm those
    // that clear CBElektronisch.
    kPrinter = 0,
    kScherm = 1,
    kGeen = 2,
    kPrinterMailen = 3,
    kSchermMailen = 4,
    kExport = 5,
    kAfdrukExport = 6
};
// Page numbers follow the order of the addTab calls in the constructor; moving a tab means
// changing these.
constexpr int cPaginaAlgemeen = 0;
constexpr int cPaginaGroepen = 1;
constexpr int cPaginaIdentificaties = 2;
// Both look-ups fetch the same sales books of types 3, 5 and 6; these filters split them into
// deliveries to invoice from and books to invoice into.
constexpr auto cVanFilter = "(TypeDetailBoek = '3')";
constexpr auto cNaarFilter = "(TypeDetailBoek = '5') or (TypeDetailBoek = '6')";
constexpr auto cDoelgroepenMelding = "Selectie detailboeken niet aanvaard : de doelgroepen zijn niet gelijk !";
constexpr auto cRekeningVergrendeld = "De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.\n"
                                      "De gekozen selectie wordt leeg gemaakt.";
constexpr auto cHuidigeGewijzigd = "Een voorwaarde met betrekking tot het ophalen van leerlingen is gewijzigd. "
                                   "Uw huidige selecties worden ongedaan gemaakt.";
constexpr auto cVraag = "Aan de hand van uw selecties zullen nu nieuwe documenten worden aangemaakt. Verder ?";

using Velden::Edit;
using Velden::Paar;
using Velden::Knop;
using Velden::Datum;

using Bankschermvelden::Getal;
using Leveringkeuze::IdOf;

} // namespace

// Creates the data sets first, then the pages that show them, and connects signals last, so that
// filling the combo boxes does not yet run the handlers. The three closing calls then bring tabs,
// output fields and buttons into their first state.
TVerzamelSCForm::TVerzamelSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Facturen/creditnota's-Voorbereiding facturen vanuit leveringen : verwerking"));
    SetTabCaption(S("Verwerking"));
    SetGroup(S("Voorbereiding facturen vanuit leveringen"));
    // Names the list form by its class name as a string, so renaming that class means changing
    // this too.
    SetDefaultBrowserForm(S("ToVerzamelSCDbkform"));
    // Read once, so the proposed period and the selection keep this work date as long as the form
    // lives; Afdruk asks for the date anew.
    FDatum = Adminprefs::WerkDatum().date();

    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSADossier->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSADossier));
    CDSVan = CreateClientDataSet(S(cBoekenProvider), S("CDSVan"));
    CDSNaar = CreateClientDataSet(S(cBoekenProvider), S("CDSNaar"));
    for (auto [lijst, filter] : {std::pair{CDSVan, cVanFilter}, std::pair{CDSNaar, cNaarFilter}}) {
        lijst->SetReadOnly(true);
        lijst->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
        lijst->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("3"));
        lijst->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("5"));
        lijst->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
        lijst->SetFilter(S(filter));
        lijst->SetFiltered(true);
        lijst->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"DB_CODE", "Code"}, {"DB_DESCRIPTION", "Omschrijving"}});
        };
    }
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
    CDSLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLaatste"));
    CDSLaatste->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSCriteria->SetReadOnly(true);
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
    };
    FRijen = Groepselectie::MaakRijen(
        *this, [](TDataSet& dataSet) { dataSet.HideFields({"SORTEERVOORNAAM", "LB_KLASNUMMER"}); });
    CDSGroepen = FRijen.Groepen;
    CDSGroepen2 = FRijen.Groepen2;
    CDSIdentificaties = FRijen.Identificaties;
    // A tick reaches the server through the post of its row. Until then GroepGewijzigd has not run
    // for it.
    CDSGroepen->AfterPost = [this](TDataSet& dataSet) { GroepGewijzigd(dataSet); };
    CDSSelIds = CreateClientDataSet(S("DSPSelIDS"), S("CDSSelIds"));
    CDSElektr = CreateClientDataSet(S("DSPSelectElektrFact"), S("CDSElektr"));
    // Two sets on one provider: ExportPdf walks CDSSelectFact row by row, while DoPrint closes,
    // refilters and reopens CDSDocument. With a single set the loop would lose its place.
    CDSSelectFact = CreateClientDataSet(S("DSPSelectFact"), S("CDSSelectFact"));
    CDSDocument = CreateClientDataSet(S("DSPSelectFact"), S("CDSDocument"));
    CDSDocument->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00"));
    };
    CDSAfdrukLijnen = CreateClientDataSet(S("DSPCommDet"), S("CDSAfdrukLijnen"));
    CDSAfdrukLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.00##"));
        dataSet.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    // Ties the lines to the current document, so the report shows under each document the lines
    // whose TN_COMMDOCUMENT_FK equals its CD_ID.
    CDSAfdrukLijnen->SetMasterdataSource(CreateDataSource(CDSDocument), S("CD_ID=TN_COMMDOCUMENT_FK"));
    CDSMailteksten = CreateClientDataSet(S("DSPDetailboekMailteksten"), S("CDSMailteksten"));
    CDSCommDoc = CreateClientDataSet(S("DSPCOMMDOC"), S("CDSCommDoc"));
    CDSCommDocPS = CreateClientDataSet(S("DSPCOMMDOCPS"), S("CDSCommDocPS"));
    CDSMandaten = CreateClientDataSet(S("DSPMandaten"), S("CDSMandaten"));
    CDSPomParentSender = CreateClientDataSet(S("DSPPomParentSender"), S("CDSPomParentSender"));
    CDSPomToegang = CreateClientDataSet(S("DSPPomAfzenderToegang"), S("CDSPomToegang"));
    for (TQumoClientDataSet* ds : {CDSSelIds, CDSElektr, CDSSelectFact, CDSDocument, CDSAfdrukLijnen, CDSMailteksten,
                                   CDSCommDoc, CDSCommDocPS, CDSMandaten, CDSPomParentSender, CDSPomToegang})
        ds->SetReadOnly(true);
    // The fallback layout; GetReportFileName replaces it once Afdruk has put the layout of the
    // target book in FFormulier.
    AddReportDef(S(cAfdrukDocument), S("RekIban.arf"), true);
    SetSaveOnPrint(true);
    // Needed before the closing calls below, because StartToegelaten asks the mailer whether it is
    // sending.
    FMailer = Screenmailer::Create(*this);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // "Algemeen"
    auto* algemeen = new QWidget(PCMain);
    auto* form = new QFormLayout;
    LUVanDetailboek = Velden::Opzoeken(algemeen, "LUVanDetailboek", CDSVan, "DB_ID", "DB_CODE", "TfDetailboekSCForm");
    LBVanDetailboek = new QLabel(algemeen);
    LBVanDetailboek->setObjectName(S("LBVanDetailboek"));
    LUVanDetailboek->OnChange = [this] { VanGekozen(); };
    form->addRow(S("Vanaf detailboek"), Paar(algemeen, LUVanDetailboek, LBVanDetailboek));
    EDJaarVan = Edit(algemeen, "EDJaarVan");
    EDMaandVan = Edit(algemeen, "EDMaandVan");
    EDJaarTot = Edit(algemeen, "EDJaarTot");
    EDMaandTot = Edit(algemeen, "EDMaandTot");
    form->addRow(S("Vanaf jaar en maand"), Paar(algemeen, EDJaarVan, EDMaandVan));
    form->addRow(S("Tot met jaar en maand"), Paar(algemeen, EDJaarTot, EDMaandTot));
    LUNaarDetailboek = Velden::Opzoeken(algemeen, "LUNaarDetailboek", CDSNaar, "DB_ID", "DB_CODE",
                                        "TfDetailboekSCForm");
    LBNaarDetailboek = new QLabel(algemeen);
    LBNaarDetailboek->setObjectName(S("LBNaarDetailboek"));
    LUNaarDetailboek->OnChange = [this] { NaarGekozen(); };
    form->addRow(S("Naar detailboek"), Paar(algemeen, LUNaarDetailboek, LBNaarDetailboek));
    EDJaar = Edit(algemeen, "EDJaar");
    EDMaand = Edit(algemeen, "EDMaand");
    form->addRow(S("Jaar en maand"), Paar(algemeen, EDJaar, EDMaand));
    DEDatum = Datum(algemeen, "DEDatum");
    form->addRow(S("Datum document"), DEDatum);
    EDEersteDocument = Edit(algemeen, "EDEersteDocument");
    form->addRow(S("Eerste document"), EDEersteDocument);
    CBVolgorde = new QComboBox(algemeen);
    CBVolgorde->setObjectName(S("CBVolgorde"));
    // The row number itself goes to the server in slot 12 of FJobData2, so reordering these texts
    // changes what the job receives.
    CBVolgorde->addItems({S("Per groep, per sorteernaam"), S("Per groep, per code"), S("Per sorteernaam"),
                          S("Per code")});
    form->addRow(S("Volgorde aanmaak"), CBVolgorde);
    CBSelectief = new QComboBox(algemeen);
    CBSelectief->setObjectName(S("CBSelectief"));
    // Row 0 means yes. SelectiefGewijzigd tests for it and slot 20 of FJobData2 carries the row
    // number.
    CBSelectief->addItems({S("Ja"), S("Nee")});
    form->addRow(S("Selectief"), CBSelectief);
    LUCriteria = Velden::Opzoeken(algemeen, "LUCriteria", CDSCriteria, "CI_ID", "CI_CODE", "TfCriteriaForm");
    LUCriteria->OnChange = [this] { CriteriumGewijzigd(); };
    LBCriteria = new QLabel(S("Bijkomende criteria"), algemeen);
    form->addRow(LBCriteria, LUCriteria);
    DEVervaldatum = Datum(algemeen, "DEVervaldatum");
    form->addRow(S("Vervaldatum"), DEVervaldatum);
    EDSchooljaar = Edit(algemeen, "EDSchooljaar");
    form->addRow(S("Schooljaar"), EDSchooljaar);
    LURekeningperiode = Velden::Opzoeken(algemeen, "LURekeningperiode", CDSRekeningen, "AC_ID", "AC_CODE",
                                         "TfRekeningForm");
    LURekeningperiode->OnChange = [this] { RekeningGekozen(); };
    form->addRow(S("Rekeningperiode"), LURekeningperiode);
    CBHuidige = new QCheckBox(S("Huidige leerlingen"), algemeen);
    CBHuidige->setObjectName(S("CBHuidige"));
    form->addRow(QString(), CBHuidige);
    CBAfdruk = new QComboBox(algemeen);
    CBAfdruk->setObjectName(S("CBAfdruk"));
    CBAfdruk->addItems({S("Onmiddellijke afdruk op printer"), S("Afdruk op scherm"), S("Geen afdruk"),
                        S("Afdruk op printer en mailen"), S("Afdruk op scherm en mailen"), S("Export naar PDF"),
                        S("Afdrukken en Export naar PDF")});
    form->addRow(S("Afdruk"), CBAfdruk);
    CBElektronisch = new QCheckBox(S("Elektronische facturen ook afdrukken"), algemeen);
    CBElektronisch->setObjectName(S("CBElektronisch"));
    form->addRow(QString(), CBElektronisch);
    EDMap = Edit(algemeen, "EDMap");
    LBMap = new QLabel(S("Map voor export"), algemeen);
    PBExport = new QProgressBar(algemeen);
    PBExport->setObjectName(S("PBExport"));
    form->addRow(LBMap, EDMap);
    form->addRow(QString(), PBExport);
    PNVersturen = new QWidget(algemeen);
    PNVersturen->setObjectName(S("PNVersturen"));
    auto* versturen = new QHBoxLayout(PNVersturen);
    versturen->setContentsMargins(0, 0, 0, 0);
    versturen->addWidget(new QLabel(S("Versturen elektronische facturen"), PNVersturen));
    PBVerzenden = new QProgressBar(PNVersturen);
    PBVerzenden->setObjectName(S("PBVerzenden"));
    versturen->addWidget(PBVerzenden, 1);
    // Hidden until mails or POM documents go out; the TEinde of both routines hides it again.
    PNVersturen->setVisible(false);
    form->addRow(QString(), PNVersturen);
    LBMelding = new QLabel(algemeen);
    LBMelding->setObjectName(S("LBMelding"));
    LBUitleg = new QLabel(algemeen);
    LBUitleg->setObjectName(S("LBUitleg"));
    AStart = new QAction(S("Start verwerking"), this);
    AStart->setObjectName(S("AStart"));
    connect(AStart, &QAction::triggered, this, Guarded([this] { StartVerwerking(); }));
    BTStart = Knop(algemeen, "BTStart", "Start verwerking");
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    algemeenLayout->addLayout(form);
    algemeenLayout->addWidget(LBMelding);
    algemeenLayout->addWidget(LBUitleg);
    algemeenLayout->addWidget(BTStart);
    algemeenLayout->addStretch(1);
    PCMain->addTab(algemeen, S("Algemeen"));

    // "Groepen"
    const Groepselectie::TGroepenPagina groepen = Groepselectie::MaakGroepenPagina(PCMain, CreateDataSource(CDSGroepen));
    LBAantalGroepen = groepen.Aantal;
    GRGroepen = groepen.Grid;
    BTGroepenAlles = groepen.Alles;
    BTGroepenNiets = groepen.Niets;
    BTStartGroepen = Knop(groepen.Pagina, "BTStartGroepen", "Start verwerking");
    groepen.Knoppen->addWidget(BTStartGroepen);
    PCMain->addTab(groepen.Pagina, S("Groepen"));

    // "Identificaties"
    const Groepselectie::TIdentificatiesPagina idens =
        Groepselectie::MaakIdentificatiesPagina(PCMain, CreateDataSource(CDSIdentificaties), CDSGroepen2, "IG_ID");
    LBAantalIdentificaties = idens.Aantal;
    LUOverzicht = idens.Overzicht;
    GRIdentificaties = idens.Grid;
    BTIdenAlles = idens.Alles;
    BTIdenNiets = idens.Niets;
    // Narrows the identifications to one group. Group 12 gives the filter J_Integer1 = 12, while
    // -1, no group chosen, switches filtering off and shows all rows.
    LUOverzicht->OnChange = [this] {
        if (!CDSIdentificaties->Active())
            return;
        const qint64 groep = LUOverzicht->GetLookupID();
        CDSIdentificaties->SetFilter(groep != -1 ? S("J_Integer1 = %1").arg(groep) : QString());
        CDSIdentificaties->SetFiltered(groep != -1);
    };
    BTStartIdentificaties = Knop(idens.Pagina, "BTStartIdentificaties", "Start verwerking");
    idens.Knoppen->addWidget(BTStartIdentificaties);
    PCMain->addTab(idens.Pagina, S("Identificaties"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    // The buttons trigger the action instead of calling StartVerwerking, which leaves one way in.
    for (QPushButton* knop : {BTStart, BTStartGroepen, BTStartIdentificaties})
        connect(knop, &QPushButton::clicked, AStart, &QAction::trigger);
    connect(BTGroepenAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSGroepen, true); }));
    connect(BTGroepenNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSGroepen, false); }));
    connect(BTIdenAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSIdentificaties, true); }));
    connect(BTIdenNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSIdentificaties, false); }));
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] { PaginaGetoond(PCMain->currentIndex()); }));
    connect(CBSelectief, &QComboBox::currentIndexChanged, this, Guarded([this] { SelectiefGewijzigd(); }));
    // Listens to clicked, which Qt sends for the user's action but not for setChecked, so the
    // message of HuidigeGeklikt cannot come from code that sets the box.
    connect(CBHuidige, &QCheckBox::clicked, this, Guarded([this] { HuidigeGeklikt(); }));
    connect(CBAfdruk, &QComboBox::currentIndexChanged, this, Guarded([this] { AfdrukGewijzigd(); }));
    connect(EDMap, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { SchooljaarGewijzigd(); }));
    // The payment term counts from the document date, so the due date is worked out again,
    // replacing one typed by hand.
    connect(DEDatum, &QDateEdit::dateChanged, this, [this] {
        BerekenVervaldatum();
        WerkBij();
    });
    // Waits for the end of editing, so that the warning does not appear at every intermediate date
    // while the user types. It only warns; the start is not blocked by it.
    connect(DEDatum, &QDateEdit::editingFinished, this, [this] {
        if (Documentregels::DatumVerschiltVanPeriode(DEDatum->date(), Getal(EDJaar), Getal(EDMaand)))
            Qumodlg::ShowMessage(S("Opgelet, datum verschilt van periode"));
    });
    // Numbers run per book and year, so a new year brings a new proposal for the first document.
    connect(EDJaar, &QLineEdit::textChanged, this, [this] { LaatsteDocument(); });
    // The locked-period check raises an error, so it waits until the field is left instead of
    // running at each keystroke.
    for (QLineEdit* edit : {EDJaar, EDMaand})
        connect(edit, &QLineEdit::editingFinished, this, Guarded([this] { CheckVergrendeling(); }));
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDJaar, EDMaand, EDEersteDocument})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    SelectiefGewijzigd();
    AfdrukGewijzigd();
    WerkBij();
}

QString TVerzamelSCForm::DossierVeld(const char* field) const
{
    return Groepselectie::DossierVeld(CDSADossier, field);
}

// The dossier marks a yes with '+'; other text, also an empty one, counts as no.
bool TVerzamelSCForm::DoelgroepenIden() const
{
    return DossierVeld("DS_USETARGETGROUPIG") == QLatin1String("+");
}

// Takes part only in comparing the two books. DoelgroepenIden also shapes the selection and the
// creation job.
bool TVerzamelSCForm::DoelgroepenArt() const
{
    return DossierVeld("DS_USETARGETGROUPAR") == QLatin1String("+");
}

// Fills in the start values at the first show only. Later shows return early, so hiding and
// showing the form keeps what the user entered.
void TVerzamelSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    // Fetched once and shared by all jobs of this form, which is how the selection made earlier is
    // found again when the documents are created.
    FJobId = GetJobID();
    FJobData = QVariantList(9);
    FJobData2 = QVariantList(24);
    FOpladen = FGroepenGewijzigd = FVergrendeld = false;
    FVanType = FNaarType = 0;
    // Reopened before the books are loaded, because the target-group tests and the document number
    // read the dossier.
    CDSADossier->Close();
    CDSADossier->Open();
    // The school year of the work date, September to August.
    const bool voorSeptember = FDatum.month() < 9;
    EDMaandVan->setText(S("9"));
    EDMaandTot->setText(S("8"));
    EDJaarVan->setText(QString::number(voorSeptember ? FDatum.year() - 1 : FDatum.year()));
    EDJaarTot->setText(QString::number(voorSeptember ? FDatum.year() : FDatum.year() + 1));
    // Emptied before the date is set, so the due date equals the document date until a target book
    // brings its term.
    FTypeTerm.clear();
    CBSelectief->setCurrentIndex(0);
    CBAfdruk->setCurrentIndex(kPrinter);
    FVorigeAfdruk = kPrinter;
    FJobData3 = QVariantList(19);
    EDJaar->setText(QString::number(FDatum.year()));
    EDMaand->setText(QString::number(FDatum.month()));
    DEDatum->setDate(FDatum);
    LijstenLaden();
    CBVolgorde->setCurrentIndex(0);
    LUVanDetailboek->setFocus();
    WerkBij();
}

void TVerzamelSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FBoeken.Hook(master, [this](TDataSet& dataSet) { BoekenGeopend(dataSet); });
    // Accounts, both book lists and criteria follow the MG_ID of the browser's data. Without a
    // browser a null source is passed on.
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {CDSRekeningen, CDSVan, CDSNaar, CDSCriteria});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    // Before the first show there is nothing to refresh yet: showEvent loads the lists itself.
    if (FGetoond)
        LijstenLaden();
}

// Runs when the books of the browser open. Both lists are reopened so that the look-ups choose
// from fresh rows and not from those of the previous main group.
void TVerzamelSCForm::BoekenGeopend(TDataSet& dataSet)
{
    for (TQumoClientDataSet* lijst : {CDSVan, CDSNaar}) {
        lijst->Close();
        lijst->Open();
    }
    LijstenLaden();
}

// Both look-ups start on the first book of their list.
void TVerzamelSCForm::LijstenLaden()
{
    for (auto [lijst, lookup] : {std::pair{CDSVan, LUVanDetailboek}, std::pair{CDSNaar, LUNaarDetailboek}}) {
        // Clears the old choice first, so an empty list ends with no book instead of one that is
        // no longer in it.
        lookup->SetLookupID(-1);
        if (!lijst->Active())
            lijst->Open();
        lijst->First();
        if (!lijst->IsEmpty())
            lookup->SetLookupID(lijst->FieldByName(S("DB_ID"))->AsLargeInt());
    }
    // Fetches the closings of the target book, which CheckVergrendeling reads; while this set is
    // closed that check does nothing.
    CDSSlot->Close();
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(FNaarId);
    CDSSlot->Open();
}

// Keeps what StartToegelaten and Melding compare about the source book. The label is refreshed at
// each call, the fields only when the id changes. Without a book the type becomes 0 and the target
// groups -1, so the start stays blocked.
void TVerzamelSCForm::VanGekozen()
{
    const qint64 id = LUVanDetailboek->GetLookupID();
    const bool gevonden = id != -1 && CDSVan->LocateID(id, S("DB_ID"));
    LBVanDetailboek->setText(gevonden ? CDSVan->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    if (id != FVanId) {
        FVanId = id;
        FVanType = gevonden ? CDSVan->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed().toInt() : 0;
        FVanDoelgroepI = gevonden ? IdOf(*CDSVan, "DB_TARGETGROUPI_FK") : -1;
        FVanDoelgroepA = gevonden ? IdOf(*CDSVan, "DB_TARGETGROUPA_FK") : -1;
        FVanTypeIden = gevonden ? CDSVan->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    }
    WerkBij();
}

// Takes over everything the target book decides: payment term, document number, selection type,
// print settings, bank and mail texts. Choosing the same book again refreshes only the label and
// the term. The order matters, since the calls in between use the fields set just before them.
void TVerzamelSCForm::NaarGekozen()
{
    const qint64 id = LUNaarDetailboek->GetLookupID();
    const bool gevonden = id != -1 && CDSNaar->LocateID(id, S("DB_ID"));
    LBNaarDetailboek->setText(gevonden ? CDSNaar->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    FTypeTerm = gevonden ? CDSNaar->FieldByName(S("TYPETERM"))->AsString().trimmed() : QString();
    FDagen = gevonden ? CDSNaar->FieldByName(S("TO_DUEDATEDAYS"))->AsInteger() : 0;
    FMaanden = gevonden ? CDSNaar->FieldByName(S("TO_DUEDATEMONTHS"))->AsInteger() : 0;
    // Comes before the early return, because a reopened list can hold another term for the same
    // book.
    BerekenVervaldatum();
    if (id == FNaarId) {
        WerkBij();
        return;
    }
    FNaarId = id;
    FNaarType = gevonden ? CDSNaar->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed().toInt() : 0;
    FNaarDoelgroepI = gevonden ? IdOf(*CDSNaar, "DB_TARGETGROUPI_FK") : -1;
    FNaarDoelgroepA = gevonden ? IdOf(*CDSNaar, "DB_TARGETGROUPA_FK") : -1;
    FNaarTypeIden = gevonden ? CDSNaar->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    FKengetal = gevonden ? CDSNaar->FieldByName(S("DB_NUMBER"))->AsInteger() : 0;
    // Uses FNaarId and FKengetal, so it has to follow their assignment.
    LaatsteDocument();
    // The first book only sets the remembered type, so it does not count as a change of type
    // below.
    if (FSavTypeIden.isEmpty())
        FSavTypeIden = FNaarTypeIden;
    // With target groups in use, another book means another set of groups, as Voorwaarden sends
    // the target group of the book. Without them only a new identification type makes the loaded
    // groups useless. The test needs the old FSavTypeIden, hence its place before the assignment.
    if (FOpladen && (DoelgroepenIden() || FNaarTypeIden != FSavTypeIden))
        ResetSelectie();
    FSavTypeIden = FNaarTypeIden;
    // What the documents print and go out with.
    auto veld = [this, gevonden](const char* naam) {
        return gevonden && CDSNaar->FindField(S(naam)) ? CDSNaar->FieldByName(S(naam))->AsString() : QString();
    };
    FNaarTypeTekst = veld("TYPEDETAILBOEK").trimmed();
    FSalesPurch = veld("DB_SALESPURCH");
    FPomSender = veld("DB_POMSENDER_FK").toInt();
    FDecPrice = veld("DB_DECPRICE").toInt();
    FDecQty = veld("DB_DECQTY").toInt();
    FPrintPrice = veld("DB_PRINTPRICE");
    FPrintReduction = veld("DB_PRINTREDUCTION");
    FPrintDate = veld("DB_PRINTDATE");
    FOverschrijving = veld("OVERSCHRIJVING");
    FCreditor = veld("DB_CREDITOR");
    FCreditorStreet = veld("DB_CREDITORSTREET");
    FCreditorTown = veld("DB_CREDITORTOWN");
    FNameWrp = veld("DB_NAMEWRP").trimmed();
    FElektronisch = veld("DB_ELECTRONICINVOICE");
    const Documentregels::Bankteksten bank = Documentregels::BanktekstenVan(veld("BF_ACCOUNT").trimmed());
    FBankrekening = bank.Bankrekening;
    FIban = bank.Iban;
    FBic = bank.Bic;
    // Cleared first, so a book without mail texts does not send those of the book chosen before.
    FMailTitel.clear();
    FMailInhoud.clear();
    if (gevonden) {
        CDSMailteksten->Close();
        CDSMailteksten->ParamByName(S("DB_ID"))->SetValue(FNaarId);
        CDSMailteksten->Open();
        if (!CDSMailteksten->IsEmpty()) {
            FMailTitel = CDSMailteksten->FieldByName(S("DB_MAILTITEL"))->AsString();
            FMailInhoud = CDSMailteksten->FieldByName(S("DB_MAILINHOUD"))->AsString();
        }
        CDSMailteksten->Close();
    }
    // Depends on FElektronisch and, through the mail check, on FNameWrp, so it runs after both are
    // filled.
    ToonElektronisch();
    CDSSlot->Close();
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(FNaarId);
    CDSSlot->Open();
    WerkBij();
}

// Without a payment term the due date is the document date itself. Otherwise the type of term,
// days and months of the target book are applied to that date.
void TVerzamelSCForm::BerekenVervaldatum()
{
    const QDate datum = DEDatum->date();
    DEVervaldatum->setDate(FTypeTerm.isEmpty() ? datum : Omrekening::Vervaldatum(FTypeTerm, FDagen, FMaanden, datum));
}

// Proposes a document number from the book's number, its highest document in the year and the
// numbering type of the dossier, overwriting what was typed. StartVerwerking calls it again after
// the job to learn how far the numbers have moved. Without a target book the field is left alone.
void TVerzamelSCForm::LaatsteDocument()
{
    if (FNaarId == -1 || LUNaarDetailboek->Text().trimmed().isEmpty())
        return;
    const int jaar = Getal(EDJaar);
    const qint64 hoogste = Boekafsluiting::HoogsteDocument(*CDSLaatste, FNaarId, jaar);
    EDEersteDocument->setText(QString::number(
        Documentregels::NieuwDocumentNr(FKengetal, hoogste, jaar, DossierVeld("DS_TYPENUMBERINVOICE"))));
}

// Compares the period of the new documents with the last closing of the target book. With an empty
// year or month, or no closings open, FVergrendeld keeps its former value.
void TVerzamelSCForm::CheckVergrendeling()
{
    if (EDJaar->text().trimmed().isEmpty() || EDMaand->text().trimmed().isEmpty() || !CDSSlot->Active())
        return;
    const Documentregels::Afsluiting laatste = Boekafsluiting::Laatste(*CDSSlot);
    const int jaar = Getal(EDJaar);
    const int maand = Getal(EDMaand);
    // The closed month itself counts as locked. After a closing of 6/2024, the periods 12/2023 and
    // 6/2024 are refused and 7/2024 is accepted.
    FVergrendeld = jaar < laatste.Jaar || (jaar == laatste.Jaar && laatste.Maand >= maand);
    WerkBij();
    // Raised after WerkBij, so the start is already disabled when the user reads the message. In
    // StartVerwerking the error also ends the run before a job starts.
    if (FVergrendeld)
        Qumoutils::RaiseClientError(S("Deze periode %1 is vergrendeld, er mogen geen nieuwe facturen in aangemaakt "
                                      "worden.\rKies een andere periode.")
                                        .arg(EDMaand->text() + S("/") + EDJaar->text()));
}

void TVerzamelSCForm::SchooljaarGewijzigd()
{
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
}

void TVerzamelSCForm::RekeningGekozen()
{
    const qint64 id = LURekeningperiode->GetLookupID();
    // Set to -1 before the check, so a refused account period leaves no id behind for slot 5 of
    // FJobData2.
    FRekeningPeriodeId = -1;
    if (Rekeningperiodes::WeigerVergrendeld(*CDSRekeningen, LURekeningperiode, S(cRekeningVergrendeld)))
        return;
    FRekeningPeriodeId = id;
}

// Without a selection the two selection pages disappear and the criteria are switched off.
void TVerzamelSCForm::SelectiefGewijzigd()
{
    const bool selectief = CBSelectief->currentIndex() == 0;
    PCMain->setTabVisible(cPaginaGroepen, selectief);
    PCMain->setTabVisible(cPaginaIdentificaties, selectief);
    LBCriteria->setEnabled(selectief);
    LUCriteria->setEnabled(selectief);
    // A criterion left behind in the disabled field would still reach Voorwaarden, so it is
    // cleared.
    if (!selectief && LUCriteria->GetLookupID() != -1)
        LUCriteria->SetLookupID(-1);
    WerkBij();
}

// Loads the selection pages when they are opened, not earlier. Groups are read once until
// ResetSelectie clears FOpladen, and need an identification type from a target book.
// Identifications are read only after a group has changed.
void TVerzamelSCForm::PaginaGetoond(int index)
{
    if (index == cPaginaGroepen && !FOpladen && !FSavTypeIden.isEmpty()) {
        LaadGroepen();
    } else if (index == cPaginaIdentificaties && FGroepenGewijzigd) {
        TCursorGuard cursor;
        // Posts an open row first, so its change has reached the server when the identifications
        // are read. That post can set FGroepenGewijzigd again, which is why the flag is cleared
        // after the reading.
        PasToe();
        Groepselectie::LeesIdentificaties(FRijen, FJobId);
        FGroepenGewijzigd = false;
        LBAantalIdentificaties->setText(QString::number(CDSIdentificaties->RecordCount()));
    }
}

// The selection asks for no document date: the deliveries of the months
// chosen are invoiced.
Groepselectie::TVoorwaarden TVerzamelSCForm::Voorwaarden() const
{
    Groepselectie::TVoorwaarden v;
    v.TypeIden = FSavTypeIden;
    // Target groups that are not in use are sent as 0 here, but as -1 in slot 13 of the creation
    // job.
    v.Doelgroep = DoelgroepenIden() ? FNaarDoelgroepI : 0;
    v.Werkdatum = FDatum;
    v.OpWerkdatum = CBHuidige->isChecked();
    v.Criterium = LUCriteria->GetLookupID();
    v.Datum = QDate(1899, 12, 30);
    return v;
}

void TVerzamelSCForm::LaadGroepen()
{
    TCursorGuard cursor;
    Groepselectie::LaadGroepen(*this, FJobId, FRijen, FJobData, Voorwaarden());
    // From now on another criterion or identification type throws the selection away instead of
    // being ignored.
    FOpladen = true;
    LBAantalGroepen->setText(QString::number(CDSGroepen->RecordCount()));
    WerkBij();
}

// Sends one ticked or cleared group to the selection job, with the conditions as they stand at
// that moment. In a locked period nothing is sent.
void TVerzamelSCForm::GroepGewijzigd(TDataSet& groep)
{
    if (FVergrendeld || FBezigMetGroep)
        return;
    Groepselectie::GroepGewijzigd(*this, FJobId, FJobData, groep, Voorwaarden());
    // Goes back to showing all groups, as the group filtered on may be the one just cleared.
    LUOverzicht->SetLookupID(-1);
    // Only marks the identifications as outdated; PaginaGetoond reads them when that page is
    // opened, so ticking many groups does not reload them each time.
    FGroepenGewijzigd = true;
}

// The setting matters only for identification type L and only once groups are loaded. The groups
// are then unticked but stay in the grid, unlike in ResetSelectie. The message is shown only when
// a selection is in use.
void TVerzamelSCForm::HuidigeGeklikt()
{
    if (!FOpladen || FSavTypeIden != QLatin1String("L"))
        return;
    if (CBSelectief->currentIndex() == 0)
        Qumodlg::ShowMessage(S(cHuidigeGewijzigd));
    ZetAlles(CDSGroepen, false);
}

void TVerzamelSCForm::CriteriumGewijzigd()
{
    if (FOpladen)
        ResetSelectie();
}

// Resets the server rows, the grids and the counts together. With FOpladen false, opening the
// Groepen page loads the groups again under the new conditions.
void TVerzamelSCForm::ResetSelectie()
{
    Groepselectie::Reset(*this, FJobId, FJobData, FRijen, true);
    FOpladen = false;
    FGroepenGewijzigd = false;
    LBAantalGroepen->clear();
    LBAantalIdentificaties->clear();
}

// Every row of the grid ticked or cleared; each group's change runs job 202.
void TVerzamelSCForm::ZetAlles(TQumoClientDataSet* dataSet, bool aan)
{
    Groepselectie::ZetAlles(*dataSet, aan);
}

// Posts rows still being edited, since a tick in an unposted row is unknown to the server. For a
// group the post also runs GroepGewijzigd.
void TVerzamelSCForm::PasToe()
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        if (rijen->Active() && (rijen->State() == TDataSetState::dsEdit || rijen->State() == TDataSetState::dsInsert))
            rijen->Post();
}

// Explains under the form why two books do not go together. The text stays empty as long as one of
// the four target groups is -1, as it is when no book is chosen.
QString TVerzamelSCForm::Melding() const
{
    if (FVanDoelgroepI == -1 || FNaarDoelgroepI == -1 || FVanDoelgroepA == -1 || FNaarDoelgroepA == -1)
        return {};
    if ((DoelgroepenIden() && FVanDoelgroepI != FNaarDoelgroepI)
        || (DoelgroepenArt() && FVanDoelgroepA != FNaarDoelgroepA))
        return S(cDoelgroepenMelding);
    return {};
}

// The single test for whether the run may start, used both for the buttons and again at the start
// itself. It changes nothing and shows nothing, so it can be called at every keystroke.
bool TVerzamelSCForm::StartToegelaten() const
{
    if (FVergrendeld || FMailer->Sending())
        return false;
    const int keuze = CBAfdruk->currentIndex();
    // Both export choices need a folder; the others ignore the field.
    if ((keuze == kExport || keuze == kAfdrukExport) && EDMap->text().trimmed().isEmpty())
        return false;
    if (LUVanDetailboek->Text().trimmed().isEmpty() || LUNaarDetailboek->Text().trimmed().isEmpty())
        return false;
    for (const QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDJaar, EDMaand, EDEersteDocument})
        if (edit->text().trimmed().isEmpty())
            return false;
    if (!DEDatum->date().isValid())
        return false;
    // Leaves deliveries to invoices or credit notes as the only direction. Types 3 and 5 pass; 3
    // and 0, no target book, fail because 0 is not above 3.
    if (!(FNaarType > FVanType && FVanType == 3 && FNaarType != 3))
        return false;
    // Both books must use the same identification type.
    if (FVanTypeIden != FNaarTypeIden)
        return false;
    if (DoelgroepenIden() || DoelgroepenArt()) {
        if (FVanDoelgroepI != FNaarDoelgroepI && DoelgroepenIden())
            return false;
        if (FVanDoelgroepA != FNaarDoelgroepA && DoelgroepenArt())
            return false;
    }
    return true;
}

// Brings buttons, message and the box for current pupils in line with the fields. It is called
// after a change and holds no state of its own.
void TVerzamelSCForm::WerkBij()
{
    const bool aan = StartToegelaten();
    AStart->setEnabled(aan);
    for (QPushButton* knop : {BTStart, BTStartGroepen, BTStartIdentificaties})
        knop->setEnabled(aan);
    LBMelding->setText(Melding());
    CBHuidige->setVisible(FSavTypeIden == QLatin1String("L") && CBSelectief->currentIndex() == 0);
}

// Checks, asks, creates and then outputs. The locked period and the document number are checked
// before the question, so the user is not asked to confirm a run that would be refused. An error
// in the creation job is passed on after the screen has been brought up to date.
void TVerzamelSCForm::StartVerwerking()
{
    if (!StartToegelaten())
        return;
    CheckVergrendeling();
    Controles::TestDocumentNr(FKengetal, Getal(EDJaar), EDEersteDocument->text().trimmed(),
                              DossierVeld("DS_TYPENUMBERINVOICE"), true);
    if (Qumodlg::MessageDlg(S(cVraag), mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    // The choices are kept whenever the screen runs.
    SaveFormSettings();
    // The creation job reads the selection from the server, so open ticks have to be posted before
    // it runs.
    PasToe();
    FJobData2 = QVariantList(24);
    // The slot number is the meaning of a value for the server job. Inserting one in the middle
    // would shift all later ones; the list is made anew so that nothing of a former run remains.
    FJobData2[0] = FVanId;
    FJobData2[1] = Getal(EDJaarVan);
    FJobData2[2] = Getal(EDMaandVan);
    FJobData2[3] = Getal(EDJaarTot);
    FJobData2[4] = Getal(EDMaandTot);
    FJobData2[5] = FRekeningPeriodeId;
    FJobData2[6] = FNaarId;
    FJobData2[7] = FNaarType;
    FJobData2[8] = Getal(EDJaar);
    FJobData2[9] = Getal(EDMaand);
    FJobData2[10] = DEDatum->date();
    FJobData2[11] = EDEersteDocument->text().trimmed().toLongLong();
    FJobData2[12] = CBVolgorde->currentIndex();
    FJobData2[13] = DoelgroepenIden() ? FNaarDoelgroepI : -1;
    // Sends the type the selection was loaded with, the same one that Voorwaarden uses.
    FJobData2[14] = FSavTypeIden;
    FJobData2[15] = true;
    FJobData2[16] = true;
    FJobData2[17] = true;
    FJobData2[18] = FDatum;
    FJobData2[19] = CBHuidige->isChecked();
    FJobData2[20] = CBSelectief->currentIndex();
    FJobData2[21] = -1;
    FJobData2[22] = DEVervaldatum->date();
    FJobData2[23] = 1;
    // Taken from the job data, because the field itself is overwritten by the next proposal.
    const qint64 docVanaf = FJobData2[11].toLongLong();
    // The next proposal follows whatever the server made, also after an error.
    const auto daarna = [this] {
        LaatsteDocument();
        PCMain->setCurrentIndex(cPaginaAlgemeen);
        return EDEersteDocument->text().trimmed().toLongLong();
    };
    try {
        TCursorGuard cursor;
        ExecuteJob(cJobFacturen, FJobId, CreateJobData(FJobData2));
    } catch (...) {
        // Renews the proposal also on failure, since the server may have made documents before the
        // error.
        daarna();
        throw;
    }
    const qint64 docTot = daarna();
    FDocVanaf = docVanaf;
    FDocTot = docTot;
    // With 240 as first number and 243 as the next proposal, 240 to 242 are new. An unchanged
    // proposal means that nothing was made.
    if (docVanaf < docTot) {
        // The documents are made: an output that fails is shown and the
        // user still learns which documents are new.
        try {
            // Errors stop here. Passed on, they would skip the message with the new numbers and
            // suggest that the documents were not made.
            Afdruk();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            Qumodlg::ShowException(e);
        }
        Qumodlg::ShowMessage(S("Documenten %1 tot en met %2 zijn nieuw aangemaakt").arg(docVanaf).arg(docTot - 1));
    } else {
        Qumodlg::ShowMessage(S("Er zijn geen nieuwe documenten aangemaakt"));
    }
}

// Refuses while output is running. Otherwise it clears the output rows and the selection rows on
// the server, and only then lets the base decide.
bool TVerzamelSCForm::CanClose()
{
    if (Bezig())
        return false;
    if (FJobId != -1)
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
    // Open rows are cancelled, not posted: a post would run the selection job again just before
    // its rows are cleaned.
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        if (rijen->Active() && rijen->State() != TDataSetState::dsBrowse)
            rijen->Cancel();
    if (FJobId != -1)
        CleanJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    return TQumoDBForm::CanClose();
}

// The mailer keeps its own state, while POM sending and export have a flag that their TEinde
// clears, also after an error.
bool TVerzamelSCForm::Bezig() const
{
    return FMailer->Sending() || FPomBezig || FExportBezig;
}

// The output choices follow the target book's electronic invoicing.
void TVerzamelSCForm::ToonElektronisch()
{
    // Mailing and exporting are for books with electronic invoices, so rows 3 to 6 fall back to
    // the printer. The box is hidden but ticked, which makes RapportFilter keep all documents when
    // printing or previewing.
    if (FElektronisch != QLatin1String("+")) {
        if (CBAfdruk->currentIndex() > kGeen)
            CBAfdruk->setCurrentIndex(kPrinter);
        CBElektronisch->setVisible(false);
        CBElektronisch->setChecked(true);
        return;
    }
    CBElektronisch->setVisible(true);
    const int keuze = CBAfdruk->currentIndex();
    CBElektronisch->setEnabled(keuze == kPrinter || keuze == kScherm);
    // A mail choice made for the previous book is tested again, because the new book can have
    // another layout.
    if (!MailToegestaan())
        CBAfdruk->setCurrentIndex(FVorigeAfdruk);
}

// The mail check of choices 3 and 4; remembers a choice that passes.
bool TVerzamelSCForm::MailToegestaan()
{
    // Choices without mail pass at once. Choices 3 and 4 need a layout that Mailregels does not
    // refuse and a direct mailer; the second is not asked for when the first already fails.
    const int keuze = CBAfdruk->currentIndex();
    if (keuze != kPrinterMailen && keuze != kSchermMailen) {
        FVorigeAfdruk = keuze;
        return true;
    }
    bool goed = true;
    if (const std::optional<QString> weigering = Mailregels::FormulierWeigering(Mailregels::Formulier(FNameWrp))) {
        Qumodlg::ShowMessage(*weigering);
        goed = false;
    } else if (!FMailer->HasDirectMailer(S(Mailregels::MailerTypes), S(Mailregels::MailerInstellen))) {
        goed = false;
    }
    if (goed) {
        FVorigeAfdruk = keuze;
        return true;
    }
    // The remembered choice may itself be a mail choice that passed for an earlier book. Returning
    // to it would be refused again, so the printer takes its place.
    if (FVorigeAfdruk == kPrinterMailen || FVorigeAfdruk == kSchermMailen)
        FVorigeAfdruk = kPrinter;
    return false;
}

void TVerzamelSCForm::AfdrukGewijzigd()
{
    // Going back to the remembered choice changes the choice once more.
    if (FAfdrukBezig)
        return;
    // Setting the combo box back sends currentIndexChanged during this call; the flag makes that
    // inner call return at once.
    FAfdrukBezig = true;
    struct TKlaar
    {
        bool& Vlag;
        // Clears the flag on every way out, also after an error. Left set, it would make the form
        // ignore later choices.
        ~TKlaar() { Vlag = false; }
    } klaar{FAfdrukBezig};
    if (!MailToegestaan())
        CBAfdruk->setCurrentIndex(FVorigeAfdruk);
    // Read again, as the choice may just have been put back.
    const int keuze = CBAfdruk->currentIndex();
    CBElektronisch->setEnabled(keuze == kPrinter || keuze == kScherm);
    // The box has a meaning only for printer and screen. In the other choices RapportFilter
    // decides without it, so it is cleared and disabled.
    if (keuze > kScherm)
        CBElektronisch->setChecked(false);
    if (keuze == kPrinterMailen)
        LBUitleg->setText(S("Niet elektronische facturen worden afgedrukt op printer,\r"
                            "elektronische facturen worden onmiddellijk gemaild."));
    else if (keuze == kSchermMailen)
        LBUitleg->setText(S("Een afdrukvoorbeeld wordt gemaakt voor niet elektronische facturen,\r"
                            "elektronische facturen worden onmiddellijk gemaild."));
    else
        LBUitleg->clear();
    const bool export_ = keuze == kExport || keuze == kAfdrukExport;
    LBMap->setVisible(export_);
    EDMap->setVisible(export_);
    PBExport->setVisible(export_);
    WerkBij();
}

bool TVerzamelSCForm::PomStap() const
{
    return Afdrukregels::PomStap(FSalesPurch, FNaarTypeTekst, FPomSender, FCreditor);
}

// Looks up the ids of the documents just made by target book, month and number range. FDocVanaf
// and FDocTot must therefore have been set by StartVerwerking.
QList<qint64> TVerzamelSCForm::NieuweIds()
{
    // The new documents: the month they were made in, their numbers.
    Afdrukregels::JobKeuze periode;
    periode.JaarVan = periode.JaarTot = Getal(EDJaar);
    periode.MaandVan = periode.MaandTot = Getal(EDMaand);
    periode.VanDocument = FDocVanaf;
    periode.TotDocument = FDocTot;
    return Afdrukregels::DocumentIds(*CDSSelIds, FNaarId, periode);
}

// Repeats the output job with the ids in slot 17 and another mode in slot 18. The other slots must
// still hold what Afdruk put there, so it cannot run on its own.
void TVerzamelSCForm::PomJob(int mode)
{
    FJobData3[17] = Afdrukregels::IdLijst(NieuweIds());
    FJobData3[18] = mode;
    ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
}

// Prepares the rows on the server, then mails or sends, exports and finally prints or previews.
// The documents exist already, so a failure here costs only output. The choice is read once and
// holds for the whole run.
void TVerzamelSCForm::Afdruk()
{
    const int keuze = CBAfdruk->currentIndex();
    if (keuze == kGeen)
        return;
    FFormulier = FNameWrp.isEmpty() ? S("RekIban.arf") : FNameWrp;
    {
        TCursorGuard cursor;
        // Clears the rows of a former run with the arguments that made them, so it has to come
        // before FJobData3 is filled again.
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
        FJobData3 = QVariantList(19);
        // The slots are the arguments of the output job. The month stands there twice, as start
        // and end of the period; 14 and 17 stay empty here, and PomJob fills 17 later.
        FJobData3[0] = FNaarType;
        FJobData3[1] = FNaarId;
        FJobData3[2] = Getal(EDJaar);
        FJobData3[3] = Getal(EDMaand);
        FJobData3[4] = Getal(EDJaar);
        FJobData3[5] = Getal(EDMaand);
        FJobData3[6] = FDocVanaf;
        FJobData3[7] = FDocTot;
        FJobData3[8] = -1;
        FJobData3[9] = 1;
        FJobData3[10] = 0;
        FJobData3[11] = 0;
        FJobData3[12] = -1;
        FJobData3[13] = Adminprefs::WerkDatum();
        FJobData3[15] = 0;
        FJobData3[16] = -1;
        FJobData3[18] = cModeDocument;
        ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
    }
    if (keuze == kPrinterMailen || keuze == kSchermMailen) {
        // A book with a POM sender sends its electronic documents through POM, not by mail.
        if (FPomSender != 0) {
            // With the program's own transport POM cannot be reached: the
            // POM step and the sending are left out, the print still follows.
            if (!TPomComm::Available()) {
                Qumodlg::ShowMessage(PomComm::NotAvailableText());
            } else {
                // Mode 5 runs before the sending and needs POM to be reachable; mode 4 further
                // down runs for each output choice that PomStap accepts.
                if (PomStap())
                    PomJob(cModePomVerzonden);
                PomVerzenden();
            }
        } else {
            Mailen();
        }
    }
    if (PomStap())
        PomJob(cModePom);
    // Export comes before printing, so FExportBezig is cleared again when choice 6 prints and the
    // report holds all documents instead of one.
    if (keuze == kExport || keuze == kAfdrukExport)
        ExportPdf();
    if (keuze == kPrinter || keuze == kPrinterMailen || keuze == kAfdrukExport)
        Print(S(cAfdrukDocument));
    else if (keuze == kScherm || keuze == kSchermMailen)
        Preview(S(cAfdrukDocument));
}

// Mails one PDF for each row of CDSElektr, which is read under FJobId. No rows means no mail and
// no message. An error is shown here and not passed on, so the printing in Afdruk still follows.
void TVerzamelSCForm::Mailen()
{
    TCursorGuard cursor;
    CDSElektr->Close();
    CDSElektr->ParamByName(S("JOBID"))->SetValue(FJobId);
    CDSElektr->Open();
    if (CDSElektr->IsEmpty())
        return;
    try {
        FMailer->StartSending();
        struct TEinde
        {
            TVerzamelSCForm* Form;
            ~TEinde()
            {
                Form->PNVersturen->setVisible(false);
                // Has to come before WerkBij, since StartToegelaten refuses as long as the mailer
                // is sending.
                Form->FMailer->StopSending();
                Form->FExportRij = 0;
                Form->WerkBij();
            }
        } einde{this};
        // Disables the start for the duration of the mailing.
        WerkBij();
        PNVersturen->setVisible(true);
        PBVerzenden->setMaximum(CDSElektr->RecordCount());
        PBVerzenden->setValue(0);
        // Invoices: the mail texts are those of invoices whatever the book.
        const QString type = S("5");
        for (CDSElektr->First(); !CDSElektr->Eof(); CDSElektr->Next()) {
            auto veld = [this](const char* naam) { return CDSElektr->FieldByName(S(naam))->AsString(); };
            const QString naam = veld("TN_NAME");
            const QString voornaam = veld("TN_FIRSTNAME");
            FMailer->Addrecipient(veld("TN_MAILRECIPIENT1"), voornaam, naam, true);
            FMailer->Addrecipient(veld("TN_MAILRECIPIENT2"), voornaam, naam, false);
            FMailer->Addrecipient(veld("TN_MAILRECIPIENT3"), voornaam, naam, false);
            const Mailregels::TRij rij = Mailregels::RijVan(*CDSElektr);
            FMailer->SetSubject(Mailregels::Onderwerp(FMailTitel, type, rij));
            FMailer->SetBody(Mailregels::Inhoud(FMailInhoud, type, rij));
            // Set before the attachment is made: while the mailer is sending, RapportFilter limits
            // the report to this TN_ID. Done later, the PDF would show the previous document.
            FExportRij = CDSElektr->FieldByName(S("TN_ID"))->AsLargeInt();
            FMailer->CreateAtt(S(cAfdrukDocument), S("PDF"), true, S("fac"), Mailregels::Bijlage(type, rij.Document));
            // The user confirms an example before anything is sent. Without that confirmation the
            // loop ends and the remaining documents are not mailed either.
            if (!FMailer->ExampleConfirmed())
                FMailer->ShowExample(false, false);
            if (!FMailer->ExampleConfirmed())
                break;
            FMailer->SendMail();
            PBVerzenden->setValue(PBVerzenden->value() + 1);
            // Lets the progress bar repaint, while Qt holds back clicks and keys, so that no
            // second action starts halfway.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        FMailer->ShowMailResult(S("Facturen_") + LUNaarDetailboek->Text());
    } catch (const std::exception& e) {
        Qumodlg::ShowException(e);
    }
}

// Sends the electronic documents through POM. Here TEinde stands outside the try, so FPomBezig is
// still set while an error is shown and the form cannot be closed under the message.
void TVerzamelSCForm::PomVerzenden()
{
    TCursorGuard cursor;
    CDSElektr->Close();
    CDSElektr->ParamByName(S("JOBID"))->SetValue(FJobId);
    CDSElektr->Open();
    if (CDSElektr->IsEmpty())
        return;
    FPomBezig = true;
    struct TEinde
    {
        TVerzamelSCForm* Form;
        ~TEinde()
        {
            Form->FPomBezig = false;
            Form->FExportRij = 0;
            Form->PNVersturen->setVisible(false);
        }
    } einde{this};
    try {
        auto veld = [this](const char* naam) {
            // The list behind the look-up may stand on another row, so the target book is located
            // again for each field. A book or field that is not found gives empty text.
            return CDSNaar->LocateID(FNaarId, S("DB_ID")) && CDSNaar->FindField(S(naam))
                       ? CDSNaar->FieldByName(S(naam))->AsString()
                       : QString();
        };
        TPomVerzending::TBoek boek = TPomVerzending::BoekVan(veld);
        boek.Id = FNaarId;
        boek.TypeDetailboek = FNaarTypeTekst;
        boek.TypeIden = FNaarTypeIden;
        boek.PomSenderID = FPomSender;
        // Collected in a list first, so that the sending does not depend on where CDSElektr
        // stands.
        QList<TPomVerzending::TRij> rijen;
        for (CDSElektr->First(); !CDSElektr->Eof(); CDSElektr->Next())
            rijen.append(TPomVerzending::RijVan(*CDSElektr));
        PNVersturen->setVisible(true);
        PBVerzenden->setMaximum(int(rijen.size()));
        PBVerzenden->setValue(0);
        TPomVerzending run(*this, {CDSCommDoc, CDSCommDocPS, CDSMandaten, CDSPomParentSender, CDSPomToegang}, boek);
        run.Verzend(
            rijen,
            [this](const TPomVerzending::TRij& rij, const QString& pdf) {
                // Narrows the report to this document before it is exported, as FPomBezig makes
                // RapportFilter use FExportRij.
                FExportRij = rij.TnId;
                ReportExport(S(cAfdrukDocument), S("PDF"), pdf, false);
            },
            [this] {
                PBVerzenden->setValue(PBVerzenden->value() + 1);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    } catch (const std::exception& e) {
        Qumodlg::ShowException(e);
    }
}

// Writes one PDF for each document of the job into the folder of EDMap. Errors are not caught
// here: they reach StartVerwerking, and the printing that would follow in choice 6 is skipped.
void TVerzamelSCForm::ExportPdf()
{
    TCursorGuard cursor;
    FExportBezig = true;
    struct TEinde
    {
        TVerzamelSCForm* Form;
        ~TEinde()
        {
            // Must be cleared also after an error, since CanClose refuses as long as it is set.
            Form->FExportBezig = false;
            Form->FExportRij = 0;
            Form->PBExport->setValue(0);
        }
    } einde{this};
    {
        CDSSelectFact->Close();
        CDSSelectFact->ParamByName(S("JOBID"))->SetValue(FJobId);
        CDSSelectFact->Open();
        if (CDSSelectFact->IsEmpty()) {
            Qumodlg::ShowMessage(S("Geen facturen om te exporteren"));
        } else {
            PBExport->setMaximum(CDSSelectFact->RecordCount());
            PBExport->setValue(0);
            for (CDSSelectFact->First(); !CDSSelectFact->Eof(); CDSSelectFact->Next()) {
                PBExport->setValue(PBExport->value() + 1);
                // Picks the document that the report below prints; RapportFilter reads it while
                // FExportBezig is set.
                FExportRij = CDSSelectFact->FieldByName(S("TN_ID"))->AsLargeInt();
                const QString bestand = Afdrukregels::ExportBestand(EDMap->text(), *CDSSelectFact);
                ReportExport(S(cAfdrukDocument), S("PDF"), bestand, false);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        }
    }
    Qumodlg::ShowMessage(S("Einde export naar PDF"));
}

// Gives the condition that the report adds to its query. Later tests overwrite earlier ones, so a
// document being mailed, sent or exported wins over the general choice. With FExportRij 815 a
// mailing gives "AND TN_ID = 815". DoPrint compares these texts literally, so a change of wording
// has to be made there too.
QString TVerzamelSCForm::RapportFilter() const
{
    const int keuze = CBAfdruk->currentIndex();
    QString filter;
    if ((keuze == kPrinter || keuze == kScherm) && CBElektronisch->isChecked())
        filter = S("AND 1=1");
    if ((keuze == kPrinter || keuze == kScherm) && !CBElektronisch->isChecked())
        filter = S("AND TN_EMAIL <> '+'");
    // Choices 3 and 4 print what did not go out by mail. This holds once the mailer has stopped;
    // during the mailing the next test applies.
    if ((keuze == kPrinterMailen || keuze == kSchermMailen) && !FMailer->Sending())
        filter = S("AND TN_EMAIL <> '+'");
    if (FMailer->Sending() || FPomBezig)
        filter = S("AND TN_ID = ") + QString::number(FExportRij);
    if ((keuze == kExport || keuze == kAfdrukExport) && FExportBezig)
        filter = S("AND TN_ID = ") + QString::number(FExportRij);
    // Choice 6 prints all documents after the export, electronic ones included.
    if (keuze == kAfdrukExport && !FExportBezig)
        filter = S("AND 1 =1");
    return filter;
}

QStringList TVerzamelSCForm::AfdrukParameters()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

QString TVerzamelSCForm::SettingsSection() const
{
    return S(cInstellingen);
}

void TVerzamelSCForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S(cPrintElektr), CBElektronisch->isChecked());
}

// Reads the box back under the key that the save wrote; without a stored value it starts unticked.
void TVerzamelSCForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    CBElektronisch->setChecked(ini.ReadBool(section, S(cPrintElektr), false));
}

QString TVerzamelSCForm::GetReportFileName(const QString& reportName)
{
    QString bestand = TQumoDBForm::GetReportFileName(reportName);
    // FFormulier is empty until the first output, and then the file of the registered report stays
    // in use.
    if (reportName.compare(S(cAfdrukDocument), Qt::CaseInsensitive) == 0 && !FFormulier.isEmpty())
        bestand = FFormulier;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Lets the print manager look for the layout, with the supplied reports as the second place.
    // Without a manager the bare file name is returned.
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

// Adds the name=value pairs for the layout after those of the base. The book's values come from
// the last NaarGekozen, so they belong to the target book chosen at that moment.
void TVerzamelSCForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("JOBID=") + QString::number(FJobId);
    params << S("FrmPrc=") + Afdrukregels::Formaat(FDecPrice);
    params << S("FrmQty=") + Afdrukregels::Formaat(FDecQty);
    params << S("FrmAmt=##,###,###,##0.00");
    params << S("TypeDetailboek=") + QString::number(FNaarType);
    params << S("VerkoopAankoop=C");
    params << S("PrintPrice=") + FPrintPrice;
    params << S("PrintReduction=") + FPrintReduction;
    params << S("PrintDate=") + FPrintDate;
    params << S("Overschrijving=") + FOverschrijving;
    params << S("Bankrekening=") + FBankrekening;
    params << S("Iban=") + FIban;
    params << S("Bic=") + FBic;
    params << S("Begunstigde=") + FCreditor + S(" ");
    params << S("BegunstigdeAdres=") + FCreditorStreet + S(" ");
    params << S("BegunstigdeGemeente=") + FCreditorTown + S(" ");
    params << S("TN_CommDocument_FK=0");
    params << S("db_typeiden=") + FSavTypeIden;
    // Worked out at each call, so FExportRij and the busy flags must be right before a report
    // starts.
    params << S("RapportFilter=") + RapportFilter();
}

// Limits the document set to the same rows as the report condition and hands over to the base. It
// runs for each report, which is why the set is closed and opened again each time.
void TVerzamelSCForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                              const QString& fileName)
{
    // The layout prints the job's rows the report's condition keeps.
    QString rijen = RapportFilter();
    // Only the conditions on one document or on non-electronic documents become a filter. Cutting
    // four characters drops "AND ", so "AND TN_ID = 815" becomes "TN_ID = 815". Conditions that
    // are true for all rows, and an empty one, switch the filter off.
    if (rijen.startsWith(S("AND TN_ID = ")) || rijen == S("AND TN_EMAIL <> '+'"))
        rijen = rijen.mid(4);
    else
        rijen.clear();
    CDSDocument->Close();
    CDSDocument->ParamByName(S("JOBID"))->SetValue(FJobId);
    CDSDocument->SetFilter(rijen);
    CDSDocument->SetFiltered(!rijen.isEmpty());
    CDSDocument->Open();
    CDSDocument->First();
    // Opened once and then left open, as the link on CD_ID makes the lines follow the document.
    if (!CDSAfdrukLijnen->Active())
        CDSAfdrukLijnen->Open();
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

// Offers the documents and their lines to the report, both filled by DoPrint.
QList<TDataSet*> TVerzamelSCForm::ExtraReportDataSets() const
{
    return {CDSDocument, CDSAfdrukLijnen};
}
