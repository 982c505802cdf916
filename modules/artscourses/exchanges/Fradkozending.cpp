/*
 * Turns the first message of a count shipment into a tree of pupils, enrolments and subjects, and
 * lets the user step through its errors. SetZending stores the shipment and calls ShowData, which
 * puts a raw pointer to the message line on the nodes; that pointer leads from a node to its
 * remarks and back. A change of selection, by hand or through ShowNextError or
 * SearchCursistByStamboek, runs NodeChanged, which fills the remarks box and calls FPosLLEvent.
 * ShowAllErrors goes past the tree and reads the lines themselves. The shipment has to stay alive
 * as long as the tree shows it.
 */
#include "Fradkozending.h"

#include "Bericht0131.h"
#include "Bericht0211.h"
#include "Dkotellingregels.h"
#include "Frmerrorlist.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"

#include "Newparts.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumoform.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QStyle>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data roles on column 0: the first holds the message line as a void pointer, the second the state
// number of a pupil node.
constexpr int cLineRole = Qt::UserRole + 1;
constexpr int cStateRole = Qt::UserRole + 2;

// An invalid date gives an empty text, so a message without a count date still gets a caption.
QString Datum(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

// The node borrows the line and does not own it. Several nodes may carry the same line: a pupil's
// birth date and address nodes point to the same identification line as the pupil node.
QTreeWidgetItem* NieuweNode(QTreeWidgetItem* parent, const QString& tekst, TZendingLijn* lijn)
{
    auto* node = new QTreeWidgetItem(parent, {tekst});
    node->setData(0, cLineRole, QVariant::fromValue(static_cast<void*>(lijn)));
    return node;
}

// Leaves out a count of zero: 2 and 1 give "2 fouten, 1 waarschuwingen", 0 and 1 give "1
// waarschuwingen", and 0 and 0 give an empty text, which ShowData takes as "add nothing to the
// caption".
QString Opmerkingen(int fouten, int waarschuwingen)
{
    QStringList delen;
    if (fouten > 0)
        delen << S("%1 fouten").arg(fouten);
    if (waarschuwingen > 0)
        delen << S("%1 waarschuwingen").arg(waarschuwingen);
    return delen.join(S(", "));
}

// The state images: 1 no remarks, 2 errors, 3 warnings only.
QIcon StateIcon(int state)
{
    QStyle* style = QApplication::style();
    switch (state) {
    case 2:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 3:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    default:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    }
}

} // namespace

// Builds the controls only. The tree's selection signal is connected in SetZending, so nothing
// reaches NodeChanged before a shipment has been set.
TDKOZendingFrame::TDKOZendingFrame(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    FTVZending = Named<QTreeWidget>(S("TVZending"), splitter);
    FTVZending->setHeaderHidden(true);
    FTVZending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FMErrors = Named<QPlainTextEdit>(S("MErrors"), splitter);
    FMErrors->setReadOnly(true);
    layout->addWidget(splitter, 1);
    auto* knoppen = new QHBoxLayout;
    FBVolgendeFout = Named<QPushButton>(S("BVolgendeFout"), S("Volgende Fout"), this);
    FBAlleFouten = Named<QPushButton>(S("BAlleFouten"), S("Alle fouten"), this);
    FCBWaarschuwingen = Named<QCheckBox>(S("CBWaarschuwingen"), S("Waarschuwingen"), this);
    knoppen->addWidget(FBVolgendeFout);
    knoppen->addWidget(FBAlleFouten);
    knoppen->addWidget(FCBWaarschuwingen);
    knoppen->addStretch();
    layout->addLayout(knoppen);
    connect(FBVolgendeFout, &QPushButton::clicked, this, TQumoForm::Guarded([this] { ShowNextError(); }));
    connect(FBAlleFouten, &QPushButton::clicked, this, TQumoForm::Guarded([this] { ShowAllErrors(); }));
}

// Owns: the error list form, once made.
TDKOZendingFrame::~TDKOZendingFrame()
{
    // The form is held by a QPointer, which turns null if the form is destroyed earlier; the
    // delete then does nothing.
    delete FErrorForm.data();
}

void TDKOZendingFrame::SetZending(TDKOZending* zending)
{
    FZending = zending;
    // Drops the connection of an earlier call; without this, each new shipment would add another
    // handler and NodeChanged would run several times per selection.
    disconnect(FTVZending, &QTreeWidget::currentItemChanged, this, nullptr);
    connect(FTVZending, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node, QTreeWidgetItem*) { NodeChanged(node); });
    ShowData();
}

