// The courses page's tariffs, prerequisite check and register
// consultations: the tariff list of the participant's age with the default
// tariff, the look-up "Vrijst. I.G." and "Aan&passen", the rows' popup
// "Wijzig Vrijstelling IG", the prerequisite check (job 317), the check of
// earlier enrolments Davinci knows (job 483) with the fourth-enrolment
// tariff, the tariff suggestion and the LED and placements consultations.

#include "Fravwocursussen.h"

#include "Dlgvwoiwcursusdetails.h"
#include "Dlgvwoiwklasmemo.h"
#include "Dlgvwoklasmoredetails.h"
#include "Dlgvwoselectopleiding.h"
#include "Dlgvworaadpleegdavinci.h"
#include "Dlgvworaadpleegled.h"
#include "Dlgvworaadpleegtarief.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The job numbers go to ExecuteJob and again to ClearJob with the same job id, so the two calls of
// a pair must keep using the same constant.
constexpr int cJobVoorvereisten = 317;
constexpr int cJobPlaatsingen = 483;
// These three are compared with J_TYPERECORD of the rows the prerequisite check returns. Any other
// record type falls through the switch in ControleerVoorvereisten and adds nothing to the message.
constexpr int cNietVoldaan = 1;
constexpr int cZonder = 2;
constexpr int cVoldaan = 3;

// The headings end in their own line break because the dashes that underline them follow directly.
// The number of dashes is passed separately at the end of ControleerVoorvereisten, so a changed
// heading needs its number changed there too.
const char* const cKopNietVoldaan = "Modules waarvan voorvereisten NIET voldaan werden:\r\n";
const char* const cKopVoldaan = "Modules waarvan voorvereisten VOLDAAN zijn:\r\n";
const char* const cKopZonder = "Modules ZONDER voorvereisten:\r\n";
const char* const cNt2Waarschuwing =
    "\r\nOpgelet!!\r\nHet Verhoogd inschrijvingsgeld 4e inschrijving dient énkel toegepast te worden \r\nindien "
    "de cursist een inburgeringscontract heeft dat is ondertekend VÓÓR 1/09/2023.";
const char* const cGeenScherm = "Interne fout: Kon het scherm niet bepalen.";
const char* const cLEDHint = "Enkel beschikbaar indien er een geldig insz nummer aanwezig is en \r\nindien de cursist "
                             "ooit al een inschrijving in de school gehad heeft.";

// The codes a centre may not choose.
bool Verboden(int code) { return (code >= 50 && code <= 53) || code == 58 || code == 59; }

// A code as a number; -1 when it is none.
int CodeGetal(const QString& code)
{
    // Surrounding blanks are allowed, so " 210 " gives 210, while an empty text or "12A" gives -1.
    // Since -1 lies outside the codes Verboden refuses, a code that is no number counts as
    // permitted.
    bool ok = false;
    const int getal = code.trimmed().toInt(&ok);
    return ok ? getal : -1;
}

// A date as the day number the tariff filter compares.
int Dagnummer(const QDate& datum) { return datum.isValid() ? int(QDate(1899, 12, 30).daysTo(datum)) : 0; }

// The tariff helpers in Vwocommon take a moment rather than a date, so each date is passed as the
// midnight at which it starts.
QDateTime Peil(const QDate& datum) { return QDateTime(datum, QTime(0, 0)); }

// Walks a dataset with the cursor and the grids as they were afterwards.
class TBewaarCursor
{
public:
    // The bookmark is taken before the caller moves the cursor, so the guard must be declared
    // ahead of any First, Next or Locate. Guards on one dataset do get nested, for instance when
    // KiesStandaardTarief calls GeldigTarief, so every disable needs exactly one enable.
    explicit TBewaarCursor(TDataSet* dataSet) : FDataSet(dataSet)
    {
        FBookmark = dataSet->GetBookmark();
        dataSet->DisableControls();
    }
    ~TBewaarCursor()
    {
        // The marked row may be gone by now. The cursor then stays where the walk left it, but the
        // controls are enabled in either case, also when an exception ends the scope.
        if (FDataSet->BookmarkValid(FBookmark))
            FDataSet->GotoBookmark(FBookmark);
        FDataSet->EnableControls();
    }
    // A copy would restore the cursor and enable the controls a second time for a single disable.
    TBewaarCursor(const TBewaarCursor&) = delete;
    TBewaarCursor& operator=(const TBewaarCursor&) = delete;

private:
    // The dataset is only referred to, not owned, and must outlive the guard.
    TDataSet* FDataSet;
    TBookmark FBookmark = 0;
};

// The filter of the tariff list is removed whatever happens.
class TZonderFilter
{
public:
    // The constructor sets no filter; it only promises the clean-up. It is therefore declared
    // before the filter is set, or after a dialog that may have set one.
    explicit TZonderFilter(TDataSet* dataSet) : FDataSet(dataSet) {}
    ~TZonderFilter()
    {
        FDataSet->SetFiltered(false);
        FDataSet->SetFilter(QString());
    }
    TZonderFilter(const TZonderFilter&) = delete;
    TZonderFilter& operator=(const TZonderFilter&) = delete;

private:
    TDataSet* FDataSet;
};

// Calls `onLeave` when the editor loses the focus.
class TVerlaatSlot : public QObject
{
public:
    TVerlaatSlot(QObject* parent, std::function<void()> onLeave) : QObject(parent), FOnLeave(std::move(onLeave)) {}

protected:
    // The filter sees the event before the editor does and passes it on through the base class, so
    // the editor still handles its loss of focus normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && FOnLeave)
            FOnLeave();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FOnLeave;
};

} // namespace

