/*
 * Runs the screen that loads a CODA file, lets the user correct the matches and books the
 * payments. Voorbereid reads the file through Codalezer, CodaDetail looks up each movement and
 * writes a result row, and Verwerken starts the booking job and renames the file. The rows live on
 * the server under FJobId, which the reports and the booking share. FOpladen silences the row
 * handlers while a file loads, and FZelf does so while a handler changes fields itself. FFormaatOk
 * and FBankrekeningOk, both set by a load, decide whether booking is possible.
 */
#include "statements/Frmcoda.h"

#include "Screenrights.h"
#include "books/Boekafsluiting.h"
#include "statements/Codakoppeling.h"
#include "statements/Codalezer.h"
#include "payments/Identificatieselectie.h"

#include "books/Frmodbk.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Selectitemform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The same job books and prepares the reports; the mode in the last slot of the job data, 6 or 5,
// tells it which.
constexpr int cJobCoda = 206;
constexpr int cJobTypeRijen = 1;
// Technical rows and result rows share the job id and job type 1, and this record type tells them
// apart: 2 for technical, 1 for results.
constexpr int cRecordTechnisch = 2;
constexpr auto cTechProvider = "DSPCodaTechA";
constexpr auto cSchooljaarProvider = "DSPSchooljaarId";
constexpr auto cFinLastProvider = "DSPFinLast";
constexpr auto cBestandProvider = "DSPBestand";
constexpr auto cVerwerkt = "Verwerkt";
constexpr int cRecordResultaat = 1;
constexpr auto cImportProvider = "DSPCodaImportA";
constexpr auto cZoekDocProvider = "DSPZoekDoc";
constexpr auto cZoekLLProvider = "DSPZoekLL";
constexpr auto cZoekPSProvider = "DSPZoekPS";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cFicheProvider = "DSPFicheIdenF2";
constexpr auto cLoopbaanProvider = "DSPDLoopbaan";
constexpr auto cKlasgroepProvider = "DSPCodaKlasgroep";
constexpr auto cOpenProvider = "DSPDDocOpen";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cFactuurProvider = "DSPDSelInvoice2";
constexpr auto cRapportProvider = "DSPCodaRapport";
constexpr int cModeRapporten = 5;
constexpr int cModeBoeken = 6;
// The three parts are for positive, negative and zero amounts, so an exact match shows its
// difference as a bare 0.
constexpr auto cBedragFormaat = "0.00;'-'0.00;0";
constexpr auto cRapportFormaat = "##,###,###,##0.00";
// This name is also the start of the two below it, so a startsWith test on it would match all
// three reports. The code therefore tests for the other two only.
constexpr auto cRapportAlles = "Coda-128";
constexpr auto cRapportVerschil = "Coda-128 (enkel de betalingen verschillend van factuurbedrag)";
constexpr auto cRapportNazien = "Coda-128 (betalingen na te zien)";
constexpr auto cRapportBestand = "CodaAdm.arf";
constexpr auto cAnderBoek = "Er is een betaling van een factuur binnengekomen die voor een ander financieel detailboek "
                            "is bedoeld. Gelieve de volgende lijst te consulteren : Coda-128 (betalingen na te zien)";
constexpr auto cAfgesloten = "Er is een periode gekozen die reeds is afgesloten";
constexpr auto cToon = "&Toon klasgegevens";
constexpr auto cTerug = "Terug naar &snelingave";
// The quick entry of the whole billing package.
constexpr auto cDetailboekSectie = "Detailboek";
constexpr auto cSnelingave = "Snelingave";

// Index 0 is "Ja" and index 1 "Nee"; the readers of these boxes and the stored settings rely on
// that order. "Nee" is the starting choice.
QComboBox* JaNee(QWidget* parent, const char* naam)
{
    auto* keuze = Named<QComboBox>(S(naam), parent);
    keuze->addItems({S("Ja"), S("Nee")});
    keuze->setCurrentIndex(1);
    return keuze;
}

