/*
 * Fetches the careers of one centre over a date range and supplies what the shared base form needs
 * to show them per grouping. The constructor hands the base the model, captions and grouping
 * orders, and adds the reports, lookup datasets and tabs. OpenDatasets loads the careers together
 * with the lists of classes, modules, trainings, tariffs and locations; Beschrijf then turns a
 * grouping number and an id into a code and description from those lists. A chosen reference
 * period only fills in the two dates, and Totaalregel reads the careers once more to count
 * persons.
 */
#include "Frmstatvwocursperinst.h"

#include "Dlgselectvwostat.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QLabel>

namespace {

constexpr auto cAllStats = "DSPVWOCursistStats";
constexpr auto cKlassen = "DSPBrowseVWOKlas";
constexpr auto cModules = "DSPSelectVWOModule";
constexpr auto cModulevarianten = "DSPSelectVWOModuleVariant";
constexpr auto cIngModulevarianten = "DSPSelectVWOIngModuleVarPeriode";
constexpr auto cOpleidingen = "DSPSelectVWOOpleiding";
constexpr auto cOpleidingsvarianten = "DSPSelectVWOOffOpleidingsVarianten";
constexpr auto cTarieven = "DSPSelectVWOVrijstellingIG";
constexpr auto cReferteperiodes = "DSPSelectVWORefertePeriode";
constexpr auto cPrint = "DSPVWOPrintStats";

// The groupings of the model (Cursiststat::VWOModel).
enum { gKlas, gModule, gModulevariant, gIngModulevariant, gOpleiding, gOpleidingsvariant, gTarief, gVestiging, gLesplaats };

} // namespace

// The eight captions stand in the order of TStatType in the header, from stCount to
// stlesurencursist. Each of the two grouping lists at the end names all nine groupings once, in a
// different order; a new grouping belongs in both, and in the tabs, the reports and Beschrijf as
// well.
TStatVWOCursistenPerInstellingForm::TStatVWOCursistenPerInstellingForm(QWidget* parent)
    : TStatCursistenBasisForm(parent,
                              TOntwerp{cAllStats,
                                       cPrint,
                                       &Cursiststat::VWOModel(),
                                       &Cursiststat::VWORij,
                                       {S("Inschrijvingen (curricula)"), S("Financierbare cursisten"),
                                        S("Niet financierbare cursisten"), S("Personen"), S("Mannen"), S("Vrouwen"),
                                        S("C98 personen"), S("Lesuren cursist")},
                                       false,
                                       false,
                                       Cursiststat::VWOSleutelwoorden(),
                                       {gIngModulevariant, gModulevariant, gModule, gKlas, gOpleidingsvariant,
                                        gOpleiding, gTarief, gVestiging, gLesplaats},
                                       {gKlas, gModulevariant, gModule, gOpleidingsvariant, gOpleiding, gTarief,
                                        gVestiging, gLesplaats, gIngModulevariant}})
{
    SetCaption(S("VWO Statistieken: Cursisten per instelling"));
    SetDefaultBrowserForm(S("TStatBrowseVWOInstellingenForm"));
    // The nine reports follow the order of the last grouping list given to the base: class first,
    // organised module variant last.
    AddReportDef(S("Statistiek per klas"), S("vwostatklas.arf"), true);
    AddReportDef(S("Statistiek per modulevariant"), S("vwostatmodulevariant.arf"));
    AddReportDef(S("Statistiek per module"), S("vwostatmodule.arf"));
    AddReportDef(S("Statistiek per opleidingsvariant"), S("vwostatopleidingsvariant.arf"));
    AddReportDef(S("Statistiek per opleiding"), S("vwostatopleiding.arf"));
    AddReportDef(S("Statistiek per tarief"), S("vwostattarieven.arf"));
    AddReportDef(S("Statistiek per vestigingsplaats"), S("vwostatvestiging.arf"));
    AddReportDef(S("Statistiek per lesplaats"), S("vwostatlesplaats.arf"));
    AddReportDef(S("Statistiek per ingerichte modulevariant"), S("vwostatingmodulevariant.arf"));

    // One dataset for each list that Beschrijf searches, except the locations, whose CDSVestiging
    // is not created here, and one more for the reference periods. They serve for lookup only,
    // hence read-only.
    CDSKLassen = CreateClientDataSet(S(cKlassen), S("CDSKLassen"));
    CDSModules = CreateClientDataSet(S(cModules), S("CDSModules"));
    CDSModulevarianten = CreateClientDataSet(S(cModulevarianten), S("CDSModulevarianten"));
    CDSIngModuleVariant = CreateClientDataSet(S(cIngModulevarianten), S("CDSIngModuleVariant"));
    CDSOpleidingen = CreateClientDataSet(S(cOpleidingen), S("CDSOpleidingen"));
    CDSOpleidingsvarianten = CreateClientDataSet(S(cOpleidingsvarianten), S("CDSOpleidingsvarianten"));
    CDSVrijstellingInschrijvingsgeld = CreateClientDataSet(S(cTarieven), S("CDSVrijstellingInschrijvingsgeld"));
    CDSSelectReferteperiode = CreateClientDataSet(S(cReferteperiodes), S("CDSSelectReferteperiode"));
    for (TQumoClientDataSet* lookup : {CDSKLassen, CDSModules, CDSModulevarianten, CDSIngModuleVariant, CDSOpleidingen,
                                       CDSOpleidingsvarianten, CDSVrijstellingInschrijvingsgeld,
                                       CDSSelectReferteperiode})
        lookup->SetReadOnly(true);

    LEReferteperiode = new TQumoLookupEdit(this);
    LEReferteperiode->setObjectName(S("LEReferteperiode"));
    LEReferteperiode->SetLookupDataSet(CDSSelectReferteperiode, S("OR_ID"), S("OR_OMSCHRIJVING"));
    LEReferteperiode->SetSearchTitle(S("Selecteer een referteperiode"));
    LEReferteperiode->OnChange = [this] { ReferteperiodeChange(); };
    auto* label = new QLabel(S("&Referteperiode"), this);
    // The lookup edit is a composite widget, so the shortcut of the label has to lead to the
    // editor inside it.
    label->setBuddy(LEReferteperiode->Editor());
    SelectieLayout()->insertRow(1, label, LEReferteperiode);

    // The last value of each tab is its grouping number, the one Beschrijf switches on. The order
    // of the tabs is therefore free of the order of the enum.
    MaakTabs({{"Klas", "Per Klas", "Per Klas", gKlas},
              {"Modulevarianten", "Per Modulevariant", "Per Modulevariant", gModulevariant},
              {"IngModuleVariant", "Per Ingerichte Modulevariant", "Per Ingerichte Modulevariant", gIngModulevariant},
              {"Module", "Per Module", "Per Module", gModule},
              {"Opleidingsvariant", "Per Opleidingsvariant", "Per Opleidingsvariant", gOpleidingsvariant},
              {"Opleiding", "Per Opleiding", "Per Opleiding", gOpleiding},
              {"Tarief", "Per Tarief", "Per Tarief", gTarief},
              {"Vestiging", "Per Vestiging", "Per Vestiging", gVestiging},
              {"Lesplaats", "Per Lesplaats", "Per Lesplaats", gLesplaats}});
}

