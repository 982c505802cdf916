/*
 * Runs a server job of checks for one chosen institution and shows the resulting messages in a
 * coloured, filterable grid. Choosing an institution sets FInstellingID and enables the action;
 * the action runs the job under FJobID, reopens CDSMeldingen for that id and can write XML files.
 * FJobID is -1 until the first run, is then reused by later runs, and is given back when the form
 * closes. The current message row decides which form links are available, so row changes and
 * reopening both lead to UpdateLinks.
 */
#include "Frmbingelcontrole.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Printmanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectISBingel";
constexpr auto cMeldingenProvider = "DSPBingelMeldingen";
constexpr auto cXMLProvider = "DSPBingelXML";
constexpr int cJobBingel = 472;

// OpInstelling is used twice: the constructor gives these links the institution dataset as master,
// and UpdateLinks offers them on institution or class messages. Links without it depend on a pupil
// message.
struct TLink {
    const char* Name;
    const char* FormClass;
    bool OpInstelling;
};
const TLink cLinks[] = {
    {"Instelling", "TISFicheForm", true},
    {"Klas", "TKLFicheForm", true},
    {"Klasgroep", "TKGFicheForm", true},
    {"Vakkenpakket", "TVakkenpakketForm", true},
    {"Leerling fiche", "TLeerlingFicheForm", false},
    {"Inschrijving", "TInUitschrijvingForm", false},
    {"Loopbaan", "TLoopbaanForm", false},
};

// The hourglass for the whole run, also when it fails.
class TWachtCursor
{
public:
    TWachtCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWachtCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TBingelControleForm::TBingelControleForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Bingel controle synchronisatie"));
    SetTabCaption(S("Bingel controle synchronisatie"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    DSSelectIS = CreateDataSource(CDSSelectIS);
    CDSMeldingen = CreateClientDataSet(S(cMeldingenProvider), S("CDSMeldingen"));
    CDSMeldingen->SetReadOnly(true);
    // Every field is hidden first and four are shown again. Hidden fields such as TYPEMELDING and
    // LL_ID must stay in the dataset, because the row colour and UpdateLinks read them by name.
    CDSMeldingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_EXTRALONGTEXT1", "Controle"},
                                  {"TYPECONTROLE", "Type Controle"},
                                  {"J_EXTRALONGTEXT2", "Code / Naam"},
                                  {"J_MEMO", "Melding"},
                                  {"SC_INSTELLINGSNUMMER", "Instelling"},
                                  {"TYPEMELDING", "Type Melding"},
                                  {"J_DATE1", "Werkdatum"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"J_EXTRALONGTEXT1", "TYPECONTROLE", "J_EXTRALONGTEXT2", "J_MEMO"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        // Wide enough to read a message without widening the column.
        dataSet.FieldByName(S("J_MEMO"))->SetDisplayWidth(80);
        dataSet.FieldByName(S("J_EXTRALONGTEXT1"))->SetDisplayWidth(30);
        dataSet.FieldByName(S("J_EXTRALONGTEXT2"))->SetDisplayWidth(20);
    };
    DSMeldingen = CreateDataSource(CDSMeldingen);
    DSMeldingen->OnDataChange = [this](TDataSource&, TField*) { UpdateLinks(); };
    SetMainDataSource(DSMeldingen);
    CDSBingelXML = CreateClientDataSet(S(cXMLProvider), S("CDSBingelXML"));
    CDSBingelXML->SetReadOnly(true);

    for (const TLink& link : cLinks) {
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass));
        if (TQumoFormLink* added = FindFormLink(S(link.Name))) {
            if (link.OpInstelling)
                added->MasterSource = DSSelectIS;
            // Links start unavailable, since no message row exists yet; UpdateLinks switches them
            // on.
            added->Available = false;
        }
    }
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanInsert = [](TQumoDBForm&) { return false; };

    auto* tools = Named<QToolBar>(S("TBBingel"), this);
    ACUitvoeren = new QAction(S("Co&ntroles uitvoeren"), this);
    ACUitvoeren->setObjectName(S("ACUitvoeren"));
    ACUitvoeren->setEnabled(false);
    connect(ACUitvoeren, &QAction::triggered, this, Guarded([this] { ACUitvoerenExecute(); }));
    tools->addAction(ACUitvoeren);

