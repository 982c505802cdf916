/*
 * Builds a tree of a pupil's school history out of several datasets. Opening the pupil card
 * triggers the form's hook, which passes pupil and school to the follow-up frame; that adds its
 * fixed period and hands over to the drill-down frame, which opens the lists and fills the tree.
 * Most lists are fetched once per pupil and period and then filtered locally for each parent row.
 * Nodes carry kind, id and institution as item data, which the painting and the remark box read
 * back. InitFrame must come before the first data and DestroyFrame last, as they bound the life of
 * the remark cache.
 */
#include "Frmlloloopbaan.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Iscolor.h"
#include "Lloloopbaanregels.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Lloloopbaanregels;

namespace {

constexpr int cKnopHoogte = 28;

// An enrolment that is not the selected node is drawn bold on the colour
// of its institution.
class TLoopbaanDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills font and background from the model and would
        // overwrite what is set below. A selected node keeps the usual highlight.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(TLoopbaanDrillDownFrame::SoortRol).toInt() != nsInschrijving
            || (option->state & QStyle::State_Selected))
            return;
        option->font.setBold(true);
        option->backgroundBrush =
            Iscolor::ColorToQColor(Iscolor::GetISColorFromID(index.data(TLoopbaanDrillDownFrame::ISIDRol).toInt()));
    }
};

// The tree's image list: one small square per kind of node.
QIcon SoortIcoon(int soort)
{
    // Indexed by node kind and built once. The index is clamped to 0..10, so a kind of 15 would
    // get the last colour rather than read past the array.
    static const QColor kleuren[] = {QColor(0x30, 0x60, 0xB0), QColor(0x60, 0x90, 0x30), QColor(0xB0, 0x80, 0x20),
                                     QColor(0x70, 0x70, 0x70), QColor(0x90, 0x60, 0xA0), QColor(0x40, 0xA0, 0xA0),
                                     QColor(0xC0, 0x60, 0x30), QColor(0x50, 0x50, 0x90), QColor(0xA0, 0x40, 0x60),
                                     QColor(0x80, 0x80, 0x40), QColor(0x40, 0x80, 0x60)};
    QPixmap pixmap(12, 12);
    pixmap.fill(kleuren[qBound(0, soort, 10)]);
    return QIcon(pixmap);
}

// Collapses the node with every node below it.
void SluitAlles(QTreeWidgetItem* item)
{
    // Closing only the top node would leave the nodes below marked as expanded, and they would
    // show open again as soon as it is reopened.
    item->setExpanded(false);
    for (int i = 0; i < item->childCount(); ++i)
        SluitAlles(item->child(i));
}

QString Tekst(TDataSet& dataSet, const char* veld)
{
    return dataSet.FieldByName(S(veld))->AsString();
}

// Tells a null field from one with a value, which the text from Tekst alone does not show.
bool Gevuld(TDataSet& dataSet, const char* veld)
{
    return !dataSet.FieldByName(S(veld))->IsNull();
}

} // namespace

// --- the drill-down tree -------------------------------------------------------------------------