TStatVWOCursistenPerInstellingForm::~TStatVWOCursistenPerInstellingForm() = default;

void TStatVWOCursistenPerInstellingForm::InitDataModule()
{
    TStatCursistenBasisForm::InitDataModule();
    // The periods depend on neither institution nor dates and must be there before the user can
    // pick one, so they are opened once here and left out of OpenDatasets.
    CDSSelectReferteperiode->Open();
}

void TStatVWOCursistenPerInstellingForm::ReferteperiodeChange()
{
    // An id of -1 means that no period is chosen. In that case, or when the list is closed or
    // lacks the id, the dates stay as they are. Active is tested before Locate, so a closed
    // dataset is not searched.
    const qint64 id = LEReferteperiode->GetLookupID();
    if (id == -1 || !CDSSelectReferteperiode->Active() || !CDSSelectReferteperiode->Locate(S("OR_ID"), id))
        return;
    // Locate has moved the dataset to the chosen period, so both dates come from that record.
    SetVanaf(CDSSelectReferteperiode->FieldByName(S("OR_VAN"))->AsDate());
    SetTot(CDSSelectReferteperiode->FieldByName(S("OR_TOT"))->AsDate());
}

void TStatVWOCursistenPerInstellingForm::OpenDatasets()
{
    // All are closed before the first parameter is set, so that each Open below fetches for the
    // present institution and dates. The lists without parameters are fetched anew too.
    for (TQumoClientDataSet* dataSet : {CDSAllStats, CDSKLassen, CDSModules, CDSModulevarianten, CDSIngModuleVariant,
                                        CDSOpleidingsvarianten, CDSOpleidingen, CDSVrijstellingInschrijvingsgeld})
        dataSet->Close();
    ZetParams(CDSAllStats, {{S("IS_ID"), FISID}, {S("BeginDatum"), FVanaf}, {S("EindDatum"), FTot}});
    CDSAllStats->Open();
    // The classes are selected by FSCID, where the careers, organised module variants and
    // locations go by FISID.
    ZetParams(CDSKLassen, {{S("SC_ID"), FSCID}, {S("BeginDatum"), FVanaf}, {S("EindDatum"), FTot}});
    CDSKLassen->Open();
    CDSVrijstellingInschrijvingsgeld->Open();
    CDSModules->Open();
    CDSModulevarianten->Open();
    ZetParams(CDSIngModuleVariant, {{S("IS_ID"), FISID}, {S("BEGINDATUM"), FVanaf}, {S("EINDDATUM"), FTot}});
    CDSIngModuleVariant->Open();
    // The trainings and training variants take a single date, the begin of the range; a change of
    // the end date alone selects no other ones.
    ZetParams(CDSOpleidingen, {{S("datum"), FVanaf}});
    CDSOpleidingen->Open();
    ZetParams(CDSOpleidingsvarianten, {{S("datum"), FVanaf}});
    CDSOpleidingsvarianten->Open();
    CDSVestiging->Close();
    ZetParams(CDSVestiging, {{S("IS_ID"), FISID}});
    CDSVestiging->Open();
}

