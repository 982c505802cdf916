/*
 * Shows one pupil's test results as a read-only tree and holds the screen around it and the
 * preference page for its level colours. The form hands pupil and school to the base card; when
 * the card's dataset opens, its AfterOpen hook leads through ShowDataFor to the drill-down frame,
 * which loads the filter lists. Ophalen then queries and sorts the rows and has FillTheTree build
 * the nodes, and the filters stay locked until the dataset is closed again. Item data on column 0
 * carries the level colour and the symbol from the tree builder to the delegate that paints them.
 * The preference page edits a copy of the colours and writes it back on Save.
 */
#include "Frmllotoetsen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Iscolor.h"
#include "Llooverzichtregels.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Llooverzichtregels;

namespace {

// Pictures are scaled to 24 by 24; the row height of 26 leaves one pixel above and below, in step
// with the top + 1 used when painting.
constexpr int cSymboolMaat = 24;
constexpr int cSymboolHoogte = 26;

// Saving, restoring and moving old settings all take the section name from here, so they must keep
// agreeing on it: "X" gives "X.Prefs".
QString PrefsSectie(const QString& section)
{
    return section + S(".Prefs");
}

// The level colours behind the grouping nodes and the symbol of a result.
class TToetsenDelegate : public QStyledItemDelegate
{
public:
    TToetsenDelegate(TToetsenDrillDownFrame* frame, QObject* parent) : QStyledItemDelegate(parent), FFrame(frame) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        // The roles sit on column 0 only, so each cell of a row looks there and the whole row gets
        // the colour. Test and detail rows hold 0 and are not filled.
        const int klasse = index.siblingAtColumn(0).data(TToetsenDrillDownFrame::KleurRol).toInt();
        if (klasse >= 1 && klasse <= 3)
            painter->fillRect(opt.rect, Iscolor::ColorToQColor(FFrame->Kleur(klasse)));
        // The order is fill, text, symbol: filling after the base call would cover the text.
        QStyledItemDelegate::paint(painter, opt, index);
        if (index.column() != TToetsenDrillDownFrame::kResultaat)
            return;
        // The stored mark becomes an index in the frame's picture list. Rows without a symbol hold
        // -1, and an index outside the list paints nothing.
        const int image = SymboolImage(index.siblingAtColumn(0).data(TToetsenDrillDownFrame::SymboolRol).toString());
        if (image < 0 || image >= FFrame->Symbolen().size())
            return;
        const QPixmap& symbool = FFrame->Symbolen().at(image);
        const Qt::Alignment uitlijning = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        // An item without an alignment reads as 0 and keeps the left position. For a cell from x
        // 100 to 149 and a picture 24 wide, left gives 101, right 149 - 24 - 1 = 124 and centre
        // 124 - 12 = 112.
        int x = opt.rect.left() + 1;
        if (uitlijning & Qt::AlignRight)
            x = opt.rect.right() - symbool.width() - 1;
        else if (uitlijning & Qt::AlignHCenter)
            x = opt.rect.center().x() - symbool.width() / 2;
        painter->drawPixmap(x, opt.rect.top() + 1, symbool);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The mark 0 is a valid symbol, so the test is >= 0. A missing role would read as 0 as
        // well and make the row taller, which is why each node has to carry an explicit -1.
        if (index.siblingAtColumn(0).data(TToetsenDrillDownFrame::SymboolRol).toInt() >= 0)
            size.setHeight(cSymboolHoogte);
        return size;
    }

private:
    // Not owned. Colours and pictures are read from it while painting, so a change shows at the
    // next repaint without rebuilding the tree.
    TToetsenDrillDownFrame* FFrame;
};

// Empty or undecodable bytes give a transparent picture, so the result is not null. LaadSymbolen
// relies on that when it uses isNull to mean that no picture has been read yet.
QPixmap Symbool(const QByteArray& data)
{
    QPixmap pixmap;
    pixmap.loadFromData(data);
    if (pixmap.isNull()) {
        pixmap = QPixmap(cSymboolMaat, cSymboolMaat);
        pixmap.fill(Qt::transparent);
    }
    // Without an aspect mode the picture is stretched to the square: 48 by 24 becomes 24 by 24.
    return pixmap.scaled(cSymboolMaat, cSymboolMaat);
}

