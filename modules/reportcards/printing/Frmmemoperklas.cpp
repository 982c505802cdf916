/*
 * Runs a prepare, edit and store cycle on a server job. Voorbereiden fills the job named by FJobID
 * and opens CDSKlasMemo on it, the user edits J_MEMO in the data set's cache, and Verwerken or
 * AllesWissen sends that cache and executes the job. The choices narrow one another: institution
 * to class, class to print model, print model to remark type. The handlers of class, print model
 * and type use MagWijzigingenVerliezen to ask before remarks are lost and Opkuisen to empty the
 * job. FBezig is raised while code itself sets a lookup, so that these handlers return at once.
 */
#include "printing/Frmmemoperklas.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "consult/Frarekenblad.h"
#include "consult/Klasvolger.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Basescreens.Rapportutils.h"
#include "types/Dbchecks.h"
#include "Guirekenblad.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Rekenbladexport.h"
#include "Repsheet.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Goes with FJobID into PrepareJob, ExecuteJob and CleanJob; the calls must use the same pair to
// work on the same job rows.
constexpr int cJobMemo = 114;
constexpr auto cVoorbereiden = "Voo&rbereiden";
constexpr auto cVerwerken = "Ve&rwerken";
constexpr auto cWissenVraag = "Deze actie verwijdert de reeds ingebrachte opmerkingen voor deze klas onherroepelijk "
                              "uit de databank.\r\nDoorgaan ?";
constexpr auto cVerliesVraag = "De nu ingebrachte opmerkingen zullen verloren gaan. \r\nWerkelijk annuleren ?";
constexpr auto cRapport = "Overzicht opmerkingen";
constexpr auto cRapportJaar = "Overzicht opmerkingen huidig schooljaar";

// Gives -1 both for a field the data set lacks and for a null, so callers need one test. A stored
// 0 comes back as 0.
int IDOf(TDataSet& d, const char* veld)
{
    TField* f = d.FindField(S(veld));
    return !f || f->IsNull() ? -1 : f->AsInteger();
}

} // namespace

