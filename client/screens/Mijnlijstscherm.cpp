/*
 * Builds the left and right halves of a list screen from actions, grids and role panels that the
 * caller makes first. MaakPijlen supplies the actions, LijstGrid can hang a double click on one of
 * them, and Indeling puts them on buttons beside the widgets handed over in TIndeling. The buttons
 * show the actions themselves, so ZetPijlen enables or disables button and double click together.
 * The splitter Indeling returns is the one whose first size BewaarVoorkeuren writes and
 * LeesVoorkeuren puts back.
 */
#include "Mijnlijstscherm.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Volgrollen.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Mijnlijstscherm {

namespace {

// The caption stays empty, so the glyph and the tool tip alone tell the user what the arrow does.
QAction* Pijl(QWidget* owner, const char* naam, const QString& tip, TAdminBitmapType glyph,
              std::function<void()> handler)
{
    QAction* action = Basescreens::NewAction(owner, QString(), S(naam), std::move(handler));
    action->setToolTip(tip);
    action->setIcon(Basescreens::AdminIcon(glyph));
    return action;
}

} // namespace

// The flags run add, addAll, del, deleteAll, while MaakPijlen takes its handlers as add, del,
// addAll, deleteAll. As all flags are bool, a swapped pair compiles without a word. All five
// actions must exist, since none is checked for null.
void ZetPijlen(const TPijlen& pijlen, bool add, bool addAll, bool del, bool deleteAll, bool modify)
{
    pijlen.Add->setEnabled(add);
    pijlen.AddAll->setEnabled(addAll);
    pijlen.Delete->setEnabled(del);
    pijlen.DeleteAll->setEnabled(deleteAll);
    pijlen.Modify->setEnabled(modify);
}

TPijlen MaakPijlen(QWidget* owner, const TPijlTeksten& teksten, std::function<void()> add, std::function<void()> del,
                   std::function<void()> addAll, std::function<void()> deleteAll, std::function<void()> modify)
{
    TPijlen pijlen;
    pijlen.Add = Pijl(owner, "AAdd", teksten.Add, ABMLEFTARROW, std::move(add));
    pijlen.Delete = Pijl(owner, "ADelete", teksten.Delete, ABMRIGHTARROW, std::move(del));
    pijlen.AddAll = Pijl(owner, "AAddAll", teksten.AddAll, ABMDOUBLELEFTARROW, std::move(addAll));
    pijlen.DeleteAll = Pijl(owner, "ADeleteAll", teksten.DeleteAll, ABMDOUBLERIGHTARROW, std::move(deleteAll));
    // Has a caption instead of a glyph, so it bypasses Pijl and sets its own tool tip.
    pijlen.Modify = Basescreens::NewAction(owner, S("..."), S("AModify"), std::move(modify));
    pijlen.Modify->setToolTip(S("Genereren via roosterinformatie"));
    return pijlen;
}

TQumoDBgrid* LijstGrid(QWidget* owner, const QString& naam, TDataSource* source, TIDList* ticks, const QString& idVeld,
                       QAction* toevoegen)
{
    auto* grid = Named<TQumoDBgrid>(naam, owner);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    grid->SetCheckList(ticks, idVeld);
    // The handler keeps the bare pointer, so the action has to live as long as the grid can be
    // double-clicked. Without an action OnDblClick is left alone.
    if (toevoegen)
        grid->OnDblClick = [toevoegen] {
            if (toevoegen->isEnabled())
                toevoegen->trigger();
        };
    return grid;
}

TRolPaneel MaakRolPaneel(QWidget* owner, TDataSource* source, const QString& veld, bool gelijkeKolommen)
{
    TRolPaneel rol;
    rol.Paneel = Named<QWidget>(S("PNRollen"), owner);
    auto* layout = new QGridLayout(rol.Paneel);
    // The label starts empty; the caller gets it back in the result to fill in the description of
    // the chosen row.
    rol.Omschrijving = Named<QLabel>(S("LBOmschrijving"), rol.Paneel);
    layout->addWidget(new QLabel(S("Rollen voor"), rol.Paneel), 0, 0);
    layout->addWidget(rol.Omschrijving, 0, 1);
    rol.Boxen = Volgrollen::AddBoxes(rol.Paneel, layout, 1, source, veld);
    // Equal stretch factors share the spare width evenly between the two columns; otherwise the
    // layout divides it by their contents.
    if (gelijkeKolommen) {
        layout->setColumnStretch(0, 1);
        layout->setColumnStretch(1, 1);
    }
    return rol;
}

