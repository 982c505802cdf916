/*
 * Turns the rows of a group award into signing requests. It first looks up the signer, then walks
 * the selected rows once to collect the distinct attest codes, and then filters the rows again per
 * code to build one request with its packages. Both walks use the filter and cursor of the
 * caller's own dataset, so the old filter is put back on every way out, before the requests are
 * sent.
 */
#include "Vwoutils.h"

#include "Dlgstudiebewijsondertekenaar.h"
#include "Docsignutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "devices/Docsign.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QStringList>

namespace {

// Person types of the signing service: the person the documents are
// about, and a staff member who signs.
constexpr int cPersoonTypeDocument = 4;
constexpr int cPersoonTypePersoneel = 2;

// Makes a text literal for a filter expression. Quotes inside the text are doubled so that they
// don't end the literal early: A'B becomes 'A''B'.
QString Quoted(const QString& text)
{
    QString result = text;
    result.replace(u'\'', S("''"));
    return u'\'' + result + u'\'';
}

} // namespace

QString TVwoUtils::SelectieFilter(TGetuigschriftSelection selection)
{
    // In parentheses, so that a condition joined with AND holds for all.
    return selection == gtNieuwUitgereikt ? S("(J_BOOLEAN1 = '+')") : S("((J_BOOLEAN1 = '+') OR (J_BOOLEAN2 = '+'))");
}

void TVwoUtils::DocSignGetuigschriftBatch(TQumoDBForm& sender, TDataSet& rows, TGetuigschriftSelection selection,
                                          int instellingID, const QString& groepOmschrijving)
{
    // The results of these two calls are not kept: the columns are used only by name, in the text
    // of SelectieFilter, so this is where their presence is asked for, before the filter is
    // touched.
    rows.FieldByName(S("J_BOOLEAN1"));
    rows.FieldByName(S("J_BOOLEAN2"));
    TField* code = rows.FieldByName(S("J_SHORTTEXT1"));
    TField* davinciType = rows.FieldByName(S("J_TEXT2"));
    TField* rapport = rows.FieldByName(S("J_TEXT1"));
    TField* naam = rows.FieldByName(S("J_LONGTEXT2"));
    TField* attest = rows.FieldByName(S("J_LONGTEXT1"));
    TField* getuigschrift = rows.FieldByName(S("J_INTEGER5"));
    TField* leerling = rows.FieldByName(S("J_INTEGER1"));

    const QString oudFilter = rows.Filter();
    const bool oudGefilterd = rows.Filtered();
    rows.DisableControls();
    // Used on both the normal and the failing path. Filtering is switched off before the text
    // changes and gets its old setting last, so the old expression is never combined with a
    // half-restored state.
    const auto herstel = [&] {
        rows.SetFiltered(false);
        rows.SetFilter(oudFilter);
        rows.SetFiltered(oudGefilterd);
        rows.EnableControls();
    };
    QList<TDocSignBatchDataRequest> requests;
    bool versturen = false;
    try {
        const TStudiebewijsOndertekenaar ondertekenaar = GetStudiebewijsOndertekenaar(DMQumo(), instellingID, false);
        // Three outcomes: with a staff id the batch is built, with only a contact id the user gets
        // an error, and with neither `versturen` stays false and the method ends quietly.
        if (ondertekenaar.FPSID > 0) {
            const QString basis = SelectieFilter(selection);
            rows.SetFiltered(false);
            rows.SetFilter(basis);
            rows.SetFiltered(true);
            // The codes in the order they first come, each with the document
            // type of its first row.
            QStringList codes;
            // Runs parallel to `codes`: types.at(i) belongs to codes.at(i), so both lists must
            // grow together.
            QStringList types;
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const QString c = code->AsString();
                if (codes.contains(c))
                    continue;
                codes << c;
                types << TQumoDocsignUtils::VWODavinciSBTypeToDocumentType(davinciType->AsString());
            }
            for (int i = 0; i < codes.size(); ++i) {
                rows.SetFiltered(false);
                // For new awards with code DEELCERT this gives (J_BOOLEAN1 = '+') AND
                // (J_SHORTTEXT1 = 'DEELCERT').
                rows.SetFilter(basis + S(" AND (J_SHORTTEXT1 = ") + Quoted(codes.at(i)) + S(")"));
                rows.SetFiltered(true);
                rows.First();
                // The report name of the request comes from the first row, so without a row there
                // is nothing to build it from.
                if (rows.Eof())
                    continue;
                TDocSignBatchDataRequest request(cPersoonTypeDocument, types.at(i), rapport->AsString(),
                                                 Sysutils::Format(S("%s - %s"), {codes.at(i), groepOmschrijving}));
                request.AddSigner(ondertekenaar.FPSID, cPersoonTypePersoneel);
                // Continues from the row that supplied the report name, without a new First(), so
                // that row gets its package too.
                for (; !rows.Eof(); rows.Next()) {
                    TDocSignBatchPackage& package = request.AddPackage(
                        Sysutils::Format(S("%s - %s - %s"), {naam->AsString(), codes.at(i), attest->AsString()}),
                        getuigschrift->AsInteger(), leerling->AsInteger());
                    package.AddReportParam(S("IC_ID"), QString::number(ondertekenaar.FICID));
                    package.AddReportParam(S("VGT_ID"), getuigschrift->AsString());
                }
                requests << request;
            }
            // Set once a signer was found and all requests are built; an exception on the way
            // skips the sending altogether.
            versturen = true;
        } else if (ondertekenaar.FICID > 0) {
            Qumoutils::RaiseClientError(S("Kon geen PS_ID bepalen voor deze contactpersoon"));
        }
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
    // The rows are back as they were before the signing service is asked.
    if (versturen)
        Docsign::MakeDocSignBatch(&sender, requests);
}
