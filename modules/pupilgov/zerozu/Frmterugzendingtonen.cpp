/*
 * Lists the readable return files of an institution's folder, shows a chosen one as plain text and
 * prints it line by line; a separate debug form renders sample submission lines in a tree.
 * Choosing an institution fills the folder field, Ophalen turns that folder into list items, and
 * Toon takes the file name back out of the chosen item and opens a viewer on it. Folder field and
 * list are the shared state: Toon joins the item to the folder that stands in the field at that
 * moment, so Ophalen has to follow a change of folder. The debug form shares nothing with these
 * two.
 */
#include "Frmterugzendingtonen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Aanwezigtelling.h"
#include "Bericht0131.h"
#include "Bericht0140.h"
#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Bericht0251.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Gontelling.h"
#include "Internaat.h"
#include "Medzendingtreeview.h"
#include "Probafw.h"
#include "Zerozuleerlingentelling.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Preparedreport.h"
#include "report/Reportrender.h"
#include "reportview/Reportpreview.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Stands for "no date chosen". It is also the minimum of the date field, and the field shows its
// blank text exactly at that minimum, so the two must stay the same value.
const QDate cGeenDatum(1900, 1, 1);

// Makes a folder ready to have a file name put behind it: "/data/in" becomes "/data/in/", and
// "/data/in/" stays as it is. An empty folder stays empty, because adding a slash would turn it
// into the root; Ophalen and Toon then both work relative to the current directory.
QString MetScheiding(const QString& map)
{
    return map.isEmpty() || map.endsWith(QLatin1Char('/')) ? map : map + QLatin1Char('/');
}

// Strips trailing separators of both kinds, so "/data/in//" gives "/data/in". The parameter is a
// copy, which is why it can be cut in place.
QString ZonderScheiding(QString map)
{
    // The length test keeps the last character, so the root "/" does not shrink to an empty text.
    while (map.size() > 1 && (map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\'))))
        map.chop(1);
    return map;
}

} // namespace

// --- the viewer

TShowZendingDialog::TShowZendingDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Inhoud terugzending"));
    // Non-modal, so the list stays usable and several returns can be open side by side. In
    // exchange each viewer deletes itself on closing, and a pointer to it must not be used after
    // that.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    FMemo = Named<QPlainTextEdit>(S("MZending"), this);
    FMemo->setReadOnly(true);
    // A line of the file stays one row on screen, however long it is; with the fixed-width font,
    // positions in successive lines stay aligned.
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont vast(S("Monospace"));
    // The hint lets Qt look for another typewriter font on a system that has no family called
    // "Monospace".
    vast.setStyleHint(QFont::TypeWriter);
    FMemo->setFont(vast);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo, 1);
    AddButton(S("&Afdrukken"), S("BAfdrukken"), [this] { Afdrukken(); });
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    layout->addWidget(ButtonRow());
    resize(900, 600);
}

TShowZendingDialog::~TShowZendingDialog() = default;

// Replaces the text of the viewer by the content of the file and puts the bare file name in the
// title. The memo is afterwards the only place where the text is kept; Lines and the print read it
// back from there.
void TShowZendingDialog::LoadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet openen.").arg(QDir::toNativeSeparators(fileName)));
    QTextStream in(&file);
    QStringList regels;
    // Reading by line drops the line ends, and the join puts them back only between lines. A file
    // "a\nb\n" therefore becomes "a\nb": two lines, with no empty third one from the closing line
    // end.
    while (!in.atEnd())
        regels << in.readLine();
    FMemo->setPlainText(regels.join(QLatin1Char('\n')));
    setWindowTitle(S("Inhoud van zending ") + QFileInfo(fileName).fileName());
}

QStringList TShowZendingDialog::Lines() const
{
    const QString tekst = FMemo->toPlainText();
    // Splitting an empty text would give a list with one empty string, and so a print with one
    // blank record. The test makes it zero lines.
    return tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
}

// Builds a dataset in memory with one record per line of the memo and has the report layout
// prepared on it. Blank lines between others get a record too, so the print keeps the spacing of
// the file.
TPreparedReport TShowZendingDialog::PrepareAfdruk() const
{
    TDataSet zending;
    zending.FieldDefs().Add(S("Element"), TFieldType::ftMemo);
    zending.CreateDataSet();
    for (const QString& regel : Lines()) {
        zending.Append();
        zending.FieldByName(S("Element"))->SetAsString(regel);
        zending.Post();
    }
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(S(":/pupilgov/reports/Zending.arf"));
    // The renderer gets the address of the local dataset, so Prepare has to run before this method
    // ends. The dataset is declared before the renderer and thus outlives it.
    renderer.SetDataSet(S("Zending"), &zending);
    return renderer.Prepare();
}

