/*
 * Lets the user fetch the records of one kind for one institution, with their synchronisation
 * state, and put work for the platform in a queue. The chosen institution and type decide which
 * provider CDSData opens, and both are locked while it is open. Resending ticked records and
 * comparing with the platform both end in Queue, which adds rows to CDSActions, and ApplyQueue,
 * which sends them off together. The comparison shows its differences in a small dialog first and
 * queues nothing unless the user confirms. UpdateActions brings the buttons in line after a change
 * of choice or of the open state.
 */
#include "Frmdidditbeheer.h"

#include "Adminprefs.h"
#include "Didditregels.h"
#include "Dmqumoadmin.h"
#include "Frmdidditlogs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "exchange/platforms/Didditcommon.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// --- the comparison dialog

TDidditCompareForm::TDidditCompareForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Vergelijking QUMO en Diddit"));
    MInQumo = new QPlainTextEdit(this);
    MInQumo->setObjectName(S("MInQumo"));
    MInQumo->setReadOnly(true);
    MInDiddit = new QPlainTextEdit(this);
    MInDiddit->setObjectName(S("MInDiddit"));
    MInDiddit->setReadOnly(true);
    // Adding the memo to the page's layout also makes the page its parent, so the form given at
    // creation is only a temporary parent.
    const auto tab = [this](QPlainTextEdit* memo, const char* uitleg) {
        auto* page = new QWidget(this);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(S(uitleg), page));
        layout->addWidget(memo, 1);
        return page;
    };
    PCVerschillen = new QTabWidget(this);
    PCVerschillen->setObjectName(S("PCVerschillen"));
    PCVerschillen->addTab(tab(MInQumo, "Volgende records zullen toegevoegd worden aan Diddit "),
                          S("In Qumo en niet in Diddit"));
    PCVerschillen->addTab(tab(MInDiddit, "Volgende records zullen in Diddit op verwijderd gezet worden"),
                          S("Niet in Qumo, wel in Diddit"));
    BOk = new QPushButton(S("Ok"), this);
    BOk->setObjectName(S("BOk"));
    BOk->setToolTip(S("Verschillen doorsturen naar Diddit"));
    BCancel = new QPushButton(S("Cancel"), this);
    BCancel->setObjectName(S("BCancel"));
    BCancel->setToolTip(S("Annuleren en niets doorsturen naar Diddit"));
    connect(BOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(BOk);
    knoppen->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCVerschillen, 1);
    layout->addLayout(knoppen);
    resize(520, 420);
}

