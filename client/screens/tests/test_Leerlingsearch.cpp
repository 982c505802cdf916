// The search of pupils in the whole database, through its controls, and
// the screens it opens on the pupil found.

#include "Schermtest.h"

#include "Frmleerlingsearch.h"
#include "Pickerbasis.h"
#include "Zoekcriteria.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>

namespace {

// The last test registers this class so that the link "Fiche" has a screen to open. It adds no
// behaviour to TQumoDBForm; the test recognises the opened screen by its class name.
class TSearchLeerlingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSearchLeerlingFicheForm)
public:
    using TQumoDBForm::TQumoDBForm;
};

class TNieuweInterventieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TNieuweInterventieForm)
public:
    using TQumoDBForm::TQumoDBForm;
};

class LeerlingSearchTest : public SchermTest
{
protected:
    // The data module goes in before the form is handed out, so a test can search at once. The
    // caller owns the form, while DM stays with the fixture.
    std::unique_ptr<TSearchLeerlingForm> Open()
    {
        auto form = std::make_unique<TSearchLeerlingForm>();
        Basescreens::InitDataModule(*form, DM.get());
        return form;
    }

    // Collects LL_NAAM in the order of the rows. A closed dataset gives an empty list too, so an
    // empty result does not tell "no rows" from "never opened".
    static QStringList Names(TDataSet& dataSet)
    {
        QStringList names;
        if (!dataSet.Active())
            return names;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            names << dataSet.FieldByName(QStringLiteral("LL_NAAM"))->AsString();
        // The loop ends past the last row. Going back to the first one leaves a pupil current,
        // which the test of the linked screens needs when it opens a screen straight after calling
        // this.
        dataSet.First();
        return names;
    }
};

} // namespace

TEST_F(LeerlingSearchTest, APupilWhoLeftTheSchoolIsFoundOnlyWhenAskedFor)
{
    // The working date lies three months after the pupil left, and is set before the form exists.
    // Without a fixed date the outcome would depend on the day the test runs.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 1), QTime());
    auto form = Open();
    EXPECT_EQ(form->Caption(), QStringLiteral("Zoeken Leerlingen"));
    EXPECT_EQ(form->TabCaption(), QStringLiteral("Leerling zoeken"));
    EXPECT_EQ(form->Group(), QStringLiteral("Zoeken"));
    EXPECT_FALSE(form->ASearch()->isEnabled());
    EXPECT_FALSE(form->CBInVerleden()->isEnabled());

    // Elise Wouters left the primary school on 30 June 2026.
    form->ENaam()->setText(QStringLiteral("wouters"));
    // Choosing a school is what makes the box for the past available. The name typed just before
    // it did not have to, as the box is only tested after both.
    form->LEInstelling()->SetLookupID(1);
    EXPECT_TRUE(form->CBInVerleden()->isEnabled());
    form->ASearch()->trigger();
    EXPECT_TRUE(Names(*form->CDSSearch()).isEmpty());
    form->CBInVerleden()->setChecked(true);
    form->ASearch()->trigger();
    EXPECT_EQ(Names(*form->CDSSearch()), QStringList{"Wouters"});
    // Another school, also in the past: found in the secondary school now.
    form->LEInstelling()->SetLookupID(-1);
    // An id of -1 unticks the box as well as disabling it, so the tick made for school 1 does not
    // linger. The name is still filled in and keeps the search possible.
    EXPECT_FALSE(form->CBInVerleden()->isChecked());
    EXPECT_FALSE(form->CBInVerleden()->isEnabled());
    form->ASearch()->trigger();
    EXPECT_EQ(Names(*form->CDSSearch()), QStringList{"Wouters"});
}

TEST_F(LeerlingSearchTest, EveryCriterionEnablesTheSearch)
{
    auto form = Open();
    const std::function<void(TSearchLeerlingForm&)> criteria[] = {
        [](TSearchLeerlingForm& f) { f.ENaam()->setText(QStringLiteral("x")); },
        [](TSearchLeerlingForm& f) { f.EVoornaam()->setText(QStringLiteral("x")); },
        [](TSearchLeerlingForm& f) { f.EID()->setText(QStringLiteral("1")); },
        [](TSearchLeerlingForm& f) { f.Geboorte()->DEGeboorte()->SetDate(QDate(2014, 1, 1)); },
        [](TSearchLeerlingForm& f) {
            // The year only counts as typed with this box ticked, so the box comes first. Two
            // digits are enough to enable the search.
            f.Geboorte()->CBYearOnly()->setChecked(true);
            f.Geboorte()->EYear()->setText(QStringLiteral("14"));
        },
        [](TSearchLeerlingForm& f) { f.LEInstelling()->SetLookupID(2); },
        [](TSearchLeerlingForm& f) { f.EKlasCode()->setText(QStringLiteral("1")); },
        [](TSearchLeerlingForm& f) { f.EOuderNaam()->setText(QStringLiteral("x")); },
        [](TSearchLeerlingForm& f) { f.EOUderVoornaam()->setText(QStringLiteral("x")); },
    };
    for (const auto& give : criteria) {
        // Each criterion gets a form of its own. On a shared form the first one would keep the
        // action enabled and hide a later one that does nothing.
        auto fresh = Open();
        EXPECT_FALSE(fresh->ASearch()->isEnabled());
        give(*fresh);
        EXPECT_TRUE(fresh->ASearch()->isEnabled());
    }
    // A year of 0 is no criterion.
    form->Geboorte()->CBYearOnly()->setChecked(true);
    // Nothing was filled in on this form before, so the year alone decides here: the edit holds
    // text, yet the action stays disabled.
    form->Geboorte()->EYear()->setText(QStringLiteral("0"));
    EXPECT_FALSE(form->ASearch()->isEnabled());
}

