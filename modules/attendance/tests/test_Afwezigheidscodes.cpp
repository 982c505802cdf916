// The absence codes of an institution, opened as a user opens them (from
// the calendars' institution list, or from the school structure's menu) on
// the demo school and driven through the screen's controls; the server's
// refusal of changes to official codes; the colours the codes keep.

#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Colorbutton.h"
#include "Iscolor.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Runs the screen of absence codes on the demo school and compares its widgets, its data set and
// the ABSENTIECODE table after changes. Open reaches the screen through the calendars' institution
// list. Goto, Child and Field then pick a code, find its controls and read its fields, while Shown
// hands over the collected messages and empties them, so that a step is judged by its own
// messages. An official code keeps its ties on the screen and on the server; an own code may
// change, at times with a warning. The colour test at the end needs no fixture.
class AfwezigheidscodesTest : public TModuleTest
{
protected:
    AfwezigheidscodesTest() : TModuleTest("AfwezigheidscodesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
    }

    // The codes of the institution, opened through the calendars' list.
    TQumoDBForm* Open(int instelling)
    {
        auto* list = dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwKalBrowseInstForm")));
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        EXPECT_TRUE(list->CDSBrowse()->Locate(S("IS_ID"), instelling, TLocateOptions()));
        auto* form = dynamic_cast<TQumoDBForm*>(list->OpenFormLink(S("Afwezigheidscodes")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // The link is found by its text; the class name confirms that it leads to the right
            // form.
            EXPECT_EQ(form->ClassName(), S("TAfwezigheidscodesForm"));
        }
        return form;
    }

    // Two methods share this name: given a form it returns the form's data set, given a data set
    // it returns the codes listed there.
    static TQumoClientDataSet* Codes(TQumoDBForm* form) { return dynamic_cast<TQumoClientDataSet*>(form->MainDataSet()); }

    // The codes listed, in the order of their characters.
    static QStringList Codes(TDataSet& dataSet)
    {
        QStringList codes;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            codes << dataSet.FieldByName(S("AC_CODE"))->AsString();
        // Sorting by character value makes the result independent of the screen's own order: "*"
        // and "+" come before the letters, "_" after "Z".
        codes.sort();
        return codes;
    }

    // With QWidget as T a control is found by name whatever its class, which is how the tests
    // check a row of different controls in one loop.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        T* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void Goto(TQumoDBForm* form, const char* code)
    {
        ASSERT_TRUE(form->MainDataSet()->Locate(S("AC_CODE"), S(code), TLocateOptions())) << code;
    }

    // Reads the current row, also one that is being inserted and not yet posted.
    static QString Field(TQumoDBForm* form, const char* name)
    {
        return form->MainDataSet()->FieldByName(S(name))->AsString();
    }

    // The screen's Discimus codes (code table "OAFW").
    static TQumoClientDataSet* Discimus(TQumoDBForm* form)
    {
        // The data set is recognised by the value of its P_TYPE parameter. FindParam comes first,
        // so that ParamByName is asked only where that parameter exists.
        for (TQumoClientDataSet* cds : form->ClientDataSets())
            if (cds->FindParam(S("P_TYPE")) && cds->ParamByName(S("P_TYPE"))->Value().toString() == S("OAFW"))
                return cds;
        return nullptr;
    }

    // The texts the screen showed since the last call.
    QStringList Shown()
    {
        // The texts are copied before the clearing; a second call without new messages gives an
        // empty list.
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }
};

TEST_F(AfwezigheidscodesTest, ListsTheInstitutionsCodesAndAllOfThemOnRequest)
{
    TQumoDBForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc Keuzelijsten Afwezigheidscodes per instelling"));
    EXPECT_EQ(form->TabCaption(), S("Afwezigheidscodes"));
    EXPECT_EQ(form->Group(), S("Kalenders"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("TISKeuzelijstenForm"));
    // Sint-Michiels' codes in use; "O" is no longer.
    EXPECT_EQ(Codes(*form->MainDataSet()), (QStringList{"*", "+", "B", "D", "L", "SP", "VA", "WE", "Z", "_"}));
    Child<QCheckBox>(form, "CBToonAlle")->setChecked(true);
    EXPECT_EQ(Codes(*form->MainDataSet()), (QStringList{"*", "+", "B", "D", "L", "O", "SP", "VA", "WE", "Z", "_"}));
    Child<QCheckBox>(form, "CBToonAlle")->setChecked(false);
    // Ten codes are in use; "O" makes eleven while the box is ticked.
    EXPECT_EQ(form->MainDataSet()->RecordCount(), 10);

    // The official Zerozu codes: a blank first ("Niet melden"), "°" fourth.
    auto* zerozu = Child<QComboBox>(form, "CBZerozu");
    // Asserted, because the last item read below is number 27.
    ASSERT_EQ(zerozu->count(), 28);
    EXPECT_EQ(zerozu->itemText(0), S("  (Niet melden)"));
    EXPECT_EQ(zerozu->itemText(3),
              S("° (Onthaal/beoordeling van leerlingen of opruiming na verkiezingen (enkel secundair))"));
    EXPECT_EQ(zerozu->itemText(27), S("U (Tucht - tijdelijke uitsluiting)"));
}

TEST_F(AfwezigheidscodesTest, AnOfficialCodeKeepsItsTiesAndStays)
{
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Goto(form, "Z");
    // These controls hold what ties the code to the official lists and decides where it is used,
    // so they are locked for an official code.
    for (const char* name : {"EDCode", "CBZerozu", "CBDiscimus", "CBKalender", "CBLeerling", "CBVerificatieregister"})
        EXPECT_FALSE(Child<QWidget>(form, name)->isEnabled()) << name;
    for (const char* name : {"EDOmschrijving", "BKleur", "SEVoorrang", "CBActief"})
        EXPECT_TRUE(Child<QWidget>(form, name)->isEnabled()) << name;
    EXPECT_FALSE(form->CanDelete());
    EXPECT_EQ(Child<QComboBox>(form, "CBZerozu")->currentText(),
              S("Z (Ziekte (briefje van ouders of van meerderjarige leerling))"));
    EXPECT_EQ(Child<QLabel>(form, "LDiscimus")->text(), S("Ziekte"));

    // Its description, priority, colour and activity change.
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Ziek (briefje)"));
    Child<QSpinBox>(form, "SEVoorrang")->setValue(8);
    Child<TQumoDBCheckFlags>(form, "CBActief")->setChecked(false);
    EXPECT_TRUE(form->PostRecord());
    // AC_FLAGS goes to 0 because unticking CBActief clears bit 1, the bit by which a code counts
    // as in use.
    EXPECT_EQ(Value(S("SELECT AC_OMSCHRIJVING || '/' || AC_VOORRANG || '/' || AC_FLAGS FROM ABSENTIECODE WHERE AC_ID = 1")),
              QVariant(S("Ziek (briefje)/8/0")));

    // An own code may go.
    Goto(form, "ZS");
    EXPECT_TRUE(Child<QWidget>(form, "EDCode")->isEnabled());
    EXPECT_TRUE(form->CanDelete());
    // The answer has to be ready before DeleteRecord, which asks for confirmation first.
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    EXPECT_TRUE(form->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ABSENTIECODE WHERE AC_ID = 16")).toInt(), 0);
    Shown();

    // The server refuses what the screen does not offer, whoever asks.
    TQumoClientDataSet codes(S("DSPAfwezigheidsCodes"));
    codes.SetIDField(S("AC_ID"));
    codes.ParamByName(S("IS_ID"))->SetValue(1);
    codes.Open();
    ASSERT_TRUE(codes.Locate(S("AC_CODE"), S("D"), TLocateOptions()));
    struct TCase
    {
        const char* Field;
        const char* Value;
    };
    // Each case changes one field to a value other than the stored one, so that each protected
    // field has to be refused by itself.
    for (const TCase& c : {TCase{"AC_CODE", "DA"}, TCase{"AC_ZEROZU", "P"}, TCase{"AC_DISCIMUS", "P"},
                           TCase{"AC_KALENDER", "+"}, TCase{"AC_LEERLING", "-"}, TCase{"AC_VERIFICATIEREGISTER", "-"},
                           TCase{"AC_RECORDTYPE", "U"}}) {
        SCOPED_TRACE(c.Field);
        codes.Edit();
        codes.FieldByName(S(c.Field))->SetAsString(S(c.Value));
        try {
            codes.Post();
            // Reached when Post throws nothing; without this line an accepted change would go
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const EServerError& e) {
            EXPECT_EQ(e.Message(), S("Van een officiële afwezigheidscode kunnen de code, de officiële codes en de "
                                     "kenmerken niet gewijzigd worden."));
        }
        // Drops the refused value, so the next case starts from the stored row and again differs
        // in one field alone.
        codes.Cancel();
    }
    try {
        codes.Delete();
        ADD_FAILURE() << "deleted";
    } catch (const EServerError& e) {
        EXPECT_EQ(e.Message(), S("Een officiële afwezigheidscode kan niet verwijderd worden."));
    }
    // The seven fields in a row show that none of the attempts was stored: code, Zerozu and
    // Discimus code "D", calendar "-", pupil "+", verification register "+", record type "O".
    EXPECT_EQ(Value(S("SELECT AC_CODE || AC_ZEROZU || AC_DISCIMUS || AC_KALENDER || AC_LEERLING || "
                      "AC_VERIFICATIEREGISTER || AC_RECORDTYPE FROM ABSENTIECODE WHERE AC_ID = 2")),
              QVariant(S("DDD-++O")));
}

TEST_F(AfwezigheidscodesTest, ANewCodeStartsAsTheInstitutionsOwnAndIsStoredInUpperCase)
{
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(Field(form, "AC_RECORDTYPE"), S("U"));
    EXPECT_EQ(Field(form, "AC_VERIFICATIEREGISTER"), S("-"));
    EXPECT_EQ(Field(form, "AC_KALENDER"), S("-"));
    EXPECT_EQ(Field(form, "AC_LEERLING"), S("+"));
    // No official code is a single blank, like the blank choice "Niet melden" in the list.
    EXPECT_EQ(Field(form, "AC_ZEROZU"), S(" "));
    EXPECT_EQ(Field(form, "AC_DISCIMUS"), S(" "));
    // The value stands for the window colour, as the colour test shows. The cast turns it into the
    // negative number a signed field gives back.
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("AC_KLEUR"))->AsInteger(), int(0xFF000005u));
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("AC_VOORRANG"))->AsInteger(), 0);
    // Bit 1 is set, so a new code is in use from the start.
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("AC_FLAGS"))->AsInteger(), 1);
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("AC_INSTELLING_FK"))->AsInteger(), 1);
    for (const char* name : {"EDCode", "CBZerozu", "CBDiscimus", "CBKalender", "CBLeerling", "CBVerificatieregister"})
        EXPECT_TRUE(Child<QWidget>(form, name)->isEnabled()) << name;

    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("zk"));
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Ziek thuis"));
    auto* zerozu = Child<QComboBox>(form, "CBZerozu");
    zerozu->setCurrentIndex(15);
    // setCurrentIndex does not send activated, which Qt keeps for a choice by the user. It is
    // emitted by hand to let the screen take the choice over.
    emit zerozu->activated(15);
    auto* discimus = Child<QComboBox>(form, "CBDiscimus");
    // The position is looked up by the code, since the entries offered depend on which codes are
    // valid.
    const int ziekte = discimus->findData(S("Z"));
    ASSERT_GE(ziekte, 0);
    discimus->setCurrentIndex(ziekte);
    emit discimus->activated(ziekte);
    EXPECT_TRUE(form->PostRecord());
    // A first post warns of nothing.
    EXPECT_EQ(Shown(), QStringList());
    // The code typed as "zk" is stored as "ZK", and both choices in the lists end up as "Z".
    EXPECT_EQ(Value(S("SELECT AC_CODE || '/' || AC_ZEROZU || '/' || AC_DISCIMUS || '/' || AC_RECORDTYPE || '/' || "
                      "AC_INSTELLING_FK FROM ABSENTIECODE WHERE AC_OMSCHRIJVING = 'Ziek thuis'")),
              QVariant(S("ZK/Z/Z/U/1")));
}

