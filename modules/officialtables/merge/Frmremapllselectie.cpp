/*
 * Shows the items of two pupils in two trees, lets the user mark what survives the merge, then
 * checks those marks and hands them over. Init needs both pupil ids; it reads the datasets of each
 * side and builds the nodes from them. The image of a node is the stored choice: Flip changes it,
 * ControleOK combines it with the rows of the datasets, which must still be open, and FillList
 * turns it into signed ids. Clear closes the datasets and empties the trees for the next pair.
 */
#include "Frmremapllselectie.h"

#include "Remapllregels.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumoform.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Remapllregels;
using Remapllselectie::TRemapLLTree;
using Remapllselectie::TTVNode;

namespace {

// The image number of a node is stored under this role, since it can't be read back from the icon.
constexpr int cImageRole = Qt::UserRole + 1;

// The pictures of the images: a coloured square per state.
QIcon Beeld(int image)
{
    // Filled on first use, because Qt can make pixmaps only once the application object exists. A
    // number outside the list gives an empty icon.
    static QHash<int, QIcon> icons;
    if (icons.isEmpty()) {
        const QList<QPair<int, QColor>> kleuren = {
            {ImgTitel, QColor(0x60, 0x60, 0x60)},      {ImgBehouden, QColor(0x2e, 0x9d, 0x3a)},
            {ImgNietBehouden, QColor(0xd0, 0x30, 0x30)}, {ImgInfo, QColor(0x40, 0x80, 0xd0)},
            {ImgGekoppeld, QColor(0x20, 0xa0, 0xa0)},  {ImgFout, QColor(0xe0, 0x10, 0x10)},
            {ImgHint, QColor(0xe8, 0xc0, 0x20)},       {ImgVerwijderd, QColor(0x90, 0x40, 0x20)},
            {ImgOvergenomen, QColor(0x80, 0x50, 0xb0)},
        };
        for (const auto& [index, kleur] : kleuren) {
            QPixmap pixmap(14, 14);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setBrush(kleur);
            painter.setPen(kleur.darker());
            // Titles and information get a square and the other images a circle, so the two groups
            // differ by more than colour.
            if (index == ImgTitel || index == ImgInfo)
                painter.drawRect(2, 2, 10, 10);
            else
                painter.drawEllipse(1, 1, 12, 12);
            // Ended before the pixmap is copied into the icon, so that the copy holds the finished
            // drawing.
            painter.end();
            icons.insert(index, QIcon(pixmap));
        }
    }
    return icons.value(image);
}

QString Tekst(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(QLatin1String(field))->DisplayText();
}

int Int(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(QLatin1String(field))->AsInteger();
}

bool IsNull(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(QLatin1String(field))->IsNull();
}

// Every row of the dataset, from the first; the cursor is left at the end.
template <class F>
void Rijen(TDataSet* dataSet, F&& f)
{
    // The dataset has a single cursor. Loops may be nested over different datasets, as
    // VoegCarriereToe does, but a nested loop over the same one would leave the outer loop at the
    // end after its first row.
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        f();
}

TTVNode* Voeg(QTreeWidgetItem* parent, int image, const QString& text, int id, int kind)
{
    auto* node = new TTVNode(image, text, id, kind);
    parent->addChild(node);
    return node;
}

TTVNode* Voeg(QTreeWidget* tree, int image, const QString& text, int id, int kind)
{
    auto* node = new TTVNode(image, text, id, kind);
    tree->addTopLevelItem(node);
    return node;
}

TTVNode* Node(QTreeWidgetItem* item)
{
    // Gives null for null as well as for another item class, so the parent of a top-level node can
    // be passed in without a test.
    return dynamic_cast<TTVNode*>(item);
}

// Every node of the tree in its order, depth first.
QList<TTVNode*> Nodes(QTreeWidget* tree)
{
    // The result holds plain pointers into the tree and must not be used after the tree is cleared
    // or filled again.
    QList<TTVNode*> result;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (TTVNode* node = Node(item))
            result << node;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return result;
}

// id -> image of the nodes of one kind.
QHash<int, int> Keuze(QTreeWidget* tree, int kind)
{
    // Ids are compared within one kind only, since an address and a career may carry the same
    // number. If an id occurs twice within a kind, the later node wins.
    QHash<int, int> result;
    for (TTVNode* node : Nodes(tree))
        if (node->Item.NodeIndex == kind)
            result.insert(node->Item.ID, node->Image());
    return result;
}

} // namespace

namespace Remapllselectie {

TTVNode::TTVNode(int image, const QString& text, int id, int nodeIndex)
    : Item(id, nodeIndex)
{
    setText(0, text);
    SetImage(image);
}

int TTVNode::Image() const
{
    return data(0, cImageRole).toInt();
}

// The number and the icon change together here; setting the role elsewhere would leave the old
// picture on screen.
void TTVNode::SetImage(int image)
{
    setData(0, cImageRole, image);
    setIcon(0, Beeld(image));
}

TRemapLLTree::TRemapLLTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
}

