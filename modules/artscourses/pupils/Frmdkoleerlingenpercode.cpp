/*
 * Lists pupils by codes picked in lookup fields, with a small class per list at the end that
 * supplies the criteria. Each criterion becomes a TKeuze with its lookup dataset, edit field and
 * description label; the chosen IDs live in the edit fields, where KanOpenen, DoBeforeOpen and the
 * print parameters read them. OpenLijsten comes before the pupils are loaded, because it drops a
 * choice the refreshed list lacks. FHerstellen holds back reloads while the code itself sets IDs.
 */
#include "Frmdkoleerlingenpercode.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Lookupedit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr auto cCodes = "ParmDropDown";

// The number of a year code ("3"); 0 when it is none.
int Leerjaarnummer(const QString& code)
{
    // "3" and " 3 " give 3; "3A" does not convert as a whole and gives 0, so the year filter
    // leaves such a code out.
    bool ok = false;
    const int nummer = code.trimmed().toInt(&ok);
    return ok ? nummer : 0;
}

} // namespace

// FKeuzes in this class is the list of criteria, whereas the base's private FKeuzes is the button
// bar. With no master key passed on, the base's default SC_ID applies.
TDKOLeerlingenPerCodeForm::TDKOLeerlingenPerCodeForm(QWidget* parent, const QString& providerName,
                                                     const QList<TCriterium>& criteria)
    : TDKOLeerlingenForm(parent, providerName)
{
    auto* balk = Named<QWidget>(S("PCriteria"), this);
    auto* layout = new QHBoxLayout(balk);
    layout->setContentsMargins(4, 0, 4, 0);
    for (const TCriterium& def : criteria) {
        TKeuze keuze;
        keuze.Def = def;
        keuze.Lijst = CreateClientDataSet(S(def.Provider), S("CDS%1").arg(S(def.Key)));
        keuze.Lijst->SetReadOnly(true);
        const bool leerjaar = def.Leerjaar;
        const bool code = def.ParamType != nullptr;
        // Only the codes valid on the work date (a year also needs a number).
        keuze.Lijst->OnFilterRecord = [leerjaar, code](TDataSet& rij, bool& accept) {
            // A criterion without a ParamType passes unfiltered, since OpenLijsten gives its
            // provider the work date as a parameter instead.
            accept = !code
                     || Dbchecks::ValidParamOnDate(Adminprefs::WerkDatum().date(), rij.FieldByName(S("P_GELDIGVAN")),
                                                   rij.FieldByName(S("P_GELDIGTOT")));
            if (accept && leerjaar)
                accept = Leerjaarnummer(rij.FieldByName(S("P_CODE"))->AsString()) > 0;
        };
        keuze.Lijst->SetFiltered(true);
        auto* label = new QLabel(S(def.Caption), balk);
        keuze.Edit = Named<TQumoLookupEdit>(S(def.Name), balk);
        keuze.Edit->SetLookupDataSet(keuze.Lijst, S("P_ID"), S("P_CODE"));
        label->setBuddy(keuze.Edit);
        keuze.Omschrijving = Named<QLabel>(S("LB%1").arg(S(def.Key)), balk);
        layout->addWidget(label);
        layout->addWidget(keuze.Edit);
        layout->addWidget(keuze.Omschrijving, 1);
        FKeuzes << keuze;
    }
    // Handlers are attached once the list is complete and hold an index, because appending to
    // FKeuzes may move its elements and leave a pointer to one dangling.
    for (int i = 0; i < FKeuzes.size(); ++i)
        FKeuzes[i].Edit->OnChange = [this, i] {
            ToonOmschrijving(FKeuzes[i]);
            if (!FHerstellen)
                Herladen();
        };
    // The base has already put its bar at index 1, so inserting here pushes that down and the
    // criteria end up above the radio buttons.
    MainLayout()->insertWidget(1, balk);

    FDitJaar = AddKeuze(S("Situatie &dit jaar"), "RBSituatieDitJaar");
    FOpWerkdatum = AddKeuze(S("Situatie op &werkdatum"), "RBSituatieOpWerkdatum");
    auto* groep = new QButtonGroup(this);
    groep->addButton(FDitJaar);
    groep->addButton(FOpWerkdatum);
    const QSignalBlocker stil(FDitJaar);
    FDitJaar->setChecked(true);
}

TQumoLookupEdit* TDKOLeerlingenPerCodeForm::Lookup(const char* param) const
{
    for (const TKeuze& keuze : FKeuzes)
        if (qstrcmp(keuze.Def.Param, param) == 0)
            return keuze.Edit;
    return nullptr;
}

qint64 TDKOLeerlingenPerCodeForm::GekozenID(const char* param) const
{
    const TQumoLookupEdit* edit = Lookup(param);
    return edit != nullptr ? edit->GetLookupID() : -1;
}