TEST_F(AfwezigheidscodesTest, AChangeOfWhatCountsWarnsThatAbsencesMustBeCollectedAgain)
{
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    const QString warning = S("Indien deze code reeds gebruikt is in het huidige schooljaar,\r\n"
                              "dient u de afwezigheden opnieuw te verzamelen voor de leerlingen.");

    Goto(form, "ZS");
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Ziek op school"));
    ASSERT_TRUE(form->PostRecord());
    auto* kleur = Child<TColorButton>(form, "BKleur");
    kleur->SetColor(0x00FF00);
    kleur->OnChange();
    ASSERT_TRUE(form->PostRecord());
    // Two posts have passed in silence: neither the description nor the colour changes what
    // counts.
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(Value(S("SELECT AC_KLEUR FROM ABSENTIECODE WHERE AC_ID = 16")).toInt(), 0x00FF00);

    // The priority does count, as does the code below. Shown emptied the messages in between, so
    // each post has to give the warning anew.
    Child<QSpinBox>(form, "SEVoorrang")->setValue(9);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{warning});

    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("zo"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{warning});
    EXPECT_EQ(Value(S("SELECT AC_CODE FROM ABSENTIECODE WHERE AC_ID = 16")), QVariant(S("ZO")));
}

TEST_F(AfwezigheidscodesTest, AnExpiredDiscimusCodeIsNotOfferedButStillDescribed)
{
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Codes(form)->Filter(), QString());
    Goto(form, "OW");
    auto* discimus = Child<QComboBox>(form, "CBDiscimus");
    auto* label = Child<QLabel>(form, "LDiscimus");
    // While the screen only shows records, the expired "E" is still in the list.
    EXPECT_GE(discimus->findData(S("E")), 0);
    EXPECT_EQ(label->text(), S("Gewettigde afwezigheid (oude regeling)"));

    ASSERT_TRUE(form->EditRecord());
    // Editing narrows the list to codes valid on the work date: "E" goes, "R" stays.
    EXPECT_EQ(discimus->findData(S("E")), -1);
    EXPECT_GE(discimus->findData(S("R")), 0);
    // The work date of the fixture: 17 December 2026.
    ASSERT_NE(Discimus(form), nullptr);
    // Both ends are included, so a code is still offered on its first and its last day.
    EXPECT_EQ(Discimus(form)->Filter(), S("(P_GELDIGVAN <= '17/12/2026') and ('17/12/2026' <= P_GELDIGTOT)"));
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Oude afwezigheid"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_GE(discimus->findData(S("E")), 0);
    EXPECT_EQ(label->text(), S("Gewettigde afwezigheid (oude regeling)"));
    // The code was not in the list while the record was edited. Changing just the description must
    // leave it as it was, not blank it.
    EXPECT_EQ(Value(S("SELECT AC_DISCIMUS FROM ABSENTIECODE WHERE AC_ID = 17")), QVariant(S("E")));

    // Cancelling lifts the filter too.
    ASSERT_TRUE(form->EditRecord());
    EXPECT_EQ(discimus->findData(S("E")), -1);
    ASSERT_TRUE(form->CancelRecord());
    EXPECT_GE(discimus->findData(S("E")), 0);
}