void TDidditCompareForm::SetInQumo(const QList<qint64>& ids, TDataSet* qumoData)
{
    // The data set is needed to turn ids into names, so its absence is an error even when the list
    // of ids is empty.
    if (qumoData == nullptr)
        Qumoutils::RaiseClientError(S("Er is geen QumoData ingesteld"));
    QStringList lines;
    for (qint64 id : ids) {
        const QVariant naam = qumoData->Lookup(S("ID"), id, S("NAAM"));
        // FType has to be set before this call, because it is used when no name is found: id 12
        // with the word "Leerling" becomes "Leerling met ID 12".
        lines << (naam.isNull() || !naam.isValid() ? FType + S(" met ID ") + QString::number(id) : naam.toString());
    }
    MInQumo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TDidditCompareForm::SetInDiddit(const QList<Didditvergelijking::TDidditItem>& items)
{
    QStringList lines;
    // Only the text is shown, so an item read without one, such as a pupil, would give an empty
    // line.
    for (const Didditvergelijking::TDidditItem& item : items)
        lines << item.Tekst;
    MInDiddit->setPlainText(lines.join(QLatin1Char('\n')));
}

// --- the management screen

TDidditBeheerForm::TDidditBeheerForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Diddit"));
    SetCaption(S("Diddit: Beheer"));
    SetTabCaption(S("Beheer"));
    SetDefaultBrowserForm(S("TDidditActieveInstellingenForm"));

    // Created without a provider, because that depends on the chosen type; OphalenClick sets it
    // before opening.
    CDSData = CreateClientDataSet(QString(), S("CDSData"));
    CDSData->SetIDField(S("DD_ID"));
    CDSData->SetReadOnly(true);
    CDSData->AddCalcField(S("Status"), TFieldType::ftString, 25);
    CDSData->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Status"))->SetAsString(Didditregels::StatusTekst(ds.FieldByName(S("DD_STATUS"))->Value()));
    };
    // Index, label and hidden fields are set again at each opening, as another type brings another
    // provider. The hidden fields are out of the grid only: ID, DD_ID and DD_STATUS are still read
    // by the code.
    CDSData->AfterOpen = [this](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).SetIndexFieldNames(S("NAAM"));
        ds.SetDisplayLabels({{"NAAM", "Naam"}});
        ds.FieldByName(S("NAAM"))->SetDisplayWidth(40);
        ds.HideFields({"ID", "DD_ID", "DD_STATUS", "DD_DIDDIT", "DD_INSTELLING_FK", "DD_TYPE", "DD_SOURCE_FK"});
        UpdateActions();
    };
    CDSData->AfterClose = [this](TDataSet&) { UpdateActions(); };
    CDSActions = CreateClientDataSet(S("DSPDidditActions"), S("CDSActions"));
    CDSActions->SetIDField(S("SQA_ID"));
    // Queue posts its rows one by one; without automatic commit they wait until ApplyQueue sends
    // them as one batch.
    CDSActions->SetAutoCommit(false);
    TDataSource* source = CreateDataSource(CDSData);
    SetMainDataSource(source);

    AOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    ASelecteerAlles = Basescreens::NewAction(this, S("Selecteer alles"), S("ASelecteerAlles"), [this] { Selecteer(true); });
    ASelecteerNiets = Basescreens::NewAction(this, S("Selecteer niets"), S("ASelecteerNiets"), [this] { Selecteer(false); });
    AOpnieuw = Basescreens::NewAction(this, S("Opnieuw synchroniseren"), S("AOpnieuw"), [this] { OpnieuwClick(); });
    AOpnieuw->setToolTip(S("De geselecteerde records opnieuw in de wachtrij steken om te verzenden"));
    AVergelijk = Basescreens::NewAction(this, S("Zoek ontbrekende"), S("AVergelijk"), [this] { VergelijkClick(); });
    AVergelijk->setStatusTip(S("Alles vergelijken met Diddit"));
    ALesverdeling =
        Basescreens::NewAction(this, S("Maak vanuit lesverdeling"), S("ALesverdeling"), [this] { LesverdelingClick(); });

    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    // There is no list to look in yet; DoSetMasterBrowser supplies it. OnChange is attached after
    // this call, since InstellingChange uses CBType and LLesverdeling, which are created further
    // down.
    LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { InstellingChange(); };
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(LEInstelling);
    CBType = new QComboBox(this);
    CBType->setObjectName(S("CBType"));
    for (int i = 0; i < Didditregels::SoortCount(); ++i)
        CBType->addItem(S(Didditregels::Soort(i).Naam));
    // No type is chosen at the start, which keeps fetching disabled until the user picks one. The
    // signal is connected afterwards, so filling the list does not run UpdateActions.
    CBType->setCurrentIndex(-1);
    connect(CBType, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    CBFilter = new QComboBox(this);
    CBFilter->setObjectName(S("CBFilter"));
    // The positions must match the indexes of ViewFilter: 0 shows everything, 1 errors, 2 new
    // records, 3 both. Adding the first entry changes the current index, so the signal is
    // connected only after this.
    CBFilter->addItems({S("Alles tonen"), S("Alleen fouten tonen"), S("Nieuwe tonen"), S("Nieuwe en fouten tonen")});
    connect(CBFilter, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { ApplyFilter(); }); });
    LLesverdeling = new QLabel(this);
    LLesverdeling->setObjectName(S("LLesverdeling"));
    LSituatie = new QLabel(this);
    LSituatie->setObjectName(S("LSituatie"));

    auto* keuze = new QHBoxLayout();
    keuze->addWidget(instelling);
    keuze->addWidget(LEInstelling);
    keuze->addWidget(new QLabel(S("Type "), this));
    keuze->addWidget(CBType);
    keuze->addWidget(Basescreens::ActionButton(this, AOphalen, S("BOphalen")));
    keuze->addStretch(1);
    auto* info = new QHBoxLayout();
    info->addWidget(new QLabel(S("Actieve lesverdeling:"), this));
    info->addWidget(LLesverdeling);
    info->addWidget(CBFilter);
    info->addWidget(new QLabel(S("Situatie op:"), this));
    info->addWidget(LSituatie);
    info->addStretch(1);

    DBGData = new TQumoDBgrid(this);
    DBGData->setObjectName(S("DBGData"));
    DBGData->SetDataSource(source);
    // Form and grid work on the same set of ticked ids. Code that changes the set itself must have
    // the grid repaint, as Selecteer does.
    DBGData->SetCheckList(&Geselecteerd, S("ID"));

    auto* knoppen = new QHBoxLayout();
    for (auto [action, name] : {std::pair{ASelecteerAlles, "BSelecteerAlles"}, std::pair{ASelecteerNiets, "BSelecteerNiets"},
                                std::pair{AOpnieuw, "BOpnieuw"}, std::pair{AVergelijk, "BVergelijk"},
                                std::pair{ALesverdeling, "BLesverdeling"}})
        knoppen->addWidget(Basescreens::ActionButton(this, action, S(name)));
    knoppen->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(info);
    layout->addWidget(DBGData, 1);
    layout->addLayout(knoppen);
    resize(760, 560);
    // Sets the starting state, and can run only now because it touches the actions, the lookup and
    // the type list.
    UpdateActions();
}