// Closes the children too. Closing the item alone would let inner nodes that were open reappear
// open as soon as the user opens it again.
void SluitAlles(QTreeWidgetItem* item)
{
    item->setExpanded(false);
    for (int i = 0; i < item->childCount(); ++i)
        SluitAlles(item->child(i));
}

} // namespace

// --- the drill-down tree -------------------------------------------------------------------------

TToetsenDrillDownFrame::TToetsenDrillDownFrame(TQumoForm* form, QWidget* parent)
    : QWidget(parent), FForm(form), FKleuren{cKleurPeriode, cKleurLeergebied, cKleurLeerdomein}
{
    // The form makes the datasets; this frame keeps plain pointers and does not delete them.
    FSchooljaren = form->CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FPeriodes = form->CreateClientDataSet(S("DSPLLOSelectPeriodesPerMP"), S("CDSPeriodes"));
    FLeergebieden = form->CreateClientDataSet(S("DSPLLOSelectIngLeergebied"), S("CDSLeergebieden"));
    FSymboolLijst = form->CreateClientDataSet(S("DSPLLOSelectToetsSymbool"), S("CDSToetsSymbool"));
    FToetsen = form->CreateClientDataSet(S("DSPLLOSelectToetsenLeerling"), S("CDSToetsenLeerling"));
    for (TQumoClientDataSet* cds : {FSchooljaren, FPeriodes, FLeergebieden, FSymboolLijst, FToetsen})
        cds->SetReadOnly(true);
    // UpdateKnoppen looks at whether this dataset is open, so the filters are released on a close
    // as well, such as the one after an empty result.
    FToetsen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };

    auto* keuze = Named<QWidget>(S("PNSelectie"), this);
    auto* keuzeLayout = new QHBoxLayout(keuze);
    keuzeLayout->setContentsMargins(2, 2, 2, 2);
    const auto combo = [keuze, keuzeLayout](const char* label, const char* naam) {
        keuzeLayout->addWidget(new QLabel(S(label), keuze));
        auto* c = Named<QComboBox>(S(naam), keuze);
        keuzeLayout->addWidget(c);
        return c;
    };
    FSchooljaar = combo("Schooljaar", "CBSchooljaar");
    FPeriode = combo("Periode", "CBPeriode");
    FLeergebied = combo("Leergebied", "CBLeergebied");
    keuzeLayout->addWidget(new QLabel(S("Tonen volgens"), keuze));
    FRBPeriode = Named<QRadioButton>(S("RBPeriode"), S("Periode"), keuze);
    FRBLeergebied = Named<QRadioButton>(S("RBLeergebied"), S("Leergebied"), keuze);
    auto* groep = new QButtonGroup(keuze);
    groep->addButton(FRBPeriode);
    groep->addButton(FRBLeergebied);
    // Checked before the toggled handler is connected below: that handler indexes FNiveauKnoppen,
    // which is still empty at this point.
    FRBPeriode->setChecked(true);
    keuzeLayout->addWidget(FRBPeriode);
    keuzeLayout->addWidget(FRBLeergebied);
    keuzeLayout->addStretch(1);
    // The loading code blocks this signal while it fills the combo and picks the year, so the
    // periods are not reloaded halfway through.
    connect(FSchooljaar, &QComboBox::currentIndexChanged, this,
            [this] { TQumoForm::RunUserAction([this] { OpenPeriodes(); }); });
    // Which levels the first two buttons open to depends on the grouping, so their hints change
    // with it.
    connect(FRBPeriode, &QRadioButton::toggled, this, [this] {
        const QStringList hints = NiveauHints(FRBPeriode->isChecked());
        FNiveauKnoppen[0]->setToolTip(hints.at(0));
        FNiveauKnoppen[1]->setToolTip(hints.at(1));
    });

    auto* knoppen = Named<QWidget>(S("PNButtons"), this);
    auto* knoppenLayout = new QHBoxLayout(knoppen);
    knoppenLayout->setContentsMargins(2, 1, 2, 1);
    knoppenLayout->setSpacing(4);
    knoppenLayout->addStretch(1);
    const auto knop = [this, knoppen, knoppenLayout](const char* naam, const char* tekst, const char* hint,
                                                     const std::function<void()>& actie) {
        auto* b = Named<QToolButton>(S(naam), knoppen);
        if (tekst != nullptr)
            b->setText(S(tekst));
        b->setToolTip(S(hint));
        knoppenLayout->addWidget(b);
        connect(b, &QToolButton::clicked, this, TQumoForm::Guarded(actie));
        return b;
    };
    const QStringList hints = NiveauHints(true);
    // The order counts: the toggled handler changes the hints of positions 0 and 1, and InitFrame
    // hands out icons by position. BTNiveau2 passes 3, which opens depths 0 and 1 and shows the
    // third grouping level closed.
    FNiveauKnoppen << knop("BTNiveau1", nullptr, qPrintable(hints.at(0)), [this] { ShowTreeviewLevel(1); })
                   << knop("BTNiveau2", nullptr, qPrintable(hints.at(1)), [this] { ShowTreeviewLevel(3); })
                   << knop("BTNiveauToets", nullptr, "Lijst openen op niveau toets", [this] { ShowTreeviewLevel(4); })
                   << knop("BTAlleNiveaus", nullptr, "Lijst volledig openen op alle niveaus", [this] { ShowTreeviewLevel(0); })
                   << knop("BTSelectie", nullptr, "Selectie volledig openen", [this] {
                          // Does nothing without a current node; the default depth opens the whole
                          // branch below it.
                          if (QTreeWidgetItem* item = FTree->currentItem())
                              FTree->expandRecursively(FTree->indexFromItem(item));
                      });
    FOphalen = knop("BTOphalen", "Ophalen", "Ophalen van de toetsgevens", [this] { Ophalen(); });
    FLeegmaken = knop("BTLeegmaken", "Leegmaken", "Overzicht van de toetsgegevens leegmaken", [this] { Leegmaken(); });

    FTree = Named<QTreeWidget>(S("TVToetsen"), this);
    FTree->setColumnCount(6);
    // The captions follow the order of TKolom, whose values serve as column numbers. The first
    // column, with the node captions, has no header text.
    FTree->setHeaderLabels({QString(), S("Datum"), S("Omschrijving"), S("Resultaat"), S("Niveau/Leerjaar"), S("Leerkracht")});
    FTree->setItemDelegate(new TToetsenDelegate(this, FTree));
    // Rows with a symbol are taller than the others, so one height for all rows would not fit.
    FTree->setUniformRowHeights(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(keuze);
    layout->addWidget(knoppen);
    layout->addWidget(FTree, 1);
    UpdateKnoppen();
}