void TRemapLLTree::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Delete counts; with a modifier such as Shift the key goes to the base class. The
    // event is accepted even when there is no current item, so it doesn't travel on to the parent
    // widget.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (OnDelete && currentItem())
            TQumoForm::RunUserAction([this] { OnDelete(currentItem()); });
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace Remapllselectie

TRemapLLTitleFrame::TRemapLLTitleFrame(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* panel = Named<QFrame>(S("PTitle"), this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QHBoxLayout(panel);
    // Stands in until the form gives each page its own title through SetCaption.
    LTitle = new QLabel(S("Onderhoud leerlingen stap ?  -  ?"), panel);
    LTitle->setObjectName(S("LTitle"));
    QFont font = LTitle->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    LTitle->setFont(font);
    panelLayout->addWidget(LTitle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
}

void TRemapLLTitleFrame::SetCaption(const QString& caption)
{
    LTitle->setText(caption);
}

QString TRemapLLTitleFrame::Caption() const
{
    return LTitle->text();
}

TRemapLLSelectionFrame::TRemapLLSelectionFrame(QWidget* parent)
    : QWidget(parent)
{
    // Each side has its own datasets, because both pupils are open at the same time and ControleOK
    // reads both sides again later.
    MaakDatasets(FTarget, false);
    MaakDatasets(FSource, true);
    CDSUsedAdres = FData.CreateClientDataSet(S("DSPRemapLLSelectUsedAdres"), S("CDSUsedAdres"));
    CDSUsedAdres->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    Title = Named<TRemapLLTitleFrame>(S("TitleSelectie"), this);
    layout->addWidget(Title);

    auto* bomen = Named<QSplitter>(S("SPBomen"), Qt::Horizontal, this);
    // The label and the tree are references to the member pointers, so one piece of code fills
    // LTarget and TVTarget in the first call and LSource and TVSource in the second.
    auto maakKant = [&](const QString& titel, const QString& naam, QLabel*& label, TRemapLLTree*& tree) {
        auto* box = Named<QGroupBox>(S("GB") + naam, titel, bomen);
        auto* boxLayout = new QVBoxLayout(box);
        label = Named<QLabel>(S("L") + naam, box);
        tree = Named<TRemapLLTree>(S("TV") + naam, box);
        boxLayout->addWidget(label);
        boxLayout->addWidget(tree, 1);
        bomen->addWidget(box);
    };
    maakKant(S("Te behouden leerlingfiche"), S("Target"), LTarget, TVTarget);
    maakKant(S("Te verwijderen leerlingfiche"), S("Source"), LSource, TVSource);
    bomen->setStretchFactor(0, 1);
    bomen->setStretchFactor(1, 1);
    layout->addWidget(bomen, 3);

    PFouten = new QGroupBox(S("Te verbeteren fouten"), this);
    PFouten->setObjectName(S("PFouten"));
    auto* foutLayout = new QVBoxLayout(PFouten);
    TVFouten = new TRemapLLTree(PFouten);
    TVFouten->setObjectName(S("TVFouten"));
    foutLayout->addWidget(TVFouten);
    // Appears when ControleOK finds an error; Clear hides it again.
    PFouten->hide();
    layout->addWidget(PFouten, 1);

    auto* legende = Named<QGroupBox>(S("GBLegende"), S("Legende"), this);
    auto* legendeLayout = new QGridLayout(legende);
    const QList<QPair<int, QString>> regels = {
        {ImgTitel, S("Titel item met subitems")},
        {ImgInfo, S("Extra informatie. Dit item wordt automatisch mee bewaard of verwijderd met het bovenliggend item")},
        {ImgBehouden, S("Item behouden. \nIndien het item verwijderd moet worden, het item selecteren en op de 'delete' "
                        "toets van toetsenbord drukken")},
        {ImgNietBehouden, S("Item niet behouden. \nIndien het item behouden moet blijven, het item selecteren en op de "
                            "'delete' toets van toetsenbord drukken\nOpgelet: Onderliggende informatie items worden "
                            "ook verwijderd.")},
        {ImgGekoppeld, S("Items worden automatisch aan de te houden leerling gekoppeld")},
        {ImgVerwijderd, S("Items die standaard verwijderd worden")},
        {ImgOvergenomen, S("Items die overgenomen worden indien \nze niet bestaan bij de te houden leerlingfiche")},
    };
    for (int i = 0; i < regels.size(); ++i) {
        auto* icon = new QLabel(legende);
        icon->setPixmap(Beeld(regels.at(i).first).pixmap(14, 14));
        auto* text = Named<QLabel>(S("LLegende%1").arg(i), regels.at(i).second, legende);
        // Two entries per row, each an icon and a text: entry 3 lands in row 1, with its icon in
        // column 2 and its text in column 3.
        legendeLayout->addWidget(icon, i / 2, (i % 2) * 2);
        legendeLayout->addWidget(text, i / 2, (i % 2) * 2 + 1);
    }
    layout->addWidget(legende);

    // The three trees share one handler. Flip looks at the image of the node to decide whether it
    // reacts.
    for (TRemapLLTree* tree : {TVTarget, TVSource, TVFouten})
        tree->OnDelete = [this, tree](QTreeWidgetItem* item) { Flip(tree, item); };
}

void TRemapLLSelectionFrame::MaakDatasets(TZijdeData& zijde, bool source)
{
    // The suffix keeps the names apart: the provider DSPRemapLLSelectInuit serves both
    // CDSInuitTarget and CDSInuitSource.
    const QString kant = source ? S("Source") : S("Target");
    auto maak = [&](const char* provider, const char* naam) {
        TQumoClientDataSet* cds = FData.CreateClientDataSet(QLatin1String(provider), S("CDS") + QLatin1String(naam) + kant);
        cds->SetReadOnly(true);
        return cds;
    };
    zijde.Leerling = maak("DSPRemapLLZoekLeerlingID", "Leerling");
    // This calculated field holds the caption line for the pupil. It shares its name with the
    // dataset zijde.LLData below, but has nothing to do with it.
    zijde.Leerling->AddCalcField(S("LLData"), TFieldType::ftString, 250);
    zijde.Leerling->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("LLData"))
            ->SetValue(LeerlingTekst(Tekst(&d, "LL_NAAM"), Tekst(&d, "LL_VOORNAAM"), Tekst(&d, "LL_GEBOORTEDATUM"),
                                     Int(&d, "LL_ID")));
    };
    zijde.Inuit = maak("DSPRemapLLSelectInuit", "Inuit");
    zijde.Loopbaan = maak("DSPRemapLLSelectLoopbaan", "Loopbaan");
    zijde.Getuigschrift = maak("DSPRemapLLSelectGetuigschrift", "Getuigschrift");
    zijde.DKOVerificatie = maak("DSPRemapLLDKOVerificatie", "DKOVerificatie");
    zijde.DKOLoopbaan = maak("DSPRemapLLDKOLoopbaan", "DKOLoopbaan");
    zijde.OSPInschrijving = maak("DSPRemapLLOSPInschrijving", "OSPInschrijving");
    zijde.OSPCurricula = maak("DSPRemapLLOSPCurricula", "OSPCurricula");
    zijde.OSPCurricula->AddCalcField(S("KlasOmschrijving"), TFieldType::ftString, 50);
    zijde.OSPCurricula->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("KlasOmschrijving"))->SetValue(Tekst(&d, "TR_CODE") + S(" ") + Tekst(&d, "KL_CODE"));
    };
    zijde.OSPGetuigschrift = maak("DSPRemapLLOSPGetuigschrift", "OSPGetuigschrift");
    zijde.VWOInschrijving = maak("DSPRemapLLVWOInschrijving", "VWOInschrijving");
    zijde.VWOLoopbaan = maak("DSPRemapLLVWOLoopbaan", "VWOLoopbaan");
    // Nothing fills the class of a VWO career.
    zijde.VWOLoopbaan->AddCalcField(S("klasomschrijving"), TFieldType::ftString, 50);
    zijde.VWOGetuigschrift = maak("DSPRemapLLVWOGetuigschrift", "VWOGetuigschrift");
    zijde.Adres = maak("DSPRemapLLSelectAdres", "Adres");
    zijde.Afwezig = maak("DSPRemapLLSelectAfwezig", "Afwezig");
    zijde.InuitData = maak("DSPRemapLLInuitData", "InuitData");
    // These four lists are read for the pupil to remove only. For the target the pointers stay
    // null, which OpenZijde has to allow for.
    if (source) {
        zijde.FactData = maak("DSPRemapLLSelectFactData", "FactData");
        zijde.LLVolg = maak("DSPRemapLLSelectLLVolg", "LLVolg");
        zijde.CVO = maak("DSPRemapLLSelectCVO", "CVO");
        zijde.LLData = maak("DSPRemapLLLeerlingData", "LLData");
    }
}

