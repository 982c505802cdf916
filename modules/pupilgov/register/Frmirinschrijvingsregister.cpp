/*
 * Shows the capacities of one institution and school year as a tree, with the register of the
 * chosen capacity on a second page. The master row supplies the two ids; when they change,
 * NeemMaster stores them and OpenAlles reopens the datasets and has BouwBoom rebuild the tree. The
 * tree's current node decides which capacity the actions and the printing work on, and selecting a
 * node moves the capacities dataset to the same row. Several helpers read that dataset's current
 * row, so code that walks it must put it back or reload. Rebuilding registers and changing staying
 * pupils run as server jobs, after which everything is loaded again.
 */
#include "Frmirinschrijvingsregister.h"

#include "Screenrights.h"
#include "Dlgwijzigzittenden.h"
#include "Frmirleerlingfiche.h"
#include "Iromschrijving.h"
#include "Irtypes.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QQueue>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Irtypes;

namespace {

constexpr auto cRegisterblad = "Registerblad";
constexpr auto cFicheLink = "Leerling fiche";
constexpr int cJobHermaakRegisters = 359;
constexpr int cJobWijzigZittenden = 373;
constexpr int cHermaakSeconden = 15;
// The tree stores each node's IRC_ID under this role; it is the link from a node back to its
// dataset row.
constexpr int cIDRole = Qt::UserRole;
constexpr int cTekstRole = Qt::UserRole + 1;

// An absent field and a null field both come back as a null QVariant, so callers need no check on
// the field itself but cannot tell the two apart.
QVariant Waarde(const TDataSet& ds, const char* veld)
{
    const TField* field = ds.FindField(S(veld));
    return field == nullptr || field->IsNull() ? QVariant() : field->Value();
}

// Null or absent reads as 0. That suits flags and ids, where 0 means nothing is set, but where
// null has its own meaning Waarde has to be used, as in TellingVanRij.
int Getal(const TDataSet& ds, const char* veld)
{
    const QVariant v = Waarde(ds, veld);
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

TIRInschrijvingsregisterForm::TIRInschrijvingsregisterForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FMasterWatch(std::make_unique<TDataSourceWatch>())
{
    SetCaption(S("LL Inschrijvingsregister Register per capaciteit"));
    SetTabCaption(S("Registers per capaciteit"));
    SetGroup(S("Inschrijvingsregister"));
    SetDefaultBrowserForm(S("TIRBrowseRegistersForm"));
    AddReportDef(S(cRegisterblad), S("IRRegister.arf"), true);
    AddReportDef(S("Registerblad alternatief"), S("IRregisterAlt.arf"));
    Screenrights::NoRecordChanges(*this);

    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSCapaciteiten = CreateClientDataSet(S("DSPIRCapaciteiten"), S("CDSCapaciteiten"));
    FCDSCapaciteiten->SetIDField(S("IRC_ID"));
    FCDSCapaciteiten->AddCalcField(S("IRC_AANTALVRIJ"), TFieldType::ftInteger);
    FCDSCapaciteiten->AddCalcField(S("IRC_AANTALINDVRIJ"), TFieldType::ftInteger);
    FCDSCapaciteiten->AddCalcField(S("IRC_AANTALNIETINDVRIJ"), TFieldType::ftInteger);
    FCDSCapaciteiten->AddCalcField(S("IRC_Omschrijving"), TFieldType::ftString, 150);
    FCDSCapaciteiten->OnCalcFields = [this](TDataSet& ds) {
        const int id = Getal(ds, "IRC_ID");
        // While the screen changes staying pupils itself the counts stay
        // those of before the change.
        if (!FUpdating || !FVrij.contains(id)) {
            const Irregister::TTelling t{Waarde(ds, "IRC_AANTAL"),         Waarde(ds, "IRC_AANTALINDICATOR"),
                                         Waarde(ds, "IRC_AANTALZITTEND"),  Waarde(ds, "IRC_AANTALZITTENDINDICATOR"),
                                         Waarde(ds, "IRC_AANTALINGESCHREVEN"), Waarde(ds, "IRC_AANTALINGESCHREVENIND")};
            FVrij.insert(id, {t.AantalVrij(), t.AantalIndVrij(), t.AantalNietIndVrij()});
        }
        // FVrij holds the three free counts per IRC_ID. Outside an update they are computed anew
        // and overwritten at each calculation; while FUpdating is set, only an id that has no
        // entry yet is computed.
        const auto [vrij, indVrij, nietIndVrij] = FVrij.value(id);
        ds.FieldByName(S("IRC_AANTALVRIJ"))->SetAsInteger(vrij);
        ds.FieldByName(S("IRC_AANTALINDVRIJ"))->SetAsInteger(indVrij);
        ds.FieldByName(S("IRC_AANTALNIETINDVRIJ"))->SetAsInteger(nietIndVrij);
    };
    FCDSCapaciteiten->SetReadOnly(true);
    FCDSVeranderingen = CreateClientDataSet(S("DSPIRCapaciteitsverandering"), S("CDSVeranderingen"));
    FCDSVeranderingen->SetReadOnly(true);
    FCDSPeriodes = CreateClientDataSet(S("DSPIRVoorrangsperiodes"), S("CDSPeriodes"));
    FCDSPeriodes->SetReadOnly(true);
    FOmschrijvingen = std::make_unique<TIROmschrijvingen>(
        [this](const QString& provider, const QString& name) { return CreateClientDataSet(provider, name); });

    FCDSRegister = CreateClientDataSet(S("DSPInschrijvingsregister"), S("CDSRegister"));
    FCDSRegister->SetReadOnly(true);
    FCDSRegister->AddCalcField(S("IRI_VoorrangsGroepText"), TFieldType::ftString, 50);
    FCDSRegister->OnCalcFields = [](TDataSet& ds) {
        const QVariant groep = Waarde(ds, "IRI_VOORRANGSGROEP");
        ds.FieldByName(S("IRI_VoorrangsGroepText"))
            ->SetAsString(groep.isNull() ? QString() : StringVoorrangsgroep(MaskType(groep.toInt())));
    };
    FCDSRegister->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRN_VOLGNUMMER", "Volgnummer"},
                           {"IRI_INSCHRIJVINGSTIJDSTIP", "Tijdstip inschrijving"},
                           {"IRI_AANMELDINGSNUMMER", "Aanmeldingsnummer"},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"IRI_VoorrangsGroepText", "Voorrangsgroep"},
                           {"IRS_Tijdstip", "Tijdstip status"},
                           {"IRS_StatusOmschrijving", "Status"}});
    };
    FDSRegister = CreateDataSource(FCDSRegister);
    TDataSource* capaciteiten = CreateDataSource(FCDSCapaciteiten);
    SetMainDataSource(capaciteiten);
    AddFormLink(S(cFicheLink), S(cFicheLink), S("TIRLeerlingFicheForm"));
    // The pupil card follows the selected register row, not the capacity, although the capacities
    // are the form's main data source.
    FindFormLink(S(cFicheLink))->MasterSource = FDSRegister;
    SetDefaultLink(S(cFicheLink));

    // Reacts only when the master's institution or school year differs from the pair on screen.
    // Moving between master rows with the same pair therefore keeps the tree, the selection and an
    // open register as they are.
    FMasterWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event != deDataSetScroll && event != deDataSetChange)
            return;
        const TDataSet* master = FMasterWatch->DataSet();
        if (master == nullptr || !master->Active())
            return;
        const int is = Getal(*master, "IS_ID");
        const int sj = Getal(*master, "SJ_ID");
        if (is != FIS_ID || sj != FSJ_ID)
            RunUserAction([this] { NeemMaster(); });
    };

    // the actions
    const auto actie = [this](const char* name, const char* caption,
                              void (TIRInschrijvingsregisterForm::*slot)()) {
        auto* a = Named<QAction>(S(name), S(caption), this);
        connect(a, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
        addAction(a);
        return a;
    };
    FAOphalen = actie("AOphalen", "Ophalen", &TIRInschrijvingsregisterForm::Ophalen);
    FAHermaak = actie("AHermaakRegisters", "(her)maak registers", &TIRInschrijvingsregisterForm::HermaakRegisters);
    FAWijzig = actie("AWijzigZittenden", "Wijzig aantal zittende LL", &TIRInschrijvingsregisterForm::WijzigZittenden);
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this] { HermaakTick(); });

    // page "Capaciteiten"
    FPages = Named<QTabWidget>(S("PCPages"), this);
    auto* capPage = new QWidget(FPages);
    FLSchooljaar = Named<QLabel>(S("LSchooljaar"), capPage);
    FTree = Named<QTreeWidget>(S("TVCapaciteiten"), capPage);
    FTree->setColumnCount(5);
    // Not a dataset: the tree's columns are the parts of each node's text.
    FTree->setHeaderLabels({S("Capaciteit"), S("Aantal"), S("Aantal vrij"), S("# ind vrij"), S("# n ind vrij")});
    FTree->header()->setStretchLastSection(false);
    FTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FTree->header()->setMinimumSectionSize(100);
    // Column 0 takes the width that is left; the four number columns start at 80 pixels and can be
    // dragged by the user.
    for (int kolom = 1; kolom < 5; ++kolom) {
        FTree->header()->setSectionResizeMode(kolom, QHeaderView::Interactive);
        FTree->setColumnWidth(kolom, 80);
    }
    // Keeps the capacities dataset on the row of the selected node. During a reload
    // FSettingCapaciteiten holds this back, because the loading code moves the cursor itself; the
    // actions are brought up to date either way.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !FSettingCapaciteiten)
            FCDSCapaciteiten->LocateID(item->data(0, cIDRole).toInt());
        UpdateActies();
    });
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] { RunUserAction([this] { Ophalen(); }); });
    auto* tools = new QToolBar(capPage);
    tools->addAction(FAOphalen);
    tools->addAction(FAHermaak);
    tools->addAction(FAWijzig);
    auto* cl = new QVBoxLayout(capPage);
    cl->addWidget(FLSchooljaar);
    cl->addWidget(tools);
    cl->addWidget(FTree, 1);

    // page "Register"
    auto* regPage = new QWidget(FPages);
    FLPad = Named<QLabel>(S("LPad"), regPage);
    FGRRegister = Named<TQumoDBgrid>(S("GRRegister"), regPage);
    FGRRegister->SetDataSource(FDSRegister);
    FGRRegister->OnDblClick = Guarded([this] { OpenFormLink(S(cFicheLink)); });
    auto* rl = new QVBoxLayout(regPage);
    rl->addWidget(FLPad);
    rl->addWidget(FGRRegister, 1);
    FPages->addTab(capPage, S("Capaciteiten"));
    FPages->addTab(regPage, S("Register"));

    auto* layout = new QVBoxLayout(this);
    auto* recordTools = new QToolBar(this);
    recordTools->addActions(RecordActions());
    layout->addWidget(recordTools);
    layout->addWidget(FPages, 1);
    resize(900, 600);
    UpdateActies();
}