// Null for a null node as well as for a node without a line, so callers can pass currentItem()
// unchecked.
TZendingLijn* TDKOZendingFrame::NodeLine(const QTreeWidgetItem* node)
{
    return node ? static_cast<TZendingLijn*>(node->data(0, cLineRole).value<void*>()) : nullptr;
}

// 0 means that no state was set; ShowData gives one to pupil nodes only.
int TDKOZendingFrame::NodeState(const QTreeWidgetItem* node)
{
    return node ? node->data(0, cStateRole).toInt() : 0;
}

// Rebuilds the whole tree in one pass over the lines. A pupil's node is made at the identification
// line, but its totals are known only after the last line that follows it, so caption, state and
// icon are completed afterwards by sluitLeerling.
void TDKOZendingFrame::ShowData()
{
    // Clearing and filling the tree would otherwise emit currentItemChanged and run NodeChanged
    // halfway through the rebuild. As no signal arrives, the remarks box is emptied by hand below.
    const QSignalBlocker blocker(FTVZending);
    FTVZending->clear();
    FMErrors->clear();
    if (!FZending || FZending->GetBerichtCount() == 0)
        return;
    TBericht* bericht = FZending->GetBericht(0);
    QDate datum;
    // When the first line is not a header, the date stays invalid and shows as empty text.
    if (bericht->GetLineCount() > 0)
        if (auto* header = dynamic_cast<TBerichtHeader*>(bericht->GetLine(0)))
            datum = header->TellingsDatum();
    auto* root = new QTreeWidgetItem(FTVZending,
                                     {Sysutils::Format(S("DKO telling dd. %s voor school %.6d: "),
                                                       {Datum(datum), FZending->InstellingsNummer()})
                                      + Sysutils::Format(S("Referentienummer %s."), {FZending->ReferentieNummer()})});
    // The root carries the message's first line, or null when the message has no lines. NodeOf
    // therefore has to pass over the root.
    root->setData(0, cLineRole, QVariant::fromValue(static_cast<void*>(bericht->GetLineCount() > 0 ? bericht->GetLine(0) : nullptr)));
    auto* leerlingen = NieuweNode(root, S("Leerlingen"), nullptr);
    QTreeWidgetItem* leerling = nullptr;
    int fouten = 0;
    int waarschuwingen = 0;
    QString basisTekst;
    // Completes the pupil in hand and does nothing before the first one. Errors outrank warnings:
    // 2 errors and 1 warning add " (2 fouten, 1 waarschuwingen)", give state 2 and leave the node
    // open; warnings alone give state 3 and a closed node.
    const auto sluitLeerling = [&] {
        if (!leerling)
            return;
        const QString extra = Opmerkingen(fouten, waarschuwingen);
        if (!extra.isEmpty())
            leerling->setText(0, basisTekst + S(" (%1)").arg(extra));
        const int state = fouten > 0 ? 2 : (waarschuwingen > 0 ? 3 : 1);
        leerling->setData(0, cStateRole, state);
        leerling->setIcon(0, StateIcon(state));
        leerling->setExpanded(fouten > 0);
    };
    // The first and the last line of the message are skipped; with 5 lines, i runs from 1 to 3.
    for (int i = 1; i < bericht->GetLineCount() - 1; ++i) {
        TZendingLijn* lijn = bericht->GetLine(i);
        if (auto* id = dynamic_cast<TIdentificatieLijn*>(lijn)) {
            // The previous pupil must be completed before the counters are reset and basisTekst is
            // overwritten, since the lambda reads all three by reference.
            sluitLeerling();
            fouten = 0;
            waarschuwingen = 0;
            basisTekst = Sysutils::Format(S("%s %s "), {id->VoorNaam(), id->FamilieNaam()})
                         + Sysutils::Format(S("(%s, Stamboek : %.9d, Rijksregister/Bis: %.11d)"),
                                            {QString(id->Geslacht()), id->StamboekNummer(),
                                             id->IdentificatieNummer()});
            leerling = NieuweNode(leerlingen, basisTekst, id);
            NieuweNode(leerling,
                       Sysutils::Format(S("Geboortedatum: %s Nationaliteit: %.5d "),
                                        {Datum(id->Geboortedatum()), id->Nationaliteit()}),
                       id);
            QString adres = S("Adres: ") + Sysutils::Format(S("%s %d"), {id->Straat(), id->HuisNummer()});
            if (!id->Bus().trimmed().isEmpty())
                adres += S("/") + id->Bus();
            adres += Sysutils::Format(S(" Postcode: %s land: %6.d"), {id->Postcode(), id->Land()});
            NieuweNode(leerling, adres, id);
        } else if (auto* dko = dynamic_cast<TDKOInschrijvingsLijn*>(lijn)) {
            // An enrolment that comes before any identification line hangs directly under
            // "Leerlingen".
            QTreeWidgetItem* parent = leerling ? leerling : leerlingen;
            auto* optie = NieuweNode(parent,
                                     Sysutils::Format(S("Adm. groep: %.6d "), {dko->AdmGroep()})
                                         + Sysutils::Format(S("(Fin.: %d, Verif: %d, reden wijziging: %.2d)"),
                                                            {dko->Financierbaarheid(), dko->Geverifieerd(),
                                                             dko->Redenwijziging()}),
                                     dko);
            NieuweNode(optie,
                       Sysutils::Format(S("Eerste optie: %s, Inschrijvingsgeld: %d, reden vermindering: %s"),
                                        {dko->EersteOptie() == ebTrue ? S("J") : S("N"), dko->InschrijvingsGeld(),
                                         QString(dko->RedenVerminderdTarief())}),
                       dko);
            // Subject slots are numbered from 1; a slot whose code is 0 or lower is taken as empty
            // and gets no node.
            for (int v = 1; v <= TDKOInschrijvingsLijn::AantalVakken; ++v)
                if (dko->GetVak(v) > 0)
                    NieuweNode(optie,
                               Sysutils::Format(S("Vak %d: Vakcode: %.4d Vrijstelling: %.1d Vestiging: %.3d"),
                                                {v, dko->GetVak(v), dko->GetVrijstelling(v), dko->GetVestiging(v)}),
                               dko);
        } else {
            NieuweNode(leerling ? leerling : leerlingen, lijn->LineType(), lijn);
        }
        // Runs for every kind of line, so a pupil's totals cover the identification line and all
        // lines up to the next one.
        fouten += lijn->GetErrorCount();
        waarschuwingen += lijn->GetWarningCount();
    }
    // No further identification line follows the last pupil, so that one is completed here.
    sluitLeerling();
    root->setExpanded(true);
    leerlingen->setExpanded(true);
}

