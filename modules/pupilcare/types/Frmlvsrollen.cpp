/*
 * Edits the roles of pupil tracking in a read-only grid above a set of bound edit boxes, both fed
 * by one dataset through one data source. The constructor wires fields, events and controls
 * without opening anything; InitDataModule opens the dataset, whose AfterOpen then sets captions,
 * hides columns and installs the check on the code. Whether levels are in use is asked in both
 * places, once for the grid columns and once for the edit boxes. The code of an official role is
 * guarded twice: its box turns read-only as the cursor moves, and the field itself refuses a
 * changed value.
 */
#include "Frmlvsrollen.h"

#include "Screenrights.h"
#include "Dmqumoadmin.h"
#include "Lvsutils.h"
#include "comn/Qumoutils.h"
#include "db/Booleanfields.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

using Lvsutils::GebruiktNiveaus;

namespace {

constexpr auto cRollenProvider = "DSPLVSRollen";
constexpr auto cOfficieleCode = "De code van een officieel record mag niet gewijzigd worden";

} // namespace

TLVSRollenForm::TLVSRollenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LVS Rollen"));
    SetTabCaption(S("LVS Rollen"));
    SetGroup(S("Officiele tabellen"));
    AddReportDef(S("Overzicht rollen"), S("olvsrollen.arf"), true);
    Screenrights::NoInsertOrDelete(*this);

    FCDS = CreateClientDataSet(S(cRollenProvider), S("CDSRollen"));
    FCDS->SetIDField(S("LVR_ID"));
    FCDS->SetChangedByField(S("LVR_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LVR_VERANDERDOP"));
    // Two switches share the integer LVR_FLAGS: with the value 2 bit 1 is set and bit 0 is not, so
    // the grid shows "Toon in webouders" on and "Deliberatie" off.
    for (const auto& [naam, bit, titel] : {std::tuple{"LVR_DELIBERATIE", 0, "Deliberatie"},
                                           std::tuple{"LVR_WEBOUDERS", 1, "Toon in webouders"}}) {
        TField* field = TBitBooleanField::Create(*FCDS, S(naam), S("LVR_FLAGS"), bit);
        field->SetDisplayLabel(S(titel));
        field->SetDisplayWidth(6);
    }
    // Whether the code may be typed depends on the current record, so it is decided again on each
    // scroll and when an edit starts.
    FCDS->AfterScroll = [this](TDataSet&) { ZetCodeAlleenLezen(); };
    FCDS->AfterEdit = [this](TDataSet&) { ZetCodeAlleenLezen(); };
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVR_CODE", "&Code"}, {"LVR_OMSCHRIJVING", "&Omschrijving"},
                                  {"LVR_USERNIVEAU", "&MachtigingsNiveau"}, {"LVR_READONLY", "&InzageNiveau"}});
        dataSet.SetGridCaptions({{"LVR_CODE", "Code"}, {"LVR_OMSCHRIJVING", "Omschrijving"},
                                 {"LVR_USERNIVEAU", "MachtigingsNiveau"}, {"LVR_READONLY", "InzageNiveau"}});
        dataSet.HideFields({"LVR_ID", "LVR_TYPERECORD", "LVR_FLAGS", "LVR_VERANDERDDOOR", "LVR_VERANDERDOP"});
        const bool niveaus = GebruiktNiveaus();
        dataSet.FieldByName(S("LVR_USERNIVEAU"))->SetVisible(niveaus);
        dataSet.FieldByName(S("LVR_READONLY"))->SetVisible(niveaus);
        // Compares with the value the record had before the edit, so putting the original code
        // back passes while a different one raises the error. The type is trimmed first, so "O"
        // padded with spaces still counts as official.
        dataSet.FieldByName(S("LVR_CODE"))->OnValidate = [](TField& field) {
            const TDataSet* rol = field.DataSet();
            if (rol->FieldByName(S("LVR_TYPERECORD"))->AsString().trimmed() == QLatin1String("O")
                && field.AsString() != field.OldValue().toString())
                Qumoutils::RaiseClientError(S(cOfficieleCode));
        };
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);

    auto* tools = Named<QToolBar>(S("TBRollen"), this);
    tools->addActions(RecordActions());
    auto* grid = Named<TQumoDBgrid>(S("GRRollen"), this);
    grid->SetDataSource(FDS);
    grid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* velden = new QFormLayout(fiche);
    // Edit and label of a level go into FNiveaus together, so InitDataModule can hide both and no
    // loose label stays behind.
    for (const auto& [veld, naam] : {std::pair{"LVR_CODE", "EDCode"}, std::pair{"LVR_OMSCHRIJVING", "EDOmschrijving"},
                                     std::pair{"LVR_USERNIVEAU", "SEUserNiveau"}, std::pair{"LVR_READONLY", "SEReadOnly"}}) {
        auto* edit = Named<TQumoDBEdit>(S(naam), fiche);
        edit->Bind(FDS, S(veld));
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(FDS, S(veld));
        label->setBuddy(edit);
        velden->addRow(label, edit);
        if (S(veld) == QLatin1String("LVR_CODE"))
            FCode = edit;
        // The suffix test finds LVR_USERNIVEAU; LVR_READONLY is a level too but lacks the suffix,
        // hence the second test. A level takes at most three characters.
        if (S(veld).endsWith(QLatin1String("NIVEAU")) || S(veld) == QLatin1String("LVR_READONLY")) {
            edit->setMaxLength(3);
            FNiveaus << edit << label;
        }
    }
    // These boxes write to LVR_FLAGS directly, so their bit numbers must stay equal to those of
    // the two boolean fields created above.
    for (const auto& [naam, bit, titel] : {std::tuple{"CBDeliberatie", 0, "Deliberatie"},
                                           std::tuple{"CBWebouders", 1, "Toon in webouders"}}) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), fiche);
        box->setText(S(titel));
        box->Bind(FDS, S("LVR_FLAGS"), bit);
        velden->addRow(QString(), box);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
}

void TLVSRollenForm::InitDataModule()
{
    FCDS->Open();
    const bool niveaus = GebruiktNiveaus();
    for (QWidget* niveau : std::as_const(FNiveaus))
        niveau->setVisible(niveaus);
    // Sets the starting state of the code box explicitly, whatever events the opening has raised.
    ZetCodeAlleenLezen();
}

// False for a closed or empty dataset; both are tested before the field is read, so the order of
// the conditions matters.
bool TLVSRollenForm::Officieel() const
{
    return FCDS->Active() && !FCDS->IsEmpty()
        && FCDS->FieldByName(S("LVR_TYPERECORD"))->AsString().trimmed() == QLatin1String("O");
}

void TLVSRollenForm::ZetCodeAlleenLezen()
{
    // The dataset events are wired before the constructor creates the code box, so an event in
    // between would find a null pointer here.
    if (FCode != nullptr)
        FCode->setReadOnly(Officieel());
}

// Takes the file name from the base class and lets the print manager choose between that file and
// the one shipped in the resources. Without a print manager the base name is returned unchanged;
// printing is initialised first because the manager is asked for right after.
QString TLVSRollenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/pupilcare/types/reports")) : fileName;
}
