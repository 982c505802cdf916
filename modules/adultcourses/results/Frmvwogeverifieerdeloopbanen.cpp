/*
 * Fetches the career lines of one institution within a date range and lets the user bring their
 * fundable flag into line with the verification decision. DoSetMasterBrowser first loads the
 * decision and motivation lists and the ids in FIDs, because the calculated deviation field
 * depends on those ids. Ophalen then checks the criteria, opens FLoopbanen and locks the inputs,
 * and Leegmaken undoes this. The check box drives ToonAfwijkingen, which filters the rows and
 * shows the tick column and selection buttons. Gelijkstellen walks the ticked deviating rows and
 * rewrites their flag. UpdateActions derives the enabled state of the fetch, clear and set-equal
 * actions from whether FLoopbanen is open.
 */
#include "Frmvwogeverifieerdeloopbanen.h"

#include "Screenrights.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cLoopbanenProvider = "DSPSelectVWOGeverifieerdeLoopbanen";
constexpr auto cBeslissingType = "VWVB";
constexpr auto cMotiveringType = "VWVM";
// Applied to both lookup lists only after the ids have been read, so that the user cannot pick '?'
// while its id stays known in FIDs.
constexpr auto cZonderOnbekend = "(P_CODE <> '?')";
// The label list in AfterOpen spells this name and SELECTED out as literals, so a change to either
// constant has to be repeated there.
constexpr auto cAfwijking = "IsAfwijking";
constexpr auto cSelected = "SELECTED";

} // namespace

