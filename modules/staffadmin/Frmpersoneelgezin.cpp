/*
 * Edits a staff member's partner and relatives in two datasets keyed by the same PS_ID and shows a
 * fiscal calculation on a third tab. Change handlers on the fields set FModified, and after a post
 * OfferRL uses it to decide whether to propose an RL 7. Separately, the BeforePost handlers
 * compare old and new values into FPersonaFiscaleToestandChanged, which Committed consumes once
 * the changes are applied, to open a platform notification. InitDataModule opens the relation list
 * before the data, because new children take their default relation from it. showEvent works out
 * the rights that both the offer and the Melding action depend on.
 */
#include "Frmpersoneelgezin.h"

#include "Adminprefs.h"
#include "Fraselectgemeente.h"
#include "Frapersoneelfiscaal.h"
#include "Frmpersonamelding.h"
#include "Pstabs.h"
#include "Recordkeys.h"
#include "Rllink.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cPartnerProvider = "DSPPersoneelPartner";
constexpr auto cGezinProvider = "DSPPersoneelGezin";
constexpr auto cKinderenReport = "Lijst kinderen";
// Passed to MayOpen in showEvent to find out whether the user may open the RL wizard.
constexpr auto cRLWizard = "TRLWIZARDFORM";
// A bit position within PS_FLAGS, not a mask: the checkbox and PartnerBeforePost both use it, so
// they must keep the same number.
constexpr int cBitPartnerInvaliditeit = 23;
// Also a position in PS_FLAGS. Committed sends no notification for a staff member who has this bit
// set.
constexpr int cBitGeenPersona = 25;

// Shifts a 64-bit one, so positions above 31 work too. With flags 8388608 (2 to the power 23), bit
// 23 gives true and bit 25 gives false.
bool Bit(qint64 flags, int bit)
{
    return (flags & (qint64(1) << bit)) != 0;
}

// 1 January stands for a birth date of which at most the year is known. An invalid QDate has month
// 0 and gives false.
bool IsNewYear(const QDate& date)
{
    return date.month() == 1 && date.day() == 1;
}

} // namespace

namespace Frmpersoneelgezin {
// Returns a reference to one static value, so the settings page, the ini reading and OfferRL all
// see the same choice at once.
bool& OfferRL7()
{
    static bool value = true;
    return value;
}
} // namespace Frmpersoneelgezin

using namespace Frmpersoneelgezin;

