/*
 * Shows and edits the certificates of a school career in a grid with a form below it, whose
 * controls follow the certificate type, the issue date and the administrative group.
 * Getuigschriftregels decides from values handed to it; the frame gathers those values from its
 * datasets. Initialize must run first, because it finds the master's fields and opens the data.
 * The state methods then follow each change of row, type or date, and their `reset` argument says
 * whether values that no longer apply are cleared. Most actions show a dialog and write its result
 * into the row, and BeforePost refuses a row that breaks a rule.
 */
#include "Fraleerlinggetuigschrift.h"

#include "Adminprefs.h"
#include "Dlgstudiebewijsclausulering.h"
#include "Dlggetuigschriftspecificatie.h"
#include "Fichevelden.h"
#include "Dlgllvreemdestudiebewijzen.h"
#include "Dlggetuigschriftberoepskwalificatie.h"
#include "Dlggetuigschriftcontext.h"
#include "Dlgstudiebewijscompetentie.h"
#include "Dmqumoadmin.h"
#include "Frmstudiebewijscombinaties.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Studiebewijzen.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using Fichevelden::Bit;

constexpr auto cGetuigschriftProvider = "DSPLeerlingGetuigschrift";
constexpr auto cMailBelanghebbenden = "GetuigschriftMailBelanghebbenden";
constexpr auto cMailOndertekenaars = "GetuigschriftMailOndertekenaars";
constexpr auto cAanbiedenRights = "TDocsignStudiebewijzenAanbiedenForm";

// Limits for the date of issue, the first day included. From 2019 the advice panel can appear,
// from 2021 the rules on codes 475, 474 and 284 apply, and from 2023 the box for the dual path can
// appear.
const QDate cSept2019(2019, 9, 1);
const QDate cSept2021(2021, 9, 1);
const QDate cSept2023(2023, 9, 1);

// Bits of GT_FLAGS.
constexpr int cBitGunstigAdvies = 0;
// These are positions, to be shifted by ZetBit, Bit and the check boxes; the cOptie values further
// down are masks already. Position 4 stands for the value 16, so the two kinds cannot be
// exchanged.
constexpr int cBitRemedieringVerplicht = 1;
constexpr int cBitFinaliteiten = 2;
constexpr int cBitRechtOpOverzitten = 3;
constexpr int cBitDuaal = 4;
constexpr int cBitContexten = 5;
// Bits of AT_OPTIES.
constexpr int cOptieCompetenties = 1 << 2;
constexpr int cOptieModules = 1 << 3;
constexpr int cOptieOpleiding = 1 << 15;
constexpr int cOptieModule = 1 << 16;

// Looks along the chain of master sources for the dataset that has the field. Returns null when no
// source has it, so each caller decides whether the field is required.
TField* VeldVan(TDataSource* master, const char* naam)
{
    TDataSource* bron = TQumoDBForm::FindDataSourceInChain(master, S(naam));
    return bron && bron->DataSet() ? bron->DataSet()->FindField(S(naam)) : nullptr;
}

// A null counts as 0 and the other bits stay. From 5, setting bit 1 gives 7 and clearing bit 0
// gives 4. The row must be in edit or insert state, which the callers check or bring about with
// EditRow.
void ZetBit(TField* field, int bit, bool value)
{
    const qint64 flags = field->IsNull() ? 0 : field->AsLargeInt();
    field->SetAsLargeInt(value ? (flags | (qint64(1) << bit)) : (flags & ~(qint64(1) << bit)));
}

// Runs one action when a watched widget gets the focus and another when it loses it. The events
// are passed on, so the widget itself works as before.
class TFocusWatch : public QObject
{
public:
    TFocusWatch(QObject* parent, std::function<void()> in, std::function<void()> out)
        : QObject(parent), FIn(std::move(in)), FOut(std::move(out))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            Qumodlg::RunAction(FIn);
        else if (event->type() == QEvent::FocusOut)
            Qumodlg::RunAction(FOut);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FIn;
    std::function<void()> FOut;
};

} // namespace

// --- the rules ---------------------------------------------------------------------------------

namespace Getuigschriftregels {

// The order of the tests sets the precedence. Null flags give 0 even if the certificate is marked
// as signed; the bit with value 2 gives 3 whatever the mark says. So flags 6 with mark 0 give 3,
// flags 4 with mark 1 give 2, and flags 0 without a mark give 1.
int SignStatus(const QVariant& dsdFlags, const QVariant& digiSigned)
{
    if (dsdFlags.isNull() || !dsdFlags.isValid())
        return 0;
    if ((dsdFlags.toLongLong() & 2) != 0)
        return 3;
    if (digiSigned.toInt() == 1)
        return 2;
    return 1;
}

QString SignStatusHint(int status)
{
    // The texts belong to the numbers SignStatus returns; 0 and any other number share the last
    // text.
    switch (status) {
    case 1: return S("Digitaal aangeboden");
    case 2: return S("Digitaal ondertekend");
    case 3: return S("Digitaal ondertekend document in kast");
    default: return S("Nog niet digitaal aangeboden");
    }
}

QStringList TypeAanvullingTeksten()
{
    return {S("NVT"), S("Clausulering Onderwijsvorm"), S("Clausulering Onderverdeling"), S("Competenties"),
            S("Gevolgde modules (modulair)"), S("Kwalificaties (duaal)"), S("Adres centrum (deeltijds)")};
}

QList<int> TypeAanvullingWaarden()
{
    // Runs parallel to TypeAanvullingTeksten: the value at an index belongs to the text at the
    // same index. An entry added to one list needs its partner in the other.
    return {-1, 0, 1, 2, 3, 4, -2};
}

QString TypeFilter(const TFilterInput& input)
{
    // A group the rules do not know has no filter of its own; the later
    // conditions then start the text instead of following " AND ".
    QString filter = input.OSBIDFilter;
    const auto en = [&filter](const QString& voorwaarde) {
        filter += (filter.isEmpty() ? QString() : S(" AND ")) + voorwaarde;
    };
    // Without a valid date of issue these exclusions are left out. For an issue in October 2022 in
    // the A stream, with no group filter and a pupil not too old, the text becomes (OSB_CODE <>
    // '475') AND (OSB_CODE <> '474').
    if (input.Uitgereikt.isValid() && input.Uitgereikt >= cSept2021) {
        en(S("(OSB_CODE <> '475')"));
        if (input.AStroom)
            en(S("(OSB_CODE <> '474')"));
        if (input.TeOud)
            en(S("(OSB_CODE <> '284') AND (OSB_CODE <> '474')"));
    }
    // Groups of 1A and 1B keep the types with series 2 and code 471; all other groups get the
    // extra condition below, which leaves those out.
    if (input.Groep1A1B)
        return filter;
    const QString reeks = S("(AT_REEKSPV <> 2) OR (OSB_CODE <> '471')");
    if (filter.isEmpty())
        return reeks;
    // The added condition contains an OR. Without the brackets around both parts, AND would bind
    // first and the OR would let through rows that the first part excludes.
    return S("(") + filter + S(") and (") + reeks + S(")");
}

bool TeOudVoorBasis(const QDate& geboorte, const QDate& datum)
{
    if (!geboorte.isValid() || !datum.isValid())
        return false;
    // Only the year of birth counts, not the month or day. If the school year of the date is 2023,
    // a pupil born in 2008 gives 15 and is too old, while one born in 2009 gives 14 and is not. An
    // unknown date on either side gives false.
    return Dbchecks::GetSchooljaarFrom(datum) - geboorte.year() >= 15;
}

QString SaveCheck(const TSaveInput& in)
{
    // The first rule that fails supplies the message, and an empty result means the row may be
    // saved. ClausuleBezig is the exception for Clausule, which posts the row before the dialog
    // has delivered the kind of clause.
    if (in.OffCode == S("472") && in.TypeClausulering == -1 && !in.ClausuleBezig)
        return S("B-attest moet een clausulering hebben als type aanvulling.\r\nMaak gebruik van de knop "
                 "'Samenstellen clausulering'.");
    if (in.ModuleKeuze && in.ModuleLeeg)
        return S("Studiebewijs moet verwijzen naar een module");
    if (in.OpleidingKeuze && in.OpleidingLeeg)
        return S("Studiebewijs moet verwijzen naar een opleiding");
    if (in.Uitgereikt.isValid() && in.Uitgereikt < cSept2019 && in.ReeksPV == 2 && in.OffCode == S("471"))
        return S("A-attest met uitsluitingen kan pas uitgereikt worden vanaf schooljaar 2019-2020");
    // These rules match the exclusions in TypeFilter for the same date. They are needed as well
    // because a type can be chosen first and the date changed afterwards.
    if (in.Uitgereikt.isValid() && in.Uitgereikt >= cSept2021) {
        if (in.OffCode == S("475"))
            return S("Het studiebewijs 'Getuigschrift gelijkwaardig met basisonderwijs' mag niet doorgestuurd worden "
                     "vanaf schooljaar 2021.");
        if (in.OffCode == S("474") && in.AStroom)
            return S("Het 'getuigschrift basisonderwijs' mag niet in de A-stroom worden doorgestuurd vanaf schooljaar "
                     "2021");
        if (in.TeOud && in.OffCode == S("284"))
            return S("'Geen getuigschrift basisonderwijs behaald' mag in het gewoon onderwijs alleen uitgereikt worden "
                     "aan kinderen \n\rdie nog aan de leeftijdsvoorwaarden voldoen om in het lager onderwijs te zitten "
                     "(d.w.z. >= 8 en <15 op 1 januari van het lopende schooljaar)");
    }
    // The callback stands last because it opens two datasets; it is called only if the cheaper
    // conditions hold. SpecificatieBezig lets Specificatie post the row before the exclusions have
    // been entered.
    if (in.SpecificatiesMogelijk && !in.SpecificatieBezig && in.UitsluitingenLeeg && in.UitsluitingenLeeg())
        return S("A-attest met uitsluitingen moet uitgesloten basisopties en/of pakketten hebben (specificaties)");
    return {};
}

} // namespace Getuigschriftregels

