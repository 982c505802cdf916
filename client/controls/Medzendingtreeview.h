#pragma once
// A department submission file shown as a readable tree: one node for the
// submission, one per message, and below it a node for every pupil, course
// or resource line with its fields spelled out in Dutch. Pupil, course and
// resource nodes carry the state image of their errors and warnings; nodes
// with errors are expanded with their ancestors.
//
//     TZendingTreeMediator mediator(this);
//     mediator.SetTreeView(tree);
//     mediator.SetOKIndex(1); mediator.SetErrorIndex(2); mediator.SetWarningIndex(3);
//     mediator.SetZending(&zending);       // not owned; must outlive the tree's nodes
//     mediator.ShowZending();
//     mediator.ShowNextError();            // selects the next line with errors
//     QStringList remarks;
//     mediator.GetCurrentErrors(remarks);  // the remarks of the selected line
//
// Every node holds the line it shows (LineRole), or none for the submission
// node and the grouping nodes ("Cursussen", "Clausuleringen", "GOK gegevens",
// ...). Image and state indexes are kept in the node's ImageIndexRole and
// StateIndexRole; the view that shows the tree draws them. The tree is
// built only by ShowZending and does not follow later changes of the
// submission.
//
// Errors are raised as Exception with the formatted text; the nodes made
// before the error stay.

#include "uicontrols_export.h"

#include "rtl/Format.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QTreeWidget;
class QTreeWidgetItem;
class TCustomZerozuLijn;
class TZendingLijn;
class TZerozuBericht;
class TZerozuHeader;
class TZerozuZending;
class TIdentificatieLijn;
class TInschrijvingsLijn;
class TBOInschrijvingsLijn;
class TSOInschrijvingsLijn;
class TOudeSOInschrijvingsLijn;
class TInternInschrijvingsLijn;
class TStudiebewijzenLijn;
class TGONTellingLijn;
class TLeerlingStagesLijn;
class TAanwezigLijn;
class TKleuterAanwezigheidLijn;
class TLeerlingOnderwijsAanhuisLijn;
class TLeerlingClausuleringLijn;
class TOorzakenExternenLijn;
class TOudeOorzakenExternenLijn;
class TIdBegeleiders;
class TIdLeerplichtVerantwoordelijke;
class TVoltijdsEngagementLijn;
class TDKOInschrijvingsLijn;
class TIngEenheidLijn;
class TOSPInschrijvingsLijn;
class TOSPStudiebewijsLijn;
class TMiddelenLijn;
class TOverdrachtlijn;

class UICONTROLS_EXPORT TZendingTreeMediator : public QObject
{
public:
    // Where a node keeps its line, its image and its state image.
    static constexpr int LineRole = 0x0100 + 1;
    static constexpr int ImageIndexRole = 0x0100 + 2;
    static constexpr int StateIndexRole = 0x0100 + 3;

    explicit TZendingTreeMediator(QObject* owner = nullptr);
    ~TZendingTreeMediator() override;

    // The line a node holds; nullptr for none (or no node).
    static TCustomZerozuLijn* NodeLine(const QTreeWidgetItem* node);
    // -1 when the node has none.
    static int NodeStateIndex(const QTreeWidgetItem* node);
    static int NodeImageIndex(const QTreeWidgetItem* node);

    TZerozuZending* Zending() const { return FZending; }
    void SetZending(TZerozuZending* zending) { FZending = zending; }
    // Setting it forgets RootNode; the mediator lets go of a tree that is
    // destroyed.
    QTreeWidget* TreeView() const { return FTreeView; }
    void SetTreeView(QTreeWidget* tree);
    // The parent of the submission node; nullptr puts it at the top level.
    // Rebuilding then replaces only the root node's children.
    QTreeWidgetItem* RootNode() const { return FRootNode; }
    void SetRootNode(QTreeWidgetItem* node) { FRootNode = node; }
    int OKIndex() const { return FOKIndex; }
    void SetOKIndex(int value) { FOKIndex = value; }
    int ErrorIndex() const { return FErrorIndex; }
    void SetErrorIndex(int value) { FErrorIndex = value; }
    int WarningIndex() const { return FWarningIndex; }
    void SetWarningIndex(int value) { FWarningIndex = value; }
    int DefaultIndex() const { return FDefaultIndex; }
    void SetDefaultIndex(int value) { FDefaultIndex = value; }
    // The tree's selected node; nullptr without a tree.
    QTreeWidgetItem* CurrentNode() const;
    void SetCurrentNode(QTreeWidgetItem* node);
    // The line of the selected node; setting it selects the first node (in
    // the tree's order) that holds the line, or nothing when none does.
    TCustomZerozuLijn* CurrentLine() const;
    void SetCurrentLine(TCustomZerozuLijn* line);