TIRInschrijvingsregisterForm::~TIRInschrijvingsregisterForm() = default;

void TIRInschrijvingsregisterForm::InitDataModule()
{
    // The school years must be open before NeemMaster, which looks up the year's code in them for
    // the label.
    FCDSSchooljaren->Open();
    NeemMaster();
}

void TIRInschrijvingsregisterForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMasterWatch->SetSource(master ? FindDataSourceWithField(master, S("SJ_ID")) : nullptr);
    // A master can be set before InitDataModule has run. The school years are then still closed
    // and the load is left to InitDataModule; with a later change of master it happens here.
    if (FCDSSchooljaren->Active())
        NeemMaster();
}

void TIRInschrijvingsregisterForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // Only the pupil card needs the institution and school year handed over; other linked forms
    // get just the base class handling.
    if (auto* fiche = dynamic_cast<TIRLeerlingFicheForm*>(&form)) {
        fiche->SetISID(FIS_ID);
        fiche->SetSJID(FSJ_ID);
    }
}

// --- the master row

void TIRInschrijvingsregisterForm::NeemMaster()
{
    // The pupil card of the previous register goes with it.
    for (TQumoForm* kind : findChildren<TQumoForm*>())
        if (kind != this && dynamic_cast<TIRLeerlingFicheForm*>(kind))
            kind->close();
    // The open register belongs to a capacity of the previous institution or year, so it is closed
    // before the new ids are taken.
    FCDSRegister->Close();
    const TDataSet* master = FMasterWatch->DataSet();
    const bool metRij = master != nullptr && master->Active() && !master->IsEmpty();
    // An id of -1 stands for no usable master row. Getal gives 0 for a null id, which the next
    // steps turn into -1 too, so later code only has to test for an id above 0.
    FIS_ID = metRij ? Getal(*master, "IS_ID") : -1;
    FSJ_ID = metRij ? Getal(*master, "SJ_ID") : -1;
    if (FIS_ID == 0)
        FIS_ID = -1;
    if (FSJ_ID == 0)
        FSJ_ID = -1;
    // The lowest bit of IS_FLAGS marks a campus; OpenAlles passes it on to the descriptions.
    FCampus = metRij && (Getal(*master, "IS_FLAGS") & 1) != 0;
    FISCode = metRij ? Waarde(*master, "IS_CODE").toString() : QString();
    FISNaam = metRij ? Waarde(*master, "IS_NAAMGEBRUIKER").toString() : QString();
    const QString code = FSJ_ID > 0 ? FCDSSchooljaren->Lookup(S("SJ_ID"), FSJ_ID, S("SJ_CODE")).toString() : QString();
    // A code that is empty or not a number gives 0 and leaves the label blank. Code "2023" gives
    // "Schooljaar 2023-2024".
    const int jaar = code.trimmed().toInt();
    FLSchooljaar->setText(jaar > 0 ? S("Schooljaar %1-%2").arg(jaar).arg(jaar + 1) : QString());
    // Set for the whole reload, so that selection changes in the tree do not move the dataset
    // while it is being reopened and walked. The scope guard clears it when an open fails as well.
    FSettingCapaciteiten = true;
    const auto klaar = qScopeGuard([this] { FSettingCapaciteiten = false; });
    OpenAlles();
}