// --- the frame ---------------------------------------------------------------------------------

TLLGetuigschriftFrame::TLLGetuigschriftFrame(TQumoDBForm* owner, QWidget* parent)
    : QFrame(parent), FOwner(owner)
{
    // Creates the datasets, hangs the rules on their events and builds the controls. The data
    // itself is opened by Initialize, once the master fields are known.
    setObjectName(S("FraLLGetuigschrift"));
    const auto lijst = [owner](const char* provider, const char* naam) {
        return owner->CreateClientDataSet(S(provider), S(naam));
    };
    FCDSLeerlingGetuigschrift = lijst(cGetuigschriftProvider, "CDSLeerlingGetuigschrift");
    FCDSLeerlingGetuigschrift->SetIDField(S("GT_ID"));
    FDSLeerlingGetuigschrift = owner->CreateDataSource(FCDSLeerlingGetuigschrift);
    FCDSInstellingFromLoopbaan = lijst("DSPInstellingFromLoopbaan", "CDSInstellingFromLoopbaan");
    // This set feeds the drop-down list and gets a filter while the list has the focus. The next
    // one has the same provider, and LocateAT_ID searches it.
    FCDSSelectAttest = lijst("DSPSelectAttestInjaar", "CDSSelectAttest");
    FCDSAttestLocate = lijst("DSPSelectAttestInjaar", "CDSAttestLocate");
    FCDSModules2Graad = lijst("DSPSelectLBModules2graad", "CDSModules2Graad");
    FCDSLoopbaanModules = lijst("DSPSelectLBModules", "CDSLoopbaanModules");
    FCDSSelectOpleiding = lijst("DSPSelectModule", "CDSSelectOpleiding");
    FCDSLLMemo = lijst("DSPLLMemoSB", "CDSLLMemo");
    FCDSKwalificaties = lijst("DSPSelKwalificatieForAG", "CDSKwalificaties");
    FCDSAdmGroep1A1B = lijst("DSPSelectAdmGroep1A1B", "CDSAdmGroep1A1B");
    FCDSAdmGroepAStroom = lijst("DSPSelectAdmGroepAStroom", "CDSAdmGroepAStroom");
    FCDSAdmGroepenDuaal = lijst("DSPSelAdmGroepenDuaal", "CDSAdmGroepenDuaal");
    FCDSFinaliteitAG = lijst("DSPAdmGroepFinaliteit", "CDSFinaliteitAG");
    FCDSHoofdstructuur = lijst("DSPLeerlingSBSelectAGFiche", "CDSHoofdstructuur");
    FCDSUitgeslotenBasisopties = lijst("DSPUitgeslotenBasisopties", "CDSUitgeslotenBasisopties");
    FCDSUitgeslotenPakketten = lijst("DSPUitgeslotenPakketten", "CDSUitgeslotenPakketten");
    FCDSSpecificatiesMemo = lijst("DSPSpecificatiesMemo", "CDSSpecificatiesMemo");
    FCDSGetDiscCodeFromAttest = lijst("DSPGetDiscCODEvnAttest", "CDSGetDiscCodeFromAttest");
    FCDSGetuigschriftKwalificatie = lijst("DSPGetuigschriftKwalificatie", "CDSGetuigschriftKwalificatie");
    FCDSGetuigschriftKwalificatie->SetIDField(S("GTK_ID"));

    FCDSLoopbaanModules->AddCalcField(S("MO_OPLMOD"), TFieldType::ftString, 1);
    FCDSLoopbaanModules->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("MO_OPLMOD"))->SetAsString(ds.FieldByName(S("MO_TYPE"))->AsInteger() == 1 ? S("M") : S("O"));
    };
    // Sets the filter again at every opening, so that the look-up for GT_MODULE_FK offers only
    // rows of type 2.
    FCDSSelectOpleiding->AfterOpen = [](TDataSet& ds) {
        ds.SetFilter(S("MO_TYPE = 2"));
        ds.SetFiltered(true);
    };

    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    for (const char* naam : {"GT_FORMULIER", "GT_HOOFDATTEST", "GT_OPNEMENINPV", "Attest", "AttestOmschrijving",
                             "AT_OFFCODE", "DigitaalStudiebewijs"})
        gt.AddCalcField(S(naam), TFieldType::ftString, 200);
    for (const char* naam : {"AT_AANVULLINGTYPES", "AT_REEKSPV", "GT_SIGNSTATUS"})
        gt.AddCalcField(S(naam), TFieldType::ftInteger);
    for (const char* naam : {"GT_DIGISIGNEDSENDTOSIGNERS", "GT_DIGISIGNEDSENDTOSTAKEHOLDERS"})
        gt.AddCalcField(S(naam), TFieldType::ftBoolean);
    // Copies the details of the certificate type into the row, looked up through GT_ATTEST_FK. A
    // type that is not found leaves these fields null instead of showing those of the row located
    // before.
    gt.OnCalcFields = [this](TDataSet& ds) {
        const bool gevonden = LocateAT_ID(ds.FieldByName(S("GT_ATTEST_FK"))->AsInteger());
        const auto type = [&](const char* veld) {
            return gevonden ? FCDSAttestLocate->FieldByName(S(veld))->Value() : QVariant();
        };
        ds.FieldByName(S("GT_FORMULIER"))->SetValue(type("AT_FORMULIER"));
        ds.FieldByName(S("GT_HOOFDATTEST"))->SetValue(type("AT_HOOFDATTEST"));
        ds.FieldByName(S("GT_OPNEMENINPV"))->SetValue(type("AT_OPNEMENINPV"));
        ds.FieldByName(S("Attest"))->SetValue(type("AT_CODE"));
        ds.FieldByName(S("AttestOmschrijving"))->SetValue(type("AT_NAAMOFFICIEEL"));
        ds.FieldByName(S("AT_OFFCODE"))->SetValue(type("OSB_CODE"));
        ds.FieldByName(S("AT_AANVULLINGTYPES"))->SetValue(type("AT_OPTIES"));
        ds.FieldByName(S("AT_REEKSPV"))->SetValue(type("AT_REEKSPV"));
        const QVariant flags = ds.FieldByName(S("GT_DSD_FLAGS"))->Value();
        const int status = Getuigschriftregels::SignStatus(flags, ds.FieldByName(S("GT_DIGISIGNED"))->Value());
        ds.FieldByName(S("GT_SIGNSTATUS"))->SetAsInteger(status);
        ds.FieldByName(S("DigitaalStudiebewijs"))->SetAsString(Getuigschriftregels::SignStatusHint(status));
        // Two separate bits of the flags: 4 sets the first field, 8 the second and 12 both. Null
        // flags set neither.
        ds.FieldByName(S("GT_DIGISIGNEDSENDTOSIGNERS"))->SetValue(!flags.isNull() && (flags.toLongLong() & 4) != 0);
        ds.FieldByName(S("GT_DIGISIGNEDSENDTOSTAKEHOLDERS"))->SetValue(!flags.isNull() && (flags.toLongLong() & 8) != 0);
    };
    // The types must be open before the certificates are, because the calculated fields look them
    // up for each row.
    gt.BeforeOpen = [this](TDataSet&) {
        OpenSelectAttest();
        FCDSSpecificatiesMemo->Close();
    };
    gt.AfterOpen = [this](TDataSet& ds) {
        
        ds.FieldByName(S("GT_DATUMUITGEREIKT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.ShowOnlyFields({{"Attest", "Studiebewijs"},
                             {"AttestOmschrijving", "Omschrijving"},
                             {"GT_DATUMUITGEREIKT", "Uitgereikt op"},
                             {"GT_REEKS", "Reeks"},
                             {"GT_BEHAALDPERCENTAGE", "Behaald %"},
                             {"GT_HOOFDATTEST", "Hoofdattest"},
                             {"DigitaalStudiebewijs", "Digitaal studiebewijs"}});
        // The handlers sit on the fields, so a change made by code runs them just like one made in
        // an editor.
        ds.FieldByName(S("GT_ATTEST_FK"))->OnChange = [this](TField&) { AttestGewijzigd(); };
        // The advice panel and the box for the dual path depend on this date. The calls pass true,
        // so that during editing values that no longer apply disappear together with their
        // controls.
        ds.FieldByName(S("GT_DATUMUITGEREIKT"))->OnChange = [this](TField&) {
            AdviesPanel(true);
            SpecificatieState(true);
            CAttestState(true);
        };
        // A null is accepted. The check on the field also covers values that do not come through
        // the edit box and its validator.
        ds.FieldByName(S("GT_REEKS"))->OnValidate = [](TField& field) {
            if (!field.IsNull() && (field.AsInteger() < 0 || field.AsInteger() > 3))
                Qumoutils::RaiseClientError(S("De reeks moet tussen 0 en 3 liggen"));
        };
        // The combinations window can stay open while another career is chosen; it then has to
        // follow that career's group.
        if (FSBCombinatiesDlg != nullptr && FSBCombinatiesDlg->isVisible())
            FSBCombinatiesDlg->SetAGID(FAGID());
        OudeKwalificatie();
        if (!ds.IsEmpty() && !ds.FieldByName(S("GT_ATTEST_FK"))->IsNull())
            KwalificatieState();
    };
    // Moving to another row may only change what is shown. With true, a row in edit state could
    // lose values.
    gt.AfterScroll = [this](TDataSet&) { DerivedStates(false); };
    gt.BeforePost = [this](TDataSet& ds) { BeforePost(ds); };
    gt.OnNewRecord = [this](TDataSet& ds) { OnNewRecord(ds); };
    // The look-ups by id read an unfiltered copy of the types.
    FCDSSelectAttest->AfterOpen = [this](TDataSet&) {
        // Takes the parameters over from the filtered set, so both copies describe the same
        // institution and school year each time the list is opened again.
        FCDSAttestLocate->Close();
        FCDSAttestLocate->ParamByName(S("IS_ID"))->SetValue(FCDSSelectAttest->ParamByName(S("IS_ID"))->Value());
        FCDSAttestLocate->ParamByName(S("SJ_ID"))->SetValue(FCDSSelectAttest->ParamByName(S("SJ_ID"))->Value());
        FCDSAttestLocate->Open();
    };

    // --- the controls
    auto* layout = new QVBoxLayout(this);
    auto* bar = Named<QToolBar>(S("TBGetuigschrift"), this);
    // The object name given here is the key for Action(). UpdateActions uses the result without a
    // null test, so a renamed action must be renamed there too.
    const auto actie = [this, bar](const char* naam, const char* tekst, std::function<void()> run) {
        auto* a = Named<QAction>(S(naam), S(tekst), this);
        connect(a, &QAction::triggered, this, [run] { Qumodlg::RunAction(run); });
        bar->addAction(a);
        return a;
    };
    actie("AClausule", "Samenstellen clausulering", [this] { Clausule(); });
    actie("ACompetentie", "Samenstellen competentie", [this] { Competentie(); });
    actie("AModules", "Modules 2°graad", [this] { Modules(); });
    actie("ASpecificatie", "Samenstellen specificatie", [this] { Specificatie(); });
    actie("AContext", "Contexten", [this] { Context(); });
    actie("ABeroepskwalificaties", "Beroeps-/deelkwalificaties", [this] { Beroepskwalificaties(); });
    actie("AVreemdeSB", "Studiebewijzen uit Discimus", [this] { VreemdeSB(); });
    actie("ADigitaalOndertekenen", "Studiebewijs aanbieden voor digitaal ondertekenen", [this] {
        if (FOwner->FindFormLink(S("Digitaal aanbieden")))
            FOwner->OpenFormLink(S("Digitaal aanbieden"));
    });
    actie("AMailSH", "E-mailen naar belanghebbende", [this] { MailOpnieuw(false); });
    actie("AMailSigners", "E-mailen naar ondertekenaars", [this] { MailOpnieuw(true); });
    actie("APrintStudiebewijs", "Afdrukken", [] {});
    layout->addWidget(bar);

    FGrid = Named<TQumoDBgrid>(S("GRGetuigschrift"), this);
    FGrid->SetDataSource(FDSLeerlingGetuigschrift);
    layout->addWidget(FGrid, 1);

    auto* form = new QFormLayout;
    FCBAttest = Named<TQumoLookupEdit>(S("CBAttest"), this);
    FCBAttest->SetLookupDataSet(FCDSSelectAttest, S("AT_ID"), S("AT_CODE"));
    FCBAttest->Bind(FDSLeerlingGetuigschrift, S("GT_ATTEST_FK"));
    // The focus lands on the parts inside the look-up edit, so the watch goes on its child
    // widgets. It filters the list on entering and lifts the filter on leaving.
    auto* watch = new TFocusWatch(FCBAttest, [this] { AttestLijstBinnen(); }, [this] { AttestLijstVerlaten(); });
    for (QWidget* w : FCBAttest->findChildren<QWidget*>())
        w->installEventFilter(watch);
    form->addRow(new QLabel(S("&Studiebewijs"), this), FCBAttest);
    auto* datum = Named<TQumoDBDateEdit>(S("EGT_DATUMUITGEREIKT"), this);
    datum->Bind(FDSLeerlingGetuigschrift, S("GT_DATUMUITGEREIKT"));
    FEUitgereikt = datum;
    form->addRow(new QLabel(S("&Uitgereikt op"), this), datum);
    auto* reeksRij = new QHBoxLayout;
    FEReeks = Named<TQumoDBEdit>(S("EGT_REEKS"), this);
    FEReeks->Bind(FDSLeerlingGetuigschrift, S("GT_REEKS"));
    // Only the digits 0 to 3 are keys of the series.
    FEReeks->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-3]")), FEReeks));
    reeksRij->addWidget(FEReeks);
    FLBeroepscommissie = Named<QLabel>(S("LBeroepscommissie"), S("Beroepscommissie"), this);
    FLBeroepscommissie->setVisible(false);
    reeksRij->addWidget(FLBeroepscommissie);
    form->addRow(new QLabel(S("&Reeks"), this), reeksRij);
    auto* percentage = Named<TQumoDBEdit>(S("EGT_BEHAALDPERCENTAGE"), this);
    percentage->Bind(FDSLeerlingGetuigschrift, S("GT_BEHAALDPERCENTAGE"));
    form->addRow(new QLabel(S("&Behaald %"), this), percentage);
    FCBTypeAanvulling = Fichevelden::TypeAanvulling(this, FDSLeerlingGetuigschrift);
    form->addRow(new QLabel(S("&Type aanvulling"), this), FCBTypeAanvulling);
    FLClausulering = Named<QLabel>(S("LClausulering"), S("Aanvulling"), this);
    auto* memos = new QVBoxLayout;
    FMClausulering = Named<TQumoDBMemo>(S("MClausulering"), this);
    FMClausulering->Bind(FDSLeerlingGetuigschrift, S("GT_CLAUSULERING"));
    memos->addWidget(FMClausulering);
    FMSpecificaties = Named<QPlainTextEdit>(S("MSpecificaties"), this);
    // This text is put together from other data and only shown; it takes the place of the editable
    // memo when ClausuleState says so.
    FMSpecificaties->setReadOnly(true);
    FMSpecificaties->setVisible(false);
    memos->addWidget(FMSpecificaties);
    form->addRow(FLClausulering, memos);
    FCBToelatenDuaal = Named<TQumoDBCheckFlags>(S("CBToelatenDuaal"), this);
    FCBToelatenDuaal->setText(S("Toelaten tot 1ste lj 3de graad duaal, arbeidsmarktfinaliteit"));
    FCBToelatenDuaal->Bind(FDSLeerlingGetuigschrift, S("GT_FLAGS"), cBitDuaal);
    FCBToelatenDuaal->setVisible(false);
    // The test on visibility matters: the box also toggles when another row is shown, and a hidden
    // box must not overrule the enabled state that ClausuleState gave the memo.
    connect(FCBToelatenDuaal, &QCheckBox::toggled, this, [this](bool on) {
        if (FCBToelatenDuaal->isVisible())
            FMClausulering->setEnabled(on);
    });
    form->addRow(FCBToelatenDuaal);
    FPAdvies = Named<QWidget>(S("PAdvies"), this);
    auto* advies = new QHBoxLayout(FPAdvies);
    FCBGunstigAdvies = Named<TQumoDBCheckFlags>(S("CBGunstigAdvies"), FPAdvies);
    FCBGunstigAdvies->setText(S("Gunstig advies overzitten"));
    FCBGunstigAdvies->Bind(FDSLeerlingGetuigschrift, S("GT_FLAGS"), cBitGunstigAdvies);
    advies->addWidget(FCBGunstigAdvies);
    FCBRechtOpOverzitten = Named<TQumoDBCheckFlags>(S("CBRechtOpOverzitten"), FPAdvies);
    FCBRechtOpOverzitten->setText(S("Recht op overzitten"));
    FCBRechtOpOverzitten->setToolTip(
        S("Het bindend advies overzitten wordt niet gegeven wanneer de leerling een clausulering heeft voor minstens "
          "alle structuuronderdelen van drie onderwijsvormen of van twee finaliteiten"));
    FCBRechtOpOverzitten->Bind(FDSLeerlingGetuigschrift, S("GT_FLAGS"), cBitRechtOpOverzitten);
    // The user cannot tick this box; the bit is written by Clausule and Specificatie from the
    // outcome of their dialogs.
    FCBRechtOpOverzitten->setEnabled(false);
    advies->addWidget(FCBRechtOpOverzitten);
    FPAdvies->setVisible(false);
    form->addRow(FPAdvies);
    auto* commentaar = Named<TQumoDBEdit>(S("EGT_COMMENTAAR"), this);
    commentaar->Bind(FDSLeerlingGetuigschrift, S("GT_COMMENTAAR"));
    form->addRow(new QLabel(S("Com&mentaar"), this), commentaar);
    FPKwalificatie = Named<QWidget>(S("PKwalificatie"), this);
    auto* kw = new QHBoxLayout(FPKwalificatie);
    auto* kwalificatie = Named<TQumoLookupEdit>(S("CBKwalificatie"), FPKwalificatie);
    kwalificatie->SetLookupDataSet(FCDSKwalificaties, S("KW_ID"), S("KW_OMSCHRIJVING"));
    kwalificatie->Bind(FDSLeerlingGetuigschrift, S("GT_KWALIFICATIE_FK"));
    // Older rows can still hold a qualification here. It is shown but not changed, and
    // OudeKwalificatie hides the panel when there is none.
    kwalificatie->SetReadOnly(true);
    kw->addWidget(new QLabel(S("Kwalificatie"), FPKwalificatie));
    kw->addWidget(kwalificatie);
    FPKwalificatie->setVisible(false);
    form->addRow(FPKwalificatie);
    FPModule = Named<QWidget>(S("PModule"), this);
    auto* mod = new QFormLayout(FPModule);
    FCBModule = Named<TQumoLookupEdit>(S("CBModule"), FPModule);
    FCBModule->SetLookupDataSet(FCDSLoopbaanModules, S("LD_ID"), S("MO_OMSCHRIJVING"));
    FCBModule->Bind(FDSLeerlingGetuigschrift, S("GT_LOOPBAANMODULE_FK"));
    FLModule = new QLabel(S("Module"), FPModule);
    mod->addRow(FLModule, FCBModule);
    FCBOpleiding = Named<TQumoLookupEdit>(S("CBOpleiding"), FPModule);
    FCBOpleiding->SetLookupDataSet(FCDSSelectOpleiding, S("MO_ID"), S("MO_OMSCHRIJVING"));
    FCBOpleiding->Bind(FDSLeerlingGetuigschrift, S("GT_MODULE_FK"));
    FLOpleiding = new QLabel(S("Opleiding"), FPModule);
    mod->addRow(FLOpleiding, FCBOpleiding);
    FPModule->setVisible(false);
    form->addRow(FPModule);
    layout->addLayout(form);
    auto* combinaties = Named<QPushButton>(S("BCombinaties"), S("Toon mogelijke combinaties"), this);
    connect(combinaties, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { ToonCombinaties(); }); });
    layout->addWidget(combinaties);
    // Both events are needed: one follows the change between browsing and editing, the other the
    // change of row or field.
    FDSLeerlingGetuigschrift->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSLeerlingGetuigschrift->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
}