// Builds the tariff datasets, the actions, the bar under the selected rows and the popup, then
// connects them. TSGeselecteerd with its layout and GRGeselecteerd must exist before the call, and
// CDSTarief is created first because the look-up is bound to it.
void TVWOCursussenFrame::InitTarieven()
{
    CDSTarief = FData.CreateClientDataSet(S("DSPIWVWOTarief"), S("CDSTarief"));
    // The calculated integers allow a comparison by number. As texts "99" would come after "210",
    // while as numbers 99 comes before 210.
    CDSTarief->AddCalcField(S("VTACODE"), TFieldType::ftInteger);
    CDSTarief->AddCalcField(S("VTAAANVANGSDATUM"), TFieldType::ftInteger);
    CDSTarief->AddCalcField(S("VTAEINDDATUM"), TFieldType::ftInteger);
    // Dates become days counted from 30 December 1899, so 1 September 2023 becomes 45170. An empty
    // or invalid date becomes 0.
    CDSTarief->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("VTACODE"))->SetAsInteger(CodeGetal(d.FieldByName(S("VTA_CODE"))->AsString()));
        d.FieldByName(S("VTAAANVANGSDATUM"))->SetAsInteger(Dagnummer(d.FieldByName(S("VTA_AANVANGSDATUM"))->AsDate()));
        d.FieldByName(S("VTAEINDDATUM"))->SetAsInteger(Dagnummer(d.FieldByName(S("VTA_EINDDATUM"))->AsDate()));
    };
    // The server sends the list in the order of VTACODE.
    CDSTarief->AfterOpen = [](TDataSet& d) {
        // Labels and hidden fields are set at every opening, because LaadTarieven closes and
        // reopens the list each time the page loads.
        d.SetDisplayLabels({{"VTA_CODE", "Code"},
                            {"VTA_NAAM", "Naam"},
                            {"VTA_BEDRAGVOORCURSISTEN", "Bedrag cursist"},
                            {"VTA_BEDRAGUITFONDS", "Bedrag fonds"},
                            {"VTA_AANVANGSDATUM", "Aanvangsdatum"},
                            {"VTA_EINDDATUM", "Einddatum"}});
        d.HideFields({"VTA_ID", "VTACODE", "VTAAANVANGSDATUM", "VTAEINDDATUM", "VTA_MINIMUMLEEFTIJD",
                      "VTA_MAXIMUMLEEFTIJD"});
    };
    CDSVoorvereisten = FData.CreateClientDataSet(S("DSPIWVWOVoorvereistenCheck"), S("CDSVoorvereisten"));
    CDSControlePlaatsingen =
        FData.CreateClientDataSet(S("DSPVWOLiveCallsControlePlaatsingen"), S("CDSControlePlaatsingen"));

    // Each action is owned by the page and also added to it, so it belongs to the page's own
    // actions and not only to the button or menu that shows it.
    const auto action = [this](const char* name, const char* caption) {
        auto* a = Named<QAction>(S(name), S(caption), this);
        addAction(a);
        return a;
    };
    AAanpassen = action("AAanpassen", "Aan&passen");
    AVoorvereisten = action("AVoorvereisten", "Voorvereiste&n");
    ARaadpleegLED = action("ARaadpleegLED", "Raadpleeg &LED databank");
    ARaadpleegLED->setToolTip(S(cLEDHint));
    ARaadpleegTariefsuggestie = action("ARaadpleegTariefsuggestie", "Raadpleeg &Tariefsuggestie");
    ARaadpleegMeervoudig = action("ARaadpleegMeervoudig", "Raadpleeg &Meervoudige Inschrijvingen");
    ARaadpleegPlaatsingen = action("ARaadpleegPlaatsingen", "Raadpleeg &Plaatsingen");

    auto* balk = new QHBoxLayout;
    auto* label = new QLabel(S("Vrijst. I.G."), this);
    EVrijstellingIG = new TQumoLookupEdit(this);
    EVrijstellingIG->setObjectName(S("EVrijstellingIG"));
    EVrijstellingIG->SetLookupDataSet(CDSTarief, S("VTA_ID"), S("VTA_NAAM"));
    EVrijstellingIG->SetDropDownWidth(960);
    EVrijstellingIG->SetDropDownColumnWidths({60, 700, 100, 100});
    // The list is narrowed only while the drop-down is open. Opening sets the filter and closing
    // removes it, so both handlers must stay connected as a pair.
    EVrijstellingIG->OnDropDown = [this](qint64&) { VrijstellingIGOpent(); };
    EVrijstellingIG->OnCloseUp = [this] { VrijstellingIGSluit(); };
    // The tooltip shows the full tariff name, which may be wider than the box. The actions are
    // refreshed here because "Aan&passen" depends on the code of the chosen tariff.
    EVrijstellingIG->OnChange = [this] {
        EVrijstellingIG->setToolTip(EVrijstellingIG->Text());
        UpdateTariefActions();
    };
    NegeerBladertoetsen(EVrijstellingIG->Editor());
    // The filter object is a child of the look-up and lives as long as it does.
    // VrijstellingIGVerlaten can raise an error, and an exception must not escape from a Qt event
    // handler, so the call runs inside RunAction.
    EVrijstellingIG->Editor()->installEventFilter(
        new TVerlaatSlot(EVrijstellingIG, [this] { Qumodlg::RunAction([this] { VrijstellingIGVerlaten(); }); }));
    label->setBuddy(EVrijstellingIG);
    balk->addWidget(label);
    balk->addWidget(EVrijstellingIG, 1);
    const auto knop = [this](QAction* a, const char* name) {
        auto* b = Named<QToolButton>(S(name), this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    balk->addWidget(knop(AAanpassen, "BAanpassen"));
    balk->addWidget(knop(AVoorvereisten, "BVoorvereisten"));
    BRaadplegingen = new QToolButton(this);
    BRaadplegingen->setObjectName(S("BRaadplegingen"));
    BRaadplegingen->setText(S("Raadplegingen"));
    BRaadplegingen->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(BRaadplegingen);
    QMenu* studiebewijzen = menu->addMenu(S("Studiebewijzen"));
    studiebewijzen->addAction(ARaadpleegLED);
    QMenu* inschrijvingen = menu->addMenu(S("Inschrijvingen"));
    inschrijvingen->addAction(ARaadpleegTariefsuggestie);
    inschrijvingen->addAction(ARaadpleegMeervoudig);
    inschrijvingen->addAction(ARaadpleegPlaatsingen);
    BRaadplegingen->setMenu(menu);
    balk->addWidget(BRaadplegingen);
    balk->addStretch();
    // The cast is not checked at run time, so the tab's layout has to be a QVBoxLayout. Another
    // kind of layout there would need this line changed.
    static_cast<QVBoxLayout*>(TSGeselecteerd->layout())->addLayout(balk);

    // The rows' popup.
    PMGeselecteerd = new QMenu(this);
    PMGeselecteerd->setObjectName(S("PMGeselecteerd"));
    MIWijzigVrijstelling = PMGeselecteerd->addMenu(S("Wijzig Vrijstelling IG"));
    MIWijzigVrijstelling->setObjectName(S("MIWijzigVrijstelling"));
    // The entries are made once per load of the tariffs, but which of them apply depends on the
    // row under the cursor, so their visibility is worked out at each opening.
    connect(MIWijzigVrijstelling, &QMenu::aboutToShow, this,
            [this] { Qumodlg::RunAction([this] { VrijstellingMenuOpent(); }); });
    GRGeselecteerd->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GRGeselecteerd, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PMGeselecteerd->popup(GRGeselecteerd->mapToGlobal(p)); });

    // Wraps a handler so that errors raised in it are dealt with by RunAction and do not travel
    // through Qt's signal delivery. New actions on this page should be connected through it as
    // well.
    const auto guard = [](std::function<void()> f) {
        return [f] { Qumodlg::RunAction(f); };
    };
    connect(AAanpassen, &QAction::triggered, this, guard([this] { Aanpassen(); }));
    connect(AVoorvereisten, &QAction::triggered, this, guard([this] { ControleerVoorvereisten(); }));
    connect(ARaadpleegLED, &QAction::triggered, this, guard([this] { RaadpleegLED(); }));
    connect(ARaadpleegTariefsuggestie, &QAction::triggered, this, guard([this] { Tariefsuggestie(); }));
    connect(ARaadpleegMeervoudig, &QAction::triggered, this, guard([this] { ControleerAantalInschrijvingen(); }));
    connect(ARaadpleegPlaatsingen, &QAction::triggered, this, guard([this] { RaadpleegPlaatsingen(); }));

    // The page's dialogs and checks.
    OnKiesOpleiding = [this](const TOplObjectList& opleidingen) { return KiesOpleiding(opleidingen, this); };
    // These assignments overwrite whatever the hooks held, so a caller that wants its own dialog
    // or check must set it after this method has run.
    OnToonMemos = [this](const QString& klasCode, const QList<std::pair<QString, QString>>& memos) {
        ToonKlasMemos(klasCode, memos, this);
    };
    OnMeerDetails = [this] { OpenMeerDetails(); };
    OnRijEigenschappen = [this] { OpenRijDialoog(); };
    OnControleerVoorvereisten = [this] { ControleerVoorvereisten(); };
    OnTariefsuggestie = [this] { Tariefsuggestie(); };
    OnControleerAantalInschrijvingen = [this] { ControleerAantalInschrijvingen(); };
}