TLoopbaanDrillDownFrame::TLoopbaanDrillDownFrame(TQumoForm* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    const auto lijst = [form](const char* provider, const char* naam) {
        TQumoClientDataSet* cds = form->CreateClientDataSet(S(provider), S(naam));
        cds->SetReadOnly(true);
        return cds;
    };
    FInuit = lijst("DSPBrowseLLOInuit", "CDSInuit");
    FLoopbaan = lijst("DSPBrowseLLOLoopbaan", "CDSLoopbaan");
    FGetuigschrift = lijst("DSPBrowseLLOGetuigschrift", "CDSGetuigschrift");
    FInfo = lijst("DSPBrowseLLOLoopbaanInfo", "CDSLoopbaanInfo");
    FMemoLijst = lijst("DSPBrowseLLOLoopbaanMemo", "CDSLoopbaanMemo");
    FMemoDetails = lijst("DSPLLOLoopbaanMemoDetails", "CDSMemoDetails");
    FGetuigschriftDetails = lijst("DSPLLOGetuigschriftDetails", "CDSGetuigschriftDetails");

    FKnoppen = Named<QWidget>(S("PNButtons"), this);
    FKnoppen->setFixedHeight(cKnopHoogte);
    auto* knoppen = new QHBoxLayout(FKnoppen);
    knoppen->setContentsMargins(2, 1, 2, 1);
    // Adds one button to the bar and to FNiveauKnoppen. The order of the calls below matters:
    // InitFrame picks each glyph by position in that list.
    const auto knop = [this, knoppen](const char* naam, const char* hint,
                                      const std::function<void()>& actie) {
        auto* b = Named<QToolButton>(S(naam), FKnoppen);
        b->setToolTip(S(hint));
        knoppen->addWidget(b);
        connect(b, &QToolButton::clicked, this, TQumoForm::Guarded(actie));
        FNiveauKnoppen << b;
    };
    knop("BTNiveau1", "Lijst openen op niveau \"Inschrijvingen\"", [this] { ShowTreeviewLevel(1); });
    knop("BTNiveau3", "Lijst openen op niveau \"Loopbanen\" & \"Getuigschriften\"", [this] { ShowTreeviewLevel(3); });
    knop("BTAlleNiveaus", "Lijst volledig openen op alle niveaus", [this] { ShowTreeviewLevel(0); });
    knop("BTSelectie", "Selectie volledig openen", [this] { OpenSelectie(); });
    knoppen->addStretch(1);

    FTree = Named<QTreeWidget>(S("TVLoopbaan"), this);
    FTree->setHeaderHidden(true);
    // The view does not take ownership of a delegate, so the tree is given as its parent to have
    // it deleted along with the tree.
    FTree->setItemDelegate(new TLoopbaanDelegate(FTree));
    connect(FTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { TQumoForm::RunUserAction([this, item] { ToonOpmerking(item); }); });
    // The box is placed beside one particular node, so it is hidden when another node becomes
    // current.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { VerbergOpmerking(); });

    // A child of the frame that is kept out of the layout, so it can float over the tree at a
    // position ToonOpmerking computes. The event filter is there because QLabel has no double
    // click signal.
    FMemo = Named<QLabel>(S("MemoBox"), this);
    FMemo->setFrameShape(QFrame::Box);
    FMemo->setAutoFillBackground(true);
    FMemo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FMemo->setVisible(false);
    FMemo->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FKnoppen);
    layout->addWidget(FTree, 1);
}

void TLoopbaanDrillDownFrame::InitFrame()
{
    // Expects no cache to exist yet: call it once, with DestroyFrame as its counterpart, since the
    // pointer is overwritten without a delete.
    FMemoCache = new QHash<QString, QStringList>;
    for (int i = 0; i < FNiveauKnoppen.size(); ++i) {
        // The glyph numbers skip 44: buttons 0 and 1 take 42 and 43, buttons 2 and 3 take 45 and
        // 46.
        const QImage& glyph = Adminprefs::GetAdminBitmap(TAdminBitmapType(i < 2 ? 42 + i : 43 + i));
        FNiveauKnoppen[i]->setIcon(QIcon(QPixmap::fromImage(glyph)));
    }
}

void TLoopbaanDrillDownFrame::DestroyFrame()
{
    FTree->clear();
    delete FMemoCache;
    // Reset to null because FillTheTree and ToonOpmerking test the pointer, and so that a second
    // call deletes nothing.
    FMemoCache = nullptr;
}

void TLoopbaanDrillDownFrame::ShowDataFor(int leerlingID, int schoolID, const QDate& beginDatum, const QDate& eindDatum)
{
    // Stored before anything is opened, since OpenLijst takes its parameters from these fields.
    // Only the enrolments are opened here; the other lists follow while the tree is filled.
    FLeerlingID = leerlingID;
    FSchoolID = schoolID;
    FBeginDatum = beginDatum;
    FEindDatum = eindDatum;
    OpenLijst(*FInuit);
    FillTheTree();
}

void TLoopbaanDrillDownFrame::OpenLijst(TQumoClientDataSet& lijst)
{
    // The fill methods call this inside their loops, so a list already open for this pupil and
    // period is left as it is; otherwise each enrolment or career would cost another fetch. It
    // also means that showing the same pupil again does not reload. SC_ID is not compared because
    // it gets the same value each time.
    if (lijst.Active() && lijst.ParamByName(S("LL_ID"))->AsInteger() == FLeerlingID
        && lijst.ParamByName(S("BeginDatum"))->AsDate() == FBeginDatum
        && lijst.ParamByName(S("EindDatum"))->AsDate() == FEindDatum)
        return;
    lijst.Close();
    lijst.ParamByName(S("LL_ID"))->SetValue(FLeerlingID);
    lijst.ParamByName(S("SC_ID"))->SetValue(-1);
    lijst.ParamByName(S("BeginDatum"))->SetAsDate(FBeginDatum);
    lijst.ParamByName(S("EindDatum"))->SetAsDate(FEindDatum);
    lijst.Open();
}

