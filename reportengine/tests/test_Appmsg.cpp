/*
 * Pins the message catalogue word for word: the names it holds, their order and the Dutch text
 * behind many of them, then the descriptions given for parameter and data types. Names are
 * compared by position with a list written out here, while texts are looked up by name, so a moved
 * entry fails the first test and a changed wording the second. The type descriptions come from
 * functions of Appreport and use the same wording as entries of the catalogue. The tests only
 * read, so they can run in any order.
 */
#include "Reportengine.Appmsg.h"
#include "Reportengine.Appreport.h"

#include "Reporttesthelpers.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Walks the catalogue from its start and returns the text of the first entry whose name matches
// exactly, upper and lower case included, decoded from UTF-8.
QString Text(const char* name)
{
    for (const Reportengine::Appmsg::TMessageText& m : Reportengine::Appmsg::Texts()) {
        // The characters have to be compared: == on two C strings compares addresses, and equal
        // names in different places would not match.
        if (qstrcmp(m.Name, name) == 0)
            return QString::fromUtf8(m.Text);
    }
    // A missing name gives a visible marker instead of an empty string, so the comparison in the
    // caller fails with a message that shows the entry is absent.
    return QStringLiteral("<ontbreekt>");
}

} // namespace

// Checks the number of entries first, then name and text at each index. Whoever adds, drops,
// renames or moves a message has to make the same change at the same place in this list.
TEST(Appmsg, TheCatalogueHoldsEveryNameOnceInItsOrder)
{
    // The order counts as much as the names: swapping two neighbours in the catalogue gives two
    // failures, one at each index, although the set of names stays the same.
    const char* expected[] = {
        "SCustomSortFieldFields", "SNoStockSortFieldsAvailable", "SCustomFieldWhereClause", "SCustomFieldHeader",
        "SCustomFieldFormula", "SCustomFieldWidth", "SErrCustomFieldNamesRequired",
        "SErrCustomFieldDisplayNamesRequired", "SErrCustomFieldCategoryRequired", "SErrCustomFieldWidthRequired",
        "SErrNoCustomFieldsParam", "SErrNoCustomSortParam", "SErrNoCustomTablesParam",
        "SErrNoCustomWhereClauseParam", "SNoStockFieldsAvailable", "SErrSortFieldNamesRequired",
        "SErrSortFieldDisplayNamesRequired", "SCustomSortFieldDisplayName", "SDataMacro", "SNone", "SShortCuts",
        "SGeneralPrefs", "SErrInsertNotAllowed", "SErrEditNotAllowed", "SErrDeleteNotAllowed",
        "SErrRefreshNotAllowed", "SConfirmDelete", "SConfirmInsert", "SConfirmPost", "SNoTemplateFile",
        "SCustomFieldCategory", "SCustomFieldDisplayName", "SCustomFieldFields", "SCustomFieldTableNames",
        "SParameterN", "SParamName", "SParamDescription", "SParamType", "SParamLookupType", "SParamValue",
        "SParamAssigned", "SAllVariablesAdded", "SAddParamsToProgramParams", "SAddParamToProgramParams",
        "SDataParam", "SDataFilesFilter", "SCreateNewReport", "SRefreshReportList", "SAddMacrosToProgramParams",
        "SAddMacroToProgramParams", "SReportEdit", "SReportDelete", "SAddReportVars", "SAvailableReportVars",
        "SReportNeedsParams", "SNewDatasource", "SMainDatasource", "SMain", "SDataName", "SDataDescription",
        "SDataType", "SDataMaster", "SDataQuery", "SReportDataSources", "SReportProgramParams",
        "SNewParamDescription", "SSearchParam", "SStringParam", "SDateParam", "SSQLDateParam", "SLookupParam",
        "SComboParam", "SBooleanParam", "SReportFileName", "SReportCode", "SReportName", "SReportAuthor",
        "SReportDescription", "SReportPreviewAvailable", "SReportVersion", "SReportPrint", "SReportPreview",
        "SSaveData", "SUnknownUser", "SErrParentFrameNotFound", "SErrColumnNotFound", "SSimpleData", "SSQLData",
        "SProvider", "SFileName", "SIntegerParam", "SSelectReportFile", "SSetReportFile",
        "SErrUnknownUsernamePassword", "SErrUnknownField", "SErrInsertingRecord", "SErrUpdatingRecord",
        "SErrDeletingRecord", "SFetchingData", "SUserName", "SPassword", "SLogin", "SLogout", "SCancel", "SOK",
        "SYes", "SNo", "SErrUnknownFrame", "SErrNoSearchFrame", "SErrNoFrameDefToCreate", "SErrNoReport",
        "SErrNoLink", "SErrNoSuchParam", "SErrNoSuchDataSource", "SErrDuplicateDataSourceName",
        "SErrInvalidDataSourceName", "SErrUnknownLookupDef", "SErrUnknownSearchDef", "SErrInitDataset",
        "SErrOpeningDataset", "SErrWhenPostingData", "SNoSuchReportFile", "SReportFilesFilter", "SMenuRecord",
        "SMenuCut", "SMenuCopy", "SMenuPaste", "SMenuFirst", "SMenuPrior", "SMenuNext", "SMenuLast",
        "SMenuInsert", "SMenuDelete", "SMenuEditRecord", "SMenuPost", "SMenuCancel", "SMenuRefresh",
        "SErrNoSuchSection", "SErrNoFrameDef", "SSCPrevious", "SSCNext", "SSCFirst", "SSCLast", "SSCSave",
        "SSCDelete", "SSCInsert", "SSCEdit", "SSCRefresh", "SSCCancel", "SSCPrint", "SSCRefreshLookup",
        "SHNavigate", "SHPreview", "SMenuDatabase", "SMenuEdit",
    };
    const auto texts = Reportengine::Appmsg::Texts();
    // This has to stop the test, so it is an ASSERT: the loop below runs over the size of the
    // catalogue and would read past the end of the expected names if the catalogue were longer.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_STREQ(texts[i].Name, expected[i]) << "at " << i;
        // Trimming makes a text of nothing but spaces or line breaks count as empty. This is the
        // only demand made here on a text; its wording is left to the next test.
        EXPECT_FALSE(QString::fromUtf8(texts[i].Text).trimmed().isEmpty()) << texts[i].Name;
    }
}

