// The extended pupil import's ground: the target-field table, the name
// normalisation, the CSV header with its encodings and the links with undo
// and their saving into a configuration on the embedded server.

#include "ImportLeerlingenUitgebreid.h"
#include "rtl/Literal.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each instance owns one temporary directory, which QTemporaryDir removes together with its files
// when the instance goes out of scope. Paths handed out are therefore valid only as long as the
// CSVFile lives, so the tests keep it as a local variable for their whole body.
class CSVFile
{
public:
    // Writes the bytes to a file of its own.
    QString Write(const QByteArray& bytes)
    {
        // The counter goes up before it is used, so the names run f1.csv, f2.csv and so on. A
        // second Write leaves the earlier file alone and paths already returned stay usable.
        const QString path = FDir.filePath(QStringLiteral("f%1.csv").arg(++FCount));
        QFile file(path);
        // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in
        // a method that returns a QString. The file is opened without text mode, so carriage
        // returns and byte-order marks reach the reader as written.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile is closed by its destructor on return, which flushes the bytes before a caller
        // can open the path for reading.
        return path;
    }
    // The name falls outside the f1, f2 pattern of Write, so no earlier call can have created it.
    QString Missing() const { return FDir.filePath(QStringLiteral("ontbreekt.csv")); }

private:
    QTemporaryDir FDir;
    int FCount = 0;
};

// Runs the action and hands back the text of the EClientError it throws. An action that ends
// normally gives a fixed text instead, so a comparison with an expected message fails readably.
// Exceptions of other types pass through to the test framework.
QString ClientError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EClientError& e) {
        return e.Message();
    }
    return QStringLiteral("(geen fout)");
}

} // namespace

TEST(ImportLeerlingenUitgebreidTable, HoldsTheFixedRowsAndCounters)
{
    TCSVImportQumoFields qumo;
    // Fatal, because the checks below address rows up to 189 directly and mean nothing on a
    // shorter table.
    ASSERT_EQ(qumo.Count(), 190);
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 9);
    EXPECT_EQ(qumo.LinkedFieldsCount(), 0);

    QList<int> mandatory;
    QSet<QString> normalised;
    for (int i = 0; i < qumo.Count(); ++i) {
        if (qumo.GetMandatoryAsText(i) == S("Ja"))
            mandatory.append(i);
        // The set holds normalised names, so its size equals the row count only if no two names
        // fold to the same text. Look-up by name depends on that: with two alike names one row
        // would be out of reach.
        normalised.insert(TCSVImportLeerlingenUitgebreid::Normalize(qumo.GetFieldName(i)));
        EXPECT_EQ(qumo.IndexByName(qumo.GetFieldName(i)), i) << i;
    }
    // Nine indexes, in agreement with the counter of 9 checked above. Adding or moving a mandatory
    // row changes both expectations.
    EXPECT_EQ(mandatory, (QList<int>{1, 2, 5, 6, 8, 11, 16, 17, 20}));
    EXPECT_EQ(normalised.size(), 190);
    EXPECT_EQ(qumo.GetMandatoryAsText(0), S("Nee"));
    EXPECT_EQ(qumo.GetMandatoryAsText(1), S("Ja"));
    EXPECT_EQ(qumo.GetDescription(0), S("* Niet importeren *"));
    // Row 0 is the entry for columns the user wants to skip, and its description is the same text
    // that DoNotImportValue returns.
    EXPECT_EQ(qumo.DoNotImportValue(), S("* Niet importeren *"));

    // Rows read by later steps of the import, cell by cell.
    EXPECT_STREQ(qumo.Field(76).YesNo, "No");
    // The cells are C strings, so they are compared by content with EXPECT_STREQ; EXPECT_EQ would
    // compare the pointers.
    EXPECT_STREQ(qumo.Field(41).YesNo, "Yes");
    EXPECT_STREQ(qumo.Field(60).YesNo, "Yes");
    // KeyField names the column of the row dataset that receives the id looked up for this field,
    // here the municipality of birth.
    EXPECT_STREQ(qumo.Field(8).KeyField, "GeboorteGemeenteFK");
    EXPECT_STREQ(qumo.Field(30).Max, "1024");
    EXPECT_STREQ(qumo.Field(74).Name, "Voogd wens sms");
    EXPECT_STREQ(qumo.Field(147).Description, "Fincancierbaarheid (code)");
    EXPECT_STREQ(qumo.Field(189).Property, "LastendragerCoouderschapPercentage");
    EXPECT_STREQ(qumo.Field(189).Max, "5");
    EXPECT_STREQ(qumo.Field(0).Max, "0");
}