// Gives the five level buttons the bitmap types 42 to 46, in the order in which they were added to
// the list.
void TToetsenDrillDownFrame::InitFrame()
{
    for (int i = 0; i < FNiveauKnoppen.size(); ++i)
        FNiveauKnoppen[i]->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(42 + i)))));
}

void TToetsenDrillDownFrame::DestroyFrame()
{
    ClearTree();
}

// Keeps the pupil for the next Ophalen and fetches no results itself. The lists are loaded on the
// first call only, and they use the institution, so SetInstelling has to come before it.
void TToetsenDrillDownFrame::ShowDataFor(int leerlingID, int schoolID, const QDate& eindDatum, const QDate& beginDatum)
{
    FLeerlingID = leerlingID;
    FSchoolID = schoolID;
    FEindDatum = eindDatum;
    FBeginDatum = beginDatum;
    if (!FSchooljaren->Active())
        OpenSchooljaren();
}

// Only stores the id, which takes effect when the areas, periods or symbols are next opened; -1
// means there is none.
void TToetsenDrillDownFrame::SetInstelling(int isID)
{
    FInstellingID = isID;
}

void TToetsenDrillDownFrame::VulCombo(QComboBox* combo, TQumoClientDataSet& lijst, const QString& idVeld,
                                      const QString& tekstVeld)
{
    // The first item added to an empty combo becomes current. Unblocked, that would fire the
    // school year's handler while the list is still being filled.
    const QSignalBlocker blokkeer(combo);
    combo->clear();
    // The id goes into the item's data, from where currentData and findData use it later.
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        combo->addItem(lijst.FieldByName(tekstVeld)->AsString(), lijst.FieldByName(idVeld)->AsInteger());
}

