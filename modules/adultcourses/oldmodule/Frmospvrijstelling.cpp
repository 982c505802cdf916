/*
 * Shows the exemptions of a participant across enrolments, while letting the user change just
 * those of the master's current enrolment. The master row drives it: DoSetMasterBrowser finds the
 * source holding IU_ID, EigenInschrijving reads that key afresh on each call, and IsEigenRij
 * compares it with the current row. ZetActies turns the outcome into enabled or disabled controls
 * and is called again after each scroll, post, cancel and state change. The unit is filled in by
 * KiesEenheid, which leaves the row unsaved for the user to post.
 */
#include "Frmospvrijstelling.h"

#include "Adminprefs.h"
#include "Cursrijkleur.h"
#include "Dlgselectingeenheid.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>

TOSPVrijstellingenForm::TOSPVrijstellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("CVO Vrijstellingen"));
    SetTabCaption(S("Vrijstellingen"));
    SetGroup(S("Cursisen"));
    SetDefaultBrowserForm(S("TBrowseCursInstellingForm"));

    FCDS = CreateClientDataSet(S("DSPOSPVrijstellingen"), S("CDSVrijstellingen"));
    FCDS->SetIDField(S("VI_ID"));
    FCDS->SetChangedByField(S("VI_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("VI_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("EE_CODE"));
    // A new row is stamped with the master's enrolment here, which is why IsEigenRij can accept an
    // inserted row without comparing keys. The flags start at 0 rather than null because the
    // papers box is bound to that number.
    FCDS->OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(S("VI_FLAGS"))->SetAsInteger(0);
        d.FieldByName(S("VI_INUIT_FK"))->SetAsInteger(EigenInschrijving());
    };
    FCDS->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"VI_REDEN", "&Reden vrijstelling"},
                            {"EE_CODE", "Code"},
                            {"EE_NAAMGEBRUIKER", "Ingerichte Eenheid"},
                            {"VI_INGEENHEID_FK", "Eenheid"}});
        d.HideFields({"VI_ID", "VI_INUIT_FK", "VI_COPYVWOVRIJSTELLING_FK", "VI_FLAGS", "VI_INGEENHEID_FK",
                      "VI_VERANDERDDOOR", "VI_VERANDERDOP"});
        // This handler is installed before the grid is created further down, hence the null test.
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("EE_CODE"), S("EE_NAAMGEBRUIKER"), S("VI_REDEN")});
        ZetActies();
    };
    FCDS->AfterScroll = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterPost = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterCancel = [this](TDataSet&) { ZetActies(); };
    FDS = CreateDataSource(FCDS);
    FDS->OnStateChange = [this](TDataSource&) { ZetActies(); };
    SetMainDataSource(FDS);
    // Rows are selected by participant, not by enrolment, so the list also holds rows of other
    // enrolments. That is what makes the IsEigenRij test necessary.
    SetMasterKey(FCDS, S("LL_ID"));
    SetStatusFields({S("EE_CODE"), S("EE_NAAMGEBRUIKER")});
    // Editing and deleting follow the same ownership test as the controls in ZetActies; keep them
    // in step when the rule changes.
    OnCanEdit = [this](TQumoDBForm&) { return IsEigenRij(); };
    OnCanDelete = [this](TQumoDBForm&) { return IsEigenRij(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBVrijstellingen")));
    FGrid = Named<TQumoDBgrid>(S("GRVrijstellingen"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDS);
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);
    auto* form = new QFormLayout;
    auto* eenheid = new QHBoxLayout;
    // Code and name are read-only because they must agree with the hidden key VI_INGEENHEID_FK;
    // KiesEenheid writes the three together.
    auto* code = Named<TQumoDBEdit>(S("EDCode"), this);
    code->setReadOnly(true);
    code->Bind(FDS, S("EE_CODE"));
    auto* naam = Named<TQumoDBEdit>(S("EDNaam"), this);
    naam->setReadOnly(true);
    naam->Bind(FDS, S("EE_NAAMGEBRUIKER"));
    FEenheidKnop = Named<QToolButton>(S("BEenheid"), this);
    FEenheidKnop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(ABMVIEW))));
    FEenheidKnop->setToolTip(S("Eenheid kiezen"));
    connect(FEenheidKnop, &QToolButton::clicked, this, Guarded([this] { KiesEenheid(); }));
    eenheid->addWidget(code);
    eenheid->addWidget(naam, 1);
    eenheid->addWidget(FEenheidKnop);
    form->addRow(S("&Eenheid"), eenheid);
    FReden = Named<TQumoDBEdit>(S("EDReden"), this);
    FReden->Bind(FDS, S("VI_REDEN"));
    form->addRow(S("&Reden vrijstelling"), FReden);
    FPapieren = Named<TQumoDBCheckFlags>(S("CBPapieren"), this);
    FPapieren->setText(S("Papieren &ontvangen"));
    FPapieren->Bind(FDS, S("VI_FLAGS"), 0);
    form->addRow(QString(), FPapieren);
    layout->addLayout(form);
    // Sets the starting state: as long as the dataset is closed, IsEigenRij is false and the unit
    // button, reason and papers box are disabled.
    ZetActies();
}

