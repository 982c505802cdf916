/*
 * Edits the dated notes of a career line and of a pupil through datasets that are details of a
 * master data source. Constructors create datasets, handlers and bound controls; the master
 * arrives later, through Initialize on the frames and DoSetMasterBrowser on the forms, which look
 * up the fields they need along the master's chain of sources. The career line's key LB_ID, or the
 * pupil's LL_ID, selects the notes and is copied into new records by the OnNewRecord handlers.
 * IS_ID of the institution selects the type lists of the career notes, so those lists are closed,
 * given the key and opened again when the institution is set or changes. The resolved fields are
 * borrowed pointers that may be null, and the code that uses them has to allow for that.
 */
#include "Frmloopbaanmemo.h"

#include "Adminprefs.h"
#include "Frmselectistekst.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Bit 17 of IS_FLAGS: the institution distributes its teaching loads.
constexpr int cBitLesverdeling = 17;

// Finds the source in the master's chain that offers the field and returns that source's own
// field. The result is null when no source has it or the source has no dataset, so callers can
// treat the value as optional instead of failing on a missing column.
TField* VeldVan(TDataSource* master, const char* naam)
{
    TDataSource* bron = TQumoDBForm::FindDataSourceInChain(master, S(naam));
    return bron && bron->DataSet() ? bron->DataSet()->FindField(S(naam)) : nullptr;
}

// Creates a parameter list of one type that the owner form adopts; the returned pointer is only
// borrowed. P_Type is the only parameter filled here, so the caller still has to set IS_ID and
// open the list before looking anything up in it.
TInstellingParamClientDataset* InstellingsLijst(TQumoDBForm* owner, const char* type)
{
    auto* lijst = owner->AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    lijst->ParamByName(S("P_Type"))->SetValue(S(type));
    return lijst;
}

} // namespace

// --- information items ------------------------------------------------------------------------

