/*
 * Lets the user edit the RL wizard's preferences and standard values from the settings dialog.
 * Load copies them from the wizard form into the controls and into four ID fields, Modified
 * compares those copies with the wizard, and Save writes them back. The lookup lists are the
 * wizard's own datasets, so choosing another institution here reopens the lists that the wizard
 * itself holds. FLoading is up while code fills the controls, so that their change handlers do not
 * take this for a choice by the user.
 */
#include "Frarlwizardsettings.h"

#include "Frmrlwizard.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TRLWizardSettingsFrame::TRLWizardSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TRLWizardSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    const auto check = [this, layout](const char* name, const QString& text) {
        auto* cb = Named<QCheckBox>(S(name), text, this);
        layout->addWidget(cb);
        return cb;
    };
    FCBUseStandard = check("CBUseStandard", S("&Standaardwaarden gebruiken"));
    FCBPrint = check("CBPrintAfterCreate", S("&Druk RL af na aanmaak"));
    FCBSign = check("CBSignAfterCreate", S("RL versturen voor digitale ondertekening"));
    FCBDisablePrepare = check("CBDisablePrepare", S("RL voorbereiden uitzetten"));
    FPanel = Named<QWidget>(S("PNStandaardwaarden"), this);
    auto* panel = new QVBoxLayout(FPanel);
    FRBLast = Named<QRadioButton>(S("RBLastStandard"), S("&Laatste als standaardwaarde"), FPanel);
    FRBValues = Named<QRadioButton>(S("RBUseValues"), S("Gebruik deze &waarden: "), FPanel);
    panel->addWidget(FRBLast);
    panel->addWidget(FRBValues);
    auto* form = new QFormLayout;
    // Each edit writes its choice straight into the ID field passed by reference. That works
    // because the fields are members of this frame, which also owns the edits; a local variable
    // here would dangle.
    const auto lookup = [this, form](const char* name, const QString& caption, int& id) {
        auto* le = Named<TQumoLookupEdit>(S(name), FPanel);
        form->addRow(caption, le);
        le->OnChange = [this, le, &id] {
            if (!FLoading)
                id = int(le->GetLookupID());
        };
        return le;
    };
    FLEInstelling = lookup("LEDefaultInstelling", S("&Instelling"), FISID);
    // Replaces the handler that lookup() has just set, because a new institution must also refresh
    // the three lists that depend on it. InstellingChosen therefore stores FISID itself.
    FLEInstelling->OnChange = [this] { InstellingChosen(); };
    FLEHoofdStructuur = lookup("LEDefaultHoofdstructuur", S("&Hoofdstructuur"), FHSID);
    FLEContactPersoon = lookup("LEDefaultContactpersoon", S("&Contactpersoon"), FCPID);
    FLEGevolmachtigde = lookup("LEDefaultGevolmachtigde", S("Handte&kening van"), FVIID);
    panel->addLayout(form);
    layout->addWidget(FPanel);
    layout->addStretch(1);
    connect(FCBUseStandard, &QCheckBox::toggled, this, [this] { EnableControls(); });
    // One connection serves both radio buttons: they share FPanel as parent and exclude each
    // other, so choosing either one toggles FRBValues.
    connect(FRBValues, &QRadioButton::toggled, this, [this] { EnableControls(); });
}

TRLWizardSettingsFrame::~TRLWizardSettingsFrame() = default;

QString TRLWizardSettingsFrame::GetTabCaption()
{
    return S("RL Wizard");
}

// Gives null when the frame is not used with an RL wizard; Load, InstellingChosen, Modified and
// Save each test for that.
TRLWizardForm* TRLWizardSettingsFrame::Wizard() const
{
    return FormAs<TRLWizardForm>();
}

// The edits need both conditions: the panel enabled by "Standaardwaarden gebruiken" and the choice
// for fixed values. A disabled panel disables its children whatever their own setting.
void TRLWizardSettingsFrame::EnableControls()
{
    FPanel->setEnabled(FCBUseStandard->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FLEHoofdStructuur),
                       static_cast<QWidget*>(FLEContactPersoon), static_cast<QWidget*>(FLEGevolmachtigde)})
        w->setEnabled(FRBValues->isChecked());
}

void TRLWizardSettingsFrame::Load()
{
    TFormSettingsFrame::Load();
    TRLWizardForm* wizard = Wizard();
    if (!wizard)
        return;
    // Stays up until the edits have their dataset and ID; a change handler running earlier could
    // overwrite the IDs just read or reopen the lists.
    FLoading = true;
    FCBUseStandard->setChecked(wizard->UseStandardValues());
    FCBPrint->setChecked(wizard->PrintAfterCreate());
    FCBSign->setChecked(wizard->SignAfterCreate());
    FCBDisablePrepare->setChecked(wizard->DisablePrepare());
    (wizard->LastAsStandardValue() ? FRBLast : FRBValues)->setChecked(true);
    FISID = wizard->DefaultISID();
    FHSID = wizard->DefaultHSID();
    FCPID = wizard->DefaultCPID();
    FVIID = wizard->DefaultVIID();
    // The list comes before the ID, so that SetLookupID has a dataset in which to find the text to
    // show.
    FLEInstelling->SetLookupDataSet(wizard->CDSInstelling(), S("IS_ID"), S("IS_CODE"));
    FLEHoofdStructuur->SetLookupDataSet(wizard->CDSHoofdStructuur(), S("P_ID"), S("P_CODE"));
    FLEContactPersoon->SetLookupDataSet(wizard->CDSContactPersoon(), S("IC_ID"), S("IC_NAAM"));
    FLEGevolmachtigde->SetLookupDataSet(wizard->CDSGevolmachtigde(), S("IC_ID"), S("IC_NAAM"));
    FLEInstelling->SetLookupID(FISID);
    FLEHoofdStructuur->SetLookupID(FHSID);
    FLEContactPersoon->SetLookupID(FCPID);
    FLEGevolmachtigde->SetLookupID(FVIID);
    FLoading = false;
    EnableControls();
}