// The data sets are set up before the controls that bind to them and stay closed here. Their
// handlers use actions, labels and the spreadsheet frame made further down, so opening CDSKlasMemo
// halfway could reach null pointers.
TMemoPerKlasForm::TMemoPerKlasForm(QWidget* parent)
    : TQumoDBForm(parent), FRekenblad(std::make_unique<TGUIRekenblad>()),
      FKlassen(std::make_unique<TDataSourceWatch>())
{
    SetCaption(S("Rapport Memo ingave per klas"));
    SetTabCaption(S("Ingave rapport opmerking"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TBrowseKlassenMetRapportForm"));
    AddReportDef(S(cRapport), S("rpopmkl.arf"), true);
    AddReportDef(S(cRapportJaar), S("rpmemo.arf"));

    CDSKlasMemo = CreateClientDataSet(S("DSPMemoPerKlas"), S("CDSKlasMemo"));
    CDSKlasMemo->SetIDField(S("J_ID"));
    // Posted remarks wait in the data set until ApplyUpdates. HeeftWijzigingen counts on that for
    // its ChangeCount, and Opkuisen for its CancelUpdates.
    CDSKlasMemo->SetAutoCommit(false);
    CDSKlasMemo->AddCalcField(S("J_MEMOSTRING"), TFieldType::ftString, 100);
    CDSKlasMemo->AddCalcField(S("LL_LEERLING"), TFieldType::ftString, 100);
    // Both texts are cut to the 100 characters declared for the calculated fields. Of a remark of
    // 250 characters the grid shows the first 100, while MOpmerking edits the whole J_MEMO.
    CDSKlasMemo->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("J_MEMOSTRING"))->SetValue(d.FieldByName(S("J_MEMO"))->AsString().left(100));
        d.FieldByName(S("LL_LEERLING"))
            ->SetValue((d.FieldByName(S("J_LONGTEXT1"))->AsString() + S(" ") + d.FieldByName(S("J_LONGTEXT2"))->AsString())
                           .left(100));
    };
    CDSKlasMemo->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"J_ID", "ID"},
                            {"J_INTEGER1", "Loopbaan ID"},
                            {"J_INTEGER2", "Memo ID"},
                            {"J_INTEGER3", "Inschrijving ID"},
                            {"J_INTEGER4", "Leerling ID"},
                            {"J_INTEGER5", "Klasnummer"},
                            {"J_LONGTEXT1", "Leerling Naam"},
                            {"J_LONGTEXT2", "Leerling voornaam"},
                            {"J_SHORTTEXT1", "Stamboeknr"},
                            {"J_MEMO", "Opmerking"},
                            {"J_MEMOSTRING", "Opm."}});
        // J_MEMO is hidden from the grid because J_MEMOSTRING shows its beginning there;
        // LL_LEERLING feeds the label under the grid.
        d.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                      "J_INTEGER4", "J_MEMO", "LL_LEERLING"});
        d.FieldByName(S("J_INTEGER5"))->SetDisplayLabel(S("Nr."));
        // Locks the pupil's own data and leaves J_MEMO editable. The QByteArray makes this a
        // comparison of text; two plain char pointers would be compared by address.
        for (const char* veld : {"J_INTEGER5", "J_LONGTEXT1", "J_LONGTEXT2", "J_SHORTTEXT1", "J_MEMO"})
            d.FieldByName(S(veld))->SetReadOnly(QByteArray(veld) != "J_MEMO");
    };
    CDSKlasMemo->AfterScroll = [this](TDataSet&) { LeerlingGewijzigd(); };
    FDSKlasMemo = CreateDataSource(CDSKlasMemo);
    // The state counts as well as the data: a row that goes into edit already enables AExecute,
    // before anything is posted.
    FDSKlasMemo->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSKlasMemo->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    Screenrights::NoInsertOrDelete(*this);

    // The form takes over ownership; CDSTypeMemo is a plain pointer to the adopted data set and
    // must not be deleted.
    CDSTypeMemo = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    CDSTypeMemo->SetName(S("CDSTypeMemo"));
    CDSTypeMemo->SetIDField(S("P_ID"));
    CDSTypeMemo->SetReadOnly(true);
    CDSTypeMemo->ParamByName(S("P_TYPE"))->SetAsString(S("LBMM"));
    CDSTypeMemo->Sort(S("P_CODE"));
    // Set after opening, so the filter is put back each time OpenLijsten closes and reopens the
    // types.
    CDSTypeMemo->AfterOpen = [](TDataSet& d) {
        d.SetFilter(S("(P_EXTRA='R')"));
        d.SetFiltered(true);
    };

    CDSRapporten = CreateClientDataSet(S("DSPSelectAfdrukModellenPeriode"), S("CDSRapporten"));
    CDSRapporten->SetIDField(S("MR_ID"));
    CDSRapporten->SetReadOnly(true);
    CDSPuntenenModel = CreateClientDataSet(S("DSPKlasPuntenEnModel"), S("CDSPuntenenModel"));
    CDSPuntenenModel->SetReadOnly(true);
    CDSKlassen = CreateClientDataSet(S("DSPBrowseKlassenMetRapport"), S("CDSKlassen"));
    CDSKlassen->SetIDField(S("KL_ID"));
    CDSKlassen->SetReadOnly(true);

    // --- controls
    LEInstelling = Schermdelen::Keuze(this, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };
    LEKlas = new TQumoCustomLookupEdit(this);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSKlassen, S("KL_ID"), S("KL_CODE"));
    LEKlas->OnChange = [this] { RunUserAction([this] { KlasChanged(); }); };
    LERapport = new TQumoCustomLookupEdit(this);
    LERapport->setObjectName(S("LERapport"));
    LERapport->SetLookupDataSet(CDSRapporten, S("MR_ID"), S("MR_CODE"));
    LERapport->OnChange = [this] { RunUserAction([this] { RapportChanged(); }); };
    auto* typeMemo = new TQumoLookupEdit(this);
    typeMemo->SetRecordForm(S("TISParamsForm"), {S("IS_ID")});
    LETypeMemo = typeMemo;
    LETypeMemo->setObjectName(S("LETypeMemo"));
    LETypeMemo->SetLookupDataSet(CDSTypeMemo, S("P_ID"), S("P_CODE"));
    LETypeMemo->OnChange = [this] { RunUserAction([this] { TypeChanged(); }); };

    APrepare = Basescreens::NewAction(this, S(cVoorbereiden), S("APrepare"), [this] { RunUserAction([this] { Voorbereiden(); }); });
    AExecute = Basescreens::NewAction(this, S(cVerwerken), S("AExecute"), [this] { RunUserAction([this] { Verwerken(); }); });
    ACancel = Basescreens::NewAction(this, S("&Annuleren"), S("ACancel"), [this] { RunUserAction([this] { Annuleren(); }); });
    AClear = Basescreens::NewAction(this, S("Alles &wissen"), S("AClear"), [this] { RunUserAction([this] { AllesWissen(); }); });
    BExecute = new QToolButton(this);
    BExecute->setObjectName(S("BExecute"));
    // One button serves two steps: it carries APrepare until Voorbereiden has opened the remarks,
    // then AExecute, and Opkuisen turns it back.
    BExecute->setDefaultAction(APrepare);

    GMemoPerKlas = Schermdelen::Grid(this, "GMemoPerKlas", FDSKlasMemo);
    // The text is typed in MOpmerking, which sits on the same data source and so follows the
    // grid's current row.
    GMemoPerKlas->SetReadOnly(true);
    LLeerling = new QLabel(this);
    LLeerling->setObjectName(S("LLeerling"));
    MOpmerking = Schermdelen::Veld<TQumoDBMemo>(this, "MOpmerking", FDSKlasMemo, "J_MEMO");

    FRRekenBlad = new TRekenbladFrame(this);
    FRRekenBlad->setObjectName(S("FRRekenBlad"));
    FRRekenBlad->InitFrame();
    FRRekenBlad->ShowOptions(false);
    FRRekenBlad->SetShowOpmerkingen(true);
    FRRekenBlad->SetKeepColSizes(true);
    CBShowVakOpmerkingen = Named<QCheckBox>(S("CBShowVakOpmerkingen"), S("Vak opmerkingen tonen"), this);
    // Must agree with the SetShowOpmerkingen(true) above: the toggled handler is connected after
    // this line and does not pass on the starting state.
    CBShowVakOpmerkingen->setChecked(true);
    connect(CBShowVakOpmerkingen, &QCheckBox::toggled, this, [this](bool aan) { FRRekenBlad->SetShowOpmerkingen(aan); });

    // --- layout
    auto* keuze = new QFormLayout;
    auto label = [this](const char* tekst, QWidget* buddy) {
        auto* l = new QLabel(S(tekst), this);
        l->setBuddy(buddy);
        return l;
    };
    keuze->addRow(label("&Instelling", LEInstelling), LEInstelling);
    keuze->addRow(label("&Klas", LEKlas->Editor()), LEKlas);
    keuze->addRow(label("Rappor&t", LERapport->Editor()), LERapport);
    keuze->addRow(label("T&ype", LETypeMemo->Editor()), LETypeMemo);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BExecute);
    knoppen->addWidget(Basescreens::ActionButton(this, ACancel, S("BCancel")));
    knoppen->addWidget(Basescreens::ActionButton(this, AClear, S("BClear")));
    knoppen->addStretch(1);

    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addLayout(keuze);
    linksLayout->addLayout(knoppen);
    linksLayout->addWidget(GMemoPerKlas, 1);
    linksLayout->addWidget(LLeerling);
    linksLayout->addWidget(label("&Opmerking", MOpmerking));
    linksLayout->addWidget(MOpmerking);
    auto* rechts = Named<QWidget>(S("PRekenBlad"), this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(FRRekenBlad, 1);
    rechtsLayout->addWidget(CBShowVakOpmerkingen);
    Splitter = new QSplitter(this);
    Splitter->setObjectName(S("Splitter"));
    // The order fixes the indexes: the spreadsheet pane is widget 1 for ToonRekenblad and for
    // saving and restoring the layout.
    Splitter->addWidget(links);
    Splitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter, 1);
    resize(1100, 640);
    // Comes after the splitter is filled, since ToonRekenblad asks it for its second pane.
    ToonRekenblad(false);
    UpdateActions();
}