TLoopbaanInfoFrame::TLoopbaanInfoFrame(TQumoDBForm* owner, QWidget* parent)
    : QFrame(parent), FOwner(owner)
{
    setObjectName(S("FraLBInfo"));
    FCDSLoopbaanInfo = owner->CreateClientDataSet(S("DSPLoopbaanInfo"), S("CDSLoopbaanInfo"));
    FCDSLoopbaanInfo->SetIDField(S("IN_ID"));
    FDSLoopbaanInfo = owner->CreateDataSource(FCDSLoopbaanInfo);
    FTypes = InstellingsLijst(owner, "LBIT");
    FCDSVakken = owner->CreateClientDataSet(S("DSPLLSelectIngVak"), S("CDSVakken"));
    FCDSSelectLeraar = owner->CreateClientDataSet(S("DSPSelectPersoneelIndienst"), S("CDSSelectLeraar"));
    // Reloads the type, subject and teacher lists for the current institution just before the
    // items open, so that the lookup edits find their rows when the first item is shown. The
    // institution is read through FInstelling, which therefore has to be set before the items are
    // opened.
    FCDSLoopbaanInfo->BeforeOpen = [this](TDataSet&) {
        const QVariant instelling = FInstelling.DataSet() && FInstelling.DataSet()->FindField(S("IS_ID"))
                                        ? FInstelling.DataSet()->FindField(S("IS_ID"))->Value()
                                        : QVariant(-1);
        // The cast gives the braced list a single element type; without it the loop would not
        // compile, because FTypes is declared as a derived class.
        for (TQumoClientDataSet* lijst : {static_cast<TQumoClientDataSet*>(FTypes), FCDSVakken, FCDSSelectLeraar}) {
            lijst->Close();
            // A null institution key is replaced by -1, the same value as when there is no
            // institution field at all, so the lists are opened with a definite parameter.
            lijst->ParamByName(S("IS_ID"))->SetValue(instelling.isNull() ? QVariant(-1) : instelling);
            lijst->Open();
        }
    };
    FCDSLoopbaanInfo->AfterScroll = [this](TDataSet&) { RijVeranderd(); };
    // The new item takes its line from the LB_ID parameter that selected the rows shown, so it
    // belongs to the same career line. The date is only proposed when the field is still empty.
    FCDSLoopbaanInfo->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IN_LOOPBAAN_FK"))->SetValue(FCDSLoopbaanInfo->ParamByName(S("LB_ID"))->Value());
        if (dataSet.FieldByName(S("IN_DATUM"))->IsNull())
            dataSet.FieldByName(S("IN_DATUM"))->SetValue(QDate::currentDate());
    };
    auto* layout = new QVBoxLayout(this);
    auto* grid = Named<TQumoDBgrid>(S("GRLoopbaanInfo"), this);
    grid->SetDataSource(FDSLoopbaanInfo);
    layout->addWidget(grid, 1);
    auto* form = new QFormLayout;
    auto* type = Named<TQumoLookupEdit>(S("EIN_TYPE_FKP"), this);
    type->SetLookupDataSet(FTypes, S("P_ID"), S("P_OMSCHRIJVING"));
    type->Bind(FDSLoopbaanInfo, S("IN_TYPE_FKP"));
    form->addRow(new QLabel(S("Type"), this), type);
    auto* datum = Named<TQumoDBDateEdit>(S("EIN_DATUM"), this);
    datum->Bind(FDSLoopbaanInfo, S("IN_DATUM"));
    form->addRow(new QLabel(S("Datum"), this), datum);
    auto* commentaar = Named<TQumoDBMemo>(S("MIN_COMMENTAAR"), this);
    commentaar->Bind(FDSLoopbaanInfo, S("IN_COMMENTAAR"));
    form->addRow(new QLabel(S("Commentaar"), this), commentaar);
    layout->addLayout(form);

    // Both pages edit the same IN_VAK_FK through the same subject list; they differ in the column
    // displayed and in the teacher field, which exists on the second page only. SetUseLesverdeling
    // and UseLesverdeling work with the page index, so the order of the two addTab calls has to
    // stay as it is.
    FPages = Named<QTabWidget>(S("PCVakLeerkracht"), this);
    auto* lesverdeling = Named<QWidget>(S("TSLesverdeling"), FPages);
    auto* fl = new QFormLayout(lesverdeling);
    auto* vakLes = Named<TQumoLookupEdit>(S("EIN_VAK_FK_Lesverdeling"), lesverdeling);
    vakLes->SetLookupDataSet(FCDSVakken, S("IV_ID"), S("IV_CODE"));
    vakLes->Bind(FDSLoopbaanInfo, S("IN_VAK_FK"));
    fl->addRow(new QLabel(S("Vak"), lesverdeling), vakLes);
    FPages->addTab(lesverdeling, S("Lesverdeling"));
    auto* vakLeerkracht = Named<QWidget>(S("TSVakLeerkracht"), FPages);
    auto* fv = new QFormLayout(vakLeerkracht);
    auto* vak = Named<TQumoLookupEdit>(S("EIN_VAK_FK"), vakLeerkracht);
    vak->SetLookupDataSet(FCDSVakken, S("IV_ID"), S("IV_NAAMGEBRUIKER"));
    vak->Bind(FDSLoopbaanInfo, S("IN_VAK_FK"));
    fv->addRow(new QLabel(S("Vak"), vakLeerkracht), vak);
    auto* leraar = Named<TQumoLookupEdit>(S("EIN_LERAAR_FK"), vakLeerkracht);
    leraar->SetLookupDataSet(FCDSSelectLeraar, S("PS_ID"), S("PS_OMSCHRIJVING"));
    leraar->Bind(FDSLoopbaanInfo, S("IN_LERAAR_FK"));
    fv->addRow(new QLabel(S("Leerkracht"), vakLeerkracht), leraar);
    FPages->addTab(vakLeerkracht, S("Vak-Leerkracht"));
    layout->addWidget(FPages);
    FLLeraarVak = Named<QLabel>(S("LLeraarVak"), this);
    layout->addWidget(FLLeraarVak);
}

TLoopbaanInfoFrame::~TLoopbaanInfoFrame() = default;

