/*
 * Links the columns of a CSV file with pupils to a fixed table of target fields and stores the
 * chosen links. Both sides keep a list of normalised names, through which a link finds its column
 * or target whatever the case, accents or punctuation. The linking class changes both sides
 * together: it marks the target, writes the target's index into the column and remembers the
 * column's former link, so that the last step can be undone. ReadCSVFile has to fill the columns
 * before anything can be linked, and saving turns each link above row 0 into one detail row.
 */
#include "ImportLeerlingenUitgebreid.h"

#include "comn/Qumoutils.h"
#include "db/Datasetcloser.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// Has the same text as the name in row 0 of cQumoFields; GetIsLinked compares against it, so the
// two must change together.
const QString cDoNotImport = QStringLiteral("* Niet importeren *");
// Shown for a column without a target. It must differ from the name of each target, because
// GetIsLinked recognises an unlinked column by this text.
const QString cStillToBeLinked = QStringLiteral("Nog te koppelen");
const QString cYes = QStringLiteral("Yes");

// Both messages carry the caller's own spelling of the name, not the normalised one.
constexpr auto cNotFound = "Veld '%1' niet gevonden";
constexpr auto cAlreadyLinked = "Veld '%1' is al gekoppeld";

constexpr auto cDetailsProvider = "DSPCSVImportConfiguratieDetails";