void TShowZendingDialog::Afdrukken()
{
    // The report is prepared before the preview opens, so loading another file into the viewer
    // later does not change a preview that is already on screen.
    auto* preview = Named<TReportPreviewForm>(S("ZendingPreview"), PrepareAfdruk(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->show();
}

// --- the list of readable returns

TTerugzendingTonenForm::TTerugzendingTonenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Bekijken terugzending"));
    SetTabCaption(S("Bekijken terugzending"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
    Screenrights::NoRecordChanges(*this);

    FCDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    // Left closed here: InstellingChange opens it for a moment to read the folder of one
    // institution. The list of institutions is opened in InitDataModule.
    FCDSMappen = CreateClientDataSet(S("DSPSelectZerozuMap"), S("CDSMappen"));
    FCDSMappen->SetReadOnly(true);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FEDMap = Named<QLineEdit>(S("EDMap"), this);
    auto* kies = Named<QToolButton>(S("BMap"), this);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this] {
                const QString map = QFileDialog::getExistingDirectory(
                    this, S("Selecteer de map met leesbare terugzendingen"), FEDMap->text());
                // Cancelling the folder dialog gives an empty string; the folder already in the
                // field then stays.
                if (!map.isEmpty())
                    FEDMap->setText(map);
            }));
    FEDRecent = Named<QDateEdit>(S("EDRecenterDan"), this);
    FEDRecent->setDisplayFormat(S("dd/MM/yyyy"));
    FEDRecent->setCalendarPopup(true);
    FEDRecent->setMinimumDate(cGeenDatum);
    // A single blank rather than an empty text, because Qt takes an empty special value text as
    // none and would show 01/01/1900.
    FEDRecent->setSpecialValueText(S(" "));
    FEDRecent->setDate(cGeenDatum);
    FLBBestanden = Named<QListWidget>(S("LBBestanden"), this);
    connect(FLBBestanden, &QListWidget::itemDoubleClicked, this, Guarded([this] { Toon(); }));
    auto* ophalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    connect(ophalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    auto* toon = Named<QPushButton>(S("BToon"), S("&Toon"), this);
    connect(toon, &QPushButton::clicked, this, Guarded([this] { Toon(); }));

    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout();
    // Adds a labelled row to the form. With metKnop the row holds that layout, field and button
    // together, but the buddy remains the field itself, so the shortcut in the label puts the
    // focus there.
    const auto rij = [&](const char* tekst, QWidget* veld, QLayout* metKnop = nullptr) {
        auto* label = new QLabel(S(tekst), this);
        label->setBuddy(veld);
        if (metKnop)
            velden->addRow(label, metKnop);
        else
            velden->addRow(label, veld);
    };
    rij("&Instelling", FLEInstelling);
    auto* map = new QHBoxLayout();
    map->addWidget(FEDMap, 1);
    map->addWidget(kies);
    rij("&Map", FEDMap, map);
    rij("&Recenter dan", FEDRecent);
    layout->addLayout(velden);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(ophalen);
    knoppen->addWidget(toon);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    auto* label = new QLabel(S("Be&standen"), this);
    label->setBuddy(FLBBestanden);
    layout->addWidget(label);
    layout->addWidget(FLBBestanden, 1);
    resize(700, 500);
}

TTerugzendingTonenForm::~TTerugzendingTonenForm() = default;

void TTerugzendingTonenForm::InitDataModule()
{
    // The test makes a repeated call harmless to a list that is already open.
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
}

void TTerugzendingTonenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base class handles the browser first. Without a master the lookup is left alone, so an
    // institution chosen by hand stays.
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// Looks up the folder for readable returns of the chosen institution and puts it in the field,
// replacing whatever was typed there. The list of files is not touched; that is left to Ophalen.
void TTerugzendingTonenForm::InstellingChange()
{
    const int is = int(FLEInstelling->GetLookupID());
    // Closed before the parameters are set, since they take effect at the next Open. SG_ID is the
    // same in all calls here; only IS_ID follows the choice.
    FCDSMappen->Close();
    FCDSMappen->ParamByName(S("IS_ID"))->SetValue(is);
    FCDSMappen->ParamByName(S("SG_ID"))->SetValue(-1);
    FCDSMappen->Open();
    // No record and a blank field both end as an empty string, and both lead to the general folder
    // below. The value is taken into a string before the dataset closes.
    const QString leesbaar =
        FCDSMappen->IsEmpty() ? QString() : FCDSMappen->FieldByName(S("IS_ZEROZURECEIVEL"))->AsString().trimmed();
    FCDSMappen->Close();
    // The general folder loses its trailing separator for display; Ophalen and Toon add one again
    // when they need it. A folder of the institution itself is expanded with the general folder as
    // its base.
    FEDMap->setText(leesbaar.isEmpty() ? ZonderScheiding(Adminprefs::ZerozuMap())
                                       : Qumoutils::ExpandFilenameBaseDir(leesbaar, Adminprefs::ZerozuMap()));
}

// Gives the start of the chosen day, or an invalid moment when the field is blank, which Ophalen
// reads as "no limit".
QDateTime TTerugzendingTonenForm::RecenterDan() const
{
    return FEDRecent->date() <= cGeenDatum ? QDateTime() : FEDRecent->date().startOfDay();
}

// An invalid date blanks the field and so lifts the limit.
void TTerugzendingTonenForm::SetRecenterDan(const QDate& datum)
{
    FEDRecent->setDate(datum.isValid() ? datum : cGeenDatum);
}

// Writes the moment from year down to second with fixed widths, so that sorting the texts also
// sorts by time. Toon depends on the "] " between moment and name; a change of this format has to
// be made there as well.
QString TTerugzendingTonenForm::Item(const QDateTime& moment, const QString& name)
{
    return S("[") + moment.toString(S("yyyy-MM-dd HH:mm:ss")) + S("] ") + name;
}

// Fills the list anew from the folder, without its subfolders. The old items go first, so a folder
// that is empty or does not exist leaves an empty list.
void TTerugzendingTonenForm::Ophalen()
{
    const QString map = MetScheiding(FEDMap->text());
    FLBBestanden->clear();
    const QDateTime vanaf = RecenterDan();
    QStringList items;
    const QFileInfoList bestanden = QDir(map).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : bestanden) {
        // The extension is compared without regard to case, so "A.TXT" is listed too.
        if (!info.fileName().endsWith(S(".txt"), Qt::CaseInsensitive))
            continue;
        const QDateTime moment = info.lastModified();
        // The limit itself counts as recent enough. With 15/03/2024 chosen, a file of 14/03 at
        // 23:59:59 is skipped and one of 15/03 at 00:00:00 is listed.
        if (vanaf.isValid() && moment < vanaf)
            continue;
        items << Item(moment, info.fileName());
    }
    // Oldest first; files of the same second follow by name. This replaces the name order in which
    // the folder was read.
    items.sort();
    FLBBestanden->addItems(items);
}