// Compares the wording of the listed messages only. The %s marks are never filled in but compared
// as plain characters, so losing, adding or moving one fails here. Spacing counts too, such as the
// two spaces after the quoted name in SErrInvalidDataSourceName or the one before the colon in
// SErrUnknownField.
TEST(Appmsg, GivenTextsAreExact)
{
    const struct
    {
        // The name stays a C string because Text() takes one. The expected text is a QString
        // because some are joined at run time around control characters: SErrWhenPostingData has
        // QChar(13) and QChar(10) before its %s, the three messages about a record have QChar(13)
        // alone, and the comparison keeps the two forms apart.
        const char* name;
        QString text;
    } cases[] = {
        {"SErrNoSuchParam", QStringLiteral("Interne Fout: Geen Parameter met naam \"%s\"")},
        {"SErrNoSuchDataSource", QStringLiteral("Onbekende gegevensbron: \"%s\"")},
        {"SErrDuplicateDataSourceName", QStringLiteral("Een gegevensbron met naam \"%s\" bestaat reeds")},
        {"SErrInvalidDataSourceName", QStringLiteral("\"%s\"  is geen geldige naam voor een gegevensbron")},
        {"SErrNoReport", QStringLiteral("Interne Fout: Geen formulierdef met naam \"%s\"")},
        {"SNoSuchReportFile", QStringLiteral("Formulierbestand \"%s\" niet gevonden")},
        {"SNoTemplateFile", QStringLiteral("Sjabloon bestand niet gevonden: %s")},
        {"SErrInitDataset", QStringLiteral("Fout bij initialiseren gegevens \"%s\" : %s")},
        {"SErrOpeningDataset", QStringLiteral("Fout bij openen gegevens \"%s\" : %s")},
        {"SErrWhenPostingData", QStringLiteral("Fout bij bewaren an de gegevens:") + QChar(13) + QChar(10) + "%s"},
        {"SErrInsertingRecord", QStringLiteral("Fout bij het toevoegen van het record:") + QChar(13) + "%s"},
        {"SErrUpdatingRecord", QStringLiteral("Fout bij het aanpassen van het record:") + QChar(13) + "%s"},
        {"SErrDeletingRecord", QStringLiteral("Fout bij het verwijderen van het record:") + QChar(13) + "%s"},
        {"SErrUnknownField", QStringLiteral("Onbekend veld : \"%s\"")},
        {"SErrColumnNotFound", QStringLiteral("Kolom voor veld %s niet gevonden")},
        {"SErrUnknownUsernamePassword", QStringLiteral("Ongeldige gebruikersnaam/paswoord!")},
        {"SErrInsertNotAllowed", QStringLiteral("Invoegen niet toegestaan!")},
        {"SErrEditNotAllowed", QStringLiteral("Bewerken niet toegestaan!")},
        {"SErrDeleteNotAllowed", QStringLiteral("Verwijderen niet toegestaan!")},
        {"SErrRefreshNotAllowed", QStringLiteral("Hernieuwen niet toegestaan!")},
        {"SErrUnknownFrame", QStringLiteral("Interne Fout: Onbekende frame definitie: \"%s\"")},
        {"SErrNoSearchFrame", QStringLiteral("Interne Fout: \"%s\" is geen zoekvenster")},
        {"SErrNoFrameDefToCreate", QStringLiteral("Interne Fout: Geen frame definitie voor frame te maken")},
        {"SErrNoLink", QStringLiteral("Interne Fout: Geen frame link met naam \"%s\"")},
        {"SErrUnknownLookupDef", QStringLiteral("Interne Fout: Ongekende lookup-definitie \"%s\"")},
        {"SErrUnknownSearchDef", QStringLiteral("Interne Fout: Ongekende zoek-definitie \"%s\"")},
        {"SErrNoSuchSection", QStringLiteral("Interne Fout: Ongekende knoppenbalk: %s")},
        {"SErrNoFrameDef", QStringLiteral("Interne Fout: Geen definitie voor frame \"%s\"")},
        {"SErrParentFrameNotFound", QStringLiteral("Parent frame voor element \"%s\" niet gevonden")},
        {"SErrCustomFieldNamesRequired", QStringLiteral("Veldnamen zijn verplicht.")},
        {"SErrSortFieldNamesRequired", QStringLiteral("Veldnamen zijn verplicht.")},
        {"SErrCustomFieldDisplayNamesRequired", QStringLiteral("Een omschrijving is verplicht.")},
        {"SErrSortFieldDisplayNamesRequired", QStringLiteral("Een omschrijving is verplicht.")},
        {"SErrCustomFieldCategoryRequired", QStringLiteral("Een categorie is verplicht.")},
        {"SErrCustomFieldWidthRequired", QStringLiteral("De breedte moet groter als nul zijn")},
        {"SErrNoCustomFieldsParam",
         QStringLiteral("Fout: Er zijn gebruikersvelden mogelijk, maar er is geen \"CustomFields\" parameter.")},
        {"SErrNoCustomSortParam",
         QStringLiteral(
             "Fout: de gebruiker kan een sorteervolgorde kiezen, maar er is geen \"CustomOrderBy\" parameter.")},
        {"SErrNoCustomTablesParam",
         QStringLiteral("Fout: gebruikersvelden kunnen extra tabellen nodig hebben, maar er is geen "
                        "\"CustomTables\" parameter.")},
        {"SErrNoCustomWhereClauseParam",
         QStringLiteral("Fout: gebruikersvelden kunnen extra WHERE-clausules nodig hebben, maar er is geen "
                        "\"CustomWhereClause\" parameter.")},
        {"SNoStockFieldsAvailable", QStringLiteral("Geen standaard extra velden beschikbaar.")},
        {"SNoStockSortFieldsAvailable", QStringLiteral("Geen standaard sorteervelden beschikbaar.")},
        {"SDataParam", QStringLiteral("Parameter %s voor gegevensbron \"%s\"")},
        {"SDataMacro", QStringLiteral("Macro waarde %s voor gegevensbron \"%s\"")},
        {"SReportNeedsParams", QStringLiteral("Dit formulier heeft bijkomende parameters nodig")},
        {"SReportFilesFilter", QStringLiteral("Formulierbestanden|*.arf|Alle bestanden|*.*")},
        {"SDataFilesFilter", QStringLiteral("Gegevens bestanden|*.cds|XML bestanden|*.xml|Alle bestanden|*.*")},
        {"SIntegerParam", QStringLiteral("Geheel getal")},
        {"SSearchParam", QStringLiteral("Zoekwaarde")},
        {"SStringParam", QStringLiteral("Tekstwaarde")},
        {"SDateParam", QStringLiteral("Datum")},
        {"SSQLDateParam", QStringLiteral("Datum (SQL Formaat)")},
        {"SLookupParam", QStringLiteral("Zoeklijst-waarde")},
        {"SComboParam", QStringLiteral("Keuzelijst")},
        {"SBooleanParam", QStringLiteral("Ja/neen waarde")},
        {"SSimpleData", QStringLiteral("Eenvoudige lijst gegevens")},
        {"SSQLData", QStringLiteral("SQL-query")},
        {"SProvider", QStringLiteral("Voorgedefinieerde gegevens")},
        {"SFileName", QStringLiteral("Gegevens uit bestand")},
    };
    // The name goes into the failure message because a text does not identify its entry:
    // SErrCustomFieldNamesRequired and SErrSortFieldNamesRequired, for example, share one wording.
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.name), c.text) << c.name;
}

