/*
 * Puts the database and identity card values of a person side by side and records which groups of
 * data the user wants to take from the card. The DB and ID values must be filled in before Init,
 * which shows them, ticks the groups that differ and clears the earlier answer. Each tick runs
 * UpdateKopieren, which guards the copy button. Kopieren stores the ticks in the FCopy flags and
 * accepts; the dialog itself copies no data, so carrying out the choice is up to whoever reads the
 * flags.
 */
#include "Dlgvwocopyidcard.h"

#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The rows of both sides, in order: "Adres" has two lines.
const char* const cRijen[] = {"Naam / Voornaam", "Andere voornamen", "Geboorteplaats", "Geboortedatum",
                              "Rijksregisternr.", "Nat&ionaliteit", "Adres", "", "Geslacht"};
// Both value lists in Init are indexed up to this count and must follow the order of cRijen. A row
// added here needs an entry at the same place in each, or values end up beside the wrong caption
// or the index runs past the end.
constexpr int cRijCount = int(std::size(cRijen));

// An invalid date gives an empty text, so an unknown birth date shows as a blank row; "ddddd" is
// the short date format.
QString Datum(const QDate& date)
{
    return date.isValid() ? Sysutils::FormatDateTime(S("ddddd"), date) : QString();
}

} // namespace

TVWOCopyIDCardDialog::TVWOCopyIDCardDialog(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("VWOCopyIDCardDialog"));
    setWindowTitle(S("Gegevens EID kopiëren"));
    auto* layout = new QVBoxLayout(this);
    auto* uitleg = new QLabel(S("De gegevens op de identiteitskaart verschillen van de gegevens in de databank.  "
                                "Vink aan welke gegevens u wilt kopiëren van de identiteitskaart."),
                              this);
    uitleg->setWordWrap(true);
    layout->addWidget(uitleg);

    auto* zijden = new QHBoxLayout;
    layout->addLayout(zijden);
    // Builds one side and appends its value labels in row order, so that Init can fill them by
    // index. The prefix keeps object names apart: row 3 is "LBDB3" on the database side and
    // "LBID3" on the card side.
    const auto zijde = [&](const char* caption, const char* prefix, QList<QLabel*>& waarden) {
        auto* groep = new QGroupBox(S(caption), this);
        auto* grid = new QGridLayout(groep);
        for (int i = 0; i < cRijCount; ++i) {
            auto* value = Named<QLabel>(S(prefix) + QString::number(i), groep);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto* label = Buddylabel::Label(S(cRijen[i]), value, groep);
            grid->addWidget(label, i, 0);
            grid->addWidget(value, i, 1);
            waarden << value;
        }
        zijden->addWidget(groep, 1);
    };
    zijde("Gegevens uit databank", "LBDB", FDBWaarden);
    zijde("Gegevens identiteitskaart", "LBID", FIDWaarden);

    auto* kopieer = new QGroupBox(S("Kopiëren?"), this);
    auto* boxes = new QVBoxLayout(kopieer);
    const auto box = [&](const char* objectName, const char* hint) {
        auto* check = Named<QCheckBox>(S(objectName), kopieer);
        check->setToolTip(S(hint));
        boxes->addWidget(check);
        // UpdateKopieren uses all six boxes and BKopieren, so no box may be ticked before the
        // button has been created below.
        connect(check, &QCheckBox::toggled, this, [this] { UpdateKopieren(); });
        return check;
    };
    cbCopyNamen = box("cbCopyNamen", "Kopieer naam, voornaam en andere voornamen van de identiteitskaart.");
    cbCopyGeboorte = box("cbCopyGeboorte", "Kopieer geboorteplaats en -datum van de identiteitskaart");
    cbCopyRijksregisternr = box("cbCopyRijksregisternr", "Kopieer rijksregisternummer van de identiteitskaart");
    cbCopyNationaliteit = box("cbCopyNationaliteit", "Kopieer nationaliteit van de identiteitskaart");
    cbCopyAdres = box("cbCopyAdres", "Kopieer officieel adres van de identiteitskaart");
    cbCopyGeslacht = box("cbCopyGeslacht", "Kopieer geslacht van de identiteitskaart");
    zijden->addWidget(kopieer);

    BKopieren = AddOkButton(S("Kopiëren"), S("BKopieren"), [this] { Kopieren(); });
    // Closes with its own result; the results stay as they are (false).
    AddResultButton(S("Sluiten"), S("BSluiten"), QDialog::Rejected);
    layout->addWidget(ButtonRow());
    // The boxes start unticked, so the copy button is disabled until Init finds a difference or
    // the user ticks something.
    UpdateKopieren();
    SetPlacement(TDialogPlacement::MainWindow);
}