// Reopens the structure, contact and signatory lists for the chosen institution and settles which
// ID each one keeps.
void TRLWizardSettingsFrame::InstellingChosen()
{
    if (FLoading)
        return;
    FISID = int(FLEInstelling->GetLookupID());
    TRLWizardForm* wizard = Wizard();
    if (!wizard)
        return;
    // The SetLookupID calls below change the edits from code; the loop stores the IDs itself,
    // through the ID pointers in the table.
    FLoading = true;
    const struct
    {
        TQumoClientDataSet* DataSet;
        TQumoLookupEdit* Edit;
        int* ID;
        const char* Field;
        const char* TypeCP;
    } lists[] = {{wizard->CDSHoofdStructuur(), FLEHoofdStructuur, &FHSID, "P_ID", nullptr},
                 {wizard->CDSContactPersoon(), FLEContactPersoon, &FCPID, "IC_ID", "EDIS"},
                 {wizard->CDSGevolmachtigde(), FLEGevolmachtigde, &FVIID, "IC_ID", "VOLMIM"}};
    for (const auto& list : lists) {
        TQumoClientDataSet* ds = list.DataSet;
        // Without an institution the dependent lists are closed, and their IDs fall to -1 below.
        if (FISID == -1) {
            ds->Close();
        } else if (ds->Active() || ds->ParamByName(S("IS_ID"))->Value().toInt() != FISID) {
            ds->Close();
            ds->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
            if (list.TypeCP)
                ds->ParamByName(S("TypeCP"))->SetAsString(S(list.TypeCP));
            ds->Open();
        }
        // The old choice survives if the new list still has it; otherwise a list with a single row
        // chooses that row. With old ID 7 and rows 3 and 9 the result is -1, with only row 3 it is
        // 3.
        int id = -1;
        if (ds->Active()) {
            if (*list.ID != -1 && ds->Locate(S(list.Field), *list.ID))
                id = *list.ID;
            else if (ds->RecordCount() == 1) {
                ds->First();
                id = ds->FieldByName(S(list.Field))->AsInteger();
            }
        }
        *list.ID = id;
        list.Edit->SetLookupID(id);
    }
    FLoading = false;
}

bool TRLWizardSettingsFrame::Modified()
{
    // Without a wizard there is nothing to compare with, so the page counts as unchanged.
    TRLWizardForm* wizard = Wizard();
    if (!wizard)
        return false;
    return FCBUseStandard->isChecked() != wizard->UseStandardValues()
           || FCBPrint->isChecked() != wizard->PrintAfterCreate() || FCBSign->isChecked() != wizard->SignAfterCreate()
           || FCBDisablePrepare->isChecked() != wizard->DisablePrepare()
           || FRBLast->isChecked() != wizard->LastAsStandardValue() || FISID != wizard->DefaultISID()
           || FHSID != wizard->DefaultHSID() || FCPID != wizard->DefaultCPID() || FVIID != wizard->DefaultVIID();
}

void TRLWizardSettingsFrame::Save()
{
    TFormSettingsFrame::Save();
    TRLWizardForm* wizard = Wizard();
    if (!wizard)
        return;
    wizard->SetPrintAfterCreate(FCBPrint->isChecked());
    wizard->SetSignAfterCreate(FCBSign->isChecked());
    wizard->SetUseStandardValues(FCBUseStandard->isChecked());
    wizard->SetDisablePrepare(FCBDisablePrepare->isChecked());
    // With standard values off, the stored defaults and the choice between last and fixed stay as
    // they were.
    if (!FCBUseStandard->isChecked())
        return;
    wizard->SetLastAsStandardValue(FRBLast->isChecked());
    // "Laatste" takes the wizard's current selection at the moment of saving, not the IDs shown in
    // the disabled edits.
    if (FRBLast->isChecked()) {
        wizard->SetDefaultISID(wizard->ISID());
        wizard->SetDefaultHSID(wizard->HSID());
        wizard->SetDefaultCPID(wizard->CPID());
        wizard->SetDefaultVIID(wizard->VIID());
    } else {
        wizard->SetDefaultISID(FISID);
        wizard->SetDefaultHSID(FHSID);
        wizard->SetDefaultCPID(FCPID);
        wizard->SetDefaultVIID(FVIID);
    }
}
