/*
 * Copies the photos of a set of persons between the photo folder and a cabinet, in either
 * direction, and reports each step through the screen's callbacks. Geopend reports the starting
 * state and sets the range of the progress bar; Kopieer walks the dataset, copies through the
 * manager and ends with totals. VulTeksten prepares most of the messages both of them use. The
 * manager is handed no row, so it has to work on the same dataset that Kopieer moves through.
 */
#include "Fotokast.h"

#include "Adminprefs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>

namespace Fotokast {

namespace {

// Each row Kopieer finishes adds to Totaal and to exactly one of the other counts, so 10 rows may
// end as 6 copied, 1 failed, 2 without a photo and 1 not found.
struct TTelling
{
    int Gekopieerd = 0;
    int Fouten = 0;
    int ZonderFoto = 0;
    int NietGevonden = 0;
    int Totaal = 0;
};

} // namespace

void Geopend(TDataSet& personen, TCustomFotoManager& manager, const TTeksten& teksten, const TScherm& scherm)
{
    scherm.Voortgang->setValue(0);
    scherm.Melding(teksten.Kastnaam + manager.KastNaam());
    scherm.Melding(manager.CheckFotoKast() ? teksten.KastOK : teksten.KastOntbreekt);
    scherm.Melding(S("[I] Fotomap: ") + Adminprefs::FotoMap());
    if (personen.IsEmpty()) {
        scherm.Melding(teksten.GeenRecords);
    } else {
        scherm.Melding(teksten.AantalRecords + QString::number(personen.RecordCount()));
        // Set only when there are rows: a progress bar whose minimum and maximum are both 0 shows
        // a busy indicator. Kopieer sets just the value and relies on this maximum.
        scherm.Voortgang->setMaximum(personen.RecordCount());
    }
}

void Kopieer(TDataSet& personen, TCustomFotoManager& manager, bool naarKast, const QString& veld,
             const TTeksten& teksten, const TScherm& scherm)
{
    scherm.Melding(S("--- ") + QString(76, QLatin1Char('-')));
    scherm.Melding(naarKast ? teksten.StartNaarKast : teksten.StartUitKast);
    // This check comes before the screen is set to busy, so the early return has nothing to
    // restore.
    if (Adminprefs::FotoMap().trimmed().isEmpty() || !QFileInfo(Adminprefs::FotoMap()).isDir()) {
        scherm.Melding(S("[E] Check fotomap: map niet gevonden"));
        return;
    }
    scherm.Melding(S("[I] Check fotomap OK"));
    TTelling telling;
    scherm.Bezig(true);
    scherm.Voortgang->setValue(0);
    scherm.Voortgang->setVisible(true);
    {
        // The destructor hides the bar and ends the busy state however the block is left, also
        // when a dataset or manager call throws.
        const struct TEinde
        {
            const TScherm& Scherm;
            ~TEinde()
            {
                Scherm.Voortgang->setVisible(false);
                Scherm.Bezig(false);
            }
        } einde{scherm};
        personen.DisableControls();
        // Declared after einde and so destroyed before it: the controls are enabled again first,
        // then the busy state ends.
        const struct TControls
        {
            TDataSet& DataSet;
            ~TControls() { DataSet.EnableControls(); }
        } controls{personen};
        // The separate text applies only when copying from the cabinet, and only if it was filled
        // in.
        const QString geenFoto =
            naarKast || teksten.GeenFotoUitKast.isEmpty() ? teksten.GeenFoto : teksten.GeenFotoUitKast;
        int n = 0;
        for (personen.First(); !personen.Eof(); personen.Next()) {
            ++n;
            ++telling.Totaal;
            scherm.Voortgang->setValue(n);
            const QString prefix = teksten.Houder.arg(n);
            scherm.Melding(S("[I] ") + prefix + personen.FieldByName(veld + S("NAAM"))->AsString() + S(" ") +
                           personen.FieldByName(veld + S("VOORNAAM"))->AsString() + S(" - ") +
                           personen.FieldByName(veld + S("GEBOORTEDATUM"))->DisplayText());
            // A name of nothing but spaces counts as no photo.
            if (personen.FieldByName(veld + S("FOTO"))->AsString().trimmed().isEmpty()) {
                scherm.Melding(S("[W] ") + prefix + geenFoto);
                ++telling.ZonderFoto;
                continue;
            }
            bool gelukt = false;
            if (naarKast) {
                QString bestand;
                try {
                    bestand = manager.FotoFileName();
                } catch (const std::exception& error) {
                    // A name outside the photo folder is neither read nor
                    // written.
                    if (teksten.OngeldigeNaamIsFout) {
                        scherm.Melding(S("[E] ") + prefix + Mgrfoto::ErrorText(error));
                        ++telling.Fouten;
                        continue;
                    }
                }
                if (bestand.isEmpty() || !QFileInfo::exists(bestand)) {
                    scherm.Melding(S("[E] ") + prefix + S("Foto niet gevonden in fotomap"));
                    ++telling.NietGevonden;
                    continue;
                }
                gelukt = manager.UploadToKast();
                if (gelukt)
                    scherm.Melding(S("[I] ") + prefix + teksten.Gekopieerd[0]);
            } else {
                // Asked before the download, so that a missing photo counts as not found and not
                // as a failed copy.
                if (!manager.HaveFotoInKast()) {
                    scherm.Melding(S("[E] ") + prefix + S("Foto niet gevonden in kast"));
                    ++telling.NietGevonden;
                    continue;
                }
                gelukt = manager.DownloadFromKast();
                if (gelukt)
                    scherm.Melding(S("[I] ") + prefix + teksten.Gekopieerd[1]);
            }
            if (gelukt) {
                ++telling.Gekopieerd;
            } else {
                ++telling.Fouten;
                scherm.Melding(S("[E] ") + prefix +
                               (manager.LastError().isEmpty() ? teksten.GeenBeschikbaar : manager.LastError()));
            }
            // Lets the window repaint between copies. User input is held back, so no click can
            // start something else while the loop is on a row.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        // Still inside the block, so the controls are off during the move and show the first row
        // once they are enabled.
        personen.First();
    }
    scherm.Melding(S("[I] Statistieken:"));
    const int richting = naarKast ? 0 : 1;
    // The order has to match the second index of Totalen as VulTeksten fills it; the first index
    // is 0 for copying to the cabinet and 1 for copying from it.
    const int getallen[5] = {telling.Gekopieerd, telling.Fouten, telling.ZonderFoto, telling.NietGevonden,
                             telling.Totaal};
    for (int i = 0; i < 5; ++i)
        scherm.Melding(teksten.Totalen[richting][i] + QString::number(getallen[i]));
}

// KastOK, KastOntbreekt, GeenFotoUitKast, GeenBeschikbaar and OngeldigeNaamIsFout are not touched
// here; whoever needs them sets them separately.
void VulTeksten(TTeksten& t, const QString& wie, const QString& persoon, TSpelling spelling)
{
    // The spelling changes only three words: Oud gives "foto's", "success" and "kopieeren", any
    // other value "fotos", "succes" and "kopiëren".
    const bool oud = spelling == TSpelling::Oud;
    const QString fotos = oud ? QStringLiteral("foto's") : QStringLiteral("fotos");
    const QString succes = oud ? QStringLiteral("success") : QStringLiteral("succes");
    const QString kopieren = oud ? QStringLiteral("kopieeren") : QStringLiteral("kopi\u00EBren");
    const QString klein = wie.toLower();
    t.Kastnaam = QStringLiteral("[I] Kastnaam %1: ").arg(fotos);
    t.GeenRecords = QStringLiteral("[W] Geen %1records gevonden!").arg(klein);
    t.AantalRecords = QStringLiteral("[I] Aantal %1 records: ").arg(klein);
    t.StartNaarKast = QStringLiteral("[I] Start %1 naar kast").arg(fotos);
    t.StartUitKast = QStringLiteral("[I] Start %1 uit kast").arg(fotos);
    // Joined with + so that "%1" stays in the text; Kopieer puts the row number there, as in
    // "Leerling 3 - " for wie "Leerling".
    t.Houder = wie + QStringLiteral(" %1 - ");
    t.GeenFoto = QStringLiteral("Geen foto toegekend aan ") + persoon;
    t.Gekopieerd[0] = QStringLiteral("Foto werd met %1 naar de kast gekopieerd").arg(succes);
    t.Gekopieerd[1] = QStringLiteral("Foto werd met %1 naar de fotomap gekopieerd").arg(succes);
    // The first row is for copying to the cabinet, the second for copying from it. Within a row
    // the order is copied, failed, without photo, not found, total, and Kopieer prints its counts
    // by the same positions.
    const QString totalen[2][5] = {
        {QStringLiteral("[I] Naar kast gekopieerd. . . . . . .: "),
         QStringLiteral("[I] Fout tijdens %1 naar kast.: ").arg(kopieren),
         QStringLiteral("[I] %1 zonder foto  . . . . . .: ").arg(wie),
         QStringLiteral("[I] Foto %1 niet in fotomap . .: ").arg(klein),
         QStringLiteral("[I] Totaal  . . . . . . . . . . . . .: ")},
        {QStringLiteral("[I] Naar fotomap gekopieerd . . . . . . .: "),
         QStringLiteral("[I] Fout tijdens %1 naar fotomat .: ").arg(kopieren),
         QStringLiteral("[I] %1 zonder foto  . . . . . . . .: ").arg(wie),
         QStringLiteral("[I] Foto %1 niet in kast. . . . . .: ").arg(klein),
         QStringLiteral("[I] Totaal  . . . . . . . . . . . . . . .: ")}};
    for (int richting = 0; richting < 2; ++richting)
        for (int i = 0; i < 5; ++i)
            t.Totalen[richting][i] = totalen[richting][i];
}

} // namespace Fotokast
