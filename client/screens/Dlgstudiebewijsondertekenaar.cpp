/*
 * Finds the person who signs the study certificates of an institution.
 * GetStudiebewijsOndertekenaar opens the candidates and hands them to KiesOndertekenaar, which
 * takes a single candidate directly and shows the dialog for several. The dialog keeps both ids in
 * the grid itself, so a choice is read back from the selected row. Both ids start at -1 and stay
 * so when there is no candidate or the user cancels.
 */
#include "Dlgstudiebewijsondertekenaar.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cKandidatenProvider = "DSPSelectVWOStudiebewijsOndertekenaar";
// Both ids are stored on the item in column 0 of a row, under two roles of their own, so the
// columns show nothing but text.
constexpr int cRoleICID = Qt::UserRole;
constexpr int cRolePSID = Qt::UserRole + 1;
// The fields KiesOndertekenaar insists on before it reads a row; a field newly read there or in
// FillKandidaten belongs in this list too.
const char* const cVelden[] = {"ICNAAM", "ICTYPE", "IP_CODE", "IC_ID", "IC_PERSONEEL_FK"};

} // namespace

void TStudiebewijsOndertekenaar::Init()
{
    FICID = -1;
    FPSID = -1;
    FDigiSigningProcess = false;
}

TStudiebewijsOndertekenaarDialoog::TStudiebewijsOndertekenaarDialoog(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Selecteer de ondertekenaar van de studiebewijzen"));
    auto* label = new QLabel(QStringLiteral("Selecteer een ondertekenaar uit de lijst:"), this);
    FGrid = Named<QTableWidget>(QStringLiteral("GRKandidaten"), this);
    FGrid->setColumnCount(2);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Type contactpersoon")});
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->verticalHeader()->setVisible(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(FGrid, 1);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, Guarded([this] { OKClick(); }));
    connect(FAnnuleren, &QPushButton::clicked, this, Guarded([this] { AnnulerenClick(); }));
    resize(440, 300);
    Basescreens::CenterOnScreen(*this);
}

TStudiebewijsOndertekenaarDialoog::~TStudiebewijsOndertekenaarDialoog() = default;

// Replaces all rows by the candidates and leaves none selected, so that the user has to make a
// choice himself.
void TStudiebewijsOndertekenaarDialoog::FillKandidaten(TDataSet& kandidaten)
{
    FGrid->clearContents();
    FGrid->setRowCount(0);
    for (kandidaten.First(); !kandidaten.Eof(); kandidaten.Next()) {
        const int row = FGrid->rowCount();
        FGrid->insertRow(row);
        auto* naam = new QTableWidgetItem(kandidaten.FieldByName(QStringLiteral("ICNAAM"))->AsString());
        naam->setData(cRoleICID, kandidaten.FieldByName(QStringLiteral("IC_ID"))->AsInteger());
        const TField* ps = kandidaten.FieldByName(QStringLiteral("IC_PERSONEEL_FK"));
        // A contact person need not have a staff id; -1 stands for none, as in the result.
        naam->setData(cRolePSID, ps->IsNull() ? -1 : ps->AsInteger());
        FGrid->setItem(row, 0, naam);
        FGrid->setItem(row, 1,
                       new QTableWidgetItem(kandidaten.FieldByName(QStringLiteral("ICTYPE"))->AsString()));
    }
    FGrid->setCurrentCell(-1, -1);
    FGrid->clearSelection();
}