// Owns: the spreadsheet frame it set up, which it takes down itself.
TMemoPerKlasForm::~TMemoPerKlasForm()
{
    // Nothing of the screen answers while its own parts go.
    SilenceData();
    FRRekenBlad->DoneFrame();
}

// Both ends of the validity period count. For points model 7 on 15 March 2024 the text holds
// MR_PUNTENMODEL_FK=7 and compares '15/03/2024' with MR_VAN and MR_TOT, so a model whose MR_TOT is
// that very day still qualifies.
QString TMemoPerKlasForm::RapportFilter(int muID, const QDate& werkdatum)
{
    const QString datum = werkdatum.toString(S("dd/MM/yyyy"));
    return QString::asprintf("(MR_PUNTENMODEL_FK=%d) AND (NOT MR_RAPPORTMEMOTYPE_FKP IS NULL) AND ('%s' >= MR_VAN) "
                             "AND ('%s' <= MR_TOT)",
                             muID, qUtf8Printable(datum), qUtf8Printable(datum));
}

bool TMemoPerKlasForm::Voorbereid() const
{
    return CDSKlasMemo->Active();
}

// A row in edit counts as a change even before it is posted, which ChangeCount alone would miss. A
// closed data set has none.
bool TMemoPerKlasForm::HeeftWijzigingen() const
{
    return CDSKlasMemo->Active() && (CDSKlasMemo->ChangeCount() > 0 || CDSKlasMemo->State() == dsEdit);
}

