/*
 * Turns the records of a dataset into a pivot table of counts and sums, and stores the layout of
 * such a table as compact JSON. A definition says which fields stand on the rows, on the columns
 * and in the filters, and which measures to take. Pivot fits a copy of it to the dataset, reads
 * the records once and fills a slice. The slice finds its cells by row and column index, where -1
 * means the total over that axis. Header and Lines lay a slice out as text, and SliceReport puts
 * that text in a table for a list report.
 */
#include "Qumoolap.h"

#include "db/Db.h"
#include "report/Reportrender.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr auto cFormaat = "OLAP1";
constexpr auto cLeeg = "(leeg)";
constexpr auto cTotaal = "Totaal";
const char* const cOnleesbaar =
    "De opgeslagen indeling van deze kubus kan niet gelezen worden; de standaardindeling wordt getoond.";

QJsonArray ToArray(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

QStringList ToList(const QJsonValue& value)
{
    // A value that is not an array gives an empty list, and an item that is not a string gives an
    // empty text, so a damaged layout loads without failing here.
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

QJsonArray MembersToArray(const QSet<QString>& members)
{
    // A QSet has no fixed order. Sorting makes the same set of members give the same bytes each
    // time it is saved.
    QStringList sorted(members.cbegin(), members.cend());
    sorted.sort();
    QJsonArray array;
    // Each key is split back into its levels, so the JSON holds an array per member;
    // MembersFromArray builds the key again with MemberKey.
    for (const QString& member : std::as_const(sorted))
        array.append(ToArray(member.split(TOLAPDefinition::MemberSeparator)));
    return array;
}

QSet<QString> MembersFromArray(const QJsonValue& value)
{
    QSet<QString> members;
    for (const QJsonValue& item : value.toArray())
        members.insert(TOLAPDefinition::MemberKey(ToList(item)));
    return members;
}

bool IsIntegerType(TFieldType type)
{
    return type == TFieldType::ftInteger || type == TFieldType::ftLargeint;
}

// Members in order: level by level as the user reads them, a collapsed
// member before where its inner members would be.
struct TMemberLess
{
    // Compares case-insensitively first and exactly after that, level by level. "ann" and "Ann"
    // thus stand next to each other but stay two members; without the exact step the maps in Pivot
    // would merge them. When all shared levels are equal the shorter key comes first: ["A"] before
    // ["A", "X"].
    bool operator()(const QStringList& a, const QStringList& b) const
    {
        const int n = static_cast<int>(std::min(a.size(), b.size()));
        for (int i = 0; i < n; ++i) {
            const int c = a[i].compare(b[i], Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
            const int exact = a[i].compare(b[i]);
            if (exact != 0)
                return exact < 0;
        }
        return a.size() < b.size();
    }
};

// A member's sort key: dates as ISO text, so that they sort by date.
QString SortText(const TField& field)
{
    // An empty key sorts before any other text, so the members without a value come first on their
    // axis.
    if (field.IsNull())
        return QString();
    if (field.DataType() == TFieldType::ftDate || field.DataType() == TFieldType::ftDateTime)
        return field.Value().toDateTime().toString(Qt::ISODate);
    return field.AsString();
}

// Cuts a member short at its first collapsed outer member.
int CollapsedDepth(const QStringList& values, const QSet<QString>& collapsed)
{
    if (collapsed.isEmpty())
        return static_cast<int>(values.size());
    // Looks from the outermost level inwards and stops at the first hit. With values A, B, C and
    // the member A, B collapsed, k = 1 matches and the depth is 2. The innermost level is not
    // tested, as there is nothing below it to hide.
    for (int k = 0; k + 1 < values.size(); ++k)
        if (collapsed.contains(TOLAPDefinition::MemberKey(values.mid(0, k + 1))))
            return k + 1;
    return static_cast<int>(values.size());
}

QString NumberText(double value, int decimals)
{
    // Belgian Dutch notation without group separators: 1234.5 with two decimals becomes "1234,50".
    QLocale locale(QLocale::Dutch, QLocale::Belgium);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace

// --- the definition ---------------------------------------------------------

bool TOLAPDefinition::IsEmpty() const
{
    // Collapsed members do not count: without fields and measures they have nothing to apply to.
    return Rows.isEmpty() && Columns.isEmpty() && Filters.isEmpty() && Measures.isEmpty();
}

void TOLAPDefinition::Clear()
{
    Rows.clear();
    Columns.clear();
    Filters.clear();
    Measures.clear();
    CollapsedRows.clear();
    CollapsedColumns.clear();
}

void TOLAPDefinition::LoadFromBlobField(const TField* field)
{
    // No field and a null value both load as empty bytes, which gives an empty definition without
    // a notice.
    LoadFromBytes(field && !field->IsNull() ? field->AsBytes() : QByteArray());
}

void TOLAPDefinition::LoadFromBytes(const QByteArray& bytes)
{
    // Starts from an empty definition, so a load that stops early leaves no part of the previous
    // layout. Fit later fills an empty definition with the default layout.
    Clear();
    FNotice.clear();
    if (bytes.trimmed().isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    // Three things must hold before anything is taken over: the bytes parse, the root is an object
    // and the format mark is the known one. Otherwise the definition stays empty and the notice
    // tells the user why the default layout shows.
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QStringLiteral("formaat")).toString() != QLatin1String(cFormaat)) {
        FNotice = QString::fromUtf8(cOnleesbaar);
        return;
    }
    Rows = ToList(root.value(QStringLiteral("rijen")));
    Columns = ToList(root.value(QStringLiteral("kolommen")));
    for (const QJsonValue& item : root.value(QStringLiteral("filters")).toArray()) {
        const QJsonObject filter = item.toObject();
        Filters.append({filter.value(QStringLiteral("veld")).toString(), ToList(filter.value(QStringLiteral("waarden")))});
    }
    for (const QJsonValue& item : root.value(QStringLiteral("maten")).toArray()) {
        const QJsonObject measure = item.toObject();
        // Any kind other than "som" is read as a count. A count gets an empty field name, the same
        // form in which Fit makes its own counts.
        const bool sum = measure.value(QStringLiteral("soort")).toString() == QLatin1String("som");
        Measures.append({sum ? TOLAPMeasureKind::mkSum : TOLAPMeasureKind::mkCount,
                         sum ? measure.value(QStringLiteral("veld")).toString() : QString()});
    }
    CollapsedRows = MembersFromArray(root.value(QStringLiteral("dichtRijen")));
    CollapsedColumns = MembersFromArray(root.value(QStringLiteral("dichtKolommen")));
}

void TOLAPDefinition::SaveToBlobField(TField* field) const
{
    if (field)
        field->SetAsBytes(SaveToBytes());
}

QByteArray TOLAPDefinition::SaveToBytes() const
{
    QJsonObject root;
    root.insert(QStringLiteral("formaat"), QString::fromLatin1(cFormaat));
    root.insert(QStringLiteral("rijen"), ToArray(Rows));
    root.insert(QStringLiteral("kolommen"), ToArray(Columns));
    QJsonArray filters;
    for (const TOLAPFilter& filter : Filters)
        filters.append(QJsonObject{{QStringLiteral("veld"), filter.Field}, {QStringLiteral("waarden"), ToArray(filter.Values)}});
    root.insert(QStringLiteral("filters"), filters);
    QJsonArray measures;
    for (const TOLAPMeasure& measure : Measures) {
        QJsonObject item{{QStringLiteral("soort"),
                          measure.Kind == TOLAPMeasureKind::mkSum ? QStringLiteral("som") : QStringLiteral("aantal")}};
        // Only a sum has a field to store; loading ignores a field on a count.
        if (measure.Kind == TOLAPMeasureKind::mkSum)
            item.insert(QStringLiteral("veld"), measure.Field);
        measures.append(item);
    }
    root.insert(QStringLiteral("maten"), measures);
    root.insert(QStringLiteral("dichtRijen"), MembersToArray(CollapsedRows));
    root.insert(QStringLiteral("dichtKolommen"), MembersToArray(CollapsedColumns));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Makes the definition usable with this dataset: fields that are absent or of the wrong type drop
// out, names get the dataset's spelling and double placements go. Afterwards there is at least one
// measure. Pivot relies on this when it fetches its fields by name.
void TOLAPDefinition::Fit(const TDataSet& data)
{
    QSet<QString> placed;
    // Answers the field's own name, or an empty text when it cannot be placed. The set is shared
    // by the three loops below, so a field listed twice keeps its first place: rows go before
    // columns, and columns before filters.
    const auto dimension = [&](const QString& name) -> QString {
        const TField* field = data.FindField(name);
        if (!field || !Qumoolap::IsDimensionField(*field) || placed.contains(field->FieldName().toUpper()))
            return QString();
        placed.insert(field->FieldName().toUpper());
        return field->FieldName();
    };
    QStringList rows;
    for (const QString& name : std::as_const(Rows))
        if (const QString kept = dimension(name); !kept.isEmpty())
            rows << kept;
    QStringList columns;
    for (const QString& name : std::as_const(Columns))
        if (const QString kept = dimension(name); !kept.isEmpty())
            columns << kept;
    QList<TOLAPFilter> filters;
    for (const TOLAPFilter& filter : std::as_const(Filters))
        if (const QString kept = dimension(filter.Field); !kept.isEmpty())
            filters.append({kept, filter.Values});
    QList<TOLAPMeasure> measures;
    for (const TOLAPMeasure& measure : std::as_const(Measures)) {
        TOLAPMeasure kept = measure;
        if (measure.Kind == TOLAPMeasureKind::mkSum) {
            const TField* field = data.FindField(measure.Field);
            if (!field || !Qumoolap::IsMeasureField(*field))
                continue;
            // Takes the dataset's spelling before the test for duplicates, so that two spellings
            // that find the same field count as one measure.
            kept.Field = field->FieldName();
        }
        if (!measures.contains(kept))
            measures.append(kept);
    }
    // Nothing usable is left, so a default layout is made. With the fields Naam (text), Datum
    // (date) and Bedrag (currency), Naam goes on the rows, Datum on the columns, and the measures
    // are the count followed by the sum of Bedrag. Further dimension fields are not placed.
    if (rows.isEmpty() && columns.isEmpty() && filters.isEmpty() && measures.isEmpty()) {
        QStringList dimensions;
        for (int i = 0; i < data.FieldCount(); ++i) {
            const TField* field = data.Fields(i);
            if (Qumoolap::IsDimensionField(*field))
                dimensions << field->FieldName();
            else if (Qumoolap::IsMeasureField(*field))
                measures.append({TOLAPMeasureKind::mkSum, field->FieldName()});
        }
        measures.prepend({TOLAPMeasureKind::mkCount, QString()});
        if (!dimensions.isEmpty())
            rows << dimensions[0];
        if (dimensions.size() > 1)
            columns << dimensions[1];
        // The collapsed members belonged to the layout that has just been replaced.
        CollapsedRows.clear();
        CollapsedColumns.clear();
    }
    // A layout can keep its dimensions and lose all its measures; the count then gives the cells
    // something to show.
    if (measures.isEmpty())
        measures.append({TOLAPMeasureKind::mkCount, QString()});
    // The new lists are put in place only now, because the loops above still read the old ones.
    Rows = rows;
    Columns = columns;
    Filters = filters;
    Measures = measures;
}

TOLAPArea TOLAPDefinition::AreaOf(const QString& field) const
{
    if (Rows.contains(field, Qt::CaseInsensitive))
        return TOLAPArea::oaRows;
    if (Columns.contains(field, Qt::CaseInsensitive))
        return TOLAPArea::oaColumns;
    for (const TOLAPFilter& filter : Filters)
        if (filter.Field.compare(field, Qt::CaseInsensitive) == 0)
            return TOLAPArea::oaFilter;
    return TOLAPArea::oaNone;
}

void TOLAPDefinition::MoveField(const QString& field, TOLAPArea area, int index)
{
    const auto remove = [&field](QStringList& list) {
        list.removeIf([&field](const QString& name) { return name.compare(field, Qt::CaseInsensitive) == 0; });
    };
    // Takes the field out everywhere first, so that it ends up in one area at most. The index
    // therefore counts in the list without the field: moving A to index 1 in A, B, C gives B, A,
    // C.
    remove(Rows);
    remove(Columns);
    Filters.removeIf([&field](const TOLAPFilter& f) { return f.Field.compare(field, Qt::CaseInsensitive) == 0; });
    // The levels of the axes change: what was collapsed no longer names
    // the same members.
    CollapsedRows.clear();
    CollapsedColumns.clear();
    const auto insert = [index](auto& list, const auto& item) {
        // A negative index, or one at or past the end, adds the field at the end.
        if (index < 0 || index >= list.size())
            list.append(item);
        else
            list.insert(index, item);
    };
    switch (area) {
    case TOLAPArea::oaRows:
        insert(Rows, field);
        break;
    case TOLAPArea::oaColumns:
        insert(Columns, field);
        break;
    case TOLAPArea::oaFilter:
        // The filter starts without values, and Pivot lets every record through such a filter. A
        // filter that is moved also loses the values it had.
        insert(Filters, TOLAPFilter{field, {}});
        break;
    case TOLAPArea::oaNone:
        break;
    }
}

void TOLAPDefinition::ToggleRow(const QStringList& member)
{
    const QString key = MemberKey(member);
    // remove answers whether the key was there: if so the member is now open again, if not it gets
    // collapsed.
    if (!CollapsedRows.remove(key))
        CollapsedRows.insert(key);
}

void TOLAPDefinition::ToggleColumn(const QStringList& member)
{
    const QString key = MemberKey(member);
    if (!CollapsedColumns.remove(key))
        CollapsedColumns.insert(key);
}

bool TOLAPDefinition::operator==(const TOLAPDefinition& other) const
{
    return Rows == other.Rows && Columns == other.Columns && Filters == other.Filters && Measures == other.Measures
           && CollapsedRows == other.CollapsedRows && CollapsedColumns == other.CollapsedColumns;
}

// --- the slice --------------------------------------------------------------

double TOLAPSlice::Value(int row, int column, int measure) const
{
    // Accepts -1 for a row or column, under which Pivot stores the totals. A cell without records
    // is not stored and counts as 0.
    const auto found = Cells.constFind({row, column});
    if (found == Cells.constEnd() || measure < 0 || measure >= found->Values.size())
        return 0;
    return found->Values[measure];
}

QString TOLAPSlice::Text(int row, int column, int measure) const
{
    // A cell without records stays blank, while a sum that comes to zero shows as a number. Value
    // alone cannot tell the two apart.
    if (!HasData(row, column) || measure < 0 || measure >= Measures.size())
        return QString();
    return NumberText(Value(row, column, measure), MeasureDecimals.value(measure));
}

bool TOLAPSlice::HasData(int row, int column) const
{
    return Cells.contains({row, column});
}

bool TOLAPSlice::RowCollapsed(int row) const
{
    // Pivot cuts a collapsed member short, so a member with fewer levels than the axis is a
    // collapsed one. The total row, -1, is never collapsed.
    return row >= 0 && row < RowMembers.size() && RowMembers[row].size() < RowDepth;
}

bool TOLAPSlice::ColumnCollapsed(int column) const
{
    return column >= 0 && column < ColumnMembers.size() && ColumnMembers[column].size() < ColumnDepth;
}

QStringList TOLAPSlice::Header() const
{
    // The order must match that of Lines: first the row fields, then per column member all
    // measures, then the totals. One row field, two column members and two measures give 1 + 4 + 2
    // = 7 columns.
    QStringList header = RowLabels;
    const bool several = Measures.size() > 1;
    for (const QStringList& member : ColumnMembers)
        for (int m = 0; m < Measures.size(); ++m) {
            // Without column fields the only member is empty, and the measure's label is the whole
            // title. Otherwise the label is added only when there are several measures to tell
            // apart.
            QString text = member.join(QStringLiteral(" / "));
            if (text.isEmpty())
                text = MeasureLabels[m];
            else if (several)
                text += QStringLiteral(" - ") + MeasureLabels[m];
            header << text;
        }
    // Without column fields the single column already covers all records, so a total would repeat
    // it.
    if (ColumnDepth > 0)
        for (int m = 0; m < Measures.size(); ++m)
            header << (several ? QString::fromLatin1(cTotaal) + QStringLiteral(" - ") + MeasureLabels[m]
                               : QString::fromLatin1(cTotaal));
    return header;
}

QList<QStringList> TOLAPSlice::Lines() const
{
    QList<QStringList> lines;
    // Adds the cells of one row in the order of Header; row -1 gives the totals.
    const auto values = [this](QStringList& line, int row) {
        for (int c = 0; c < ColumnCount(); ++c)
            for (int m = 0; m < Measures.size(); ++m)
                line << Text(row, c, m);
        if (ColumnDepth > 0)
            for (int m = 0; m < Measures.size(); ++m)
                line << Text(row, -1, m);
    };
    for (int r = 0; r < RowCount(); ++r) {
        QStringList line = RowMembers[r];
        // Fills up the levels that a collapsed member lacks, so that the values stay under their
        // own titles.
        while (line.size() < RowDepth)
            line << QString();
        values(line, r);
        lines << line;
    }
    // The total line puts its caption in the first row field, so it needs at least one. Without
    // row fields the only line is the total already.
    if (RowDepth > 0) {
        QStringList line{QString::fromLatin1(cTotaal)};
        while (line.size() < RowDepth)
            line << QString();
        values(line, -1);
        lines << line;
    }
    return lines;
}

// --- pivoting ---------------------------------------------------------------

namespace Qumoolap {

// Text, dates and booleans can group records; numbers are left to IsMeasureField. No type passes
// both tests, so Fit can give a field only one role.
bool IsDimensionField(const TField& field)
{
    switch (field.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftBoolean:
        return true;
    default:
        return false;
    }
}

bool IsMeasureField(const TField& field)
{
    switch (field.DataType()) {
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return true;
    default:
        return false;
    }
}

QString MemberText(const TField& field)
{
    // A null and a text of only spaces both show as "(leeg)". Filters and collapsed members work
    // with this text too, so they must use the same one.
    if (field.IsNull())
        return QString::fromLatin1(cLeeg);
    const QString text = field.DataType() == TFieldType::ftDate || field.DataType() == TFieldType::ftDateTime
                             ? field.DisplayText()
                             : field.AsString();
    return text.trimmed().isEmpty() ? QString::fromLatin1(cLeeg) : text;
}

QStringList Members(TDataSet& data, const QString& fieldName)
{
    // An unknown field or a closed dataset gives an empty list.
    TField* field = data.FindField(fieldName);
    if (!field || !data.Active())
        return {};
    std::map<QStringList, QString, TMemberLess> members;
    // The loop moves the dataset's cursor. The bookmark brings it back to the record where it
    // stood, and the controls are off meanwhile so that they do not follow each step.
    const TBookmark mark = data.GetBookmark();
    data.DisableControls();
    // The map keeps the first text for each sort key, which leaves every member once and in the
    // order that Pivot uses.
    for (data.First(); !data.Eof(); data.Next())
        members.emplace(QStringList{SortText(*field)}, MemberText(*field));
    if (data.BookmarkValid(mark))
        data.GotoBookmark(mark);
    data.EnableControls();
    QStringList list;
    for (const auto& [key, text] : members)
        list << text;
    return list;
}

QString MeasureLabel(const TDataSet& data, const TOLAPMeasure& measure)
{
    if (measure.Kind == TOLAPMeasureKind::mkCount)
        return QStringLiteral("Aantal");
    const TField* field = data.FindField(measure.Field);
    // For a field that the dataset does not have, the name from the measure serves as label.
    return QStringLiteral("Som ") + (field ? field->DisplayLabel() : measure.Field);
}

TOLAPSlice Pivot(TDataSet& data, const TOLAPDefinition& input)
{
    // Fits a copy, so the caller's definition keeps fields that this dataset lacks.
    TOLAPDefinition definition = input;
    definition.Fit(data);
    TOLAPSlice slice;
    slice.RowFields = definition.Rows;
    slice.ColumnFields = definition.Columns;
    slice.Measures = definition.Measures;
    slice.RowDepth = static_cast<int>(definition.Rows.size());
    slice.ColumnDepth = static_cast<int>(definition.Columns.size());
    QList<TField*> rowFields;
    QList<TField*> columnFields;
    QList<TField*> measureFields;
    for (const QString& name : std::as_const(definition.Rows)) {
        rowFields << data.FieldByName(name);
        slice.RowLabels << rowFields.last()->DisplayLabel();
    }
    for (const QString& name : std::as_const(definition.Columns)) {
        columnFields << data.FieldByName(name);
        slice.ColumnLabels << columnFields.last()->DisplayLabel();
    }
    for (const TOLAPMeasure& measure : std::as_const(definition.Measures)) {
        // A null pointer stands for the count, which has no field to read; the loop over the
        // records tests for it.
        TField* field = measure.Kind == TOLAPMeasureKind::mkSum ? data.FieldByName(measure.Field) : nullptr;
        measureFields << field;
        slice.MeasureLabels << MeasureLabel(data, measure);
        // Counts and sums of integer fields show without decimals, other sums with two.
        slice.MeasureDecimals << (field && !IsIntegerType(field->DataType()) ? 2 : 0);
    }
    QList<std::pair<TField*, QSet<QString>>> filters;
    for (const TOLAPFilter& filter : std::as_const(definition.Filters))
        if (!filter.Values.isEmpty())
            filters.append({data.FieldByName(filter.Field), QSet<QString>(filter.Values.cbegin(), filter.Values.cend())});

    struct TRecord
    {
        QStringList RowKey, RowText, ColumnKey, ColumnText;
        QList<double> Values;
    };
    std::vector<TRecord> records;
    // Reads one axis of the current record: the sort keys and the texts, level for level. The
    // collapsed members are known by their texts, so the depth comes from those, and both lists
    // are cut there to keep them in step.
    const auto member = [](const QList<TField*>& fields, const QSet<QString>& collapsed, QStringList& key,
                           QStringList& text) {
        for (TField* field : fields) {
            key << SortText(*field);
            text << MemberText(*field);
        }
        const int depth = CollapsedDepth(text, collapsed);
        key = key.mid(0, depth);
        text = text.mid(0, depth);
    };
    if (data.Active()) {
        const TBookmark mark = data.GetBookmark();
        data.DisableControls();
        for (data.First(); !data.Eof(); data.Next()) {
            bool passes = true;
            // A record must pass all filters; within one filter any of its values will do.
            for (const auto& [field, allowed] : filters)
                passes = passes && allowed.contains(MemberText(*field));
            if (!passes)
                continue;
            TRecord record;
            member(rowFields, definition.CollapsedRows, record.RowKey, record.RowText);
            member(columnFields, definition.CollapsedColumns, record.ColumnKey, record.ColumnText);
            for (TField* field : std::as_const(measureFields))
                record.Values << (field ? (field->IsNull() ? 0.0 : field->AsFloat()) : 1.0);
            records.push_back(std::move(record));
        }
        if (data.BookmarkValid(mark))
            data.GotoBookmark(mark);
        data.EnableControls();
    }
    // Counts the records that passed the filters, not all those in the dataset.
    slice.RecordCount = static_cast<int>(records.size());

    std::map<QStringList, QStringList, TMemberLess> rowMembers;
    std::map<QStringList, QStringList, TMemberLess> columnMembers;
    // The members are gathered from all records before any index is given out, since a later
    // record can still bring a member that sorts earlier. Records cut at the same collapsed member
    // share a key and so become one row or column.
    for (const TRecord& record : records) {
        rowMembers.emplace(record.RowKey, record.RowText);
        columnMembers.emplace(record.ColumnKey, record.ColumnText);
    }
    // Without dimensions on an axis the axis has one member: all rows.
    if (rowMembers.empty())
        rowMembers.emplace(QStringList(), QStringList());
    // When no record passed, both axes also get this one empty member; the slice then has one row
    // and one column, but no cells.
    if (columnMembers.empty())
        columnMembers.emplace(QStringList(), QStringList());
    std::map<QStringList, int, TMemberLess> rowIndex;
    std::map<QStringList, int, TMemberLess> columnIndex;
    for (const auto& [key, text] : rowMembers) {
        // The count before the append is the index that the new member gets, so the index and its
        // place in RowMembers agree.
        rowIndex.emplace(key, slice.RowCount());
        slice.RowMembers << text;
    }
    for (const auto& [key, text] : columnMembers) {
        columnIndex.emplace(key, slice.ColumnCount());
        slice.ColumnMembers << text;
    }
    const auto add = [&slice](int row, int column, const QList<double>& values) {
        // Makes the cell at its first record, with a zero for each measure to add to.
        TOLAPSlice::TCell& cell = slice.Cells[{row, column}];
        if (cell.Values.isEmpty())
            cell.Values = QList<double>(values.size(), 0.0);
        ++cell.Count;
        for (int m = 0; m < values.size(); ++m)
            cell.Values[m] += values[m];
    };
    for (const TRecord& record : records) {
        const int row = rowIndex.at(record.RowKey);
        const int column = columnIndex.at(record.ColumnKey);
        // Each record goes into four cells. One at row 2, column 0 is added to (2, 0), to the row
        // total (2, -1), to the column total (-1, 0) and to the grand total (-1, -1). The totals
        // come from the records themselves, so collapsing members does not change them.
        add(row, column, record.Values);
        add(row, -1, record.Values);
        add(-1, column, record.Values);
        add(-1, -1, record.Values);
    }
    return slice;
}

TPreparedReport SliceReport(const TOLAPSlice& slice, const QString& title)
{
    const QStringList header = slice.Header();
    const QList<QStringList> lines = slice.Lines();
    TDataSet table;
    table.SetName(QStringLiteral("Kubus"));
    for (int i = 0; i < header.size(); ++i) {
        // Makes each column as wide as its longest text, title included, and at least one
        // character for a column that is blank throughout.
        int size = static_cast<int>(header[i].size());
        for (const QStringList& line : lines)
            size = std::max(size, static_cast<int>(line.value(i).size()));
        // The fields get numbered names, K1, K2 and so on, because titles are free text and two of
        // them can be the same. The title itself becomes the display label, once CreateDataSet has
        // made the fields.
        table.FieldDefs().Add(QStringLiteral("K%1").arg(i + 1), TFieldType::ftString, std::max(size, 1));
    }
    table.CreateDataSet();
    for (int i = 0; i < header.size(); ++i)
        table.Fields(i)->SetDisplayLabel(header[i]);
    for (const QStringList& line : lines) {
        table.Append();
        for (int i = 0; i < header.size(); ++i)
            table.Fields(i)->SetAsString(line.value(i));
        table.Post();
    }
    return Reportrender::PrepareListReport(table, title);
}

} // namespace Qumoolap