void TRemapLLSelectionFrame::OpenZijde(TZijdeData& zijde, int llID)
{
    zijde.Leerling->Close();
    // This is the provider of the search by id, which needs both parameters. The value -1 is also
    // what a search frame passes when no pupil to keep has been chosen. It is set first, because
    // RefreshParam already reads the data.
    zijde.Leerling->ParamByName(S("TARGETLLID"))->SetValue(-1);
    zijde.Leerling->RefreshParam(S("LL_ID"), llID);
    for (TQumoClientDataSet* cds :
         {zijde.Inuit, zijde.Loopbaan, zijde.Getuigschrift, zijde.DKOVerificatie, zijde.DKOLoopbaan, zijde.OSPInschrijving,
          zijde.OSPCurricula, zijde.OSPGetuigschrift, zijde.VWOInschrijving, zijde.VWOLoopbaan, zijde.VWOGetuigschrift,
          zijde.Adres, zijde.Afwezig, zijde.InuitData, zijde.FactData, zijde.LLVolg, zijde.CVO, zijde.LLData}) {
        // The target side lacks the four datasets that MaakDatasets creates for the source.
        if (cds == nullptr)
            continue;
        cds->Close();
        cds->RefreshParam(S("LL_ID"), llID);
    }
}

void TRemapLLSelectionFrame::Init()
{
    // FTargetLLID and FSourceLLID must be set by now. Both sides are read before the labels and
    // trees are filled, as those only walk through the open datasets.
    OpenZijde(FTarget, FTargetLLID);
    OpenZijde(FSource, FSourceLLID);
    // A pupil that is not found gives an empty label instead of a read from a dataset without
    // rows.
    LTarget->setText(FTarget.Leerling->IsEmpty() ? QString() : FTarget.Leerling->FieldByName(S("LLData"))->AsString());
    LSource->setText(FSource.Leerling->IsEmpty() ? QString() : FSource.Leerling->FieldByName(S("LLData"))->AsString());
    FillTree(TVTarget, FTarget, false);
    FillTree(TVSource, FSource, true);
}

