/*
 * Runs the consultation of a participant's KBI dossier in a background job and shows the stored
 * dossier as tabs of read-only grids. A table of list definitions drives the building: each entry
 * becomes a dataset, a source and a grid, linked to the list it follows. The master browser's row
 * gives the key of the dossier, the dossier gives the key of the top lists, and a scroll in a list
 * reopens the ones below it. The consultation closes the datasets, starts the worker, and on its
 * end reads the reply and opens the current tab again. FSleutel (the row shown), FJobID (the last
 * job) and FGesloten (closed) are shared by these paths, and the master has to be set before a
 * dossier can be opened.
 */
#include "Frmvwocursistmagdakbi.h"

#include "Dmqumoadmin.h"
#include "Jobthread.h"
#include "types/Admtypescodes.h"
#include "types/Qumoadmindbparams.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPMAGDAKBIDossier";
constexpr auto cDossierHVNProvider = "DSPMAGDAKBIDossierHVN";
constexpr auto cRepliekProvider = "DSPMAGDARepliekResult";
// OpenLijst compares a list's provider with this name and the next to decide which lists also need
// the job's number and type.
constexpr auto cUitzonderingProvider = "DSPMAGDAUitzondering";
constexpr auto cAnnotatieProvider = "DSPMAGDAAnnotatie";
constexpr auto cDataProvider = "DSPMAGDAData";
constexpr auto cRapport = "MAGDAKBIDossier.arf";
constexpr auto cTitel = "Raadpleeg dossier KBI";

// It is constexpr so that the enumerators can serve as case labels in DoAfterJob.
constexpr int Ordinal(auto value)
{
    return static_cast<int>(value);
}

} // namespace

// One list of a page: its provider and where its parameters come from.
struct TVWOCursistMAGDAKBIForm::TLijstDef
{
    // The text pointers are stored as they are, so they have to be literals. Naam also ends up in
    // the object names ("CDS" and "GR" before it) and is the key of Lijst(), so it has to be
    // unique over all the pages.
    const char* Naam;
    const char* Provider;
    // The list of the page it follows (-1: the dossier, "MKD_ID").
    int Master = -1;
    // The parameter that gets the master's field.
    const char* Param = "MKD_ID";
    // Read when the list has a master. A list without one takes MKD_ID or the reply's J_ID in
    // OpenLijst, whatever stands here.
    const char* MasterVeld = "MKD_ID";
    // A fixed parameter (a kind) and its value.
    const char* VastParam = nullptr;
    // Sent when VastParam is set, so 0 is a usable kind.
    int Vast = 0;
    // A free-data list: its element type and code.
    int ElementType = -1;
    // Goes out as MDATCODE together with ElementType; with an ElementType of -1 neither is sent.
    const char* Code = nullptr;
    // The sub-page of "Vormingsactiviteiten" it shows on.
    const char* Sub = nullptr;
    // A yes/no column from bit 0 of a flags field.
    const char* JaNee = nullptr;
    // Has to be filled in whenever JaNee is, because the calculated column reads its bit from this
    // field.
    const char* Vlaggen = nullptr;
};

// A definition brought to life. FLijsten shares ownership of these objects, while Master and
// Details are plain pointers between them; they stay good when the vectors grow, since the vectors
// move the shared pointers and not the lists.
struct TVWOCursistMAGDAKBIForm::TLijst
{
    TLijstDef Def;
    TQumoClientDataSet* DataSet = nullptr;
    // The lists of the page that follow this one.
    std::vector<TLijst*> Details;
    // Null for a list that hangs directly on the dossier or on the reply.
    TLijst* Master = nullptr;
};

// What a worker may still reach of its screen: nothing once it closed.
struct TVWOCursistMAGDAKBIForm::TKoppeling
{
    // Turns null by itself when the form is destroyed; Sluiten already clears it earlier, at
    // closing.
    QPointer<TVWOCursistMAGDAKBIForm> Form;
};

namespace {

// Without sub-pages the lists of the page share one splitter; with them each list names its own
// sub-page.
struct TPaginaDef
{
    const char* Caption;
    QList<const char*> Subs;
};

// The order has to match that of PaginaLijsten, because MaakPaginas pairs the two by position:
// index 9 here is "Vormingsactiviteiten" and entry 9 there holds the lists with a Sub.
// PaginaUitzonderingen is used as a tab index too, so it moves along with a page that is inserted.
const TPaginaDef cPaginas[] = {
    {"Personalia", {}},
    {"Klantprofiel", {}},
    {"Doelgroep", {}},
    {"Behaalde attesten", {}},
    {"Contracten", {}},
    {"Uitstellen van ondertekening", {}},
    {"Aanmelding", {}},
    {"Uitstellen van aanmelding", {}},
    {"Trajecten", {}},
    {"Vormingsactiviteiten", {"MO-cursussen", "NT2-cursussen", "PLO-cursussen", "NT2-testen"}},
    {"Afgelegde testen", {}},
    {"Adviezen", {}},
    {"Perspectieven", {}},
    {"Toeleidingen diplomagelijkschakeling", {}},
    {"Inbreuken", {}},
    {"Talenkennis", {}},
    {"Wachtlijst", {}},
    {"Voorkeuren klant", {}},
    {"Gesprekken", {}},
    {"Wooncode", {}},
    {"Werving", {}},
    {"Doorverwijzing", {}},
    {"Identiteitsbewijzen", {}},
    {"Betalingen", {}},
    {"Uitzonderingen", {}},
};

} // namespace

// The lists of each page in the order they open.
static std::vector<std::vector<TVWOCursistMAGDAKBIForm::TLijstDef>> PaginaLijsten();