QLabel* Waarde(QWidget* parent, const char* naam)
{
    auto* label = Named<QLabel>(S(naam), parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* Rij(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* rij = new QWidget(parent);
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return rij;
}

// The document as the rows show it: book, year-month and number.
QString Documenttekst(const TDataSet& set, const char* boekVeld)
{
    // The book's field is a parameter because the datasets name it differently, while year, month
    // and number have the same field names in each. Book FAC, year 2024, month 3 and number 15
    // give "FAC 2024-03 15".
    return set.FieldByName(S(boekVeld))->AsString().trimmed() + S(" ") + set.FieldByName(S("CD_YEAR"))->AsString()
           + S("-") + set.FieldByName(S("CD_MONTH"))->AsString().rightJustified(2, QLatin1Char('0')) + S(" ")
           + set.FieldByName(S("CD_DOCUMENT"))->AsString();
}

// An empty text leaves the field untouched, so in a freshly appended row it stays as Append left
// it instead of becoming an empty string.
void ZetTekst(TDataSet& set, const char* veld, const QString& tekst)
{
    if (!tekst.isEmpty())
        set.FieldByName(S(veld))->SetAsString(tekst);
}

// 12500 becomes "12.50", with a point whatever the user's regional settings are.
QString Bedrag(qint64 duizendsten)
{
    return QString::number(double(duizendsten) / 1000.0, 'f', 2);
}

// A file name as a LIKE pattern that matches only itself.
QString LikeLetterlijk(const QString& tekst)
{
    QString uit;
    for (QChar c : tekst) {
        // The backslash is escaped too, since it is itself the escape sign: A_1.cod becomes
        // A\_1.cod, and the underscore no longer stands for an arbitrary character.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            uit += QLatin1Char('\\');
        uit += c;
    }
    return uit;
}

} // namespace

// Datasets come first, because the widgets further down bind to them. Just two of them can be
// written, CDSCodaTech and CDSCodaImport; the others are lookups and are made read-only.
TCodaForm::TCodaForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Binnenkomende betalingen (Coda 128) : verwerking"));
    SetGroup(S("Binnenkomende betalingen (Coda 128)"));
    SetTabCaption(S("Verwerking"));
    SetDefaultBrowserForm(S("ToDetailboekSelFinanForm"));
    Screenrights::NoInsertOrDelete(*this);
    // With no rows loaded there is nothing to edit, and the pointer is tested as well, since the
    // function may be asked before the dataset exists.
    OnCanEdit = [this](TQumoDBForm&) { return CDSCodaImport && CDSCodaImport->Active() && !CDSCodaImport->IsEmpty(); };

    CDSCodaTech = CreateClientDataSet(S(cTechProvider), S("CDSCodaTech"));
    CDSCodaTech->SetIDField(S("J_ID"));
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSFinLast = CreateClientDataSet(S(cFinLastProvider), S("CDSFinLast"));
    CDSFinLast->SetReadOnly(true);
    CDSBestand = CreateClientDataSet(S(cBestandProvider), S("CDSBestand"));
    CDSBestand->SetReadOnly(true);

    CDSCodaImport = CreateClientDataSet(S(cImportProvider), S("CDSCodaImport"));
    CDSCodaImport->SetIDField(S("J_ID"));
    // Labels, formats and handlers are attached on opening because the set is closed and reopened
    // at each load, under the job id of that moment.
    CDSCodaImport->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "OK"},
                                  {"J_INTEGER5", "Nr"},
                                  {"J_INTEGER6", "Nr papieren afschrift"},
                                  {"J_DATE1", "Valutadatum"},
                                  {"J_CURRENCY1", "Bedrag"},
                                  {"J_INTEGER2", "Identificatie"},
                                  {"J_SHORTTEXT2", "Type Iden"},
                                  {"J_LONGTEXT2", "Naam"},
                                  {"J_LONGTEXT4", "Voornaam"},
                                  {"J_TEXT9", "Code iden"},
                                  {"J_INTEGER1", "Id Factuur"},
                                  {"J_TEXT8", "Factuur"},
                                  {"J_CURRENCY3", "Bedrag factuur"},
                                  {"J_CURRENCY4", "Verschil"},
                                  {"J_TEXT3", "Ogm"},
                                  {"J_SHORTTEXT3", "Type communicatie"},
                                  {"J_LONGTEXT1", "Mededeling 1"},
                                  {"J_LONGTEXT3", "Mededeling 2"},
                                  {"J_TEXT2", "Bankrekening"},
                                  {"J_TEXT4", "Naam in coda"},
                                  {"J_TEXT5", "Adres in coda"},
                                  {"J_TEXT6", "Gemeente in coda"},
                                  {"J_CURRENCY2", "Betaald"},
                                  {"J_SHORTTEXT4", "StatusSepa"},
                                  {"J_TEXT10", "Identificatie schuldeiser"},
                                  {"J_LONGTEXT5", "Mandaatreferte"},
                                  {"MEDEDELING", "Mededeling"}});
        // The grid gets its own shorter caption for this field, while the label above stays for
        // other uses.
        dataSet.SetGridCaptions({{"J_INTEGER2", "Id Iden"}});
        dataSet.HideFields({"J_ID", "J_BOOLEAN1", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER6", "J_INTEGER2",
                            "J_SHORTTEXT2", "J_TEXT9", "J_INTEGER1", "J_TEXT8", "J_BOOLEAN2", "J_LONGTEXT1",
                            "J_LONGTEXT3", "J_TEXT4", "J_TEXT5", "J_TEXT6", "J_CURRENCY2", "J_SHORTTEXT4", "J_TEXT10",
                            "J_LONGTEXT5"});
        for (const char* veld : {"J_CURRENCY1", "J_CURRENCY2", "J_CURRENCY3", "J_CURRENCY4"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(cBedragFormaat));
        dataSet.FieldByName(S("J_DATE1"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Both handlers write fields of the same row, the first one J_BOOLEAN1 among them, so
        // without the FZelf flag they would set each other off.
        dataSet.FieldByName(S("J_INTEGER2"))->OnChange = [this](TField&) { IdentiteitGewijzigd(); };
        dataSet.FieldByName(S("J_BOOLEAN1"))->OnChange = [this](TField&) { OkGewijzigd(); };
    };
    // Moving to another row refreshes the document shown below the grid and, when it is open, the
    // class data.
    CDSCodaImport->AfterScroll = [this](TDataSet&) { RijGekozen(); };
    auto* resultaten = CreateDataSource(CDSCodaImport);
    SetMainDataSource(resultaten);
    AddFormLink(S("Coda lijn"), S("Coda lijn"), S("TCodaTaDForm"), true);
    AddFormLink(S("Coda hoofding"), S("Coda hoofding"), S("TCodaTaHForm"));
    AddFormLink(S("Coda volledig"), S("Coda volledig"), S("TCodaTaVForm"));
    AddReportDef(S(cRapportAlles), S(cRapportBestand), true);
    AddReportDef(S(cRapportVerschil), S(cRapportBestand));
    AddReportDef(S(cRapportNazien), S(cRapportBestand));

    CDSZoekDoc = CreateClientDataSet(S(cZoekDocProvider), S("CDSZoekDoc"));
    CDSZoekLL = CreateClientDataSet(S(cZoekLLProvider), S("CDSZoekLL"));
    CDSZoekPS = CreateClientDataSet(S(cZoekPSProvider), S("CDSZoekPS"));
    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSSelLeerling = CreateClientDataSet(S("DSPAIdenDoc10"), S("CDSSelLeerling"));
    // Keeps rows whose period contains the work date, both ends included, and those with group
    // code "-" whatever their dates. The check box CHDatum switches this filter on and off.
    CDSSelLeerling->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        accept = (dataSet.FieldByName(S("LB_VAN"))->AsDate() <= werkdatum
                  && dataSet.FieldByName(S("LB_TOT"))->AsDate() >= werkdatum)
                 || dataSet.FieldByName(S("IG_CODE"))->AsString() == QLatin1String("-");
    };
    CDSFicheIden = CreateClientDataSet(S(cFicheProvider), S("CDSFicheIden"));
    CDSFicheIden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"ID_NAME", "Naam"}, {"ID_FIRSTNAME", "Voornaam"}, {"ID_CODE", "Code"},
                                  {"LL_MOEDERNAAM", "Moeder"}, {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"ID_ID"});
    };
    CDSDLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSDLoopbaan"));
    CDSDKlasgroep = CreateClientDataSet(S(cKlasgroepProvider), S("CDSDKlasgroep"));
    CDSOpenstaande = CreateClientDataSet(S(cOpenProvider), S("CDSOpenstaande"));
    CDSOpenstaande->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_SUMTOTAL", "Bedrag"}, {"BETAALD", "Betaald"}, {"CD_DATE", "Datum"}});
        for (const char* veld : {"CD_SUMTOTAL", "BETAALD"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(cBedragFormaat));
    };
    CDSDetailbookClosed = CreateClientDataSet(S(cSlotProvider), S("CDSDetailbookClosed"));
    CDSFactuur = CreateClientDataSet(S(cFactuurProvider), S("CDSFactuur"));
    CDSCodaRapport = CreateClientDataSet(S(cRapportProvider), S("CDSCodaRapport"));
    CDSCodaRapport->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"NR", "Nr"},
                                  {"VALUTADATUM", "Valutadatum"},
                                  {"BEDRAG", "Bedrag"},
                                  {"NAAM", "Naam"},
                                  {"VOORNAAM", "Voornaam"},
                                  {"FACTUUR", "Factuur"},
                                  {"BEDRAGFACTUUR", "Bedrag factuur"},
                                  {"VERSCHIL", "Verschil"},
                                  {"OGM", "Ogm"},
                                  {"MEDEDELING", "Mededeling"}});
        dataSet.HideFields({"J_ID"});
        for (const char* veld : {"BEDRAG", "BEDRAGFACTUUR", "VERSCHIL"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(cRapportFormaat));
        dataSet.FieldByName(S("VALUTADATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("MEDEDELING"))->SetDisplayWidth(40);
    };
    for (TQumoClientDataSet* set : {CDSZoekDoc, CDSZoekLL, CDSZoekPS, CDSADossier, CDSSelLeerling, CDSFicheIden,
                                    CDSDLoopbaan, CDSDKlasgroep, CDSOpenstaande, CDSDetailbookClosed, CDSFactuur,
                                    CDSCodaRapport})
        set->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* algemeen = Named<QWidget>(S("TSAlgemeen"), PCMain);
    PCMain->addTab(algemeen, S("Algemeen"));
    auto* form = new QFormLayout(algemeen);

    EBestand = new QLineEdit(algemeen);
    EBestand->setObjectName(S("EBestand"));
    BBestand = new QPushButton(S("..."), algemeen);
    BBestand->setObjectName(S("BBestand"));
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(EBestand, 1);
    bestand->addWidget(BBestand);
    form->addRow(S("Betalingsbestand"), bestand);
    // FBestand keeps the bare name, since that is what the booking and the report titles use. The
    // last slash of either kind counts: C:\in\a.cod gives a.cod, and a path that ends in a slash
    // gives an empty name.
    connect(EBestand, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        QString naam = tekst;
        const int slash = std::max(naam.lastIndexOf(QLatin1Char('\\')), naam.lastIndexOf(QLatin1Char('/')));
        FBestand = slash >= 0 ? naam.mid(slash + 1) : naam;
        WerkBij();
    });
    connect(BBestand, &QPushButton::clicked, this, Guarded([this] { KiesBestand(); }));

    CVersie = JaNee(algemeen, "CVersie");
    form->addRow(S("Coda nieuwe versie 2.3"), CVersie);
    BVoorbereid = new QPushButton(S("H&aal op"), algemeen);
    BVoorbereid->setObjectName(S("BVoorbereid"));
    connect(BVoorbereid, &QPushButton::clicked, this, Guarded([this] { Voorbereid(); }));
    form->addRow(QString(), BVoorbereid);

    CFinancieelboek = new TQumoLookupEdit(algemeen);
    CFinancieelboek->setObjectName(S("CFinancieelboek"));
    CFinancieelboek->SetRecordForm(S("TfDetailboekSCForm"));
    CFinancieelboek->OnChange = [this] { FinancieelboekGekozen(); };
    LBRekening = Waarde(algemeen, "LBRekening");
    LBMelding = Waarde(algemeen, "LBMelding");
    form->addRow(S("Detailboek financieel"), Rij(algemeen, {CFinancieelboek, LBRekening, LBMelding}));

    EJaar = new QLineEdit(algemeen);
    EJaar->setObjectName(S("EJaar"));
    EJaar->setMaxLength(4);
    EMaand = new QLineEdit(algemeen);
    EMaand->setObjectName(S("EMaand"));
    EMaand->setMaxLength(2);
    form->addRow(S("Jaar en maand"), Rij(algemeen, {EJaar, EMaand}));
    // The buttons follow each keystroke, but the query for the next document number waits until
    // the field is left or confirmed.
    for (QLineEdit* veld : {EJaar, EMaand}) {
        connect(veld, &QLineEdit::textChanged, this, [this] { WerkBij(); });
        connect(veld, &QLineEdit::editingFinished, this, Guarded([this] { LaatsteDocument(); }));
    }
    EDocument = new QLineEdit(algemeen);
    EDocument->setObjectName(S("EDocument"));
    connect(EDocument, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    form->addRow(S("Eerstvolgende document"), EDocument);
    DEDatum = new QDateEdit(algemeen);
    DEDatum->setObjectName(S("DEDatum"));
    DEDatum->setDisplayFormat(S("dd/MM/yyyy"));
    DEDatum->setCalendarPopup(true);
    form->addRow(S("Datum document"), DEDatum);
    CAanpassenL = JaNee(algemeen, "CAanpassenL");
    form->addRow(S("Rekeningnummer leerlingen aanpassen"), CAanpassenL);
    BVerwerken = new QPushButton(S("&Verwerken"), algemeen);
    BVerwerken->setObjectName(S("BVerwerken"));
    connect(BVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));

    LBNaam = Waarde(algemeen, "LBNaam");
    form->addRow(S("Naam begunstigde"), LBNaam);
    LBRekeningBegunstigde = Waarde(algemeen, "LBRekeningBegunstigde");
    form->addRow(S("Rekeningnummer begunstigde"), LBRekeningBegunstigde);
    LBDatumAanmaak = Waarde(algemeen, "LBDatumAanmaak");
    form->addRow(S("Datum aanmaak"), LBDatumAanmaak);
    LBAantal = Waarde(algemeen, "LBAantal");
    LBVolgensProgramma = Waarde(algemeen, "LBVolgensProgramma");
    form->addRow(S("Aantal verrichtingen"),
                 Rij(algemeen, {LBAantal, new QLabel(S("Volgens programma"), algemeen), LBVolgensProgramma}));
    LBTotaal = Waarde(algemeen, "LBTotaal");
    LBTotaalProgramma = Waarde(algemeen, "LBTotaalProgramma");
    form->addRow(S("Voor een totaal van"), Rij(algemeen, {LBTotaal, LBTotaalProgramma}));
    LBAfschriftVan = Waarde(algemeen, "LBAfschriftVan");
    LBAfschriftTot = Waarde(algemeen, "LBAfschriftTot");
    form->addRow(S("Rekeningafschrift"), Rij(algemeen, {LBAfschriftVan, new QLabel(S("tot"), algemeen), LBAfschriftTot}));

    form->addRow(QString(), BVerwerken);

    // "Resultaat": the rows, and under them the current row's party and document.
    auto* resultaat = Named<QWidget>(S("TSResultaat"), PCMain);
    PCMain->addTab(resultaat, S("Resultaat"));
    auto* resultaatLayout = new QVBoxLayout(resultaat);
    auto* tools = new QToolBar(resultaat);
    tools->addActions(RecordActions());
    resultaatLayout->addWidget(tools);
    GRResultaat = new TQumoDBgrid(resultaat);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetDataSource(resultaten);
    GRResultaat->SetCheckField(S("J_BOOLEAN1"));
    resultaatLayout->addWidget(GRResultaat, 1);
    // A grid that follows its rows while its page is hidden scrolls its
    // first column past the tick column; the page shows from the left.
    connect(PCMain, &QTabWidget::currentChanged, this, [this](int index) {
        if (PCMain->widget(index) == GRResultaat->parentWidget())
            GRResultaat->horizontalScrollBar()->setValue(0);
    });

    auto* fiche = new QWidget(resultaat);
    auto* ficheLayout = new QFormLayout(fiche);
    LUIdentificatie = new TQumoLookupEdit(fiche);
    LUIdentificatie->setObjectName(S("LUIdentificatie"));
    // The list offers the parties opened by OpenIdentiteiten. Binding to J_INTEGER2 makes a choice
    // here change that field, and its OnChange then fills in name, first name, code and type.
    LUIdentificatie->SetLookupDataSet(CDSSelLeerling, S("ID_ID"), S("ID_NAME"));
    LUIdentificatie->Bind(resultaten, S("J_INTEGER2"));
    LUIdentificatie->SetRecordForm(S("TLeerlingFicheForm"));
    // Makes a read-only field that follows the current result row; these values are changed by the
    // handlers, not typed.
    const auto veld = [this, fiche, resultaten](const char* naam, const char* field) {
        auto* edit = Named<TQumoDBEdit>(S(naam), fiche);
        edit->Bind(resultaten, S(field));
        edit->setReadOnly(true);
        return edit;
    };
    EDCode = veld("EDCode", "J_TEXT9");
    EDVoornaam = veld("EDVoornaam", "J_LONGTEXT4");
    CHDatum = new QCheckBox(S("Leerlingen op werkdatum"), fiche);
    CHDatum->setObjectName(S("CHDatum"));
    CHDatum->setToolTip(S("Indien niet aangevinkt : leerlingen van schooljaar werkdatum"));
    CHDatum->setChecked(true);
    // Before the list is opened there is nothing to filter; OpenIdentiteiten reads the box itself
    // when it opens it.
    connect(CHDatum, &QCheckBox::toggled, this, Guarded([this] {
                if (CDSSelLeerling->Active())
                    CDSSelLeerling->SetFiltered(CHDatum->isChecked());
            }));
    ficheLayout->addRow(S("Identificatie"), Rij(fiche, {LUIdentificatie, EDCode, EDVoornaam, CHDatum}));
    LBFactuur = Waarde(fiche, "LBFactuur");
    LBBedragFactuur = Waarde(fiche, "LBBedragFactuur");
    BOpenstaande = new QPushButton(S("Openstaande"), fiche);
    BOpenstaande->setObjectName(S("BOpenstaande"));
    connect(BOpenstaande, &QPushButton::clicked, this, Guarded([this] { BOpenstaandeClick(); }));
    ficheLayout->addRow(S("Factuur"), Rij(fiche, {LBFactuur, LBBedragFactuur, BOpenstaande}));
    EDBedrag = veld("EDBedrag", "J_CURRENCY1");
    ficheLayout->addRow(S("Bedrag"), EDBedrag);
    LBKlas = Waarde(fiche, "LBKlas");
    BTonen = new QPushButton(S(cToon), fiche);
    BTonen->setObjectName(S("BTonen"));
    connect(BTonen, &QPushButton::clicked, this, Guarded([this] { BTonenClick(); }));
    ficheLayout->addRow(S("Klas"), Rij(fiche, {LBKlas, BTonen}));
    EDNaamCoda = veld("EDNaamCoda", "J_TEXT4");
    EDAdresCoda = veld("EDAdresCoda", "J_TEXT5");
    EDGemeenteCoda = veld("EDGemeenteCoda", "J_TEXT6");
    ficheLayout->addRow(S("Info uit coda"), Rij(fiche, {EDNaamCoda, EDAdresCoda, EDGemeenteCoda}));
    GRFiche = new TQumoDBgrid(fiche);
    GRFiche->setObjectName(S("GRFiche"));
    GRFiche->SetDataSource(CreateDataSource(CDSFicheIden));
    // Stays hidden until BTonenClick opens the class data.
    GRFiche->setVisible(false);
    GRFiche->setMaximumHeight(90);
    ficheLayout->addRow(GRFiche);
    resultaatLayout->addWidget(fiche);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain);
    resize(900, 620);
}