void TRemapLLSelectionFrame::FillTree(TRemapLLTree* tree, TZijdeData& zijde, bool source)
{
    // Clearing first deletes the old nodes and with them the user's choices, so each Init starts
    // from the default marks.
    tree->clear();
    TTVNode* titel = Voeg(tree, ImgTitel, TitelTekst(nkInschrijvingen), 0, nkInschrijvingen);
    int carriere = 0;
    QTreeWidgetItem* groep = nullptr;
    TQumoClientDataSet* inuit = zijde.Inuit;
    Rijen(inuit, [&] {
        const int rijCarriere = Int(inuit, "IU_CARRIERE");
        // A new group starts whenever the career differs from that of the previous row. This
        // relies on the rows being ordered by career: 1, 1, 3 gives two groups, while 1, 3, 1
        // would give three. The null test gives the first row a group even if its career is 0, the
        // starting value.
        if (groep == nullptr || rijCarriere != carriere) {
            carriere = rijCarriere;
            groep = Voeg(titel, ImgTitel, CarriereTekst(carriere), 0, nkCarriere);
        }
        const int iuID = Int(inuit, "IU_ID");
        Voeg(groep, ImgBehouden,
             InschrijvingTekst(Tekst(inuit, "IU_DATUMINSCHRIJVING"), Tekst(inuit, "IU_DATUMUITSCHRIJVING"),
                               Tekst(inuit, "SC_NAAM"), Tekst(inuit, "SC_INSTELLINGSNUMMER"), IsNull(inuit, "IS_ID"),
                               Tekst(inuit, "IS_CODE"), Tekst(inuit, "IS_NAAMGEBRUIKER"), Tekst(inuit, "IU_STAMBOEKNUMMER")),
             iuID, nkInschrijving);
        // The enrolment that was just added is the last child of its group, and its details go
        // below it.
        VoegCarriereToe(groep->child(groep->childCount() - 1), zijde, iuID, carriere);
    });

    TTVNode* adressen = Voeg(tree, ImgTitel, TitelTekst(nkAdressen), 0, nkAdressen);
    TQumoClientDataSet* adres = zijde.Adres;
    Rijen(adres, [&] {
        // An address with code "O" starts as not kept for the pupil to remove, while the same code
        // in the target tree starts as kept. The code is trimmed first, so "O " counts as well.
        const bool opgegeven = source && Tekst(adres, "P_CODE").trimmed() == S("O");
        Voeg(adressen, opgegeven ? ImgNietBehouden : ImgBehouden,
             AdresTekst(Tekst(adres, "P_CODE"), Tekst(adres, "LA_STRAAT"), Tekst(adres, "LA_STRAATNR"),
                        Tekst(adres, "LA_STRAATBUS"), Tekst(adres, "GM_POSTNUMMER"), Tekst(adres, "GM_DEELGEMEENTE")),
             Int(adres, "LA_ID"), nkAdres);
    });

    if (source) {
        struct TLijst
        {
            TQumoClientDataSet* DataSet;
            int Titel;
            int Kind;
            bool AlleRijen;
        };
        // AlleRijen tells whether rows without a positive AANTAL are shown too. It is set for the
        // CVO list alone, and AANTAL is not read there at all.
        for (const TLijst& lijst : {TLijst{zijde.FactData, nkFacturatie, nkFacturatieItem, false},
                                   TLijst{zijde.LLVolg, nkLLVolg, nkLLVolgItem, false},
                                   TLijst{zijde.CVO, nkCvo, nkCvoItem, true},
                                   TLijst{zijde.LLData, nkLeerlingData, nkLeerlingDataItem, false}}) {
            TTVNode* kop = Voeg(tree, ImgTitel, TitelTekst(lijst.Titel), 0, lijst.Titel);
            TQumoClientDataSet* d = lijst.DataSet;
            Rijen(d, [&] {
                if (!lijst.AlleRijen && Int(d, "AANTAL") <= 0)
                    return;
                QString text;
                if (lijst.Kind == nkCvoItem)
                    text = Tekst(d, "OMSCHRIJVING");
                else if (lijst.Kind == nkLeerlingDataItem)
                    text = AantalVoorTekst(Int(d, "AANTAL"), Tekst(d, "OMSCHRIJVING"));
                else
                    text = AantalNaTekst(Tekst(d, "OMSCHRIJVING"), Int(d, "AANTAL"));
                // The NODEINDEX column supplies the image here, whereas the NodeIndex of a node
                // holds its kind. The id is -1 because these rows sum up data and don't stand for
                // one record.
                Voeg(kop, Int(d, "NODEINDEX"), text, -1, lijst.Kind);
            });
        }
    }
    tree->expandAll();
}