void TToetsenDrillDownFrame::OpenSchooljaren()
{
    FSchooljaren->Close();
    FSchooljaren->Open();
    VulCombo(FSchooljaar, *FSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    const int sjID = Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date());
    {
        const QSignalBlocker blokkeer(FSchooljaar);
        // findData gives -1 for an id that is not in the list, which leaves no year selected;
        // OpenPeriodes then leaves the periods closed.
        FSchooljaar->setCurrentIndex(FSchooljaar->findData(sjID));
    }
    FLeergebieden->Close();
    FLeergebieden->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
    FLeergebieden->Open();
    VulCombo(FLeergebied, *FLeergebieden, S("OLG_ID"), S("OLG_OMSCHRIJVING"));
    // The id -1 stands for all areas. Inserting in front moves the current entry from index 0 to
    // 1, so the index is put back to 0 afterwards.
    FLeergebied->insertItem(0, S("Alle leergebieden"), -1);
    FLeergebied->setCurrentIndex(0);
    // Comes last because it ends in UpdateKnoppen, which needs the areas to be open before it can
    // enable Ophalen.
    OpenPeriodes();
}

// Reloads the periods for the chosen school year. Without a year, or with one that the dataset
// lacks, the list stays closed and empty, and that keeps Ophalen disabled.
void TToetsenDrillDownFrame::OpenPeriodes()
{
    FPeriodes->Close();
    FPeriode->clear();
    const int sjID = FSchooljaar->currentData().isValid() ? FSchooljaar->currentData().toInt() : -1;
    // Locate also moves the cursor to the chosen year, and the two date parameters below are read
    // from that row.
    if (sjID >= 0 && FSchooljaren->Locate(S("SJ_ID"), sjID)) {
        FPeriodes->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
        FPeriodes->ParamByName(S("DatumVan"))->SetAsDate(FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate());
        FPeriodes->ParamByName(S("DatumTot"))->SetAsDate(FSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate());
        FPeriodes->Open();
        VulCombo(FPeriode, *FPeriodes, S("PE_ID"), S("PE_OMSCHRIJVING"));
        // The entry for all periods is added only when there are periods to choose from; otherwise
        // the combo stays empty.
        if (FPeriode->count() > 0)
            FPeriode->insertItem(0, S("Alle periodes"), -1);
        FPeriode->setCurrentIndex(0);
    }
    UpdateKnoppen();
}

// Whether FToetsen is open decides the state of the frame. While it is open only Leegmaken works
// and the filters are locked, so the grouping chosen cannot drift from the order in which the rows
// were sorted.
void TToetsenDrillDownFrame::UpdateKnoppen()
{
    const bool open = FToetsen->Active();
    FOphalen->setEnabled(!open && FSchooljaar->currentIndex() >= 0 && FPeriodes->Active() && !FPeriodes->IsEmpty()
                         && FLeergebieden->Active() && !FLeergebieden->IsEmpty());
    FLeegmaken->setEnabled(open);
    for (QWidget* w : std::initializer_list<QWidget*>{FSchooljaar, FPeriode, FLeergebied, FRBPeriode, FRBLeergebied})
        w->setEnabled(!open);
}

// Runs for each Ophalen, with the current institution. Each picture goes along with its
// TS_QUOTERING number; the first one is also passed separately, and a transparent one takes its
// place when there are no pictures.
void TToetsenDrillDownFrame::LaadSymbolen()
{
    FSymboolLijst->Close();
    FSymboolLijst->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
    FSymboolLijst->Open();
    QList<std::pair<int, QPixmap>> symbolen;
    QPixmap eerste;
    for (FSymboolLijst->First(); !FSymboolLijst->Eof(); FSymboolLijst->Next()) {
        QPixmap p = Symbool(FSymboolLijst->FieldByName(S("TS_SYMBOOL"))->AsBytes());
        if (eerste.isNull())
            eerste = p;
        symbolen.append({FSymboolLijst->FieldByName(S("TS_QUOTERING"))->AsInteger(), p});
    }
    if (eerste.isNull())
        eerste = Symbool(QByteArray());
    FSymbolen = SymboolLijst(eerste, symbolen);
}

void TToetsenDrillDownFrame::Ophalen()
{
    // Loaded before the tree is filled, as the delegate looks up the pictures while painting.
    LaadSymbolen();
    FToetsen->Close();
    FToetsen->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar->currentData().toInt());
    FToetsen->ParamByName(S("LL_ID"))->SetValue(FLeerlingID);
    // The entries for all periods and all areas go into the query as -1.
    FToetsen->ParamByName(S("PE_ID"))->SetValue(FPeriode->currentData().toInt());
    FToetsen->ParamByName(S("OLG_ID"))->SetValue(FLeergebied->currentData().toInt());
    FToetsen->Open();
    // An empty result is closed again at once, so the filters come free for another choice.
    if (FToetsen->IsEmpty()) {
        Qumodlg::ShowMessage(S("Geen toetsgegevens gevonden!!!"));
        FToetsen->Close();
        return;
    }
    // FillTheTree starts a new node wherever an id differs from that of the row before. The rows
    // must therefore be sorted in the grouping order, or one period could end up with several
    // nodes.
    FToetsen->SetIndexFieldNames(ToetsSortering(FRBPeriode->isChecked()));
    UpdateKnoppen();
    FillTheTree();
    // Opens the three grouping levels and leaves the tests visible but closed, with their details
    // hidden.
    ShowTreeviewLevel(4);
}