TEST_F(LeerlingSearchTest, TwoDigitYearsTurnIntoTheirCentury)
{
    auto form = Open();
    for (const auto& [typed, year] : {std::pair{"85", 1985}, std::pair{"20", 2020}}) {
        form->Geboorte()->CBYearOnly()->setChecked(true);
        form->Geboorte()->EYear()->setText(QString::fromLatin1(typed));
        // Unticking the box carries the typed year over to the date edit, where its century shows:
        // "85" becomes 1985 and "20" becomes 2020.
        form->Geboorte()->CBYearOnly()->setChecked(false);
        EXPECT_EQ(form->Geboorte()->DEGeboorte()->Date().year(), year);
    }
    // The year of birth as a criterion: all who were born in 2012.
    form->Geboorte()->CBYearOnly()->setChecked(true);
    form->Geboorte()->EYear()->setText(QStringLiteral("2012"));
    form->ASearch()->trigger();
    // The count follows from the pupils in the test database, so adding one born in 2012 changes
    // it.
    EXPECT_EQ(form->CDSSearch()->RecordCount(), 6);
}

TEST_F(LeerlingSearchTest, ParentColumnsOnlyForParentCriteriaAndTheIdIsChecked)
{
    auto form = Open();
    form->ENaam()->setText(QStringLiteral("willems"));
    form->ASearch()->trigger();
    // ColumnByName gives -1 for a column the grid lacks and an index from 0 for one it has.
    EXPECT_EQ(form->GSearch()->ColumnByName(QStringLiteral("LL_MOEDERNAAM")), -1);
    EXPECT_GE(form->GSearch()->ColumnByName(QStringLiteral("LL_GEBOORTEGEMEENTE")), 0);

    // The pupil's own name has to go first, or it would narrow the search for the parent. Willems
    // then appears among the results for "vermeulen", found through a parent and not by surname.
    form->ENaam()->clear();
    form->EOuderNaam()->setText(QStringLiteral("vermeulen"));
    form->CBWholeWord()->setChecked(true);
    form->ASearch()->trigger();
    EXPECT_EQ(Names(*form->CDSSearch()), (QStringList{"Vermeulen", "Willems"}));
    for (const char* field : {"LL_VADERNAAM", "LL_VADERVOORNAAM", "LL_MOEDERNAAM", "LL_MOEDERVOORNAAM"})
        EXPECT_GE(form->GSearch()->ColumnByName(QString::fromLatin1(field)), 0) << field;
    EXPECT_EQ(form->GSearch()->ColumnByName(QStringLiteral("LL_EMAIL")), -1);

    // An id that is no whole number stops the search before it runs.
    form->EID()->setText(QStringLiteral("1x"));
    form->ASearch()->trigger();
    EXPECT_EQ(Dialogs.Records().last().Text, QStringLiteral("ID moet een geheel getal zijn"));
    // The two names of the previous search are still there, which shows that the refused one left
    // the result alone.
    EXPECT_EQ(Names(*form->CDSSearch()), (QStringList{"Vermeulen", "Willems"}));
    form->EID()->setText(QStringLiteral(" 13"));
    form->ASearch()->trigger();
    // The leading space is trimmed and the edit itself rewritten. The parent's name still counts
    // beside the id, and the two pupils come down to one.
    EXPECT_EQ(form->EID()->text(), QStringLiteral("13"));
    EXPECT_EQ(Names(*form->CDSSearch()), QStringList{"Vermeulen"});
}

TEST_F(LeerlingSearchTest, LinkedScreensOpenOnThePupilAndTheInterventionGetsTheSchool)
{
    // Both classes are registered before the form opens, because the availability of its links is
    // tested as soon as it shows.
    FormManager().RegisterForm(FormClass<TSearchLeerlingFicheForm>(), QStringLiteral("pupilfile"), QString());
    FormManager().RegisterForm(FormClass<TNieuweInterventieForm>(), QStringLiteral("pupilfile"), QString());
    auto form = Open();
    form->show();
    // Links whose screens no module offers cannot be chosen.
    EXPECT_FALSE(form->FindFormLink(QStringLiteral("Gezin"))->Available);
    EXPECT_TRUE(form->FindFormLink(QStringLiteral("Fiche"))->Available);

    form->LEInstelling()->SetLookupID(2);
    form->Geboorte()->DEGeboorte()->SetDate(QDate(2012, 5, 11));
    form->ASearch()->trigger();
    // The screens below open on the current pupil, so the test stops here unless the school and
    // the date of birth leave exactly one.
    ASSERT_EQ(Names(*form->CDSSearch()), QStringList{"Vermeulen"});
    QPointer<TQumoForm> fiche = form->OpenDefaultFormLink();
    ASSERT_TRUE(fiche);
    EXPECT_EQ(fiche->ClassName(), QStringLiteral("TSearchLeerlingFicheForm"));
    // Opening the pupil has emptied the date of birth. The file screen gets no DefaultSchoolID:
    // property() returns an invalid QVariant for a name that was never set.
    EXPECT_FALSE(form->Geboorte()->DEGeboorte()->Date().isValid());
    EXPECT_FALSE(fiche->property("DefaultSchoolID").isValid());
    QPointer<TQumoForm> interventie = form->OpenFormLink(QStringLiteral("Nieuwe interventie"));
    ASSERT_TRUE(interventie);
    EXPECT_EQ(interventie->property("DefaultSchoolID").toInt(), 2);
    // Comparing with QVariant(false) demands that the property was really set. With toBool() a
    // missing property would pass as false as well.
    EXPECT_EQ(interventie->property("LockSchool"), QVariant(false));
    fiche->close();
    interventie->close();
    form->AClose()->trigger();
}
