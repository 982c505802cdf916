/*
 * Loads the small XML fixtures through the two taxonomy readers and compares the model and the log
 * with what is expected of them. LoggedReader pairs a reader with the lines it logs, and LoadError
 * turns an exception into its message, so failing files can be checked in a table. The first tests
 * follow good files from list to item to child; the later ones check elements out of place, failed
 * loads, repeated loads and deleting the file. The last test lets xmllint judge the fixtures, so a
 * mistake in a fixture is not taken for one in the reader.
 */
#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomie.h"
#include "exchange/taxonomy/Taxonomiereader.h"

#include "rtl/Rtlerrors.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Taxonomie;
// The taxonomy's tariff, not the adult-education one of the same name.
using Taxonomie::TTarief;

namespace {

QString Fixture(const QString& name)
{
    return Testpaths::Path(Testpaths::DataDir, "/taxonomy/") + name;
}

// Reads a fixture and keeps every log line.
template <class R>
class LoggedReader
{
public:
    LoggedReader()
    {
        // The callback holds the address of this object, so a LoggedReader must not be copied or
        // moved: the callback would go on writing to the first object's Lines.
        Reader.SetOnlog([this](const QString& line) { Lines << line; });
    }
    bool Logged(const QString& line) const { return Lines.contains(line); }