// With a year chosen and the grade still at -1 this returns false, so the pupil list stays closed
// until both IDs are above 0.
bool TDKOLeerlingenPerCodeForm::KanOpenen() const
{
    for (const TKeuze& keuze : FKeuzes)
        if (keuze.Edit->GetLookupID() <= 0)
            return false;
    return true;
}

void TDKOLeerlingenPerCodeForm::KiesPeriode()
{
    SetPeriode(Dkoleerlingenlijsten::DitJaarOfWerkdatum(FDitJaar->isChecked(), Adminprefs::StartOfWerkJaar(),
                                                        Adminprefs::EndOfWerkJaar(), Adminprefs::WerkDatum().date()));
}

QString TDKOLeerlingenPerCodeForm::OpWerkdatum() const
{
    return Dkoleerlingenlijsten::BoolTekst(FOpWerkdatum->isChecked());
}

void TDKOLeerlingenPerCodeForm::OpenLijsten()
{
    for (TKeuze& keuze : FKeuzes) {
        TQumoClientDataSet* lijst = keuze.Lijst;
        const qint64 gekozen = keuze.Edit->GetLookupID();
        lijst->Close();
        if (keuze.Def.ParamType != nullptr) {
            lijst->ParamByName(S("P_TYPE"))->SetAsString(S(keuze.Def.ParamType));
        } else {
            // The institution's organised options on the work date.
            TDataSource* instelling = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
            TDataSet* rij = instelling ? instelling->DataSet() : nullptr;
            // Without a master, or with one that has no row, the institution becomes -1 instead of
            // keeping the value of the previous open.
            lijst->ParamByName(S("IS_ID"))->SetValue(
                rij && rij->Active() && !rij->IsEmpty() ? rij->FieldByName(S("IS_ID"))->Value() : QVariant(-1));
            lijst->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
        }
        lijst->Open();
        // A chosen code the list no longer offers is no choice.
        if (gekozen > 0 && !lijst->Locate(S("P_ID"), gekozen)) {
            // An OnChange fired by SetLookupID would otherwise reload the pupils halfway through
            // this loop, before the remaining lists are reopened.
            FHerstellen = true;
            keuze.Edit->SetLookupID(-1);
            FHerstellen = false;
        }
        ToonOmschrijving(keuze);
    }
}

// An ID of 0 or less, a closed list or a lookup without a valid result clears the label, so the
// text of an earlier choice does not linger.
void TDKOLeerlingenPerCodeForm::ToonOmschrijving(TKeuze& keuze)
{
    const qint64 id = keuze.Edit->GetLookupID();
    const QVariant tekst =
        id > 0 && keuze.Lijst->Active() ? keuze.Lijst->Lookup(S("P_ID"), id, S("P_OMSCHRIJVING")) : QVariant();
    keuze.Omschrijving->setText(tekst.isValid() ? tekst.toString() : QString());
}

void TDKOLeerlingenPerCodeForm::InitDataModule()
{
    // The lists come first: they may reset a choice, and the base's InitDataModule asks KanOpenen
    // afterwards.
    OpenLijsten();
    TDKOLeerlingenForm::InitDataModule();
}

void TDKOLeerlingenPerCodeForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base takes the new master first, since OpenLijsten looks for IS_ID through
    // MasterBrowserSource. The reload follows because the refreshed lists may have dropped a
    // choice.
    TDKOLeerlingenForm::DoSetMasterBrowser(master);
    OpenLijsten();
    Herladen();
}

void TDKOLeerlingenPerCodeForm::DoBeforeOpen()
{
    TDKOLeerlingenForm::DoBeforeOpen();
    // Set without asking FindParam first, so a criterion's Param has to be a parameter of the
    // member's provider.
    for (const TKeuze& keuze : FKeuzes)
        CDSLeerlingen()->ParamByName(S(keuze.Def.Param))->SetValue(keuze.Edit->GetLookupID());
}

void TDKOLeerlingenPerCodeForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("BeginDatum=%1").arg(Periode().Begin.toString(S("dd/MM/yyyy")))
           << S("EindDatum=%1").arg(Periode().Eind.toString(S("dd/MM/yyyy")));
    for (const TKeuze& keuze : FKeuzes)
        params << S("%1=%2").arg(S(keuze.Def.Param)).arg(keuze.Edit->GetLookupID());
    TDKOLeerlingenForm::DoOnGetPrintParams(params);
}

void TDKOLeerlingenPerCodeForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingenForm::DoSaveQumoFormSettings(ini, section);
    const QString vorige = VorigeSectie(section);
    ini.WriteString(vorige, S("SituatieDitJaar"), Dkoleerlingenlijsten::BoolTekst(FDitJaar->isChecked()));
    // Stored under the criterion's Key, not its Param: the ID sent as GraadID is kept as "Graad".
    for (const TKeuze& keuze : FKeuzes)
        ini.WriteInteger(vorige, S(keuze.Def.Key), int(keuze.Edit->GetLookupID()));
}

void TDKOLeerlingenPerCodeForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDKOLeerlingenForm::DoRestoreQumoFormSettings(ini, section);
    QStringList keys{S("SituatieDitJaar")};
    for (const TKeuze& keuze : FKeuzes)
        keys << S(keuze.Def.Key);
    VorigeOvernemen(ini, section, keys);
    const QString vorige = VorigeSectie(section);
    const bool ditJaar = Dkoleerlingenlijsten::BoolTekst(ini.ReadString(vorige, S("SituatieDitJaar"), S("-1")), true);
    {
        // Both are blocked because either may be the one that goes on, and its toggled would
        // reload before the lookup choices are restored.
        const QSignalBlocker stil1(FDitJaar);
        const QSignalBlocker stil2(FOpWerkdatum);
        (ditJaar ? FDitJaar : FOpWerkdatum)->setChecked(true);
    }
    FHerstellen = true;
    for (TKeuze& keuze : FKeuzes)
        keuze.Edit->SetLookupID(ini.ReadInteger(vorige, S(keuze.Def.Key), -1));
    FHerstellen = false;
    // Runs after the IDs are back, so it can drop those no longer offered; Herladen then reads the
    // pupils with what remains.
    OpenLijsten();
    Herladen();
}

// --- the members ------------------------------------------------------------------------

namespace {

// In order: caption, widget name, lookup provider, code type, query parameter, key, and whether
// the code has to be a year number. The key also names the dataset and label, here CDSGraad and
// LBGraad.
constexpr TDKOLeerlingenPerCodeForm::TCriterium cGraad{"&Graad", "LEGraad", cCodes, "DKGR", "GraadID", "Graad", false};
constexpr TDKOLeerlingenPerCodeForm::TCriterium cLeerjaar{"&Leerjaar", "LELeerjaar", cCodes, "KGLJ", "LeerjaarID",
                                                          "Leerjaar", true};

} // namespace

TDKOBrowseLeerlingenPerGraadForm::TDKOBrowseLeerlingenPerGraadForm(QWidget* parent)
    : TDKOLeerlingenPerCodeForm(parent, S("DSPDKOLeerlingPerGraad"), {cGraad})
{
    SetCaption(S("DKO Leerlingen per graad"));
    SetTabCaption(S("Leerlingen per graad"));
    AddDomeinKnoppen();
    AddReportDef(S("Overzicht leerlingen graad"), S("odkollpergr.arf"), true);
}

void TDKOBrowseLeerlingenPerGraadForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("opwerkdatum=%1").arg(OpWerkdatum());
    TDKOLeerlingenPerCodeForm::DoOnGetPrintParams(params);
}

// The criteria appear on screen in the order given here, and KanOpenen needs both before pupils
// are listed.
TDKOBrowseLeerlingenPerLeerjaarForm::TDKOBrowseLeerlingenPerLeerjaarForm(QWidget* parent)
    : TDKOLeerlingenPerCodeForm(parent, S("DSPDKOLeerlingPerLeerjaar"), {cLeerjaar, cGraad})
{
    SetCaption(S("DKO Leerlingen per leerjaar"));
    SetTabCaption(S("Leerlingen per leerjaar"));
    AddDomeinKnoppen();
}

void TDKOBrowseLeerlingenPerLeerjaarForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("graadid=%1").arg(GekozenID("GraadID")) << S("opwerkdatum=%1").arg(OpWerkdatum());
    TDKOLeerlingenPerCodeForm::DoOnGetPrintParams(params);
}

// The nullptr marks a criterion without a code type: OpenLijsten then passes the institution and
// work date instead of P_TYPE.
TDKOBrowseLeerlingenPerOptieForm::TDKOBrowseLeerlingenPerOptieForm(QWidget* parent)
    : TDKOLeerlingenPerCodeForm(parent, S("DSPDKOLeerlingPerOptie"),
                                {{"O&ptie", "LEOptie", "DKOSelectIngOptie", nullptr, "OptieID", "Optie", false}})
{
    SetCaption(S("DKO Leerlingen per optie"));
    SetTabCaption(S("Leerlingen per optie"));
    AddReportDef(S("Overzicht leerlingen optie"), S("odkollperopt.arf"), true);
}

// Sections are picked by code type, so they get the same validity filter as grades. Without
// AddDomeinKnoppen, DomeinKnoppen() stays empty.
TDKOBrowseLeerlingenPerSectieForm::TDKOBrowseLeerlingenPerSectieForm(QWidget* parent)
    : TDKOLeerlingenPerCodeForm(parent, S("DSPDKOLeerlingPerSectie"),
                                {{"&Sectie", "LESectie", cCodes, "DKSC", "SectieID", "Sectie", false}})
{
    SetCaption(S("DKO Leerlingen per sectie"));
    SetTabCaption(S("Leerlingen per sectie"));
    AddReportDef(S("Overzicht leerlingen sectie"), S("odkollpersect.arf"), true);
}
