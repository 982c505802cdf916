/*
 * Keeps one process-wide table of attitude values and their texts. Reading by value searches the
 * table, while reading or replacing by index goes through ItemAt, which does the range check for
 * both.
 */
#include "reportfunctions/Schoolcore.Rapportutils.h"

#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "types/Globalconst.h"

#include <array>

namespace {

constexpr int AttitudeCount = 4;

struct TAttitudeItem
{
    int Value;
    QString Text;
};

std::array<TAttitudeItem, AttitudeCount>& Items()
{
    // A function-local static is built on first use, so code running during static initialisation
    // also finds the table filled.
    static std::array<TAttitudeItem, AttitudeCount> items{{
        {10, QStringLiteral("Onvoldoende")},
        {20, QStringLiteral("Matig")},
        {30, QStringLiteral("Goed")},
        {40, QStringLiteral("Zeer goed")},
    }};
    return items;
}

TAttitudeItem& ItemAt(int index)
{
    // The check comes before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= AttitudeCount)
        throw Exception(Sysutils::Format(QString(Globalconst::SErrInvalidAttitudeQuoteringIndex), {index}));
    return Items()[size_t(index)];
}

} // namespace

QString TRapportUtils::AttitudeQuotering(int value)
{
    for (const TAttitudeItem& item : Items())
        if (item.Value == value)
            return item.Text;
    return QString();
}

int TRapportUtils::AttitudeQuoteringItemCount()
{
    return AttitudeCount;
}

QString TRapportUtils::GetAttitudeQuoteringItem(int index, int& value)
{
    const TAttitudeItem& item = ItemAt(index);
    // An invalid index has thrown by now, which leaves the caller's value untouched.
    value = item.Value;
    return item.Text;
}

QString TRapportUtils::SetAttitudeQuotering(int index, const QString& text)
{
    TAttitudeItem& item = ItemAt(index);
    QString old = item.Text;
    item.Text = text;
    return old;
}