// Shows the remarks of the line behind the node. A node without a line, or no node at all, just
// empties the box and leaves FPosLLEvent uncalled.
void TDKOZendingFrame::NodeChanged(QTreeWidgetItem* node)
{
    TZendingLijn* lijn = NodeLine(node);
    FMErrors->clear();
    if (!lijn)
        return;
    QStringList regels;
    const auto opmerkingen = [&regels](const TZendingLijn* l, const QString& foutNaam, const QString& waarschuwingNaam) {
        if (l->GetErrorCount() > 0)
            regels << S("Fout(en) in ") + foutNaam + S(": ") + l->Errors().join(S("\r\n"));
        if (l->GetWarningCount() > 0)
            regels << S("Waarschuwing(en) in ") + waarschuwingNaam + S(": ") + l->Warnings().join(S("\r\n"));
    };
    // For a pupil, the remarks of the line directly after the identification are added when that
    // line is an enrolment. Remarks of later enrolments appear when their own nodes are selected,
    // although the totals in the pupil's caption count them too.
    if (dynamic_cast<TIdentificatieLijn*>(lijn)) {
        opmerkingen(lijn, S("identificatierecord"), S("identificatierecord"));
        TBericht* bericht = lijn->Bericht();
        const int index = bericht->IndexOf(lijn);
        if (index >= 0 && index + 1 < bericht->GetLineCount())
            if (auto* volgende = dynamic_cast<TDKOInschrijvingsLijn*>(bericht->GetLine(index + 1)))
                opmerkingen(volgende, S("Inschrijvingsrecord"), S("InschrijvingsRecord"));
    } else if (dynamic_cast<TDKOInschrijvingsLijn*>(lijn)) {
        opmerkingen(lijn, S("Inschrijvingsrecord"), S("InschrijvingsRecord"));
    }
    // For lines of other kinds the list is empty and the box stays blank, but the event below is
    // still called.
    FMErrors->setPlainText(regels.join(S("\r\n")));
    if (FPosLLEvent)
        FPosLLEvent(lijn->Private1());
}

