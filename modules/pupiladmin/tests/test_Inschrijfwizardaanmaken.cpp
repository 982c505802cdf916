// The enrolment wizard's "Uitvoeren" on the demo school, driven through its
// widgets: what the server holds afterwards for a new, an existing and a
// fixed pupil, the addresses, enrolments, careers and register records,
// and the server jobs 7, 8 and 360 the run uses.

#include "Frmleerlinginschrijfwizard.h"
#include "Modaldialogs.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Dlgiwsearchbroerzus.h"
#include "Dlgiwsearchleerling.h"
#include "Inschrijfwizardjobs.h"
#include "Llwizardcomm.h"
#include "Moduletest.h"
#include "Typing.h"
#include "Fraselectgemeente.h"
#include "widgets/Searchcontrol.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// QString itself; the macros open that namespace when Qt was built with one. Failed comparisons of
// a QString or QStringList then print as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cSintMichiels = 2; // SC_ID and IS_ID of the secondary school
constexpr int cLars = 4;         // Lars Jacobs: brother of Fien (5) and Elise (9)

// Fixture that drives the real wizard form against a test server and then reads the tables behind
// it with Exec, Value and Rows. The helpers follow the order of the pages: Inschrijving and
// Zoekgegevens fill the first page, Zoek searches, Volgende takes one step, NaarAanmaken walks to
// the summary and Uitvoeren starts the run. Values without a handy widget go straight into the
// wizard's dataset through data().
class InschrijfwizardAanmakenTest : public TModuleTest
{
protected:
    InschrijfwizardAanmakenTest() : TModuleTest("InschrijfwizardAanmakenTest") {}

    // The base class comes first, because the jobs are registered on its server and the form with
    // its form manager. Both registrations must precede Open, which asks for the wizard by class
    // name, and the run, which calls the jobs. School 9901 serves as the foreign school for
    // earlier enrolments and for ordinary education.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
        Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (9901, '099001', 'Vreemde school')"));
        // Made afresh for the test and linked to Sint-Michiels; its id 9501 is what the tests
        // expect back in LB_ADMGROEP_FK and IRI_ADMGROEP_FK.
        FGroep = Groep(9501, "311101", "311", cSintMichiels);
    }

    // Gives the id of a code and adds the code first when the list lacks it. The insert selects
    // its new id as MAX(P_ID) + 1 and yields no row when type and code already exist, so repeated
    // calls return the same id. MIN settles the choice if the list holds duplicates.
    int Code(const char* type, const char* code)
    {
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT N, '%1', '%2', 'code' "
               "FROM (SELECT MAX(P_ID) + 1 AS N FROM PARMTAB) M WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE "
               "P_TYPE = '%1' AND P_CODE = '%2')")
                 .arg(S(type), S(code)));
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toInt();
    }

    // Adds a group with its main structure and links it to one institution. The same number serves
    // as id of the group, id of the link and foreign key between them, as arg replaces both
    // occurrences of %1, so ids chosen here must be free in both tables.
    int Groep(int id, const char* code, const char* hoofdstructuur, int instelling)
    {
        const int hs = Code("HOOF", hoofdstructuur);
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_HOOFDSTRUCTUUR_FKP) "
               "VALUES (%1, '%2', 'Groep %2', 'S', %3)")
                 .arg(id)
                 .arg(S(code))
                 .arg(hs));
        Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (%1, %2, %1)")
                 .arg(id)
                 .arg(instelling));
        return id;
    }

    // Makes the form by its class name, as the program does. Pass show = false when the pupil or
    // the register data must be in place before the form appears. The check is an EXPECT because
    // GoogleTest's ASSERT macros return without a value and do not compile in a function that
    // returns one.
    TInschrijvingsWizardForm* Open(bool show = true)
    {
        auto* wizard =
            dynamic_cast<TInschrijvingsWizardForm*>(Mgrdock::NewQumoForm(nullptr, S("TInschrijvingsWizardForm")));
        EXPECT_NE(wizard, nullptr);
        // The previous-career page is off by default; these runs walk it.
        wizard->SetDoVorigeLoopbanen(true);
        if (show)
            wizard->show();
        return wizard;
    }

    // Finds a widget by object name and type together: a widget with the right name but another
    // class gives null as well. The failure message carries the name, so a renamed widget shows at
    // once.
    template <class T>
    static T* Child(QWidget* wizard, const char* name)
    {
        T* child = wizard->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QLineEdit* Edit(QWidget* w, const char* name) { return Child<QLineEdit>(w, name); }
    static QCheckBox* Check(QWidget* w, const char* name) { return Child<QCheckBox>(w, name); }
    static void SetDate(QWidget* w, const char* name, const QDate& date) { Child<TQumoDBDateEdit>(w, name)->SetDate(date); }

    // Fills in the enrolment date, the school and the moment of registration. The time goes in as
    // HH:mm, so seconds in the argument are lost.
    static void Inschrijving(QWidget* w, const QDate& datum, int school, const QDateTime& aanmelding)
    {
        SetDate(w, "DEInschrijfdatum", datum);
        Child<TQumoCustomLookupEdit>(w, "EInstelling")->SetLookupID(school);
        SetDate(w, "DEDatumAanmelding", aanmelding.date());
        Edit(w, "ETijdstipAanmelding")->setText(aanmelding.time().toString(S("HH:mm")));
    }

    // A birth date is given here, so the box for an unknown one is cleared before the date is
    // filled in.
    static void Zoekgegevens(QWidget* w, const QDate& geboorte, const QString& rr)
    {
        Check(w, "CBGeboortedatumOngekend")->setChecked(false);
        SetDate(w, "EGeboortedatum", geboorte);
        Edit(w, "ERijksregisternummer")->setText(rr);
    }

    // The click may open the modal result dialog, which would block the test; WithModal hands it
    // to the second function, which closes it without a choice. Callers read the outcome from
    // SearchLeerlingResult.
    static void Zoek(QWidget* w)
    {
        Modaldialogs::WithModal<TIWSearchLeerlingDialog>([w] { Child<QPushButton>(w, "BZoeken")->click(); },
                                            [](TIWSearchLeerlingDialog& dialog) { dialog.close(); });
    }

    // A new pupil, Jan Vos, enrolled at Sint-Michiels from 01/10/2026.
    void NieuweLeerling(TInschrijvingsWizardForm* w, const char* rr = "14062533358")
    {
        // The birth date and the register number belong together: 14062533358 starts with 140625
        // for 25/06/2014, has serial 333 and ends in its check digits. For births from 2000 on a 2
        // goes in front: 2140625333 mod 97 = 39, and 97 - 39 = 58. A caller that passes another
        // number must keep to the same birth date.
        Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
        Zoekgegevens(w, QDate(2014, 6, 25), S(rr));
        Zoek(w);
        // Without a match in the database the search must say scNew. A failing ASSERT leaves this
        // helper and not the calling test, so the callers' own checks have to notice a wizard that
        // did not get further.
        ASSERT_EQ(w->SearchLeerlingResult(), scNew);
        Edit(w, "ENaam")->setText(S("Vos"));
        Edit(w, "EVoornaam")->setText(S("Jan"));
        // Index 0 is stored as M, which the first test reads back from LL_GESLACHT.
        Child<QComboBox>(w, "EGeslacht")->setCurrentIndex(0);
        w->data()->FieldByName(S("GebGemeente"))->SetAsInteger(1);
    }

    // Lars Jacobs, found by his number, enrolled at Sint-Michiels after he
    // left De Zonnebloem.
    void Lars(TInschrijvingsWizardForm* w)
    {
        // Callers first end his enrolment of this school year on 30/06/2026, so that the new one
        // of 01/10/2026 does not overlap it.
        Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
        Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
        Zoek(w);
        ASSERT_EQ(w->SearchLeerlingResult(), scFound);
        // These two go straight into the dataset instead of through their widgets. Code adds the
        // salutation if the list does not have it, so the field refers to an existing record.
        w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
        w->data()->FieldByName(S("AansprekingLeerling"))->SetAsInteger(Code("AANS", "1"));
    }

    // One press on the next button. The recorded dialogs are cleared first, so the returned text
    // stems from this step; an empty string means that the step raised no message. It does not
    // tell which page is now active, hence the separate ActivePage checks in the tests.
    QString Volgende(QWidget* w)
    {
        FDialogs.Clear();
        Child<QAction>(w, "AVolgende")->trigger();
        return FDialogs.Count() == 0 ? QString() : FDialogs.Last().Text;
    }

    // From the family page over the previous careers to the summary, with
    // the group for the current career.
    void NaarAanmaken(TInschrijvingsWizardForm* w, int groep)
    {
        // Each page is stepped over only when it is the active one, so a test may call this from
        // the family page, from the previous careers or from the current career, and after filling
        // in any of them itself.
        if (w->ActivePage() == TInschrijvingsWizardForm::pgAdresGezin) {
            ASSERT_EQ(Volgende(w), QString());
        }
        // A boarding pupil has no previous careers to give.
        if (w->ActivePage() == TInschrijvingsWizardForm::pgVorigeLoopbanen) {
            ASSERT_EQ(Volgende(w), QString());
        }
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
        // The group must be set before the next step, as it is what the run writes into the career
        // and, for a school with a register, into the register record.
        w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(groep);
        ASSERT_EQ(Volgende(w), QString());
    }

    // On the summary page the next step is the run itself. Its messages end up in the result label
    // and the error list, so the text that Volgende returns is dropped here, and the caller judges
    // the returned label text.
    QString Uitvoeren(TInschrijvingsWizardForm* w)
    {
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
        Volgende(w);
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAangemaakt);
        return Child<QLabel>(w, "LResultaat")->text();
    }

    // The highest id among the pupils named Vos is the one made last. Without such a pupil MAX
    // gives null, which toInt turns into 0; hence the checks on greater than 0.
    int NieuweLL() { return Value(S("SELECT MAX(LL_ID) FROM LEERLING WHERE LL_NAAM = 'Vos'")).toInt(); }

    // Set in SetUp; -1 until then.
    int FGroep = -1;
};