// The books come from the browser that opened this screen. Without one the lookup gets a null
// dataset, and the other methods test FBoeken.DataSet() before they use it.
void TCodaForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FBoeken.SetSource(master);
    CFinancieelboek->SetLookupDataSet(master ? master->DataSet() : nullptr, S("DB_ID"), S("DB_CODE"));
}

void TCodaForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The set-up below must run once: a later show event would take a new job id and lose sight of
    // the rows loaded under the old one.
    if (FGetoond)
        return;
    FGetoond = true;
    FOpladen = false;
    FJobId = GetJobID();
    // Slots 0 to 18; Verwerken and DoBeforePrint fill them by fixed index, the mode in the last
    // one.
    FJobData = QVariantList(19);
    CDSCodaTech->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    EBestand->setFocus();
    if (TDataSet* boeken = FBoeken.DataSet()) {
        if (!boeken->Active())
            boeken->Open();
        // The first book of type 9 is proposed; if there is none, the user has to choose one
        // before a file can be fetched.
        for (boeken->First(); !boeken->Eof(); boeken->Next())
            if (boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed() == QLatin1String("9")) {
                CFinancieelboek->SetLookupID(boeken->FieldByName(S("DB_ID"))->AsLargeInt());
                break;
            }
    }
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    DEDatum->setDate(werkdatum);
    EJaar->setText(QString::number(werkdatum.year()));
    EMaand->setText(QString::number(werkdatum.month()));
    CDSSchooljaar->Close();
    CDSSchooljaar->ParamByName(S("DATUM"))->SetValue(werkdatum);
    CDSSchooljaar->Open();
    // -1 stands for no school year at the work date. It has to be known before OpenIdentiteiten,
    // which passes it on.
    FSchooljaarId = CDSSchooljaar->IsEmpty() ? -1 : CDSSchooljaar->FieldByName(S("SJ_ID"))->AsLargeInt();
    OpenIdentiteiten();
    CDSCodaImport->Close();
    CDSCodaImport->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSCodaImport->Open();
    // The year and month filled in above are needed here to propose a document number.
    LaatsteDocument();
    WerkBij();
}

