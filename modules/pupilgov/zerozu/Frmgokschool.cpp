/*
 * Shows one school's pupils on a chosen date with the indicators packed into two integer bit
 * fields, lets the user tick those bits, and prints overviews of the same rows. Choosing a school
 * and a date enables Ophalen, which opens FCDSGOK; while it is open the choice is locked, so rows,
 * date and school belong together until Leegmaken. A ticked box changes a bit in the current row,
 * and posting that row runs Bewaar, which sends the changed integers to the server. Calculated
 * fields, the print filter and the reports all take their meaning from Gokschool::Indicatoren, so
 * a rule changed there changes everywhere. DoBeforePrint alters order and filter for a report and
 * DoAfterPrint has to undo it.
 */
#include "zerozu/Frmgokschool.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Frminstellingendepartement.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPOverzichtGOKSchool";
constexpr auto cLB = "LB_FLAGS";
constexpr auto cLLK = "LLK_LEERLINGKENMERKEN";

// These are bit positions, not masks. The first two belong to LB_FLAGS, the other two to
// LLK_LEERLINGKENMERKEN, where the five diplomas take bits 16 to 20 and 21 comes right after them.
constexpr int cTrekkend = 10;
constexpr int cZorgthuis = 11;
constexpr int cUitDiscimus = 21;
constexpr int cDiplomaEerste = 16;

// The order is the bit order inside a person's group of four, so entries can't be moved without
// changing the meaning of stored values. Index 3 is the refusal to answer, which the language rule
// treats apart.
const char* const cTalen[] = {"Nederlands", "Frans", "Andere", "Ik kan hierop niet antwoorden"};
const char* const cPersonen[] = {"Moeder", "Vader", "Broer/Zus", "Vrienden"};
// Ordered from lowest to highest; Indicatoren relies on this when it takes the first three as too
// low.
const char* const cDiplomas[] = {"lager onderwijs niet afgewerkt", "lager onderwijs afgewerkt",
                                 "lager secundair onderwijs afgewerkt", "hoger secundair onderwijs afgewerkt",
                                 "hoger onderwijs afgewerkt"};

// Each name is both the title of a report and the key that DoBeforePrint compares with, so the
// constants serve for registering and for choosing.
constexpr auto cOverzicht = "Overzicht GOK parameters";
constexpr auto cPerKlas = "Overzicht GOK parameters per klas";
constexpr auto cStamboek = "Overzicht GOK parameters geordend op stamboeknr.";
constexpr auto cSES = "SES-parameters per structuur";
constexpr auto cGOKLeerlingen = "Overzicht GOK-leerlingen";

bool Bit(int waarde, int bit)
{
    return (waarde & (1 << bit)) != 0;
}

} // namespace