// Ties the frame to a master and opens the items if that has not happened yet. The institution
// source is set ahead of the Open call because the BeforeOpen handler reads it to fill the lists.
// The pupil fields stay null when the master's chain does not have them.
void TLoopbaanInfoFrame::Initialize(TDataSource* master)
{
    FMaster = master;
    FCDSLoopbaanInfo->SetMasterdataSource(TQumoDBForm::FindDataSourceInChain(master, S("LB_ID")), S("LB_ID"));
    FLLNaam = VeldVan(master, "LL_NAAM");
    FLLVoornaam = VeldVan(master, "LL_VOORNAAM");
    FKLID = VeldVan(master, "KL_ID");
    FInstelling.SetSource(TQumoDBForm::FindDataSourceInChain(master, S("IS_ID")));
    // The LB_ID parameter must exist before opening: without it the rows could not be restricted
    // to one line.
    if (!FCDSLoopbaanInfo->Active() && FCDSLoopbaanInfo->FindParam(S("LB_ID")) != nullptr)
        FCDSLoopbaanInfo->Open();
}

// Index 0 is the "Lesverdeling" page and 1 the "Vak-Leerkracht" page, in the order in which the
// constructor added them. Only the visible page is switched; no record is changed.
void TLoopbaanInfoFrame::SetUseLesverdeling(bool value)
{
    FPages->setCurrentIndex(value ? 0 : 1);
}

bool TLoopbaanInfoFrame::UseLesverdeling() const
{
    return FPages->currentIndex() == 0;
}

// To be called after the items have opened. The constructor does not attach it to AfterOpen;
// TLoopbaanInfoForm calls it from the handler it installs there, and another owner of the frame
// has to arrange the call itself. The subject list keeps the institution that BeforeOpen gave it
// when it is reopened.
void TLoopbaanInfoFrame::CDSLoopbaanInfoAfterOpen()
{
    FCDSVakken->Close();
    FCDSVakken->Open();
    FCDSLoopbaanInfo->ShowOnlyFields({{"IN_TYPE", "Type"}, {"IN_DATUM", "Datum"}, {"IN_VAK", "Vak"}, {"IN_COMMENTAAR", "Commentaar"}});
    RijVeranderd();
}

// Builds the text from the current item. With subject code WIS, description Wiskunde and teacher
// code T1 the result is "[WIS] Wiskunde; [T1] First Last"; without a subject it is "[T1] First
// Last", and without a teacher the "; " is dropped too. A part counts only if both its key and its
// code are filled. A closed or empty dataset gives an empty string.
QString TLoopbaanInfoFrame::LeraarVakOmschrijving() const
{
    if (!FCDSLoopbaanInfo->Active() || FCDSLoopbaanInfo->IsEmpty())
        return QString();
    const TDataSet& ds = *FCDSLoopbaanInfo;
    QString leraar;
    if (!ds.FieldByName(S("IN_LERAAR_FK"))->IsNull() && !ds.FieldByName(S("IN_LERAARCODE"))->IsNull())
        leraar = Sysutils::Format(S("[%s] %s %s"),
                                  {ds.FieldByName(S("IN_LERAARCODE"))->AsString(), ds.FieldByName(S("IN_LERAARVOORNAAM"))->AsString(),
                                   ds.FieldByName(S("IN_LERAARNAAM"))->AsString()});
    if (!ds.FieldByName(S("IN_VAK_FK"))->IsNull() && !ds.FieldByName(S("IN_VAK"))->IsNull())
        return Sysutils::Format(S("[%s] %s%s"), {ds.FieldByName(S("IN_VAK"))->AsString(),
                                                 ds.FieldByName(S("IN_VAKOMSCHRIJVING"))->AsString(),
                                                 leraar.isEmpty() ? QString() : S("; ") + leraar});
    return leraar;
}

// Runs on each scroll and once after opening, so the label follows the current row. An edit of the
// subject or teacher does not itself call it.
void TLoopbaanInfoFrame::RijVeranderd()
{
    FLLeraarVak->setText(LeraarVakOmschrijving());
}

// Gives "type - date" for the current item, preceded by the pupil's name and first name when the
// master supplies both fields. If either field is missing the short form is used, so no
// half-filled name appears.
QString TLoopbaanInfoFrame::RecordDescription() const
{
    if (!FCDSLoopbaanInfo->Active() || FCDSLoopbaanInfo->IsEmpty())
        return QString();
    const QString tekst = Sysutils::Format(S("%s - %s"), {FCDSLoopbaanInfo->FieldByName(S("IN_TYPE"))->AsString(),
                                                         FCDSLoopbaanInfo->FieldByName(S("IN_DATUM"))->DisplayText()});
    if (FLLNaam == nullptr || FLLVoornaam == nullptr)
        return tekst;
    return Sysutils::Format(S("%s - %s - %s"), {FLLNaam->AsString(), FLLVoornaam->AsString(), tekst});
}

