/*
 * Compares what Discimus knows of an institution with the school's own data and shows the outcome
 * as a tree. ShowJobDetails has server job 345 prepare the rows, LeesObjecten turns them into
 * TDumpObject items and BouwBoom draws pupils, enrolments and periods from dataset and objects
 * together. Selecting a node moves the dataset to its row, which the repair actions and the links
 * to the pupil's screens rely on. The comparison status lives in the object and not in the
 * dataset, so a link made here shows as in order at the next rebuild. The server's rows are kept
 * under FJobID until CanClose has them cleaned.
 */
#include "discimus/Frmdumpschoolresultaat.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Fradiscimusjobparams.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Departementutils.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The server job that compares the answer and repairs single objects.
constexpr int cJob = 345;
// Data roles of a tree node: cImageRole keeps the image number, because an icon can't be read back
// as a number, and cObjectRole keeps the FJID that leads to the node's object.
constexpr int cImageRole = Qt::UserRole + 1;
constexpr int cObjectRole = Qt::UserRole + 2;
// Fewer typed characters than this count as no search at all.
constexpr int cMinZoeken = 3;

// One comparison status with its image and its texts. The legend, the tree icons and the
// explanation label read the same table, so a new status needs one entry here and, for an error
// text in the tree, a case in BouwBoom.
struct TStatusDef
{
    int Status;
    // Index into the colours of ImageIcon, from 1 to 6. It differs from the status: status 2 has
    // image 3, while image 2 belongs to status 0. Code that tests for image 2 therefore tests for
    // "in order".
    int Image;
    const char* Caption;
    const char* Explanation;
};

// The legend lists the statuses in this order, but lookups go by the Status value, so the order
// may change freely.
const TStatusDef cStatussen[] = {
    {0, 2, "Alles in orde", "De QUMO en Discimus databanken zijn in overeenstemming."},
    {1, 1, "Ongeldig discimus ID",
     "Discimus bevat een unieke sleutel die niet numeriek is. Deze sleutel is niet door QUMO Administratie aangemaakt"},
    {2, 3, "Discimus ID niet gevonden",
     "Dit Discimus gegeven is niet door QUMO gemeld, of het werd in QUMO verwijderd."},
    {3, 5, "Verkeerd type Discimus object ",
     "De Discimus databank bevat een gegeven waarvan de unieke sleutel van een ander QUMO gegeven is"},
    {4, 4, "Databank bron record verwijderd",
     "Dit Discimus gegeven werd door QUMO Administratie gemeld, maar werd later in QUMO verwijderd. De verwijdering "
     "werd niet naar Discimus doorgestuurd."},
    {5, 6, "Ongeldige discimus object status ",
     "Het gegeven bestaat in de QUMO databank en in Discimus, maar in de QUMO databank heeft het een andere status "
     "(aan te maken, aangemaakt, te verwijderen) dan in Discimus"},
};

// Gives nullptr for a status outside the table; the three functions that use it turn that into -1
// or an empty text.
const TStatusDef* StatusDef(int status)
{
    for (const TStatusDef& def : cStatussen)
        if (def.Status == status)
            return &def;
    return nullptr;
}

// Draws a plain 12 by 12 square in the colour of the image number. Numbers outside 1 to 6, such as
// the -1 of detail nodes, give an empty icon.
QIcon ImageIcon(int image)
{
    // Entry 0 only fills the place below the first image, so that the image number can be the
    // index without a shift.
    static const QColor kleuren[] = {Qt::transparent, QColor(0xc0, 0x30, 0x30), QColor(0x30, 0xa0, 0x30),
                                     QColor(0xe0, 0xa0, 0x20), QColor(0x80, 0x80, 0x80), QColor(0x90, 0x30, 0xc0),
                                     QColor(0x30, 0x60, 0xc0)};
    if (image < 1 || image > 6)
        return QIcon();
    QPixmap pixmap(12, 12);
    pixmap.fill(kleuren[image]);
    return QIcon(pixmap);
}

