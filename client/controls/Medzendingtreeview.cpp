/*
 * Turns a submission into the nodes of a QTreeWidget and finds its errors and warnings back
 * through that tree. ShowZending makes a node for the submission and one for each message, then
 * hands the message's lines to a loop chosen by event code; the loops create a node per record and
 * have CheckErrors mark it. Nodes carry a raw pointer to their line in LineRole, which links
 * selection, remark lists and the jump to the next error. Tree and submission must be set before
 * ShowZending, and lines must outlive the nodes that point at them. Unsupported records or event
 * codes end in an exception.
 */
#include "Medzendingtreeview.h"

#include "Aanwezigtelling.h"
#include "Bericht0131.h"
#include "Bericht0140.h"
#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Bericht0251.h"
#include "Bericht0260.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Gontelling.h"
#include "Internaat.h"
#include "Middelen.h"
#include "Probafw.h"
#include "Zerozuzending.h"
#include "rtl/Literal.h"

#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypes.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>

using Sysutils::Format;

namespace {

// Record type codes, compared with the result of TypeOf. 211 opens a pupil and 140 opens a course;
// 9995 and 9996 end a loop whatever its stop type is.
constexpr int cLeerlingType = 211;
constexpr int cCursusType = 140;
constexpr int cEindeBericht = 9995;
constexpr int cEindeZending = 9996;

// Dates in the workstation's short date format.
QString D(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

QString Ch(QChar c)
{
    return TCustomZerozuLijn::ZerozuChar(c);
}

QString JN(TZerozuBoolean value)
{
    return TCustomZerozuLijn::ZerozuBool(value);
}

// LineType is text; ToCode makes it a number that the switches and comparisons can use. The build
// loops take a negative result as no valid type and stop with an error that shows the text.
int TypeOf(const TZendingLijn* line)
{
    return Zerozuzending::ToCode(line->LineType());
}

// The texts of a line's remarks, one per line.
QString ErrorText(const TZendingLijn* line)
{
    return line->Errors().join(QStringLiteral("\r\n"));
}

QString WarningText(const TZendingLijn* line)
{
    return line->Warnings().join(QStringLiteral("\r\n"));
}

// Opens a node and, by recursion, everything below it. Expansion is state kept by the view, so the
// node must already be in a tree, and children added later are not opened.
void ExpandAll(QTreeWidgetItem* node)
{
    node->setExpanded(true);
    for (int i = 0; i < node->childCount(); ++i)
        ExpandAll(node->child(i));
}

// The tree paints nothing while it is rebuilt, also when the build stops.
class TUpdateGuard
{
public:
    // The tree must not be null, since its current setting is read here. Keeping that setting
    // instead of assuming true means that a caller who had already switched painting off finds it
    // still off afterwards.
    explicit TUpdateGuard(QTreeWidget* tree) : FTree(tree), FWasEnabled(tree->updatesEnabled())
    {
        FTree->setUpdatesEnabled(false);
    }
    ~TUpdateGuard()
    {
        if (FTree)
            FTree->setUpdatesEnabled(FWasEnabled);
    }
    // A copy would restore the setting a second time, and too early if the copy is destroyed
    // first.
    TUpdateGuard(const TUpdateGuard&) = delete;
    TUpdateGuard& operator=(const TUpdateGuard&) = delete;

private:
    // A QPointer becomes null when the tree is destroyed, and then the destructor has nothing to
    // restore.
    QPointer<QTreeWidget> FTree;
    bool FWasEnabled;
};

} // namespace

TZendingTreeMediator::TZendingTreeMediator(QObject* owner) : QObject(owner) {}

TZendingTreeMediator::~TZendingTreeMediator() = default;

// Gets the line back from the void pointer that NewNode stored. It has to be read as TZendingLijn,
// the type it was stored as, before it is cast further; reading it straight as a derived class
// could give a wrong address. The result is null for a null node, for a group node without a line,
// and for a line that is no TCustomZerozuLijn.
TCustomZerozuLijn* TZendingTreeMediator::NodeLine(const QTreeWidgetItem* node)
{
    if (!node)
        return nullptr;
    auto* line = static_cast<TZendingLijn*>(node->data(0, LineRole).value<void*>());
    return dynamic_cast<TCustomZerozuLijn*>(line);
}

// Gives the mark set by CheckErrors, or -1 for a null node or one that was not marked, such as the
// group nodes and the detail rows inside a record.
int TZendingTreeMediator::NodeStateIndex(const QTreeWidgetItem* node)
{
    const QVariant value = node ? node->data(0, StateIndexRole) : QVariant();
    return value.isValid() ? value.toInt() : -1;
}

// Unlike the state index, this value is present on each node made by NewNode, which stores
// FDefaultIndex. -1 is left for a null node or one made elsewhere.
int TZendingTreeMediator::NodeImageIndex(const QTreeWidgetItem* node)
{
    const QVariant value = node ? node->data(0, ImageIndexRole) : QVariant();
    return value.isValid() ? value.toInt() : -1;
}

// The root node is dropped because it belongs to the previous tree. A caller that wants the
// submission under a node of its own has to set that root after the tree, otherwise ShowZending
// clears the whole tree and builds at top level.
void TZendingTreeMediator::SetTreeView(QTreeWidget* tree)
{
    FTreeView = tree;
    FRootNode = nullptr;
}

QTreeWidgetItem* TZendingTreeMediator::CurrentNode() const
{
    return FTreeView ? FTreeView->currentItem() : nullptr;
}

void TZendingTreeMediator::SetCurrentNode(QTreeWidgetItem* node)
{
    if (FTreeView)
        FTreeView->setCurrentItem(node);
}

// Null has several causes: no tree, no current item, or a node that stands for no line, such as
// the submission node. GetCurrentErrors and ShowNextError both accept it.
TCustomZerozuLijn* TZendingTreeMediator::CurrentLine() const
{
    return NodeLine(CurrentNode());
}

// Selects the node of a line, or clears the current item when the line is null or not in the tree.
// Several nodes can hold the same line: a pupil's name row and the birth date and address rows
// below it all do. The iterator visits a parent before its children, so the search ends at the
// record's main node.
void TZendingTreeMediator::SetCurrentLine(TCustomZerozuLijn* line)
{
    if (!FTreeView)
        return;
    QTreeWidgetItem* found = nullptr;
    if (line) {
        for (QTreeWidgetItemIterator it(FTreeView); *it; ++it) {
            if (NodeLine(*it) == line) {
                found = *it;
                break;
            }
        }
    }
    if (found)
        FTreeView->setCurrentItem(found);
    else
        FTreeView->setCurrentItem(nullptr);
}

// --- building

void TZendingTreeMediator::Error(const QString& format, std::initializer_list<Sysutils::FormatArg> args) const
{
    // Error does not return. Its callers depend on this: after a failed check they go on to use
    // the checked pointer or index without testing it again.
    throw Exception(Format(format, args));
}

// The nodes in this code are all made here, so each has an image index and an entry for its line.
// A null parent gives a top-level item, which needs a live FTreeView. The QTreeWidgetItem
// constructor appends the item and makes the parent or tree its owner, so callers need not delete
// it. The line is only borrowed.
QTreeWidgetItem* TZendingTreeMediator::NewNode(QTreeWidgetItem* parent, const QString& text, TZendingLijn* line)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTreeView.data());
    node->setText(0, text);
    node->setData(0, ImageIndexRole, FDefaultIndex);
    node->setData(0, LineRole, QVariant::fromValue(static_cast<void*>(line)));
    return node;
}