void TRemapLLSelectionFrame::VoegCarriereToe(QTreeWidgetItem* parent, TZijdeData& zijde, int iuID, int carriere)
{
    // The career decides which datasets hold the details: 1, 2, 4 and 5 use careers, certificates
    // and absences, 3 uses the OSP and VWO datasets and 6 the DKO ones. For another number the
    // enrolment stays without details.
    switch (carriere) {
    case 1:
    case 2:
    case 4:
    case 5: {
        TQumoClientDataSet* lb = zijde.Loopbaan;
        TQumoClientDataSet* gt = zijde.Getuigschrift;
        Rijen(lb, [&] {
            // The datasets cover the whole pupil, so each enrolment walks through all the rows and
            // picks its own.
            if (Int(lb, "IU_ID") != iuID)
                return;
            const int lbID = Int(lb, "LB_ID");
            TTVNode* loopbaan =
                Voeg(parent, ImgBehouden,
                     LoopbaanTekst(Tekst(lb, "LB_VAN"), Tekst(lb, "LB_TOT"),
                                   IsNull(lb, "KL_ID") ? QString() : Tekst(lb, "KL_OMSCHRIJVING"),
                                   Tekst(lb, "AG_OMSCHRIJVING"), Tekst(lb, "LB_LEERJAAR"), Tekst(lb, "LB_GRAAD")),
                     lbID, nkLoopbaan);
            // Certificates hang under their career as information, so they carry no choice of
            // their own and follow the node above them.
            Rijen(gt, [&] {
                if (Int(gt, "LB_ID") == lbID)
                    Voeg(loopbaan, ImgInfo,
                         GetuigschriftTekst(Tekst(gt, "GT_DATUMUITGEREIKT"), Tekst(gt, "AT_NAAMOFFICIEEL"),
                                            Tekst(gt, "GT_BEHAALDPERCENTAGE"), Tekst(gt, "GT_COMMENTAAR")),
                         Int(gt, "GT_ID"), nkGetuigschrift);
            });
        });
        TQumoClientDataSet* af = zijde.Afwezig;
        // One line per enrolment: the search stops at the first matching row, which already
        // carries the count.
        for (af->First(); !af->Eof(); af->Next())
            if (Int(af, "AF_INUIT_FK") == iuID) {
                Voeg(parent, ImgInfo, AfwezighedenTekst(Int(af, "AANTALAFWEZIGHEDEN")), 0, nkAfwezigheid);
                break;
            }
        TQumoClientDataSet* extra = zijde.InuitData;
        for (extra->First(); !extra->Eof(); extra->Next())
            if (Int(extra, "IUID") == iuID) {
                // As in the lists of the source tree, the row itself supplies the image.
                Voeg(parent, Int(extra, "NODEINDEX"), AantalVoorTekst(Int(extra, "AANTAL"), Tekst(extra, "OMSCHRIJVING")),
                     0, nkInschrijvingData);
                break;
            }
        break;
    }
    case 3: {
        TQumoClientDataSet* og = zijde.OSPGetuigschrift;
        // Works in two ways. With zonderCurriculum it takes the certificates whose curriculum is
        // null and ignores cuID; otherwise it takes those of curriculum cuID. The flag keeps a
        // null reference from being compared as a number.
        auto ospGetuigschriften = [&](QTreeWidgetItem* onder, bool zonderCurriculum, int cuID) {
            Rijen(og, [&] {
                if (Int(og, "OG_INUIT_FK") != iuID)
                    return;
                if (zonderCurriculum ? !IsNull(og, "OG_CURRICULUM_FK") : Int(og, "OG_CURRICULUM_FK") != cuID)
                    return;
                Voeg(onder, ImgInfo, DatumAttestTekst(Tekst(og, "OG_DATUM"), Tekst(og, "AT_NAAMOFFICIEEL")),
                     Int(og, "OG_ID"), nkOspGetuigschrift);
            });
        };
        // Certificates without a curriculum have no node of their own to hang under, so they go
        // directly below the enrolment, ahead of the trainings.
        ospGetuigschriften(parent, true, 0);
        TQumoClientDataSet* oi = zijde.OSPInschrijving;
        TQumoClientDataSet* cu = zijde.OSPCurricula;
        Rijen(oi, [&] {
            if (Int(oi, "OI_INUIT_FK") != iuID)
                return;
            const int oiID = Int(oi, "OI_ID");
            TTVNode* inschrijving =
                Voeg(parent, ImgBehouden,
                     OpleidingInschrijvingTekst(Tekst(oi, "OI_INSCHRIJVINGOP"), Tekst(oi, "OO_OMSCHRIJVING")), oiID,
                     nkOspInschrijving);
            Rijen(cu, [&] {
                // A curriculum has to match both the enrolment and the training registration. The
                // registration is the node with the choice; the curriculum below it is
                // information.
                if (Int(cu, "CU_INUIT_FK") != iuID || Int(cu, "CU_OSPINSCHRIJVING_FK") != oiID)
                    return;
                const int cuID = Int(cu, "CU_ID");
                TTVNode* curriculum =
                    Voeg(inschrijving, ImgInfo,
                         CurriculumTekst(Tekst(cu, "CU_VAN"), Tekst(cu, "CU_TOT"), Tekst(cu, "KlasOmschrijving"),
                                         Tekst(cu, "OE_CODE"), Tekst(cu, "OE_NAAM"), Tekst(cu, "AG_OMSCHRIJVING")),
                         cuID, nkCurriculum);
                ospGetuigschriften(curriculum, false, cuID);
            });
        });
        TQumoClientDataSet* vg = zijde.VWOGetuigschrift;
        // The same two ways as for the OSP certificates, now with the VWO career as the optional
        // parent.
        auto vwoGetuigschriften = [&](QTreeWidgetItem* onder, bool zonderLoopbaan, int vlID) {
            Rijen(vg, [&] {
                if (Int(vg, "VGT_INUIT_FK") != iuID)
                    return;
                if (zonderLoopbaan ? !IsNull(vg, "VGT_VWOLOOPBAAN_FK") : Int(vg, "VGT_VWOLOOPBAAN_FK") != vlID)
                    return;
                Voeg(onder, ImgInfo, DatumAttestTekst(Tekst(vg, "VGT_DATUM"), Tekst(vg, "VAT_NAAMOFFICIEEL")),
                     Int(vg, "VGT_ID"), nkVwoGetuigschrift);
            });
        };
        vwoGetuigschriften(parent, true, 0);
        TQumoClientDataSet* vi = zijde.VWOInschrijving;
        TQumoClientDataSet* vl = zijde.VWOLoopbaan;
        Rijen(vi, [&] {
            if (Int(vi, "VWI_INUIT_FK") != iuID)
                return;
            const int viID = Int(vi, "VWI_ID");
            TTVNode* inschrijving =
                Voeg(parent, ImgBehouden,
                     OpleidingInschrijvingTekst(Tekst(vi, "VWI_INSCHRIJVINGOP"), Tekst(vi, "VOO_OMSCHRIJVING")), viID,
                     nkVwoInschrijving);
            Rijen(vl, [&] {
                if (Int(vl, "VL_VWOINSCHRIJVING_FK") != viID)
                    return;
                const int vlID = Int(vl, "VL_ID");
                TTVNode* loopbaan =
                    Voeg(inschrijving, ImgInfo,
                         VwoLoopbaanTekst(Tekst(vl, "VL_VAN"), Tekst(vl, "VL_TOT"), Tekst(vl, "klasomschrijving"),
                                          Tekst(vl, "VOM_CODE"), Tekst(vl, "VOM_OMSCHRIJVING")),
                         vlID, nkVwoLoopbaan);
                vwoGetuigschriften(loopbaan, false, vlID);
            });
        });
        break;
    }
    case 6: {
        TQumoClientDataSet* dv = zijde.DKOVerificatie;
        TQumoClientDataSet* db = zijde.DKOLoopbaan;
        Rijen(dv, [&] {
            if (Int(dv, "DKV_INUIT_FK") != iuID)
                return;
            const int groep = Int(dv, "DKV_ADMGROEP_FK");
            TTVNode* verificatie =
                Voeg(parent, ImgInfo, DkoVerificatieTekst(Tekst(dv, "AG_OMSCHRIJVING"), Tekst(dv, "AG_CODE")),
                     Int(dv, "DKV_ID"), nkDkoVerificatie);
            Rijen(db, [&] {
                // The careers are tied to a verification by the pair of enrolment and
                // administrative group, not by the verification's own id.
                if (Int(db, "DKV_INUIT_FK") != iuID || Int(db, "DKV_ADMGROEP_FK") != groep)
                    return;
                Voeg(verificatie, ImgInfo,
                     DkoLoopbaanTekst(Tekst(db, "DKB_VAN"), Tekst(db, "DKB_TOT"),
                                      IsNull(db, "KL_ID") ? QString() : Tekst(db, "KL_CODE"),
                                      Tekst(db, "IV_NAAMGEBRUIKER"), Tekst(db, "PS_NAAM"), Tekst(db, "PS_VOORNAAM")),
                     Int(db, "DKB_ID"), nkDkoLoopbaan);
            });
        });
        break;
    }
    default:
        break;
    }
}