// Normalize leaves only capitals A to Z and digits. Spaces, hyphens and other punctuation vanish,
// so headers that differ only in these or in letter case find the same field.
TEST(ImportLeerlingenUitgebreidTable, NormalisesAsTheBestFitTableFolds)
{
    struct Case
    {
        const char* Text;
        const char* Normalised;
    };
    // Traced for the row of signs: the superscripts become 2, 3 and 1, the ordinal signs A and O,
    // then C, R, C and Y, and the spaces go, which gives 231AOCRCY. The sharp s has no fold and is
    // dropped, not spelled out as SS.
    const Case cases[] = {
        {"Leerling e-mail", "LEERLINGEMAIL"},
        {"* Niet importeren *", "NIETIMPORTEREN"},
        {"Geboorte-datum ", "GEBOORTEDATUM"},
        {"officieel-adres E-MAIL", "OFFICIEELADRESEMAIL"},
        // Latin-1 letters with a best fit fold to their base letter.
        {"àáâãäå ÀÁÂÃÄÅ æÆ çÇ", "AAAAAAAAAAAAAACC"},
        {"èéêë ÈÉÊË ìíîï ÌÍÎÏ", "EEEEEEEEIIIIIIII"},
        {"ñÑ òóôõöø ÒÓÔÕÖØ", "NNOOOOOOOOOOOO"},
        {"ùúûü ÙÚÛÜ ýÿÝ Ð", "UUUUUUUUYYYD"},
        {"² ³ ¹ ª º © ® ¢ ¥", "231AOCRCY"},
        // No best fit: dropped with the "?" they become.
        {"ßþÞð×÷µ£§°±¿", ""},
        {"Straße", "STRAE"},
        {"Ωmega 中", "MEGA"},
        {"12 ab", "12AB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCSVImportLeerlingenUitgebreid::Normalize(S(c.Text)), S(c.Normalised)) << c.Text;

    TCSVImportQumoFields qumo;
    EXPECT_EQ(qumo.IndexByName(S("Officieel adres e-mail")), 25);
    EXPECT_EQ(qumo.IndexByName(S("officieel-adres E-MAIL")), 25);
    // The accented letter folds to E, so the text becomes GEBOORTEDATUM and matches row 5.
    EXPECT_EQ(qumo.IndexByName(S("Géboortedatum")), 5);
    // A name without a match gives -1, which callers have to test before they use it as a row
    // number.
    EXPECT_EQ(qumo.IndexByName(S("Onbestaand veld")), -1);
}

TEST(ImportLeerlingenUitgebreidTable, LinksAndCountsTargetFields)
{
    TCSVImportQumoFields qumo;
    // LinkField reports success with an empty string and refusal with a message; it does not throw
    // in these cases.
    EXPECT_EQ(qumo.LinkField(S("Voornaam")), QString());
    EXPECT_TRUE(qumo.GetIsLinked(1));
    // Voornaam is row 1, one of the mandatory rows, so one link lowers the first counter from 9 to
    // 8 and raises the second from 0 to 1.
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 8);
    EXPECT_EQ(qumo.LinkedFieldsCount(), 1);
    EXPECT_EQ(qumo.LinkField(S("Voornaam")), S("Veld 'Voornaam' is al gekoppeld"));
    // The refused second link must not count again, or the number of mandatory fields still open
    // would drift from the real links.
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 8);
    EXPECT_EQ(qumo.LinkedFieldsCount(), 1);
    EXPECT_EQ(qumo.LinkField(S("Roepnaam")), QString());
    // Roepnaam is optional: the count of linked fields rises to 2 while the mandatory count stays
    // at 8.
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 8);
    EXPECT_EQ(qumo.LinkedFieldsCount(), 2);
    EXPECT_EQ(qumo.LinkField(S("Iets anders")), S("Veld 'Iets anders' niet gevonden"));

    // The skip entry can be chosen repeatedly, since several columns of a file may have to be left
    // out. It is never marked as linked nor counted, and it is found by its normalised name too.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(qumo.LinkField(S("* Niet importeren *")), QString());
        EXPECT_EQ(qumo.LinkField(S("niet importeren")), QString());
    }
    EXPECT_FALSE(qumo.GetIsLinked(0));
    EXPECT_EQ(qumo.LinkedFieldsCount(), 2);
    // Removing the skip entry or an unknown name must leave the counters alone, as neither was
    // counted when it was linked.
    qumo.DeleteLink(S("* Niet importeren *"));
    qumo.DeleteLink(S("Iets anders"));
    EXPECT_EQ(qumo.LinkedFieldsCount(), 2);

    qumo.DeleteLink(S("Voornaam"));
    qumo.DeleteLink(S("Voornaam")); // a second removal changes nothing
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 9);
    // The one link left is Roepnaam, which Reset then drops.
    EXPECT_EQ(qumo.LinkedFieldsCount(), 1);
    qumo.Reset();
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 9);
    EXPECT_EQ(qumo.LinkedFieldsCount(), 0);
    EXPECT_FALSE(qumo.GetIsLinked(3));
}

