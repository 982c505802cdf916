/*
 * Shows a list of notifications in a grid, with a second page for the details of the current one.
 * SetParams stores the scope, passes it as parameters and reopens the dataset; its events then
 * compute the readable columns, lay out the grid and keep the viewer in step. The filter setters
 * just store criteria in the frame, which the record filter reads, so an open list needs
 * ApplyFilter after them. Both the scan for unsent notifications and the deletion work on that
 * same dataset, and so on its current row.
 */
#include "Frapersonalog.h"

#include "Frapersonameldingviewer.h"
#include "db/Db.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Screenconnection.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cProvider = "DSPPersonaMelding";
// Bit 1 of PEM_FLAGS: the fiche was offered for digital signing.
constexpr int cDigiSignVlag = 2;
// Must match the order of the addTab calls in the constructor: the list is page 0, the details
// page 1.
constexpr int cDetailsPage = 1;

// The method words of the notifications that have a request per method.
QString MethodWoord(int method)
{
    // An unknown method gives an empty string, on which the caller leaves the description without
    // a word in front.
    switch (method) {
    case 0:
        return QStringLiteral("Melden");
    case 1:
        return QStringLiteral("Wijzigen");
    case 2:
        return QStringLiteral("Ophalen");
    case 3:
        return QStringLiteral("Verwijderen");
    default:
        return QString();
    }
}

} // namespace

