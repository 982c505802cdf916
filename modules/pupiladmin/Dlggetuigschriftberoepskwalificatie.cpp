/*
 * Shows the qualifications of a group as a tick list and hands the choice back without saving it.
 * Init fetches the list and the links already saved for the certificate, then turns those links
 * into ticks; from there KW_SELECTED in the list is the record of the choice. CheckedIDs reads it,
 * and the OK button refuses to close while the count breaks the rule for an imposed kind. Init
 * must come first, as the constructor opens nothing.
 */
#include "Dlggetuigschriftberoepskwalificatie.h"

#include "Dlgstudiebewijsdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include "widgets/Qumodlg.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKwalificatiesProvider = "DSPGetKwalificatieAdmGroep";
constexpr auto cGekoppeldProvider = "DSPGetKWvanGetuigschrift";

} // namespace

TGetuigschriftBeroepskwalificatieDialog::TGetuigschriftBeroepskwalificatieDialog(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Selectie beroeps-/deelkwalificaties"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    FCDSSelectionKW = CreateClientDataSet(S(cKwalificatiesProvider), S("CDSSelectionKW"));
    // The ticks stay in the dialog; the caller stores them.
    FCDSSelectionKW->SetAutoCommit(false);
    FCDSSelectionKW->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"KW_TITEL", "Titel"}, {"CODE", "Code"}, {"KW_VERSIENUMMER", "Versie"}, {"NIVEAU", "VKS-Niveau"}});
        dataSet.HideFields({"KW_ID", "TYPE", "KW_SELECTED"});
    };
    FCDSGetSavedKW = CreateClientDataSet(S(cGekoppeldProvider), S("CDSGetSavedKW"));
    FCDSGetSavedKW->SetReadOnly(true);

    auto* grid = Named<TQumoDBgrid>(S("GRKwalificaties"), this);
    grid->SetDataSource(CreateDataSource(FCDSSelectionKW));
    grid->SetCheckField(S("KW_SELECTED"));
    grid->SetColumnOrder({S("KW_TITEL"), S("CODE"), S("KW_VERSIENUMMER"), S("NIVEAU")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(Dlgstudiebewijsdelen::Knoppenrij(
        this, {{"BOK", S("OK"), [this] { BOKClick(); }},
               {"BAnnuleren", S("Annuleren"), [this] { SetModalResult(mrCancel); }}}));
    // The button row comes back as a layout, so the button is found by the name given above; a
    // changed name would leave FBOK null.
    FBOK = findChild<QPushButton*>(S("BOK"));
    FBOK->installEventFilter(this);
    resize(720, 360);
}

TGetuigschriftBeroepskwalificatieDialog::~TGetuigschriftBeroepskwalificatieDialog() = default;

void TGetuigschriftBeroepskwalificatieDialog::Init(TDMQumo* dataModule, int agID, int gtID, int soort,
                                                   const QDate& datum)
{
    FAGID = agID;
    FGTID = gtID;
    FSoort = soort;
    FDatum = datum;
    if (dataModule != nullptr && dataModule->GetConnection() && !FindOwnConnection())
        SetConnection(dataModule->GetConnection());
    FCDSSelectionKW->ParamByName(S("AG_ID"))->SetValue(agID);
    FCDSSelectionKW->ParamByName(S("DATUM"))->SetValue(datum);
    // Closing first makes a repeated Init fetch again with the new group and date.
    FCDSSelectionKW->Close();
    FCDSSelectionKW->Open();
    if (soort >= 0) {
        // Set before the ticking loop, so the loop and CheckedIDs see just this kind: soort 1
        // leaves the rows with TYPE 1.
        FCDSSelectionKW->SetFilter(QStringLiteral("TYPE = %1").arg(soort));
        FCDSSelectionKW->SetFiltered(true);
    }
    FCDSGetSavedKW->ParamByName(S("GT_ID"))->SetValue(gtID);
    FCDSGetSavedKW->Close();
    FCDSGetSavedKW->Open();
    for (FCDSSelectionKW->First(); !FCDSSelectionKW->Eof(); FCDSSelectionKW->Next()) {
        // Both id and type must match, so a saved link to id 12 of type 0 does not tick id 12 of
        // type 1.
        const bool gekoppeld = FCDSGetSavedKW->Locate(
            S("GTK_KWALIFICATIE_FK;GTK_TYPE"),
            QVariantList{FCDSSelectionKW->FieldByName(S("KW_ID"))->Value(), FCDSSelectionKW->FieldByName(S("TYPE"))->Value()});
        FCDSSelectionKW->Edit();
        // Each listed row is written, so whatever the provider put in KW_SELECTED is replaced.
        FCDSSelectionKW->FieldByName(S("KW_SELECTED"))->SetAsString(gekoppeld ? S("+") : S("-"));
        FCDSSelectionKW->Post();
    }
    FCDSSelectionKW->First();
}

QList<int> TGetuigschriftBeroepskwalificatieDialog::CheckedIDs() const
{
    QList<int> ids;
    TDataSet* ds = FCDSSelectionKW;
    if (!ds->Active())
        return ids;
    // Walking the rows moves the cursor the grid shares, so the user's row is kept and put back.
    const TBookmark bookmark = ds->GetBookmark();
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName(S("KW_SELECTED"))->AsString() == QLatin1String("+"))
            ids << ds->FieldByName(S("KW_ID"))->AsInteger();
    if (bookmark != 0 && ds->BookmarkValid(bookmark))
        ds->GotoBookmark(bookmark);
    return ids;
}

void TGetuigschriftBeroepskwalificatieDialog::ControleerAantal()
{
    // With soort 1 two ticks raise; with -1 the number is free.
    if (FSoort >= 0 && CheckedIDs().size() > 1)
        Qumoutils::RaiseClientError(S("Er mag maximum één kwalificatie geselecteerd zijn"));
}

void TGetuigschriftBeroepskwalificatieDialog::BOKClick()
{
    // A raised error leaves before the modal result is set, so the dialog stays open.
    ControleerAantal();
    SetModalResult(mrOk);
}

bool TGetuigschriftBeroepskwalificatieDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A click checks on its own; tabbing to the button checks here.
    if (watched == FBOK && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        RunUserAction([this] { ControleerAantal(); });
    return TQumoDBForm::eventFilter(watched, event);
}