// Owns: the combinations dialog, a window of its own without a parent.
TLLGetuigschriftFrame::~TLLGetuigschriftFrame()
{
    delete FSBCombinatiesDlg;
}

QAction* TLLGetuigschriftFrame::Action(const char* name) const
{
    return findChild<QAction*>(S(name));
}

// Binds the frame to a master source. The group, the pupil's name and the class must be found in
// its chain, or an error is raised; the other fields may be missing, and the methods that read
// them have a fallback. The fields are found before the certificates open, because the events of
// that opening already use them.
void TLLGetuigschriftFrame::Initialize(TDataSource* master, TDMQumo* dataModule)
{
    FIsEditingClausule = false;
    FIsEditingSpecificaties = false;
    FDataModule = dataModule;
    FMaster = master;
    FAGIDField = VeldVan(master, "LB_ADMGROEP_FK");
    if (FAGIDField == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout. Kon de administratieve groep niet bepalen"));
    // Taken from the dataset that holds the group, so the end date belongs to the same career.
    // GetSchooljaar falls back to the working date when the field is missing or null.
    FLBTot = FAGIDField->DataSet()->FindField(S("LB_TOT"));
    FLLNaam = VeldVan(master, "LL_NAAM");
    FLLVoornaam = VeldVan(master, "LL_VOORNAAM");
    FLLGeboorteDatum = VeldVan(master, "LL_GEBOORTEDATUM");
    if (FLLNaam == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout. Kon de leerling niet bepalen"));
    FKlAs = VeldVan(master, "KL_CODE");
    if (FKlAs == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout. Kon de klas niet bepalen"));
    FLLID = VeldVan(master, "LL_ID");
    FSchooljaar = GetSchooljaar(nullptr, FSJID);
    FISIDMaster = VeldVan(master, "IS_ID");
    TDataSource* lb = TQumoDBForm::FindDataSourceInChain(master, S("LB_ID"));
    // When no master has the institution, it is read through the career instead. The field found
    // this way is used from then on just like one from the master.
    if (FISIDMaster == nullptr && lb != nullptr) {
        FCDSInstellingFromLoopbaan->SetMasterdataSource(lb, S("LB_ID"));
        FCDSInstellingFromLoopbaan->Open();
        FISIDMaster = FCDSInstellingFromLoopbaan->FieldByName(S("IS_ID"));
    }
    if (lb != nullptr) {
        FCDSModules2Graad->SetMasterdataSource(lb, S("LB_ID"));
        if (Adminprefs::ModulairOnderwijs())
            FCDSLoopbaanModules->SetMasterdataSource(lb, S("LB_ID"));
    }
    FPModule->setVisible(Adminprefs::ModulairOnderwijs());
    if (Adminprefs::ModulairOnderwijs())
        FCDSSelectOpleiding->Open();
    OudeKwalificatie();
    FEnkelKWType = -1;
    FMetKwalificaties = false;
    FCDSAdmGroep1A1B->Open();
    FCDSAdmGroepAStroom->Open();
    // Opens a list of groups for one grade, year and finality. The first list decides on the box
    // for the dual path in CAttestState, the second on whether code 484 has contexts in
    // UpdateActions.
    const auto groepen = [](TQumoClientDataSet* ds, const char* graad, const char* lj, const char* fina) {
        ds->Close();
        ds->ParamByName(S("KGGR"))->SetValue(S(graad));
        ds->ParamByName(S("KGLG"))->SetValue(S(lj));
        ds->ParamByName(S("FINA"))->SetValue(S(fina));
        ds->Open();
    };
    groepen(FCDSAdmGroepenDuaal, "2", "2", "A");
    groepen(FCDSFinaliteitAG, "3", "2", "DU");
    // Comes after the other lists because opening the certificates runs the state methods, which
    // look up the group in them.
    if (lb != nullptr)
        FCDSLeerlingGetuigschrift->SetMasterdataSource(lb, S("LB_ID"));
    // Setting the master source may already have opened the set, hence the test.
    if (!FCDSLeerlingGetuigschrift->Active())
        FCDSLeerlingGetuigschrift->Open();
    UpdateActions();
}

int TLLGetuigschriftFrame::GetSchooljaar(TField* datumVeld, int& sjID)
{
    // Gives the year as the result and the id through sjID. Without a given field the end date of
    // the career is used. If there is no date, the user gets a message and both values come from
    // the working year, so the list of types can still be opened.
    TField* veld = datumVeld ? datumVeld : FLBTot;
    if (veld == nullptr || veld->IsNull()) {
        Qumodlg::ShowMessage(S("Kon het schooljaar van de loopbaan niet bepalen.\r\nDe keuzelijst met getuigschriften is "
                               "geldig voor het huidige schooljaar."));
        sjID = Adminprefs::WerkJaarID();
        return Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date());
    }
    const QDate datum = veld->AsDate();
    sjID = Dbchecks::GetSchooljaarIDFrom(datum);
    return Dbchecks::GetSchooljaarFrom(datum);
}

void TLLGetuigschriftFrame::OpenSelectAttest()
{
    // Worked out again at each opening, since the master may have moved to a career in another
    // school year.
    FSchooljaar = GetSchooljaar(nullptr, FSJID);
    FCDSSelectAttest->Close();
    FCDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    // A missing or null institution is passed as 0, so the parameter has a value in every case.
    const QVariant is = FISIDMaster ? FISIDMaster->Value() : QVariant();
    FCDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(is.isNull() || !is.isValid() ? QVariant(0) : is);
    FCDSSelectAttest->Open();
}

int TLLGetuigschriftFrame::FAGID() const
{
    // -1 stands for no group; HeeftId answers false for it without searching.
    return FAGIDField && !FAGIDField->IsNull() ? FAGIDField->AsInteger() : -1;
}

int TLLGetuigschriftFrame::GT_ID() const
{
    return FCDSLeerlingGetuigschrift->Active() ? FCDSLeerlingGetuigschrift->FieldByName(S("GT_ID"))->AsInteger() : 0;
}

QDate TLLGetuigschriftFrame::GT_DATUMUITGEREIKT() const
{
    return FCDSLeerlingGetuigschrift->Active() ? FCDSLeerlingGetuigschrift->FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate()
                                               : QDate();
}

int TLLGetuigschriftFrame::LLID() const
{
    return FLLID && !FLLID->IsNull() ? FLLID->AsInteger() : -1;
}

bool TLLGetuigschriftFrame::LocateAT_ID(int atID)
{
    // A hit leaves the cursor on the type found, and callers read the fields from there. Each new
    // search moves that cursor, so values must be read before another method that searches is
    // called.
    return FCDSAttestLocate->Active() && FCDSAttestLocate->Locate(S("AT_ID"), atID);
}

bool TLLGetuigschriftFrame::DigitaalAangeboden() const
{
    // Any value in GT_DSD_FLAGS, even 0, means offered. MagWijzigen relies on this to lock the
    // row.
    return FCDSLeerlingGetuigschrift->Active() && !FCDSLeerlingGetuigschrift->IsEmpty() &&
           !FCDSLeerlingGetuigschrift->FieldByName(S("GT_DSD_FLAGS"))->IsNull();
}

int TLLGetuigschriftFrame::SignStatus() const
{
    if (!FCDSLeerlingGetuigschrift->Active() || FCDSLeerlingGetuigschrift->IsEmpty())
        return 0;
    return Getuigschriftregels::SignStatus(FCDSLeerlingGetuigschrift->FieldByName(S("GT_DSD_FLAGS"))->Value(),
                                           FCDSLeerlingGetuigschrift->FieldByName(S("GT_DIGISIGNED"))->Value());
}

QString TLLGetuigschriftFrame::OffCode() const
{
    if (!FCDSLeerlingGetuigschrift->Active())
        return {};
    // The search moves the cursor of the list, so LocateAT_ID is not const; the cast keeps this
    // method usable from const ones. The certificate itself does not change.
    auto* self = const_cast<TLLGetuigschriftFrame*>(this);
    if (!self->LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()))
        return {};
    return FCDSAttestLocate->FieldByName(S("OSB_CODE"))->AsString();
}

int TLLGetuigschriftFrame::AttestOpties() const
{
    auto* self = const_cast<TLLGetuigschriftFrame*>(this);
    if (!FCDSLeerlingGetuigschrift->Active() ||
        !self->LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()))
        return 0;
    // An unknown type gives 0 above, so that each test on an option bit fails and the related
    // actions stay disabled.
    return FCDSAttestLocate->FieldByName(S("AT_OPTIES"))->AsInteger();
}