// Preparing needs a class and a type. Cancelling needs just an open job, even one without rows,
// whereas storing and wiping need rows, and storing also a change.
void TMemoPerKlasForm::UpdateActions()
{
    const bool open = CDSKlasMemo->Active();
    const bool rijen = open && !CDSKlasMemo->IsEmpty();
    APrepare->setEnabled(FKLID > 0 && FTPID > 0);
    AExecute->setEnabled(rijen && HeeftWijzigingen());
    ACancel->setEnabled(open);
    AClear->setEnabled(rijen);
}

void TMemoPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master, or with one that has no KL_ID, the watch gets no source. The other methods
    // test FKlassen->Source() to know whether CDSKlassen must supply the classes itself.
    Klasvolger::VolgKlassen(*FKlassen, master ? FindDataSourceWithField(master, S("KL_ID")) : nullptr, *LEKlas,
                            CDSKlassen);
    if (!master)
        return;
    FDSInstelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!FDSInstelling)
        Qumoutils::RaiseClientError(S("Geen instelling gevonden !"));
    Adminprefs::InitInstellingLookup(LEInstelling, master);
    // Remembered so that InstellingChanged can tell a real change from the same institution being
    // reported again.
    FISID = int(LEInstelling->GetLookupID());
}

void TMemoPerKlasForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] {
        // The institution comes from the lookup if it gave one, else from the user's preference,
        // else from the current row of the master.
        if (FISID <= 0) {
            FISID = Adminprefs::VoorkeurInstelling();
            if (FISID <= 0 && FDSInstelling && FDSInstelling->DataSet() && FDSInstelling->DataSet()->Active())
                FISID = FDSInstelling->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
        }
        // This event comes at every showing, so the own class list is opened once, and not at all
        // when the browser supplies the classes.
        if (!FKlassen->Source() && !CDSKlassen->Active()) {
            CDSKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
            CDSKlassen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
            CDSKlassen->Open();
        }
        // Without an institution OpenLijsten leaves both lists closed, so a later showing tries
        // again.
        if (!CDSTypeMemo->Active() || !CDSRapporten->Active())
            OpenLijsten();
    });
}

