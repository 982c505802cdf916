/*
 * Shows and edits the free fields, free parameters, flags and car details of one staff member, all
 * bound to a single row through FSource. The constructor builds the controls with numbered default
 * captions, in loops whose counter also forms the column and control names. The user's own
 * captions come from two parameter lists and replace the defaults when the screen is first shown,
 * or again when a refresh button is pressed. The row itself is opened in InitDataModule, once a
 * staff member is known.
 */
#include "Frmpersoneelvrijveld.h"

#include "Pstabs.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cVrijveldenProvider = "DSPPersoneelVrijVelden";

} // namespace

TPersoneelVrijveldForm::TPersoneelVrijveldForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Vrije Velden"));
    SetTabCaption(S("Vrije Velden"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // TabRows returns the dataset and its data source together; both must exist before the
    // controls below are bound.
    std::tie(FVrijvelden, FSource) =
        Pstabs::TabRows(*this, S(cVrijveldenProvider), S("CDSPersoneelVrijvelden"), "PS_");
    // One row per staff member: the list adds and removes them.
    Screenrights::NoInsertOrDelete(*this);
    // Two separate lists: this one names the free fields and parameters' labels, the next one the
    // flags. ApplyCaptions and RefreshCaptions pair them with the page they belong to.
    FVeldCaptions = Pstabs::ParamList(*this, S("PSVVC"));
    FVlagCaptions = Pstabs::ParamList(*this, S("PSFVC"));
    // Sets field labels on opening, when the fields can be looked up by name. These are the fixed
    // numbered names; the captions from the parameter lists go to the controls on the pages, not
    // to the fields.
    FVrijvelden->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 1; i <= 10; ++i)
            dataSet.FieldByName(S("PS_VRIJVELD%1").arg(i))->SetDisplayLabel(S("Vrij veld %1").arg(i));
        for (int i = 1; i <= 5; ++i)
            dataSet.FieldByName(S("PS_VRIJPARAM%1_FKP").arg(i))->SetDisplayLabel(S("Vrije parameter %1").arg(i));
        for (int i = 1; i <= 3; ++i) {
            dataSet.FieldByName(S("PS_AUTOMERK%1_FKP").arg(i))->SetDisplayLabel(S("Merk %1").arg(i));
            dataSet.FieldByName(S("PS_AUTONUMMERPLAAT%1").arg(i))->SetDisplayLabel(S("Nummerplaat %1").arg(i));
            dataSet.FieldByName(S("PS_AUTOKENMERK%1").arg(i))->SetDisplayLabel(S("Kenmerk %1").arg(i));
        }
        dataSet.FieldByName(S("PS_URL"))->SetDisplayLabel(S("URL"));
    };

    auto* tools = CreateRecordToolBar(S("TBVrijvelden"));

    auto* extra = Named<QGroupBox>(S("GBExtraGegevens"), S("Extra gegevens"), this);
    Pstabs::TFieldRows car(extra, FSource);
    for (int i = 1; i <= 3; ++i) {
        // Kept in local byte arrays so the pointers from constData() remain valid during the calls
        // below. The control names are temporaries that live only until the end of their own
        // statement.
        const QByteArray merk = S("PS_AUTOMERK%1_FKP").arg(i).toLatin1();
        const QByteArray plaat = S("PS_AUTONUMMERPLAAT%1").arg(i).toLatin1();
        const QByteArray kenmerk = S("PS_AUTOKENMERK%1").arg(i).toLatin1();
        car.Param(merk.constData(), S("LUAutomerk%1").arg(i).toLatin1().constData(), "MAUT");
        car.Edit(plaat.constData(), S("EDNummerplaat%1").arg(i).toLatin1().constData());
        car.Edit(kenmerk.constData(), S("EDKenmerk%1").arg(i).toLatin1().constData());
    }
    car.Edit("PS_URL", "EDUrl");

    auto* pages = Named<QTabWidget>(S("PCVrijvelden"), this);
    FVeldenPage = Named<QWidget>(S("TSVrijeVelden"), pages);
    auto* velden = new QFormLayout(FVeldenPage);
    // The counter ties label, editor and column together: 3 gives LEVRIJVELD3, EDVrijveld3 and
    // PS_VRIJVELD3. Changing the range here also requires the matching columns and the loop in
    // AfterOpen.
    for (int i = 1; i <= 10; ++i) {
        auto* label = Named<QLabel>(S("LEVRIJVELD%1").arg(i), S("Vrij veld %1").arg(i), FVeldenPage);
        auto* editor = Named<TQumoDBEdit>(S("EDVrijveld%1").arg(i), FVeldenPage);
        editor->Bind(FSource, S("PS_VRIJVELD%1").arg(i));
        label->setBuddy(editor);
        velden->addRow(label, editor);
    }
    FVlaggenPage = Named<QWidget>(S("TSVrijeParametersVlaggen"), pages);
    auto* vlaggen = new QFormLayout(FVlaggenPage);
    for (int i = 1; i <= 5; ++i) {
        auto* label = Named<QLabel>(S("LPEVRIJPARM%1").arg(i), S("Vrije parameter %1").arg(i), FVlaggenPage);
        auto* editor = Named<TQumoParamLookupCombo>(S("LUVrijParam%1").arg(i), FVlaggenPage);
        // Each combo has its own parameter type, PSVP1 to PSVP5, so the five lists of choices are
        // independent of each other.
        editor->SetParamType(S("PSVP%1").arg(i));
        editor->Bind(FSource, S("PS_VRIJPARAM%1_FKP").arg(i));
        vlaggen->addRow(label, editor);
    }
    // All ten boxes share the one column PS_FLAGS, each bound with its own number from 1 to 10, so
    // renumbering a box would change which stored flag it shows.
    for (int bit = 1; bit <= 10; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), FVlaggenPage);
        // Flags 1 to 9 use their digit as shortcut key. For 10 the mark goes before the 0, since
        // "&10" would give it the same key as flag 1.
        box->setText(bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit));
        box->Bind(FSource, S("PS_FLAGS"), bit);
        vlaggen->addRow(box);
    }
    // The cast relies on both pages having received a QFormLayout above. Running after the other
    // rows are added places the button at the bottom of each page.
    for (QWidget* page : {FVeldenPage, FVlaggenPage}) {
        auto* refresh = Named<QPushButton>(page == FVeldenPage ? S("BRefreshVelden") : S("BRefreshVlaggen"),
                                           S("Benamingen vrije velden ophalen"), page);
        connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshCaptions(); }));
        static_cast<QFormLayout*>(page->layout())->addRow(refresh);
    }
    pages->addTab(FVeldenPage, S("Vrije velden"));
    pages->addTab(FVlaggenPage, S("Vrije parameters/vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(extra);
    layout->addWidget(pages, 1);
    AddReportDef(S("Fiche"), S("PFICHE.arf"), true);
    AddReportDef(S("Overzicht alle adressen"), S("opsadres.arf"));
    resize(760, 700);
}

// Opens the row only once PS_ID has been filled in, and leaves an open dataset alone, so calling
// it again does not reload the data.
void TPersoneelVrijveldForm::InitDataModule()
{
    if (!FVrijvelden->Active() && !FVrijvelden->ParamByName(S("PS_ID"))->IsNull())
        FVrijvelden->Open();
}

// Uses the lists as they are now, without refreshing them first; RefreshCaptions is the route that
// fetches new names.
void TPersoneelVrijveldForm::ApplyCaptions()
{
    Pstabs::ApplyLabelCaptions(FVeldenPage, *FVeldCaptions);
    Pstabs::ApplyFlagCaptions(FVlaggenPage, *FVlagCaptions);
}

// Each list is refreshed before its captions are applied, otherwise the page would get the old
// names again. Either button updates both pages.
void TPersoneelVrijveldForm::RefreshCaptions()
{
    FVlagCaptions->RefreshCache();
    Pstabs::ApplyFlagCaptions(FVlaggenPage, *FVlagCaptions);
    FVeldCaptions->RefreshCache();
    Pstabs::ApplyLabelCaptions(FVeldenPage, *FVeldCaptions);
}

void TPersoneelVrijveldForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Only the first showing applies the captions. Returning to the tab later keeps what is there,
    // including names fetched by RefreshCaptions.
    if (!FShown) {
        FShown = true;
        ApplyCaptions();
    }
}

void TPersoneelVrijveldForm::DoOnGetPrintParams(QStringList& params)
{
    // Reads the id from the query parameter rather than from the row, so it does not depend on a
    // row being loaded. Staff member 412 gives "PS_ID=412".
    params << S("PS_ID=%1").arg(FVrijvelden->ParamByName(S("PS_ID"))->Value().toInt());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}