// --- the tariff choice

int TVWOCursussenFrame::TariefKeuze() const
{
    // Before InitTarieven has made the look-up there is no choice, which reads the same as an
    // empty one.
    return EVrijstellingIG ? int(EVrijstellingIG->GetLookupID()) : -1;
}

void TVWOCursussenFrame::SetTariefKeuze(int tariefID)
{
    EVrijstellingIG->SetLookupID(tariefID);
    EVrijstellingIG->setToolTip(EVrijstellingIG->Text());
}

// Finds the version in three stages: -1 is replaced by the current choice, the id must occur in
// the list, and then Vwocommon picks the version for the date. When a stage fails the result still
// carries the requested id without being marked as found, and SchrijfTarief relies on that to keep
// the id while emptying code, name and amount.
TTarief TVWOCursussenFrame::GeldigTarief(const QDate& datum, int tariefID)
{
    if (tariefID == -1)
        tariefID = TariefKeuze();
    TTarief tarief;
    tarief.ID = tariefID;
    if (tariefID == -1 || !CDSTarief->Active() || CDSTarief->IsEmpty())
        return tarief;
    // Both the Locate and the helper work on the shared list that also feeds the look-up, so its
    // position is put back on every return.
    TBewaarCursor c(CDSTarief);
    // An id not in the list has no version on any date.
    if (!CDSTarief->Locate(S("VTA_ID"), tariefID))
        return tarief;
    return Vwocommon::GetGeldigVWOTarief(*CDSTarief, tariefID, Peil(datum));
}

// The current row must be in edit already, so callers wrap this in PostRij. Without a tariff
// J_INTEGER6 gets the value -1 rather than null. With an id but no valid version the id is written
// and the three descriptive fields are emptied, so no code or amount of an earlier tariff stays
// behind.
void TVWOCursussenFrame::SchrijfTarief(const TTarief& tarief)
{
    const auto r = [this](const char* n) { return FGeselecteerd->FieldByName(S(n)); };
    r("J_INTEGER6")->SetAsInteger(tarief.ID);
    if (tarief.ID == -1 || !tarief.Found) {
        r("VTA_CODE")->Clear();
        r("VTA_NAAM")->Clear();
        r("VTA_BEDRAGVOORCURSISTEN")->Clear();
        return;
    }
    r("VTA_CODE")->SetAsString(tarief.Code);
    r("VTA_NAAM")->SetAsString(tarief.Naam);
    r("VTA_BEDRAGVOORCURSISTEN")->SetAsFloat(tarief.BedragCursist);
}

// Edits and posts the current row as one step. If the callback or the post throws, the edit is
// cancelled and the error goes on to the caller. In a loop over rows this protects only the
// current one: when the third row fails, the first two remain changed.
void TVWOCursussenFrame::PostRij(const std::function<void()>& schrijf)
{
    FGeselecteerd->Edit();
    try {
        schrijf();
        FGeselecteerd->Post();
    } catch (...) {
        FGeselecteerd->Cancel();
        throw;
    }
}

void TVWOCursussenFrame::LaadTarieven()
{
    // The participant's age on the enrolment date; unknown: every tariff.
    int leeftijd = -1;
    // Without a participant row or a birth date the age stays -1, and that value is sent as the
    // parameter.
    if (Cursist && Cursist->Active() && !Cursist->IsEmpty() && !Cursist->FieldByName(S("J_DATE1"))->IsNull())
        leeftijd = Leeftijd(Cursist->FieldByName(S("J_DATE1"))->AsDate(), Inschrijfdatum);
    // The parameter is set while the dataset is closed, so that Open fetches the list for this
    // participant and not for the previous one.
    CDSTarief->Close();
    CDSTarief->ParamByName(S("LEEFTIJD"))->SetAsInteger(leeftijd);
    try {
        CDSTarief->Open();
    } catch (const Exception&) {
        // Without tariffs no row gets one.
        MIWijzigVrijstelling->clear();
        SetTariefKeuze(-1);
        return;
    }
    // 1. the popup
    MIWijzigVrijstelling->clear();
    {
        // The walk has its own scope so that the cursor is restored and the grids are enabled
        // before the default tariff is chosen.
        TBewaarCursor c(CDSTarief);
        const auto v = [this](const char* n) { return CDSTarief->FieldByName(S(n)); };
        for (CDSTarief->First(); !CDSTarief->Eof(); CDSTarief->Next()) {
            // The dates are in the text because several versions can share a code and a name. A
            // tariff without an end date shows an empty one, as in "(01/09/2023 - )".
            const QString tekst =
                Sysutils::Format(S("%s [%m] %s (%s - %s)"),
                                 {v("VTA_CODE")->AsString(), v("VTA_BEDRAGVOORCURSISTEN")->AsFloat(),
                                  v("VTA_NAAM")->AsString(), v("VTA_AANVANGSDATUM")->AsDate().toString(S("dd/MM/yyyy")),
                                  v("VTA_EINDDATUM")->AsDate().toString(S("dd/MM/yyyy"))});
            QAction* a = MIWijzigVrijstelling->addAction(tekst);
            // The id is read here and captured by value, since the cursor has moved on by the time
            // the user clicks the entry.
            const int id = v("VTA_ID")->AsInteger();
            a->setData(id);
            connect(a, &QAction::triggered, this,
                    [this, id] { Qumodlg::RunAction([this, id] { WijzigVrijstelling(id); }); });
        }
    }
    KiesStandaardTarief();
}