// Gathers the conditions for the list of parties and opens it. Besides the first showing, the
// preference page calls it again after a change of the quick entry setting.
void TCodaForm::OpenIdentiteiten()
{
    if (!CDSADossier->Active())
        CDSADossier->Open();
    Identificatieselectie::TKeuze keuze;
    keuze.Doelgroepen = !CDSADossier->IsEmpty() &&
                        CDSADossier->FieldByName(S("DS_USETARGETGROUPIG"))->AsString() == QLatin1String("+");
    keuze.Snelingave = Frmodbk::DetailboekSnelingave;
    // Reads a field from the book on which the dataset stands at the moment of the call. A closed
    // dataset, an unknown field and a null value each give -1.
    keuze.Doelgroep = [this](const char* veld) {
        TDataSet* boeken = FBoeken.DataSet();
        const TField* groep = boeken && boeken->Active() ? boeken->FindField(S(veld)) : nullptr;
        return groep && !groep->IsNull() ? groep->Value() : QVariant(-1);
    };
    keuze.Schooljaar = FSchooljaarId;
    keuze.Werkdatum = Adminprefs::WerkDatum().date();
    keuze.Gefilterd = CHDatum->isChecked();
    keuze.Volgorde = S("ID_NAME;ID_FIRSTNAME");
    Identificatieselectie::Open(*CDSSelLeerling, keuze);
}

void TCodaForm::FinancieelboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CFinancieelboek->GetLookupID();
    // Locate also moves the books to the chosen row, from which the fields below are read.
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    FFinancieelboekId = gevonden ? id : -1;
    // These are reset before anything is read, so a choice that is not found leaves no bank
    // account of the previous book behind.
    FBankAccountFirm = -1;
    FFinancieelboekType = 0;
    FBankrekening.clear();
    if (gevonden) {
        const TField* bank = boeken->FieldByName(S("DB_BANKACCOUNTFIRM_FK"));
        FBankAccountFirm = bank->IsNull() ? -1 : bank->AsLargeInt();
        bool ok = false;
        const int type = boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed().toInt(&ok);
        FFinancieelboekType = ok ? type : 0;
        // Brought into the form in which Voorbereid compares it with the account from the file.
        FBankrekening = Codalezer::RekeningVanBoek(boeken->FieldByName(S("BF_ACCOUNT"))->AsString());
    }
    LaatsteDocument();
    WerkBij();
}

// Proposes the next free number for the book and year: if the last document is 41 the field shows
// 42, and without documents it shows 1. If year or month is no number, or no book is chosen, the
// field keeps its text.
void TCodaForm::LaatsteDocument()
{
    bool jaarOk = false;
    bool maandOk = false;
    const int jaar = EJaar->text().trimmed().toInt(&jaarOk);
    // The month only has to be a number; its value is not used, as the query gets -1 and so does
    // not depend on the month entered.
    EMaand->text().trimmed().toInt(&maandOk);
    if (!jaarOk || !maandOk || FFinancieelboekId == -1)
        return;
    // Stands as the answer when the query finds nothing.
    EDocument->setText(S("1"));
    CDSFinLast->Close();
    CDSFinLast->ParamByName(S("DB_ID"))->SetValue(FFinancieelboekId);
    CDSFinLast->ParamByName(S("PD_YEAR"))->SetValue(jaar);
    CDSFinLast->ParamByName(S("PD_MONTH"))->SetValue(-1);
    CDSFinLast->Open();
    const qint64 laatste = CDSFinLast->IsEmpty() ? 0 : CDSFinLast->FieldByName(S("PD_DOCUMENT"))->AsLargeInt();
    CDSFinLast->Close();
    if (laatste != 0)
        EDocument->setText(QString::number(laatste + 1));
}

// Besides answering, it shows the account of the chosen book or the message that it is missing,
// which is why it is not const. The fields are tested for being filled, not for being numbers.
bool TCodaForm::VoorbereidMogelijk()
{
    LBRekening->setText(FBankrekening);
    LBMelding->setText(FFinancieelboekId != -1 && FBankrekening.isEmpty()
                           ? S("Bankrekening financieel detailboek ontbreekt")
                           : QString());
    return FFinancieelboekId != -1 && !EBestand->text().trimmed().isEmpty() && !FBankrekening.isEmpty()
           && !EJaar->text().trimmed().isEmpty() && !EMaand->text().trimmed().isEmpty()
           && !EDocument->text().trimmed().isEmpty() && DEDatum->date().isValid();
}

// True from a load without faults, whose account matches the book, until Verwerken closes the
// rows. CanClose uses the same answer to know that a loaded file has not been booked.
bool TCodaForm::VerwerkenMogelijk() const
{
    return CDSCodaImport->Active() && !CDSCodaImport->IsEmpty() && !EJaar->text().trimmed().isEmpty()
           && !EMaand->text().trimmed().isEmpty() && !EDocument->text().trimmed().isEmpty()
           && DEDatum->date().isValid() && FFormaatOk && FBankrekeningOk;
}

// Must be called after a change to whatever the two tests look at; the fields do so through
// textChanged, the load and the booking by hand.
void TCodaForm::WerkBij()
{
    BVoorbereid->setEnabled(VoorbereidMogelijk());
    BVerwerken->setEnabled(VerwerkenMogelijk());
}

void TCodaForm::KiesBestand()
{
    // The dialog opens at the file already entered, or else in the folder last used.
    const QString start = EBestand->text().isEmpty() ? FBeginmap : EBestand->text();
    const QString gekozen = Qumodlg::OpenFileName(S("Selecteer een tekstbestand"), start,
                                                  S("Tekstbestanden (*.txt *.cod);;Alle bestanden (*)"));
    // Setting the text triggers textChanged, which in turn updates FBestand and the buttons.
    if (!gekozen.isEmpty() && QFileInfo::exists(gekozen))
        EBestand->setText(QDir::toNativeSeparators(gekozen));
}

// Empties the job: pending edits are dropped, the rows on the server deleted and both datasets
// reopened on what is left. It runs before each load and when the screen closes.
void TCodaForm::Vernieuw()
{
    // An edit still pending has to be dropped before its row disappears on the server, or closing
    // the dataset could try to store it.
    if (CDSCodaTech->Active() && CDSCodaTech->State() != dsBrowse)
        CDSCodaTech->Cancel();
    // Without a job id there are no rows of this screen to delete.
    if (FJobId != 0) {
        CleanJob(cJobCoda, FJobId);
        // The rows the screen writes itself carry job type 1.
        CleanJob(cJobTypeRijen, FJobId);
    }
    CDSCodaTech->Close();
    CDSCodaTech->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSCodaTech->Open();
    if (CDSCodaImport->Active() && CDSCodaImport->State() != dsBrowse)
        CDSCodaImport->Cancel();
    CDSCodaImport->Close();
    CDSCodaImport->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSCodaImport->Open();
}