TDidditBeheerForm::~TDidditBeheerForm() = default;

void TDidditBeheerForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    // A data module of another class gives null here and is treated like a database without Diddit
    // synchronisation.
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (dm && dm->GetDBParams().DoDidditSync())
        return;
    Qumodlg::MessageDlg(S("Diddit synchronisatie is niet geactiveerd voor deze databank."), mtInformation, {mbOK}, 0);
    // Closing waits for the next turn of the event loop, so the form is not closed in the middle
    // of its own creation. With this form as context, the call lapses if the form is destroyed
    // earlier.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TDidditBeheerForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    AVergelijk->setToolTip(S("Vergelijk records van het geselecteerde type in Qumo en Diddit.\n"
                             "De verschillen worden getoond in een nieuw scherm."));
    ALesverdeling->setToolTip(S("Maak ontbrekende studiegroepen aan vanuit de lesverdeling\n"
                                "en zet deze klaar om naar Diddit te sturen"));
    LSituatie->setText(
        Didditcommon::TheDidditDatum(Didditschermen::ServerDatum(*this)).toString(S("dd/MM/yyyy")));
    // Gives the lookup its institutions from the master browser. Until then InstellingChange would
    // find no list and fall back on empty values.
    Adminprefs::InitInstellingLookup(LEInstelling, master);
    RunUserAction([this] { ApplyFilter(); });
    UpdateActions();
}

void TDidditBeheerForm::InstellingChange()
{
    FISID = int(LEInstelling->GetLookupID());
    TDataSet* lijst = LEInstelling->LookupDataSet();
    const auto veld = [&](const char* name) {
        // Without a list or a chosen institution this gives an invalid value, which the lines
        // below turn into -1 or an empty label. Nothing of the previous institution stays behind.
        return lijst && FISID > 0 ? lijst->Lookup(S("IS_ID"), FISID, S(name)) : QVariant();
    };
    bool ok = false;
    FInstellingsnummer = veld("SC_INSTELLINGSNUMMER").toString().toInt(&ok);
    if (!ok)
        FInstellingsnummer = -1;
    // The code must be a plain number: "2023" is accepted, "2023-2024" gives -1. LeesDiddit later
    // compares it with the year of the platform's groups.
    FSchooljaar = veld("SJ_CODE").toString().toInt(&ok);
    if (!ok)
        FSchooljaar = -1;
    const QVariant lt = veld("LT_ID");
    FLTID = lt.isNull() || !lt.isValid() ? -1 : lt.toInt();
    LLesverdeling->setText(veld("LT_OMSCHRIJVING").toString());
    UpdateActions();
}

