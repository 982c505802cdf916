/*
 * Keeps one fixed table of job descriptions and hands it to Qumoutils as a list of strings while
 * the library is loading. The number of a job is nowhere stored as data: it follows from the place
 * of its text in the table, and the numbers behind the texts are only comments. Control starts at
 * the constant object at the end of the unnamed namespace, whose constructor calls
 * RegisterJobDescriptions, which copies the table in order and passes it on with the starting
 * number 1. Numbers that are out of use, such as 122 and 382, keep a filler text so that the ones
 * after them do not move.
 */
#include "types/Admjobtypes.h"

#include "comn/Qumoutils.h"

#include <QString>
#include <QStringList>

namespace {

// Job n has the n-th text. The texts are the ones the server and the job
// logs have always shown, spelling and blanks included ("  " in 281).
constexpr std::array<QStringView, Admjobtypes::JobDescriptionCount> JobDescriptions{
    u"Uitschrijven in groep", // 1
    u"Leerling in klas plaatsen", // 2
    u"Klasnummer toekennen", // 3
    u"Stamboeknummer toekennen", // 4
    u"Leerlingen overdracht schooljaar", // 5
    u"Klas overdracht schooljaar", // 6
    u"Aanmaak Loopbaan", // 7
    u"Alle broer zussen opzoeken", // 8
    u"Stamboek genereren", // 9
    u"Klassikaal wijzigen gegevens", // 10
    u"Kalender kopieren", // 11
    u"Aanwezigheidsregister aanmaken", // 12
    u"Klasgroep selectielijst aanmaken", // 13
    u"Klas selectielijst aanmaken", // 14
    u"Zending melding problematische afwezigheden aanmaken", // 15
    u"Zerozu zending voorbereiden", // 16
    u"Verwerken ingave afwezigheden", // 17
    u"Lijst aanmaken leerlingen met afwezigheden", // 18
    u"Opzoeken van OpvolgingCodes", // 19
    u"Aanmaken van selectielijst administratieve groep", // 20
    u"Aanmaken van selectielijst studiegebied", // 21
    u"Leerlingen inschrijven in groep", // 22
    u"Overdracht leerling tussen instellingen", // 23
    u"Attesten toekennen in groep", // 24
    u"Afdrukken PV's in groep", // 25
    u"Zending telling basisonderwijs aanmaken", // 26
    u"Zending telling secundair onderwijs aanmaken", // 27
    u"Zending telling studiebewijzen aanmaken", // 28
    u"Zending melding late inschrijving vroege uitschrijving aanmaken", // 29
    u"Vervanging opdrachten personeelslid", // 30
    u"Aanmaken RL 1", // 31
    u"Aanmaken RL 2", // 32
    u"Aanmaken RL 4", // 33
    u"Aanmaken RL 5", // 34
    u"Aanmaken RL 6", // 35
    u"Aanmaken RL 7", // 36
    u"Aanmaken RL 8", // 37
    u"Aanmaken RL 9", // 38
    u"Aanmaken RL 10", // 39
    u"Aanmaken RL 11", // 40
    u"Groepsgewijze aanmaak DO staking", // 41
    u"Groepsgewijze aanmaak RL 10", // 42
    u"Aanmaken Pers 1", // 43
    u"Aanmaken Pers 2", // 44
    u"Aanmaken Pers 3", // 45
    u"Aanmaken Pers 4", // 46
    u"Aanmaken Pers 5", // 47
    u"Aanmaken Pers 6", // 48
    u"Aanmaken Pers 7", // 49
    u"Aanmaken Pers 8", // 50
    u"Aanmaken Pers 9", // 51
    u"Aanmaken Pers 10", // 52
    u"Aanmaken Pers 11", // 53
    u"Aanmaken Pers 12", // 54
    u"Aanmaken Pers 13", // 55
    u"Aanmaken Pers 14", // 56
    u"Aanmaken Pers 15", // 57
    u"Aanmaken Pers 16", // 58
    u"Aanmaken Pers 17", // 59
    u"Aanmaken Pers 18", // 60
    u"Aanmaken Pers 19", // 61
    u"Aanmaken Pers 16bis", // 62
    u"Aanmaken Pers 19bis", // 63
    u"Zoeken naar mogelijk aan te maken RLs", // 64
    u"Ingave afwezigheden in groep", // 65
    u"Zending met RL aanmaken", // 66
    u"Schrappen Zerozu zending", // 67
    u"Zerozu RL Terugzending", // 68
    u"Upload zending?", // 69
    u"Import RL", // 70
    u"Conversie RL naar opdracht", // 71
    u"Conversie RL naar dienstonderbreking", // 72
    u"Aanmaken RVA document C4", // 73
    u"Aanmaken RVA document C131A", // 74
    u"Aanmaken RVA document C131B", // 75
    u"Aanmaken RVA document C61", // 76
    u"Aanmaken RVA document C61SV", // 77
    u"Aanmaken Overeenkomst", // 78
    u"Aanmaken DienstAttest", // 79
    u"Opmaken registratiefiche", // 80
    u"Aanmaken Pers 16 tris", // 81
    u"Aanmaken AL3", // 82
    u"Dienstonderbreking verlengen", // 83
    u"Voorbereiden afdruk steekkaart", // 84
    u"Controle stamboeknummers", // 85
    u"Controle telling studiebewijzen", // 86
    u"Vaktitularis instellen", // 87
    u"Ingave punten", // 88
    u"Punten verzamelen", // 89
    u"Copie model", // 90
    u"Afdrukken rapporten", // 91
    u"Aanmaken puntenlijst", // 92
    u"Zending telling onderwijs sociale promotie aanmaken", // 93
    u"Aanmaken vakkenmodel", // 94
    u"Zending modulair telling secundair onderwijs aanmaken", // 95
    u"Zending modulair telling studiebewijzen aanmaken", // 96
    u"Zending modulair melding late inschrijving vroege uitschrijving aanmaken", // 97
    u"Zending voor de Huizen van het Nederlands", // 98
    u"Berekenen ancienniteit", // 99
    u"Verzamellijst ancienniteit maken", // 100
    u"Toekennen certificaten", // 101
    u"Toekennen modulaire getuigschriften", // 102
    u"Algemeen personeelsdocument aanmaken", // 103
    u"Ingegeven punten tellen", // 104
    u"Document uitgestelde bezoldiging aanmaken", // 105
    u"Overeenkomst dienstonderbreking aanmaken", // 106
    u"Aantal ingeschreven leerlingen op tellingsdatum", // 107
    u"Aanmaken document bezoldiging", // 108
    u"Aanmaken aangifte arbeidsongeval (oude layout)", // 109
    u"Lijst aanmaken huidige leerlingen", // 110
    u"C attest toekennen", // 111
    u"Aanmaken leseenheden in groep", // 112
    u"Aanmaak lesactiviteit voor lesgroep", // 113
    u"Memo invullen per klas", // 114
    u"GOK telling aanmaken", // 115
    u"Internaat telling aanmaken", // 116
    u"Aanduiden gezinsoudste", // 117
    u"Aanmaken instelling selectielijst", // 118
    u"Omzetten afwezigheidscodes", // 119
    u"Aanmaken RL 2 voor meerdere instellingen", // 120
    u"Vakken van vakkenpakket opvullen uit vakkengroep", // 121
    u"122 : niet meer in gebruik, mag herbruikt worden", // 122
    u"Afkappen opdrachten door RL4", // 123
    u"Omzetten van RL8 naar Cumul", // 124
    u"Logboek onderhoud", // 125
    u"Ingeven van resultaten werfexamens", // 126
    u"Import schoollisting", // 127
    u"Berekening uren voor TAC", // 128
    u"Verzamelen afwezigheidscodes per maand", // 129
    u"M@trix verzending klaarmaken", // 130
    u"OSP Klas overdracht schooljaar", // 131
    u"M@trix annulatie/weigering", // 132
    u"Zending gegevens GON-leerlingen", // 133
    u"Zending jaarlijkse inlichtingen", // 134
    u"M@trix Uitstap/Annulatie", // 135
    u"OSP Klas herverdelen", // 136
    u"Zending Jaarlijkse Middelen", // 137
    u"Lesverdeling aanpassingen", // 138
    u"Uurverdeling aanpassingen", // 139
    u"Omzetting prikkingen naar afwezigheden", // 140
    u"Klasmemo samenstellen uit lesverdeling", // 141
    u"M@trix lesgegevens samenstellen uit lesverdeling", // 142
    u"Lesverdeling omzetten in lessenrooster", // 143
    u"BuSO formulieren", // 144
    u"OSP Getuigschriften in groep", // 145
    u"Onderhoud reservaties", // 146
    u"Kalender in groep", // 147
    u"Vergoeding uit kalender", // 148
    u"Zending stages", // 149
    u"Vergoeding toekennen in groep", // 150
    u"OSP Stamboeknummer Toekennen", // 151
    u"Verwerken wachtlijst inschrijving", // 152
    u"M@trix ingave Afwezigheden in groep", // 153
    u"Samenstellen OSP Attest", // 154
    u"M@trix zoeken cursist", // 155
    u"Copieren evaluatie", // 156
    u"Personeel evaluatie", // 157
    u"Ingave attitudes", // 158
    u"Factuur OSP Inschrijving aanmaken", // 159
    u"Verdelen leerlingen virtuele instelling", // 160
    u"Afwezigheden converteren naar tellingsgegevens", // 161
    u"Telling aanwezigheden", // 162
    u"Afdruk attitudes voor leerlingen", // 163
    u"Aanmaken CVO zending, cursussen", // 164
    u"Aanmaken CVO zending, cursisten", // 165
    u"Vergoeding onkosten", // 166
    u"OSP Lesmomenten uit recept", // 167
    u"OSP Lesmomenten uit lesverdeling", // 168
    u"OSP Verwerken afwezigheden", // 169
    u"OSP Verwerken Lesmomenten", // 170
    u"Copieren partnergegevens", // 171
    u"Voorbereiding eedaflegging", // 172
    u"Eretekens", // 173
    u"Pensioencomplement aanpassen", // 174
    u"Pensioensimulatie aanmaken", // 175
    u"Toekennen vaktitularis in rapporten", // 176
    u"Aanmaken OSP document 3B", // 177
    u"Aanmaken OSP document 2", // 178
    u"Leerling selectielijst aanmaken", // 179
    u"Mijn leerlingen aanpassen", // 180
    u"Zending als verzonden markeren", // 181
    u"Onderhoud tellingen", // 182
    u"Onderhoud M@trix", // 183
    u"Copieren of overplaatsen van groepen leerlingen", // 184
    u"Ingave van toetsresultaten", // 185
    u"Ingave van toetsvakresultaten", // 186
    u"Afdrukken van toetsenrapporten", // 187
    u"Check leergebieden ivm ingegeven punten...", // 188
    u"Ingeven rapportcommentaar voor een klas/periode", // 189
    u"Nakijken van voorvereisten voor een cursist", // 190
    u"Nakijken van maximum factuur", // 191
    u"Lesmomenten hernummeren", // 192
    u"Verschil tussen lesverdelingen", // 193
    u"Ingave attitudes leerlingen", // 194
    u"Zetten evaluatoren personeelsleden", // 195
    u"Zerozu zending Onderwijs aan huis", // 196
    u"Zerozu zending aanwezigheden kleuters", // 197
    u"Nagaan vereiste aantal lesmomenten", // 198
    u"Bewaren detaillijnen documenten", // 199
    u"Voorbereiding afdruk documenten", // 200
    u"Toewijzing artikelen aan doelgroep", // 201
    u"Selectie groepen en identificaties", // 202
    u"Voorbereiding facturen", // 203
    u"Toewijzing personeelsleden aan groepen", // 204
    u"Gegroepeerde aanmaak documenten", // 205
    u"Voorbereiding domiciliëringen", // 206
    u"Opvraging facturen en betalingen", // 207
    u"Voorbereiding afdruk artikeltotalen per rekening", // 208
    u"Voorbereiding afdruk artikeltotalen per klas", // 209
    u"Toewijzing klasgroepen aan doelgroepen", // 210
    u"Leveringen per identificatie", // 211
    u"Openstaande per identificatie", // 212
    u"Export facturen", // 213
    u"Berekening boekhoudkundige totalen", // 214
    u"Openstaande per klas", // 215
    u"Opbouw betaalplan", // 216
    u"Ophalen selectie van artikelen", // 217
    u"Horizontale ingave leveringen", // 218
    u"Aanmaak leveringen via kaartlezer", // 219
    u"Openstaande per detailboek", // 220
    u"Aantallen per activiteit", // 221
    u"Vergrendeling detailboeken", // 222
    u"Fiscaal attest opvang", // 223
    u"Voorbereiding betalingsopdracht", // 224
    u"Leegmaken detailboek", // 225
    u"Import Isos", // 226
    u"Domiciliëringsnummer per identificatie", // 227
    u"DKO leerling vakken", // 228
    u"DKO leerling selectie en export", // 229
    u"DKO ingave punten per vak/leerkracht", // 230
    u"DKO overdracht klassen", // 231
    u"Aanmaak RL 13", // 232
    u"Copieren personeeltest", // 233
    u"DKO opleidingscheques", // 234
    u"DKO kopiëren criteria", // 235
    u"DKO studiebewijzen in groep", // 236
    u"Aanmaken toetsoverzicht", // 237
    u"DKO verandering attest reductie", // 238
    u"M@trix lestijden uit lesmomenten berekenen", // 239
    u"OSP klasmemo Uit LesMoment", // 240
    u"OSP Klas herinschrijven", // 241
    u"OSP vervroegd uitschrijven", // 242
    u"OSP klaswissel", // 243
    u"DKO Statistieken", // 244
    u"Buitenlandse gemeente toevoegen", // 245
    u"DKO Zerozu telling", // 246
    u"DKO Verschuldigde Bedragen", // 247
    u"Afzetten M@trix vinkje voor doorgestuurde klassen", // 248
    u"Afdruk lege studiebewijzen DKO", // 249
    u"Update DKO Vakkengroepen", // 250
    u"Aanmaken aangifte arbeidsongeval", // 251
    u"DKO Uitschrijving", // 252
    u"Berekenen aanwezigheden kleuter", // 253
    u"Ingave datums voor rapportperiodes", // 254
    u"Nakijken GSM nummers", // 255
    u"Toevoegen clausulering details", // 256
    u"Zending voltijds engagement", // 257
    u"Personeel evaluatie", // 258
    u"Verzamelen aantal afwezigheden voor voltijds engagement", // 259
    u"DKO proces-verbaal", // 260
    u"OverlevingsPensioensimulatie aanmaken", // 261
    u"Arbeidsongeval: Preventie", // 262
    u"Aanmaken RL 14", // 263
    u"Omvormen BBAN naar IBAN banknummer", // 264
    u"Functiebeschrijving omzetten naar vragenlijst", // 265
    u"Kopieer Attest Pad", // 266
    u"DKO aanwezigheidslijsten", // 267
    u"DKO Controle financierbaarheid", // 268
    u"Copieren van ingerichte leerdomeinen vanuit een leerjaar", // 269
    u"Openstaande facturen", // 270
    u"DKO Melding urenpakket", // 271
    u"DKO uurrooster document", // 272
    u"DKO lesmomenten per leraar", // 273
    u"Simulatie wachtgeld TBS", // 274
    u"Copieren van een functiedefinitie, incl. details en competenties", // 275
    u"Copieren gepersonaliseerde functiebeschrijving van een personeelslid", // 276
    u"CVO Lesverdeling bewerken", // 277
    u"CVO Klaseenheden Doc 3B info uit lesmomenten", // 278
    u"DKO telling SEMU", // 279
    u"DKO herberekenen score vak leerling", // 280
    u"Vakkenpakket Overdracht  schooljaar", // 281
    u"LLOpvolg Beheer van interventies en begeleidingen", // 282
    u"DKO berekening omkadering: uren-leraar", // 283
    u"Copieren DKO evaluatiemodellen", // 284
    u"Copieren van criteria van 1 onderdeel naar een ander", // 285
    u"Toekennen evaluatiefiches leerlingen", // 286
    u"Beleidsinformatie personeel", // 287
    u"DKO Evaluatiefiche toekennen per ingericht vak", // 288
    u"DKO punten van evaluatiefiches overbrengen naar loopbaan", // 289
    u"DKO Evaluatiefiche seclectie fiches toekennen", // 290
    u"DKO Evaluatiefiche herberekenen punten", // 291
    u"DKO Evaluatie afdruk rapporten", // 292
    u"Ingave rapportpunten via web", // 293
    u"Interventie ingeven in groep", // 294
    u"Zending studiebewijzen", // 295
    u"Website synchronisatie", // 296
    u"CVO klassikaal wijzigen", // 297
    u"DKO klaswissel", // 298
    u"Remap leerling", // 299
    u"Mijn groepen toekennen", // 300
    u"Berekening ancienniteit binnen partitie", // 301
    u"Create staking pers 3", // 302
    u"DKO afdruk evaluatiefiches leerkracht", // 303
    u"DKO overdracht evaluatiemodellen", // 304
    u"Onderhoud adressen", // 305
    u"Evaluatiefiche aanmaken vanuit cursus", // 306
    u"Leerling modules", // 307
    u"Deliberatie modulair", // 308
    u"Afdruk leveringen per rekeningperiode", // 309
    u"Aanwezigheden omzetting naar afwezigheden", // 310
    u"Discimus synchronisatie nakijken", // 311
    u"Stamboeknummers toekennen", // 312
    u"VWO Lesmomenten uit recept", // 313
    u"VWO Lesmomenten uit lesverdeling", // 314
    u"VWO Verwerken afwezigheden", // 315
    u"VWO Verwerken Lesmomenten", // 316
    u"VWO Nakijken van voorvereisten voor een cursist", // 317
    u"VWO Nakijken van maximum factuur", // 318
    u"VWO Lesmomenten hernummeren", // 319
    u"VWO Nagaan vereiste aantal lesmomenten", // 320
    u"VWO vervroegd uitschrijven", // 321
    u"VWO klaswissel", // 322
    u"VWO klassikaal wijzigen", // 323
    u"VWO Lesverdeling bewerken", // 324
    u"VWO Klaseenheden Doc 3B info uit lesmomenten", // 325
    u"VWO Kopieer Attest Pad", // 326
    u"VWO Klas herinschrijven", // 327
    u"VWO klasmemo uit LesMoment", // 328
    u"VWO Aanmaken document 2", // 329
    u"VWO Aanmaken document 3B", // 330
    u"VWO Aanmaken zending cursisten", // 331
    u"VWO Samenstellen VWO Attest", // 332
    u"VWO Verwerken wachtlijst inschrijving", // 333
    u"VWO Getuigschriften in groep", // 334
    u"VWO Klas herverdelen", // 335
    u"VWO Klas overdracht schooljaar", // 336
    u"VWO Klasmemo samenstellen uit lesverdeling", // 337
    u"VWO Factuur VWO Inschrijving aanmaken", // 338
    u"VWO Stamboeknummer Toekennen", // 339
    u"Discimus rijksregisternummer en/of bisnummer leerling ophalen", // 340
    u"Kopieren schoolvakanties", // 341
    u"Discimus bevraging aanmaken", // 342
    u"Dubbele inschrijvingen tonen", // 343
    u"Discimus aanroep opnieuw in wachtrij zetten", // 344
    u"Discimus dump school aanroep verwerken", // 345
    u"Webservicecall opnieuw versturen", // 346
    u"VWO inschrijfwizard", // 347
    u"Omzetten OSP naar VWO klas", // 348
    u"Discimus aanwezigheid communicaties", // 349
    u"VWO Klas kopieren", // 350
    u"VWO kopiëren van lokaal en lesplaats naar lessen", // 351
    u"VWO Berekenen van de lesdagen van een ingerichte modulevariant", // 352
    u"Ingave aanwezigheden niet leerplichtige kleuters", // 353
    u"VWO structuur synchronisatie met Davinci", // 354
    u"VWO synchronisatie met Davinci", // 355
    u"VWO Afdruk Resultaten", // 356
    u"Onderhoud gebruikers website ouders", // 357
    u"Opvolging VKA", // 358
    u"Inschrijvingsregister", // 359
    u"Inschrijvingsregister voor leerling", // 360
    u"Office 365 synchronisatie", // 361
    u"Raadpleeg leerling kenmerken", // 362
    u"Beleidsinformatie personeel SES parameters", // 363
    u"VWO Aflassing ingerichte modulevariant", // 364
    u"Annuleren leerling gegevens in Discimus", // 365
    u"VWO opleidingscheques", // 366
    u"Verwijder leerling uit Discimus", // 367
    u"VWO Bereken Lestijdenafstandsonderwijs uit Lesmomenten", // 368
    u"VWO Uitschrijving teniet doen", // 369
    u"Inschrijvingsregister einde periode", // 370
    u"Afdruk motivering niet-gerealiseerd", // 371
    u"Bijwerken inschrijvingsregisters", // 372
    u"VWO aantal leerlingen ingerichte modulevariant tellen", // 373
    u"Import afwezigheden vanuit Discimus dump", // 374
    u"Niet leerplichtige kleuters afwezig zetten", // 375
    u"Ingave aanwezigheden NLP kleuters per week", // 376
    u"VWO synchronisatie foutieve deletes met Davinci", // 377
    u"LLO interventies/begeleidingen in groep aanmaken", // 378
    u"LLO beheer interventies/begeleidingen per leerling", // 379
    u"Raadpleeg toelatingsvoorwaarden lager onderwijs", // 380
    u"Status Personalia website ouders initialiseren", // 381
    u"Niet meer in gebruikt", // 382
    u"Bedrijfsregelchecks davinci in inschrijfwizard", // 383
    u"VWO Opvolging referenties tallix", // 384
    u"VWO Opleidingscheques: vlag verwerkt opzetten in groep", // 385
    u"VWO Modules Structuurschema", // 386
    u"Taken uitvoeren na import taxonomie", // 387
    u"Synchroniseren agendas", // 388
    u"Rechtstreeks webservicecalls versturen naar KBI", // 389
    u"Conversie Tel, Gsm en Fax-nummer", // 390
    u"VWO Modules opleiding cursist ophalen", // 391
    u"Rechtstreeks webservicecalls versturen naar davinci", // 392
    u"Rechtstreeks annulatie webservicecalls versturen naar davinci", // 393
    u"Raadpleeg vrijstelling inschrijfgeld davinci", // 394
    u"Raadpleeg LED davinci", // 395
    u"Niet volledig vervangen DOs", // 396
    u"Inspectie overzicht individueel", // 397
    u"Inspectie overzicht collectief", // 398
    u"Synchroniseren leerlingen met puntenboek", // 399
    u"Raadpleeg document KBI", // 400
    u"Annulatie object KBI", // 401
    u"Inlezen leveringen vanuit CSV bestand", // 402
    u"Lesverdeling vervanging taken", // 403
    u"KBI synchronisatie", // 404
    u"VWO Overdracht instellingen", // 405
    u"Import taxonomie vanaf Qumo website", // 406
    u"VWO Actie klas", // 407
    u"Rechtstreeks webservicecalls versturen naar Discimus", // 408
    u"Rechtstreeks raadpleeg webservicecalls versturen naar Discimus", // 409
    u"DKO niet-klassikale lessen van leerkracht veranderen", // 410
    u"Staking in groep aanmaken", // 411
    u"Synchronisatie foutieve deletes met Discimus", // 412
    u"Studiebewijzen versturen naar Discimus", // 413
    u"VWO pre verificatie", // 414
    u"Raadpleeg uniek persoon Davinci", // 415
    u"DKO Lesverplaatsing", // 416
    u"Base class MS Graph request", // 417
    u"MS Grap directory request", // 418
    u"MS Graph user request", // 419
    u"MS Graph group request", // 420
    u"DKO Wissel administratieve groep", // 421
    u"VWO Cursist selectie en export", // 422
    u"Beheer Office 365 standaard groepen", // 423
    u"Office 365 leerling gebruikersbeheer in groep", // 424
    u"Sync queue actions to Office 365 calls", // 425
    u"Overzicht Office 365 logboek", // 426
    u"Verwijder HVN Inschrijving", // 427
    u"Office 365 synchronisatie groepsleden schedulen", // 428
    u"Omzetting van queuelog naar queueaction", // 429
    u"QueueActions voor Diddit verwerken", // 430
    u"Office 365 Beheer groepen per instelling", // 431
    u"Overzicht toetsresultaten per studiegebied", // 432
    u"MS Graph contact request", // 433
    u"Office 365 powershell synchronisatie", // 434
    u"Diddit call uitvoeren", // 435
    u"VWO Van/tot datum klas/ing. modulevariant opschuiven", // 436
    u"Punten verzamelen door scheduler", // 437
    u"Opkuisen puntenboek databank", // 438
    u"Schedule raadpleeg KBI dossier", // 439
    u"Omzetting queue-actions naar agenda-actions", // 440
    u"Uitvoeren van agenda actions", // 441
    u"Aanmaken aanvraag zorgkrediet", // 442
    u"Import office 365 users", // 443
    u"Aanmaken RL 16", // 444
    u"VWO Mislukte participaties opnieuw versturen", // 445
    u"Verwijderen leerling uit discimus via live calls", // 446
    u"Invoegen schoolloopbanen uit Discimus", // 447
    u"Toekennen vakleerkrachten in Mijn Groepen vanuit lesverdeling", // 448
    u"Invoegen studiebewijzen uit Discimus", // 449
    u"DKO ingericht studieaanbod kopiëren", // 450
    u"Import salarisoverzicht", // 451
    u"SchoolOnline import", // 452
    u"DKO overzicht leerlingen per capaciteit", // 453
    u"Import afwezigheden vanuit SchoolOnline", // 454
    u"WebZerozu Zendingen", // 455
    u"Raadpleeg WebZerozu zendingen scheduler", // 456
    u"Invullen vervangen dienstonderbrekingen en opdrachten", // 457
    u"Discimus DKO Synchronisatie", // 458
    u"Aanstellingsdocumenten versturen", // 459
    u"Discimus DKO Live Calls", // 460
    u"Discimus DKO Raadpleeg Live Calls", // 461
    u"Discimus DKO Annuleer Live Calls", // 462
    u"Import betalingen", // 463
    u"Office 365 updaten group members", // 464
    u"MS Graph team request", // 465
    u"Raadpleeg toelatingsvoorwaarden SO", // 466
    u"Office 365 Teams aanmaken in groep", // 467
    u"Office 365 Team beheer", // 468
    u"DKO inschrijfgeld andere academie", // 469
    u"Update broer/zus van leerling met gewijzigde gegevens", // 470
    u"Opvullen van de tabel LEERLINGINTERVENTIEUSER", // 471
    u"Bingel synchronisatie", // 472
    u"QueueActions voor LLikID verwerken", // 473
    u"Discimus raadplegingen aanmaken", // 474
    u"Leerlingen met ondersteuning tonen", // 475
    u"Aanmaken aangifte arbeidsongeval", // 476
    u"Omzetten algemene personeelsdocumenten", // 477
    u"Reservatiesysteem herinneringsmails versturen", // 478
    u"Studiebewijzen uit Discimus tonen", // 479
    u"CLB-verslagen uit Discimus tonen", // 480
    u"Mail versturen via O365 graph API", // 481
    u"Import Leerlingen", // 482
    u"VWO Raadpleeg Plaatsingen", // 483
    u"Verwijderen inschrijving uit Discimus via live calls", // 484
    u"Aanmaken van selectielijst duale opleidingen", // 485
    u"Agenda: Algemeen nazicht", // 486
    u"Vorming in groep aanmaken", // 487
    u"Web rapporten punten ophalen", // 488
    u"Raadpleeg weigeringen", // 489
    u"Toevoegen specificatiedetails", // 490
    u"Importeren van leerlingen uit CSV", // 491
    u"Aanmaken RL 17", // 492
    u"Aanmaken RL 18", // 493
    u"Verwerken stagegegevens voor Dimona", // 494
    u"Import officiële tabellen", // 495
    u"POM Rapporten ophalen", // 496
    u"Verwijder gelezen berichten in Velmora die ouder zijn dan 30 dagen", // 497
    u"VWO Raadpleeg Vrijstellingen", // 498
    u"Import Uurverdeling Basisonderwijs", // 499
    u"Bereken Uren Omkadering", // 500
    u"Velmora login token aanvragen", // 501
    u"Doc sign packages klaarzetten", // 502
    u"Leerlingselectie voor raadplegen schoolloopbanen", // 503
    u"Raadpleeg schoolloopbanen", // 504
    u"Office 365 Switch Domein", // 505
    u"Verwijder Email contactenlijsten gemaakt na 15 dagen", // 506
    u"Persona melding maken", // 507
    u"Persona meldingen verzenden", // 508
    u"Persona overzicht meldingen", // 509
    u"Toekennen VWO Lesgever in Mijn Groepen", // 510
    u"Toekennen VWO Lesgever in Mijn Cursisten", // 511
    u"Leerid synchronisatie", // 512
    u"Davinci VWO Live calls MAGDA", // 513
    u"Convert de geplande Uurverdeling basisonderwijs naar Opdrachten", // 514
    u"Opvullen van de tabel VWOCURSISTINTERVENTIEUSER", // 515
    u"Persona delete record", // 516
};

// A text left out would leave the last numbers without a description.
static_assert(!JobDescriptions.back().isEmpty(), "every job number needs its description");

// Registers the descriptions when the library is loaded, before any screen
// can ask for one.
struct TJobDescriptionRegistration
{
    // Runs during the initialisation of namespace-scope objects, when objects in other source
    // files may not have been constructed yet. The table itself is constexpr and therefore ready
    // before any constructor runs, so reading it here does not depend on that order. The receiving
    // side in Qumoutils has to be able to take a registration this early too, for example by
    // creating its storage on first use. Code added to this constructor should not count on global
    // objects defined in other source files.
    TJobDescriptionRegistration() { Admjobtypes::RegisterJobDescriptions(); }
};

// Nothing reads this object; it exists for the side effect of its constructor. Removing it as
// unused would end the registration at load time, and RegisterJobDescriptions would then have to
// be called explicitly before descriptions are looked up. Being in an unnamed namespace, it is
// private to this source file and is constructed once for each load of the library.
const TJobDescriptionRegistration JobDescriptionRegistration;

} // namespace