// The choice is made in layers. Code 210, or no tariff when the list lacks it, is set first, and a
// more specific choice replaces it only if that tariff is in the list. An HVN placement looks for
// 18 and any other HVN call for 23; if that code is missing, the first choice stands.
void TVWOCursussenFrame::KiesStandaardTarief()
{
    const auto vanCode = [this](const QString& code) {
        TBewaarCursor c(CDSTarief);
        if (!CDSTarief->Locate(S("VTA_CODE"), code))
            return false;
        // The located row is just one row with this code, so GeldigTarief decides which version
        // counts on the enrolment date, and the id is taken from its result.
        SetTariefKeuze(GeldigTarief(Inschrijfdatum, CDSTarief->FieldByName(S("VTA_ID"))->AsInteger()).ID);
        return true;
    };
    if (!vanCode(S("210")))
        SetTariefKeuze(-1);
    // In a class change the stopped career's tariff.
    if (Klaswissel && FStop && FStop->Active() && !FStop->IsEmpty()) {
        // An empty field may read as an ordinary number, so the null test below decides whether
        // this id is used at all. The method returns after this block in any case, so a class
        // change with a stopped career never gets the HVN codes.
        const int id = FStop->FieldByName(S("VL_VWOTARIEF_FK"))->AsInteger();
        TBewaarCursor c(CDSTarief);
        if (!FStop->FieldByName(S("VL_VWOTARIEF_FK"))->IsNull() && CDSTarief->Locate(S("VTA_ID"), id))
            SetTariefKeuze(GeldigTarief(Inschrijfdatum, id).ID);
        return;
    }
    const QString code = !CallFromHVN ? S("210") : HVNRecord.IsPlaatsing ? S("18") : S("23");
    vanCode(code);
}

// --- the look-up

void TVWOCursussenFrame::VrijstellingIGOpent()
{
    if (!CDSTarief->Active())
        return;
    CDSTarief->SetDisplayLabels({{"VTA_CODE", "Code"},
                                 {"VTA_NAAM", "Naam"},
                                 {"VTA_BEDRAGVOORCURSISTEN", "Bedrag cursist"},
                                 {"VTA_BEDRAGUITFONDS", "Bedrag fonds"},
                                 {"VTA_AANVANGSDATUM", "Aanvangsdatum"},
                                 {"VTA_EINDDATUM", "Einddatum"}});
    // Only tariffs valid on the enrolment date are offered. The rows may start on other dates,
    // which Aanpassen takes into account for each row.
    Vwocommon::FilterTarief(*CDSTarief, Peil(Inschrijfdatum));
}

// The filter must not outlive the drop-down, because GeldigTarief, the popup and the checks search
// this same dataset and would miss every tariff the filter hides.
void TVWOCursussenFrame::VrijstellingIGSluit()
{
    CDSTarief->SetFiltered(false);
    CDSTarief->SetFilter(QString());
}

void TVWOCursussenFrame::VrijstellingIGVerlaten()
{
    const int id = TariefKeuze();
    if (id == -1 || !CDSTarief->Active())
        return;
    // An id that is not in the list gives an empty code, which counts as no number and lets the
    // user leave the field.
    const QVariant code = CDSTarief->Lookup(S("VTA_ID"), id, S("VTA_CODE"));
    if (!Verboden(CodeGetal(code.toString())))
        return;
    // The focus is set before the error is raised, because raising it ends the method. The user is
    // thus back in the field that has to change; codes 50 to 53, 58 and 59 lead here.
    EVrijstellingIG->setFocus();
    Qumoutils::RaiseClientError(S("Tariefcode %1 mag niet geselecteerd worden door een centrum").arg(code.toString()));
}

void TVWOCursussenFrame::UpdateTariefActions()
{
    // The look-up's change handler and other updates may call this before the actions exist, and
    // then there is nothing to enable.
    if (!AAanpassen)
        return;
    const bool rij = FGeselecteerd && FGeselecteerd->Active() && !FGeselecteerd->IsEmpty();
    bool toegelaten = false;
    if (const int id = TariefKeuze(); id != -1 && CDSTarief->Active())
        toegelaten = !Verboden(CodeGetal(CDSTarief->Lookup(S("VTA_ID"), id, S("VTA_CODE")).toString()));
    AAanpassen->setEnabled(rij && toegelaten);
    AVoorvereisten->setEnabled(rij);
    const QString insz = Cursist && Cursist->Active() && !Cursist->IsEmpty()
                             ? Cursist->FieldByName(S("J_TEXT4"))->AsString()
                             : QString();
    // Only the length is tested: a number of 11 characters enables the consultations, without a
    // check of its digits.
    const bool geldig = insz.length() == 11;
    int iuID = -1;
    if (CDSInuit && CDSInuit->Active() && !CDSInuit->IsEmpty())
        iuID = CDSInuit->FieldByName(S("IU_ID"))->AsInteger();
    // This consultation also needs an institution and a row in CDSInuit with a positive IU_ID. It
    // does not need a selected course, unlike the tariff suggestion and the multiple-enrolment
    // check.
    ARaadpleegLED->setEnabled(geldig && FISID > 0 && iuID > 0);
    ARaadpleegTariefsuggestie->setEnabled(geldig && rij);
    ARaadpleegMeervoudig->setEnabled(geldig && rij);
    ARaadpleegPlaatsingen->setEnabled(geldig);
}

void TVWOCursussenFrame::Aanpassen()
{
    // The enabled state may date from before the last change of row or tariff, so it is worked out
    // again and then serves as the precondition: at least one row and a permitted tariff.
    UpdateTariefActions();
    if (!AAanpassen->isEnabled())
        return;
    const int keuze = TariefKeuze();
    TBewaarCursor c(FGeselecteerd);
    for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
        // The version is looked up by each row's own start date. Two courses that start on either
        // side of a tariff change can therefore get different amounts from one choice.
        const TTarief tarief = GeldigTarief(FGeselecteerd->FieldByName(S("IMV_VAN"))->AsDate(), keuze);
        PostRij([&] { SchrijfTarief(tarief); });
    }
}

// --- the popup

void TVWOCursussenFrame::VrijstellingMenuOpent()
{
    if (!CDSTarief->Active())
        return;
    const QDate van = FGeselecteerd && FGeselecteerd->Active() && !FGeselecteerd->IsEmpty()
                          ? FGeselecteerd->FieldByName(S("IMV_VAN"))->AsDate()
                          : Inschrijfdatum;
    // Declared before the filter is set, so the list is complete again when the method ends, even
    // if filtering or a look-up throws.
    TZonderFilter weg(CDSTarief);
    Vwocommon::FilterTarief(*CDSTarief, Peil(van));
    // Looking an id up by itself in the filtered list gives null exactly when the filter excludes
    // it. Entries are hidden rather than removed, so the next opening on a row with another start
    // date can show them again.
    for (QAction* a : MIWijzigVrijstelling->actions())
        a->setVisible(!CDSTarief->Lookup(S("VTA_ID"), a->data().toInt(), S("VTA_ID")).isNull());
}