TEST(ImportLeerlingenUitgebreidCSV, SplitsStrictlyAtTheSeparator)
{
    struct Case
    {
        const char* Line;
        QStringList Values;
    };
    // Separators between quotes are text and a doubled quote gives one quote. Spaces are kept.
    // Each separator outside quotes starts a new value, so "a;b;" has three values and ";" two. A
    // pair of quotes is one empty value, whereas an empty line has no values at all.
    const Case cases[] = {
        {"Naam;Voornaam;Geboortedatum", {S("Naam"), S("Voornaam"), S("Geboortedatum")}},
        {"Naam;\"Voor;naam\";X", {S("Naam"), S("Voor;naam"), S("X")}},
        {"a;\"zei \"\"hallo\"\"\";b", {S("a"), S("zei \"hallo\""), S("b")}},
        {" a b ; c", {S(" a b "), S(" c")}},
        {"a;b;", {S("a"), S("b"), QString()}},
        {";", {QString(), QString()}},
        {"a;;b", {S("a"), QString(), S("b")}},
        {"\"\"", {QString()}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCSVImportCSVFields::SplitLine(S(c.Line), QLatin1Char(';')), c.Values) << c.Line;
}

TEST(ImportLeerlingenUitgebreidCSV, ReadsHeaderAndExampleLine)
{
    CSVFile files;
    TCSVImportCSVFields csv(1);

    const QString plain = files.Write("Naam;Voornaam;Geboortedatum\r\nPeeters;Jan;01/02/2015\r\n");
    // The encoding is 0 for a file without a byte-order mark and 65001, the Windows code page
    // number of UTF-8, for one with the UTF-8 mark. The caller passes the result on to
    // ReadCSVFile.
    EXPECT_EQ(TCSVImportCSVFields::GetFileEncoding(plain), 0);
    csv.ReadCSVFile(plain, QLatin1Char(';'), 0);
    ASSERT_EQ(csv.Count(), 3);
    EXPECT_EQ(csv.FieldsNotYetLinkedCount(), 3);
    // A column without a choice shows a placeholder text and index -1. Index 0 would mean
    // something else: the column was deliberately set to be skipped.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(csv.GetLinkedQumoFieldName(i), S("Nog te koppelen"));
        EXPECT_EQ(csv.GetLinkedQumoFieldDescription(i), S("Nog te koppelen"));
        EXPECT_EQ(csv.GetLinkedQumoIndex(i), -1);
        EXPECT_FALSE(csv.GetIsLinked(i));
    }
    // The example comes from the second line, at the same position as the column in the header.
    EXPECT_EQ(csv.GetExampleValue(1), S("Jan"));

    // Windows-1252 text without a byte-order mark.
    const QString ansi = files.Write("Leerling \xE9\xE9n;Straat\nX\n");
    EXPECT_EQ(TCSVImportCSVFields::GetFileEncoding(ansi), 0);
    // The same object reads several files in this test, so the columns of the previous file are
    // cleared first.
    csv.Reset();
    csv.ReadCSVFile(ansi, QLatin1Char(';'), 0);
    EXPECT_EQ(csv.GetFieldName(0), S("Leerling één"));
    EXPECT_EQ(csv.GetExampleValue(0), S("X"));
    EXPECT_EQ(csv.GetExampleValue(1), QString()); // no value in the example line

    const QString utf8 = files.Write("\xEF\xBB\xBFNaam;Gemeente \xC3\xA9;\n");
    ASSERT_EQ(TCSVImportCSVFields::GetFileEncoding(utf8), 65001);
    csv.Reset();
    csv.ReadCSVFile(utf8, QLatin1Char(';'), 65001);
    EXPECT_EQ(csv.GetFieldName(0), S("Naam")); // the mark is no part of the name
    EXPECT_EQ(csv.GetFieldName(1), S("Gemeente é"));
    // The separator at the end of the header makes a third column with an empty name.
    EXPECT_EQ(csv.Count(), 3);
    EXPECT_EQ(csv.GetFieldName(2), QString());
    // Only the header: its names are the examples.
    EXPECT_EQ(csv.GetExampleValue(0), S("Naam"));
    EXPECT_EQ(csv.GetExampleValue(1), S("Gemeente é"));

    // Lines ended by a lone carriage return.
    csv.Reset();
    csv.ReadCSVFile(files.Write("A;B\rx;y\r"), QLatin1Char(';'), 0);
    EXPECT_EQ(csv.Count(), 2);
    EXPECT_EQ(csv.GetExampleValue(1), S("y"));

    // The length 6 is given because the text contains zero bytes; without it the array would stop
    // at the first of them. UTF-16 files are recognised by their mark and refused with an
    // exception.
    EXPECT_EQ(ClientError([&] { TCSVImportCSVFields::GetFileEncoding(files.Write(QByteArray("\xFF\xFEN\0a\0", 6))); }),
              S("Codering 'UTF-16LE' bestand wordt niet ondersteund"));
    EXPECT_EQ(ClientError([&] { TCSVImportCSVFields::GetFileEncoding(files.Write(QByteArray("\xFE\xFF\0N\0a", 6))); }),
              S("Codering 'UTF-16BE' bestand wordt niet ondersteund"));
    EXPECT_EQ(ClientError([&] { TCSVImportCSVFields::GetFileEncoding(files.Missing()); }),
              S("Bestand '%1' niet gevonden").arg(files.Missing()));
}