    R Reader;
    QStringList Lines;
};

// The message of the exception a load raises ("" when it raised none).
template <class R>
QString LoadError(R& reader, const QString& file)
{
    try {
        // Only Exception and its descendants are turned into a text; another type passes through
        // and fails the test.
        reader.LoadFromFile(file);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(TaxonomieReader, ReadsListsItemsChildrenAndSubListsOfTheAdultEducationFile)
{
    LoggedReader<TDavinciTaxonomieReader> r;
    r.Reader.LoadFromFile(Fixture(QStringLiteral("davinci_klein.xml")));
    // Fetch the model after the load, because a load begins with a fresh one and an earlier
    // pointer would be stale.
    TDavinciTaxonomie* t = r.Reader.Taxonomie();

    // A parameter list; text broken by comments and an entity is joined.
    ASSERT_EQ(t->GeslachtTypes()->Count(), 2);
    TGeslachtType* man = t->GeslachtTypes()->GetItem(0);
    EXPECT_EQ(man->Sleutel()->Code(), QStringLiteral("M"));
    EXPECT_EQ(man->Sleutel()->Parent(), man);
    EXPECT_EQ(man->AanvangsDatum(), QDate(2024, 3, 1));
    EXPECT_EQ(man->EindDatum(), QDate());
    TGeslachtType* vrouw = t->GeslachtTypes()->GetItem(1);
    EXPECT_EQ(vrouw->Sleutel()->Code(), QStringLiteral("V"));
    EXPECT_EQ(vrouw->AanvangsDatum(), QDate(2024, 3, 1));
    EXPECT_EQ(vrouw->Omschrijving(), QStringLiteral("Vrouwelijk & meer"));

    // The list after the unknown one is read; the unknown one's items went nowhere.
    ASSERT_EQ(t->Landen()->Count(), 2);
    TLand* be = t->Landen()->GetItem(0);
    TLand* nl = t->Landen()->GetItem(1);
    EXPECT_EQ(be->Omschrijving(), QStringLiteral("België"));
    EXPECT_EQ(be->ToegelatenAlsGeboorteland(), TTaxonomieBool::True);  // "J"
    EXPECT_EQ(be->ToegelatenAlsDomicilieland(), TTaxonomieBool::True); // "j"
    EXPECT_EQ(be->Geannuleerd(), TTaxonomieBool::False);               // "N"
    EXPECT_EQ(nl->ToegelatenAlsGeboorteland(), TTaxonomieBool::False); // "nee"
    EXPECT_EQ(nl->ToegelatenAlsDomicilieland(), TTaxonomieBool::True); // "J", then an empty element
    EXPECT_EQ(nl->Geannuleerd(), TTaxonomieBool::False);

    // A structured item with a code child, history with an address, and a
    // nested child.
    ASSERT_EQ(t->Centra()->Count(), 1);
    TCentrum* centrum = t->Centra()->GetCentrum(QStringLiteral("126458"));
    // The ASSERTs on counts and pointers stand before the values are read: going on with a null
    // pointer would crash the whole test program, while ASSERT ends this test alone.
    ASSERT_NE(centrum, nullptr);
    EXPECT_EQ(centrum->AanvangsDatum(), QDate(1999, 9, 1));
    EXPECT_EQ(centrum->OfficieleNaam(), QStringLiteral("CVO Test"));
    ASSERT_NE(centrum->Type(), nullptr);
    EXPECT_EQ(centrum->Type()->Code(), QStringLiteral("CVO"));
    TCentrumHistorischeGegevens* history = centrum->HistorischeGegevens();
    ASSERT_EQ(history->Count(), 2);
    EXPECT_EQ(history->Parent(), centrum);
    EXPECT_EQ(history->GetItem(0)->GeldigVan(), QDate(2019, 9, 1));
    ASSERT_NE(history->GetItem(0)->HoofdZetel(), nullptr);
    EXPECT_EQ(history->GetItem(0)->HoofdZetel()->StraatNaam(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(history->GetItem(0)->HoofdZetel()->CrabHuisNummer()->Identificator(), QStringLiteral("4711"));
    EXPECT_EQ(history->GetItem(1)->Geannuleerd(), TTaxonomieBool::True);
    // The second version got no address object, so code that uses HoofdZetel must expect null.
    EXPECT_EQ(history->GetItem(1)->HoofdZetel(), nullptr);
    ASSERT_NE(centrum->OverblijvendCentrum(), nullptr);
    EXPECT_EQ(centrum->OverblijvendCentrum()->FusieDatum(), QDate(2022, 1, 1));
    EXPECT_EQ(centrum->OverblijvendCentrum()->Centrum()->InstellingsNummer(), QStringLiteral("999999"));
    // This only arrives here when the reader has gone back from the nested centre to the outer
    // one; otherwise the text would be offered to the child.
    EXPECT_EQ(centrum->WebPagina(), QStringLiteral("https://cvo.example")); // after the children

    ASSERT_EQ(t->BuitenlandsePostCodes()->Count(), 1);
    EXPECT_EQ(t->BuitenlandsePostCodes()->GetItem(0)->Sleutel()->SleutelString(), QStringLiteral("4611NL05012020"));
    EXPECT_EQ(t->BuitenlandsePostCodes()->GetItem(0)->Naam(), QStringLiteral("Bergen op Zoom"));

    // Two lists without wrapper give one list of two items; a list of "Code"
    // items gives their texts.
    ASSERT_EQ(t->Opleidingen()->Count(), 1);
    TOpleiding* opleiding = t->Opleidingen()->GetItem(0);
    TOverkoepelendeOpleidingen* koepel = opleiding->OverkoepelendeOpleidingen();
    ASSERT_EQ(koepel->Count(), 2);
    EXPECT_EQ(koepel->GetItem(0)->Opleiding()->Code(), QStringLiteral("KOEP1"));
    EXPECT_EQ(koepel->GetItem(0)->AanvangsDatum(), QDate(2020, 9, 1));
    EXPECT_EQ(koepel->GetItem(1)->Opleiding()->Code(), QStringLiteral("KOEP2"));
    EXPECT_EQ(koepel->GetItem(1)->EindDatum(), QDate(2022, 8, 31));
    ASSERT_EQ(opleiding->VervangendeOpleidingen()->Count(), 2);
    EXPECT_EQ(opleiding->VervangendeOpleidingen()->GetItem(0)->Code(), QStringLiteral("VERV1"));
    EXPECT_EQ(opleiding->VervangendeOpleidingen()->GetItem(1)->Code(), QStringLiteral("VERV2"));
    ASSERT_EQ(opleiding->HistorischeGegevens()->Count(), 1);
    TOpleiding::THistorischeVersie* versie = opleiding->HistorischeGegevens()->GetItem(0);
    EXPECT_EQ(versie->AfwijkendeMinimumLeeftijd(), 16);
    ASSERT_EQ(versie->Tarieven()->Count(), 2);
    EXPECT_EQ(versie->Tarieven()->GetItem(1)->Code(), QStringLiteral("T2"));
    // Read into the training again after its sub-lists closed.
    EXPECT_EQ(opleiding->Omschrijving(), QStringLiteral("Na de lijsten zonder omhulsel"));
    EXPECT_EQ(opleiding->Naam(), QStringLiteral("Nederlands tweede taal"));

    ASSERT_EQ(t->Tarieven()->Count(), 1);
    TTarief* tarief = t->Tarieven()->GetItem(0);
    EXPECT_EQ(tarief->MinimumLeeftijd(), 18);
    // 1.5 and 0.25 are exact in binary, so a difference here comes from reading the text and not
    // from rounding.
    EXPECT_DOUBLE_EQ(tarief->HistorischeGegevens()->GetItem(0)->BedragVoorCursisten(), 1.5);
    EXPECT_DOUBLE_EQ(tarief->HistorischeGegevens()->GetItem(0)->BedragUitFonds(), 0.25);

    // Unknown names are logged and passed over, and the load goes on: Kleur is no property of
    // TLand, but both countries are still in the list. The texts must match whole log lines, so a
    // change of wording in the reader must be made here too.
    for (const char* line : {"Start inlezen xml document", "Start inlezen lijst GeslachtTypes",
                             "Skipping items of list OnbekendeLijst",
                             "End skipping OnbekendeLijst. Switching to taxonomie contenthandler again",
                             "Start inlezen lijst Landen", "property with name Kleur not found in class TLand",
                             "Einde inlezen xml document"})
        EXPECT_TRUE(r.Logged(QString::fromUtf8(line))) << line << "\n" << r.Lines.join('\n').toStdString();
    // If the loop above passed, both lines exist and indexOf gives no -1, so this check is about
    // order alone.
    EXPECT_LT(r.Lines.indexOf(QStringLiteral("Skipping items of list OnbekendeLijst")),
              r.Lines.indexOf(QStringLiteral("Start inlezen lijst Landen")));
}

TEST(TaxonomieReader, ReadsTheKbiFileWithItsOwnSpelling)
{
    LoggedReader<TKBITaxonomieReader> r;
    r.Reader.LoadFromFile(Fixture(QStringLiteral("kbi_klein.xml")));
    TKBITaxonomie* t = r.Reader.Taxonomie();

    ASSERT_EQ(t->Leervaardigheden()->Count(), 1);
    EXPECT_EQ(t->Leervaardigheden()->GetItem(0)->Naam(), QStringLiteral("Lezen"));
    EXPECT_EQ(t->Leervaardigheden()->GetItem(0)->GeldigVanaf(), QDate(2022, 1, 1));
    ASSERT_EQ(t->KBITrajectTypes()->Count(), 2);
    EXPECT_EQ(t->KBITrajectTypes()->GetItem(1)->SleutelString(), QStringLiteral("TR2"));
    EXPECT_EQ(t->KBITrajectTypes()->GetItem(1)->GeldigTot(), QDate(2030, 12, 31));
    ASSERT_EQ(t->KBISignaalTypes()->Count(), 1);
    EXPECT_EQ(t->KBISignaalTypes()->GetItem(0)->Naam(), QStringLiteral("Afwezig"));
    ASSERT_EQ(t->Testen()->Count(), 1);
    EXPECT_EQ(t->Testen()->GetItem(0)->TestTypeCode(), QStringLiteral("TT1"));
    ASSERT_EQ(t->HuisLoketten()->Count(), 1);
    THuisLoketType* loket = t->HuisLoketten()->GetItem(0);
    EXPECT_EQ(loket->SleutelString(), QStringLiteral("71"));
    EXPECT_EQ(loket->huisId(), QStringLiteral("7"));
    ASSERT_NE(loket->Adres(), nullptr);
    EXPECT_EQ(loket->Adres()->StraatNaam(), QStringLiteral("Stationsstraat"));
    EXPECT_EQ(loket->Adres()->Code(), QStringLiteral("A1"));
    // A node name spelled wrongly in the model would not stop the load but only log a skipped list
    // or element, so the log is searched for it.
    EXPECT_FALSE(r.Lines.join('\n').contains(QStringLiteral("Skipping"))) << r.Lines.join('\n').toStdString();
}

// Elements that the reading rules do not place are skipped with their
// content; what follows them is read where it belongs.
TEST(TaxonomieReader, SkipsElementsThatTheRulesDoNotPlace)
{
    LoggedReader<TDavinciTaxonomieReader> r;
    r.Reader.LoadFromFile(Fixture(QStringLiteral("davinci_misplaatst.xml")));
    TDavinciTaxonomie* t = r.Reader.Taxonomie();

    // One training, although the log must tell of a skipped Opleiding element: the misplaced one
    // adds no item, and the training keeps its own name.
    ASSERT_EQ(t->Opleidingen()->Count(), 1);
    TOpleiding* opleiding = t->Opleidingen()->GetItem(0);
    EXPECT_EQ(opleiding->Sleutel()->Code(), QStringLiteral("OPL1"));
    EXPECT_EQ(opleiding->Naam(), QStringLiteral("Buiten"));
    ASSERT_EQ(opleiding->HistorischeGegevens()->Count(), 1);
    EXPECT_EQ(opleiding->HistorischeGegevens()->GetItem(0)->GeldigVan(), QDate(2021, 1, 1));
    for (const char* name : {"Bijlage", "Opleiding", "GeldigVan"}) {
        EXPECT_TRUE(r.Logged(QStringLiteral("Skipping element %1").arg(QLatin1String(name))))
            << name << "\n" << r.Lines.join('\n').toStdString();
        // The second line marks the end of the skipping; without that return, the elements that
        // follow would be lost too.
        EXPECT_TRUE(r.Logged(
            QStringLiteral("End skipping %1. Switching to taxonomie contenthandler again").arg(QLatin1String(name))));
    }
}

TEST(TaxonomieReader, FailedLoadsRaiseAndLeaveAnEmptyModel)
{
    // Logged false does not mean that the log must lack the message; it is just not checked then.
    const struct {
        const char* File;
        const char* Message; // part of the exception's message
        bool Logged;         // the message is in the log too
    } cases[] = {
        {"davinci_datum_fout.xml", "01/03/2024", false},
        {"davinci_verkeerde_root.xml", "Geen geldig taxonomie bestand", true},
        {"davinci_misvormd.xml", "Regel 6", true},
        {"davinci_doctype.xml", "DOCTYPE", true},
        {"bestaat_niet.xml", "Invalid filename ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        LoggedReader<TDavinciTaxonomieReader> r;
        const QString message = LoadError(r.Reader, Fixture(QLatin1String(c.File)));
        EXPECT_TRUE(message.contains(QLatin1String(c.Message))) << message.toStdString();
        if (c.Logged) {
            // The log line must equal the whole message, not just contain the part from the table.
            EXPECT_TRUE(r.Logged(message)) << r.Lines.join('\n').toStdString();
        }
        // The date fixture is well-formed and fails only while values are being read; whatever had
        // been built up to then must be gone as well.
        EXPECT_EQ(r.Reader.Taxonomie()->ExistingListCount(), 0);
        // The reader stays usable.
        r.Reader.LoadFromFile(Fixture(QStringLiteral("davinci_klein.xml")));
        EXPECT_EQ(r.Reader.Taxonomie()->GeslachtTypes()->Count(), 2);
    }
    TDavinciTaxonomieReader reader;
    EXPECT_EQ(LoadError(reader, Fixture(QStringLiteral("bestaat_niet.xml"))),
              QStringLiteral("Invalid filename ") + Fixture(QStringLiteral("bestaat_niet.xml")));
}

TEST(TaxonomieReader, ANewLoadStartsFromAFreshModelAndMayDeleteTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("taxonomie.xml"));
    // Works on copies, because the load with true as second argument deletes the file it has read.
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("davinci_klein.xml")), copy));
    const QString bad = dir.filePath(QStringLiteral("fout.xml"));
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("davinci_misvormd.xml")), bad));

    TDavinciTaxonomieReader reader;
    reader.LoadFromFile(Fixture(QStringLiteral("davinci_klein.xml")));
    // Use first only until the next load, which puts a new model in its place.
    TDavinciTaxonomie* first = reader.Taxonomie();
    EXPECT_EQ(first->GeslachtTypes()->Count(), 2);

    reader.LoadFromFile(copy, true);
    EXPECT_EQ(reader.Taxonomie()->GeslachtTypes()->Count(), 2); // not 4
    EXPECT_FALSE(QFile::exists(copy));
    // FileName keeps the path although the file is gone, so a caller cannot take it as proof that
    // the file exists.
    EXPECT_EQ(reader.FileName(), copy);

    EXPECT_THROW(reader.LoadFromFile(bad, true), Exception);
    EXPECT_TRUE(QFile::exists(bad)); // only a good read deletes
}