void TVWOCursussenFrame::WijzigVrijstelling(int tariefID)
{
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    // The null test matters because an empty field can read as 0, which must not pass for an equal
    // tariff id.
    if (FGeselecteerd->FieldByName(S("J_INTEGER6"))->AsInteger() == tariefID
        && !FGeselecteerd->FieldByName(S("J_INTEGER6"))->IsNull())
        return;
    TBewaarCursor c(CDSTarief);
    if (!CDSTarief->Locate(S("VTA_ID"), tariefID))
        return;
    // The values come straight from the chosen version without a search by date, since the menu
    // already offered only versions valid on the row's start date.
    const auto t = [this](const char* n) { return CDSTarief->FieldByName(S(n))->Value(); };
    const QVariant code = t("VTA_CODE");
    const QVariant naam = t("VTA_NAAM");
    const QVariant bedrag = t("VTA_BEDRAGVOORCURSISTEN");
    PostRij([&] {
        FGeselecteerd->FieldByName(S("J_INTEGER6"))->SetAsInteger(tariefID);
        FGeselecteerd->FieldByName(S("VTA_CODE"))->SetValue(code);
        FGeselecteerd->FieldByName(S("VTA_NAAM"))->SetValue(naam);
        FGeselecteerd->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->SetValue(bedrag);
    });
}

// --- the row flags

bool TVWOCursussenFrame::IsNt2Rg1(const QString& voCode, const QDate& imvVan)
{
    // The date limit includes its first day: training 830 with a module starting on 31 August 2023
    // gives false, and on 1 September 2023 true. A missing date gives false.
    const QString code = voCode.trimmed();
    return (code == S("830") || code == S("1014")) && imvVan.isValid() && imvVan >= QDate(2023, 9, 1);
}

bool TVWOCursussenFrame::IsNT2Test(const QString& vomCode)
{
    static const QStringList codes{S("70003374"), S("70003376"), S("70003378"), S("70003379")};
    return codes.contains(vomCode.trimmed());
}

// --- the prerequisite check

void TVWOCursussenFrame::ControleerVoorvereisten()
{
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    // 1.
    QStringList ids;
    {
        // The scope ends before the job runs, so the user's row is current again and the grids are
        // not left disabled during the server call.
        TBewaarCursor c(FGeselecteerd);
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next())
            ids << FGeselecteerd->FieldByName(S("J_INTEGER4"))->AsString();
    }
    if (ids.isEmpty())
        return;
    // 2.
    const int jobID = GetJobId();
    QStringList nietVoldaan, voldaan, zonder;
    try {
        // The job stores its result under the job id, and the dataset below reads it back by that
        // id. The module ids travel as one text, for instance "12, 15, 20".
        ExecuteJob(cJobVoorvereisten, jobID,
                   TQumoForm::CreateJobData({QVariant::fromValue<qint32>(FCursistID), ids.join(S(", ")),
                                             QVariant::fromValue<qint32>(FISID), QVariant::fromValue<qint32>(0)}));
        // 3.
        CDSVoorvereisten->Close();
        CDSVoorvereisten->ParamByName(S("JOBID"))->SetAsInteger(jobID);
        CDSVoorvereisten->Open();
        const auto v = [this](const char* n) { return CDSVoorvereisten->FieldByName(S(n)); };
        // Gathers the consecutive result rows of one module. A module is recognised by a change in
        // J_INTEGER1, so its rows must arrive next to each other; otherwise it would be handled as
        // several groups.
        struct TGroep
        {
            int Module = 0;
            QString Tekst;
            QStringList Lijnen;
            bool Type1 = false, Type2 = false, Type3 = false;
        } groep;
        // False until the first row has been read, so closing a group does nothing when the check
        // returned no rows.
        bool bezig = false;
        const auto sluit = [&] {
            if (!bezig)
                return;
            // 4.
            if (groep.Type1 && !groep.Lijnen.isEmpty()) {
                // One unmet prerequisite outweighs everything else. A module with both a record of
                // type 1 and one of type 3 is listed as not met, and its course row keeps its
                // admission fields unchanged.
                nietVoldaan << groep.Lijnen;
                return;
            }
            // The module code is taken from the first eight characters of the text, and a shorter
            // code loses its trailing blanks. That code finds the course row, which must be
            // current for the reads and writes that follow.
            const QString code = groep.Tekst.left(8).trimmed();
            TBewaarCursor c(FGeselecteerd);
            if (!FGeselecteerd->Locate(S("VOM_CODE"), code))
                return;
            // The row's own training area decides the admission rule.
            const bool svwo = FGeselecteerd->FieldByName(S("J_TEXT1"))->AsString() == S("SVWO");
            const auto toelating = [&](const QString& p) {
                if (!CDSToelating->Active())
                    CDSToelating->Open();
                // The exact code is tried first, and only when that fails is the list searched
                // without regard to case. If neither finds it, the row stays as it is.
                const QVariant gevonden = CDSToelating->Lookup(S("P_CODE"), p, S("P_ID"));
                int id = gevonden.isNull() ? -1 : gevonden.toInt();
                if (id == -1) {
                    TBewaarCursor t(CDSToelating);
                    if (CDSToelating->Locate(S("P_CODE"), p, loCaseInsensitive))
                        id = CDSToelating->FieldByName(S("P_ID"))->AsInteger();
                }
                if (id == -1)
                    return;
                const QString omschrijving = CodeOmschrijving(CDSToelating, id);
                PostRij([&] {
                    FGeselecteerd->FieldByName(S("J_INTEGER7"))->SetAsInteger(id);
                    FGeselecteerd->FieldByName(S("J_TOELATINGDOOR"))->SetAsString(omschrijving);
                });
            };
            if (groep.Type2) {
                zonder << groep.Lijnen;
                if (svwo)
                    toelating(S("NVT"));
            } else if (groep.Type3) {
                voldaan << groep.Lijnen;
                if (svwo)
                    toelating(S("studiebewijs"));
            }
        };
        for (CDSVoorvereisten->First(); !CDSVoorvereisten->Eof(); CDSVoorvereisten->Next()) {
            const int module = v("J_INTEGER1")->AsInteger();
            if (!bezig || module != groep.Module) {
                sluit();
                // A fresh group is needed here, because flags left over from the previous module
                // would put this one under the wrong heading.
                groep = TGroep();
                groep.Module = module;
                groep.Tekst = v("J_LONGTEXT1")->AsString();
                bezig = true;
            }
            const QString tekst = v("J_LONGTEXT1")->AsString();
            switch (v("J_TYPERECORD")->AsInteger()) {
            case cNietVoldaan:
                // The module's own line is added only before its first unmet record. Two such
                // records thus give one module line followed by two lines with their memos.
                if (!groep.Type1)
                    groep.Lijnen << S("   Voor module %1:").arg(tekst);
                groep.Lijnen << S("      %1").arg(v("J_MEMO")->AsString());
                groep.Type1 = true;
                break;
            case cZonder:
                groep.Lijnen << S("   module %1").arg(tekst);
                groep.Type2 = true;
                break;
            case cVoldaan:
                if (!groep.Type1)
                    groep.Lijnen << S("   module %1").arg(tekst);
                groep.Type3 = true;
                break;
            default:
                break;
            }
        }
        // A group is closed when the next module begins, and nothing follows the last one, so it
        // has to be closed here.
        sluit();
        CDSVoorvereisten->Close();
    } catch (...) {
        // The job's rows are removed on failure too, before the error goes on to the caller, so
        // that no results stay behind under this id.
        ClearJob(cJobVoorvereisten, jobID, QVariant());
        throw;
    }
    // 6.
    ClearJob(cJobVoorvereisten, jobID, QVariant());
    // 5.
    QString bericht;
    // A heading appears only when it has lines. If all three lists are empty the text stays empty
    // and no message is shown.
    const auto deel = [&bericht](const char* kop, int streepjes, const QStringList& lijnen) {
        if (lijnen.isEmpty())
            return;
        bericht += S(kop) + QString(streepjes, QLatin1Char('-')) + S("\r\n") + lijnen.join(S("\r\n")) + S("\r\n");
    };
    deel(cKopNietVoldaan, 66, nietVoldaan);
    deel(cKopVoldaan, 57, voldaan);
    deel(cKopZonder, 39, zonder);
    if (!bericht.isEmpty())
        Qumodlg::QumoMessage(bericht);
}