// The nodes hold copies of the texts, so closing the dataset leaves the tree as it is; both have
// to be emptied.
void TToetsenDrillDownFrame::Leegmaken()
{
    FToetsen->Close();
    ClearTree();
    UpdateKnoppen();
}

void TToetsenDrillDownFrame::ClearTree()
{
    FTree->clear();
}

// A null parent makes a top-level node. The values of soort are 0 period, 1 area, 2 domain, 3
// test, 4 remark, 5 average and median, 6 objective; kleur 1 to 3 picks a level colour and 0 none.
// The tree owns the node.
QTreeWidgetItem* TToetsenDrillDownFrame::Node(QTreeWidgetItem* parent, int soort, const QString& caption, int kleur)
{
    auto* item = parent == nullptr ? new QTreeWidgetItem(FTree) : new QTreeWidgetItem(parent);
    item->setText(kCaption, caption);
    item->setData(kCaption, SoortRol, soort);
    item->setData(kCaption, KleurRol, kleur);
    item->setData(kCaption, SymboolRol, -1);
    return item;
}

// Walks the sorted rows once and keeps the open node of each grouping level. By period, the rows
// (1, 10, 100), (1, 10, 101) and (2, 10, 101) make three grouping nodes, then one more domain,
// then three new ones, since a new period starts its own area and domain. Each row adds one test
// node under the current third level.
void TToetsenDrillDownFrame::FillTheTree()
{
    ClearTree();
    if (!FToetsen->Active())
        return;
    const bool perPeriode = FRBPeriode->isChecked();
    const QChar decimaal = QLocale().decimalPoint().at(0);
    QTreeWidgetItem* eerste = nullptr;
    QTreeWidgetItem* tweede = nullptr;
    QTreeWidgetItem* domein = nullptr;
    int eersteID = -1, tweedeID = -1, domeinID = -1;
    TDataSet& r = *FToetsen;
    const auto veld = [&r](const char* naam) { return r.FieldByName(S(naam)); };
    for (r.First(); !r.Eof(); r.Next()) {
        const int peID = veld("PE_ID")->AsInteger();
        const int olgID = veld("OLG_ID")->AsInteger();
        const int olmID = veld("OLM_ID")->AsInteger();
        // By period: period, area, domain; by area: area, domain, period.
        const int id1 = perPeriode ? peID : olgID;
        const int id2 = perPeriode ? olgID : olmID;
        const int id3 = perPeriode ? olmID : peID;
        if (eerste == nullptr || id1 != eersteID) {
            eerste = perPeriode ? Node(nullptr, 0, veld("PE_OMSCHRIJVING")->AsString(), 1)
                                : Node(nullptr, 1, veld("OLG_OMSCHRIJVING")->AsString(), 2);
            eersteID = id1;
            // The lower nodes are dropped so that the next tests make them anew under this parent,
            // even when the area or domain id is the same as before. The old ids stay, so the null
            // tests are what forces it.
            tweede = nullptr;
            domein = nullptr;
        }
        if (tweede == nullptr || id2 != tweedeID) {
            tweede = perPeriode ? Node(eerste, 1, veld("OLG_OMSCHRIJVING")->AsString(), 2)
                                : Node(eerste, 2, veld("OLM_OMSCHRIJVING")->AsString(), 3);
            tweedeID = id2;
            domein = nullptr;
        }
        if (domein == nullptr || id3 != domeinID) {
            domein = perPeriode ? Node(tweede, 2, veld("OLM_OMSCHRIJVING")->AsString(), 3)
                                : Node(tweede, 0, veld("PE_OMSCHRIJVING")->AsString(), 1);
            domeinID = id3;
        }
        QTreeWidgetItem* toets = Node(domein, 3, S("Toets"), 0);
        toets->setText(kDatum, veld("TT_DATUM")->AsString());
        toets->setText(kOmschrijving, veld("TT_OMSCHRIJVING")->AsString());
        toets->setText(kNiveau, veld("TL_LEERJAAR")->AsString());
        toets->setText(kLeerkracht, veld("PS_NAAM")->AsString() + S(" ") + veld("PS_VOORNAAM")->AsString());
        const int type = veld("ILM_TYPEQUOTERING")->AsInteger();
        // An empty mark stays an invalid QVariant, so that it is not taken for a mark of 0.
        const QVariant punt = veld("TE_PUNT")->IsNull() ? QVariant() : QVariant(veld("TE_PUNT")->AsInteger());
        toets->setText(kResultaat, ResultaatTekst(punt, type, decimaal));
        // Only type 2 is drawn as a symbol: storing the mark in SymboolRol is what makes the
        // delegate paint it.
        if (type == 2 && punt.isValid()) {
            toets->setData(kCaption, SymboolRol, punt.toInt());
            toets->setSizeHint(kResultaat, QSize(cSymboolMaat + 2, cSymboolHoogte));
        }
        // The average and median are shown for type 0 only, as a child of the test.
        if (type == 0) {
            QTreeWidgetItem* gemiddelde = Node(toets, 5, S("Gemiddelde / Mediaan"), 0);
            gemiddelde->setText(kResultaat, GemiddeldeTekst(veld("TT_GEMIDDELDE")->AsInteger(), veld("TT_MEDIAAN")->AsInteger(), decimaal));
        }
        if (!veld("TE_TEKST")->AsString().isEmpty())
            Node(toets, 4, S("Opmerking:"), 0)->setText(kOmschrijving, veld("TE_TEKST")->AsString());
        if (!veld("OTD_ID")->IsNull() && !veld("OTD_OMSCHRIJVING")->AsString().isEmpty())
            Node(toets, 6, S("Doelstelling:"), 0)->setText(kOmschrijving, veld("OTD_OMSCHRIJVING")->AsString());
    }
}