// Writes the result row of one movement, with the matching document and its party when the key
// finds one. It runs inside Codalezer::Lees, so exceptions are caught here: one faulty movement is
// shown and the reading goes on with the next.
void TCodaForm::CodaDetail(const Codalezer::TBeweging& beweging)
{
    try {
        const Codakoppeling::TBetaling betaling = Codakoppeling::Ontleed(beweging);
        if (!betaling.Rij)
            return;
        // Stays invalid when no document is found; the tick, the amounts and the difference below
        // all depend on that.
        QVariant iden;
        QVariant document;
        QString type;
        QString naam;
        QString voornaam;
        QString code;
        QString documenttekst;
        Currency totaal;
        if (!betaling.Sleutel.isEmpty()) {
            CDSZoekDoc->Close();
            CDSZoekDoc->ParamByName(S("CD_OGM"))->SetValue(betaling.Sleutel);
            // The sign and the transaction choose the kind of book: a receipt of 50.00 looks among
            // invoices ("5"), a debit of 50.00 among credit notes ("6") unless its transaction is
            // "03".
            CDSZoekDoc->ParamByName(S("TYPEDETAILBOEK"))->SetValue(Codakoppeling::TypeDetailboek(betaling));
            CDSZoekDoc->Open();
            // If several documents carry the key, the first one is taken.
            CDSZoekDoc->First();
            if (!CDSZoekDoc->IsEmpty()) {
                const qint64 id = CDSZoekDoc->FieldByName(S("CD_IDEN_FK"))->AsLargeInt();
                type = CDSZoekDoc->FieldByName(S("CD_TYPEIDEN"))->AsString().trimmed();
                // For type "L" the id itself serves as the code, even when the name is not found;
                // other types take the code from the record found, and keep it empty without one.
                if (type == QLatin1String("L")) {
                    CDSZoekLL->Close();
                    CDSZoekLL->ParamByName(S("LL_ID"))->SetValue(id);
                    CDSZoekLL->Open();
                    if (!CDSZoekLL->IsEmpty()) {
                        naam = CDSZoekLL->FieldByName(S("LL_NAAM"))->AsString().trimmed();
                        voornaam = CDSZoekLL->FieldByName(S("LL_VOORNAAM"))->AsString().trimmed();
                    }
                    code = QString::number(id);
                } else {
                    CDSZoekPS->Close();
                    CDSZoekPS->ParamByName(S("PS_ID"))->SetValue(id);
                    CDSZoekPS->Open();
                    if (!CDSZoekPS->IsEmpty()) {
                        naam = CDSZoekPS->FieldByName(S("PS_NAAM"))->AsString().trimmed();
                        voornaam = CDSZoekPS->FieldByName(S("PS_VOORNAAM"))->AsString().trimmed();
                        code = CDSZoekPS->FieldByName(S("PS_CODE"))->AsString();
                    }
                }
                iden = id;
                document = CDSZoekDoc->FieldByName(S("CD_ID"))->AsLargeInt();
                documenttekst = Documenttekst(*CDSZoekDoc, "DB_CODE");
                totaal = CDSZoekDoc->FieldByName(S("CD_SUMTOTAL"))->AsCurrency();
                const TField* bank = CDSZoekDoc->FieldByName(S("DB_BANKACCOUNTFIRM_FK"));
                // A document of another bank account still gets its row; the user is told once per
                // load, as Voorbereid resets FVerwittiging beforehand.
                if (!bank->IsNull() && bank->AsLargeInt() != FBankAccountFirm && !FVerwittiging) {
                    FVerwittiging = true;
                    Qumodlg::QumoMessage(S(cAnderBoek));
                }
            }
            CDSZoekDoc->Close();
        }

        TDataSet& rij = *CDSCodaImport;
        // FOpladen is set during a load, so filling the fields below does not start the handlers
        // for party and tick.
        rij.Append();
        rij.FieldByName(S("J_JOBID"))->SetAsInteger(FJobId);
        rij.FieldByName(S("J_JOBTYPE"))->SetAsInteger(cJobTypeRijen);
        rij.FieldByName(S("J_TYPERECORD"))->SetAsInteger(cRecordResultaat);
        // A row with a known party starts ticked, one without starts unticked.
        rij.FieldByName(S("J_BOOLEAN1"))->SetAsString(iden.isValid() ? S("+") : S("-"));
        rij.FieldByName(S("J_INTEGER5"))->SetAsInteger(beweging.Nummer);
        rij.FieldByName(S("J_INTEGER6"))->SetAsInteger(beweging.Afschrift);
        rij.FieldByName(S("J_DATE1"))->SetValue(betaling.Valuta);
        rij.FieldByName(S("J_CURRENCY1"))->SetAsCurrency(betaling.Bedrag);
        if (iden.isValid()) {
            rij.FieldByName(S("J_INTEGER2"))->SetValue(iden);
            rij.FieldByName(S("J_INTEGER1"))->SetValue(document);
            rij.FieldByName(S("J_CURRENCY3"))->SetAsCurrency(totaal);
            // Positive when too little was paid: an invoice of 100.00 with a payment of 80.00
            // leaves 20.00, and J_BOOLEAN2 becomes "+". An exact payment gives zero and "-".
            // MaakBetaling calculates it the same way.
            const Currency verschil = totaal - betaling.Bedrag;
            rij.FieldByName(S("J_CURRENCY4"))->SetAsCurrency(verschil);
            rij.FieldByName(S("J_BOOLEAN2"))->SetAsString(verschil != Currency() ? S("+") : S("-"));
        } else {
            rij.FieldByName(S("J_BOOLEAN2"))->SetAsString(S("-"));
        }
        ZetTekst(rij, "J_SHORTTEXT2", type);
        ZetTekst(rij, "J_LONGTEXT2", naam.left(80));
        ZetTekst(rij, "J_LONGTEXT4", voornaam.left(80));
        ZetTekst(rij, "J_TEXT9", code.left(50));
        ZetTekst(rij, "J_TEXT8", documenttekst.left(50));
        ZetTekst(rij, "J_TEXT3", betaling.Sleutel.left(50));
        ZetTekst(rij, "J_SHORTTEXT3", betaling.Soort.trimmed());
        // The text of at most 160 characters is spread over two fields of 80.
        ZetTekst(rij, "J_LONGTEXT1", betaling.Tekst.left(80));
        ZetTekst(rij, "J_LONGTEXT3", betaling.Tekst.mid(80, 80));
        ZetTekst(rij, "J_TEXT2", betaling.Rekening.left(50));
        ZetTekst(rij, "J_TEXT4", betaling.Naam.left(50));
        ZetTekst(rij, "J_TEXT5", betaling.Adres.left(50));
        rij.FieldByName(S("J_CURRENCY2"))->SetAsCurrency(Currency());
        ZetTekst(rij, "J_SHORTTEXT4", betaling.StatusSepa);
        ZetTekst(rij, "J_TEXT10", betaling.Schuldeiser);
        ZetTekst(rij, "J_LONGTEXT5", betaling.Mandaat);
        rij.Post();
    } catch (const std::exception& fout) {
        // The fault may have struck halfway through filling; without the cancel, the half-filled
        // row would be posted or get in the way of the next Append.
        if (CDSCodaImport->State() != dsBrowse)
            CDSCodaImport->Cancel();
        Qumodlg::ShowException(fout);
    }
}

void TCodaForm::RijGekozen()
{
    // While a file loads, each appended row would otherwise cost a query; Voorbereid calls this
    // once when the load is done.
    if (FOpladen)
        return;
    LeesFactuur();
    if (FFicheGetoond)
        FicheIden();
}

// Shows the document linked to the current row. The labels are emptied first, so a row without a
// document does not keep showing that of the previous row.
void TCodaForm::LeesFactuur()
{
    CDSFactuur->Close();
    LBFactuur->clear();
    LBBedragFactuur->clear();
    if (!CDSCodaImport->Active() || CDSCodaImport->IsEmpty())
        return;
    const TField* document = CDSCodaImport->FieldByName(S("J_INTEGER1"));
    // A null document is asked for as -1, for which no invoice is expected, so the labels then
    // stay empty.
    CDSFactuur->ParamByName(S("J_INTEGER1"))->SetValue(document->IsNull() ? -1 : document->AsLargeInt());
    CDSFactuur->Open();
    if (CDSFactuur->IsEmpty())
        return;
    LBFactuur->setText(Documenttekst(*CDSFactuur, "DETAILBOEKCODE"));
    LBBedragFactuur->setText(QString::number(CDSFactuur->FieldByName(S("CD_SUMTOTAL"))->AsCurrency().ToDouble(), 'f', 2));
}

// Follows a change of the party: drops the linked document, sets or clears the tick and copies the
// party's name, first name, code and type into the row.
void TCodaForm::IdentiteitGewijzigd()
{
    if (FOpladen || FZelf)
        return;
    // Setting the tick below would start OkGewijzigd; the flag prevents that, and the guard lowers
    // it again even when an exception leaves the method.
    FZelf = true;
    const auto terug = qScopeGuard([this] { FZelf = false; });
    TDataSet& rij = *CDSCodaImport;
    const bool bewerkt = rij.State() == dsEdit || rij.State() == dsInsert;
    // A document is dropped only while the row is really being edited; it belonged to the former
    // party and would otherwise be settled for the wrong one.
    if (bewerkt && !rij.FieldByName(S("J_INTEGER1"))->IsNull()) {
        // Another party: the document goes, the difference stays until
        // another document is picked.
        for (const char* veld : {"J_INTEGER1", "J_TEXT8", "J_CURRENCY3"})
            rij.FieldByName(S(veld))->Clear();
        LeesFactuur();
    }
    const TField* iden = rij.FieldByName(S("J_INTEGER2"));
    // Choosing a party ticks the row for booking, and removing it unticks the row.
    rij.FieldByName(S("J_BOOLEAN1"))->SetAsString(iden->IsNull() ? S("-") : S("+"));
    if (iden->IsNull()) {
        for (const char* veld : {"J_LONGTEXT2", "J_LONGTEXT4", "J_TEXT9", "J_SHORTTEXT2"})
            rij.FieldByName(S(veld))->Clear();
    } else if (CDSSelLeerling->Active()
               && (CDSSelLeerling->FieldByName(S("ID_ID"))->AsLargeInt() == iden->AsLargeInt()
                   || CDSSelLeerling->Locate(S("ID_ID"), iden->AsLargeInt()))) {
        // The list is now on the chosen party, either because it stood there already or through
        // Locate. A party that the list does not hold leaves the texts as they were.
        rij.FieldByName(S("J_LONGTEXT2"))->SetAsString(CDSSelLeerling->FieldByName(S("ID_NAME"))->AsString().left(80));
        rij.FieldByName(S("J_LONGTEXT4"))
            ->SetAsString(CDSSelLeerling->FieldByName(S("ID_FIRSTNAME"))->AsString().left(80));
        rij.FieldByName(S("J_TEXT9"))->SetAsString(CDSSelLeerling->FieldByName(S("ID_CODE"))->AsString().left(50));
        rij.FieldByName(S("J_SHORTTEXT2"))->SetAsString(CDSSelLeerling->FieldByName(S("TYPEIDEN"))->AsString().left(10));
    }
    if (FFicheGetoond)
        FicheIden();
}