// Looks up LL_ID at the moment of printing through the master kept by Initialize, so the value
// belongs to the pupil who is current then. The parameter is left out altogether when the chain
// has no such field.
void TLoopbaanInfoFrame::GetPrintParams(QStringList& params) const
{
    if (TField* leerling = VeldVan(FMaster, "LL_ID"))
        params << S("LL_ID=") + leerling->AsString();
}

TLoopbaanInfoForm::TLoopbaanInfoForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Loopbaan Info"));
    SetTabCaption(S("Loopbaan Info"));
    SetHelpContext(800070);
    SetDefaultBrowserForm(S("TLoopbaanForm"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    FFrame = new TLoopbaanInfoFrame(this, this);
    SetMainDataSource(FFrame->DSLoopbaanInfo());
    bar->addActions(RecordActions());
    layout->addWidget(bar);
    layout->addWidget(FFrame, 1);
    SetFieldsToParams({S("IN_ID=IN_ID")});
    AddReportDef(S("Overzicht loopbaaninfo's bij loopbaan"), S("OLBINFO.arf"));
    AddReportDef(S("Loopbaaninfo"), S("FLBINFO.arf"), true);
    // The form owns the AfterOpen handler because the choice of page needs the institution's
    // flags, which the frame does not know. The page is chosen again at each opening, which
    // overrides a page the user had picked.
    FFrame->CDSLoopbaanInfo()->AfterOpen = [this](TDataSet&) {
        FFrame->CDSLoopbaanInfoAfterOpen();
        // Shifts bit 17 down to the lowest place and tests it. Flags of 131072 (bit 17 alone) give
        // 1 and select "Lesverdeling"; 65536 (bit 16 alone) gives 0 and selects "Vak-Leerkracht",
        // as does a missing or null flags field. The value is read as a large integer, so higher
        // flags do not disturb the test.
        const bool lesverdeling =
            FISFlags != nullptr && !FISFlags->IsNull() && ((FISFlags->AsLargeInt() >> cBitLesverdeling) & 1) != 0;
        FFrame->SetUseLesverdeling(lesverdeling);
    };
    SetRecordDescriptionEvent(FFrame->CDSLoopbaanInfo(), [this](TDataSet&) { return FFrame->RecordDescription(); });
}

TLoopbaanInfoForm::~TLoopbaanInfoForm() = default;

// FISFlags has to be looked up first: Initialize can open the items at once, and the AfterOpen
// handler then reads the flags to choose the page.
void TLoopbaanInfoForm::DoSetMasterBrowser(TDataSource* master)
{
    FISFlags = VeldVan(master, "IS_FLAGS");
    FFrame->Initialize(master);
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TLoopbaanInfoForm::DoOnGetPrintParams(QStringList& params)
{
    FFrame->GetPrintParams(params);
    // LB_ID comes from the parameter and not from a row, so it is also passed when the line has no
    // items yet.
    if (FFrame->CDSLoopbaanInfo()->Active())
        params << S("LB_ID=") + FFrame->CDSLoopbaanInfo()->ParamByName(S("LB_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- one memo of a type ------------------------------------------------------------------------

TLBMemoFrame::TLBMemoFrame(TQumoDBForm* owner, QWidget* parent)
    : QFrame(parent), FOwner(owner)
{
    setObjectName(S("FraLBMemo"));
    FCDSMemo = owner->CreateClientDataSet(S("DSPSingleLoopbaanMemo"), S("CDSMemo"));
    FCDSMemo->SetIDField(S("BM_ID"));
    FDSMemo = owner->CreateDataSource(FCDSMemo);
    FTypes = InstellingsLijst(owner, "LBMM");
    // Fills a new memo with the line, the description and the type that Initialize was given. They
    // are read when the record is made, so a later Initialize changes what the next new memo gets.
    FCDSMemo->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("BM_LOOPBAAN_FK"))->SetValue(FCDSMemo->ParamByName(S("LB_ID"))->Value());
        dataSet.FieldByName(S("BM_OMSCHRIJVING"))->SetAsString(FOmschrijving);
        // The record stores the key of the type, while the frame knows only its code. When the
        // lookup yields no positive key the field is left untouched, so no meaningless key is
        // stored. FTypes has to be open for the lookup, which Initialize sees to.
        const qint64 type = FTypes->IDFromCode(FMemoType);
        if (type > 0)
            dataSet.FieldByName(S("BM_TYPE_FKP"))->SetAsLargeInt(type);
        // The work date is the starting value; OnGetdatum receives it by reference and may replace
        // it or leave it.
        QDate datum = Adminprefs::WerkDatum().date();
        if (OnGetdatum)
            OnGetdatum(datum);
        dataSet.FieldByName(S("BM_DATUM"))->SetValue(datum);
    };
    // The default picker can be replaced through the public member. It captures the frame and not
    // the data module, so it uses the FDM that Initialize sets later.
    KiesTekst = [this](int isID, const QString& type) { return SelectISTekst(isID, type, FDM); };
    auto* layout = new QVBoxLayout(this);
    auto* memo = Named<TQumoDBMemo>(S("MBM_MEMO"), this);
    memo->Bind(FDSMemo, S("BM_MEMO"));
    layout->addWidget(memo, 1);
    auto* keuze = Named<QPushButton>(S("BKeuze"), S("Keuze"), this);
    connect(keuze, &QPushButton::clicked, this, [this] { TQumoForm::RunUserAction([this] { Keuze(); }); });
    layout->addWidget(keuze);
}

TLBMemoFrame::~TLBMemoFrame() = default;

// Must run before Keuze or a new record is used, since both depend on the values stored here. The
// memo type and the master are set before the memo dataset is opened, because they decide which
// memo it fetches, and the type list is opened first so that a new record can find its type key.
void TLBMemoFrame::Initialize(int tekstType, TDataSource* master, TDMQumo* dataModule, const QString& omschrijving,
                              const QString& memoType)
{
    FDM = dataModule;
    FTekstType = tekstType;
    FOmschrijving = omschrijving;
    FMemoType = memoType;
    FCDSMemo->ParamByName(S("type"))->SetValue(memoType);
    FCDSMemo->SetMasterdataSource(TQumoDBForm::FindDataSourceInChain(master, S("LB_ID")), S("LB_ID"));
    TDataSource* instelling = TQumoDBForm::FindDataSourceInChain(master, S("IS_ID"));
    FISID = instelling && instelling->DataSet() ? instelling->DataSet()->FindField(S("IS_ID")) : nullptr;
    FTypes->Close();
    FTypes->ParamByName(S("IS_ID"))->SetValue(FISID ? FISID->Value() : QVariant(-1));
    FTypes->Open();
    if (!FCDSMemo->Active())
        FCDSMemo->Open();
}

// Lets the user pick a fixed text, adds it to the memo and posts the record. An empty pick returns
// before the dataset is touched, so cancelling does not create a memo or start an edit.
void TLBMemoFrame::Keuze()
{
    const int instelling = FISID && !FISID->IsNull() ? FISID->AsInteger() : -1;
    const QString tekst = KiesTekst(instelling, QString::number(FTekstType));
    if (tekst.isEmpty())
        return;
    // An edit already in progress is continued, so what the user has typed is kept and posted
    // along with the text. Otherwise the existing memo is put in edit mode, or, if there is none,
    // one is appended, which runs OnNewRecord and fills in line, type and date.
    if (FCDSMemo->State() != dsEdit && FCDSMemo->State() != dsInsert) {
        if (FCDSMemo->IsEmpty())
            FCDSMemo->Append();
        else
            FCDSMemo->Edit();
    }
    TField* memo = FCDSMemo->FieldByName(S("BM_MEMO"));
    // The text is joined straight to the end without a separator: "abc" with "def" picked becomes
    // "abcdef".
    memo->SetAsString(memo->AsString() + tekst);
    FCDSMemo->Post();
}

// --- the memos of a line -----------------------------------------------------------------------

TLoopbaanMemoForm::TLoopbaanMemoForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Loopbaan Memo's"));
    SetTabCaption(S("Loopbaan memo's"));
    SetHelpContext(800075);
    SetDefaultBrowserForm(S("TLoopbaanForm"));
    FCDSMemos = CreateClientDataSet(S("DSPLoopbaanMemos"), S("CDSMemos"));
    FCDSMemos->SetIDField(S("BM_ID"));
    FDSMemos = CreateDataSource(FCDSMemos);
    SetMainDataSource(FDSMemos);
    SetMasterKey(FCDSMemos, S("LB_ID"));
    SetFieldsToParams({S("LB_ID=BM_LOOPBAAN_FK"), S("BM_ID=BM_ID")});
    FTypes = InstellingsLijst(this, "LBMM");
    // The line comes from the LB_ID parameter, as this works even when the list is still empty.
    // Unlike the memo frame, which starts from the work date, this screen proposes today's date.
    FCDSMemos->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("BM_LOOPBAAN_FK"))->SetValue(FCDSMemos->ParamByName(S("LB_ID"))->Value());
        if (dataSet.FieldByName(S("BM_DATUM"))->IsNull())
            dataSet.FieldByName(S("BM_DATUM"))->SetValue(QDate::currentDate());
    };
    FCDSMemos->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"P_CODE", "Type"}, {"BM_DATUM", "Datum"}, {"BM_OMSCHRIJVING", "Omschrijving"}});
    };
    // Keeps the type list on the institution of the master. Changes to a single field or to the
    // layout are ignored, as they do not move the master to another record; other events lead to a
    // comparison of the institution.
    FInstelling.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deFieldChange || event == deLayoutChange)
            return;
        TDataSet* ds = FInstelling.DataSet();
        // A closed dataset, a missing field and a null value all end up as -1, so the comparison
        // below always has a value to work with.
        const TField* veld = ds && ds->Active() ? ds->FindField(S("IS_ID")) : nullptr;
        const QVariant instelling = veld == nullptr || veld->IsNull() ? QVariant(-1) : veld->Value();
        // Saves a reload while the user moves between lines of one institution: going from 12 to
        // 12 returns here, going from 12 to 15 reopens the list. The Active test makes sure a list
        // that was never opened is opened even if its parameter already matches.
        if (FTypes->Active() && FTypes->ParamByName(S("IS_ID"))->Value() == instelling)
            return;
        FTypes->Close();
        FTypes->ParamByName(S("IS_ID"))->SetValue(instelling);
        FTypes->Open();
    };
    AddReportDef(S("Lijst Loopbaanmemo's Leerling"), S("OLLLBMemo.arf"));
    AddReportDef(S("Lijst Loopbaanmemo's"), S("OLBMemo.arf"));
    AddReportDef(S("Loopbaanmemo"), S("FLBMemo.arf"), true);
    SetRecordDescriptionEvent(FCDSMemos, [this](TDataSet& dataSet) { return RecordDescriptionText(dataSet); });

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    layout->addWidget(bar);
    auto* grid = Named<TQumoDBgrid>(S("GRMemos"), this);
    grid->SetDataSource(FDSMemos);
    layout->addWidget(grid, 1);
    auto* form = new QFormLayout;
    auto* type = Named<TQumoLookupEdit>(S("EBM_TYPE_FKP"), this);
    type->SetLookupDataSet(FTypes, S("P_ID"), S("P_OMSCHRIJVING"));
    type->Bind(FDSMemos, S("BM_TYPE_FKP"));
    form->addRow(new QLabel(S("Type"), this), type);
    auto* datum = Named<TQumoDBDateEdit>(S("EBM_DATUM"), this);
    datum->Bind(FDSMemos, S("BM_DATUM"));
    form->addRow(new QLabel(S("Datum"), this), datum);
    auto* omschrijving = Named<TQumoDBEdit>(S("EBM_OMSCHRIJVING"), this);
    omschrijving->setMaxLength(50);
    omschrijving->Bind(FDSMemos, S("BM_OMSCHRIJVING"));
    form->addRow(new QLabel(S("Omschrijving"), this), omschrijving);
    auto* memo = Named<TQumoDBMemo>(S("MBM_MEMO"), this);
    memo->Bind(FDSMemos, S("BM_MEMO"));
    form->addRow(new QLabel(S("Memo"), this), memo);
    layout->addLayout(form, 1);
}