void TLoopbaanDrillDownFrame::Filter(TQumoClientDataSet& lijst, const QString& veld, int id)
{
    // Narrows an open list to the rows of one parent: veld LB_ID with id 57 gives "(LB_ID=57)". It
    // replaces the filter of the previous parent and ends on the first matching row, which is why
    // the callers' loops start without calling First themselves.
    lijst.SetFiltered(false);
    lijst.SetFilter(S("(%1=%2)").arg(veld).arg(id));
    lijst.SetFiltered(true);
    lijst.First();
}

QTreeWidgetItem* TLoopbaanDrillDownFrame::Node(QTreeWidgetItem* parent, int soort, const QString& tekst, int id, int isID)
{
    // Passing the tree or the parent to the constructor appends the item at once and gives it an
    // owner, so nodes appear in the order of the calls and are freed by FTree->clear().
    auto* item = parent == nullptr ? new QTreeWidgetItem(FTree) : new QTreeWidgetItem(parent);
    item->setText(0, tekst);
    item->setIcon(0, SoortIcoon(soort));
    item->setData(0, SoortRol, soort);
    item->setData(0, IDRol, id);
    item->setData(0, ISIDRol, isID);
    return item;
}

void TLoopbaanDrillDownFrame::FillTheTree()
{
    // The box belongs to a node that is about to be deleted, so it goes first. The cache is
    // emptied as well, so remarks are read anew after a refill.
    VerbergOpmerking();
    FTree->clear();
    if (FMemoCache != nullptr)
        FMemoCache->clear();
    if (!FInuit->Active())
        return;
    for (FInuit->First(); !FInuit->Eof(); FInuit->Next()) {
        TDataSet& iu = *FInuit;
        const int iuID = iu.FieldByName(S("IU_ID"))->AsInteger();
        const bool heeftInstelling = Gevuld(iu, "IS_ID");
        // An enrolment without an institution carries -1, and the nodes below it inherit that
        // value.
        const int isID = heeftInstelling ? iu.FieldByName(S("IS_ID"))->AsInteger() : -1;
        const QString instelling = InstellingDeel(heeftInstelling, Tekst(iu, "IS_CODE"), Tekst(iu, "IS_NAAMGEBRUIKER"),
                                                  Tekst(iu, "SC_NAAM"), Tekst(iu, "SC_INSTELLINGSNUMMER"));
        QTreeWidgetItem* node =
            Node(nullptr, nsInschrijving,
                 InschrijvingTekst(Tekst(iu, "IU_DATUMINSCHRIJVING"), Tekst(iu, "IU_DATUMUITSCHRIJVING"), instelling,
                                   Tekst(iu, "IU_STAMBOEKNUMMER")),
                 iuID, isID);
        // The order of these two calls puts the careers above the certificates under each
        // enrolment.
        VoegLoopbanenToe(node, iuID, isID);
        VoegGetuigschriftenToe(node, iuID, isID);
    }
}

