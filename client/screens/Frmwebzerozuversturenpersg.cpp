/*
 * Runs the WebZerozu exchange for a whole school group. Choosing a group loads its folders and
 * fills FScholengemeenschap with the institutions flagged "+"; the overrides that prepare jobs,
 * refresh statuses and look up numbers then work from that list. FSGID is the state they hang on:
 * -1 means no group is chosen and no overview is read. A group must therefore be chosen before
 * jobs are prepared, and the signer read when the screen is shown must be there before the status
 * jobs send it.
 */
#include "Frmwebzerozuversturenpersg.h"

#include "Adminprefs.h"
#include "Zerozuinstellingen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>

namespace {

constexpr auto cSelectSGProvider = "DSPSelectSG";
constexpr auto cInstellingenProvider = "DSPISOverzichtSG";

} // namespace

using namespace Webzerozuversturen;

TWebZerozuVersturenPerSGForm::TWebZerozuVersturenPerSGForm(QWidget* parent)
    : TWebZerozuVersturenBase(parent), FScholengemeenschap(std::make_unique<TZerozuInstellingen>())
{
    SetCaption(S("WebZerozu synchronisatie per scholengemeenschap"));
    FToonInstelling = true;
    FCDSSelectSG = CreateClientDataSet(S(cSelectSGProvider), S("CDSSelectSG"));
    // Runs after each open, because the labels belong to the fields of the opened dataset. SG_ID
    // is hidden but still is the key the lookup hands back.
    FCDSSelectSG->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SG_NUMMER", "Nummer"}, {"SG_NAAMGEBRUIKER", "Scholengemeenschap"}});
        dataSet.HideFields({"SG_ID"});
    };
    FDSSelectSG = CreateDataSource(FCDSSelectSG);
    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));

    auto* keuze = new QHBoxLayout(FPKeuze);
    keuze->setContentsMargins(0, 0, 0, 0);
    FLEScholengemeenschap = Named<TQumoLookupEdit>(S("LEScholengemeenschap"), FPKeuze);
    FLEScholengemeenschap->SetSearchTitle(S("Scholengemeenschap"));
    FLEScholengemeenschap->SetLookupDataSet(FCDSSelectSG, S("SG_ID"), S("SG_NUMMER"));
    auto* caption = new QLabel(S("Scholengemeenschap"), FPKeuze);
    caption->setBuddy(FLEScholengemeenschap->Editor());
    keuze->addWidget(caption);
    keuze->addWidget(FLEScholengemeenschap, 1);
    FLEScholengemeenschap->OnChange = Guarded([this] { LEScholengemeenschapChange(); });
    AWijzigStatus()->setText(S("Wijzig status"));

    // Created: page 0 first, then "Verzenden" through the page handler.
    FSGID = -1;
    FJobIDTZ = 0;
    // Signals are held back so that selecting page 0 runs no handler. The later move from 0 to 1
    // is then a real change; QTabWidget reports nothing when the index stays the same.
    PCData()->blockSignals(true);
    PCData()->setCurrentIndex(0);
    PCData()->blockSignals(false);
    // Set before the page moves, so whatever the move triggers already finds it true. The base
    // constructor is finished by now, so virtual calls made from here reach the overrides of this
    // class.
    FFormCreated = true;
    PCData()->setCurrentIndex(1);
}

// Owns: the sending job's rows on the server.
TWebZerozuVersturenPerSGForm::~TWebZerozuVersturenPerSGForm()
{
    // An exception leaving a destructor would end the program, so a failing clean-up stops here.
    try {
        QumoDBFormDestroy();
    } catch (const std::exception&) { // the jobs are cleaned when the screen closes as well
    }
}

void TWebZerozuVersturenPerSGForm::InitDataModule()
{
    TWebZerozuVersturenBase::InitDataModule();
    FCDSSelectSG->Open();
}

// Without a master browser the lookup goes back to the group list that the constructor gave it,
// with SG_ID as key.
void TWebZerozuVersturenPerSGForm::DoSetMasterBrowser(TDataSource* master)
{
    TWebZerozuVersturenBase::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEScholengemeenschap, master);
    else
        FLEScholengemeenschap->SetLookupDataSet(FCDSSelectSG, S("SG_ID"), S("SG_NUMMER"));
}

void TWebZerozuVersturenPerSGForm::showEvent(QShowEvent* event)
{
    TWebZerozuVersturenBase::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show by the program itself reads the signer again.
    if (event->spontaneous())
        return;
    RunUserAction([this] { GetWebZerozuOndertekenaar(-1); });
    QumoDBFormShow();
}

