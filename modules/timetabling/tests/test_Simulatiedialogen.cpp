// The small dialogs of the simulation screens, driven through their widgets:
// the columns to show, the split of a line's hours into volumes, the merge
// of lesson hours, the choice of substitutes and the preference page.

#include "model/Lesverdeling.h"
#include "simulation/Dlghidecolumns.h"
#include "simulation/Dlglesverdelingvervanging.h"
#include "simulation/Dlglijnsplitvolume.h"
#include "simulation/Fralesverdelingdetailssettings.h"
#include "simulation/Frmlesverdelingmergelijnen.h"

#include "comn/Idlist.h"
#include "db/Appserver.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"
#include "widgets/Dbgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QStringList Rijen(const QTableWidget& grid)
{
    // Reads the first column from top to bottom. Each row must have an item there, since item()
    // gives null for a cell that was never filled.
    QStringList rijen;
    for (int row = 0; row < grid.rowCount(); ++row)
        rijen << grid.item(row, 0)->text();
    return rijen;
}

// What the user's edit of a cell commits.
void Typ(QTableWidget& grid, int row, const QString& text)
{
    // Setting the text of an item makes the table report a change, as it does when the user leaves
    // the cell. The dialog's correction of the rows has therefore run by the time this returns.
    grid.item(row, 0)->setText(text);
}

QString Uren(const char* tekst)
{
    // Goes from text to amount and back, so that the expected text has the form CurrToStr gives it
    // under the current settings.
    return Sysutils::CurrToStr(Sysutils::StrToCurr(S(tekst), TFormatSettings()));
}

} // namespace

