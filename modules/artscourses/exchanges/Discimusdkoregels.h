#pragma once
// The rules of the live consultations of Discimus DKO, the department's
// register of arts-school pupils, without widgets: the job data of server
// job 461 for a pupil's consultation and for the double enrolments, the
// answer's JSON and dates, and the checks of the double-enrolment
// parameters.
//
//     const QVariantList data = Discimusdkoregels::LiveCallJobData(isid, scid, db, 3004, pupil, 30, 2025);
//     const QJsonObject person = Discimusdkoregels::ParseObject(answer);
//     const QDateTime begin = Discimusdkoregels::Datum(Discimusdkoregels::Tekst(ins.value("BeginDatum")));

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Discimusdkoregels {

// The live-call job and its department call types.
inline constexpr int JobLiveCalls = 461;
inline constexpr int CallGeregistreerdPersoon = 3004;
inline constexpr int CallInschrijvingen = 3012;
inline constexpr int CallDubbeleInschrijvingen = 3014;
// The one format of every date in the answers of job 461, as the server
// writes them (Discimuslivejobs.h).
inline constexpr auto DatumFormaat = "yyyy-MM-dd";

// The nine values of job 461 for a pupil's consultation, in their order:
// institution, school, database, call type, pupil, "-", time-out, school
// year, "+".
QVariantList LiveCallJobData(int isid, int scid, const QString& database, int callType, int dataFK, int timeout,
                             int schooljaar);

// The answer as a JSON object or array; another text raises a client error
// naming what was expected.
QJsonObject ParseObject(const QString& answer);
QJsonArray ParseArray(const QString& answer);
// A value of the answer as its text: a text as it is, a number without a
// fraction as a whole number, null or absent as "".
QString Tekst(const QJsonValue& value);

// A date of the answer, written in the one format of job 461 (yyyy-MM-dd,
// optionally followed by THH:mm:ss): the same on every workstation. An
// empty text gives an invalid date; any other text raises a client error.
QDateTime Datum(const QString& text);

// The choices of the double-enrolment screen. A main structure or group
// counts as chosen with an id of 0 or more.
struct TDubbeleInsParameters
{
    int Schooljaar = 0; // SJ_CODE of the chosen school year
    bool PeriodeGebruikt = false;
    QDate PeriodeVan;
    QDate PeriodeTot;
    bool HoofdstructuurGebruikt = false;
    qint64 HoofdstructuurID = -1;
    QString HoofdstructuurCode;
    bool AdmGroepGebruikt = false;
    qint64 AdmGroepID = -1;
    QString AdmGroepCode;
    bool GeboortejaarGebruikt = false;
    QString Geboortejaar;
};

// Every check of the parameters, each failure with its own message, in
// order; empty when the consultation may run.
QStringList CheckParameters(const TDubbeleInsParameters& parameters);

// The fourteen values of job 461 (call 3014) for the double enrolments.
QVariantList DubbeleInsJobData(int isid, int scid, const QString& database, const TDubbeleInsParameters& parameters);

// The birth years offered: the work year - 1 down to the work year - 100.
QStringList Geboortejaren(int werkjaar);

} // namespace Discimusdkoregels