    auto* pagina = Named<QTabWidget>(S("PCControle"), this);
    auto* controle = new QWidget(pagina);
    auto* layout = new QVBoxLayout(controle);
    auto* kop = new QFormLayout;
    LEInstelling = new TQumoLookupEdit(controle);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = Guarded([this] { InstellingChanged(); });
    kop->addRow(S("In&stelling"), LEInstelling);
    CBFilter = new QComboBox(controle);
    CBFilter->setObjectName(S("CBFilter"));
    // The position of an item is the value sent as the FILTER parameter, for example 2 for
    // "Oranje". Inserting or reordering items changes what is asked of the server. Filling the box
    // before the connect keeps its jump from -1 to 0 away from FilterChanged.
    CBFilter->addItems({S("Alle meldingen"), S("Rood (instellingsblokkerende fout)"),
                        S("Oranje (leerlingblokkerende fout)"), S("Geel (informatieve melding)"),
                        S("Groen (controle is ok)")});
    connect(CBFilter, &QComboBox::currentIndexChanged, this,
            [this](int index) { RunUserAction([this, index] { FilterChanged(index); }); });
    kop->addRow(S("Filter resultaten"), CBFilter);
    CBXML = new QCheckBox(S("XML wegschrijven in client map"), controle);
    CBXML->setObjectName(S("CBXML"));
    kop->addRow(QString(), CBXML);
    LSync = new QLabel(controle);
    LSync->setObjectName(S("LSync"));
    kop->addRow(QString(), LSync);
    layout->addLayout(kop);
    auto* overzicht = new QGroupBox(S("&Overzicht van controles"), controle);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    GMeldingen = new TQumoDBgrid(overzicht);
    GMeldingen->setObjectName(S("GMeldingen"));
    GMeldingen->SetDataSource(DSMeldingen);
    GMeldingen->SetOnGetRowColor([](const TGridRow& row) { return KleurVanMelding(row.AsString(S("TYPEMELDING"))); });
    overzichtLayout->addWidget(GMeldingen);
    layout->addWidget(overzicht, 1);
    pagina->addTab(controle, S("&Controle"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(tools);
    main->addWidget(pagina, 1);
}

TBingelControleForm::~TBingelControleForm() = default;

// Matches the trimmed text exactly and in lower case. Any other text, including an empty one,
// gives an invalid QColor, meaning no colour of its own.
QColor TBingelControleForm::KleurVanMelding(const QString& typeMelding)
{
    const QString melding = typeMelding.trimmed();
    if (melding == S("groen"))
        return QColor(0, 255, 0);
    if (melding == S("geel"))
        return QColor(255, 255, 0);
    if (melding == S("oranje"))
        return QColor(255, 165, 0);
    if (melding == S("rood"))
        return QColor(255, 99, 71);
    return QColor();
}

void TBingelControleForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Only the first user may have the files written.
    auto* dm = DMQumo();
    CBXML->setVisible(dm && dm->GetUserID() == 0);
    // isVisibleTo is used because isVisible would still be false while the form itself is not
    // shown. Unchecking a hidden box keeps an old tick from surviving.
    if (!CBXML->isVisibleTo(this))
        CBXML->setChecked(false);
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
    Adminprefs::InitInstellingLookup(LEInstelling, master);
    // Called directly so that the label, FInstellingID and the action are right even if the lookup
    // reported no change.
    InstellingChanged();
}

void TBingelControleForm::InstellingChanged()
{
    FInstellingID = int(LEInstelling->GetLookupID());
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
    QString moment;
    // Locate also moves the cursor of CDSSelectIS, the master of the institution links, so those
    // follow the choice. With a negative id the search is skipped and the cursor stays where it
    // was.
    if (FInstellingID >= 0 && CDSSelectIS->Locate(S("IS_ID"), QVariant(FInstellingID))) {
        TField* sync = CDSSelectIS->FieldByName(S("IS_LAATSTGELUKTEBINGELSYNC"));
        if (!sync->IsNull())
            moment = sync->DisplayText();
    }
    LSync->setText(S("Laatst gelukte synchronisatie voor deze instelling : ")
                   + (moment.isEmpty() ? S("geen") : moment));
    ACUitvoeren->setEnabled(FInstellingID >= 0);
}

// The order matters: get or clean the job id, execute, open the messages, then write files. The
// first run finds FJobID at -1 and fetches an id; a second run cleans that same id before
// executing again. Since the messages open first, a failure while writing files comes after they
// are loaded.
void TBingelControleForm::ACUitvoerenExecute()
{
    if (FInstellingID < 0)
        return;
    TWachtCursor wacht;
    // Only the first user may ask for the files; others always send false.
    const bool xml = CBXML->isVisibleTo(this) && CBXML->isChecked();
    // The values are passed by position, so their order must stay as the server job expects it.
    const QVariant data = CreateJobData({QString(), FInstellingID, true, xml});
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobBingel, FJobID, QVariant());
    ExecuteJob(cJobBingel, FJobID, data);
    OpenMeldingen();
    if (xml)
        SchrijfXML();
}