TVWOCursistMAGDAKBIForm::TVWOCursistMAGDAKBIForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursist - MAGDA KBI uitwisseling"));
    SetTabCaption(S("MAGDA KBI uitwisseling"));
    SetDefaultBrowserForm(S("TBrowseVWOCursistenForm"));
    // Both variants of the dossier exist from the start; FCDSMAGDAKBIDossier merely points at the
    // one that ZetMaster chooses for the kind of master.
    FCDSDossierLL = CreateClientDataSet(S(cDossierProvider), S("CDSMAGDAKBIDossier"));
    FCDSDossierHVN = CreateClientDataSet(S(cDossierHVNProvider), S("CDSMAGDAKBIDossierHVN"));
    FCDSMAGDAKBIDossier = FCDSDossierLL;
    FCDSRepliek = CreateClientDataSet(S(cRepliekProvider), S("CDSRepliek"));
    FCDSURL = CreateClientDataSet(S("ParmDropDown"), S("CDSURL"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    CBMutatiesContext = new QCheckBox(S("MutatiesContext"), this);
    CBMutatiesContext->setObjectName(S("CBMutatiesContext"));
    BRaadpleegKBI = new QPushButton(S("Raadpleeg KBI"), this);
    BRaadpleegKBI->setObjectName(S("BRaadpleegKBI"));
    auto* url = new QLabel(S("MAGDA URL"), this);
    LBURL = new QLabel(this);
    LBURL->setObjectName(S("LBURL"));
    LBURL->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LBTestomgeving = new QLabel(S("U gebruikt momenteel de testomgeving!"), this);
    LBTestomgeving->setObjectName(S("LBTestomgeving"));
    LBTestomgeving->setStyleSheet(S("color: red; font-weight: bold;"));
    // Stays hidden until ToonURL knows which environment is used.
    LBTestomgeving->setVisible(false);
    LBLaatsteResultaat = new QLabel(this);
    LBLaatsteResultaat->setObjectName(S("LBLaatsteResultaat"));
    LBLaatsteResultaat->setVisible(false);
    PBVoortgang = new QProgressBar(this);
    PBVoortgang->setObjectName(S("PBVoortgang"));
    // An empty range makes Qt show a busy bar without a percentage, as the job reports no progress
    // here.
    PBVoortgang->setRange(0, 0);
    PBVoortgang->setVisible(false);
    top->addWidget(CBMutatiesContext);
    top->addWidget(BRaadpleegKBI);
    top->addWidget(url);
    top->addWidget(LBURL, 1);
    top->addWidget(LBTestomgeving);
    top->addWidget(LBLaatsteResultaat);
    top->addWidget(PBVoortgang);
    layout->addLayout(top);
    FPaginas = Named<QTabWidget>(S("PCMAGDA"), this);
    layout->addWidget(FPaginas, 1);
    // Done before currentChanged is connected: adding the first tab makes Qt emit that signal, and
    // no page should load during the building.
    MaakPaginas();
    AddReportDef(S("KBI Dossier"), S(cRapport), true);

    connect(BRaadpleegKBI, &QPushButton::clicked, this, Guarded([this] { RaadpleegKBI(); }));
    connect(FPaginas, &QTabWidget::currentChanged, this, [this] {
        // A new page shows once there is a dossier.
        if (FCDSMAGDAKBIDossier->Active() && !FCDSMAGDAKBIDossier->IsEmpty()
            && FCDSMAGDAKBIDossier->FieldByName(S("MKD_ID"))->AsInteger() > 0)
            ToonPagina();
    });
}

// Owns: the worker of a running consultation, let go to finish alone.
TVWOCursistMAGDAKBIForm::~TVWOCursistMAGDAKBIForm()
{
    // Sluiten returns at once when CanClose already ran it; this call covers a form that is
    // destroyed without being asked to close.
    SilenceData();
    Sluiten();
}

// A Master number is the position within the same page and has to point at an earlier entry,
// because MaakPaginas looks the master up while it builds. On the page with the courses
// "CentrumNT2" has master 2: MOCursus is 0, LesmomentMO 1 and NT2Cursus 2.
static std::vector<std::vector<TVWOCursistMAGDAKBIForm::TLijstDef>> PaginaLijsten()
{
    using L = TVWOCursistMAGDAKBIForm::TLijstDef;
    // Free data of several pages comes from one provider, told apart by element type and code.
    // TrajectData1 sends the MKT_ID of the current Traject row as MASTERRECORDID, with
    // met_Trajecten and "VOORNAAM".
    const auto data = [](const char* naam, int master, const char* veld, TMAGDAElementType type, const char* code) {
        L l{naam, cDataProvider, master, "MASTERRECORDID", veld};
        l.ElementType = Ordinal(type);
        l.Code = code;
        return l;
    };
    // The parameter comes before the field here, while soort takes the field first; all are plain
    // text, so the compiler does not notice a swap.
    const auto detail = [](const char* naam, const char* provider, int master, const char* param, const char* veld) {
        return L{naam, provider, master, param, veld};
    };
    // For a provider that serves several parents through the same parameter ID.
    // DSPMAGDAOpschorting gets a MKC_ID below Contract and a MKWC_ID below Wooncode, and MKOTYPE
    // tells which of the two the number belongs to.
    const auto soort = [](const char* naam, const char* provider, int master, const char* veld, const char* param,
                          int waarde) {
        L l{naam, provider, master, "ID", veld};
        l.VastParam = param;
        l.Vast = waarde;
        return l;
    };
    // Takes and returns the definition by value, as janee does, so that these helpers can be
    // wrapped around one another in the table.
    const auto sub = [](L l, const char* pagina) {
        l.Sub = pagina;
        return l;
    };
    const auto janee = [](L l, const char* veld, const char* vlaggen) {
        l.JaNee = veld;
        l.Vlaggen = vlaggen;
        return l;
    };
    using E = TMAGDAElementType;
    // A bare L{naam, provider} keeps the defaults: no master, and the dossier's MKD_ID in the
    // parameter MKD_ID. Lists can go deeper than one level: LesmomentVoorkeur follows
    // LesvoorkeurUitgebreid (2), which follows VoorkeurenKlant (0).
    return {
        {L{"Personalia", "DSPMAGDAPersonalia"}, data("PersonaliaData1", 0, "MKP_ID", E::met_Personalia, "VOORNAAM"),
         data("PersonaliaData2", 0, "MKP_ID", E::met_Personalia, "ACHTERNAAM"),
         data("PersonaliaData3", 0, "MKP_ID", E::met_Personalia, "TELEFOON"),
         data("PersonaliaData4", 0, "MKP_ID", E::met_Personalia, "EMAIL")},
        {L{"KlantProfiel", "DSPMAGDAKlantProfiel"}, detail("ICTVaardigheid", "DSPMAGDAICTVaardigheid", 0, "MKK_ID", "MKK_ID"),
         janee(detail("ICTMiddel", "DSPMAGDAICTMiddel", 0, "MKK_ID", "MKK_ID"), "MKIM_BESCHIKBAAR", "MKIM_FLAGS")},
        {L{"Doelgroep", "DSPMAGDADoelgroep"}},
        {L{"BehaaldAttest", "DSPMAGDABehaaldAttest"}},
        {L{"Contract", "DSPMAGDAContract"},
         soort("OpschortingContract", "DSPMAGDAOpschorting", 0, "MKC_ID", "MKOTYPE", Ordinal(TMAGDAOpschortingType::mot_Contract))},
        {L{"UitstelOndertekening", "DSPMAGDAUitstelOndertekening"}},
        {L{"Aanmelding", "DSPMAGDAAanmelding"}},
        {L{"UitstelAanmelding", "DSPMAGDAUitstelAanmelding"}},
        {L{"Traject", "DSPMAGDATraject"}, detail("TrajectOnderdeel", "DSPMAGDATrajectOnderdeel", 0, "MKT_ID", "MKT_ID"),
         data("TrajectData1", 0, "MKT_ID", E::met_Trajecten, "VOORNAAM"),
         data("TrajectData2", 0, "MKT_ID", E::met_Trajecten, "ACHTERNAAM")},
        {sub(L{"MOCursus", "DSPMAGDAMOCursus"}, "MO-cursussen"),
         sub(soort("LesmomentMO", "DSPMAGDALesmoment", 0, "MKMC_ID", "MKLMTYPE", Ordinal(TMAGDALesmomentType::mlt_MOCursus)),
             "MO-cursussen"),
         sub(L{"NT2Cursus", "DSPMAGDANT2Cursus"}, "NT2-cursussen"),
         sub(soort("CentrumNT2", "DSPMAGDACentrum", 2, "MKNC_ID", "MKCETYPE", Ordinal(TMAGDACentrumType::mcet_NT2Cursus)),
             "NT2-cursussen"),
         sub(soort("LesmomentNT2", "DSPMAGDALesmoment", 2, "MKNC_ID", "MKLMTYPE", Ordinal(TMAGDALesmomentType::mlt_NT2Cursus)),
             "NT2-cursussen"),
         sub(L{"PLOCursus", "DSPMAGDAPLOCursus"}, "PLO-cursussen"), sub(L{"NT2Test", "DSPMAGDANT2Test"}, "NT2-testen")},
        {L{"AfgelegdeTest", "DSPMAGDAAfgelegdeTest"}},
        {L{"Advies", "DSPMAGDAAdvies"}},
        {L{"Perspectief", "DSPMAGDAPerspectief"}},
        {L{"ToelDipGelijkschakeling", "DSPMAGDAToelDipGelijkschakeling"},
         data("ToelDipData1", 0, "MKTDG_ID", E::met_ToeleidingenDiplomaGelijkschakeling, "VAARDIGHEID")},
        {L{"Inbreuk", "DSPMAGDAInbreuk"}},
        {L{"Talenkennis", "DSPMAGDATalenkennis"},
         janee(detail("Taal", "DSPMAGDATaal", 0, "MKTK_ID", "MKTK_ID"), "MKTA_CONTACTTAAL", "MKTA_FLAGS")},
        {L{"Wachtlijst", "DSPMAGDAWachtlijst"}},
        {L{"VoorkeurenKlant", "DSPMAGDAVoorkeurenKlant"},
         soort("CentrumVoorkeur", "DSPMAGDACentrum", 0, "MKVK_ID", "MKCETYPE", Ordinal(TMAGDACentrumType::mcet_VoorkeurenKlant)),
         detail("LesvoorkeurUitgebreid", "DSPMAGDALesvoorkeurUitgebreid", 0, "MKVK_ID", "MKVK_ID"),
         janee(detail("LesmomentVoorkeur", "DSPMAGDALesmomentVoorkeur", 2, "MKLV_ID", "MKLV_ID"), "MKLMV_BESCHIKBAAR",
               "MKLMV_FLAGS"),
         data("VoorkeurData1", 0, "MKVK_ID", E::met_VoorkeurenKlant, "POSTKANTON")},
        {L{"Gesprek", "DSPMAGDAGesprek"}},
        {L{"Wooncode", "DSPMAGDAWooncode"},
         soort("OpschortingWooncode", "DSPMAGDAOpschorting", 0, "MKWC_ID", "MKOTYPE", Ordinal(TMAGDAOpschortingType::mot_Wooncode))},
        {L{"Werving", "DSPMAGDAWerving"}},
        {L{"Doorverwijzing", "DSPMAGDADoorverwijzing"}},
        {L{"Identiteitsbewijs", "DSPMAGDAIdentiteitsbewijs"}},
        {janee(L{"Betaling", "DSPMAGDABetaling"}, "MKB_VRIJSTELLING", "MKB_FLAGS")},
        // The exceptions of the last reply and their annotations.
        {L{"Uitzondering", cUitzonderingProvider, -1, "REPLIEKRESULTID", "J_ID"},
         detail("Annotatie", cAnnotatieProvider, 0, "UITZONDERINGID", "J_ID")},
    };
}

// Builds the tabs from both tables in one pass and hooks up the scrolling afterwards, when the
// details of each list are known. Nothing is opened yet.
void TVWOCursistMAGDAKBIForm::MaakPaginas()
{
    const auto defs = PaginaLijsten();
    FLijsten.resize(defs.size());
    for (size_t p = 0; p < defs.size(); ++p) {
        const TPaginaDef& pagina = cPaginas[p];
        auto* page = Named<QWidget>(S("TS%1").arg(p), FPaginas);
        auto* pageLayout = new QVBoxLayout(page);
        QTabWidget* subs = nullptr;
        QHash<QString, QSplitter*> subSplitters;
        QSplitter* splitter = nullptr;
        // On a page with sub-pages splitter stays null, so each of its lists needs a Sub that
        // equals one of these captions to the letter; another text would find no splitter to put
        // the grid in.
        if (!pagina.Subs.isEmpty()) {
            subs = Named<QTabWidget>(S("PCVormingsactiviteiten"), page);
            for (const char* s : pagina.Subs) {
                auto* sp = new QSplitter(Qt::Vertical, subs);
                subs->addTab(sp, S(s));
                subSplitters.insert(S(s), sp);
            }
            pageLayout->addWidget(subs);
        } else {
            splitter = new QSplitter(Qt::Vertical, page);
            pageLayout->addWidget(splitter);
        }
        for (const TLijstDef& def : defs[p]) {
            auto lijst = std::make_shared<TLijst>();
            lijst->Def = def;
            lijst->DataSet = CreateClientDataSet(S(def.Provider), S("CDS") + S(def.Naam));
            if (def.JaNee) {
                const QString veld = S(def.JaNee);
                const QString vlaggen = S(def.Vlaggen);
                // Three characters are enough for "Nee", the longer of the two values.
                lijst->DataSet->AddCalcField(veld, TFieldType::ftString, 3);
                lijst->DataSet->OnCalcFields = [veld, vlaggen](TDataSet& dataSet) {
                    // Other bits of the flags do not count: 5 has bit 0 set and gives "Ja", 4
                    // gives "Nee".
                    const bool set = (dataSet.FieldByName(vlaggen)->AsInteger() & 1) != 0;
                    dataSet.FieldByName(veld)->SetAsString(set ? S("Ja") : S("Nee"));
                };
            }
            lijst->DataSet->AfterOpen = [](TDataSet& dataSet) {
                // The keys and the links between the tables are no columns.
                for (int i = 0; i < dataSet.FieldCount(); ++i) {
                    TField* field = dataSet.Fields(i);
                    // Hiding is tested first, so J_ID gets no label; J_JOBID and J_JOBTYPE are
                    // named apart because they lack the underscore before their ending. Of the
                    // others the part after the first underscore becomes the label with one
                    // capital: MKIM_BESCHIKBAAR shows as "Beschikbaar" and J_REPLIEKTYPE as
                    // "Repliektype". A name without an underscore keeps its own label.
                    const QString naam = field->FieldName();
                    if (naam.endsWith(QLatin1String("_ID")) || naam.endsWith(QLatin1String("_FK"))
                        || naam.endsWith(QLatin1String("_FLAGS")) || naam.endsWith(QLatin1String("_TYPE"))
                        || naam == QLatin1String("J_JOBID") || naam == QLatin1String("J_JOBTYPE"))
                        field->SetVisible(false);
                    else if (naam.startsWith(QLatin1String("J_")))
                        field->SetDisplayLabel(naam.mid(2).left(1) + naam.mid(3).toLower());
                    else if (naam.contains(QLatin1Char('_')))
                        field->SetDisplayLabel(naam.section(QLatin1Char('_'), 1).left(1)
                                               + naam.section(QLatin1Char('_'), 1).mid(1).toLower());
                }
            };
            // The link is laid in both directions: Master is where OpenLijst reads its key,
            // Details is what OpenDetails reopens.
            if (def.Master >= 0) {
                TLijst* master = FLijsten[p][size_t(def.Master)].get();
                lijst->Master = master;
                master->Details.push_back(lijst.get());
            }
            TDataSource* source = CreateDataSource(lijst->DataSet);
            // The first list of the first page is remembered, as it becomes the main source of the
            // form below.
            if (p == 0 && !FPersonalia)
                FPersonalia = source;
            auto* grid = Named<TQumoDBgrid>(S("GR") + S(def.Naam), page);
            grid->SetReadOnly(true);
            grid->SetDataSource(source);
            (def.Sub ? subSplitters.value(S(def.Sub)) : splitter)->addWidget(grid);
            FLijsten[p].push_back(lijst);
        }
        FPaginas->addTab(page, S(pagina.Caption));
    }
    // A list below another follows its row.
    for (auto& pagina : FLijsten)
        for (auto& lijst : pagina)
            if (!lijst->Details.empty()) {
                // The plain pointer can be kept in the handler because the list itself stays in
                // FLijsten and does not move.
                TLijst* master = lijst.get();
                master->DataSet->AfterScroll = [this, master](TDataSet&) { OpenDetails(*master); };
            }
    // The print: the personalia of the dossier.
    SetMainDataSource(FPersonalia);
}

// Searches by the Naam of the definition, without the "CDS" of the object name. An unknown name
// gives null.
TQumoClientDataSet* TVWOCursistMAGDAKBIForm::Lijst(const QString& naam) const
{
    for (const auto& pagina : FLijsten)
        for (const auto& lijst : pagina)
            if (S(lijst->Def.Naam) == naam)
                return lijst->DataSet;
    return nullptr;
}

// Reads the main tabs, in tab order; the sub-pages of the courses are not among them.
QStringList TVWOCursistMAGDAKBIForm::PaginaTitels() const
{
    QStringList titels;
    for (int i = 0; i < FPaginas->count(); ++i)
        titels << FPaginas->tabText(i);
    return titels;
}

QString TVWOCursistMAGDAKBIForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Comes before asking for the print manager, which may still have to be set up. Without a
    // manager the name of the base class is used as it is.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/registers/reports")) : fileName;
}