// The text of a field as it is displayed, or an empty text when the dataset has no such field.
// FieldByName is used elsewhere for the fields the screen can't do without.
QString Veld(TDataSet* ds, const char* name)
{
    TField* f = ds->FindField(S(name));
    return f ? f->DisplayText() : QString();
}

} // namespace

namespace Frmdumpschoolresultaat {

int StatusImage(int status)
{
    const TStatusDef* def = StatusDef(status);
    return def ? def->Image : -1;
}

QString StatusCaption(int status)
{
    const TStatusDef* def = StatusDef(status);
    return def ? S(def->Caption) : QString();
}

QString StatusExplanation(int status)
{
    const TStatusDef* def = StatusDef(status);
    return def ? S(def->Explanation) : QString();
}

} // namespace Frmdumpschoolresultaat

// The list owns the object and hands out a plain pointer. Because the vector holds unique_ptrs,
// that pointer stays valid while the list grows; Clear ends it, so FObjecten must be emptied along
// with the list.
TDumpObject* TDumpObjects::AddObject(int JID, int LLID, int IUID, int LBID)
{
    auto object = std::make_unique<TDumpObject>();
    object->FJID = JID;
    object->FLLID = LLID;
    object->FIUID = IUID;
    object->FLBID = LBID;
    FItems.push_back(std::move(object));
    return FItems.back().get();
}