void TIRInschrijvingsregisterForm::OpenAlles()
{
    // Closes the dataset first, so that without a valid institution or year it stays closed and
    // empty instead of showing the rows of the previous pair. The code after it therefore has to
    // test Active().
    const auto open = [this](TQumoClientDataSet* ds, bool metJaar) {
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
        if (metJaar)
            ds->ParamByName(S("SJ_ID"))->SetValue(FSJ_ID);
        if (FIS_ID > 0 && (!metJaar || FSJ_ID > 0))
            ds->Open();
    };
    // The descriptions come before the capacities because BouwBoom asks for one for every node it
    // makes.
    FOmschrijvingen->SetInstelling(FISCode, FISNaam, FCampus);
    FOmschrijvingen->Open(FIS_ID);
    // Drops the free counts of the previous load before the capacities open and the calculated
    // fields fill the cache again.
    FVrij.clear();
    open(FCDSCapaciteiten, true);
    open(FCDSVeranderingen, true);
    open(FCDSPeriodes, true);
    BerekenEersteInschrijving();
    if (FCDSCapaciteiten->Active())
        FCDSCapaciteiten->SetDisplayLabels({{"IRC_AANTAL", "Aantal"},
                                            {"IRC_AANTALVRIJ", "Aantal vrij"},
                                            {"IRC_AANTALINDVRIJ", "# ind vrij"},
                                            {"IRC_AANTALNIETINDVRIJ", "# n ind vrij"},
                                            {"IRC_Omschrijving", "Capaciteit"}});
    BouwBoom();
}