void TToetsenDrillDownFrame::ShowTreeviewLevel(int niveau)
{
    if (niveau == 0) {
        FTree->expandAll();
        return;
    }
    if (niveau == 1) {
        FTree->collapseAll();
        return;
    }
    if (FTree->topLevelItemCount() == 0)
        return;
    // Depth 0 is the top level. With niveau 3, depths 0 and 1 open and depth 2 closes along with
    // all that is below it.
    const std::function<void(QTreeWidgetItem*, int)> bezoek = [&](QTreeWidgetItem* item, int diepte) {
        if (diepte < niveau - 1)
            item->setExpanded(true);
        else if (diepte == niveau - 1)
            SluitAlles(item);
        // The walk also goes on below a closed node, but neither branch applies at those depths.
        for (int i = 0; i < item->childCount(); ++i)
            bezoek(item->child(i), diepte + 1);
    };
    for (int i = 0; i < FTree->topLevelItemCount(); ++i)
        bezoek(FTree->topLevelItem(i), 0);
}

// Clamps klasse to 1 to 3, so 0 changes the first colour and 5 the third. The delegate reads
// colours while painting, so a repaint is enough.
void TToetsenDrillDownFrame::SetKleur(int klasse, int kleur)
{
    FKleuren[qBound(0, klasse - 1, 2)] = kleur;
    FTree->viewport()->update();
}

void TToetsenDrillDownFrame::RestoreSettings(TCustomIniFile& ini, const QString& section)
{
    // Period wins unless it is stored as off and the area as on; with both off the choice is still
    // by period.
    const bool periode = ini.ReadBool(section, S("ShowPeriode"), true);
    const bool leergebied = ini.ReadBool(section, S("ShowLeergebied"), false);
    (periode || !leergebied ? FRBPeriode : FRBLeergebied)->setChecked(true);
    // The order is that of the tree columns, and the keys must be the ones SaveSettings writes, or
    // the widths fall back to these defaults.
    const std::pair<const char*, int> breedtes[] = {{"ColCap", 180}, {"ColDat", 80}, {"ColDes", 240},
                                                    {"ColRes", 50}, {"ColLev", 50}, {"ColPer", 240}};
    for (int i = 0; i < 6; ++i)
        FTree->setColumnWidth(i, ini.ReadInteger(section, S(breedtes[i].first), breedtes[i].second));
    FKleuren[0] = ini.ReadInteger(section, S("KleurPE"), cKleurPeriode);
    FKleuren[1] = ini.ReadInteger(section, S("KleurOLG"), cKleurLeergebied);
    FKleuren[2] = ini.ReadInteger(section, S("KleurOLM"), cKleurLeerdomein);
}