// Builds the screen without data. The order matters at the end: the tree and the three actions
// must exist before UpdateActies runs.
TDumpSchoolResultaatForm::TDumpSchoolResultaatForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg alle inschrijvingen "));
    FCDSResultaat = CreateClientDataSet(S("DSPDumpSchoolResultaat"), S("CDSResultaat"));
    FDSResultaat = CreateDataSource(FCDSResultaat);

    auto* tabs = Named<QTabWidget>(S("PCResultaat"), this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, S("Overzicht alle inschrijvingen"));
    BodyLayout()->addWidget(tabs);
    auto* layout = new QVBoxLayout(page);

    auto* kop = new QFormLayout();
    // The names double as the parameter names ShowJobDetails looks up; the second text is what the
    // label shows as long as the job has no such parameter. The captions below run parallel to
    // this list.
    const std::pair<const char*, const char*> labels[] = {{"Schooljaar", "Huidig"},
                                                          {"Hoofdstructuur", "Alle"},
                                                          {"VestigingsplaatsNaam", "Alle"},
                                                          {"Admgroep", "Alle"}};
    const char* captions[] = {"Schooljaar:", "Hoofdstructuur:", "Vestigingsplaats:", "Adm. groep:"};
    int i = 0;
    for (const auto& [name, standaard] : labels) {
        auto* label = Named<QLabel>(S("L") + S(name), S(standaard), page);
        kop->addRow(S(captions[i++]), label);
        FLabels.insert(S(name), label);
    }
    layout->addLayout(kop);

    auto* zoekrij = new QHBoxLayout();
    FEZoeken = Named<QLineEdit>(S("EZoeken"), page);
    FEZoeken->setPlaceholderText(S("Zoeken in naam, voornaam, geboortedatum stamboek- en rijksregisternummer"));
    FCBAlleenFouten = Named<QCheckBox>(S("CBAlleenFouten"), S("Alleen leerlingen met fouten"), page);
    zoekrij->addWidget(FEZoeken, 1);
    zoekrij->addWidget(FCBAlleenFouten);
    layout->addLayout(zoekrij);

    auto* midden = new QHBoxLayout();
    FTree = Named<QTreeWidget>(S("TVResultaat"), page);
    FTree->setHeaderHidden(true);
    // With this policy the context menu consists of the actions added to the tree itself, which
    // the lambda further down does.
    FTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    midden->addWidget(FTree, 3);
    auto* rechts = new QVBoxLayout();
    FLegende = Named<QListWidget>(S("LVLegende"), page);
    for (const TStatusDef& def : cStatussen) {
        auto* item = new QListWidgetItem(ImageIcon(def.Image), S(def.Caption), FLegende);
        // The status and not the row number is kept, so the explanation doesn't depend on the
        // order of the legend.
        item->setData(Qt::UserRole, def.Status);
    }
    FLUitleg = Named<QLabel>(S("LUitleg"), page);
    FLUitleg->setWordWrap(true);
    rechts->addWidget(FLegende, 1);
    rechts->addWidget(FLUitleg);
    midden->addLayout(rechts, 1);
    layout->addLayout(midden, 1);

    FPKoppelen = Named<QWidget>(S("PKoppelen"), page);
    auto* knoppen = new QHBoxLayout(FPKoppelen);
    // The numbers are the kinds KoppelAlle expects. The space is taken out of the object name, so
    // "INS ADM" becomes "BINSADM".
    const std::pair<const char*, int> soorten[] = {{"GRP", 1}, {"INS", 2}, {"INS ADM", 3}};
    for (const auto& [caption, soort] : soorten) {
        auto* knop = Named<QPushButton>(S("B") + S(caption).remove(QLatin1Char(' ')), S(caption), FPKoppelen);
        // A structured binding can't portably be captured by a lambda, hence the plain copy.
        const int s = soort;
        connect(knop, &QPushButton::clicked, this, Guarded([this, s] { KoppelAlle(s); }));
        knoppen->addWidget(knop);
    }
    knoppen->addStretch(1);
    layout->addWidget(FPKoppelen);

    // Makes one repair action for the tree. The number is sent to the server as the second value
    // of the job data, so it must keep its meaning: 1 removes from Discimus, 2 links, 3 corrects
    // the status.
    auto actie = [this](const char* caption, const char* name, int nummer) {
        auto* a = Named<QAction>(S(name), S(caption), FTree);
        connect(a, &QAction::triggered, this, Guarded([this, nummer] { Actie(nummer); }));
        FTree->addAction(a);
        return a;
    };
    FAVerwijder = actie("Verwijder uit Discimus", "AVerwijderUitDiscimus", 1);
    FAKoppel = actie("Zoek op in QUMO en koppel Discimus ID", "AKoppelDiscimusID", 2);
    FACorrigeer = actie("Corrigeer status in QUMO", "ACorrigeerStatus", 3);

    connect(FEZoeken, &QLineEdit::textChanged, this, Guarded([this] { Zoek(); }));
    connect(FCBAlleenFouten, &QCheckBox::toggled, this,
            Guarded([this] { BouwBoom(FZoekTekst, FCBAlleenFouten->isChecked()); }));
    connect(FTree, &QTreeWidget::currentItemChanged, this, Guarded([this] { NodeGekozen(); }));
    connect(FLegende, &QListWidget::currentItemChanged, this, Guarded([this] {
                QListWidgetItem* item = FLegende->currentItem();
                if (!item)
                    return;
                const int status = item->data(Qt::UserRole).toInt();
                FLUitleg->setText(Frmdumpschoolresultaat::StatusCaption(status) + S(":\n") +
                                  Frmdumpschoolresultaat::StatusExplanation(status));
            }));
    // Shown only by ShowJobDetails, for user ID 0.
    FPKoppelen->setVisible(false);
    UpdateActies();

    // The pupil's own screens, on the comparison row the selected node
    // positions (its LL_ID).
    const std::pair<const char*, const char*> links[] = {{"Fiche", "TLeerlingFicheForm"},
                                                         {"Inschrijvingen", "TInUitschrijvingForm"},
                                                         {"Loopbaan", "TLoopbaanForm"},
                                                         {"Adres", "TLeerlingAdresForm"}};
    for (const auto& [name, form] : links) {
        AddFormLink(S(name), S(name), S(form));
        FindFormLink(S(name))->MasterSource = FDSResultaat;
    }
}