void TMemoPerKlasForm::OpenLijsten()
{
    // The remark types and the print models of the institution; the print
    // models of the school year the work date lies in.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Closed before the parameters change, because the new values are used at the next opening.
    CDSTypeMemo->Close();
    CDSRapporten->Close();
    CDSTypeMemo->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSRapporten->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSRapporten->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    CDSRapporten->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    if (FISID <= 0)
        return;
    CDSTypeMemo->Open();
    CDSRapporten->Open();
    // A class with a points model may already be chosen when the lists are reopened; its
    // restriction on the print models has to hold for the new rows too.
    if (FMUID > 0) {
        CDSRapporten->SetFilter(RapportFilter(FMUID, werkdatum));
        CDSRapporten->SetFiltered(true);
    }
}

void TMemoPerKlasForm::InstellingChanged()
{
    if (FBezig)
        return;
    const int id = int(LEInstelling->GetLookupID());
    if (id == FISID)
        return;
    FISID = id;
    // Skipped when the list already stands on this institution, or when the classes come from the
    // browser.
    if (!FKlassen->Source() && CDSKlassen->ParamByName(S("IS_ID"))->AsInteger() != FISID) {
        CDSKlassen->Close();
        CDSKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSKlassen->Open();
    }
    OpenLijsten();
    LEKlas->SetLookupID(-1);
    // Called outright, so the class is handled whether or not setting the lookup fired OnChange; a
    // second pass stops at the comparison with FKLID.
    KlasChanged();
}

bool TMemoPerKlasForm::MagWijzigingenVerliezen()
{
    // Posting moves the row being edited into the cache, after which ChangeCount alone decides
    // whether to ask. Answering No therefore keeps the text just typed, as a posted change.
    if (CDSKlasMemo->Active() && CDSKlasMemo->State() == dsEdit)
        CDSKlasMemo->Post();
    if (!HeeftWijzigingen())
        return true;
    return Qumodlg::MessageDlg(S(cVerliesVraag), mtWarning, {mbYes, mbNo}) == mrYes;
}

void TMemoPerKlasForm::KlasChanged()
{
    if (FBezig)
        return;
    const int id = int(LEKlas->GetLookupID());
    if (id == FKLID)
        return;
    if (!MagWijzigingenVerliezen()) {
        // No: the class and the remarks stay.
        FBezig = true;
        // Putting the old class back could fire OnChange again; FBezig stops that round. The guard
        // lowers the flag even when the lookup throws, for otherwise the handlers would stay deaf.
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        LEKlas->SetLookupID(FKLID);
        return;
    }
    FKLID = id;
    FMUID = -1;
    // Searches the data set behind the lookup instead of CDSKlassen, since the classes may come
    // from the browser. FMUID stays -1 for a class without a points model.
    if (TDataSet* d = LEKlas->LookupDataSet(); d && d->Active() && id > 0 && d->Locate(S("KL_ID"), QVariant(id)))
        FMUID = IDOf(*d, "MU_ID");
    {
        FBezig = true;
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        // The print model belonged to the previous class. Emptied under FBezig, so RapportChanged
        // does not answer.
        LERapport->SetLookupID(-1);
        FMRID = -1;
        FMRTMID = -1;
    }
    ToonRekenblad(false);
    if (FMUID > 0) {
        CDSRapporten->SetFilter(RapportFilter(FMUID, Adminprefs::WerkDatum().date()));
        CDSRapporten->SetFiltered(true);
        LERapport->setEnabled(true);
    } else {
        CDSRapporten->SetFiltered(false);
        CDSRapporten->SetFilter(QString());
        LERapport->setEnabled(false);
    }
    // FMRTMID is -1 by now, so this also empties the type: after a change of class the user picks
    // a print model or a type again before preparing.
    ZetTypeRegel();
    Opkuisen();
}