int TLLGetuigschriftFrame::ReeksPV() const
{
    auto* self = const_cast<TLLGetuigschriftFrame*>(this);
    if (!FCDSLeerlingGetuigschrift->Active() ||
        !self->LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()))
        return 0;
    return FCDSAttestLocate->FieldByName(S("AT_REEKSPV"))->AsInteger();
}

bool TLLGetuigschriftFrame::HeeftId(TQumoClientDataSet* lijst, int agID) const
{
    // The search moves the cursor of the list given, which the callers do not rely on.
    return lijst->Active() && agID >= 0 && lijst->Locate(S("AG_ID"), agID);
}

bool TLLGetuigschriftFrame::Is1A1B() const
{
    return HeeftId(FCDSAdmGroep1A1B, FAGID());
}

bool TLLGetuigschriftFrame::IsAStroom() const
{
    return HeeftId(FCDSAdmGroepAStroom, FAGID());
}

bool TLLGetuigschriftFrame::TeOud() const
{
    if (FLLGeboorteDatum == nullptr || FLLGeboorteDatum->IsNull())
        return false;
    // A row without a date of issue is judged on the working date.
    const QDate datum = GT_DATUMUITGEREIKT().isValid() ? GT_DATUMUITGEREIKT() : Adminprefs::WerkDatum().date();
    return Getuigschriftregels::TeOudVoorBasis(FLLGeboorteDatum->AsDate(), datum);
}