// --- the master (step 2)

void TVWOCursistMAGDAKBIForm::DoSetMasterBrowser(TDataSource* master)
{
    // The old master is let go before the new one is looked at, so a null master leaves the screen
    // without watched sources.
    TQumoDBForm::DoSetMasterBrowser(master);
    Ontkoppel();
    if (!master)
        return;
    // Whatever ZetMaster raises reaches the user under one heading: the Message() of the program's
    // own Exception, or else what() read as UTF-8.
    try {
        ZetMaster(master);
    } catch (const std::exception& e) {
        const auto* known = dynamic_cast<const Exception*>(&e);
        Qumoutils::RaiseClientError(S("Fout bij het ophalen van de gegevens van de leerling en/of instelling: \n\r%1")
                                        .arg(known ? known->Message() : QString::fromUtf8(e.what())));
    }
}

// Works out, from the fields it finds, what kind of row the master holds, and sets the field
// names, the environment and the dossier dataset that the other methods rely on.
void TVWOCursistMAGDAKBIForm::ZetMaster(TDataSource* master)
{
    const auto bewogen = [this](TDataEvent event, TField*) {
        if (event == deDataSetScroll || event == deDataSetChange)
            MasterBewogen();
    };
    FMasterWatch.OnEvent = bewogen;
    FISWatch.OnEvent = bewogen;
    FMasterWatch.SetSource(master);
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    // When the master carries IS_ID itself the second watch stays empty; otherwise one move would
    // be reported twice.
    FISIsMaster = instelling == master;
    FISWatch.SetSource(FISIsMaster ? nullptr : instelling);
    // All names are cleared first, because a former master of the other kind would leave its own
    // behind. An empty name is a valid state: MasterWaarde then gives no value.
    FLLIDVeld.clear();
    FRRNrVeld.clear();
    FBisNrVeld.clear();
    FHAIDVeld.clear();
    FMKDTestVeld.clear();
    FMKDProdVeld.clear();
    TDataSet* ds = master->DataSet();
    // Also false without a dataset. The HA_ names are then assumed, no national number field is
    // found and the check at the end raises the error.
    const auto has = [ds](const char* veld) { return ds && ds->FindField(S(veld)) != nullptr; };
    if (has("LL_ID")) {
        FLLIDVeld = S("LL_ID");
        if (has("LL_RIJKSREGISTERNR"))
            FRRNrVeld = S("LL_RIJKSREGISTERNR");
        if (has("LL_BISNUMMER"))
            FBisNrVeld = S("LL_BISNUMMER");
    } else {
        // These names are set without a check, since MasterWaarde copes with a missing field.
        // There is no bis number field in this branch, so GetJobdata has the national number alone
        // to go by.
        FLLIDVeld = S("HA_LEERLING_FK");
        FHAIDVeld = S("HA_ID");
        if (has("HA_RIJKSREGISTERNUMMER"))
            FRRNrVeld = S("HA_RIJKSREGISTERNUMMER");
        FMKDTestVeld = S("HA_MKBIDOSSIERTEST_FK");
        FMKDProdVeld = S("HA_MKBIDOSSIER_FK");
    }
    // Test is the outcome when the data module is not the expected one; production needs an
    // explicit yes from the parameters.
    bool productie = false;
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        productie = dm->GetDBParams().MAGDAToProductionURL();
    // 0 is production and 1 is test. The number goes to the dossier provider and into the job data
    // alike, so that both speak of the same environment.
    FURLLocation = productie ? 0 : 1;
    FCDSMAGDAKBIDossier = IsHVN() ? FCDSDossierHVN : FCDSDossierLL;
    // Both names are empty for a master with LL_ID, which makes MKDID() 0; that variant finds its
    // dossier by LL_ID instead.
    FMKDVeld = FURLLocation == 0 ? FMKDProdVeld : FMKDTestVeld;
    // Records the current row as already handled, so an event without a real move does not reload
    // the screen.
    FSleutel = MasterSleutel();
    // This is about the field, not its value: a row with an empty number passes here and is judged
    // in GetJobdata when a consultation starts.
    if (FRRNrVeld.isEmpty())
        Qumoutils::RaiseClientError(S("Rijksregisternummer niet gevonden."));
}