// The keys written here are read back by RestoreSettings and listed in the form's MoveOldSettings
// call; a new setting belongs in all three.
void TToetsenDrillDownFrame::SaveSettings(TCustomIniFile& ini, const QString& section)
{
    ini.WriteBool(section, S("ShowPeriode"), FRBPeriode->isChecked());
    ini.WriteBool(section, S("ShowLeergebied"), FRBLeergebied->isChecked());
    const char* namen[] = {"ColCap", "ColDat", "ColDes", "ColRes", "ColLev", "ColPer"};
    for (int i = 0; i < 6; ++i)
        ini.WriteInteger(section, S(namen[i]), FTree->columnWidth(i));
    ini.WriteInteger(section, S("KleurPE"), FKleuren[0]);
    ini.WriteInteger(section, S("KleurOLG"), FKleuren[1]);
    ini.WriteInteger(section, S("KleurOLM"), FKleuren[2]);
}

// --- the follow-up frame -------------------------------------------------------------------------

TLLOToetsenFrame::TLLOToetsenFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    FDrillDown = Named<TToetsenDrillDownFrame>(S("ToetsenDrillDownFr"), form, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FDrillDown);
}

// The date goes to the base class only; the drill-down gets this class's own fixed range, 1900 to
// 2099.
void TLLOToetsenFrame::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    TLLOBaseFrame::ShowDataFor(leerlingID, schoolID, datum);
    FDrillDown->ShowDataFor(leerlingID, schoolID, FEindDatum, FBeginDatum);
}

// --- the screen ----------------------------------------------------------------------------------

TLLOToetsenForm::TLLOToetsenForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLvolg Toetsen overzicht"));
    SetTabCaption(S("Toetsen"));
    FFrame = Named<TLLOToetsenFrame>(S("LLOToetsenFr"), this, this);
    layout()->addWidget(FFrame);
    FFrame->DrillDown()->InitFrame();
    Screenrights::NoRecordChanges(*this);
    TQumoClientDataSet* kaart = LLOleerlingFicheFr()->CDSLLOLeerlingData();
    // An AfterOpen handler the card already has is kept and run first, so replacing it does not
    // cut off the card's own work.
    kaart->AfterOpen = [this, base = kaart->AfterOpen](TDataSet& dataSet) {
        if (base)
            base(dataSet);
        auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
        // The ids come from the parameters the card was opened with, so the tests follow the same
        // pupil and school.
        FFrame->ShowDataFor(cds.ParamByName(S("LL_ID"))->AsInteger(), cds.ParamByName(S("SC_ID"))->AsInteger(),
                            Adminprefs::WerkDatum());
    };
}

// Owns: the drill-down frame's tree, emptied as the frame stops.
TLLOToetsenForm::~TLLOToetsenForm()
{
    // The frame still exists here, since Qt deletes child widgets in the base destructor, after
    // this body.
    FFrame->DrillDown()->DestroyFrame();
}

void TLLOToetsenForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    const int school = IDOf(FindMasterField(master, S("SC_ID")));
    const int leerling = IDOf(FindMasterField(master, S("LL_ID")));
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    // Set before the card is opened at the end, because its AfterOpen hook loads the lists with
    // this institution. Without an IS_ID source or dataset it becomes -1.
    FFrame->DrillDown()->SetInstelling(instelling != nullptr && instelling->DataSet() != nullptr
                                           ? IDOf(instelling->DataSet()->FieldByName(S("IS_ID")))
                                           : -1);
    TLLOBaseForm::DoSetMasterBrowser(master);
    LLOleerlingFicheFr()->ShowDataFor(leerling, school, Adminprefs::WerkDatum());
}

void TLLOToetsenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLLOBaseForm::DoSaveQumoFormSettings(ini, section);
    FFrame->DrillDown()->SaveSettings(ini, PrefsSectie(section));
}

void TLLOToetsenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLLOBaseForm::DoRestoreQumoFormSettings(ini, section);
    // Done before the values are read, so settings still kept under "Prefs" count this time too.
    MoveOldSettings(ini, S("Prefs"), PrefsSectie(section),
                    {S("ShowPeriode"), S("ShowLeergebied"), S("ColCap"), S("ColDat"), S("ColDes"), S("ColRes"),
                     S("ColLev"), S("ColPer"), S("KleurPE"), S("KleurOLG"), S("KleurOLM")});
    FFrame->DrillDown()->RestoreSettings(ini, PrefsSectie(section));
}