bool TLLGetuigschriftFrame::SpecificatiesMogelijk() const
{
    // Both conditions are needed: code 471 with another series allows no exclusions, at most
    // remediation.
    return ReeksPV() == 2 && OffCode() == S("471");
}

bool TLLGetuigschriftFrame::EnkelRemedieringMogelijk() const
{
    if (!FCDSLeerlingGetuigschrift->Active())
        return false;
    auto* self = const_cast<TLLGetuigschriftFrame*>(this);
    // The type A_UBT is recognised by its own code, so its official code does not matter. Both
    // branches demand a series other than 2, so this method and SpecificatiesMogelijk cannot both
    // be true for one row.
    const bool ubt = self->LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()) &&
                     FCDSAttestLocate->FieldByName(S("AT_CODE"))->AsString() == S("A_UBT");
    if (ubt)
        return ReeksPV() != 2 && Is1A1B();
    return OffCode() == S("471") && ReeksPV() != 2 && Is1A1B();
}

QString TLLGetuigschriftFrame::HuidigeTypeFilter()
{
    // Collects the input for TypeFilter from the current row. When the control data cannot give a
    // filter for the group, that part stays empty and the remaining conditions still apply.
    Getuigschriftregels::TFilterInput in;
    if (auto* admin = dynamic_cast<TQumoAdminDataModule*>(FDataModule))
        if (TStudiebewijsControleData* controle = admin->GetStudiebewijsControleData())
            // Only a group the rules loaded has possible certificates to ask.
            if (FAGID() > 0) {
                try {
                    in.OSBIDFilter = controle->GetOSBIDFilter(FAGID());
                } catch (const std::exception&) {
                    in.OSBIDFilter.clear();
                }
            }
    in.Uitgereikt = GT_DATUMUITGEREIKT();
    in.AStroom = IsAStroom();
    in.Groep1A1B = Is1A1B();
    in.TeOud = TeOud();
    return Getuigschriftregels::TypeFilter(in);
}

void TLLGetuigschriftFrame::AttestLijstBinnen()
{
    // The filter is made at the moment of entering, so it follows the date and the group as they
    // are then.
    FCDSSelectAttest->SetFilter(HuidigeTypeFilter());
    FCDSSelectAttest->SetFiltered(true);
}

void TLLGetuigschriftFrame::AttestLijstVerlaten()
{
    // With the filter off, the type of the row can be found even if the rules would not offer it
    // today. The list is put back on that type after the user has walked through it.
    FCDSSelectAttest->SetFiltered(false);
    if (FCDSLeerlingGetuigschrift->Active() && !FCDSLeerlingGetuigschrift->IsEmpty())
        FCDSSelectAttest->Locate(S("AT_ID"), FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->Value());
}

// --- derived states -----------------------------------------------------------------------------

void TLLGetuigschriftFrame::DerivedStates(bool reset)
{
    // The order matters. ClausuleState sets the label and the memo's enabled state, which
    // SpecificatieState and CAttestState then refine for their own cases. KwalificatieState sets
    // FMetKwalificaties, which UpdateActions reads last.
    ReeksLabel();
    ClausuleState(reset);
    AdviesPanel(reset);
    SpecificatieState(reset);
    CAttestState(reset);
    OudeKwalificatie();
    KwalificatieState();
    UpdateActions();
}

void TLLGetuigschriftFrame::ReeksLabel()
{
    // Series 3 is the one for which the label of the appeals committee appears.
    FLBeroepscommissie->setVisible(FCDSLeerlingGetuigschrift->Active() &&
                                   FCDSLeerlingGetuigschrift->FieldByName(S("GT_REEKS"))->AsInteger() == 3);
}

// Sets up the supplement and the module choices for the certificate type. Values are cleared only
// with `reset` and only in a row that is being edited or inserted; otherwise just the controls
// change.
void TLLGetuigschriftFrame::ClausuleState(bool reset)
{
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (!gt.Active())
        return;
    const int opties = AttestOpties();
    const bool bewerken = gt.State() == dsEdit || gt.State() == dsInsert;
    if (reset && bewerken) {
        // While the box for the dual path is visible, the text belongs to that box and is kept.
        if (!FCBToelatenDuaal->isVisible())
            gt.FieldByName(S("GT_CLAUSULERING"))->Clear();
        if ((opties & cOptieModule) == 0)
            gt.FieldByName(S("GT_LOOPBAANMODULE_FK"))->Clear();
        // Competences win over modules: options 12, with both bits set, give kind 2, options 8
        // give 3, and options without either bit give -1.
        gt.FieldByName(S("GT_TYPECLAUSULERING"))
            ->SetAsInteger((opties & cOptieCompetenties) ? 2 : (opties & cOptieModules) ? 3 : -1);
    }
    const QString code = OffCode();
    const int soort = gt.FieldByName(S("GT_TYPECLAUSULERING"))->IsNull()
                          ? -1
                          : gt.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger();
    // Exactly one of the two text boxes is shown. The labels for the other case are set by
    // SpecificatieState.
    const bool eigenMemo = !SpecificatiesMogelijk() && !EnkelRemedieringMogelijk();
    FMClausulering->setVisible(eigenMemo);
    FMSpecificaties->setVisible(!eigenMemo);
    if (eigenMemo)
        FLClausulering->setText(code == S("472")  ? S("Clausulering")
                                : soort == 3      ? S("Modules")
                                : soort == 2      ? S("Competenties")
                                                  : S("Aanvulling"));
    // Without a kind of supplement there is nothing to type, and for code 472 the text comes from
    // the clause dialog.
    FMClausulering->setEnabled(soort != -1 && code != S("472"));
    const bool module = (opties & cOptieModule) != 0;
    const bool opleiding = (opties & cOptieOpleiding) != 0;
    FCBModule->setEnabled(module);
    FCBOpleiding->setEnabled(opleiding);
    // The label in bold marks the choice that SaveCheck requires for this type.
    QFont vet = FLModule->font();
    vet.setBold(module);
    FLModule->setFont(vet);
    vet.setBold(opleiding);
    FLOpleiding->setFont(vet);
    if (reset && bewerken) {
        if (!module)
            gt.FieldByName(S("GT_LOOPBAANMODULE_FK"))->Clear();
        // A link that the new type does not use would otherwise be saved behind a disabled
        // control.
        if (!opleiding)
            gt.FieldByName(S("GT_MODULE_FK"))->Clear();
    }
}

// Decides whether the advice on repeating the year is shown. That holds for code 472 or for a
// certificate with specifications, issued from 1 September 2019, but not in the first year of the
// third grade.
void TLLGetuigschriftFrame::AdviesPanel(bool reset)
{
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (!gt.Active())
        return;
    bool eersteDerde = false;
    if (FAGID() >= 0) {
        // The set is shared with GetHoofdstructuur. Both close it before setting the parameter and
        // again after reading.
        FCDSHoofdstructuur->Close();
        FCDSHoofdstructuur->ParamByName(S("AG_ID"))->SetValue(FAGID());
        FCDSHoofdstructuur->Open();
        eersteDerde = !FCDSHoofdstructuur->IsEmpty() &&
                      FCDSHoofdstructuur->FieldByName(S("LEERJAARINGRAAD"))->AsString() == S("1") &&
                      FCDSHoofdstructuur->FieldByName(S("GRAAD"))->AsString() == S("3");
        FCDSHoofdstructuur->Close();
    }
    const QDate datum = GT_DATUMUITGEREIKT();
    const bool zichtbaar = (OffCode() == S("472") || SpecificatiesMogelijk()) && datum.isValid() && datum >= cSept2019 &&
                           !eersteDerde;
    FPAdvies->setVisible(zichtbaar);
    // The right to repeat and the favourable advice exclude each other, so the advice is locked
    // while the right is set.
    FCBGunstigAdvies->setEnabled(!Bit(gt.FieldByName(S("GT_FLAGS")), cBitRechtOpOverzitten));
    // A hidden panel must not leave the advice set in the row being edited.
    if (reset && !zichtbaar && (gt.State() == dsEdit || gt.State() == dsInsert))
        ZetBit(gt.FieldByName(S("GT_FLAGS")), cBitGunstigAdvies, false);
}