// A row's position is its identity: it is the index kept in the column links and saved in
// CSD_QUMOFIELDINDEX. Inserting, removing or reordering rows would make saved configurations point
// at other fields, so a new row belongs at the end, with cCount raised along with it. Row 0 is the
// choice not to import, which the link methods treat apart. Two names that normalise alike would
// leave the later row out of reach of IndexByName, which finds the first.
const TCSVImportQumoField cQumoFields[TCSVImportQumoFields::cCount] = {
    {"* Niet importeren *", "* Niet importeren *", "No", "", "0", "No", ""}, // 0
    {"Leerling voornaam", "Voornaam", "Yes", "Voornaam", "30", "No", ""}, // 1
    {"Leerling naam", "Naam", "Yes", "Naam", "50", "No", ""}, // 2
    {"Leerling roepnaam", "Roepnaam", "No", "Roepnaam", "30", "No", ""}, // 3
    {"Leerling andere voornaam", "Andere namen", "No", "AndereNamen", "30", "No", ""}, // 4
    {"Geboortedatum", "Geboortedatum", "Yes", "Geboortedatum", "10", "No", ""}, // 5
    {"Geslacht (M/V)", "Geslacht", "Yes", "Geslacht", "1", "No", ""}, // 6
    {"Geboortegemeente", "Geboortegemeente", "No", "Geboortegemeente", "50", "No", ""}, // 7
    {"Geboortegemeente postnummer", "Geboortepostnummer", "Yes", "Geboortepostnummer", "10", "No", "GeboorteGemeenteFK"}, // 8
    {"Leerling rijksregisternummer", "Rijksregisternummer", "No", "Rijksregisternummer", "11", "No", ""}, // 9
    {"Leerling bisnummer", "Bisnummer", "No", "Bisnummer", "11", "No", ""}, // 10
    {"Leerling nationaliteit (code)", "Nationaliteit", "Yes", "Nationaliteit", "5", "No", "NationaliteitFK"}, // 11
    {"Leerling GSM", "Leerling GSM", "No", "LeerlingGSM", "15", "No", ""}, // 12
    {"Leerling E-mail", "Leerling e-mail", "No", "LeerlingEmail", "100", "No", ""}, // 13
    {"Leerling Noodtelefoon", "Noodtelefoon", "No", "Noodtelefoon", "15", "No", ""}, // 14
    {"Noodtelefoon bij (code)", "Noodtelefoon bij", "No", "NoodtelefoonBij", "10", "No", "NoodtelefoonBijFKP"}, // 15
    {"Leerling adres straat", "Officieel adres straat", "Yes", "OfficieelAdresStraat", "50", "No", ""}, // 16
    {"Leerling adres straatnr", "Officieel adres nummer", "Yes", "OfficieelAdresNummer", "5", "No", ""}, // 17
    {"Leerling adres straat bus", "Officieel adres bus", "No", "OfficieelAdresBus", "6", "No", ""}, // 18
    {"Leerling adres gemeente", "Officieel adres gemeente", "No", "OfficieelAdresGemeente", "50", "No", ""}, // 19
    {"Leerling adres gemeente postnummer", "Officieel adres postnummer", "Yes", "OfficieelAdresPostnummer", "10", "No", "OfficieelAdresFK"}, // 20
    {"Leerling aanspreking (code)", "Officieel adres aanspreking", "No", "OfficieelAdresAanspreking", "30", "No", "AansprekingFKP"}, // 21
    {"Leerling adres naam", "Officieel adres naam", "No", "OfficieelAdresNaam", "50", "No", ""}, // 22
    {"Leerling adres telefoon", "Officieel adres telefoon", "No", "OfficieelAdresTelefoon", "15", "No", ""}, // 23
    {"Leerling adres GSM", "Officieel adres GSM", "No", "OfficieelAdresGSM", "15", "No", ""}, // 24
    {"Leerling adres E-mail", "Officieel adres e-mail", "No", "OfficieelAdresEmail", "100", "No", ""}, // 25
    {"Leerling mailing adres (J/N)", "Officieel mailing adres facturatie", "No", "OfficieelMailingAdresFacturatie", "1", "Yes", ""}, // 26
    {"Leerling wenst elek. Fact.", "Wenst elektronisch factuur", "No", "WenstElektronischFactuur", "1", "Yes", ""}, // 27
    {"Leerling bankrekeningnr", "Bankrekeningnummer leerling", "No", "BankrekeningnummerLeerling", "34", "No", ""}, // 28
    {"Leerling rekeninghouder", "Rekeninghouder leerling", "No", "RekeninghouderLeerling", "10", "No", "RekeninghouderFKP"}, // 29
    {"Leerling moedertaal (Omschr.)", "Moedertaal", "No", "Moedertaal", "1024", "No", "MoedertaalFKP"}, // 30
    {"Leerling thuistaal (Omschr.)", "Thuistaal", "No", "Thuistaal", "1024", "No", "ThuistaalFKP"}, // 31
    {"Vader naam", "Vader naam", "No", "VaderNaam", "80", "No", ""}, // 32
    {"Vader voornaam", "Vader voornaam", "No", "VaderVoornaam", "50", "No", ""}, // 33
    {"Vader wenst e-mail (J/N)", "Vader wenst e-mails", "No", "VaderWenstEmails", "1", "Yes", ""}, // 34
    {"Vader E-mail", "Vader e-mailadres", "No", "VaderEmailadres", "100", "No", ""}, // 35
    {"Vader wenst sms (J/N)", "Vader wenst sms", "No", "VaderWenstSMS", "1", "Yes", ""}, // 36
    {"Vader GSM", "Vader GSM", "No", "VaderGSM", "15", "No", ""}, // 37
    {"Vader beroep (code)", "Vader beroep", "No", "VaderBeroep", "10", "No", "BeroepVaderFKP"}, // 38
    {"Vader Nationaliteit (code)", "Vader nationaliteit", "No", "VaderNationaliteit", "5", "No", "NationaliteitVaderFK"}, // 39
    {"Vader Burgerlijke staat (code)", "Vader burgerlijke staat", "No", "VaderBurgerlijkeStaat", "10", "No", "BurgerlijkeStaatVaderFKP"}, // 40
    {"Vader adres als leerling (J/N)", "Vader adres leerling", "No", "VaderAdresLeerling", "1", "Yes", ""}, // 41
    {"Vader adres straat", "Vader adres straat", "No", "VaderAdresStraat", "50", "No", ""}, // 42
    {"Vader adres straatnr", "Vader adres nummer", "No", "VaderAdresNummer", "5", "No", ""}, // 43
    {"Vader adres busnr", "Vader adres bus", "No", "VaderAdresBus", "6", "No", ""}, // 44
    {"Vader gemeente", "Vader adres gemeente", "No", "VaderAdresGemeente", "50", "No", ""}, // 45
    {"Vader postnummer", "Vader adres postnummer", "No", "VaderPostnummer", "10", "No", "AdresVaderFK"}, // 46
    {"Vader adres GSM", "Vader adres GSM", "No", "VaderAdresGSM", "15", "No", ""}, // 47
    {"Vader adres E-mail", "Vader adres e-mail", "No", "VaderAdresEmail", "100", "No", ""}, // 48
    {"Vader mailing adres (J/N)", "Vader mailing adres facturatie", "No", "VaderMailingAdresFacturatie", "1", "Yes", ""}, // 49
    {"Vader adres telefoon", "Vader adres telefoon", "No", "VaderAdresTelefoon", "15", "No", ""}, // 50
    {"Moeder naam", "Moeder naam", "No", "MoederNaam", "80", "No", ""}, // 51
    {"Moeder voornaam", "Moeder voornaam", "No", "MoederVoornaam", "50", "No", ""}, // 52
    {"Moeder wenst e-mail (J/N)", "Moeder wenst e-mails", "No", "MoederWenstEmails", "1", "Yes", ""}, // 53
    {"Moeder e-mail", "Moeder e-mailadres", "No", "MoederEmailadres", "100", "No", ""}, // 54
    {"Moeder wenst sms (J/N)", "Moeder wenst sms", "No", "MoederWenstSMS", "1", "Yes", ""}, // 55
    {"Moeder GSM", "Moeder GSM", "No", "MoederGSM", "15", "No", ""}, // 56
    {"Moeder beroep (code)", "Moeder beroep", "No", "MoederBeroep", "10", "No", "BeroepMoederFKP"}, // 57
    {"Moeder nationaliteit (code)", "Moeder nationaliteit", "No", "MoederNationaliteit", "5", "No", "NationaliteitMoederFK"}, // 58
    {"Moeder Burgerlijke staat (code)", "Moeder burgerlijke staat", "No", "MoederBurgerlijkeStaat", "10", "No", "BurgerlijkeStaatMoederFKP"}, // 59
    {"Moeder adres als leerling (J/N)", "Moeder adres leerling", "No", "MoederAdresLeerling", "1", "Yes", ""}, // 60
    {"Moeder adres straat", "Moeder adres straat", "No", "MoederAdresStraat", "50", "No", ""}, // 61
    {"Moeder adres straatnr", "Moeder adres nummer", "No", "MoederAdresNummer", "5", "No", ""}, // 62
    {"Moeder adres busnr", "Moeder adres bus", "No", "MoederAdresBus", "6", "No", ""}, // 63
    {"Moeder gemeente", "Moeder adres gemeente", "No", "MoederAdresGemeente", "50", "No", ""}, // 64
    {"Moeder postnummer", "Moeder adres postnummer", "No", "MoederAdresPostnummer", "10", "No", "AdresMoederFK"}, // 65
    {"Moeder adres GSM", "Moeder adres GSM", "No", "MoederAdresGSM", "15", "No", ""}, // 66
    {"Moeder adres E-mail", "Moeder adres E-mail", "No", "MoederAdresEmail", "100", "No", ""}, // 67
    {"Moeder mailing adres (J/N)", "Moeder mailing adres facturatie", "No", "MoederMailingAdresFacturatie", "1", "Yes", ""}, // 68
    {"Moeder adres telefoon", "Moeder adres telefoon", "No", "MoederAdresTelefoon", "15", "No", ""}, // 69
    {"Voogd Naam", "Voogd naam", "No", "VoogdNaam", "80", "No", ""}, // 70
    {"Voogd voornaam", "Voogd voornaam", "No", "VoogdVoornaam", "50", "No", ""}, // 71
    {"Voogd wenst e-mail (J/N)", "Voogd wenst e-mails", "No", "VoogdWenstEmails", "1", "Yes", ""}, // 72
    {"Voogd e-mail", "Voogd e-mailadres", "No", "VoogdEmailadres", "100", "No", ""}, // 73
    {"Voogd wenst sms (J/N)", "Voogd wens sms", "No", "VoogdWensSMS", "1", "Yes", ""}, // 74
    {"Voogd GSM", "Voogd GSM", "No", "VoogdGSM", "15", "No", ""}, // 75
    {"Voogd adres als leerling (J/N)", "Voogd adres leerling", "No", "VoogdAdresLeerling", "1", "No", ""}, // 76
    {"Voogd adres straat", "Voogd adres straat", "No", "VoogdAdresStraat", "50", "No", ""}, // 77
    {"Voogd adres straatnr", "Voogd adres nummer", "No", "VoogdAdresNummer", "5", "No", ""}, // 78
    {"Voogd adres busnr", "Voogd adres bus", "No", "VoogdAdresBus", "6", "No", ""}, // 79
    {"Voogd gemeente", "Voogd adres gemeente", "No", "VoogdAdresGemeente", "50", "No", ""}, // 80
    {"Voogd postnummer", "Voogd adres postnummer", "No", "VoogdAdresPostnummer", "10", "No", "AdresVoogdFK"}, // 81
    {"Voogd adres GSM", "Voogd adres GSM", "No", "VoogdAdresGSM", "15", "No", ""}, // 82
    {"Voogd adres E-mail", "Voogd adres E-mail", "No", "VoogdAdresEmail", "100", "No", ""}, // 83
    {"Voogd mailing adres (J/N)", "Voogd mailing adres facturatie", "No", "VoogdMailingAdresFacturatie", "1", "Yes", ""}, // 84
    {"Voogd adres telefoon", "Voogd adres telefoon", "No", "VoogdAdresTelefoon", "15", "No", ""}, // 85
    {"Leerling vrij veld 1", "Leerling vrij veld 1", "No", "LeerlingVrijVeld1", "80", "No", ""}, // 86
    {"Leerling vrij veld 2", "Leerling vrij veld 2", "No", "LeerlingVrijVeld2", "80", "No", ""}, // 87
    {"Leerling vrij veld 3", "Leerling vrij veld 3", "No", "LeerlingVrijVeld3", "80", "No", ""}, // 88
    {"Leerling vrij veld 4", "Leerling vrij veld 4", "No", "LeerlingVrijVeld4", "80", "No", ""}, // 89
    {"Leerling vrij veld 5", "Leerling vrij veld 5", "No", "LeerlingVrijVeld5", "80", "No", ""}, // 90
    {"Leerling vrij veld 6", "Leerling vrij veld 6", "No", "LeerlingVrijVeld6", "80", "No", ""}, // 91
    {"Leerling vrij veld 7", "Leerling vrij veld 7", "No", "LeerlingVrijVeld7", "80", "No", ""}, // 92
    {"Leerling vrij veld 8", "Leerling vrij veld 8", "No", "LeerlingVrijVeld8", "80", "No", ""}, // 93
    {"Leerling vrij veld 9", "Leerling vrij veld 9", "No", "LeerlingVrijVeld9", "80", "No", ""}, // 94
    {"Leerling vrij veld 10", "Leerling vrij veld 10", "No", "LeerlingVrijVeld10", "80", "No", ""}, // 95
    {"Leerling vrij param 1 (code)", "Leerling vrij parameter 1", "No", "LeerlingVrijParameter1", "10", "No", "LLVrijeParam1FKP"}, // 96
    {"Leerling vrij param 2 (code)", "Leerling vrij parameter 2", "No", "LeerlingVrijParameter2", "10", "No", "LLVrijeParam2FKP"}, // 97
    {"Leerling vrij param 3 (code)", "Leerling vrij parameter 3", "No", "LeerlingVrijParameter3", "10", "No", "LLVrijeParam3FKP"}, // 98
    {"Leerling vrij param 4 (code)", "Leerling vrij parameter 4", "No", "LeerlingVrijParameter4", "10", "No", "LLVrijeParam4FKP"}, // 99
    {"Leerling vrij param 5 (code)", "Leerling vrij parameter 5", "No", "LeerlingVrijParameter5", "10", "No", "LLVrijeParam5FKP"}, // 100
    {"Leerling vrij vlag 1 (J/N)", "Leerling vrij vlag 1", "No", "LeerlingVrijVlag1", "1", "Yes", ""}, // 101
    {"Leerling vrij vlag 2 (J/N)", "Leerling vrij vlag 2", "No", "LeerlingVrijVlag2", "1", "Yes", ""}, // 102
    {"Leerling vrij vlag 3 (J/N)", "Leerling vrij vlag 3", "No", "LeerlingVrijVlag3", "1", "Yes", ""}, // 103
    {"Leerling vrij vlag 4 (J/N)", "Leerling vrij vlag 4", "No", "LeerlingVrijVlag4", "1", "Yes", ""}, // 104
    {"Leerling vrij vlag 5 (J/N)", "Leerling vrij vlag 5", "No", "LeerlingVrijVlag5", "1", "Yes", ""}, // 105
    {"Leerling vrij vlag 6 (J/N)", "Leerling vrij vlag 6", "No", "LeerlingVrijVlag6", "1", "Yes", ""}, // 106
    {"Leerling vrij vlag 7 (J/N)", "Leerling vrij vlag 7", "No", "LeerlingVrijVlag7", "1", "Yes", ""}, // 107
    {"Leerling vrij vlag 8 (J/N)", "Leerling vrij vlag 8", "No", "LeerlingVrijVlag8", "1", "Yes", ""}, // 108
    {"Leerling vrij vlag 9 (J/N)", "Leerling vrij vlag 9", "No", "LeerlingVrijVlag9", "1", "Yes", ""}, // 109
    {"Leerling vrij vlag 10 (J/N)", "Leerling vrij vlag 10", "No", "LeerlingVrijVlag10", "1", "Yes", ""}, // 110
    {"Datum inschrijving", "Datum inschrijving", "No", "DatumInschrijving", "10", "No", ""}, // 111
    {"Datum en tijd aanmelding", "Aanmeldingstijdstip", "No", "Aanmeldingstijdstip", "19", "No", ""}, // 112
    {"Toestemming pub. Beeldm. (J/N)", "Toestemming publicatie beeld", "No", "ToestemmingPublicatieBeeld", "1", "Yes", ""}, // 113
    {"Inschrijving indicator (J/N)", "Indicator leerling", "No", "Indicatorleerling", "1", "Yes", ""}, // 114
    {"Inschrijving anderstalige nieuw (J/N)", "Anderstalige nieuwkomer", "No", "AnderstaligeNieuwkomer", "1", "Yes", ""}, // 115
    {"Inschrijving vrij veld 1", "Inschrijving vrij veld 1", "No", "InschrijvingVrijVeld1", "80", "No", ""}, // 116
    {"Inschrijving vrij veld 2", "Inschrijving vrij veld 2", "No", "InschrijvingVrijVeld2", "80", "No", ""}, // 117
    {"Inschrijving vrij veld 3", "Inschrijving vrij veld 3", "No", "InschrijvingVrijVeld3", "80", "No", ""}, // 118
    {"Inschrijving vrij veld 4", "Inschrijving vrij veld 4", "No", "InschrijvingVrijVeld4", "80", "No", ""}, // 119
    {"Inschrijving vrij veld 5", "Inschrijving vrij veld 5", "No", "InschrijvingVrijVeld5", "80", "No", ""}, // 120
    {"Inschrijving vrij veld 6", "Inschrijving vrij veld 6", "No", "InschrijvingVrijVeld6", "80", "No", ""}, // 121
    {"Inschrijving vrij veld 7", "Inschrijving vrij veld 7", "No", "InschrijvingVrijVeld7", "80", "No", ""}, // 122
    {"Inschrijving vrij veld 8", "Inschrijving vrij veld 8", "No", "InschrijvingVrijVeld8", "80", "No", ""}, // 123
    {"Inschrijving vrij veld 9", "Inschrijving vrij veld 9", "No", "InschrijvingVrijVeld9", "80", "No", ""}, // 124
    {"Inschrijving vrij veld 10", "Inschrijving vrij veld 10", "No", "InschrijvingVrijVeld10", "80", "No", ""}, // 125
    {"Inschrijving vrij param 1 (code)", "Inschrijving vrij parameter 1", "No", "InschrijvingVrijParameter1", "10", "No", "IUVRIJPARAM1FKP"}, // 126
    {"Inschrijving vrij param 2 (code)", "Inschrijving vrij parameter 2", "No", "InschrijvingVrijParameter2", "10", "No", "IUVRIJPARAM2FKP"}, // 127
    {"Inschrijving vrij param 3 (code)", "Inschrijving vrij parameter 3", "No", "InschrijvingVrijParameter3", "10", "No", "IUVRIJPARAM3FKP"}, // 128
    {"Inschrijving vrij param 4 (code)", "Inschrijving vrij parameter 4", "No", "InschrijvingVrijParameter4", "10", "No", "IUVRIJPARAM4FKP"}, // 129
    {"Inschrijving vrij param 5 (code)", "Inschrijving vrij parameter 5", "No", "InschrijvingVrijParameter5", "10", "No", "IUVRIJPARAM5FKP"}, // 130
    {"Inschrijving vrij vlag 1 (J/N)", "Inschrijving vrij vlag 1", "No", "InschrijvingVrijVlag1", "1", "Yes", ""}, // 131
    {"Inschrijving vrij vlag 2 (J/N)", "Inschrijving vrij vlag 2", "No", "InschrijvingVrijVlag2", "1", "Yes", ""}, // 132
    {"Inschrijving vrij vlag 3 (J/N)", "Inschrijving vrij vlag 3", "No", "InschrijvingVrijVlag3", "1", "Yes", ""}, // 133
    {"Inschrijving vrij vlag 4 (J/N)", "Inschrijving vrij vlag 4", "No", "InschrijvingVrijVlag4", "1", "Yes", ""}, // 134
    {"Inschrijving vrij vlag 5 (J/N)", "Inschrijving vrij vlag 5", "No", "InschrijvingVrijVlag5", "1", "Yes", ""}, // 135
    {"Inschrijving vrij vlag 6 (J/N)", "Inschrijving vrij vlag 6", "No", "InschrijvingVrijVlag6", "1", "Yes", ""}, // 136
    {"Inschrijving vrij vlag 7 (J/N)", "Inschrijving vrij vlag 7", "No", "InschrijvingVrijVlag7", "1", "Yes", ""}, // 137
    {"Inschrijving vrij vlag 8 (J/N)", "Inschrijving vrij vlag 8", "No", "InschrijvingVrijVlag8", "1", "Yes", ""}, // 138
    {"Inschrijving vrij vlag 9 (J/N)", "Inschrijving vrij vlag 9", "No", "InschrijvingVrijVlag9", "1", "Yes", ""}, // 139
    {"Inschrijving vrij vlag 10 (J/N)", "Inschrijving vrij vlag 10", "No", "InschrijvingVrijVlag10", "1", "Yes", ""}, // 140
    {"Loopbaan klascode", "Klascode", "No", "Klascode", "10", "No", ""}, // 141
    {"Loopbaan klasgroep", "Klasgroepcode", "No", "Klasgroepcode", "5", "No", "KlasGroepFK"}, // 142
    {"Loopbaan admgroep", "Administratieve groep", "No", "AdministratieveGroep", "6", "No", "AdmGroepFK"}, // 143
    {"Levensbeschouwing", "Levensbeschouwing", "No", "Levensbeschouwing", "10", "No", "LevensbeschouwingFKP"}, // 144
    {"Type buitengewoon onderwijs", "Type buitengewoon onderwijs", "No", "TypeBuitengewoonOnderwijs", "10", "No", "TypeBOFKP"}, // 145
    {"Regime (code)", "Regime", "No", "Regime", "10", "No", "RegimeFKP"}, // 146
    {"Fincancierbaarheid (code)", "Financierbaarheid", "No", "Financierbaarheid", "10", "No", "FinancierbaarheidFKP"}, // 147
    {"Verblijfsregeling (code)", "Verblijfsregeling", "No", "Verblijfsregeling", "10", "No", "VerblijfsregelingFKP"}, // 148
    {"Thuisloos (J/N)", "Thuisloos", "No", "Thuisloos", "1", "Yes", ""}, // 149
    {"Trekkende bevolking (J/N)", "Trekkende bevolking", "No", "TrekkendeBevolking", "1", "Yes", ""}, // 150
    {"Rondtrekkend beroep", "Rondtrekkend beroep", "No", "RondtrekkendBeroep", "10", "No", "RondtrekkendBeroepFKP"}, // 151
    {"Loopbaan vrij veld 1", "Loopbaan vrij veld 1", "No", "LoopbaanVrijVeld1", "80", "No", ""}, // 152
    {"Loopbaan vrij veld 2", "Loopbaan vrij veld 2", "No", "LoopbaanVrijVeld2", "80", "No", ""}, // 153
    {"Loopbaan vrij veld 3", "Loopbaan vrij veld 3", "No", "LoopbaanVrijVeld3", "80", "No", ""}, // 154
    {"Loopbaan vrij veld 4", "Loopbaan vrij veld 4", "No", "LoopbaanVrijVeld4", "80", "No", ""}, // 155
    {"Loopbaan vrij veld 5", "Loopbaan vrij veld 5", "No", "LoopbaanVrijVeld5", "80", "No", ""}, // 156
    {"Loopbaan vrij param 1 (code)", "Loopbaan vrij parameter 1", "No", "LoopbaanVrijParameter1", "10", "No", "LBVRIJPARAM1FKP"}, // 157
    {"Loopbaan vrij param 2 (code)", "Loopbaan vrij parameter 2", "No", "LoopbaanVrijParameter2", "10", "No", "LBVRIJPARAM2FKP"}, // 158
    {"Loopbaan vrij param 3 (code)", "Loopbaan vrij parameter 3", "No", "LoopbaanVrijParameter3", "10", "No", "LBVRIJPARAM3FKP"}, // 159
    {"Loopbaan vrij param 4 (code)", "Loopbaan vrij parameter 4", "No", "LoopbaanVrijParameter4", "10", "No", "LBVRIJPARAM4FKP"}, // 160
    {"Loopbaan vrij param 5 (code)", "Loopbaan vrij parameter 5", "No", "LoopbaanVrijParameter5", "10", "No", "LBVRIJPARAM5FKP"}, // 161
    {"Loopbaan vrij param 6 (code)", "Loopbaan vrij parameter 6", "No", "LoopbaanVrijParameter6", "10", "No", "LBVRIJPARAM6FKP"}, // 162
    {"Loopbaan vrij param 7 (code)", "Loopbaan vrij parameter 7", "No", "LoopbaanVrijParameter7", "10", "No", "LBVRIJPARAM7FKP"}, // 163
    {"Loopbaan vrij param 8 (code)", "Loopbaan vrij parameter 8", "No", "LoopbaanVrijParameter8", "10", "No", "LBVRIJPARAM8FKP"}, // 164
    {"Loopbaan vrij param 9 (code)", "Loopbaan vrij parameter 9", "No", "LoopbaanVrijParameter9", "10", "No", "LBVRIJPARAM9FKP"}, // 165
    {"Loopbaan vrij param 10 (code)", "Loopbaan vrij parameter 10", "No", "LoopbaanVrijParameter10", "10", "No", "LBVRIJPARAM10FKP"}, // 166
    {"Geboortedatum onbekend (J/N)", "Geboortedatum onbekend", "No", "GeboortedatumOnbekend", "1", "Yes", ""}, // 167
    {"Loopbaan van", "Loopbaan van", "No", "LoopbaanVan", "10", "No", ""}, // 168
    {"Loopbaan tot", "Loopbaan tot", "No", "LoopbaanTot", "10", "No", ""}, // 169
    {"Vader rijksregisternummer", "Vader rijksregisternummer", "No", "VaderRijksregisternummer", "11", "No", ""}, // 170
    {"Moeder rijksregisternummer", "Moeder rijksregisternummer", "No", "MoederRijksregisternummer", "11", "No", ""}, // 171
    {"Voogd rijksregisternummer", "Voogd rijksregisternummer", "No", "VoogdRijksregisternummer", "11", "No", ""}, // 172
    {"Type lastendrager", "Type lastendrager", "No", "TypeLastendrager", "100", "No", "TypeLastendragerFKP"}, // 173
    {"Lastendrager voornaam", "Lastendrager voornaam", "No", "LastendragerVoornaam", "50", "No", ""}, // 174
    {"Lastendrager naam", "Lastendrager naam", "No", "LastendragerNaam", "80", "No", ""}, // 175
    {"Lastendrager adres straat", "Lastendrager adres straat", "No", "LastendragerAdresStraat", "50", "No", ""}, // 176
    {"Lastendrager adres straatnr", "Lastendrager adres nummer", "No", "LastendragerAdresNummer", "5", "No", ""}, // 177
    {"Lastendrager adres busnr", "Lastendrager adres bus", "No", "LastendragerAdresBus", "6", "No", ""}, // 178
    {"Lastendrager adres gemeente", "Lastendrager adres gemeente", "No", "LastendragerGemeente", "50", "No", ""}, // 179
    {"Lastendrager adres postnummer", "Lastendrager adres postnummer", "No", "LastendragerPostnummer", "10", "No", "LastendragerAdresFK"}, // 180
    {"Lastendrager aanspreking (code)", "Lastendrager adres aanspreking", "No", "LastendragerAdresAanspreking", "30", "No", "LastendragerAansprekingFKP"}, // 181
    {"Lastendrager adres naam", "Lastendrager adres naam", "No", "LastendragerAdresNaam", "50", "No", ""}, // 182
    {"Lastendrager adres telefoon", "Lastendrager adres telefoon", "No", "LastendragerAdresTelefoon", "15", "No", ""}, // 183
    {"Lastendrager adres GSM", "Lastendrager adres GSM", "No", "LastendragerAdresGSM", "15", "No", ""}, // 184
    {"Lastendrager adres e-mail", "Lastendrager adres e-mail", "No", "LastendragerAdresEmail", "100", "No", ""}, // 185
    {"Lastendrager mailing adres (J/N)", "Lastendrager mailing adres facturatie", "No", "LastendragerMailingAdresFacturatie", "1", "Yes", ""}, // 186
    {"Lastendrager rijksregisternummer", "Lastendrager rijksregisternummer", "No", "LastendragerRijksregisternummer", "11", "No", ""}, // 187
    {"Lastendrager Co-ouderschap", "Lastendrager co-ouderschap", "No", "LastendragerCoouderschap", "1", "Yes", ""}, // 188
    {"Lastendrager Co-ouderschap percentage", "Lastendrager co-ouderschap percentage", "No", "LastendragerCoouderschapPercentage", "5", "No", ""}, // 189
};