QTabWidget* RolPaginas(QWidget* owner, QWidget* kiezer, QWidget* paneel, const QString& wat, const QString& objectName)
{
    auto* tabs = new QTabWidget(owner);
    if (!objectName.isEmpty())
        tabs->setObjectName(objectName);
    // `wat` is pasted after the trailing space: "groep" gives "Rollen bij toewijzing groep". The
    // tab widget becomes the parent of both pages.
    tabs->addTab(kiezer, S("Rollen bij toewijzing ") + wat);
    tabs->addTab(paneel, S("Rollen geselecteerde ") + wat);
    return tabs;
}

// `owner` must not have a layout yet, because a widget accepts only one. The widgets in `indeling`
// move under the new halves, whatever parent they were made with.
QSplitter* Indeling(QWidget* owner, const TPijlen& pijlen, const TIndeling& indeling, bool zonderMarge)
{
    auto* links = new QWidget(owner);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->addWidget(new QLabel(indeling.LijstTitel, links));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(owner, pijlen.Add, S("BAdd")));
    knoppen->addWidget(Basescreens::ActionButton(owner, pijlen.Delete, S("BDelete")));
    knoppen->addWidget(Basescreens::ActionButton(owner, pijlen.AddAll, S("BAddAll")));
    knoppen->addWidget(Basescreens::ActionButton(owner, pijlen.DeleteAll, S("BDeleteAll")));
    if (indeling.Genereren != TGenereren::Geen) {
        QToolButton* genereren = Basescreens::ActionButton(owner, pijlen.Modify, S("BModify"));
        // The generate button may be made but not offered.
        genereren->setVisible(indeling.Genereren == TGenereren::Tonen);
        knoppen->addWidget(genereren);
    }
    knoppen->addStretch(1);
    linksLayout->addLayout(knoppen);
    // The list and the roles share the spare height 2 to 1; on the right only the choice list
    // stretches, and the search keeps its own height.
    linksLayout->addWidget(indeling.Lijst, 2);
    linksLayout->addWidget(indeling.Rollen, 1);
    auto* rechts = new QWidget(owner);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->addWidget(new QLabel(indeling.KeuzeTitel, rechts));
    rechtsLayout->addWidget(indeling.Zoek);
    rechtsLayout->addWidget(indeling.Keuze, 1);
    auto* splitter = Named<QSplitter>(S("Splitter"), owner);
    // The left half has to go in first: the kept splitter width is the size at index 0.
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(owner);
    if (zonderMarge)
        layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    return splitter;
}

void BewaarVoorkeuren(TCustomIniFile& ini, const QString& section, int operatie, const QSplitter* splitter)
{
    ini.WriteInteger(section + S(".Prefs"), S("Operation"), operatie);
    if (splitter)
        ini.WriteInteger(section + S(".Prefs"), S("Splitter"), splitter->sizes().value(0));
}

int LeesVoorkeuren(TCustomIniFile& ini, const QString& section, int operatie, QSplitter* splitter, int breedte)
{
    // Old settings must be moved before the reads below, or a user who has only those would get
    // the defaults.
    TQumoForm::MoveOldSettings(ini, S("Prefs"), section + S(".Prefs"), {S("Operation"), S("Splitter")});
    operatie = ini.ReadInteger(section + S(".Prefs"), S("Operation"), operatie);
    if (splitter) {
        const int links = ini.ReadInteger(section + S(".Prefs"), S("Splitter"), 600);
        // The right half gets at least 100: with `links` 600, a width of 1000 gives 600 and 400, a
        // width of 650 gives 600 and 100. QSplitter scales the sizes when their sum differs from
        // its real width.
        splitter->setSizes({links, qMax(100, breedte - links)});
    }
    return operatie;
}

} // namespace Mijnlijstscherm