// Finds the earliest IRP_VAN among the priority periods: with starts on 15 March and 1 February it
// is 1 February. The date stays invalid when the dataset is closed or no row has a valid start.
// WijzigZittenden passes it to the plan, so it has to be computed after each reopening of the
// periods.
void TIRInschrijvingsregisterForm::BerekenEersteInschrijving()
{
    FEersteInschrijving = QDate();
    if (!FCDSPeriodes->Active())
        return;
    for (FCDSPeriodes->First(); !FCDSPeriodes->Eof(); FCDSPeriodes->Next()) {
        const QDate van = FCDSPeriodes->FieldByName(S("IRP_VAN"))->AsDate();
        if (van.isValid() && (!FEersteInschrijving.isValid() || van < FEersteInschrijving))
            FEersteInschrijving = van;
    }
}

// --- the tree

QString TIRInschrijvingsregisterForm::OmschrijvingVanRij() const
{
    // Describes the row the dataset stands on, so the caller must have located the capacity first.
    return FOmschrijvingen->Van(*FCDSCapaciteiten);
}

Irregister::TTelling TIRInschrijvingsregisterForm::TellingVanRij() const
{
    const TDataSet& ds = *FCDSCapaciteiten;
    // The values are passed by position, in the same order as in OnCalcFields, so a change to
    // TTelling touches both places. They stay variants so that a null count is not turned into 0
    // on the way.
    return {Waarde(ds, "IRC_AANTAL"),         Waarde(ds, "IRC_AANTALINDICATOR"),
            Waarde(ds, "IRC_AANTALZITTEND"),  Waarde(ds, "IRC_AANTALZITTENDINDICATOR"),
            Waarde(ds, "IRC_AANTALINGESCHREVEN"), Waarde(ds, "IRC_AANTALINGESCHREVENIND")};
}