void TVWOCursistMAGDAKBIForm::Ontkoppel()
{
    FMasterWatch.SetSource(nullptr);
    FISWatch.SetSource(nullptr);
}

// Participant 12 at institution 3 gives "12|3". The bar keeps that apart from 1 and 23, and a
// missing value leaves its side empty.
QString TVWOCursistMAGDAKBIForm::MasterSleutel() const
{
    const QString eigen = MasterWaarde(IsHVN() ? FHAIDVeld : FLLIDVeld).toString();
    return eigen + S("|") + ISWaarde().toString();
}

// An empty name, a closed or empty master, a missing field and a null all give an invalid
// QVariant, which callers turn into 0 or an empty text.
QVariant TVWOCursistMAGDAKBIForm::MasterWaarde(const QString& veld) const
{
    const TDataSet* master = FMasterWatch.DataSet();
    if (veld.isEmpty() || !master || !master->Active() || master->IsEmpty())
        return QVariant();
    const TField* field = master->FindField(veld);
    return field && !field->IsNull() ? field->Value() : QVariant();
}

// Read from its source at each call, so a move of the institution alone also changes the key in
// MasterSleutel.
QVariant TVWOCursistMAGDAKBIForm::ISWaarde() const
{
    const TDataSet* instelling = ISBron() ? ISBron()->DataSet() : nullptr;
    if (!instelling || !instelling->Active() || instelling->IsEmpty())
        return QVariant();
    const TField* field = instelling->FindField(S("IS_ID"));
    return field && !field->IsNull() ? field->Value() : QVariant();
}