namespace Gokschool {

// An invalid date gives an empty text rather than an error, so the print parameter is then sent
// without a value.
QString SQLWerkDatum(const QDate& datum)
{
    return datum.isValid() ? datum.toString(S("MM/dd/yyyy")) : QString();
}

// Pure function of the two integers, without dataset or form, so that the calculated fields and
// the print filter can share it. Bits 0 to 15 of kenmerken are the languages, four for each
// person, and bits 16 to 20 the diploma.
TIndicatoren Indicatoren(int lbFlags, int kenmerken)
{
    TIndicatoren r;
    r.TrekkendeBevolking = Bit(lbFlags, cTrekkend);
    r.Zorgthuis = Bit(lbFlags, cZorgthuis);
    // The lowest diploma bit that is set wins. With bits 18 and 20 both set the loop stops at i =
    // 2, giving "lager secundair onderwijs afgewerkt" and a mother without diploma. With no bit
    // set the text stays empty and the indicator false: unknown doesn't count as low.
    for (int i = 0; i < 5; ++i)
        if (Bit(kenmerken, cDiplomaEerste + i)) {
            r.DiplomaMoeder = S(cDiplomas[i]);
            // Below "hoger secundair onderwijs afgewerkt".
            r.MoederZonderDiploma = i < 3;
            break;
        }
    QStringList talen;
    int beantwoord = 0;
    int nederlands = 0;
    // Person p and language t live in bit p * 4 + t: French for the father is 1 * 4 + 1 = bit 5.
    for (int p = 0; p < 4; ++p) {
        QStringList persoon;
        for (int t = 0; t < 4; ++t)
            if (Bit(kenmerken, p * 4 + t))
                persoon << S(cTalen[t]);
        // A person without any tick is left out of the text and out of the count.
        if (persoon.isEmpty())
            continue;
        // The text names all four persons, friends included, and also the refusal to answer; only
        // the count below is narrower.
        talen << S(cPersonen[p]) + S(": ") + persoon.join(S(", "));
        // The family: mother, father, brothers and sisters.
        if (p < 3 && !Bit(kenmerken, p * 4 + 3)) {
            // Someone with the refusal bit isn't counted as answered, even when a language is
            // ticked as well. Dutch next to another language still counts as Dutch.
            ++beantwoord;
            if (Bit(kenmerken, p * 4))
                ++nederlands;
        }
    }
    r.Thuistalen = talen.join(S("; "));
    // For kenmerken 18 (bits 1 and 4) the mother speaks French and the father Dutch: two answered,
    // one Dutch, so the indicator is true. For 17 (bits 0 and 4) both speak Dutch and it is false.
    // Without the first test a family that answered nothing would qualify, since zero is also at
    // most one.
    r.ThuistaalNietNederlands = beantwoord > 0 && nederlands <= 1;
    return r;
}

} // namespace Gokschool