// The format is read as UTF-8 and must hold a %1 for the value.
QString Message(const char* format, const QString& value)
{
    return QString::fromUtf8(format).arg(value);
}

// The best fit of a Latin-1 character in 7-bit ASCII, as the Windows
// best-fit table of code page 20127 gives it; 0 when it has none.
char BestFitLatin1(char16_t c)
{
    // One entry for each character from A0 to FF, in code order, so the position is the code minus
    // A0. An entry left out would shift all that follow it.
    static const char cTable[0x60] = {
        // A0 - AF: nbsp ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ shy ® ¯
        ' ', '!', 'c', 0, '$', 'Y', '|', 0, 0, 'C', 'a', '<', 0, '-', 'R', 0,
        // B0 - BF: ° ± ² ³ ´ µ ¶ · ¸ ¹ º » ¼ ½ ¾ ¿
        0, 0, '2', '3', 0, 0, 0, '.', ',', '1', 'o', '>', 0, 0, 0, 0,
        // C0 - CF
        'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
        // D0 - DF: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
        'D', 'N', 'O', 'O', 'O', 'O', 'O', 0, 'O', 'U', 'U', 'U', 'U', 'Y', 0, 0,
        // E0 - EF
        'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',
        // F0 - FF: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
        0, 'n', 'o', 'o', 'o', 'o', 'o', 0, 'o', 'u', 'u', 'u', 'u', 'y', 0, 'y',
    };
    // Example: é is E9, position 49 hex, which holds 'e'. The control characters from 80 to 9F lie
    // below the table and give 0.
    return c >= 0xA0 && c <= 0xFF ? cTable[c - 0xA0] : 0;
}