void TMemoPerKlasForm::RapportChanged()
{
    if (FBezig)
        return;
    const int id = int(LERapport->GetLookupID());
    if (id == FMRID)
        return;
    // -1 means that the print model fixes no type. A stored 0 is brought down to the same value,
    // as ZetTypeRegel tests for -1 exactly.
    int memoType = -1;
    if (id > 0 && CDSRapporten->Active() && CDSRapporten->Locate(S("MR_ID"), QVariant(id))) {
        memoType = IDOf(*CDSRapporten, "MR_RAPPORTMEMOTYPE_FKP");
        if (memoType == 0)
            memoType = -1;
    }
    // A print model that fixes another type drops the prepared remarks.
    if (memoType != -1 && memoType != FTPID && !MagWijzigingenVerliezen()) {
        FBezig = true;
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        LERapport->SetLookupID(FMRID);
        return;
    }
    FMRID = id > 0 ? id : -1;
    FMRTMID = memoType;
    const int oud = FTPID;
    ZetTypeRegel();
    // Prepared remarks survive a print model with the same type. With type 12 in force, a model
    // fixing 12 leaves the rows, while one fixing 15 makes FTPID 15 and empties the job.
    if (FTPID != oud)
        Opkuisen();
}

// Makes FMRTMID the type in force. A fixed type is shown and locked in the lookup; -1 empties the
// lookup and opens it to the user.
void TMemoPerKlasForm::ZetTypeRegel()
{
    FTPID = FMRTMID;
    {
        FBezig = true;
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        LETypeMemo->SetLookupID(FMRTMID);
    }
    LETypeMemo->setEnabled(FMRTMID == -1);
    FOpmerking.clear();
    FCodeOpmerking.clear();
    // The description and code serve the report parameters. They stay empty when there is no type
    // or the list does not hold it.
    if (FTPID > 0 && CDSTypeMemo->Active() && CDSTypeMemo->Locate(S("P_ID"), QVariant(FTPID))) {
        FOpmerking = CDSTypeMemo->FieldByName(S("P_OMSCHRIJVING"))->AsString();
        FCodeOpmerking = CDSTypeMemo->FieldByName(S("P_CODE"))->AsString();
    }
    UpdateActions();
}

void TMemoPerKlasForm::TypeChanged()
{
    if (FBezig)
        return;
    const int id = int(LETypeMemo->GetLookupID());
    if (id == FTPID)
        return;
    if (!MagWijzigingenVerliezen()) {
        FBezig = true;
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        // Shows the type still in force again; FTPID has not been changed yet.
        LETypeMemo->SetLookupID(FTPID);
        return;
    }
    FTPID = id > 0 ? id : -1;
    FOpmerking.clear();
    FCodeOpmerking.clear();
    if (FTPID > 0 && CDSTypeMemo->Active() && CDSTypeMemo->Locate(S("P_ID"), QVariant(FTPID))) {
        FOpmerking = CDSTypeMemo->FieldByName(S("P_OMSCHRIJVING"))->AsString();
        FCodeOpmerking = CDSTypeMemo->FieldByName(S("P_CODE"))->AsString();
    }
    Opkuisen();
}

// Throws the prepared remarks away without asking, so the question has to come first. FJobID is
// kept for the next preparation.
void TMemoPerKlasForm::Opkuisen()
{
    if (FJobID != -1 && CDSKlasMemo->Active()) {
        if (CDSKlasMemo->State() != dsBrowse)
            CDSKlasMemo->Cancel();
        // The row in edit is cancelled first and the cached changes next, so nothing unsaved is
        // left when the job rows go and the data set closes.
        CDSKlasMemo->CancelUpdates();
        if (!CDSKlasMemo->IsEmpty())
            CleanJob(cJobMemo, FJobID);
        CDSKlasMemo->Close();
    }
    BExecute->setDefaultAction(APrepare);
    LLeerling->clear();
    UpdateActions();
}

