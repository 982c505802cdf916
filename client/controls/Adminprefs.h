#pragma once
// The application-wide preferences of the client: the work date and the
// school year derived from it, the preferred institution, the kind of
// school and its education forms, the workstation's folders and helper
// programs, the colours of synchronised data, the lists shown after login,
// the absence-calendar and photo-panel options, and the shared button
// glyphs.
//
//     Adminprefs::WerkDatum() = QDateTime(QDate(2024, 8, 31), QTime());
//     Adminprefs::WerkJaar();                  // 2023: the school year of its 1 September
//     if (Adminprefs::TypeSchool() == tsDKO) ...
//     button->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmAdd))));
//
// The values are process-wide: they get their factory defaults when the
// library loads (SetDefaultAdminPrefs), the shell reads the folders
// (ReadAdminMaps) and its general settings (ReadAdminSettings) from the
// settings file, the preference pages change them, and the shell writes
// them back (WriteAdminSettings; WriteAdminMaps after a preference page
// saved its folders). Every screen reads them directly. User-interface
// thread only.
//
// The settings file, section "CSQumoAdmin" unless noted: "GebruikSysteemDatum",
// "GebruikSysteemDatumBijAanmelden", "WerkDatum" (read only when both are
// off), "TypeSchool" (0 primary .. 5 part-time arts), "GebruikKlasGroepen"
// (read for a primary school only), "DeeltijdsOnderwijs" and
// "ModulairOnderwijs" (read for a secondary school only),
// "BuitengewoonOnderwijs", "GebruikLeerplannen", "GebruikGemeenteLand", the
// show-after-login switches and last-shown dates, "DefaultISID" (the
// preferred institution), the colours, "VWOToonAlleLesplaatsen",
// "ShowAfterLogin", the folders and programs ("FotoMap", older files
// "LeerlingFotoMap"; "ZerozuMap", "BackupZerozuMap", "ZerozuProgram",
// "PuntenboekProgram", "PuntenboekMap"), section "LLOpvolgFoto" (photo
// panels), section "Afwezigheden" (absence calendars, with the look of
// their days: Qumocalcolors.h, whose font has section "AfwKalenderFont")
// and section "InstKleuren" (the institutions' colours, Iscolor.h). Booleans are 1/0,
// numbers and colours decimal, dates in the short date format.

#include "uicontrols_export.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

class QImage;
class TCustomIniFile;
class TDataSource;
class TQumoLookupEdit;

// A colour as the settings and the database keep it: 00BBGGRR, or with the
// high byte FF the number of a system colour (clWindow).
using TColor = qint32;

enum TTypeSchool : quint8
{
    tsBasisSchool,
    tsSecundaireSchool,
    tsSocialePromotie,
    tsInternaat,
    tsCLB,
    tsDKO
};

// How a day cell of an absence calendar is split into morning and afternoon.
enum TDayOrientation : quint8
{
    doVertical,
    doHorizontal,
    doDiagonal
};

// The screen opened after login.
enum TShowAfterLogin : quint8
{
    salNone,
    salAfwIDOIS,
    salAfwIDOIG
};