// Shows the answer of job jobID. The lines of the answer are only checked for being there; the
// rows themselves come from the server job, which gets jobID to find them. An empty answer leaves
// the screen as it was and prepares nothing.
void TDumpSchoolResultaatForm::ShowJobDetails(int jobID, int, const QStringList& params, QIODevice& details)
{
    QStringList lines;
    while (!details.atEnd()) {
        const QString line = QString::fromUtf8(details.readLine()).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    if (lines.isEmpty())
        return;
    // A label without a matching parameter keeps its present text.
    for (auto it = FLabels.begin(); it != FLabels.end(); ++it)
        if (Fradiscimusjobparams::HasParam(params, it.key()))
            it.value()->setText(Fradiscimusjobparams::ParamValue(params, it.key()));
    FPKoppelen->setVisible(GetUID() == 0);
    // The first call asks for a job ID; a later call on the same form keeps that ID and has the
    // old rows cleaned first, so two answers don't mix under one ID.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJob, FJobID, QVariant());
    // The rows must be prepared before the dataset is refreshed on the job ID, and the objects
    // read before the tree is built, since BouwBoom skips rows without an object.
    PrepareJob(cJob, FJobID, CreateJobData({jobID, 0}));
    FCDSResultaat->RefreshParam(S("JOBID"), FJobID);
    LeesObjecten();
    BouwBoom(FZoekTekst, FCBAlleenFouten->isChecked());
}

// Rebuilds the objects, their index by J_ID and the list of pupils with errors from the dataset.
// The index is filled with pointers into FDumpObjects, so the three are emptied and filled
// together.
void TDumpSchoolResultaatForm::LeesObjecten()
{
    FDumpObjects.Clear();
    FObjecten.clear();
    FFoutLeerlingen.clear();
    for (FCDSResultaat->First(); !FCDSResultaat->Eof(); FCDSResultaat->Next()) {
        TDataSet* ds = FCDSResultaat;
        TDumpObject* object = FDumpObjects.AddObject(
            ds->FieldByName(S("J_ID"))->AsInteger(), ds->FieldByName(S("J_INTEGER1"))->AsInteger(),
            ds->FieldByName(S("J_INTEGER2"))->AsInteger(), ds->FieldByName(S("J_INTEGER3"))->AsInteger());
        // The level of the row: 1 pupil, 2 enrolment, 3 period.
        object->FLT = ds->FieldByName(S("J_TYPERECORD"))->AsInteger();
        object->FOS = ds->FieldByName(S("J_INTEGER4"))->AsInteger();
        object->FOT = ds->FieldByName(S("OBJECTTYPE"))->AsInteger();
        FObjecten.insert(object->FJID, object);
        // The pupil is listed for an error at whatever level. With rows for LL_ID 7 of status 0
        // (pupil), 2 (enrolment) and 5 (period), 7 is added at the second row and not again at the
        // third, so the errors-only view keeps a pupil whose own row is in order.
        const int llID = ds->FieldByName(S("LL_ID"))->AsInteger();
        if (object->FOS != 0 && !FFoutLeerlingen.contains(llID))
            FFoutLeerlingen.append(llID);
    }
    // BouwBoom uses binary_search on this list, which gives wrong answers on an unsorted one.
    std::sort(FFoutLeerlingen.begin(), FFoutLeerlingen.end());
}

// Adds a node under the parent, or at the top level when parent is null. A detail node passes no
// object and thus carries no ID; GekozenObject then climbs to the node it belongs to.
QTreeWidgetItem* TDumpSchoolResultaatForm::Knoop(QTreeWidgetItem* parent, const QString& text, int image,
                                                 TDumpObject* object)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
    item->setText(0, text);
    ZetImage(item, image);
    if (object)
        item->setData(0, cObjectRole, object->FJID);
    return item;
}

// Keeps number and icon in step; setting the icon alone would leave ImageVan with the old status
// image.
void TDumpSchoolResultaatForm::ZetImage(QTreeWidgetItem* item, int image)
{
    item->setData(0, cImageRole, image);
    item->setIcon(0, ImageIcon(image));
}

int TDumpSchoolResultaatForm::ImageVan(QTreeWidgetItem* item) const
{
    const QVariant v = item->data(0, cImageRole);
    return v.isValid() ? v.toInt() : -1;
}