// The best fit of any character: itself below 0x80, the Latin-1 table, and
// beyond Latin-1 the base letter of its decomposition when that is ASCII.
char BestFit(QChar c)
{
    // Works on one UTF-16 unit, so a character outside the basic plane arrives as two surrogate
    // halves, which both end at 0.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return char(u);
    if (u <= 0xFF)
        return BestFitLatin1(u);
    // Only a canonical decomposition counts: š (U+0161) splits into s and a caron and gives 's',
    // while a compatibility form such as the ligature ﬁ gives 0.
    const QString decomposed = c.decomposition();
    if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80 && c.decompositionTag() == QChar::Canonical)
        return char(decomposed.at(0).unicode());
    // 0 is no letter or digit, so IsKept drops the character from a normalised name.
    return 0;
}

// Stops with a client error that holds the system's reason when the file can't be opened, so the
// callers read on without a check of their own.
void OpenForReading(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(QStringLiteral("Bestand '%1' kan niet gelezen worden: %2")
                                        .arg(file.fileName(), file.errorString()));
}

// Compares plain ranges instead of using isalnum, whose answer depends on the locale. The 0 that
// BestFit gives for an unknown character fails all three ranges.
bool IsKept(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// --- TCSVImportLeerlingenUitgebreid

QString TCSVImportLeerlingenUitgebreid::Normalize(const QString& text)
{
    // Examples: "Leerling e-mail" becomes "LEERLINGEMAIL" and "Geslacht (M/V)" becomes
    // "GESLACHTMV". Normalising a result again leaves it as it is, so a normalised name can be
    // passed wherever a name is looked up. A text without letters or digits becomes empty.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char folded = BestFit(c); // no best fit: "?", which is dropped below
        // Tested after the folding, so that an accented letter survives as its base letter while
        // spaces, brackets and hyphens disappear.
        if (IsKept(folded))
            result.append(QChar::fromLatin1(folded).toUpper());
    }
    return result;
}