// The shared button glyphs; each is the image resource named after the
// member in capitals.
enum TAdminBitmapType : quint8
{
    abmRefreshCaption,
    abmNext,
    abmPrevious,
    abmUpArrow,
    abmDoubleDownArrow,
    abmDownArrow,
    abmDoubleUpArrow,
    ABMFILTER,
    ABMDEFINEFILTER,
    ABMACTIVEFILTER,
    ABMVIEW,
    ABMRIGHTARROW,
    ABMLEFTARROW,
    ABMDOUBLERIGHTARROW,
    ABMDOUBLELEFTARROW,
    abmMail,
    abmFlashYellow,
    abmChip,
    abmUsers,
    abmImport,
    abmSelectAll,
    abmSelectNone,
    abmTimeadd,
    abmTimeDelete,
    abmStop,
    abmChange,
    abmDocumentAdd,
    abmCalculator,
    abmAdd,
    abmDelete,
    abmRemoveSelection,
    abmExport,
    abmEdit,
    abmCheck,
    abmChecks,
    abmActions,
    abmShuffle,
    abmTussenvoegen,
    abmDelete2,
    abmClock,
    abmAddDeelcert,
    abmDeleteDeelcert,
    abmLevel1,
    abmLevel2,
    abmLevel3,
    abmLevel4,
    abmLevel5,
    abmEarth,
    abmForbidden,
    abmCheckGrey,
    abmBankKaart,
    abmDownArrowRed,
    abmInformation,
    abmCopy,
    abmLampAan,
    abmLampUit,
    abmLampAanUit,
    abmHernieuwen,
    abmVerlengen,
    abmFolder,
    abmLeftRightArrow,
    abmLesverdeling,
    abmSave,
    abmClearFilter,
    abmLeftArrowPlus,
    abmRightArrowPlus,
    abmLeeuw,
    abmOffice365,
    abmClear
};