// Draws the tree in one pass over the rows. It counts on each pupil row being followed by its
// enrolments and each enrolment by its periods, as leerling and inschrijving just hold the latest
// parent. The search text must already be in lower case, for the pupil's text is lowered before
// the comparison.
void TDumpSchoolResultaatForm::BouwBoom(const QString& zoeken, bool alleenFouten)
{
    // Clearing and filling the tree can change the current node. Without this flag NodeGekozen
    // would then move the dataset that the loop below is walking through.
    FBouwen = true;
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    QTreeWidgetItem* leerling = nullptr;
    QTreeWidgetItem* inschrijving = nullptr;
    // Before the first answer the dataset is closed, and a change of the search text or the box
    // just gives an empty tree.
    if (FCDSResultaat->Active()) {
        for (FCDSResultaat->First(); !FCDSResultaat->Eof(); FCDSResultaat->Next()) {
            TDataSet* ds = FCDSResultaat;
            TDumpObject* object = FObjecten.value(ds->FieldByName(S("J_ID"))->AsInteger());
            if (!object)
                continue;
            const int status = object->FOS;
            const int image = Frmdumpschoolresultaat::StatusImage(status);
            // The levels count from 1 and the object types from 0, so level 2 is looked up as type
            // 1.
            const int kind = object->FLT - 1;
            const QString kindName = TDiscimusUtils::DiscimusObjectTypeToString(kind);
            const QString key = Veld(ds, "ORGDISCIMUSID");
            QString fout;
            switch (status) {
            case 1:
                fout = Sysutils::Format(S("Discimus ID \"%s\" voor %s is niet numeriek."), {key, kindName});
                break;
            case 2:
                fout = Sysutils::Format(S("Discimus ID \"%s\" voor %s niet gevonden in databank"), {key, kindName});
                break;
            case 3:
                fout = Sysutils::Format(
                    S("Discimus ID \"%s\" is van het verkeerde object type. Verwacht \"%s\", gevonden: \"%s\""),
                    {key, kindName, TDiscimusUtils::DiscimusObjectTypeToString(object->FOT)});
                break;
            case 4:
                fout = Sysutils::Format(S("Discimus ID \"%s\" komt niet overeen met een databank record van type %s"),
                                        {key, kindName});
                break;
            case 5:
                fout = Sysutils::Format(S("Discimus object \"%s\" heeft ongeldige status: %s"),
                                        {key, TDiscimusUtils::DiscimusObjectStatusToString(
                                                  ds->FieldByName(S("STATUSOBJECT"))->AsInteger())});
                break;
            default:
                break;
            }
            const QString foutTekst = fout.isEmpty() ? QString() : S(" (Fout: ") + fout + S(")");
            if (object->FLT == 1) {
                // Forget the previous pupil before the filters. When this one is filtered out,
                // leerling stays null and the enrolments and periods that follow are skipped too,
                // instead of landing under the wrong pupil.
                leerling = nullptr;
                inschrijving = nullptr;
                if (alleenFouten &&
                    !std::binary_search(FFoutLeerlingen.begin(), FFoutLeerlingen.end(),
                                        ds->FieldByName(S("LL_ID"))->AsInteger()))
                    continue;
                const QString text =
                    Sysutils::Format(S("%s %s (%s, %s, %s)"), {Veld(ds, "J_TEXT1"), Veld(ds, "J_TEXT2"),
                                                              Veld(ds, "J_SHORTTEXT1"), Veld(ds, "J_DATE1"),
                                                              Veld(ds, "J_TEXT3")});
                // The search covers the whole node text, so name, date and numbers are found
                // alike, but it ignores the error text and the enrolments.
                if (!zoeken.isEmpty() && !text.toLower().contains(zoeken))
                    continue;
                leerling = Knoop(nullptr, text + foutTekst, image, object);
                Knoop(leerling, Sysutils::Format(S("Nationaliteit: %s"), {Veld(ds, "J_LONGTEXT2")}), -1, nullptr);
                QTreeWidgetItem* adres = Knoop(leerling, S("Adres gegevens"), -1, nullptr);
                Knoop(adres,
                      Sysutils::Format(S("%s %s %s"), {Veld(ds, "J_LONGTEXT1"), Veld(ds, "J_SHORTTEXT2"),
                                                       Veld(ds, "J_SHORTTEXT3")}),
                      -1, nullptr);
                Knoop(adres,
                      Sysutils::Format(S("%s %s (Land: %s)"), {Veld(ds, "J_SHORTTEXT4"), Veld(ds, "J_LONGTEXT3"),
                                                               Veld(ds, "J_SHORTTEXT5")}),
                      -1, nullptr);
                // This node has to be the last child of the pupil: the enrolment rows find it by
                // that position. New detail nodes belong above it.
                Knoop(leerling, S("Inschrijvingen"), -1, nullptr);
            } else if (object->FLT == 2) {
                if (!leerling)
                    continue;
                QTreeWidgetItem* houder = leerling->child(leerling->childCount() - 1);
                inschrijving = Knoop(houder,
                                     Sysutils::Format(S("%s (Inschrijving op: %s)"),
                                                      {Veld(ds, "J_DATE2"), Veld(ds, "J_DATE1")}) +
                                         foutTekst,
                                     image, object);
                // An error moves up to a parent that is still in order. With an enrolment of image
                // 3 a pupil of image 2 gets 3; a later enrolment of image 4 then changes nothing,
                // so the first error found stays, as does an error of the pupil itself.
                if (image != 2 && ImageVan(leerling) == 2)
                    ZetImage(leerling, image);
            } else if (object->FLT == 3) {
                if (!leerling || !inschrijving)
                    continue;
                QTreeWidgetItem* periode =
                    Knoop(inschrijving,
                          Sysutils::Format(S("%s - %s : Adm. groep %s "),
                                           {Veld(ds, "J_DATE1"), Veld(ds, "J_DATE2"), Veld(ds, "J_SHORTTEXT2")}) +
                              foutTekst,
                          image, object);
                QString hoofd = Sysutils::Format(S("Hoofdstructuur : %s"), {Veld(ds, "J_SHORTTEXT2")});
                if (!Veld(ds, "J_SHORTTEXT4").isEmpty())
                    hoofd += Sysutils::Format(S(", Type BO: %s "), {Veld(ds, "J_SHORTTEXT4")});
                Knoop(periode, hoofd, -1, nullptr);
                Knoop(periode, Sysutils::Format(S("Financierbaar: %s"), {Veld(ds, "J_SHORTTEXT5")}), -1, nullptr);
                if (!Veld(ds, "J_SHORTTEXT3").isEmpty())
                    Knoop(periode, Sysutils::Format(S("Situatie na uitschrijving: %s"), {Veld(ds, "J_SHORTTEXT3")}),
                          -1, nullptr);
                // A period's error goes up to both levels, each judged by itself: the enrolment
                // may already have an error of its own while the pupil has none.
                if (image != 2) {
                    if (ImageVan(inschrijving) == 2)
                        ZetImage(inschrijving, image);
                    if (ImageVan(leerling) == 2)
                        ZetImage(leerling, image);
                }
            }
        }
    }
    FTree->setUpdatesEnabled(true);
    FBouwen = false;
    // NodeGekozen did nothing during the rebuild, so the actions are brought in line with the new
    // tree here.
    UpdateActies();
}