// The full path for a new pupil: the family comes from a brother, the father gets his own address,
// and each table the run fills is read back with its defaults.
TEST_F(InschrijfwizardAanmakenTest, ANewPupilWithFamilySiblingsAddressesEnrolmentAndCareer)
{
    // Any existing municipality will do for the father's address; the highest id is sure to exist.
    const int vaderGemeente = Value(S("SELECT MAX(GM_ID) FROM GEMEENTE")).toInt();
    auto* w = Open();
    NieuweLeerling(w);
    // Lars is the brother: the family and the official address come from him.
    // The sibling dialog searches the typed name.
    Edit(w, "ENaam")->setText(S("Jacobs"));
    // The function that presses the button does not return before the dialog has closed, so the
    // choice is made inside the second function. The assert on WithModal makes the test stop if
    // the sibling dialog was not handled.
    ASSERT_TRUE(Modaldialogs::WithModal<TIWSearchBroerZusDialog>([w] { Child<QPushButton>(w, "BAddBroerZus")->click(); },
                                                    [](TIWSearchBroerZusDialog& dialog) {
                                                        // Puts the dialog's dataset on Lars, so that OK
                                                        // takes his row and not whichever one is current.
                                                        dialog.CDSSelectBroerzus()->Locate(S("LL_ID"), cLars);
                                                        dialog.BOK()->click();
                                                    }));
    ASSERT_EQ(w->GetLLBroerZusID(), cLars);
    // The name goes back to Vos before the next step; otherwise the new pupil would be stored as
    // Jacobs and NieuweLL would not find him.
    Edit(w, "ENaam")->setText(S("Vos"));
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    // The father lives elsewhere.
    Check(w, "CBAdresVader")->setChecked(true);
    Edit(w, "EStraatAdresVader")->setText(S("Molenweg"));
    Edit(w, "ENummerAdresVader")->setText(S("12"));
    // The municipality is a foreign key, set on the dataset, while street and number go through
    // their widgets.
    w->data()->FieldByName(S("GemeenteVaderFK"))->SetAsInteger(vaderGemeente);
    NaarAanmaken(w, FGroep);
    const QString resultaat = Uitvoeren(w);
    // Compared on its beginning, since the label can go on with further text after this sentence.
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    EXPECT_TRUE(w->ErrorList().isEmpty());

    const int ll = NieuweLL();
    ASSERT_GT(ll, 0);
    // The id the wizard reports must be the record found by name, which shows that one and the
    // same pupil was made and kept.
    EXPECT_EQ(w->GetLLID(), ll);
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Overzicht")->toPlainText().startsWith(S("Start verwerken inschrijving.")));
    // The record with its code defaults; no photo, no cabinet copy.
    EXPECT_EQ(Rows(S("SELECT LL_VOORNAAM, LL_ROEPNAAM, LL_GESLACHT, LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR, "
                     "LL_GEBOORTEDATUMONGEKEND, LL_THUISTAAL_FKP, COALESCE(LL_FOTO, '') FROM LEERLING WHERE LL_ID = %1")
                       .arg(ll)),
              QStringList{S("Jan|Jan|M|2014-06-25|14062533358|-|101|")});
    // The code "?" is the default for these lists. A column left empty reads as 0 and cannot pass
    // for the id of a code, so the comparison also fails when the default was not written.
    EXPECT_EQ(Value(S("SELECT LL_BURGERLIJKESTAAT_FKP FROM LEERLING WHERE LL_ID = %1").arg(ll)).toInt(), Code("BURG", "?"));
    EXPECT_EQ(Value(S("SELECT LL_LEVENSBESCHOUWING_FKP FROM LEERLING WHERE LL_ID = %1").arg(ll)).toInt(),
              Code("LVBS", "?"));
    EXPECT_EQ(Value(S("SELECT LL_MOEDERTAAL_FKP FROM LEERLING WHERE LL_ID = %1").arg(ll)).toInt(), Code("MOET", "?"));
    // No origin code "0001" in the demo's list: none.
    EXPECT_EQ(Value(S("SELECT LL_HERKOMST_FKP FROM LEERLING WHERE LL_ID = %1").arg(ll)).toInt(), 0);
    // The family of the brother, the father at his own address and the
    // mother at the official one.
    EXPECT_EQ(Rows(S("SELECT LL_VADERNAAM, LL_VADERVOORNAAM, LL_MOEDERNAAM, LL_MOEDERVOORNAAM FROM LEERLING "
                     "WHERE LL_ID = %1")
                       .arg(ll)),
              QStringList{S("Jacobs|Bart|Mertens|Katrien")});
    // Each row shows the type, street, name, mail mark and whose address it is: V when the pupil's
    // father link points at it, M for the mother link. So "O|Dorpsstraat|Vos Jan|+|M" is the
    // official address, in the pupil's name, receiving the mail and used by the mother, while the
    // AP row carries the father's name. Ordering by LA_ID also fixes that the official address is
    // stored first.
    EXPECT_EQ(Rows(S("SELECT P_CODE, LA_STRAAT, LA_NAAM, LA_MAILING, "
                     "CASE WHEN LA_ID = LL_VADERADRES_FK THEN 'V' ELSE '' END || "
                     "CASE WHEN LA_ID = LL_MOEDERADRES_FK THEN 'M' ELSE '' END "
                     "FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP JOIN LEERLING ON LL_ID = LA_LEERLING_FK "
                     "WHERE LA_LEERLING_FK = %1 ORDER BY LA_ID")
                       .arg(ll)),
              (QStringList{S("O|Dorpsstraat|Vos Jan|+|M"), S("AP|Molenweg|Jacobs Bart|-|V")}));
    // Both addresses must have a salutation and the default "?" in the two PLAA columns; the count
    // of 2 matches the two rows above.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1 AND LA_AANSPREKING_FKP IS NOT NULL "
                      "AND LA_ADRESBIJ_FKP = %2 AND LA_TELEFOONBIJ_FKP = %2")
                    .arg(ll)
                    .arg(Code("PLAA", "?")))
                  .toInt(),
              2);
    // Brother and sisters both ways: Lars and his sisters Fien and Elise.
    EXPECT_EQ(Rows(S("SELECT BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = %1 ORDER BY 1").arg(ll)),
              (QStringList{S("4"), S("5"), S("9")}));
    // The links the other way round: each of the three also points back to the new pupil.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = %1").arg(ll)).toInt(), 3);
    // The enrolment with its defaults and the career through job 7.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, COALESCE(IU_STAMBOEKNUMMER, ''), "
                     "IU_CARRIERE, IU_AFWIJKINGTOELATINGAN, R.P_CODE, SN.P_CODE, T.P_CODE FROM INUIT "
                     "LEFT JOIN PARMTAB R ON R.P_ID = IU_REDENUITSCHRIJVING_FKP "
                     "LEFT JOIN PARMTAB SN ON SN.P_ID = IU_SITUATIENAUITSCHRIJVING_FKP "
                     "LEFT JOIN PARMTAB T ON T.P_ID = IU_TAALINSCHRIJVING_FKP WHERE IU_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{S("2|2026-10-01|2999-06-30||1|-|NVT|00|1")});
    // The enrolment is left open until 2999-06-30, but its career ends with the school year on
    // 2027-06-30. The inner join on the history requires a history line, which starts on the first
    // day of the career.
    EXPECT_EQ(Rows(S("SELECT LB_VAN, LB_TOT, LB_ADMGROEP_FK, LB_FLAGS, LB_VRIJSTELLINGENVOORTAALVAKKEN, HI_GELDIGVAN "
                     "FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                     "JOIN LOOPBAANHISTORIEK ON HI_LOOPBAAN_FK = LB_ID WHERE IU_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{S("2026-10-01|2027-06-30|%1|45056|-|2026-10-01T00:00:00.000").arg(FGroep)});
    w->close();
}

// Whether the pupil's record is written cannot be seen from its values when nothing differs, so a
// trigger turns each such write into an error of the run. The first pass changes nothing and must
// stay free of that error; the second changes the mail address and must show it.
TEST_F(InschrijfwizardAanmakenTest, AnExistingPupilsRecordIsWrittenOnlyWhenSomethingDiffers)
{
    // Without the electronic-invoice and parents' mail bits the demo
    // school's delivery overviews give Lars: the wizard's boxes start from
    // its own default and the parents' mail fields.
    Exec(S("UPDATE LEERLING SET LL_FLAGS = LL_FLAGS & ~(268435456 | 33554432 | 67108864) WHERE LL_ID = 4"));
    // Ends Lars's enrolment before the new one starts and gives it a register number, so that the
    // check below can show that the number of one school is not carried over to another.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30', IU_STAMBOEKNUMMER = '0001234' WHERE IU_ID = 4"));
    // A write of the pupil's own record shows: the server refuses it.
    Exec(S("CREATE TRIGGER GEEN_LEERLINGFICHE BEFORE UPDATE OF LL_EMAIL, LL_GSM, LL_FLAGS, LL_FLAGS2, "
           "LL_MOEDERTAAL_FKP, LL_THUISTAAL_FKP ON LEERLING "
           "BEGIN SELECT RAISE(ABORT, 'leerlingfiche geschreven'); END"));
    // Read before the runs as the value that the wizard must show when it has found him.
    const QString email = Value(S("SELECT LL_EMAIL FROM LEERLING WHERE LL_ID = 4")).toString();
    const struct
    {
        const char* Email;
        // Whether the run is expected to try a write of the pupil's record.
        bool Geschreven;
    } gevallen[] = {{"", false}, {"lars.nieuw@leerling.zonnedal.be", true}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Email);
        auto* w = Open();
        Lars(w);
        ASSERT_EQ(Edit(w, "ELL_Email")->text(), email);
        // A case without text leaves the field alone; setting an empty text would itself change
        // the record.
        if (*g.Email != 0)
            Edit(w, "ELL_Email")->setText(S(g.Email));
        ASSERT_EQ(Volgende(w), QString());
        NaarAanmaken(w, FGroep);
        const QString resultaat = Uitvoeren(w);
        // The error must be there exactly when a write was expected, so both a missing and a
        // superfluous write fail the test. The enrolment further down is made in either case.
        EXPECT_EQ(w->ErrorList().join(S("\n")).contains(S("Fout bij aanpassen leerling: ")), g.Geschreven)
            << resultaat.toStdString();
        EXPECT_EQ(resultaat.startsWith(S("Er zijn fouten opgetreden:")), g.Geschreven);
        w->close();
        // The run made its enrolment in Sint-Michiels, without the register
        // number of De Zonnebloem.
        EXPECT_EQ(Rows(S("SELECT COALESCE(IU_STAMBOEKNUMMER, '-') FROM INUIT WHERE IU_LEERLING_FK = 4 AND "
                         "IU_SCHOOL_FK = 2")),
                  QStringList{S("-")});
        // Removes what this pass made, so that the next pass again finds one enrolment in
        // Sint-Michiels. The order matters: history and careers are found through INUIT, so the
        // enrolment itself goes last; removed first, the other two deletes would find nothing.
        Exec(S("DELETE FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK IN (SELECT LB_ID FROM LOOPBAAN JOIN INUIT ON "
               "IU_ID = LB_INUIT_FK WHERE IU_LEERLING_FK = 4 AND IU_SCHOOL_FK = 2)"));
        Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = 4 AND "
               "IU_SCHOOL_FK = 2)"));
        Exec(S("DELETE FROM INUIT WHERE IU_LEERLING_FK = 4 AND IU_SCHOOL_FK = 2"));
    }

    // An earlier enrolment in Sint-Michiels gives its number.
    Exec(S("DROP TRIGGER GEEN_LEERLINGFICHE"));
    // A closed enrolment from years before, with a number of its own: 0005678 must come back
    // below, and not the 0001234 from De Zonnebloem.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_STAMBOEKNUMMER) VALUES (9801, 4, 2, '2020-09-01', '2021-06-30', '0005678')"));
    auto* w = Open();
    Lars(w);
    ASSERT_EQ(Volgende(w), QString());
    NaarAanmaken(w, FGroep);
    Uitvoeren(w);
    // Lars now has two enrolments in this school, so the date picks out the new one.
    EXPECT_EQ(Rows(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_LEERLING_FK = 4 AND IU_SCHOOL_FK = 2 "
                     "AND IU_DATUMINSCHRIJVING = '2026-10-01'")),
              QStringList{S("0005678")});
    w->close();
}