// Builds the node text as five parts split by semicolons, one per tree column; each branch must
// end up with exactly four semicolons. A pure grouping "A" gives "A;;;;". With 20 places and no
// indicator places it is "A;20;free;;", and with indicator places "A;20;;free ind;free not ind",
// which leaves the general free column blank.
QString TIRInschrijvingsregisterForm::NodeTekstVanRij() const
{
    QString tekst = OmschrijvingVanRij() + S(";");
    const int flags = Getal(*FCDSCapaciteiten, "IRC_FLAGS");
    if ((flags & (FlagRegister | FlagVolzet)) == 0)
        return tekst + S(";;;");
    tekst += QString::number(Getal(*FCDSCapaciteiten, "IRC_AANTAL")) + S(";");
    if (TellingVanRij().HeeftIndicatorPlaatsen())
        return tekst + S(";") + Irregister::VrijTekst(Getal(*FCDSCapaciteiten, "IRC_AANTALINDVRIJ")) + S(";")
               + Irregister::VrijTekst(Getal(*FCDSCapaciteiten, "IRC_AANTALNIETINDVRIJ"));
    return tekst + Irregister::VrijTekst(Getal(*FCDSCapaciteiten, "IRC_AANTALVRIJ")) + S(";;");
}

void TIRInschrijvingsregisterForm::BouwBoom()
{
    // The earlier value is put back instead of false, because NeemMaster and HermaakRegisters have
    // already set the flag and still need it after this call.
    const bool wasSetting = FSettingCapaciteiten;
    FSettingCapaciteiten = true;
    const auto klaar = qScopeGuard([this, wasSetting] { FSettingCapaciteiten = wasSetting; });
    {
        // Clearing the tree would otherwise report current item changes while the old nodes are
        // being destroyed.
        const QSignalBlocker stil(FTree);
        FTree->clear();
    }
    // The node pointers died with the clear, so the index must be emptied before anything looks a
    // node up.
    FNodes.clear();
    if (!FCDSCapaciteiten->Active()) {
        UpdateActies();
        return;
    }
    // The ids and parents are copied first, because LocateID below moves the cursor and would
    // disturb a walk over the dataset itself.
    struct TRij
    {
        int ID;
        QVariant Ouder;
    };
    QList<TRij> rijen;
    for (FCDSCapaciteiten->First(); !FCDSCapaciteiten->Eof(); FCDSCapaciteiten->Next())
        rijen.append({Getal(*FCDSCapaciteiten, "IRC_ID"), Waarde(*FCDSCapaciteiten, "IRC_BOVENLIGGEND_FK")});
    // Works level by level, so a parent node exists before its children are made. With rows 1 (no
    // parent), 2 (under 1) and 3 (under 2) the queue holds 1, then 2, then 3. A row that cannot be
    // reached from a row without a parent gets no node.
    QQueue<std::pair<int, QTreeWidgetItem*>> wachtrij;
    for (const TRij& r : std::as_const(rijen))
        if (r.Ouder.isNull())
            wachtrij.enqueue({r.ID, nullptr});
    const QSignalBlocker stil(FTree);
    while (!wachtrij.isEmpty()) {
        const auto [id, ouder] = wachtrij.dequeue();
        // Each id gets one node at most. LocateID also puts the dataset on the row that
        // NodeTekstVanRij reads next.
        if (FNodes.contains(id) || !FCDSCapaciteiten->LocateID(id))
            continue;
        auto* node = ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(FTree);
        const QString tekst = NodeTekstVanRij();
        node->setData(0, cIDRole, id);
        node->setData(0, cTekstRole, tekst);
        const QStringList kolommen = tekst.split(QLatin1Char(';'));
        for (int i = 0; i < kolommen.size() && i < 5; ++i)
            node->setText(i, kolommen.at(i));
        FNodes.insert(id, node);
        for (const TRij& r : std::as_const(rijen))
            if (!r.Ouder.isNull() && r.Ouder.toInt() == id)
                wachtrij.enqueue({r.ID, node});
        if (ouder)
            ouder->setExpanded(true);
    }
    if (FTree->topLevelItemCount() > 0) {
        // Signals are still blocked here, so selecting the first node does not move the dataset;
        // the row has to be located by hand, and the actions are updated separately at the end.
        FTree->setCurrentItem(FTree->topLevelItem(0));
        FCDSCapaciteiten->LocateID(FTree->topLevelItem(0)->data(0, cIDRole).toInt());
    }
    UpdateActies();
}