// Sets the label, the action's text and the read-only box for specifications or remediation. It
// has to follow ClausuleState, which decides whether that box is visible.
void TLLGetuigschriftFrame::SpecificatieState(bool reset)
{
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (!gt.Active())
        return;
    const bool metSpecificaties = SpecificatiesMogelijk();
    const bool remediering = EnkelRemedieringMogelijk();
    if (reset && !metSpecificaties && (gt.State() == dsEdit || gt.State() == dsInsert)) {
        gt.FieldByName(S("GT_UITGESLOTENBASISOPTIES"))->Clear();
        gt.FieldByName(S("GT_UITGESLOTENPAKKETTEN"))->Clear();
        // Remediation can remain when exclusions are no longer possible, so its values go only if
        // the new type allows neither.
        if (!remediering) {
            ZetBit(gt.FieldByName(S("GT_FLAGS")), cBitRemedieringVerplicht, false);
            gt.FieldByName(S("GT_REMEDIERING"))->Clear();
        }
    }
    QAction* actie = Action("ASpecificatie");
    if (metSpecificaties) {
        FLClausulering->setText(S("Specificaties"));
        actie->setText(S("Specificaties/Remediëring"));
    } else if (remediering) {
        FLClausulering->setText(S("Remediëring"));
        actie->setText(S("Remediëring"));
    } else {
        // The action is shared by all rows, so the general text has to come back when neither case
        // applies.
        actie->setText(S("Samenstellen specificatie"));
    }
    FCDSSpecificatiesMemo->Close();
    // The text of the exclusions is read by the id of the certificate. That of remediation comes
    // from the row itself and so also shows changes not yet posted.
    FCDSSpecificatiesMemo->ParamByName(S("GT_ID"))->SetValue(GT_ID());
    FCDSSpecificatiesMemo->Open();
    if (metSpecificaties)
        FMSpecificaties->setPlainText(FCDSSpecificatiesMemo->IsEmpty()
                                          ? QString()
                                          : FCDSSpecificatiesMemo->FieldByName(S("SPECIFICATIES"))->AsString());
    else if (remediering)
        FMSpecificaties->setPlainText(gt.FieldByName(S("GT_REMEDIERING"))->AsString());
}

void TLLGetuigschriftFrame::CAttestState(bool reset)
{
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (!gt.Active())
        return;
    const QDate datum = GT_DATUMUITGEREIKT();
    // All conditions must hold: code 473, a group from the list for the dual path, and a date of
    // issue from 1 September 2023. On 31 August 2023 the box stays hidden.
    const bool zichtbaar = OffCode() == S("473") && HeeftId(FCDSAdmGroepenDuaal, FAGID()) && datum.isValid() &&
                           datum >= cSept2023;
    FCBToelatenDuaal->setVisible(zichtbaar);
    // Overrules what ClausuleState decided: while the box is visible, the tick alone determines
    // whether the text can be typed.
    if (zichtbaar)
        FMClausulering->setEnabled(FCBToelatenDuaal->isChecked());
    else if (reset && (gt.State() == dsEdit || gt.State() == dsInsert)) {
        gt.FieldByName(S("GT_CLAUSULERING"))->Clear();
        ZetBit(gt.FieldByName(S("GT_FLAGS")), cBitDuaal, false);
    }
}

void TLLGetuigschriftFrame::OudeKwalificatie()
{
    const bool zichtbaar = FCDSLeerlingGetuigschrift->Active() &&
                           FCDSLeerlingGetuigschrift->FieldByName(S("GT_KWALIFICATIE_FK"))->AsInteger() > 0;
    // The list is opened only when a row with an old qualification turns up, so careers without
    // one cost no query.
    if (zichtbaar && !FCDSKwalificaties->Active()) {
        FCDSKwalificaties->ParamByName(S("AG_ID"))->SetValue(FAGID());
        FCDSKwalificaties->Open();
    }
    FPKwalificatie->setVisible(zichtbaar);
}

void TLLGetuigschriftFrame::KwalificatieState()
{
    // Both values are reset first, so an early return does not leave those of the previous row.
    FEnkelKWType = -1;
    FMetKwalificaties = false;
    if (!FCDSLeerlingGetuigschrift->Active() || FCDSLeerlingGetuigschrift->IsEmpty())
        return;
    FCDSGetDiscCodeFromAttest->Close();
    FCDSGetDiscCodeFromAttest->ParamByName(S("AT_ID"))->SetValue(
        FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->Value());
    FCDSGetDiscCodeFromAttest->Open();
    const QString code =
        FCDSGetDiscCodeFromAttest->IsEmpty() ? QString() : FCDSGetDiscCodeFromAttest->FieldByName(S("OSB_CODE"))->AsString();
    // Narrows the qualifications dialog to one kind: code 952 gives 1, code 953 gives 0, and other
    // codes give -1. The list below only decides whether the action is available.
    FEnkelKWType = code == S("952") ? 1 : code == S("953") ? 0 : -1;
    static const QStringList metKwalificaties{S("477"), S("481"), S("484"), S("485"), S("642"),
                                              S("643"), S("951"), S("952"), S("953"), S("956")};
    FMetKwalificaties = metKwalificaties.contains(code);
}

// Runs when the type of the row changes, by the user or by code. The calls keep the same order as
// in DerivedStates, but with true, so that values of the former type are cleared.
void TLLGetuigschriftFrame::AttestGewijzigd()
{
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (LocateAT_ID(gt.FieldByName(S("GT_ATTEST_FK"))->AsInteger())) {
        gt.FieldByName(S("AT_CODE"))->SetValue(FCDSAttestLocate->FieldByName(S("AT_CODE"))->Value());
        gt.FieldByName(S("AT_HOOFDATTEST"))->SetValue(FCDSAttestLocate->FieldByName(S("AT_HOOFDATTEST"))->Value());
    }
    ClausuleState(true);
    AdviesPanel(true);
    SpecificatieState(true);
    CAttestState(true);
    KwalificatieState();
    UpdateActions();
}

// --- saving --------------------------------------------------------------------------------------

void TLLGetuigschriftFrame::OnNewRecord(TDataSet& ds)
{
    // Links the new row to the career the certificates were opened for.
    ds.FieldByName(S("GT_LOOPBAAN_FK"))->SetValue(FCDSLeerlingGetuigschrift->ParamByName(S("LB_ID"))->Value());
    // A date or series that is already filled in stays. Otherwise the row gets the end of the
    // working school year and series 1.
    if (ds.FieldByName(S("GT_DATUMUITGEREIKT"))->IsNull())
        ds.FieldByName(S("GT_DATUMUITGEREIKT"))->SetAsDate(Dbchecks::GetSchooljaarEndFrom(Adminprefs::WerkDatum().date()));
    if (ds.FieldByName(S("GT_REEKS"))->IsNull())
        ds.FieldByName(S("GT_REEKS"))->SetAsInteger(1);
    // A new row has no kind of supplement yet, and its flags start at 0 instead of null.
    ds.FieldByName(S("GT_TYPECLAUSULERING"))->SetAsInteger(-1);
    ds.FieldByName(S("GT_FLAGS"))->SetAsInteger(0);
}

// Gathers the state of the row and the controls for SaveCheck. An error raised here stops the
// post, so the row remains in edit state for the user to correct.
void TLLGetuigschriftFrame::BeforePost(TDataSet& ds)
{
    Getuigschriftregels::TSaveInput in;
    in.OffCode = OffCode();
    in.TypeClausulering =
        ds.FieldByName(S("GT_TYPECLAUSULERING"))->IsNull() ? -1 : ds.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger();
    in.ClausuleBezig = FIsEditingClausule;
    // A choice is demanded only if the user can make it: the type must use it and the panel must
    // be visible.
    in.ModuleKeuze = FCBModule->isEnabled() && FPModule->isVisible();
    in.ModuleLeeg = ds.FieldByName(S("GT_LOOPBAANMODULE_FK"))->IsNull();
    in.OpleidingKeuze = FCBOpleiding->isEnabled() && FPModule->isVisible();
    in.OpleidingLeeg = ds.FieldByName(S("GT_MODULE_FK"))->IsNull();
    in.Uitgereikt = ds.FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate();
    in.ReeksPV = ReeksPV();
    in.AStroom = IsAStroom();
    in.TeOud = TeOud();
    in.SpecificatiesMogelijk = SpecificatiesMogelijk();
    in.SpecificatieBezig = FIsEditingSpecificaties;
    // Passed as a function so that the two lists are queried only when SaveCheck reaches its last
    // rule. They are read again by the id of the certificate, because the dialog changes them
    // outside this row.
    in.UitsluitingenLeeg = [this] {
        const auto tekst = [this](TQumoClientDataSet* lijst, const char* veld) {
            lijst->Close();
            lijst->ParamByName(S("GT_ID"))->SetValue(GT_ID());
            lijst->Open();
            return lijst->IsEmpty() ? QString() : lijst->FieldByName(S(veld))->AsString();
        };
        return tekst(FCDSUitgeslotenBasisopties, "UITGESLOTENBASISOPTIES").isEmpty() &&
               tekst(FCDSUitgeslotenPakketten, "UITGESLOTENPAKKETTEN").isEmpty();
    };
    const QString fout = Getuigschriftregels::SaveCheck(in);
    if (!fout.isEmpty()) {
        // For a missing clause the focus moves to the first widget that carries the clause action,
        // so the user lands near the button named in the message.
        if (in.OffCode == S("472") && in.TypeClausulering == -1 && !in.ClausuleBezig)
            for (QWidget* w : FOwner->findChildren<QWidget*>())
                if (w->actions().contains(Action("AClausule"))) {
                    w->setFocus();
                    break;
                }
        Qumoutils::RaiseClientError(fout);
    }
    // Without the tick the memo is disabled, and text typed earlier is not saved.
    if (FCBToelatenDuaal->isVisible() && !FCBToelatenDuaal->isChecked())
        ds.FieldByName(S("GT_CLAUSULERING"))->Clear();
    if (ds.FieldByName(S("GT_FLAGS"))->IsNull())
        ds.FieldByName(S("GT_FLAGS"))->SetAsInteger(0);
}