// Opens the chosen file in a new viewer and returns it, or null when no item is current. The
// viewer deletes itself on closing, so a caller can use the result only while the window is open.
TShowZendingDialog* TTerugzendingTonenForm::Toon()
{
    const QListWidgetItem* item = FLBBestanden->currentItem();
    if (item == nullptr)
        return nullptr;
    const QString tekst = item->text();
    const qsizetype einde = tekst.indexOf(S("] "));
    // In "[2024-03-15 09:30:00] a.txt" the first "] " is at 20, so the name starts at 22.
    // Searching for the first one keeps a name that itself contains "] " whole, as the moment
    // before it has none. A text without the mark is taken as the name in full.
    const QString naam = einde >= 0 ? tekst.mid(einde + 2) : tekst;
    auto* viewer = Named<TShowZendingDialog>(S("ShowZendingDialog"), this);
    viewer->LoadFile(MetScheiding(FEDMap->text()) + naam);
    viewer->show();
    return viewer;
}

// --- the test screen of the submission tree

namespace {

// The tree mediator with the renderings of single lines at hand.
class TTestMediator : public TZendingTreeMediator
{
public:
    using TZendingTreeMediator::TZendingTreeMediator;

    // Gives the test form a way to NewNode, so a sample line gets its node in the same way as in
    // the mediator.
    QTreeWidgetItem* Knoop(QTreeWidgetItem* parent, const QString& tekst, TZendingLijn* line)
    {
        return NewNode(parent, tekst, line);
    }