// 0 when the row has no dossier.
int TVWOCursistMAGDAKBIForm::MKDID() const
{
    return MasterWaarde(FMKDVeld).toInt();
}

void TVWOCursistMAGDAKBIForm::MasterBewogen()
{
    // Step 7, once per row the master or the institution moves to.
    const QString sleutel = MasterSleutel();
    // A change event also comes without a move, for instance from the Refresh in OpenDossier.
    // Without this comparison that refresh would close the very data being opened.
    if (sleutel == FSleutel || FGesloten)
        return;
    FSleutel = sleutel;
    // Closed at once, so the former participant's data does not stay visible beside the new row.
    SluitAlles();
    // Loading waits for the event loop, outside the dataset's own notification. The screen may
    // have closed by then, hence the second look at FGesloten. Before the first showing nothing is
    // loaded, as showEvent will do that.
    if (FGetoond)
        QTimer::singleShot(0, this, [this] {
            if (!FGesloten)
                ToonPagina();
        });
}

// --- showing (steps 3 and 6)

void TVWOCursistMAGDAKBIForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    // Set before the timer runs, so a second show event cannot queue the first load again.
    FGetoond = true;
    QTimer::singleShot(0, this, [this] {
        RunUserAction([this] { ToonURL(); });
        ToonPagina();
    });
}

