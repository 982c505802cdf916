#pragma once
// What the screens that make delivery lines of one article in a delivery
// book share (the card-reader and the file imports): the account periods
// with their lock, the articles of the book's target group or all of them
// as the dossier says, their look-ups with the description beside them, and
// whether the booking month lies in a closed period of the book.

#include <QtGlobal>

#include <utility>

class QLabel;
class QString;
class QLineEdit;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoLookupEdit;

namespace Leveringkeuze {

// The value of an id field as text or number; -1 without one.
qint64 IdOf(const TDataSet& dataSet, const char* field);

// The account periods, read-only, with the lock column named.
TQumoClientDataSet* MaakRekeningen(TQumoDBForm& form);
// The articles of a target group and all articles, read-only.
std::pair<TQumoClientDataSet*, TQumoClientDataSet*> MaakArtikelen(TQumoDBForm& form);

// The look-ups with their description labels, made on `pagina`.
std::pair<TQumoLookupEdit*, QLabel*> RekeningKeuze(QWidget* pagina, TQumoClientDataSet* rekeningen);
std::pair<TQumoLookupEdit*, QLabel*> ArtikelKeuze(QWidget* pagina, TQumoClientDataSet* alle);

// The articles the dossier works with: of the target group or all.
TQumoClientDataSet* Artikelen(TQumoClientDataSet* dossier, TQumoClientDataSet* doelgroep, TQumoClientDataSet* alle);
// Reads `artikelen` for the target group (all: -1) and puts the look-up on
// them, with no article chosen.
void OpenArtikelen(TQumoLookupEdit* artikel, TQumoClientDataSet* artikelen, TQumoClientDataSet* alle,
                   qint64 doelgroepA);
// The description of the chosen article.
void ToonArtikel(TQumoLookupEdit* artikel, QLabel* omschrijving, TQumoClientDataSet* artikelen);
// The description of the chosen account period; a locked one is refused
// with a message and the choice emptied.
void RekeningGekozen(TQumoLookupEdit* rekening, QLabel* omschrijving, TQumoClientDataSet* rekeningen);
// The rows that follow the main group of the book browse `master`, the
// browse named after the screen's group, and the account periods narrowed
// to the school year.
void VolgBoeken(TQumoDBForm& form, TDataSource* master, TQumoClientDataSet* rekeningen,
                TQumoClientDataSet* doelgroep, TQumoClientDataSet* alle, TQumoLookupEdit* rekening,
                const QLineEdit* schooljaar);
// Refuses the books of adult, adult-education and arts-school pupils
// (identification "O", "V", "D") with a message; true when refused.
bool NogNietBeschikbaar(const QString& typeIden);
// Whether the booking year and month lie in the closed months of the book.
bool Afgesloten(TQumoClientDataSet& slot, qint64 boek, const QLineEdit* jaar, const QLineEdit* maand);

} // namespace Leveringkeuze