void TOSPVrijstellingenForm::DoSetMasterBrowser(TDataSource* master)
{
    // Both pointers are cleared first, so a failed lookup or a null master does not leave the
    // previous master in use.
    FInuitVeld = nullptr;
    FInuitMaster = nullptr;
    if (master != nullptr) {
        FInuitMaster = FindDataSourceWithField(master, S("IU_ID"));
        // The lines below dereference FInuitMaster, so this check relies on the raise not
        // returning.
        if (FInuitMaster == nullptr || FInuitMaster->DataSet() == nullptr
            || FInuitMaster->DataSet()->FindField(S("IU_ID")) == nullptr)
            Qumoutils::RaiseClientError(S("Kon de inuit niet bepalen."));
        FInuitVeld = FInuitMaster->DataSet()->FindField(S("IU_ID"));
    }
    // The base class gets the master last, so that EigenInschrijving already answers for the new
    // master during whatever the base call sets off.
    TQumoDBForm::DoSetMasterBrowser(master);
}

int TOSPVrijstellingenForm::EigenInschrijving() const
{
    // -1 stands for no enrolment: no master, no dataset, no IU_ID field or a null value. With a
    // master row whose IU_ID is 12 the result is 12, and just the rows with VI_INUIT_FK 12 count
    // as own.
    if (FInuitMaster == nullptr || FInuitMaster->DataSet() == nullptr)
        return -1;
    const TField* veld = FInuitMaster->DataSet()->FindField(S("IU_ID"));
    return veld == nullptr || veld->IsNull() ? -1 : veld->AsInteger();
}

bool TOSPVrijstellingenForm::IsEigenRij() const
{
    if (!FCDS->Active() || FCDS->IsEmpty())
        return false;
    // Tested before the key comparison, so a row being inserted stays editable whatever its key
    // holds.
    if (FCDS->State() == dsInsert)
        return true;
    return FCDS->FieldByName(S("VI_INUIT_FK"))->AsInteger() == EigenInschrijving();
}

void TOSPVrijstellingenForm::ZetActies()
{
    // The dataset handlers are connected before the controls are built and may fire in between;
    // the button serves as the sign that there is something to update.
    if (FEenheidKnop == nullptr)
        return;
    const bool eigen = IsEigenRij();
    FEenheidKnop->setEnabled(eigen && !ReadOnly());
    FReden->setEnabled(eigen && !ReadOnly());
    FPapieren->setEnabled(eigen);
    UpdateRecordActions();
}

// Lets the user pick a unit for the current row. Without a session nothing happens, without a
// school it raises an error, and a cancelled dialog leaves both the row and the remembered
// training untouched.
void TOSPVrijstellingenForm::KiesEenheid()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr)
        return;
    TDataSource* instelling = MasterBrowserSource() != nullptr
                                  ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"))
                                  : nullptr;
    if (instelling == nullptr || instelling->DataSet() == nullptr)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen."));
    TSelectIngEenheidForm dialoog(this);
    dialoog.InitDataModule(*sessie);
    dialoog.SetISID(instelling->DataSet()->FieldByName(S("IS_ID"))->AsInteger());
    const TField* eenheid = FCDS->Active() && !FCDS->IsEmpty() ? FCDS->FieldByName(S("VI_INGEENHEID_FK")) : nullptr;
    // A row without a unit opens the dialog with no unit preset; the remembered training is passed
    // either way, and is 0 until a first choice is accepted.
    if (eenheid != nullptr && !eenheid->IsNull())
        dialoog.SetEEID(eenheid->AsInteger());
    dialoog.SetOOID(FOpleiding);
    dialoog.Openen();
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Fields can be assigned only in edit or insert state. A row already in one of these keeps it,
    // so choosing a unit during an insert does not disturb the new row.
    if (FCDS->State() != dsEdit && FCDS->State() != dsInsert)
        FCDS->Edit();
    // The key is what links the row to the unit; code and name are set along with it so that the
    // bound edits show the new choice at once.
    FCDS->FieldByName(S("VI_INGEENHEID_FK"))->SetAsInteger(dialoog.EEID());
    FCDS->FieldByName(S("EE_CODE"))->SetAsString(dialoog.EECode());
    FCDS->FieldByName(S("EE_NAAMGEBRUIKER"))->SetAsString(dialoog.EENaam());
    FOpleiding = dialoog.OOID();
}
