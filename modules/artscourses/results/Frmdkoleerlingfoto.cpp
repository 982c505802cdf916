/*
 * Configures the two shared pupil photo screens for the arts school. DKOOpzet and DKOTeksten fill
 * plain structs with providers, field names and texts, and the constructors hand these to the base
 * classes, which hold the actual photo handling. What is left here is the form name given to the
 * photo manager, the pupil columns, the preference page and one print parameter.
 */
#include "Frmdkoleerlingfoto.h"

#include "Mgrfoto.h"
#include "db/Db.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cMasterBrowser = "TLLHulpBrowseISForm";

// Called in the constructor's initialiser list, before the form itself exists, which is why it is
// a free function that uses no member.
TFotoKlasOpzet DKOOpzet()
{
    TFotoKlasOpzet opzet;
    opzet.Caption = S("DKO LL klassikaal foto's toekennen");
    opzet.TabCaption = S("Fotos toekennen");
    opzet.Group = S("DKO");
    opzet.Browser = S(cMasterBrowser);
    opzet.InstellingProvider = S("DSPBrowseDKOInstelling");
    opzet.KlasProvider = S("DSPSelectKLasPerSJenSI");
    opzet.KlasID = S("KL_ID");
    opzet.KlasCode = S("KL_CODE");
    opzet.HouderProvider = S("DSPDKOLeerlingFotos");
    opzet.HouderDataSet = S("CDSLeerlingFotos");
    opzet.HouderKop = S("Leerling");
    // No class list with photos of its own: the screen prints its grid.
    return opzet;
}

TFotoKastTeksten DKOTeksten()
{
    TFotoKastTeksten t;
    t.Caption = S("DKO LL foto transfer naar kast");
    t.TabCaption = S("Foto transfer naar kast");
    t.Group = S("DKO");
    t.Browser = S(cMasterBrowser);
    t.Kastnaam = S("[I] Kastnaam fotos: ");
    t.GeenRecords = S("[W] Geen leerlingrecords gevonden!");
    t.AantalRecords = S("[I] Aantal leerling records: ");
    t.StartNaarKast = S("[I] Start fotos naar kast");
    t.StartUitKast = S("[I] Start fotos uit kast");
    t.Houder = S("Leerling %1 - ");
    t.GeenFoto = S("Geen foto toegekend aan leerling");
    // The first index is the direction, here and in Totalen: 0 copies to the cabinet, 1 copies to
    // the photo folder.
    t.Gekopieerd[0] = S("Foto werd met success naar de kast gekopieerd");
    t.Gekopieerd[1] = S("Foto werd met success naar de fotomap gekopieerd");
    t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor deze leerling");
    // The second index is the outcome, in the same order for both directions: copied, failed,
    // pupil without photo, photo absent at the source, total. Totalen[1][3] is thus the line for
    // photos absent from the cabinet.
    t.Totalen[0][0] = S("[I] Naar kast gekopieerd. . . . . . .: ");
    t.Totalen[0][1] = S("[I] Fout tijdens kopieeren naar kast.: ");
    t.Totalen[0][2] = S("[I] Leerling zonder foto  . . . . . .: ");
    t.Totalen[0][3] = S("[I] Foto leerling niet in fotomap . .: ");
    t.Totalen[0][4] = S("[I] Totaal  . . . . . . . . . . . . .: ");
    t.Totalen[1][0] = S("[I] Naar fotomap gekopieerd . . . . . . .: ");
    t.Totalen[1][1] = S("[I] Fout tijdens kopieeren naar fotomat .: ");
    t.Totalen[1][2] = S("[I] Leerling zonder foto  . . . . . . . .: ");
    t.Totalen[1][3] = S("[I] Foto leerling niet in kast. . . . . .: ");
    t.Totalen[1][4] = S("[I] Totaal  . . . . . . . . . . . . . . .: ");
    t.KeuzeUitMaster = true;
    return t;
}

} // namespace

// --- the photos of a class

TDKOLeerlingFotoForm::TDKOLeerlingFotoForm(QWidget* parent) : TLeerlingFotoForm(parent, DKOOpzet())
{
    // The cabinet knows this screen under its own name.
    FotoManager()->SetFormName(ClassName().toUpper());
}

void TDKOLeerlingFotoForm::HoudersGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"LL_FOTO", "Foto"}});
    dataSet.HideFields({"LL_ID"});
}

TSettingsFrameClass TDKOLeerlingFotoForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDKOFotoInKlasSettingsFrame>(S("TDKOFotoInKlasSettingsFrame"));
}

void TDKOLeerlingFotoForm::DoOnGetPrintParams(QStringList& params)
{
    // The institution comes from the lookup on the screen, so the print follows the choice shown
    // there.
    params << S("IS_ID=%1").arg(LESelectIS->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the photos of an institution to and from the cabinet

TDKOLeerlingFotoInKastForm::TDKOLeerlingFotoInKastForm(QWidget* parent)
    : TLeerlingFotoInKastForm(parent, DKOTeksten())
{
    // The name is set per class, so the photo manager can tell this screen from the class screen.
    FotoManager()->SetFormName(ClassName().toUpper());
}