// Sets up reports, links, datasets and widgets in that order. The dataset handlers refer to FGrid
// and FVlaggen, which are filled further down, so FCDSGOK must not be opened before the
// constructor is done.
TGOKSchoolForm::TGOKSchoolForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Telling Overzicht GOK indicatoren per school"));
    SetTabCaption(S("GOK indicatoren"));
    SetDefaultBrowserForm(TInstellingenDepartementForm::StaticClassName());
    AddReportDef(S(cOverzicht), S("ogok.arf"), true);
    AddReportDef(S(cPerKlas), S("ogokgk.arf"));
    AddReportDef(S(cStamboek), S("ogok_stamnr.arf"));
    AddReportDef(S(cSES), S("LLKOverzichtSES.arf"));
    AddReportDef(S(cGOKLeerlingen), S("GOKLln.arf"));
    AddFormLink(S("LeerlingGezin"), S("Leerling gezin"), S("TLeerlingGezinForm"));
    AddFormLink(S("LeerlingFiche"), S("Leerling fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("LeerlingAdres"), S("Leerling Adres"), S("TLeerlingAdresForm"));
    AddFormLink(S("Leerlingkenmerken"), S("Leerlingkenmerken"), S("TLeerlingkenmerkenForm"));

    FCDSInstellingen = CreateClientDataSet(S("DSPBrowseInstellingDepartement"), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);

    // The flags are written by the commands of Bewaar, not by the provider.
    FCDSGOK = CreateClientDataSet(S(cProvider), S("CDSGOK"));
    FCDSGOK->SetAutoCommit(false);
    // These fields exist only on the client, for the reports. AfterOpen hides them in the grid
    // because they aren't in its column list.
    FCDSGOK->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 120);
    FCDSGOK->AddCalcField(S("GOK_TREKKEND"), TFieldType::ftString, 3);
    FCDSGOK->AddCalcField(S("GOK_ZORGTHUIS"), TFieldType::ftString, 3);
    FCDSGOK->AddCalcField(S("GOK_DIPLOMAMOEDER"), TFieldType::ftString, 60);
    FCDSGOK->AddCalcField(S("GOK_THUISTALEN"), TFieldType::ftString, 250);
    FCDSGOK->AddCalcField(S("GOK_MOEDERZONDERDIPLOMA"), TFieldType::ftString, 3);
    FCDSGOK->AddCalcField(S("GOK_THUISTAAL"), TFieldType::ftString, 3);
    FCDSGOK->AddCalcField(S("GOK_LEERLING"), TFieldType::ftString, 3);
    FCDSGOK->OnCalcFields = [this](TDataSet& ds) { BerekenVelden(ds); };
    // The filter works from the stored bits instead of the calculated GOK_LEERLING, and lets every
    // row through as long as FAlleenGOK is false.
    FCDSGOK->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = !FAlleenGOK
                 || Gokschool::Indicatoren(ds.FieldByName(S(cLB))->AsInteger(), ds.FieldByName(S(cLLK))->AsInteger())
                        .GOKLeerling();
    };
    FCDSGOK->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"IU_ID", "Inschrijving ID"},
                             {"LL_ID", "Leerling ID"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"LB_KLASNUMMER", "Klasnummer"},
                             {"KL_CODE", "Klas"},
                             {"KG_CODE", "Klasgroep"},
                             {"LLK_FORMULIERDATUM", "Formulierdatum"},
                             {"LLK_UITDISCIMUS", "Afkomstig uit discimus"},
                             {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                             {"LL_OMSCHRIJVING", "Leerling"}});
        ds.SetGridCaptions({{"KG_CODE", "Klasgr."},
                            {"LB_KLASNUMMER", "Nr."},
                            {"IU_STAMBOEKNUMMER", "Stamboek"},
                            {"LL_GEBOORTEDATUM", "Geb. dat."}});
        const QStringList kolommen = {S("KL_CODE"),           S("KG_CODE"),     S("LB_KLASNUMMER"),
                                      S("IU_STAMBOEKNUMMER"), S("LL_GEBOORTEDATUM"), S("LL_NAAM"),
                                      S("LL_VOORNAAM"),       S("LLK_FORMULIERDATUM"), S("LLK_UITDISCIMUS"),
                                      S("SC_INSTELLINGSNUMMER")};
        // Visibility is decided by the list alone, so a field added to the provider stays hidden
        // until it is put in kolommen. The same list fixes the column order.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(kolommen.contains(ds.Fields(i)->FieldName(), Qt::CaseInsensitive));
        FGrid->SetColumnOrder(kolommen);
    };
    // Every post, by the user or by Leegmaken, goes to the server through this handler.
    FCDSGOK->AfterPost = [this](TDataSet&) { Bewaar(); };
    // Only the boxes bound to the form's bits are switched; those on LB_FLAGS stay usable for a
    // pupil without a form.
    FCDSGOK->AfterScroll = [this](TDataSet& ds) {
        // A pupil without a form has no form bits to change.
        const bool formulier = ds.Active() && !ds.IsEmpty() && !ds.FieldByName(S("LLK_ID"))->IsNull();
        for (TQumoDBCheckFlags* vlag : std::as_const(FVlaggen))
            if (vlag->property("formulier").toBool())
                vlag->setEnabled(formulier);
    };
    FDSGOK = CreateDataSource(FCDSGOK);
    SetMainDataSource(FDSGOK);
    SetFieldsToParams({S("LL_ID")});
    Screenrights::NoInsertOrDelete(*this);

    // the choice
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    FEDDatum = Named<TQumoDBDateEdit>(S("EDDatum"), this);
    // Reacts to each change of the text, so the button is disabled while a half-typed date isn't
    // valid yet.
    connect(FEDDatum, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    // One button has two roles, and the open state of the dataset decides which; UpdateKnoppen
    // keeps its caption in step.
    connect(FBOphalen, &QPushButton::clicked, this, [this] {
        RunUserAction([this] {
            if (FCDSGOK->Active())
                Leegmaken();
            else
                Ophalen();
        });
    });

    FGrid = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGrid->SetDataSource(FDSGOK);

    // the indicators of the current pupil
    const auto vlag = [this](QWidget* ouder, const char* veld, int bit, const QString& caption) {
        auto* box = Named<TQumoDBCheckFlags>(S("CB%1_%2").arg(S(veld)).arg(bit), ouder);
        box->setText(caption);
        box->Bind(FDSGOK, S(veld), bit);
        // Read by AfterScroll to know which boxes depend on a characteristics form.
        box->setProperty("formulier", S(veld) == S(cLLK));
        FVlaggen << box;
        return box;
    };
    auto* algemeen = new QGroupBox(S("Indicatoren"), this);
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    algemeenLayout->addWidget(vlag(algemeen, cLB, cTrekkend, S("T&rekkende bevolking")));
    algemeenLayout->addWidget(vlag(algemeen, cLB, cZorgthuis, S("Leerlingen met een zorgthuis")));
    algemeenLayout->addWidget(vlag(algemeen, cLLK, cUitDiscimus, S("Afkomstig uit Discimus")));
    auto* diploma =
        Named<QGroupBox>(S("GBDiplomaMoeder"), S("Moeder hoogst behaalde onderwijsdiploma:"), this);
    auto* diplomaLayout = new QVBoxLayout(diploma);
    for (int i = 0; i < 5; ++i)
        diplomaLayout->addWidget(vlag(diploma, cLLK, cDiplomaEerste + i, S(cDiplomas[i])));
    auto* talen = Named<QGroupBox>(S("GBThuistaal"), S("Taal thuis"), this);
    auto* talenLayout = new QHBoxLayout(talen);
    // Uses the same p * 4 + t layout as Indicatoren; the two must change together.
    for (int p = 0; p < 4; ++p) {
        auto* persoon = new QGroupBox(S(cPersonen[p]), talen);
        auto* persoonLayout = new QVBoxLayout(persoon);
        for (int t = 0; t < 4; ++t)
            persoonLayout->addWidget(vlag(persoon, cLLK, p * 4 + t, S(cTalen[t])));
        talenLayout->addWidget(persoon);
    }

    auto* keuze = new QFormLayout;
    keuze->addRow(S("&Instelling"), FLEInstelling);
    keuze->addRow(S("&Datum"), FEDDatum);
    auto* boven = new QHBoxLayout;
    boven->addLayout(keuze, 1);
    boven->addWidget(FBOphalen, 0, Qt::AlignBottom);
    auto* onder = new QHBoxLayout;
    onder->addWidget(algemeen);
    onder->addWidget(diploma);
    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);
    layout->addWidget(talen);
    resize(900, 700);
    UpdateKnoppen();
}