// Rebuilds the tree from FZending. The old nodes are deleted first, so node pointers kept from an
// earlier build are invalid after this call. An exception during the build leaves the nodes made
// so far in place, while the guard still puts the paint setting back.
void TZendingTreeMediator::ShowZending()
{
    if (!FTreeView)
        Error(S("Geen treeview om zending in te tonen."));
    if (!FZending)
        Error(S("Geen zending om te tonen."));
    // Comes after the null checks, since the guard reads the tree at once.
    const TUpdateGuard guard(FTreeView);
    // The root node belongs to the caller: only what it holds is replaced.
    if (FRootNode)
        qDeleteAll(FRootNode->takeChildren());
    else
        FTreeView->clear();
    QTreeWidgetItem* zendingNode = ShowZendingNode(FRootNode, FZending->ZendingHeader());
    for (int i = 0; i < FZending->GetBerichtCount(); ++i) {
        // The event code is read through TZerozuBericht, so for another kind of message the error
        // text shows 0 as its code.
        auto* bericht = dynamic_cast<TZerozuBericht*>(FZending->GetBericht(i));
        if (!bericht)
            Error(S("Niet ondersteunde gebeurteniscode: %d. Alleen leerling zending kan op dit ogenblik getoond worden."),
                  {0});
        QTreeWidgetItem* berichtNode = ShowBericht(zendingNode, bericht);
        // The first message starts open. Later ones stay closed unless CheckErrors finds an error
        // below them and opens its ancestors.
        if (i == 0)
            berichtNode->setExpanded(true);
    }
    zendingNode->setExpanded(true);
}

// Passes no line to the node. With this node selected CurrentLine is therefore null, and
// ShowNextError starts at the first message that has lines.
QTreeWidgetItem* TZendingTreeMediator::ShowZendingNode(QTreeWidgetItem* parent, TZerozuHeader* header)
{
    const QString soort = header->TestIndicator() == QLatin1Char('T') ? S("Testzending") : S("Zending");
    return NewNode(parent,
                   soort + Format(S(" voor instelling %d, referentie %s"),
                                  {header->InstellingsNummer(), header->ReferentieNummer()}),
                   nullptr);
}

// These codes choose the loop in ShowBericht. The four predicates have no code in common: 10028,
// 10031 to 10034 and 10080 are gaps in this list, so the order in which they are tested does not
// matter. A new code must go into one of them, or ShowBericht refuses the message.
bool TZendingTreeMediator::LeerlingZending(int code)
{
    switch (code) {
    case 10004: case 10005: case 10006: case 10007: case 10008: case 10010:
    case 10012: case 10013: case 10014: case 10015: case 10016:
    case 10027: case 10029: case 10030: case 10040: case 10050: case 10055: case 10060: case 10090: case 10095:
        return true;
    default:
        return false;
    }
}

bool TZendingTreeMediator::OSPZending(int code)
{
    return code >= 10031 && code <= 10034;
}

bool TZendingTreeMediator::AanwendingZending(int code)
{
    return code == 10028;
}

bool TZendingTreeMediator::IngerichteurenZending(int code)
{
    return code == 10080;
}

QTreeWidgetItem* TZendingTreeMediator::ShowBericht(QTreeWidgetItem* parent, TZerozuBericht* bericht)
{
    QTreeWidgetItem* node = NewNode(parent,
                                    Format(S("Bericht: \"%s\". Geldigheidsdatum: %s"),
                                           {bericht->BerichtDescription(), D(bericht->GeldigheidsDatum())}),
                                    nullptr);
    // An empty message, or a first line of another class, leaves header null. The contact row is
    // then left out and the message node holds no line.
    TBerichtHeader* header = nullptr;
    if (bericht->GetLineCount() > 0)
        header = dynamic_cast<TBerichtHeader*>(bericht->GetLine(0));
    if (header) {
        NewNode(node,
                Format(S("Bestemming: %s, Contactpersoon: %s, Tel.: %s"),
                       {header->Bestemming(), header->ContactPersoon(), header->ContactTelefoon()}),
                header);
        // The message node gets the header as its line too, so it can stand for the header when it
        // is selected. The inner cast to TZendingLijn matches the type that NodeLine reads back.
        node->setData(0, LineRole, QVariant::fromValue(static_cast<void*>(static_cast<TZendingLijn*>(header))));
    }
    const int code = bericht->GetGebeurtenisCode();
    if (LeerlingZending(code)) {
        QTreeWidgetItem* leerlingen = NewNode(node, S("Leerlingen"), header);
        DoLeerlingLoop(bericht, leerlingen, 0, 1);
        // Opens the list of pupils but not the pupils themselves; CheckErrors opens the ones with
        // errors.
        leerlingen->setExpanded(true);
    } else if (OSPZending(code)) {
        QTreeWidgetItem* cursussen = NewNode(node, S("Cursussen"), nullptr);
        DoCursusLoop(bericht, cursussen, 0, 1);
        cursussen->setExpanded(true);
    } else if (AanwendingZending(code) || IngerichteurenZending(code)) {
        QTreeWidgetItem* middelen =
            NewNode(node,
                    AanwendingZending(code) ? S("Aangewende middelen en overdrachten")
                                            : S("Ingerichte uren praktische vakken"),
                    nullptr);
        DoMiddelenLoop(bericht, middelen, 0, 1);
        // Has to follow the loop, because ExpandAll reaches only nodes that already exist.
        ExpandAll(middelen);
    } else {
        Error(S("Niet ondersteunde gebeurteniscode: %d. Alleen leerling zending kan op dit ogenblik getoond worden."),
              {code});
    }
    return node;
}

// Tells whether a loop must stop before this index. The bounds check comes first, so GetLine is
// called only with an index below the line count, and a message without an end record ends there
// too. The stop type lets a nested loop hand control back, as DoCursusLoop uses it with 140.
bool TZendingTreeMediator::StopLine(int index, TZerozuBericht* bericht, int stopType) const
{
    if (index >= bericht->GetLineCount())
        return true;
    const int type = TypeOf(bericht->GetLine(index));
    return type == cEindeBericht || type == cEindeZending || type == stopType;
}

// Record types that belong to a pupil. The list has to match the switch in AddLeerlingDetail: a
// type found only here ends in the default error of that switch, and one found only there is
// refused by DoLeerlingLoop. It also decides which lines CheckErrors and GetCurrentErrors count
// with a pupil.
bool TZendingTreeMediator::LeerlingLijn(int lineType)
{
    switch (lineType) {
    case 131: case 142: case 143:
    case 230: case 231: case 232: case 233:
    case 250: case 251: case 252: case 260:
    case 300: case 330: case 340: case 350: case 400: case 410: case 500:
        return true;
    default:
        return false;
    }
}

// Casts a line to the class that its record type calls for. The type code alone does not prove the
// class, so a mismatch is reported with index and type, and a builder does not receive a null line
// from here.
template <class T>
T* TZendingTreeMediator::LineAs(TZendingLijn* line, int index, int type) const
{
    auto* result = dynamic_cast<T*>(line);
    if (!result)
        Error(S("Niet ondersteund lijntype op lijn: %d (%d)"), {index, type});
    return result;
}

// Adds the records from first on and returns the index of the line that ended the loop, without
// handling that line. The loop remembers the current pupil, and each detail record goes under it.
// With 211, 250, 340, 211, 9995 from index 1, the first pupil gets two detail records, the second
// gets none, and the result is 5.
int TZendingTreeMediator::DoLeerlingLoop(TZerozuBericht* bericht, QTreeWidgetItem* parent, int stopType, int first)
{
    QTreeWidgetItem* pupil = nullptr;
    // Group node for the type 410 records of the current pupil, made when the first one turns up.
    QTreeWidgetItem* clausuleringen = nullptr;
    int i = first;
    while (!StopLine(i, bericht, stopType)) {
        TZendingLijn* line = bericht->GetLine(i);
        const int type = TypeOf(line);
        if (type < 0)
            Error(S("Geen geldig lijntype voor lijn %d  : %s"), {i, line->LineType()});
        // A detail record needs a pupil node to hang under, so one that comes before the first 211
        // is an error.
        if (type != cLeerlingType && !pupil)
            Error(S("Geen leerling lijn voor lijn %d met leerling details type: %d"), {i, type});
        QTreeWidgetItem* node = nullptr;
        if (type == cLeerlingType) {
            node = AddLeerlingLijn(parent, LineAs<TIdentificatieLijn>(line, i, type));
            pupil = node;
            // Without this reset the clauses of the next pupil would be added under the previous
            // one.
            clausuleringen = nullptr;
        } else if (LeerlingLijn(type)) {
            node = AddLeerlingDetail(pupil, clausuleringen, line, i, type);
        } else {
            Error(S("Niet ondersteund lijntype op lijn: %d (%d)"), {i, type});
        }
        // A builder can return null, as AddLeerlingBegeleiders does for a record type it has no
        // title for. There is then no node to mark.
        if (node)
            CheckErrors(node, line);
        ++i;
    }
    return i;
}