// With a pupil set beforehand the search is skipped, and the run writes just the mail address and
// mobile number into his record, whatever else the pages show.
TEST_F(InschrijfwizardAanmakenTest, AFixedPupilGetsOnlyHisEmailAndMobileNumber)
{
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 4"));
    auto* w = Open(false);
    // Called while the form is still hidden, so that it opens with Lars already chosen; FixedLL
    // confirms it.
    w->UseLeerling(cLars);
    w->show();
    ASSERT_TRUE(w->FixedLL());
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    w->data()->FieldByName(S("AansprekingLeerling"))->SetAsInteger(Code("AANS", "1"));
    Edit(w, "ELL_Email")->setText(S("lars@thuis.be"));
    Edit(w, "ELL_GSM")->setText(S("0470 12 34 56"));
    // What the family page shows is not taken over.
    Edit(w, "EVaderVoornaam")->setText(S("Bert"));
    ASSERT_EQ(Volgende(w), QString());
    NaarAanmaken(w, FGroep);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    // The father's first name is still Bart although Bert was typed, while the two contact fields
    // are taken over.
    EXPECT_EQ(Rows(S("SELECT LL_EMAIL, LL_GSM, LL_VADERVOORNAAM FROM LEERLING WHERE LL_ID = 4")),
              QStringList{S("lars@thuis.be|0470 12 34 56|Bart")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 4 AND IU_SCHOOL_FK = 2")).toInt(), 1);
    w->close();
}

// The official address is the fallback for a parent who has a name or a ticked box; a parent with
// neither gets no link at all.
TEST_F(InschrijfwizardAanmakenTest, TheParentsAddressesFollowTheirBoxesAndNames)
{
    const int gemeente = Value(S("SELECT MAX(GM_ID) FROM GEMEENTE")).toInt();
    // Father box ticked without names: no father address, the official one
    // is his. Mother box unticked without name: she gets none.
    auto* w = Open();
    // No brother or sister is chosen, so no family or address comes along, and the test types the
    // official address itself.
    NieuweLeerling(w);
    ASSERT_EQ(Volgende(w), QString());
    Edit(w, "EStraat")->setText(S("Kerkstraat"));
    Edit(w, "ENummer")->setText(S("3"));
    w->data()->FieldByName(S("gemeente"))->SetAsInteger(gemeente);
    Check(w, "CBAdresVader")->setChecked(true);
    // The father's street and municipality are filled in although his name is not: the address
    // alone must not be enough to store a second one.
    Edit(w, "EStraatAdresVader")->setText(S("Molenweg"));
    w->data()->FieldByName(S("GemeenteVaderFK"))->SetAsInteger(gemeente);
    NaarAanmaken(w, FGroep);
    Uitvoeren(w);
    const int ll = NieuweLL();
    EXPECT_EQ(Rows(S("SELECT P_CODE FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP WHERE LA_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{S("O")});
    // The join gives one row per address of the pupil, so the single expected row again says that
    // there is one address. COALESCE shows a missing mother link as -1.
    EXPECT_EQ(Rows(S("SELECT CASE WHEN LL_VADERADRES_FK = LA_ID THEN 'vader' ELSE '-' END, "
                     "COALESCE(LL_MOEDERADRES_FK, -1) FROM LEERLING JOIN LEERLINGADRES ON LA_LEERLING_FK = LL_ID "
                     "WHERE LL_ID = %1")
                       .arg(ll)),
              QStringList{S("vader|-1")});
    w->close();
}

// Unticking a parent's box can put the old address on a list, which the run works through in
// order. The father's address stands first and is refused by a trigger, so the mother's, which
// could be deleted, must be left as well.
TEST_F(InschrijfwizardAanmakenTest, AddressesToDeleteStopAtTheFirstFailure)
{
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 4"));
    const int ap = Code("TPAD", "AP");
    const int am = Code("TPAD", "AM");
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_GEMEENTE_FK) VALUES "
           "(9911, 4, %1, 'Vaderstraat', 1), (9912, 4, %2, 'Moederstraat', 1)")
             .arg(ap)
             .arg(am));
    // With these links in place the family page opens with both boxes ticked, which the asserts
    // below rely on.
    Exec(S("UPDATE LEERLING SET LL_VADERADRES_FK = 9911, LL_MOEDERADRES_FK = 9912 WHERE LL_ID = 4"));
    // The father's address cannot go.
    Exec(S("CREATE TRIGGER VADERADRES_BLIJFT BEFORE DELETE ON LEERLINGADRES WHEN OLD.LA_ID = 9911 "
           "BEGIN SELECT RAISE(ABORT, 'adres vastgezet'); END"));
    auto* w = Open();
    Lars(w);
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    ASSERT_TRUE(Check(w, "CBAdresVader")->isChecked());
    ASSERT_TRUE(Check(w, "CBAdresMoeder")->isChecked());
    // The answer has to be ready before the click, because the question comes up while the click
    // is being handled. click() is used and not setChecked(), as setChecked() does not send the
    // clicked signal that a user's click gives.
    FDialogs.ExpectQuestion(mrYes, S("Moet het adres vader van het type AP verwijderd worden uit de adreslijst?"));
    Check(w, "CBAdresVader")->click();
    FDialogs.ExpectQuestion(mrYes, S("Moet het adres moeder van het type AM verwijderd worden uit de adreslijst?"));
    Check(w, "CBAdresMoeder")->click();
    // The ids stand in the order of unticking, father before mother, and that order decides which
    // deletion is tried first.
    EXPECT_EQ(w->DelAdresList(), (QList<int>{9911, 9912}));
    // Ticked again and unticked with No: the address stays off the list.
    Check(w, "CBAdresMoeder")->click();
    FDialogs.ExpectQuestion(mrNo, S("moeder"));
    Check(w, "CBAdresMoeder")->click();
    // After the answer No the mother's id is gone from the list, although an earlier Yes had put
    // it there: ticking the box again takes it off.
    EXPECT_EQ(w->DelAdresList(), QList<int>{9911});
    Check(w, "CBAdresMoeder")->click();
    FDialogs.ExpectQuestion(mrYes, S("moeder"));
    // The answer Yes puts her address back behind the father's, so the run below starts again with
    // the refused one.
    Check(w, "CBAdresMoeder")->click();
    EXPECT_EQ(w->DelAdresList(), (QList<int>{9911, 9912}));
    NaarAanmaken(w, FGroep);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.contains(S("Fout bij verwijderen adres: "))) << resultaat.toStdString();
    // The pupil exists, so the result still offers his screens in spite of the error.
    EXPECT_TRUE(resultaat.contains(S("U kan deze leerling verder controleren")));
    // 9911 is kept by the trigger. 9912 has no such protection, so its presence shows that the run
    // stopped at the first failure.
    EXPECT_EQ(Rows(S("SELECT LA_ID FROM LEERLINGADRES WHERE LA_ID IN (9911, 9912) ORDER BY 1")),
              (QStringList{S("9911"), S("9912")}));
    // Both parents now live at the official address.
    EXPECT_EQ(Rows(S("SELECT VP.P_CODE, MP.P_CODE FROM LEERLING JOIN LEERLINGADRES V ON V.LA_ID = LL_VADERADRES_FK "
                     "JOIN PARMTAB VP ON VP.P_ID = V.LA_TYPEADRES_FKP JOIN LEERLINGADRES M ON M.LA_ID = LL_MOEDERADRES_FK "
                     "JOIN PARMTAB MP ON MP.P_ID = M.LA_TYPEADRES_FKP WHERE LL_ID = 4")),
              QStringList{S("O|O")});
    w->close();
}

// Two earlier periods in a foreign school each become an enrolment, but a career is made only for
// the period that has a group, and it must hang on the enrolment of its own period.
TEST_F(InschrijfwizardAanmakenTest, EarlierEnrolmentsGiveTheirIdsToTheCareersOfTheirPeriod)
{
    // Inserted directly instead of through Groep, so this group has no main structure and no link
    // to an institution.
    Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE) VALUES (9502, '211006', "
           "'Zesde leerjaar', 'S')"));
    auto* w = Open();
    NieuweLeerling(w);
    ASSERT_EQ(Volgende(w), QString());
    // This second step leaves the family page; the previous careers come next because Open
    // switched that page on.
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    // Last year and earlier this year in a foreign school; only last year's
    // career has a group.
    w->data()->FieldByName(S("SchoolVorigJaarFK"))->SetAsInteger(9901);
    w->data()->FieldByName(S("AdmGroepVorigJaarFK"))->SetAsInteger(9502);
    w->data()->FieldByName(S("SchoolVorigFK"))->SetAsInteger(9901);
    NaarAanmaken(w, FGroep);
    // With both earlier schools filled in, the plan for the run is tdInschr2; checked before the
    // run so that a wrong plan is not mistaken for a wrong execution.
    ASSERT_EQ(w->Todo(), tdInschr2);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    const int ll = NieuweLL();
    // Builds one line per enrolment: school, start, end, and its careers as group:start, or "geen"
    // without any. The middle period runs from the start of the school year to the day before the
    // new enrolment: 2026-09-01 to 2026-09-30 for a start on 2026-10-01.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK || ' ' || IU_DATUMINSCHRIJVING || ' ' || IU_DATUMUITSCHRIJVING || ' ' || "
                     "COALESCE((SELECT GROUP_CONCAT(LB_ADMGROEP_FK || ':' || LB_VAN) FROM LOOPBAAN WHERE LB_INUIT_FK = IU_ID), "
                     "'geen') FROM INUIT WHERE IU_LEERLING_FK = %1 ORDER BY IU_DATUMINSCHRIJVING")
                       .arg(ll)),
              (QStringList{S("9901 2025-09-01 2026-06-30 9502:2025-09-01"), S("9901 2026-09-01 2026-09-30 geen"),
                           S("2 2026-10-01 2999-06-30 %1:2026-10-01").arg(FGroep)}));
    // Two careers only: the one without group was not marked correct.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE IU_LEERLING_FK = %1").arg(ll))
                  .toInt(),
              2);
    w->close();
}