// Finds the box by its object name and returns null for a field and bit that have no box.
TQumoDBCheckFlags* TGOKSchoolForm::Vlag(const QString& veld, int bit) const
{
    return findChild<TQumoDBCheckFlags*>(S("CB%1_%2").arg(veld).arg(bit));
}

// The list of schools has to be open before the lookup is set from the master browser.
void TGOKSchoolForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// Only the first showing sets the date, so a date chosen by the user survives hiding and showing
// the form. The list is opened here too, for a form shown without having had a master browser.
void TGOKSchoolForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    FEDDatum->SetDate(Adminprefs::WerkDatum().date());
    UpdateKnoppen();
}

// Keeps two keys: FSCID selects the rows and FISID goes to the reports. FISID is reset first, so a
// school that isn't found in the list can't leave the previous one's number behind.
void TGOKSchoolForm::InstellingGekozen()
{
    FSCID = int(FLEInstelling->GetLookupID());
    FISID = -1;
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    if (FSCID > 0 && lijst && lijst->Active()) {
        const QVariant is = lijst->Lookup(S("SC_ID"), FSCID, S("IS_ID"));
        FISID = is.isNull() ? -1 : is.toInt();
    }
    UpdateKnoppen();
}

// While rows are open the button stays enabled for clearing, and school and date are locked.
// DoOnGetPrintParams reads the date from the edit, so without the lock a report could get another
// date than its rows.
void TGOKSchoolForm::UpdateKnoppen()
{
    const bool open = FCDSGOK->Active();
    FBOphalen->setText(open ? S("&Leegmaken") : S("&Ophalen"));
    FBOphalen->setEnabled(open || (FSCID > 0 && FEDDatum->Date().isValid()));
    FLEInstelling->setEnabled(!open);
    FEDDatum->setEnabled(!open);
}