// Runs at each keystroke but rebuilds only when the effective text changes. Going from "j" to "ja"
// does nothing, as both count as empty; "jan" filters, and going back to "ja" shows the whole tree
// again.
void TDumpSchoolResultaatForm::Zoek()
{
    QString tekst = FEZoeken->text().toLower();
    if (tekst.size() < cMinZoeken)
        tekst.clear();
    if (tekst == FZoekTekst)
        return;
    FZoekTekst = tekst;
    BouwBoom(FZoekTekst, FCBAlleenFouten->isChecked());
}

// Climbs from the current node to the first one with an object ID, so a click on the nationality
// or an address line counts as a click on the pupil. Gives nullptr when no node is current.
TDumpObject* TDumpSchoolResultaatForm::GekozenObject() const
{
    for (QTreeWidgetItem* item = FTree->currentItem(); item; item = item->parent()) {
        const QVariant jID = item->data(0, cObjectRole);
        if (jID.isValid())
            return FObjecten.value(jID.toInt());
    }
    return nullptr;
}

void TDumpSchoolResultaatForm::NodeGekozen()
{
    if (FBouwen)
        return;
    // The screens linked through FDSResultaat follow the current row, so it has to be the row of
    // the selected node.
    if (TDumpObject* object = GekozenObject())
        FCDSResultaat->LocateID(object->FJID, S("J_ID"));
    UpdateActies();
}