// Answers the index that was registered with the name, or -1 when no name matches. When several
// names normalise alike, the one added first is found.
int TCSVImportLeerlingenUitgebreid::IndexByName(const QString& name) const
{
    // The two lists run in parallel: the position in the names is also the position of the index.
    const int position = FNormalizedFieldNames.indexOf(Normalize(name));
    return position < 0 ? -1 : FNormalizedIndexes.at(position);
}

// Clears both lists together, since a position must mean the same entry in each.
void TCSVImportLeerlingenUitgebreid::Reset()
{
    FNormalizedFieldNames.clear();
    FNormalizedIndexes.clear();
}

// Doubles are accepted here; both entries stay in the lists, but a lookup by name reaches the
// first.
void TCSVImportLeerlingenUitgebreid::AddNormalizedName(const QString& name, int index)
{
    FNormalizedFieldNames.append(Normalize(name));
    FNormalizedIndexes.append(index);
}

// --- TCSVImportQumoFields

TCSVImportQumoFields::TCSVImportQumoFields()
{
    // Fills the name list at once, so a new object can link fields without a further call.
    Reset();
}

// Drops all links and builds the names anew, leaving the object as the constructor made it.
void TCSVImportQumoFields::Reset()
{
    TCSVImportLeerlingenUitgebreid::Reset();
    FLinkedFieldsCount = 0;
    // Must be zero before LoadFields, which counts the mandatory fields upwards from the value it
    // finds.
    FMandatoryFieldsNotYetLinkedCount = 0;
    std::fill(std::begin(FLinkedFields), std::end(FLinkedFields), false);
    LoadFields();
}

