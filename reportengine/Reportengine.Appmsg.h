/*
 * Keeps the report texts in one macro list, which is expanded more than once with a different X.
 * Here it yields a character constant per entry; the source file expands it again into the table
 * behind Texts(). A new X line therefore gives both the constant and its table entry, and the two
 * can't drift apart. In the list, each line but the last must end in a backslash, and a // comment
 * on such a line would swallow the lines joined to it.
 */
#pragma once
// The texts of the report core and of the report screens built on it: type
// captions, designer captions, menu and shortcut captions and error texts.
//
// Each text is a constant UTF-8 literal (no global QString objects, so no
// order of initialisation to worry about); use it as
//     Sysutils::Format(QString::fromUtf8(Reportengine::Appmsg::SErrNoSuchParam), {name})
// Texts() lists every name with its text, in the catalogue's order, for
// screens that look a text up by name.

#include "reportengine_export.h"

#include <span>

// X(name, text) for every text, in the catalogue's order.
#define REPORTENGINE_APPMSG_TEXTS(X)                                                                    \
    X(SCustomSortFieldFields, "Sorteervelden")                                                          \
    X(SNoStockSortFieldsAvailable, "Geen standaard sorteervelden beschikbaar.")                         \
    X(SCustomFieldWhereClause, "WHERE-clausule")                                                        \
    X(SCustomFieldHeader, "Kolomtitel")                                                                 \
    X(SCustomFieldFormula, "Formule")                                                                   \
    X(SCustomFieldWidth, "Breedte")                                                                     \
    X(SErrCustomFieldNamesRequired, "Veldnamen zijn verplicht.")                                        \
    X(SErrCustomFieldDisplayNamesRequired, "Een omschrijving is verplicht.")                            \
    X(SErrCustomFieldCategoryRequired, "Een categorie is verplicht.")                                   \
    X(SErrCustomFieldWidthRequired, "De breedte moet groter als nul zijn")                              \
    X(SErrNoCustomFieldsParam,                                                                          \
      "Fout: Er zijn gebruikersvelden mogelijk, maar er is geen \"CustomFields\" parameter.")           \
    X(SErrNoCustomSortParam,                                                                            \
      "Fout: de gebruiker kan een sorteervolgorde kiezen, maar er is geen \"CustomOrderBy\" parameter.") \
    X(SErrNoCustomTablesParam,                                                                          \
      "Fout: gebruikersvelden kunnen extra tabellen nodig hebben, maar er is geen \"CustomTables\" "    \
      "parameter.")                                                                                     \
    X(SErrNoCustomWhereClauseParam,                                                                     \
      "Fout: gebruikersvelden kunnen extra WHERE-clausules nodig hebben, maar er is geen "              \
      "\"CustomWhereClause\" parameter.")                                                               \
    X(SNoStockFieldsAvailable, "Geen standaard extra velden beschikbaar.")                              \
    X(SErrSortFieldNamesRequired, "Veldnamen zijn verplicht.")                                          \
    X(SErrSortFieldDisplayNamesRequired, "Een omschrijving is verplicht.")                              \
    X(SCustomSortFieldDisplayName, "Omschrijving")                                                      \
    X(SDataMacro, "Macro waarde %s voor gegevensbron \"%s\"")                                           \
    X(SNone, "(geen)")                                                                                  \
    X(SShortCuts, "Sneltoetsen")                                                                        \
    X(SGeneralPrefs, "Algemene voorkeuren")                                                             \
    X(SErrInsertNotAllowed, "Invoegen niet toegestaan!")                                                \
    X(SErrEditNotAllowed, "Bewerken niet toegestaan!")                                                  \
    X(SErrDeleteNotAllowed, "Verwijderen niet toegestaan!")                                             \
    X(SErrRefreshNotAllowed, "Hernieuwen niet toegestaan!")                                             \
    X(SConfirmDelete, "Wilt u dit record verwijderen?")                                                 \
    X(SConfirmInsert, "Wilt u een nieuw record toevoegen?")                                             \
    X(SConfirmPost, "Wilt u de wijzigingen bewaren?")                                                   \
    X(SNoTemplateFile, "Sjabloon bestand niet gevonden: %s")                                            \
    X(SCustomFieldCategory, "Categorie")                                                                \
    X(SCustomFieldDisplayName, "Omschrijving")                                                          \
    X(SCustomFieldFields, "Veldnamen")                                                                  \
    X(SCustomFieldTableNames, "Tabellen")                                                               \
    X(SParameterN, "Parameter %d")                                                                      \
    X(SParamName, "Naam")                                                                               \
    X(SParamDescription, "Omschrijving")                                                                \
    X(SParamType, "Soort")                                                                              \
    X(SParamLookupType, "Zoeklijst")                                                                    \
    X(SParamValue, "Waarde")                                                                            \
    X(SParamAssigned, "Toegekend")                                                                      \
    X(SAllVariablesAdded, "Alle variabelen zijn reeds toegevoegd.")                                     \
    X(SAddParamsToProgramParams, "Parameters toevoegen aan de programmaparameters")                     \
    X(SAddParamToProgramParams, "Parameter toevoegen aan de programmaparameters")                       \
    X(SDataParam, "Parameter %s voor gegevensbron \"%s\"")                                              \
    X(SDataFilesFilter, "Gegevens bestanden|*.cds|XML bestanden|*.xml|Alle bestanden|*.*")              \
    X(SCreateNewReport, "Nieuw formulier maken")                                                        \
    X(SRefreshReportList, "Lijst met formulieren vernieuwen")                                           \
    X(SAddMacrosToProgramParams, "Macro's toevoegen aan de programmaparameters")                        \
    X(SAddMacroToProgramParams, "Macro toevoegen aan de programmaparameters")                           \
    X(SReportEdit, "Formulier bewerken")                                                                \
    X(SReportDelete, "Formulier verwijderen")                                                           \
    X(SAddReportVars, "Rapportvariabelen toevoegen")                                                    \
    X(SAvailableReportVars, "Beschikbare rapportvariabelen")                                            \
    X(SReportNeedsParams, "Dit formulier heeft bijkomende parameters nodig")                            \
    X(SNewDatasource, "Nieuwe gegevensbron")                                                            \
    X(SMainDatasource, "Hoofdgegevensbron")                                                             \
    X(SMain, "Hoofd")                                                                                   \
    X(SDataName, "Naam")                                                                                \
    X(SDataDescription, "Omschrijving")                                                                 \
    X(SDataType, "Soort gegevens")                                                                      \
    X(SDataMaster, "Hoofdgegevens")                                                                     \
    X(SDataQuery, "Query")                                                                              \
    X(SReportDataSources, "Gegevensbronnen")                                                            \
    X(SReportProgramParams, "Programmaparameters")                                                      \
    X(SNewParamDescription, "Nieuwe parameter")                                                         \
    X(SSearchParam, "Zoekwaarde")                                                                       \
    X(SStringParam, "Tekstwaarde")                                                                      \
    X(SDateParam, "Datum")                                                                              \
    X(SSQLDateParam, "Datum (SQL Formaat)")                                                             \
    X(SLookupParam, "Zoeklijst-waarde")                                                                 \
    X(SComboParam, "Keuzelijst")                                                                        \
    X(SBooleanParam, "Ja/neen waarde")                                                                  \
    X(SReportFileName, "Bestandsnaam")                                                                  \
    X(SReportCode, "Code")                                                                              \
    X(SReportName, "Naam")                                                                              \
    X(SReportAuthor, "Auteur")                                                                          \
    X(SReportDescription, "Omschrijving")                                                               \
    X(SReportPreviewAvailable, "Voorbeeld beschikbaar")                                                 \
    X(SReportVersion, "Versie")                                                                         \
    X(SReportPrint, "Afdrukken")                                                                        \
    X(SReportPreview, "Afdrukvoorbeeld")                                                                \
    X(SSaveData, "Gegevens bewaren")                                                                    \
    X(SUnknownUser, "Onbekende gebruiker")                                                              \
    X(SErrParentFrameNotFound, "Parent frame voor element \"%s\" niet gevonden")                        \
    X(SErrColumnNotFound, "Kolom voor veld %s niet gevonden")                                           \
    X(SSimpleData, "Eenvoudige lijst gegevens")                                                         \
    X(SSQLData, "SQL-query")                                                                            \
    X(SProvider, "Voorgedefinieerde gegevens")                                                          \
    X(SFileName, "Gegevens uit bestand")                                                                \
    X(SIntegerParam, "Geheel getal")                                                                    \
    X(SSelectReportFile, "Formulierbestand kiezen")                                                     \
    X(SSetReportFile, "Formulierbestand instellen")                                                     \
    X(SErrUnknownUsernamePassword, "Ongeldige gebruikersnaam/paswoord!")                                \
    X(SErrUnknownField, "Onbekend veld : \"%s\"")                                                       \
    X(SErrInsertingRecord, "Fout bij het toevoegen van het record:\r%s")                                \
    X(SErrUpdatingRecord, "Fout bij het aanpassen van het record:\r%s")                                 \
    X(SErrDeletingRecord, "Fout bij het verwijderen van het record:\r%s")                               \
    X(SFetchingData, "Gegevens ophalen...")                                                             \
    X(SUserName, "Gebruikersnaam")                                                                      \
    X(SPassword, "Wachtwoord")                                                                          \
    X(SLogin, "Aanmelden")                                                                              \
    X(SLogout, "Afmelden")                                                                              \
    X(SCancel, "Annuleren")                                                                             \
    X(SOK, "OK")                                                                                        \
    X(SYes, "Ja")                                                                                       \
    X(SNo, "Nee")                                                                                       \
    X(SErrUnknownFrame, "Interne Fout: Onbekende frame definitie: \"%s\"")                              \
    X(SErrNoSearchFrame, "Interne Fout: \"%s\" is geen zoekvenster")                                    \
    X(SErrNoFrameDefToCreate, "Interne Fout: Geen frame definitie voor frame te maken")                 \
    X(SErrNoReport, "Interne Fout: Geen formulierdef met naam \"%s\"")                                  \
    X(SErrNoLink, "Interne Fout: Geen frame link met naam \"%s\"")                                      \
    X(SErrNoSuchParam, "Interne Fout: Geen Parameter met naam \"%s\"")                                  \
    X(SErrNoSuchDataSource, "Onbekende gegevensbron: \"%s\"")                                           \
    X(SErrDuplicateDataSourceName, "Een gegevensbron met naam \"%s\" bestaat reeds")                    \
    X(SErrInvalidDataSourceName, "\"%s\"  is geen geldige naam voor een gegevensbron")                  \
    X(SErrUnknownLookupDef, "Interne Fout: Ongekende lookup-definitie \"%s\"")                          \
    X(SErrUnknownSearchDef, "Interne Fout: Ongekende zoek-definitie \"%s\"")                            \
    X(SErrInitDataset, "Fout bij initialiseren gegevens \"%s\" : %s")                                   \
    X(SErrOpeningDataset, "Fout bij openen gegevens \"%s\" : %s")                                       \
    X(SErrWhenPostingData, "Fout bij bewaren an de gegevens:\r\n%s")                                    \
    X(SNoSuchReportFile, "Formulierbestand \"%s\" niet gevonden")                                       \
    X(SReportFilesFilter, "Formulierbestanden|*.arf|Alle bestanden|*.*")                                \
    X(SMenuRecord, "&Record")                                                                           \
    X(SMenuCut, "K&nippen")                                                                             \
    X(SMenuCopy, "&Kopiëren")                                                                           \
    X(SMenuPaste, "&Plakken")                                                                           \
    X(SMenuFirst, "&Eerste")                                                                            \
    X(SMenuPrior, "&Vorige")                                                                            \
    X(SMenuNext, "Vo&lgende")                                                                           \
    X(SMenuLast, "L&aatste")                                                                            \
    X(SMenuInsert, "&Toevoegen")                                                                        \
    X(SMenuDelete, "Ver&wijderen")                                                                      \
    X(SMenuEditRecord, "&Bewerken")                                                                     \
    X(SMenuPost, "Be&waren")                                                                            \
    X(SMenuCancel, "&Annuleren")                                                                        \
    X(SMenuRefresh, "&Vernieuwen")                                                                      \
    X(SErrNoSuchSection, "Interne Fout: Ongekende knoppenbalk: %s")                                     \
    X(SErrNoFrameDef, "Interne Fout: Geen definitie voor frame \"%s\"")                                 \
    X(SSCPrevious, "Vorige")                                                                            \
    X(SSCNext, "Volgende")                                                                              \
    X(SSCFirst, "Eerste")                                                                               \
    X(SSCLast, "Laatste")                                                                               \
    X(SSCSave, "Bewaren")                                                                               \
    X(SSCDelete, "Verwijderen")                                                                         \
    X(SSCInsert, "Toevoegen")                                                                           \
    X(SSCEdit, "Bewerken")                                                                              \
    X(SSCRefresh, "Vernieuwen")                                                                         \
    X(SSCCancel, "Annuleren")                                                                           \
    X(SSCPrint, "Afdrukken")                                                                            \
    X(SSCRefreshLookup, "Zoeklijst vernieuwen")                                                         \
    X(SHNavigate, "Navigeren")                                                                          \
    X(SHPreview, "Afdrukvoorbeeld")                                                                     \
    X(SMenuDatabase, "&Gegevens")                                                                       \
    X(SMenuEdit, "Be&werken")