TLoopbaanMemoForm::~TLoopbaanMemoForm() = default;

// Passes the master to the base class and then resolves the pupil and institution fields used for
// descriptions, printing and the type list.
void TLoopbaanMemoForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FLLNaam = VeldVan(master, "LL_NAAM");
    FLLVoornaam = VeldVan(master, "LL_VOORNAAM");
    // LL_ID is taken from the dataset that supplies the pupil's name, so that key and name come
    // from the same record even if another source in the chain also has an LL_ID.
    TDataSource* leerling = FindDataSourceInChain(master, S("LL_NAAM"));
    FLLID = leerling && leerling->DataSet() ? leerling->DataSet()->FindField(S("LL_ID")) : nullptr;
    FInstelling.SetSource(FindDataSourceInChain(master, S("IS_ID")));
    // Runs the handler by hand so that the type list is loaded for the new master without waiting
    // for an event. It has to follow SetSource, and the event passed must be one that the handler
    // does not ignore.
    if (FInstelling.OnEvent)
        FInstelling.OnEvent(deDataSetChange, nullptr);
}

// Gives "type code - date - description", with the pupil's name and first name in front when both
// fields were found. The code is looked up in FTypes by key, so it depends on the list loaded for
// the current institution.
QString TLoopbaanMemoForm::RecordDescriptionText(TDataSet& dataSet) const
{
    const QString code = FTypes->CodeFromID(dataSet.FieldByName(S("BM_TYPE_FKP"))->AsLargeInt());
    const QString tekst = Sysutils::Format(S("%s - %s - %s"), {code, dataSet.FieldByName(S("BM_DATUM"))->DisplayText(),
                                                              dataSet.FieldByName(S("BM_OMSCHRIJVING"))->AsString()});
    if (FLLNaam == nullptr || FLLVoornaam == nullptr)
        return tekst;
    return Sysutils::Format(S("%s - %s - %s"), {FLLNaam->AsString(), FLLVoornaam->AsString(), tekst});
}