// Adds the group "Loopbanen" with a node per career, and under each career its tasks and remarks.
// A group node is made only when its first row turns up, so an enrolment or career without rows
// shows no empty group.
void TLoopbaanDrillDownFrame::VoegLoopbanenToe(QTreeWidgetItem* inschrijving, int iuID, int isID)
{
    OpenLijst(*FLoopbaan);
    Filter(*FLoopbaan, S("IU_ID"), iuID);
    QTreeWidgetItem* groep = nullptr;
    int aantal = 0;
    for (; !FLoopbaan->Eof(); FLoopbaan->Next()) {
        TDataSet& lb = *FLoopbaan;
        if (groep == nullptr)
            groep = Node(inschrijving, nsLoopbanen, S("Loopbanen"), iuID, isID);
        const int lbID = lb.FieldByName(S("LB_ID"))->AsInteger();
        QTreeWidgetItem* loopbaan =
            Node(groep, nsLoopbaan,
                 LoopbaanTekst(Tekst(lb, "LB_VAN"), Tekst(lb, "LB_TOT"), Gevuld(lb, "KL_ID") ? Tekst(lb, "KL_OMSCHRIJVING") : QString(),
                               Tekst(lb, "AG_OMSCHRIJVING"), Tekst(lb, "LB_LEERJAAR"), Tekst(lb, "LB_GRAAD")),
                 lbID, isID);
        ++aantal;

        // FInfo holds the tasks of the pupil's whole period; after the first career OpenLijst
        // returns at once and only the filter moves on to the next LB_ID.
        OpenLijst(*FInfo);
        Filter(*FInfo, S("LB_ID"), lbID);
        QTreeWidgetItem* taken = nullptr;
        int takenAantal = 0;
        for (; !FInfo->Eof(); FInfo->Next()) {
            TDataSet& in = *FInfo;
            if (taken == nullptr)
                taken = Node(loopbaan, nsTakenAdviezen, S("Taken en adviezen"), iuID, isID);
            Node(taken, nsTaakAdvies,
                 TaakTekst(Tekst(in, "IN_DATUM"), Tekst(in, "IN_TYPE"), Tekst(in, "IN_COMMENTAAR"), Gevuld(in, "IV_ID"),
                           Tekst(in, "IV_NAAMGEBRUIKER"), Gevuld(in, "PS_ID"), Tekst(in, "PS_VOORNAAM"), Tekst(in, "PS_NAAM")),
                 in.FieldByName(S("IN_ID"))->AsInteger(), isID);
            ++takenAantal;
        }
        // The label is completed after the loop because the number of rows is known only then.
        if (taken != nullptr)
            taken->setText(0, GroepTekst(taken->text(0), takenAantal));

        OpenLijst(*FMemoLijst);
        Filter(*FMemoLijst, S("LB_ID"), lbID);
        QTreeWidgetItem* opmerkingen = nullptr;
        int opmerkingenAantal = 0;
        for (; !FMemoLijst->Eof(); FMemoLijst->Next()) {
            TDataSet& bm = *FMemoLijst;
            if (opmerkingen == nullptr)
                opmerkingen = Node(loopbaan, nsOpmerkingen, S("Opmerkingen"), iuID, isID);
            // The BM_ID kept here is what ToonOpmerking later uses to fetch the long text.
            Node(opmerkingen, nsOpmerking,
                 OpmerkingTekst(Tekst(bm, "BM_DATUM"), Tekst(bm, "BM_TYPE"), Tekst(bm, "BM_OMSCHRIJVING")),
                 bm.FieldByName(S("BM_ID"))->AsInteger(), isID);
            ++opmerkingenAantal;
        }
        if (opmerkingen != nullptr)
            opmerkingen->setText(0, GroepTekst(opmerkingen->text(0), opmerkingenAantal));
    }
    if (groep != nullptr)
        groep->setText(0, GroepTekst(groep->text(0), aantal));
}

// Works like VoegLoopbanenToe, with the certificates of one enrolment as rows and their clauses as
// the level below.
void TLoopbaanDrillDownFrame::VoegGetuigschriftenToe(QTreeWidgetItem* inschrijving, int iuID, int isID)
{
    OpenLijst(*FGetuigschrift);
    Filter(*FGetuigschrift, S("IU_ID"), iuID);
    QTreeWidgetItem* groep = nullptr;
    int aantal = 0;
    for (; !FGetuigschrift->Eof(); FGetuigschrift->Next()) {
        TDataSet& gt = *FGetuigschrift;
        if (groep == nullptr)
            groep = Node(inschrijving, nsGetuigschriften, S("Getuigschriften"), iuID, isID);
        const int gtID = gt.FieldByName(S("GT_ID"))->AsInteger();
        const QString percentage = Gevuld(gt, "GT_BEHAALDPERCENTAGE") ? Tekst(gt, "GT_BEHAALDPERCENTAGE") : QString();
        QTreeWidgetItem* getuigschrift =
            Node(groep, nsGetuigschrift,
                 GetuigschriftTekst(Tekst(gt, "GT_DATUMUITGEREIKT"), Tekst(gt, "AT_NAAMOFFICIEEL"), percentage,
                                    Tekst(gt, "GT_COMMENTAAR")),
                 gtID, isID);
        ++aantal;
        // Unlike the other lists, the details are fetched per certificate, so each certificate
        // costs one opening. The set is closed first so that the new GT_ID is used.
        FGetuigschriftDetails->Close();
        FGetuigschriftDetails->ParamByName(S("GT_ID"))->SetValue(gtID);
        FGetuigschriftDetails->Open();
        QStringList rijen;
        for (FGetuigschriftDetails->First(); !FGetuigschriftDetails->Eof(); FGetuigschriftDetails->Next())
            rijen << Tekst(*FGetuigschriftDetails, "GT_CLAUSULERING");
        // Clausuleringen decides from AT_CODE and the rows read which clauses are shown. A clause
        // has no id of its own here and carries that of its certificate.
        for (const QString& clausulering : Clausuleringen(Tekst(gt, "AT_CODE"), rijen))
            Node(getuigschrift, nsClausulering, ClausuleringTekst(clausulering), gtID, isID);
    }
    if (groep != nullptr)
        groep->setText(0, GroepTekst(groep->text(0), aantal));
}