// Looks the address up among the "DBPAR" rows by the code of the environment; a code that is not
// found leaves the label empty.
void TVWOCursistMAGDAKBIForm::ToonURL()
{
    const bool productie = FURLLocation == 0;
    FCDSURL->Close();
    FCDSURL->ParamByName(S("P_TYPE"))->SetValue(S("DBPAR"));
    FCDSURL->Open();
    const QString code = productie ? S("MAGDAPROD") : S("MAGDATEST");
    LBURL->setText(FCDSURL->Locate(S("P_CODE"), code) ? FCDSURL->FieldByName(S("P_OMSCHRIJVING"))->AsString()
                                                      : QString());
    LBTestomgeving->setVisible(!productie);
    FCDSURL->Close();
}

QString TVWOCursistMAGDAKBIForm::URL() const
{
    return LBURL->text();
}

void TVWOCursistMAGDAKBIForm::OpenDossier()
{
    // An open dossier is reused when the user changes tabs. To read it afresh it has to be closed
    // first, which SluitAlles does.
    if (FCDSMAGDAKBIDossier->Active())
        return;
    // For this kind the key of the dossier stands in the master row itself, so the row is
    // refreshed before MKDID() reads it.
    if (IsHVN()) {
        // The consultation may have given the HVN row its dossier.
        if (TDataSet* master = FMasterWatch.DataSet(); master && master->Active())
            master->Refresh();
        FCDSMAGDAKBIDossier->ParamByName(S("MKD_ID"))->SetValue(MKDID());
    } else {
        FCDSMAGDAKBIDossier->ParamByName(S("LL_ID"))->SetValue(MasterWaarde(FLLIDVeld).toInt());
    }
    FCDSMAGDAKBIDossier->ParamByName(S("URLLOCATION"))->SetValue(FURLLocation);
    FCDSMAGDAKBIDossier->Open();
}

// Loads the current tab: the dossier if needed, then the lists in the order of their definitions,
// so a master is open before its details ask it for a key. The lists are reopened at each call,
// those on hidden sub-pages included.
void TVWOCursistMAGDAKBIForm::ToonPagina()
{
    const int index = FPaginas->currentIndex();
    if (index < 0)
        return;
    const QString caption = FPaginas->tabText(index);
    try {
        OpenDossier();
        // The exceptions hang on the reply of the last job and not on the dossier. After a
        // consultation DoAfterJob has usually opened it already.
        if (index == PaginaUitzonderingen && !FCDSRepliek->Active()) {
            FCDSRepliek->ParamByName(S("JOBID"))->SetValue(FJobID);
            FCDSRepliek->ParamByName(S("JOBTYPE"))->SetValue(JobMAGDAKBI);
            FCDSRepliek->Open();
        }
        for (auto& lijst : FLijsten[size_t(index)])
            OpenLijst(*lijst);
    } catch (const std::exception& e) {
        const auto* known = dynamic_cast<const Exception*>(&e);
        Qumodlg::MessageDlg(S("Fout bij het tonen van de MAGDA KBI-gegevens (%1): \r\n%2")
                                .arg(caption, known ? known->Message() : QString::fromUtf8(e.what())),
                            mtError, {mbOK});
    }
}