// The fixtures checked by an independent XML parser: the well-formed ones
// pass it, the malformed one fails it, and our reader agrees.
TEST(TaxonomieReader, FixturesAgreeWithXmllint)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing xmllint fails the test instead of skipping it, so the machine that runs the tests
    // must have it.
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is needed";
    const struct {
        const char* File;
        bool WellFormed;
        bool Loads; // a document type declaration is refused although well-formed
    } cases[] = {
        {"davinci_klein.xml", true, true},      {"kbi_klein.xml", true, true},
        {"davinci_misplaatst.xml", true, true}, {"davinci_datum_fout.xml", true, false},
        {"davinci_verkeerde_root.xml", true, false}, {"davinci_doctype.xml", true, false},
        {"davinci_misvormd.xml", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        QProcess lint;
        // --noout leaves just messages and the exit code; --nonet keeps the parser from fetching
        // anything over the network, so the outcome depends on the fixture alone.
        lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), Fixture(QLatin1String(c.File))});
        ASSERT_TRUE(lint.waitForFinished(10000));
        // The exit code means something only after a normal exit; a crash counts as not
        // well-formed.
        EXPECT_EQ(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, c.WellFormed)
            << lint.readAllStandardError().toStdString();

        TDavinciTaxonomieReader reader;
        // The file name picks the reader class. KBI files are expected to load, so their Loads
        // value is not looked at.
        if (QLatin1String(c.File).startsWith(QLatin1String("kbi"))) {
            TKBITaxonomieReader kbi;
            EXPECT_TRUE(LoadError(kbi, Fixture(QLatin1String(c.File))).isEmpty());
            continue;
        }
        // Well-formed is not enough to load: the wrong date, the wrong root and the DOCTYPE
        // fixture pass xmllint and are refused by the reader.
        EXPECT_EQ(LoadError(reader, Fixture(QLatin1String(c.File))).isEmpty(), c.Loads);
    }
}