TPersoneelGezinForm::TPersoneelGezinForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart gezin"));
    SetTabCaption(S("Gezin"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    std::tie(FPartner, FPartnerSource) =
        Pstabs::TabRows(*this, S(cPartnerProvider), S("CDSPersoneelPartner"), "PS_");
    Screenrights::NoInsertOrDelete(*this);
    FGezin = CreateClientDataSet(S(cGezinProvider), S("CDSPersoneelGezin"));
    Recordkeys::SetKeyAndStamp(FGezin, "PG_");
    FGezinSource = CreateDataSource(FGezin);
    // Ties the children to the PS_ID parameter, which is also the key that ChildAfterInsert copies
    // into a new row.
    SetMasterKey(FGezin, S("PS_ID"));
    FVerwantschap = Pstabs::ParamList(*this, S("PGVS"));

    // Runs at each open, so the labels, formats and change handlers are put on the fields again
    // every time.
    FPartner->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_PARTNERNAAM", "Naam partner"},
                                  {"PS_PARTNERVOORNAAM", "Voornaam partner"},
                                  {"PS_PARTNERGEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_PARTNERGESLACHT", "Geslacht"},
                                  {"PS_PARTNERHUWELIJKSDATUM", "Huwelijksdatum"},
                                  {"PS_PARTNEROVERLEDEN", "Overlijden"},
                                  {"PS_PARTNERBEROEP", "Beroep partner"},
                                  {"PS_PARTNERINKOMEN_FKP", "Inkomen"},
                                  {"PS_PARTNERLOON", "Loon"},
                                  {"PS_PARTNERRIJKSREGISTERNUMMER", "Rijksregisternummer"},
                                  {"PS_PARTNERTELEFOON", "Telefoon"},
                                  {"PS_PARTNERSECTOR_FKP", "Sector"}});
        for (const char* name : {"PS_PARTNERGEBOORTEDATUM", "PS_PARTNERHUWELIJKSDATUM", "PS_PARTNEROVERLEDEN"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        AttachPartnerFields(dataSet);
        // A freshly opened record counts as unchanged, so edits to the previous staff member can't
        // trigger an offer for this one.
        FModified = false;
    };
    // Order matters across these three: BeforePost records whether the fiscal state changed,
    // AfterPost may offer the RL 7, and the applied notification finally acts on the recorded
    // change.
    FPartner->BeforePost = [this](TDataSet&) { PartnerBeforePost(); };
    FPartner->AfterPost = [this](TDataSet&) { OfferRL(); };
    FPartner->AddAppliedNotification([this](TQumoClientDataSet&) { Committed(); });
    FGezin->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PG_TENLASTE", "Ten laste"},
                                  {"PG_KIND", "Kind"},
                                  {"PG_FLAGS", "Invaliditeit"},
                                  {"PG_VOORNAAM", "Voornaam"},
                                  {"PG_NAAM", "Naam"},
                                  {"PG_GESLACHT", "Geslacht"},
                                  {"PG_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PG_VERWANTSCHAP", "Verwantschap"},
                                  {"PG_VERWANTSCHAP_FKP", "Verwantschap"},
                                  {"PG_OVERLIJDENSDATUM", "Overlijdensdatum"},
                                  {"PG_TENLASTEVAN", "Ten laste van"},
                                  {"PG_TENLASTETOT", "Ten laste tot"}});
        // These columns are hidden in the grid, but the relation and the two dependency dates can
        // still be edited in the detail fields under it.
        dataSet.HideFields({"PG_ID", "PG_PERSONEEL_FK", "PG_VERWANTSCHAP_FKP", "PG_VerwantschapExtra", "PG_TENLASTEVAN",
                            "PG_TENLASTETOT", "PG_VERANDERDDOOR", "PG_VERANDERDOP"});
        for (const char* name : {"PG_GEBOORTEDATUM", "PG_OVERLIJDENSDATUM", "PG_TENLASTEVAN", "PG_TENLASTETOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        AttachGezinFields(dataSet);
        // Rows that arrive while the fiscal tab (index 2) is showing must be calculated here, as
        // no page change will do it. FPages is still null if the dataset opens before the tabs are
        // built.
        if (FPages && FPages->currentIndex() == 2)
            Calculate();
    };
    FGezin->AfterInsert = [this](TDataSet& dataSet) { ChildAfterInsert(dataSet); };
    FGezin->BeforePost = [this](TDataSet&) { ChildBeforePost(); };
    FGezin->AfterPost = [this](TDataSet&) { OfferRL(); };
    FGezin->AddAppliedNotification([this](TQumoClientDataSet&) { Committed(); });

    auto* tools = CreateRecordToolBar(S("TBGezin"));
    tools->addSeparator();
    FAMelding = tools->addAction(S("Melding"));
    FAMelding->setObjectName(S("AMelding"));
    FAMelding->setToolTip(S("Zerozu melding aanmaken"));
    connect(FAMelding, &QAction::triggered, this, Guarded([this] { AMeldingExecute(); }));

    FPages = Named<QTabWidget>(S("PCGezin"), this);
    auto* partner = Named<QWidget>(S("TSPartner"), FPages);
    Pstabs::TFieldRows rows(partner, FPartnerSource);
    rows.Edit("PS_PARTNERVOORNAAM", "EDPartnerVoornaam");
    rows.Edit("PS_PARTNERNAAM", "EDPartnerNaam");
    rows.Date("PS_PARTNERGEBOORTEDATUM", "EDPartnerGeboortedatum");
    rows.Check("PS_PARTNERGDONGEKEND", "CBOngekend", S("Ongekend"));
    auto* geslacht = Named<TQumoDBComboBox>(S("CBPartnerGeslacht"), partner);
    geslacht->SetItems({S("M"), S("V")});
    geslacht->Bind(FPartnerSource, S("PS_PARTNERGESLACHT"));
    rows.Add("PS_PARTNERGESLACHT", geslacht);
    rows.Edit("PS_PARTNERRIJKSREGISTERNUMMER", "EDPartnerRijksregister");
    rows.Date("PS_PARTNERHUWELIJKSDATUM", "EDHuwelijksdatum");
    auto* plaats = Named<TSelectGemeenteFrame>(S("FRPlaatsHuwelijk"), partner);
    plaats->LGemeente->setText(S("&Plaats huwelijk"));
    plaats->Bind(FPartnerSource, S("PS_PARTNERPLAATSHUWELIJK_FK"));
    rows.Layout()->addRow(plaats);
    rows.Date("PS_PARTNEROVERLEDEN", "EDPartnerOverleden");
    rows.Edit("PS_PARTNERBEROEP", "EDPartnerBeroep");
    rows.Param("PS_PARTNERINKOMEN_FKP", "LUPartnerInkomen", "INKP");
    rows.Edit("PS_PARTNERLOON", "EDPartnerLoon");
    rows.Check("PS_PARTNERTENLASTE", "CBPartnerTenLaste", S("Ten la&ste"));
    // Edits a single bit of PS_FLAGS; the other bits of that field have their own meaning, such as
    // the one Committed tests.
    rows.Flag("PS_FLAGS", "CBPartnerInvaliditeit", cBitPartnerInvaliditeit, S("In&validiteit"));
    rows.Edit("PS_PARTNERTELEFOON", "EDPartnerTelefoon");

    auto* kinderen = Named<QWidget>(S("TSGezinssamenstelling"), FPages);
    auto* kindLayout = new QVBoxLayout(kinderen);
    auto* kindTools = new QToolBar(kinderen);
    QAction* nieuw = kindTools->addAction(S("Nieuw kind"));
    nieuw->setObjectName(S("ANieuwKind"));
    connect(nieuw, &QAction::triggered, this, Guarded([this] { NieuwKind(); }));
    QAction* weg = kindTools->addAction(S("Verwijderen"));
    weg->setObjectName(S("AVerwijderKind"));
    connect(weg, &QAction::triggered, this, Guarded([this] { VerwijderKind(); }));
    auto* kindGrid = Schermdelen::Grid(kinderen, "GRKinderen", FGezinSource);
    auto* kindDetail = new QWidget(kinderen);
    // Grid and detail fields share FGezinSource, so the fields follow the selected row and edit
    // that same record.
    Pstabs::TFieldRows kind(kindDetail, FGezinSource);
    kind.Edit("PG_VOORNAAM", "EDKindVoornaam");
    kind.Edit("PG_NAAM", "EDKindNaam");
    auto* kindGeslacht = Named<TQumoDBComboBox>(S("CBKindGeslacht"), kindDetail);
    kindGeslacht->SetItems({S("M"), S("V")});
    kindGeslacht->Bind(FGezinSource, S("PG_GESLACHT"));
    kind.Add("PG_GESLACHT", kindGeslacht);
    kind.Date("PG_GEBOORTEDATUM", "EDKindGeboortedatum");
    kind.Date("PG_OVERLIJDENSDATUM", "EDKindOverlijdensdatum");
    kind.Param("PG_VERWANTSCHAP_FKP", "LUVerwantschap", "PGVS");
    kind.Check("PG_TENLASTE", "CBKindTenLaste", S("Ten laste"));
    kind.Date("PG_TENLASTEVAN", "EDTenLasteVan");
    kind.Date("PG_TENLASTETOT", "EDTenLasteTot");
    kind.Check("PG_KIND", "CBKind", S("Kind"));
    // Bits 0 and 1 of PG_FLAGS are the two that ChildBeforePost compares. A child with both boxes
    // ticked has the value 3.
    kind.Flag("PG_FLAGS", "CBKindInvaliditeit", 0, S("&Invaliditeit"));
    kind.Flag("PG_FLAGS", "CBKindZorgbehoevend", 1, S("&Zorgbehoevend"));
    kindLayout->addWidget(kindTools);
    kindLayout->addWidget(kindGrid, 1);
    kindLayout->addWidget(kindDetail);

    FFiscaal = Named<TPersoneelFiscaalFrame>(S("FRFiscaal"), FPages);
    // The order of the tabs is fixed by the code: PageChanged and the AfterOpen of the children
    // test for index 1 (children) and 2 (fiscal).
    FPages->addTab(partner, S("&Partner"));
    FPages->addTab(kinderen, S("Ge&zinssamenstelling"));
    FPages->addTab(FFiscaal, S("Fiscaal"));
    // Connected after the tabs are added, because adding the first tab to a QTabWidget already
    // emits currentChanged.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FPages, 1);
    AddReportDef(S("Fiche"), S("pfiche.arf"));
    AddReportDef(S(cKinderenReport), S("pkinf.arf"), true);
    // Starting or ending an edit of the partner changes whether a Melding may be made, so the
    // action is updated with each state change.
    FPartnerSource->OnStateChange = [this](TDataSource&) { FAMelding->setEnabled(MeldingEnabled()); };
    resize(820, 680);
}

