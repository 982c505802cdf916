#pragma once
// The rules of what an adult-education centre organises, without widgets:
// the filters of the module, group and prerequisite lists (the user's text
// always stays a literal of the filter), the record types of prerequisites,
// the titles above the lists, whether an organised training variant is
// active on a date and the overlap check of organised training variants.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace Vwoaanbod {

// The text as the inside of a quoted filter literal: every quote doubled.
QString Letterlijk(const QString& text);
// The modules whose code holds the text, or whose description holds it in
// any case.
QString ModuleFilter(const QString& text);
// The same for module groups, on their code and description.
QString GroepFilter(const QString& text);
// The groups whose type code is the text; empty (no filter) for no text.
QString GroepTypeFilter(const QString& text);
// The prerequisites of one school.
QString SchoolFilter(int school);
// The organised training variants of one official variant, the record
// being changed left out when it is given (> 0).
QString VariantFilter(int variant, int without = 0);
// The official variants that may be organised.
QString InrichtbaarFilter();

// The record types of a prerequisite: a required module, a required group,
// for a group's prerequisites or for a module's.
QString RecordTypeModule(bool voorGroep);
QString RecordTypeGroep(bool voorGroep);
bool IsModuleType(const QString& recordType);
bool IsGroepType(const QString& recordType);

// "Modules in de groep KERN - Kernmodules" (without code: the description).
QString GroepTitel(const QString& code, const QString& omschrijving);
// "V&oorvereisten voor groep: KERN - ..." or, with neither code nor
// description, "V&oorvereisten voor groep met ID 12".
QString VoorvereistenTitel(bool voorGroep, const QString& code, const QString& omschrijving, int id);

// Active on the date: begun on or before it and not ended before it.
bool IsActief(const QDate& van, const QDate& tot, const QDate& datum);

// One organised training variant of the same official variant.
struct TKandidaat
{
    QDate Van;
    QDate Tot;
    int Flags = 0;
};
// Whether the candidate's period and the window share a day (bounds
// inclusive); a candidate wholly inside the window counts too.
bool Overlapt(const TKandidaat& kandidaat, const QDate& vanaf, const QDate& tot);
// The overlap check of a record being posted, with the window it must keep
// free: every overlapping candidate organised the same way (bit 0 of the
// flags, dual learning) as the record asks `duaal` whether the record is to
// be dual instead; yes sets bit 0 of `flags` and the check goes on, no
// refuses (false). A candidate organised the other way is no objection.
bool GeenOverlap(const QList<TKandidaat>& kandidaten, const QDate& vanaf, const QDate& tot, int& flags,
                 const std::function<bool()>& duaal);

// The question and the refusal of the overlap check, and the check of the
// period.
QString DuaalVraag();
QString DuaalVraagTitel();
QString OverlapGeweigerd();
QString EinddatumVoorBegin();

} // namespace Vwoaanbod
