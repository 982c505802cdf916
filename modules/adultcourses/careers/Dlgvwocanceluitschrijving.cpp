/*
 * Shows the amounts of one enrolment, lets the user tick those to charge again, and runs the
 * server job that undoes the withdrawal. Three data sets share the enrolment parameter VWI_ID; the
 * career lines and materials serve to describe the amounts in the grid. InitDataModule has to come
 * before SetVWIID, which searches the parameters fetched there, and showing the dialog loads the
 * rows. VerwerkenClick sends the career ids and ticked amounts, and closes the dialog unless an
 * error is raised.
 */
#include "Dlgvwocanceluitschrijving.h"

#include "Betalingsvelden.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Sysutils;

namespace {

constexpr int cJobUitschrijvingTenietDoen = 369;

QString KorteDatum(const QDate& datum)
{
    return datum.isValid() ? DateToStr(QDateToDateTime(datum)) : QString();
}

// Goes through TIDList so that the career ids reach the job in the same text form as the ticked
// amounts.
QString IdTekst(const QList<int>& ids)
{
    TIDList lijst;
    for (int id : ids)
        lijst.Add(id);
    return lijst.GetAsString();
}

} // namespace

TVWOCancelUitschrijvingForm::TVWOCancelUitschrijvingForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TVWOCancelUitschrijvingForm"));
    setWindowTitle(S("Uitschrijving teniet doen"));

    FLoopbanen = FData.CreateClientDataSet(S("DSPSelectVWOLoopbaanPerVWOInschrijving"), S("CDSLoopbanen"));
    FMaterialen = FData.CreateClientDataSet(S("DSPSelectVWOInschrijvingsMateriaal"), S("CDSMaterialen"));
    FBedragen = FData.CreateClientDataSet(S("DSPSelectVWOTeBetalenCancelUitschrijving"), S("CDSBedragen"));
    FBedragen->SetAutoCommit(false);
    FBedragen->SetIDField(S("VTB_ID"));
    FBedragen->SetCheckField(S("VTB_SELECTED"));
    FBedragen->AddCalcField(S("VTB_TypeBeschrijving"), TFieldType::ftString, 50);
    FBedragen->AddCalcField(S("VTB_Details"), TFieldType::ftString, 250);
    FBedragen->OnCalcFields = [this](TDataSet& d) {
        const int type = d.FieldByName(S("VTB_TYPE"))->AsInteger();
        d.FieldByName(S("VTB_TypeBeschrijving"))->SetAsString(TypeBeschrijving(type));
        QString details;
        // These types are described by their career line, with period, class and module; the other
        // types by the material that VTB_SOURCE_FK points to. When the line is not found, the
        // details stay empty.
        if (type == 0 || type == 2 || type == 3 || type == 5 || type == 6) {
            const int loopbaan = d.FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger();
            if (FLoopbanen->Active() && FLoopbanen->Locate(S("VL_ID"), loopbaan))
                details = KorteDatum(FLoopbanen->FieldByName(S("VL_VAN"))->AsDate()) + S(" - ")
                          + KorteDatum(FLoopbanen->FieldByName(S("VL_TOT"))->AsDate()) + S(" in ")
                          + FLoopbanen->FieldByName(S("VWK_CODE"))->AsString() + S(" : ")
                          + Format(S("[%s] %s"), {FLoopbanen->FieldByName(S("VOM_CODE"))->AsString(),
                                                  FLoopbanen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString()});
        } else if (FMaterialen->Active()) {
            details = FMaterialen->Lookup(S("IMD_ID"), d.FieldByName(S("VTB_SOURCE_FK"))->AsInteger(),
                                          S("IMD_OMSCHRIJVING"))
                          .toString();
        }
        // Cut to the 250 characters the calculated field was declared with.
        d.FieldByName(S("VTB_Details"))->SetAsString(details.left(250));
    };
    FBedragen->AfterOpen = [this](TDataSet& d) {
        d.ShowOnlyFields({{"VTB_BEDRAG", "Bedrag"},
                          {"VTB_TypeBeschrijving", "Type"},
                          {"VTB_BETAALDOP", "Betaald op"},
                          {"VTB_Details", "Details"}});
        UpdateVerwerken();
    };
    // Closing the amounts, as SetVWIID does for data sets with its parameter, switches the process
    // button off until they are open again.
    FBedragen->AfterClose = [this](TDataSet&) { UpdateVerwerken(); };

    auto* layout = new QVBoxLayout(this);
    auto* kop = Named<QLabel>(S("LSelecteer"),
                              S("  &Selecteer de bedragen die opnieuw moet aangerekend worden"), this);
    layout->addWidget(kop);
    FGrid = Named<TQumoDBgrid>(S("GBedragen"), this);
    FGrid->SetDataSource(FData.CreateDataSource(FBedragen));
    FGrid->SetCheckField(S("VTB_SELECTED"));
    kop->setBuddy(FGrid);
    layout->addWidget(FGrid, 1);
    AddCancelButton();
    FVerwerken = AddButton(S("Ve&rwerken"), S("BVerwerken"), [this] { VerwerkenClick(); });
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateVerwerken();
}