void TDidditBeheerForm::UpdateActions()
{
    const bool open = CDSData->Active();
    AOphalen->setText(open ? S("Leegmaken") : S("Ophalen"));
    AOphalen->setEnabled(open || (FISID > 0 && CBType->currentIndex() >= 0));
    // Queue and VergelijkClick read the institution and type at the moment they run. Changing
    // either while records are shown would send ids under the wrong source type or institution, so
    // both stay locked until the list is emptied.
    LEInstelling->setEnabled(!open);
    CBType->setEnabled(!open);
    for (QAction* action : {ASelecteerAlles, ASelecteerNiets, AOpnieuw, AVergelijk})
        action->setEnabled(open);
    // Index 3 is the study groups, the one kind that can be made from the lesson distribution.
    // This works without fetched records, so the action needs only an institution.
    ALesverdeling->setVisible(CBType->currentIndex() == 3);
    ALesverdeling->setEnabled(FISID > 0);
}

void TDidditBeheerForm::ApplyFilter()
{
    const QString filter = Didditregels::ViewFilter(CBFilter->currentIndex());
    CDSData->SetFilter(filter);
    // View 0 gives an empty filter and switches filtering off; view 2, for example, sets "(DD_ID
    // is null)" and switches it on.
    CDSData->SetFiltered(!filter.isEmpty());
}

void TDidditBeheerForm::OphalenClick()
{
    // The same button fetches and empties. Emptying also drops the ticks, because their ids belong
    // to the type just closed and could match other records of the next one.
    if (CDSData->Active()) {
        CDSData->Close();
        Geselecteerd.Clear();
        UpdateActions();
        return;
    }
    const Didditregels::TDidditSoort& soort = Didditregels::Soort(CBType->currentIndex());
    CDSData->SetProvName(S(soort.Provider));
    // Has to follow SetProvName, since the parameters are those of the chosen provider. IS_ID is
    // required, while the two looked up with FindParam are filled only where the provider has
    // them.
    CDSData->FetchParams();
    CDSData->ParamByName(S("IS_ID"))->SetValue(FISID);
    if (TParam* lt = CDSData->FindParam(S("LT_ID")))
        lt->SetValue(FLTID);
    if (TParam* datum = CDSData->FindParam(S("DidditSyncDatum")))
        datum->SetValue(Didditcommon::TheDidditDatum(Didditschermen::ServerDatum(*this)));
    ApplyFilter();
    CDSData->Open();
    if (!CDSActions->Active())
        CDSActions->Open();
    UpdateActions();
}

void TDidditBeheerForm::Selecteer(bool aan)
{
    Geselecteerd.Clear();
    if (aan) {
        // The walk moves the current record, so its position is remembered and put back
        // afterwards.
        const int rij = CDSData->RecNo();
        for (CDSData->First(); !CDSData->Eof(); CDSData->Next())
            Geselecteerd.Add(CDSData->FieldByName(S("ID"))->AsInteger());
        CDSData->SetRecNo(rij);
    }
    DBGData->Model().Invalidate();
}

// Needs CDSActions open and a chosen type, and leaves the row unsent until ApplyQueue. Deleting
// study group 42, for example, gives action "D", source type 15 and source key 42, with the
// institution in SQA_EXTRAINT1.
void TDidditBeheerForm::Queue(qint64 id, const QString& action)
{
    CDSActions->Append();
    CDSActions->FieldByName(S("SQA_ACTION"))->SetAsString(action);
    CDSActions->FieldByName(S("SQA_EXTRAINT1"))->SetValue(FISID);
    CDSActions->FieldByName(S("SQA_PROCESSTIMESTAMP"))->SetValue(QDateTime::currentDateTime());
    CDSActions->FieldByName(S("SQA_SOURCETYPE"))->SetValue(Didditregels::Soort(CBType->currentIndex()).SourceType);
    CDSActions->FieldByName(S("SQA_SOURCE_FK"))->SetValue(id);
    CDSActions->Post();
}

