/*
 * Edits a staff member's diplomas in a grid with a detail pane, both bound to FSource over the
 * FDiploma list. Opening FDiploma runs AttachFields, whose field handlers check the order number
 * and copy the name of a chosen school or certificate into the text fields. Those handlers search
 * FScholen and FBewijzen, so InitDataModule opens these two lists first. A new row gets its
 * defaults from AfterInsert, which numbers it with the count taken just before the insert.
 * Captions of flags and free fields come from two code tables and are applied to the widgets below
 * FDetail.
 */
#include "Frmpersoneeldiploma.h"

#include "Pstabs.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cDiplomaProvider = "DSPPersoneelDiploma";
constexpr auto cSchoolProvider = "DSPSelectSchool";
constexpr auto cBewijsProvider = "DSPSelectBekwaamheidsBewijs";

} // namespace

TPersoneelDiplomaForm::TPersoneelDiplomaForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Diploma"));
    SetTabCaption(S("Diploma"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    std::tie(FDiploma, FSource) =
        Pstabs::TabRows(*this, S(cDiplomaProvider), S("CDSPersoneelDiploma"), "DP_");
    FScholen = CreateClientDataSet(S(cSchoolProvider), S("CDSSelectSchool"));
    FBewijzen = CreateClientDataSet(S(cBewijsProvider), S("CDSSelectBekwaamheidsBewijs"));
    // Both lists only feed the look-up editors and the copy handlers in AttachFields, so nothing
    // here writes to them.
    FScholen->SetReadOnly(true);
    FBewijzen->SetReadOnly(true);
    FVlagCaptions = Pstabs::ParamList(*this, S("PDFVC"));
    FVeldCaptions = Pstabs::ParamList(*this, S("PDVVC"));
    FDiploma->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DP_VOLGORDE", "Volgorde"},
                                  {"DP_GETUIGSCHRIFT", "Getuigschrift"},
                                  {"DP_DATUMUITGEREIKT", "Datum uitreiking"},
                                  {"DP_PLAATSUITREIKING", "Plaats uitreiking"},
                                  {"DP_TAAL_FKP", "Taal"},
                                  {"DP_TAAL", "Taal"},
                                  {"DP_NIVEAU_FKP", "Niveau"},
                                  {"DP_PERIODE", "Periode"},
                                  {"DP_OPMERKING", "Opmerking"},
                                  {"DP_SPECIALISATIE", "Specialisatie"},
                                  {"DP_VRIJVELD1", "Vrij veld 1"},
                                  {"DP_VRIJVELD2", "Vrij veld 2"},
                                  {"DP_SCHOOL_FK", "School"},
                                  {"DP_BEKWAAMHEIDSBEWIJS_FK", "Bekwaamheidsbewijs"},
                                  {"DP_DIPLOMABONIFICATIE", "Duur voor diplomabonificatie"}});
        dataSet.HideFields({"DP_ID", "DP_PERSONEEL_FK", "DP_TAAL_FKP", "DP_NIVEAU_FKP", "DP_PERIODE", "DP_OPMERKING",
                            "DP_SPECIALISATIE", "DP_FLAGS", "DP_SCHOOL_FK", "DP_BEKWAAMHEIDSBEWIJS_FK",
                            "DP_DIPLOMABONIFICATIE", "DP_VERANDERDDOOR", "DP_VERANDERDOP"});
        for (const char* name : {"DP_DATUMUITGEREIKT", "DP_PERIODE"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        AttachFields(dataSet);
    };
    // The row count is taken before the new row exists. AfterInsert adds one to it, so with three
    // diplomas FAantal is 3 and the new one gets order number 4. A closed list counts as 0.
    FDiploma->BeforeInsert = [this](TDataSet& dataSet) { FAantal = dataSet.Active() ? dataSet.RecordCount() : 0; };
    FDiploma->AfterInsert = [this](TDataSet& dataSet) { AfterInsert(dataSet); };

    auto* tools = CreateRecordToolBar(S("TBDiploma"));
    auto* grid = Schermdelen::Grid(this, "GRDiploma", FSource);
    FDetail = Named<QWidget>(S("TSDetail"), this);
    Pstabs::TFieldRows rows(FDetail, FSource);
    rows.Edit("DP_VOLGORDE", "EDVolgorde");
    rows.Edit("DP_GETUIGSCHRIFT", "EDGetuigschrift");
    rows.Date("DP_DATUMUITGEREIKT", "EDDatumUitgereikt");
    rows.Edit("DP_PLAATSUITREIKING", "EDPlaatsUitreiking");
    rows.Param("DP_TAAL_FKP", "LUTaal", "MOET");
    rows.Param("DP_NIVEAU_FKP", "LUNiveau", "DPNI");
    rows.Date("DP_PERIODE", "EDPeriode");
    rows.Edit("DP_OPMERKING", "EDOpmerking");
    auto* school = Schermdelen::Keuze(FDetail, "LUSchool", FScholen, "SC_ID", "SC_NAAM");
    school->Bind(FSource, S("DP_SCHOOL_FK"));
    rows.Add("DP_SCHOOL_FK", school);
    auto* bewijs = Schermdelen::Keuze(FDetail, "LUBekwaamheidsBewijs", FBewijzen, "BB_ID", "BB_OMSCHRIJVING");
    bewijs->Bind(FSource, S("DP_BEKWAAMHEIDSBEWIJS_FK"));
    rows.Add("DP_BEKWAAMHEIDSBEWIJS_FK", bewijs);
    rows.Edit("DP_DIPLOMABONIFICATIE", "EDDiplomabonificatie");
    rows.Edit("DP_SPECIALISATIE", "EDSpecialisatie");
    // The ten flags in two columns, so that the list above keeps its room.
    auto* flags = new QWidget(FDetail);
    auto* flagGrid = new QGridLayout(flags);
    flagGrid->setContentsMargins(0, 0, 0, 0);
    // The number serves as bit number, object name and grid place at once. The first five flags
    // fill the left column, the rest the right: bit 7 gives row (7 - 1) % 5 = 1 and column (7 - 1)
    // / 5 = 1, counted from zero.
    for (int bit = 1; bit <= 10; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), flags);
        // The ampersand marks the shortcut key. A key is one character, so flag 10 takes the 0 and
        // stays apart from flag 1.
        box->setText(bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit));
        box->Bind(FSource, S("DP_FLAGS"), bit);
        flagGrid->addWidget(box, (bit - 1) % 5, (bit - 1) / 5);
    }
    rows.Layout()->addRow(flags);
    for (int i = 1; i <= 2; ++i) {
        auto* label = Named<QLabel>(S("LVrijveld%1").arg(i), S("Vrij veld %1").arg(i), FDetail);
        // RefreshCaptions finds the label for a code number by this tag; without it the label
        // would keep its first text.
        label->setProperty("tag", i);
        auto* editor = Named<TQumoDBEdit>(S("EDVrijveld%1").arg(i), FDetail);
        editor->Bind(FSource, S("DP_VRIJVELD%1").arg(i));
        auto* link = Named<QAction>(S("AWebLink%1").arg(i), S("Link"), editor);
        // A line edit shows its actions by their icons only.
        link->setIcon(QIcon::fromTheme(S("internet-web-browser"), style()->standardIcon(QStyle::SP_DirLinkIcon)));
        link->setToolTip(S("Link openen"));
        // Starts disabled, because a field that stays empty sends no textChanged. From then on
        // each change of the text decides again.
        link->setEnabled(false);
        editor->addAction(link, QLineEdit::TrailingPosition);
        connect(editor, &QLineEdit::textChanged, link,
                [link](const QString& text) { link->setEnabled(Pstabs::IsWebLink(text)); });
        connect(link, &QAction::triggered, this, Guarded([editor] {
                    // The text is tested once more at the click, so what opens depends on the text
                    // at that moment and not on the state of the action.
                    if (Pstabs::IsWebLink(editor->text()))
                        Desktop::OpenLink(editor->text());
                }));
        rows.Layout()->addRow(label, editor);
    }
    auto* refresh = Named<QPushButton>(S("BRefreshCaptions"), S("Benamingen vrije velden ophalen"), FDetail);
    connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshCaptions(); }));
    rows.Layout()->addRow(refresh);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FDetail, 2);
    AddReportDef(S("Fiche"), S("pfiche.arf"));
    AddReportDef(S("Lijst diplomas"), S("pdiploma.arf"), true);
    resize(820, 760);
}