QString TVWOCancelUitschrijvingForm::TypeBeschrijving(int type)
{
    // Types 0 to 6 only.
    return type <= 6 ? Betalingsvelden::TebetalenType(type) : QString();
}

void TVWOCancelUitschrijvingForm::SetLoopbanen(const TIDList& ids)
{
    FLoopbaanIDs = ids.IDs();
}

void TVWOCancelUitschrijvingForm::InitDataModule(TDMQumo& session)
{
    FSession = &session;
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
    FBedragen->Close();
    FBedragen->Open();
}

void TVWOCancelUitschrijvingForm::SetAantal(int aantal)
{
    setWindowTitle(Format(S("Uitschrijving teniet doen van %d %s"), {aantal, aantal == 1 ? S("loopbaan") : S("loopbanen")}));
}

// Closes each data set that has the parameter, so no rows of the previous enrolment remain;
// opening them again is left to Open.
void TVWOCancelUitschrijvingForm::SetVWIID(int vwiID)
{
    FVWIID = vwiID;
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets()) {
        TParams& params = dataSet->Params();
        for (int i = 0; i < params.Count(); ++i) {
            TParam* param = params.Items(i);
            if (param->Name().compare(S("VWI_ID"), Qt::CaseInsensitive) != 0)
                continue;
            dataSet->Close();
            param->SetValue(vwiID);
        }
    }
}

void TVWOCancelUitschrijvingForm::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. Reloading then would throw away the ticks.
    if (!event->spontaneous())
        RunUserAction([this] { Open(); });
    TQumoDlg::showEvent(event);
}

// Materials and career lines open before the amounts, because the calculated fields of the amounts
// look things up in both.
void TVWOCancelUitschrijvingForm::Open()
{
    FMaterialen->Close();
    FMaterialen->Open();
    FLoopbanen->Close();
    FLoopbanen->Open();
    FBedragen->Close();
    FBedragen->Open();
    FGrid->SetColumnOrder({S("VTB_BEDRAG"), S("VTB_TypeBeschrijving"), S("VTB_BETAALDOP"), S("VTB_Details")});
    if (FVanuitLoopbaan && !FLoopbaanIDs.isEmpty()) {
        // From the career screen the amounts are narrowed to the first career id, while
        // VerwerkenClick still sends the whole id list.
        FBedragen->SetFilter(Format(S("VTB_VWOLOOPBAAN_FK=%d"), {FLoopbaanIDs.first()}));
        FBedragen->SetFiltered(true);
    }
}

void TVWOCancelUitschrijvingForm::UpdateVerwerken()
{
    // The data set handlers are set before the button is made, hence the null test.
    if (FVerwerken != nullptr)
        FVerwerken->setEnabled(FBedragen->Active());
}

void TVWOCancelUitschrijvingForm::VerwerkenClick()
{
    if (FSession == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: deze dialoog heeft een sessie nodig."));
    TIDList bedragen;
    FBedragen->GetChecked(bedragen, S("VTB_ID"));
    // The job's values are positional: career ids, amount ids, enrolment, export reference. With
    // nothing ticked the second is an empty list.
    const QString resultaat = Serverjobs::ExecuteJob(
        *FSession->GetConnection(), cJobUitschrijvingTenietDoen, -1,
        Serverjobs::CreateJobData({IdTekst(FLoopbaanIDs), bedragen.GetAsString(), FVWIID, FExportReferentie}));
    // The first letter of the answer tells the outcome and the rest is the message. "E" raises, so
    // accept() is not reached and the dialog stays open; "W" warns and still accepts.
    if (resultaat.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        Qumoutils::RaiseServerError(resultaat.mid(1));
    if (resultaat.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        Qumodlg::MessageDlg(resultaat.mid(1), mtWarning, {mbOK});
    accept();
}