TEST_F(InschrijfwizardAanmakenTest, TheSameEnrolmentAsLastYearIsExtended)
{
    // Lars left De Zonnebloem on 30/06/2026: his enrolment there runs on
    // over the first weeks of this year.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 4"));
    auto* w = Open();
    Lars(w);
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    // A real click, so that the handlers for a user's action run as well; the box says that this
    // year began in the same enrolment as last year.
    Check(w, "CBZelfdeAlsVorigJaar")->click();
    NaarAanmaken(w, FGroep);
    // The plan is now to move the end date of an existing enrolment and not to add one for the
    // first weeks.
    ASSERT_EQ(w->Todo(), tdUpdTot);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    // The end moves from 2026-06-30 to 2026-09-30, the day before the new enrolment starts on
    // 2026-10-01. Two rows and not three show that nothing was added for September.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK || ' ' || IU_DATUMINSCHRIJVING || ' ' || IU_DATUMUITSCHRIJVING FROM INUIT "
                     "WHERE IU_LEERLING_FK = 4 ORDER BY IU_DATUMINSCHRIJVING")),
              (QStringList{S("1 2025-09-01 2026-09-30"), S("2 2026-10-01 2999-06-30")}));
    w->close();
}

// The insert of the pupil is refused by a trigger. All later steps need his id, so the run must
// end there with one message and leave no address or enrolment behind.
TEST_F(InschrijfwizardAanmakenTest, APupilThatCannotBeMadeEndsTheRunWithItsMessage)
{
    Exec(S("CREATE TRIGGER GEEN_NIEUWE_LEERLING BEFORE INSERT ON LEERLING "
           "BEGIN SELECT RAISE(ABORT, 'geen nieuwe leerlingen'); END"));
    auto* w = Open();
    NieuweLeerling(w);
    ASSERT_EQ(Volgende(w), QString());
    // A complete official address gives the later address step something to store, so the count of
    // 0 below means that the step did not run.
    Edit(w, "EStraat")->setText(S("Kerkstraat"));
    w->data()->FieldByName(S("gemeente"))->SetAsInteger(1);
    NaarAanmaken(w, FGroep);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Er zijn fouten opgetreden:\r\nFout bij het uitvoeren van de wizard : ")))
        << resultaat.toStdString();
    // One error and no more: later steps did not add theirs.
    EXPECT_EQ(w->ErrorList().size(), 1);
    // No later step ran; without a pupil no pupil screens are offered.
    EXPECT_FALSE(resultaat.contains(S("U kan deze leerling verder controleren")));
    // There is no pupil id to search by, so the rows are looked for by the values typed above.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_STRAAT = 'Kerkstraat'")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_DATUMINSCHRIJVING = '2026-10-01'")).toInt(), 0);
    w->close();
}

// --- the registration register ------------------------------------------------------