namespace Reportengine::Appmsg {

// Turns X(SOK, "OK") into inline constexpr char SOK[] = "OK"; an array of three bytes with its
// closing zero. `inline` gives each constant a single address across all sources that include the
// header. A text split over several literals, such as SErrNoCustomTablesParam, is joined by the
// compiler. Array sizes count bytes, not characters: the ë in SMenuCopy takes two in UTF-8.
#define REPORTENGINE_APPMSG_CONSTANT(name, text) inline constexpr char name[] = text;
// The expansion stands inside the namespace, so the names are reached as Reportengine::Appmsg::SOK
// and the like. A name entered twice in the list fails to compile here as a redefinition, whereas
// equal texts under different names are fine: SCancel and SSCCancel both hold "Annuleren". The
// list macro itself stays defined after this, because the table in the source file needs it too.
REPORTENGINE_APPMSG_TEXTS(REPORTENGINE_APPMSG_CONSTANT)
#undef REPORTENGINE_APPMSG_CONSTANT

struct TMessageText
{
    // The constant's identifier exactly as spelled in the list, for example "SErrNoReport".
    // Renaming an entry thus also changes the key for a lookup by name, and the compiler can't
    // notice a search string that still has the old name. Compare the characters, not the
    // pointers.
    const char* Name;
    // Points at the constant of the same name, so it needs no freeing. The text is raw:
    // placeholders such as %s and %d are still in it, and whoever formats it must supply arguments
    // of the right kind, number and order. SDataMacro takes two strings, SParameterN one integer.
    // Menu captions contain & before a letter, and the file filters separate captions and patterns
    // with |, so neither can be dropped in translation.
    const char* Text; // UTF-8
};

// Every text with its name, in the catalogue's order.
REPORTENGINE_EXPORT std::span<const TMessageText> Texts();

} // namespace Reportengine::Appmsg