// Picks the builder by record type and, for 230 and 251, also by record version. It returns the
// record's node so that the caller can mark it. clausuleringen is a reference because the group
// node made for the first 410 must still be known when the caller comes back with the next one.
QTreeWidgetItem* TZendingTreeMediator::AddLeerlingDetail(QTreeWidgetItem* pupil, QTreeWidgetItem*& clausuleringen,
                                                         TZendingLijn* line, int index, int type)
{
    // A line that is no TZerozuLijn counts as version 0 and so takes the old layout.
    const auto version = [line] {
        auto* zerozuLijn = dynamic_cast<TZerozuLijn*>(line);
        return zerozuLijn ? zerozuLijn->VersieNummer() : 0;
    };
    switch (type) {
    case 131:
        return AddDKOInschrijvingsLijn(pupil, LineAs<TDKOInschrijvingsLijn>(line, index, type));
    case 142:
        return AddOSPInschrijvingsLijn(pupil, LineAs<TOSPInschrijvingsLijn>(line, index, type));
    case 143:
        return AddOSPStudiebewijsLijn(pupil, LineAs<TOSPStudiebewijsLijn>(line, index, type));
    case 230:
        // Version 4 is the first with the new layout: 3 gives the old class and 4 the new one.
        if (version() >= 4)
            return AddOorzakenExternenLijn(pupil, LineAs<TOorzakenExternenLijn>(line, index, type));
        return AddOudeOorzakenExternenLijn(pupil, LineAs<TOudeOorzakenExternenLijn>(line, index, type));
    case 231:
        return AddIdentificatieBegeleiders(pupil, LineAs<TIdBegeleiders>(line, index, type));
    case 232:
    case 233:
        return AddLeerlingBegeleiders(pupil, LineAs<TIdLeerplichtVerantwoordelijke>(line, index, type));
    case 250:
        return AddBOInschrijvingsLijn(pupil, LineAs<TBOInschrijvingsLijn>(line, index, type));
    case 251:
        // Here the border lies after 6: version 6 still uses the old class and 7 the new one. The
        // two calls go to different overloads, chosen by the class given to LineAs.
        if (version() > 6)
            return AddSOInschrijvingsLijn(pupil, LineAs<TSOInschrijvingsLijn>(line, index, type));
        return AddSOInschrijvingsLijn(pupil, LineAs<TOudeSOInschrijvingsLijn>(line, index, type));
    case 252:
        return AddInternaatLijn(pupil, LineAs<TInternInschrijvingsLijn>(line, index, type));
    case 260:
        return AddStudiebewijzenLijn(pupil, LineAs<TStudiebewijzenLijn>(line, index, type));
    case 300:
        return AddGONLijn(pupil, LineAs<TGONTellingLijn>(line, index, type));
    case 330:
        return AddLeerlingStageLijn(pupil, LineAs<TLeerlingStagesLijn>(line, index, type));
    case 340:
        return AddTellingAanwezigLijn(pupil, LineAs<TAanwezigLijn>(line, index, type));
    case 350:
        return AddKleuterAanwezigLijn(pupil, LineAs<TKleuterAanwezigheidLijn>(line, index, type));
    case 400:
        return AddOnderwijsAanhuisLijn(pupil, LineAs<TLeerlingOnderwijsAanhuisLijn>(line, index, type));
    case 410: {
        // The cast comes before the group node is made, so a line of the wrong class leaves no
        // empty group behind.
        auto* clausulering = LineAs<TLeerlingClausuleringLijn>(line, index, type);
        if (!clausuleringen)
            clausuleringen = NewNode(pupil, S("Clausuleringen"), nullptr);
        return AddCLausuleringsLijn(clausuleringen, clausulering);
    }
    case 500:
        return AddVoltijdsEngagementLijn(pupil, LineAs<TVoltijdsEngagementLijn>(line, index, type));
    default:
        Error(S("Niet ondersteund lijntype op lijn: %d (%d)"), {index, type});
    }
}

// Handles courses together with the pupils that follow them. The pupil loop runs with 140 as its
// stop type and returns the index of the next course, which this loop then reads. With 140, 211,
// 142, 211, 140, 9995 from index 1, the pupil loop starts at 2 and returns 5, the second course is
// added there, and this loop stops at 6.
int TZendingTreeMediator::DoCursusLoop(TZerozuBericht* bericht, QTreeWidgetItem* parent, int stopType, int first)
{
    QTreeWidgetItem* course = nullptr;
    int i = first;
    while (!StopLine(i, bericht, stopType)) {
        TZendingLijn* line = bericht->GetLine(i);
        const int type = TypeOf(line);
        if (type < 0)
            Error(S("Geen geldig lijntype voor lijn %d  : %s"), {i, line->LineType()});
        if (type != cCursusType && !course)
            Error(S("Geen cursus lijn voor lijn %d met cursus details type: %d"), {i, type});
        if (type == cCursusType) {
            course = AddIngEenheidLijn(parent, LineAs<TIngEenheidLijn>(line, i, type));
            CheckErrors(course, line);
            ++i;
        } else if (type == cLeerlingType) {
            QTreeWidgetItem* cursisten = NewNode(course, S("Cursisten"), nullptr);
            // The index must not be raised after this, because the line at the returned index is
            // not handled yet. The loop still moves forward: the pupil loop begins on a 211 line
            // and handles at least that one.
            i = DoLeerlingLoop(bericht, cursisten, cCursusType, i);
        } else {
            Error(S("Niet ondersteund lijntype op lijn: %d (%d)"), {i, type});
        }
    }
    return i;
}

// Works on a flat list. Each line stands alone, so there is no current record to remember, and
// only types 310 and 320 are accepted. Error throws for the others, so node is set by the time
// CheckErrors gets it.
int TZendingTreeMediator::DoMiddelenLoop(TZerozuBericht* bericht, QTreeWidgetItem* parent, int stopType, int first)
{
    int i = first;
    while (!StopLine(i, bericht, stopType)) {
        TZendingLijn* line = bericht->GetLine(i);
        const int type = TypeOf(line);
        if (type < 0)
            Error(S("Geen geldig lijntype voor lijn %d  : %s"), {i, line->LineType()});
        QTreeWidgetItem* node = nullptr;
        if (type == 310)
            node = AddMiddelenLijn(parent, LineAs<TMiddelenLijn>(line, i, type));
        else if (type == 320)
            node = AddOverdrachtLijn(parent, LineAs<TOverdrachtlijn>(line, i, type));
        else
            Error(S("Geen middelen lijn voor lijn %d met middelen details type: %d"), {i, type});
        CheckErrors(node, line);
        ++i;
    }
    return i;
}

// --- marking

int TZendingTreeMediator::IndexOfLine(TZendingLijn* line) const
{
    if (!dynamic_cast<TZerozuLijn*>(line))
        return -1;
    if (!line->Bericht())
        Error(S("Interne fout, geen bericht voor leerlinglijn"));
    return line->Bericht()->IndexOf(line);
}