// A row cannot be ticked without a party: the tick is taken back at once.
void TCodaForm::OkGewijzigd()
{
    if (FOpladen || FZelf)
        return;
    TDataSet& rij = *CDSCodaImport;
    if (rij.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+") && rij.FieldByName(S("J_INTEGER2"))->IsNull()) {
        // Taking back the tick changes the same field again; the flag keeps that change from
        // calling this handler a second time.
        FZelf = true;
        const auto terug = qScopeGuard([this] { FZelf = false; });
        rij.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    }
}

// Lets the user choose one of the party's open documents and links it to the current row through
// MaakBetaling.
void TCodaForm::BOpenstaandeClick()
{
    if (!CDSCodaImport->Active() || CDSCodaImport->IsEmpty())
        return;
    const TField* iden = CDSCodaImport->FieldByName(S("J_INTEGER2"));
    // Without a party there is nothing to list, so the cursor goes to the field where one is
    // chosen.
    if (iden->IsNull()) {
        LUIdentificatie->setFocus();
        return;
    }
    QString type = CDSCodaImport->FieldByName(S("J_SHORTTEXT2"))->AsString().trimmed();
    // A row without a type is treated as a pupil, "L".
    if (type.isEmpty())
        type = S("L");
    CDSOpenstaande->Close();
    CDSOpenstaande->ParamByName(S("IDEN"))->SetValue(iden->AsLargeInt());
    CDSOpenstaande->ParamByName(S("TYPEIDEN"))->SetValue(type);
    CDSOpenstaande->Open();
    // The order is set before the loop, so the lines appear by year, month, date and number.
    CDSOpenstaande->SetIndexFieldNames(S("CD_YEAR;CD_MONTH;CD_DATE;CD_DOCUMENT"));
    QStringList regels;
    // Runs parallel to regels, so the chosen line number leads back to the document's id.
    QList<qint64> documenten;
    for (CDSOpenstaande->First(); !CDSOpenstaande->Eof(); CDSOpenstaande->Next()) {
        regels << Documenttekst(*CDSOpenstaande, "DB_CODE") + S("  ")
                      + CDSOpenstaande->FieldByName(S("CD_DATE"))->AsDate().toString(S("dd/MM/yyyy")) + S("  Bedrag ")
                      + CDSOpenstaande->FieldByName(S("CD_SUMTOTAL"))->DisplayText() + S("  Betaald ")
                      + CDSOpenstaande->FieldByName(S("BETAALD"))->DisplayText();
        documenten << CDSOpenstaande->FieldByName(S("CD_ID"))->AsLargeInt();
    }
    TSelectItemForm dialoog(this);
    dialoog.setObjectName(S("TSelectItemForm"));
    dialoog.setWindowTitle(S("Openstaande"));
    dialoog.SetPrompt(S("Openstaande"));
    dialoog.SetItems(regels, regels.isEmpty() ? -1 : 0);
    const bool gekozen = dialoog.exec() == QDialog::Accepted;
    const int index = dialoog.Items()->currentRow();
    // Locate puts CDSOpenstaande back on the chosen document, since the loop left it at the end
    // and MaakBetaling reads number and total from its current row.
    if (gekozen && index >= 0 && index < documenten.size() && CDSOpenstaande->Locate(S("CD_ID"), documenten.at(index)))
        MaakBetaling(documenten.at(index));
    LUIdentificatie->setFocus();
}

// Links the document to the current result row and posts it. CDSOpenstaande must stand on that
// document, because only the id is passed.
void TCodaForm::MaakBetaling(qint64 document)
{
    TDataSet& rij = *CDSCodaImport;
    try {
        // A row already being edited, for instance with a party just chosen, is continued, so both
        // changes are posted together.
        if (rij.State() == dsBrowse)
            rij.Edit();
        FZelf = true;
        const auto terug = qScopeGuard([this] { FZelf = false; });
        rij.FieldByName(S("J_INTEGER1"))->SetValue(document);
        rij.FieldByName(S("J_TEXT8"))->SetAsString(Documenttekst(*CDSOpenstaande, "DB_CODE").left(50));
        const Currency totaal = CDSOpenstaande->FieldByName(S("CD_SUMTOTAL"))->AsCurrency();
        const Currency verschil = totaal - rij.FieldByName(S("J_CURRENCY1"))->AsCurrency();
        rij.FieldByName(S("J_CURRENCY3"))->SetAsCurrency(totaal);
        rij.FieldByName(S("J_CURRENCY4"))->SetAsCurrency(verschil);
        rij.FieldByName(S("J_BOOLEAN2"))->SetAsString(verschil != Currency() ? S("+") : S("-"));
        rij.Post();
    } catch (const std::exception& fout) {
        // The cancel drops the whole pending edit, including a party chosen just before.
        if (rij.State() != dsBrowse)
            rij.Cancel();
        Qumodlg::ShowException(fout);
    }
    // Runs after success and failure alike, so the labels match what the row really holds.
    LeesFactuur();
}

// Follows a chain: the row's party, the party's career at the value date, then the class group of
// that career. When a step finds nothing, the next one is asked for -1.
void TCodaForm::FicheIden()
{
    // All three are closed first, because their parameters change.
    for (TQumoClientDataSet* set : {CDSFicheIden, CDSDLoopbaan, CDSDKlasgroep})
        set->Close();
    LBKlas->clear();
    qint64 iden = -1;
    if (CDSCodaImport->Active() && !CDSCodaImport->IsEmpty()) {
        const TField* veld = CDSCodaImport->FieldByName(S("J_INTEGER2"));
        // Type "P" is left out, so for such a row the class data stay empty.
        if (!veld->IsNull() && CDSCodaImport->FieldByName(S("J_SHORTTEXT2"))->AsString().trimmed() != QLatin1String("P"))
            iden = veld->AsLargeInt();
    }
    CDSFicheIden->ParamByName(S("J_INTEGER2"))->SetValue(iden);
    CDSFicheIden->Open();
    CDSDLoopbaan->ParamByName(S("ID_ID"))
        ->SetValue(CDSFicheIden->IsEmpty() ? -1 : CDSFicheIden->FieldByName(S("ID_ID"))->AsLargeInt());
    const QDate valuta = CDSCodaImport->Active() && !CDSCodaImport->IsEmpty()
                             ? CDSCodaImport->FieldByName(S("J_DATE1"))->AsDate()
                             : QDate();
    // The class shown is that of the payment's value date, not that of the work date or today.
    CDSDLoopbaan->ParamByName(S("DATUM"))->SetValue(valuta);
    CDSDLoopbaan->Open();
    CDSDKlasgroep->ParamByName(S("LB_ID"))
        ->SetValue(CDSDLoopbaan->IsEmpty() ? -1 : CDSDLoopbaan->FieldByName(S("LB_ID"))->AsLargeInt());
    CDSDKlasgroep->Open();
    if (CDSDKlasgroep->IsEmpty())
        return;
    QStringList klas;
    for (const char* veld : {"IS_CODE", "VP_CODE", "KL_CODE", "KG_CODE"})
        klas << CDSDKlasgroep->FieldByName(S(veld))->AsString().trimmed();
    LBKlas->setText(klas.join(S(" ")));
}

// Switches the class data on and off. While FFicheGetoond is set, each move to another row
// refreshes them; switching off closes the queries, so scrolling no longer pays for them.
void TCodaForm::BTonenClick()
{
    FFicheGetoond = !FFicheGetoond;
    if (FFicheGetoond) {
        FicheIden();
        BTonen->setText(S(cTerug));
    } else {
        for (TQumoClientDataSet* set : {CDSFicheIden, CDSDLoopbaan, CDSDKlasgroep})
            set->Close();
        LBKlas->clear();
        BTonen->setText(S(cToon));
    }
    GRFiche->setVisible(FFicheGetoond);
}