// Walks the tree from top to bottom and returns the first match. A parent comes before its
// children, so a line shared by several nodes gives the pupil or enrolment node and not one of its
// detail nodes. The root is ruled out by the parent test.
QTreeWidgetItem* TDKOZendingFrame::NodeOf(const TZendingLijn* line) const
{
    QTreeWidgetItemIterator it(FTVZending);
    for (; *it; ++it)
        if (NodeLine(*it) == line && (*it)->parent())
            return *it;
    return nullptr;
}

// Searches forward from the selected line and does not wrap round: after the last error the
// selection stays where it is.
void TDKOZendingFrame::ShowNextError()
{
    if (!FZending || FZending->GetBerichtCount() == 0)
        return;
    TBericht* bericht = FZending->GetBericht(0);
    int start = 1;
    if (TZendingLijn* huidig = NodeLine(FTVZending->currentItem()))
        start = bericht->IndexOf(huidig) + 1;
    for (int i = qMax(1, start); i < bericht->GetLineCount() - 1; ++i)
        if (bericht->GetLine(i)->GetErrorCount() > 0) {
            if (QTreeWidgetItem* node = NodeOf(bericht->GetLine(i)))
                FTVZending->setCurrentItem(node);
            return;
        }
}

void TDKOZendingFrame::ShowAllErrors()
{
    // Made on first use and then reused with new contents; made again if the form has been
    // destroyed in the meantime.
    if (!FErrorForm)
        FErrorForm = new TErrorListForm();
    FErrorForm->SetCaption(S("Telling - Instelling %1, voor telling van %2")
                               .arg(FInstellingNaam, FOktoberTelling ? S("1 oktober") : S("1 februari")));
    QStringList lijst;
    AddAllErrors(lijst, FCBWaarschuwingen->isChecked());
    FErrorForm->SetLines(lijst);
    FErrorForm->show();
}

void TDKOZendingFrame::Add(QStringList& list, const QString& titel, const QString& soort, const QString& tekst)
{
    // FFoutenLijst remembers the title and kind of the previous entry, so entries must be added in
    // the order in which they are listed.
    list << FFoutenLijst.Entry(titel, soort, tekst);
}

void TDKOZendingFrame::AddAllErrors(QStringList& list, bool metWaarschuwingen)
{
    if (!FZending || FZending->GetBerichtCount() == 0)
        return;
    TBericht* bericht = FZending->GetBericht(0);
    if (bericht->GetLineCount() == 0)
        return;
    QString titel = S("Bericht informatie");
    // Takes titel by reference: a line is listed under the pupil whose identification came last,
    // and under "Bericht informatie" before the first pupil.
    const auto voegToe = [&](const TZendingLijn* lijn) {
        if (lijn->GetErrorCount() > 0)
            Add(list, titel, S("Fouten"), lijn->Errors().join(S("\r\n")));
        if (metWaarschuwingen && lijn->GetWarningCount() > 0)
            Add(list, titel, S("Waarschuwingen"), lijn->Warnings().join(S("\r\n")));
    };
    // The first line lies outside the loop below but can have remarks of its own.
    voegToe(bericht->GetLine(0));
    for (int i = 1; i < bericht->GetLineCount() - 1; ++i) {
        const TZendingLijn* lijn = bericht->GetLine(i);
        // The title has to change before voegToe runs, so that the identification line's own
        // remarks fall under the new pupil. The number is padded to six digits: 1234 becomes
        // "(001234)".
        if (auto* id = dynamic_cast<const TIdentificatieLijn*>(lijn))
            titel = Sysutils::Format(S("%s %s (%6.6d)"), {id->VoorNaam(), id->FamilieNaam(), id->StamboekNummer()});
        voegToe(lijn);
    }
}

// Selects the first pupil with this number and tells whether the message contains it. The result
// depends on the line alone: it is true even when no tree node was found to select.
bool TDKOZendingFrame::SearchCursistByStamboek(const QString& stamboek)
{
    if (!FZending || FZending->GetBerichtCount() == 0)
        return false;
    const QString gezocht = Dkotellingregels::Stamboek9(stamboek);
    TBericht* bericht = FZending->GetBericht(0);
    for (int i = 0; i < bericht->GetLineCount(); ++i)
        if (auto* id = dynamic_cast<TIdentificatieLijn*>(bericht->GetLine(i)))
            if (Sysutils::Format(S("%.9d"), {id->StamboekNummer()}) == gezocht) {
                if (QTreeWidgetItem* node = NodeOf(id))
                    FTVZending->setCurrentItem(node);
                return true;
            }
    return false;
}

TErrorListForm* TDKOZendingFrame::ErrorForm() const
{
    return FErrorForm.data();
}
