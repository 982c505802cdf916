#pragma once
// The Belgian national identification number (INSZ): a national register
// number or a bis number, 11 digits. Birth date yymmdd (a bis number adds 20
// or 40 to the month), a sequence number whose parity gives the gender, and
// two check digits: 97 minus the first nine digits modulo 97, with a "2" put
// in front of the nine digits for people born from 2000 on. The 2000+ reading
// gives a birth date only when that date is not after the check's reference
// date (today, unless the caller gives another); otherwise the number is
// wrong.
//
// The check reports what is wrong in Foutcode (each message preceded by
// CR LF) and never raises; the ...Err forms raise ControleINSZException with
// that text when it is not empty. An empty number is no error: callers that
// need one test ValidINSZNummer.

#include "schoolcore_export.h"

#include "rtl/Rtlerrors.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

struct TInszresult
{
    // 1 when the number holds day 00.
    quint16 Geboortedag = 0;
    // Bis offset removed; 1 when the number holds month 00.
    quint16 GeboorteMaand = 0;
    // 1900 + yy, or 2000 + yy when only the 2000+ check digits fit.
    quint16 GeboorteJaar = 0;
    QDate GeboorteDatum;
    // The number holds month 00 or day 00.
    bool GeboorteDatumOngekend = false;
    // Length, check digits and date passed; later errors leave it set.
    bool ValidINSZNummer = false;
    // The month field is 20 or more.
    bool IsBis = false;
    // "M", "V" or "O" (a bis number without known gender).
    QString Geslacht;
    // The errors found, each as CR LF followed by the message.
    QString Foutcode;
    // 0 "M", 1 "V", 2 "O"; -1 when not determined.
    qint16 IGeslacht = -1;
};

class SCHOOLCORE_EXPORT ControleINSZException : public Exception
{
public:
    using Exception::Exception;
    ~ControleINSZException() override;
};

// Class routines only. A null birth date means "none given"; an empty
// gender, or "X", is not checked.
class SCHOOLCORE_EXPORT TINSZ
{
public:
    TINSZ() = delete;

    static TInszresult ControleINSZNummer(const QString& inszNummer);
    static TInszresult ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum);
    static TInszresult ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum,
                                          const QString& geslacht);
    static TInszresult ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum,
                                          bool gebDatumOngekend);
    static TInszresult ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum,
                                          const QString& geslacht, bool gebDatumOngekend);
    // A literal gender would otherwise pick the Boolean overload.
    static TInszresult ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum,
                                          const char* geslacht)
    {
        return ControleINSZNummer(inszNummer, geboorteDatum, QString::fromUtf8(geslacht));
    }

    // The full check against another reference date than today (the date a
    // file was made, a test's fixed day). An invalid reference date checks
    // no birth date against it.
    static TInszresult ControleINSZNummerOp(const QDate& peildatum, const QString& inszNummer,
                                            const QDate& geboorteDatum = QDate(), const QString& geslacht = QString(),
                                            bool gebDatumOngekend = false);

    static TInszresult ControleINSZNummerErr(const QString& inszNummer);
    static TInszresult ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum);
    static TInszresult ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                             const QString& geslacht);
    static TInszresult ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                             bool gebDatumOngekend);
    static TInszresult ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                             const QString& geslacht, bool gebDatumOngekend);
    static TInszresult ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                             const char* geslacht)
    {
        return ControleINSZNummerErr(inszNummer, geboorteDatum, QString::fromUtf8(geslacht));
    }

    // The steps of the check, for callers that need one alone.
    // Check digits and birth date of an 11-character number; false (with
    // the error added) when they do not fit, the text holds no real date, or
    // only the 2000+ check digits fit and the date lies after the reference
    // date (today in the first form).
    static bool GetGeboorteDatumFromINSZ(const QString& inszNummer, TInszresult& result);
    static bool GetGeboorteDatumFromINSZ(const QString& inszNummer, TInszresult& result, const QDate& peildatum);
    // Gender from the month field as written and the ninth digit.
    static void GeslachtfromINSZ(const QString& inszNummer, TInszresult& result);
    static void AddFout(TInszresult& result, const QString& fout);
    // Kept for callers that trace a result; does nothing.
    static void PrintResult(const TInszresult& result);
};