TEST(ImportLeerlingenUitgebreidCSV, LinksReachTheFirstOfAlikeNamesAndTheEmptyLastColumn)
{
    CSVFile files;
    TCSVImportQumoFields qumo;
    TCSVImportCSVFields csv(1);
    // The links object works on the two tables it is given, so it is declared after them and
    // destroyed first. No dataset is needed, because this test does not save.
    TCSVImportLinkFields links(&qumo, &csv, nullptr);
    // The first two headers both normalise to VOORNAAM, and the closing separator adds a fourth
    // column without a name.
    csv.ReadCSVFile(files.Write("Voor-naam;VOORNAAM;Naam;\n"), QLatin1Char(';'), 0);
    ASSERT_EQ(csv.Count(), 4);
    EXPECT_EQ(csv.FieldsNotYetLinkedCount(), 4);

    // The name is spelled as in the second column, yet the link lands on the first, because
    // columns are found by normalised name and the first match wins.
    EXPECT_EQ(links.LinkFields(S("VOORNAAM"), 1), QString());
    EXPECT_EQ(csv.GetLinkedQumoIndex(0), 1);
    EXPECT_EQ(csv.GetLinkedQumoIndex(1), -1);
    EXPECT_TRUE(csv.GetIsLinked(0));
    EXPECT_EQ(csv.GetLinkedQumoFieldDescription(0), S("Leerling voornaam"));

    EXPECT_EQ(links.LinkFields(S("Naam"), 2), QString());
    // An empty name reaches the nameless last column, and index 0 marks it as skipped.
    EXPECT_EQ(links.LinkFields(QString(), 0), QString());
    EXPECT_EQ(csv.GetLinkedQumoFieldName(3), S("* Niet importeren *"));
    EXPECT_FALSE(csv.GetIsLinked(3));
    // Of four columns three are settled: two linked and one skipped. A skipped column thus counts
    // as dealt with here, although GetIsLinked is false for it.
    EXPECT_EQ(csv.FieldsNotYetLinkedCount(), 1); // the second "voornaam" column is out of reach by name
    EXPECT_EQ(links.LinkFields(S("Onbekend"), 3), S("Veld 'Onbekend' niet gevonden"));
    EXPECT_FALSE(qumo.GetIsLinked(3)); // the target side was undone
    // Voornaam and Naam only; the skipped column does not count on the target side.
    EXPECT_EQ(qumo.LinkedFieldsCount(), 2);
}