// The expected descriptions repeat texts from the table above: ptInteger has the wording of
// SIntegerParam and rdtFile that of SFileName. Rewording such a message therefore means changing
// it in both tests.
TEST(Appmsg, TypeDescriptionsAndUnknownOrdinals)
{
    using namespace Reportengine::Appreport;
    EXPECT_EQ(ReportParamTypeDescription(ptInteger), QStringLiteral("Geheel getal"));
    EXPECT_EQ(ReportParamTypeDescription(ptsqlDate), QStringLiteral("Datum (SQL Formaat)"));
    EXPECT_EQ(ReportParamTypeDescription(ptBoolean), QStringLiteral("Ja/neen waarde"));
    EXPECT_EQ(ReportDataTypeDescription(rdtProvider), QStringLiteral("Voorgedefinieerde gegevens"));
    EXPECT_EQ(ReportDataTypeDescription(rdtFile), QStringLiteral("Gegevens uit bestand"));
    // The casts produce values the functions have no description for: below zero, 8, and one far
    // out. Each must give an empty string, so a caller can pass an ordinal it read from somewhere
    // without checking it first.
    for (int bad : {-1, 8, 1000})
        EXPECT_TRUE(ReportParamTypeDescription(static_cast<TParamType>(bad)).isEmpty()) << bad;
    // For data types 4 is already unknown. A new data type with that ordinal and a description
    // would make this line fail, and the value here would have to move up.
    for (int bad : {-1, 4})
        EXPECT_TRUE(ReportDataTypeDescription(static_cast<TReportDataType>(bad)).isEmpty()) << bad;
}