// --- the multiple-enrolment check

void TVWOCursussenFrame::ControleerAantalInschrijvingen()
{
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    // 1.
    QStringList codes;
    // This list runs parallel to the codes, and the counts are later added in the same order, so
    // one index serves all three. Rows with the same module code share one entry.
    QStringList omschrijvingen;
    bool nt2Rg1 = false;
    bool nt2Test = false;
    {
        TBewaarCursor c(FGeselecteerd);
        const auto r = [this](const char* n) { return FGeselecteerd->FieldByName(S(n)); };
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
            const QString code = r("VOM_CODE")->AsString();
            if (!codes.contains(code)) {
                codes << code;
                omschrijvingen << r("VOM_OMSCHRIJVING")->AsString() + S(" (") + r("VMV_LESTIJDENORGANISATIE")->AsString()
                                      + S(")");
            }
            // Both flags describe the selection as a whole: one matching row is enough to set
            // them, and later rows cannot clear them.
            nt2Rg1 = nt2Rg1 || IsNt2Rg1(r("VO_CODE")->AsString(), r("IMV_VAN")->AsDate());
            nt2Test = nt2Test || IsNT2Test(code);
        }
    }
    if (codes.isEmpty())
        return;
    const int jobID = GetJobId();
    QList<int> aantallen;
    bool aanpassen = false;
    QString bericht;
    try {
        // 2.
        TDMQumo* dm = DMQumo();
        const QString insz = Cursist && Cursist->Active() && !Cursist->IsEmpty()
                                 ? Cursist->FieldByName(S("J_TEXT4"))->AsString()
                                 : QString();
        ExecuteJob(cJobPlaatsingen, jobID,
                   TQumoForm::CreateJobData({QVariant::fromValue<qint32>(FISID), dm ? dm->DatabaseName() : QString(),
                                             insz, QVariant::fromValue<qint32>(FCursistID)}));
        // 3.
        const int vanaf = Dbchecks::GetSchooljaarFrom(Inschrijfdatum) - 6;
        CDSControlePlaatsingen->Close();
        CDSControlePlaatsingen->ParamByName(S("JOBID"))->SetAsInteger(jobID);
        CDSControlePlaatsingen->ParamByName(S("JOBTYPE"))->SetAsInteger(cJobPlaatsingen);
        CDSControlePlaatsingen->ParamByName(S("TypeRecord"))->SetAsInteger(0);
        // The look-back covers six school years before the one of the enrolment date and is sent
        // as text. For an enrolment in school year 2024 it starts at 2018.
        CDSControlePlaatsingen->ParamByName(S("VanafSchooljaarInschrijving"))->SetAsString(QString::number(vanaf));
        CDSControlePlaatsingen->Open();
        // 4.
        bericht = S("Modules die reeds eerder werden gevolgd sinds sj. %1 (bron: DaVinci):\r\n").arg(vanaf)
                  + QString(66, QLatin1Char('-'));
        // Without earlier placements no counts are collected and no change is proposed, so the
        // user only gets the message.
        if (CDSControlePlaatsingen->IsEmpty())
            bericht += S("\r\n  Geen inschrijvingen gevonden");
        else
            for (int i = 0; i < codes.size(); ++i) {
                // The whole result is walked again for each module code, which needs no particular
                // order from the server.
                int n = 0;
                for (CDSControlePlaatsingen->First(); !CDSControlePlaatsingen->Eof(); CDSControlePlaatsingen->Next())
                    if (CDSControlePlaatsingen->FieldByName(S("VOM_CODE"))->AsString() == codes.at(i))
                        ++n;
                // For an enrolment that came in through HVN one placement is left out of the
                // count. Three found placements then count as two, which stays under the limit for
                // the higher tariff.
                if (CallFromHVN && HVNRecord.IsInschrijving && n > 0)
                    --n;
                bericht += S("\r\n aantal: %1 : %2").arg(n).arg(omschrijvingen.at(i));
                aantallen << n;
                // Three earlier placements make the new one at least the fourth. When the
                // selection contains an NT2 test, one earlier placement is already enough.
                if (n > 2 || (nt2Test && n > 0))
                    aanpassen = true;
            }
        CDSControlePlaatsingen->Close();
    } catch (const std::exception& e) {
        // The check informs only: its errors never stop the save.
        ClearJob(cJobPlaatsingen, jobID, QVariant());
        // The program's own exceptions carry their message as a QString; for other standard
        // exceptions the text is converted from UTF-8.
        const auto* fout = dynamic_cast<const Exception*>(&e);
        Qumodlg::QumoMessage(fout ? fout->Message() : QString::fromUtf8(e.what()));
        return;
    }
    ClearJob(cJobPlaatsingen, jobID, QVariant());
    // 5.
    if (!aanpassen) {
        Qumodlg::QumoMessage(bericht);
        return;
    }
    if (nt2Rg1)
        bericht += S(cNt2Waarschuwing);
    bericht += S("\r\n  Wilt u het tarief automatisch aanpassen?");
    // Any answer but Yes leaves the rows entirely untouched, the count in J_INTEGER18 included.
    if (Qumodlg::MessageDlg(bericht, mtConfirmation, mbYesNoCancel) != mrYes)
        return;
    // 7.
    TBewaarCursor c(FGeselecteerd);
    const auto r = [this](const char* n) { return FGeselecteerd->FieldByName(S(n)); };
    for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
        // The code leads back to the position in the parallel lists. A code that is not found, or
        // has no count, is treated as having no earlier placements.
        const int index = codes.indexOf(r("VOM_CODE")->AsString());
        const int n = index >= 0 ? aantallen.value(index) : 0;
        TTarief tarief;
        bool nieuw = false;
        if (n > 2 || (nt2Test && n > 0)) {
            const int huidige = CodeGetal(r("VTA_CODE")->AsString());
            // A row that already has one of the codes 60 to 63 keeps its tariff, so running the
            // check again does not replace it.
            if (huidige < 60 || huidige > 63) {
                QString code;
                // In a selection with an NT2 test the present codes 59, 99 and 127 lead to 128 and
                // every other code to 129. Otherwise the present amount decides: a participant who
                // pays something gets 60, one who pays nothing gets 62.
                if (nt2Test)
                    code = (huidige == 59 || huidige == 99 || huidige == 127) ? S("128") : S("129");
                else
                    code = r("VTA_BEDRAGVOORCURSISTEN")->AsFloat() != 0 ? S("60") : S("62");
                TBewaarCursor t(CDSTarief);
                if (CDSTarief->Active() && CDSTarief->Locate(S("VTA_CODE"), code)) {
                    tarief = GeldigTarief(r("IMV_VAN")->AsDate(), CDSTarief->FieldByName(S("VTA_ID"))->AsInteger());
                    nieuw = true;
                }
            }
        }
        // The count is stored on every row, also where the tariff stays the same. If the wanted
        // code is missing from the tariff list, the row keeps its old tariff.
        PostRij([&] {
            r("J_INTEGER18")->SetAsInteger(n);
            if (nieuw)
                SchrijfTarief(tarief);
        });
    }
}