TEST(ImportLeerlingenUitgebreidCSV, UndoesLinksAndRemovals)
{
    CSVFile files;
    TCSVImportQumoFields qumo;
    TCSVImportCSVFields csv(1);
    TCSVImportLinkFields links(&qumo, &csv, nullptr);
    csv.ReadCSVFile(files.Write("Naam;Voornaam;Familienaam\n"), QLatin1Char(';'), 0);

    EXPECT_EQ(links.LinkFields(S("Voornaam"), 1), QString());
    // The message names the target field that is taken, not the column that asked for it. The
    // refused link leaves no entry in the undo list, so its length stays 1.
    EXPECT_EQ(links.LinkFields(S("Naam"), 1), S("Veld 'Voornaam' is al gekoppeld"));
    EXPECT_EQ(links.UndoListCount(), 1);
    EXPECT_EQ(qumo.MandatoryFieldsNotYetLinkedCount(), 8);

    // Undo of a link: both sides free.
    EXPECT_EQ(links.LinkFields(S("Naam"), 2), QString());
    // Starts at a value the call would not return, so the -1 below proves that the output argument
    // was written.
    int index = 99;
    QString name;
    // The result tells what was undone: 0 for a link, 1 for a removal, -1 when nothing could be
    // undone. After undoing a link the index is -1, since the column no longer has a target.
    EXPECT_EQ(links.UndoMostRecentLink(index, name), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(name, S("Naam"));
    EXPECT_FALSE(qumo.GetIsLinked(2));
    EXPECT_EQ(csv.GetLinkedQumoIndex(0), -1);
    EXPECT_EQ(csv.FieldsNotYetLinkedCount(), 2);

    // Undo of a removal: the link is back.
    links.DeleteLink(S("Voornaam"), 1);
    EXPECT_FALSE(qumo.GetIsLinked(1));
    EXPECT_EQ(csv.FieldsNotYetLinkedCount(), 3);
    EXPECT_EQ(links.UndoMostRecentLink(index, name), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(name, S("Voornaam"));
    EXPECT_TRUE(qumo.GetIsLinked(1));
    EXPECT_EQ(csv.GetLinkedQumoIndex(1), 1);
    EXPECT_EQ(csv.FieldsNotYetLinkedCount(), 2);

    // A moved link: two entries, undone one by one.
    const int before = links.UndoListCount();
    links.DeleteLink(S("Voornaam"), 1);
    EXPECT_EQ(links.LinkFields(S("Familienaam"), 1), QString());
    // Moving a link takes a removal and a new link, hence two entries. They come off in reverse
    // order: first the new link, then the removal, which restores the old one.
    EXPECT_EQ(links.UndoListCount(), before + 2);
    EXPECT_EQ(links.UndoMostRecentLink(index, name), 0);
    EXPECT_EQ(links.UndoMostRecentLink(index, name), 1);
    EXPECT_EQ(csv.GetLinkedQumoIndex(1), 1);
    EXPECT_EQ(csv.GetLinkedQumoIndex(2), -1);

    // A removal that cannot be restored because the target is taken again.
    links.DeleteLink(S("Voornaam"), 1);
    EXPECT_EQ(links.LinkFields(S("Familienaam"), 1), QString());
    links.Reset();
    // Reset empties only the undo list. The link of Familienaam still stands, which is why it can
    // be removed on the next line.
    EXPECT_EQ(links.UndoMostRecentLink(index, name), -1);
    links.DeleteLink(S("Familienaam"), 1);
    EXPECT_EQ(links.LinkFields(S("Naam"), 1), QString());
    links.DeleteLink(S("Naam"), 1);
    EXPECT_EQ(links.LinkFields(S("Voornaam"), 1), QString());
    // Four entries were made since the reset; this takes off the last, leaves three and frees
    // target 1.
    links.UndoMostRecentLink(index, name); // Voornaam freed again
    // Linking directly on the target table bypasses the undo list, so the list cannot know that
    // target 1 is taken.
    EXPECT_EQ(qumo.LinkField(S("Voornaam")), QString()); // someone else takes the target
    EXPECT_EQ(links.UndoMostRecentLink(index, name), -1);
    EXPECT_EQ(csv.GetLinkedQumoIndex(0), -1);
    // The entry that could not be restored is used up as well: three became two.
    EXPECT_EQ(links.UndoListCount(), 2);
}

TEST(ImportLeerlingenUitgebreidCSV, SavesExactlyTheCurrentLinksIntoAConfiguration)
{
    TTestServer server;
    const int userId = server.CreateUser(S("secretariaat"), {{S("TImportLeerlingenUitgebreidForm"), 15}});
    const auto connection = server.Login(S("secretariaat"));

    TQumoClientDataSet configs(S("DSPCSVImportConfiguratie"), connection);
    configs.SetIDField(S("CSV_ID"));
    configs.RefreshParam(S("IS_ID"), 1);
    configs.Append();
    configs.FieldByName(S("CSV_USER_FK"))->SetAsInteger(userId);
    configs.FieldByName(S("CSV_INSTELLING_FK"))->SetAsInteger(1);
    configs.FieldByName(S("CSV_OMSCHRIJVING"))->SetAsString(S("Nieuwe leerlingen"));
    configs.Post();
    // Read after the post, as the links below are saved under this id.
    const qint64 csvId = configs.FieldByName(S("CSV_ID"))->AsLargeInt();
    ASSERT_GT(csvId, 0);

    CSVFile files;
    TCSVImportQumoFields qumo;
    TCSVImportCSVFields csv(1);
    // SaveConfiguration opens this dataset itself and leaves it closed, which is checked after
    // each save.
    TQumoClientDataSet details(S("DSPCSVImportConfiguratieDetails"), connection);
    TCSVImportLinkFields links(&qumo, &csv, &details);
    csv.ReadCSVFile(files.Write("Naam;Voor-naam;Opmerking;Geboortedatum\n"), QLatin1Char(';'), 0);
    ASSERT_EQ(links.LinkFields(S("Naam"), 2), QString());
    ASSERT_EQ(links.LinkFields(S("Voor-naam"), 1), QString());
    ASSERT_EQ(links.LinkFields(S("Opmerking"), 0), QString());
    links.SaveConfiguration(csvId);
    EXPECT_FALSE(details.Active());

    links.DeleteLink(S("Naam"), 2);
    ASSERT_EQ(links.LinkFields(S("Geboortedatum"), 5), QString());
    // The second save replaces the first set: Naam was unlinked in between and Geboortedatum was
    // added.
    links.SaveConfiguration(csvId);
    EXPECT_FALSE(details.Active());

    // A dataset of its own, so the test reads what the server stored and not what the saving side
    // still holds.
    TQumoClientDataSet check(S("DSPCSVImportConfiguratieDetails"), connection);
    check.RefreshParam(S("CSV_ID"), csvId);
    QStringList stored;
    for (check.First(); !check.Eof(); check.Next())
        stored << QStringLiteral("%1=%2").arg(check.FieldByName(S("CSD_CSVFIELDNAME"))->AsString(),
                                             check.FieldByName(S("CSD_QUMOFIELDINDEX"))->AsString());
    // Names are stored normalised. Naam is gone since the second save, and Opmerking is missing
    // because a skipped column is not saved.
    EXPECT_EQ(stored, (QStringList{S("VOORNAAM=1"), S("GEBOORTEDATUM=5")}));

    // A user who may remove links but not add them changes nothing: the old
    // links go and the new ones come in one apply.
    server.CreateUser(S("halfrecht"), {{S("TImportLeerlingenUitgebreidForm"), 1 | 8}});
    TQumoClientDataSet half(S("DSPCSVImportConfiguratieDetails"), server.Login(S("halfrecht")));
    // Works on the same two tables, so it would write the same links; only the user's rights
    // differ.
    TCSVImportLinkFields partly(&qumo, &csv, &half);
    EXPECT_ANY_THROW(partly.SaveConfiguration(csvId));
    check.Reopen();
    QStringList kept;
    for (check.First(); !check.Eof(); check.Next())
        kept << QStringLiteral("%1=%2").arg(check.FieldByName(S("CSD_CSVFIELDNAME"))->AsString(),
                                           check.FieldByName(S("CSD_QUMOFIELDINDEX"))->AsString());
    // Had the removal been applied apart from the insertions, the old links would now be lost.
    EXPECT_EQ(kept, stored);

    // Deleting the configuration takes its links along.
    configs.Delete();
    check.Reopen();
    EXPECT_TRUE(check.IsEmpty());

    // Without the import's rights the server refuses the write, and the
    // dataset is closed all the same.
    server.CreateUser(S("leerkracht"), {});
    TQumoClientDataSet foreign(S("DSPCSVImportConfiguratieDetails"), server.Login(S("leerkracht")));
    TCSVImportLinkFields refused(&qumo, &csv, &foreign);
    EXPECT_ANY_THROW(refused.SaveConfiguration(csvId));
    // Closing must also happen on the path of the exception, or the next save would start from an
    // open dataset.
    EXPECT_FALSE(foreign.Active());
}
