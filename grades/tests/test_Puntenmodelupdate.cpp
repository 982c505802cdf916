// Bringing a points model in step with changed period and subject models:
// the differences listed, their sentences, and where added columns and rows
// land when the selected updates are applied.

#include "Puntenmodel.h"
#include "Puntenmodelupdate.h"
#include "Rapporten.h"
#include "Testhulp.h"
#include "test_PuntenmodelHulp.h"
#include "rtl/Literal.h"

#include "rtl/Rtlerrors.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs f and gives the message of the EPuntenModel it throws, or a fixed text when it throws
// nothing. Another kind of exception is not caught and fails the test.
QString Melding(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EPuntenModel& e) {
        return e.Message();
    }
    return S("<geen fout>");
}

// An updater over the fixture's models.
std::unique_ptr<TPuntenModelUpdater> Updater(TPuntenModel& model, TPuntenFixture& f)
{
    // The updater needs all three references before Prepare or Execute; ZonderVerwijzingen shows
    // the error for each one left out. It is given addresses, so the model and the fixture must
    // stay alive while it is used.
    auto updater = std::make_unique<TPuntenModelUpdater>();
    updater->SetPuntenModel(&model);
    updater->SetPeriodes(&f.Periodes);
    updater->SetVakkenModel(&f.Vakken);
    return updater;
}

// Comparing the whole list of sentences checks the number and the order of the updates too, so an
// unexpected extra update fails the test.
QStringList Beschrijvingen(const TPuntenModelUpdater& updater)
{
    QStringList result;
    for (int i = 0; i < updater.Updates().Count(); ++i)
        result << updater.Updates().Items(i)->Description();
    return result;
}

// Updates start out unselected and Execute applies the selected ones, so without this call Execute
// would leave the model unchanged.
void SelecteerAlles(TPuntenModelUpdater& updater)
{
    for (int i = 0; i < updater.Updates().Count(); ++i)
        updater.Updates().Items(i)->SetSelected(true);
}

// The rows' codes in order; "K" for the code row.
QStringList Codes(const TPuntenModel& model)
{
    QStringList result;
    for (int i = 0; i < model.Rows().Count(); ++i) {
        const TRowDef* row = model.Rows().Items(i);
        // The tests that use this ask for a code row or for no header row at all, so a column
        // header row needs no letter of its own here.
        result << (row->RowType() == rdtColCode ? S("K") : row->Code());
    }
    return result;
}

// Compares the period by address, not by code, so it also finds a column whose own code was
// changed. The callers pass the result straight to Items or Delete, so the column must exist; -1
// is not handled there.
int KolomIndex(const TPuntenModel& model, TColDefType type, const TPeriodeDef* periode)
{
    for (int i = 0; i < model.Cols().Count(); ++i)
        if (model.Cols().Items(i)->ColType() == type && model.Cols().Items(i)->PeriodeDef() == periode)
            return i;
    return -1;
}

// Gives a name column but no code column, and no report total. Block and subject rows stand above
// their parts, as neither of the "Onderaan" options is set.
const TVakOptions BlokVak{voOmschrijvingCol, voBlok, voVak};

} // namespace

// The same words open or fill the sentences expected further on, such as "VakOnderdeel toevoegen".
TEST(Puntenmodelupdate, BronNamen)
{
    EXPECT_EQ(Puntenmodelupdate::UpdateSrcDescr(ustPeriode), S("Periode"));
    EXPECT_EQ(Puntenmodelupdate::UpdateSrcDescr(ustVakOnderdeel), S("VakOnderdeel"));
    EXPECT_EQ(Puntenmodelupdate::UpdateSrcDescr(ustVak), S("Vak"));
    EXPECT_EQ(Puntenmodelupdate::UpdateSrcDescr(ustBlok), S("Blok"));
}

