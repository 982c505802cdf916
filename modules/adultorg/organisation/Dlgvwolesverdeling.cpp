/*
 * Three dialogs around the teachers of lessons, and one routine that applies a choice to data. The
 * assign dialog picks a teacher and a titular from one shared staff list, the statistics dialog
 * shows ready-made figures, and the third asks for a teacher and a period. None of the dialogs
 * writes to a dataset; the caller reads the choice. DoSetLesgever does so for the third one: it
 * derives a default period from the lessons, runs the dialog and updates the lessons that fall
 * within it.
 */
#include "Dlgvwolesverdeling.h"

#include "Schermdelen.h"
#include "Pickerbasis.h"
#include "Vwolesverdeling.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cToekennenCaption = "Lesgever/Titularis toekennen";

// Leaves four staff columns visible and hides all others. The setting is made on the fields of the
// dataset itself, so it holds for everything that shows that dataset.
void ToonPersoneel(TDataSet& ds)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* field = ds.Fields(i);
        const QString naam = field->FieldName();
        field->SetVisible(naam == QLatin1String("PS_CODE") || naam == QLatin1String("PS_STAMBOEKNUMMER")
                          || naam == QLatin1String("PS_NAAM") || naam == QLatin1String("PS_VOORNAAM"));
    }
}

TQumoLookupEdit* PersoonLookup(QWidget* parent, const char* naam, const char* titel)
{
    auto* lookup = Named<TQumoLookupEdit>(S(naam), parent);
    // Starts without a list; SetLijst supplies the staff dataset later.
    lookup->SetLookupDataSet(nullptr, S("PS_ID"), S("PS_OMSCHRIJVING"));
    lookup->SetSearchTitle(S(titel));
    return lookup;
}

} // namespace

// --- TVWOAssignLesgeverTitularisForm

TVWOAssignLesgeverTitularisForm::TVWOAssignLesgeverTitularisForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S(cToekennenCaption));
    FLULesgever = PersoonLookup(this, "LULesgever", "Selecteer de lesgever");
    FLUTitularis = PersoonLookup(this, "LUTitularis", "Selecteer de titularis");
    FLULesgever->OnChange = [this] { UpdateOK(); };
    FLUTitularis->OnChange = [this] { UpdateOK(); };
    auto* velden = new QFormLayout();
    velden->addRow(S("&Lesgever"), FLULesgever);
    velden->addRow(S("&Titularis"), FLUTitularis);
    FBOK = AddOkButton();
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(460, 140);
    // UpdateOK uses FBOK without testing it, so its first call has to come after AddOkButton.
    UpdateOK();
}

void TVWOAssignLesgeverTitularisForm::SetLijst(TDataSet* personeel)
{
    // The fields are only adjusted on an open dataset. The look-ups get the dataset in any case,
    // including null.
    if (personeel && personeel->Active())
        ToonPersoneel(*personeel);
    FLULesgever->SetLookupDataSet(personeel, S("PS_ID"), S("PS_OMSCHRIJVING"));
    FLUTitularis->SetLookupDataSet(personeel, S("PS_ID"), S("PS_OMSCHRIJVING"));
    UpdateOK();
}

// Lookup 1 is the teacher; every other number means the titular. SetID uses the same rule.
qint64 TVWOAssignLesgeverTitularisForm::GetID(int lookup) const
{
    return (lookup == 1 ? FLULesgever : FLUTitularis)->GetLookupID();
}

void TVWOAssignLesgeverTitularisForm::SetID(int lookup, qint64 id)
{
    (lookup == 1 ? FLULesgever : FLUTitularis)->SetLookupID(id);
    UpdateOK();
}

void TVWOAssignLesgeverTitularisForm::SetExtraTekst(const QString& tekst)
{
    // With the text "Groep A" the title becomes "Lesgever/Titularis toekennen : Groep A"; an empty
    // text brings back the plain title.
    setWindowTitle(tekst.isEmpty() ? S(cToekennenCaption) : S(cToekennenCaption) + S(" : ") + tekst);
}

void TVWOAssignLesgeverTitularisForm::UpdateOK()
{
    // An id of 0 or less counts as no choice, and both persons are required.
    FBOK->setEnabled(FLULesgever->GetLookupID() > 0 && FLUTitularis->GetLookupID() > 0);
}

// --- TVWOLesverdelingPersonStatForm

TVWOLesverdelingPersonStatForm::TVWOLesverdelingPersonStatForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Statistiek"));
    FGStats = Named<QTableWidget>(S("GStats"), this);
    FGStats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGStats->verticalHeader()->setVisible(false);
    FLTotaal = Named<QLabel>(S("LTotaal"), this);
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGStats, 1);
    layout->addWidget(FLTotaal);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(760, 420);
}

void TVWOLesverdelingPersonStatForm::SetPersoon(const QString& naam)
{
    setWindowTitle(S("Statistiek voor ") + naam);
}

void TVWOLesverdelingPersonStatForm::SetStats(const Vwolesverdeling::TPersoonStats& stats)
{
    // Not a dataset: the items of the person's statistics.
    FGStats->setColumnCount(5);
    FGStats->setHorizontalHeaderLabels({S("Uren"), S("Lesgever"), S("Titularis"), S("Vak"), S("Eenheid")});
    // Setting the row count and then replacing each cell lets the method be called again with
    // other statistics.
    FGStats->setRowCount(stats.Count());
    for (int rij = 0; rij < stats.Count(); ++rij) {
        const QStringList teksten = Vwolesverdeling::TPersoonStats::RijTeksten(*stats.Items(rij));
        for (int kolom = 0; kolom < teksten.size(); ++kolom) {
            auto* cel = new QTableWidgetItem(teksten.at(kolom));
            cel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            FGStats->setItem(rij, kolom, cel);
        }
    }
    for (int kolom = 1; kolom <= 4; ++kolom)
        FGStats->setColumnWidth(kolom, 150);
    // The totals are worked out for FPersoonID, so that has to be set before this method is
    // called.
    FLTotaal->setText(Vwolesverdeling::TPersoonStats::TotaalTekst(stats.Totalen(FPersoonID)));
}