void TRemapLLSelectionFrame::Flip(TRemapLLTree* tree, QTreeWidgetItem* item)
{
    TTVNode* node = Node(item);
    // Nodes whose image doesn't react, and items of another class, are left unchanged.
    if (node == nullptr || !Reageert(node->Image()))
        return;
    TTVNode* parent = Node(node->parent());
    // A top-level node has no parent and is treated as if it stood under a title.
    const int parentImage = parent ? parent->Image() : ImgTitel;
    // The new image depends on the tree as well as on the parent, so the same key can lead to
    // different images in the target and the source tree.
    node->SetImage(GeflipteBeeld(node->Image(), tree == TVTarget, parentImage));
    // Runs after the node has its new image, because KindBeeld derives the image of each direct
    // child from it.
    for (int i = 0; i < node->childCount(); ++i)
        if (TTVNode* child = Node(node->child(i)))
            child->SetImage(KindBeeld(child->Image(), node->Image()));
}

void TRemapLLSelectionFrame::FillList(TIDList& list, int kind)
{
    // Puts the items of both pupils into one list and codes the choice in the sign: a kept item
    // with id 12 is added as 12, and one with id 15 and any image other than ImgBehouden as -15.
    // The target tree goes first, and each tree is walked from its last node to its first.
    for (TRemapLLTree* tree : {TVTarget, TVSource}) {
        const QList<TTVNode*> nodes = Nodes(tree);
        for (auto it = nodes.crbegin(); it != nodes.crend(); ++it)
            if ((*it)->Item.NodeIndex == kind)
                list.Add((*it)->Image() == ImgBehouden ? (*it)->Item.ID : -(*it)->Item.ID);
    }
}