class InschrijfwizardRegisterTest : public InschrijfwizardAanmakenTest
{
protected:
    // A new pupil through the register page of Sint-Michiels, at the moment.
    TInschrijvingsWizardForm* DoorRegister(const char* rr, const QDateTime& moment, const std::function<void(QWidget*)>& vul)
    {
        // Walks from the pupil page to the register page, fills it in and steps on to the summary.
        // vul comes after the common fields and sets what differs per test, such as the motivation
        // and the boxes. The steps are checked with EXPECT, since the function returns the form.
        auto* w = Open();
        NieuweLeerling(w, rr);
        // The wizard should still be on its first page here. The callers assert pgAanmaken on the
        // returned form, so a test that leaves through this line stops there.
        if (w->ActivePage() != TInschrijvingsWizardForm::pgLeerling)
            return w;
        // Three steps: from the pupil to the family, on to the previous careers and then to the
        // current career, where the group is needed.
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(Volgende(w), QString());
        w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(FGroep);
        // With register options present for the school, the current career is followed by the
        // register page, where the other tests went straight to the summary.
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgInschrijvingsregister);
        // The register has its own date and time, which may differ from the moment of 20/09/2026
        // 10:00 given on the first page. The time is kept to the minute.
        SetDate(w, "EIRDatum", moment.date());
        Edit(w, "EIRTijd")->setText(moment.time().toString(S("HH:mm")));
        // Location 102 is read back later from IRI_VESTIGINGSPLAATS_FK.
        Child<TQumoCustomLookupEdit>(w, "EIRVestigingsplaats")->SetLookupID(102);
        vul(w);
        EXPECT_EQ(Volgende(w), QString());
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
        return w;
    }

    // Ticks one motivation by its row, counted from 0. The row must exist, because item() gives
    // null beyond the end of the list.
    static void Motivering(QWidget* w, int regel)
    {
        Child<QListWidget>(w, "CBMotivering")->item(regel)->setCheckState(Qt::Checked);
    }
};

TEST_F(InschrijfwizardRegisterTest, AHandKeptRegisterStoresTheRecordWithItsFlagsWithoutJob360)
{
    // Kept by hand, without a full capacity.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (90, 2, 2, 3)"));
    // A capacity of 30 with no records of this school against it leaves plenty of places, so
    // capacity plays no part in this test.
    Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_OMSCHRIJVING, IRC_AANTAL) "
           "VALUES (90, 2, 2, 'Eerste graad', 30)"));
    const struct
    {
        const char* RR;
        // Differs per case, so that the time stored in the register can be told apart.
        int Minuut;
        bool Indicator;
        bool Nieuwkomer;
        // Both cases tick the motivation in row 6 and expect 0x40000. The second also ticks the
        // two boxes, which add 12 and 0x2000: 262144 + 12 + 8192 = 270348.
        int Vlaggen;
    } gevallen[] = {
        {"14062533358", 5, false, false, 0x40000},
        {"14062533556", 6, true, true, 0x40000 + 12 + 0x2000},
    };
    // Each case makes its own pupil and uses its own register number, as the first pupil is still
    // there when the second is searched.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Vlaggen);
        // Capturing the case by reference is fine here, because DoorRegister calls the function
        // before it returns.
        auto* w = DoorRegister(g.RR, QDateTime(QDate(2026, 9, 20), QTime(10, g.Minuut)), [&g](QWidget* w) {
            Motivering(w, 6);
            Check(w, "CBIndicatorLL")->setChecked(g.Indicator);
            Check(w, "CBAnderstaligeNieuwkomer")->setChecked(g.Nieuwkomer);
        });
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
        const QString resultaat = Uitvoeren(w);
        const int iri = w->IRInschrijvingID();
        // An id above 0 says that the register record was stored; the other checks need it.
        ASSERT_GT(iri, 0) << resultaat.toStdString();
        // The minute is padded to two digits: minute 5 becomes "05", which gives
        // 2026-09-20T10:05:00.000.
        EXPECT_EQ(Rows(S("SELECT IRI_VLAGGEN, IRI_INSTELLING_FK, IRI_LEERLING_FK, IRI_ADMGROEP_FK, IRI_VESTIGINGSPLAATS_FK, "
                         "IRI_INSCHRIJVINGSTIJDSTIP, IRI_BEGINDATUM FROM IRINSCHRIJVING WHERE IRI_ID = %1")
                           .arg(iri)),
                  QStringList{S("%1|2|%2|%3|102|2026-09-20T10:%4:00.000|2026-10-01")
                                  .arg(g.Vlaggen)
                                  .arg(w->GetLLID())
                                  .arg(FGroep)
                                  .arg(g.Minuut, 2, 10, QLatin1Char('0'))});
        // No job 360: no status, so the enrolment is made.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRSTATUS WHERE IRS_INSCHRIJVING_FK = %1").arg(iri)).toInt(), 0);
        // Without a status row the wizard still counts the registration as realised, which is why
        // the enrolment below exists even with a motivation that job 360 would turn into a
        // refusal.
        EXPECT_TRUE(w->Gerealiseerd());
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1").arg(w->GetLLID())).toInt(), 1);
        w->close();
    }
}

TEST_F(InschrijfwizardRegisterTest, ARefusedRecordMakesThePupilButNoEnrolmentOrCareer)
{
    // Moments taken now: job 360 gives the first status.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (90, 2, 2, 0)"));
    // The current time is used for the moment, and the first motivation is ticked. Options with
    // IRO_FLAGS 0 let job 360 run, which then decides on the status.
    auto* w = DoorRegister("14062533358", QDateTime::currentDateTime(), [](QWidget* w) { Motivering(w, 0); });
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.contains(S("De leerling heeft status NIET GEREALISEERD gekregen in het inschrijvingsregister")))
        << resultaat.toStdString();
    EXPECT_TRUE(resultaat.contains(S("en er is dus GEEN inschrijving en loopbaan aangemaakt.")));
    // The pupil is written before the register decides, so he exists although his registration is
    // refused.
    const int ll = w->GetLLID();
    ASSERT_GT(ll, 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = %1").arg(ll)).toInt(), 1);
    // The status N stops the steps after the register: no enrolment, and so no career either.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1").arg(ll)).toInt(), 0);
    EXPECT_EQ(Rows(S("SELECT P_CODE FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP WHERE IRS_INSCHRIJVING_FK = %1")
                       .arg(w->IRInschrijvingID())),
              QStringList{S("N")});
    w->close();
}

// Calls job 360 directly with a fresh record per case and reads the status it chose: G for
// realised, N for not realised.
TEST_F(InschrijfwizardRegisterTest, Job360GivesANewRecordItsFirstStatus)
{
    // Two places in all, of which one is for indicator pupils, so one is left for the others. One
    // other record fills that place: a further ordinary pupil gets N, while an indicator pupil
    // still gets G.
    Exec(S("INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_OMSCHRIJVING, IRC_AANTAL, "
           "IRC_AANTALINDICATOR) VALUES (90, 2, 2, 'Eerste graad', 2, 1)"));
    // The placeholders do not stand in the order of the arguments: the flags fill %2 at the end of
    // the list and the priority fills %3 before it.
    const auto record = [this](int id, int vlaggen, int voorrang) {
        Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_INSCHRIJVINGSTIJDSTIP, "
               "IRI_VOORRANGSGROEP, IRI_VLAGGEN) VALUES (%1, 2, 2, '2026-09-20T10:00:00.000', %3, %2)")
                 .arg(id)
                 .arg(vlaggen)
                 .arg(voorrang));
    };
    const struct
    {
        const char* Naam;
        // This field and the next hold SQL text that is pasted into the update as it stands, so a
        // date carries its own quotes and an absent one is the word NULL.
        const char* Volzet;
        const char* Opgeheven;
        int Anderen;       // other records, not indicator pupils
        int Vlaggen;       // of the new record
        // The expected code. The closing of 2026-05-04 gives N as long as it stands; lifted on
        // 2026-06-01, before the registration of 2026-09-20, it no longer counts and the result is
        // G.
        const char* Status;
    } gevallen[] = {
        {"vrij", "NULL", "NULL", 0, 0, "G"},
        {"plaats van de anderen bezet", "NULL", "NULL", 1, 0, "N"},
        {"indicatorplaats nog vrij", "NULL", "NULL", 1, 12, "G"},
        {"in overcapaciteit", "NULL", "NULL", 1, 0x10, "G"},
        {"volzet verklaard", "'2026-05-04'", "NULL", 0, 0, "N"},
        {"volzet opgeheven", "'2026-05-04'", "'2026-06-01'", 0, 0, "G"},
        {"geweigerd", "NULL", "NULL", 0, 0x40000, "N"},
    };
    // Raised before each use, so the seven cases get 9701 to 9707. The last one is used again
    // after the loop.
    int id = 9700;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // Clears the records of the case before, which would otherwise take up places in the
        // count.
        Exec(S("DELETE FROM IRINSCHRIJVING WHERE IRI_INSTELLING_FK = 2"));
        Exec(S("UPDATE IRCAPACITEIT SET IRC_DATUMVOLZET = %1, IRC_DATUMOPHEFFING = %2 WHERE IRC_ID = 90")
                 .arg(S(g.Volzet), S(g.Opgeheven)));
        for (int i = 0; i < g.Anderen; ++i)
            record(9600 + i, 0, 1);
        record(++id, g.Vlaggen, 1);
        // The long form with thirteen values asks for a first status. The institution stands first
        // and the id of the record fifth, in the same places as in the short form below.
        const QVariant data = Serverjobs::CreateJobData({2, QDateTime(QDate(2026, 9, 20), QTime(10, 0)),
                                                         QDate(2026, 10, 1), 0, id, -1, -1, -1, -1, QString(), -1,
                                                         S("-"), QDate(2014, 6, 25)});
        const int job = Serverjobs::GetJobID(*FServer.Connection());
        Serverjobs::ExecuteJob(*FServer.Connection(), 360, job, data);
        // Only a record without status gets one.
        Serverjobs::ExecuteJob(*FServer.Connection(), 360, job, data);
        // One row after two calls: the second call found a status and added nothing.
        EXPECT_EQ(Rows(S("SELECT P_CODE FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP WHERE IRS_INSCHRIJVING_FK = %1")
                           .arg(id)),
                  QStringList{S(g.Status)});
    }

    // The eight values make a record realised.
    Serverjobs::ExecuteJob(*FServer.Connection(), 360, -1,
                           Serverjobs::CreateJobData({2, QDateTime(QDate(2026, 9, 20), QTime(10, 0)), QVariant(), 1, id,
                                                      13, QVariant(), -1}));
    // Value takes the first row, so the descending order gives the newest status. Record 9707 had
    // been refused with N in the last case and is now G.
    EXPECT_EQ(Value(S("SELECT P_CODE FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP WHERE IRS_INSCHRIJVING_FK = %1 "
                      "ORDER BY IRS_TIJDSTIP DESC, IRS_ID DESC")
                        .arg(id))
                  .toString(),
              S("G"));
    // Of another institution: refused.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 360, -1,
                                            Serverjobs::CreateJobData({1, QDateTime(), QVariant(), 1, id, 13, QVariant(), -1})));
}