// An id without a node leaves the selection as it was. The dataset follows through the tree's
// currentItemChanged, unless FSettingCapaciteiten is set.
void TIRInschrijvingsregisterForm::SelecteerCapaciteit(int id)
{
    if (QTreeWidgetItem* node = FNodes.value(id))
        FTree->setCurrentItem(node);
}

// Reads the id from the tree and not from the dataset, whose cursor may be elsewhere during a
// walk; -1 when no node is selected.
int TIRInschrijvingsregisterForm::HuidigID() const
{
    const QTreeWidgetItem* node = FTree->currentItem();
    return node ? node->data(0, cIDRole).toInt() : -1;
}

// Gives the path from the top level down to the selected node, one line per level, each indented
// six spaces deeper. A line with staying pupils ends like "  12 zittenden, 5 indicator en 7 niet
// indicator", where 7 is 12 - 5; the split appears only with indicator places, and pure groupings
// get no numbers.
QString TIRInschrijvingsregisterForm::PadTekst(bool metZittenden) const
{
    QTreeWidgetItem* node = FTree->currentItem();
    if (node == nullptr)
        return QString();
    QList<QTreeWidgetItem*> pad;
    for (QTreeWidgetItem* n = node; n; n = n->parent())
        pad.prepend(n);
    // Reading the counts moves the dataset along the path, so its row is remembered here and
    // located again before returning.
    const int huidig = Getal(*FCDSCapaciteiten, "IRC_ID");
    QStringList regels;
    for (int diepte = 0; diepte < pad.size(); ++diepte) {
        QString regel = QString(diepte * 6, QLatin1Char(' ')) + pad.at(diepte)->text(0);
        if (metZittenden && FCDSCapaciteiten->LocateID(pad.at(diepte)->data(0, cIDRole).toInt())) {
            const int flags = Getal(*FCDSCapaciteiten, "IRC_FLAGS");
            if ((flags & (FlagRegister | FlagVolzet)) != 0) {
                const int zittend = Getal(*FCDSCapaciteiten, "IRC_AANTALZITTEND");
                regel += S("  %1 zittenden").arg(zittend);
                if (TellingVanRij().HeeftIndicatorPlaatsen()) {
                    const int ind = Getal(*FCDSCapaciteiten, "IRC_AANTALZITTENDINDICATOR");
                    regel += S(", %1 indicator en %2 niet indicator").arg(ind).arg(zittend - ind);
                }
            }
        }
        regels << regel;
    }
    FCDSCapaciteiten->LocateID(huidig);
    return regels.join(QLatin1Char('\n'));
}

