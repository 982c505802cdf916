/*
 * Shows a private copy of a training list and remembers which row the user settles on. Init has to
 * run before the dialog is shown, since it loads the rows, picks the visible columns and resets
 * the choice. Typing in the search field only moves the grid's current row. Double-clicking the
 * grid and pressing OK both end in BOKClick, which reads that current row, and GekozenID then
 * gives the result to the caller.
 */
#include "Dlgvwoselectingopleiding.h"

#include "Schermdelen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TVWOSelectIngopleidingForm::TVWOSelectIngopleidingForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Selecteer de ingerichte opleiding"));
    setObjectName(S("TVWOSelectIngopleidingForm"));
    // A list of its own: the rows are copied in, nothing goes to a provider.
    FOpleidingen = FData.CreateClientDataSet(QString(), S("CDSOpleidingen"));
    FSource = FData.CreateDataSource(FOpleidingen);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(S("&Zoek opleiding:"), this);
    FZoek = Named<QLineEdit>(S("EDZoek"), this);
    label->setBuddy(FZoek);
    connect(FZoek, &QLineEdit::textEdited, this, [this](const QString& text) { Zoek(text); });
    layout->addWidget(label);
    layout->addWidget(FZoek);
    FGrid = Schermdelen::Grid(this, "GOpleidingen", FSource);
    FGrid->OnDblClick = TQumoDlg::Guarded([this] { BOKClick(); });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    AddCancelButton(S("&Cancel"), S("BCancel"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(640, 420);
}

void TVWOSelectIngopleidingForm::Init(TDMQumo* session, TDataSet& source)
{
    Q_UNUSED(session);
    // Closing first lets the same dialog be filled again by a later Init. The filter is carried
    // over separately from the rows.
    FOpleidingen->Close();
    FOpleidingen->LoadFromPacket(source.ToPacket());
    FOpleidingen->SetFilter(source.Filter());
    FOpleidingen->SetFiltered(source.Filtered());
    FOpleidingen->SetDisplayLabels({{"VOO_CODE", "Code"},
                                    {"VOO_OMSCHRIJVING", "Omschrijving"},
                                    {"CIO_VAN", "Van"},
                                    {"CIO_TOT", "Tot"},
                                    {"CIO_DAVINCIKLAAR", "Klaar voor Davinci"},
                                    {"VOO_TRAJECT", "Traject"},
                                    {"VOO_AANTALLESTIJDEN", "Lestijden"},
                                    {"duaal", "Duaal"}});
    for (int i = 0; i < FOpleidingen->FieldCount(); ++i) {
        TField* field = FOpleidingen->Fields(i);
        // Names are compared in upper case, so the field labelled "duaal" above matches "DUAAL"
        // here. Fields outside this list, CIO_ID among them, stay in the data but are hidden.
        static const QStringList shown{S("VOO_CODE"), S("VOO_OMSCHRIJVING"), S("CIO_VAN"), S("CIO_TOT"),
                                       S("CIO_DAVINCIKLAAR"), S("VOO_TRAJECT"), S("VOO_AANTALLESTIJDEN"),
                                       S("DUAAL")};
        field->SetVisible(shown.contains(field->FieldName().toUpper()));
    }
    FOpleidingen->First();
    FGekozen = -1;
}

void TVWOSelectIngopleidingForm::Zoek(const QString& text)
{
    // An emptied search field leaves the current row where it is.
    if (text.isEmpty() || !FOpleidingen->Active())
        return;
    FOpleidingen->Locate(S("VOO_CODE"), text, {loCaseInsensitive, loPartialKey});
}

void TVWOSelectIngopleidingForm::BOKClick()
{
    // With no rows the dialog still closes as accepted, and FGekozen keeps the -1 from Init.
    if (FOpleidingen->Active() && !FOpleidingen->IsEmpty())
        FGekozen = FOpleidingen->FieldByName(S("CIO_ID"))->AsInteger();
    accept();
}
