/*
 * Fills in two shared photo screens for adult-education participants: the base forms do the work,
 * and this code hands them texts, provider names, query parameters and column labels. The
 * constructors pass a filled options record to the base form and then give the photo manager the
 * class name in capitals. For the class screen, the institution chosen in one picker narrows the
 * classes, and the class chosen in the other narrows the participants.
 */
#include "Frmvwocursistfoto.h"

#include "Adminprefs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";

TFotoKlasOpzet CursistOpzet()
{
    TFotoKlasOpzet opzet;
    opzet.Caption = S("VWO Hulpschermen: Klassikaal foto's toekennen");
    opzet.TabCaption = S("Fotos toewijzen");
    opzet.Group = S("Cursisten");
    opzet.Browser = S(cMasterBrowser);
    opzet.KlasProvider = S("DSPSelectVWOKlasInJaar");
    opzet.KlasID = S("VWK_ID");
    opzet.KlasCode = S("VWK_CODE");
    opzet.HouderProvider = S("DSPVWOInschrInKlasFoto");
    opzet.HouderDataSet = S("CDSInschrInKlasFoto");
    opzet.HouderKop = S("Cursist");
    opzet.Rapport = S("Klaslijst met foto");
    opzet.RapportBestand = S("oklfotoVWO.arf");
    opzet.RapportMap = S(":/adultcourses/participants/reports");
    return opzet;
}

TFotoKastTeksten CursistTeksten()
{
    TFotoKastTeksten t;
    t.Caption = S("VWO Hulpschermen: Foto transfer naar kast");
    t.TabCaption = S("Foto transfer naar kast");
    t.Group = S("Cursisten");
    t.Browser = S(cMasterBrowser);
    Fotokast::VulTeksten(t, S("Cursist"), S("cursist"), Fotokast::TSpelling::Oud);
    // Assigned after VulTeksten, so this text stands whatever the helper filled in.
    t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor deze cursist");
    t.KeuzeUitMaster = true;
    return t;
}

} // namespace

// --- the photos of a class

TVWOCursistFotoForm::TVWOCursistFotoForm(QWidget* parent) : TLeerlingFotoForm(parent, CursistOpzet())
{
    // The cabinet knows this screen under its own name.
    FotoManager()->SetFormName(ClassName().toUpper());
}

void TVWOCursistFotoForm::HoudersGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"LL_FOTO", "Foto"}});
    dataSet.HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_GEBOORTEDATUM"});
}

TSettingsFrameClass TVWOCursistFotoForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TCursistFotoSettingsFrame>(S("TCursistFotoSettingsFrame"));
}

// The class list needs an institution and the bounds of a school year. Both bounds come from the
// same work date, not from today's date, so moving the work date to another school year changes
// the classes offered.
void TVWOCursistFotoForm::KlassenParams()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectKlas->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    CDSSelectKlas->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
}

void TVWOCursistFotoForm::HoudersParams()
{
    CDSLeerlingFotos->ParamByName(S("VWK_ID"))->SetValue(LEKlas->GetLookupID());
}

// With institution 12 and class 34 chosen, the list gains "IS_ID=12", "VWK_ID=34" and the folder
// entry before the base form gets it.
void TVWOCursistFotoForm::DoOnGetPrintParams(QStringList& params)
{
    // The layout shows each participant's photo from the photo folder.
    params << S("IS_ID=%1").arg(LESelectIS->GetLookupID()) << S("VWK_ID=%1").arg(LEKlas->GetLookupID())
           << S("FOTOMAP=") + Adminprefs::WithTrailingSeparator(Adminprefs::FotoMap());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the photos of a school to and from the cabinet

TVWOCursistFotoInKastForm::TVWOCursistFotoInKastForm(QWidget* parent)
    : TLeerlingFotoInKastForm(parent, CursistTeksten())
{
    FotoManager()->SetFormName(ClassName().toUpper());
}