TSettingsFrameClass TPersoneelGezinForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TPersoneelGezinSettings(parent); }));
}

// The relation list comes first because inserts and relation changes ask it for its default ID.
// The partner and the children stay closed while PS_ID is null, and a dataset that is already open
// is left as it is.
void TPersoneelGezinForm::InitDataModule()
{
    FVerwantschap->Open();
    if (auto* plaats = findChild<TSelectGemeenteFrame*>(S("FRPlaatsHuwelijk")))
        plaats->DataSet()->Open();
    if (!FPartner->Active() && !FPartner->ParamByName(S("PS_ID"))->IsNull())
        FPartner->Open();
    if (!FGezin->Active() && !FGezin->ParamByName(S("PS_ID"))->IsNull())
        FGezin->Open();
}

// Keeps the source that has PS_NAAM, from which MasterText later reads the names for a
// notification.
void TPersoneelGezinForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster = FindDataSourceWithField(master, S("PS_NAAM"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives an empty string when there is no master, its dataset is closed or the field is absent.
// FindField is used so that a missing field can be tested for.
QString TPersoneelGezinForm::MasterText(const char* field) const
{
    if (!FMaster || !FMaster->DataSet() || !FMaster->DataSet()->Active())
        return QString();
    TField* f = FMaster->DataSet()->FindField(S(field));
    return f ? f->AsString() : QString();
}

void TPersoneelGezinForm::AttachPartnerFields(TDataSet& dataSet)
{
    // Keeps the "unknown" flag in line with the date. An empty flag becomes "-", and "+" becomes
    // "-" once the date is no longer 1 January: entering 17 May 1980 clears it, while 1 January
    // 1980 leaves it set.
    dataSet.FieldByName(S("PS_PARTNERGEBOORTEDATUM"))->OnChange = [this](TField& field) {
        FModified = true;
        // While this is set, the flag's own handler doesn't touch the date, so the two handlers
        // can't keep changing each other's field.
        FCheckingGebDatum = true;
        TField* vlag = FPartner->FieldByName(S("PS_PARTNERGDONGEKEND"));
        if (vlag->AsString().isEmpty())
            vlag->SetAsString(S("-"));
        else if (vlag->AsString() == S("+") && !IsNewYear(field.AsDate()))
            vlag->SetAsString(S("-"));
        FCheckingGebDatum = false;
    };
    // Ticking "unknown" forces the date to 1 January: 17 May 1980 becomes 1 January 1980, and an
    // empty date becomes 1 January 9999. The date handler then runs, sees a 1 January and leaves
    // the "+" alone. Unticking changes no date.
    dataSet.FieldByName(S("PS_PARTNERGDONGEKEND"))->OnChange = [this](TField& field) {
        FModified = true;
        if (FCheckingGebDatum || field.AsString() != S("+"))
            return;
        TField* datum = FPartner->FieldByName(S("PS_PARTNERGEBOORTEDATUM"));
        if (datum->IsNull())
            datum->SetAsDate(QDate(9999, 1, 1));
        else if (!IsNewYear(datum->AsDate()))
            datum->SetAsDate(QDate(datum->AsDate().year(), 1, 1));
    };
    // Further partner fields that count as a family change for the RL 7 offer. Others, such as the
    // telephone number, are left out and never cause the question by themselves.
    for (const char* name : {"PS_PARTNERVOORNAAM", "PS_PARTNERNAAM", "PS_PARTNERBEROEP", "PS_PARTNERINKOMEN_FKP"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) { FModified = true; };
}

void TPersoneelGezinForm::AttachGezinFields(TDataSet& dataSet)
{
    for (const char* name : {"PG_TENLASTE", "PG_KIND"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) { FModified = true; };
    // The default entry of the relation list stands for a child: choosing it sets PG_KIND to "+",
    // while another relation or none sets "-". Writing PG_KIND reaches the handler above, which
    // marks the family as modified.
    dataSet.FieldByName(S("PG_VERWANTSCHAP_FKP"))->OnChange = [this](TField& field) {
        const bool kind = !field.IsNull() && field.AsLargeInt() == FVerwantschap->GetDefaultID();
        FGezin->FieldByName(S("PG_KIND"))->SetAsString(kind ? S("+") : S("-"));
    };
}

// Fills in a new row, leaving alone a dependency mark, relation or name that already has a value.
// The default relation is set through the field, so its change handler also sets PG_KIND.
void TPersoneelGezinForm::ChildAfterInsert(TDataSet& dataSet)
{
    dataSet.FieldByName(S("PG_PERSONEEL_FK"))->SetValue(FGezin->ParamByName(S("PS_ID"))->Value());
    if (dataSet.FieldByName(S("PG_TENLASTE"))->AsString().isEmpty())
        dataSet.FieldByName(S("PG_TENLASTE"))->SetAsString(S("+"));
    // A default ID of -1 means the list has no default, and the relation then stays empty.
    if (dataSet.FieldByName(S("PG_VERWANTSCHAP_FKP"))->IsNull() && FVerwantschap->GetDefaultID() != -1)
        dataSet.FieldByName(S("PG_VERWANTSCHAP_FKP"))->SetAsLargeInt(FVerwantschap->GetDefaultID());
    if (dataSet.FieldByName(S("PG_NAAM"))->AsString().isEmpty() && FPartner->Active() && !FPartner->IsEmpty()) {
        // Proposes the man's surname: a staff member with "M" passes on PS_NAAM, one with "V"
        // passes on the partner's name. With another or empty gender the name stays blank for the
        // user to fill in.
        const QString geslacht = FPartner->FieldByName(S("PS_GESLACHT"))->AsString();
        if (geslacht == S("M"))
            dataSet.FieldByName(S("PG_NAAM"))->SetAsString(FPartner->FieldByName(S("PS_NAAM"))->AsString());
        else if (geslacht == S("V"))
            dataSet.FieldByName(S("PG_NAAM"))->SetAsString(FPartner->FieldByName(S("PS_PARTNERNAAM"))->AsString());
    }
    dataSet.FieldByName(S("PG_FLAGS"))->SetAsInteger(0);
}

// Compares with OldValue while the edit is still pending. Just the invalidity bit and the income
// category count: flags going from 0 to 8388608 is a change, but a difference in another bit of
// PS_FLAGS isn't.
void TPersoneelGezinForm::PartnerBeforePost()
{
    TField* flags = FPartner->FieldByName(S("PS_FLAGS"));
    TField* inkomen = FPartner->FieldByName(S("PS_PARTNERINKOMEN_FKP"));
    FPersonaFiscaleToestandChanged = Bit(flags->OldValue().toLongLong(), cBitPartnerInvaliditeit)
                                         != Bit(flags->AsLargeInt(), cBitPartnerInvaliditeit)
                                     || inkomen->OldValue() != inkomen->Value();
}

void TPersoneelGezinForm::ChildBeforePost()
{
    TQumoClientDataSet& ds = *FGezin;
    // A new row has no earlier values to compare, so it matters fiscally exactly when it is marked
    // as dependant. ChildAfterInsert sets that mark by default.
    if (ds.State() == dsInsert) {
        FPersonaFiscaleToestandChanged = ds.FieldByName(S("PG_TENLASTE"))->AsString() == S("+");
        return;
    }
    const auto changed = [&ds](const char* name) {
        TField* field = ds.FieldByName(S(name));
        return field->OldValue() != field->Value();
    };
    const qint64 oldFlags = ds.FieldByName(S("PG_FLAGS"))->OldValue().toLongLong();
    const qint64 flags = ds.FieldByName(S("PG_FLAGS"))->AsLargeInt();
    // Flags going from 1 to 3 differ in bit 1 and count as a change. A corrected name or birth
    // date does not.
    FPersonaFiscaleToestandChanged = changed("PG_TENLASTE") || changed("PG_KIND") || Bit(oldFlags, 0) != Bit(flags, 0)
                                     || Bit(oldFlags, 1) != Bit(flags, 1);
}

// Answering no leaves FModified set, which is why the question returns at the next post.
// FRLAllowed is false until the form has been shown, so nothing is asked before that.
void TPersoneelGezinForm::OfferRL()
{
    if (!FRLAllowed || !OfferRL7() || !FModified || Adminprefs::DimonaVersie())
        return;
    if (Qumodlg::MessageDlg(S("De gezinssituatie is veranderd.\r\nWenst U een RL7 Zerozu bericht aan te maken ?"),
                            mtConfirmation, mbYesNo)
        == mrYes)
        OpenRL();
}

void TPersoneelGezinForm::OpenRL()
{
    Rllink::ShowRLForm(7, FPartner->ParamByName(S("PS_ID"))->Value().toInt(), FPartnerSource,
                       Adminprefs::WerkDatum().date());
    // Cleared after the call, so if opening the RL form throws, the change remains marked and can
    // be offered again.
    FModified = false;
}

// Reached after the changes of either dataset are applied. The flag is copied and cleared before
// the early returns, so a change that is not notified now can't surface at a later, unrelated
// save.
void TPersoneelGezinForm::Committed()
{
    const bool changed = FPersonaFiscaleToestandChanged;
    FPersonaFiscaleToestandChanged = false;
    if (!changed || !Pstabs::PersonaActief(*this))
        return;
    if (FPartner->Active() && !FPartner->IsEmpty()
        && Bit(FPartner->FieldByName(S("PS_FLAGS"))->AsLargeInt(), cBitGeenPersona))
        return;
    // The key comes from the parameter, so it is available even when there are no children.
    const int psID = FGezin->ParamByName(S("PS_ID"))->Value().toInt();
    TPersonaMeldingForm::ShowMeldingForm(this, TPersonaMeldingTypes::UpdateFiscaleToestand, FGezinSource, psID,
                                         MasterText("PS_NAAM"), MasterText("PS_VOORNAAM"), psID,
                                         TPersonaIDType::FiscaleToestand);
}

// The signal arrives after the tab has switched and carries just the new index, so FPage remembers
// which page was left.
void TPersoneelGezinForm::PageChanged(int index)
{
    if (FChangingPage)
        return;
    // Leaving the children posts them; the page stays when that fails.
    if (FPage == 1 && index != 1 && (FGezin->State() == dsEdit || FGezin->State() == dsInsert)) {
        // Stays false when Post throws, as the next statement is then not reached.
        bool posted = false;
        RunUserAction([this, &posted] {
            FGezin->Post();
            posted = true;
        });
        if (!posted) {
            // Switching back emits currentChanged again; the guard makes that nested call return
            // at once. FPage is still 1, so the next attempt to leave tries the post again.
            FChangingPage = true;
            FPages->setCurrentIndex(1);
            FChangingPage = false;
            return;
        }
    }
    FPage = index;
    // By now an edited child has been posted, so the calculation includes it.
    if (index == 2)
        RunUserAction([this] { Calculate(); });
    else if (index == 1)
        if (auto* grid = findChild<QWidget*>(S("GRKinderen")))
            grid->setFocus();
}

// With the children closed, the fiscal frame keeps whatever it was showing.
void TPersoneelGezinForm::Calculate()
{
    if (!FGezin->Active())
        return;
    FFiscaal->Calculate(FGezin, GetConnection()->GetServerDateTime().date());
}

// The rights check sits inside RunUserAction, and its error stops the method before Append. Append
// then leads to ChildAfterInsert, which fills in the defaults.
void TPersoneelGezinForm::NieuwKind()
{
    RunUserAction([this] {
        if (!CanEdit())
            Qumoutils::RaiseClientError(S("U heeft geen rechten om hier toe te voegen."));
        FGezin->Append();
    });
}

void TPersoneelGezinForm::VerwijderKind()
{
    RunUserAction([this] {
        if (!CanEdit())
            Qumoutils::RaiseClientError(S("U heeft geen rechten om hier te verwijderen."));
        // Without a current row nothing happens and no question is asked; otherwise the user has
        // to confirm first.
        if (FGezin->Active() && !FGezin->IsEmpty() && ConfirmDelete(*FGezin))
            FGezin->Delete();
    });
}

// Requires a saved partner record: during an edit the state isn't dsBrowse, so the message can't
// be made from values that may still be cancelled.
bool TPersoneelGezinForm::MeldingEnabled() const
{
    return FRLAllowed && FPartner->Active() && !FPartner->IsEmpty() && FPartner->State() == dsBrowse
           && !Adminprefs::DimonaVersie();
}

void TPersoneelGezinForm::AMeldingExecute()
{
    // The method is public and can be called while the action is disabled, so the condition is
    // tested again here.
    if (MeldingEnabled())
        OpenRL();
}

// Rights and platform state are read again at every show. FRLAllowed must be set before the action
// is enabled, since MeldingEnabled reads it.
void TPersoneelGezinForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    const TDMQumo* session = DMQumo();
    // Having no session counts as permission, but a read-only form never allows an RL.
    FRLAllowed = (!session || session->MayOpen(S(cRLWizard))) && !ReadOnly();
    FAMelding->setVisible(!Pstabs::PersonaActief(*this));
    FAMelding->setEnabled(MeldingEnabled());
    // The controls are found by the object names given in the constructor, so renaming one there
    // makes its lookup here return null.
    Pstabs::PaintZerozu({findChild<QWidget*>(S("EDPartnerVoornaam")), findChild<QWidget*>(S("EDPartnerNaam")),
                         findChild<QWidget*>(S("EDPartnerGeboortedatum")), findChild<QWidget*>(S("EDPartnerOverleden")),
                         findChild<QWidget*>(S("CBPartnerInvaliditeit")), findChild<QWidget*>(S("CBKindTenLaste")),
                         findChild<QWidget*>(S("CBKindInvaliditeit")), findChild<QWidget*>(S("LUPartnerInkomen")),
                         findChild<QWidget*>(S("LUVerwantschap")), findChild<QWidget*>(S("EDKindGeboortedatum"))});
}

void TPersoneelGezinForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    // The base class can refuse the close through the event. The partner data is closed just when
    // the form really goes away, so a refused close leaves it usable.
    if (event->isAccepted())
        FPartner->Close();
}

void TPersoneelGezinForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    OfferRL7() = ini.ReadBool(S(SettingsSectionName), S("OfferRL7"), true);
    // Overrides the stored choice after reading it: with the platform active, OfferRL returns
    // early and Committed handles the change instead.
    if (Pstabs::PersonaActief(*this))
        OfferRL7() = false;
}

void TPersoneelGezinForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(S(SettingsSectionName), S("OfferRL7"), OfferRL7());
}

void TPersoneelGezinForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("PS_ID=%1").arg(FPartner->ParamByName(S("PS_ID"))->Value().toInt());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TPersoneelGezinForm::ListReportDataSet(const QString& reportName)
{
    // An empty name means the default report and is resolved before comparing. The base class
    // still receives the name as it was passed in.
    const QString name = reportName.isEmpty() ? DefaultReportName() : reportName;
    return name == S(cKinderenReport) ? FGezin : TQumoDBForm::ListReportDataSet(reportName);
}

// --- TPersoneelGezinSettings

TPersoneelGezinSettings::TPersoneelGezinSettings(QWidget* parent)
    : Pstabs::TOfferSettingsFrame(parent, S("Personeel gezin"),
                                  {{"CBOfferRL7", S("Bij wijzigen gezinssituatie, aanmaak RL 7 aanbieden."), &OfferRL7}})
{
}