// A model that was just built must show no differences, also when its options leave out rows. With
// voOmschrijvingCol alone there are no block or subject rows, and the updater must not report
// those as missing. The last set puts the totals below their parts.
TEST(Puntenmodelupdate, VersModelGeeftNiets)
{
    for (const TVakOptions& opties :
         {TVakOptions{voOmschrijvingCol}, BlokVak, TVakOptions{voTotaal, voBlok, voVak, voBlokOnderaan, voVakOnderaan}}) {
        TPuntenFixture f;
        TPuntenModel model;
        f.Koppel(model, opties, {poCodeRow});
        f.Bouw(model);
        auto updater = Updater(model, f);
        updater->Prepare();
        EXPECT_EQ(Beschrijvingen(*updater), QStringList()) << opties.Mask();
    }
}

TEST(Puntenmodelupdate, NieuwePeriodeVoorDeVolgende)
{
    TPuntenFixture f;
    TPuntenModel model;
    f.Koppel(model, BlokVak, {poCodeRow});
    f.Bouw(model);
    // Taken before the columns are removed, so that Execute can be held to restoring the exact
    // order, with L1 between P1 and T1.
    const QStringList kolommen = KolomBeschrijving(model);
    // The model was made before the list period L1 existed.
    model.Cols().Delete(KolomIndex(model, cdtScaledPeriode, f.L1));
    // Both L1 columns have to go: with the plain one still there, the missing scaled one would not
    // be reported, as OntbrekendeGeschaaldeKolom shows. The index is looked up again for each
    // call, so the first removal cannot make it stale.
    model.Cols().Delete(KolomIndex(model, cdtPeriode, f.L1));

    auto updater = Updater(model, f);
    updater->Prepare();
    // One update stands for the period, although applying it adds two columns.
    ASSERT_EQ(updater->Updates().Count(), 1);
    const TPuntenModelUpdate* update = updater->Updates().Items(0);
    EXPECT_EQ(update->UpdateAction(), muaAdd);
    EXPECT_EQ(update->SourceType(), ustPeriode);
    EXPECT_EQ(update->SourcePeriode(), f.L1);
    // An added period has no column yet to point at. The new value is the code and the description
    // with a space between them.
    EXPECT_EQ(update->Destination(), nullptr);
    EXPECT_EQ(update->NewValue(), S("L1 Lijst"));
    EXPECT_EQ(update->Description(), S("Periode toevoegen (code \"L1\", omschrijving \"Lijst\")"));
    EXPECT_FALSE(update->Selected());

    SelecteerAlles(*updater);
    updater->Execute();
    EXPECT_EQ(KolomBeschrijving(model), kolommen);
    // Added columns store the period's id and texts as their own. Built columns do not store the
    // texts, which is why VerwijderdePeriode has to set them by hand.
    for (TColDefType type : {cdtPeriode, cdtScaledPeriode}) {
        const TColDef* col = model.Cols().Items(KolomIndex(model, type, f.L1));
        EXPECT_EQ(col->ID(), 12);
        EXPECT_EQ(col->OwnCode(), S("L1"));
        EXPECT_EQ(col->OwnOmschrijving(), S("Lijst"));
    }
    // The model is now in step.
    auto opnieuw = Updater(model, f);
    // Uses a new updater because Prepare adds to the existing list; the old one would still show
    // the update that was just applied.
    opnieuw->Prepare();
    EXPECT_EQ(Beschrijvingen(*opnieuw), QStringList());
}