TEST_F(InschrijfwizardRegisterTest, ARegistrationNotYetRealisedBecomesRealisedAndEnrols)
{
    // The case of a pupil who was registered earlier with status I: the wizard opens from that
    // register record, and the run must complete it and enrol him.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (90, 2, 2, 2)"));
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-06-30' WHERE IU_ID = 4"));
    Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, "
           "IRI_INSCHRIJVINGSTIJDSTIP, IRI_ADMGROEP_FK, IRI_VOORRANGSGROEP) VALUES (9750, 2, 2, 4, "
           "'2026-09-10T09:30:00.000', %1, 7)")
             .arg(FGroep));
    // The status is picked by its code, so this insert adds a row only if the list holds type IRST
    // with code I.
    Exec(S("INSERT INTO IRSTATUS (IRS_ID, IRS_INSCHRIJVING_FK, IRS_STATUS_FKP, IRS_TIJDSTIP) SELECT 9750, 9750, P_ID, "
           "'2026-09-10T09:30:00.000' FROM PARMTAB WHERE P_TYPE = 'IRST' AND P_CODE = 'I'"));
    auto* w = Open(false);
    // The register data goes into the info object of the form before it is shown. It takes the
    // place of the search and of the helpers for the first page, so neither Zoek nor Inschrijving
    // is called.
    TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(w);
    info->SetISID(2);
    info->SetIRIID(9750);
    info->SetTijdstip(QDateTime(QDate(2026, 9, 10), QTime(9, 30)));
    // This date becomes the start of the enrolment, as the last check shows, and not the day of
    // registration, 10/09/2026.
    info->SetBeginDatum(QDateTime(QDate(2026, 9, 15), QTime()));
    info->SetAGID(FGroep);
    info->SetLLID(cLars);
    w->show();
    w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    w->data()->FieldByName(S("AansprekingLeerling"))->SetAsInteger(Code("AANS", "1"));
    ASSERT_EQ(Volgende(w), QString());
    NaarAanmaken(w, FGroep);
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    EXPECT_TRUE(w->Gerealiseerd());
    // The old status stays as history and the new one is added behind it.
    EXPECT_EQ(Rows(S("SELECT P_CODE FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP WHERE IRS_INSCHRIJVING_FK = 9750 "
                     "ORDER BY IRS_TIJDSTIP, IRS_ID")),
              (QStringList{S("I"), S("G")}));
    EXPECT_EQ(Rows(S("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = 4 AND IU_SCHOOL_FK = 2")),
              QStringList{S("2026-09-15")});
    w->close();
}

TEST_F(InschrijfwizardRegisterTest, StatusGerealiseerdForTheRecordOfAnExistingCareer)
{
    // Lars's career in De Zonnebloem has its register record, registered
    // only.
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = 9701 WHERE LB_INUIT_FK = 4"));
    // The register options and the record are for institution 1 and school year 1, where Lars's
    // existing career lies.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (91, 1, 1, 2)"));
    // The record must match the career on group and location. The group 9701 was just given to the
    // career; the location is taken from the class of the career that covers 2026-03-02, and the
    // left joins still give a row, with no location, if there is no class.
    Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, "
           "IRI_INSCHRIJVINGSTIJDSTIP, IRI_ADMGROEP_FK, IRI_VESTIGINGSPLAATS_FK, IRI_VOORRANGSGROEP) "
           "SELECT 9760, 1, 1, 4, '2025-06-02T10:00:00.000', 9701, KL_VESTIGINGSPLAATS_FK, 1 FROM LOOPBAAN "
           "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
           "WHERE LB_INUIT_FK = 4 AND LB_VAN <= '2026-03-02' AND LB_TOT >= '2026-03-02'"));
    Exec(S("INSERT INTO IRSTATUS (IRS_ID, IRS_INSCHRIJVING_FK, IRS_STATUS_FKP, IRS_TIJDSTIP) SELECT 9760, 9760, P_ID, "
           "'2025-06-02T10:00:00.000' FROM PARMTAB WHERE P_TYPE = 'IRST' AND P_CODE = 'I'"));
    // Counted beforehand, because this path must not add an enrolment.
    const int inschrijvingen = Value(S("SELECT COUNT(*) FROM INUIT")).toInt();
    // The same walk twice on the same data: the first run gives the status, the second finds it
    // there. The order of the two texts is therefore fixed, and nothing may be reset between the
    // passes.
    for (const char* verwacht : {"De leerling heeft status GEREALISEERD gekregen in het inschrijvingsregister",
                                 "De leerling had reeds de status GEREALISEERD"}) {
        SCOPED_TRACE(verwacht);
        auto* w = Open();
        // 2026-03-02 falls within the current career, so the wizard finds nothing to enrol and
        // just the register is left to settle.
        Inschrijving(w, QDate(2026, 3, 2), 1, QDateTime(QDate(2026, 2, 20), QTime(10, 0)));
        Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
        Zoek(w);
        ASSERT_TRUE(w->AlleenInschrRegister());
        w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
        ASSERT_EQ(Volgende(w), QString());
        ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgBestaandeLoopbaan);
        Child<QRadioButton>(w, "RBZetGerealiseerd")->setChecked(true);
        ASSERT_EQ(Volgende(w), QString());
        // The whole text is compared here, not its beginning.
        EXPECT_EQ(Uitvoeren(w), S(verwacht));
        w->close();
    }
    // A single G after two runs: the second did not add another status.
    EXPECT_EQ(Rows(S("SELECT P_CODE FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP WHERE IRS_INSCHRIJVING_FK = 9760 "
                     "ORDER BY IRS_TIJDSTIP, IRS_ID")),
              (QStringList{S("I"), S("G")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT")).toInt(), inschrijvingen);
}

// --- mended faults ------------------------------------------------------------------

TEST_F(InschrijfwizardAanmakenTest, TheCardLinkAndTheOrdinaryEducationReportTheirFailures)
{
    // A card of another pupil is reported and not linked again.
    Exec(S("INSERT INTO CARDDEF (CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK) "
           "VALUES (901, 0, '592000111222', 1, 5)"));
    // Three cards: one that already belongs to pupil 5, one that is free, and one whose insert is
    // refused by the trigger below.
    const struct
    {
        const char* Kaart;
        // Part of the expected result text. A case without it expects a run without errors.
        const char* Fout;
        // The number of card links the new pupil has afterwards.
        int Gekoppeld;
    } gevallen[] = {
        {"592000111222", "De ingelezen identiteitskaart bestaat reeds in het systeem, voor leerling met ID: 5", 0},
        {"592000333444", "", 1},
        {"592000555666", "Fout bij identiteitskaart: ", 0},
    };
    Exec(S("CREATE TRIGGER KAART_GEWEIGERD BEFORE INSERT ON CARDDEF WHEN NEW.CE_CARDID = '592000555666' "
           "BEGIN SELECT RAISE(ABORT, 'kaart geweigerd'); END"));
    // Each pass leaves its pupil behind, so each needs another number or the search would find him
    // instead of answering scNew. They share the birth date and differ in serial and check digits,
    // for instance 335 with 56: 2140625335 mod 97 = 41, and 97 - 41 = 56.
    const char* const nummers[] = {"14062533358", "14062533556", "14062533754"};
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Kaart);
        auto* w = Open();
        NieuweLeerling(w, nummers[n++]);
        w->SetEIDKaart(S(g.Kaart), true);
        ASSERT_EQ(Volgende(w), QString());
        NaarAanmaken(w, FGroep);
        const QString resultaat = Uitvoeren(w);
        // contains() is true for an empty text, so for the case without an error the comparison on
        // the next statement is the one that counts.
        EXPECT_EQ(resultaat.contains(S(g.Fout)), true) << resultaat.toStdString();
        EXPECT_EQ(resultaat.startsWith(S("Alles is correct verlopen.")), *g.Fout == 0);
        // Counted on the id of this run's pupil, so the card of pupil 5 stays out of it.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDEF WHERE CE_SOURCE_FK = %1 AND CE_SOURCETYPE = 1")
                            .arg(w->GetLLID()))
                      .toInt(),
                  g.Gekoppeld);
        w->close();
    }

    // A boarding pupil also follows ordinary education in a foreign school:
    // that enrolment and its career are made after the run; when it fails,
    // its message reaches the result instead of "Alles is correct verlopen".
    const struct
    {
        const char* RR;
        bool Weigeren;
    } gewoon[] = {{"14062533952", false}, {"14062534150", true}};
    for (const auto& g : gewoon) {
        SCOPED_TRACE(g.RR);
        // The trigger looks at school 9901, so the boarding enrolment in Sint-Michiels still
        // succeeds and just the second enrolment fails. It stays in place afterwards, which is why
        // this case comes last.
        if (g.Weigeren)
            Exec(S("CREATE TRIGGER GEWOON_GEWEIGERD BEFORE INSERT ON INUIT WHEN NEW.IU_SCHOOL_FK = 9901 "
                   "BEGIN SELECT RAISE(ABORT, 'inschrijving geweigerd'); END"));
        auto* w = Open();
        auto* type = Child<QComboBox>(w, "CBTypeInschrijving");
        // Chosen by the value stored with the item, so the order and the texts of the list do not
        // matter. The type is set before the pupil is filled in, since it decides which pages
        // follow.
        type->setCurrentIndex(type->findData(1));
        NieuweLeerling(w, g.RR);
        ASSERT_EQ(Volgende(w), QString());
        NaarAanmaken(w, FGroep);
        auto* school = Child<TQumoCustomLookupEdit>(w, "ESchoolGewoonOnderwijs");
        // The field is enabled by the test itself and filled in while the wizard stands on the
        // summary, just before the run reads it.
        school->setEnabled(true);
        school->SetLookupID(9901);
        ASSERT_EQ(school->GetLookupID(), 9901);
        const QString resultaat = Uitvoeren(w);
        const int ll = w->GetLLID();
        if (g.Weigeren) {
            // The message names the period of the enrolment: its start and the open end of
            // 2999-06-30, written as dd/MM/yyyy.
            EXPECT_TRUE(resultaat.startsWith(S("Er zijn fouten opgetreden:\r\nFout bij inschrijving gewoon onderwijs van "
                                               "01/10/2026 tot 30/06/2999: ")))
                << resultaat.toStdString();
        } else {
            EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
            // The boarding enrolment has career kind 2 and the ordinary one kind 1, and each has
            // one career. The order by id shows that the ordinary one was made last.
            EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_CARRIERE, (SELECT COUNT(*) FROM LOOPBAAN WHERE LB_INUIT_FK = IU_ID) "
                             "FROM INUIT WHERE IU_LEERLING_FK = %1 ORDER BY IU_ID")
                               .arg(ll)),
                      (QStringList{S("2|2|1"), S("9901|1|1")}));
        }
        w->close();
    }
}