// Registers the table under its row numbers, so that IndexByName answers a row of cQumoFields, and
// counts the mandatory rows as still to be linked.
void TCSVImportQumoFields::LoadFields()
{
    for (int i = 0; i < cCount; ++i) {
        FLinkedFields[i] = false;
        AddNormalizedName(GetFieldName(i), i);
        // The same test is used when linking and unlinking; if one of the three differed, the
        // count would not return to its starting value after a link is made and removed.
        if (cYes == QLatin1String(cQumoFields[i].Mandatory))
            ++FMandatoryFieldsNotYetLinkedCount;
    }
}

// Marks a target as taken. Answers an empty text when it worked, otherwise the message for the
// user, and then nothing has changed.
QString TCSVImportQumoFields::LinkField(const QString& fieldName)
{
    const int index = IndexByName(fieldName);
    if (index < 0)
        return Message(cNotFound, fieldName);
    // A target takes one column: a second attempt is refused, also when it comes from the column
    // that already holds it.
    if (FLinkedFields[index])
        return Message(cAlreadyLinked, fieldName);
    // Row 0 is never marked and never counted, whatever spelling reached it.
    if (index != 0) {
        // The mark and the counts change together, which keeps FLinkedFieldsCount equal to the
        // number of marks. Since row 0 skips this block, any number of columns can be set to not
        // importing.
        FLinkedFields[index] = true;
        ++FLinkedFieldsCount;
        if (cYes == QLatin1String(cQumoFields[index].Mandatory))
            --FMandatoryFieldsNotYetLinkedCount;
    }
    return QString();
}

// Frees a target and puts the counts back as they were before LinkField.
void TCSVImportQumoFields::DeleteLink(const QString& fieldName)
{
    const int index = IndexByName(fieldName);
    // An unknown name (-1), row 0 and a target that isn't linked are passed over in silence.
    // Without the last test a second call would lower the count twice for one link.
    if (index <= 0 || !FLinkedFields[index])
        return;
    FLinkedFields[index] = false;
    --FLinkedFieldsCount;
    if (cYes == QLatin1String(cQumoFields[index].Mandatory))
        ++FMandatoryFieldsNotYetLinkedCount;
}

QString TCSVImportQumoFields::GetDoNotImport()
{
    return cDoNotImport;
}

// The one place that reads a row of the table for the getters below.
const TCSVImportQumoField& TCSVImportQumoFields::Field(int index)
{
    // Q_ASSERT does nothing in a release build, so the index must be within range on entry;
    // GetLinkedQumoFieldName, for example, tests it before it asks for a name.
    Q_ASSERT(index >= 0 && index < cCount);
    return cQumoFields[index];
}

QString TCSVImportQumoFields::GetDescription(int index)
{
    return QString::fromUtf8(Field(index).Description);
}

QString TCSVImportQumoFields::GetFieldName(int index)
{
    return QString::fromUtf8(Field(index).Name);
}

// Anything but "No" reads as mandatory here, while the counts look for "Yes"; the table must
// therefore hold exactly one of these two words.
QString TCSVImportQumoFields::GetMandatoryAsText(int index)
{
    return QLatin1String(Field(index).Mandatory) == QLatin1String("No") ? QStringLiteral("Nee")
                                                                          : QStringLiteral("Ja");
}

// Accepts any index: one outside the table is simply not linked. Row 0 answers false too, as
// LinkField never marks it.
bool TCSVImportQumoFields::GetIsLinked(int index) const
{
    return index >= 0 && index < cCount && FLinkedFields[index];
}

// --- TCSVImportCSVFields

TCSVImportCSVFields::TCSVImportCSVFields(int lineNumberToUseForExampleValues)
    : FLineNumberToUseForExampleValues(lineNumberToUseForExampleValues)
{
}

// Forgets the file, its columns and their links. FLineNumberToUseForExampleValues stays, because
// it comes from the constructor and holds for the next file as well.
void TCSVImportCSVFields::Reset()
{
    TCSVImportLeerlingenUitgebreid::Reset();
    FFieldNames.clear();
    FLinkedIndexes.clear();
    FExampleValues.clear();
    FFileName.clear();
    FSeparator = QChar(0);
    FCodePage = 0;
    FFieldsNotYetLinkedCount = 0;
}

// Reads the file in two passes, first the header and then the example line. Links made for an
// earlier file are lost, since LoadFields starts the link list again.
void TCSVImportCSVFields::ReadCSVFile(const QString& fileName, QChar separator, int codePage)
{
    // The three settings are stored first, because both load methods take them from the fields and
    // not as parameters.
    FFileName = fileName;
    FSeparator = separator;
    FCodePage = codePage;
    LoadFields();
    LoadExampleValues();
}

// Looks at the byte order mark alone: 65001 for the UTF-8 mark, a client error for a UTF-16 mark
// and 0 without a mark. 0 therefore says nothing about the contents, and UTF-8 text without a mark
// gives 0 as well.
int TCSVImportCSVFields::GetFileEncoding(const QString& fileName)
{
    // isFile is also false for a directory, which is thus reported as not found.
    if (!QFileInfo(fileName).isFile())
        Qumoutils::RaiseClientError(Message("Bestand '%1' niet gevonden", fileName));
    QFile file(fileName);
    OpenForReading(file);
    // Three bytes hold the longest mark looked for. A shorter file gives fewer bytes, and
    // startsWith then simply fails.
    const QByteArray head = file.read(3);
    if (head.startsWith("\xEF\xBB\xBF"))
        return 65001;
    QString encoding;
    if (head.startsWith("\xFF\xFE"))
        encoding = QStringLiteral("UTF-16LE");
    else if (head.startsWith("\xFE\xFF"))
        encoding = QStringLiteral("UTF-16BE");
    if (!encoding.isEmpty())
        Qumoutils::RaiseClientError(Message("Codering '%1' bestand wordt niet ondersteund", encoding));
    // ReadTextLines decodes each code page other than 65001, so also this 0, as Windows-1252.
    return 0;
}

// Cuts one line into its values. With ';' as separator, "a""b";c; gives three values: a"b, then c,
// then an empty one.
QStringList TCSVImportCSVFields::SplitLine(const QString& line, QChar separator)
{
    QStringList values;
    // An empty line has no values at all, whereas a line with just one separator has two empty
    // ones.
    if (line.isEmpty())
        return values;
    const int n = line.size();
    int i = 0;
    // Each round reads one value and leaves i on the separator behind it or at the end of the
    // line.
    while (true) {
        QString value;
        // A quote has a meaning only as the first character of a value; further on, as in a"b, it
        // is ordinary text.
        if (i < n && line.at(i) == QLatin1Char('"')) {
            ++i;
            // Within the quotes a separator is part of the value. When the closing quote is
            // missing, the value runs to the end of the line.
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    // Two quotes in a row stand for one quote and don't end the value, so both are
                    // stepped over. The test on i + 1 keeps the look ahead inside the line.
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        value.append(QLatin1Char('"'));
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value.append(line.at(i++));
            }
        }
        // Reads an unquoted value, and also whatever stands between a closing quote and the
        // separator: "ab"cd becomes abcd.
        while (i < n && line.at(i) != separator)
            value.append(line.at(i++));
        values.append(value);
        // The line ended with the value itself, without a separator behind it.
        if (i >= n)
            break;
        ++i; // the separator; one at the very end gives an empty last value
        // Without this the next round would still add an empty value, but from a start position
        // behind the text; here the loop ends directly.
        if (i == n) {
            values.append(QString());
            break;
        }
    }
    return values;
}