void TMemoPerKlasForm::Voorbereiden()
{
    if (FKLID <= 0 || FTPID <= 0)
        return;
    // The screen draws one job number and keeps it. A later round clears the rows of the previous
    // one, so that two classes never mix under the same number.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobMemo, FJobID);
    CDSKlasMemo->Close();
    // Verwerken passes the same values again, so the job is executed for the class, date and type
    // it was prepared for. The final flag is true just in AllesWissen.
    PrepareJob(cJobMemo, FJobID,
               CreateJobData({FISID, FKLID, Adminprefs::WerkDatum(), FTPID, QString(), false}));
    CDSKlasMemo->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSKlasMemo->Open();
    BExecute->setDefaultAction(AExecute);
    UpdateActions();
    if (FMRID > 0)
        LaadRekenblad();
    else
        ToonRekenblad(false);
    // Needed after the spreadsheet is loaded: the scroll at opening came before there was a report
    // to put on the current pupil.
    LeerlingGewijzigd();
}

void TMemoPerKlasForm::LaadRekenblad()
{
    ToonRekenblad(false);
    // The frame lets go of FRekenblad before LoadModelEnPunten refills it, so it cannot draw from
    // a model that is changing.
    FRRekenBlad->SetRapport(nullptr);
    CDSPuntenenModel->Close();
    CDSPuntenenModel->ParamByName(S("KL_ID"))->SetValue(FKLID);
    CDSPuntenenModel->Open();
    // Closes the points on every way out, including a failed load, which leaves the spreadsheet
    // hidden.
    const auto dicht = qScopeGuard([this] { CDSPuntenenModel->Close(); });
    Repsheet::TReportSpreadSheet oud;
    if (!Basescreens::Rapportutils::LoadModelEnPunten(FKLID, *CDSPuntenenModel, *FRekenblad, oud))
        return;
    QList<const TColInfoItem*> filter;
    if (CDSRapporten->Locate(S("MR_ID"), QVariant(FMRID))) {
        TField* definitie = CDSRapporten->FieldByName(S("MR_DEFINITIE"));
        if (!definitie->IsNull() && !definitie->AsBytes().isEmpty()) {
            TRekenBladExportOptions opties;
            opties.LoadFromBlobField(*definitie);
            for (int i = 0; i < opties.ExportCols().Count(); ++i) {
                TExportCol* kolom = opties.ExportCols().Items(i);
                // Ties the stored column to the model just loaded, so this must follow the load. A
                // column without a counterpart keeps a null Col and is passed over.
                kolom->BindCol(FRekenblad->ColInfo());
                // Columns are taken once, in the order of the definition: bound columns A, A,
                // none, B give the filter A, B.
                if (kolom->Col() && !filter.contains(kolom->Col()))
                    filter << kolom->Col();
            }
        }
    }
    FRRekenBlad->SetColFilter(filter);
    FRRekenBlad->SetRapport(FRekenblad.get());
    FRRekenBlad->SetKeepColSizes(true);
    ToonRekenblad(true);
}

// Hiding also detaches the report, which lets LeerlingGewijzigd use Rapport() as its test for a
// loaded spreadsheet.
void TMemoPerKlasForm::ToonRekenblad(bool tonen)
{
    if (QWidget* rechts = Splitter->widget(1))
        rechts->setVisible(tonen);
    FRRekenBlad->setVisible(tonen);
    CBShowVakOpmerkingen->setVisible(tonen);
    if (!tonen)
        FRRekenBlad->SetRapport(nullptr);
}

void TMemoPerKlasForm::LeerlingGewijzigd()
{
    if (!CDSKlasMemo->Active() || CDSKlasMemo->IsEmpty()) {
        LLeerling->clear();
        return;
    }
    LLeerling->setText(CDSKlasMemo->FieldByName(S("LL_LEERLING"))->AsString());
    if (FRRekenBlad->Rapport())
        FRRekenBlad->SetCurrentleerlingID(CDSKlasMemo->FieldByName(S("J_INTEGER4"))->AsInteger());
}

