#pragma once
// The rules of the applicants' screens, without widgets: the code of a new
// applicant, the bits of an application's flags and their captions from the
// code tables, the criteria of the selection list, the person text of the
// step into service and the date checks of work experience and diplomas.

#include <QDate>
#include <QList>
#include <QString>

namespace Sollicitantregels {

// Bit 0 of WL_FLAGS: the file is complete ("Dossier in orde").
inline constexpr int DossierOKBit = 0;
// The free flags "Vlag 1" to "Vlag 8" are bits 1 to 8.
inline constexpr int EersteVlag = 1;
inline constexpr int LaatsteVlag = 8;
inline constexpr int AantalCategorieen = 10;
// Bit 11 of PC_FLAGS (experience in education) and of DP_FLAGS (a new
// diploma has it set).
inline constexpr int OnderwijsBit = 11;
inline constexpr int NieuwDiplomaFlags = 1 << OnderwijsBit;

// The code of a new applicant: "$" and the number in upper-case
// hexadecimal of at least four digits.
QString PersoneelsCode(qint64 nummer);

// The bit of WL_FLAGS of category k (1 to 10); raises for another k.
int CategorieBit(int categorie);
// Whether a bit is set in a flag value.
bool HeeftBit(qint64 flags, int bit);

// The number a code of the flag captions ("WSFFC": after its first four
// characters) or of the category captions ("WSFCC": after its first three)
// stands for; -1 when the rest is no number.
int VlagNummer(const QString& code);
int CategorieNummer(const QString& code);

// The flag mask of the selection list: the bits of the chosen categories
// (1 to 10) and bit 0 when only complete files are asked.
qint64 FlagMasker(const QList<int>& categorieen, bool dossierOK);
// "%" + text + "%": the wish text in upper case, the diploma text as typed.
QString ZoekTekst(const QString& typed);
QString DiplomaTekst(const QString& typed);
// The diploma list is asked when a level or a qualification is chosen
// (ids, -1 for none) or a diploma text is typed.
bool MetDiploma(qint64 niveau, qint64 bewijs, const QString& diploma);

// The code of the salutation of a new address by gender ("M" "2", "V"
// "3", empty otherwise).
QString AansprekingCode(const QString& geslacht);

// "%s %s, %s (Code:%s)": first name, name, birth date (dd/mm/yyyy), code.
QString PersoonTekst(const QString& voornaam, const QString& naam, const QDate& geboren,
                                       const QString& code);

// The dates of work experience after a change of "from" (van) or "until"
// (tot): an until before the from raises "VAN datum voorbij TOT datum"
// respectively "TOT datum kleiner dan VAN datum". Either date empty passes.
void CheckVan(const QDate& van, const QDate& tot);
void CheckTot(const QDate& van, const QDate& tot);
// A diploma issued before its "from" date raises "VAN datum voorbij TOT
// datum".
void CheckDiplomaDatums(const QDate& van, const QDate& uitgereikt);

// The birth date a search hands to a new file: the empty date (30/12/1899,
// or none) stays empty.
QDate OverTeNemenGeboortedatum(const QDate& datum);

} // namespace Sollicitantregels