void TLLGetuigschriftFrame::EditRow()
{
    // Does nothing when the row is already being edited or inserted, so callers can use it before
    // any change.
    if (FCDSLeerlingGetuigschrift->State() == dsBrowse)
        FCDSLeerlingGetuigschrift->Edit();
}

void TLLGetuigschriftFrame::PostRow()
{
    // Posting runs BeforePost, so an action that starts with this call stops there if the row
    // breaks a rule.
    if (FCDSLeerlingGetuigschrift->State() == dsEdit || FCDSLeerlingGetuigschrift->State() == dsInsert)
        FCDSLeerlingGetuigschrift->Post();
}

QString TLLGetuigschriftFrame::Titel(const char* format) const
{
    // The three values are filled in together, so a percent sign with a digit inside a name is not
    // taken for a place marker. Missing fields become empty text.
    return S(format).arg(FLLNaam ? FLLNaam->AsString() : QString(), FLLVoornaam ? FLLVoornaam->AsString() : QString(),
                         FKlAs ? FKlAs->AsString() : QString());
}

// --- actions ------------------------------------------------------------------------------------

bool TLLGetuigschriftFrame::MagWijzigen() const
{
    // Bit value 4 of the rights is needed, and a certificate that has been offered digitally is
    // locked whatever the rights.
    return (FOwner->RightsMask() & 4) != 0 && !DigitaalAangeboden();
}

// Enables each action from the current row. Changing actions need a row and MagWijzigen; offering
// a certificate for signing does not depend on MagWijzigen but has a right of its own.
void TLLGetuigschriftFrame::UpdateActions()
{
    const bool rij = FCDSLeerlingGetuigschrift->Active() && !FCDSLeerlingGetuigschrift->IsEmpty();
    const bool mag = rij && MagWijzigen();
    const QString code = OffCode();
    const int opties = AttestOpties();
    static const QStringList contexten{S("481"), S("485"), S("642"), S("643"), S("952"), S("953"), S("653")};
    // Code 484 has contexts only for groups in the list FCDSFinaliteitAG; the codes in the list
    // above have them for every group.
    const bool context = contexten.contains(code) || (code == S("484") && HeeftId(FCDSFinaliteitAG, FAGID()));
    Action("AClausule")->setEnabled(mag && code == S("472"));
    Action("ACompetentie")->setEnabled(mag && (opties & cOptieCompetenties) != 0);
    Action("AModules")->setEnabled(mag && (opties & cOptieModules) != 0);
    Action("ASpecificatie")->setEnabled(mag && (SpecificatiesMogelijk() || EnkelRemedieringMogelijk()));
    Action("AContext")->setEnabled(mag && context);
    Action("ABeroepskwalificaties")->setEnabled(mag && FMetKwalificaties);
    bool aanbieden = false;
    // The type must refer to a digital document type, and the user needs bit value 1 of the right
    // to offer.
    if (rij && LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()))
        aanbieden = FCDSAttestLocate->FieldByName(S("AT_DSDT_FKP"))->AsInteger() != 0 && FDataModule != nullptr &&
                    (FDataModule->GetRights(S(cAanbiedenRights)) & 1) != 0;
    Action("ADigitaalOndertekenen")->setEnabled(aanbieden);
    Action("APrintStudiebewijs")->setEnabled(SignStatus() == 3);
}