// Follows one dialog through a chain of edits. Each step starts from the rows the previous one
// left, so the order of the steps matters.
TEST(LijnSplitsenPerVolumeTest, TheVolumesAlwaysAddUpToTheHoursOfTheLine)
{
    TLijnSplitsenPerVolumeForm dialog;
    dialog.SetTotaalUren(10);
    auto* grid = dialog.findChild<QTableWidget*>(S("SGVolumes"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(dialog.windowTitle(), S("Lijn uitsplitsen per volume"));
    EXPECT_EQ(dialog.findChild<QLabel*>(S("LOrigineleUren"))->text(), S("10"));
    EXPECT_EQ(Rijen(*grid), QStringList({S("10")}));

    // What is missing at the last row becomes a new row.
    Typ(*grid, 0, S("4"));
    // Row 0 is also the last row here: 10 - 4 leaves 6, for which a second row is added.
    EXPECT_EQ(Rijen(*grid), QStringList({S("4"), S("6")}));
    // Elsewhere, the last row takes the difference.
    Typ(*grid, 0, S("5"));
    // 5 + 6 would be 11, one too many, so the last row goes from 6 to 5 and no row is added.
    EXPECT_EQ(Rijen(*grid), QStringList({S("5"), S("5")}));
    // A text that is no amount changes nothing.
    Typ(*grid, 1, S("vier"));
    // The typed text is gone as well: the cell shows its former amount again.
    EXPECT_EQ(Rijen(*grid), QStringList({S("5"), S("5")}));
    // Too much in the last row is taken back from it.
    Typ(*grid, 1, S("7"));
    // 5 + 7 is 12, which is 2 over the total; 7 - 2 brings the last row back to 5.
    EXPECT_EQ(Rijen(*grid), QStringList({S("5"), S("5")}));
    // Decimal hours in the locale.
    Typ(*grid, 0, Uren("2,5"));
    // The first row drops from 5 to 2,5 and the last one grows by the same amount to 7,5.
    EXPECT_EQ(Rijen(*grid), QStringList({Uren("2,5"), Uren("7,5")}));

    // A volume of 0 is no line of its own.
    Typ(*grid, 1, S("0"));
    // With 0 in the last row 7,5 hours are missing, so a third row takes them. The row of 0 stays
    // visible in the grid.
    EXPECT_EQ(Rijen(*grid), QStringList({Uren("2,5"), S("0"), Uren("7,5")}));
    // GetUren leaves out the 0 and gives two volumes. A Currency counts in ten-thousandths, so 2,5
    // is 25000 and 7,5 is 75000, together the 100000 of 10 hours.
    EXPECT_EQ(dialog.GetUren(), QList<Currency>({Currency::FromRaw(25000), Currency::FromRaw(75000)}));

    dialog.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(HideColumnsDialogTest, ColumnsAreCheckedUnlessHiddenAndFixedWhenFiltered)
{
    TLVKolomLijst alle;
    // The list frees its columns, so the pointers taken from Add below are good only as long as
    // the list lives.
    alle.SetOwnsObjects(true);
    TLVKolom* vak = alle.Add<TLVRefCodeKolom>(S("Vak"), S("OffVak"), 8);
    TLVKolom* uren = alle.Add<TLVCurrencyKolom>(S("Uren"), S("UrenTeller"), 10);
    TLVKolom* leerkracht = alle.Add<TLVRefCaptionKolom>(S("Leerkracht"), S("PersoneelsLid"), 40);
    TLVKolomLijst verborgen;
    verborgen.SetOwnsObjects(true);
    // An object of its own, written in capitals: a hidden column is recognised by its texts
    // regardless of case, not by its address.
    verborgen.Add<TLVCurrencyKolom>(S("UREN"), S("UrenTeller"), 10);
    TLVKolomLijst filters;
    filters.SetOwnsObjects(true);
    // The filter's field differs from that of the column Leerkracht only in case, and that is
    // enough to tie the two together.
    filters.Add<TLVFilterPersoneel>(S("Filter leerkracht"), S("personeelslid"), 1);

    THideColumnsDialog dialog;
    dialog.initialize(alle, verborgen, filters);
    EXPECT_EQ(dialog.windowTitle(), S("Selecteer kolommen om te tonen"));
    auto* lijst = dialog.findChild<QListWidget*>(S("CLBKolommen"));
    ASSERT_NE(lijst, nullptr);
    ASSERT_EQ(lijst->count(), 3);
    EXPECT_EQ(lijst->item(0)->text(), S("Vak"));
    EXPECT_EQ(lijst->item(1)->text(), S("Uren"));
    EXPECT_EQ(lijst->item(2)->text(), S("Leerkracht"));
    EXPECT_TRUE(dialog.IsSelected(vak));
    EXPECT_FALSE(dialog.IsSelected(uren));
    EXPECT_TRUE(dialog.IsSelected(leerkracht));
    EXPECT_TRUE(lijst->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    // The filtered column stays ticked but is disabled, so the user cannot hide a column that is
    // being filtered on.
    EXPECT_FALSE(lijst->item(2)->flags().testFlag(Qt::ItemIsEnabled));

    lijst->item(0)->setCheckState(Qt::Unchecked);
    lijst->item(1)->setCheckState(Qt::Checked);
    // IsSelected follows the check marks as they stand now, not the lists that were passed to
    // initialize.
    EXPECT_FALSE(dialog.IsSelected(vak));
    EXPECT_TRUE(dialog.IsSelected(uren));
    TLVStringKolom vreemd(S("Opmerking"), S("Opmerking"), 10);
    // A column the dialog was not given counts as not selected, without an error.
    EXPECT_FALSE(dialog.IsSelected(&vreemd));
}

TEST(LesurenSamenvoegenTest, TheScreenFillsAndReadsTheDialog)
{
    TLesurenSamenvoegenForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Samenvoegen van lesuren"));
    dialog.LVak()->setText(S("WIS Wiskunde"));
    dialog.LGroep1()->setText(S("3A"));
    dialog.LGroep2()->setText(S("3B"));
    dialog.CBSoortUur()->addItems({S("LES"), S("STU")});
    dialog.CBAantalUren()->addItems({S("1"), S("2")});
    auto* soortUur = dialog.findChild<QComboBox*>(S("CBSoortUur"));
    ASSERT_NE(soortUur, nullptr);
    soortUur->setCurrentIndex(1);
    // Set through the widget found by its name and read through the method: both reach the same
    // combo box.
    EXPECT_EQ(dialog.CBSoortUur()->currentText(), S("STU"));
    EXPECT_EQ(dialog.findChild<QLabel*>(S("LGroep2"))->text(), S("3B"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // Collected from all labels because these fixed captions are checked by text and not by object
    // name. The "&" marks the shortcut key and is part of the text.
    for (const char* tekst : {"Vak", "LL groepen", "en", "&Soort uur", "Aantal &uren"})
        EXPECT_TRUE(labels.contains(S(tekst))) << tekst;
    dialog.findChild<QPushButton*>(S("BAnnuleren"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(LesverdelingDetailsSettingsFrameTest, ThePageShowsTheLevelsAndKeepsNothing)
{
    TLesverdelingDetailsSettingsFrame frame;
    EXPECT_EQ(frame.GetTabCaption(), S("Leerkrachtenverdeling"));
    auto* groep = frame.findChild<QGroupBox*>(S("RGNiveau"));
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->title(), S("Selectie leerlinggroepen standaard op niveau"));
    QStringList keuzes;
    for (const QRadioButton* knop : groep->findChildren<QRadioButton*>())
        keuzes << knop->text();
    EXPECT_EQ(keuzes, QStringList({S("Klas"), S("Klasgroepen"), S("Leseenheden")}));
    // The level of classes is the choice a new page starts with.
    EXPECT_TRUE(frame.findChild<QRadioButton*>(S("RBKlas"))->isChecked());

    TMemIniFile ini{QString()};
    frame.SetIniFile(&ini);
    frame.SetSection(S("TLesverdelingSimulatieForm"));
    // Moves away from the starting choice, so that Save would have a change to write if it wrote
    // anything.
    frame.findChild<QRadioButton*>(S("RBLeseenheden"))->setChecked(true);
    frame.Save();
    frame.Load();
    TStringList sections;
    ini.ReadSections(sections);
    // Neither Save nor Load leaves a section in the ini file, even with a file and a section name
    // set.
    EXPECT_EQ(sections.Count(), 0);
}

TEST(LesVerdelingVervangingTest, TheSelectedStaffMembersAreTheSubstitutes)
{
    TDataPacket packet;
    // PS_ID is the only number among the fields; the size of 40 applies to the texts, and the
    // number gets 0. The values in the rows below follow this order.
    for (const auto& [naam, soort] : {std::pair{"IS_CODE", TFieldType::ftString},
                                      std::pair{"SC_INSTELLINGSNUMMER", TFieldType::ftString},
                                      std::pair{"PS_CODE", TFieldType::ftString}, std::pair{"PS_NAAM", TFieldType::ftString},
                                      std::pair{"PS_VOORNAAM", TFieldType::ftString}, std::pair{"PS_ID", TFieldType::ftInteger},
                                      std::pair{"PS_EMAIL", TFieldType::ftString}}) {
        TPacketField field;
        field.Name = S(naam);
        field.DataType = soort;
        field.Size = soort == TFieldType::ftString ? 40 : 0;
        packet.Fields << field;
    }
    packet.Rows << QVariantList{S("A"), S("012345"), S("JAN"), S("Janssens"), S("An"), 11, S("an@school.be")}
                << QVariantList{S("A"), S("012345"), S("PEE"), S("Peeters"), S("Bart"), 12, QVariant()}
                << QVariantList{S("B"), S("054321"), S("CLA"), S("Claes"), S("Cor"), 13, QVariant()};
    TQumoClientDataSet personeel;
    personeel.LoadFromPacket(packet);

    TLesVerdelingVervangingDialog dialog;
    dialog.setWindowTitle(S("Vervangers"));
    dialog.SetPersoneel(&personeel);
    TQumoClientDataSet* eigen = dialog.CDSPersoneel();
    // The dialog works on a dataset of its own with the same three rows. Captions and visibility
    // are set on its fields, so the list passed to SetPersoneel can be shown elsewhere unchanged.
    ASSERT_EQ(eigen->RecordCount(), 3);
    EXPECT_EQ(eigen->FieldByName(S("IS_CODE"))->GridCaption(), S("Instelling"));
    EXPECT_EQ(eigen->FieldByName(S("SC_INSTELLINGSNUMMER"))->GridCaption(), S("Instellingsnr"));
    EXPECT_FALSE(eigen->FieldByName(S("PS_EMAIL"))->Visible());
    EXPECT_TRUE(eigen->FieldByName(S("PS_NAAM"))->Visible());
    // The look-up's own fields stay as they were.
    EXPECT_TRUE(personeel.FieldByName(S("PS_EMAIL"))->Visible());
    EXPECT_EQ(personeel.FieldByName(S("IS_CODE"))->GridCaption(), S("IS_CODE"));

    auto* grid = dialog.findChild<TQumoDBgrid*>(S("DBGPersoneel"));
    ASSERT_NE(grid, nullptr);
    // Puts the dataset on the second row, to prove at the end that collecting the ticked rows
    // brings it back there.
    eigen->SetRecNo(2);
    // Ticked in the check column in front.
    for (int row : {2, 0, 1})
        ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    // Rows of the grid count from 0, so ticking 2, 0 and 1 chose the IDs 13, 11 and 12 in that
    // order. Unticking row 1 takes 12 out again.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    dialog.findChild<QCheckBox*>(S("CBTitularis"))->setChecked(true);
    dialog.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The order is that of the ticking and not of the rows in the list, which would have given
    // "11,13".
    EXPECT_EQ(dialog.Leerkrachten()->GetAsString(), S("13,11"));
    EXPECT_TRUE(dialog.HuidigeIsTitularis());
    EXPECT_EQ(eigen->RecNo(), 2);

    TIDList lijst;
    lijst.Add(5);
    dialog.GetLeerKrachten(lijst);
    // GetLeerKrachten adds to the list it is given: the 5 that was already in it stays in front.
    EXPECT_EQ(lijst.GetAsString(), S("5,13,11"));
}