// Reads the lines up to and including lastLine, counted from 0; a negative lastLine reads them
// all. A file with fewer lines gives what it has, and an empty file gives an empty list.
QStringList TCSVImportCSVFields::ReadTextLines(const QString& fileName, int codePage, int lastLine)
{
    QFile file(fileName);
    OpenForReading(file);
    // Takes the whole file into memory, even when just the header is wanted.
    QByteArray bytes = file.readAll();
    // Left in place, the mark would become the first character of the header, and SplitLine would
    // no longer see a quote at the start of the first column name.
    if (codePage == 65001 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // A line ends at CR LF, LF or a lone CR, as text files are read.
    QStringList lines;
    qsizetype start = 0;
    // With lastLine 0 the loop runs while the list is empty, which gives one line; with lastLine 2
    // it gives three. The test on start means that a line end at the very end of the file adds no
    // empty line, while empty lines in between are kept.
    while ((lastLine < 0 || lines.size() <= lastLine) && start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        // Cutting the raw bytes is possible for both encodings: in UTF-8 the bytes of a multi-byte
        // character are all 80 hex or higher, so none can look like CR or LF.
        const QByteArray line = bytes.mid(start, end - start);
        lines.append(codePage == 65001 ? QString::fromUtf8(line) : Win1252::Decode(line));
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
        // For "h", CR LF, "a", CR LF the starts are 0, 3 and 6, and 6 is the size, so there are
        // two lines.
        if (end + 1 < bytes.size() && bytes.at(end) == '\r' && bytes.at(end + 1) == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// Takes the column names from the first line and gives each column an entry in FLinkedIndexes at
// the same position.
void TCSVImportCSVFields::LoadFields()
{
    // Calls the Reset of the base class on purpose: the one of this class would also wipe the file
    // name, separator and code page that ReadCSVFile has just stored.
    TCSVImportLeerlingenUitgebreid::Reset();
    FLinkedIndexes.clear();
    const QStringList lines = ReadTextLines(FFileName, FCodePage, 0);
    // Without a first line there are no columns, and each later link answers that the field was
    // not found.
    FFieldNames = lines.isEmpty() ? QStringList() : SplitLine(lines.first(), FSeparator);
    for (int i = 0; i < FFieldNames.size(); ++i) {
        // -1 means not linked, 0 means not to be imported and a higher number is the row of the
        // target.
        FLinkedIndexes.append(-1);
        AddNormalizedName(FFieldNames.at(i), i);
    }
    // Each column starts without a choice, so the count begins at the number of columns.
    FFieldsNotYetLinkedCount = FFieldNames.size();
}

// Fills the sample values shown beside the columns from one line, where 0 is the header and 1 the
// line after it.
void TCSVImportCSVFields::LoadExampleValues()
{
    // The lower bound matters: ReadTextLines takes a negative number as a request for the whole
    // file, and the last line would become the example.
    const QStringList lines = ReadTextLines(FFileName, FCodePage, qMax(0, FLineNumberToUseForExampleValues));
    // The last line read is the wanted one, or the final line of the file when that is shorter.
    // Its number of values may differ from the number of columns.
    FExampleValues = lines.isEmpty() ? QStringList() : SplitLine(lines.last(), FSeparator);
}

// Writes the target into the column, replacing a former one. The index isn't tested here and must
// be 0 or higher, as -1 stands for no link; TCSVImportLinkFields::LinkFields tests the range
// beforehand.
QString TCSVImportCSVFields::LinkField(const QString& csvFieldName, int qumoIndex)
{
    const int column = IndexByName(csvFieldName);
    if (column < 0)
        return Message(cNotFound, csvFieldName);
    // A column that moves from one target to another stays counted once.
    if (FLinkedIndexes.at(column) < 0)
        --FFieldsNotYetLinkedCount;
    // Row 0 is stored like any target, so a column that is not to be imported also leaves the
    // count of columns still waiting for a choice.
    FLinkedIndexes[column] = qumoIndex;
    return QString();
}

// Takes the choice away again, also the choice not to import, and the column counts as waiting
// once more.
void TCSVImportCSVFields::DeleteLink(const QString& csvFieldName)
{
    const int column = IndexByName(csvFieldName);
    // A column without a link is left alone, since the count already includes it.
    if (column < 0 || FLinkedIndexes.at(column) < 0)
        return;
    FLinkedIndexes[column] = -1;
    ++FFieldsNotYetLinkedCount;
}

QString TCSVImportCSVFields::GetStillToBeLinked()
{
    return cStillToBeLinked;
}

// value() answers an empty text for an index outside the list, so no test is needed.
QString TCSVImportCSVFields::GetFieldName(int index) const
{
    return FFieldNames.value(index);
}

// Also empty when the example line has fewer values than the header has columns.
QString TCSVImportCSVFields::GetExampleValue(int index) const
{
    return FExampleValues.value(index);
}

// Gives -1 for an unlinked column and for an index outside the columns alike; a caller can't tell
// these apart.
int TCSVImportCSVFields::GetLinkedQumoIndex(int index) const
{
    const int linked = FLinkedIndexes.value(index, -1);
    return linked < 0 ? -1 : linked;
}

// Answers a text in all cases. The upper bound guards the table, because the link itself may have
// been stored without a range test.
QString TCSVImportCSVFields::GetLinkedQumoFieldName(int index) const
{
    const int linked = GetLinkedQumoIndex(index);
    return linked < 0 || linked >= TCSVImportQumoFields::cCount ? cStillToBeLinked
                                                                : TCSVImportQumoFields::GetFieldName(linked);
}

// Follows the same rules as GetLinkedQumoFieldName, but with the description of the target.
QString TCSVImportCSVFields::GetLinkedQumoFieldDescription(int index) const
{
    const int linked = GetLinkedQumoIndex(index);
    return linked < 0 || linked >= TCSVImportQumoFields::cCount ? cStillToBeLinked
                                                                : TCSVImportQumoFields::GetDescription(linked);
}

// True only for a column that goes to a real target. One set to not importing answers false here,
// although FFieldsNotYetLinkedCount no longer includes it, so that count and this answer measure
// different things.
bool TCSVImportCSVFields::GetIsLinked(int index) const
{
    const QString name = GetLinkedQumoFieldName(index);
    return name != cStillToBeLinked && name != cDoNotImport;
}

// --- TCSVImportLinkFields

TCSVImportLinkFields::TCSVImportLinkFields(TCSVImportQumoFields* qumoFields, TCSVImportCSVFields* csvFields,
                                           TQumoClientDataSet* configDetails)
    : FQumoFields(qumoFields)
    , FCSVFields(csvFields)
    , FCSVImportConfigDetails(configDetails)
{
}

// The present target of a column, which becomes the former link in the undo list. -1 covers both
// an unlinked and an unknown column.
int TCSVImportLinkFields::PresentLink(const QString& csvFieldName) const
{
    const int column = FCSVFields->IndexByName(csvFieldName);
    return column < 0 ? -1 : FCSVFields->GetLinkedQumoIndex(column);
}

// Links a column to a target on both sides, or on neither: answers an empty text when it worked,
// else the message of the side that refused.
QString TCSVImportLinkFields::LinkFields(const QString& csvFieldName, int qumoFieldIndex)
{
    // Has to precede GetFieldName, which requires an index within the table. The message names the
    // number, as there is no field name to show.
    if (qumoFieldIndex < 0 || qumoFieldIndex >= TCSVImportQumoFields::cCount)
        return Message(cNotFound, QString::number(qumoFieldIndex));
    // Read before the column is linked, since linking overwrites it.
    const int previous = PresentLink(csvFieldName);
    const QString qumoName = TCSVImportQumoFields::GetFieldName(qumoFieldIndex);
    // The target goes first because it can refuse for being taken; at that point the column is
    // still untouched and nothing needs undoing.
    QString error = FQumoFields->LinkField(qumoName);
    if (!error.isEmpty())
        return error;
    error = FCSVFields->LinkField(csvFieldName, qumoFieldIndex);
    if (!error.isEmpty()) {
        // The column is unknown, so the mark just set on the target is taken off again. For row 0
        // this does nothing, as no mark was set.
        FQumoFields->DeleteLink(qumoName);
        return error;
    }
    // Added only after both sides accepted, so a refused link leaves no step to undo.
    FUndoList.append({csvFieldName, previous});
    return QString();
}

// Removes a link on both sides and keeps it for undoing. The index must be the target the column
// is linked to, because the two aren't compared here.
void TCSVImportLinkFields::DeleteLink(const QString& csvFieldName, int qumoFieldIndex)
{
    // Must come before the removal: afterwards PresentLink would answer -1 and the undo could not
    // bring the link back.
    FUndoList.append({csvFieldName, PresentLink(csvFieldName)});
    // An index outside the table skips the target side; the column is still cleared.
    if (qumoFieldIndex >= 0 && qumoFieldIndex < TCSVImportQumoFields::cCount)
        FQumoFields->DeleteLink(TCSVImportQumoFields::GetFieldName(qumoFieldIndex));
    FCSVFields->DeleteLink(csvFieldName);
}

// Takes back the last recorded step. Answers 1 when a link was restored, 0 when one was removed
// and -1 when nothing could be done. Linking "Naam" to 2 records ("Naam", -1), so undoing it
// removes the link and answers 0; deleting that link records ("Naam", 2), so undoing it links
// again and answers 1.
int TCSVImportLinkFields::UndoMostRecentLink(int& qumoFieldIndex, QString& csvFieldName)
{
    // Both output parameters keep the caller's values here; past this point they are filled, also
    // when the answer is -1.
    if (FUndoList.isEmpty())
        return -1;
    // The entry leaves the list whatever follows. The steps below call the two sides directly and
    // not LinkFields or DeleteLink of this class, which would record the undo as a new step.
    const QPair<QString, int> entry = FUndoList.takeLast();
    csvFieldName = entry.first;
    qumoFieldIndex = entry.second;
    // The column had no link before the step, so undoing means removing the one it has now.
    if (qumoFieldIndex < 0) {
        const int column = FCSVFields->IndexByName(csvFieldName);
        // The target is found through the column's link, so it has to be freed before that link is
        // cleared. If the column has no link, the name is cStillToBeLinked, which no target
        // carries, and DeleteLink ignores it.
        if (column >= 0)
            FQumoFields->DeleteLink(FCSVFields->GetLinkedQumoFieldName(column));
        FCSVFields->DeleteLink(csvFieldName);
        return 0;
    }
    // Keeps GetFieldName within the table, as in LinkFields.
    if (qumoFieldIndex >= TCSVImportQumoFields::cCount)
        return -1;
    const QString qumoName = TCSVImportQumoFields::GetFieldName(qumoFieldIndex);
    if (!FQumoFields->LinkField(qumoName).isEmpty())
        return -1;
    // When the column name is no longer found, the target is freed again, so that no target stays
    // marked without a column.
    if (!FCSVFields->LinkField(csvFieldName, qumoFieldIndex).isEmpty()) {
        FQumoFields->DeleteLink(qumoName);
        return -1;
    }
    return 1;
}

// Replaces the stored links of one configuration by the present ones. Each row holds the
// configuration's id, the normalised column name and the row number of the target.
void TCSVImportLinkFields::SaveConfiguration(qint64 csvId)
{
    TQumoClientDataSet& details = *FCSVImportConfigDetails;
    TDataSetCloser closer(details);
    // A provider that the caller has set is kept; the default fills in when there is none.
    if (details.ProvName().isEmpty())
        details.SetProvName(QString::fromLatin1(cDetailsProvider));
    details.SetIDField(QStringLiteral("CSD_ID"));
    details.SetChangedByField(QStringLiteral("CSD_VERANDERDDOOR"));
    details.SetChangedOnField(QStringLiteral("CSD_VERANDERDOP"));
    // Opens the rows of this configuration only, which matters because the loop below deletes
    // whatever the dataset holds. A failure here comes before AutoCommit is touched, so there is
    // nothing to restore.
    details.RefreshParam(QStringLiteral("CSV_ID"), csvId);
    // The old links go and the new ones come in one apply: a refused row
    // leaves the configuration as it was.
    const bool autoCommit = details.AutoCommit();
    details.SetAutoCommit(false);
    try {
        details.First();
        // Each deletion shortens the set, so the loop tests for empty instead of stepping with
        // Next, which would skip rows.
        while (!details.IsEmpty())
            details.Delete();
        for (int i = 0; i < FCSVFields->NormalizedFieldCount(); ++i) {
            // Goes from the position in the name list to the column, and from there to its target.
            const int linked = FCSVFields->GetLinkedQumoIndex(FCSVFields->NormalizedFieldColumn(i));
            // Skips unlinked columns (-1) and those set to not importing (0). Neither leaves a
            // row, so the stored configuration makes no difference between them.
            if (linked <= 0)
                continue;
            details.Append();
            details.FieldByName(QStringLiteral("CSD_CSVIMPORTCONFIGURATIE_FK"))->SetAsLargeInt(csvId);
            // Stored normalised, so that "Voor-naam" and "VOORNAAM" give the same row, and a later
            // lookup with IndexByName accepts the stored text unchanged.
            details.FieldByName(QStringLiteral("CSD_CSVFIELDNAME"))->SetAsString(FCSVFields->NormalizedFieldNameAt(i));
            details.FieldByName(QStringLiteral("CSD_QUMOFIELDINDEX"))->SetAsInteger(linked);
            details.Post();
        }
        // Deletions and additions have only been collected so far and are sent together here.
        details.ApplyUpdates(0);
    } catch (...) {
        // Drops the collected changes, so that they can't go along with a later apply on the same
        // dataset.
        details.CancelUpdates();
        details.SetAutoCommit(autoCommit);
        // Passed on after the clean-up, so the caller learns that the configuration was not saved.
        throw;
    }
    // The dataset was handed in from outside and outlives this call, so it gets its own setting
    // back on this path as well as on the failing one.
    details.SetAutoCommit(autoCommit);
}