// Books the loaded rows: posts a pending edit, refuses a closed period, hands the choices to the
// job and, if that succeeds, renames the file. Both after success and after a failure of the job
// the rows are closed, so booking again requires fetching the file again.
void TCodaForm::Verwerken()
{
    if (!VerwerkenMogelijk())
        return;
    // The job works on the rows as stored, so a tick or party still being edited has to be posted
    // first.
    if (CDSCodaImport->State() != dsBrowse)
        CDSCodaImport->Post();
    const int jaar = EJaar->text().trimmed().toInt();
    const int maand = EMaand->text().trimmed().toInt();
    const Documentregels::Afsluiting slot = Boekafsluiting::VanBoek(*CDSDetailbookClosed, FFinancieelboekId);
    // Year and month both zero mean that the book has no closed period yet, so the check is then
    // skipped.
    if (slot.Jaar * 12 + slot.Maand > 0 && Documentregels::IsAfgesloten(jaar, maand, slot)) {
        Qumodlg::QumoMessage(S(cAfgesloten));
        return;
    }

    // The slots are fixed positions agreed with the job: book, year, month, date and first
    // document number here, then file name, account update and mode.
    FJobData[7] = int(FFinancieelboekId);
    FJobData[8] = jaar;
    FJobData[9] = maand;
    FJobData[10] = DEDatum->date();
    FJobData[11] = EDocument->text().trimmed().toInt();
    FJobData[13] = FBestand;
    // Index 0 is "Ja": the pupils' account numbers may be adapted.
    FJobData[14] = CAanpassenL->currentIndex() == 0;
    FJobData[15] = 1;
    FJobData[16] = QString();
    FJobData[18] = cModeBoeken;
    // The fault is kept for later, so that the number, the rows and the buttons are brought up to
    // date whether the job succeeded or not.
    std::exception_ptr fout;
    try {
        ExecuteJob(cJobCoda, FJobId, CreateJobData(FJobData));
    } catch (...) {
        fout = std::current_exception();
    }
    LaatsteDocument();
    if (CDSCodaImport->Active() && CDSCodaImport->State() != dsBrowse)
        CDSCodaImport->Cancel();
    // With the rows closed VerwerkenMogelijk is false, so the button goes off and CanClose no
    // longer warns about an unbooked file.
    CDSCodaImport->Close();
    PCMain->setCurrentIndex(0);
    WerkBij();
    // Raised before the renaming: a file whose booking failed keeps its name and can be offered
    // again.
    if (fout)
        std::rethrow_exception(fout);

    const QFileInfo oud(QDir::fromNativeSeparators(EBestand->text().trimmed()));
    // in/a.cod becomes in/Verwerkta.cod, in the same folder. Voorbereid recognises that prefix and
    // asks before it reads such a file again.
    const QString nieuw = oud.absolutePath() + QLatin1Char('/') + S(cVerwerkt) + oud.fileName();
    // QFile::rename does not overwrite, so a file left by an earlier booking under that name is
    // removed first.
    if (QFileInfo::exists(nieuw))
        QFile::remove(nieuw);
    // The booking is already done here, so a failed renaming is only reported and undoes nothing.
    if (!QFile::rename(oud.absoluteFilePath(), nieuw))
        Qumodlg::QumoMessage(
            S("De hernoeming van het bestand %1 naar %2 is niet gelukt. De verwerking is voor de rest goed verlopen")
                .arg(QDir::toNativeSeparators(oud.absoluteFilePath()), QDir::toNativeSeparators(nieuw)));
}

QString TCodaForm::RapportTitel(const QString& reportName) const
{
    return reportName + S(" - ") + S("Betalingsbestand") + S(" ") + FBestand + S(" - ") + S("Detailboek") + S(" : ")
           + CFinancieelboek->Text();
}

// Prepares the rows for the chosen report by running the job in report mode, after the base class
// has agreed. The name is kept for DoOnGetPrintParams, which does not receive it.
bool TCodaForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    FRapport = reportName;
    // An edit still pending would be missing from the report, so it is posted before the job runs.
    if (CDSCodaImport->Active() && CDSCodaImport->State() != dsBrowse)
        CDSCodaImport->Post();
    FJobData[18] = cModeRapporten;
    ExecuteJob(cJobCoda, FJobId, CreateJobData(FJobData));
    return true;
}

// Passes the report layout the same choices that DoPrint gives to the dataset; a change in one has
// to be made in the other.
void TCodaForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const bool verschil = FRapport.startsWith(S(cRapportVerschil));
    const bool nazien = FRapport.startsWith(S(cRapportNazien));
    // Only the list of payments to check looks at the bank account of the chosen book; the others
    // pass -1.
    const QString bank = nazien ? QString::number(FBankAccountFirm) : S("-1");
    params << S("JOBID=") + QString::number(FJobId);
    params << S("Formaat=") + S(cRapportFormaat);
    params << S("Titel=") + RapportTitel(FRapport);
    // "0" goes to the report of payments that differ from the invoice amount, "1" to the other
    // two.
    params << S("Test=") + (verschil ? S("0") : S("1"));
    params << S("DB_BankAccountFirm_FK=") + bank;
    params << S("DB_BankAccountFirm_FK2=") + bank;
}

void TCodaForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    FRapport = reportName;
    const bool verschil = reportName.startsWith(S(cRapportVerschil));
    const bool nazien = reportName.startsWith(S(cRapportNazien));
    // Reopened for each print, as the report chosen and the rows may have changed since the last
    // one.
    CDSCodaRapport->Close();
    CDSCodaRapport->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSCodaRapport->ParamByName(S("TEST"))->SetValue(verschil ? S("0") : S("1"));
    CDSCodaRapport->ParamByName(S("DB_BANKACCOUNTFIRM_FK"))->SetValue(nazien ? FBankAccountFirm : -1);
    CDSCodaRapport->ParamByName(S("DB_BANKACCOUNTFIRM_FK2"))->SetValue(nazien ? FBankAccountFirm : -1);
    CDSCodaRapport->Open();
    // A list without a layout of its own carries the screen's caption: the
    // report's title.
    const QString caption = Caption();
    // The guard puts the screen's own caption back even when printing raises.
    const auto terug = qScopeGuard([this, caption] { SetCaption(caption); });
    SetCaption(RapportTitel(reportName));
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

TDataSet* TCodaForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    // DoPrint has opened this set with the parameters of the report at hand, so the name is not
    // needed here.
    return CDSCodaRapport;
}