// Finds the key in one of three places (the master list's current row, the reply or the dossier),
// fills in the parameters the definition asks for and opens the dataset again.
void TVWOCursistMAGDAKBIForm::OpenLijst(TLijst& lijst)
{
    TQumoClientDataSet* ds = lijst.DataSet;
    const TLijstDef& def = lijst.Def;
    ds->Close();
    QVariant waarde;
    if (lijst.Master) {
        TDataSet* master = lijst.Master->DataSet;
        // The master is tested before its field is read, as it may be closed or have no rows.
        waarde = master->Active() && !master->IsEmpty() ? master->FieldByName(S(def.MasterVeld))->Value() : QVariant();
    } else if (S(def.Provider) == QLatin1String(cUitzonderingProvider)) {
        waarde = FCDSRepliek->Active() && !FCDSRepliek->IsEmpty() ? FCDSRepliek->FieldByName(S("J_ID"))->Value()
                                                                  : QVariant();
    } else {
        waarde = FCDSMAGDAKBIDossier->IsEmpty() ? QVariant() : FCDSMAGDAKBIDossier->FieldByName(S("MKD_ID"))->Value();
    }
    // -1 goes out in place of a missing key. The list still opens with its columns, and the rows
    // of a former parent do not linger in the grid.
    ds->ParamByName(S(def.Param))->SetValue(waarde.isValid() && !waarde.isNull() ? waarde : QVariant(-1));
    if (def.VastParam)
        ds->ParamByName(S(def.VastParam))->SetValue(def.Vast);
    // The element type alone decides this: -1 marks a list that is not free data.
    if (def.ElementType >= 0) {
        ds->ParamByName(S("MAGDADIENST"))->SetValue(Ordinal(TMAGDADienst::md_GeefDossierKBI));
        ds->ParamByName(S("ELEMENTTYPE"))->SetValue(def.ElementType);
        ds->ParamByName(S("MDATCODE"))->SetValue(S(def.Code));
    }
    // Exceptions and annotations belong to a job, so besides their parent's key they need the
    // number of the last consultation.
    if (S(def.Provider) == QLatin1String(cUitzonderingProvider) || S(def.Provider) == QLatin1String(cAnnotatieProvider)) {
        ds->ParamByName(S("JOBID"))->SetValue(FJobID);
        ds->ParamByName(S("JOBTYPE"))->SetValue(JobMAGDAKBI);
    }
    ds->Open();
}

void TVWOCursistMAGDAKBIForm::OpenDetails(const TLijst& master)
{
    // Sluiten sets this flag before it closes the datasets, so a scroll reported during the
    // closing cannot reopen lists.
    if (FGesloten)
        return;
    RunUserAction([this, &master] {
        for (TLijst* detail : master.Details)
            OpenLijst(*detail);
    });
}

// Closes both variants of the dossier, whichever is in use, so that the next ToonPagina reads
// everything again from the server.
void TVWOCursistMAGDAKBIForm::SluitAlles()
{
    FCDSDossierLL->Close();
    FCDSDossierHVN->Close();
    FCDSRepliek->Close();
    FCDSURL->Close();
    for (auto& pagina : FLijsten)
        for (auto& lijst : pagina)
            lijst->DataSet->Close();
}

// --- the consultation (steps 4 and 5)

QVariant TVWOCursistMAGDAKBIForm::GetJobdata() const
{
    // The national number goes first and the bis number fills in when it is blank; spaces alone
    // count as blank.
    QString insz = MasterWaarde(FRRNrVeld).toString().trimmed();
    if (insz.isEmpty())
        insz = MasterWaarde(FBisNrVeld).toString().trimmed();
    if (insz.isEmpty())
        Qumoutils::RaiseClientError(S("INSZ-nummer van deze leerling niet gevonden."));
    const QVariant ll = MasterWaarde(FLLIDVeld);
    const TDMQumo* dm = DMQumo();
    // The values go by position, so their order has to stay as the job expects it. Participant 12
    // at institution 3 in the test environment gives 3, 12 and 1 after the database and GetUID();
    // a missing institution or participant goes as 0.
    return CreateJobData({dm ? dm->DatabaseName() : QString(), GetUID(), ISWaarde().toInt(),
                          ll.isValid() && !ll.isNull() ? ll.toInt() : 0, FURLLocation,
                          CBMutatiesContext->isChecked(), insz});
}

void TVWOCursistMAGDAKBIForm::RaadpleegKBI()
{
    // One consultation at a time.
    if (FJobThread)
        return;
    // The job data first: a participant without INSZ changes nothing.
    const QVariant data = GetJobdata();
    SluitAlles();
    // The previous job is cleaned up here and not at its end, because the page with exceptions
    // reads its reply until a new consultation starts. -1 means there was none.
    if (FJobID != -1)
        CleanJob(JobMAGDAKBI, FJobID, QVariant());
    FJobID = Serverjobs::GetJobID(*GetConnection());
    // A fresh link for each run. The callback holds its own share of it, so the link outlives the
    // form and can still be asked whether there is a screen to report to.
    FKoppeling = std::make_shared<TKoppeling>();
    FKoppeling->Form = this;
    auto koppeling = FKoppeling;
    FJobThread = new TJobThread(GetConnection(), JobMAGDAKBI, this, [koppeling](const QString& message) {
        if (koppeling->Form)
            koppeling->Form->JobFout(message);
    });
    FJobThread->SetJobID(FJobID);
    FJobThread->SetArgs(data);
    // Queued, so DoAfterJob runs from the event loop of the screen's thread and not in the worker.
    connect(FJobThread, &QThread::finished, this, [this] { DoAfterJob(); }, Qt::QueuedConnection);
    // Reset before the start, so that an error of this run cannot be wiped out.
    FExceptionRaised = false;
    BRaadpleegKBI->setEnabled(false);
    PBVoortgang->setVisible(true);
    FJobThread->start();
}

void TVWOCursistMAGDAKBIForm::JobFout(const QString& message)
{
    // Set before the dialog opens, so DoAfterJob sees the failure even if it runs while the
    // message is still showing. The thread and the button are left to DoAfterJob.
    FExceptionRaised = true;
    PBVoortgang->setVisible(false);
    Qumodlg::MessageDlg(message, mtWarning, {mbOK});
}

// FLaatsteResultaat keeps the bare text, without the words put before it on the label; an empty
// text hides the label.
void TVWOCursistMAGDAKBIForm::ToonResultaat(const QString& tekst)
{
    FLaatsteResultaat = tekst;
    LBLaatsteResultaat->setText(S("Laatste resultaat: ") + tekst);
    LBLaatsteResultaat->setVisible(!tekst.isEmpty());
}

