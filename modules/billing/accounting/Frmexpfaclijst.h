#pragma once
// What the XML invoice exports with a document list share (TExpFacLijstForm,
// on TExpFacForm): the documents of the export job shown with a tick box,
// the buttons "Ophalen", "Leegmaken", "Alles selecteren" and "Niets
// selecteren" with the two states of the buttons, the chosen book's type,
// beneficiary and sign, the ticked documents, the file identification and
// the question before a file is overwritten, and the amounts and numbers as
// the files write them.

#include "accounting/Expfaclijstdeel.h"
#include "accounting/Frmexpfac.h"

#include "rtl/Currency.h"

#include <QSet>

class QXmlStreamWriter;
class TQumoDBgrid;

class TExpFacLijstForm : public TExpFacLijstDeel<TExpFacForm>
{
public:
    explicit TExpFacLijstForm(QWidget* parent = nullptr);

    // A fixed-point value with `decimals` (2 or 4) decimals and a point,
    // rounded half away from zero: "#########0.00" or "#########0.0000".
    static QString Getal(Currency value, int decimals);
    // The product of two fixed-point values rounded to four decimals.
    static Currency Product(Currency a, Currency b);
    // Only the digits of a house number.
    static QString Cijfers(const QString& text);
    // The text with `c` at its end when it is not empty and does not end in it.
    static QString MaybeAddChar(const QString& text, QChar c);
    // "BKO_" + the book's code as shown + today as yyyy-mm-dd.
    QString GetIdentificatie() const;
    // True when the file does not exist or the user lets it be overwritten.
    static bool CheckBestandsNaam(const QString& fileName);
    static void AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text);

    void BExportClick() override;
    // Writes the files of the ticked documents (FGeselecteerd).
    virtual void MaakExportBestand() = 0;
    bool Geselecteerd(qint64 documentId) const { return FGeselecteerd.contains(documentId); }

    qint64 gDetailboekId = -1;
    QString gTypeDetailboek;
    QString gCreditor;
    int gTeken = 1;


protected:
    // Puts the standard 7-account the files book on, runs the export job
    // again and reopens its rows; false when it stopped.
    bool HaalRijenOpnieuw();

private:
    void BoekGekozen();

    QSet<qint64> FGeselecteerd;
};