QString TIRInschrijvingsregisterForm::Pad() const
{
    return PadTekst(true);
}

void TIRInschrijvingsregisterForm::UpdateActies()
{
    const bool metNode = FTree->currentItem() != nullptr;
    FAOphalen->setEnabled(metNode);
    FAWijzig->setEnabled(metNode);
    // The countdown is part of the condition, so selecting another node during the waiting time
    // does not switch the button back on early.
    FAHermaak->setEnabled(FIS_ID > 0 && FSJ_ID > 0 && FEnableHermaakRegister == 0);
}

// --- the register of a capacity

void TIRInschrijvingsregisterForm::Ophalen()
{
    const int id = HuidigID();
    if (id <= 0)
        Qumoutils::RaiseClientError(S("Er is geen capaciteit geselecteerd"));
    // The path is taken when the register is fetched, so the label keeps naming the capacity whose
    // register is shown, even when another node is selected afterwards.
    FLPad->setText(Pad());
    FPages->setCurrentIndex(1);
    FCDSRegister->Close();
    FCDSRegister->ParamByName(S("IRC_ID"))->SetValue(id);
    FCDSRegister->Open();
}

// --- rebuilding the registers

void TIRInschrijvingsregisterForm::HermaakRegisters()
{
    FAHermaak->setEnabled(false);
    FSettingCapaciteiten = true;
    const auto klaar = qScopeGuard([this] {
        FSettingCapaciteiten = false;
        // The button rests for 15 seconds, whether the job worked or not.
        FEnableHermaakRegister = cHermaakSeconden;
        // The plain caption is saved once only. Reading it again in a later run could pick up a
        // text that already carries a number.
        if (FHermaakRegisterCaption.isEmpty())
            FHermaakRegisterCaption = FAHermaak->text();
        FAHermaak->setText(FHermaakRegisterCaption + S(" ") + QString::number(FEnableHermaakRegister));
        // Needed again here: the reload below runs UpdateActies while the counter is still 0,
        // which can enable the button before this guard runs.
        FAHermaak->setEnabled(false);
        FTimer->start();
    });
    // The first run asks for a job id; later runs clean up under that same id and use it again.
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobHermaakRegisters, FJobID, QVariant());
    ExecuteJob(cJobHermaakRegisters, FJobID, CreateJobData({FIS_ID, FSJ_ID}));
    // The selection and the state of the register are read before and around the reload, since
    // OpenAlles throws away all nodes. An open register is reopened with the IRC_ID it already
    // had.
    const int huidig = HuidigID();
    const bool registerOpen = FCDSRegister->Active();
    OpenAlles();
    SelecteerCapaciteit(huidig);
    if (registerOpen) {
        FCDSRegister->Close();
        FCDSRegister->Open();
    }
}

// Runs once a second and counts the caption down: 15 was set by HermaakRegisters, the first tick
// shows 14, and the fifteenth restores the plain caption. UpdateActies then decides whether the
// button comes back, as the institution or year may be gone by then.
void TIRInschrijvingsregisterForm::HermaakTick()
{
    if (FEnableHermaakRegister <= 0) {
        FTimer->stop();
        return;
    }
    --FEnableHermaakRegister;
    if (FEnableHermaakRegister > 0) {
        FAHermaak->setText(FHermaakRegisterCaption + S(" ") + QString::number(FEnableHermaakRegister));
        return;
    }
    FAHermaak->setText(FHermaakRegisterCaption);
    FTimer->stop();
    UpdateActies();
}

// --- changing staying pupils

