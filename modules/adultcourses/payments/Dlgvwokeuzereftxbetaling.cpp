/*
 * Lets the user pick a payment reference for one enrolment from a tree of its amounts due. Init
 * loads three datasets for FVWIID and has BouwBoom turn the sorted amounts into two levels,
 * references on top and amounts below. CalcFields supplies the texts of the amounts by looking up
 * the career or material they point at. Kies copies the reference stored on the current node into
 * FRefID, so FVWIID must be set before Init and FRefID read after the dialog is accepted.
 */
#include "Dlgvwokeuzereftxbetaling.h"

#include "Betalingsvelden.h"
#include "checks/Omrekening.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dmqumo.h"

#include <QGroupBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const cTebetalenProvider = "DSPVWOTebetalen";
const char* const cLoopbanenProvider = "DSPSelectVWOLoopbaanPerVWOInschrijving";
const char* const cMaterialenProvider = "DSPSelectVWOInschrijvingsMateriaal";

constexpr int cTypeSize = 40;
// Serves both as the size of VTB_Details and as the length CalcFields cuts the text to, so the two
// stay equal.
constexpr int cDetailsSize = 120;
constexpr int cOGMSize = 20;
// The reference a node carries.
constexpr int cRefRole = Qt::UserRole;

} // namespace

