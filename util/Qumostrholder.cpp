#include "Qumostrholder.h"

#include <algorithm>

TQumoStrHolder::TQumoStrHolder() = default;
TQumoStrHolder::TQumoStrHolder(const TQumoStrHolder& other) = default;
TQumoStrHolder& TQumoStrHolder::operator=(const TQumoStrHolder& other) = default;
TQumoStrHolder::~TQumoStrHolder() = default;

void TQumoStrHolder::SetStrings(const QStringList& lines)
{
    FStrings.Clear();
    FStrings.AddStrings(lines);
}

void TQumoStrHolder::SetMacro(const QString& name, const QString& value)
{
    // Not SetValues: that deletes the entry for an empty value, and an empty
    // macro is a macro that expands to nothing.
    const int index = FMacros.IndexOfName(name);
    if (index >= 0)
        FMacros.SetStrings(index, name + QLatin1Char('=') + value);
    else
        FMacros.Add(name + QLatin1Char('=') + value);
}

QString TQumoStrHolder::Macro(const QString& name) const
{
    const int index = FMacros.IndexOfName(name);
    return index >= 0 ? FMacros.ValueFromIndex(index) : QString();
}

bool TQumoStrHolder::HasMacro(const QString& name) const
{
    return FMacros.IndexOfName(name) >= 0;
}

void TQumoStrHolder::ClearMacros()
{
    FMacros.Clear();
}

QString TQumoStrHolder::ExpandMacros(const QString& line) const
{
    if (FMacros.Count() == 0 || !line.contains(FMacroChar))
        return line;
    // Longest names first, so that a name that begins another cannot take
    // its place.
    QList<int> order;
    for (int i = 0; i < FMacros.Count(); ++i) {
        if (!FMacros.Names(i).isEmpty())
            order.append(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return FMacros.Names(a).size() > FMacros.Names(b).size(); });

    QString result;
    result.reserve(line.size());
    qsizetype pos = 0;
    while (pos < line.size()) {
        const QChar c = line.at(pos);
        if (c != FMacroChar) {
            result.append(c);
            ++pos;
            continue;
        }
        bool replaced = false;
        for (int i : order) {
            const QString name = FMacros.Names(i);
            if (QStringView(line).mid(pos + 1, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                result.append(FMacros.ValueFromIndex(i));
                pos += 1 + name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            result.append(c);
            ++pos;
        }
    }
    return result;
}

QStringList TQumoStrHolder::ExpandedStrings() const
{
    QStringList lines;
    lines.reserve(FStrings.Count());
    for (int i = 0; i < FStrings.Count(); ++i)
        lines.append(ExpandMacros(FStrings.Strings(i)));
    return lines;
}