// Loads the chosen file: asks for confirmation if it seems to have been booked already, empties
// the job, reads the file into rows and compares its account with that of the book. Nothing of the
// previous load is touched until the questions have been answered.
void TCodaForm::Voorbereid()
{
    if (!VoorbereidMogelijk())
        return;
    const QFileInfo info(QDir::fromNativeSeparators(EBestand->text().trimmed()));
    // The button is also enabled when the field holds just a folder, as after restoring the
    // settings; that case ends here.
    if (!info.exists() || !info.isFile()) {
        Qumodlg::QumoMessage(S("Bestand niet gevonden"));
        return;
    }
    if (info.fileName().startsWith(S(cVerwerkt))
        && Qumodlg::MessageDlg(S("Het bestand is mogelijk reeds verwerkt. Verder ?"), mtWarning, mbYesNo) != mrYes)
        return;
    // Remembered as the starting folder of the file dialog and saved with the settings.
    FBeginmap = info.absolutePath() + QLatin1Char('/');

    // An earlier booking of the same file left its name at the start of the
    // descriptions of its payment documents.
    CDSBestand->Close();
    // The query searches on at most 49 characters; the loop below then compares up to 50 exactly.
    // For a name of 60 characters the rest of the name plays no part.
    CDSBestand->ParamByName(S("PD_DESCRIPTION"))->SetValue(LikeLetterlijk(FBestand.left(49)) + QLatin1Char('%'));
    CDSBestand->ParamByName(S("PD_DETAILBOOK_FK"))->SetValue(FFinancieelboekId);
    CDSBestand->Open();
    for (CDSBestand->First(); !CDSBestand->Eof(); CDSBestand->Next()) {
        // The query may return more than the exact comparison accepts; such rows are skipped.
        if (!CDSBestand->FieldByName(S("PD_DESCRIPTION"))->AsString().startsWith(FBestand.left(50)))
            continue;
        const QString document = S("%1-%2 %3")
                                     .arg(CDSBestand->FieldByName(S("PD_YEAR"))->AsInteger())
                                     .arg(CDSBestand->FieldByName(S("PD_MONTH"))->AsInteger(), 2, 10, QLatin1Char('0'))
                                     .arg(CDSBestand->FieldByName(S("PD_DOCUMENT"))->AsInteger());
        CDSBestand->Close();
        if (Qumodlg::MessageDlg(S("Het bestand werd reeds verwerkt in document %1. Verder ?").arg(document), mtWarning,
                                mbYesNo)
            != mrYes)
            return;
        // One question is enough: after a yes, further documents of the same file are not asked
        // about.
        break;
    }
    CDSBestand->Close();

    // Rows of an earlier load go first, otherwise both files would be booked together under the
    // same job id.
    Vernieuw();
    // Both stay false until this load has proved them, so a load that stops halfway cannot be
    // booked.
    FFormaatOk = false;
    FBankrekeningOk = false;
    for (QLabel* label : {LBNaam, LBRekeningBegunstigde, LBDatumAanmaak, LBAantal, LBVolgensProgramma, LBTotaal,
                          LBTotaalProgramma, LBAfschriftVan, LBAfschriftTot})
        label->clear();

    FOpladen = true;
    FVerwittiging = false;
    // With automatic storing off, posted rows wait locally until ApplyUpdates sends them together,
    // instead of one trip to the server per row.
    CDSCodaTech->SetAutoCommit(false);
    CDSCodaImport->SetAutoCommit(false);
    Codalezer::TLezing lezing;
    QString fout;
    {
        // The wait cursor ends with this block, so the final messages below appear with the normal
        // one.
        Qumostatus::TCursorGuard cursor;
        try {
            QFile file(info.absoluteFilePath());
            if (!file.open(QIODevice::ReadOnly))
                Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden: %s"),
                                            {info.absoluteFilePath(), file.errorString()});
            const QList<QByteArray> records = Codalezer::Records(file.readAll());
            file.close();
            Codalezer::TLezer lezer;
            lezer.Beweging = [this](const Codalezer::TBeweging& beweging) { CodaDetail(beweging); };
            lezer.Melding = [](const QString& tekst) { Qumodlg::QumoMessage(tekst); };
            // A technical row that fails is shown and dropped; the reading itself goes on, as for
            // result rows in CodaDetail.
            lezer.Technisch = [this](const Codalezer::TTechnischeRij& rij) {
                try {
                    CDSCodaTech->Append();
                    CDSCodaTech->FieldByName(S("J_JOBID"))->SetAsInteger(FJobId);
                    CDSCodaTech->FieldByName(S("J_JOBTYPE"))->SetAsInteger(cJobTypeRijen);
                    CDSCodaTech->FieldByName(S("J_TYPERECORD"))->SetAsInteger(cRecordTechnisch);
                    CDSCodaTech->FieldByName(S("J_INTEGER1"))->SetAsInteger(rij.Beweging);
                    CDSCodaTech->FieldByName(S("J_LONGTEXT1"))->SetAsString(rij.Deel1);
                    CDSCodaTech->FieldByName(S("J_LONGTEXT2"))->SetAsString(rij.Deel2);
                    CDSCodaTech->Post();
                } catch (const std::exception& fout) {
                    if (CDSCodaTech->State() != dsBrowse)
                        CDSCodaTech->Cancel();
                    Qumodlg::ShowException(fout);
                }
            };
            // Shows what the reading has gathered, also when it broke off, so a date or statement
            // range appears only if it was read. The file's creation date also becomes the
            // document date.
            const auto toon = [&] {
                LBNaam->setText(lezing.Naam);
                if (lezing.Aanmaak.isValid()) {
                    LBDatumAanmaak->setText(lezing.Aanmaak.toString(S("dd/MM/yyyy")));
                    DEDatum->setDate(lezing.Aanmaak);
                }
                LBRekeningBegunstigde->setText(lezing.Rekening);
                if (lezing.AfschriftGelezen) {
                    LBAfschriftVan->setText(QString::number(lezing.AfschriftVan));
                    LBAfschriftTot->setText(QString::number(lezing.AfschriftTot));
                }
            };
            try {
                Codalezer::Lees(records, CVersie->currentIndex() == 0, lezing, lezer);
            } catch (...) {
                // The header data read before the fault are shown first, then the fault goes on to
                // the outer handler.
                toon();
                throw;
            }
            toon();
            FFormaatOk = lezing.FormaatOk;
        } catch (const std::exception& e) {
            fout = QString::fromUtf8(e.what());
            FFormaatOk = false;
        }
        // Whatever happened, the rows read so far reach the server.
        for (TQumoClientDataSet* rijen : {CDSCodaImport, CDSCodaTech}) {
            try {
                // The first fault is the one reported; a later one from storing does not replace
                // it.
                rijen->ApplyUpdates(0);
            } catch (const std::exception& e) {
                if (fout.isEmpty())
                    fout = QString::fromUtf8(e.what());
            }
            // From here on each change by the user is stored at once again; reopening shows the
            // rows as the server has them.
            rijen->SetAutoCommit(true);
            rijen->Close();
            rijen->Open();
        }
        // Lowered after the reopening, so the scrolling that this causes is still ignored, and the
        // current row is then shown once.
        FOpladen = false;
        RijGekozen();
    }
    if (!fout.isEmpty()) {
        Qumodlg::QumoError(fout);
        // FBankrekeningOk is still false at this point, so the rows read can be looked at but not
        // booked, even when only the storing failed.
        WerkBij();
        return;
    }
    if (FFormaatOk) {
        // The program's own count and total are put beside those of the file's trailer for the
        // user to compare; a difference does not block the booking.
        LBVolgensProgramma->setText(QString::number(lezing.Geteld));
        LBAantal->setText(QString::number(lezing.BankAantal));
        LBTotaalProgramma->setText(Bedrag(lezing.Berekend));
        LBTotaal->setText(Bedrag(lezing.Bank));
        QString rekening = LBRekeningBegunstigde->text();
        // An IBAN is reduced to characters 5 to 16, as RekeningVanBoek does for the book, so
        // BE68539007547034 equals a book account of 539007547034.
        if (rekening.startsWith(QLatin1Char('B')))
            rekening = rekening.mid(4, 12);
        FBankrekeningOk = rekening == FBankrekening;
        if (!FBankrekeningOk)
            Qumodlg::QumoMessage(
                S("Bankrekening van het financieel detailboek komt niet overeen met dat van het coda-bestand."));
    }
    WerkBij();
}

// A loaded but unbooked file asks for confirmation first. After that the job's rows are removed,
// because nothing else would refer to this job id once the screen is gone.
bool TCodaForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (VerwerkenMogelijk()
        && Qumodlg::MessageDlg(S("Coda-bestand nog niet verwerkt. Wenst u toch het programma te verlaten ?"), mtWarning,
                               mbYesNo)
               != mrYes)
        return false;
    if (FJobId != 0)
        RunUserAction([this] { Vernieuw(); });
    return true;
}

// Stores the folder, both yes/no choices and the quick entry setting; DoRestoreQumoFormSettings
// reads them back under the same names.
void TCodaForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString coda = section + S(".Coda");
    // The folder is written only when it differs from the one restored, and an empty one never
    // replaces a stored folder.
    if (!FBeginmap.isEmpty() && FBeginmap != FCodaDirectory)
        ini.WriteString(coda, S("CodaPath"), FBeginmap);
    ini.WriteInteger(coda, S("Versie"), CVersie->currentIndex());
    ini.WriteInteger(coda, S("AanpassingL"), CAanpassenL->currentIndex());
    // Kept in a section of its own instead of this form's, because the setting is shared through
    // Frmodbk.
    ini.WriteBool(S(cDetailboekSectie), S(cSnelingave), Frmodbk::DetailboekSnelingave);
}

void TCodaForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString coda = section + S(".Coda");
    FCodaDirectory = ini.ReadString(coda, S("CodaPath"), QString());
    // A stored value outside 0 and 1 is brought back into range, since the box has just two
    // entries; a missing one means "Nee".
    CVersie->setCurrentIndex(std::clamp(ini.ReadInteger(coda, S("Versie"), 1), 0, 1));
    CAanpassenL->setCurrentIndex(std::clamp(ini.ReadInteger(coda, S("AanpassingL"), 1), 0, 1));
    Frmodbk::DetailboekSnelingave = ini.ReadBool(S(cDetailboekSectie), S(cSnelingave), Frmodbk::DetailboekSnelingave);
    if (!FCodaDirectory.isEmpty()) {
        // The closing slash marks the text as a folder, so the file name derived from it stays
        // empty.
        if (!FCodaDirectory.endsWith(QLatin1Char('/')) && !FCodaDirectory.endsWith(QLatin1Char('\\')))
            FCodaDirectory += QLatin1Char('/');
        FBeginmap = FCodaDirectory;
        EBestand->setText(FCodaDirectory);
    }
}

TSettingsFrameClass TCodaForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDetailboekPrefsAFrame>(S("TDetailboekPrefsAFrame"));
}

// --- the preference page

TDetailboekPrefsAFrame::TDetailboekPrefsAFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TDetailboekPrefsAFrame"));
    CBSnelingave = new QCheckBox(S("&Snelingave"), this);
    CBSnelingave->setObjectName(S("CBSnelingave"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBSnelingave);
    layout->addStretch(1);
}

QString TDetailboekPrefsAFrame::GetTabCaption()
{
    return S("Ingave documenten");
}

// The frame reads the shared setting only when it belongs to a TCodaForm; for another form the box
// keeps its state, Modified answers false and Save does nothing.
void TDetailboekPrefsAFrame::Load()
{
    if (FormAs<TCodaForm>())
        CBSnelingave->setChecked(Frmodbk::DetailboekSnelingave);
}

bool TDetailboekPrefsAFrame::Modified()
{
    return FormAs<TCodaForm>() && CBSnelingave->isChecked() != Frmodbk::DetailboekSnelingave;
}

void TDetailboekPrefsAFrame::Save()
{
    TCodaForm* scherm = FormAs<TCodaForm>();
    if (!scherm)
        return;
    Frmodbk::DetailboekSnelingave = CBSnelingave->isChecked();
    // The list of parties depends on this setting, so an open one is rebuilt at once; a closed one
    // picks it up when it is first opened.
    if (scherm->CDSSelLeerling->Active())
        scherm->OpenIdentiteiten();
}