// --- the consultations

TDMQumo* TVWOCursussenFrame::SessieModule() const
{
    // Climbs the chain of parents and gives the module only when the page stands on a TQumoForm. A
    // page without such a screen gets nullptr, which the callers use to stop before opening a
    // dialog.
    for (QObject* o = parent(); o; o = o->parent())
        if (dynamic_cast<TQumoForm*>(o))
            return DMQumo();
    return nullptr;
}

void TVWOCursussenFrame::Tariefsuggestie()
{
    TDMQumo* dm = SessieModule();
    if (!dm) {
        Qumodlg::QumoMessage(S(cGeenScherm));
        return;
    }
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    // 1.
    TIDList opleidingen;
    {
        TBewaarCursor c(FGeselecteerd);
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
            // Several module rows can belong to one organised training variant, so each CIO id is
            // passed to the dialog once.
            const int cio = FGeselecteerd->FieldByName(S("J_INTEGER5"))->AsInteger();
            if (!opleidingen.Contains(cio))
                opleidingen.Add(cio);
        }
    }
    const QString insz = Cursist->FieldByName(S("J_TEXT4"))->AsString();
    // Read after the walk has restored the cursor, so this is the start date of the row the user
    // was on and not that of the last row.
    const QDate start = FGeselecteerd->FieldByName(S("IMV_VAN"))->AsDate();
    // 2.
    TVWORaadpleegTariefForm dialog(this);
    dialog.Init(insz, FCursistID, -1, Inschrijfdatum, start, opleidingen, dm);
    if (dialog.ShowModal() != mrOk)
        return;
    // 3.
    TQumoClientDataSet* suggesties = dialog.CDSTariefSuggestiesVolledig();
    TBewaarCursor c(FGeselecteerd);
    for (suggesties->First(); !suggesties->Eof(); suggesties->Next()) {
        if (suggesties->FieldByName(S("J_SELECTED"))->AsString() != S("+"))
            continue;
        const int tariefID = suggesties->FieldByName(S("TARIEFID"))->AsInteger();
        const int cio = suggesties->FieldByName(S("CIOID"))->AsInteger();
        // A suggestion applies to a training variant, so all rows with its CIO id get the tariff,
        // each in the version for its own start date. If two selected suggestions name the same
        // variant, the later one stands.
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next()) {
            if (FGeselecteerd->FieldByName(S("J_INTEGER5"))->AsInteger() != cio)
                continue;
            const TTarief tarief = GeldigTarief(FGeselecteerd->FieldByName(S("IMV_VAN"))->AsDate(), tariefID);
            PostRij([&] { SchrijfTarief(tarief); });
        }
    }
}

void TVWOCursussenFrame::RaadpleegLED()
{
    TDMQumo* dm = SessieModule();
    if (!dm) {
        Qumodlg::QumoMessage(S(cGeenScherm));
        return;
    }
    // The fields are read without a test for an open or filled dataset. UpdateTariefActions
    // enables this action only when the participant has an insz of 11 characters, and a direct
    // call must meet the same condition.
    const auto c = [this](const char* n) { return Cursist->FieldByName(S(n))->AsString(); };
    TVWORaadpleegLEDForm dialog(this);
    dialog.Init(c("J_TEXT4"), c("J_TEXT2"), c("J_TEXT1"), FCursistID, FISID, dm);
    dialog.ShowModal();
}

void TVWOCursussenFrame::RaadpleegPlaatsingen()
{
    TDMQumo* dm = SessieModule();
    if (!dm) {
        Qumodlg::QumoMessage(S(cGeenScherm));
        return;
    }
    TVWORaadpleegPlaatsingenForm dialog(this);
    dialog.Init(Cursist->FieldByName(S("J_TEXT4"))->AsString(), FISID, FCursistID, dm);
    dialog.ShowModal();
}

// --- the dialogs