TEST_F(AfwezigheidscodesTest, TheSchoolStructureMenuOpensTheCodesUnderItsChoiceLists)
{
    // This way to the codes runs through the school structure, so its module is needed beside the
    // one loaded in SetUp.
    LoadModule("schoolorg");
    auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TAfwezigheidscodesForm")));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetMasterBrowserForm(), nullptr);
    // The browser form created along with the codes is the one the first test reads from
    // DefaultBrowserForm.
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TISKeuzelijstenForm"));
    ASSERT_TRUE(Codes(form)->Active());
    // No institution is chosen in this test. The parameter tells which one the browser form
    // supplied, and the rows are counted for that one.
    const int instelling = Codes(form)->ParamByName(S("IS_ID"))->Value().toInt();
    EXPECT_GT(instelling, 0);
    EXPECT_EQ(Codes(form)->RecordCount(),
              Value(S("SELECT COUNT(*) FROM ABSENTIECODE WHERE (AC_FLAGS & 1) <> 0 AND AC_INSTELLING_FK = %1")
                        .arg(instelling))
                  .toInt());
}

TEST(AfwezigheidscodesKleur, WindowsColoursBecomeQtColoursAndBack)
{
    const QColor window = QApplication::palette().color(QPalette::Base);
    // The window colour has two notations, with FF or 80 in the high byte and the same low byte
    // 05; both give the palette's base colour.
    EXPECT_EQ(Iscolor::ColorToQColor(TColor(0xFF000005u)), window);
    EXPECT_EQ(Iscolor::ColorToQColor(TColor(0x80000005u)), window);
    // Blue, green, red from the high byte down.
    EXPECT_EQ(Iscolor::ColorToQColor(0x00332211), QColor(0x11, 0x22, 0x33));
    // Red 0x11 goes to the low byte, green 0x22 to the middle and blue 0x33 to the high one,
    // giving 0x332211.
    EXPECT_EQ(Iscolor::QColorToColor(QColor(0x11, 0x22, 0x33)), 0x00332211);
    // There and back gives the same number; red is 0xFF, green 0x80 and blue 0.
    EXPECT_EQ(Iscolor::QColorToColor(Iscolor::ColorToQColor(0x000080FF)), 0x000080FF);
}

} // namespace