void TIRInschrijvingsregisterForm::WijzigZittenden()
{
    const int id = HuidigID();
    if (id <= 0)
        Qumoutils::RaiseClientError(S("Er is geen capaciteit geselecteerd"));
    TWijzigZittendenDialog dialoog(this);
    dialoog.SetList(Pad());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The dialog gives an amount and a direction; the plan wants one signed number, so 3 without
    // an increase becomes -3.
    const int wijziging = dialoog.GetVerhoging() ? dialoog.GetAantal() : -dialoog.GetAantal();
    // From here the calculated free counts come from FVrij, until the guard below ends the update.
    FUpdating = true;
    // Runs on success, on a plan error and on a refusal by the server. FUpdating is cleared before
    // OpenAlles so that the free counts are computed from the reloaded rows. A cancelled dialog
    // has returned earlier and causes no reload.
    const auto klaar = qScopeGuard([this, id] {
        FUpdating = false;
        OpenAlles();
        SelecteerCapaciteit(id);
    });
    // The whole tree is copied into memory by id, with parent, flags and counts, so that the plan
    // can be made without touching the dataset. The walk leaves the cursor at the end; the reload
    // in the guard puts it right.
    Irregister::TCapaciteitBoom boom;
    for (FCDSCapaciteiten->First(); !FCDSCapaciteiten->Eof(); FCDSCapaciteiten->Next())
        boom.insert(Getal(*FCDSCapaciteiten, "IRC_ID"),
                    {Waarde(*FCDSCapaciteiten, "IRC_BOVENLIGGEND_FK"), Getal(*FCDSCapaciteiten, "IRC_FLAGS"),
                     TellingVanRij()});
    const Irregister::TZittendenPlan plan =
        Irregister::PlanZittenden(boom, id, {wijziging, dialoog.GetIsIndicator(), dialoog.Gettijdstip(),
                                             FEersteInschrijving});
    // A plan with an error stops here, before anything is sent to the server.
    if (!plan.Fout.isEmpty())
        Qumoutils::RaiseClientError(plan.Fout);
    // The capacities on the path and their change rows go to the server in
    // one job: a refusal of any of them leaves all as they were.
    QVariantList capaciteiten;
    // The eight values of each entry go by position: the id, the new staying counts, 1 or 0 for a
    // change row, and then the four numbers from before the change.
    for (const Irregister::TCapaciteitAanpassing& a : plan.Aanpassingen)
        capaciteiten.append(QVariant(QVariantList{a.Id, a.Zittend, a.ZittendIndicator, a.MetVerandering ? 1 : 0,
                                                  a.Vorige, a.VorigeIndicator, a.VorigeZittend,
                                                  a.VorigeZittendIndicator}));
    try {
        ExecuteJob(cJobWijzigZittenden, 0,
                   CreateJobData({FIS_ID, FSJ_ID, dialoog.Gettijdstip(), QVariant(capaciteiten)}));
    } catch (Exception& e) {
        // The exception is passed by reference and rethrown with a bare throw, so the caller gets
        // the same object with its own type. The guard reloads the screen as the exception leaves
        // the method.
        Dbchecks::VervolledigIRCapaciteitException(e);
        throw;
    }
}

// --- printing

bool TIRInschrijvingsregisterForm::DoBeforePrint(const QString& reportName)
{
    // The test is on the start of the name, so "Registerblad" and "Registerblad alternatief" both
    // pass without a selected capacity; any other report needs one.
    if (HuidigID() <= 0 && !reportName.startsWith(S(cRegisterblad)))
        Qumoutils::RaiseClientError(S("Er is geen capaciteit geselecteerd"));
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TIRInschrijvingsregisterForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const int id = HuidigID();
    if (id <= 0)
        return;
    // The description is the path over several lines, staying pupils included, as Ophalen puts it
    // above the register. Without a selected capacity neither parameter is added.
    params << S("IRC_ID=%1").arg(id) << S("omschrijving=%1").arg(Pad());
}

QString TIRInschrijvingsregisterForm::GetReportFileName(const QString& reportName)
{
    // The print setup has to come before the print manager is asked for the report file.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}

QList<TDataSet*> TIRInschrijvingsregisterForm::ExtraReportDataSets() const
{
    // Hands the report the register dataset as it stands, that is, with the rows last fetched by
    // Ophalen; nothing is opened here.
    return {FCDSRegister};
}