void TVWOCursistMAGDAKBIForm::DoAfterJob()
{
    if (!FJobThread)
        return;
    // The finished signal is sent just before the thread really ends, and destroying a QThread
    // that still runs aborts the program.
    FJobThread->wait();
    // Catches a failure that the worker recorded, whether or not JobFout was called for it.
    if (!FJobThread->ExceptionMsg().isEmpty())
        FExceptionRaised = true;
    delete FJobThread;
    // Null again means that RaadpleegKBI may start the next consultation.
    FJobThread = nullptr;
    FKoppeling.reset();
    PBVoortgang->setVisible(false);
    BRaadpleegKBI->setEnabled(true);
    const auto toonUitzonderingen = [this] {
        {
            // The tab is switched without its signal and the page is loaded explicitly. That way
            // it loads once, and also when this tab was already the current one and no signal
            // would come.
            const QSignalBlocker blocker(FPaginas);
            FPaginas->setCurrentIndex(PaginaUitzonderingen);
        }
        ToonPagina();
    };
    // The message of a failed worker is the task of JobFout, so just the label changes here and no
    // reply is read.
    if (FExceptionRaised) {
        ToonResultaat(Admtypes::MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_Mislukt));
        return;
    }
    int type = -1;
    QString boodschap;
    try {
        // Closed first because a move of the master during the job may have opened the reply on
        // the exceptions page, before the answer was there.
        FCDSRepliek->Close();
        FCDSRepliek->ParamByName(S("JOBID"))->SetValue(FJobID);
        FCDSRepliek->ParamByName(S("JOBTYPE"))->SetValue(JobMAGDAKBI);
        FCDSRepliek->Open();
        // Raised within the try, so a missing reply is shown in the same way as a reply that could
        // not be read.
        if (FCDSRepliek->IsEmpty())
            Qumoutils::RaiseClientError(S("Er werd geen antwoord van de raadpleging gevonden."));
        type = FCDSRepliek->FieldByName(S("J_REPLIEKTYPE"))->AsInteger();
        boodschap = FCDSRepliek->FieldByName(S("J_QUMOBOODSCHAP"))->AsString();
    } catch (const std::exception& e) {
        const auto* known = dynamic_cast<const Exception*>(&e);
        ToonResultaat(Admtypes::MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_Mislukt));
        Qumodlg::QuestionDlg(S(cTitel),
                             S("De raadpleging van het KBI-dossier is mislukt: \r\n%1")
                                 .arg(known ? known->Message() : QString::fromUtf8(e.what())),
                             mtError, {{mrOk, S("OK")}});
        return;
    }
    switch (type) {
    case Ordinal(TMAGDARepliekType::mrt_Geslaagd):
        ToonResultaat(Admtypes::MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_Geslaagd));
        // RaadpleegKBI closed the dossier, so this reads the newly stored one and stays on the
        // user's tab.
        ToonPagina();
        break;
    case Ordinal(TMAGDARepliekType::mrt_GeslaagdMetUitzonderingen):
        ToonResultaat(Admtypes::MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_GeslaagdMetUitzonderingen));
        Qumodlg::QuestionDlg(S(cTitel), S("Het antwoord van de raadpleging bevat uitzonderingen: \r\n%1").arg(boodschap),
                             mtWarning, {{mrOk, S("OK")}});
        toonUitzonderingen();
        break;
    // Any number other than the two successes counts as failed, also one this screen does not
    // know.
    default:
        ToonResultaat(Admtypes::MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_Mislukt));
        Qumodlg::QuestionDlg(S(cTitel), S("De raadpleging van het KBI-dossier is mislukt: \r\n%1").arg(boodschap),
                             mtError, {{mrOk, S("OK")}});
        toonUitzonderingen();
        break;
    }
}

// --- closing (step 8)

bool TVWOCursistMAGDAKBIForm::CanClose()
{
    // The base class may refuse, and closing down cannot be undone here, so it is asked first.
    if (!TQumoDBForm::CanClose())
        return false;
    Sluiten();
    return true;
}

void TVWOCursistMAGDAKBIForm::Sluiten()
{
    if (FGesloten)
        return;
    // Set before anything else: the scroll handlers and the queued timers look at it, and a second
    // call returns above.
    FGesloten = true;
    Ontkoppel();
    SluitAlles();
    if (FJobThread) {
        // The worker finishes alone and its job is cleaned when it ends.
        FKoppeling->Form = nullptr;
        FKoppeling.reset();
        TJobThread* thread = FJobThread;
        FJobThread = nullptr;
        // Drops the connection to DoAfterJob, which belongs to the screen that is going away.
        disconnect(thread, nullptr, this, nullptr);
        // The connection and the number are copied because the cleaning may run after the form is
        // gone and must not touch its members.
        const auto connection = GetConnection();
        const int jobID = FJobID;
        // The job is cleaned after the worker has ended, as it may still be writing its answer. An
        // exception must not escape into the Qt event loop and there is no screen left to show it,
        // so it goes to the log.
        const auto opruimen = [thread, connection, jobID] {
            thread->wait();
            try {
                Serverjobs::CleanJob(*connection, JobMAGDAKBI, jobID, QVariant());
            } catch (const std::exception& e) {
                qWarning("Job %d niet opgeruimd: %s", JobMAGDAKBI, e.what());
            }
            // Not a plain delete, since this code can be running as a slot of the thread object
            // itself.
            thread->deleteLater();
        };
        // The thread object is its own receiver. It lives in the thread that created it, so the
        // cleaning runs there and not in the worker.
        connect(thread, &QThread::finished, thread, opruimen, Qt::QueuedConnection);
        // A worker that ended just now reported to the screen only.
        if (thread->isFinished()) {
            disconnect(thread, &QThread::finished, thread, nullptr);
            opruimen();
        }
        // Skips the cleaning below, which would remove the job while the worker still uses it.
        return;
    }
    RunUserAction([this] { CleanJob(JobMAGDAKBI, FJobID, QVariant()); });
}
