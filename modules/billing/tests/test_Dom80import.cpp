// The import of a Dom'80 migration file on the demo school, from its menu
// entry: the checks in their order, the refused file left as it was, the
// rows job 226 gets (seven trimmed texts, accents as question marks), the
// count of migrations, the rename to "Verwerkt" and what the server marks.

#include "Moduletest.h"
#include "bankfiles/Frmimpdom80.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"


#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// VangJob registers its own handler under this number, so the rows the form sends can be read back
// without the real import running.
constexpr int cJob = 226;
// The last two digits are 97 minus the rest modulo 97: 123456789 mod 97 is 39, and 97 - 39 = 58.
// The other creditor number used here, 98765432167, follows the same pattern (rest 30, so 67); a
// new number in these tests should keep to it.
const QString cDemoDom80 = S("12345678958");

// A line of the bank's layout: the kind, then each value at its 1-based position.
QByteArray Regel(char soort, std::initializer_list<std::pair<int, QString>> velden)
{
    // The line starts as 186 blanks and values are written over them, so a value that fits leaves
    // the later columns where they are. A value that is too long runs into the next column, and
    // the entry written last wins.
    QString regel(186, QLatin1Char(' '));
    regel[0] = QLatin1Char(soort);
    for (const auto& [positie, waarde] : velden)
        regel.replace(positie - 1, waarde.size(), waarde);
    // The positions count characters, not bytes: in UTF-8 an accented letter takes two bytes, so a
    // line with "Müller" is one byte longer than the others.
    return regel.toUtf8() + "\r\n";
}

// The number fills columns 36 to 46. The form compares it with the typed number, so this line
// decides whether a file is accepted.
QByteArray Schuldeiser(const QString& nummer)
{
    return Regel('0', {{36, nummer}});
}

QByteArray Migratie(int i, const QString& naam = S("Debiteur"))
{
    // Some columns touch without a blank between them: the IBAN fills 29 to 44 and the number
    // starts at 45, the date fills 141 to 150 and the next text starts at 151. The number is the
    // same for each i, 310123456737 (3101234567 mod 97 is 37); the name and the reference are what
    // tell the lines apart.
    return Regel('1', {{29, S("BE44734055555545")},
                       {45, S("3101234567%1").arg(37)},
                       {71, S("%1 %2").arg(naam).arg(i)},
                       {106, S("Referte %1").arg(i)},
                       {141, S("01/09/2010")},
                       {151, S("Schoolrekening")},
                       {176, S("KREDBEBB")}});
}

class Dom80importTest : public TModuleTest
{
protected:
    Dom80importTest() : TModuleTest("Dom80importTest") {}
    // The real job 226 is there by default. A test that wants to see the rows instead calls
    // VangJob before it clicks.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    TImpDom80Form* Scherm()
    {
        // ASSERT macros need a function that returns void, so a failure is reported with EXPECT
        // and comes back as nullptr. Callers must test the result before they use it.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TImpDom80Form::StaticClassName());
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return dynamic_cast<TImpDom80Form*>(form);
    }

