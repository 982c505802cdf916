#pragma once
// The customer file "Klanten.Txt" of the ProAcc and Venice accounting
// packages: the pupils (TExpLLProAccForm, Venice TExpLLProAccVeniceForm),
// the staff members (TExpPSProAccForm, Venice TExpPSProAccVeniceForm) and the
// adult-education participants (TExpCursistProAccForm) of one institution,
// one line per customer of 60 (Studio) or 56 (Corporate) fields, each cut to
// its maximum. ProAcc lines end in a lone CR and the file in "99"; Venice
// lines end in CR LF with every ";" inside a field written as "." and the
// fields separated by ";". The five screens share one export
// (TProAccKlantExport) that the kind of customer and the separator steer.

#include "accounting/Frmexpklant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFormLayout;
class TCustomIniFile;
class TExpKeuze;

namespace Proaccregels {

// The customer as one line needs it.
struct TKlant
{
    QString Code;
    QString Aanspreking;
    QString Naam;
    QString Voornaam;
    // Street, " " and number when there is one, "/" and box when there is one.
    QString Straatlijn;
    QString Postnummer;
    QString Gemeente;
    QString Landcode;
    QString Land;
    QString Telefoon;
    QString Fax;
    QString Email;
    // The account as stored and its BIC.
    QString Rekening;
    QString Bic;
    QString Klasgegevens;
    QString Centralisatie;
    // The direct-debit number as stored (its digits are written).
    QString Domiciliering;
    // Pupils: the street line goes on in field 46.
    bool Vervolgstraat = false;
};

// The tag trimmed in front of the code, then cut to 8 characters.
QString Klantcode(const QString& kenmerk, const QString& code);
// The street line of field 8 (and 46).
QString Straatlijn(const QString& straat, const QString& nummer, const QString& bus);
// The fields of one customer: 60 for Studio, 56 for Corporate.
QStringList Velden(const TKlant& klant, bool corporate);
// The fields joined by tabs with CR at the end; for Venice with LF after
// it, every ";" made "." and every tab ";". In Windows-1252.
QByteArray Lijn(const QStringList& velden, bool venice);

} // namespace Proaccregels

// The export the five customer screens share. `kind` "L" pupils, "P" staff,
// "C" participants.
class TProAccKlantExport
{
public:
    TProAccKlantExport(TExpKlantForm& form, QFormLayout* rijen, const QString& kind);

    TExpKeuze* RGProAcc = nullptr;
    // The customers left out for want of a register number.
    QStringList Ontbrekend;
    int Aantal = 0;

    void Exporteer();
    void SaveSettings(TCustomIniFile& ini);
    void RestoreSettings(TCustomIniFile& ini);

private:
    TExpKlantForm& FForm;
    QString FKind;
};

// A ProAcc customer screen on the rows of TBasis (pupils, staff or
// participants).
template <class TBasis>
class TProAccKlantForm : public TExpKlantExportForm<TBasis, TProAccKlantExport>
{
public:
    TExpKeuze* RGProAcc() const { return this->FExport.RGProAcc; }
    const TProAccKlantExport& Resultaat() const { return this->FExport; }

protected:
    TProAccKlantForm(QWidget* parent, const char* toepassing, const char* sep, const char* kind)
        : TExpKlantExportForm<TBasis, TProAccKlantExport>(parent, toepassing, sep, QString::fromUtf8(kind))
    {
    }
};

class TExpLLProAccForm : public TProAccKlantForm<TExpLLForm>
{
    QUMO_FORM_CLASS(TExpLLProAccForm)
public:
    explicit TExpLLProAccForm(QWidget* parent = nullptr);

protected:
    TExpLLProAccForm(QWidget* parent, const char* toepassing, const char* sep);
};

class TExpLLProAccVeniceForm : public TExpLLProAccForm
{
    QUMO_FORM_CLASS(TExpLLProAccVeniceForm)
public:
    explicit TExpLLProAccVeniceForm(QWidget* parent = nullptr);
};

class TExpPSProAccForm : public TProAccKlantForm<TExpPSForm>
{
    QUMO_FORM_CLASS(TExpPSProAccForm)
public:
    explicit TExpPSProAccForm(QWidget* parent = nullptr);

protected:
    TExpPSProAccForm(QWidget* parent, const char* toepassing, const char* sep);
};

class TExpPSProAccVeniceForm : public TExpPSProAccForm
{
    QUMO_FORM_CLASS(TExpPSProAccVeniceForm)
public:
    explicit TExpPSProAccVeniceForm(QWidget* parent = nullptr);
};

class QAction;

class TExpCursistProAccForm : public TProAccKlantForm<TExpCursistForm>
{
    QUMO_FORM_CLASS(TExpCursistProAccForm)
public:
    explicit TExpCursistProAccForm(QWidget* parent = nullptr);
    void BExportClick() override;

    // "Exp&ort": enabled with a folder, an institution and a date.
    QAction* AFetch = nullptr;
    void AFetchUpdate();
    void DoExport();
};