// The checks are repeated because the method is public and can be called without the button. The
// provider takes the date in two parameters, which must get the same value.
void TGOKSchoolForm::Ophalen()
{
    const QDate datum = FEDDatum->Date();
    if (FSCID <= 0 || !datum.isValid())
        return;
    FCDSGOK->Close();
    FCDSGOK->ParamByName(S("WerkDatum"))->SetValue(datum);
    FCDSGOK->ParamByName(S("WerkDatum2"))->SetValue(datum);
    FCDSGOK->ParamByName(S("SC_ID"))->SetValue(FSCID);
    FCDSGOK->Open();
    UpdateKnoppen();
    FGrid->setFocus();
}

void TGOKSchoolForm::Leegmaken()
{
    // A tick that hasn't been posted yet would be lost on closing. The post runs Bewaar, and an
    // exception from it leaves the method before Close, with the rows still open.
    if (FCDSGOK->Active() && (FCDSGOK->State() == dsEdit || FCDSGOK->State() == dsInsert))
        FCDSGOK->Post();
    FCDSGOK->Close();
    UpdateKnoppen();
    FLEInstelling->setFocus();
}

// Fills the calculated fields of one row. A true indicator becomes "Ja" and a false one an empty
// text, not "Nee"; a missing birth date leaves empty brackets behind the name.
void TGOKSchoolForm::BerekenVelden(TDataSet& ds)
{
    const QDate geboren = ds.FieldByName(S("LL_GEBOORTEDATUM"))->Value().toDate();
    ds.FieldByName(S("LL_OMSCHRIJVING"))
        ->SetAsString(ds.FieldByName(S("LL_NAAM"))->AsString() + S(" ") + ds.FieldByName(S("LL_VOORNAAM"))->AsString()
                      + S(" (") + (geboren.isValid() ? geboren.toString(S("dd/MM/yyyy")) : QString()) + S(")"));
    const Gokschool::TIndicatoren v =
        Gokschool::Indicatoren(ds.FieldByName(S(cLB))->AsInteger(), ds.FieldByName(S(cLLK))->AsInteger());
    const auto ja = [](bool waar) { return waar ? S("Ja") : QString(); };
    ds.FieldByName(S("GOK_TREKKEND"))->SetAsString(ja(v.TrekkendeBevolking));
    ds.FieldByName(S("GOK_ZORGTHUIS"))->SetAsString(ja(v.Zorgthuis));
    ds.FieldByName(S("GOK_DIPLOMAMOEDER"))->SetAsString(v.DiplomaMoeder);
    ds.FieldByName(S("GOK_THUISTALEN"))->SetAsString(v.Thuistalen);
    ds.FieldByName(S("GOK_MOEDERZONDERDIPLOMA"))->SetAsString(ja(v.MoederZonderDiploma));
    ds.FieldByName(S("GOK_THUISTAAL"))->SetAsString(ja(v.ThuistaalNietNederlands));
    ds.FieldByName(S("GOK_LEERLING"))->SetAsString(ja(v.GOKLeerling()));
}

void TGOKSchoolForm::Bewaar()
{
    // The row was posted locally; the server gets the changed bits, stamped
    // on the pupil first so its edit rule decides before anything changes.
    TDataSet& ds = *FCDSGOK;
    // Compares with the value from before the edit, which is kept until MergeChangeLog or
    // CancelUpdates ends the change.
    const auto veranderd = [&ds](const char* veld) {
        const TField* field = ds.FieldByName(S(veld));
        return field->Value() != field->OldValue();
    };
    const bool loopbaan = veranderd(cLB);
    // Form bits can only be stored on an existing form row, so without LLK_ID they are not sent.
    const bool formulier = veranderd(cLLK) && !ds.FieldByName(S("LLK_ID"))->IsNull();
    try {
        if (loopbaan || formulier) {
            IQumoAppServer& server = GetConnection()->Server();
            const QVariant ll = ds.FieldByName(S("LL_ID"))->Value();
            // Runs once, whichever of the two fields changed, and must come before both: an
            // exception here skips the commands below.
            server.ExecuteCommand(S("GOKSchoolLeerling"), {{S("LL_ID"), ll}});
            if (loopbaan)
                server.ExecuteCommand(S("GOKSchoolLoopbaanVlaggen"),
                                      {{S("LB_ID"), ds.FieldByName(S("LB_ID"))->Value()},
                                       {S("LL_ID"), ll},
                                       {S("LB_FLAGS"), ds.FieldByName(S(cLB))->AsInteger()}});
            if (formulier)
                server.ExecuteCommand(S("GOKSchoolKenmerken"),
                                      {{S("LLK_ID"), ds.FieldByName(S("LLK_ID"))->Value()},
                                       {S("LL_ID"), ll},
                                       {S("LLK_LEERLINGKENMERKEN"), ds.FieldByName(S(cLLK))->AsInteger()}});
        }
        // Makes the current values the old ones, so the next post compares with what was just
        // saved. It also runs when neither field changed, which leaves no pending change behind.
        ds.MergeChangeLog();
    } catch (...) {
        // What the server refused is shown as it is stored.
        ds.CancelUpdates();
        // Passed on so that the caller of the post still learns of the failure after the row has
        // been put back.
        throw;
    }
}