// Can be called again for another person: texts, ticks and answers are all set anew from the
// current values.
void TVWOCopyIDCardDialog::Init()
{
    const QStringList db{DBNaamVoornaam,    DBandereVoornamen, DBGeboortePlaats, Datum(DBGeboorteDatum),
                         DBRijksregisternr, DBNationaliteit,   DBAdreslijn1,     DBAdreslijn2,
                         DBGeslacht};
    const QStringList id{IDNaamVoornaam,    IDandereVoornamen, IDGeboortePlaats, Datum(IDGeboorteDatum),
                         IDRijksregisternr, IDNationaliteit,   IDAdreslijn1,     IDAdreslijn2,
                         IDGeslacht};
    for (int i = 0; i < cRijCount; ++i) {
        FDBWaarden.at(i)->setText(db.at(i));
        FIDWaarden.at(i)->setText(id.at(i));
    }
    // A group that differs is ticked in advance and can be unticked; a group that is equal is
    // unticked and disabled, so it cannot be chosen.
    const auto zet = [](QCheckBox* check, bool verschilt) {
        check->setEnabled(verschilt);
        check->setChecked(verschilt);
    };
    // One difference is enough to offer the whole group: with equal first names but another
    // surname, the names are still copied together. The comparison is exact, so "Jan" and "JAN"
    // differ.
    zet(cbCopyNamen, DBNaamVoornaam != IDNaamVoornaam || DBandereVoornamen != IDandereVoornamen);
    // The dates are compared as dates, not as shown texts; two invalid dates count as equal.
    zet(cbCopyGeboorte, DBGeboortePlaats != IDGeboortePlaats || DBGeboorteDatum != IDGeboorteDatum);
    zet(cbCopyRijksregisternr, DBRijksregisternr != IDRijksregisternr);
    zet(cbCopyNationaliteit, DBNationaliteit != IDNationaliteit);
    zet(cbCopyAdres, DBAdreslijn1 != IDAdreslijn1 || DBAdreslijn2 != IDAdreslijn2);
    zet(cbCopyGeslacht, DBGeslacht != IDGeslacht);
    // Cleared here so that closing the dialog without copying reads as nothing chosen, even after
    // an earlier accepted round.
    FCopyNamen = FCopyGeboorte = FCopyNationaliteit = FCopyRijksregisternr = FCopyAdres = FCopyGeslacht = false;
    // Called explicitly because setChecked signals only a change, and a box that keeps its state
    // would not refresh the button.
    UpdateKopieren();
}

void TVWOCopyIDCardDialog::UpdateKopieren()
{
    // At least one tick is required, so an accepted dialog has at least one flag set.
    BKopieren->setEnabled(cbCopyNamen->isChecked() || cbCopyGeboorte->isChecked()
                          || cbCopyRijksregisternr->isChecked() || cbCopyNationaliteit->isChecked()
                          || cbCopyAdres->isChecked() || cbCopyGeslacht->isChecked());
}

void TVWOCopyIDCardDialog::Kopieren()
{
    FCopyNamen = cbCopyNamen->isChecked();
    FCopyGeboorte = cbCopyGeboorte->isChecked();
    FCopyRijksregisternr = cbCopyRijksregisternr->isChecked();
    FCopyNationaliteit = cbCopyNationaliteit->isChecked();
    FCopyAdres = cbCopyAdres->isChecked();
    FCopyGeslacht = cbCopyGeslacht->isChecked();
    // Comes last: accepting ends the dialog, and the flags must hold the answer by the time the
    // caller reads them.
    accept();
}