// --- job 7 ------------------------------------------------------------------------------

TEST_F(InschrijfwizardAanmakenTest, Job7ReadsOnlyTheNamedFieldsAndBindsTheirValues)
{
    using Inschrijfwizardjobs::ParseVelden;
    // The wizard passes extra columns to job 7 as text. ParseVelden splits that text into fields
    // with a value each and accepts just the forms it knows, so that the values can be bound and
    // the text itself does not reach the SQL.
    const QList<Inschrijfwizardjobs::TVeldWaarde> velden = ParseVelden(
        S("LB_LEVENSBESCHOUWING_FKP=12,LB_VRIJSTELLINGENVOORTAALVAKKEN='-',LB_ANDERSTALIGENIEUWKOMER='+',"
          "LB_FLAGS=BIN_OR(LB_FLAGS,45056)"),
        S("LB_"));
    ASSERT_EQ(velden.size(), 4);
    EXPECT_EQ(velden.at(0).Waarde.toInt(), 12);
    EXPECT_EQ(velden.at(2).Waarde.toString(), S("+"));
    // The BIN_OR form is taken apart: the field is marked for combining with its present value,
    // and the number alone is kept as the value.
    EXPECT_TRUE(velden.at(3).BinOr);
    EXPECT_EQ(velden.at(3).Waarde.toInt(), 45056);
    // One case per kind of refusal: an unlisted field, text behind a valid value, a second
    // statement, BIN_OR on another column than its own, a value other than + or -, a field of the
    // other table, and a subquery.
    for (const char* fout : {"LB_NAAM=1", "LB_FLAGS=BIN_OR(LB_FLAGS,1) OR 1=1", "LB_TYPEBO_FKP=1; DROP TABLE LOOPBAAN",
                             "LB_FLAGS=BIN_OR(LB_ID,1)", "LB_ANDERSTALIGENIEUWKOMER='x'", "HI_FLAGS=2",
                             "LB_LEVENSBESCHOUWING_FKP=(SELECT 1)"})
        EXPECT_ANY_THROW(ParseVelden(S(fout), S("LB_"))) << fout;
    EXPECT_EQ(ParseVelden(S("HI_FLAGS=1026,HI_VERBLIJFSREGELING_FKP=3"), S("HI_")).size(), 2);

    // A line of Lars's enrolment: the old one ends the day before, the new
    // one takes the values; an unknown field refuses the whole job.
    const int job = Serverjobs::GetJobID(*FServer.Connection());
    // Builds the ten values of the job. The start date stands at index 6, the choice to remove
    // later lines at 7, and the texts for the LB_ and HI_ fields at 8 and 9.
    const auto data = [](const QVariant& van, const QVariant& later, const QString& extra, const QString& hist) {
        return Serverjobs::CreateJobData({4, 4, QVariant(), QVariant(), 9501, S("-"), van, later, extra, hist});
    };
    // Compared after the refused call: the count must be the same, so the refusal comes before
    // anything is added.
    const int lijnen = Value(S("SELECT COUNT(*) FROM LOOPBAAN")).toInt();
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 7, job,
                                            data(QDate(2026, 2, 1), false, S("LB_KLASNUMMER=3"), QString())));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAAN")).toInt(), lijnen);
    // The line of 2025-09-01 to 2026-06-30 is split at 2026-02-01. The old part ends on
    // 2026-01-31, the new part takes over the old end, and the line of the next school year stays.
    // The flags were 0, so combining them with 45056 gives 45056.
    Serverjobs::ExecuteJob(*FServer.Connection(), 7, job,
                           data(QDate(2026, 2, 1), S("-"), S("LB_TYPEBO_FKP=7,LB_FLAGS=BIN_OR(LB_FLAGS,45056)"),
                                S("HI_FLAGS=1024")));
    EXPECT_EQ(Rows(S("SELECT LB_VAN, LB_TOT, COALESCE(LB_TYPEBO_FKP, 0), LB_FLAGS FROM LOOPBAAN WHERE LB_INUIT_FK = 4 "
                     "ORDER BY LB_VAN")),
              (QStringList{S("2025-09-01|2026-01-31|0|0"), S("2026-02-01|2026-06-30|7|45056"),
                           S("2026-09-01|2027-06-30|0|0")}));
    EXPECT_EQ(Rows(S("SELECT HI_FLAGS FROM LOOPBAANHISTORIEK JOIN LOOPBAAN ON LB_ID = HI_LOOPBAAN_FK WHERE LB_INUIT_FK = 4 "
                     "AND LB_VAN = '2026-02-01'")),
              QStringList{S("1024")});
    // Index 7 removes the lines from the date on; "-" and false are alike.
    Serverjobs::ExecuteJob(*FServer.Connection(), 7, job, data(QDate(2026, 1, 1), true, QString(), QString()));
    // The lines starting on 2026-02-01 and 2026-09-01 are gone. The first line now ends on
    // 2025-12-31, and the new one runs to 2026-06-30, not to the 2026-01-31 where the split line
    // had ended.
    EXPECT_EQ(Rows(S("SELECT LB_VAN || ' ' || LB_TOT FROM LOOPBAAN WHERE LB_INUIT_FK = 4 ORDER BY LB_VAN")),
              (QStringList{S("2025-09-01 2025-12-31"), S("2026-01-01 2026-06-30")}));
    // A line already starts on 2026-01-01 by now; the same start without removing later lines is
    // refused.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 7, job, data(QDate(2026, 1, 1), S("-"), QString(), QString())));

    // Without the wizard's or the career tab's right the job is refused.
    FServer.CreateUser(S("lezer"), {{S("TInschrijvingsWizardForm"), 1}, {S("TLeerlingGezinForm"), 1},
                                    {S("TLeerlingAdresForm"), 1}});
    // A login gives its own connection, and the job id is taken from that connection too, so the
    // calls below run entirely as this user.
    auto lezer = FServer.Login(S("lezer"));
    // 2026-03-01 lies inside the running line and no line starts on it, so the missing right is
    // what is left to refuse the job.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 7, Serverjobs::GetJobID(*lezer),
                                            data(QDate(2026, 3, 1), false, QString(), QString())));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 8, Serverjobs::GetJobID(*lezer), Serverjobs::CreateJobData({4, 5})));
    // Nor does he write the family or the addresses, which he may read.
    for (const char* provider : {"DSPLeerlingGezin", "DSPLeerlingAdressen"}) {
        SCOPED_TRACE(provider);
        TQumoClientDataSet rijen(S(provider), lezer);
        // The parameter must be set before Open, which runs the query with it.
        rijen.ParamByName(S("LL_ID"))->SetValue(4);
        rijen.Open();
        // The user gets rows back, so reading works and the failure below concerns the write.
        ASSERT_FALSE(rijen.IsEmpty());
        rijen.Edit();
        // Made into a std::string first, because comparing two char pointers would compare
        // addresses and not the text. The choice gives each provider a column of its own table.
        rijen.FieldByName(S(std::string(provider) == "DSPLeerlingGezin" ? "LL_VADERVOORNAAM" : "LA_TELEFOON"))
            ->SetAsString(S("gewijzigd"));
        EXPECT_ANY_THROW(rijen.Post());
        // Drops the pending change, so that the dataset is not left in edit state when it is
        // destroyed.
        rijen.Cancel();
    }
    EXPECT_EQ(Value(S("SELECT LL_VADERVOORNAAM FROM LEERLING WHERE LL_ID = 4")).toString(), S("Bart"));
}