void TMemoPerKlasForm::Verwerken()
{
    if (!CDSKlasMemo->Active())
        return;
    if (CDSKlasMemo->State() == dsEdit)
        CDSKlasMemo->Post();
    // The changes must reach the job table before ExecuteJob works on it. The 0 is the number of
    // errors tolerated.
    CDSKlasMemo->ApplyUpdates(0);
    ExecuteJob(cJobMemo, FJobID, CreateJobData({FISID, FKLID, Adminprefs::WerkDatum(), FTPID, QString(), false}));
    CDSKlasMemo->Close();
    // Reads the rows again as the server left them; the job stays prepared, so the user can go on
    // editing.
    CDSKlasMemo->Open();
    LeerlingGewijzigd();
    UpdateActions();
}

void TMemoPerKlasForm::AllesWissen()
{
    if (!CDSKlasMemo->Active() || CDSKlasMemo->IsEmpty())
        return;
    if (Qumodlg::MessageDlg(S(cWissenVraag), mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    // Edits still open are posted and applied here as well, so none is left in the cache when the
    // data set is closed and read again.
    if (CDSKlasMemo->State() == dsEdit)
        CDSKlasMemo->Post();
    CDSKlasMemo->ApplyUpdates(0);
    ExecuteJob(cJobMemo, FJobID, CreateJobData({FISID, FKLID, Adminprefs::WerkDatum(), FTPID, QString(), true}));
    CDSKlasMemo->Close();
    CDSKlasMemo->Open();
    LeerlingGewijzigd();
    UpdateActions();
}

void TMemoPerKlasForm::Annuleren()
{
    if (!MagWijzigingenVerliezen())
        return;
    // The class, print model and type stay chosen, so Voorbereiden can follow at once.
    Opkuisen();
}

bool TMemoPerKlasForm::CanClose()
{
    // A screen that never prepared anything has no job to clean. The outcome of the cleaning does
    // not decide whether the screen may close.
    if (FJobID != -1)
        RunUserAction([this] { CleanJob(cJobMemo, FJobID); });
    return true;
}

bool TMemoPerKlasForm::DoBeforePrint(const QString& reportName)
{
    // Returning false ends the print before the base class is asked: without prepared rows there
    // is nothing to list.
    if (!CDSKlasMemo->Active() || CDSKlasMemo->IsEmpty())
        return false;
    return TQumoDBForm::DoBeforePrint(reportName);
}

TDataSet* TMemoPerKlasForm::ListReportDataSet(const QString&)
{
    // Without a layout the reports list the remark rows.
    return CDSKlasMemo;
}

void TMemoPerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Passed as name=value texts, such as KL_ID=42; an id that is not chosen goes along as -1.
    params << S("KL_ID=") + QString::number(FKLID) << S("TP_ID=") + QString::number(FTPID)
           << S("IS_ID=") + QString::number(FISID) << S("JobID=") + QString::number(FJobID)
           << S("MemoOmschrijving=") + FOpmerking << S("MemoCode=") + FCodeOpmerking;
}

void TMemoPerKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // A hidden pane has width 0 in the splitter, so the width is written while the spreadsheet
    // shows and the last useful value stays stored.
    if (Splitter->count() > 1 && Splitter->sizes().size() > 1 && Splitter->widget(1)->isVisible())
        ini.WriteInteger(section + S(".Layout"), S("RekenBlad"), Splitter->sizes().at(1));
}

void TMemoPerKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("Layout"), section + S(".Layout"), {S("RekenBlad")});
    QList<int> maten = Splitter->sizes();
    if (maten.size() > 1) {
        const int breedte = ini.ReadInteger(section + S(".Layout"), S("RekenBlad"), maten.at(1));
        // The total stays the same and the left pane gives or takes the difference: with 700 and
        // 400 on screen, a stored 300 gives 800 and 300. A stored 1100 would leave nothing for the
        // list and is ignored.
        const int totaal = maten.at(0) + maten.at(1);
        if (breedte > 0 && breedte < totaal) {
            maten[1] = breedte;
            maten[0] = totaal - breedte;
            Splitter->setSizes(maten);
        }
    }
}
