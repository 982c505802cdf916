/*
 * Shows and edits the amounts due for one enrolment moment (OI_ID), with the moment's totals above
 * them. The curricula and materials are opened before the amounts, because the calculated details
 * of each row are looked up in them; the same two lists feed the selection dialogs. A new row is a
 * purchase of materials and at once asks for a curriculum and a material, the latter filling in
 * the amount. After changes are applied the server counts the totals again, and only then are the
 * balances on the screen refreshed.
 */
#include "Frmosptebetalen.h"

#include "Betalingsvelden.h"
#include "Cursrijkleur.h"
#include "Dlgselectcurriculum.h"
#include "Ospbedragen.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Sysutils;

namespace {

constexpr auto cMasterForm = "TCursistOSPInschrijvingenForm";
constexpr auto cTeBetalenProvider = "DSPOSPTebetalen";
constexpr auto cCurriculaProvider = "DSPSelectCurriculumPerOSPInschrijving";
constexpr auto cMaterialenProvider = "DSPSelectInschrijvingsMateriaal";
constexpr auto cSaldoProvider = "DSPOSPInschrijvingSaldo";
constexpr auto cTotalenCommand = "OSPHerberekenTotalen";

// Equal to the position of "Aankoop materialen" in the type box, which stores positions; the two
// must change together.
constexpr int cAankoopMateriaal = 1;

} // namespace