// Builds the clause in a dialog and writes the text, the kind and the related flags into the row.
// The row is posted twice: before the dialog to save pending edits, and afterwards with the
// result.
void TLLGetuigschriftFrame::Clausule()
{
    // Must be set before the first PostRow: a row with code 472 still has kind -1 then, and
    // SaveCheck would refuse it. The small struct resets the flag on every way out, including an
    // error.
    FIsEditingClausule = true;
    struct TReset
    {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{FIsEditingClausule};
    FISID = FCDSSelectAttest->ParamByName(S("IS_ID"))->Value().toInt();
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (gt.FieldByName(S("GT_TYPECLAUSULERING"))->IsNull())
        return;
    PostRow();
    FSchooljaar = GetSchooljaar(nullptr, FSJID);
    TStudiebewijsClausuleringDialog dlg(nullptr);
    dlg.SetConnection(FOwner->GetConnection());
    dlg.InitializeForm();
    dlg.Init(FDataModule, Titel("Clausulering details voor:\r\n%1 %2\r\n%3"),
             gt.FieldByName(S("GT_CLAUSULERING"))->AsString(), FISID, GT_ID(), FAGID(),
             gt.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger(), FSchooljaar, gt.FieldByName(S("GT_FLAGS"))->AsInteger());
    // The dialog can settle the clause without being shown; its result is then used directly.
    // ShowClausuleringDialog, when set, takes the place of the normal ShowModal.
    if (dlg.FNeedToShow) {
        const int result = ShowClausuleringDialog ? ShowClausuleringDialog(dlg) : dlg.ShowModal();
        // Cancelling removes the whole certificate row, not just the clause. The grid is disabled
        // meanwhile and enabled again even if the deletion fails.
        if (result == mrCancel) {
            FGrid->setEnabled(false);
            try {
                gt.Delete();
            } catch (...) {
                FGrid->setEnabled(true);
                throw;
            }
            FGrid->setEnabled(true);
            return;
        }
    }
    EditRow();
    gt.FieldByName(S("GT_CLAUSULERING"))->SetAsString(dlg.FClausuleringTekst);
    gt.FieldByName(S("GT_TYPECLAUSULERING"))->SetAsInteger(dlg.Writer().TYpeClausulering());
    TField* flags = gt.FieldByName(S("GT_FLAGS"));
    ZetBit(flags, cBitFinaliteiten, dlg.Writer().ClausuleringOpFinaliteit());
    ZetBit(flags, cBitRechtOpOverzitten, dlg.FRechtOpOverzitten);
    // Keeps the rule that a right to repeat and a favourable advice do not occur together; the
    // same is done in Specificatie.
    if (dlg.FRechtOpOverzitten)
        ZetBit(flags, cBitGunstigAdvies, false);
    FCBGunstigAdvies->setEnabled(!dlg.FRechtOpOverzitten);
    PostRow();
}

void TLLGetuigschriftFrame::Specificatie()
{
    // Plays the same part as the flag in Clausule: it lets the first PostRow through while the
    // exclusions are still empty, and it is reset on every way out.
    FIsEditingSpecificaties = true;
    struct TReset
    {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{FIsEditingSpecificaties};
    FISID = FCDSSelectAttest->ParamByName(S("IS_ID"))->Value().toInt();
    PostRow();
    TGetuigschriftSpecificatieDialog dlg(nullptr);
    dlg.SetConnection(FOwner->GetConnection());
    dlg.InitializeForm();
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    dlg.Init(FDataModule, Titel("Specificatiedetails voor:\r\n%1 %2\r\n%3"), GT_ID(), FISID,
             Bit(gt.FieldByName(S("GT_FLAGS")), cBitRemedieringVerplicht), SpecificatiesMogelijk(),
             gt.FieldByName(S("GT_REMEDIERING"))->AsString());
    if (dlg.ShowModal() == mrOk) {
        // Reads the exclusions as they stand after the dialog. An empty list gives a null, so the
        // field is emptied rather than filled with empty text.
        const auto tekst = [this](TQumoClientDataSet* lijst, const char* veld) {
            lijst->Close();
            lijst->ParamByName(S("GT_ID"))->SetValue(GT_ID());
            lijst->Open();
            return lijst->IsEmpty() ? QVariant() : lijst->FieldByName(S(veld))->Value();
        };
        // Both texts are fetched before the row goes into edit state; a failing query then leaves
        // the row untouched.
        const QVariant basis = tekst(FCDSUitgeslotenBasisopties, "UITGESLOTENBASISOPTIES");
        const QVariant pakketten = tekst(FCDSUitgeslotenPakketten, "UITGESLOTENPAKKETTEN");
        EditRow();
        gt.FieldByName(S("GT_UITGESLOTENBASISOPTIES"))->SetValue(basis);
        gt.FieldByName(S("GT_UITGESLOTENPAKKETTEN"))->SetValue(pakketten);
        TField* flags = gt.FieldByName(S("GT_FLAGS"));
        ZetBit(flags, cBitRemedieringVerplicht, dlg.FRemedieringIsVerplicht);
        ZetBit(flags, cBitRechtOpOverzitten, dlg.FRechtOpOverzitten);
        if (dlg.FRechtOpOverzitten)
            ZetBit(flags, cBitGunstigAdvies, false);
        FCBGunstigAdvies->setEnabled(!dlg.FRechtOpOverzitten);
        gt.FieldByName(S("GT_REMEDIERING"))->SetAsString(dlg.FRemediering);
        PostRow();
    }
    // Done after a cancel as well. The false that follows keeps this to showing, without clearing
    // anything.
    gt.Refresh();
    SpecificatieState(false);
}

void TLLGetuigschriftFrame::Competentie()
{
    PostRow();
    FISID = FCDSSelectAttest->ParamByName(S("IS_ID"))->Value().toInt();
    TStudiebewijsCompetentieDialog dlg(nullptr);
    dlg.SetConnection(FOwner->GetConnection());
    dlg.InitializeForm();
    dlg.init(FISID, FAGID(), GT_DATUMUITGEREIKT(), FDataModule);
    if (dlg.ShowModal() != mrOk)
        return;
    const QString tekst = dlg.GetCompetentieTekst();
    TField* memo = FCDSLeerlingGetuigschrift->FieldByName(S("GT_CLAUSULERING"));
    EditRow();
    // New competences are added to the text already there: "A" followed by "B" becomes "A, B". An
    // empty result leaves the text alone. The row stays in edit state, so the user still has to
    // save it.
    if (memo->AsString().isEmpty())
        memo->SetAsString(tekst);
    else if (!tekst.isEmpty())
        memo->SetAsString(memo->AsString() + S(", ") + tekst);
}

void TLLGetuigschriftFrame::Modules()
{
    if (!FCDSModules2Graad->Active())
        FCDSModules2Graad->Open();
    QStringList namen;
    for (FCDSModules2Graad->First(); !FCDSModules2Graad->Eof(); FCDSModules2Graad->Next())
        namen << FCDSModules2Graad->FieldByName(S("MO_OMSCHRIJVING"))->AsString();
    // Without modules the existing text is kept. Otherwise it is replaced, not extended: the names
    // X and Y give "X,Y". The row is left in edit state.
    if (namen.isEmpty())
        return;
    EditRow();
    FCDSLeerlingGetuigschrift->FieldByName(S("GT_CLAUSULERING"))->SetAsString(namen.join(S(",")));
}

void TLLGetuigschriftFrame::Context()
{
    TGetuigschriftContextDialog dlg(nullptr);
    dlg.SetConnection(FOwner->GetConnection());
    dlg.InitializeForm();
    dlg.Init(FDataModule);
    // The dialog starts from the contexts already in the text, so accepting it without a change
    // writes them back.
    dlg.SetContexten(FCDSLeerlingGetuigschrift->FieldByName(S("GT_CLAUSULERING"))->AsString());
    if (dlg.ShowModal() != mrOk)
        return;
    EditRow();
    const QString contexten = dlg.GetContexten();
    FCDSLeerlingGetuigschrift->FieldByName(S("GT_CLAUSULERING"))->SetAsString(contexten);
    if (!contexten.isEmpty())
        ZetBit(FCDSLeerlingGetuigschrift->FieldByName(S("GT_FLAGS")), cBitContexten, true);
}

// Compares the choices in the dialog with the qualifications linked to the certificate, and adds
// or deletes only the differences. The row is posted first because the links refer to its id.
void TLLGetuigschriftFrame::Beroepskwalificaties()
{
    PostRow();
    TGetuigschriftBeroepskwalificatieDialog dlg(nullptr);
    dlg.SetConnection(FOwner->GetConnection());
    dlg.InitializeForm();
    dlg.Init(FDataModule, FAGID(), GT_ID(), FEnkelKWType, Adminprefs::WerkDatum().date());
    if (dlg.ShowModal() != mrOk)
        return;
    TQumoClientDataSet& gekoppeld = *FCDSGetuigschriftKwalificatie;
    gekoppeld.Close();
    gekoppeld.ParamByName(S("GT_ID"))->SetValue(GT_ID());
    gekoppeld.Open();
    const QList<int> aangevinkt = dlg.CheckedIDs();
    TQumoClientDataSet& keuze = *dlg.CDSSelectionKW();
    // A link is identified by the qualification and the type together. The search leaves the
    // cursor on the link it found, which the deletion at the end depends on.
    const auto gevonden = [&gekoppeld](int kwID, int type) {
        for (gekoppeld.First(); !gekoppeld.Eof(); gekoppeld.Next())
            if (gekoppeld.FieldByName(S("GTK_KWALIFICATIE_FK"))->AsInteger() == kwID &&
                gekoppeld.FieldByName(S("GTK_TYPE"))->AsInteger() == type)
                return true;
        return false;
    };
    // The differences are collected before anything is changed, so the comparison sees the links
    // as they were at the start.
    QList<std::pair<int, int>> toevoegen;
    QList<std::pair<int, int>> weg;
    for (keuze.First(); !keuze.Eof(); keuze.Next()) {
        const int kw = keuze.FieldByName(S("KW_ID"))->AsInteger();
        const int type = keuze.FieldByName(S("TYPE"))->AsInteger();
        const bool aan = keuze.FieldByName(S("KW_SELECTED"))->AsBoolean();
        // An unticked row leads to a deletion only if its id is not among the checked ids either
        // and the link exists.
        if (aan && !gevonden(kw, type))
            toevoegen << std::pair{kw, type};
        else if (!aan && !aangevinkt.contains(kw) && gevonden(kw, type))
            weg << std::pair{kw, type};
    }
    for (const auto& [kw, type] : toevoegen) {
        gekoppeld.Append();
        gekoppeld.FieldByName(S("GTK_GETUIGSCHRIFT_FK"))->SetAsInteger(GT_ID());
        gekoppeld.FieldByName(S("GTK_KWALIFICATIE_FK"))->SetAsInteger(kw);
        gekoppeld.FieldByName(S("GTK_TYPE"))->SetAsInteger(type);
        gekoppeld.Post();
    }
    // Searches again for each pair, because Delete works on the current row and earlier additions
    // and deletions have moved the cursor.
    for (const auto& [kw, type] : weg)
        if (gevonden(kw, type))
            gekoppeld.Delete();
}

void TLLGetuigschriftFrame::VreemdeSB()
{
    FCDSLLMemo->Close();
    // An unknown pupil is passed as -1. The text is only shown; nothing from the dialog is written
    // back.
    FCDSLLMemo->ParamByName(S("LLID"))->SetValue(LLID());
    FCDSLLMemo->Open();
    TLLVreemdeSBDialog dlg(nullptr);
    dlg.MVreemdeSB()->setPlainText(FCDSLLMemo->IsEmpty() ? QString() : FCDSLLMemo->FieldByName(S("LM_MEMO"))->AsString());
    dlg.ShowModal();
}

void TLLGetuigschriftFrame::MailOpnieuw(bool ondertekenaars)
{
    const QString vraag = ondertekenaars ? S("Digitaal ondertekend studiebewijs nu versturen naar ondertekenaars?")
                                         : S("Digitaal ondertekend studiebewijs nu versturen naar belanghebbenden?");
    if (Qumodlg::QumoQuestion(vraag) != mrYes)
        return;
    // Checked after the question but before the command, so that no mail is scheduled for a pupil
    // without an id.
    if (LLID() < 0)
        Qumoutils::RaiseClientError(S("Kon LLID niet bepalen"));
    // The server gets the command with the ids of the certificate and the pupil; the message below
    // speaks of scheduling, not of mail already sent.
    FOwner->GetConnection()->Server().ExecuteCommand(S(ondertekenaars ? cMailOndertekenaars : cMailBelanghebbenden),
                                                     {{S("GT_ID"), GT_ID()}, {S("LL_ID"), LLID()}});
    Qumodlg::ShowMessage(S("Het studiebewijs staat gescheduled om te mailen."));
}

void TLLGetuigschriftFrame::ToonCombinaties()
{
    // The window is made at first use and then kept, so later calls only give it the current group
    // and show it again. The destructor deletes it.
    if (FSBCombinatiesDlg == nullptr) {
        FSBCombinatiesDlg = new TStudieBewijsCombinatiesForm(nullptr);
        FSBCombinatiesDlg->SetConnection(FOwner->GetConnection());
        FSBCombinatiesDlg->SetASDialog(true);
        FSBCombinatiesDlg->InitializeForm();
    }
    FSBCombinatiesDlg->SetAGID(FAGID());
    FSBCombinatiesDlg->show();
}

QString TLLGetuigschriftFrame::GetHoofdstructuur(int agID)
{
    // Uses the same set as AdviesPanel and closes it again, so neither method reads the rows of
    // the other. An unknown group gives an empty text.
    FCDSHoofdstructuur->Close();
    FCDSHoofdstructuur->ParamByName(S("AG_ID"))->SetValue(agID);
    FCDSHoofdstructuur->Open();
    const QString code =
        FCDSHoofdstructuur->IsEmpty() ? QString() : FCDSHoofdstructuur->FieldByName(S("HOOFDSTRUCTUUR"))->AsString();
    FCDSHoofdstructuur->Close();
    return code;
}

// --- printing ----------------------------------------------------------------------------------

void TLLGetuigschriftFrame::GetReportFileName(const QString& reportName, QString& fileName)
{
    // Other reports keep their file name, and so does a certificate whose type cannot be found.
    // Otherwise the form named in the type replaces it.
    if (reportName != S("Getuigschrift") && reportName != S("Getuigschrift (Duplicaat)"))
        return;
    if (FCDSLeerlingGetuigschrift->Active() && !FCDSLeerlingGetuigschrift->IsEmpty() &&
        LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()))
        fileName = FCDSAttestLocate->FieldByName(S("AT_FORMULIER"))->AsString();
}

bool TLLGetuigschriftFrame::GetPrintParams(const QString& reportName, QStringList& params)
{
    // The question is asked only for this report and only when a signed document is in the
    // archive; the duplicate goes straight on. Any answer but mrYes returns false, before a
    // parameter has been added.
    if (reportName == S("Getuigschrift") && SignStatus() == 3) {
        const TModalResult keuze = Qumodlg::QuestionDlg(
            S("Digitaal document gevonden..."),
            S("Er is een digitaal ondertekend document in de kast.\r\nWil je het digitaal document afdrukken of het "
              "studiebewijs zonder digitale handtekening?\r\nDigitaal ondertekende studiebewijzen kunnen afgedrukt "
              "worden vanuit\r\nLeerlingen - Hulpschermen - Evaluatie - Studiebewijzen - Beheer digitaal ondertekende"),
            mtConfirmation, {{mrCancel, S("Sluiten")}, {mrYes, S("Studiebewijs zonder digitale handtekening")}});
        if (keuze != mrYes)
            return false;
    }
    // The pupil is left out when unknown, while the two parameters after it are added in every
    // case.
    if (LLID() >= 0)
        params << S("LL_ID=%1").arg(LLID());
    params << S("DSD_ID=-1") << S("DAT_ID=-1");
    return true;
}
