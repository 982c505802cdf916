#pragma once
// The invoices or credit notes of one sales book and account period for the
// ProAcc and Venice accounting packages, as job 213 prepares them:
// - TExpFacProAccForm: "Verkopen.Txt", one tab-separated line per booking
//   line (kind "1" or "2" for a document's first line, "3" for the others)
//   with the header repeated, lines ended by a lone CR and the file by "99";
// - TExpFacProAccVeniceForm: "Verkopen.Txt", one ";"-separated record per
//   document (its header, three fields per booking line with the opposite
//   sign, "End", CR LF), every ";" inside a field written as ".";
// - TExpFacProAccCommForm: "QumoFact.Txt", one line of 39 fields per article
//   line of the detailed rows, each ended by a tab and CR, the file by "99".
// Files are Windows-1252 and overwritten on every run.

#include "accounting/Frmexpfac.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class TExpKeuze;

namespace Proaccfacturen {

// "#########0.00" with a decimal comma, minus sign in front.
QString Bedrag(qint64 bedragTienduizendsten);
// The shortest decimal form (up to four decimals) with a comma.
QString Gedetailleerd(qint64 bedragTienduizendsten);
// DDMMYY; empty without a date.
QString Datum(const QDate& datum);
// The last `cijfers` characters of the number's decimal form.
QString Documentnummer(qint64 nummer, int cijfers);
// A field of a Venice record: every ";" becomes ".".
QString VeniceVeld(const QString& waarde);

} // namespace Proaccfacturen

class TExpFacProAccForm : public TExpFacForm
{
    QUMO_FORM_CLASS(TExpFacProAccForm)
public:
    explicit TExpFacProAccForm(QWidget* parent = nullptr);
    void BExportClick() override;

    QLineEdit* EPer = nullptr;
    TExpKeuze* RGProAcc = nullptr;
    int Tel = 0;
    qint64 gTotaal = 0;

protected:
    void QumoDBFormCreate() override;
    virtual bool Venice() const { return false; }

private:
    QStringList ProAccLijn(const QString& soort, bool corporate) const;
    QStringList VeniceKop(bool factuur) const;
};

class TExpFacProAccVeniceForm : public TExpFacProAccForm
{
    QUMO_FORM_CLASS(TExpFacProAccVeniceForm)
public:
    explicit TExpFacProAccVeniceForm(QWidget* parent = nullptr);

protected:
    void QumoDBFormCreate() override;
    bool Venice() const override { return true; }
};

class TExpFacProAccCommForm : public TExpFacForm
{
    QUMO_FORM_CLASS(TExpFacProAccCommForm)
public:
    explicit TExpFacProAccCommForm(QWidget* parent = nullptr);
    void BExportClick() override;

    int Tel = 0;

protected:
    void QumoDBFormCreate() override;
};