// Closing first makes the new job id and filter count, as the parameters are filled in before the
// query opens again.
void TBingelControleForm::OpenMeldingen()
{
    CDSMeldingen->Close();
    CDSMeldingen->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    CDSMeldingen->ParamByName(S("FILTER"))->SetAsInteger(FFilter);
    CDSMeldingen->Open();
    UpdateLinks();
}

// Record type 1 goes to Instellingen.xml and type 2 to Identificaties.xml; other types are
// skipped. Truncate replaces a file from a former run, and a second row of the same type would
// replace the first.
void TBingelControleForm::SchrijfXML()
{
    // The files go to the user's export folder, never beside the program.
    const QString map = Printmanager::PrintManager()->ExportDir();
    CDSBingelXML->Close();
    CDSBingelXML->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    CDSBingelXML->Open();
    try {
        for (CDSBingelXML->First(); !CDSBingelXML->Eof(); CDSBingelXML->Next()) {
            const int soort = CDSBingelXML->FieldByName(S("J_TYPERECORD"))->AsInteger();
            const QString naam = soort == 1 ? S("Instellingen.xml") : soort == 2 ? S("Identificaties.xml") : QString();
            if (naam.isEmpty())
                continue;
            QDir().mkpath(map);
            QFile file(QDir(map).filePath(naam));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error(S("Kan het bestand %1 niet aanmaken").arg(file.fileName()).toStdString());
            // Written as raw bytes, so no text conversion changes the XML's encoding.
            file.write(CDSBingelXML->FieldByName(S("J_MEMO"))->AsBytes());
        }
    } catch (...) {
        // Closes the dataset on failure too, then passes the error on to the caller.
        CDSBingelXML->Close();
        throw;
    }
    CDSBingelXML->Close();
}

// Before the first run the choice is only remembered, and that run uses it. Afterwards the same
// job's messages are queried again without repeating the checks.
void TBingelControleForm::FilterChanged(int index)
{
    FFilter = index;
    if (FJobID != -1)
        OpenMeldingen();
}

// With TYPECONTROLE "Klas", the links Klas, Klasgroep and Vakkenpakket open up; with "Instelling",
// just that one. "Leerling" with LL_ID 57 enables the three pupil links, but with -1 none. A
// closed or empty dataset leaves controle empty, so every link goes off.
void TBingelControleForm::UpdateLinks()
{
    QString controle;
    int leerling = -1;
    if (CDSMeldingen->Active() && !CDSMeldingen->IsEmpty()) {
        controle = CDSMeldingen->FieldByName(S("TYPECONTROLE"))->AsString().trimmed();
        leerling = CDSMeldingen->FieldByName(S("LL_ID"))->AsInteger();
    }
    for (const TLink& link : cLinks) {
        TQumoFormLink* formLink = FindFormLink(S(link.Name));
        if (!formLink)
            continue;
        const QString naam = S(link.Name);
        bool aan = false;
        if (naam == S("Instelling"))
            aan = controle == S("Instelling");
        else if (link.OpInstelling)
            aan = controle == S("Klas");
        else
            aan = controle == S("Leerling") && leerling != -1;
        formLink->Available = aan;
    }
}

void TBingelControleForm::closeEvent(QCloseEvent* event)
{
    if (FJobID != -1) {
        const int jobID = FJobID;
        // Reset before the cleaning, so a second close event does not clean the same id again and
        // a later run would fetch a new one.
        FJobID = -1;
        RunUserAction([this, jobID] { CleanJob(cJobBingel, jobID, QVariant()); });
    }
    TQumoDBForm::closeEvent(event);
}