namespace Adminprefs {

inline constexpr int AdminBitmapCount = int(abmClear) + 1;

inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clSkyBlue = 0x00F0CAA6;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clWindow = TColor(0xFF000005u);

// --- the preferences (initial values in brackets)
UICONTROLS_EXPORT bool& GebruikSysteemDatum();             // true: the work date follows the system date
UICONTROLS_EXPORT bool& GebruikSysteemDatumBijAanmelden(); // false: every start begins with the system date
UICONTROLS_EXPORT QDateTime& WerkDatum();                  // the current moment
UICONTROLS_EXPORT TTypeSchool& TypeSchool();               // tsSecundaireSchool
UICONTROLS_EXPORT bool& GebruikKlasGroepen();              // true (a primary school may switch them off)
UICONTROLS_EXPORT bool& GebruikLeerplannen();              // false
UICONTROLS_EXPORT bool& GebruikGemeenteLand();             // false
UICONTROLS_EXPORT bool& BuitenGewoonOnderwijs();           // false
UICONTROLS_EXPORT bool& DeeltijdsOnderwijs();              // false
UICONTROLS_EXPORT bool& ModulairOnderwijs();               // false
UICONTROLS_EXPORT bool& DuaalOnderwijs();                  // false; no setting changes it
UICONTROLS_EXPORT bool& DimonaVersie();                    // false; no setting changes it
UICONTROLS_EXPORT QString& ProgrammaMap();                 // the executable's folder, with "/"
UICONTROLS_EXPORT QString& FotoMap();                      // "Fotos/" in the program's data folder
UICONTROLS_EXPORT QString& ZerozuMap();                    // "ZEROZU.WIN/" in the home folder
UICONTROLS_EXPORT QString& BackupZerozuMap();              // "ZerozuBackup/" in the program's data folder
UICONTROLS_EXPORT QString& ZerozuProgram();                // empty
UICONTROLS_EXPORT QString& PuntenboekProgram();            // see SetDefaultAdminPrefs
UICONTROLS_EXPORT QString& PuntenboekenMap();              // the temporary folder
UICONTROLS_EXPORT int& VoorkeurInstelling();               // -1: no preferred institution
UICONTROLS_EXPORT TColor& ZerozuKleur();                   // yellow
UICONTROLS_EXPORT TColor& DavinciKleur();                  // sky blue; kept in no file
UICONTROLS_EXPORT TColor& WachtlijstKleur();               // yellow
UICONTROLS_EXPORT TColor& MatrixKleur();                   // yellow
UICONTROLS_EXPORT bool& ShowJarigeLeerling();              // false
UICONTROLS_EXPORT bool& ShowStatusPersonaliaLeerling();    // false
UICONTROLS_EXPORT bool& ShowDiscimusDashboard();           // false
UICONTROLS_EXPORT bool& ShowJarigePersoneel();             // false
UICONTROLS_EXPORT bool& ShowHVNInschrijvingen();           // false
UICONTROLS_EXPORT QDate& LastLLJarigeDate();               // none
UICONTROLS_EXPORT QDate& LastPSJarigeDate();               // none
UICONTROLS_EXPORT QDate& LastDiscimusDashboardDate();      // none
UICONTROLS_EXPORT TShowAfterLogin& ShowAfterLogin();       // salNone
UICONTROLS_EXPORT bool& VWOToonAlleLesplaatsen();          // false
UICONTROLS_EXPORT bool& LLOUitKast();                      // false
UICONTROLS_EXPORT int& LLOTimerInterval();                 // 5 seconds
UICONTROLS_EXPORT bool& LLONoFotoTonen();                  // false
UICONTROLS_EXPORT TDayOrientation& AfwOrientatie();        // doHorizontal
UICONTROLS_EXPORT bool& AfwOverschrijven();                // true
UICONTROLS_EXPORT bool& AfwVraagVerandering();             // true
UICONTROLS_EXPORT QString& FingerScannerID();              // empty

// --- derived values, computed on every call
// The school year of the work date: the year of its September.
UICONTROLS_EXPORT int WerkJaar();
// 1 September of WerkJaar; 31 August of WerkJaar + 1.
UICONTROLS_EXPORT QDate StartOfWerkJaar();
UICONTROLS_EXPORT QDate EndOfWerkJaar();
UICONTROLS_EXPORT QString WerkJaarAsString();
// The school year's record id (Dbchecks::GetSchooljaarIDFrom); -1 when the
// database has none.
UICONTROLS_EXPORT int WerkJaarID();
// In the user's short date format.
UICONTROLS_EXPORT QString WerkdatumAsString();
// Class groups are shown unless a primary school switched them off.
UICONTROLS_EXPORT bool ToonKlasGroepen();

// --- routines
// The factory defaults (run when the library loads).
UICONTROLS_EXPORT void SetDefaultAdminPrefs();
// The folders and programs of the settings file; the folders get a trailing
// separator unless empty.
UICONTROLS_EXPORT void ReadAdminMaps();
// Writes them, and the photo folder as "PictureDir" in section "Global" of
// the reports file.
UICONTROLS_EXPORT void WriteAdminMaps();
// The shell's general settings: the load in its six steps, the save of
// every key.
UICONTROLS_EXPORT void ReadAdminSettings(TCustomIniFile& ini);
UICONTROLS_EXPORT void WriteAdminSettings(TCustomIniFile& ini);
// Copies a submission file just written into BackupZerozuMap (made when
// missing; "Kon de map %s niet aanmaken" when that fails), byte for byte,
// replacing an earlier copy of that name; the path of the copy.
UICONTROLS_EXPORT QString BackupZending(const QString& fileName);
// Binds an institution look-up to the institution list of the screen's
// master (the data source, among `source` and those it follows, with the
// look-up's key field) and selects the master's institution.
UICONTROLS_EXPORT void InitInstellingLookup(TQumoLookupEdit* lookup, TDataSource* source);
// A folder with a trailing separator ("" stays "").
UICONTROLS_EXPORT QString WithTrailingSeparator(const QString& folder);
// The caption of the screen opened after login ("" for salNone).
UICONTROLS_EXPORT QString ShowAfterLoginToForm(TShowAfterLogin value);
// The shared glyph, loaded on first use; the same object on every call, an
// empty image when the resource is missing. Never free it.
UICONTROLS_EXPORT const QImage& GetAdminBitmap(TAdminBitmapType glyph);
// The resource name of a glyph: the member's name in capitals.
UICONTROLS_EXPORT QString AdminBitmapName(TAdminBitmapType glyph);

// Registers the message recipient types for a set of main structures; the
// session library installs it (the general settings of a part-time arts
// school ask for it).
UICONTROLS_EXPORT void SetRecipientTypesHook(std::function<void(const THoofdstructuurSet& structures)> hook);

} // namespace Adminprefs