bool TStatVWOCursistenPerInstellingForm::Beschrijf(int groepering, int id, QString& code, QString& omschrijving)
{
    // Each case searches the list of its grouping by the id of that list and hands back whether it
    // was found. gLesplaats has no list here and falls to the default, which leaves code and
    // omschrijving untouched.
    switch (groepering) {
    case gKlas: return ZoekIn(CDSKLassen, "VWK_ID", id, "VWK_CODE", "VWK_OMSCHRIJVING", code, omschrijving);
    case gModule: return ZoekIn(CDSModules, "VOM_ID", id, "VOM_CODE", "VOM_OMSCHRIJVING", code, omschrijving);
    case gModulevariant:
        // Found by the id of the variant, but described with the code and name of its module, so
        // variants of one module read alike here.
        return ZoekIn(CDSModulevarianten, "VMV_ID", id, "VOM_CODE", "VOM_OMSCHRIJVING", code, omschrijving);
    case gIngModulevariant:
        // A failed search has to return first: the class below is read from the record ZoekIn
        // stopped at, and without a hit that would be some other record.
        if (!ZoekIn(CDSIngModuleVariant, "IMV_ID", id, "VOM_CODE", "VOM_OMSCHRIJVING", code, omschrijving))
            return false;
        // The class tells apart the same module organised in several classes: "Frans 1" given in
        // class "A2" becomes "Frans 1 (klas: A2)".
        omschrijving += S(" (klas: ") + CDSIngModuleVariant->FieldByName(S("VWK_CODE"))->AsString() + S(")");
        return true;
    case gOpleiding: return ZoekIn(CDSOpleidingen, "VO_ID", id, "VO_CODE", "VO_OMSCHRIJVING", code, omschrijving);
    case gOpleidingsvariant:
        return ZoekIn(CDSOpleidingsvarianten, "VOO_ID", id, "VOO_CODE", "VOO_OMSCHRIJVING", code, omschrijving);
    case gTarief:
        return ZoekIn(CDSVrijstellingInschrijvingsgeld, "VTA_ID", id, "VTA_CODE", "VTA_NAAM", code, omschrijving);
    case gVestiging: return ZoekIn(CDSVestiging, "VP_ID", id, "VP_CODE", "VP_NAAM", code, omschrijving);
    default: return false;
    }
}

int TStatVWOCursistenPerInstellingForm::KiesDialoog()
{
    TSelectVWOStatForm dialoog(this);
    // Cancelling the dialog gives -1 instead of a selection.
    return dialoog.exec() == QDialog::Accepted ? dialoog.GetSel() : -1;
}

QString TStatVWOCursistenPerInstellingForm::Totaalregel(const QList<Cursiststat::TTotaal>& totalen)
{
    // Persons, men and women once each over all careers, however many
    // classes they follow.
    QList<std::pair<int, QString>> personen;
    // With the careers closed the list stays empty, and the persons are counted over no rows at
    // all.
    if (CDSAllStats->Active()) {
        // The grid does not follow the cursor during the loop. First comes before EnableControls,
        // so the grid shows the first row again as soon as it is coupled.
        CDSAllStats->DisableControls();
        for (CDSAllStats->First(); !CDSAllStats->Eof(); CDSAllStats->Next())
            personen.append({CDSAllStats->FieldByName(S("LL_ID"))->AsInteger(),
                             CDSAllStats->FieldByName(S("LL_GESLACHT"))->AsString()});
        CDSAllStats->First();
        CDSAllStats->EnableControls();
    }
    // The list has an entry per career: a person with three careers is in it three times, under
    // the same LL_ID. That id is what lets him count once.
    const Cursiststat::TPersonen telling = Cursiststat::TelPersonen(personen);
    return Cursiststat::TotaalregelPersonen(totalen, telling.Personen, telling.Mannen, telling.Vrouwen);
}
