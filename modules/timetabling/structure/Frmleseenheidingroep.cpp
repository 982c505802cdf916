/*
 * Guides the user through a server job in two steps, with one button that first prepares and then
 * creates. An open class list is the sign that a job is prepared, and FJobID holds the id under
 * which its data stands on the server. Choosing another institution or school year, cancelling,
 * finishing or closing the screen cleans up that job. The buttons follow from the open state, the
 * rows and the three choices, and are worked out again after each change.
 */
#include "Frmleseenheidingroep.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int cJobKlasSelectie = 14;
constexpr int cJobLeseenhedenInGroep = 112;
constexpr int cRecordType = 0;
constexpr auto cVoorbereiden = "Voorberei&den";
constexpr auto cAanmaken = "&Aanmaken";

} // namespace

TLesEenheidInGroepForm::TLesEenheidInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Hulpschermen Leseenheden in groep"));
    SetTabCaption(S("Leseenheden in groep"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TISHulpschermenForm"));

    CDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    CDSSchooljaren->Sort(S("SJ_CODE"));
    CDSPartities = CreateClientDataSet(S("DSPSelectKlasPartitie"), S("CDSPartities"));
    CDSKlasSelector = CreateClientDataSet(S("DSPKlasSelector"), S("CDSKlasSelector"));
    CDSKlasSelector->SetIDField(S("J_ID"));
    CDSKlasSelector->Sort(S("J_SHORTTEXT1"));
    // Opening and closing the list both end in UpdateControls, so the buttons follow whichever
    // method did it.
    CDSKlasSelector->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"J_BOOLEAN1", "Geselecteerd"}, {"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2"});
        UpdateControls();
    };
    CDSKlasSelector->AfterClose = [this](TDataSet&) { UpdateControls(); };
    DSKlasSelector = CreateDataSource(CDSKlasSelector);
    SetMainDataSource(DSKlasSelector);
    Screenrights::NoInsertOrDelete(*this);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    // The institution edit has no list yet; DoSetMasterBrowser supplies it from the master's own
    // data set.
    LUInstelling = new TQumoLookupEdit(this);
    LUInstelling->setObjectName(S("LUInstelling"));
    LUInstelling->OnChange = [this] { InstellingGekozen(); };
    form->addRow(S("&Instelling"), LUInstelling);
    LUSchooljaar = Schermdelen::Keuze(this, "LUSchooljaar", CDSSchooljaren, "SJ_ID", "SJ_CODE");
    LUSchooljaar->OnChange = [this] { SchooljaarGekozen(); };
    form->addRow(S("&Schooljaar"), LUSchooljaar);
    LUPartitie = Schermdelen::Keuze(this, "LUPartitie", CDSPartities, "KR_ID", "KR_CODE");
    LUPartitie->OnChange = [this] { UpdateControls(); };
    form->addRow(S("&Partitie"), LUPartitie);
    layout->addLayout(form);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [&](const char* naam, const char* caption, std::function<void()> actie) {
        auto* button = Named<QPushButton>(S(naam), S(caption), this);
        connect(button, &QPushButton::clicked, this, Guarded(std::move(actie)));
        knoppen->addWidget(button);
        return button;
    };
    // The step is decided at the click by Voorbereid() and not by the caption, which merely
    // follows it.
    BVoorbereiden = knop("BVoorbereiden", cVoorbereiden, [this] {
        if (Voorbereid())
            Aanmaken();
        else
            Voorbereiden();
    });
    BAlleKlassen = knop("BAlleKlassen", "&Alle klassen", [this] { AlleKlassen(true); });
    BGeenKlassen = knop("BGeenKlassen", "Geen k&lassen", [this] { AlleKlassen(false); });
    BAnnuleren = knop("BAnnuleren", "A&nnuleren", [this] { Annuleren(); });
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    GKlassen = Schermdelen::Grid(this, "GKlassen", DSKlasSelector);
    layout->addWidget(GKlassen, 1);
    UpdateControls();
}

void TLesEenheidInGroepForm::InitDataModule()
{
    CDSSchooljaren->Open();
    CDSSchooljaren->SetDisplayLabels({{"SJ_CODE", "Schooljaar"}, {"SJ_OMSCHRIJVING", "Omschrijving"}});
    // FSJID and FDatum are filled in SchooljaarGekozen, which runs through OnChange. If the work
    // year is not in the list, FSJID stays -1 and preparing stays disabled.
    if (CDSSchooljaren->Locate(S("SJ_CODE"), Adminprefs::WerkJaarAsString()))
        LUSchooljaar->SetLookupID(CDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
}

void TLesEenheidInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* bron = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TDataSet* instellingen = bron ? bron->DataSet() : nullptr;
    LUInstelling->SetLookupDataSet(instellingen, S("IS_ID"), S("IS_CODE"));
    if (!instellingen || !instellingen->Active())
        return;
    // A single institution is chosen at once, even if it is not the preferred one. Otherwise the
    // preferred one is taken if it is in the list: with 1, 4 and 7, preference 4 gives 4 and
    // preference 9 gives -1, no choice.
    qint64 id = -1;
    if (instellingen->RecordCount() == 1)
        id = instellingen->FieldByName(S("IS_ID"))->AsInteger();
    else if (!instellingen->Lookup(S("IS_ID"), Adminprefs::VoorkeurInstelling(), S("IS_ID")).isNull())
        id = Adminprefs::VoorkeurInstelling();
    LUInstelling->SetLookupID(id);
    // Choosing the id that was already current need not count as a change, so the partitions are
    // reloaded by hand for the new master. If OnChange did run, this is a second pass in which
    // JobOpkuisen finds no job left.
    if (LUInstelling->GetLookupID() == FISID && FISID > 0)
        InstellingGekozen();
}