// Each case removes the columns of one total and lets the updater put them back. T1 returns before
// W1, and W1 before O1, so the order of the period model decides the place.
TEST(Puntenmodelupdate, NieuweTotalen)
{
    struct TGeval
    {
        const char* Periode;
        // The complete column list after Execute. "[tot W1]" appears in the W1 case alone, because
        // in the other two the W1 column is still the built one.
        QStringList Verwacht;
    };
    // The weight total gets a scaled column here, unlike in a built grid;
    // the remark total, the last period, goes to the end.
    const std::vector<TGeval> gevallen = {
        {"W1", {S("naam"), S("per P1"), S("[per P1]"), S("per L1"), S("[per L1]"), S("tot T1"), S("[tot T1]"),
                S("tot W1"), S("[tot W1]"), S("opm O1")}},
        {"O1", {S("naam"), S("per P1"), S("[per P1]"), S("per L1"), S("[per L1]"), S("tot T1"), S("[tot T1]"),
                S("tot W1"), S("opm O1")}},
        {"T1", {S("naam"), S("per P1"), S("[per P1]"), S("per L1"), S("[per L1]"), S("tot T1"), S("[tot T1]"),
                S("tot W1"), S("opm O1")}},
    };
    for (const TGeval& geval : gevallen) {
        TPuntenFixture f;
        TPuntenModel model;
        f.Koppel(model, BlokVak, {poCodeRow});
        f.Bouw(model);
        TPeriodeDef* periode = f.Periodes.FindPeriodeByCode(S(geval.Periode));
        // Goes backwards because a total can have two columns. Going forwards, deleting "tot T1"
        // would move "[tot T1]" into the freed index and the loop would step over it.
        for (int i = model.Cols().Count() - 1; i >= 0; --i)
            if (model.Cols().Items(i)->PeriodeDef() == periode)
                model.Cols().Delete(i);
        auto updater = Updater(model, f);
        updater->Prepare();
        ASSERT_EQ(updater->Updates().Count(), 1) << geval.Periode;
        SelecteerAlles(*updater);
        updater->Execute();
        EXPECT_EQ(KolomBeschrijving(model), geval.Verwacht) << geval.Periode;
    }
}

// A stored model is loaded after one of its periods has disappeared. The first model lives in its
// own block, so it is gone before P1 is deleted and no column of it still refers to P1.
TEST(Puntenmodelupdate, VerwijderdePeriode)
{
    TPuntenFixture f;
    QByteArray stroom;
    {
        TPuntenModel model;
        f.Koppel(model, BlokVak, {poCodeRow});
        f.Bouw(model);
        // Just the plain column gets texts of its own. They go into the stream and are all that
        // can name the column once the period is gone; the scaled column has none and gives the
        // sentence with empty quotes.
        TColDef* col = model.Cols().Items(KolomIndex(model, cdtPeriode, f.P1));
        col->SetCode(S("P1"));
        col->SetOmschrijving(S("Periode 1"));
        stroom = ModelStroom(model);
    }
    // P1 left the period model; the stored model comes back without it.
    f.P1->Delete();
    TPuntenModel model;
    f.Koppel(model, BlokVak, {poCodeRow});
    // There is no Bouw here: the grid comes from the stream, and building would replace the
    // situation under test.
    LaadModel(model, stroom);

    auto updater = Updater(model, f);
    updater->Prepare();
    // Removal is listed per column, so P1 gives two updates, where adding a period gives one for
    // both columns.
    EXPECT_EQ(Beschrijvingen(*updater), (QStringList{S("Periode \"P1\" verwijderen (omschrijving: \"Periode 1\")"),
                                                     S("Periode \"\" verwijderen (omschrijving: \"\")")}));
    for (int i = 0; i < updater->Updates().Count(); ++i) {
        const TPuntenModelUpdate* update = updater->Updates().Items(i);
        EXPECT_EQ(update->UpdateAction(), muaDelete);
        EXPECT_EQ(update->SourceType(), ustPeriode);
        EXPECT_EQ(update->NewValue(), S(""));
        // The source is gone, so neither source pointer is set; the column to remove is held as
        // the destination.
        EXPECT_EQ(update->SourcePeriode(), nullptr);
        EXPECT_EQ(update->SourceVak(), nullptr);
    }
    SelecteerAlles(*updater);
    updater->Execute();
    // T1, W1 and O1 keep their columns, although P1 was the one term they had.
    EXPECT_EQ(KolomBeschrijving(model), (QStringList{S("naam"), S("per L1"), S("[per L1]"), S("tot T1"),
                                                     S("[tot T1]"), S("tot W1"), S("opm O1")}));
    // The update stays in the list after it is applied, but lets go of the column that no longer
    // exists.
    EXPECT_EQ(updater->Updates().Items(0)->Destination(), nullptr);
}