    QString Schrijf(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = FDir.filePath(naam);
        // An existing file of that name is emptied first. The file is flushed and closed when this
        // object goes out of scope, so it is complete before the form opens it.
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhoud);
        return pad;
    }

    static QByteArray Lees(const QString& pad)
    {
        // A file that cannot be opened reads as empty, so comparing with known content also proves
        // that the file exists.
        QFile file(pad);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The rows the server's job gets, caught instead of handled.
    void VangJob()
    {
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        // The handler keeps a pointer to the fixture and may only run while the test lives. The
        // empty result counts as success for the form, which then goes on to its message and the
        // rename.
        handler.Execute = [this](TEmbeddedSession&, int, const QVariant& data) {
            FJobData = data.toList();
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(cJob, std::move(handler));
    }

    // Each test has its own fixture object and so its own folder, which is removed with it. The
    // renames can't disturb another test.
    QTemporaryDir FDir;
    // Stays empty until the caught job has run, so its size also shows whether the form reached
    // the server.
    QVariantList FJobData;
};

TEST_F(Dom80importTest, TheChecksRunInOrderAndARefusedFileStaysAsItWas)
{
    TImpDom80Form* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Import migratiebestand Dom'80"));
    // The file holds another creditor than the number typed below, so it passes every check up to
    // the comparison of the two numbers.
    const QByteArray inhoud = Schuldeiser(S("98765432167")) + Migratie(1, S("Müller"));
    const QString pad = Schrijf(S("dom80.txt"), inhoud);

    // Each case gets one step further than the checks before it: a missing number, a missing file
    // name, a file that isn't there, and a number that differs from the one in the file. Exactly
    // one text is expected, which shows that the first failure stops the import.
    const struct
    {
        const char* Dom80;
        QString Bestand;
        QString Tekst;
    } gevallen[] = {
        {"", pad, S("Gelieve de nodige velden in te vullen")},
        {"12345678958", QString(), S("Gelieve de nodige velden in te vullen")},
        {"12345678958", FDir.filePath(S("geen.txt")), S("Het bestand %1 is niet gevonden.").arg(FDir.filePath(S("geen.txt")))},
        {"12345678958", pad, S("Identificatienr Dom'80 12345678958 verschilt van nr 98765432167 in bestand gevonden")},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Tekst.toStdString());
        FDialogs.Clear();
        form->EDom80->setText(S(geval.Dom80));
        form->EBestand->setText(geval.Bestand);
        form->BImport->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{geval.Tekst});
    }
    // A wrong identification is refused by its check.
    FDialogs.Clear();
    // The check digits for 123456789 are 58, not 01. The file's number differs as well, so a
    // message without "verschilt" shows that the number was refused before it was compared with
    // the file.
    form->EDom80->setText(S("12345678901"));
    form->EBestand->setText(pad);
    form->BImport->click();
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_FALSE(FDialogs.Texts().value(0).contains(S("verschilt")));

    // Nothing reached the server and the file is untouched.
    EXPECT_EQ(Lees(pad), inhoud);
    EXPECT_FALSE(QFile::exists(FDir.filePath(S("Verwerktdom80.txt"))));
}