// Selecting works by whole rows and one at a time, so the first selected cell is enough to know
// the row.
int TStudiebewijsOndertekenaarDialoog::ChosenRow() const
{
    const QList<QTableWidgetItem*> selected = FGrid->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// A row outside the grid, such as -1, just clears the selection.
void TStudiebewijsOndertekenaarDialoog::Choose(int row)
{
    FGrid->clearSelection();
    if (row >= 0 && row < FGrid->rowCount())
        FGrid->selectRow(row);
}

int TStudiebewijsOndertekenaarDialoog::ChosenICID() const
{
    const int row = ChosenRow();
    return row < 0 ? -1 : FGrid->item(row, 0)->data(cRoleICID).toInt();
}

int TStudiebewijsOndertekenaarDialoog::ChosenPSID() const
{
    const int row = ChosenRow();
    return row < 0 ? -1 : FGrid->item(row, 0)->data(cRolePSID).toInt();
}

// Without a chosen row the dialog stays open after the message, so mrOk guarantees that
// ChosenICID() reads from an existing row.
void TStudiebewijsOndertekenaarDialoog::OKClick()
{
    if (ChosenRow() < 0) {
        Qumodlg::MessageDlg(QStringLiteral("Er moet een ondertekenaar geselecteerd worden"), mtError, {mbOK});
        return;
    }
    SetModalResult(mrOk);
}

void TStudiebewijsOndertekenaarDialoog::AnnulerenClick()
{
    // The buttons carry their own results: 6 cancels the print and 2, also the default, goes back
    // to the list.
    const TModalResult answer = Qumodlg::QuestionDlgDefault(
        QString(),
        QStringLiteral(
            "Indien je geen ondertekenaar selecteert wordt de afdruk geannuleerd.\nWat wil je doen?"),
        mtWarning, {{6, QStringLiteral("Afdruk annuleren")}, {2, QStringLiteral("Ondertekenaar kiezen")}}, 2);
    // Only 2 keeps the dialog open; every other answer closes it as cancelled.
    if (answer == 2)
        return;
    SetModalResult(mrCancel);
}

// The ids are reset first, so each early return means no signer. The dataset is handed back with
// its cursor moved and, if directors were excluded, with the filter still on.
void KiesOndertekenaar(TDataSet& kandidaten, bool excludeDirector, TStudiebewijsOndertekenaar& result)
{
    result.FICID = -1;
    result.FPSID = -1;
    for (const char* veld : cVelden)
        if (!kandidaten.FindField(QString::fromLatin1(veld)))
            Qumoutils::RaiseClientError(
                QStringLiteral("Fout bij ophalen ondertekenaar. Veld %s niet gevonden"),
                {QString::fromLatin1(veld)});
    if (excludeDirector) {
        // A candidate without a function is no director either.
        kandidaten.SetFilter(QStringLiteral("(IP_CODE <> 'DIR') OR (IP_CODE IS NULL)"));
        kandidaten.SetFiltered(true);
    }
    // Counted after the filter is set: with a director and one other candidate, excluding
    // directors leaves one and no question is asked, while otherwise the two lead to the dialog.
    const int count = kandidaten.RecordCount();
    if (count == 0)
        return;
    if (count == 1) {
        kandidaten.First();
        result.FICID = kandidaten.FieldByName(QStringLiteral("IC_ID"))->AsInteger();
        const TField* ps = kandidaten.FieldByName(QStringLiteral("IC_PERSONEEL_FK"));
        result.FPSID = ps->IsNull() ? -1 : ps->AsInteger();
        return;
    }
    TStudiebewijsOndertekenaarDialoog dialog;
    dialog.FillKandidaten(kandidaten);
    if (dialog.ShowModal() != mrOk)
        return;
    result.FICID = dialog.ChosenICID();
    result.FPSID = dialog.ChosenPSID();
}

TStudiebewijsOndertekenaar GetStudiebewijsOndertekenaar(TDMQumo* dataModule, int isID, bool excludeDirector,
                                                        const TStudiebewijsOndertekenaar& start)
{
    // Copying the start value carries FDigiSigningProcess over; the ids of the start value are
    // dropped, so an old signer can't pass for a new choice.
    TStudiebewijsOndertekenaar result = start;
    result.FICID = -1;
    result.FPSID = -1;
    TQumoClientDataSet kandidaten(QString::fromLatin1(cKandidatenProvider),
                                  dataModule ? dataModule->GetConnection() : nullptr);
    kandidaten.ParamByName(QStringLiteral("IS_ID"))->SetValue(isID);
    kandidaten.Sort(QStringLiteral("ICNAAM"));
    kandidaten.Open();
    KiesOndertekenaar(kandidaten, excludeDirector, result);
    kandidaten.Close();
    return result;
}
