/*
 * Queues web service calls as rows in a dataset. One of the initDatamodule overloads has to run
 * first: it gives the four datasets their connection and opens the one that rows are appended to.
 * An insert then looks up, in order, the id of the data record (unless the caller passes it), the
 * key of the contact role and the staff member holding that role, and only then starts the row. A
 * lookup that finds nothing raises a client error, so no row has been started by then.
 */
#include "Dmmakewebservicecall.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cCallProvider = "DSPWebservicecallFiche";
// The institution's code table of contact roles, as the institution
// parameter datasets read it.
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cContactProvider = "DSPSelectDiscimusCP";
constexpr auto cIDIDProvider = "DSPSelectKBIIDID";

} // namespace

TMakeWebservicecallDatamodule::TMakeWebservicecallDatamodule(QObject* owner)
    : QObject(owner)
    , FWebserviceCall(std::make_unique<TQumoClientDataSet>(S(cCallProvider)))
    , FDiscimusCP(std::make_unique<TQumoClientDataSet>(S(cISParamProvider)))
    , FDiscPersoneelFK(std::make_unique<TQumoClientDataSet>(S(cContactProvider)))
    , FGetIDID(std::make_unique<TQumoClientDataSet>(S(cIDIDProvider)))
{
    FWebserviceCall->SetIDField(S("WC_ID"));
    FWebserviceCall->SetChangedByField(S("WC_VERANDERDDOOR"));
    FWebserviceCall->SetChangedOnField(S("WC_VERANDERDOP"));
    // InsertWebserviceCall takes P_ID from the current row without looking at its code, so this
    // filter is what ties the lookup to the one contact role.
    FDiscimusCP->SetFilter(S("(P_CODE='CDISC')"));
    FDiscimusCP->SetFiltered(true);
}

TMakeWebservicecallDatamodule::~TMakeWebservicecallDatamodule() = default;

void TMakeWebservicecallDatamodule::BindAll(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    // Closing comes before the change of connection, so a second initDatamodule can move all four
    // datasets. The three lookups stay closed until an insert has set their parameters.
    for (TQumoClientDataSet* dataSet : {FWebserviceCall.get(), FDiscimusCP.get(), FDiscPersoneelFK.get(), FGetIDID.get()}) {
        dataSet->Close();
        dataSet->SetConnection(connection);
    }
    // Append needs an open dataset, so this one is opened now, with a fixed parameter value.
    FWebserviceCall->ParamByName(S("WC_ID"))->SetAsLargeInt(1);
    FWebserviceCall->Open();
}

void TMakeWebservicecallDatamodule::initDatamodule(TDMQumo* dataModule, TField* ISIDField, TField* SCIDField)
{
    // The fields are kept as bare pointers and read at each insert, so they must live as long as
    // the module is used.
    FIS_ID = ISIDField;
    FSC_ID = SCIDField;
    FDM = dataModule;
    FConn = nullptr;
    BindAll(dataModule ? dataModule->GetConnection() : nullptr);
}

void TMakeWebservicecallDatamodule::initDatamodule(std::shared_ptr<TCustomQumoConnection> connection, int ISID, int SCID)
{
    // InstellingID and SchoolID prefer a field over the fixed number, so fields left from an
    // earlier binding would override ISID and SCID.
    FIS_ID = nullptr;
    FSC_ID = nullptr;
    FDM = nullptr;
    FISID = ISID;
    FSCID = SCID;
    FConn = std::move(connection);
    BindAll(FConn);
}

int TMakeWebservicecallDatamodule::InstellingID() const
{
    return FIS_ID ? FIS_ID->AsInteger() : FISID;
}

int TMakeWebservicecallDatamodule::SchoolID() const
{
    return FSC_ID ? FSC_ID->AsInteger() : FSCID;
}

void TMakeWebservicecallDatamodule::InsertWebserviceCall(int iCalltype, int iDiscimusIDType, int SchoolID,
                                                         qint64 IDDATAFK, int OPties)
{
    FGetIDID->Close();
    // The SchoolID argument serves only this lookup; WC_SCHOOL_FK is filled from the SchoolID
    // method, which the argument hides in this body.
    FGetIDID->ParamByName(S("ID_SCHOOL_FK"))->SetAsInteger(SchoolID);
    FGetIDID->ParamByName(S("ID_TYPE"))->SetAsInteger(iDiscimusIDType);
    FGetIDID->ParamByName(S("ID_DATA_FK"))->SetAsLargeInt(IDDATAFK);
    FGetIDID->Open();
    TField* idid = FGetIDID->FieldByName(S("ID_ID"));
    if (FGetIDID->IsEmpty() || idid->IsNull())
        Qumoutils::RaiseClientError(S("Er werd nog geen discimusID record gevonden voor dit record"));
    InsertWebserviceCall(iCalltype, idid->AsLargeInt(), OPties);
}

void TMakeWebservicecallDatamodule::InsertWebserviceCall(int iType, qint64 IDID, int Opties)
{
    const int instelling = InstellingID();
    const int school = SchoolID();

    FDiscimusCP->Close();
    FDiscimusCP->ParamByName(S("P_TYPE"))->SetAsString(S("TPCP"));
    FDiscimusCP->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    FDiscimusCP->Open();
    if (FDiscimusCP->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen discimus contactpersoon gevonden"));

    FDiscPersoneelFK->Close();
    FDiscPersoneelFK->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    // The key found by the first lookup selects the staff rows of the second, which fixes their
    // order.
    FDiscPersoneelFK->ParamByName(S("IC_TYPE_FKP"))->SetAsInteger(FDiscimusCP->FieldByName(S("P_ID"))->AsInteger());
    FDiscPersoneelFK->Open();
    if (FDiscPersoneelFK->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen personeelslid gevonden voor discimus contactpersoon"));
    FDiscPersoneelFK->First();
    const int personeel = FDiscPersoneelFK->FieldByName(S("IC_PERSONEEL_FK"))->AsInteger();

    const QDateTime now = OnGetNow ? OnGetNow() : QDateTime::currentDateTime();
    const int user = FDM ? FDM->GetUserID() : 0;
    FWebserviceCall->Append();
    try {
        FWebserviceCall->FieldByName(S("WC_CALLFOUTCODE"))->SetAsString(S("X"));
        FWebserviceCall->FieldByName(S("WC_CALLSTATUS"))->SetAsString(S("X"));
        FWebserviceCall->FieldByName(S("WC_CALLTYPE"))->SetAsInteger(iType);
        FWebserviceCall->FieldByName(S("WC_DISCIMUSID_FK"))->SetAsLargeInt(IDID);
        FWebserviceCall->FieldByName(S("WC_PERSONEEL_FK"))->SetAsInteger(personeel);
        FWebserviceCall->FieldByName(S("WC_SCHOOL_FK"))->SetAsInteger(school);
        FWebserviceCall->FieldByName(S("WC_AANMAAKDOOR"))->SetAsInteger(user);
        // Only the day is kept: 5 March 2024 14:30 is stored as 5 March 2024 00:00.
        FWebserviceCall->FieldByName(S("WC_AANMAAKOP"))->SetValue(QDateTime(now.date(), QTime(0, 0)));
        FWebserviceCall->FieldByName(S("WC_FLAGS"))->SetAsInteger(Opties);
        FWebserviceCall->Post();
    } catch (...) {
        // Nothing half-made stays behind in the dataset.
        if (FWebserviceCall->State() == dsInsert)
            FWebserviceCall->Cancel();
        throw;
    }
}