TEST(Puntenmodelupdate, GewijzigdeCodeEnOmschrijving)
{
    TPuntenFixture f;
    TPuntenModel model;
    f.Koppel(model, BlokVak, {poCodeRow});
    f.Bouw(model);
    // The row keeps the texts the part had when the model was made.
    TRowDef* rij = model.Rows().FindRowByVakOnderdeelDef(f.O11);
    // Gives the row its own texts, which then differ from the part's new ones. Code and
    // description are compared separately, so this gives two updates, the code first.
    rij->SetCode(S("WIS1"));
    rij->SetOmschrijving(S("Wiskunde een"));
    f.O11->SetCode(S("WISK1"));
    f.O11->SetOmschrijving(S("Wiskunde 1"));

    auto updater = Updater(model, f);
    updater->Prepare();
    ASSERT_EQ(updater->Updates().Count(), 2);
    EXPECT_EQ(Beschrijvingen(*updater),
              (QStringList{S("Code VakOnderdeel aanpassen van \"WIS1\" naar \"WISK1\""),
                           S("Omschrijving VakOnderdeel aanpassen van \"Wiskunde een\" naar \"Wiskunde 1\"")}));
    const TPuntenModelUpdate* code = updater->Updates().Items(0);
    EXPECT_EQ(code->UpdateAction(), muaChangeCode);
    EXPECT_EQ(code->SourceType(), ustVakOnderdeel);
    EXPECT_EQ(code->SourceVak(), f.O11);
    // A change points at the existing row, unlike an addition, which has no destination.
    EXPECT_EQ(code->Destination(), rij);
    EXPECT_EQ(code->NewValue(), S("WISK1"));
    EXPECT_EQ(updater->Updates().Items(1)->UpdateAction(), muaChangeOmschrijving);
    EXPECT_EQ(updater->Updates().Items(1)->NewValue(), S("Wiskunde 1"));

    // Only the selected update is applied.
    updater->Updates().Items(0)->SetSelected(true);
    // The description update was left unselected, so the row takes over the new code and keeps its
    // old description.
    updater->Execute();
    EXPECT_EQ(rij->Code(), S("WISK1"));
    EXPECT_EQ(rij->Omschrijving(), S("Wiskunde een"));

    // Prepare appends to what is listed.
    updater->Prepare();
    // The two updates of the first Prepare are still there, and the second finds one difference,
    // the description: 2 + 1 = 3. The code is in step by now and is not listed again.
    EXPECT_EQ(updater->Updates().Count(), 3);
    EXPECT_EQ(updater->Updates().Items(2)->Description(),
              S("Omschrijving VakOnderdeel aanpassen van \"Wiskunde een\" naar \"Wiskunde 1\""));
}