void TLoopbaanMemoForm::DoOnGetPrintParams(QStringList& params)
{
    // The parameter is passed in any case; without a pupil it is -1, whereas the information items
    // leave LL_ID out when the field is missing.
    params << S("LL_ID=") + (FLLID != nullptr && !FLLID->IsNull() ? FLLID->AsString() : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TSearchLoopbaanInfoForm::TSearchLoopbaanInfoForm(QWidget* parent)
    : TLoopbaanInfoForm(parent)
{
    // The base constructor has already set "TLoopbaanForm" as default browser; this later call
    // replaces it with an empty name. Everything else is inherited unchanged.
    SetDefaultBrowserForm(QString());
}

TSearchLoopbaanMemoForm::TSearchLoopbaanMemoForm(QWidget* parent)
    : TLoopbaanMemoForm(parent)
{
    // Clears the default browser that the memo form's constructor set, so it has to come after
    // that constructor has run.
    SetDefaultBrowserForm(QString());
}

// --- the memos of a pupil ----------------------------------------------------------------------

namespace {

// Filter on the type code of the rows. The same two codes are excluded from the type combo of the
// form below; the two lists must be kept equal, or a user could choose a type whose memo then
// disappears from the grid.
constexpr auto cAndereMemos = "LM_TYPE <> 'VRSBSTRUC' and LM_TYPE <> 'VRSBLEES'";

} // namespace

TLeerlingMemoForm::TLeerlingMemoForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Memo"));
    SetTabCaption(S("Memo"));
    SetHelpContext(800090);
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
    FCDSMemo = CreateClientDataSet(S("DSPLeerlingMemo"), S("CDSMemo"));
    FCDSMemo->SetIDField(S("LM_ID"));
    FDSMemo = CreateDataSource(FCDSMemo);
    SetMainDataSource(FDSMemo);
    SetMasterKey(FCDSMemo, S("LL_ID"));
    SetFieldsToParams({S("LM_ID=LM_ID")});
    SetStatusFields({S("LM_TYPE"), S("LM_DATUM"), S("LM_OMSCHRIJVING")});
    FTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLMM")));
    FCDSMemo->SetFilter(S(cAndereMemos));
    FCDSMemo->SetFiltered(true);
    // The change handler is placed on the field at each opening, when the field is there to be
    // found. It keeps the code LM_TYPE in step with the key LM_TYPE_FKP that the combo edits; the
    // grid column and the filter both use the code. A cleared key clears the code as well.
    FCDSMemo->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LM_TYPE", "Type"}, {"LM_DATUM", "Datum"}, {"LM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("LM_TYPE_FKP"))->OnChange = [this](TField& field) {
            FCDSMemo->FieldByName(S("LM_TYPE"))->SetAsString(field.IsNull() ? QString() : FTypes->CodeFromID(field.AsLargeInt()));
        };
    };
    // Links the memo to the pupil through the LL_ID parameter and proposes a type and date only
    // where these are empty. The default type is used only if its key is positive, and it is set
    // on the same field whose change handler fills LM_TYPE.
    FCDSMemo->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LM_LEERLING_FK"))->SetValue(FCDSMemo->ParamByName(S("LL_ID"))->Value());
        const qint64 standaard = FTypes->GetDefaultID();
        if (standaard > 0 && dataSet.FieldByName(S("LM_TYPE_FKP"))->IsNull())
            dataSet.FieldByName(S("LM_TYPE_FKP"))->SetAsLargeInt(standaard);
        if (dataSet.FieldByName(S("LM_DATUM"))->IsNull())
            dataSet.FieldByName(S("LM_DATUM"))->SetValue(QDate::currentDate());
    };
    // The memo's own code: unique for the pupil, as the table wants.
    FCDSMemo->BeforePost = [](TDataSet& dataSet) {
        // Built again at every post from the record's own key, replacing whatever was in the
        // field: LM_ID 57 gives "LM57". Two records with different keys can therefore not get the
        // same code.
        dataSet.FieldByName(S("LM_CODE"))->SetAsString(S("LM") + dataSet.FieldByName(S("LM_ID"))->AsString());
    };
    AddReportDef(S("Lijst van de memo's"), S("OLLMemo.arf"));
    AddReportDef(S("Huidige Memo"), S("FLLMemo.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    layout->addWidget(bar);
    auto* grid = Named<TQumoDBgrid>(S("GRMemo"), this);
    grid->SetDataSource(FDSMemo);
    layout->addWidget(grid, 1);
    auto* form = new QFormLayout;
    auto* type = Named<TQumoParamLookupCombo>(S("CBLM_TYPE_FKP"), this);
    type->SetParamType(S("LLMM"));
    // Must name the same codes as the dataset filter, so that the combo offers no type that the
    // grid hides.
    type->SetExcludedCodes({S("VRSBSTRUC"), S("VRSBLEES")});
    type->Bind(FDSMemo, S("LM_TYPE_FKP"));
    form->addRow(new QLabel(S("Type"), this), type);
    auto* datum = Named<TQumoDBDateEdit>(S("ELM_DATUM"), this);
    datum->Bind(FDSMemo, S("LM_DATUM"));
    form->addRow(new QLabel(S("Datum"), this), datum);
    auto* omschrijving = Named<TQumoDBEdit>(S("ELM_OMSCHRIJVING"), this);
    omschrijving->setMaxLength(50);
    omschrijving->Bind(FDSMemo, S("LM_OMSCHRIJVING"));
    form->addRow(new QLabel(S("Omschrijving"), this), omschrijving);
    auto* memo = Named<TQumoDBMemo>(S("MLM_MEMO"), this);
    memo->Bind(FDSMemo, S("LM_MEMO"));
    form->addRow(new QLabel(S("Memo"), this), memo);
    layout->addLayout(form, 1);
}

TLeerlingMemoForm::~TLeerlingMemoForm() = default;

void TLeerlingMemoForm::DoOnGetPrintParams(QStringList& params)
{
    // Uses the parameter that selected the memos and not the current row, so the pupil is also
    // known to the report when there are no memos.
    params << S("LL_ID=") + FCDSMemo->ParamByName(S("LL_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}