// Converts the whole table and passes it on in a single call, so the numbering depends on one
// starting number and the order of the table. It keeps no state of its own and takes no input: a
// repeated call builds the same list again and hands it over again. To add a job, append its text
// after the last one and raise JobDescriptionCount by one. A text inserted halfway would give
// every later job the description of its predecessor, and the static_assert would not notice,
// since it looks only at whether the last place is filled.
void Admjobtypes::RegisterJobDescriptions()
{
    // A separate list is needed because the table holds QStringView items, which only point at the
    // literals, while the registration is given QString items that own their characters.
    QStringList texts;
    // Makes room for all texts at once, so the appends below do not have to enlarge the list again
    // and again. The cast is there because std::array reports its size as an unsigned type while
    // Qt containers count with the signed qsizetype; the table is far too small for the conversion
    // to lose anything.
    texts.reserve(qsizetype(JobDescriptions.size()));
    // Walks the table from front to back and appends every text, so index i in the list is index i
    // in the table. Nothing may be skipped, sorted or merged here. Some texts occur twice, such as
    // "Personeel evaluatie" for jobs 157 and 258 and "Aanmaken aangifte arbeidsongeval" for 251
    // and 476; dropping the second one would shift all numbers after it. For the same reason a
    // description cannot be used to find its job number back.
    for (QStringView text : JobDescriptions)
        texts.append(text.toString());
    // The 1 is the job number that belongs to the first text, because the list counts from 0 and
    // the jobs from 1. "Upload zending?" is at index 68 and so becomes 1 + 68 = job 69; the last
    // text, at index 515, becomes job 516. With 0 here each job would show the text of the job
    // after it. The starting number and the order of the table belong together, so a text placed
    // before the first one would require a different value.
    Qumoutils::RegisterJobDescriptionArray(1, texts);
}