void TLoopbaanDrillDownFrame::ShowTreeviewLevel(int niveau)
{
    // Levels 0 and 1 are handled by the tree itself. collapseAll also closes the nodes deeper
    // down, so an enrolment opened afterwards shows its groups closed.
    if (niveau == 0) {
        FTree->expandAll();
        return;
    }
    if (niveau == 1) {
        FTree->collapseAll();
        return;
    }
    // A std::function, because the lambda has to call itself by name. Depth counts from 0:
    // enrolment 0, group 1, career or certificate 2, its groups 3, a single remark or task 4.
    // Children are visited after the action on their parent, so below a node closed by SluitAlles
    // they report themselves as not expanded.
    const std::function<void(QTreeWidgetItem*, int)> bezoek = [&](QTreeWidgetItem* item, int diepte) {
        switch (NiveauActie(niveau, diepte, item->isExpanded())) {
        case TNiveauActie::Openen:
            item->setExpanded(true);
            break;
        case TNiveauActie::Sluiten:
            SluitAlles(item);
            break;
        case TNiveauActie::Niets:
            break;
        }
        for (int i = 0; i < item->childCount(); ++i)
            bezoek(item->child(i), diepte + 1);
    };
    for (int i = 0; i < FTree->topLevelItemCount(); ++i)
        bezoek(FTree->topLevelItem(i), 0);
}

void TLoopbaanDrillDownFrame::OpenSelectie()
{
    // Without a current node nothing happens; otherwise the node and everything below it is
    // opened, and the rest of the tree stays as it was.
    if (QTreeWidgetItem* item = FTree->currentItem())
        FTree->expandRecursively(FTree->indexFromItem(item));
}

void TLoopbaanDrillDownFrame::ToonOpmerking(QTreeWidgetItem* item)
{
    // Double clicks on other kinds of node arrive here too and are ignored.
    if (item == nullptr || item->data(0, SoortRol).toInt() != nsOpmerking)
        return;
    // Covers a call without InitFrame, or after DestroyFrame; a cache made here is freed by the
    // next DestroyFrame.
    if (FMemoCache == nullptr)
        FMemoCache = new QHash<QString, QStringList>;
    const QString sleutel = QString::number(item->data(0, IDRol).toInt());
    auto gevonden = FMemoCache->constFind(sleutel);
    if (gevonden == FMemoCache->constEnd()) {
        FMemoDetails->Close();
        FMemoDetails->ParamByName(S("BM_ID"))->SetValue(item->data(0, IDRol).toInt());
        FMemoDetails->Open();
        // A remark without a row gives an empty text, which split turns into one empty line. That
        // result is cached too, so the server is not asked again.
        QString memo = FMemoDetails->Eof() ? QString() : Tekst(*FMemoDetails, "BM_MEMO");
        // Line ends are made uniform before splitting, or each line would keep a trailing carriage
        // return: "a\r\nb" becomes the two lines "a" and "b".
        memo.replace(S("\r\n"), S("\n"));
        gevonden = FMemoCache->insert(sleutel, memo.split(QLatin1Char('\n')));
    }
    // The rectangle is in viewport coordinates while the box is a child of the frame, hence the
    // mapping. With left 40 and a text 100 wide, the box starts at 40 + 16 + 100 + 2 = 158 in the
    // viewport.
    const QRect rect = FTree->visualItemRect(item);
    const int tekstBreedte = FTree->fontMetrics().horizontalAdvance(item->text(0));
    const QPoint boven = FTree->viewport()->mapTo(this, QPoint(rect.left() + 16 + tekstBreedte + 2, rect.top()));
    FMemo->setText(gevonden->join(QLatin1Char('\n')));
    FMemo->adjustSize();
    // The top is the height of the button bar plus the node's top plus 2: 28 + 60 + 2 = 90 for a
    // node at 60. adjustSize supplies only the width, with a minimum of 120; the height follows
    // from the number of lines.
    FMemo->setGeometry(boven.x(), FKnoppen->height() + rect.top() + 2, qMax(FMemo->width(), 120),
                       OpmerkingHoogte(gevonden->size()));
    FMemo->raise();
    FMemo->setVisible(true);
}