// Only a form that already has a UseSC_ID property gets the school. The value is read from the
// current row of the lookup list, which is why that list is first moved to the chosen school; with
// no choice the row it stands on is used.
void TGOKSchoolForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (!form.property("UseSC_ID").isValid())
        return;
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    TField* field = lijst && lijst->Active() ? lijst->FindField(S("SC_ID")) : nullptr;
    if (field) {
        if (FSCID > 0)
            lijst->Locate(S("SC_ID"), FSCID);
        form.setProperty("UseSC_ID", field->AsInteger());
    }
}

void TGOKSchoolForm::DoOnGetPrintParams(QStringList& params)
{
    // A closed or empty dataset, a missing field and a null all become "-1", so the parameter
    // always has a number.
    const auto veld = [this](const char* naam) {
        const TField* field = FCDSGOK->Active() && !FCDSGOK->IsEmpty() ? FCDSGOK->FindField(S(naam)) : nullptr;
        return field && !field->IsNull() ? field->AsString() : S("-1");
    };
    params << S("SQLWerkDatum=") + Gokschool::SQLWerkDatum(FEDDatum->Date()) << S("IU_ID=") + veld("IU_ID")
           << S("LL_ID=") + veld("LL_ID") << S("IS_ID=%1").arg(FISID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Prepares the shared dataset itself, not a copy, so the grid follows the order and filter until
// DoAfterPrint.
bool TGOKSchoolForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (!FCDSGOK->Active())
        Qumoutils::RaiseClientError(S("Gelieve eerst de leerlingen op te halen."));
    // Each overview reads the rows in its own order.
    if (reportName == S(cStamboek))
        FCDSGOK->SetIndexFieldNames(S("IU_STAMBOEKNUMMER;LL_NAAM;LL_VOORNAAM"));
    else if (reportName == S(cSES))
        FCDSGOK->SetIndexFieldNames(S("HOOFDSTRUCTUUR;KL_CODE;LB_KLASNUMMER"));
    // Must be set before RefreshFilter, as the filter handler reads it while it goes through the
    // rows. For the other reports this also clears the flag.
    FAlleenGOK = reportName == S(cGOKLeerlingen);
    if (FAlleenGOK) {
        FCDSGOK->SetFiltered(true);
        FCDSGOK->RefreshFilter();
    }
    return true;
}

void TGOKSchoolForm::DoAfterPrint(const QString& reportName)
{
    // The pupil is remembered before filter and order are changed, since doing so may move the
    // current row; Locate then brings the user back to it.
    const QVariant ll = FCDSGOK->Active() && !FCDSGOK->IsEmpty() ? FCDSGOK->FieldByName(S("LL_ID"))->Value() : QVariant();
    FAlleenGOK = false;
    if (FCDSGOK->Active()) {
        FCDSGOK->SetFiltered(false);
        FCDSGOK->SetIndexFieldNames(QString());
        if (!ll.isNull())
            FCDSGOK->Locate(S("LL_ID"), ll);
    }
    TQumoDBForm::DoAfterPrint(reportName);
}

QString TGOKSchoolForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}