    // Rebuilds the tree from Zending.
    void ShowZending();
    // The remarks of the selected line, and for a pupil line of its detail
    // lines; their error count. Without a selected line the list is empty.
    int GetCurrentErrors(QStringList& list);
    // Adds the error blocks of the whole submission (warnings when asked);
    // the error count of every line listed.
    int GetAllErrors(QStringList& list, bool addWarnings);
    // The pupils of the submission and those with errors or warnings.
    static void GetErrorStats(TZerozuZending* zending, int& LLCount, int& LLErrors);
    // Selects the next line with errors; false (selection kept) when none.
    bool ShowNextError();

protected:
    [[noreturn]] void Error(const QString& format, std::initializer_list<Sysutils::FormatArg> args = {}) const;
    QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, const QString& text, TZendingLijn* line);
    QTreeWidgetItem* ShowBericht(QTreeWidgetItem* parent, TZerozuBericht* bericht);
    QTreeWidgetItem* ShowZendingNode(QTreeWidgetItem* parent, TZerozuHeader* header);
    int DoLeerlingLoop(TZerozuBericht* bericht, QTreeWidgetItem* parent, int stopType, int first);
    int DoCursusLoop(TZerozuBericht* bericht, QTreeWidgetItem* parent, int stopType, int first);
    int DoMiddelenLoop(TZerozuBericht* bericht, QTreeWidgetItem* parent, int stopType, int first);
    bool StopLine(int index, TZerozuBericht* bericht, int stopType) const;
    // A record type that belongs to a pupil (its detail lines).
    static bool LeerlingLijn(int lineType);
    // The line's index in its message; -1 for a line that is no department
    // line.
    int IndexOfLine(TZendingLijn* line) const;
    bool CheckErrors(QTreeWidgetItem* node, TZendingLijn* line);
    void AddError(QStringList& list, const QString& header, const QString& text, const QString& kind);

    static bool LeerlingZending(int code);
    static bool OSPZending(int code);
    static bool AanwendingZending(int code);
    static bool IngerichteurenZending(int code);

    QTreeWidgetItem* AddLeerlingLijn(QTreeWidgetItem* parent, TIdentificatieLijn* line);
    QTreeWidgetItem* AddInschrijvingsLijn(QTreeWidgetItem* parent, TInschrijvingsLijn* line);
    QTreeWidgetItem* AddGokData(QTreeWidgetItem* parent, TInschrijvingsLijn* line);
    QTreeWidgetItem* AddInternaatLijn(QTreeWidgetItem* parent, TInternInschrijvingsLijn* line);
    QTreeWidgetItem* AddBOInschrijvingsLijn(QTreeWidgetItem* parent, TBOInschrijvingsLijn* line);
    QTreeWidgetItem* AddTellingAanwezigLijn(QTreeWidgetItem* parent, TAanwezigLijn* line);
    QTreeWidgetItem* AddKleuterAanwezigLijn(QTreeWidgetItem* parent, TKleuterAanwezigheidLijn* line);
    QTreeWidgetItem* AddSOInschrijvingsLijn(QTreeWidgetItem* parent, TSOInschrijvingsLijn* line);
    QTreeWidgetItem* AddSOInschrijvingsLijn(QTreeWidgetItem* parent, TOudeSOInschrijvingsLijn* line);
    QTreeWidgetItem* AddStudiebewijzenLijn(QTreeWidgetItem* parent, TStudiebewijzenLijn* line);
    QTreeWidgetItem* AddCLausuleringsLijn(QTreeWidgetItem* parent, TLeerlingClausuleringLijn* line);
    QTreeWidgetItem* AddLeerlingStageLijn(QTreeWidgetItem* parent, TLeerlingStagesLijn* line);
    QTreeWidgetItem* AddOnderwijsAanhuisLijn(QTreeWidgetItem* parent, TLeerlingOnderwijsAanhuisLijn* line);
    QTreeWidgetItem* AddGONLijn(QTreeWidgetItem* parent, TGONTellingLijn* line);
    QTreeWidgetItem* AddOudeOorzakenExternenLijn(QTreeWidgetItem* parent, TOudeOorzakenExternenLijn* line);
    QTreeWidgetItem* AddOorzakenExternenLijn(QTreeWidgetItem* parent, TOorzakenExternenLijn* line);
    QTreeWidgetItem* AddIdentificatieBegeleiders(QTreeWidgetItem* parent, TIdBegeleiders* line);
    // nullptr (no node) for a record type other than 232 and 233.
    QTreeWidgetItem* AddLeerlingBegeleiders(QTreeWidgetItem* parent, TIdLeerplichtVerantwoordelijke* line);
    QTreeWidgetItem* AddVoltijdsEngagementLijn(QTreeWidgetItem* parent, TVoltijdsEngagementLijn* line);
    QTreeWidgetItem* AddDKOInschrijvingsLijn(QTreeWidgetItem* parent, TDKOInschrijvingsLijn* line);
    QTreeWidgetItem* AddIngEenheidLijn(QTreeWidgetItem* parent, TIngEenheidLijn* line);
    QTreeWidgetItem* AddOSPInschrijvingsLijn(QTreeWidgetItem* parent, TOSPInschrijvingsLijn* line);
    QTreeWidgetItem* AddOSPStudiebewijsLijn(QTreeWidgetItem* parent, TOSPStudiebewijsLijn* line);
    QTreeWidgetItem* AddMiddelenLijn(QTreeWidgetItem* parent, TMiddelenLijn* line);
    QTreeWidgetItem* AddOverdrachtLijn(QTreeWidgetItem* parent, TOverdrachtlijn* line);

private:
    // The node of one pupil-loop line; nullptr when its builder makes none.
    QTreeWidgetItem* AddLeerlingDetail(QTreeWidgetItem* pupil, QTreeWidgetItem*& clausuleringen, TZendingLijn* line,
                                       int index, int type);
    template <class T>
    T* LineAs(TZendingLijn* line, int index, int type) const;

    TZerozuZending* FZending = nullptr;
    QPointer<QTreeWidget> FTreeView;
    QTreeWidgetItem* FRootNode = nullptr;
    int FOKIndex = 0;
    int FErrorIndex = 0;
    int FWarningIndex = 0;
    int FDefaultIndex = 0;
    QString FLastErrorHeader;
    QString FLastErrorKind;
};