QSet<int> TRemapLLSelectionFrame::TargetScholen()
{
    QSet<int> scholen;
    TQumoClientDataSet* inuit = FTarget.Inuit;
    // Before Init or after Clear the dataset is closed, and the result is then an empty set. The
    // schools come from all enrolments of the pupil to keep, whether or not they are marked as
    // kept.
    if (inuit->Active())
        Rijen(inuit, [&] { scholen.insert(Int(inuit, "SC_ID")); });
    return scholen;
}

void TRemapLLSelectionFrame::AddFout(const QString& melding, const QString& hint)
{
    TTVNode* fout = Voeg(TVFouten, ImgFout, melding, 0, 0);
    // The hint becomes a child of the error, so the two stay together in the tree; without a hint
    // the error stands alone.
    if (!hint.isEmpty())
        Voeg(fout, ImgHint, hint, 0, 0);
}

bool TRemapLLSelectionFrame::ControleOK()
{
    // The errors of the previous check go first, so the tree shows the present state only.
    TVFouten->clear();
    // Builds the input of the rules for one side: the facts come from the dataset rows and the
    // choice from the images in the tree. The two are joined by id within each kind.
    auto zijde = [](TZijdeData& data, TRemapLLTree* tree) {
        TZijde result;
        const QHash<int, int> inschrijvingen = Keuze(tree, nkInschrijving);
        const QHash<int, int> loopbanen = Keuze(tree, nkLoopbaan);
        const QHash<int, int> osp = Keuze(tree, nkOspInschrijving);
        const QHash<int, int> vwo = Keuze(tree, nkVwoInschrijving);
        TDataSet* iu = data.Inuit;
        Rijen(iu, [&] {
            TInschrijving r;
            r.ID = Int(iu, "IU_ID");
            r.School = Int(iu, "SC_ID");
            r.Instellingsnummer = Tekst(iu, "SC_INSTELLINGSNUMMER");
            r.Stamboeknummer = iu->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
            r.Carriere = Int(iu, "IU_CARRIERE");
            // Each date is taken twice, as a value and as the text the user sees.
            r.Van = iu->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
            r.Tot = iu->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate();
            r.VanTekst = Tekst(iu, "IU_DATUMINSCHRIJVING");
            r.TotTekst = Tekst(iu, "IU_DATUMUITSCHRIJVING");
            // A row that has no node in the tree gets -1 instead of an image.
            r.Behouden = inschrijvingen.value(r.ID, -1) == ImgBehouden;
            result.Inschrijvingen << r;
        });
        TDataSet* lb = data.Loopbaan;
        Rijen(lb, [&] {
            TLoopbaan r;
            r.ID = Int(lb, "LB_ID");
            // Ties the career to its enrolment, so the rules can look at the two together.
            r.Inschrijving = Int(lb, "IU_ID");
            r.School = Int(lb, "IU_SCHOOL_FK");
            r.Van = lb->FieldByName(S("LB_VAN"))->AsDate();
            r.Tot = lb->FieldByName(S("LB_TOT"))->AsDate();
            r.VanTekst = Tekst(lb, "LB_VAN");
            r.TotTekst = Tekst(lb, "LB_TOT");
            r.Behouden = loopbanen.value(r.ID, -1) == ImgBehouden;
            result.Loopbanen << r;
        });
        TDataSet* oi = data.OSPInschrijving;
        Rijen(oi, [&] {
            const int id = Int(oi, "OI_ID");
            result.Osp << TOnderdeel{id, Int(oi, "OI_INUIT_FK"), Tekst(oi, "OI_INSCHRIJVINGOP"),
                                     osp.value(id, -1) == ImgBehouden};
        });
        TDataSet* vi = data.VWOInschrijving;
        Rijen(vi, [&] {
            const int id = Int(vi, "VWI_ID");
            result.Vwo << TOnderdeel{id, Int(vi, "VWI_INUIT_FK"), Tekst(vi, "VWI_INSCHRIJVINGOP"),
                                     vwo.value(id, -1) == ImgBehouden};
        });
        const QHash<int, int> adressen = Keuze(tree, nkAdres);
        // Only the explicitly dropped addresses are collected; the kept ones are not passed on.
        for (auto it = adressen.cbegin(); it != adressen.cend(); ++it)
            if (it.value() == ImgNietBehouden)
                result.NietBehoudenAdressen << it.key();
        // A hash has no fixed order, so sorting makes the list the same on every run.
        std::sort(result.NietBehoudenAdressen.begin(), result.NietBehoudenAdressen.end());
        return result;
    };
    TZijde target = zijde(FTarget, TVTarget);
    TZijde source = zijde(FSource, TVSource);
    // The addresses still referred to are read only for a side that drops one.
    for (const auto& [z, llID] : {std::pair<TZijde*, int>{&source, FSourceLLID}, std::pair<TZijde*, int>{&target, FTargetLLID}}) {
        if (z->NietBehoudenAdressen.isEmpty())
            continue;
        CDSUsedAdres->Close();
        CDSUsedAdres->RefreshParam(S("LL_ID"), llID);
        Rijen(CDSUsedAdres, [&] {
            // Every column of this query is taken as an address id and the empty ones are skipped.
            // A row with 7, null and 9 adds 7 and 9, so a column of another kind would put wrong
            // ids into the set.
            for (int i = 0; i < CDSUsedAdres->FieldCount(); ++i)
                if (!CDSUsedAdres->Fields(i)->IsNull())
                    z->GebruikteAdressen.insert(CDSUsedAdres->Fields(i)->AsInteger());
        });
        CDSUsedAdres->Close();
    }
    // Needs both sides complete, including the addresses in use, so it comes after the loop above.
    const QList<TFout> fouten = Controleer(target, source);
    for (const TFout& fout : fouten)
        AddFout(fout.Melding, fout.Hint);
    TVFouten->expandAll();
    if (!fouten.isEmpty())
        PFouten->show();
    // The caller goes on to the preview only when this is true; the details of the errors are
    // already on screen by then.
    return fouten.isEmpty();
}

void TRemapLLSelectionFrame::Clear()
{
    // Covers all datasets of this frame, those of both sides as well as CDSUsedAdres, so one that
    // is added through FData later is closed too.
    for (TQumoClientDataSet* cds : FData.ClientDataSets())
        cds->Close();
    TVTarget->clear();
    TVSource->clear();
    TVFouten->clear();
    PFouten->hide();
    LTarget->clear();
    LSource->clear();
    // With the ids at 0 no former pupil lingers; the form sets both again before the next Init.
    FTargetLLID = 0;
    FSourceLLID = 0;
}