TOSPTeBetalenForm::TOSPTeBetalenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs CVO te betalen"));
    SetTabCaption(S("Te betalen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterForm));

    FCurricula = CreateClientDataSet(S(cCurriculaProvider), S("CDSCurricula"));
    FCurricula->SetIDField(S("CU_ID"));
    FCurricula->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"CU_VAN", "Van"},
                            {"CU_TOT", "Tot"},
                            {"KL_TRAJECTCODE", "Traject"},
                            {"KL_CODE", "Klas"},
                            {"AG_CODE", "Adm. groep"},
                            {"AG_OMSCHRIJVING", "Omschrijving adm. groep"},
                            {"OE_CODE", "Eenheid"},
                            {"OE_NAAM", "Naam eenheid"}});
        // CU_OSPINSCHRIJVING_FK is hidden but must stay in the data, as SelecteerCurriculum
        // filters on it.
        d.HideFields({"CU_ID", "KL_ID", "KH_ID", "TR_ID", "KH_REGISTRATIEMOMENT", "KH_ORGANISATIEVORM_FKP",
                      "KHORGANISATIEVORM", "CU_OSPINSCHRIJVING_FK", "CU_OSPVRIJSTELLINGIG_FK"});
    };
    FDSCurricula = CreateDataSource(FCurricula);
    FMaterialen = CreateClientDataSet(S(cMaterialenProvider), S("CDSMaterialen"));
    FMaterialen->SetIDField(S("ED_ID"));
    FMaterialen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"ED_OMSCHRIJVING", "Omschrijving"}, {"ED_AANTAL", "Aantal"}, {"ED_KOSTPRIJS", "Kostprijs"}});
        d.HideFields({"ED_ID"});
        d.FieldByName(S("ED_KOSTPRIJS"))->SetDisplayFormat(S("#,##0.00"));
    };
    FDSMaterialen = CreateDataSource(FMaterialen);
    FSaldo = CreateClientDataSet(S(cSaldoProvider), S("CDSSaldo"));
    // Open, refresh and close all rewrite the labels, so they don't keep the totals of an earlier
    // moment once the dataset is closed.
    FSaldo->AfterOpen = [this](TDataSet&) { UpdateSaldoLabels(); };
    FSaldo->AfterRefresh = [this](TDataSet&) { UpdateSaldoLabels(); };
    FSaldo->AfterClose = [this](TDataSet&) { UpdateSaldoLabels(); };

    FTeBetalen = CreateClientDataSet(S(cTeBetalenProvider), S("CDSTeBetalen"));
    FTeBetalen->SetIDField(S("UB_ID"));
    FTeBetalen->SetChangedByField(S("UB_VERANDERDDOOR"));
    FTeBetalen->SetChangedOnField(S("UB_VERANDERDOP"));
    FTeBetalen->SetIndexFieldNames(S("UB_BEDRAG"));
    // Neither text is stored: BerekenVelden fills both from the type and the linked record. The
    // 120 characters of UB_DETAILS are also the length it cuts to.
    FTeBetalen->AddCalcField(S("UB_TYPEBESCHRIJVING"), TFieldType::ftString, 30);
    FTeBetalen->AddCalcField(S("UB_DETAILS"), TFieldType::ftString, 120);
    FTeBetalen->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    // NieuwBedrag opens dialogs and writes fields, so it runs once the new row exists and is in
    // insert state.
    FTeBetalen->AfterInsert = [this](TDataSet& d) { NieuwBedrag(d); };
    FTeBetalen->AfterScroll = [this](TDataSet&) { ZetActies(); };
    // Refuses only a missing amount; an amount of 0 is not null and passes. The error is raised
    // before the post, so the row stays open for correction.
    FTeBetalen->BeforePost = [](TDataSet& d) {
        if (d.FieldByName(S("UB_BEDRAG"))->IsNull())
            Qumoutils::RaiseClientError(S("Gelieve een bedrag in te vullen."));
    };
    FTeBetalen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"UB_BEDRAG", "Bedrag"},
                            {"UB_TYPE", "Type"},
                            {"UB_TYPEBESCHRIJVING", "Type"},
                            {"UB_DETAILS", "Details"}});
        d.HideFields({"UB_ID", "UB_OSPINSCHRIJVING_FK", "UB_TYPE", "UB_CURRICULUM_FK", "UB_SOURCE_FK", "UB_FLAGS",
                      "UB_COPYVWO_FK", "UB_VERANDERDDOOR", "UB_VERANDERDOP", "UB_SELECTED"});
        d.FieldByName(S("UB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        d.FieldByName(S("UB_TYPEBESCHRIJVING"))->SetDisplayWidth(26);
        d.FieldByName(S("UB_DETAILS"))->SetDisplayWidth(70);
    };
    // The moment's totals are counted before the moments read their rows
    // again (the screen's own notification comes first).
    FTeBetalen->AddAppliedNotification([this](TQumoClientDataSet&) {
        // The order matters: the server must recount first, or the refresh would read the totals
        // from before the save.
        Herbereken();
        RefreshSaldo();
    });
    FDSTeBetalen = CreateDataSource(FTeBetalen);
    // Starting or ending an edit doesn't move the cursor, so AfterScroll alone would leave the
    // selection actions in their old state.
    FDSTeBetalen->OnStateChange = [this](TDataSource&) { ZetActies(); };
    SetMainDataSource(FDSTeBetalen);
    SetMasterKey(FTeBetalen, S("OI_ID"));
    SetFieldsToParams({S("UB_ID")});
    SetStatusFields({S("UB_BEDRAG"), S("UB_DETAILS")});
    // A refund of 25 is described as "Teruggave Inschrijvingsgeld" followed by its amount.
    SetRecordDescriptionEvent(FTeBetalen, [](TDataSet& d) {
        return d.FieldByName(S("UB_TYPEBESCHRIJVING"))->AsString() + S(" ") + d.FieldByName(S("UB_BEDRAG"))->AsString();
    });

    FKiesCurriculum = Named<QAction>(S("AKiesCurriculum"), S("Selecteer het curriculum"), this);
    connect(FKiesCurriculum, &QAction::triggered, this, Guarded([this] { SelecteerCurriculum(); }));
    FKiesMateriaal = Named<QAction>(S("AKiesMateriaal"), S("Selecteer het materiaal"), this);
    connect(FKiesMateriaal, &QAction::triggered, this, Guarded([this] { SelecteerMateriaal(); }));

    auto* layout = new QVBoxLayout(this);
    QToolBar* tools = CreateRecordToolBar(S("TBTeBetalen"));
    tools->addSeparator();
    tools->addAction(FKiesCurriculum);
    tools->addAction(FKiesMateriaal);
    layout->addWidget(tools);

    auto* saldo = new QHBoxLayout;
    saldo->addWidget(new QLabel(S("Saldos:"), this));
    FTeBetalenLabel = Named<QLabel>(S("LTeBetalen"), this);
    FBetaaldLabel = Named<QLabel>(S("LBetaald"), this);
    saldo->addWidget(FTeBetalenLabel);
    saldo->addSpacing(20);
    saldo->addWidget(FBetaaldLabel);
    saldo->addStretch(1);
    layout->addLayout(saldo);

    FGrid = Named<TQumoDBgrid>(S("GRTeBetalen"), this);
    FGrid->SetDataSource(FDSTeBetalen);
    // Rows are only viewed here; the amount is typed in the field below, and the links are set
    // through the dialogs.
    FGrid->SetReadOnly(true);
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);

    auto* velden = new QFormLayout;
    auto* bedrag = Named<TQumoDBEdit>(S("EDBedrag"), this);
    bedrag->Bind(FDSTeBetalen, S("UB_BEDRAG"));
    auto* bedragLabel = Buddylabel::Label(S("Be&drag"), bedrag, this);
    velden->addRow(bedragLabel, bedrag);
    auto* type = Named<TQumoDBComboBox>(S("CBType"), this);
    // UB_TYPE holds the position in this list, from 0 for "Inschrijvingsgeld" to 3 for "Teruggave
    // inschrijvingsgeld". Reordering the items or inserting one in between would give stored rows
    // another meaning.
    type->SetItems({S("Inschrijvingsgeld"), S("Aankoop materialen"), S("Extra inschrijvingsgeld"),
                    S("Teruggave inschrijvingsgeld")});
    type->SetStoreIndex(true);
    type->Bind(FDSTeBetalen, S("UB_TYPE"));
    // The type is shown but not chosen: NieuwBedrag sets it, and the details and the selection
    // actions depend on it.
    type->setEnabled(false);
    auto* typeLabel = Buddylabel::Label(S("T&ype"), type, this);
    velden->addRow(typeLabel, type);
    auto* details = Named<TQumoDBEdit>(S("EDDetails"), this);
    details->Bind(FDSTeBetalen, S("UB_DETAILS"));
    // The text is calculated; it changes by selecting another material, not by typing.
    details->setReadOnly(true);
    FCurriculumKnop = Named<QToolButton>(S("BKiesCurriculum"), this);
    FCurriculumKnop->setText(S("..."));
    FCurriculumKnop->setToolTip(S("Selecteer het curriculum"));
    FCurriculumKnop->setDefaultAction(FKiesCurriculum);
    FCurriculumKnop->setVisible(false);
    FMateriaalKnop = Named<QToolButton>(S("BKiesMateriaal"), this);
    FMateriaalKnop->setDefaultAction(FKiesMateriaal);
    FMateriaalKnop->setText(S("..."));
    FMateriaalKnop->setToolTip(S("Selecteer het materiaal"));
    auto* detailsRij = new QHBoxLayout;
    detailsRij->addWidget(details, 1);
    detailsRij->addWidget(FCurriculumKnop);
    detailsRij->addWidget(FMateriaalKnop);
    auto* detailsLabel = Buddylabel::Label(S("Details"), details, this);
    velden->addRow(detailsLabel, detailsRij);
    layout->addLayout(velden);
    // Gives the labels and actions a valid state before any dataset is open.
    UpdateSaldoLabels();
    ZetActies();
}