// Enables the actions by the status of the selected object. Without an object the status is -1,
// which matches none of the tests and disables the three actions.
void TDumpSchoolResultaatForm::UpdateActies()
{
    TDumpObject* object = FTree->currentItem() ? GekozenObject() : nullptr;
    const int status = object ? object->FOS : -1;
    bool lokaal = false;
    // Linking needs a record in the school's data to link to, so the ID of the object's own level
    // must be filled: for an enrolment FIUID counts, even if FLLID is known.
    if (object)
        lokaal = object->FLT == 1 ? object->FLLID > 0 : object->FLT == 2 ? object->FIUID > 0 : object->FLBID > 0;
    FAVerwijder->setEnabled(status == 1 || status == 2 || status == 4);
    FAKoppel->setEnabled((status == 2 || status == 4) && lokaal);
    FACorrigeer->setEnabled(status == 5);
}

void TDumpSchoolResultaatForm::Actie(int actie)
{
    // Works out the enabled state again first, because the test below uses it to decide whether
    // the action fits the object.
    UpdateActies();
    TDumpObject* object = GekozenObject();
    QAction* a = actie == 1 ? FAVerwijder : actie == 2 ? FAKoppel : FACorrigeer;
    if (!object || !a->isEnabled())
        return;
    // The server finds the object by its J_ID among the rows prepared under FJobID.
    ExecuteJob(cJob, FJobID, CreateJobData({object->FJID, actie}));
    // After linking, the object counts as in order, which disables its actions at once and keeps
    // KoppelAlle from linking it a second time. The node keeps its icon until the next BouwBoom.
    if (actie == 2)
        object->FOS = 0;
    UpdateActies();
}

// Goes through the objects and not the tree, so search text and errors-only box don't limit what
// is linked. Only status 2 takes part, and the screen closes afterwards.
void TDumpSchoolResultaatForm::KoppelAlle(int soort)
{
    for (int i = 0; i < FDumpObjects.Count(); ++i) {
        TDumpObject* object = FDumpObjects.Item(i);
        if (object->FOS != 2)
            continue;
        // The kind follows from which IDs are filled, with -1 for none. As (FLLID, FIUID, FLBID),
        // (7, -1, -1) is kind 1, (7, 12, -1) kind 2 and (7, 12, 30) kind 3; a soort other than 1
        // or 2 is handled as 3.
        const bool past = soort == 1   ? object->FLLID != -1 && object->FIUID == -1 && object->FLBID == -1
                          : soort == 2 ? object->FLLID != -1 && object->FIUID != -1 && object->FLBID == -1
                                       : object->FLLID != -1 && object->FIUID != -1 && object->FLBID != -1;
        if (!past)
            continue;
        ExecuteJob(cJob, FJobID, CreateJobData({object->FJID, 2}));
        object->FOS = 0;
    }
    FCDSResultaat->Close();
    FCDSResultaat->Open();
    close();
}

// Asks the base class first, since after a refusal the screen stays open and still needs its rows
// on the server. Without a prepared job there is nothing to clean.
bool TDumpSchoolResultaatForm::CanClose()
{
    if (!TDiscimusJobForm::CanClose())
        return false;
    if (FJobID > 0)
        CleanJob(cJob, FJobID, QVariant());
    return true;
}