// A secretary enrols a new pupil in De Zonnebloem on the demo school as she
// would by hand: every value typed or chosen in the wizard's own controls,
// the birth place and the address's municipality by post code and by name,
// the group of the current career by its code, and the wizard run to its
// last page.
TEST_F(InschrijfwizardAanmakenTest, TheWholeWizardRunsThroughItsWidgetsOnTheDemoSchool)
{
    // Made here and not through Open, which would switch on the page with the previous careers.
    // With that page off, the family page leads straight to the current career, as asserted
    // further down.
    auto* w = dynamic_cast<TInschrijvingsWizardForm*>(Mgrdock::NewQumoForm(nullptr, S("TInschrijvingsWizardForm")));
    ASSERT_NE(w, nullptr);
    w->show();
    // These helpers send the text as typing into the editor, so that completion and lookup react
    // as they do for a user; setting the text or the id directly would pass them by.
    const auto type = [w](const char* name, const char* text) { Typing::Type(Edit(w, name), S(text)); };
    const auto typeIn = [](TQumoCustomLookupEdit* edit, const char* text) { Typing::Type(edit->Editor(), S(text)); };

    // De Zonnebloem keeps its register itself: the moment of registration
    // is now, so the pupil is enrolled from today.
    const QDate vandaag = QDate::currentDate();
    Typing::Type(Edit(w, "DEInschrijfdatum"), vandaag.toString(S("dd/MM/yyyy")));
    typeIn(Child<TQumoCustomLookupEdit>(w, "EInstelling"), "De Zonnebloem");
    // The typed name must have led to school 1; the rest of the test depends on its settings.
    ASSERT_EQ(Child<TQumoCustomLookupEdit>(w, "EInstelling")->GetLookupID(), 1);
    EXPECT_EQ(Edit(w, "DEDatumAanmelding")->text(), vandaag.toString(S("dd/MM/yyyy")));
    type("EGeboortedatum", "25/06/2014");
    type("ERijksregisternummer", "14062533358");
    Zoek(w);
    // A failure prints the dialogs shown so far, which tell why the search did not get through.
    ASSERT_EQ(w->SearchLeerlingResult(), scNew) << FDialogs.Texts().join(S("\n")).toStdString();
    type("ENaam", "Vos");
    type("EVoornaam", "Jan");
    Child<QComboBox>(w, "EGeslacht")->setCurrentIndex(0);

    // The "..." picker of the birth place lists the municipalities in Dutch.
    auto* geboorte = Child<TSelectGemeenteFrame>(w, "FraGebGemeente");
    // Registered before the click that opens the picker, since that click does not return until
    // the picker is closed.
    Modaldialogs::OnModal<QDialog>([](QDialog& picker) {
        auto* buttons = picker.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), S("Annuleren"));
        Typing::Type(picker.findChild<QLineEdit*>(S("EDZoek")), S("Drongen"));
        picker.accept();
    });
    // Typing Drongen and accepting must fill in both the id 3 in the dataset and the post code
    // 9031 in the other half of the frame.
    geboorte->CEGemeente->findChild<QToolButton*>(S("Button"))->click();
    EXPECT_EQ(w->data()->FieldByName(S("GebGemeente"))->AsInteger(), 3);
    EXPECT_EQ(geboorte->CEPostnummer->Text(), S("9031"));
    // The birth place by its post code: both halves of the picker show it.
    typeIn(geboorte->CEPostnummer, "9000");
    // The reverse way: the post code alone replaces the earlier choice, and both the name and the
    // id follow it.
    EXPECT_EQ(geboorte->CEGemeente->Text(), S("Gent"));
    EXPECT_EQ(w->data()->FieldByName(S("GebGemeente"))->AsInteger(), 1);
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);

    // The official address, its municipality by name.
    type("EStraat", "Kouter");
    type("ENummer", "7");
    auto* gemeente = Child<TSelectGemeenteFrame>(w, "FraGemeente");
    // Mariakerke brings along post code 9030 and is stored as municipality 2, as the address check
    // at the end shows.
    typeIn(gemeente->CEGemeente, "Mariakerke");
    EXPECT_EQ(gemeente->CEPostnummer->Text(), S("9030"));
    auto* aanspreking = Child<QComboBox>(w, "LEAansprekingLeerling");
    // The list needs more than one entry, because index 1 is chosen next and an index beyond the
    // end would select nothing.
    ASSERT_GT(aanspreking->count(), 1);
    aanspreking->setCurrentIndex(1);
    type("EVaderNaam", "Vos");
    type("EVaderVoornaam", "Pieter");
    ASSERT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);

    typeIn(Child<TQumoCustomLookupEdit>(w, "EAdmGroep"), "211006");
    // The typed code 211006 must resolve to group 9702, the id expected again in the career.
    ASSERT_EQ(w->data()->FieldByName(S("AdmGroepFK"))->AsInteger(), 9702);
    ASSERT_EQ(Volgende(w), QString());
    // Passed through when the school shows a register page; the values it proposes are accepted as
    // they are.
    if (w->ActivePage() == TInschrijvingsWizardForm::pgInschrijvingsregister) {
        ASSERT_EQ(Volgende(w), QString());
    }
    const QString resultaat = Uitvoeren(w);
    EXPECT_TRUE(resultaat.startsWith(S("Alles is correct verlopen."))) << resultaat.toStdString();
    EXPECT_TRUE(w->ErrorList().isEmpty()) << w->ErrorList().join(S("\n")).toStdString();

    const int ll = NieuweLL();
    ASSERT_GT(ll, 0);
    // The nationality 1 was not entered by the test, so it is the wizard's own default. The birth
    // place is the Gent of the second choice and not the Drongen of the first.
    EXPECT_EQ(Rows(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_GEBOORTEDATUM, LL_GEBOORTEGEMEENTE_FK, "
                     "LL_NATIONALITEIT_FK, LL_VADERNAAM, LL_VADERVOORNAAM FROM LEERLING WHERE LL_ID = %1")
                       .arg(ll)),
              QStringList{S("Vos|Jan|M|2014-06-25|1|1|Vos|Pieter")});
    EXPECT_EQ(Rows(S("SELECT P_CODE, LA_STRAAT, LA_STRAATNR, LA_GEMEENTE_FK, LA_NAAM FROM LEERLINGADRES "
                     "JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP WHERE LA_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{S("O|Kouter|7|2|Vos Jan")});
    // The day was read once at the start, so the typed date and the expected one are the same
    // value.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = %1").arg(ll)),
              QStringList{S("1|") + vandaag.toString(Qt::ISODate)});
    EXPECT_EQ(Rows(S("SELECT LB_VAN, LB_ADMGROEP_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                     "WHERE IU_LEERLING_FK = %1")
                       .arg(ll)),
              QStringList{vandaag.toString(Qt::ISODate) + S("|9702")});
    w->close();
}

} // namespace