// Type 3 gets its text here; the others come from the shared Ospbedragen, so a change there also
// shows on this screen.
QString TOSPTeBetalenForm::TypeBeschrijving(int type)
{
    switch (type) {
    case 3:
        return S("Teruggave Inschrijvingsgeld");
    default:
        return Ospbedragen::TypeBeschrijving(type);
    }
}

// Curricula are fetched for the whole enrolment (IU_ID), materials and balance for the moment
// (OI_ID). That is why SelecteerCurriculum has to filter on the moment and SelecteerMateriaal does
// not. With a null master the lists are left as they are.
void TOSPTeBetalenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master != nullptr) {
        // The lists the details are made of open before the amounts.
        FCurricula->SetMasterdataSource(master, S("IU_ID"));
        FMaterialen->SetMasterdataSource(master, S("OI_ID"));
        FSaldo->SetMasterdataSource(master, S("OI_ID"));
        for (TQumoClientDataSet* lijst : {FCurricula, FMaterialen, FSaldo})
            if (!lijst->Active())
                lijst->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Returns -1 when the parameter is missing or has no value yet, which lets Herbereken tell "no
// moment" from a real key.
int TOSPTeBetalenForm::OIID() const
{
    const TParam* param = FTeBetalen->FindParam(S("OI_ID"));
    return param != nullptr && !param->Value().isNull() ? param->Value().toInt() : -1;
}

void TOSPTeBetalenForm::BerekenVelden(TDataSet& d)
{
    const int type = d.FieldByName(S("UB_TYPE"))->AsInteger();
    d.FieldByName(S("UB_TYPEBESCHRIJVING"))->SetAsString(TypeBeschrijving(type));
    QString details;
    // Only type 0 is described by its curriculum. Every other type, refunds included, looks for a
    // material through UB_SOURCE_FK and stays without details when there is none. A purchase
    // therefore shows its material, even if a curriculum was selected for it too.
    if (type == 0) {
        const TField* curriculum = d.FieldByName(S("UB_CURRICULUM_FK"));
        if (!curriculum->IsNull() && FCurricula->Active()) {
            // Lookup leaves the cursor of the curricula where it is.
            details = Ospbedragen::CurriculumDetails(
                FCurricula->Lookup(S("CU_ID"), curriculum->AsInteger(), S(Ospbedragen::cCurriculumVelden)).toList());
        }
    } else {
        const TField* bron = d.FieldByName(S("UB_SOURCE_FK"));
        if (!bron->IsNull() && FMaterialen->Active()) {
            const QVariant omschrijving = FMaterialen->Lookup(S("ED_ID"), bron->AsInteger(), S("ED_OMSCHRIJVING"));
            if (omschrijving.isValid())
                details = omschrijving.toString();
        }
    }
    d.FieldByName(S("UB_DETAILS"))->SetAsString(details.left(120));
}

// The type is set before ZetActies, which reads it to enable the selection actions. The dialogs
// follow one after the other; cancelling one leaves its link unset and doesn't stop the insert, so
// the row can still be completed by hand or cancelled.
void TOSPTeBetalenForm::NieuwBedrag(TDataSet& d)
{
    d.FieldByName(S("UB_OSPINSCHRIJVING_FK"))->SetAsInteger(OIID());
    d.FieldByName(S("UB_TYPE"))->SetAsInteger(cAankoopMateriaal);
    d.FieldByName(S("UB_FLAGS"))->SetAsInteger(0);
    ZetActies();
    SelecteerCurriculum();
    SelecteerMateriaal();
}

void TOSPTeBetalenForm::SelecteerCurriculum()
{
    if (!FCurricula->Active())
        return;
    // Narrows the list to the current moment: for OI_ID 42 the filter is
    // (CU_OSPINSCHRIJVING_FK=42). The dataset is shared with the details lookup, so the filter may
    // only last as long as the dialog.
    FCurricula->SetFilter(Format(S("(CU_OSPINSCHRIJVING_FK=%d)"), {OIID()}));
    FCurricula->SetFiltered(true);
    try {
        // Puts the dialog on the curriculum already linked; a new row has none and starts where
        // the cursor is.
        const int huidig = FTeBetalen->FieldByName(S("UB_CURRICULUM_FK"))->AsInteger();
        if (huidig > 0)
            FCurricula->Locate(S("CU_ID"), huidig);
        TSelectCurriculumForm dialoog(this);
        dialoog.SetCurricula(FDSCurricula);
        // Accepting an empty list would leave no current row to read a key from, so it counts as
        // no choice.
        if (dialoog.exec() == QDialog::Accepted && !FCurricula->IsEmpty()) {
            // A row already in edit or insert is used as it is; only one at rest is put in edit
            // first.
            if (FTeBetalen->State() == dsBrowse)
                FTeBetalen->Edit();
            FTeBetalen->FieldByName(S("UB_CURRICULUM_FK"))
                ->SetAsInteger(FCurricula->FieldByName(S("CU_ID"))->AsInteger());
        }
    } catch (...) {
        // Removes the filter on failure as well, then passes the error on. Otherwise BerekenVelden
        // would go on searching a narrowed list.
        FCurricula->SetFiltered(false);
        FCurricula->SetFilter(QString());
        throw;
    }
    FCurricula->SetFiltered(false);
    FCurricula->SetFilter(QString());
}

// Reuses the curriculum dialog with another title and the materials as its source. No filter is
// needed, and so there is nothing to restore on the early returns.
void TOSPTeBetalenForm::SelecteerMateriaal()
{
    if (!FMaterialen->Active())
        return;
    const int huidig = FTeBetalen->FieldByName(S("UB_SOURCE_FK"))->AsInteger();
    if (huidig > 0)
        FMaterialen->Locate(S("ED_ID"), huidig);
    TSelectCurriculumForm dialoog(this);
    dialoog.setWindowTitle(S("Selecteer het materiaal"));
    dialoog.SetCurricula(FDSMaterialen);
    if (dialoog.exec() != QDialog::Accepted || FMaterialen->IsEmpty())
        return;
    if (FTeBetalen->State() == dsBrowse)
        FTeBetalen->Edit();
    FTeBetalen->FieldByName(S("UB_SOURCE_FK"))->SetAsInteger(FMaterialen->FieldByName(S("ED_ID"))->AsInteger());
    // The amount is cost price times count: 3 pieces at 12.50 give 37.50. It replaces an amount
    // entered earlier, so a differing amount has to be typed after the material is chosen.
    FTeBetalen->FieldByName(S("UB_BEDRAG"))
        ->SetAsCurrency(FMaterialen->FieldByName(S("ED_KOSTPRIJS"))->AsCurrency()
                        * qint64(FMaterialen->FieldByName(S("ED_AANTAL"))->AsInteger()));
}

void TOSPTeBetalenForm::ZetActies()
{
    // Selecting is possible only while a material purchase is being edited or inserted; an
    // enrolment fee (type 0) in edit keeps both actions disabled. Active is tested first, so the
    // field is not looked up in a closed dataset, as when the constructor calls this.
    const bool bewerkt = FTeBetalen->Active()
                         && (FTeBetalen->State() == dsEdit || FTeBetalen->State() == dsInsert)
                         && FTeBetalen->FieldByName(S("UB_TYPE"))->AsInteger() == cAankoopMateriaal;
    FKiesCurriculum->setEnabled(bewerkt);
    FKiesMateriaal->setEnabled(bewerkt);
    UpdateRecordActions();
}

void TOSPTeBetalenForm::Herbereken()
{
    const int oi = OIID();
    // Without a moment OIID gives -1 and no command is sent.
    if (oi > 0)
        GetConnection()->Server().ExecuteCommand(S(cTotalenCommand), {{S("OI_ID"), oi}});
}

void TOSPTeBetalenForm::RefreshSaldo()
{
    if (FSaldo->Active())
        FSaldo->Refresh();
    // Also run when the balance is closed and nothing was refreshed, so the labels match the
    // dataset in either case.
    UpdateSaldoLabels();
}

// Also called with FSaldo closed, from the constructor and after a close, so SaldoBedrag must keep
// accepting a dataset without rows.
void TOSPTeBetalenForm::UpdateSaldoLabels()
{
    FTeBetalenLabel->setText(S("Te betalen: ") + Betalingsvelden::SaldoBedrag(FSaldo, "OI_TEBETALEN"));
    FBetaaldLabel->setText(S("Betaald: ") + Betalingsvelden::SaldoBedrag(FSaldo, "OI_BETAALD"));
}