// Opens the look-up lists before the diplomas, as the handlers set at opening search in them.
// Without a staff member in PS_ID the diploma list stays closed, and one that is already open is
// left as it is.
void TPersoneelDiplomaForm::InitDataModule()
{
    FScholen->Open();
    FBewijzen->Open();
    if (!FDiploma->Active() && !FDiploma->ParamByName(S("PS_ID"))->IsNull())
        FDiploma->Open();
}

void TPersoneelDiplomaForm::AttachFields(TDataSet& dataSet)
{
    // An empty order number passes; 0 and negative numbers are refused.
    dataSet.FieldByName(S("DP_VOLGORDE"))->OnValidate = [](TField& field) {
        if (!field.IsNull() && field.AsInteger() <= 0)
            Qumoutils::RaiseClientError(S("Volgorde moet positief zijn"));
    };
    // Choosing a school overwrites the place with its name and number, in the form "Name (123)".
    // Emptying the school, or a key that FScholen does not hold, leaves the place as it was.
    dataSet.FieldByName(S("DP_SCHOOL_FK"))->OnChange = [this](TField& field) {
        if (!field.IsNull() && FScholen->Locate(S("SC_ID"), field.AsInteger()))
            FDiploma->FieldByName(S("DP_PLAATSUITREIKING"))
                ->SetAsString(S("%1 (%2)").arg(FScholen->FieldByName(S("SC_NAAM"))->AsString(),
                                               FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString()));
    };
    dataSet.FieldByName(S("DP_BEKWAAMHEIDSBEWIJS_FK"))->OnChange = [this](TField& field) {
        if (!field.IsNull() && FBewijzen->Locate(S("BB_ID"), field.AsInteger()))
            FDiploma->FieldByName(S("DP_GETUIGSCHRIFT"))
                ->SetAsString(FBewijzen->FieldByName(S("BB_OMSCHRIJVING"))->AsString());
    };
}

