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
    t.Kastnaam = S("[I] Kastnaam foto's: ");
    t.GeenRecords = S("[W] Geen cursistrecords gevonden!");
    t.AantalRecords = S("[I] Aantal cursist records: ");
    t.StartNaarKast = S("[I] Start foto's naar kast");
    t.StartUitKast = S("[I] Start foto's uit kast");
    t.Houder = S("Cursist %1 - ");
    t.GeenFoto = S("Geen foto toegekend aan cursist");
    t.Gekopieerd[0] = S("Foto werd met success naar de kast gekopieerd");
    t.Gekopieerd[1] = S("Foto werd met success naar de fotomap gekopieerd");
    t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor deze cursist");
    t.Totalen[0][0] = S("[I] Naar kast gekopieerd. . . . . . .: ");
    t.Totalen[0][1] = S("[I] Fout tijdens kopieeren naar kast.: ");
    t.Totalen[0][2] = S("[I] Cursist zonder foto  . . . . . .: ");
    t.Totalen[0][3] = S("[I] Foto cursist niet in fotomap . .: ");
    t.Totalen[0][4] = S("[I] Totaal  . . . . . . . . . . . . .: ");
    t.Totalen[1][0] = S("[I] Naar fotomap gekopieerd . . . . . . .: ");
    t.Totalen[1][1] = S("[I] Fout tijdens kopieeren naar fotomat .: ");
    t.Totalen[1][2] = S("[I] Cursist zonder foto  . . . . . . . .: ");
    t.Totalen[1][3] = S("[I] Foto cursist niet in kast. . . . . .: ");
    t.Totalen[1][4] = S("[I] Totaal  . . . . . . . . . . . . . . .: ");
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