QString TWebZerozuVersturenPerSGForm::TerugzendingUitleg(bool automatisch) const
{
    return S("Hier ziet u de terugzendingen die klaarstaan om opgehaald te worden. Met de knop HAAL AF onderaan haalt "
             "u de geselecteerde terugzendingsbestanden op. Deze worden opgeslagen op de gekozen locatie (zie fiche "
             "scholengemeenschap). De verdere verwerking gebeurt ")
           + (automatisch ? S("automatisch.") : S("zoals vroeger."));
}

// Three cases: -1 empties the list, a new id reloads everything, and the same id again only resets
// the job. Going from group 12 to 15 reloads; choosing 15 once more does not.
void TWebZerozuVersturenPerSGForm::LEScholengemeenschapChange()
{
    const qint64 id = FLEScholengemeenschap->GetLookupID();
    if (id == -1) {
        FSGID = -1;
        FScholengemeenschap->Clear();
    } else if (int(id) != FSGID) {
        // Emptied before the folders are read, so an exception there leaves no institutions of the
        // previous group behind. FSGID must be set first as well, since GetSGZerozuMap takes the
        // id from it.
        FScholengemeenschap->Clear();
        FSGID = int(id);
        GetSGZerozuMap();
        FCDSInstellingen->Close();
        FCDSInstellingen->ParamByName(S("SG_ID"))->SetValue(FSGID);
        FCDSInstellingen->Open();
        for (FCDSInstellingen->First(); !FCDSInstellingen->Eof(); FCDSInstellingen->Next()) {
            // Institutions without "+" stay out of the list, so they get no jobs and
            // RowInstellingsNr raises an error for them.
            if (FCDSInstellingen->FieldByName(S("IS_ZEROZUSCHOOL"))->AsString() == S("+"))
                FScholengemeenschap->CreateItem(FCDSInstellingen->FieldByName(S("IS_ID"))->AsInteger(),
                                                FCDSInstellingen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString());
        }
        FCDSInstellingen->Close();
        RefreshOverzicht();
    }
    ResetJob();
}

void TWebZerozuVersturenPerSGForm::GetSGZerozuMap()
{
    CDSZerozuMap()->Close();
    // Institution -1 with a real SG_ID asks for the folders of the group instead of those of one
    // institution.
    CDSZerozuMap()->ParamByName(S("IS_ID"))->SetValue(-1);
    CDSZerozuMap()->ParamByName(S("SG_ID"))->SetValue(FSGID);
    CDSZerozuMap()->Open();
    ShowZerozuMappen(S("Kon geen zerozumap bepalen voor scholengemeenschap %d"), FSGID);
}

bool TWebZerozuVersturenPerSGForm::HasChoice() const
{
    return FSGID != -1;
}

int TWebZerozuVersturenPerSGForm::RowISID() const
{
    // The call type picks the dataset, so it must match the page being worked on: 3 reads the
    // current return shipment, while 0 and 6 both read the current row of CDSZending.
    TDataSet* rows = CallType() == 3 ? static_cast<TDataSet*>(CDSTerugZendingen()) : CDSZending();
    return rows->FieldByName(S("IS_ID"))->AsInteger();
}

QString TWebZerozuVersturenPerSGForm::RowInstellingsNr(int rowISID) const
{
    const TZerozuInstelling* item = FScholengemeenschap->FindInstelling(rowISID);
    // A row whose institution is not in the list stops with an error here, before the null item
    // could be used for its number.
    if (!item)
        Qumoutils::RaiseClientError(S("De instelling %d hoort niet bij de Zerozu instellingen van de scholengemeenschap"),
                                    {rowISID});
    return item->InstellingsNR();
}

void TWebZerozuVersturenPerSGForm::PrepareJobs()
{
    // All calls share FJobID, which must be taken beforehand. Three institutions give three
    // PrepareJob calls under one id; an empty list prepares nothing.
    for (int i = 0; i < FScholengemeenschap->Count(); ++i) {
        const TZerozuInstelling* item = FScholengemeenschap->GetInstelling(i);
        PrepareJob(JobWebZerozuZendingen, FJobID,
                   CreateJobData(JobArgs455(item->ISID(), item->InstellingsNR(), FCallType, -1, QString(), QString(),
                                            -1, false, false)));
    }
}

void TWebZerozuVersturenPerSGForm::RunStatusJobs()
{
    for (int i = 0; i < FScholengemeenschap->Count(); ++i)
        ExecuteJob(JobWebZerozuScheduler, FJobIDRP,
                   CreateJobData({FScholengemeenschap->GetInstelling(i)->ISID(), FOndertekenaarRRnr,
                                  FOndertekenaarNaam}));
}

void TWebZerozuVersturenPerSGForm::RefreshOverzicht()
{
    // The institution is passed as -1 because the group id selects the rows. Without this test
    // both ids would be -1.
    if (FSGID != -1)
        OphalenOverzicht(-1, FSGID);
}