// Ties the new row to the staff member and fills language, order number and flags where they are
// still empty, so values already present survive. An answer of -1 from DefaultParmID counts as no
// default and leaves the language empty.
void TPersoneelDiplomaForm::AfterInsert(TDataSet& dataSet)
{
    dataSet.FieldByName(S("DP_PERSONEEL_FK"))->SetValue(FDiploma->ParamByName(S("PS_ID"))->Value());
    if (dataSet.FieldByName(S("DP_TAAL_FKP"))->IsNull()) {
        const qint64 taal = Pstabs::DefaultParmID(*this, S("MOET"), S("?"));
        if (taal != -1)
            dataSet.FieldByName(S("DP_TAAL_FKP"))->SetAsLargeInt(taal);
    }
    if (dataSet.FieldByName(S("DP_VOLGORDE"))->IsNull())
        dataSet.FieldByName(S("DP_VOLGORDE"))->SetAsInteger(FAantal + 1);
    if (dataSet.FieldByName(S("DP_FLAGS"))->IsNull())
        dataSet.FieldByName(S("DP_FLAGS"))->SetAsInteger(0);
}

// Reads both caption tables afresh. ApplyFlagCaptions handles the flags; the labels of the free
// fields are matched here on their tag, so a row with code number 2 renames the label beside
// EDVrijveld2. The free field table is closed again at the end.
void TPersoneelDiplomaForm::RefreshCaptions()
{
    FVlagCaptions->RefreshCache();
    Pstabs::ApplyFlagCaptions(FDetail, *FVlagCaptions);
    FVeldCaptions->RefreshCache();
    if (!FVeldCaptions->Active())
        FVeldCaptions->Open();
    const QList<QLabel*> labels = FDetail->findChildren<QLabel*>();
    for (FVeldCaptions->First(); !FVeldCaptions->Eof(); FVeldCaptions->Next()) {
        const int number = Pstabs::CodeNumber(FVeldCaptions->FieldByName(S("P_CODE"))->AsString());
        QLabel* last = nullptr;
        // A label without a tag has to be skipped through isValid: an absent property converts to
        // 0 and would match a code number of 0. If several labels match, the last one found is
        // used.
        for (QLabel* label : labels)
            if (label->property("tag").isValid() && label->property("tag").toInt() == number)
                last = label;
        if (last)
            last->setText(FVeldCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
    FVeldCaptions->Close();
}

void TPersoneelDiplomaForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The flag captions are applied at the first showing; after that RefreshCaptions is what
    // changes them.
    if (!FShown) {
        FShown = true;
        Pstabs::ApplyFlagCaptions(FDetail, *FVlagCaptions);
    }
}

void TPersoneelDiplomaForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("PS_ID=%1").arg(FDiploma->ParamByName(S("PS_ID"))->Value().toInt());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}