TSettingsFrameClass TLLOToetsenForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TLLOToetsenSettingsFrame>(S("TLLOToetsenSettingsFrame"));
}

// --- the preference page -------------------------------------------------------------------------

TLLOToetsenSettingsFrame::TLLOToetsenSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent), FKleuren{cKleurPeriode, cKleurLeergebied, cKleurLeerdomein},
      FGeladen{cKleurPeriode, cKleurLeergebied, cKleurLeerdomein}
{
    auto* layout = new QVBoxLayout(this);
    const char* namen[] = {"BTKleurPeriode", "BTKleurLeergebied", "BTKleurLeerdomein"};
    const char* teksten[] = {"Kleur niveau periode", "Kleur niveau leergebied", "Kleur niveau leerdomein"};
    for (int i = 0; i < 3; ++i) {
        FKnoppen[i] = Named<QToolButton>(S(namen[i]), this);
        FKnoppen[i]->setText(S(teksten[i]));
        FKnoppen[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        layout->addWidget(FKnoppen[i]);
        // The index is captured by value, as each button must keep its own number after the loop.
        connect(FKnoppen[i], &QToolButton::clicked, this, TQumoForm::Guarded([this, i] {
                    const QColor kleur = QColorDialog::getColor(Iscolor::ColorToQColor(FKleuren[i]), this);
                    // A cancelled dialog gives an invalid colour and changes nothing. The number
                    // is built with red in the lowest byte: red 255, green 128, blue 0 gives 255 +
                    // 128 * 256 = 33023.
                    if (kleur.isValid())
                        SetKleur(i + 1, kleur.red() | (kleur.green() << 8) | (kleur.blue() << 16));
                }));
    }
    auto* standaard = Named<QToolButton>(S("BTStandaardkleuren"), this);
    standaard->setText(S("Standaardkleuren"));
    connect(standaard, &QToolButton::clicked, this, TQumoForm::Guarded([this] { Standaardkleuren(); }));
    layout->addWidget(standaard);
    layout->addStretch(1);
}

// klasse must be 1 to 3; unlike the setter of the tree frame, this one does not clamp it. The
// screen does not change until Save.
void TLLOToetsenSettingsFrame::SetKleur(int klasse, int kleur)
{
    FKleuren[klasse - 1] = kleur;
    ToonKleuren();
}

// Resets only the page's copy, so Modified reports a change if other colours were loaded.
void TLLOToetsenSettingsFrame::Standaardkleuren()
{
    FKleuren[0] = cKleurPeriode;
    FKleuren[1] = cKleurLeergebied;
    FKleuren[2] = cKleurLeerdomein;
    ToonKleuren();
}

void TLLOToetsenSettingsFrame::ToonKleuren()
{
    for (int i = 0; i < 3; ++i) {
        QPixmap staal(16, 16);
        staal.fill(Iscolor::ColorToQColor(FKleuren[i]));
        FKnoppen[i]->setIcon(QIcon(staal));
    }
}

// Takes over the colours in use on the screen; without a form the page keeps those it has. The
// snapshot in FGeladen is made after that, so that Modified is false right after loading.
void TLLOToetsenSettingsFrame::Load()
{
    if (auto* form = FormAs<TLLOToetsenForm>())
        for (int i = 0; i < 3; ++i)
            FKleuren[i] = form->Frame()->DrillDown()->Kleur(i + 1);
    for (int i = 0; i < 3; ++i)
        FGeladen[i] = FKleuren[i];
    ToonKleuren();
}

// Compares values, so a colour that is changed and then put back does not count as a change.
bool TLLOToetsenSettingsFrame::Modified()
{
    for (int i = 0; i < 3; ++i)
        if (FKleuren[i] != FGeladen[i])
            return true;
    return false;
}

// Handing the colours to the tree repaints it at once. The form saves its settings afterwards,
// because it is the tree's colours that get written.
void TLLOToetsenSettingsFrame::Save()
{
    auto* form = FormAs<TLLOToetsenForm>();
    if (form == nullptr)
        return;
    for (int i = 0; i < 3; ++i)
        form->Frame()->DrillDown()->SetKleur(i + 1, FKleuren[i]);
    form->SaveFormSettings();
}