// --- TVWOZetLesgeverForm

TVWOZetLesgeverForm::TVWOZetLesgeverForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Lesgever wijzigen"));
    FLULesgever = Schermdelen::Keuze(this, "LULesgever", nullptr, "PS_ID", "PS_NAAM");
    FLULesgever->SetSearchTitle(S("Selecteer de lesgever"));
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    auto* velden = new QFormLayout();
    velden->addRow(S("Lesgever"), FLULesgever);
    velden->addRow(S("Van Datum"), FDEVan);
    velden->addRow(S("Tot datum"), FDETot);
    // An incomplete choice keeps the dialog open without a message.
    FBOK = AddOkButton(S("&OK"), S("BOK"), [this] {
        if (MagBevestigen())
            accept();
    });
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(400, 160);
}

void TVWOZetLesgeverForm::SetPersoneel(TDataSet* personeel)
{
    FLULesgever->SetLookupDataSet(personeel, S("PS_ID"), S("PS_NAAM"));
}

// Requires two valid dates, an end strictly later than the start and a chosen teacher. Today's
// date plays no part, so the user may enter a period in the past.
bool TVWOZetLesgeverForm::MagBevestigen() const
{
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    return van.isValid() && tot.isValid() && tot > van && FLULesgever->GetLookupID() > 0;
}

namespace Dlgvwolesverdeling {

// Returns 0 when the dialog is cancelled, and otherwise the number of lessons selected for the new
// teacher. Lessons are the rows currently in the dataset.
int DoSetLesgever(TDataSet& lesmomenten, TDataSource* personeel, QWidget* parent)
{
    QDate eerste;
    QDate laatste;
    {
        // An empty dataset has no row to return to, so no bookmark is requested.
        const TBookmark plaats = lesmomenten.IsEmpty() ? TBookmark() : lesmomenten.GetBookmark();
        lesmomenten.DisableControls();
        try {
            lesmomenten.First();
            if (!lesmomenten.Eof()) {
                eerste = lesmomenten.FieldByName(S("VWL_DATUM"))->AsDate();
                laatste = eerste;
            }
            // Finds the first and last date whatever the sort order, skipping empty dates. Rows of
            // 12 September, no date and 5 September give 5 September and 12 September. If the
            // first row has no date, the first valid one found takes its place.
            for (; !lesmomenten.Eof(); lesmomenten.Next()) {
                const QDate datum = lesmomenten.FieldByName(S("VWL_DATUM"))->AsDate();
                if (datum.isValid() && (!eerste.isValid() || datum < eerste))
                    eerste = datum;
                if (datum.isValid() && (!laatste.isValid() || datum > laatste))
                    laatste = datum;
            }
        } catch (...) {
            lesmomenten.EnableControls();
            throw;
        }
        if (!lesmomenten.IsEmpty() && lesmomenten.BookmarkValid(plaats))
            lesmomenten.GotoBookmark(plaats);
        lesmomenten.EnableControls();
    }
    const QDate vandaag = QDate::currentDate();
    TVWOZetLesgeverForm dialoog(parent);
    dialoog.SetPersoneel(personeel ? personeel->DataSet() : nullptr);
    // Proposes no start in the past: with today 10 October and lessons from 1 September to 20
    // December, the dialog opens with 10 October to 20 December. Lessons already given then keep
    // their teacher unless the user moves the start back.
    dialoog.DEVan()->SetDate(eerste.isValid() && eerste < vandaag ? vandaag : eerste);
    dialoog.DETot()->SetDate(laatste);
    if (dialoog.exec() != QDialog::Accepted)
        return 0;
    const qint64 lesgever = dialoog.LULesgever()->GetLookupID();
    const QDate van = dialoog.DEVan()->Date();
    const QDate tot = dialoog.DETot()->Date();
    TIDList ids;
    lesmomenten.DisableControls();
    try {
        for (lesmomenten.First(); !lesmomenten.Eof(); lesmomenten.Next()) {
            const QDate datum = lesmomenten.FieldByName(S("VWL_DATUM"))->AsDate();
            TField* huidig = lesmomenten.FieldByName(S("VWL_LESGEVER_FK"));
            // Both bounds are included. Lessons that already have this teacher are left out, so
            // they are neither posted nor counted; an empty teacher is tested separately so that
            // it always counts as different.
            if (datum >= van && datum <= tot && (huidig->IsNull() || huidig->AsLargeInt() != lesgever))
                ids.Add(lesmomenten.FieldByName(S("VWL_ID"))->AsInteger());
        }
        // Writes in a second pass over the collected ids, so that an edit which moves a row in the
        // dataset cannot make the walk skip or repeat lessons.
        for (int i = 0; i < ids.Count(); ++i) {
            if (!lesmomenten.Locate(S("VWL_ID"), ids.GetID(i)))
                continue;
            lesmomenten.Edit();
            lesmomenten.FieldByName(S("VWL_LESGEVER_FK"))->SetAsLargeInt(lesgever);
            lesmomenten.Post();
        }
    } catch (...) {
        // Balances DisableControls when a post fails. Lessons posted before the failure are not
        // undone here.
        lesmomenten.EnableControls();
        throw;
    }
    lesmomenten.EnableControls();
    return ids.Count();
}

} // namespace Dlgvwolesverdeling