TEST(Puntenmodelupdate, ZonderBlokkenWelVakkenEnOnderdelen)
{
    struct TGeval
    {
        TVakOptions Opties;
        // The sentences in the order of the subject model: O22 in block B2 comes before all that
        // is new in B3.
        QStringList Verwacht;
        // The row codes after all updates are applied.
        QStringList Rijen;
    };
    // The same additions are seen through two sets of options. Without voBlok the new block B3
    // gives no sentence and no row, yet V3 and O31 inside it are still found, so there are three
    // updates instead of four.
    const std::vector<TGeval> gevallen = {
        {{voOmschrijvingCol, voVak},
         {S("VakOnderdeel toevoegen (code \"O22\", omschrijving \"Omschrijving O22\")"),
          S("Vak toevoegen (code \"V3\", omschrijving \"Omschrijving V3\")"),
          S("VakOnderdeel toevoegen (code \"O31\", omschrijving \"Omschrijving O31\")")},
         {S("K"), S("V1"), S("O11"), S("O12"), S("V2"), S("O21"), S("O22"), S("V3"), S("O31")}},
        {BlokVak,
         {S("VakOnderdeel toevoegen (code \"O22\", omschrijving \"Omschrijving O22\")"),
          S("Blok toevoegen (code \"B3\", omschrijving \"Omschrijving B3\")"),
          S("Vak toevoegen (code \"V3\", omschrijving \"Omschrijving V3\")"),
          S("VakOnderdeel toevoegen (code \"O31\", omschrijving \"Omschrijving O31\")")},
         {S("K"), S("B1"), S("V1"), S("O11"), S("O12"), S("B2"), S("V2"), S("O21"), S("O22"), S("B3"), S("V3"),
          S("O31")}},
    };
    for (const TGeval& geval : gevallen) {
        TPuntenFixture f;
        TPuntenModel model;
        f.Koppel(model, geval.Opties, {poCodeRow});
        f.Bouw(model);
        // Added to the subject model after the model was made.
        f.Onderdeel(f.V2, 212, "O22");
        // Works from the inside out: block B3, then subject V3 in it, then part O31 in that.
        f.Onderdeel(f.Vak(f.Blok(300, "B3"), 310, "V3"), 311, "O31");

        auto updater = Updater(model, f);
        updater->Prepare();
        EXPECT_EQ(Beschrijvingen(*updater), geval.Verwacht);
        EXPECT_EQ(updater->Updates().Items(0)->SourceType(), ustVakOnderdeel);
        // Index 1 is O22, the second part of V2 after O21.
        EXPECT_EQ(updater->Updates().Items(0)->SourceVak(), f.V2->VakOnderdelen().GetVakOnderdeel(1));
        EXPECT_EQ(updater->Updates().Items(0)->NewValue(), S("O22 Omschrijving O22"));
        SelecteerAlles(*updater);
        updater->Execute();
        EXPECT_EQ(Codes(model), geval.Rijen);
        // Added rows carry the item's id and texts as their own.
        const TRowDef* o31 = model.Rows().Items(model.Rows().Count() - 1);
        EXPECT_EQ(o31->RowType(), rdtVakOnderdeel);
        EXPECT_EQ(o31->ID(), 311);
        EXPECT_EQ(o31->OwnOmschrijving(), S("Omschrijving O31"));
        // Execute puts the row in its place in the list but links it to no parent, even in the
        // case where V3 has a row of its own.
        EXPECT_EQ(o31->Parent(), nullptr);
    }
}

// Removes one row and checks where the updater puts it back. Rows above their parts go just before
// the next one of their kind in the same parent; rows below their parts go just after the previous
// one. When there is no such neighbour, the row goes to the end of the grid. A part goes after the
// previous part, and the first part before the next.
TEST(Puntenmodelupdate, PlaatsVanToegevoegdeRijen)
{
    struct TGeval
    {
        const char* Naam;
        TVakOptions Opties;
        // The code of the row that is removed before the update.
        const char* Weg;
        QStringList Verwacht;
    };
    const TVakOptions vakOnderaan = BlokVak + TVakOptions{voVakOnderaan};
    const TVakOptions blokOnderaan = BlokVak + TVakOptions{voBlokOnderaan};
    // The place follows the neighbour's row and not the row's own parts. In the third case V1
    // comes back directly before V1B, so it lands below O11 and O12; in the fourth, V1B has no
    // next subject in B1 and goes behind O21, at the very end.
    const std::vector<TGeval> gevallen = {
        {"eerste onderdeel: voor het volgende", {voOmschrijvingCol}, "O11",
         {S("K"), S("O11"), S("O12"), S("O1B"), S("O21")}},
        {"ander onderdeel: na het vorige", {voOmschrijvingCol}, "O12",
         {S("K"), S("O11"), S("O12"), S("O1B"), S("O21")}},
        {"eerste vak: voor het volgende", BlokVak, "V1",
         {S("K"), S("B1"), S("O11"), S("O12"), S("V1"), S("V1B"), S("O1B"), S("B2"), S("V2"), S("O21")}},
        {"laatste vak: achteraan", BlokVak, "V1B",
         {S("K"), S("B1"), S("V1"), S("O11"), S("O12"), S("O1B"), S("B2"), S("V2"), S("O21"), S("V1B")}},
        {"vak onderaan: na het vorige", vakOnderaan, "V1B",
         {S("K"), S("B1"), S("O11"), S("O12"), S("V1"), S("V1B"), S("O1B"), S("B2"), S("O21"), S("V2")}},
        {"eerste vak onderaan: achteraan", vakOnderaan, "V1",
         {S("K"), S("B1"), S("O11"), S("O12"), S("O1B"), S("V1B"), S("B2"), S("O21"), S("V2"), S("V1")}},
        {"eerste blok: voor het volgende", BlokVak, "B1",
         {S("K"), S("V1"), S("O11"), S("O12"), S("V1B"), S("O1B"), S("B1"), S("B2"), S("V2"), S("O21")}},
        {"laatste blok: achteraan", BlokVak, "B2",
         {S("K"), S("B1"), S("V1"), S("O11"), S("O12"), S("V1B"), S("O1B"), S("V2"), S("O21"), S("B2")}},
        {"blok onderaan: na het vorige", blokOnderaan, "B2",
         {S("K"), S("V1"), S("O11"), S("O12"), S("V1B"), S("O1B"), S("B1"), S("B2"), S("V2"), S("O21")}},
        {"eerste blok onderaan: achteraan", blokOnderaan, "B1",
         {S("K"), S("V1"), S("O11"), S("O12"), S("V1B"), S("O1B"), S("V2"), S("O21"), S("B2"), S("B1")}},
    };
    for (const TGeval& geval : gevallen) {
        TPuntenFixture f;
        // A second subject in the first block.
        TVakDef* v1b = f.Blok1->Vakken().AddVak();
        // This has to happen before the model is built, so that V1B and O1B have rows from the
        // start and just the removed row is missing.
        TPuntenFixture::Vul(*v1b, 120, "V1B");
        f.Onderdeel(v1b, 121, "O1B");
        TPuntenModel model;
        f.Koppel(model, geval.Opties, {poCodeRow});
        f.Bouw(model);
        for (int i = 0; i < model.Rows().Count(); ++i)
            if (model.Rows().Items(i)->Code() == S(geval.Weg)) {
                // Takes away this single row; the parts of a removed subject or block stay in the
                // grid, as the expected lists show.
                model.Rows().Delete(i);
                break;
            }
        auto updater = Updater(model, f);
        updater->Prepare();
        // Rows whose parent row is missing are not reported themselves, so there is exactly one
        // update.
        ASSERT_EQ(updater->Updates().Count(), 1) << geval.Naam;
        SelecteerAlles(*updater);
        updater->Execute();
        EXPECT_EQ(Codes(model), geval.Verwacht) << geval.Naam;
    }
}