void TDidditBeheerForm::ApplyQueue()
{
    CDSActions->ApplyUpdates(0);
}

void TDidditBeheerForm::OpnieuwClick()
{
    if (!CDSActions->Active())
        CDSActions->Open();
    const int rij = CDSData->RecNo();
    for (CDSData->First(); !CDSData->Eof(); CDSData->Next()) {
        const int id = CDSData->FieldByName(S("ID"))->AsInteger();
        // The records are walked, not the ticked ids, because the action depends on DD_ID: a
        // record without one is queued as "C", one that has it as "I".
        if (Geselecteerd.Contains(id))
            Queue(id, CDSData->FieldByName(S("DD_ID"))->IsNull() ? S("C") : S("I"));
    }
    CDSData->SetRecNo(rij);
    ApplyQueue();
    Selecteer(false);
}

void TDidditBeheerForm::VergelijkClick()
{
    const int index = CBType->currentIndex();
    const Didditregels::TDidditSoort& soort = Didditregels::Soort(index);
    const TJobResult result = ExecuteJobWithResult(
        JobDidditCall, -1,
        CreateJobData({Didditschermen::Databanknaam(*this), soort.CallKind, FISID, FISID}));
    // Only status 1 means that the text holds the JSON list. With another status the text is a
    // message, which goes into the error instead of to the reader.
    if (result.Status != 1)
        Qumoutils::RaiseClientError(S("Waarschuwing gekregen i.p.v. resultaat:") + result.Text);
    const QList<Didditvergelijking::TDidditItem> inDiddit =
        Didditvergelijking::LeesDiddit(index, result.Text, FInstellingsnummer, FSchooljaar);
    QList<qint64> inQumo;
    const int rij = CDSData->RecNo();
    for (CDSData->First(); !CDSData->Eof(); CDSData->Next())
        inQumo.append(CDSData->FieldByName(S("ID"))->AsLargeInt());
    CDSData->SetRecNo(rij);
    const Didditvergelijking::TVerschillen verschillen = Didditvergelijking::Vergelijk(inQumo, inDiddit);
    // Only for class and study groups are the platform's extra items shown and queued for
    // deletion. For pupils and staff LeesDiddit does not filter by institution, so the second tab
    // stays empty and nothing is deleted.
    const bool groepen = index == 2 || index == 3;

    TDidditCompareForm dialog(this);
    // Makes the form a window of its own although it has this screen as its parent.
    dialog.setWindowFlag(Qt::Dialog);
    dialog.FType = S(soort.Woord);
    dialog.SetInQumo(verschillen.InQumo, CDSData);
    if (groepen)
        dialog.SetInDiddit(verschillen.InDiddit);
    Basescreens::CenterOnMainWindow(dialog);
    // Up to here nothing has been queued, so cancelling leaves no trace.
    if (dialog.ShowModal() != mrOk)
        return;
    if (!CDSActions->Active())
        CDSActions->Open();
    // Deletions go into the queue before the creations below, and both leave in one ApplyQueue.
    if (groepen)
        for (const Didditvergelijking::TDidditItem& item : verschillen.InDiddit)
            Queue(item.ID, S("D"));
    for (qint64 id : verschillen.InQumo)
        Queue(id, S("C"));
    ApplyQueue();
}

void TDidditBeheerForm::LesverdelingClick()
{
    ExecuteJob(JobDidditCall, -1,
               CreateJobData({Didditschermen::Databanknaam(*this), CallMaakStudiegroepen, FLTID, FISID}));
    // Reopens the list with the parameters it already has, so new study groups can appear. Calling
    // OphalenClick instead would only empty the list and drop the ticks.
    if (CDSData->Active()) {
        CDSData->Close();
        CDSData->Open();
    }
}