void TLoopbaanDrillDownFrame::VerbergOpmerking()
{
    if (!FMemo->isVisible())
        return;
    FMemo->setVisible(false);
    FTree->viewport()->update();
}

bool TLoopbaanDrillDownFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMemo && event->type() == QEvent::MouseButtonDblClick) {
        VerbergOpmerking();
        // Returning true ends the handling of the double click here, so the label does not process
        // it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- the follow-up frame -------------------------------------------------------------------------

TLLOLoopbaanFrame::TLLOLoopbaanFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    FDrillDown = Named<TLoopbaanDrillDownFrame>(S("LoopbaanDrillDownFr"), form, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FDrillDown);
}

void TLLOLoopbaanFrame::InitFrame()
{
    // The period must be set before the first ShowDataFor, as both dates are invalid until then.
    FBeginDatum = QDate(1900, 1, 1);
    FEindDatum = QDate(2099, 12, 31);
    FDrillDown->InitFrame();
}

void TLLOLoopbaanFrame::DestroyFrame()
{
    FDrillDown->DestroyFrame();
}

void TLLOLoopbaanFrame::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    TLLOBaseFrame::ShowDataFor(leerlingID, schoolID, datum);
    // The date goes to the base class only; the tree gets the fixed period and so does not change
    // with it.
    FDrillDown->ShowDataFor(leerlingID, schoolID, FBeginDatum, FEindDatum);
}

// --- the screen ----------------------------------------------------------------------------------

TLLOLoopbaanForm::TLLOLoopbaanForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLvolg Loopbaan overzicht"));
    SetTabCaption(S("Loopbaan"));
    FFrame = Named<TLLOLoopbaanFrame>(S("LLOLoopbaanFr"), this, this);
    layout()->addWidget(FFrame);
    // Runs before the card's handlers are attached below, so period, glyphs and cache are ready
    // when the first data comes in.
    FFrame->InitFrame();
    Screenrights::NoRecordChanges(*this);

    TQumoClientDataSet* kaart = LLOleerlingFicheFr()->CDSLLOLeerlingData();
    // The handler already on the card is copied into the new one and runs first, so the card keeps
    // its own behaviour. The work date is set just before each opening and thus goes along with
    // the fetch.
    kaart->BeforeOpen = [base = kaart->BeforeOpen](TDataSet& dataSet) {
        if (base)
            base(dataSet);
        static_cast<TQumoClientDataSet&>(dataSet).ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum());
    };
    // Each opening of the card refills the tree, with pupil and school taken from the parameters
    // the card was opened with.
    kaart->AfterOpen = [this, base = kaart->AfterOpen](TDataSet& dataSet) {
        if (base)
            base(dataSet);
        auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
        FFrame->ShowDataFor(cds.ParamByName(S("LL_ID"))->AsInteger(), cds.ParamByName(S("SC_ID"))->AsInteger(),
                            Adminprefs::WerkDatum());
    };
}

// Owns: the frame's tree with its nodes and the remark cache, freed as the
// frame stops.
TLLOLoopbaanForm::~TLLOLoopbaanForm()
{
    // Done in this destructor because the child widgets still exist here; QWidget deletes them
    // afterwards.
    FFrame->DestroyFrame();
}

void TLLOLoopbaanForm::DoSetMasterBrowser(TDataSource* master)
{
    // The cast yields null when the current data module is of another type.
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    const int school = IDOf(FindMasterField(master, S("SC_ID")));
    const int leerling = IDOf(FindMasterField(master, S("LL_ID")));
    TLLOBaseForm::DoSetMasterBrowser(master);
    // The tree is not filled directly here: when this opens the card, the AfterOpen handler set in
    // the constructor does it.
    LLOleerlingFicheFr()->ShowDataFor(leerling, school, Adminprefs::WerkDatum());
}

// --- the institution list ------------------------------------------------------------------------

TLLOBrowseInstellingenForm::TLLOBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    // Only the caption differs; the list and its behaviour come from the base form.
    SetCaption(S("LLvolg Lijst instellingen"));
}