TEST(Puntenmodelupdate, VerwijderdeVakkenblok)
{
    TPuntenFixture f;
    QByteArray stroom;
    {
        TPuntenModel model;
        f.Koppel(model, {voTotaal, voBlok, voVak}, {});
        f.Bouw(model);
        // Gives the rows of the second block their own texts, since after loading there is no
        // subject item left to take them from. The descriptions differ from the fixture's, which
        // shows that the sentences use the stored ones.
        const struct
        {
            TVakRijDef* Vak;
            const char* Omschrijving;
        } teksten[] = {{f.Blok2, "Blok twee"}, {f.V2, "Vak twee"}, {f.O21, "Onderdeel"}};
        for (const auto& t : teksten) {
            // Looks the row up by its item, and the assert stops the test before a missing row is
            // used.
            TRowDef* rij = nullptr;
            for (int i = 0; i < model.Rows().Count(); ++i)
                if (model.Rows().Items(i)->VakDef() == t.Vak)
                    rij = model.Rows().Items(i);
            ASSERT_NE(rij, nullptr);
            rij->SetCode(t.Vak->Code());
            rij->SetOmschrijving(S(t.Omschrijving));
        }
        stroom = ModelStroom(model);
    }
    // The second block left the subject model.
    f.Vakken.VakkenBlokken().Delete(1);
    TPuntenModel model;
    f.Koppel(model, {voTotaal, voBlok, voVak}, {});
    // The stream still holds eight rows, the report total and seven for the two blocks, while the
    // subject model now has one block.
    LaadModel(model, stroom);

    auto updater = Updater(model, f);
    updater->Prepare();
    EXPECT_EQ(Beschrijvingen(*updater), (QStringList{S("Blok \"B2\" verwijderen (omschrijving: \"Blok twee\")"),
                                                     S("Vak \"V2\" verwijderen (omschrijving: \"Vak twee\")"),
                                                     S("VakOnderdeel \"O21\" verwijderen (omschrijving: \"Onderdeel\")")}));
    // The updates follow the rows from top to bottom, so the block is removed before the subject
    // and the part below it. Execute must cope with a parent that goes before its children.
    const TUpdateSourceType types[] = {ustBlok, ustVak, ustVakOnderdeel};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(updater->Updates().Items(i)->UpdateAction(), muaDelete);
        EXPECT_EQ(updater->Updates().Items(i)->SourceType(), types[i]);
    }
    SelecteerAlles(*updater);
    updater->Execute();
    EXPECT_EQ(Codes(model), (QStringList{S("TOTRPT"), S("B1"), S("V1"), S("O11"), S("O12")}));
    // No row keeps pointing at a removed one.
    EXPECT_EQ(Kinderen(*model.Rows().Items(0)), QStringList{S("B1")});
    // Running it again does nothing more.
    updater->Execute();
    // The three updates are still listed and selected at the second Execute, but their rows are
    // gone. What stays is the total, B1, V1, O11 and O12.
    EXPECT_EQ(model.Rows().Count(), 5);
}