TEST_F(Dom80importTest, TheRowsGoToJob226AndTheFileIsRenamedOnlyAfterwards)
{
    VangJob();
    QByteArray inhoud = Schuldeiser(cDemoDom80);
    for (int i = 1; i <= 25; ++i)
        inhoud += Migratie(i, i == 3 ? S("Müller-Gérard") : S("Debiteur"));
    // A line of another kind must be neither sent nor counted: 27 lines in the file give 26 rows
    // and a count of 25.
    inhoud += "9 slotregel\r\n";
    const QString pad = Schrijf(S("migratie.txt"), inhoud);
    // The target name is already taken. QFile::rename does not overwrite an existing file, so this
    // case shows that the form deals with the old one.
    const QString verwerkt = Schrijf(S("Verwerktmigratie.txt"), "oud");

    TImpDom80Form* form = Scherm();
    ASSERT_NE(form, nullptr);
    form->EDom80->setText(cDemoDom80);
    form->EBestand->setText(pad);
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal migraties doorlopen : 25")});

    // Fatal on purpose, because at() below may not be called with an index outside the list.
    ASSERT_EQ(FJobData.size(), 11);
    // The date travels as a count of days from 30 December 1899, the day zero of Delphi's
    // TDateTime; 1 January 1900 would be 2.
    EXPECT_EQ(FJobData.at(0).toInt(), int(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    EXPECT_EQ(FJobData.at(2).toInt(), 7);
    EXPECT_EQ(FJobData.at(3).toInt(), -1);
    EXPECT_EQ(FJobData.at(4).toString(), S("2999"));
    EXPECT_EQ(FJobData.at(5).toString(), S("12"));
    for (int i = 6; i <= 9; ++i)
        EXPECT_EQ(FJobData.at(i).toInt(), -1) << i;
    EXPECT_EQ(FJobData.at(10).toInt(), 2);
    const QVariantList rijen = FJobData.at(1).toList();
    ASSERT_EQ(rijen.size(), 26);
    // The creditor's number sits in the third text, the place where a migration row has its BIC.
    EXPECT_EQ(rijen.at(0).toStringList(), (QStringList{QString(), QString(), cDemoDom80, QString(), QString(), QString(), QString()}));
    // The texts are not in the order of the file: the BIC from column 176 comes third, before the
    // name from column 71. The blanks that pad the columns are gone.
    EXPECT_EQ(rijen.at(1).toStringList(),
              (QStringList{S("BE44734055555545"), S("310123456737"), S("KREDBEBB"), S("Debiteur 1"), S("Referte 1"),
                           S("01/09/2010"), S("Schoolrekening")}));
    // One question mark per accented letter, although each takes two bytes in the file.
    EXPECT_EQ(rijen.at(3).toStringList().value(3), S("M?ller-G?rard 3"));

    // The processed file replaced the older one.
    EXPECT_FALSE(QFile::exists(pad));
    // The renamed file still has its accents and its closing line; the question marks exist in the
    // rows alone.
    EXPECT_EQ(Lees(verwerkt), inhoud);
}

TEST_F(Dom80importTest, TheServerMarksTheCreditorsMandatesOfTheMigratedNumbers)
{
    // This is the number Migratie writes, so the one line in the file points to this mandate.
    Exec(S("UPDATE MANDAAT SET MD_IDENTIFICATIEDOM80 = '310123456737' WHERE MD_IDENTIFICATIE = 'ZD-LL-0004'"));
    const QString pad = Schrijf(S("echt.txt"), Schuldeiser(cDemoDom80) + Migratie(1));
    TImpDom80Form* form = Scherm();
    ASSERT_NE(form, nullptr);
    form->EDom80->setText(cDemoDom80);
    form->EBestand->setText(pad);
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal migraties doorlopen : 1")});
    // In SQL, || gives NULL when one side is NULL, so "++" needs both marks to be set.
    EXPECT_EQ(Rows(S("SELECT MD_MIGRATIEDOM80 || MD_MIGRATIEDOM80INTERN FROM MANDAAT WHERE MD_IDENTIFICATIE = 'ZD-LL-0004'")),
              QStringList{S("++")});
    EXPECT_TRUE(QFile::exists(FDir.filePath(S("Verwerktecht.txt"))));

    // A file of a creditor the school does not have is refused by the
    // server and keeps its name.
    Exec(S("UPDATE SCHULDEISER SET SH_IDENTIFICATIEDOM80 = NULL"));
    FDialogs.Clear();
    const QString ander = Schrijf(S("ander.txt"), Schuldeiser(cDemoDom80) + Migratie(1));
    // The typed number is still in the form and the content equals that of the accepted file. What
    // changed is the creditor in the database, so the refusal must come from the server.
    form->EBestand->setText(ander);
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is geen schuldeiser met identificatienr Dom'80 12345678958.")});
    EXPECT_TRUE(QFile::exists(ander));
}

TEST_F(Dom80importTest, TheIdentificationAndTheFolderOfTheLastFileAreKept)
{
    // What an older version kept under "Migratie Dom80" is taken over.
    {
        // The ini file must be on disk before the form opens, because the form reads its settings
        // then. TMemIniFile works in memory until UpdateFile writes it.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Migratie Dom80"), S("Dom80"), cDemoDom80);
        ini.WriteString(S("Migratie Dom80"), S("ExportPath"), FDir.path());
        ini.UpdateFile();
    }
    TImpDom80Form* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDom80->text(), cDemoDom80);
    // The kept value is a folder, so the field ends in a slash and waits for a file name.
    EXPECT_EQ(form->EBestand->text(), FDir.path() + S("/"));

    VangJob();
    QTemporaryDir ander;
    const QString pad = ander.filePath(S("nieuw.txt"));
    form->EDom80->setText(S("98765432167"));
    Exec(S("UPDATE SCHULDEISER SET SH_IDENTIFICATIEDOM80 = '98765432167'"));
    {
        // Schrijf writes to FDir, and this file has to lie in another folder to show that the kept
        // folder changes. The block closes it before the click.
        QFile file(pad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Schuldeiser(S("98765432167")) + Migratie(1));
    }
    form->EBestand->setText(pad);
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal migraties doorlopen : 1")});
    form->SaveFormSettings();
    // A new object is needed to read what SaveFormSettings put on disk.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(S("TImpDom80Form"), S("Dom80"), QString()), S("98765432167"));
    EXPECT_EQ(ini.ReadString(S("TImpDom80Form"), S("ExportPath"), QString()), ander.path() + S("/"));
    // The old section is emptied once taken over, so it can't override the newer values the next
    // time.
    EXPECT_TRUE(ini.ReadString(S("Migratie Dom80"), S("Dom80"), QString()).isEmpty());
}

} // namespace