TVWOKeuzeRefTXBetalingForm::TVWOKeuzeRefTXBetalingForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("VWOKeuzeRefTXBetalingForm"));
    setWindowTitle(S("Keuze betalingsreferentie tallix"));
    FMaterialen = FData.CreateClientDataSet(S(cMaterialenProvider), S("CDSMaterialen"));
    FLoopbanen = FData.CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FTebetalen = FData.CreateClientDataSet(S(cTebetalenProvider), S("CDSTebetalen"));
    FTebetalen->SetIDField(S("VTB_ID"));
    // BouwBoom starts a new top node when the reference differs from the previous row's, so rows
    // of one reference must be adjacent. Without this order a reference could appear as several
    // nodes.
    FTebetalen->SetIndexFieldNames(S("VTB_REFERENTIETALLIX"));
    FTebetalen->AddCalcField(S("VTB_TypeBeschrijving"), TFieldType::ftString, cTypeSize);
    FTebetalen->AddCalcField(S("VTB_Details"), TFieldType::ftString, cDetailsSize);
    FTebetalen->AddCalcField(S("VTB_OGM"), TFieldType::ftString, cOGMSize);
    FTebetalen->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };

    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(S("Maak een keuze uit de betalingsreferenties voor deze inschrijving"), this);
    auto* boxLayout = new QVBoxLayout(box);
    FTree = Named<QTreeWidget>(S("TVReferenties"), box);
    FTree->setHeaderHidden(true);
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, Guarded([this] { Kies(); }));
    boxLayout->addWidget(FTree);
    layout->addWidget(box, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { Kies(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

QString TVWOKeuzeRefTXBetalingForm::TypeBeschrijving(int type)
{
    return type == 8 ? S("Korting omwille van plafond") : Betalingsvelden::TebetalenType(type);
}

bool TVWOKeuzeRefTXBetalingForm::Init(TDMQumo& session)
{
    FData.SetConnection(session.GetConnection());
    FRefID = -1;
    // The materials and careers are loaded before the amounts because CalcFields searches them for
    // VTB_Details. Loaded later, the details could stay empty or come from the previous enrolment.
    FMaterialen->RefreshParam(S("VWI_ID"), FVWIID);
    FLoopbanen->RefreshParam(S("VWI_ID"), FVWIID);
    FTebetalen->RefreshParam(S("VWI_ID"), FVWIID);
    BouwBoom();
    // The tree is already built here, so a false result, which parameters of another class also
    // give, still leaves a filled dialog.
    const auto* params = dynamic_cast<const TQumoadminDBParams*>(&session.GetQumoDBParams());
    return params != nullptr && params->DoExportTallix();
}

void TVWOKeuzeRefTXBetalingForm::CalcFields(TDataSet& dataSet)
{
    const int type = dataSet.FieldByName(S("VTB_TYPE"))->AsInteger();
    QString details;
    // Types 0, 3 and 6 take their details from a career; other types go through VTB_SOURCE_FK to a
    // material. A null key or a row that is not found leaves the details empty.
    if (type == 0 || type == 3 || type == 6) {
        const TField* loopbaan = dataSet.FieldByName(S("VTB_VWOLOOPBAAN_FK"));
        if (!loopbaan->IsNull() && FLoopbanen->Active()
            && FLoopbanen->Locate(S("VL_ID"), loopbaan->AsInteger())) {
            details = FLoopbanen->FieldByName(S("VL_VAN"))->AsString() + S(" - ")
                      + FLoopbanen->FieldByName(S("VL_TOT"))->AsString() + S(" in ")
                      + FLoopbanen->FieldByName(S("VWK_CODE"))->AsString()
                      + S("[%1] %2").arg(FLoopbanen->FieldByName(S("VOM_CODE"))->AsString(),
                                         FLoopbanen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
        }
    } else {
        const TField* bron = dataSet.FieldByName(S("VTB_SOURCE_FK"));
        if (!bron->IsNull() && FMaterialen->Active() && FMaterialen->Locate(S("IMD_ID"), bron->AsInteger()))
            details = FMaterialen->FieldByName(S("IMD_OMSCHRIJVING"))->AsString();
    }
    dataSet.FieldByName(S("VTB_Details"))->SetAsString(details.left(cDetailsSize));
    dataSet.FieldByName(S("VTB_TypeBeschrijving"))->SetAsString(TypeBeschrijving(type));
    // A reference of 0 or -1 has no number to format, so VTB_OGM stays empty for it.
    const int referentie = dataSet.FieldByName(S("VTB_REFERENTIETALLIX"))->AsInteger();
    dataSet.FieldByName(S("VTB_OGM"))
        ->SetAsString(referentie > 0 ? Omrekening::MaakOGMNummer(QString::number(referentie)) : QString());
}

void TVWOKeuzeRefTXBetalingForm::BouwBoom()
{
    FTree->clear();
    if (!FTebetalen->Active() || FTebetalen->IsEmpty())
        return;
    QTreeWidgetItem* top = nullptr;
    int vorige = 0;
    FTebetalen->DisableControls();
    for (FTebetalen->First(); !FTebetalen->Eof(); FTebetalen->Next()) {
        const int referentie = FTebetalen->FieldByName(S("VTB_REFERENTIETALLIX"))->AsInteger();
        // -1 and 0 share key 0, so rows with -1, 0, 57 and 57 give two top nodes with two amounts
        // each. The nodes still store the raw value: the first top node carries -1, its second
        // child 0.
        const int sleutel = referentie == -1 ? 0 : referentie;
        // The null test opens a group for the first row even when its key is 0, which is also the
        // start value of vorige.
        if (top == nullptr || sleutel != vorige) {
            top = new QTreeWidgetItem(FTree);
            top->setText(0, sleutel != 0 ? S("Referentie ") + FTebetalen->FieldByName(S("VTB_OGM"))->AsString()
                                         : S("Geen referentie"));
            top->setData(0, cRefRole, referentie);
            vorige = sleutel;
        }
        auto* kind = new QTreeWidgetItem(top);
        kind->setText(0, FTebetalen->FieldByName(S("VTB_TypeBeschrijving"))->AsString() + S(" ")
                             + FTebetalen->FieldByName(S("VTB_Details"))->AsString());
        kind->setData(0, cRefRole, referentie);
    }
    FTebetalen->First();
    FTebetalen->EnableControls();
    FTree->expandAll();
}

void TVWOKeuzeRefTXBetalingForm::Kies()
{
    QTreeWidgetItem* node = FTree->currentItem();
    if (node == nullptr) {
        FRefID = -1;
        return;
    }
    FRefID = node->data(0, cRefRole).toInt();
    accept();
}