void TLesEenheidInGroepForm::InstellingGekozen()
{
    FISID = int(LUInstelling->GetLookupID());
    // The prepared job and its class list belong to the previous institution, as does the chosen
    // partition, so they go before the new partitions are loaded.
    JobOpkuisen();
    CDSKlasSelector->Close();
    LUPartitie->SetLookupID(-1);
    CDSPartities->RefreshParam(S("IS_ID"), FISID);
    UpdateControls();
}

void TLesEenheidInGroepForm::SchooljaarGekozen()
{
    const qint64 id = LUSchooljaar->GetLookupID();
    // Year id and start date are set or cleared together, so a positive FSJID means that FDatum
    // was read from the same year record. Job 14 needs that date.
    if (id > 0 && CDSSchooljaren->Locate(S("SJ_ID"), id)) {
        FDatum = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FSJID = int(id);
    } else {
        FDatum = QDate();
        FSJID = -1;
    }
    JobOpkuisen();
    CDSKlasSelector->Close();
    UpdateControls();
}

bool TLesEenheidInGroepForm::Voorbereid() const
{
    // There is no separate flag: closing the class list is what ends the prepared state.
    return CDSKlasSelector->Active();
}

QVariantList TLesEenheidInGroepForm::Job112Data() const
{
    // The values go by position, with the year before the institution, while job 14 starts with
    // the institution. The partition is read at the call, so one changed after preparing is the
    // one that Aanmaken passes on.
    return {FSJID, FISID, 0, QString(), QString(), int(LUPartitie->GetLookupID())};
}

void TLesEenheidInGroepForm::Voorbereiden()
{
    // Tested before a job id is requested, so an incomplete choice leaves nothing to clean up.
    if (FISID <= 0 || FSJID <= 0 || LUPartitie->GetLookupID() <= 0)
        return;
    FJobID = GetJobID();
    // Job 14 has to run before the list is opened, because the selector reads its rows by this
    // same job id.
    ExecuteJob(cJobKlasSelectie, FJobID, CreateJobData({FISID, FDatum, 0, S("+"), S("-")}));
    PrepareJob(cJobLeseenhedenInGroep, FJobID, CreateJobData(Job112Data()));
    CDSKlasSelector->RefreshParamPair(S("JobID"), FJobID, S("RecordType"), cRecordType);
    BVoorbereiden->setText(S(cAanmaken));
    UpdateControls();
}

void TLesEenheidInGroepForm::AlleKlassen(bool selected)
{
    if (!Voorbereid() || CDSKlasSelector->IsEmpty())
        return;
    CDSKlasSelector->SetSelectedField(S("J_BOOLEAN1"), selected);
}

void TLesEenheidInGroepForm::Aanmaken()
{
    if (!Voorbereid() || CDSKlasSelector->IsEmpty() || FISID <= 0 || FSJID <= 0 ||
        LUPartitie->GetLookupID() <= 0)
        return;
    // A tick in the row still being edited is not in the data set until it is posted.
    if (CDSKlasSelector->State() == dsEdit || CDSKlasSelector->State() == dsInsert)
        CDSKlasSelector->Post();
    // Without automatic commit the ticks are still held on the client, and job 112 runs on the
    // server. The 0 means that no failed update is tolerated.
    if (!CDSKlasSelector->AutoCommit())
        CDSKlasSelector->ApplyUpdates(0);
    // If the job throws, Gereed is skipped: the list and the ticks stay, and the user can try
    // again or cancel.
    ExecuteJob(cJobLeseenhedenInGroep, FJobID, CreateJobData(Job112Data()));
    Gereed();
}

void TLesEenheidInGroepForm::Annuleren()
{
    Gereed();
}

void TLesEenheidInGroepForm::Gereed()
{
    JobOpkuisen();
    CDSKlasSelector->Close();
    // Institution and year are kept for a next round, but the partition must be chosen again,
    // which disables the prepare button until then.
    LUPartitie->SetLookupID(-1);
    BVoorbereiden->setText(S(cVoorbereiden));
    UpdateControls();
}

void TLesEenheidInGroepForm::JobOpkuisen()
{
    if (FJobID == -1)
        return;
    // FJobID is reset before the server call, so a repeated call, or one after a failure, does not
    // clean the same job twice.
    const int job = FJobID;
    FJobID = -1;
    CleanJob(cJobLeseenhedenInGroep, job, QVariant());
    if (BVoorbereiden)
        BVoorbereiden->setText(S(cVoorbereiden));
}

bool TLesEenheidInGroepForm::CanClose()
{
    JobOpkuisen();
    return TQumoDBForm::CanClose();
}

void TLesEenheidInGroepForm::UpdateControls()
{
    // Handlers can get here while the constructor is still building the buttons.
    if (!BVoorbereiden)
        return;
    const bool open = CDSKlasSelector->Active();
    const bool rijen = open && !CDSKlasSelector->IsEmpty();
    const bool gekozen = FISID > 0 && FSJID > 0 && LUPartitie->GetLookupID() > 0;
    // Closed, the button needs the three choices; open, it needs rows as well. A list that opens
    // with no classes therefore leaves just the cancel button enabled.
    BVoorbereiden->setEnabled(open ? rijen && gekozen : gekozen);
    BAlleKlassen->setEnabled(rijen);
    BGeenKlassen->setEnabled(rijen);
    BAnnuleren->setEnabled(open);
}