TVWOGeverifieerdeLoopbanenForm::TVWOGeverifieerdeLoopbanenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Geverifieerde loopbanen"));
    SetTabCaption(S("Geverifieerde loopbanen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FBeslissingen = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cBeslissingType)));
    FBeslissingen->SetName(S("CDSBeslissingen"));
    FMotiveringen = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cMotiveringType)));
    FMotiveringen->SetName(S("CDSMotiveringen"));

    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("VL_ID"));
    FLoopbanen->SetCheckField(S(cSelected));
    FLoopbanen->AddCalcField(S("VL_FINANCIEERBAARCENTRUM"), TFieldType::ftBoolean);
    FLoopbanen->AddCalcField(S(cAfwijking), TFieldType::ftBoolean);
    // Runs per row and reads FIDs, so the decision ids must be filled before FLoopbanen is opened.
    // An empty decision is passed on as -1, the same number FIDs holds for a code that was not
    // found.
    FLoopbanen->OnCalcFields = [this](TDataSet& ds) {
        const int flags = ds.FieldByName(S("VL_FLAGS"))->AsInteger();
        TField* beslissing = ds.FieldByName(S("VL_VERIFICATIEBESLISSING_FK"));
        ds.FieldByName(S("VL_FINANCIEERBAARCENTRUM"))->SetValue(Vwoloopbaan::Financierbaar(flags));
        ds.FieldByName(S(cAfwijking))
            ->SetValue(Vwoverificatie::IsAfwijking(flags, beslissing->IsNull() ? -1 : beslissing->AsInteger(), FIDs));
    };
    // Takes effect only while SetFiltered(true) is in force. It relies on the calculated field
    // above, so changing a row's flag can also change whether the row passes.
    FLoopbanen->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = ds.FieldByName(S(cAfwijking))->AsBoolean();
    };
    FLoopbanen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"SELECTED", "Gelijkstellen?"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"VWK_CODE", "Klas"},
                             {"VWK_OMSCHRIJVING", "Omschrijving klas"},
                             {"IMV_AFKORTING", "Modulevariant"},
                             {"IMV_OMSCHRIJVING", "Omschrijving modulevariant"},
                             {"VL_VAN", "Van"},
                             {"VL_TOT", "Tot"},
                             {"VL_FINANCIEERBAARCENTRUM", "Financierbaar volgens centrum"},
                             {"IsAfwijking", "Afwijking"},
                             {"VERIFICATIEBESLISSING", "Verificatiebeslissing"},
                             {"VERIFICATIEMOTIVERING", "Verificatiemotivering"}});
        // SELECTED has a label but starts hidden. ToonAfwijkingen makes it visible and editable
        // once only the deviations are shown, so rows cannot be ticked in the full list.
        ds.HideFields({"LL_ID", "IU_ID", "LL_RIJKSREGISTERNR", "LL_BISNUMMER", "VL_ID", "VL_FLAGS",
                       "VL_VERIFICATIEBESLISSING_FK", "VERIFICATIEBESLISSINGCODE", "SC_ID", "IS_ID", "LL_NAAMSORT",
                       "LL_VOORNAAMSORT", "VL_VERANDERDDOOR", "VL_VERANDERDOP", "SELECTED"});
    };
    DSLoopbanen = CreateDataSource(FLoopbanen);
    SetMainDataSource(DSLoopbanen);
    Screenrights::NoInsertOrDelete(*this);

    AddFormLink(S("Cursist fiche"), S("Cursist fiche"), S("TVWOFicheCursistForm"), true);
    AddFormLink(S("Bezochte scholen"), S("Bezochte scholen"), S("TVWOCursistInuitForm"));
    AddFormLink(S("Inschrijfmomenten"), S("Inschrijfmomenten"), S("TVWOCursistVWOInschrijvingenForm"));
    AddFormLink(S("Loopbanen"), S("Loopbanen"), S("TVWOLoopbaanForm"));
    AddFormLink(S("Participaties"), S("Participaties"), S("TVWOCursistParticipatiesForm"));
    AddFormLink(S("Curriculum eigen school"), S("Curriculum eigen school"), S("TCursistEigenCurriculumForm"));
    AddFormLink(S("Curriculum andere scholen"), S("Curriculum andere scholen"), S("TCursistAndereCurriculaForm"));
    AddFormLink(S("Vrijstellingen"), S("Vrijstellingen"), S("TVWOVrijstellingenForm"));
    AddFormLink(S("Vrijstellingen CVO"), S("Vrijstellingen CVO"), S("TOSPVrijstellingenForm"));
    AddFormLink(S("KBI uitwisseling"), S("KBI uitwisseling"), S("TVWOCursistKBIForm"));
    AddFormLink(S("MAGDA KBI uitwisseling"), S("MAGDA KBI uitwisseling"), S("TVWOCursistMAGDAKBIForm"));

    // The actions are made before the widgets because the buttons below are built from them, and
    // because UpdateActions does nothing as long as AOphalen is null.
    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    AClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    AGelijkstellen = Basescreens::NewAction(this, S("Gelijkstellen"), S("AGelijkstellen"), [this] { Gelijkstellen(); });
    ASelectAll = Basescreens::NewAction(this, S("&Alles selecteren"), S("ASelectAll"), [this] { AllesSelecteren(true); });
    ASelectNone = Basescreens::NewAction(this, S("&Niets selecteren"), S("ASelectNone"), [this] { AllesSelecteren(false); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    layout->addLayout(kop);
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    DEVan = Basescreens::DateBox(this, S("DEVan"));
    DETot = Basescreens::DateBox(this, S("DETot"));
    // Typing in a date box has to re-evaluate AOphalen, which needs two valid dates. With only one
    // of them complete, fetching stays disabled.
    for (TQumoDBDateEdit* d : {DEVan, DETot})
        connect(d, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    LUBeslissing = new TQumoLookupEdit(this);
    LUBeslissing->setObjectName(S("LUBeslissing"));
    LUBeslissing->SetLookupDataSet(FBeslissingen, S("P_ID"), S("P_CODE"));
    LUMotivering = new TQumoLookupEdit(this);
    LUMotivering->setObjectName(S("LUMotivering"));
    LUMotivering->SetLookupDataSet(FMotiveringen, S("P_ID"), S("P_CODE"));
    kop->addWidget(new QLabel(S("Instelling"), this), 0, 0);
    kop->addWidget(LEInstelling, 0, 1);
    kop->addWidget(new QLabel(S("Registratiemoment van"), this), 0, 2);
    kop->addWidget(DEVan, 0, 3);
    kop->addWidget(new QLabel(S("tot"), this), 0, 4);
    kop->addWidget(DETot, 0, 5);
    kop->addWidget(new QLabel(S("Verificatiebeslissing"), this), 1, 0);
    kop->addWidget(LUBeslissing, 1, 1);
    kop->addWidget(new QLabel(S("Verificatiemotivering"), this), 1, 2);
    kop->addWidget(LUMotivering, 1, 3);
    BOphalen = Basescreens::ActionButton(this, AOphalen, S("BOphalen"));
    kop->addWidget(BOphalen, 1, 5);

    auto* regel = new QHBoxLayout();
    CKAfwijkingen = new QCheckBox(
        S("Toon enkel afwijkingen financierbaar volgens centrum en financierbaar volgens verificatie"), this);
    CKAfwijkingen->setObjectName(S("CKAfwijkingen"));
    // Stays disabled until Ophalen has opened the rows, since there is nothing to filter before
    // that.
    CKAfwijkingen->setEnabled(false);
    connect(CKAfwijkingen, &QCheckBox::toggled, this,
            [this](bool aan) { RunUserAction([this, aan] { ToonAfwijkingen(aan); }); });
    regel->addWidget(CKAfwijkingen);
    regel->addWidget(Basescreens::ActionButton(this, AGelijkstellen, S("BGelijkstellen")));
    regel->addWidget(new QLabel(S("(Geselecteerde loopbanen worden gelijkgesteld aan de verificatiebeslissing)"), this));
    regel->addStretch(1);
    layout->addLayout(regel);

    GRLoopbanen = new TQumoDBgrid(this);
    GRLoopbanen->setObjectName(S("GRLoopbanen"));
    GRLoopbanen->SetDataSource(DSLoopbanen);
    layout->addWidget(GRLoopbanen, 1);

    PNOnder = new QWidget(this);
    PNOnder->setObjectName(S("PNOnder"));
    auto* onder = new QHBoxLayout(PNOnder);
    onder->addWidget(Basescreens::ActionButton(PNOnder, ASelectAll, S("BAllesSelecteren")));
    onder->addWidget(Basescreens::ActionButton(PNOnder, ASelectNone, S("BNietsSelecteren")));
    onder->addStretch(1);
    layout->addWidget(PNOnder);
    PNOnder->setVisible(false);
    resize(1000, 600);
    UpdateActions();
}

void TVWOGeverifieerdeLoopbanenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master can be set more than once, but the lists and ids are loaded only the first time.
    // They come before the institution is coupled, so the ids are there by the time a fetch
    // becomes possible.
    if (!FBeslissingen->Active())
        BeslissingenGeopend();
    Vwoinstellingkeuze::Koppel(LEInstelling, *FInstellingen, master);
    UpdateActions();
}

// Reads the ids while the list is still unfiltered. If the filter were applied first, the '?' row
// would be out of reach for Locate and FIDs.Onbekend, which FVWVBDefaultID returns, would become
// -1.
void TVWOGeverifieerdeLoopbanenForm::BeslissingenGeopend()
{
    FBeslissingen->Open();
    // Gives the P_ID of the row with this code, or -1 when the list has no such row. Gelijkstellen
    // tests for that -1 before it compares.
    const auto id = [this](const char* code) {
        return FBeslissingen->Locate(S("P_CODE"), S(code)) ? FBeslissingen->FieldByName(S("P_ID"))->AsInteger() : -1;
    };
    FIDs.Financierbaar = id("FINANCIERBAAR");
    FIDs.NietFinancierbaar = id("NIET_FINANCIERB");
    FIDs.NietInschrijfbaar = id("NIET_INSCHRIJFB");
    FIDs.Onbekend = id("?");
    FBeslissingen->MaybeApplyFilter(S(cZonderOnbekend));
    FMotiveringen->Open();
    FMotiveringen->MaybeApplyFilter(S(cZonderOnbekend));
}

void TVWOGeverifieerdeLoopbanenForm::InstellingChange()
{
    FIS_ID = int(LEInstelling->GetLookupID());
    UpdateActions();
}

void TVWOGeverifieerdeLoopbanenForm::UpdateActions()
{
    if (!AOphalen)
        return;
    const bool open = FLoopbanen->Active();
    // Fetching is possible only from the cleared state, with an institution and two valid dates.
    // The order of the dates and the decision or motivation are left to Ophalen, which can explain
    // a refusal with a message.
    AOphalen->setEnabled(FIS_ID != -1 && !open && DEVan->Date().isValid() && DETot->Date().isValid());
    AClear->setEnabled(open);
    // Setting equal needs the deviation view, because only there are the tick column and the
    // selection buttons visible.
    AGelijkstellen->setEnabled(open && CKAfwijkingen->isChecked());
}

// All checks come before the dataset is touched, so a refused request leaves the screen as it was.
void TVWOGeverifieerdeLoopbanenForm::Ophalen()
{
    const QDate van = DEVan->Date();
    const QDate tot = DETot->Date();
    // Equal dates are allowed: from 5 March to 5 March passes, from 5 March to 4 March is refused.
    if (tot < van)
        Qumoutils::RaiseClientError(S("Van datum moet samen of voor de einddatum vallen"));
    // Compares the school years of the two dates and not the length of the range, so even two
    // consecutive days are refused when a new school year starts between them.
    if (Dbchecks::GetSchooljaarIDFrom(van) != Dbchecks::GetSchooljaarIDFrom(tot))
        Qumoutils::RaiseClientError(S("Van en tot moeten binnen hetzelfde schooljaar liggen"));
    // An empty choice counts as -1. One of the two may be empty and then goes to the provider as
    // -1; only when both are -1 is the fetch refused.
    const int beslissing = int(LUBeslissing->GetLookupID());
    const int motivering = int(LUMotivering->GetLookupID());
    if (beslissing == -1 && motivering == -1)
        Qumoutils::RaiseClientError(S("Verificatiebeslissing en/of motivering moeten ingevuld zijn"));
    TCursorGuard wacht;
    FLoopbanen->Close();
    FLoopbanen->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FLoopbanen->ParamByName(S("Van"))->SetValue(van);
    FLoopbanen->ParamByName(S("Tot"))->SetValue(tot);
    FLoopbanen->ParamByName(S("VL_VERIFICATIEBESLISSING_FK"))->SetValue(beslissing);
    FLoopbanen->ParamByName(S("VL_VERIFICATIEMOTIVERING_FK"))->SetValue(motivering);
    FLoopbanen->Open();
    // The criteria are locked while rows are loaded, so what the inputs show keeps matching what
    // was fetched. Leegmaken unlocks the same five widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{LEInstelling, DEVan, DETot, LUBeslissing, LUMotivering})
        w->setEnabled(false);
    CKAfwijkingen->setEnabled(true);
    // One button serves both ends of the cycle: it now clears, and Leegmaken gives it the fetch
    // action back.
    Basescreens::SwitchAction(BOphalen, AClear);
    UpdateActions();
}

void TVWOGeverifieerdeLoopbanenForm::Leegmaken()
{
    FLoopbanen->Close();
    // Switched off here because ToonAfwijkingen touches the filter only on an open dataset. Left
    // on, the filter would still be set at the next fetch while the check box is unticked.
    FLoopbanen->SetFiltered(false);
    {
        // Without the blocker, unticking the box would run ToonAfwijkingen through its toggled
        // signal as well as through the direct call below. That direct call is needed because no
        // signal is sent when the box was already unticked.
        QSignalBlocker blok(CKAfwijkingen);
        CKAfwijkingen->setChecked(false);
    }
    ToonAfwijkingen(false);
    // Decision and motivation are emptied, but the institution and the dates are kept for the next
    // fetch.
    LUBeslissing->SetLookupID(-1);
    LUMotivering->SetLookupID(-1);
    for (QWidget* w : std::initializer_list<QWidget*>{LEInstelling, DEVan, DETot, LUBeslissing, LUMotivering})
        w->setEnabled(true);
    CKAfwijkingen->setEnabled(false);
    Basescreens::SwitchAction(BOphalen, AOphalen);
    UpdateActions();
}

void TVWOGeverifieerdeLoopbanenForm::ToonAfwijkingen(bool aan)
{
    if (FLoopbanen->Active())
        FLoopbanen->SetFiltered(aan);
    // FindField is used because Leegmaken comes here after closing the dataset, when the field
    // need not be there. The column is shown and made writable together, and hidden and locked
    // together.
    if (TField* selected = FLoopbanen->FindField(S(cSelected))) {
        selected->SetVisible(aan);
        selected->SetReadOnly(!aan);
    }
    PNOnder->setVisible(aan);
    UpdateActions();
}

void TVWOGeverifieerdeLoopbanenForm::AllesSelecteren(bool aan)
{
    if (FLoopbanen->Active())
        FLoopbanen->SetSelectedField(S(cSelected), aan);
}

void TVWOGeverifieerdeLoopbanenForm::Gelijkstellen()
{
    if (!FLoopbanen->Active())
        return;
    TCursorGuard wacht;
    GRLoopbanen->setUpdatesEnabled(false);
    // Puts the filter and the grid painting back on every way out of the method, including an
    // exception halfway through the loop. The filter follows the check box, so the user returns to
    // the view he started from.
    struct THerstel
    {
        TVWOGeverifieerdeLoopbanenForm* Form;
        ~THerstel()
        {
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program. Catching it also makes sure that painting is switched on again.
            try {
                Form->FLoopbanen->SetFiltered(Form->CKAfwijkingen->isChecked());
            } catch (...) {
            }
            Form->GRLoopbanen->setUpdatesEnabled(true);
        }
    } herstel{this};
    // The filter keeps only deviating rows, and a row that is set equal stops deviating. With the
    // filter on, such a row would drop out from under the loop, so the loop runs over all rows and
    // tests the deviation itself.
    FLoopbanen->SetFiltered(false);
    for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next()) {
        if (!FLoopbanen->FieldByName(S(cAfwijking))->AsBoolean()
            || FLoopbanen->FieldByName(S(cSelected))->AsString() != S("+"))
            continue;
        // The flag follows the decision's code: set exactly for "FINANCIERBAAR".
        TField* beslissing = FLoopbanen->FieldByName(S("VL_VERIFICATIEBESLISSING_FK"));
        // An empty decision, or a FINANCIERBAAR code that was not found, counts as not fundable.
        // Without these two tests an unknown id could be compared as if it were a real one.
        const bool financierbaar = !beslissing->IsNull() && FIDs.Financierbaar != -1
                                   && beslissing->AsInteger() == FIDs.Financierbaar;
        int flags = FLoopbanen->FieldByName(S("VL_FLAGS"))->AsInteger();
        // Changes this one flag and leaves the others alone. If the flag's value were 4, flags 3
        // would become 7 for a fundable decision, and 7 would go back to 3 for any other.
        flags = financierbaar ? (flags | Vwoloopbaan::VlagFinancierbaar) : (flags & ~Vwoloopbaan::VlagFinancierbaar);
        FLoopbanen->Edit();
        FLoopbanen->FieldByName(S("VL_FLAGS"))->SetAsInteger(flags);
        // The tick is removed in the same edit as the flag change, so a following run does not
        // pick the row up again.
        FLoopbanen->FieldByName(S(cSelected))->SetAsString(S("-"));
        FLoopbanen->Post();
    }
}