    using TZendingTreeMediator::AddBOInschrijvingsLijn;
    using TZendingTreeMediator::AddCLausuleringsLijn;
    using TZendingTreeMediator::AddDKOInschrijvingsLijn;
    using TZendingTreeMediator::AddGONLijn;
    using TZendingTreeMediator::AddIdentificatieBegeleiders;
    using TZendingTreeMediator::AddIngEenheidLijn;
    using TZendingTreeMediator::AddInternaatLijn;
    using TZendingTreeMediator::AddKleuterAanwezigLijn;
    using TZendingTreeMediator::AddLeerlingBegeleiders;
    using TZendingTreeMediator::AddLeerlingLijn;
    using TZendingTreeMediator::AddLeerlingStageLijn;
    using TZendingTreeMediator::AddOnderwijsAanhuisLijn;
    using TZendingTreeMediator::AddOorzakenExternenLijn;
    using TZendingTreeMediator::AddOSPInschrijvingsLijn;
    using TZendingTreeMediator::AddOSPStudiebewijsLijn;
    using TZendingTreeMediator::AddSOInschrijvingsLijn;
    using TZendingTreeMediator::AddTellingAanwezigLijn;
    using TZendingTreeMediator::AddVoltijdsEngagementLijn;
};

} // namespace

TTestZerozuTreeViewMediator::TTestZerozuTreeViewMediator(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Debug: Test Zerozu zending Treeview mediator"));
    FTree = Named<QTreeWidget>(S("TVZending"), this);
    FTree->setHeaderHidden(true);
    auto* show = Named<QPushButton>(S("BShow"), S("&Show"), this);
    connect(show, &QPushButton::clicked, this, Guarded([this] { Show(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(show, 0, Qt::AlignLeft);
    layout->addWidget(FTree, 1);
    resize(700, 600);
}

TTestZerozuTreeViewMediator::~TTestZerozuTreeViewMediator() = default;

// Renders a newly made line of each listed type under one root node, without filling in any data
// first. It shows how the mediator copes with lines in their initial state. A new line type needs
// its own pair of lijn and toon here, and a using declaration in TTestMediator if its rendering is
// not yet listed there.
void TTestZerozuTreeViewMediator::Show()
{
    // The order matters on a second press: the nodes were made with pointers to the lines, and the
    // lines with a pointer to the message. So the tree is emptied first, then the lines, and only
    // then is the message replaced.
    FTree->clear();
    FLijnen.clear();
    FZending = std::make_unique<TBasisZending>();
    TTestMediator mediator(this);
    mediator.SetTreeView(FTree);
    mediator.SetZending(FZending.get());
    auto* root = new QTreeWidgetItem(FTree);
    root->setText(0, S("Test bericht"));
    TZerozuZending* zending = FZending.get();
    // Keeps the new line in FLijnen until the next Show and hands it back with its own type, which
    // the rendering methods need; the list alone would not give that type back.
    const auto lijn = [this, zending](auto* nieuw) {
        FLijnen.emplace_back(nieuw);
        Q_UNUSED(zending);
        return nieuw;
    };
    // Makes the node for the line and has it rendered at once, so the lambdas may capture local
    // variables by reference.
    const auto toon = [&](const char* tekst, TZendingLijn* line, const std::function<void(QTreeWidgetItem*)>& render) {
        QTreeWidgetItem* knoop = mediator.Knoop(root, S(tekst), line);
        render(knoop);
    };
    auto* dko = lijn(new TDKOInschrijvingsLijn(zending, nullptr));
    toon("131 - DKO inschrijving", dko, [&](QTreeWidgetItem* k) { mediator.AddDKOInschrijvingsLijn(k, dko); });
    auto* eenheid = lijn(new TIngEenheidLijn(zending, nullptr));
    toon("140 - CVO ingericht eenheid", eenheid, [&](QTreeWidgetItem* k) { mediator.AddIngEenheidLijn(k, eenheid); });
    auto* cvo = lijn(new TOSPInschrijvingsLijn(zending, nullptr));
    toon("142 - CVO inschrijving", cvo, [&](QTreeWidgetItem* k) { mediator.AddOSPInschrijvingsLijn(k, cvo); });
    auto* cvoBewijs = lijn(new TOSPStudiebewijsLijn(zending, nullptr));
    toon("143 - CVO studiebewijs", cvoBewijs,
         [&](QTreeWidgetItem* k) { mediator.AddOSPStudiebewijsLijn(k, cvoBewijs); });
    auto* id = lijn(new TIdentificatieLijn(zending, nullptr));
    toon("211 - Leerling identificatie", id, [&](QTreeWidgetItem* k) { mediator.AddLeerlingLijn(k, id); });
    auto* oorzaken = lijn(new TOorzakenExternenLijn(zending, nullptr));
    toon("230 - Oorzaken/externen lijn", oorzaken,
         [&](QTreeWidgetItem* k) { mediator.AddOorzakenExternenLijn(k, oorzaken); });
    auto* begeleiders = lijn(new TIdBegeleiders(zending, nullptr));
    toon("231 - Identificatie begeleiders lijn", begeleiders,
         [&](QTreeWidgetItem* k) { mediator.AddIdentificatieBegeleiders(k, begeleiders); });
    auto* lpv = lijn(new TIdLeerplichtVerantwoordelijke(zending, nullptr));
    toon("232/233 - identificatie leerplichtverantwoordelijke", lpv,
         [&](QTreeWidgetItem* k) { mediator.AddLeerlingBegeleiders(k, lpv); });
    auto* bo = lijn(new TBOInschrijvingsLijn(zending, nullptr));
    toon("250 - Basisonderwijs inschrijving", bo, [&](QTreeWidgetItem* k) { mediator.AddBOInschrijvingsLijn(k, bo); });
    // Both forms of the 251 line, old and new, are rendered through AddSOInschrijvingsLijn, so a
    // change to that method should be checked against both nodes.
    auto* oudSO = lijn(new TOudeSOInschrijvingsLijn(zending, nullptr));
    toon("251 - Secundair onderwijs inschrijving (versie 1 tot 6)", oudSO,
         [&](QTreeWidgetItem* k) { mediator.AddSOInschrijvingsLijn(k, oudSO); });
    auto* so = lijn(new TSOInschrijvingsLijn(zending, nullptr));
    toon("251 - Secundair onderwijs inschrijving (vanaf versie 7)", so,
         [&](QTreeWidgetItem* k) { mediator.AddSOInschrijvingsLijn(k, so); });
    auto* internaat = lijn(new TInternInschrijvingsLijn(zending, nullptr));
    toon("252 - Internaat telling lijn", internaat,
         [&](QTreeWidgetItem* k) { mediator.AddInternaatLijn(k, internaat); });
    auto* gon = lijn(new TGONTellingLijn(zending, nullptr));
    toon("300 - GON telling lijn", gon, [&](QTreeWidgetItem* k) { mediator.AddGONLijn(k, gon); });
    auto* stage = lijn(new TLeerlingStagesLijn(zending, nullptr));
    toon("330 - leerling stage lijn", stage, [&](QTreeWidgetItem* k) { mediator.AddLeerlingStageLijn(k, stage); });
    auto* kleuter = lijn(new TKleuterAanwezigheidLijn(zending, nullptr));
    toon("350 - Kleuter Aanwezigheden lijn", kleuter,
         [&](QTreeWidgetItem* k) { mediator.AddKleuterAanwezigLijn(k, kleuter); });
    auto* aanwezig = lijn(new TAanwezigLijn(zending, nullptr));
    toon("340 - Aanwezigheden lijn", aanwezig,
         [&](QTreeWidgetItem* k) { mediator.AddTellingAanwezigLijn(k, aanwezig); });
    auto* huis = lijn(new TLeerlingOnderwijsAanhuisLijn(zending, nullptr));
    toon("400 - Onderwijs aan huis lijn", huis, [&](QTreeWidgetItem* k) { mediator.AddOnderwijsAanhuisLijn(k, huis); });
    auto* clausule = lijn(new TLeerlingClausuleringLijn(zending, nullptr));
    toon("410 - Clausulering lijn", clausule, [&](QTreeWidgetItem* k) { mediator.AddCLausuleringsLijn(k, clausule); });
    auto* engagement = lijn(new TVoltijdsEngagementLijn(zending, nullptr));
    toon("500 - Voltijds engagement lijn", engagement,
         [&](QTreeWidgetItem* k) { mediator.AddVoltijdsEngagementLijn(k, engagement); });
    root->setExpanded(true);
}