// The connection comes from the parent here, as the frame itself is still being built; SetParams
// looks it up again from the frame before opening.
TPersonaLogFrame::TPersonaLogFrame(QWidget* parent)
    : QWidget(parent)
    , FCDSMeldingen(std::make_unique<TQumoClientDataSet>(S(cProvider), Screenconnection::Of(parent)))
    , FDSMeldingen(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("TPersonaLogFrame"));
    TQumoClientDataSet* cds = FCDSMeldingen.get();
    cds->SetName(QStringLiteral("CDSMeldingen"));
    cds->SetIDField(QStringLiteral("PEM_ID"));
    cds->Sort(QStringLiteral("PEM_AANGEMAAKTOP DESC;PEM_VERZONDENOP DESC"));
    cds->AddCalcField(QStringLiteral("Status"), TFieldType::ftString, 30);
    cds->AddCalcField(QStringLiteral("MeldingType"), TFieldType::ftString, 40);
    cds->AddCalcField(QStringLiteral("Omgeving"), TFieldType::ftString, 10);
    // Calculated from PEM_FLAGS, in spite of its prefix that looks like a database column.
    cds->AddCalcField(QStringLiteral("PEM_DIGISIGN"), TFieldType::ftBoolean);
    cds->OnCalcFields = [this](TDataSet& ds) { CDSMeldingenCalcFields(ds); };
    cds->OnFilterRecord = [this](TDataSet& ds, bool& accept) { CDSMeldingenFilterRecord(ds, accept); };
    cds->AfterOpen = [this](TDataSet&) { CDSMeldingenAfterOpen(); };
    cds->AfterScroll = [this](TDataSet&) { ShowDetails(); };
    cds->AfterClose = [this](TDataSet&) { ShowDetails(); };
    cds->AfterDelete = [this](TDataSet&) {
        if (AfterDeleteMelding)
            AfterDeleteMelding(*this);
    };
    FDSMeldingen->SetDataSet(cds);

    FPCLog = Named<QTabWidget>(QStringLiteral("PCLog"), this);
    FGRMeldingen = Named<TQumoDBgrid>(QStringLiteral("GRMeldingen"), FPCLog);
    FGRMeldingen->SetDataSource(FDSMeldingen.get());
    // The status as an icon in front: waiting or sending, processed, an
    // error of either side, lapsed.
    FGRMeldingen->Model().OnGetCellDecoration = [this](const TGridRow& row, const TField& field) -> QVariant {
        // The grid asks this for each cell, so columns other than Status are turned away first.
        // The icon follows the raw number in PEM_STATUS, not the text shown, and so doesn't depend
        // on the wording.
        if (field.FieldName().compare(QLatin1String("Status"), Qt::CaseInsensitive) != 0)
            return {};
        const QVariant status = row.Value(QStringLiteral("PEM_STATUS"));
        // Without this check a null would convert to 0 and show the arrow of a waiting
        // notification.
        if (status.isNull())
            return {};
        switch (status.toInt()) {
        case 0:
        case 1:
            return style()->standardIcon(QStyle::SP_ArrowUp);
        case 2:
            return style()->standardIcon(QStyle::SP_DialogApplyButton);
        case 3:
        case 4:
        case 5:
            return style()->standardIcon(QStyle::SP_MessageBoxCritical);
        case 6:
            return style()->standardIcon(QStyle::SP_DialogCancelButton);
        default:
            return {};
        }
    };
    FPCLog->addTab(FGRMeldingen, QStringLiteral("Overzicht"));
    FfraDetails = Named<TPersonaMeldingViewerFrame>(QStringLiteral("fraDetails"), FPCLog);
    FPCLog->addTab(FfraDetails, QStringLiteral("Details"));
    // The viewer is loaded only while its page is in front, so turning to that page has to trigger
    // the load.
    connect(FPCLog, &QTabWidget::currentChanged, this, [this] { ShowDetails(); });

    auto* remove = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), FGRMeldingen);
    // Limits the key to the moment the grid itself has the focus, so that Ctrl+Del in a text on
    // the details page can't delete a notification.
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { TQumoForm::RunUserAction([this] { DeleteMelding(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPCLog);
}

TPersonaLogFrame::~TPersonaLogFrame() = default;

void TPersonaLogFrame::SetParams(int aPSID, TPersonaStatusVoor aStatusVoor, bool aForceRefresh, int aStatusVoorID)
{
    const int groepType = int(aStatusVoor);
    // Spares a reload when the screen repeats the same call: a second SetParams with equal values
    // and no force returns here. A closed list is opened even if the values are unchanged.
    if (!aForceRefresh && FCDSMeldingen->Active() && aPSID == FPSID && groepType == FGroepType
        && aStatusVoorID == FGroepID)
        return;
    FPSID = aPSID;
    FGroepType = groepType;
    FGroepID = aStatusVoorID;
    FCDSMeldingen->Close();
    // The frame may have been placed on a screen since it was constructed. If no connection is
    // found, the earlier one stays in use.
    if (const auto connection = Screenconnection::Of(this))
        FCDSMeldingen->SetConnection(connection);
    FCDSMeldingen->ParamByName(QStringLiteral("PS_ID"))->SetValue(aPSID);
    FCDSMeldingen->ParamByName(QStringLiteral("GROEPTYPE"))->SetValue(groepType);
    FCDSMeldingen->ParamByName(QStringLiteral("GROEPID"))->SetValue(aStatusVoorID);
    FCDSMeldingen->Open();
}

void TPersonaLogFrame::Refresh()
{
    // Keeps the parameters of the last SetParams; the layout and the viewer are redone through the
    // open and close events.
    FCDSMeldingen->Close();
    FCDSMeldingen->Open();
}

void TPersonaLogFrame::CDSMeldingenAfterOpen()
{
    TQumoClientDataSet* cds = FCDSMeldingen.get();
    cds->SetDisplayLabels({{"PEM_ID", "ID"},
                           {"PEM_AANGEMAAKTOP", "Aangemaakt op"},
                           {"AANGEMAAKTDOOR", "Aangemaakt door"},
                           {"PEM_STATUS", "Status melding"},
                           {"VERZONDERDOOR", "Verzonden door"},
                           {"PEM_VERZONDENOP", "Verzonden op"},
                           {"PEM_BEGINDATUM", "Begindatum"},
                           {"IS_CODE", "Instelling"},
                           {"PEM_TYPEMELDING", "Type melding"},
                           {"Status", "Status omschrijving"},
                           {"MeldingType", "Type melding"},
                           {"Omgeving", "Omgeving"},
                           {"PEM_DIGISIGN", "DigiSign"}});
    // FindField may return null, so a column absent from the data is passed over.
    for (const auto& [name, width] : {std::pair<const char*, int>{"Status", 18}, {"MeldingType", 30},
                                      {"PEM_AANGEMAAKTOP", 16}, {"PEM_VERZONDENOP", 16}, {"IS_CODE", 8},
                                      {"PEM_DIGISIGN", 8}})
        if (TField* field = cds->FindField(S(name)))
            field->SetDisplayWidth(width);
    // Shows "Ja" for true and leaves false blank, so the signed ones stand out in the column.
    cds->FieldByName(QStringLiteral("PEM_DIGISIGN"))->OnGetText = [](TField& field, QString& text, bool) {
        text = field.AsBoolean() ? QStringLiteral("Ja") : QString();
    };
    // Hidden, but still needed in the data: the icon, the scan and the deletion read PEM_STATUS,
    // the filter reads PID_TYPE and PID_DATA_FK, and the calculated fields read the type, method,
    // environment and flags.
    cds->HideFields({"PEM_AANGEMAAKTDOOR_FK", "PEM_INSTELLING_FK", "PEM_STATUS", "PEM_VERZONDENDOOR_FK",
                     "PEM_FLAGS", "PEM_OMGEVING", "PEM_TYPEMELDING", "PEM_HANDTEKENINGVAN_FK", "PID_TYPE",
                     "PID_DATA_FK", "PEM_METHOD"});
    // The grid's order: status, type, made, sent, signing, begin date,
    // institution, environment, id.
    int position = 0;
    // The place in this list is the column position: Status goes to 0, MeldingType to 1 and
    // PEM_ID, the last, to 10.
    for (const char* name : {"Status", "MeldingType", "PEM_AANGEMAAKTOP", "AANGEMAAKTDOOR", "PEM_VERZONDENOP",
                             "VERZONDERDOOR", "PEM_DIGISIGN", "PEM_BEGINDATUM", "IS_CODE", "Omgeving", "PEM_ID"})
        FGRMeldingen->MoveColumn(S(name), position++);
    // The current cell moves to the first column as shown, so the list
    // opens at its left edge.
    const QModelIndex current = FGRMeldingen->currentIndex();
    // Columns were moved above, so the column shown first can have another logical index; the
    // header translates shown position 0 into it.
    if (current.isValid())
        FGRMeldingen->setCurrentIndex(current.siblingAtColumn(FGRMeldingen->horizontalHeader()->logicalIndex(0)));
    FGRMeldingen->horizontalScrollBar()->setValue(0);
    if ((FIdTypeFilterActive && !FFilterIDTypes.isEmpty()) || (FFIlterDataFkActive && FFilterDataFk > 0))
        cds->SetFiltered(true);
    ShowDetails();
}

void TPersonaLogFrame::CDSMeldingenCalcFields(TDataSet& dataSet)
{
    const int status = dataSet.FieldByName(QStringLiteral("PEM_STATUS"))->AsInteger();
    // The number is checked against the enum before it is used as an index; a value outside it
    // gives an empty text.
    dataSet.FieldByName(QStringLiteral("Status"))
        ->SetAsString(status >= 0 && status < PersonaTypes::EnumCount<TPersonaMeldingStatus>
                          ? PersonaTypes::cPersonaMeldingStatus[TPersonaMeldingStatus(status)].toString()
                          : QString());
    const int type = dataSet.FieldByName(QStringLiteral("PEM_TYPEMELDING"))->AsInteger();
    QString melding;
    if (type >= 0 && type < PersonaTypes::EnumCount<TPersonaMeldingTypes>) {
        const auto soort = TPersonaMeldingTypes(type);
        melding = PersonaTypes::cPersonaMeldingTypes[soort].Omschrijving.toString();
        // For these types one description serves several requests, so the method word goes in
        // front: PEM_METHOD 1 gives "Wijzigen" followed by the description.
        if (PersonaTypes::MethodMeldingen.contains(soort)) {
            const QString woord = MethodWoord(dataSet.FieldByName(QStringLiteral("PEM_METHOD"))->AsInteger());
            if (!woord.isEmpty())
                melding = woord + QLatin1Char(' ') + melding;
        }
    }
    dataSet.FieldByName(QStringLiteral("MeldingType"))->SetAsString(melding);
    const int omgeving = dataSet.FieldByName(QStringLiteral("PEM_OMGEVING"))->AsInteger();
    dataSet.FieldByName(QStringLiteral("Omgeving"))
        ->SetAsString(omgeving >= 0 && omgeving < PersonaTypes::EnumCount<TEnvironment>
                          ? PersonaTypes::cPersonaEnvironments[TEnvironment(omgeving)].Code.toString()
                          : QString());
    // Tests one bit and ignores the others: flags 6 & 2 is 2, so true; flags 5 & 2 is 0, so false.
    dataSet.FieldByName(QStringLiteral("PEM_DIGISIGN"))
        ->SetAsBoolean((dataSet.FieldByName(QStringLiteral("PEM_FLAGS"))->AsInteger() & cDigiSignVlag) != 0);
}

void TPersonaLogFrame::CDSMeldingenFilterRecord(TDataSet& dataSet, bool& accept)
{
    // A filter that is off lets each record through, and a record must pass both. With a kind
    // filter on, a type number outside the enum is rejected before the cast. With key 25 set, a
    // record of the right kind but with key 26 is dropped.
    const int type = dataSet.FieldByName(QStringLiteral("PID_TYPE"))->AsInteger();
    const bool typeOk = !FIdTypeFilterActive
                        || (type >= 0 && type < PersonaTypes::EnumCount<TPersonaIDType>
                            && FFilterIDTypes.contains(TPersonaIDType(type)));
    const bool keyOk =
        !FFIlterDataFkActive || dataSet.FieldByName(QStringLiteral("PID_DATA_FK"))->AsLargeInt() == FFilterDataFk;
    accept = typeOk && keyOk;
}

void TPersonaLogFrame::SetIDTypes(const TPersonaIDTypes& value)
{
    if (value.Mask() == FFilterIDTypes.Mask())
        return;
    FFilterIDTypes = value;
    FIdTypeFilterActive = true;
}

void TPersonaLogFrame::ClearMeldingTypeFilter()
{
    // Lowers the flag and leaves the stored kinds alone; an open list is filtered anew by
    // ApplyFilter.
    FIdTypeFilterActive = false;
}

void TPersonaLogFrame::SetFilterDataFK(qint64 value)
{
    if (value == FFilterDataFk)
        return;
    FFilterDataFk = value;
    // The sign carries the switch: 25 turns the key filter on, -1 turns it off again. The starting
    // value is -1 with the filter off, so the two agree from the beginning.
    FFIlterDataFkActive = value >= 0;
}

void TPersonaLogFrame::ApplyFilter()
{
    if (!FCDSMeldingen->Active())
        return;
    // The criteria live in this frame, where the dataset can't see them change; switching off and
    // on makes it judge the records again. With both filters off the record filter accepts
    // everything.
    FCDSMeldingen->SetFiltered(false);
    FCDSMeldingen->SetFiltered(true);
}

bool TPersonaLogFrame::GetHasToSend()
{
    TQumoClientDataSet* cds = FCDSMeldingen.get();
    if (!cds->Active())
        return false;
    // The scan moves the current record, so the place is remembered and the controls are detached
    // meanwhile.
    const TBookmark bookmark = cds->GetBookmark();
    bool found = false;
    cds->DisableControls();
    try {
        // Stops at the first notification with status 0. While the list is filtered, the answer
        // concerns the filtered records.
        for (cds->First(); !cds->Eof() && !found; cds->Next())
            found = cds->FieldByName(QStringLiteral("PEM_STATUS"))->AsInteger() == 0;
    } catch (...) {
        // Same restoring as on the normal path: without it an error would leave the grid detached
        // and the list on another row. The position goes back before the controls are attached
        // again.
        cds->GotoBookmark(bookmark);
        cds->EnableControls();
        throw;
    }
    cds->GotoBookmark(bookmark);
    cds->EnableControls();
    return found;
}

bool TPersonaLogFrame::DeleteMelding()
{
    TQumoClientDataSet* cds = FCDSMeldingen.get();
    if (!cds->Active() || cds->IsEmpty())
        return false;
    // Checked before the question, so the user isn't asked to confirm something that is then
    // refused. A refusal raises an error, whereas an empty list or the answer no returns false.
    const auto status = TPersonaMeldingStatus(cds->FieldByName(QStringLiteral("PEM_STATUS"))->AsInteger());
    if (!PersonaTypes::PersonaCanDeleteStatus.contains(status))
        Qumoutils::RaiseClientError(QStringLiteral("Een verwerkte of vervallen melding kan niet verwijderd worden."));
    if (Qumodlg::MessageDlg(QStringLiteral("Wil je dit record verwijderen?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return false;
    // Fires AfterDelete, and through it AfterDeleteMelding, before this method returns true.
    cds->Delete();
    return true;
}

void TPersonaLogFrame::ShowDetails()
{
    // The dataset events are connected in the constructor before the viewer is created, so a call
    // can come while this is still null.
    if (!FfraDetails)
        return;
    const bool details = FPCLog && FPCLog->currentIndex() == cDetailsPage;
    // The viewer gets an ID only while its page is in front, so scrolling through the list doesn't
    // load details nobody sees. In the other cases, such as a closed or empty list, it gets 0 and
    // keeps no earlier notification's ID.
    if (details && FCDSMeldingen->Active() && !FCDSMeldingen->IsEmpty())
        FfraDetails->SetPemID(FCDSMeldingen->FieldByName(QStringLiteral("PEM_ID"))->AsInteger());
    else
        FfraDetails->SetPemID(0);
}