// Marks a node with its remark counts and a state index and, if there are errors, opens the path
// to it. A pupil's node gets the totals of the pupil record and its details, while other nodes
// count just their own line. The totals come from the message and not from the tree, so a pupil
// can be marked before its detail nodes exist. Call it once per node, because each call adds to
// the text.
bool TZendingTreeMediator::CheckErrors(QTreeWidgetItem* node, TZendingLijn* line)
{
    int errors = line->GetErrorCount();
    int warnings = line->GetWarningCount();
    if (TypeOf(line) == cLeerlingType) {
        const int index = IndexOfLine(line);
        if (index < 0)
            Error(S("Interne fout, geen index in bericht voor leerlinglijn"));
        TBericht* bericht = line->Bericht();
        // Starts after the pupil's own line, whose counts are already in the totals, and ends at
        // the next pupil or just before the message's last line.
        for (int i = index + 1; i < bericht->GetLineCount() - 1; ++i) {
            TZendingLijn* detail = bericht->GetLine(i);
            const int type = TypeOf(detail);
            if (type == cLeerlingType)
                break;
            // Lines that are no pupil details are passed over without ending the search. With 211,
            // 142, 140, 211 the first pupil gets the counts of 142, and the course record is left
            // out.
            if (LeerlingLijn(type)) {
                errors += detail->GetErrorCount();
                warnings += detail->GetWarningCount();
            }
        }
    }
    // A count of zero is not mentioned. With 2 errors and 1 warning the node text gets " (2
    // fouten, 1 waarschuwingen)" at its end; without remarks it stays as it was.
    QString remark;
    if (errors > 0)
        remark = Format(S("%d fouten"), {errors});
    if (warnings > 0) {
        if (!remark.isEmpty())
            remark += S(", ");
        remark += Format(S("%d waarschuwingen"), {warnings});
    }
    if (!remark.isEmpty())
        node->setText(0, node->text(0) + Format(S(" (%s)"), {remark}));
    // Errors outrank warnings, so a node with both gets the error index.
    node->setData(0, StateIndexRole, errors > 0 ? FErrorIndex : warnings > 0 ? FWarningIndex : FOKIndex);
    if (errors > 0) {
        ExpandAll(node);
        // An open node is still hidden while one of its parents is closed, so the whole path to
        // the top is opened.
        for (QTreeWidgetItem* ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
            ancestor->setExpanded(true);
    }
    return errors > 0;
}

// --- remarks

namespace {

// The remarks of one line in the list of the selected line.
void AddLineRemarks(QStringList& list, const TZendingLijn* line, const QString& record)
{
    // Adds at most two entries, one for the errors and one for the warnings, each holding the
    // texts of the line joined by line breaks. The caller supplies the name of the record for the
    // heading.
    if (line->GetErrorCount() > 0)
        list << S("Fout(en) in ") + record + S(": ") + ErrorText(line);
    if (line->GetWarningCount() > 0)
        list << S("Waarschuwing(en) in ") + record + S(": ") + WarningText(line);
}

} // namespace

// Fills the list for the selected node and returns the number of errors. Warnings are listed but
// not counted, so the result can be 0 while the list is not empty. A pupil brings in its detail
// records as well; another record gives only its own remarks.
int TZendingTreeMediator::GetCurrentErrors(QStringList& list)
{
    list.clear();
    TCustomZerozuLijn* line = CurrentLine();
    if (!line)
        return 0;
    int result = line->GetErrorCount();
    if (TypeOf(line) != cLeerlingType) {
        AddLineRemarks(list, line, S("record ") + line->LineType());
        return result;
    }
    AddLineRemarks(list, line, S("identificatierecord"));
    const int index = IndexOfLine(line);
    if (index < 0)
        Error(S("Interne fout, geen index in bericht voor leerlinglijn"));
    TBericht* bericht = line->Bericht();
    for (int i = index + 1; i < bericht->GetLineCount() - 1; ++i) {
        TZendingLijn* detail = bericht->GetLine(i);
        const int type = TypeOf(detail);
        // Stops at the first line that is no pupil detail, so only the unbroken run of records
        // after the pupil is listed.
        if (type == cLeerlingType || !LeerlingLijn(type))
            break;
        AddLineRemarks(list, detail, S("record ") + detail->LineType());
        result += detail->GetErrorCount();
    }
    return result;
}

// Adds a text with no more heading than needed, by comparing with the header and kind of the
// previous call. A new header gives both headings, the same header with another kind gives only
// the kind, and otherwise the text stands alone. Two error lines and then a warning line of one
// pupil give the header with Fouten, a bare text, and a text under Waarschuwingen.
void TZendingTreeMediator::AddError(QStringList& list, const QString& header, const QString& text, const QString& kind)
{
    if (header != FLastErrorHeader)
        list << S("\r\n--- ") + header + S(" ---\r\n- ") + kind + S(" -\r\n") + text;
    else if (kind != FLastErrorKind)
        list << S("- ") + kind + S(" -\r\n") + text;
    else
        list << text;
    FLastErrorHeader = header;
    FLastErrorKind = kind;
}

// Walks through the lines of the submission and not through the tree, so it needs no tree view.
// New entries are appended to what the list already holds. The result counts errors only, also
// when warnings are added.
int TZendingTreeMediator::GetAllErrors(QStringList& list, bool addWarnings)
{
    // Every list starts with the header of its first block.
    FLastErrorHeader.clear();
    FLastErrorKind.clear();
    const QString berichtInformatie = S("Bericht informatie");
    const QString fouten = S("Fouten");
    const QString waarschuwingen = S("Waarschuwingen");
    int result = 0;
    if (!FZending)
        return result;
    for (int b = 0; b < FZending->GetBerichtCount(); ++b) {
        TBericht* bericht = FZending->GetBericht(b);
        if (bericht->GetLineCount() == 0)
            continue;
        const TZendingLijn* first = bericht->GetLine(0);
        if (first->GetErrorCount() > 0) {
            AddError(list, berichtInformatie, ErrorText(first), fouten);
            result += first->GetErrorCount();
        }
        if (addWarnings && first->GetWarningCount() > 0)
            AddError(list, berichtInformatie, WarningText(first), waarschuwingen);
        // Lines before the message's first pupil or course are the message's own.
        QString header = berichtInformatie;
        // The header stays in force until the next pupil or course, so detail records are listed
        // under the one they follow. The message's last line is not read.
        for (int i = 1; i < bericht->GetLineCount() - 1; ++i) {
            TZendingLijn* line = bericht->GetLine(i);
            if (auto* pupil = dynamic_cast<TIdentificatieLijn*>(line))
                header = Format(S("%s %s (%6.6d)"), {pupil->VoorNaam(), pupil->FamilieNaam(), pupil->StamboekNummer()});
            else if (auto* course = dynamic_cast<TIngEenheidLijn*>(line))
                header = Format(S("%s (AG: %6.6d Mod: %6.6d) [%s - %s]"),
                                {course->CursusCode(), course->AdmGroep(), course->Eenheid(), D(course->Begindatum()),
                                 D(course->Einddatum())});
            if (line->GetErrorCount() > 0) {
                AddError(list, header, ErrorText(line), fouten);
                result += line->GetErrorCount();
            }
            if (addWarnings && line->GetWarningCount() > 0)
                AddError(list, header, WarningText(line), waarschuwingen);
        }
    }
    return result;
}

// Counts the pupils, and the pupils that have at least one error or warning, so LLErrors is a
// number of pupils and not of remarks. For 211, 250 with two errors, 340 with a warning and 211
// without remarks, LLCount becomes 2 and LLErrors 1. A null submission gives 0 for both.
void TZendingTreeMediator::GetErrorStats(TZerozuZending* zending, int& LLCount, int& LLErrors)
{
    LLCount = 0;
    LLErrors = 0;
    if (!zending)
        return;
    // Lines before the first pupil belong to no pupil.
    bool counted = true;
    for (int b = 0; b < zending->GetBerichtCount(); ++b) {
        TBericht* bericht = zending->GetBericht(b);
        for (int i = 0; i < bericht->GetLineCount(); ++i) {
            const TZendingLijn* line = bericht->GetLine(i);
            if (TypeOf(line) == cLeerlingType) {
                ++LLCount;
                // Must be lowered before the test below, because that test also looks at the
                // pupil's own record.
                counted = false;
            }
            if (line->GetErrorCount() + line->GetWarningCount() > 0 && !counted) {
                ++LLErrors;
                counted = true;
            }
        }
    }
}

bool TZendingTreeMediator::ShowNextError()
{
    if (!FZending)
        return false;
    TBericht* bericht = nullptr;
    int from = 0;
    if (TZendingLijn* start = CurrentLine()) {
        bericht = start->Bericht();
        // A detail row holds the line of its record, so a search that starts from such a row
        // continues after the whole record.
        from = IndexOfLine(start) + 1;
    } else {
        // Nothing selected: the first message's first line is looked at too.
        for (int b = 0; b < FZending->GetBerichtCount() && !bericht; ++b)
            if (FZending->GetBericht(b)->GetLineCount() > 0)
                bericht = FZending->GetBericht(b);
    }
    if (!bericht)
        return false;
    // The starting line applies to the first message only; the step sets it to 0 for the messages
    // after it. A negative index, for a message that is not in FZending, keeps the loop from
    // running.
    for (int b = FZending->IndexOf(bericht); b >= 0 && b < FZending->GetBerichtCount(); ++b, from = 0) {
        TBericht* current = FZending->GetBericht(b);
        for (int i = std::max(from, 0); i < current->GetLineCount() - 1; ++i) {
            if (current->GetLine(i)->GetErrorCount() > 0) {
                SetCurrentLine(dynamic_cast<TCustomZerozuLijn*>(current->GetLine(i)));
                return true;
            }
        }
    }
    return false;
}

// --- node builders

QTreeWidgetItem* TZendingTreeMediator::AddLeerlingLijn(QTreeWidgetItem* parent, TIdentificatieLijn* line)
{
    // The child rows get the same line as the pupil's node, so the pupil's remarks can be asked
    // for from these rows too. In formats such as %.9d the precision fills the number up with
    // zeros: 1234 becomes 000001234.
    QTreeWidgetItem* node =
        NewNode(parent,
                Format(S("%s %s "), {line->VoorNaam(), line->FamilieNaam()})
                    + Format(S("(%s, Stamboek : %.9d, Rijksregister/Bis: %.11d)"),
                             {Ch(line->Geslacht()), line->StamboekNummer(), line->IdentificatieNummer()}),
                line);
    NewNode(node, Format(S("Geboortedatum: %s Nationaliteit: %.5d "), {D(line->Geboortedatum()), line->Nationaliteit()}),
            line);
    // House number and box are joined as in 12/A; without a box the slash is left out too.
    QString adres = S("Adres: ") + Format(S("%s %d"), {line->Straat(), line->HuisNummer()});
    if (!line->Bus().isEmpty())
        adres += S("/") + line->Bus();
    adres += Format(S(" Postcode: %s land: %6.d"), {line->Postcode(), line->Land()});
    NewNode(node, adres, line);
    return node;
}

// Common part of the three builders for types 250 and 251. They hang their own rows under the
// returned node and pass it on to be marked, so this has to return the main node and not the last
// row.
QTreeWidgetItem* TZendingTreeMediator::AddInschrijvingsLijn(QTreeWidgetItem* parent, TInschrijvingsLijn* line)
{
    QTreeWidgetItem* node =
        NewNode(parent,
                Format(S("Inschrijving: Adm. Groep: %.6d Financierbaar: %.2d Vestiging: %d "),
                       {line->HuidigeAdmGroep(), line->FinancierBaarheid(), line->VestigingsPlaats()}),
                line);
    NewNode(node,
            Format(S("Levensbeschouwing: %.3d "), {line->Levensbeschouwing()})
                + Format(S("Verblijfsregeling: %.2d Thuisloos: %s Trekkende bevolking: %s"),
                         {line->VerblijfsRegeling(), JN(line->Thuisloos()), JN(line->TrekkendeBevolking())}),
            line);
    return node;
}

// Adds a group with the GOK rows, or a single row saying that there are none. Each value other
// than ebTrue counts as not available.
QTreeWidgetItem* TZendingTreeMediator::AddGokData(QTreeWidgetItem* parent, TInschrijvingsLijn* line)
{
    if (line->GOKBeschikbaar() != ebTrue)
        return NewNode(parent, S("Geen GOK gegevens beschikbaar"), line);
    QTreeWidgetItem* node = NewNode(parent, S("GOK gegevens"), nullptr);
    // The order is tied to the bit layout: person p owns the four bits from bitEersteSpreektaal +
    // 4 * p. So vader, with p = 1, uses offsets 4 to 7, and vrienden offsets 12 to 15. Reordering
    // these names would pair them with another person's bits.
    static const char* const personen[] = {"moeder", "vader", "broer/zus", "vrienden"};
    for (int p = 0; p < 4; ++p) {
        const int bit = TInschrijvingsLijn::bitEersteSpreektaal + 4 * p;
        NewNode(node,
                S("Spreektaal ") + S(personen[p]) + S(": ")
                    + Format(S("%s%s%s%s"), {JN(line->GetBit(bit)), JN(line->GetBit(bit + 1)), JN(line->GetBit(bit + 2)),
                                             JN(line->GetBit(bit + 3))}),
                line);
    }
    NewNode(node, Format(S("Opleidingsniveau moeder : %.1d"), {line->OpleidingsNiveauMoeder()}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddBOInschrijvingsLijn(QTreeWidgetItem* parent, TBOInschrijvingsLijn* line)
{
    QTreeWidgetItem* node = AddInschrijvingsLijn(parent, line);
    NewNode(node, Format(S("Vorige instelling: %6d Adm. groep: %6.d"), {line->VorigeInstelling(), line->VorigeAdmgroep()}),
            line);
    NewNode(node, Format(S("Onderwijstaal: %d Tweede taal: %d"), {line->OnderwijsTaal(), line->TweedeTaal()}), line);
    // The flag for French is tested as a truth value here, so it shows J or N and nothing else.
    NewNode(node,
            Format(S("Taalinitiatie frans: %s Andere taal: %d"),
                   {line->TaalInitiatieFrans() ? S("J") : S("N"), line->TaalinitiatieAndere()}),
            line);
    AddGokData(node, line);
    return node;
}

// Overload for type 251 records above version 6. It adds its rows to the node from
// AddInschrijvingsLijn and ends with the GOK data.
QTreeWidgetItem* TZendingTreeMediator::AddSOInschrijvingsLijn(QTreeWidgetItem* parent, TSOInschrijvingsLijn* line)
{
    QTreeWidgetItem* node = AddInschrijvingsLijn(parent, line);
    NewNode(node, S("Vorige hoofdstructuur: ") + Admtypes::HSToString(line->VorigeHoofdStructuur()), line);
    // Without a valid date this prefix is empty, and the row simply begins with the early
    // departure.
    const QString eerste = line->DatumEersteInschrijving().isValid()
                               ? Format(S("Datum eerste inschrijving: %s "), {D(line->DatumEersteInschrijving())})
                               : QString();
    NewNode(node,
            Format(S("%sVroege uitschrijving: reden: %s Situatie na uitschrijving: %.2d"),
                   {eerste, Ch(line->RedenVroegeUitschrijving()), line->SituatieNaUitschrijving()}),
            line);
    NewNode(node,
            Format(S("Inclusief onderwijs: %s  Spreiding lesprogramma: %s  OKAN in DBSO: %s"),
                   {JN(line->InclusiefOnderw()), Ch(line->SpreidingLesProgramma()), JN(line->OKAN())}),
            line);
    NewNode(node,
            Format(S("Taalregime: %d  Vreemde taalvakken: %.4d  %.4d  %.4d  %.4d"),
                   {line->Taalregime(), line->VreemdeTaalVak1(), line->VreemdeTaalVak2(), line->VreemdeTaalVak3(),
                    line->VreemdeTaalVak4()}),
            line);
    NewNode(node,
            Format(S("Type BO: %s  Statuut verpleegkunde: %d  Sportstatuut: %s Soort sport: %.2d"),
                   {line->TypeBO(), line->StatuutVerpleegkunde(), Ch(line->SportStatuut()), line->SoortSport()}),
            line);
    AddGokData(node, line);
    return node;
}

// Counterpart for type 251 records up to version 6. It reads another class with other fields, so a
// change to the rows of one overload does not carry over to the other.
QTreeWidgetItem* TZendingTreeMediator::AddSOInschrijvingsLijn(QTreeWidgetItem* parent, TOudeSOInschrijvingsLijn* line)
{
    QTreeWidgetItem* node = AddInschrijvingsLijn(parent, line);
    NewNode(node, Format(S("Vorige instelling: %6d Adm. groep: %6.d"), {line->VorigeInstelling(), line->VorigeAdmgroep()}),
            line);
    NewNode(node,
            Format(S("Vorige hoofdstructuur: %s Attest: %d Type BO: %.2d "),
                   {TCustomZerozuLijn::HoofdStructuurToStr(line->VorigeHoofdStructuur()), line->VorigAttest(),
                    line->VorigTypeBO()}),
            line);
    // The branches differ in content only by the date; a field added to one belongs in the other
    // as well.
    if (line->DatumEersteInschrijving().isValid())
        NewNode(node,
                Format(S("Datum eerste inschrijving: %s Taalregime: %d  Vreemde taalvakken: %.4d  %.4d  %.4d  %.4d"),
                       {D(line->DatumEersteInschrijving()), line->Taalregime(), line->VreemdeTaalVak1(),
                        line->VreemdeTaalVak2(), line->VreemdeTaalVak3(), line->VreemdeTaalVak4()}),
                line);
    else
        NewNode(node,
                Format(S("Taalregime: %d  Vreemde taalvakken: %.4d %.4d  %.4d  %.4d"),
                       {line->Taalregime(), line->VreemdeTaalVak1(), line->VreemdeTaalVak2(), line->VreemdeTaalVak3(),
                        line->VreemdeTaalVak4()}),
                line);
    NewNode(node,
            Format(S("Type BO: %.2d Sportstatuut: %s Soort sport: %.2d"),
                   {line->TypeBO(), Ch(line->SportStatuut()), line->SoortSport()}),
            line);
    NewNode(node,
            Format(S("Graad DBSO: %s Soort contract: %.2d Statuut verpleegkunde: %d"),
                   {Ch(line->GraadDBSO()), line->SoortContract(), line->StatuutVerpleegkunde()}),
            line);
    // Starts a second level: attests and certificates are grouped under this node, while the rows
    // after them go to the main node again.
    QTreeWidgetItem* attesten = NewNode(node, S("Attesten en getuigschriften"), line);
    NewNode(attesten,
            Format(S("Attest: %d Certificaat: %s Studiebewijs: %.2d"),
                   {line->BehaaldAttest(), Ch(line->BehaaldCertificaat()), line->LaatsteStudieBewijs()}),
            line);
    NewNode(attesten,
            Format(S("Diploma verpleegkunde: %s 2de graad DBSO: %s Basiskennis bedrijfsbeheer: %s"),
                   {Ch(line->DiplomaVerpleegkunde()), Ch(line->GetuigSchrift2GDBSO()), Ch(line->GetuigSchriftBB())}),
            line);
    NewNode(attesten,
            Format(S("Getuigschrift basisonderwijs in het nederlands onderwijs: %s"), {Ch(line->BasisOnderwijsNL())}),
            line);
    NewNode(attesten, Format(S("Studiebewijs alternerende beroepsopleiding: \"%s\""), {Ch(line->StudiebewijsAB())}),
            line);
    NewNode(node,
            Format(S("Vroege uitschrijving: reden: %s Situatie na uitschrijving: %.2d"),
                   {Ch(line->RedenVroegeUitschrijving()), line->SituatieNaUitschrijving()}),
            line);
    AddGokData(node, line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddInternaatLijn(QTreeWidgetItem* parent, TInternInschrijvingsLijn* line)
{
    // The main node holds only a title, and the values are in a row below it. The counts that
    // CheckErrors appends therefore end up behind the title.
    QTreeWidgetItem* node = NewNode(parent, S("Internaat inschrijving:"), line);
    NewNode(node,
            Format(S("Vestigingsplaats: %.3d School: %.6d Hoofdstructuur: %s Stamboeknummer: %.7d"),
                   {line->VestigingsPLaats(), line->LeerlingSchool(), Admtypes::HSToString(line->LeerlingHoofdstructuur()),
                    line->LeerlingStamboekNummer()}),
            line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddStudiebewijzenLijn(QTreeWidgetItem* parent, TStudiebewijzenLijn* line)
{
    QTreeWidgetItem* node = NewNode(parent, S("Studiebewijzen gegevens"), line);
    NewNode(node, Format(S("Adm. groep: %.6d"), {line->HuidigeAdmGroep()}), line);
    NewNode(node, Format(S("Oriënteringsattest: %d"), {line->OrienteringsAttest()}), line);
    NewNode(node, Format(S("Studiebewijs: %.2d"), {line->StudieBewijs()}), line);
    NewNode(node, Format(S("Diploma verpleegkunde: %s"), {Ch(line->DiplomaVerpleegkunde())}), line);
    NewNode(node, Format(S("Certificaat: \"%s\""), {Ch(line->Certificaat())}), line);
    NewNode(node, Format(S("Studiebewijs alternerende beroepsopleiding: \"%s\""), {Ch(line->StudiebewijsAB())}), line);
    NewNode(node, Format(S("Basiskennis bedrijfsbeheer: \"%s\""), {Ch(line->GetuigSchriftBB())}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddGONLijn(QTreeWidgetItem* parent, TGONTellingLijn* line)
{
    QTreeWidgetItem* node = NewNode(parent, S("GON gegevens"), line);
    NewNode(node,
            Format(S("Gewoon onderwijs instellingsnummer: %.6d, Hoofdstructuur: %s"),
                   {line->InstellingGewoonOnd(), Admtypes::HSToString(line->hoofdstrGewoonOnd())}),
            line);
    // The %s fields take text: single characters go through Ch first, while TypeBuitengewoon is
    // passed as it is.
    NewNode(node, Format(S("aard handicap: %d, Type buitengewoon: %s "), {line->AardHandicap(), line->TypeBuitengewoon()}),
            line);
    NewNode(node,
            Format(S("Aard integratie 1: %s, Aard integratie 2: %s "),
                   {Ch(line->AardIntegratie1()), Ch(line->AardIntegratie2())}),
            line);
    NewNode(node,
            Format(S("Soort verslag: %s, Financierbaarheidscode: %d "),
                   {Ch(line->SoortVerslag()), line->Financierbaarheidscode()}),
            line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddLeerlingStageLijn(QTreeWidgetItem* parent, TLeerlingStagesLijn* line)
{
    // The period serves as the title and, for versions without a layout of their own, also as the
    // first row. The switch chooses only that first row; the code after it runs for each version.
    const QString text = Format(S("Stage gegevens periode %s - %s"), {D(line->Begindatum()), D(line->Einddatum())});
    QTreeWidgetItem* node = NewNode(parent, text, line);
    switch (line->VersieNummer()) {
    case 2:
        NewNode(node,
                Format(S("Soort stage: %s, Aantal halve dagen: %d Gezondheidstoezicht: %s"),
                       {Ch(line->Stagesoort()), line->AantalHalveDagen(), Ch(line->Gezondheidstoezicht())}),
                line);
        break;
    // Version 3 shows the fields of version 2 and adds PermanenteAanw.
    case 3:
        NewNode(node,
                Format(S("Soort stage: %s, Aantal halve dagen: %d Gezondheidstoezicht: %s, Perm. aanw. begeleider: %s"),
                       {Ch(line->Stagesoort()), line->AantalHalveDagen(), Ch(line->Gezondheidstoezicht()),
                        line->PermanenteAanw()}),
                line);
        break;
    default:
        NewNode(node, text, line);
        break;
    }
    NewNode(node, Format(S("Financierbaarheid: %d"), {line->Financierbaarheid()}), line);
    // Shown only when the date is valid, so a missing row means that the record holds no valid
    // date for an early end.
    if (line->VoortijdigeStopzetting().isValid())
        NewNode(node, Format(S("Voortijdige stopzetting: %s"), {D(line->VoortijdigeStopzetting())}), line);
    QTreeWidgetItem* stagegever = NewNode(node, S("Stagegever"), line);
    NewNode(stagegever,
            Format(S("Naam : %s Nummer: %d Paritair comite: %s RSZ Kengetal: %d NACE: %d"),
                   {line->StagegeverNaam(), line->StagegeverNummer(), line->ParitairComite(),
                    line->RSZwerkgeverskengetal(), line->Nace()}),
            line);
    NewNode(stagegever,
            Format(S("Adres: %s %d Bus: %s"),
                   {line->StagegeverStraat(), line->StagegeverHuisnummer(), line->StagegeverBusnummer()}),
            line);
    NewNode(stagegever, Format(S("Postcode: %s Land: %.5d"), {line->StagegeverPostcode(), line->StagegeverLand()}),
            line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddTellingAanwezigLijn(QTreeWidgetItem* parent, TAanwezigLijn* line)
{
    QTreeWidgetItem* node = NewNode(parent, S("Aanwezigheden eerste 3 dagen"), line);
    NewNode(node, Format(S("Eerste dag: %s, code: %s"), {Ch(line->Aanwezigheid1()), Ch(line->Afwezigcode1())}), line);
    NewNode(node, Format(S("Tweede dag: %s, code: %s"), {Ch(line->Aanwezigheid2()), Ch(line->Afwezigcode2())}), line);
    NewNode(node, Format(S("Derde  dag: %s, code: %s"), {Ch(line->Aanwezigheid3()), Ch(line->Afwezigcode3())}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddKleuterAanwezigLijn(QTreeWidgetItem* parent, TKleuterAanwezigheidLijn* line)
{
    // The node itself shows the value and has no rows below it, so the counts from CheckErrors
    // stand right behind the number.
    return NewNode(parent, Format(S("Aantal halve dagen aanwezigheid: %d"), {line->AantalHalveDagen()}), line);
}

QTreeWidgetItem* TZendingTreeMediator::AddOnderwijsAanhuisLijn(QTreeWidgetItem* parent,
                                                               TLeerlingOnderwijsAanhuisLijn* line)
{
    QTreeWidgetItem* node =
        NewNode(parent, Format(S("Onderwijs aan huis: periode %s - %s"), {D(line->BeginDatum()), D(line->EindDatum())}),
                line);
    // Uren and VerblijfPlaats are converted to int to match the %d in the format.
    NewNode(node,
            Format(S("Vervolg: %s Soort: %s Uren: %d verblijfplaats: %d"),
                   {Ch(line->Vervolg()), line->Soort(), int(line->Uren()), int(line->VerblijfPlaats())}),
            line);
    NewNode(node, Format(S("Adres: %s %d /%s"), {line->Straat(), line->HuisNummer(), line->BusNummer()}), line);
    NewNode(node, Format(S("Postcode: %s Landcode: %.5d"), {line->PostCode(), line->LandCode()}), line);
    NewNode(node, Format(S("Afstand: %d"), {line->Afstand()}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddCLausuleringsLijn(QTreeWidgetItem* parent, TLeerlingClausuleringLijn* line)
{
    QString text = Format(S("Onderwijsvorm: %s "), {line->OnderwijsVorm()});
    // AdmGroep goes before BehalveAdmGroep: if both are above 0 only the first is shown, and if
    // neither is, the text ends after the Onderwijsvorm.
    if (line->AdmGroep() > 0)
        text += Format(S("Adm. groep: %.6d"), {line->AdmGroep()});
    else if (line->BehalveAdmGroep() > 0)
        text += Format(S("Behalve Adm. groep: %.6d"), {line->BehalveAdmGroep()});
    return NewNode(parent, text, line);
}

QTreeWidgetItem* TZendingTreeMediator::AddOorzakenExternenLijn(QTreeWidgetItem* parent, TOorzakenExternenLijn* line)
{
    QTreeWidgetItem* node = NewNode(parent, S("Melding afwezigheid"), line);
    NewNode(node, Format(S("Afwezigcode: %s, Aantal Codes: %d"), {Ch(line->AfwezigCode()), line->AantalCodes()}), line);
    NewNode(node,
            Format(S("Datum eerste code: %s, Tweede Code: %s Derde code: %s"),
                   {D(line->DatumEersteCode()), D(line->DatumTweedeCode()), D(line->DatumDerdeCode())}),
            line);
    NewNode(node, Format(S("Zorgwekkend : %s"), {JN(line->Zorgwekkend())}), line);
    // Five flags a line, from `first`.
    const auto five = [](const QString& format, const std::function<TZerozuBoolean(int)>& flag, int first) {
        // The format needs five %s, and flag is asked for the numbers first to first + 4, so first
        // = 6 reads 6 to 10. The ranges in the row texts are written out by hand, so a text and
        // its starting number must be changed together.
        return Format(format, {JN(flag(first)), JN(flag(first + 1)), JN(flag(first + 2)), JN(flag(first + 3)),
                               JN(flag(first + 4))});
    };
    // These bind the line, so that the same helper can read both sets of flags by number. The
    // numbers start at 1 and are read up to 20 for the causes and up to 25 for the external
    // parties.
    const auto oorzaak = [line](int i) { return line->ReadOorzaak(i); };
    const auto betrokken = [line](int i) { return line->ReadBetrokken(i); };
    QTreeWidgetItem* oorzaken = NewNode(node, S("Oorzaken"), line);
    NewNode(oorzaken, five(S("Oorzaak 1  -  5  : %s %s %s %s %s"), oorzaak, 1), line);
    NewNode(oorzaken, five(S("Oorzaak 6  - 10 : %s %s %s %s %s"), oorzaak, 6), line);
    NewNode(oorzaken, five(S("Oorzaak 11 - 15  : %s %s %s %s %s"), oorzaak, 11), line);
    NewNode(oorzaken, five(S("Oorzaak 16 - 20 : %s %s %s %s %s"), oorzaak, 16), line);
    NewNode(oorzaken, Format(S("Andere : %s"), {line->AndereOorzaken()}), line);
    QTreeWidgetItem* externen = NewNode(node, S("Betrokken externen"), line);
    NewNode(externen, five(S("Betrokken externen 1  -  5  : %s %s %s %s %s"), betrokken, 1), line);
    NewNode(externen, five(S("Betrokken externen 6  - 10 : %s %s %s %s %s"), betrokken, 6), line);
    NewNode(externen, five(S("Betrokken externen 11 - 15  : %s %s %s %s %s"), betrokken, 11), line);
    NewNode(externen, five(S("Betrokken externen 16 - 20 : %s %s %s %s %s"), betrokken, 16), line);
    NewNode(externen, five(S("Betrokken externen 21 - 25  : %s %s %s %s %s"), betrokken, 21), line);
    NewNode(externen, Format(S("Andere : %s"), {line->AndereExternen()}), line);
    return node;
}

// Used for type 230 records below version 4. The causes and parties are numbers in fixed slots
// here and not flags, so each slot gets a row of its own, counted from 1. The node with the report
// is the one returned, so that is where CheckErrors puts its mark.
QTreeWidgetItem* TZendingTreeMediator::AddOudeOorzakenExternenLijn(QTreeWidgetItem* parent,
                                                                   TOudeOorzakenExternenLijn* line)
{
    QTreeWidgetItem* node = NewNode(parent, S("Melding afwezigheid"), line);
    NewNode(node, Format(S("Melding: %d, Aantal B-Codes: %d"), {line->Melding(), line->AantalBCode()}), line);
    QTreeWidgetItem* oorzaken = NewNode(node, S("Oorzaken"), line);
    for (int i = 1; i <= 5; ++i)
        NewNode(oorzaken, Format(S("Oorzaak %d: %d"), {i, line->Oorzaak(i)}), line);
    NewNode(oorzaken, Format(S("Andere : %s"), {line->andereOorzaken()}), line);
    QTreeWidgetItem* betrokken = NewNode(parent, S("Betrokken externen"), line);
    for (int i = 1; i <= 5; ++i)
        NewNode(betrokken, Format(S("Betrokken Externe %d: %d"), {i, line->BetrokkenExternen(i)}), line);
    QTreeWidgetItem* andere = NewNode(parent, S("Andere externen"), line);
    for (int i = 1; i <= 3; ++i)
        NewNode(andere, Format(S("Andere externe %d: %s"), {i, line->AndereExternen(i)}), line);
    QTreeWidgetItem* toekomst = NewNode(parent, S("Toekomstperspectieven"), line);
    NewNode(toekomst, Format(S("Toekomstperspectieven 1: %s"), {Ch(line->ToekomstPerspectieven1())}), line);
    NewNode(toekomst, Format(S("Toekomstperspectieven 2: %s"), {line->ToekomstPerspectieven2()}), line);
    NewNode(toekomst, Format(S("Toekomstperspectieven 3: %s"), {Ch(line->ToekomstPerspectieven3())}), line);
    NewNode(toekomst, Format(S("Toekomstperspectieven 4: %s"), {Ch(line->ToekomstPerspectieven4())}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddIdentificatieBegeleiders(QTreeWidgetItem* parent, TIdBegeleiders* line)
{
    QTreeWidgetItem* node = NewNode(parent, S("Identificatie begeleiders"), line);
    NewNode(node,
            Format(S("School verantwoordelijke : %s, Telefoon: %s"),
                   {line->NaamVerantwSchool(), line->TelefoonVerantwSchool()}),
            line);
    NewNode(node,
            Format(S("CLB verantwoordelijke : %s, Telefoon: %s"), {line->NaamVerantwCLB(), line->TelefoonVerantwCLB()}),
            line);
    NewNode(node, S("Datum overleg: ") + D(line->DatumOverleg()), line);
    return node;
}

// Serves types 232 and 233, which share a class and differ only in their title. The title depends
// on RecordType of the line itself; for another value no node is made and null is returned, which
// DoLeerlingLoop allows for.
QTreeWidgetItem* TZendingTreeMediator::AddLeerlingBegeleiders(QTreeWidgetItem* parent,
                                                              TIdLeerplichtVerantwoordelijke* line)
{
    QString text;
    if (line->RecordType() == 232)
        text = S("Identificatie leerplichtverantwoordelijke");
    else if (line->RecordType() == 233)
        text = S("Identificatie tweede leerplichtverantwoordelijke");
    else
        return nullptr;
    QTreeWidgetItem* node = NewNode(parent, text, line);
    NewNode(node,
            Format(S("Naam: %s, Voornaam: %s, Geslacht: %s"), {line->Naam(), line->Voornaam(), Ch(line->Geslacht())}),
            line);
    NewNode(node, Format(S("Straat: %s, Nr: %d, Bus: %s"), {line->Straat(), line->StraatNr(), line->BusNummer()}),
            line);
    NewNode(node, Format(S("Postcode: %s, Land: %d"), {line->Postcode(), line->Land()}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddVoltijdsEngagementLijn(QTreeWidgetItem* parent, TVoltijdsEngagementLijn* line)
{
    return NewNode(parent, Format(S("Voltijds engagement: %d K-codes, %d M-Codes"), {line->KCodes(), line->MCodes()}),
                   line);
}

QTreeWidgetItem* TZendingTreeMediator::AddDKOInschrijvingsLijn(QTreeWidgetItem* parent, TDKOInschrijvingsLijn* line)
{
    QTreeWidgetItem* node =
        NewNode(parent,
                Format(S("Adm. groep: %.6d "), {line->AdmGroep()})
                    + Format(S("(Fin.: %d, Verif: %d, reden wijziging: %.2d)"),
                             {line->Financierbaarheid(), line->Geverifieerd(), line->Redenwijziging()}),
                line);
    NewNode(node,
            Format(S("Eerste optie: %s, Inschrijvingsgeld: %d, reden vermindering: %s"),
                   {JN(line->EersteOptie()), line->InschrijvingsGeld(), Ch(line->RedenVerminderdTarief())}),
            line);
    // Slots start at 1, so the end value is included. Slots without a course code are skipped
    // while i goes on counting: with slots 1 and 3 filled the rows read Vak 1 and Vak 3, so the
    // number remains the slot in the record.
    for (int i = 1; i <= TDKOInschrijvingsLijn::AantalVakken; ++i) {
        if (line->GetVak(i) > 0)
            NewNode(node,
                    Format(S("Vak %d: Vakcode: %.4d Vrijstelling: %.1d Vestiging: %.3d"),
                           {i, line->GetVak(i), line->GetVrijstelling(i), line->GetVestiging(i)}),
                    line);
    }
    return node;
}

// The parent is a pupil node; in a course message that is a participant in the Cursisten group
// which DoCursusLoop makes.
QTreeWidgetItem* TZendingTreeMediator::AddOSPInschrijvingsLijn(QTreeWidgetItem* parent, TOSPInschrijvingsLijn* line)
{
    QTreeWidgetItem* node =
        NewNode(parent,
                Format(S("Inschrijving op: %s Bedrag %5.2f "), {D(line->Inschrijvingsdatum()), line->Inschrijvingsbedrag()}),
                line);
    NewNode(node,
            Format(S("Financierbaarheid: %.2d, Vrijstelling inschrijfgeld: %d"),
                   {line->Financierbaarheid(), line->VrijstellingInschrGeld()}),
            line);
    NewNode(node,
            Format(S("Soc. ec. statuut: %d, Opleidingsniveau: %d"), {line->SocEcStatuut(), line->OpleidingsNiveau()}),
            line);
    NewNode(node,
            Format(S("Kredieturen: %s, Uren vrijstelling: %d"), {Ch(line->Kredieturen()), line->UrenVrijstelling()}),
            line);
    NewNode(node,
            Format(S("Eerste les aanwezig: %d, Wervingskanaal: %d"), {line->EersteLesAanwezig(), line->Wervingskanaal()}),
            line);
    NewNode(node, Format(S("Geboorteland: %.5d, Diplomaland: %.5d"), {line->Geboorteland(), line->Diplomaland()}), line);
    return node;
}

QTreeWidgetItem* TZendingTreeMediator::AddOSPStudiebewijsLijn(QTreeWidgetItem* parent, TOSPStudiebewijsLijn* line)
{
    return NewNode(parent,
                   Format(S("Evaluatieresultaat: %d, Studiebewijs: %d"), {line->EvaluatieResultaat(), line->Studiebewijs()}),
                   line);
}

// The returned node becomes the current course in DoCursusLoop, which hangs the Cursisten group
// under it after the rows made here.
QTreeWidgetItem* TZendingTreeMediator::AddIngEenheidLijn(QTreeWidgetItem* parent, TIngEenheidLijn* line)
{
    QTreeWidgetItem* node =
        NewNode(parent,
                Format(S("Cursus %s: Adm. Groep %.6d, Eenheid: %.6d Lineair/modulair: %d"),
                       {line->CursusCode(), line->AdmGroep(), line->Eenheid(), line->LineairModulair()}),
                line);
    NewNode(node,
            Format(S("Periode: %s - %s, Registratiemoment: %s"),
                   {D(line->Begindatum()), D(line->Einddatum()), D(line->Registratiemoment())}),
            line);
    NewNode(node,
            Format(S("Aantal lestijden: %d Lesplaats: %.6d, Indicatie Lesmoment: %d"),
                   {line->AantalLestijden(), line->Lesplaats(), line->IndicatieLesmoment()}),
            line);
    NewNode(node,
            Format(S("Organisatievorm: %d Aantal contacturen: %d"), {line->OrganisatieVorm(), line->AantalContactUren()}),
            line);
    NewNode(node,
            Format(S("Financieringsbron: %d, Normaal contract: %d Samenwerkingsverband: %d"),
                   {line->Financieringsbron(), line->NormaalContract(), line->Samenwerkingsverband()}),
            line);
    QTreeWidgetItem* partners = NewNode(node, S("Partners"), line);
    // Partner slots run from 1 up to and including AantalPartners, and each gets a row, filled or
    // not. AddDKOInschrijvingsLijn, by contrast, leaves its empty slots out.
    for (int i = 1; i <= TIngEenheidLijn::AantalPartners; ++i)
        NewNode(partners, Format(S("Partner %d: %d Soort: %d"), {i, line->Partner(i), line->SoortPartner(i)}), line);
    NewNode(partners, Format(S("Aantal niet vermelde partners: %d"), {line->AantalNietVermeldePartners()}), line);
    return node;
}

// Type 310 gives one node without rows. DoMiddelenLoop marks the result without a null test, so
// this and AddOverdrachtLijn must return a node.
QTreeWidgetItem* TZendingTreeMediator::AddMiddelenLijn(QTreeWidgetItem* parent, TMiddelenLijn* line)
{
    return NewNode(parent,
                   Format(S("Toepassing: %.3d, Code: %.4d, Middelen: %.5g"),
                          {line->Toepassing(), line->Soort(), line->Aantal()}),
                   line);
}

// Shows the source of a type 320 transfer in the same form as a type 310 line, with the
// destination in a row below it. Keep the two title formats equal, so that both kinds read alike
// in the list.
QTreeWidgetItem* TZendingTreeMediator::AddOverdrachtLijn(QTreeWidgetItem* parent, TOverdrachtlijn* line)
{
    QTreeWidgetItem* node = NewNode(parent,
                                    Format(S("Toepassing: %.3d, Code: %.4d, Middelen: %.5g"),
                                           {line->Toepassing(), line->Soort(), line->Aantal()}),
                                    line);
    // The addition " volgend schooljaar" appears when the two school years differ; with equal
    // years the row begins with "Overdracht naar: Toepassing".
    NewNode(node,
            Format(S("Overdracht naar%s: Toepassing: %.3d, Code: %.4d, Instelling: %.6d"),
                   {line->Schooljaar() != line->NaarSchooljaar() ? S(" volgend schooljaar") : QString(),
                    line->NaarToepassing(), line->NaarSoort(), line->NaarInstelling()}),
            line);
    return node;
}