// A missing scaled column is no difference as long as the period's plain column is there. Changed
// texts are noticed on both kinds: "X" on the plain column of P1 and "Tot" on the scaled column of
// T1.
TEST(Puntenmodelupdate, OntbrekendeGeschaaldeKolom)
{
    TPuntenFixture f;
    TPuntenModel model;
    f.Koppel(model, BlokVak, {poCodeRow});
    f.Bouw(model);
    model.Cols().Delete(KolomIndex(model, cdtScaledPeriode, f.P1));
    model.Cols().Items(KolomIndex(model, cdtPeriode, f.P1))->SetCode(S("X"));
    model.Cols().Items(KolomIndex(model, cdtScaledTotaal, f.T1))->SetOmschrijving(S("Tot"));

    auto updater = Updater(model, f);
    updater->Prepare();
    EXPECT_EQ(Beschrijvingen(*updater), (QStringList{S("Code Periode aanpassen van \"X\" naar \"P1\""),
                                                     S("Omschrijving Periode aanpassen van \"Tot\" naar \"T1\"")}));
    EXPECT_EQ(updater->Updates().Items(0)->SourcePeriode(), f.P1);
    // The destination is the scaled column itself, so applying the update would leave the plain T1
    // column alone.
    EXPECT_EQ(updater->Updates().Items(1)->Destination(), model.Cols().Items(KolomIndex(model, cdtScaledTotaal, f.T1)));
}

TEST(Puntenmodelupdate, ZonderVerwijzingen)
{
    TPuntenFixture f;
    TPuntenModel model;
    f.Koppel(model);
    f.Bouw(model);
    // Prepare and Execute must make the same checks, so the whole series runs once for each, with
    // a new updater each time.
    for (const bool uitvoeren : {false, true}) {
        TPuntenModelUpdater updater;
        // Captures by reference, so each call works on the updater with the references it has at
        // that moment.
        const auto doe = [&] {
            if (uitvoeren)
                updater.Execute();
            else
                updater.Prepare();
        };
        // One reference is missing at a time: here the periods have not been set yet. The order in
        // which the updater checks them is therefore not tested.
        updater.SetPuntenModel(&model);
        updater.SetVakkenModel(&f.Vakken);
        EXPECT_EQ(Melding(doe), S("PuntenModelModelUpdater Interne fout: Geen periodes"));
        updater.SetPuntenModel(nullptr);
        updater.SetPeriodes(&f.Periodes);
        EXPECT_EQ(Melding(doe), S("PuntenModelModelUpdater Interne fout: Geen model"));
        updater.SetPuntenModel(&model);
        updater.SetVakkenModel(nullptr);
        EXPECT_EQ(Melding(doe), S("PuntenModelModelUpdater Interne fout: Geen vakkenmodel"));
        updater.SetVakkenModel(&f.Vakken);
        // With all three set, neither call fails. In the second round Execute runs without a
        // Prepare, so an empty update list is accepted as well.
        EXPECT_EQ(Melding(doe), S("<geen fout>"));
    }
}