void TVWOCursussenFrame::OpenRijDialoog()
{
    if (!FGeselecteerd->Active() || FGeselecteerd->IsEmpty())
        return;
    // 1.
    if (!SessieModule())
        return;
    TVWOIWCursusDetailsForm dialog(this);
    const auto r = [this](const char* n) { return FGeselecteerd->FieldByName(S(n)); };
    // 2.
    dialog.SetCopyToelatingDoorEnabled(FGeselecteerd->RecordCount() > 1);
    // 3.
    dialog.SetStartDatumCursus(r("IMV_VAN")->AsDate());
    // The dialog is handed the page's own tariff list, which is why the filter is cleared once it
    // has closed.
    dialog.SetVrijstellingIGData(CDSTarief);
    if (!CDSToelating->Active())
        CDSToelating->Open();
    dialog.SetToelatingDoorData(CDSToelating);
    // 4.
    dialog.SetKlas(r("VWK_OMSCHRIJVING")->AsString());
    dialog.SetCursus(r("VOM_OMSCHRIJVING")->AsString());
    dialog.SetFinancierbaar(r("J_BOOLEAN3")->AsString() == S("+"));
    dialog.SetWachtlijst(r("J_BOOLEAN1")->AsString() == S("+"));
    // The waiting-list choice is open only while J_BOOLEAN2 is "-". The same test is repeated when
    // the answers are written, so the two must stay alike.
    dialog.SetWachtlijstEnabled(r("J_BOOLEAN2")->AsString() == S("-"));
    dialog.SetNietMeldenDaVinci(r("J_BOOLEAN4")->AsString() == S("+"));
    // When this bit is set in the class flags the option is shown but cannot be changed.
    dialog.SetNietMeldenEnabled((r("VWK_FLAGS")->AsInteger() & 0x2000000) == 0);
    dialog.SetVrijstellingIG(r("J_INTEGER6")->IsNull() ? -1 : r("J_INTEGER6")->AsInteger());
    dialog.SetToelatingDoor(r("J_INTEGER7")->IsNull() ? -1 : r("J_INTEGER7")->AsInteger());
    dialog.SetProefResultaat(r("J_CURRENCY1")->AsCurrency());
    dialog.SetOpmerkingToelatingsProef(r("J_LONGTEXT1")->AsString());
    dialog.SetMotivatieVrijStelling(r("J_LONGTEXT2")->AsString());
    dialog.SetHVN(CallFromHVN);
    dialog.SetDatamodule(CDSTarief->GetConnection());
    dialog.SetBetaald3dePartij(r("J_CURRENCY2")->AsFloat());
    dialog.SetRegelingen3deBetaler(r("J_TEXT2")->AsString());
    dialog.SetExplicietToegewezen(r("J_SHORTTEXT1")->AsString() == S("+"));
    // 5.
    const int resultaat = dialog.exec();
    // Placed directly after the dialog so that deleting, cancelling and accepting all leave the
    // tariff list without a filter.
    TZonderFilter weg(CDSTarief);
    // Deleting is a separate dialog result and acts on the row that was current when the dialog
    // opened. The actions are refreshed because this may have been the last row.
    if (resultaat == TVWOIWCursusDetailsForm::mrVerwijderen) {
        FGeselecteerd->Delete();
        UpdateActions();
        return;
    }
    if (resultaat != QDialog::Accepted)
        return;
    const auto plus = [](bool b) { return b ? S("+") : S("-"); };
    // All answers are written within one PostRij, so an error in any field cancels the whole edit
    // and the row keeps its former values.
    PostRij([&] {
        r("J_BOOLEAN4")->SetAsString(plus(dialog.NietMeldenDaVinci()));
        r("J_BOOLEAN3")->SetAsString(plus(dialog.Financierbaar()));
        if (r("J_BOOLEAN2")->AsString() == S("-"))
            r("J_BOOLEAN1")->SetAsString(plus(dialog.Wachtlijst()));
        const int tariefID = dialog.VrijstellingIG();
        // A tariff not in the list keeps its id but has no code, name or
        // amount (as a tariff without a valid version).
        TTarief tarief;
        tarief.ID = tariefID;
        if (tariefID != -1) {
            TBewaarCursor t(CDSTarief);
            // The guard above clears the filter only at the end of the method. It has to be off
            // here already, or the Locate could miss the tariff the user just chose.
            CDSTarief->SetFiltered(false);
            if (CDSTarief->Active() && CDSTarief->Locate(S("VTA_ID"), tariefID)) {
                tarief.Found = true;
                tarief.Code = CDSTarief->FieldByName(S("VTA_CODE"))->AsString();
                tarief.Naam = CDSTarief->FieldByName(S("VTA_NAAM"))->AsString();
                tarief.BedragCursist = CDSTarief->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->AsFloat();
            }
        }
        SchrijfTarief(tarief);
        const int toelating = dialog.ToelatingDoor();
        if (toelating == -1) {
            r("J_INTEGER7")->Clear();
            r("J_TOELATINGDOOR")->Clear();
        } else {
            r("J_INTEGER7")->SetAsInteger(toelating);
            r("J_TOELATINGDOOR")->SetAsString(CodeOmschrijving(CDSToelating, toelating));
        }
        // A result of zero is stored as an empty field, so afterwards a zero cannot be told from
        // no result. The third party's amount below is treated in the same way.
        if (dialog.ProefResultaat() != Currency())
            r("J_CURRENCY1")->SetAsCurrency(dialog.ProefResultaat());
        else
            r("J_CURRENCY1")->Clear();
        r("J_LONGTEXT1")->SetAsString(dialog.OpmerkingToelatingsProef());
        r("J_LONGTEXT2")->SetAsString(dialog.MotivatieVrijStelling());
        if (dialog.Betaald3dePartij() != 0)
            r("J_CURRENCY2")->SetAsFloat(dialog.Betaald3dePartij());
        else
            r("J_CURRENCY2")->Clear();
        if (!dialog.Regelingen3deBetaler().isEmpty())
            r("J_TEXT2")->SetAsString(dialog.Regelingen3deBetaler());
        else
            r("J_TEXT2")->Clear();
        r("J_SHORTTEXT1")->SetAsString(plus(dialog.ExplicietToegewezen()));
    });
    if (dialog.CopyToelatingDoor()) {
        const int toelating = dialog.ToelatingDoor();
        const QString omschrijving = toelating == -1 ? QString() : CodeOmschrijving(CDSToelating, toelating);
        // The admission goes to every row, including the one just edited, which simply receives
        // the same values again. Each row is posted by itself, and the description is looked up
        // once before the walk.
        TBewaarCursor c(FGeselecteerd);
        for (FGeselecteerd->First(); !FGeselecteerd->Eof(); FGeselecteerd->Next())
            PostRij([&] {
                if (toelating == -1) {
                    r("J_INTEGER7")->Clear();
                    r("J_TOELATINGDOOR")->Clear();
                } else {
                    r("J_INTEGER7")->SetAsInteger(toelating);
                    r("J_TOELATINGDOOR")->SetAsString(omschrijving);
                }
            });
    }
}

void TVWOCursussenFrame::OpenMeerDetails()
{
    if (!CDSKlassen->Active() || CDSKlassen->IsEmpty())
        return;
    const int vwkID = CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger();
    // 1.
    CDSModuleDetails->Close();
    CDSModuleDetails->ParamByName(S("VWK_ID"))->SetAsInteger(vwkID);
    CDSModuleDetails->Open();
    CDSMemos->Close();
    CDSMemos->ParamByName(S("VWK_ID"))->SetAsInteger(vwkID);
    CDSMemos->ParamByName(S("P_CODE"))->SetAsString(S("IWM"));
    CDSMemos->Open();
    // 2.
    TVWOKlasMoreDetailsForm dialog(this);
    // The memos are copied into a list of pairs before the dialog gets them, so it does not depend
    // on the cursor of CDSMemos.
    QList<std::pair<QString, QString>> memos;
    for (CDSMemos->First(); !CDSMemos->Eof(); CDSMemos->Next())
        memos << std::pair{CDSMemos->FieldByName(S("VKM_OMSCHRIJVING"))->AsString(),
                           CDSMemos->FieldByName(S("VKM_MEMO"))->AsString()};
    dialog.SetMemos(memos);
    // 3.
    dialog.SetCDSModules(CDSModuleDetails);
    // Created at the first use and kept for later openings, so the dataset is not made again under
    // the same name.
    if (!CDSIngModuleDetails)
        CDSIngModuleDetails = FData.CreateClientDataSet(S("DSPIWIngModuleVariantDetails"), S("CDSIngModuleDetails"));
    dialog.SetCDSDetails(CDSIngModuleDetails);
    dialog.SetKlasTitel(CDSKlassen->FieldByName(S("VWK_OMSCHRIJVING"))->AsString());
    dialog.SetKlasKalender(CDSKlassen->FieldByName(S("VWK_KALENDEROMSCHRIJVING"))->AsString());
    // 4.
    dialog.ToonDetails();
}
